// What ./test builds before it runs: every game that a picked test plays, in the build that the tests play it in.
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { test } from "node:test";
import { gameFolders, playableGames, root, sourceFiles } from "./repository.mjs";
import { planTests, presetOf, scenarioTargets } from "./testPlan.mjs";

const games = gameFolders();
const codesIn = (file) =>
  [...new Set(readFileSync(path.join(root, file), "utf8").match(/\b[A-Z]{2}_[A-Z0-9]+\b/g))].filter((code) =>
    games.has(code),
  );
// A family's shared scenario that plays several of its games: asking for one of them runs it for all.
const shared = sourceFiles().find((file) => /^games\/[^/]+\/[^/]+\.test\.mjs$/.test(file) && codesIn(file).length >= 3);

test("a game's code builds every game that the family's shared scenarios play, not only the one named", () => {
  const [first, ...others] = codesIn(shared);
  const { jobs, targets } = planTests([first]);
  assert.ok(jobs.some(({ file }) => file === shared));
  for (const code of [first, ...others, "casino"]) assert.ok(targets.includes(code), `${code} of ${shared}`);
  assert.ok(!targets.includes("all"));
});

test("a game's code picks its family's scenarios that walk it from a table of the support code", () => {
  const { jobs } = planTests(["SL_ZOXI"]);
  for (const file of ["games/line_slots/barInWindow.test.mjs", "games/line_slots/unreadAnswer.test.mjs"])
    assert.ok(
      jobs.some((job) => job.file === file),
      file,
    );
  assert.ok(!jobs.some(({ file }) => file === "games/classic_slots/refusedRound.test.mjs"));
});

test("the tests run the build that was built for them", () => {
  for (const [build, preset, tourFlags] of [
    [undefined, "check", ["--check"]],
    ["coverage", "coverage", []],
    ["release", "release", []],
  ]) {
    assert.equal(presetOf(build), preset);
    const { jobs } = planTests(["kit/session"], { preset });
    const unit = jobs.find(({ file }) => file.endsWith("Test.cpp"));
    assert.match(unit.command[0], new RegExp(`^build/${preset}/bin/kit_session_tests$`));
    const [code] = codesIn(shared);
    const tour = planTests([games.get(code)], { preset, name: "tour" }).jobs.find(({ file }) =>
      file.endsWith("(tour)"),
    );
    assert.deepEqual(tour.command.slice(2, -2), tourFlags);
  }
  assert.throws(() => presetOf("debug"), /no build "debug"/);
});

test("a run of everything builds everything as well as the tests' own programs", () => {
  const { targets } = planTests([]);
  assert.equal(targets[0], "all");
  assert.ok(targets.includes("kit_session_tests"));
});

test("a file run on its own builds what it plays first, unless ./test or a tour built it for that build", async () => {
  const { planDirectRun } = await import("../../tests/support/built.mjs");
  const [code, other] = codesIn(shared);
  const script = path.join(mkdtempSync(path.join(tmpdir(), "plan-")), "look.mjs");
  writeFileSync(script, `import { launch } from "./tests/support/game.mjs"; // plays ${other}\n`);
  const gameFile = path.join(root, shared);
  for (const [name, file, options, expected] of [
    ["a game's scenarios", gameFile, {}, { has: [code, other, "casino"], content: ["builtin", "cdn", code] }],
    ["in the optimized build", shared, { preset: "release" }, { has: [code, "casino"], content: ["builtin", "cdn"] }],
    ["a script of one's own", script, {}, { has: [other, "casino"], content: [] }],
    [
      "the gallery",
      path.join(root, "tests/gallery.test.mjs"),
      { program: "gallery" },
      { has: ["gallery"], content: [] },
    ],
    ["under ./test", gameFile, { env: { TESTS_BUILT: "check" } }, null],
    ["./test of another build", gameFile, { env: { TESTS_BUILT: "release" } }, { has: [code], content: ["builtin"] }],
    ["a tour's", gameFile, { preset: "release", env: { TESTS_BUILT: "release" } }, null],
  ]) {
    const plan = planDirectRun(file, { env: {}, ...options });
    if (!expected) {
      assert.equal(plan, null, name);
      continue;
    }
    for (const target of expected.has) assert.ok(plan.targets.includes(target), `${name}: ${target}`);
    for (const content of expected.content) assert.ok(plan.content.includes(content), `${name}: ${content}`);
    if (!expected.content.length) assert.deepEqual(plan.content, [], `${name}: all the content`);
  }
  const gallery = planDirectRun(path.join(root, "tests/gallery.test.mjs"), { program: "gallery", env: {} });
  assert.ok(!gallery.targets.includes("casino"), "the gallery alone");
});

test("a scenario that reaches the client through modules of its own folder builds the client", (t) => {
  const folder = mkdtempSync(path.join(tmpdir(), "plan-"));
  t.after(() => rmSync(folder, { recursive: true }));
  const file = (name, text) => {
    writeFileSync(path.join(folder, name), text);
    return path.relative(root, path.join(folder, name));
  };
  file("lobby.mjs", `export * from "${path.join(root, "tests/support/scenario.mjs")}";\n`);
  file("panel.mjs", `export { inLobby as open } from "./lobby.mjs";\n`);
  file("alone.mjs", `export const hour = 3_600_000;\n`);
  for (const [name, text, playsClient] of [
    ["one step away", `import { inLobby } from "./lobby.mjs";\n`, true],
    ["two steps away", `import { open } from "./panel.mjs";\n`, true],
    ["by a dynamic import", `const { open } = await import("./panel.mjs");\n`, true],
    ["through nothing of the client's", `import { hour } from "./alone.mjs";\n`, false],
    ["through a module that is not there", `import { gone } from "./gone.mjs";\n`, false],
  ]) {
    const scenario = file(`${name.replaceAll(" ", "-")}.test.mjs`, text);
    assert.equal(scenarioTargets(scenario, text).includes("casino"), playsClient, name);
  }
  // The panels' scenarios start their clients through the panels' shared scenario module.
  assert.ok(planTests(["core/panels/levels/levels.test.mjs"]).targets.includes("casino"));
});

test("a scenario that walks the whole catalogue builds every game in it, and no fixture of the tests", () => {
  const { targets } = planTests(["games/openPanelOnTop.test.mjs"]);
  assert.deepEqual(
    playableGames().filter((code) => !targets.includes(code)),
    [],
  );
  const fixtures = [...gameFolders()].filter(([, folder]) => folder.startsWith("tests/")).map(([code]) => code);
  assert.deepEqual(
    fixtures.filter((code) => targets.includes(code)),
    [],
  );
});
