// The full-screen indicator of a slot-manager game launched in a window that fills the screen: it shows the window's
// state from the start, or takes the window as not full screen until the platform tells otherwise, as each game has it.
import { launch, test } from "../../tests/support/game.mjs";
import { checkFullscreenAtStart } from "../../kit/slot_client/player.mjs";

const READS_THE_WINDOW = { SL_BUVI: true, SL_KOJY: true, SL_QERN: true, SL_FUVI: false };

for (const [code, reads] of Object.entries(READS_THE_WINDOW)) {
  test(`${code}: launched full screen, the indicator ${reads ? "shows it" : "waits for the platform's word"}`, async (t) => {
    await checkFullscreenAtStart(await launch(t, code, { args: ["--fullscreen"] }), reads);
  });
}
