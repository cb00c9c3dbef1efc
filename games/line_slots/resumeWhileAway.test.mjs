// A window restored from its minimized state while its focus is still elsewhere, in the games whose interface takes
// each report of the window's focus and pause by its own value: the resume brings the game to the front, so its sound
// is heard and no minute in the background runs, until the next report of lost focus.
import { heardNow } from "../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const code of ["SL_NIRA", "SL_DOXU"])
  test(`${code}: a resume with focus still away is heard, and stops the minute in the background`, async (t) => {
    const game = await launch(t, code);
    await game.rest();
    const heard = [];
    for (const report of [() => game.focus(false), () => game.minimize(true), () => game.minimize(false)]) {
      await report();
      await game.step(0.2);
      heard.push(((await heardNow(game)).music ?? 0) > 0);
    }
    assert.deepEqual(heard, [false, false, true]);
    await game.step(62);
    assert.equal(await game.visible("DisconnectPopup"), false, "no minute ran after the resume");
    await game.focus(true);
    await game.focus(false);
    await game.step(61);
    assert.equal(await game.visible("DisconnectPopup"), true, "the next loss of focus starts it");
  });
