// The spin button of a slot without an auto-spin button says "HOLD FOR AUTO" under it, in a hint wider than the
// button. In every shape of window a player brings, that hint, the spin and the turbo stand whole on the screen.
import { assert, launch, LANDSCAPE, ODD_WINDOWS, test } from "../../tests/support/game.mjs";

const WINDOWS = [LANDSCAPE, ODD_WINDOWS.tablet, ODD_WINDOWS.square, ODD_WINDOWS["short portrait"]];
const HOLDS_FOR_AUTO = ["SL_KANU", "SL_KAPI", "SL_MIVA", "SL_NAVO", "SL_OKRU", "SL_PINWE", "SL_QUZA"];

for (const code of HOLDS_FOR_AUTO) {
  test(`${code}: the spin's hold hint, the spin and turbo stand whole inside every shape of window`, async (t) => {
    const game = await launch(t, code);
    assert.match(await game.text("Spin/Hint"), /^HOLD\b.*\bAUTO$/s);
    const outside = [];
    for (const [width, height] of WINDOWS) {
      await game.resize(width, height);
      await game.step(2);
      for (const name of ["Spin/Hint", "Spin", "Turbo"]) {
        assert.ok(await game.visible(name), `${name} shows in ${width}x${height}`);
        const { x, y, width: w, height: h } = (await game.node(name)).box;
        if (x < 0 || y < 0 || x + w > width || y + h > height)
          outside.push(`${name} in ${width}x${height}: ${[x, y, w, h].map(Math.round).join(", ")}`);
      }
    }
    assert.deepEqual(outside, []);
  });
}
