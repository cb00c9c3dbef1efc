// The backdrop covers the window edge to edge, and no more, in every shape of window: a game whose stage shrinks in a
// tablet's window draws it larger there alone, so that it still reaches the window's edges, and the pictures at its
// edges stand where the painting put them everywhere else.
import { assert, launch, LANDSCAPE, ODD_WINDOWS, test } from "../../tests/support/game.mjs";

const WINDOWS = [[1280, 720], LANDSCAPE, ODD_WINDOWS["wide phone"], ODD_WINDOWS.tablet, ODD_WINDOWS.square];
const round = (box) => [box.x, box.y, box.width, box.height].map(Math.round);

// SL_KANU's stage shrinks to 0.9 in windows between 1.3 and 1.6 to one; SL_ZIJO's never does.
for (const [code, tablet] of [
  ["SL_KANU", 0.9],
  ["SL_ZIJO", 1],
]) {
  test(`${code}: the backdrop is the window's own size, and covers it where the stage shrinks`, async (t) => {
    const game = await launch(t, code);
    for (const [width, height] of WINDOWS) {
      await game.resize(width, height);
      await game.step(2);
      const ratio = Math.max(width / height, height / width);
      const stage = ratio >= 1.3 && ratio <= 1.6 ? tablet : 1;
      const drawn = [round((await game.node("Scenery")).box), Math.round((await game.node("Game")).box.width)];
      assert.deepEqual(drawn, [[0, 0, width, height], Math.round(width * stage)], `${width}x${height}`);
    }
  });
}
