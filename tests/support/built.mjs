// A scenario run straight from node (`node --test FILE`, or a script that drives the client) builds what it plays
// before its first client starts, as ./test and tools/tour do before they start theirs, so that it never plays a game
// module or a client older than the code beside it. When all of it is current that costs a fraction of a second.
import { spawnSync } from "node:child_process";
import { mkdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { gameFolders, root } from "../../tools/lib/repository.mjs";
import { scenarioTargets } from "../../tools/lib/testPlan.mjs";

/** Set by ./test and tools/tour in what they start: the build whose programs, games and content are current. */
export const BUILT = "TESTS_BUILT";

/**
 * What a run of `script` must build before it starts `program` in the build `preset`, or null when what started it
 * has built that already: the targets, and the content by names (none for all of it).
 */
export function planDirectRun(script, { program = "casino", preset = "check", env = process.env } = {}) {
  if (env[BUILT] === preset) return null;
  const games = gameFolders();
  const file = script ? path.relative(root, path.resolve(script)) : "";
  const text = script ? readFileSync(path.resolve(script), "utf8") : "";
  const targets = [...new Set([program, ...scenarioTargets(file, text, games)])];
  const codes = targets.filter((target) => games.has(target));
  // A game's own file needs no other game's content.
  const content = file.startsWith("games/") && codes.length ? ["builtin", "cdn", ...codes] : [];
  return { targets, content };
}

const built = new Set();

/** Builds what `program` plays in `preset` once in this process, one build at a time among runs side by side. */
export function buildForDirectRun(program, preset) {
  const plan = planDirectRun(process.argv[1], { program, preset });
  const key = `${preset}/${program}`;
  if (!plan || built.has(key)) return;
  built.add(key);
  mkdirSync(path.join(root, "build"), { recursive: true });
  const lock = path.join(root, "build", ".direct-run.lock");
  const steps = [
    ["tools/build", ...(preset === "check" ? [] : [`--${preset}`]), ...plan.targets],
    ["node", "content/build.mjs", ...plan.content],
  ];
  for (const step of steps) {
    const { status } = spawnSync("flock", [lock, ...step], { cwd: root, stdio: ["ignore", 2, 2] });
    if (status !== 0) throw new Error(`"${step.join(" ")}" failed, so nothing of it is played.`);
  }
}
