// A wild that lands on cycling-strip reels, in a round that wins nothing, lands still as every other symbol where the
// game's landing gives it no frames of its own.
import { assert, launch, test } from "../tests/support/game.mjs";

const WILDS = { SL_JOZA: "0", SL_ZOWI: "0", SL_SV: "10" };

for (const [code, wild] of Object.entries(WILDS)) {
  test(`${code}: a wild lands still`, async (t) => {
    const game = await launch(t, code);
    game.server.force("loss");
    // Rows run top to bottom: the wild on the second reel's middle row.
    game.server.fault("SPIN", {
      edit: (answer) => {
        for (const matrix of [answer.matrix, answer.payload?.matrix]) if (matrix) matrix[1][1] = wild;
      },
      times: 1,
    });
    await game.tap("Spin");
    let moved = false;
    for (let look = 0; look < 120 && !moved; look++, await game.step(0.05))
      moved = (await game.nodes("WinAnimation")).length > 0 || (await game.nodes("WinRig")).length > 0;
    assert.equal(moved, false, "the wild played its frames as it landed");
  });
}
