// The spin button in the kit's own places (the usual one under the reels and the one at the right end of a bar along
// the foot) keeps a margin from the window's edges in every shape of window, the turned portrait too, so that a thumb
// reaching for it does not land on the frame of the device.
import { assert, launch, LANDSCAPE, ODD_WINDOWS, PORTRAIT, test } from "../../tests/support/game.mjs";

const WINDOWS = [
  LANDSCAPE,
  [1920, 1080],
  PORTRAIT,
  ODD_WINDOWS.tablet,
  ODD_WINDOWS.square,
  ODD_WINDOWS["short portrait"],
];
// The games that keep the kit's spin place: the default, or the bar's along the foot.
const KEEPING_THE_KIT_PLACE = [
  "SL_BUXA",
  "SL_DUWA",
  "SL_FIRO",
  "SL_JEZU",
  "SL_JOXU",
  "SL_QULA",
  "SL_VUQI",
  "SL_XOJU",
  "SL_ZIJO",
];
// Of the window's shorter side.
const MARGIN = 0.02;

for (const code of KEEPING_THE_KIT_PLACE) {
  test(`${code}: the spin button keeps clear of the window's edges`, async (t) => {
    const game = await launch(t, code);
    const near = [];
    for (const [width, height] of WINDOWS) {
      await game.resize(width, height);
      await game.step(2);
      assert.ok(await game.visible("Spin"), `the spin button shows in ${width}x${height}`);
      const { x, y, width: w, height: h } = (await game.node("Spin")).box;
      const gap = Math.min(x, y, width - x - w, height - y - h);
      if (gap < MARGIN * Math.min(width, height))
        near.push(
          `${width}x${height}: ${Math.round(gap)} px from an edge (${[x, y, w, h].map(Math.round).join(", ")})`,
        );
    }
    assert.deepEqual(near, []);
  });
}
