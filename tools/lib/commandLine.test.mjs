import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { existsSync } from "node:fs";
import test from "node:test";
import { root } from "./repository.mjs";

const run = (command, ...args) => {
  const { status, stdout, stderr } = spawnSync(command, args, {
    cwd: root,
    encoding: "utf8",
    env: { ...process.env, DISPLAY: "" },
  });
  return { status, stdout, stderr };
};

test("each command prints its usage for --help, and one line for an option that it does not know", () => {
  for (const command of ["./test", "tools/tour", "./run"]) {
    const help = run(command, "--help");
    assert.equal(help.status, 0, `${command}: ${help.stderr}`);
    assert.match(help.stdout, new RegExp(`^Usage: ${command.replace(".", "\\.")} \\[`), command);
    assert.equal(help.stderr, "", command);

    // ./run learns the client's options from a client that is built.
    const clientBuilt = ["release", "check"].some((build) => existsSync(`${root}/build/${build}/bin/casino`));
    if (command === "./run" && !clientBuilt) continue;
    const unknown = run(command, "--bogus");
    assert.equal(unknown.status, 2, command);
    assert.equal(unknown.stdout, "", command);
    assert.match(unknown.stderr, /^[^\n]*--bogus[^\n]*--help[^\n]*\n$/, `${command}: ${unknown.stderr}`);
  }
});
