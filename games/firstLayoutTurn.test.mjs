// Launched in a window no wider than tall, on a desktop, a game whose first layout turns as its later ones do, though
// with no wait, shows its wide design not yet turned on the first frame and stands it upright over its own transition.
import { launch, PORTRAIT, test } from "../tests/support/game.mjs";
import { checkFirstTurnIntoPortrait } from "../kit/orientation/scenarios.mjs";

// A square window counts as upright.
const SQUARE = [1000, 1000];

const games = [
  // turned after no wait, over 0.2 s
  ["SL_QADO", PORTRAIT, 0.2],
  ["SL_VOZU", PORTRAIT, 0.2],
  ["SL_TIKO", PORTRAIT, 0.2],
  ["SL_TIKO", [1080, 1920], 0.2],
  ["SL_KIRO", PORTRAIT, 0.2],
  ["SL_KIRO", [1080, 1920], 0.2],
  ["SL_RG", PORTRAIT, 0.2],
  ["SL_ZUNO", PORTRAIT, 0.2],
  ["SL_ZUNO", [1080, 1920], 0.2],
  ["SL_NOXA", PORTRAIT, 0.2],
  ["SL_DUKI", PORTRAIT, 0.2],
  ["SL_DUKI", [1080, 1920], 0.2],
  ["SL_DUKI", [1080, 2400], 0.2],
  ["SL_JAVU", PORTRAIT, 0.2],
  ["SL_TOKRA", PORTRAIT, 0.2],
  ["SL_FUVI", PORTRAIT, 0.2],
  ["SL_BUVI", PORTRAIT, 0.2],
  ["SL_KOJY", PORTRAIT, 0.2],
  ["SL_DUMO", PORTRAIT, 0.2],
  ["SL_WUXA", PORTRAIT, 0.2],
  ["SL_YEBU", PORTRAIT, 0.2],
  ["SL_QOVI", PORTRAIT, 0.2],
  ["SL_YUXI", PORTRAIT, 0.2],
  ["SL_VUNO", PORTRAIT, 0.2],
  ["SL_BIRQ", PORTRAIT, 0.2],
  ["SL_PINWE", PORTRAIT, 0.2],
  ["SL_WUPE", PORTRAIT, 0.2],
  ["SL_JEZU", PORTRAIT, 0.2],
  ["SL_NIRA", PORTRAIT, 0.2],
  ["SL_QULA", PORTRAIT, 0.2],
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
  ["SL_FAXU", PORTRAIT, 0.5],
  ["SL_JOVU", PORTRAIT, 0.5],
  ["SL_WIXO", PORTRAIT, 0.5],
  ["SL_MUFR", PORTRAIT, 0.5],
  ["SL_NUXO", PORTRAIT, 0.5],
  ["SL_QOZU", PORTRAIT, 0.5],
  ["SL_DOXU", PORTRAIT, 0.5],
  ["SL_VUXO", PORTRAIT, 0.5],
  ["SL_ZIJO", PORTRAIT, 0.5],
  ["SL_ZIJO", SQUARE, 0.5],
  ["SL_ZIPA", PORTRAIT, 0.5],
  ["SL_ZIPA", SQUARE, 0.5],
  ["SL_KANU", PORTRAIT, 0.5],
  ["SL_KANU", SQUARE, 0.5],
  ["SL_NAVO", PORTRAIT, 0.5],
  ["SL_NAVO", SQUARE, 0.5],
];

for (const [code, window, seconds] of games) {
  test(`${code}: launched in a ${window.join(" x ")} window, it turns upright over ${seconds} s`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    await checkFirstTurnIntoPortrait(game, window, seconds);
  });
}
