// The big-win popup put away by the player's tap: some games log "Skip win called" as it goes, others nothing.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { openWinPopup, spin } from "../../kit/line_slot/player.mjs";

const logs = (code, more = {}) => ({ code, logged: ["Skip win called"], ...more });
const silent = (code, more = {}) => ({ code, logged: [], ...more });

// A loss that the server answers with these edits, where the game's popup needs more than a win on no line.
const answered = (edit) => async (game) => {
  game.server.fault("SPIN", { edit, times: 1 });
  await spin(game, "loss");
  await game.untilVisible("WinPopup", { within: 10 });
};

// `skip` is what the player taps on the popup, `open` what brings it up at the game's first bet; a popup `followed`
// by another leaves that one up.
const GAMES = [
  logs("SL_ZIJO"),
  logs("SL_KANU"),
  logs("SL_QOZU", { open: (game) => openWinPopup(game, 6) }),
  logs("SL_KAPI"),
  logs("SL_PAVU", {
    open: answered((answer) => {
      answer.payload.winAmount = 8.4;
      answer.jackpot = { isTriggered: true, amount: 480 };
      answer.scatter = { amount: 0 };
    }),
    // The jackpot's popup gives way to the win's.
    followed: true,
  }),
  logs("SL_QOXE"),
  logs("SL_QUZA"),
  silent("SL_WIXO", { skip: "MegaWinHideBtn" }),
  silent("SL_MUFR"),
  silent("SL_WUPE"),
  silent("SL_TRUV"),
  silent("SL_OKRU"),
  silent("SL_ZOKY", { skip: "WinExitBtn" }),
  silent("SL_BUXA", { skip: "megaWin_Disable" }),
  silent("SL_VUQI", { open: (game) => openWinPopup(game, 10) }),
  silent("SL_QOJE"),
  silent("SL_TRAX", {
    open: async (game) => {
      await spin(game, "win of 12.3456");
      await game.untilVisible("WinPopup", { within: 5 });
    },
  }),
  silent("SL_PAFO", { open: answered((answer) => Object.assign(answer.payload, { currentWinning: 4 })) }),
];

for (const { code, logged, skip = "Skip", open = (game) => openWinPopup(game, 50), followed = false } of GAMES) {
  const told = logged.length ? `logs ${logged.map((line) => `"${line}"`).join(", ")}` : "logs nothing";
  test(`${code}: a tap that puts the win popup away ${told}`, async (t) => {
    const game = await launch(t, code);
    await open(game);
    await game.step(0.3);
    const from = game.log.length;
    await game.tap(`WinPopup/${skip}`);
    await game.step(0.6);
    if (!followed) assert.equal(await game.visible("WinPopup"), false, "put away");
    const skipLines = game.log.slice(from).filter(({ text }) => text === "Skip win called");
    assert.deepEqual(
      skipLines.map(({ text }) => text),
      logged,
    );
  });
}
