// Launched in an upright window, a game whose first layout takes the same path as every later one shows the stage not
// yet turned on its first frame, and turns it upright over its own transition.
import { launch, PORTRAIT, test } from "../tests/support/game.mjs";
import { checkFirstTurnIntoPortrait } from "../kit/orientation/scenarios.mjs";

const games = [
  // turned after no wait, over 0.2 s
  ["OT_ZYFO", PORTRAIT, 0.2],
  ["OT_ZYQE", PORTRAIT, 0.2],
  ["OT_SOVIK", PORTRAIT, 0.2],
  ["KN_MUVO", PORTRAIT, 0.2],
  ["KN_QUOB", PORTRAIT, 0.2],
  ["KN_ZOTU", PORTRAIT, 0.2],
  ["KN_SOBE", PORTRAIT, 0.2],
  ["OT_NUVEX", PORTRAIT, 0.2],
  ["OT_WUMO", PORTRAIT, 0.2],
  ["OT_ZENTI", PORTRAIT, 0.2],
  ["OT_MIRAJ", PORTRAIT, 0.2],
  ["SL_FOXI", PORTRAIT, 0.2],
  ["SL_PEXU", PORTRAIT, 0.2],
  ["SL_GAVO", PORTRAIT, 0.2],
  ["SL_FOXI", [1080, 1080], 0.2],
  ["SL_PEXU", [1080, 1080], 0.2],
  ["SL_GAVO", [1080, 1080], 0.2],
  ["SL_JOZA", PORTRAIT, 0.2],
  ["SL_ZOWI", PORTRAIT, 0.2],
  ["SL_SV", PORTRAIT, 0.2],
];

for (const [code, window, seconds] of games)
  test(`${code}: launched in a ${window.join(" x ")} window, the stage turns upright over ${seconds} s`, async (t) => {
    await checkFirstTurnIntoPortrait(
      await launch(t, code, { before: (server) => (server.balance = 100) }),
      window,
      seconds,
    );
  });
