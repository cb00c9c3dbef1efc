// What ./test builds before it runs: every game that a picked test plays, in the build that the tests play it in.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { gameFolders, root, sourceFiles } from "./repository.mjs";
import { planTests, presetOf } from "./testPlan.mjs";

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
