// A game launched in a window taller than wide, on a desktop, begins with its wide design not yet turned and turns it
// upright over the game's own transition, as it turns into every later layout.
import { launch, PORTRAIT, test } from "../tests/support/game.mjs";
import { checkFirstTurnIntoPortrait } from "../kit/orientation/scenarios.mjs";

const games = [
  // turned from the first frame, with no wait, over 0.2 s
  ["SL_FUVI", PORTRAIT, 0.2],
  ["SL_BUVI", PORTRAIT, 0.2],
  ["SL_KOJY", PORTRAIT, 0.2],
  ["SL_DUMO", PORTRAIT, 0.2],
  ["SL_WUXA", PORTRAIT, 0.2],
  ["SL_YEBU", PORTRAIT, 0.2],
  ["SL_QOVI", PORTRAIT, 0.2],
  ["SL_YUXI", PORTRAIT, 0.2],
  ["SL_VUNO", PORTRAIT, 0.2],
];

for (const [code, window, seconds] of games) {
  test(`${code}, launched in a ${window.join(" x ")} window, turns into its first layout over ${seconds} s`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    await checkFirstTurnIntoPortrait(game, window, seconds);
  });
}
