// The window's reports of focus and pause in the games whose interface takes each by its own value. A window restored
// from its minimized state while its focus is still elsewhere brings the game to the front: its sound is heard and no
// minute in the background runs until the next report of lost focus. A loss reported again while away, as the window
// is minimized, starts the minute over.
import { heardNow } from "../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const code of ["SL_NIRA", "SL_DOXU"]) {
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

  test(`${code}: a minimize while focus is already away starts the minute over`, async (t) => {
    const game = await launch(t, code);
    await game.rest();
    await game.focus(false);
    await game.step(30);
    await game.minimize(true);
    await game.step(31);
    assert.equal(await game.visible("DisconnectPopup"), false, "a minute from the loss of focus");
    await game.step(30);
    assert.equal(await game.visible("DisconnectPopup"), true, "a minute from the minimize");
  });
}
