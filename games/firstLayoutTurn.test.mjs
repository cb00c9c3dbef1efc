// Launched in a window no wider than tall, a game whose first layout turns as its later ones do, though with no wait,
// shows its stage not yet turned on the first frame and stands it upright over its own transition.
import { checkFirstTurnIntoPortrait } from "../kit/orientation/scenarios.mjs";
import { launch, PORTRAIT, test } from "../tests/support/game.mjs";

// A square window counts as upright.
const SQUARE = [1000, 1000];

const games = [
  // turned after no wait, over 0.2 s
  ["SL_DUWA", PORTRAIT, 0.2],
  ["SL_XOJU", PORTRAIT, 0.2],
  ["SL_JOXU", PORTRAIT, 0.2],
  ["SL_BUXA", PORTRAIT, 0.2],
  ["SL_HOTU", PORTRAIT, 0.2],
  ["SL_HOTU", SQUARE, 0.2],
  ["SL_ZOXI", PORTRAIT, 0.2],
  ["SL_PAVU", PORTRAIT, 0.2],
  ["SL_KOTI", PORTRAIT, 0.2],
  ["SL_KOTI", SQUARE, 0.2],
  ["SL_ZOKY", PORTRAIT, 0.2],
  ["SL_QOXE", PORTRAIT, 0.2],
  ["SL_MIVA", PORTRAIT, 0.2],
  // turned after no wait, over 0.5 s
  ["SL_ZIJO", PORTRAIT, 0.5],
  ["SL_ZIJO", SQUARE, 0.5],
  ["SL_ZIPA", PORTRAIT, 0.5],
  ["SL_ZIPA", SQUARE, 0.5],
  ["SL_KANU", PORTRAIT, 0.5],
  ["SL_KANU", SQUARE, 0.5],
  ["SL_NAVO", PORTRAIT, 0.5],
  ["SL_NAVO", SQUARE, 0.5],
];

for (const [code, window, seconds] of games)
  test(`${code}: launched in a ${window.join(" x ")} window, the stage turns upright over ${seconds} s`, async (t) =>
    checkFirstTurnIntoPortrait(await launch(t, code), window, seconds));
