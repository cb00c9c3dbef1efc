// Finds the tests that a filter asks for, builds what they need, and runs them side by side.
import { spawn } from "node:child_process";
import { readCommandLine } from "./commandLine.mjs";
import { build, buildContent, gameFolders, inParallel, root, sanitizerEnvironment } from "./repository.mjs";
import { BUILT } from "../../tests/support/built.mjs";
import { planTests, presetOf } from "./testPlan.mjs";

const hungAfterMs = 10 * 60 * 1000;
// The sanitizers' build, or with BUILD=coverage the same recording which lines ran (tools/coverage), or with
// BUILD=release the optimized one.
const preset = presetOf(process.env.BUILD);
const usage = `
Usage: ./test [FILTER...] [--name PATTERN]
Runs every test under the sanitizers, or those whose path holds a filter (a game code, a folder, a file); a game code
also picks the tests in its family's folder that name the game. --name keeps the tests whose name matches PATTERN. BUILD=coverage records which lines ran, BUILD=release runs the
optimized build; SHOTS=DIR keeps the pictures that tests take. tests/README.md tells more.`;
const { values, positionals: filters } = readCommandLine(
  { options: { name: { type: "string" } }, allowPositionals: true },
  usage,
);

function run([program, ...args]) {
  return new Promise((resolve) => {
    // What the tests play is built by now, so that none of them builds it again.
    const env = { ...sanitizerEnvironment, [BUILT]: preset };
    const options = { cwd: root, env, stdio: ["ignore", "pipe", "pipe"], timeout: hungAfterMs };
    const child = spawn(program, args, options);
    let output = "";
    for (const stream of [child.stdout, child.stderr])
      stream.setEncoding("utf8").on("data", (text) => (output += text));
    child.on("error", (error) => resolve({ status: 1, output: error.message }));
    child.on("close", (status) => resolve({ status, output }));
  });
}

const { jobs, targets } = planTests(filters, { name: values.name, preset });
if (jobs.length === 0) {
  console.error(`No test's path holds "${filters.join('" or "')}".`);
  process.exit(2);
}
// Every program and game module that a test runs is built first, in the build that the tests run.
if (targets.length) build(targets, { preset });
// A run of games alone needs no other game's content.
const games = gameFolders();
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
