// A spin that the server takes and answers only after the client's answer limit ends as a lost link ends it: one
// warning line, the game's notice of the lost link with its way out to the lobby, the server's balance, and a late
// answer that nobody pays. A spin answered slowly within the limit plays as ever.
import { answerTooLate, slowAnswer } from "../kit/session/scenarios.mjs";
import { launch, test } from "../tests/support/game.mjs";

const GAMES = [
  // the slot client's round, and the games that take its lost link further
  "SL_QADO",
  "SL_KIRO",
  "SL_TIKO",
  "SL_VOZU",
  "SL_RG",
  "SL_ZUNO",
  "SL_ROJA",
  "SL_QOWE",
  "SL_QOVI",
  "SL_YUXI",
  "SL_JOZA",
  "SL_SV",
  "SL_ZOWI",
  // the classic round and its five-reel line round
  "SL_NOXA",
  "SL_DUKI",
  "SL_WUXA",
  "SL_YEBU",
  // the line-slot round, with debits of their own and a gamble after the round
  "SL_ZIJO",
  "SL_HOTU",
  "SL_KANU",
  "SL_TOVU",
  "SL_MIRU",
  "SL_ZOKE",
  "SL_BIRQ",
  "SL_BUXA",
  "SL_ZOKY",
  "SL_NAVO",
  "SL_VUKO",
  // a link that a late pong brings back, and lost links of the game's own words and popups
  "SL_JEZU",
  "SL_QOJE",
  "SL_JOVU",
  // the slot-controller template's spin chain, and the games of the acknowledged link on it
  "SL_FOXI",
  "SL_GAVO",
  "SL_PEXU",
  "SL_YOTR",
  "SL_JOQE",
  "SL_KOZU",
  "SL_QAZU",
  // the buffer-row slots' own rounds on the slot client
  "SL_KOMZ",
  "SL_MIXO",
  "SL_ZEKU",
  "SL_LOFA",
  // the row slot's controller
  "SL_CK",
  "SL_CK2",
  "SL_DUVA",
  // the slot-manager template, with its socket class of its own and its feature managers
  "SL_QERN",
  "SL_FUVI",
  "SL_BUVI",
  "SL_KOJY",
  "SL_WERN",
  "SL_ZEXA",
  "SL_QEJU",
  "SL_DAKU",
  // the sticky-symbol slot, and the scatter wheels with their own error popup
  "SL_DUMO",
  ["SL_VUNO", { lost: async (game) => /DISCONNECTED/.test(await game.text("ErrorPopup")), leave: "ErrorPopup/Ok" }],
  // the tables
  ["OT_SOVIK", { roundSeconds: 20 }],
  ["OT_ZYFO", { request: "DEAL", roundSeconds: 10 }],
  ["OT_ZYQE", { request: "DEAL", roundSeconds: 15 }],
  // keno, and the peg drop
  ["KN_QUOB", { request: "DRAW" }],
  ["KN_ZOTU", { request: "DRAW", roundSeconds: 30 }],
  [
    "KN_MUVO",
    {
      request: "DRAW",
      roundSeconds: 30,
      lost: async (at) => (await at.visible("DisconnectPopup")) && !(await at.visible("ErrorPopup")),
    },
  ],
  [
    "OT_DRUMY",
    {
      roundSeconds: 10,
      lost: async (at) => (await at.visible("DisconnectPopup")) && !(await at.visible("ErrorPopup")),
    },
  ],
];

for (const entry of GAMES) {
  const [code, options] = [entry].flat();
  test(`${code}: a spin answered after the limit ends with the lost link's notice, and its answer is not paid`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    await answerTooLate(game, options);
  });
  test(`${code}: a spin answered slowly within the limit plays as ever`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    await slowAnswer(game, options);
  });
}

test("the answer limit is the client's setting, and a setting of 0 waits for the answer however long it takes", async (t) => {
  const quick = await launch(t, "SL_QADO", { settings: { answerTimeoutSeconds: 8 } });
  await answerTooLate(quick, { limit: 8 });

  const patient = await launch(t, "SL_QADO", { settings: { answerTimeoutSeconds: 0 } });
  await slowAnswer(patient, { delay: 45 });
});
