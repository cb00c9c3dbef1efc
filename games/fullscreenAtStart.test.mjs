// The full-screen indicator of a slot client game launched in a window that fills the screen: it shows the window's
// state from the start, or takes the window as not full screen until the platform tells otherwise, as each game has it.
import { launch, test } from "../tests/support/game.mjs";
import { checkFullscreenAtStart } from "../kit/slot_client/player.mjs";

const READS_THE_WINDOW = {
  SL_JAVU: true,
  SL_JOZA: true,
  SL_KOMZ: true,
  SL_LOFA: true,
  SL_MIXO: true,
  SL_RG: true,
  SL_ROJA: true,
  SL_TIKO: true,
  SL_VOZU: true,
  SL_YUXI: true,
  SL_ZEKU: true,
  SL_KIRO: false,
  SL_QADO: false,
};

for (const [code, reads] of Object.entries(READS_THE_WINDOW)) {
  test(`${code}: launched full screen, the indicator ${reads ? "shows it" : "waits for the platform's word"}`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100), args: ["--fullscreen"] });
    await checkFullscreenAtStart(game, reads);
  });
}
