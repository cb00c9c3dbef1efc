// Launched in a window taller than wide, a game whose first layout takes the path of every later one shows its stage
// not yet turned on its first frame, and stands upright over its own time.
import { launch, test } from "../tests/support/game.mjs";
import { PORTRAIT } from "../tests/support/Client.mjs";
import { checkFirstTurnIntoPortrait } from "../kit/orientation/scenarios.mjs";

const games = [
  // turned after no wait, over 0.5 s
  ["SL_FIRO", PORTRAIT, 0.5],
  ["SL_KAPI", PORTRAIT, 0.5],
  ["SL_OKRU", PORTRAIT, 0.5],
  ["SL_VUKO", PORTRAIT, 0.5],
  ["SL_TOVU", PORTRAIT, 0.5],
  ["SL_PAFO", PORTRAIT, 0.5],
  // turned after no wait, over 0.2 s
  ["SL_TRUV", PORTRAIT, 0.2],
  ["SL_ROMIX", PORTRAIT, 0.2],
  ["SL_MIRU", PORTRAIT, 0.2],
  ["SL_TRAX", PORTRAIT, 0.2],
  ["SL_GOKI", PORTRAIT, 0.2],
  ["SL_VUQI", PORTRAIT, 0.2],
  ["SL_QOJE", PORTRAIT, 0.2],
  ["SL_ZOKE", PORTRAIT, 0.2],
];

for (const [code, window, seconds] of games)
  test(`${code}: launched in a ${window.join(" x ")} window, the stage turns upright over ${seconds} s`, async (t) =>
    checkFirstTurnIntoPortrait(await launch(t, code, { before: (server) => (server.balance = 100) }), window, seconds));
