// A machine that sleeps: the waits that a game times on the real clock are over when it wakes, while its minute in the
// background counts only the game's own time, so that a sleep while away keeps the link.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { answerPick, spin } from "../../kit/line_slot/player.mjs";

/** A spin that the server answers with a win of `amount` on no line. */
const wonOnNoLine = (amount) => async (game) => {
  game.server.fault("SPIN", { edit: (answer) => Object.assign(answer.payload, { winAmount: amount }), times: 1 });
  await spin(game, "loss");
};
/** A spin whose whole win, on no line, is `total`, where the game tells the round's win apart from its lines'. */
const wonInAll = (total) => async (game) => {
  game.server.fault("SPIN", {
    edit: (answer) => {
      Object.assign(answer.payload, { winAmount: 0, wins: [] });
      answer.features.totalWinAmount = total;
    },
    times: 1,
  });
  await spin(game, "loss");
};
const played = (outcome) => (game) => spin(game, outcome);
/** A belt of suitcases whose first holds nothing: its total shows as the belt ends. */
async function emptyBelt(game) {
  await spin(game, "belt that ends at once");
  await game.untilVisible("SuitcaseBonus/BonusGame", { within: 10 });
  answerPick(game, { payout: 0, winAmount: 0 });
  const first = "SuitcaseBonus/BonusGame/Yard/Suitcase0/Pick";
  await game.until(() => game.tappable(first), { within: 3 });
  await game.tap(first);
}

/** A box of the bonus levels' board opened from the paytable: its prize shows once the box has opened. */
async function levelBox(game) {
  await game.tapThrough("MenuOpen", "Menu/Paytable", "PaytablePopup/Next", "PaytablePopup/Next", "PaytablePopup/Next");
  await game.tap("PaytablePopup/BonusLevels/Box6/Open");
}

// When the wait begins.
const atOnce = async () => {};
/** The wait begins as that shows. */
const shows = (selector) => (game) => game.untilVisible(selector, { within: 80, every: 1 / 60 });
/** The wait begins as the round settles, writing its win. */
const settles = (game) =>
  game.until(async () => (await game.text("Win/Value")) !== "0.000", { within: 20, every: 1 / 60 });
/** The joker panel of a tier won, as it begins to fade in. */
const panelComes = (name) => (game) =>
  game.until(async () => (await game.node(name)).alpha > 0, { within: 80, every: 1 / 60 });

// What it has done once it is over.
const hidden = (selector) => async (game) => assert.equal(await game.visible(selector), false, `${selector} is away`);
const shown = (selector) => async (game) => assert.equal(await game.visible(selector), true, `${selector} shows`);
const counts = (text) => async (game) => assert.equal(await game.text("JokerUI/Count"), text);
const music = (clip) => async (game) =>
  assert.deepEqual(
    (await game.playing()).filter((playing) => playing.clip.includes("music")).map((playing) => playing.clip),
    [clip],
  );

// Each: the round that starts the wait, the moment it begins, how long it lasts, and what it changes when it is over.
const REAL_TIME = [
  ["SL_VUKO", "big win's close", played("big win"), shows("WinPopup"), 2, hidden("WinPopup")],
  ["SL_TRUV", "big win's close", played("big win"), shows("WinPopup"), 6, hidden("WinPopup")],
  ["SL_TRUV", "free spins' start", played("free spins"), shows("FreeSpinPopup"), 2, hidden("FreeSpinPopup")],
  ["SL_WUPE", "big win's close", played("big win"), shows("WinPopup"), 6, hidden("WinPopup")],
  ["SL_ZOXI", "big win's close", wonOnNoLine(20), shows("WinPopup"), 6, hidden("WinPopup")],
  ["SL_ZOKY", "big win's close", wonOnNoLine(30), shows("WinPopup"), 4, hidden("WinPopup")],
  [
    "SL_ZOKY",
    "belt's close",
    emptyBelt,
    shows("SuitcaseBonus/BonusGame/TotalWin"),
    3,
    hidden("SuitcaseBonus/BonusGame"),
  ],
  ["SL_ZOKE", "free spins' start", played("free spins"), shows("FreeSpinPopup"), 2, hidden("FreeSpinPopup")],
  ["SL_VUXO", "flip to the storm", played("free spins"), shows("FSPanel"), 1.2, hidden("FSPanel")],
  ["SL_ZIJO", "jackpot's popup", played("jackpot with tier"), settles, 1, shown("WinPopup")],
  [
    "SL_TRAX",
    "green joker wheel",
    played("jokers 3, 3, 3"),
    panelComes("MinorWon"),
    2,
    counts("0 OF 3 JOKERS COLLECTED"),
  ],
  ["SL_TRAX", "joker ending's close", played("jokers 3, 1"), shows("JokerEnd"), 2, music("music")],
  ["SL_WIXO", "bonus level box's prize", levelBox, atOnce, 0.5, shown("PaytablePopup/BonusLevels/Box6/Prize")],
  ["SL_KOTI", "big win's close", wonOnNoLine(25), shows("WinPopup"), 4, hidden("WinPopup")],
  ["SL_KOTI", "free spins' announcement", played("free spins"), shows("FreeSpinPopup"), 2, hidden("FreeSpinPopup")],
  ["SL_JOXU", "big win's close", wonInAll(10), shows("WinPopup"), 5, hidden("WinPopup")],
  ["SL_FIRO", "big win's close", wonOnNoLine(30), shows("WinPopup"), 6, hidden("WinPopup")],
  ["SL_KAPI", "big win's close", wonOnNoLine(30), shows("WinPopup"), 3.3, hidden("WinPopup")],
  ["SL_KAPI", "free spins' start", played("free spins"), shows("FreeSpinPopup"), 2, hidden("FreeSpinPopup")],
];

for (const [code, wait, round, begun, seconds, then] of REAL_TIME) {
  test(`${code}: the ${wait} comes on the real clock, ${seconds} s on, through a sleep`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    await round(game);
    await begun(game);
    await game.suspend(seconds + 0.05);
    await game.frames(2);
    await then(game);
  });
}

const byHost =
  (to = "UIManager") =>
  (game, hidden) =>
    game.member(to, "OnFocusChanged", hidden ? "0" : "1");
const byWindow = (game, hidden) => game.focus(!hidden);

for (const [code, away] of [
  ["SL_ZIJO", byHost()],
  ["SL_ZIPA", byHost()],
  ["SL_ZOXI", byHost()],
  ["SL_ZOKE", byHost("SocketIOManager")],
  ["SL_ZOKY", byWindow],
]) {
  test(`${code}: a 70 s sleep while away keeps the link, which the game's own minute away then closes`, async (t) => {
    const game = await launch(t, code);
    await away(game, true);
    await game.step(0.1);
    await game.suspend(70);
    await game.step(2.5);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.step(60);
    assert.equal(await game.visible("DisconnectPopup"), true);
  });
}
