// Finds the tests that a filter asks for, builds what they need, and runs them side by side.
import { spawn } from "node:child_process";
import { readFileSync, statSync } from "node:fs";
import path from "node:path";
import { readCommandLine } from "./commandLine.mjs";
import {
  build,
  buildContent,
  gameFolders,
  inParallel,
  playableGames,
  root,
  sanitizerEnvironment,
  sourceFiles,
} from "./repository.mjs";

const hungAfterMs = 10 * 60 * 1000;
// The sanitizers' build, or with BUILD=coverage the same recording which lines ran (tools/coverage).
const preset = process.env.BUILD === "coverage" ? "coverage" : "check";
const usage = `
Usage: ./test [FILTER...] [--name PATTERN]
Runs every test under the sanitizers, or those whose path holds a filter (a game code, a folder, a file); a game code
also picks the tests in its family's folder that name the game. --name keeps the tests whose name matches PATTERN. BUILD=coverage records which lines ran; SHOTS=DIR keeps the pictures that tests
take. tests/README.md tells more.`;
const { values, positionals: filters } = readCommandLine(
  { options: { name: { type: "string" } }, allowPositionals: true },
  usage,
);
const read = (file) => readFileSync(path.join(root, file), "utf8");
const count = (text, pattern) => text.match(pattern)?.length ?? 0;

function unitJob(file) {
  const target = `${path.dirname(file).replaceAll("/", "_")}_tests`;
  const cases = [...read(file).matchAll(/^TEST(?:_F|_P)?\(\s*(\w+),\s*(\w+)/gm)]
    .filter(([, , name]) => new RegExp(values.name ?? "").test(name))
    .map(([, suite, name]) => `${suite}.${name}:${suite}.${name}/*:*/${suite}.${name}/*`);
  return {
    targets: [target],
    command: [`build/${preset}/bin/${target}`, `--gtest_filter=${cases.join(":")}`],
    tally: (output) => ({
      passed: count(output, /^\[ {7}OK \]/gm),
      failed: count(output, /^\[ {2}FAILED {2}\].*ms\)/gm),
    }),
  };
}

function scenarioJob(file, games) {
  const text = read(file);
  const targets = [...games.keys()].filter((code) => file.includes(code) || text.includes(code));
  if (/\bgallery\b/i.test(text)) targets.push("gallery");
  else if (/support\/[\w-]+\.mjs/.test(text)) targets.push("casino");
  const pattern = values.name ? [`--test-name-pattern=${values.name}`] : [];
  const total = (output, word) => Number(output.match(new RegExp(`^ℹ ${word} (\\d+)`, "m"))?.[1] ?? 0);
  return {
    targets: file.startsWith("server/") || file.startsWith("content/") ? [] : targets,
    command: ["node", "--test-reporter=spec", ...pattern, file],
    tally: (output) => ({ passed: total(output, "pass"), failed: total(output, "fail") + total(output, "cancelled") }),
  };
}

/** The tour of a game or of the lobby, with a short hostile pass. */
function tourJob(code, folder) {
  return {
    file: `${folder} (tour)`,
    targets: code === "lobby" ? ["casino"] : ["casino", code],
    command: ["node", "tools/lib/tour/one.mjs", ...(preset === "check" ? ["--check"] : []), "--both", code],
    tally: (output) => ({ passed: count(output, /"ok":true/g), failed: count(output, /"ok":false/g) }),
  };
}

function run([program, ...args]) {
  return new Promise((resolve) => {
    const options = { cwd: root, env: sanitizerEnvironment, stdio: ["ignore", "pipe", "pipe"], timeout: hungAfterMs };
    const child = spawn(program, args, options);
    let output = "";
    for (const stream of [child.stdout, child.stderr])
      stream.setEncoding("utf8").on("data", (text) => (output += text));
    child.on("error", (error) => resolve({ status: 1, output: error.message }));
    child.on("close", (status) => resolve({ status, output }));
  });
}

const games = gameFolders();
const size = (file) => statSync(path.join(root, file)).size;
const isWanted = (file) => filters.length === 0 || filters.some((filter) => file.includes(filter.replace(/^\.\//, "")));
// A game's code also picks the tests in its family's folder that name it, such as a template's shared scenarios.
const namesGame = (file, code) =>
  path.dirname(file) === path.dirname(games.get(code)) && new RegExp(`\\b${code}\\b`).test(read(file));
const isWantedTest = (file) => isWanted(file) || filters.some((filter) => games.has(filter) && namesGame(file, filter));
const tours = [tourJob("lobby", "core"), ...playableGames().map((code) => tourJob(code, games.get(code)))].filter(
  ({ file }) => isWanted(file) && new RegExp(values.name ?? "").test("tour"),
);
const tests = sourceFiles()
  .filter((file) => /(Test\.cpp|\.test\.mjs)$/.test(file))
  .filter(isWantedTest)
  // The long ones first, so that none is left running alone at the end.
  .sort((a, b) => b.endsWith(".mjs") - a.endsWith(".mjs") || size(b) - size(a))
  .map((file) => ({ file, ...(file.endsWith(".cpp") ? unitJob(file) : scenarioJob(file, games)) }));
const jobs = [...tours, ...tests];
if (jobs.length === 0) {
  console.error(`No test's path holds "${filters.join('" or "')}".`);
  process.exit(2);
}

const targets = [...new Set(jobs.flatMap((job) => job.targets))];
if (targets.length) build(filters.length ? targets : ["all", ...targets], { preset });
// A run of games alone needs no other game's content.
const onlyGames = filters.length > 0 && jobs.every(({ file }) => file.startsWith("games/"));
buildContent(onlyGames ? ["builtin", "cdn", ...targets.filter((target) => games.has(target))] : []);

let passed = 0;
let failed = 0;
await inParallel(jobs, async (job) => {
  const started = Date.now();
  const { status, output } = await run(job.command);
  const tally = job.tally(output);
  // A crash or a leak report fails the run without failing any one test.
  const failures = Math.max(tally.failed, status === 0 ? 0 : 1);
  passed += tally.passed;
  failed += failures;
  if (failures) console.log(output.replace(/^\[ RUN {6}\].*\n\[ {7}OK \].*\n/gm, ""));
  const seconds = ((Date.now() - started) / 1000).toFixed(1);
  console.log(`${failures ? "FAIL" : "ok  "} ${job.file} (${tally.passed + failures} in ${seconds} s)`);
});
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
