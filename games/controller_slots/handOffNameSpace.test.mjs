// The namespace that each slot-controller game joins for the one handed over with its token: one of blanks is joined
// as it stands, and an empty one is the root namespace or the one in use, as the game's link has it.
import { launch, assert, test } from "../../tests/support/game.mjs";

const emptyJoins = { SL_CK: "/", SL_CK2: "/", SL_DUVA: "/elsewhere", SL_QAZU: "/elsewhere" };

for (const [code, empty] of Object.entries(emptyJoins))
  test(`${code}: a namespace of blanks is joined as it stands, and an empty one joins ${empty}`, async (t) => {
    const game = await launch(t, code);
    const joined = [];
    for (const [nameSpace, expected] of [
      ["elsewhere", "/elsewhere"],
      ["  ", "/  "],
      ["elsewhere", "/elsewhere"],
      ["", empty],
    ]) {
      const before = game.server.received(`connect ${expected}`).length;
      await game.handOffAgain({ nameSpace });
      await game.step(0.5);
      joined.push([nameSpace, game.server.received(`connect ${expected}`).length - before]);
    }
    assert.deepEqual(joined, [
      ["elsewhere", 1],
      ["  ", 1],
      ["elsewhere", 1],
      ["", 1],
    ]);
    game.takeFaults();
  });
