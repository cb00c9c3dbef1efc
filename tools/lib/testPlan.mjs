// Which tests a filter picks, how each runs, and what must be built before any of them runs.
import { readFileSync, statSync } from "node:fs";
import path from "node:path";
import { gameFolders, playableGames, root, sourceFiles } from "./repository.mjs";

const read = (file) => readFileSync(path.join(root, file), "utf8");
const count = (text, pattern) => text.match(pattern)?.length ?? 0;

/** The build that BUILD names: the sanitizers' ("check"), "coverage" or the optimized "release". */
export function presetOf(build = "check") {
  if (!["check", "coverage", "release"].includes(build)) throw new Error(`There is no build "${build}".`);
  return build;
}

const relativeImports = /\b(?:from|import)\s*\(?\s*["'](\.\.?\/[^"']+)["']/g;

/**
 * Whether `text`, the text of `file`, reaches the client's driver in tests/support: itself, or through the modules that
 * it imports by relative paths (such as a folder's shared scenario), however deep.
 */
function drivesClient(file, text, seen = new Set()) {
  if (/support\/[\w-]+\.mjs/.test(text)) return true;
  for (const [, relative] of text.matchAll(relativeImports)) {
    const imported = path.join(path.dirname(file), relative);
    if (seen.has(imported)) continue;
    seen.add(imported);
    let importedText;
    try {
      importedText = readFileSync(path.resolve(root, imported), "utf8");
    } catch {
      continue;
    }
    if (drivesClient(imported, importedText, seen)) return true;
  }
  return false;
}

/**
 * The code of the modules of tests/support that `text`, the text of `file`, imports, without their comments: a table of
 * games that several scenarios walk (support/slotRounds.mjs) names them there.
 */
function supportTablesOf(file, text) {
  const support = path.join("tests", "support") + path.sep;
  return [...text.matchAll(relativeImports)]
    .map(([, relative]) => path.join(path.dirname(file), relative))
    .filter((imported) => imported.startsWith(support))
    .map((imported) => {
      try {
        return readFileSync(path.resolve(root, imported), "utf8").replace(/\/\*[\s\S]*?\*\/|\/\/.*$/gm, "");
      } catch {
        return "";
      }
    })
    .join("\n");
}

/**
 * What a scenario file, or a script that drives the client, plays: the games that its path, its text or the tables that it
 * imports from tests/support name, or all of
 * the catalogue's for one that walks them all, and the client or the gallery. The server's and the content's own tests play nothing.
 */
export function scenarioTargets(file, text, games = gameFolders()) {
  if (file.startsWith("server/") || file.startsWith("content/")) return [];
  // A scenario over the whole catalogue plays every game in it.
  const playsAll = /\bplayableGames\(\)/.test(text);
  const playable = playsAll ? new Set(playableGames()) : new Set();
  const tables = supportTablesOf(file, text);
  const targets = [...games.keys()].filter(
    (code) => playable.has(code) || file.includes(code) || text.includes(code) || tables.includes(code),
  );
  if (/\bgallery\b/i.test(text)) targets.push("gallery");
  else if (drivesClient(file, text)) targets.push("casino");
  return targets;
}

/**
 * The tests that `filters` pick, each with its command and the targets that it runs, in `preset`'s build; `targets`
 * holds them all, so that no test runs a program or a game module older than the code that it loads.
 */
export function planTests(filters, { name, preset = "check" } = {}) {
  const games = gameFolders();
  const nameMatches = (text) => new RegExp(name ?? "").test(text);

  function unitJob(file) {
    const target = `${path.dirname(file).replaceAll("/", "_")}_tests`;
    const cases = [...read(file).matchAll(/^TEST(?:_F|_P)?\(\s*(\w+),\s*(\w+)/gm)]
      .filter(([, , test]) => nameMatches(test))
      .map(([, suite, test]) => `${suite}.${test}:${suite}.${test}/*:*/${suite}.${test}/*`);
    return {
      targets: [target],
      command: [`build/${preset}/bin/${target}`, `--gtest_filter=${cases.join(":")}`],
      tally: (output) => ({
        passed: count(output, /^\[ {7}OK \]/gm),
        failed: count(output, /^\[ {2}FAILED {2}\].*ms\)/gm),
      }),
    };
  }

  function scenarioJob(file) {
    const pattern = name ? [`--test-name-pattern=${name}`] : [];
    const total = (output, word) => Number(output.match(new RegExp(`^ℹ ${word} (\\d+)`, "m"))?.[1] ?? 0);
    return {
      targets: scenarioTargets(file, read(file), games),
      command: ["node", "--test-reporter=spec", ...pattern, file],
      tally: (output) => ({
        passed: total(output, "pass"),
        failed: total(output, "fail") + total(output, "cancelled"),
      }),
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

  const size = (file) => statSync(path.join(root, file)).size;
  const isWanted = (file) =>
    filters.length === 0 || filters.some((filter) => file.includes(filter.replace(/^\.\//, "")));
  // A game's code also picks the tests in its family's folder that name it, such as a template's shared scenarios,
  // there or in a table of tests/support that they walk.
  const namesGame = (file, code) =>
    path.dirname(file) === path.dirname(games.get(code)) &&
    new RegExp(`\\b${code}\\b`).test(read(file) + supportTablesOf(file, read(file)));
  const isWantedTest = (file) =>
    isWanted(file) || filters.some((filter) => games.has(filter) && namesGame(file, filter));
  const tours = [tourJob("lobby", "core"), ...playableGames().map((code) => tourJob(code, games.get(code)))].filter(
    ({ file }) => isWanted(file) && nameMatches("tour"),
  );
  const tests = sourceFiles()
    .filter((file) => /(Test\.cpp|\.test\.mjs)$/.test(file))
    .filter(isWantedTest)
    // The long ones first, so that none is left running alone at the end.
    .sort((a, b) => b.endsWith(".mjs") - a.endsWith(".mjs") || size(b) - size(a))
    .map((file) => ({ file, ...(file.endsWith(".cpp") ? unitJob(file) : scenarioJob(file)) }));
  const jobs = [...tours, ...tests];
  const targets = [...new Set(jobs.flatMap((job) => job.targets))];
  return { jobs, targets: filters.length || !targets.length ? targets : ["all", ...targets] };
}
