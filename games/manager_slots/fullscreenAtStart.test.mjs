// The full-screen indicator of a game launched in a window that fills the screen: it shows the window's state from the
// start, or takes the window as not full screen until the platform tells otherwise, as each game has it.
import { assert, launch, test } from "../../tests/support/game.mjs";

const READS_THE_WINDOW = { SL_BUVI: true, SL_KOJY: true, SL_QERN: true, SL_FUVI: false };

for (const [code, reads] of Object.entries(READS_THE_WINDOW)) {
  test(`${code}: launched full screen, the indicator ${reads ? "shows it" : "waits for the platform's word"}`, async (t) => {
    const game = await launch(t, code, { args: ["--fullscreen"] });
    const shown = async () => [await game.visible("Expand"), await game.visible("Shrink")];
    assert.deepEqual(await shown(), [!reads, reads]);
    // Until the platform reports a change, which turns it either way.
    await game.member("GameLauncherManager", "OnFullscreenChanged", "0");
    await game.frames(2);
    assert.deepEqual(await shown(), [true, false]);
    await game.member("GameLauncherManager", "OnFullscreenChanged", "1");
    await game.frames(2);
    assert.deepEqual(await shown(), [false, true]);
  });
}
