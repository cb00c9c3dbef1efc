import assert from "node:assert/strict";
import { test } from "node:test";
import { DAMAGE_KINDS, Vandal } from "./Vandal.mjs";

/** What a wire carried: each write, "drop", and what was set to come later. */
function wire({ once = false } = {}) {
  const carried = [];
  return {
    carried,
    once,
    write: (message) => carried.push(message),
    drop: () => carried.push("drop"),
    later: (ms, call) => carried.push({ later: ms, call }),
  };
}

const RESULT = { success: true, matrix: [["1", "2"]], payload: { winAmount: 5, lines: [{ index: 0 }] } };

/** Kinds of damage that need a list, a number or an index, which a plain text is not. */
const NOT_FOR_TEXT = ["empty list", "short list", "index out of range", "huge number"];

test("each kind of damage reaches a record, and each that suits one a text", () => {
  for (const message of ["Your account has been logged in from another device.", RESULT]) {
    for (const kind of DAMAGE_KINDS) {
      const vandal = new Vandal(3, { rate: 1, kinds: [kind] });
      const { carried, ...rest } = wire();
      vandal.deliver("event", message, { carried, ...rest });
      const suits = typeof message === "object" || !NOT_FOR_TEXT.includes(kind);
      assert.equal(vandal.done.length, suits ? 1 : 0, `${kind} of ${typeof message}`);
      if (!suits) assert.deepEqual(carried, [message]);
      else assert.notDeepEqual(carried, [message], kind);
    }
  }
});

test("an acknowledgement, which goes once, is never repeated nor sent again unasked", () => {
  const vandal = new Vandal(5, { rate: 1, kinds: ["repeated", "unasked", "null"] });
  for (let message = 0; message < 40; message++) {
    const answer = wire({ once: true });
    vandal.deliver("SPIN", RESULT, answer);
    assert.equal(answer.carried.length, 1);
  }
  assert.ok(vandal.done.every(({ kind }) => kind === "null"));
});

test("aimed damage hits only its event, spoils up to `hits` places, and is the same for the same seed", () => {
  const run = () => {
    const vandal = new Vandal("aim", { rate: 1, only: ["result"], hits: 3, kinds: ["null", "huge number", "markup"] });
    const carried = [];
    for (const event of ["game:init", "result", "balance:sync", "result", "result"]) {
      const each = wire();
      vandal.deliver(event, RESULT, each);
      carried.push(...each.carried);
    }
    return { vandal, carried };
  };
  const { vandal, carried } = run();
  assert.deepEqual(Object.fromEntries(vandal.seen), { "game:init": 1, result: 3, "balance:sync": 1 });
  assert.deepEqual(carried[0], RESULT);
  assert.deepEqual(carried[2], RESULT);
  assert.deepEqual(
    vandal.done.map(({ event }) => event),
    ["result", "result", "result"],
  );
  const spoils = vandal.done.map(({ kind }) => kind.split(" + ").length);
  assert.ok(spoils.every((count) => count >= 1 && count <= 3) && spoils.some((count) => count > 1), `${spoils}`);
  assert.deepEqual(run().carried, carried);
});

test("a message sent again goes only where the wire still reaches", () => {
  const vandal = new Vandal(9, { rate: 1, kinds: ["null"] });
  const [open, closed] = [wire(), { ...wire(), isOpen: () => false }];
  vandal.deliver("balance:sync", RESULT, open);
  vandal.deliver("result", RESULT, closed);
  vandal.again();
  assert.deepEqual([open.carried.length, closed.carried.length], [2, 1]);
  assert.deepEqual(
    vandal.done.map(({ event, again }) => [event, again ?? false]),
    [
      ["balance:sync", false],
      ["result", false],
      ["balance:sync", true],
    ],
  );
});
