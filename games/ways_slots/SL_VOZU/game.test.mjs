import {
  checkFullscreenAtStart,
  checkPagesOfDesignHeight,
  checkSoundPanelClosesThrough,
  checkUprightSceneryClear,
  spinRequestLines,
  startAutoPlay,
  winReadout,
} from "../../../kit/slot_client/player.mjs";
import {
  answerOverPushes,
  goesOnAfterARefusedFreeSpin,
  pushedWhileCashIsHeld,
} from "../../../kit/slot_client/scenarios.mjs";
import { noticeBackAfterExitQuestion } from "../../../kit/popups/scenarios.mjs";
import { LANDSCAPE, PORTRAIT, assert, chooseGame, launch, test } from "../../../tests/support/game.mjs";
import { checkEdgeScenery, checkEdgeSpotsClear, checkRaysWithinWindow } from "../../../kit/widgets/testing.mjs";
import { sceneryPlaces } from "./art.mjs";

const near = (actual, expected, slack = 0.1) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
const played = (game, clip) => game.sounds.filter((sound) => sound.clip === clip).length;
const untilShown = (game, target) => game.timeUntil(() => game.visible(target));
const untilLanded = (game) => game.until(async () => !(await game.visible("Stop")), { every: 0 });
const POPUP = "UniversalWinPopup";

/** With 100 in the purse, a stake of 1 and the fastest speed. */
async function open(t) {
  const game = await launch(t, "SL_VOZU", { before: (server) => (server.balance = 100) });
  await game.tapThrough("BetPlus", "BetPlus", "NormalSpeed", "TurboSpeed");
  return game;
}

/** Gives the answer's payload once the reels have landed on it. */
async function land(game, outcome, change = () => {}) {
  let sent;
  game.server.force(outcome);
  game.server.fault("SPIN", { edit: ({ payload }) => change((sent = payload)), times: 1 });
  await game.tap("Spin");
  await game.frames(2);
  await untilLanded(game);
  return sent;
}

async function take(game) {
  await game.untilTappable(`${POPUP}/Take`);
  await game.step(1.1);
  const text = await game.text(POPUP);
  await game.tap(`${POPUP}/Take`);
  await game.untilHidden(POPUP);
  return text;
}

test("ways show together with their sum, then in turn; a big win has its popup", async (t) => {
  const game = await open(t);
  const boxes = async () => (await game.nodes("WinBox")).length;
  const { waysWins, winAmount } = await land(game, "several ways");
  near(await game.shownBalance(), 99 + winAmount, 1e-6);
  await game.step(0.4);
  const cells = new Set(waysWins.flatMap((way) => way.matchedPositions.map(({ row, col }) => row * 5 + col)));
  assert.deepEqual([await boxes(), await game.text("Phase1TotalWin")], [cells.size, String(winAmount)]);
  for (const { matchedPositions, winInCash } of [...waysWins, waysWins[0]]) {
    await game.step(1.56);
    const [{ row, col }] = matchedPositions;
    assert.equal(await game.text(`WinAmounts/Cell${row * 5 + col}`), String(winInCash));
    assert.equal(await boxes(), matchedPositions.length);
  }

  await land(game, "ways without positions");
  await game.step(2);
  assert.deepEqual([await boxes(), await game.visible("Phase1TotalWin")], [0, false]);

  await land(game, "one way", (payload) => (payload.winAmount = 499.99));
  await game.step(2);
  assert.equal(await game.visible(POPUP), false);
  await land(game, "one way", (payload) => (payload.winAmount = 500));
  const isOpen = async () => (await game.node(POPUP)).active;
  near(await game.timeUntil(isOpen), 1.5);
  await game.step(2);
  assert.equal(await game.text(POPUP), "500");
  near(await game.timeUntil(async () => !(await isOpen())), 3.3);
});

test("a big win's rays end before the window's edges in every shape of window", async (t) => {
  const game = await open(t);
  await land(game, "one way", (payload) => (payload.winAmount = 500));
  await game.untilVisible(`${POPUP}/Rays`);
  await checkRaysWithinWindow(game, `${POPUP}/Rays`);
});

test("the win popup grows to 1.2 in 0.5 s and settles to its rest in 0.3 s, its title inside an upright window all along", async (t) => {
  const game = await open(t);
  await game.resize(...PORTRAIT);
  const cases = [
    ["free spins", "Congratulations", () => {}],
    ["one way", "BigWin", (payload) => (payload.winAmount = 500)],
  ];
  for (const [outcome, title, change] of cases) {
    const shown = `${POPUP}/Card/${title}`;
    await land(game, outcome, change);
    await game.untilVisible(shown, { within: 30 });
    const scale = async () => (await game.node(`${POPUP}/Card`)).scale.x;
    const scales = [];
    // It grows for 0.5 s and settles for 0.3 s.
    for (let frame = 0; frame < 48; frame++) {
      const { box } = await game.node(shown);
      const [width] = PORTRAIT;
      assert.ok(box.x >= -0.5 && box.x + box.width <= width + 0.5, `${title} at ${JSON.stringify(box)}`);
      scales.push(await scale());
      if (frame === 29 && title === "Congratulations") await game.screenshot(t.shot("upright-peak.png"));
      await game.frames(1);
    }
    near(Math.max(...scales), 1.2, 0.02);
    near(await scale(), 1, 0.01);
    await game.rest();
  }
});

test("the wheel waits for the press, and its cash for the popup", async (t) => {
  const game = await open(t);
  const { winAmount } = await land(game, "wheel cash");
  await game.untilTappable("HubSpin");
  await game.step(6);
  assert.equal(played(game, "tick"), 0);
  await game.tap("HubSpin");
  await game.step(0.1);
  assert.ok((await game.node("Stand/Wheel")).rotation < 0, "it turns clockwise");
  near(await untilShown(game, POPUP), 5.4, 0.15);
  near((await game.node("Stand/Wheel")).rotation, 60);
  near(played(game, "tick"), 58, 1);
  assert.equal(await game.text("Slice2/Prize"), "2\n.\n5\nX");
  near(await game.shownBalance(), 99 + winAmount, 1e-6);
  assert.equal(await take(game), "YOU WON 2.5 TAKE");
  near(await game.shownBalance(), 101.5 + winAmount, 1e-6);
});

test("the cash of a wheel or a bag stays on the win readout with the round's win as the round ends", async (t) => {
  const game = await open(t);
  for (const [outcome, pick] of [
    ["wheel cash", "HubSpin"],
    ["bag", "Bag0"],
  ]) {
    const { grandTotalWin } = await land(game, outcome);
    await game.untilTappable(pick);
    await game.tap(pick);
    await take(game);
    await game.rest();
    assert.deepEqual(await winReadout(game), [true, String(grandTotalWin), false], outcome);
    await game.checkBalance();
  }
});

test("the wheel comes under the film: 0.5 s to cover the screen, 0.5 s held, and it shows as the film lifts over 0.5 s", async (t) => {
  const game = await open(t);
  await land(game, "wheel cash");
  const film = async () => {
    const node = await game.node("TransitionBackFilm");
    return node.visible ? node.alpha : 0;
  };
  await game.until(async () => (await film()) > 0, { within: 10, every: 0 });
  near(await game.timeUntil(async () => (await film()) >= 0.999, { every: 0 }), 0.5, 0.05);
  near(await game.timeUntil(() => game.visible("WheelScreen"), { every: 0 }), 0.5, 0.05);
  near(await game.timeUntil(async () => (await film()) === 0, { every: 0 }), 0.5, 0.05);
  await game.untilTappable("HubSpin");
  await game.tap("HubSpin");
  await take(game);
  await game.rest();
});

test("a balance pushed while the wheel holds its cash back already holds it, and the popup's take adds nothing", async (t) => {
  const game = await open(t);
  await land(game, "wheel cash");
  await game.untilTappable("HubSpin");
  await pushedWhileCashIsHeld(game, async () => {
    await game.tap("HubSpin");
    await take(game);
  });
});

test("any bag holds the win, and the others amounts near it", async (t) => {
  const game = await open(t);
  await land(game, "bag", ({ moneyBag }) => Object.assign(moneyBag.result, { creditsAwarded: 10, winInCash: 5 }));
  await game.untilTappable("Bag2");
  await game.tap("Bag2");
  near(await untilShown(game, POPUP), 3.75, 0.15);
  assert.equal(await game.text("Reward2"), "5");
  for (const other of ["Reward0", "Reward1"]) assert.match(await game.text(other), /^(4|4\.5|5\.5|6)$/);
  // The collect popup counts up to the bag's figure in a second, and no other popup follows it in the round.
  const counted = [];
  for (let frame = 0; frame < 90 && counted.at(-1) !== 5; frame++, await game.frames(1))
    counted.push(Number((await game.text(POPUP)).split(" ")[2] ?? 0));
  assert.ok(counted.length > 30 && counted.at(-1) === 5, `the popup counted ${counted}`);
  assert.ok(
    counted.every((amount, index) => !index || amount >= counted[index - 1]),
    `${counted}`,
  );
  await game.tap(`${POPUP}/Take`);
  await game.untilHidden(POPUP);
  let popups = 0;
  for (let look = 0; look < 60 && (await game.visible("MoneyBagScreen")); look++, await game.step(0.1))
    popups += (await game.visible(POPUP)) ? 1 : 0;
  assert.equal(popups, 0);
  await game.rest();
  await game.checkBalance();
});

test("the end of a bag's pick brings back the main music, in free spins too", async (t) => {
  const game = await open(t);
  const music = async () => (await game.playing()).filter(({ loop }) => loop).map(({ clip }) => clip);
  const pick = async () => {
    await game.untilTappable("Bag0", { within: 30 });
    assert.deepEqual(await music(), ["feature-music", "tension"]);
    await game.tap("Bag0");
    await take(game);
    await game.untilHidden("MoneyBagScreen");
  };
  for (const outcome of ["bag", "free spins", "bag", "loss"]) game.server.force(outcome);
  await game.tap("Spin");
  await pick();
  assert.deepEqual(await music(), ["music"]);
  await game.rest();
  await game.tap("Spin");
  await take(game);
  await pick();
  assert.deepEqual([await music(), await game.visible("FreeSpinCount")], [["music"], true]);
});

test("free spins put autoplay aside, grow on the wheel, and hand it back", async (t) => {
  const game = await open(t);
  const outcomes = ["loss", "loss", "free spins", "one way", "wheel free games", "early round end", "loss"];
  for (const outcome of outcomes) game.server.force(outcome);
  await startAutoPlay(game, 10);
  assert.equal(await game.text("Remaining"), "10");
  assert.equal(await take(game), "YOU WON 12 FREE GAMES TAKE");
  assert.equal(await game.text("FreeSpinCount"), "FREE GAME  0  OF  12");
  assert.equal(await game.tappable("BetPlus"), false);
  const before = game.server.balance;

  await game.untilTappable("WheelSpin");
  assert.equal((await game.node("FreeSpinCount/Count")).text, "FREE GAME  2  OF  12");
  await game.tap("WheelSpin");
  await take(game);
  await game.untilHidden("WheelScreen");
  assert.equal(await game.text("FreeSpinCount"), "FREE GAME  2  OF  17");

  near(Number((await take(game)).split(" ")[2]), game.server.balance - before, 1e-6);
  await game.untilVisible("TransitionBackFilm");
  await game.untilVisible("Remaining");
  assert.deepEqual([await game.text("Remaining"), await game.visible("FreeSpinCount")], ["7", false]);
  await game.frames(2);
  const flags = game.server.requests.map(({ payload }) => payload.isFreeSpin);
  assert.deepEqual(flags, [false, false, false, true, true, true, false]);
});

test("the end of free spins tells the server's total of the round, not a sum of its own", async (t) => {
  const game = await open(t);
  game.server.force("free spins");
  game.server.force("early round end");
  await game.tap("Spin");
  await take(game);
  // The last free spin's answer names a total that its wins do not make.
  game.server.fault("SPIN", { times: 1, edit: ({ payload }) => (payload.totalRoundWin = 12.34) });
  assert.equal(await take(game), "YOU WON 12.34 TAKE");
  await game.rest();
});

test("the end of free spins covers the screen in 0.5 s, holds 0.2 s, brings the base game back and lifts in 0.5 s", async (t) => {
  const game = await open(t);
  game.server.force("free spins");
  game.server.force("early round end");
  await game.tap("Spin");
  await take(game);
  await game.untilTappable(`${POPUP}/Take`, { within: 60 });
  await game.step(1.1);
  await game.tap(`${POPUP}/Take`);
  const film = async () => {
    const node = await game.node("TransitionBackFilm");
    return node.visible ? node.alpha : 0;
  };
  await game.until(async () => (await film()) > 0, { within: 3, every: 0 });
  near(await game.timeUntil(async () => (await film()) >= 0.999, { every: 0 }), 0.5, 0.05);
  assert.equal(await game.visible("FreeSpinCount"), true);
  near(await game.timeUntil(async () => !(await game.visible("FreeSpinCount")), { every: 0 }), 0.2, 0.05);
  near(await game.timeUntil(async () => (await film()) === 0, { every: 0 }), 0.5, 0.05);
  await game.rest();
});

test("free spins won on autoplay's last round leave nothing of it to hand back", async (t) => {
  const game = await open(t);
  for (let round = 0; round < 9; round++) game.server.force("loss");
  game.server.force("free spins");
  await startAutoPlay(game, 10);
  await game.until(() => game.server.requests.length === 10, { within: 120 });
  assert.equal(await game.text("Remaining"), "1");
  await game.rest({ within: 400 });
  await game.step(3);
  const flags = game.server.requests.map(({ payload }) => payload.isFreeSpin);
  assert.deepEqual(flags, [...Array(10).fill(false), ...Array(12).fill(true)]);
  assert.deepEqual([await game.visible("AutoStop"), await game.tappable("Spin")], [false, true]);
});

test("1024 ways give four rows; a refused spin lands as before; a lost link leaves at once", async (t) => {
  const game = await open(t);
  game.server.session.saved.rows = 4;
  await game.leave();
  await game.enter();
  await game.play("big win");
  await game.tap("Reel0/Row3");
  assert.equal(await game.text("SymbolInfoCard"), "X5   5\nX4   1.5\nX3   0.5");

  game.server.fault("SPIN", { refuse: "No.", times: 1 });
  await game.tap("Spin");
  await game.step(1.5);
  assert.equal(await game.text("ErrorPopup"), "Server Error Spin failed Exit Game");
  assert.equal((await game.node("Reel2/Row3")).sprite, "symbol/0");
  await game.checkBalance();

  game.server.drop();
  await game.step(0.5);
  const message = "Game disconnected due to network error. Please relaunch the game.";
  assert.equal(await game.text("DisconnectPopup/Message"), message);
  await game.tap("DisconnectPopup/Ok");
  near(await game.timeUntil(() => game.send("launching")), 0.3);
});

test("a spin over a plain win finishes that round; a big win or a feature ignores it", async (t) => {
  const game = await open(t);
  const spinButton = await game.aim("Spin");
  const sent = () => game.server.requests.length;

  const { winAmount } = await land(game, "several ways");
  await game.untilVisible("Phase1TotalWin");
  game.server.force("loss");
  await game.tap(spinButton);
  await game.frames(2);
  near(await game.shownBalance(), 98 + winAmount, 1e-6);
  assert.deepEqual([await game.visible("WinBox"), await game.visible("Phase1TotalWin")], [false, false]);
  await game.rest();
  await game.step(5);
  assert.equal(sent(), 2);

  for (const [outcome, change, due] of [
    ["one way", (payload) => (payload.winAmount = 500), POPUP],
    ["wheel cash", undefined, "WheelScreen"],
    ["bag", undefined, "MoneyBagScreen"],
  ]) {
    await land(game, outcome, change);
    const before = sent();
    await game.until(async () => (await game.visible(due)) || game.tap(spinButton), { every: 0.2 });
    await game.rest();
    assert.equal(sent(), before, outcome);
    await game.checkBalance();
  }
});

test("a win without lines is paid but not presented", async (t) => {
  const game = await open(t);
  await land(game, "win without lines", (payload) => (payload.winAmount = 500));
  await game.rest({ within: 0.2 });
  assert.equal(await game.visible("WinBox"), false);
  await game.checkBalance();
});

test("a win readout at 0 in free spins stands under its win caption, with no wish of good luck", async (t) => {
  const game = await open(t);
  game.server.force("free spins without a win");
  await game.tap("Spin");
  await take(game);
  // The first free spin leaves the readout at the trigger's 0.
  await game.until(() => game.server.requests.at(-1)?.payload?.isFreeSpin === true);
  assert.deepEqual(
    [
      (await game.node("WinReadout/Win")).text,
      await game.visible("WinReadout/GoodLuck"),
      await game.visible("WinReadout/Won"),
    ],
    ["0", false, true],
    "free spins show their win, 0 too",
  );
});

test("the end of free spins clears the win readout to its wish of good luck, after a total or none, until a win", async (t) => {
  const game = await open(t);
  // Twelve free spins that win a way each, then twelve that win nothing.
  for (const [trigger, outcome] of [
    ["free spins", "one way"],
    ["free spins without a win", "loss"],
  ]) {
    game.server.force(trigger);
    for (let i = 0; i < 12; i++) game.server.force(outcome);
    await game.tap("Spin");
    await take(game);
    await game.untilVisible(POPUP, { within: 200 });
    const total = Number((await take(game)).split(" ")[2]);
    assert.equal(total > 0, outcome === "one way", `a total of ${total}`);
    await game.rest();
    assert.deepEqual(await winReadout(game), [false, "0", true]);
  }
  const { winAmount } = await land(game, "one way");
  await game.rest();
  assert.deepEqual(await winReadout(game), [true, String(winAmount), false]);
});

test("a free spin that the server refuses leaves the series open, and the spin button plays it again for free", async (t) => {
  const game = await open(t);
  await goesOnAfterARefusedFreeSpin(game, {
    trigger: "free spins without a win",
    start: () => take(game),
    finish: async () => {
      await game.untilVisible(POPUP, { within: 200 });
      await take(game);
    },
  });
});

test("free spins that come with a bag are announced after autoplay's pause", async (t) => {
  const game = await open(t);
  game.server.force("bag with free spins");
  await startAutoPlay(game, 10);
  await game.untilTappable("Bag0");
  await game.tap("Bag0");
  await take(game);
  await game.untilHidden("MoneyBagScreen");
  // The film's 0.5 s, and then the pause of the fastest speed.
  near(await game.timeUntil(async () => (await game.node(POPUP)).active), 0.8);
  assert.equal(await take(game), "YOU WON 12 FREE GAMES TAKE");
});

test("the fifth missed pong ends autoplay and the game, and so do 60 s without focus", async (t) => {
  const game = await open(t);
  const lost = "DisconnectPopup/text=Game disconnected due to network error. Please relaunch the game.";
  await startAutoPlay(game, 100);
  for (let round = 0; round < 12; round++) game.server.force("loss");
  const lift = game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup/text=2 / 5");
  near(await untilShown(game, "ReconnectPopup/text=4 / 5"), 4, 0.2);
  near(await untilShown(game, lost), 2);
  assert.equal(await game.text("Ping"), "-- ms");
  const sent = game.server.requests.length;
  await game.step(10);
  assert.deepEqual([game.server.requests.length, game.server.received("connect /playground").length], [sent, 1]);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();

  lift();
  await game.enter();
  await game.focus(false);
  near(await game.timeUntil(() => game.visible(lost), { within: 70, every: 0.25 }), 60.5, 0.8);
});

test("a tap on a wild, a U-Spin or a Money Bag on the reels tells what it does", async (t) => {
  const game = await open(t);
  const special = { 10: "Substitutes", 11: "3 U-Spin", 12: "3 Money Bag" };
  // One of each is too few to start a feature.
  const place = (answer) => Object.keys(special).forEach((id, index) => (answer.matrix[index][index] = id));
  game.server.force("loss");
  game.server.fault("SPIN", { edit: place, times: 1 });
  await game.tap("Spin");
  await game.rest();
  const cells = [];
  for (let reel = 0; reel < 5; reel++)
    for (let row = 0; row < 3; row++)
      cells.push([`Reel${reel}/Row${row}`, (await game.node(`Reel${reel}/Row${row}`)).sprite]);
  for (const [id, opening] of Object.entries(special)) {
    const [cell] = cells.find(([, sprite]) => sprite === `symbol/${id}`);
    await game.tap(cell);
    assert.match(await game.text("SymbolInfoCard"), new RegExp(`^${opening}`), cell);
    await game.step(2.5);
  }
});

test("the sound panel pops in to 1.4 in 0.3 s, and closes through 1.1 in 0.1 s before it shrinks away in 0.2 s", async (t) => {
  const game = await open(t);
  await checkSoundPanelClosesThrough(game, 1.1);
});

test("the gold ingot and the coin stand at the backdrop's edges only in windows wide enough to show them clear of the frame", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_VOZU"), { aspect: 1.9 });
});

test("the gold ingot shows only in windows where it stands clear of the reels' frame, the plain 16:9 ones too", async (t) => {
  const [{ size, spots }] = sceneryPlaces;
  const windows = [[1280, 720], [1600, 900], [1920, 1080], [1440, 720], LANDSCAPE, [2400, 1080]];
  const pieces = { "gold ingot": { size, ...spots[0] } };
  await checkEdgeSpotsClear(await launch(t, "SL_VOZU"), pieces, windows, { clearOf: ["Board/Frame"], gap: 4 });
});

test("in every upright window the gold ingot and the coin stand whole, clear of the board, the jackpots and the buttons", async (t) => {
  await checkUprightSceneryClear(await launch(t, "SL_VOZU"), sceneryPlaces, {
    board: "Board/Frame",
    names: ["the gold ingot", "the coin"],
  });
});

test("the exit question over a lost link gives way to its notice again on No", async (t) => {
  await noticeBackAfterExitQuestion(await launch(t, "SL_VOZU"));
});

test("the reconnection popup stands over the exit question, and its close leaves the question and its backdrop", async (t) => {
  const game = await launch(t, "SL_VOZU");
  await game.back();
  await game.untilTappable("QuitPopup/No");
  const lift = game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup/text=2 / 5", { within: 10 });
  assert.equal(await game.visible("QuitPopup"), true, "the question stays under the reconnection popup");
  lift();
  await game.untilHidden("ReconnectPopup", { within: 5 });
  await game.step(0.5);
  assert.deepEqual([await game.visible("QuitPopup"), await game.visible("Popups/Backdrop")], [true, true]);
  await game.tap("QuitPopup/No");
  await game.untilHidden("QuitPopup");
  assert.equal(await game.visible("PopupParent"), false, "nothing is left over the game");
});

test("a minute in the background closes the link with a warning and the disconnection popup", async (t) => {
  const game = await open(t);
  await game.minimize(true);
  await game.step(59);
  await game.minimize(false);
  await game.step(1.5);
  assert.equal(await game.visible("DisconnectPopup"), false);
  const from = game.log.length;
  await game.minimize(true);
  await game.step(61);
  await game.minimize(false);
  await game.untilVisible("DisconnectPopup", { within: 2 });
  const warned = game.log.slice(from).filter(({ text }) => text.includes("Background timeout"));
  assert.deepEqual(
    warned.map(({ level, text }) => [level, text]),
    [["warning", "[SOCKET] Background timeout - closing connection"]],
  );
});

test("a balance pushed during a spin shows at once, and the spin ends on its answer's balance", async (t) => {
  const game = await launch(t, "SL_VOZU", { before: (server) => (server.balance = 100) });
  await answerOverPushes(game, { outcome: "loss", fromStake: false });
});

test("a big win counts up in its own decimals, a whole one in whole numbers, and ends as its amount is written", async (t) => {
  const game = await open(t);
  const isOpen = async () => (await game.node(POPUP)).active;
  for (const [winAmount, counting, written] of [
    [1234.5, /^\d+\.\d$/, "1234.5"],
    [1000, /^\d+$/, "1000"],
    [612.125, /^\d+\.\d{3}$/, "612.125"],
  ]) {
    await land(game, "one way", (payload) => (payload.winAmount = winAmount));
    await game.until(isOpen);
    await game.step(0.75);
    const midway = await game.text(`${POPUP}/Amount`);
    assert.match(midway, counting, `${winAmount}`);
    assert.ok(Number(midway) > 0 && Number(midway) < winAmount, midway);
    await game.step(1);
    assert.equal(await game.text(`${POPUP}/Amount`), written);
    await game.until(async () => !(await isOpen()));
  }
});

test("a second press of the wheel's button does nothing", async (t) => {
  const game = await open(t);
  await land(game, "wheel cash");
  await game.untilTappable("HubSpin");
  await game.tap("HubSpin");
  await game.frames(2);
  assert.equal(await game.tappable("HubSpin"), false);
});

test("the device code and the window's shape choose the mode: a mobile one stands upright, any other is turned", async (t) => {
  const game = await open(t);
  const turn = async () => Math.round((await game.node("OC/Stage")).rotation) % 360;
  const modes = [];
  for (const [device, size] of [
    ["MB", [1080, 1920]],
    ["Desktop MB", [1080, 1920]],
    ["iPhone", [1000, 1000]],
    ["web", [1000, 1000]],
    ["web", [1920, 1080]],
  ]) {
    await game.resize(...size);
    const from = game.log.length;
    await game.member("OrientationChange", "DeviceCheck", device);
    await game.step(1);
    const lines = game.log.slice(from).map(({ text }) => text);
    assert.equal(lines[0], `[OrientationChange] Device detected: ${device}`);
    const mode = lines.find((text) => text.startsWith("[OrientationChange] Dimensions: "));
    modes.push([mode.replace(/, isLandscape.*/, "").replace("[OrientationChange] Dimensions: ", ""), await turn()]);
  }
  assert.deepEqual(modes, [
    ["1080x1920, Mode: MobilePortrait", 0],
    ["1080x1920, Mode: DesktopPortrait", -90],
    ["1000x1000, Mode: MobilePortrait", 0],
    ["1000x1000, Mode: DesktopPortrait", -90],
    ["1920x1080, Mode: Landscape", 0],
  ]);
});

test("the rules list each symbol's pays from five of a kind down, from its first entry in the server's list", async (t) => {
  const symbols = (init) => {
    const list = init.uiData.paylines.symbols;
    list[0].payout = [0.5, 12.25, 1000.1254];
    list.push({ ...list[0], payout: [1, 2, 3] });
  };
  const game = await launch(t, "SL_VOZU", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: symbols });
    },
  });
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(1);
  assert.equal(await game.text("RulesPanel/RuleSymbol0"), "5     1000.125\n4     12.25\n3     0.5");
});

test("a paying symbol's card tells its pays at the bet, opens away from the edge, follows a bet change and closes after 1.5 s", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", { edit: ({ matrix }) => (matrix[0][0] = matrix[0][4] = "0"), times: 1 });
  await game.tap("Spin");
  await game.rest();
  const card = async () => [await game.text("SymbolInfoCard"), (await game.node("SymbolInfoCard")).box.x];
  const cell = async (name) => (await game.node(name)).box.x;
  await game.tap("Reel0/Row0");
  const [left, leftX] = await card();
  assert.ok(leftX > (await cell("Reel0/Row0")), "the left reel's card opens to its right");
  await game.tap("BetPlus");
  const [raised] = await card();
  await game.tap("Reel4/Row0");
  const [, rightX] = await card();
  assert.ok(rightX < (await cell("Reel4/Row0")), "the right reel's card opens to its left");
  near(await game.timeUntil(async () => !(await game.visible("SymbolInfoCard"))), 1.5);
  // Each way pays the coin bet times the symbol's pay.
  assert.deepEqual([left, raised], ["X5   20\nX4   6\nX3   2", "X5   50\nX4   15\nX3   5"]);
});

test("of the bags one pick counts, and the others begin to open 1.75 s after it, their amounts a quarter second later", async (t) => {
  const game = await open(t);
  await land(game, "bag", ({ moneyBag }) => Object.assign(moneyBag.result, { creditsAwarded: 10, winInCash: 5 }));
  await game.untilTappable("Bag1");
  await game.tap("Bag1");
  await game.frames(1);
  assert.deepEqual([await game.tappable("Bag0"), await game.visible("Reward0")], [false, false]);
  near(await game.timeUntil(async () => Math.abs((await game.node("Bag0")).scale.x - 1) > 0.001), 1.75, 0.05);
  near(await game.timeUntil(() => game.visible("Reward0")), 0.25, 0.05);
  assert.equal(await game.text("Reward1"), "5");
});

test("a press of the spin button spins until it has been held for 3 s, when it opens the autoplay panel and spins nothing", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  await game.hold("Spin", 2.9);
  await game.rest();
  assert.deepEqual([game.server.requests.length, await game.visible("AutoPlayPanel")], [1, false]);
  await game.hold("Spin", 3.1);
  await game.step(0.5);
  assert.deepEqual([game.server.requests.length, await game.visible("AutoPlayPanel")], [1, true]);
});

test("a single way cycles on after its first showing, without its amount on a symbol", async (t) => {
  const game = await open(t);
  const boxes = async () => (await game.nodes("WinBox")).length;
  const labels = async () => (await game.texts("WinAmounts")).filter(Boolean).length;
  const { waysWins } = await land(game, "one way");
  assert.equal(waysWins.length, 1);
  await game.step(1.7);
  const cycle = [];
  for (let look = 0; look < 8; look++, await game.step(0.5)) cycle.push([(await boxes()) > 0, await labels()]);
  assert.ok(
    cycle.some(([boxed]) => boxed),
    "the way shows again",
  );
  assert.ok(
    cycle.every(([, shown]) => shown === 0),
    JSON.stringify(cycle),
  );
});

test("a round of the wheel and the bag presents the wheel alone", async (t) => {
  const game = await open(t);
  await land(game, "wheel with bag");
  await game.untilTappable("HubSpin", { within: 20 });
  await game.tap("HubSpin");
  await take(game);
  await game.untilHidden("WheelScreen", { within: 20 });
  let bags = false;
  for (let look = 0; look < 40; look++, await game.step(0.25)) bags ||= await game.visible("MoneyBagScreen");
  assert.equal(bags, false);
  await game.rest();
  await game.checkBalance();
});

test("free spins played on an empty purse take no stake, and the scatters show 3.5 s before their announcement", async (t) => {
  const game = await launch(t, "SL_VOZU", { before: (server) => (server.balance = 1) });
  await game.tapThrough("BetPlus", "BetPlus", "NormalSpeed", "TurboSpeed");
  game.server.force("free spins without a win");
  await game.tap("Spin");
  await game.frames(2);
  await untilLanded(game);
  near(await untilShown(game, POPUP), 3.5, 0.2);
  assert.equal(game.server.balance, 0);
  await take(game);
  await game.until(() => game.server.requests.length === 2, { within: 5 });
  await game.rest();
  assert.ok(game.server.requests.slice(1).every(({ payload }) => payload.isFreeSpin));
  await game.checkBalance();
});

test("a hold of the spin button over the open settings takes them away at once and slides the autoplay panel up", async (t) => {
  const game = await open(t);
  await game.tap("SettingsOpen");
  await game.step(0.5);
  await game.hold("Spin", 3.1);
  await game.frames(1);
  assert.deepEqual([await game.visible("SettingsPanel"), await game.visible("AutoPlayPanel")], [false, true]);
  assert.equal(game.server.requests.length, 0, "the hold spins nothing");
});

test("autoplay counts a round as it ends: 10 while the first turns, 9 after it", async (t) => {
  const game = await open(t);
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await startAutoPlay(game, 10);
  await game.frames(2);
  assert.equal((await game.texts("AutoStop"))[0], "10");
  await game.until(() => game.server.requests.length >= 2, { within: 20 });
  await game.frames(1);
  assert.equal((await game.texts("AutoStop"))[0], "9");
  await game.tap("AutoStop");
  await game.rest();
});

test("endless autoplay reads ∞ from its start, while its rounds turn and after each of them", async (t) => {
  const game = await open(t);
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await startAutoPlay(game, "Endless");
  await game.frames(2);
  const readings = new Set();
  await game.until(
    async () => {
      readings.add((await game.texts("AutoStop"))[0]);
      return game.server.requests.length >= 3;
    },
    { within: 30, every: 0.05 },
  );
  assert.deepEqual([...readings], ["∞"]);
  await game.tap("AutoStop");
  await game.rest();
});

test("free spins follow a landing without a win 0.8 s after it reports back, 0.6 s at quick spin", async (t) => {
  const gaps = [];
  for (const quick of [false, true]) {
    const game = await launch(t, "SL_VOZU", { before: (server) => (server.balance = 100) });
    if (quick) await game.tapThrough("NormalSpeed", "TurboSpeed");
    game.server.force("free spins without a win");
    for (let spin = 0; spin < 4; spin++) game.server.force("loss");
    await game.tap("Spin");
    await take(game);
    await game.until(() => game.server.requests.length >= 2, { within: 20 });
    const heard = played(game, "stop");
    await game.until(() => played(game, "stop") > heard, { within: 10, every: 0 });
    await game.step(1);
    const last = game.sounds.filter(({ clip }) => clip === "stop").at(-1).time;
    await game.until(() => game.server.requests.length >= 3, { within: 20, every: 0 });
    gaps.push(game.time - last);
  }
  // A quick stop reports back 0.5 s after it begins, and its pauses are 0.3 s and 0.3 s; a normal landing's, once
  // its last reel has settled, 0.5 s and 0.3 s.
  near(gaps[0], 1.3, 0.05);
  near(gaps[1], 0.85, 0.05);
});

test("details: at normal speed reel 4 lands 0.48 s after reel 0, and the round is over 0.98 s after the first landing", async (t) => {
  const game = await launch(t, "SL_VOZU", { before: (server) => (server.balance = 100) });
  game.server.force("loss");
  const mark = game.sounds.length;
  const stops = () => game.sounds.slice(mark).filter(({ clip }) => clip === "stop");
  await game.tap("Spin");
  await game.until(() => stops().length >= 5, { within: 10, every: 0 });
  const times = [...new Set(stops().map(({ time }) => time))];
  near(times.at(-1) - times[0], 0.48, 0.02);
  const first = times[0];
  await game.until(() => game.tappable("Spin"), { within: 5, every: 0 });
  near(game.time - first, 0.98, 0.02);
});

test("details: a cell that two ways share is boxed once as the ways show together", async (t) => {
  const game = await open(t);
  const sent = await land(game, "several ways", ({ waysWins: [first, second] }) => {
    second.matchedPositions = [...second.matchedPositions, ...first.matchedPositions];
  });
  const cells = new Set(sent.waysWins.flatMap((way) => way.matchedPositions.map(({ row, col }) => `${row},${col}`)));
  const together = await game.until(
    () => game.log.find(({ text }) => text.startsWith("[PlayTwoPhaseWinLines] Phase 1:")),
    { within: 10, every: 0 },
  );
  assert.equal(
    together.text,
    `[PlayTwoPhaseWinLines] Phase 1: Showing all ${cells.size} winning icons at once for 2 win lines`,
  );
  assert.equal((await game.nodes("WinBox")).length, cells.size);
});

test("details: the ways sound once as they show together, and take their turns after in silence", async (t) => {
  const game = await open(t);
  const mark = game.sounds.length;
  await land(game, "several ways");
  await game.step(8);
  const together = game.log.find(({ text }) => text.startsWith("[PlayTwoPhaseWinLines] Phase 1:"));
  const wins = game.sounds.slice(mark).filter(({ clip }) => clip === "win");
  assert.deepEqual(
    wins.map(({ time }) => time),
    [together.time],
  );
});

test("details: the U-Spin's and the bags' cells are boxed to the sound that begins a win", async (t) => {
  for (const outcome of ["wheel cash", "bag"]) {
    const game = await open(t);
    const mark = game.sounds.length;
    await land(game, outcome);
    await game.until(async () => (await game.nodes("WinBox")).length > 0, { every: 0 });
    const wins = game.sounds.slice(mark).filter(({ clip }) => clip === "win");
    assert.deepEqual(
      wins.map(({ time }) => time),
      [game.time],
      outcome,
    );
  }
});

test("details: ways whose amounts add up to nothing beside a won spin show the spin's win as their total", async (t) => {
  const game = await open(t);
  let won;
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      for (const way of payload.waysWins) way.winInCash = way.winInCredits = 0;
      won = payload.winAmount;
    },
    times: 1,
  });
  game.server.force("several ways");
  await game.tap("Spin");
  await untilLanded(game);
  await game.step(0.3);
  assert.ok(won > 0);
  assert.equal(await game.text("Phase1TotalWin/Amount"), String(won));
});

test("details: the bags left unpicked show amounts a step or two of credit from the pick's, without trailing zeros", async (t) => {
  const game = await open(t);
  await land(game, "bag", ({ moneyBag }) => Object.assign(moneyBag.result, { creditsAwarded: 10, winInCash: 5 }));
  await game.untilTappable("Bag1");
  await game.tap("Bag1");
  await game.step(2.5);
  assert.equal(await game.text("Reward1"), "5");
  for (const other of ["Reward0", "Reward2"])
    assert.ok(["4", "4.5", "5.5", "6"].includes(await game.text(other)), other);
});

test("details: a take pressed while the popup counts leaves the amount where the count stood as it closes", async (t) => {
  const game = await open(t);
  await land(game, "wheel cash");
  await game.untilTappable("HubSpin");
  await game.tap("HubSpin");
  await game.untilTappable(`${POPUP}/Take`, { within: 10, every: 0 });
  await game.step(0.3);
  await game.tap(`${POPUP}/Take`);
  const stood = (await game.texts(POPUP))[1];
  assert.notEqual(stood, "2.5");
  while (await game.visible(POPUP)) {
    assert.equal((await game.texts(POPUP))[1], stood);
    await game.step(0.05);
  }
});

test("a big win reaches both readouts as its ways have shown together, under its popup", async (t) => {
  const game = await open(t);
  const { winAmount } = await land(game, "big win");
  const balance = await game.shownBalance();
  await game.untilVisible(POPUP, { within: 3, every: 0 });
  assert.deepEqual([Number(await game.text("WinReadout/Win")), await game.shownBalance()], [0, balance]);
  // The first phase of the presentation ends under the popup, and the readouts catch up with it.
  await game.until(async () => Number(await game.text("WinReadout/Win")) === winAmount, { within: 8, every: 0 });
  assert.equal(await game.visible(POPUP), true);
  near(await game.shownBalance(), game.server.balance, 1e-6);
  assert.equal(await game.visible("Phase1TotalWin"), false, "the ways have shown together");
});

test("details: a big win's popup has no take, counts for 1.5 s and closes by itself 5 s after it opens", async (t) => {
  const game = await open(t);
  await land(game, "big win");
  await game.untilVisible(POPUP, { within: 10, every: 0 });
  const opened = game.time;
  assert.equal(await game.visible(`${POPUP}/Take`), false);
  const whole = await game.until(async () => (await game.texts(POPUP))[0] === "540" && game.time, { every: 0.05 });
  near(whole - opened, 1.5, 0.06);
  await game.untilHidden(POPUP, { within: 10, every: 0 });
  // The close swells and shrinks away over 0.3 s.
  near(game.time - opened, 5.3, 0.06);
});

test("details: free spins are announced 3.5 s after the reels land, and the first goes out 0.5 s after the announcement has closed", async (t) => {
  const game = await open(t);
  game.server.force("free spins");
  for (let spin = 0; spin < 12; spin++) game.server.force("loss");
  await game.tap("Spin");
  await untilLanded(game);
  near(await game.timeUntil(() => game.visible(POPUP), { every: 0 }), 3.5, 0.05);
  await game.untilTappable(`${POPUP}/Take`, { every: 0 });
  await game.step(1.1);
  const asked = game.server.requests.length;
  await game.tap(`${POPUP}/Take`);
  // The popup swells and shrinks away over 0.3 s first.
  near(await game.timeUntil(() => game.server.requests.length > asked, { every: 0 }), 0.8, 0.05);
  assert.deepEqual(await game.texts("FreeSpinCount"), ["FREE GAME  0  OF  12"]);
});

test("details: the wheel's rays turn counter-clockwise, once round in 8 s", async (t) => {
  const game = await open(t);
  await land(game, "wheel cash");
  await game.untilTappable("HubSpin");
  const angle = async () => (await game.node("Halo/Rays")).rotation;
  const from = await angle();
  await game.step(1);
  near((await angle()) - from, 45, 0.5);
});

test("details: a big win's popup opens on a few dozen stars already in flight, keeps them coming while it stands, and takes them away as it closes", async (t) => {
  const game = await open(t);
  await land(game, "big win");
  await game.until(() => game.visible(POPUP), { within: 10, every: 0 });
  const stars = async () => (await game.node(`${POPUP}/Stars`)).stars;
  const first = await stars();
  assert.ok(first >= 25 && first <= 45, `${first} stars at the opening`);
  await game.step(3);
  assert.ok((await stars()) > 40, `${await stars()} stars 3 s in`);
  await game.until(async () => (await game.node(`${POPUP}/Card`)).scale.x < 0.9, { within: 5, every: 0 });
  assert.deepEqual([await game.visible(POPUP), await stars()], [true, 0], "none once it begins to close");
});

test("details: after the wheel's cash is taken the film covers the screen in 0.5 s, holds 0.5 s, takes the wheel away and lifts over 0.5 s", async (t) => {
  const game = await open(t);
  await land(game, "wheel cash");
  await game.untilTappable("HubSpin", { within: 30 });
  await game.tap("HubSpin");
  await take(game);
  const film = async () => {
    const node = await game.node("TransitionBackFilm");
    return node.visible ? node.alpha : 0;
  };
  await game.until(async () => (await film()) > 0, { within: 2, every: 0 });
  near(await game.timeUntil(async () => (await film()) >= 0.999, { every: 0 }), 0.5, 0.05);
  assert.equal(await game.visible("WheelScreen"), true);
  near(await game.timeUntil(async () => !(await game.visible("WheelScreen")), { every: 0 }), 0.5, 0.05);
  near(await game.timeUntil(async () => (await film()) === 0, { every: 0 }), 0.5, 0.05);
  await game.rest();
  assert.equal(await game.tappable("Spin"), true);
});

test("details: free spins' announcement left alone closes itself at 5 s, through 1.1 in 0.1 s and an in-back shrink of 0.2 s, and the free spins begin", async (t) => {
  const game = await open(t);
  game.server.force("free spins");
  await game.tap("Spin");
  await game.until(() => game.visible(POPUP), { within: 30, every: 0 });
  const opened = game.time;
  await game.step(5.1);
  near((await game.node(`${POPUP}/Card`)).scale.x, 1.1, 0.01);
  let highest = 0;
  while (await game.visible(POPUP)) {
    highest = Math.max(highest, (await game.node(`${POPUP}/Card`)).scale.x);
    await game.frames(1);
  }
  // The in-back ease draws the card back past 1.1 before it shrinks away.
  assert.ok(highest > 1.15, `the card rose to ${highest} only`);
  near(game.time - opened, 5.3, 0.03);
  await game.until(() => game.server.requests.filter(({ type }) => type === "SPIN").length === 2, { within: 5 });
  assert.equal(game.server.requests.at(-1).payload.isFreeSpin, true);
});

test("the first free spin is asked for 0.5 s after the announcement has closed, 0.3 s after its take", async (t) => {
  const game = await open(t);
  game.server.force("free spins");
  await game.tap("Spin");
  await game.untilTappable(`${POPUP}/Take`, { within: 30 });
  await game.step(1.1);
  const asked = game.server.requests.length;
  await game.tap(`${POPUP}/Take`);
  near(await game.timeUntil(async () => !(await game.visible(POPUP)), { every: 0 }), 0.3, 0.04);
  near(await game.timeUntil(() => game.server.requests.length > asked, { within: 5, every: 0 }), 0.5, 0.04);
  assert.deepEqual([game.server.requests.at(-1).type, game.server.requests.at(-1).payload.isFreeSpin], ["SPIN", true]);
  await game.rest({ within: 120 });
});

test("details: the wheel's labels run down their slice, a multiplier of 0 keeping 20 and a slice past the wheel passed over; its turn is logged", async (t) => {
  const game = await launch(t, "SL_VOZU", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", {
        edit: ({ features: { uSpin } }) => {
          uSpin.segments = uSpin.segments.map((segment) => ({ ...segment }));
          uSpin.segments[0] = { sliceIndex: 0, type: "MULTIPLIER", multiplier: 0, freeGames: 0 };
          uSpin.segments.push({ sliceIndex: 40, type: "MULTIPLIER", multiplier: 7, freeGames: 0 });
        },
        times: 1,
      });
    },
  });
  assert.equal((await game.node("Slice0/Prize")).text, "2\n0\nX");
  assert.equal((await game.node("Slice2/Prize")).text, "2\n.\n5\nX");
  assert.equal((await game.node("Slice3/Prize")).markup, "<size= 30>Free</size>\nG\nA\nM\nE\nS");
  game.server.force("wheel cash");
  await game.tap("Spin");
  await game.untilTappable("HubSpin", { within: 20 });
  await game.tap("HubSpin");
  await game.step(0.2);
  const turns = game.log.filter(({ text }) => text.startsWith("[WheelSpin]")).map(({ text }) => text);
  assert.equal(turns.length, 1);
  assert.match(
    turns[0],
    /^\[WheelSpin\] Target Index: \d+, Arrow Angle: 90\.0, Target Local Z: -?\d+\.\d, Total Rotation: -\d+\.\d$/,
  );
  // The pointer stands straight above the hub: its angle is 90 degrees, and the wheel's turn ends where the slice meets it.
  const [, index, target, total] = turns[0]
    .match(/Index: (\d+), .*Local Z: (-?[\d.]+), Total Rotation: (-[\d.]+)/)
    .map(Number);
  const pointer = (await game.node("Pointer")).position;
  near(Math.atan2(pointer.y, pointer.x) * (180 / Math.PI), 90, 0.01);
  assert.equal((((target - total) % 360) + 360) % 360, 0, `${index}: the turn ends on the target angle`);
  await untilShown(game, POPUP);
  await take(game);
  await game.rest();
});

test("details: a bag won in autoplay holds the next round back by autoplay's pause once the film has lifted", async (t) => {
  const game = await launch(t, "SL_VOZU", { before: (server) => (server.balance = 100) });
  game.server.force("bag");
  game.server.force("loss");
  await startAutoPlay(game, 10);
  await game.untilTappable("Bag0");
  await game.tap("Bag0");
  await take(game);
  await game.untilHidden("MoneyBagScreen");
  // The film's 0.5 s, and then the pause of the normal speed.
  near(await game.timeUntil(() => game.server.requests.length >= 2, { every: 0 }), 1, 0.05);
  await game.tap("AutoStop");
  await game.rest();
});

test("details: a second tap on a symbol closes its card, and a card opened after it counts its own 1.5 s", async (t) => {
  const game = await open(t);
  await game.tap("Reel0/Row0");
  await game.step(1);
  assert.ok(await game.visible("SymbolInfoCard"));
  await game.tap("Reel0/Row0");
  assert.equal(await game.visible("SymbolInfoCard"), false);
  await game.step(0.3);
  await game.tap("Reel0/Row0");
  near(await game.timeUntil(async () => !(await game.visible("SymbolInfoCard"))), 1.5);
});

test("details: a stop pressed at once lands no reel before the last has lifted, dropped and stepped three times", async (t) => {
  const game = await launch(t, "SL_VOZU", { before: (server) => (server.balance = 100) });
  game.server.force("loss");
  const mark = game.sounds.length;
  const stops = () => game.sounds.slice(mark).filter(({ clip }) => clip === "stop");
  await game.tap("Spin");
  const pressed = game.sounds.slice(mark).find(({ clip }) => clip === "spin").time;
  await game.untilTappable("Stop", { within: 2, every: 0 });
  await game.tap("Stop");
  await game.until(() => stops().length >= 1, { within: 10, every: 0 });
  // Reel 4 starts at 0.32 s, lifts and drops in 0.18 s and steps three times in 0.15 s; a tween's first frame counts.
  assert.ok(stops()[0].time - pressed >= 0.65 - 1 / 60 - 1e-6, `${stops()[0].time - pressed}`);
  await game.rest();
});

test("a bag won with a big win opens only once the big win's popup has closed", async (t) => {
  const game = await open(t);
  await land(game, "big win", (payload) => {
    payload.moneyBag = {
      triggered: true,
      result: { pickedIndex: 0, revealed: [10], creditsAwarded: 10, winInCash: 5 },
    };
    payload.grandTotalWin += 5;
  });
  await game.untilVisible(POPUP, { within: 10, every: 0 });
  const opened = game.time;
  while (await game.visible(POPUP)) {
    assert.equal(await game.visible("MoneyBagScreen"), false, `the bag at ${game.time - opened} s`);
    await game.frames(1);
  }
  near(game.time - opened, 5.3, 0.06);
  await game.untilVisible("MoneyBagScreen", { within: 10, every: 0 });
});

test("details: a big win's popup counts the spin's win, not a larger grand total", async (t) => {
  const game = await open(t);
  const { winAmount } = await land(game, "big win", (payload) => (payload.grandTotalWin = payload.winAmount + 100));
  await game.untilVisible(POPUP, { within: 10, every: 0 });
  await game.step(2);
  assert.deepEqual(await game.texts(POPUP), [String(winAmount)]);
  await game.rest();
});

test("details: no reel lands before the last one has lifted, dropped and stepped three times, at either speed", async (t) => {
  for (const quick of [false, true]) {
    const game = await launch(t, "SL_VOZU", { before: (server) => (server.balance = 100) });
    if (quick) await game.tapThrough("NormalSpeed", "TurboSpeed");
    game.server.force("loss");
    const mark = game.sounds.length;
    const stops = () => game.sounds.slice(mark).filter(({ clip }) => clip === "stop");
    const pressed = game.time;
    await game.tap("Spin");
    await game.until(() => stops().length > 0, { within: 10, every: 0 });
    // Reel 4 starts 0.32 s after reel 0, lifts and drops in 0.18 s and steps three times in 0.15 s.
    const first = stops()[0].time - pressed;
    assert.ok(first >= 0.65 - 0.02, `the first reel landed ${first} s after the press`);
    await game.rest();
  }
});

test("details: the sound levels are read as the game opens: those of the last visit, also when set in the other slot of the same house", async (t) => {
  const game = await launch(t, "SL_VOZU", { before: (server) => (server.balance = 100) });
  const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume;
  assert.equal(await music(), 0.5);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  await game.drag("SoundPanel/Music", { x: 400 });
  await game.drag("SoundPanel/Effects", { x: -400 });
  await game.tap("SoundPanel/Close");
  await game.step(0.5);
  await game.leave();
  await game.enter();
  assert.equal(await music(), 1);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  assert.deepEqual(
    [(await game.node("SoundPanel/Music")).value, (await game.node("SoundPanel/Effects")).value],
    [1, 0],
  );
  await game.tap("SoundPanel/Close");
  await game.step(0.5);
  await game.leave();
  await chooseGame(game, "SL_QADO");
  await game.enter();
  assert.equal(await music(), 1);
});

test("a reel that lands with a wild sounds its stop twice at once; the others once", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix = [0, 1, 2].map((row) => [0, 1, 2, 3, 4].map((reel) => String((reel + row * 2) % 10)));
      answer.matrix[1][2] = "10";
    },
    times: 1,
  });
  const from = game.sounds.length;
  await game.tap("Spin");
  await game.rest();
  const perReel = new Map();
  for (const { clip, time } of game.sounds.slice(from))
    if (clip === "stop") perReel.set(time.toFixed(3), (perReel.get(time.toFixed(3)) ?? 0) + 1);
  assert.equal((await game.node("Reel2/Row1")).sprite, "symbol/10");
  assert.deepEqual([...perReel.values()], [1, 1, 2, 1, 1]);
});

test("free spins bring in their own music, and the main music is back as their end is told", async (t) => {
  const game = await open(t);
  const music = async () => (await game.playing()).filter(({ loop, clip }) => loop && clip !== "win-loop");
  game.server.force("free spins");
  game.server.force("early round end");
  await game.tap("Spin");
  await take(game);
  assert.deepEqual(
    (await music()).map(({ clip }) => clip),
    ["free-spins-music"],
  );
  await game.untilTappable(`${POPUP}/Take`, { within: 60 });
  assert.deepEqual(
    (await music()).map(({ clip }) => clip),
    ["music"],
  );
  await take(game);
  await game.rest();
});

test("the full-screen buttons only tell the window's state: expand shows, shrink hides, and neither takes a touch", async (t) => {
  const game = await launch(t, "SL_VOZU", { before: (server) => (server.balance = 100) });
  await checkFullscreenAtStart(game, false);
  await game.member("GameLauncherManager", "OnFullscreenChanged", "0");
  await game.frames(2);
  for (const button of ["Expand", "Shrink"]) assert.equal((await game.node(button)).interactable, false, button);
});

test("on a phone the rules' and guide's scroll areas take the design's height of each layout and glide to it", async (t) => {
  const game = await launch(t, "SL_VOZU");
  await checkPagesOfDesignHeight(game);
});

test("details: a spin's request is logged with its bet index and free-spin flag, and sent as one text", async (t) => {
  const game = await open(t);
  const lines = await spinRequestLines(game);
  const { betIndex } = game.server.requests.at(-1).payload;
  assert.deepEqual(
    lines.filter((text) => text.startsWith("[SocketIO] Spin request")),
    [`[SocketIO] Spin request: betIndex=${betIndex}, isFreeSpin=False`],
  );
  assert.deepEqual(game.server.requests.at(-1), { type: "SPIN", payload: { betIndex, isFreeSpin: false } });
});

test("details: a U-Spin in a way is boxed at once and its frames begin 0.05 s later", async (t) => {
  const game = await open(t);
  game.server.force("several ways");
  game.server.fault("SPIN", {
    edit: (answer) => {
      const [{ row, col }] = answer.payload.waysWins[0].matchedPositions;
      answer.matrix[row][col] = "11";
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.until(async () => (await game.nodes("WinBox")).length > 0, { every: 0 });
  const boxed = game.time;
  const changes = [];
  let last;
  for (let frame = 0; frame < 90 && changes.length < 3; frame++, await game.frames(1)) {
    const [cell] = await game.nodes("WinAnimation");
    if (cell && last !== undefined && cell.frame !== last) changes.push(game.time);
    last = cell?.frame;
  }
  assert.equal(changes.length, 3, "the U-Spin's frames play");
  // The first frame stands for two steps from the start, which waits 0.05 s after the boxes.
  const step = changes[2] - changes[1];
  assert.ok(
    Math.abs(changes[0] - boxed - (0.05 + 2 * step)) < 0.02,
    `first change ${changes[0] - boxed} s, a step ${step}`,
  );
});

test("details: the game tells it is entered at every init; the launcher goes on at the first and hears no other", async (t) => {
  const game = await open(t);
  const at = (text) => game.log.find((line) => line.text.includes(text))?.time;
  // The launcher's wait ends with the init, not 10 s later: it turns to the game's orientation at once.
  assert.ok(at("Sending DeviceCheck('MB')") - at("[SocketIO] Init received") < 0.1);
  assert.equal(game.entered.length, 1);
  const from = game.log.length;
  const init = structuredClone(game.server.session.game.rules.init(game.server.session));
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.5);
  assert.equal(game.entered.length, 2);
  assert.deepEqual(
    game.log.slice(from).filter(({ text }) => text.includes("[GameLauncherManager]")),
    [],
  );
});

test("details: a second bag bonus opens each bag's amount at its own bag again, also the one that flew before", async (t) => {
  const game = await open(t);
  const places = [];
  for (const pick of [0, 2]) {
    await land(game, "bag", ({ moneyBag }) => Object.assign(moneyBag.result, { creditsAwarded: 10, winInCash: 5 }));
    await game.untilTappable(`Bag${pick}`);
    assert.deepEqual(
      [await game.visible("Reward0"), await game.visible("CoinPile0")],
      [false, false],
      "the amounts and coins wait for the pick",
    );
    await game.tap(`Bag${pick}`);
    await game.step(2.3);
    places.push([(await game.node("Reward0")).position, (await game.node("Reward1")).position]);
    await take(game);
    await game.rest();
  }
  const [[flown, beside], [back, besideAgain]] = places;
  assert.notEqual(flown.y, beside.y, "the picked amount flew to the middle");
  assert.equal(back.y, besideAgain.y, "and stands beside the others the next time");
  assert.deepEqual(besideAgain, beside);
});

test("details: the rules open in place of the settings, and where they were left: the game does not scroll them back", async (t) => {
  const game = await open(t);
  const top = async () => (await game.node("RulesPanel/Scroll/Content")).position.y;
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.5);
  assert.deepEqual([await game.visible("RulesPanel"), await game.visible("SettingsPanel")], [true, false]);
  const start = await top();
  await game.wheel("RulesPanel/Scroll", -60);
  await game.step(1);
  const scrolled = await top();
  assert.notEqual(scrolled, start, "the wheel scrolls the rules");
  await game.tap("RulesPanel/Back");
  await game.step(0.5);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.1);
  assert.equal(await top(), scrolled);
});

test("missed pongs open the reconnection popup once and then change only its count; the next pong closes it by its animation", async (t) => {
  const game = await open(t);
  const lift = game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup/text=2 / 5", { within: 15, every: 0 });
  const card = async () => (await game.node("ReconnectPopup")).scale.x;
  const opening = await card();
  await game.step(1);
  const grown = await card();
  assert.ok(opening < grown, "it grows in");
  const turning = async () => (await game.node("ReconnectPopup/Medallion/Icon")).rotation;
  await game.untilVisible("ReconnectPopup/text=3 / 5", { within: 5, every: 0 });
  for (let frame = 0; frame < 10; frame++) {
    const before = await turning();
    assert.equal(await card(), grown, `frame ${frame} after the second try`);
    await game.frames(1);
    assert.notEqual(await turning(), before, "the wheel turns on");
  }
  lift();
  const scales = [];
  while ((await game.node("ReconnectPopup")).active && scales.length < 300) {
    scales.push(await card());
    await game.frames(1);
  }
  assert.equal(await game.visible("DisconnectPopup"), false);
  assert.ok(Math.max(...scales) > grown && scales.at(-1) < grown / 2, `closing through ${scales.slice(-24).join(" ")}`);
  assert.equal(await card(), grown, "and rests at its size again");
});

test("autoplay put aside for free spins stays off after them when the balance no longer covers the stake", async (t) => {
  const game = await open(t);
  game.server.force("free spins");
  game.server.force("early round end");
  await startAutoPlay(game, 10);
  await take(game);
  await game.untilTappable(`${POPUP}/Take`, { within: 60 });
  game.server.syncBalance(0.05);
  await game.step(1.1);
  const sent = game.server.requests.length;
  await game.tap(`${POPUP}/Take`);
  await game.untilVisible("ErrorPopup", { within: 5 });
  await game.step(3);
  assert.equal(game.server.requests.length, sent);
  assert.match(await game.text("ErrorPopup"), /Insufficient/i);
  assert.equal(await game.visible("Remaining"), false);
});

test("details: a spin takes its stake off the shown balance at once, before the server answers", async (t) => {
  const game = await open(t);
  near(await game.shownBalance(), 100, 1e-6);
  game.server.force("loss");
  let answered = false;
  game.server.fault("SPIN", { delay: 1500, edit: () => (answered = true), times: 1 });
  await game.tap("Spin");
  await game.step(0.5);
  assert.equal(answered, false, "the answer is held back");
  near(await game.shownBalance(), 99, 1e-6);
  await untilLanded(game);
  await game.rest();
  await game.checkBalance();
});

test("details: a card tells a symbol's feature by its name too, the U-Spin's id before a wild name", async (t) => {
  const renamed = { 0: "Money Bag", 1: "Golden Wild", 11: "Wild USpin" };
  const game = await launch(t, "SL_VOZU", {
    before: (server) => {
      server.balance = 10;
      server.fault("game:init", {
        edit: (init) => {
          for (const symbol of init.uiData.paylines.symbols) symbol.name = renamed[symbol.id] ?? symbol.name;
        },
      });
    },
  });
  // One U-Spin is too few to start a feature.
  const place = (answer) => Object.keys(renamed).forEach((id, index) => (answer.matrix[index][index] = id));
  game.server.force("loss");
  game.server.fault("SPIN", { edit: place, times: 1 });
  await game.tap("Spin");
  await game.rest();
  const told = [];
  for (let index = 0; index < 3; index++) {
    await game.tap(`Reel${index}/Row${index}`);
    told.push(await game.text("SymbolInfoCard"));
    await game.step(2);
  }
  assert.deepEqual(told, [
    "3 Money Bag symbols trigger the Money Bag Collect feature.",
    "Substitutes for all symbols except U-Spin and Money Bag.",
    "3 U-Spin symbols trigger the Wheel Bonus feature.",
  ]);
});

test("details: the reels lift from the left 0.08 s apart, each by a fifth of a step", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  const strip = async (reel) => (await game.node(`Reels/Window/Reel${reel}/Strip`)).position.y;
  const rest = await Promise.all([0, 1, 2, 3, 4].map(strip));
  const rows = await Promise.all(
    [0, 1].map(async (row) => (await game.node(`Reels/Window/Reel0/Strip/Row${row}`)).position.y),
  );
  const step = Math.abs(rows[0] - rows[1]);
  await game.tap("Spin");
  const lifted = [];
  const highest = [-Infinity, -Infinity, -Infinity, -Infinity, -Infinity];
  for (let frame = 0; frame < 40; frame++) {
    await game.frames(1);
    for (let reel = 0; reel < 5; reel++) {
      const y = (await strip(reel)) - rest[reel];
      if (lifted[reel] === undefined && y > 0.01) lifted[reel] = game.time;
      // The lift and its drop take 0.18 s; then the strip runs down.
      if (lifted[reel] !== undefined && game.time - lifted[reel] < 0.17) highest[reel] = Math.max(highest[reel], y);
    }
  }
  // Reel 0 lifts as the spin starts, during the press itself.
  for (let reel = 2; reel < 5; reel++) near(lifted[reel] - lifted[reel - 1], 0.08, 1 / 60 + 0.005);
  for (let reel = 0; reel < 5; reel++) near(highest[reel], 0.2 * step, 0.01 * step);
  await game.rest();
});

test("details: an open symbol card closes as a spin starts", async (t) => {
  const game = await open(t);
  await game.tap("Reel0/Row0");
  await game.step(0.5);
  assert.ok(await game.visible("SymbolInfoCard"));
  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(1);
  assert.equal(await game.visible("SymbolInfoCard"), false);
  await game.rest();
});

test("a tap on a symbol while the reels turn opens no card; after they land it opens the card of the symbol there", async (t) => {
  const game = await launch(t, "SL_VOZU", { before: (server) => (server.balance = 100) });
  game.server.force("loss");
  game.server.fault("SPIN", { delay: 1500, times: 1 });
  await game.tap("Spin");
  for (const wait of [0.5, 0.3]) {
    await game.step(wait);
    await game.tap("Reel2/Row1");
    await game.frames(2);
    assert.equal(await game.visible("SymbolInfoCard"), false);
  }
  await game.rest();
  await game.tap("Reel2/Row1");
  await game.frames(2);
  assert.ok(await game.visible("SymbolInfoCard"));
});

test("details: a slice that the server's list makes free games and then a multiplier of 0 reads 20 X; a type it does not know leaves a slice as it was", async (t) => {
  const game = await launch(t, "SL_VOZU", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", {
        edit: ({ features: { uSpin } }) => {
          uSpin.segments = [
            ...uSpin.segments,
            { sliceIndex: 3, type: "FREE_GAMES", multiplier: 0, freeGames: 5 },
            { sliceIndex: 3, type: "MULTIPLIER", multiplier: 0, freeGames: 0 },
            { sliceIndex: 2, type: "JACKPOT", multiplier: 9, freeGames: 0 },
          ];
        },
        times: 1,
      });
    },
  });
  assert.equal((await game.node("Slice3/Prize")).markup, "2\n0\nX");
  assert.equal((await game.node("Slice2/Prize")).markup, "2\n.\n5\nX");
});

test("details: the back key asks whether to leave, a second press closes the question, and the game stays", async (t) => {
  const game = await launch(t, "SL_VOZU");
  await game.step(1);
  await game.back();
  await game.untilTappable("QuitPopup/No");
  // Presses of the back key closer than the platform's pause between two are not heard.
  await game.step(0.5);
  await game.back();
  await game.untilHidden("QuitPopup");
  await game.step(1);
  assert.deepEqual([await game.visible("QuitPopup"), await game.tappable("Spin")], [false, true]);
});

test("details: a take swells the win popup to 1.1 in 0.1 s and shrinks it away in 0.2 s, then hides it and its take", async (t) => {
  const game = await open(t);
  await land(game, "free spins");
  await game.untilTappable(`${POPUP}/Take`, { within: 30 });
  await game.step(1.1);
  await game.tap(`${POPUP}/Take`);
  const scale = async () => (await game.node(`${POPUP}/Card`)).scale.x;
  const scales = [];
  while (await game.visible(`${POPUP}/Card`)) {
    scales.push(await scale());
    await game.frames(1);
    assert.ok(scales.length < 60, "it is still up a second after the take");
  }
  // Six frames to its swell, twelve more to nothing, and the frame that hides it.
  near(Math.max(...scales.slice(0, 8)), 1.1, 0.02);
  near(scales.length / 60, 0.3, 2 / 60);
  // An in-back ease first lifts it a little past its swell, then drops it fast.
  assert.ok(scales.at(-1) < 0.5 && scales.at(-1) < scales.at(-2), `it shrank to ${scales.at(-1)} before it went`);
  assert.equal(await game.visible(`${POPUP}/Take`), false);
});

test("details: the settings close, by their button or their backdrop, with one button sound, the buttons swapped at once and a 0.35 s fade", async (t) => {
  const game = await open(t);
  for (const close of ["SettingsClose", "SettingsBgClose"]) {
    let mark = game.sounds.length;
    await game.tap("SettingsOpen");
    await game.step(1);
    const opened = game.sounds.slice(mark).map(({ clip }) => clip);
    assert.equal(opened.length, 1, opened.join());
    mark = game.sounds.length;
    await game.tap(close);
    await game.frames(1);
    assert.deepEqual(
      [
        game.sounds.slice(mark).map(({ clip }) => clip),
        await game.visible("SettingsOpen"),
        await game.visible("SettingsClose"),
        await game.visible("SettingsBgClose"),
      ],
      [opened, true, false, false],
      close,
    );
    await game.step(0.15);
    const alpha = (await game.node("SettingsPanel")).alpha;
    assert.ok(alpha > 0.2 && alpha < 0.8 && (await game.visible("SettingsPanel")), `${close}: ${alpha}`);
    await game.step(0.22);
    assert.equal(await game.visible("SettingsPanel"), false, close);
  }
});

test("details: the wheel's free games in autoplay stop it, start free spins without a second announcement, and hand back the rounds left less this one", async (t) => {
  const game = await open(t);
  for (const outcome of ["loss", "loss", "loss", "loss", "wheel free games"]) game.server.force(outcome);
  await startAutoPlay(game, 10);
  await game.untilTappable("HubSpin", { within: 30 });
  assert.equal((await game.node("Remaining")).text, "6");
  await game.tap("HubSpin");
  assert.equal(await take(game), "YOU WON 5 FREE GAMES TAKE");
  await game.untilHidden("WheelScreen");
  await game.until(async () => !(await game.visible("TransitionBackFilm")), { every: 0 });
  assert.deepEqual(
    [await game.text("FreeSpinCount"), await game.visible("Logo"), await game.tappable("BetPlus")],
    ["FREE GAME  0  OF  5", false, false],
  );
  assert.equal(await take(game).then((text) => text.includes("FREE GAMES")), false, "the end popup comes next");
  await game.untilVisible("Remaining");
  assert.equal(await game.text("Remaining"), "5");
  const flags = game.server.requests.map(({ payload }) => payload.isFreeSpin);
  assert.deepEqual(flags.slice(0, 10), [false, false, false, false, false, true, true, true, true, true]);
  await game.tap("AutoStop");
  await game.rest();
});

test("details: a wheel's cash counts in four decimals for a second, and then writes its amount", async (t) => {
  const game = await open(t);
  await land(game, "wheel cash", ({ uSpin }) => (uSpin.result.winInCash = 1.2345));
  await game.untilTappable("HubSpin");
  await game.tap("HubSpin");
  await game.until(() => game.visible(POPUP), { every: 0 });
  await game.frames(1);
  assert.match(await game.text(POPUP), /^YOU WON 0\.0\d{3} TAKE$/);
  const done = await game.timeUntil(async () => !/\d\.\d{4} /.test(await game.text(POPUP)), { every: 0 });
  near(done, 1.0, 0.05);
  assert.match(await game.text(POPUP), /^YOU WON 1\.23[45] TAKE$/);
  await take(game);
  await game.rest();
});

test("details: in autoplay the bags show the spin button unpressable, the wheel shows none, and autoplay's stop is back after", async (t) => {
  const game = await open(t);
  for (const outcome of ["bag", "wheel cash", "loss"]) game.server.force(outcome);
  await startAutoPlay(game, 10);
  await game.untilTappable("Bag0", { within: 30 });
  const shown = async () =>
    Promise.all(["Spin", "Stop", "AutoStop"].map((name) => game.visible(name))).then((seen) => seen.join(" "));
  assert.deepEqual([await shown(), await game.tappable("Spin")], ["true false false", false]);
  await game.tap("Bag0");
  await take(game);
  await game.untilTappable("HubSpin", { within: 30 });
  assert.equal(await shown(), "false false false");
  await game.tap("HubSpin");
  await take(game);
  await game.untilHidden("WheelScreen");
  await game.until(async () => !(await game.visible("TransitionBackFilm")), { every: 0 });
  assert.equal(await game.visible("AutoStop"), true);
  await game.tap("AutoStop");
  await game.rest();
});

test("details: the wheel's hub button, once pressed, stays away when the window turns", async (t) => {
  const game = await open(t);
  await land(game, "wheel cash");
  await game.untilTappable("HubSpin");
  await game.resize(...PORTRAIT);
  await game.step(0.5);
  assert.equal(await game.tappable("HubSpin"), true);
  await game.tap("HubSpin");
  for (const size of [LANDSCAPE, PORTRAIT]) {
    await game.resize(...size);
    await game.step(0.3);
    assert.equal(await game.visible("HubSpin"), false);
  }
  await take(game);
  await game.rest();
});

test("details: the wheel's title swells to 1.2 of its size in 0.6 s, and a second wheel starts it from that size again", async (t) => {
  const game = await open(t);
  const scales = [];
  for (let round = 0; round < 2; round++) {
    await land(game, "wheel cash");
    await game.untilTappable("HubSpin");
    let [least, most] = [Infinity, 0];
    for (let frame = 0; frame < 80; frame++, await game.frames(1)) {
      const { x } = (await game.node("WheelScreen/TitlePlace/Title")).scale;
      [least, most] = [Math.min(least, x), Math.max(most, x)];
    }
    scales.push([least, most]);
    await game.tap("HubSpin");
    await take(game);
    await game.rest();
  }
  near(scales[0][1] / scales[0][0], 1.2, 0.01);
  assert.deepEqual(scales[1], scales[0]);
});

test("details: bags without credits show the others a cent or two; with one credit one to three of its unit", async (t) => {
  const game = await open(t);
  for (const [credits, cash, others] of [
    [0, 0.5, /^0\.0[12]$/],
    [1, 0.04, /^0\.(04|08|12)$/],
  ]) {
    await land(game, "bag", ({ moneyBag }) =>
      Object.assign(moneyBag.result, { creditsAwarded: credits, winInCash: cash }),
    );
    await game.untilTappable("Bag1");
    await game.tap("Bag1");
    await game.until(() => game.visible(POPUP), { every: 0 });
    assert.equal(await game.text("Reward1"), String(cash));
    for (const other of ["Reward0", "Reward2"]) assert.match(await game.text(other), others, `${credits}`);
    await take(game);
    await game.rest();
  }
});

test("details: a wheel's cash in free spins leaves the round's total on the win readout", async (t) => {
  const game = await open(t);
  game.server.force("free spins");
  game.server.force("wheel cash");
  await game.tap("Spin");
  await take(game);
  let total;
  game.server.fault("SPIN", { edit: ({ payload }) => (total = payload.freeGames.totalFreeGamesWin), times: 1 });
  await game.untilTappable("HubSpin", { within: 30 });
  await game.tap("HubSpin");
  await take(game);
  assert.deepEqual(await winReadout(game), [true, String(total), false]);
  await game.rest({ within: 600 });
});

test("details: multipliers are written in their plain form down the slice, without grouping", async (t) => {
  const game = await launch(t, "SL_VOZU", {
    before: (server) =>
      server.fault("game:init", {
        edit: ({ features: { uSpin } }) => {
          uSpin.segments = uSpin.segments.map((segment) => ({ ...segment }));
          uSpin.segments[0] = { sliceIndex: 0, type: "MULTIPLIER", multiplier: 1500, freeGames: 0 };
          uSpin.segments[1] = { sliceIndex: 1, type: "MULTIPLIER", multiplier: 0.75, freeGames: 0 };
        },
        times: 1,
      }),
  });
  assert.equal((await game.node("Slice0/Prize")).text, "1\n5\n0\n0\nX");
  assert.equal((await game.node("Slice1/Prize")).text, "0\n.\n7\n5\nX");
});

test("details: a wheel already on its slice turns four whole turns to it again, ticking once a slice", async (t) => {
  const game = await open(t);
  for (let round = 0; round < 2; round++) {
    await land(game, "wheel cash");
    await game.untilTappable("HubSpin");
    const ticks = played(game, "tick");
    await game.tap("HubSpin");
    await game.until(() => game.visible(POPUP), { within: 10, every: 0 });
    if (round === 1) {
      const turn = game.log.filter(({ text }) => text.startsWith("[WheelSpin]")).at(-1).text;
      assert.match(turn, /Target Local Z: 60\.0, Total Rotation: -1380\.0$/);
      assert.equal(played(game, "tick") - ticks, 48);
    }
    near((await game.node("Stand/Wheel")).rotation, 60);
    await take(game);
    await game.rest();
  }
});

test("details: a slice index far below the wheel's is turned the whole way to its angle, past the four whole turns", async (t) => {
  const game = await open(t);
  await land(game, "wheel cash", (payload) => (payload.uSpin.result.sliceIndex = -15));
  await game.untilTappable("HubSpin", { within: 20 });
  assert.equal((await game.node("Stand/Wheel")).rotation, 0);
  await game.tap("HubSpin");
  await game.until(() => game.visible(POPUP), { within: 10, every: 0 });
  // Slice -15 lies at 90 + 15 x 30 degrees: the wheel turns 450 degrees and four turns clockwise, and rests at 270.
  const turn = game.log.filter(({ text }) => text.startsWith("[WheelSpin]")).at(-1).text;
  assert.match(turn, /Target Index: -15, Arrow Angle: 90\.0, Target Local Z: -450\.0, Total Rotation: -1890\.0$/);
  near((await game.node("Stand/Wheel")).rotation, 270);
  await take(game);
  await game.rest();
});

test("the stake of a spin is the bet times the init's credit divisor, 25 where the init gives none above 0", async (t) => {
  // A purse of 0.3 at the first bet of 0.01 covers a stake of 0.25 but not one of 0.4.
  for (const [divisor, covered] of [
    [40, false],
    [0, true],
    [undefined, true],
    [10, true],
  ]) {
    const game = await launch(t, "SL_VOZU", {
      before: (server) => {
        server.balance = 0.3;
        server.fault("game:init", {
          edit: ({ gameData }) => (gameData.creditDivisor = divisor),
          times: 1,
        });
      },
    });
    await game.tap("Spin");
    await game.step(2);
    assert.equal(game.server.requests.length, covered ? 1 : 0, `divisor ${divisor}`);
    if (!covered) assert.match(await game.text("ErrorPopup"), /Insufficient/i);
    await game.rest();
  }
});

test("the wheel turns four whole turns and more in 5 s, easing out in a cubic", async (t) => {
  const game = await open(t);
  await land(game, "wheel cash");
  await game.untilTappable("HubSpin", { within: 20 });
  const from = (await game.node("Stand/Wheel")).rotation;
  await game.tap("HubSpin");
  await game.until(async () => (await game.node("Stand/Wheel")).rotation !== from, { every: 0 });
  const line = game.log.map(({ text }) => text).find((text) => text.startsWith("[WheelSpin]"));
  const total = Number(line.match(/Total Rotation: (-?[\d.]+)/)[1]);
  assert.ok(from - total >= 4 * 360, line);
  // One frame into the turn; halfway through its time seven eighths of it are behind it.
  await game.step(2.5 - 1 / 60);
  near((await game.node("Stand/Wheel")).rotation, from + (total - from) * (1 - 0.5 ** 3), 6);
  await game.step(2.45);
  assert.ok((await game.node("Stand/Wheel")).rotation > total, "still turning before its 5 s are out");
  await game.step(0.1);
  near((await game.node("Stand/Wheel")).rotation, 60);
});

test("details: an init without a symbol list or with a nameless symbol, and an answer without a payload, are told as parse failures", async (t) => {
  for (const edit of [
    (init) => delete init.uiData.paylines.symbols,
    (init) => delete init.uiData.paylines.symbols[3].name,
  ]) {
    const game = await launch(t, "SL_VOZU", { ready: false, before: (server) => server.fault("game:init", { edit }) });
    await game.step(3);
    assert.equal(game.log.filter(({ text }) => text.startsWith("[SocketIO] Init parse failed: ")).length, 1);
    // The start-up watch then tells the failed start over the server error.
    assert.equal(await game.text("ErrorPopup"), "Connection Error Game failed to initialize. Exit Game");
    game.takeFaults();
  }
  const game = await open(t);
  game.server.fault("SPIN", { edit: (answer) => delete answer.payload, times: 1 });
  await game.tap("Spin");
  await game.step(1.5);
  assert.equal(game.log.filter(({ text }) => text.startsWith("[SocketIO] Result parse failed: ")).length, 1);
  game.takeFaults();
});
