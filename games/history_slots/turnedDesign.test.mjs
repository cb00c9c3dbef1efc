// The slots with a bet history have one wide design: a window no wider than tall turns it a quarter, whatever the
// device, and a size from the platform stays applied until the next word, even one that is not the window's own.
import { assert, LANDSCAPE, launch, PORTRAIT, test } from "../../tests/support/game.mjs";

const turn = async (game) => Math.round(((((await game.node("OC/Stage")).rotation % 360) + 540) % 360) - 180);

for (const code of ["SL_QOVI", "SL_QOWE", "SL_ROJA"]) {
  test(`${code} turns its wide design a quarter in a window no wider than tall`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    for (const [size, rotation] of [
      [PORTRAIT, -90],
      [[1000, 1000], -90],
      [LANDSCAPE, 0],
    ]) {
      await game.resize(...size);
      await game.step(1);
      assert.equal(await turn(game), rotation, `${size.join("x")}`);
      assert.deepEqual([await game.visible("LandscapePanel"), await game.visible("PortraitPanel")], [true, false]);
      assert.deepEqual(await game.offscreen(), []);
      await game.screenshot(t.shot(`${code}-${size.join("x")}.png`));
    }
  });

  test(`${code} keeps a size from the platform that is not the window's own`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
    await game.step(0.5);
    assert.equal(await turn(game), -90);
    await game.step(1);
    assert.equal(await turn(game), -90, "the window's own size came back without a word from the platform");
  });
}
