// The card gamble's offer and its table, in every line slot that offers the draw against the dealer: the swelling
// button keeps clear of its neighbours at its widest, and the open table hides the whole reel frame.
import { checkGambleTableOverFrame, checkSwellingGambleClear } from "../../kit/line_slot/player.mjs";
import { launch, test } from "../../tests/support/game.mjs";

const GAMBLES = ["SL_BIRQ", "SL_FAXU", "SL_JOVU", "SL_MUFR", "SL_NUXO", "SL_QOZU", "SL_WIXO", "SL_WUPE"];

for (const code of GAMBLES) {
  test(`${code}: the offered gamble swells clear of the line buttons and the bar in every window on its side`, async (t) => {
    const game = await launch(t, code);
    await checkSwellingGambleClear(game);
    await game.resize(1280, 720);
    await game.step(1);
    await game.screenshot(t.shot(`${code}-swollen.png`));
  });
  test(`${code}: the gamble's table hides the whole reel frame`, async (t) => {
    const game = await launch(t, code);
    await checkGambleTableOverFrame(game);
    await game.screenshot(t.shot(`${code}-table.png`));
  });
}
