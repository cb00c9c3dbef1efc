// A game launched in a window taller than wide turns into its first layout over its own transition, as into every
// later one: its first frame shows the stage not yet turned, and it stands upright that many seconds later.
import { launch, PORTRAIT, test } from "../tests/support/game.mjs";
import { checkFirstTurnIntoPortrait } from "../kit/orientation/scenarios.mjs";

const games = [
  // turned after no wait, over 0.2 s
  ["SL_BIRQ", PORTRAIT, 0.2],
  ["SL_PINWE", PORTRAIT, 0.2],
  ["SL_WUPE", PORTRAIT, 0.2],
  ["SL_JEZU", PORTRAIT, 0.2],
  // turned after no wait, over 0.5 s
  ["SL_FAXU", PORTRAIT, 0.5],
  ["SL_JOVU", PORTRAIT, 0.5],
  ["SL_WIXO", PORTRAIT, 0.5],
  ["SL_MUFR", PORTRAIT, 0.5],
  ["SL_NUXO", PORTRAIT, 0.5],
  ["SL_QOZU", PORTRAIT, 0.5],
];

for (const [code, window, seconds] of games) {
  test(`${code}: launched in a ${window.join("x")} window, it turns into its first layout over ${seconds} s`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    await checkFirstTurnIntoPortrait(game, window, seconds);
  });
}
