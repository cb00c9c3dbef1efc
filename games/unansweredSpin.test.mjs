// A spin that the server takes and answers only after the client's answer limit ends as a lost link ends it: one
// warning line, the game's notice of the lost link with its way out to the lobby, the server's balance, and a late
// answer that nobody pays. A spin answered slowly within the limit plays as ever.
import { answerTooLate, slowAnswer } from "../kit/session/scenarios.mjs";
import { launch, test } from "../tests/support/game.mjs";
import { codeOf, SLOT_ROUNDS } from "../tests/support/slotRounds.mjs";

const GAMES = [
  // The hybrid slot waits for a spin's answer by a limit of its own, and shows an answer that comes late.
  ...SLOT_ROUNDS.filter((entry) => codeOf(entry) !== "SL_JAVU" && codeOf(entry) !== "SL_DUMO"),
  // Its notice of the lost link closes the socket as it opens, so the late answer never reaches it.
  ["SL_DUMO", { closedAtNotice: "[SocketIO] Closing socket" }],
  // A line slot whose round itself waits for its answer with no limit of its own.
  "SL_DUWA",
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
