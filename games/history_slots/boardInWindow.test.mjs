// The reels' frame of the slots with a bet history stands whole inside the window, clear of its sides, in every shape
// of window a player brings: upright it is scaled to the width, and must leave a margin there.
import { assert, LANDSCAPE, launch, ODD_WINDOWS, PORTRAIT, test } from "../../tests/support/game.mjs";

const windows = [LANDSCAPE, PORTRAIT, [1080, 1920], ...Object.values(ODD_WINDOWS)];

for (const code of ["SL_QOVI", "SL_QOWE", "SL_ROJA"]) {
  test(`${code}: the reels' frame keeps clear of the window's sides in every shape of window`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    const cut = [];
    for (const [width, height] of windows) {
      await game.resize(width, height);
      await game.step(1);
      const { x, width: w } = (await game.node("Frame")).box;
      const margin = Math.min(x, width - x - w);
      if (margin < width / 100) cut.push(`${width}x${height}: ${Math.round(margin)} px`);
    }
    assert.deepEqual(cut, []);
  });
}
