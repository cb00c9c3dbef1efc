import { writeFileSync } from "node:fs";
import path from "node:path";
import { describe } from "node:test";
import { popupAgainOnReturn } from "../../../kit/session/scenarios.mjs";
import {
  assert,
  chooseGame,
  LANDSCAPE,
  launch,
  ODD_WINDOWS,
  PORTRAIT,
  prepare,
  test,
} from "../../../tests/support/game.mjs";
import {
  checkBurstShrink,
  checkEdgeScenery,
  checkEdgeSpotsClear,
  checkLandscapeSpotClear,
} from "../../../kit/widgets/testing.mjs";
import { avenuePlaces } from "./art.mjs";
import {
  checkPlatesFloatThroughTurn,
  checkMidPanelClear,
  checkSpinControlsThroughFreeGames,
  checkUnloggedLosses,
  jackpotFloat,
  reelStops,
  soundPanelClosing,
  spinRequestLines,
  settingsSounds,
  stopTimes,
  untilFreeGamesEnd,
} from "../../../kit/classic_slot/player.mjs";
import { awayByHost } from "../../../kit/line_slot/player.mjs";
import { winReadoutWaitsForTheCard } from "../../../kit/slot_client/scenarios.mjs";
import {
  checkFullscreenReportsLogged,
  checkPagesOfDesignHeight,
  checkRulesOpenAtTop,
} from "../../../kit/slot_client/player.mjs";
import { reconnectSpinnerTurns } from "../../../kit/popups/scenarios.mjs";

const near = (actual, expected, slack = 0.06) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
const logged = (game, text) => game.log.some((line) => line.text.includes(text));
/** An amount as the readouts write it, with up to three decimals; and as the free games' panels do, with cents. */
const amount = (value) => String(Number(value.toFixed(3)));
const cents = (text) => Number(text).toFixed(2);

async function open(t, balance = 100) {
  return launch(t, "SL_YEBU", { before: (server) => (server.balance = balance) });
}

test("the stake must be covered; the reels turn 3.5 s and drop 0.4 s apart, or together at a stop press", async (t) => {
  const game = await open(t, 7.49);
  await game.tap("BetMinus");
  assert.equal(await game.text("Bet/Value"), "7.5", "the bet of 0.50 on 15 lines");
  await game.tap("Spin");
  await game.untilVisible("ErrorPopup", { within: 2 });
  assert.equal(game.server.requests.length, 0);
  await game.tap("ErrorPopup/Ok");
  await game.leave();
  game.server.balance = 7.5;
  await game.enter();
  await game.tap("BetMinus");
  game.server.force("loss");
  await game.tap("Spin");
  assert.equal(await game.text("Balance"), "BALANCE : 0");
  const normal = await stopTimes(game, 5);
  near(normal[0], 3.75, 0.08);
  normal.forEach((time, reel) => near(time - normal[0], 0.4 * reel, 0.04));
  await game.rest();

  game.server.balance = 100;
  game.server.syncBalance(100);
  await game.tap("BetPlus");
  game.server.force("loss");
  await game.tap("Spin");
  await game.step(1);
  await game.tap("Stop");
  const before = reelStops(game);
  near(await game.timeUntil(() => reelStops(game) >= before + 1, { every: 0 }), 0.25, 0.05, "the drop, without a wait");
  assert.equal(reelStops(game), before + 5, "all five land in one frame");
  await game.rest();
});

test("two scatters on the first reel hold each later reel 3 s, one after the other", async (t) => {
  const game = await open(t);
  game.server.force("two scatters on reel 0");
  await game.tap("Spin");
  const held = await stopTimes(game, 5);
  [0, 3.4, 6.8, 10.2, 13.6].forEach((time, reel) => near(held[reel] - held[0], time, 0.06));
  await game.rest();

  // One on each of the first two reels: every later reel waits in turn.
  game.server.force("two scatters on reels 0 and 1");
  await game.tap("Spin");
  const once = await stopTimes(game, 5);
  [0, 0.4, 3.8, 7.2, 10.6].forEach((time, reel) => near(once[reel] - once[0], time, 0.06));
  await game.rest();
});

test("a line shows its cells in step, then the line and amount twice; a win of 500 stakes plays its celebration", async (t) => {
  const game = await open(t);
  game.server.force("one line");
  await game.tap("Spin");
  await stopTimes(game, 5);
  await game.frames(2);
  assert.ok(await game.visible("WinLayer/Win5"));
  assert.equal(await game.visible("Lines/Line0"), false);
  const frame = async (cell) => (await game.node(cell)).frame;
  const seen = new Set(),
    boxes = new Set();
  for (let look = 0; look < 6; look++) {
    const symbols = await Promise.all([5, 6, 7].map((cell) => frame(`WinLayer/Win${cell}`)));
    assert.equal(new Set(symbols).size, 1, `the cells show one clock: ${symbols}`);
    seen.add(symbols[0]);
    boxes.add(await frame("WinLayer/Win6/Box"));
    await game.step(0.23);
  }
  assert.ok(seen.size > 3 && boxes.size > 3 && !boxes.has(-1), "symbols and their boxes animate");
  await game.step(3.1 - 6 * 0.23);
  assert.ok(await game.visible("Lines/Line0/Segment_0"));
  assert.equal((await game.node("WinAmountMid")).text, "0.1");
  await game.step(3);
  assert.ok(await game.visible("Lines/Line0"), "the second pass");
  await game.step(3);
  assert.equal(await game.visible("Lines/Line0"), false);
  assert.ok(await game.visible("WinLayer/Win5"), "the cells go on");
  await game.step(3);
  assert.ok(await game.visible("WinLayer/Win5"), "line by line, without the drawing");
  assert.equal(await game.visible("WinAmountMid"), false);
  await game.rest();

  game.server.force("500 times");
  await game.tap("Spin");
  await stopTimes(game, 5);
  const landed = game.time;
  assert.notEqual(await game.text("Win"), "75", "the win waits for the end of the first phase");
  await game.untilVisible("BigWin/bigWinObject", { every: 0, within: 3 });
  near(game.time - landed, 1.5, 0.1);
  assert.ok(game.sounds.some(({ clip }) => clip === "big-win"));
  await game.untilHidden("BigWin/bigWinObject", { within: 8 });
  // Once the celebration has gone, the readout counts up to the win as it does to any other.
  await game.step(0.8);
  assert.equal(await game.text("Win"), "75");
  await game.rest();

  game.server.force("499 times");
  await game.tap("Spin");
  await stopTimes(game, 5);
  await game.step(2);
  assert.equal(await game.visible("BigWin/bigWinObject"), false);
  await game.rest();
});

test("a line's amount stands in the row of its middle reel's entry, clamped to the bottom row", async (t) => {
  const game = await launch(t, "SL_YEBU", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: (init) => init.gameData.lines.forEach((line) => (line[2] = 5)) });
    },
  });
  game.server.force("one line");
  await game.tap("Spin");
  await stopTimes(game, 5);
  await game.step(3.3);
  assert.ok(await game.visible("Lines/Line0/Segment_0"));
  const labels = ["WinAmountTop", "WinAmountMid", "WinAmountBottom"];
  const shown = [];
  for (const label of labels) shown.push(await game.visible(label));
  assert.deepEqual(shown, [false, false, true]);
  assert.equal((await game.node("WinAmountBottom")).text, "0.1");
});

test("free games are announced, and their totals counted, without a sound of their own", async (t) => {
  const game = await open(t);
  const heard = game.sounds.length;
  game.server.force("free games with a win");
  await game.tap("Spin");
  await game.untilVisible("FreeGames/Mid/StartButton", { within: 20 });
  await game.tap("FreeGames/Mid/StartButton");
  await untilFreeGamesEnd(game);
  await game.until(() => game.tappable("FreeGamesTake/TakeButton"), { within: 8 });
  const clips = game.sounds.slice(heard).map(({ clip }) => clip);
  assert.deepEqual(
    clips.filter((clip) => ["fanfare", "count"].includes(clip)),
    [],
    `heard: ${[...new Set(clips)]}`,
  );
});

test("free games: the Start panel, START, the counter from 10, the totals counted, then TAKE over the celebration", async (t) => {
  const game = await open(t);
  await game.tap("NormalSpeed");
  await game.tap("TurboSpeed");
  game.server.force("free games with a win");
  await game.tap("Spin");
  await game.untilVisible("FreeGames/Start", { within: 20 });
  const trigger = await game.text("Win");
  await game.resize(...PORTRAIT);
  await game.frames(2);
  assert.deepEqual(
    [await game.visible("FreeGames/Start"), (await game.node("FreeGames/StartPortrait/Games")).text],
    [false, "10"],
    "portrait has a Start panel of its own",
  );
  await game.resize(...LANDSCAPE);
  await game.frames(2);
  assert.equal(await game.visible("FreeGames/StartPortrait"), false);
  await game.untilVisible("FreeGames/Mid/StartButton", { within: 4 });
  assert.equal((await game.node("FreeGames/Mid/Remaining")).text, "10");
  assert.equal((await game.node("FreeGames/Mid/Win")).text, cents(trigger));
  const held = await game.text("Balance");
  await game.tap("FreeGames/Mid/StartButton");
  await game.step(1);
  const mid = (await game.node("FreeGames/Mid")).box;
  const frame = (await game.node("Frame")).box;
  assert.ok(mid.x + mid.width <= frame.x, `the games left stand clear of the frame: ${mid.x + mid.width} > ${frame.x}`);
  assert.ok(mid.x >= 0, "and inside the window");
  game.server.syncBalance(game.server.balance + 50);
  await game.frames(2);
  assert.equal(await game.text("Balance"), held, "a balance sent during free games waits for their end");
  await untilFreeGamesEnd(game);
  assert.equal(await game.text("Balance"), held);
  // TAKE is usable as the three counts of 1.5 s end, over the celebration, with the panels gone.
  near(await game.timeUntil(() => game.tappable("FreeGamesTake/TakeButton"), { every: 0, within: 8 }), 4.5, 0.1);
  assert.equal((await game.node("FreeGames/End/GameWin")).text, cents(trigger));
  assert.equal(await game.visible("BigWin/bigWinObject"), true);
  assert.ok((await game.node("BigWin/Stars")).stars > 20, "coins burst behind the celebration");
  assert.equal(await game.visible("FreeGames/End"), false, "the celebration is not drawn over the end's plaque");
  assert.equal(await game.visible("FreeGames"), false, "nor over any panel or film of the free games");
  assert.ok((await game.node("LandscapePanel/Jackpots")).alpha < 0.6, "the jackpot plates dim under the film");
  // Those that set out once it began turn evenly along their way, as they fly, and shrink over its last four tenths.
  await game.step(0.5);
  const { turns } = await game.node("BigWin/Stars");
  assert.ok(turns.length > 10, `${turns.length} coins set out`);
  for (const [progress, share] of turns) near(share, progress, 0.001);
  await game.step(1);
  await checkBurstShrink(game, "BigWin/Stars");
  await game.step(7);
  assert.deepEqual(
    [await game.visible("BigWin/bigWinObject"), await game.tappable("FreeGamesTake/TakeButton")],
    [true, true],
    "the celebration loops on under TAKE until it is taken",
  );
  await game.tap("FreeGamesTake/TakeButton");
  await game.frames(2);
  assert.equal(await game.visible("BigWin/bigWinObject"), false, "the take ends the celebration");
  assert.equal(await game.text("Balance"), `BALANCE : ${amount(game.server.balance)}`);
  assert.equal((await game.node("LandscapePanel/Jackpots")).alpha, 1);
  await game.rest();
});

test("the spin button gives way while START is awaited and while the end shows, and comes back unusable, then usable", async (t) => {
  await checkSpinControlsThroughFreeGames(await open(t));
});

test("the card and the paytable read the server's pays; answers in any case or without an id are taken, others ignored", async (t) => {
  const game = await open(t);
  game.server.force("one line");
  await game.tap("Spin");
  await game.rest();
  for (let press = 0; press < 4; press++) await game.tap("BetPlus");
  assert.equal(await game.text("Bet/Value"), "3", "the bet of 0.20 on 15 lines");
  await game.tap("Reels/Reel0/Strip/Cell1");
  assert.equal(await game.text("SymbolInfoCard"), "X5   50\nX4   10\nX3   2");
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  assert.equal(await game.text("RulesPanel/ruleSymbol0Text"), "5 - x250\n4 - x50\n3 - x10");
  const named = (await game.texts("RulesPanel")).filter((text) => text === "PAYTABLE");
  assert.equal(named.length, 1, "the page is named once");
  await game.tap("RulesPanel/Back");

  // An answer without an id is the spin's.
  for (const answer of ["resultdata", "no id"]) {
    game.server.force(answer);
    await game.tap("Spin");
    await game.rest();
  }
  assert.equal(await game.text("Balance"), `BALANCE : ${amount(game.server.balance)}`);
  game.server.force("four reels");
  await game.tap("Spin");
  await game.rest();
  assert.equal(await game.text("Balance"), `BALANCE : ${amount(game.server.balance)}`);
  game.server.force("spinResult");
  await game.tap("Spin");
  await game.until(() => logged(game, "[SocketIO] Ignoring an unsupported result payload."), { within: 8 });
  await game.leave();
});

test("autoplay of 10 that wins free games on its 4th round takes up again after them with 6", async (t) => {
  const game = await open(t);
  await game.tap("NormalSpeed");
  await game.tap("TurboSpeed");
  for (const outcome of ["loss", "loss", "loss", "free games"]) game.server.force(outcome);
  await game.hold("Spin", 3.1);
  await game.step(0.4);
  await game.tap("Auto10");
  await game.until(
    async () => {
      for (const button of ["FreeGames/Mid/StartButton", "FreeGamesTake/TakeButton"])
        if (await game.tappable(button)) await game.tap(button);
      return game.server.requests.filter(({ payload }) => !payload.isFreeSpin).length > 4;
    },
    { within: 400, every: 0.5 },
  );
  assert.equal(await game.text("AutoStop/Remaining"), "6");
  await game.tap("AutoStop");
  await game.rest();
});

/** Makes the next answer's lines pay `amount` between them, and the balance with it. */
const paying = (amount) => (answer) => {
  const before = answer.payload.winAmount;
  answer.payload.winAmount = amount;
  answer.payload.lineWins.forEach((line) => (line.payout = amount / answer.payload.lineWins.length));
  answer.player.balance = Number((answer.player.balance - before + amount).toFixed(3));
};

test("amounts show up to three decimals; a win counts up for 0.8 s with the decimals of the win it reaches", async (t) => {
  const game = await open(t);
  assert.equal(await game.text("LandscapePanel/Balance"), "BALANCE : 100");
  assert.equal(await game.text("Bet/Value"), "0.15");
  await game.tap("BetMinus");
  await game.resize(...PORTRAIT);
  await game.frames(2);
  assert.deepEqual(
    [await game.text("PortraitPanel/Bet"), await game.text("PortraitPanel/Balance")],
    ["TOTAL PAY : 7.5", "BALANCE : 100"],
  );
  await game.resize(...LANDSCAPE);
  await game.tap("BetPlus");

  for (const [win, form] of [
    [12.125, /^\d+\.\d{3}$/],
    [12, /^\d+$/],
  ]) {
    game.server.force("one line");
    game.server.fault("SPIN", { edit: paying(win), times: 1 });
    await game.tap("Spin");
    await stopTimes(game, 5);
    const counted = [];
    for (let look = 0; look < 9; look++) {
      await game.step(0.1);
      counted.push(await game.text("LandscapePanel/Win"));
    }
    assert.ok(
      counted.every((text) => form.test(text)),
      `every step as the win is written: ${counted}`,
    );
    assert.ok(Number(counted[1]) > 0 && Number(counted[1]) < win * 0.8, `it counts: ${counted}`);
    assert.equal(counted.at(-1), String(win));
    await game.rest();
  }
});

test("the end counts each of its three amounts for 1.5 s, easing out in cubic", async (t) => {
  const game = await open(t);
  await game.tap("NormalSpeed");
  await game.tap("TurboSpeed");
  for (let press = 0; press < 5; press++) await game.tap("BetPlus");
  // A trigger of 20 at the bet of 0.50, and free games that win nothing.
  game.server.force("free games with a win");
  for (let round = 0; round < 10; round++) game.server.force("loss");
  await game.tap("Spin");
  await untilFreeGamesEnd(game);
  const amounts = async () =>
    Promise.all(
      ["GameWin", "FeatureWin", "TotalWin"].map(async (row) => (await game.node(`FreeGames/End/${row}`)).text),
    );
  await game.step(0.75);
  const [half, ...rest] = await amounts();
  near(Number(half), 20 * 0.875, 0.4);
  assert.deepEqual(rest, ["0.00", "0.00"]);
  await game.step(3.8);
  assert.deepEqual(await amounts(), ["20.00", "0.00", "20.00"]);
  await game.untilTappable("FreeGamesTake/TakeButton", { within: 8 });
  await game.tap("FreeGamesTake/TakeButton");
  await game.rest();
});

test("the portrait jackpot plates float from the start, in the wide window too, and go on through the turn", async (t) => {
  await checkPlatesFloatThroughTurn(await open(t), 12);
});

test("in portrait the jackpot plates float 12 up and back over 2 s each way, 0.3 s apart; the sound panel closes through 1.1", async (t) => {
  const game = await open(t);
  assert.deepEqual(await soundPanelClosing(game), { swell: 1.1, most: 1.2 });
  await game.resize(...PORTRAIT);
  assert.deepEqual(await jackpotFloat(game), { height: 12, fall: 2, stagger: 0.3 });
  await game.leave();
});

test("the link tells of its spins in the game's words, and of a lost link nothing", async (t) => {
  const game = await launch(t, "SL_YEBU");
  assert.deepEqual(await spinRequestLines(game), ["[SocketIO] Spin request: betIndex=0, isFreeSpin=False"]);
  await checkUnloggedLosses(game, { away: awayByHost(game) });
});

test("a jackpot plate asks for its pool, at most once a second, in the game's words", async (t) => {
  const game = await launch(t, "SL_YEBU");
  for (const wait of [0.5, 0.6, 0]) {
    await game.tap("Jackpots/grand");
    await game.step(wait);
  }
  await game.frames(2);
  const opened = game.server.requests.filter(({ type }) => type === "JACKPOT_OPEN");
  assert.deepEqual(opened, Array(2).fill({ type: "JACKPOT_OPEN", payload: { tier: "grand" } }));
  assert.ok(logged(game, '[SocketIO] Jackpot Open request: {"type":"JACKPOT_OPEN","payload":{"tier":"grand"}}'));
});

test("the win readout takes a big win as its celebration closes, upright too", async (t) => {
  const game = await open(t);
  const bigWin = async () => {
    game.server.force("500 times");
    await game.tap("Spin");
  };
  await winReadoutWaitsForTheCard(game, bigWin, { amount: "75", card: "BigWin/bigWinObject" });
  await game.rest();
  await game.resize(...PORTRAIT);
  await winReadoutWaitsForTheCard(game, bigWin, { amount: "75", card: "BigWin/bigWinObject" });
});

test("the big win's sound plays once, and is silent once its celebration has gone", async (t) => {
  const game = await open(t);
  game.server.force("500 times");
  await game.tap("Spin");
  await game.untilVisible("BigWin/bigWinObject", { within: 10 });
  const sound = async () => (await game.playing()).find(({ clip }) => clip === "big-win");
  assert.equal((await sound())?.loop, false);
  await game.untilHidden("BigWin/bigWinObject", { within: 8 });
  assert.equal(await sound(), undefined);
  await game.rest();
});

test("games won again show the Start panel for 3 s; after START the games left count them, the win runs on, and spins are not stopped", async (t) => {
  const game = await open(t);
  await game.tap("NormalSpeed");
  await game.tap("TurboSpeed");
  // The trigger wins 0.40; the first free game 0.10, the second 0.30 with ten games more.
  for (const outcome of ["free games with a win", "one line", "free games"]) game.server.force(outcome);
  for (let round = 0; round < 20; round++) game.server.force("loss");
  await game.tap("Spin");
  await game.untilVisible("FreeGames/Mid/StartButton", { within: 30 });
  await game.tap("FreeGames/Mid/StartButton");
  await game.untilVisible("FreeGames/Start", { within: 60 });
  const shown = game.time;
  assert.equal((await game.node("FreeGames/Start/Games")).text, "10");
  await game.untilVisible("FreeGames/Mid/StartButton", { every: 0, within: 6 });
  near(game.time - shown, 3, 0.05);
  const sent = game.server.requests.length;
  await game.tap("FreeGames/Mid/StartButton");
  await game.frames(1);
  assert.equal((await game.node("FreeGames/Mid/Remaining")).text, "18", "8 left and 10 more");
  assert.deepEqual(
    [await game.text("LandscapePanel/Win"), (await game.node("FreeGames/Mid/Win")).text],
    ["0.8", "0.80"],
  );
  near(await game.timeUntil(() => game.server.requests.length > sent, { every: 0 }), 0.5, 0.05);
  await game.step(0.5);
  const spinControls = async () => [
    await game.visible("Spin"),
    await game.tappable("Spin"),
    await game.visible("Stop"),
  ];
  assert.deepEqual(
    await spinControls(),
    [true, false, false],
    "a free game shows the spin button, unusable, and no stop",
  );
  await untilFreeGamesEnd(game);
  await game.untilTappable("FreeGamesTake/TakeButton", { within: 12 });
  await game.tap("FreeGamesTake/TakeButton");
  await game.rest();
});

test("ten games won with 2.5 show the Start panel for 3 s, then START on Mid; after it 10 games left and a win of 2.5", async (t) => {
  const game = await open(t);
  game.server.force("free games with a win");
  game.server.fault("SPIN", { edit: paying(2.5), times: 1 });
  for (let round = 0; round < 10; round++) game.server.force("loss");
  await game.tap("Spin");
  await game.untilVisible("FreeGames/Start", { every: 0, within: 20 });
  assert.equal(await game.visible("FreeGames/Mid/StartButton"), false);
  near(await game.timeUntil(() => game.visible("FreeGames/Mid/StartButton"), { every: 0, within: 6 }), 3, 0.05);
  assert.equal(await game.visible("FreeGames/Start"), false, "Mid takes the Start panel's place");
  await game.tap("FreeGames/Mid/StartButton");
  await game.frames(1);
  assert.deepEqual(
    [(await game.node("FreeGames/Mid/Remaining")).text, await game.text("LandscapePanel/Win")],
    ["10", "2.5"],
  );
  await untilFreeGamesEnd(game);
  await game.untilTappable("FreeGamesTake/TakeButton", { within: 12 });
  await game.tap("FreeGamesTake/TakeButton");
  await game.rest();
});

test("a spin is heard as the press and the reels' loop till the last lands, the end's take as the press, and a speed as a button", async (t) => {
  const game = await open(t);
  const heard = (from) => game.sounds.slice(from).map(({ clip }) => clip);
  let before = game.sounds.length;
  await game.tapThrough("NormalSpeed", "TurboSpeed", "QuickSpeed");
  assert.deepEqual(heard(before), ["click", "click", "click"]);
  before = game.sounds.length;
  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(2);
  assert.deepEqual(heard(before), ["spin", "spin-loop"]);
  await stopTimes(game, 5);
  await game.frames(1);
  assert.equal(
    (await game.playing()).some(({ clip }) => clip === "spin-loop"),
    false,
  );
  await game.rest();

  game.server.force("free games");
  for (let round = 0; round < 10; round++) game.server.force("loss");
  await game.tap("Spin");
  await untilFreeGamesEnd(game);
  await game.untilTappable("FreeGamesTake/TakeButton", { within: 12 });
  before = game.sounds.length;
  await game.tap("FreeGamesTake/TakeButton");
  assert.deepEqual(heard(before), ["spin"]);
  await game.rest();
});

test("the free games' Mid panel keeps clear of the window's edges, the jackpot plates and the reels in every window", async (t) => {
  const game = await open(t);
  game.server.force("free games");
  await game.tap("Spin");
  await checkMidPanelClear(game);
});

test("the car, the mansion and the crown stand at the backdrop's edges only in windows wide enough to show them clear of the frame", async (t) => {
  await checkEdgeScenery(await open(t), { aspect: 1.9 });
});

test("the car shows only in windows where it stands clear of the reels' frame, the plain 16:9 ones too", async (t) => {
  const { size, spots } = avenuePlaces[0];
  const windows = [[1280, 720], [1600, 900], [1920, 1080], [1440, 720], LANDSCAPE, [2400, 1080]];
  await checkEdgeSpotsClear(await open(t), { car: { size, ...spots[0] } }, windows, {
    clearOf: ["Board/Frame"],
    gap: 4,
  });
});

test("the crown stands whole and under nothing, clear of the free games' panel", async (t) => {
  const game = await open(t);
  game.server.force("free games with a win");
  await game.tap("Spin");
  await game.untilVisible("FreeGames/Mid/StartButton", { within: 20 });
  const windows = [LANDSCAPE, [1280, 720], [1920, 1080], ODD_WINDOWS["wide phone"]];
  const { size, spots } = avenuePlaces[2];
  await checkLandscapeSpotClear(game, { size, ...spots[0] }, windows, { selector: "Background", piece: "crown" });
});

describe("details of the free games and the readouts", () => {
  test("a free game's win without lines, and a big one, stand on Mid as they land; the bar counts to the running win", async (t) => {
    const game = await open(t);
    await game.tap("NormalSpeed");
    await game.tap("TurboSpeed");
    let free = 0;
    game.server.fault("SPIN", {
      edit: ({ payload }) => {
        if (!payload.isFreeSpinActive || payload.isFreeSpinsTriggered) return;
        // The first free game wins 1.25 without a line.
        if (++free === 1) [payload.winAmount, payload.lineWins] = [1.25, []];
      },
    });
    // The trigger wins 0.40; the second free game 75, 500 stakes.
    for (const outcome of ["free games with a win", "loss", "500 times"]) game.server.force(outcome);
    for (let round = 0; round < 8; round++) game.server.force("loss");
    await game.tap("Spin");
    await game.untilTappable("FreeGames/Mid/StartButton", { within: 20 });
    assert.equal((await game.node("FreeGames/Mid/Win")).text, "0.40");
    await game.tap("FreeGames/Mid/StartButton");
    const panel = async () => (await game.node("FreeGames/Mid/Win")).text;
    const sent = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
    await game.until(async () => sent() === 2, { within: 5 });
    await game.until(async () => (await panel()) !== "0.40" || sent() > 2, { within: 10, every: 1 / 60 });
    assert.deepEqual([await panel(), sent()], ["1.65", 2], "the win without a line, before the next free game");
    await game.until(async () => (await game.text("LandscapePanel/Win")) === "1.65", { within: 1 });
    await game.untilVisible("BigWin/bigWinObject", { within: 10 });
    assert.equal(await panel(), "76.65", "the big win as it lands, under its celebration");
    await game.untilHidden("BigWin/bigWinObject", { within: 8 });
    await game.step(0.85);
    assert.equal(await game.text("LandscapePanel/Win"), "76.65");
    await untilFreeGamesEnd(game);
    await game.untilTappable("FreeGamesTake/TakeButton", { within: 8 });
    await game.tap("FreeGamesTake/TakeButton");
    await game.rest();
  });

  test("the games left are the server's count of them, also where it tells more than the games awarded less those played", async (t) => {
    const game = await open(t);
    await game.tap("NormalSpeed");
    await game.tap("TurboSpeed");
    game.server.fault("SPIN", {
      edit: ({ payload }) => {
        // Ten awarded and one played, the server says twelve are left.
        if (payload.isFreeSpinActive && !payload.isFreeSpinsTriggered) payload.freeSpinsRemaining = 12;
      },
    });
    game.server.force("free games");
    game.server.force("loss");
    await game.tap("Spin");
    await game.untilTappable("FreeGames/Mid/StartButton", { within: 20 });
    await game.tap("FreeGames/Mid/StartButton");
    await game.until(() => game.server.requests.length > 2, { within: 10 });
    assert.equal((await game.node("FreeGames/Mid/Remaining")).text, "12");
  });
});

test("a trigger that wins thousands of stakes is no big win and has no win sound; START shows its win and plays 0.5 s later, each next game 0.8 s after a loss lands", async (t) => {
  const game = await open(t, 10000);
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      payload.winAmount = 3000;
      for (const line of payload.lineWins) line.payout = 3000 / payload.lineWins.length;
    },
    times: 1,
  });
  game.server.force("free games with a win");
  for (let spin = 0; spin < 10; spin++) game.server.force("loss");
  const mark = game.sounds.length;
  await game.tap("Spin");
  await stopTimes(game, 5);
  // The trigger's cells loop once (1.5 s), then its scatters for 2 s.
  near(await game.timeUntil(() => game.visible("FreeGames/Start"), { every: 0 }), 1.5 + 2, 0.1);
  assert.equal(await game.visible("BigWin/bigWinObject"), false);
  assert.ok(!game.sounds.slice(mark).some(({ clip }) => clip === "win" || clip === "big-win"), "a win was heard");
  await game.untilTappable("FreeGames/Mid/StartButton", { within: 5 });
  const sent = game.server.requests.length;
  await game.tap("FreeGames/Mid/StartButton");
  // Mid and the bar show the trigger's win.
  assert.deepEqual((await game.text("Win")).split(" "), ["3000.00", "3000"]);
  near(await game.timeUntil(() => game.server.requests.length > sent, { every: 0 }), 0.5, 0.05);
  const first = reelStops(game);
  await game.until(() => reelStops(game) === first + 5, { every: 0 });
  near(await game.timeUntil(() => game.server.requests.length > sent + 1, { every: 0 }), 0.5 + 0.3);
});

test("the menu fades in over 0.35 s, the rules open at their top again, and each report of full screen is logged with the change it makes", async (t) => {
  const game = await open(t);
  await game.tap("SettingsOpen");
  const alpha = async () => (await game.node("SettingsPanel")).alpha;
  near(await game.timeUntil(async () => (await alpha()) >= 0.999, { every: 0 }), 0.35, 0.04);
  await game.tap("SettingsClose");
  await game.step(0.5);
  await checkRulesOpenAtTop(game);
  await checkFullscreenReportsLogged(game);
});

test("a cell that is no number, or that a short row lacks, is logged and fails the round; lines counted stand in for none", async (t) => {
  const game = await launch(t, "SL_YEBU", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", {
        edit: ({ gameData }) => {
          gameData.totalLines = 0;
          gameData.lines = [...gameData.lines, ...gameData.lines.slice(0, 5)];
        },
      });
    },
  });
  // Twenty lines at the bet of 0.01.
  assert.deepEqual([await game.text("Bet/Value"), await game.texts("Lines")], ["0.2", ["LINES", "20"]]);
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: ({ matrix }) => {
      matrix[0][3] = "x";
      matrix[2].pop();
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.rest();
  // Symbol 0 is the wild: the reels show none that the server did not send.
  for (const cell of ["Reels/Reel3/Strip/Cell0", "Reels/Reel4/Strip/Cell2"])
    assert.notEqual((await game.node(cell)).sprite, "symbol/0", cell);
  const errors = game.log.filter(({ level }) => level === "error").map(({ text }) => text);
  assert.deepEqual(errors, [
    "Failed to parse symbol: x",
    "Invalid server data at row 2, col 4",
    "[SocketIO] Result parse failed: expected a symbol in every cell",
  ]);
  assert.equal(await game.shownBalance(), game.server.balance);
  await game.takeFaults();
});

test("an init that neither counts its lines nor gives them plays 15 lines", async (t) => {
  const game = await launch(t, "SL_YEBU", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", {
        edit: ({ gameData }) => {
          gameData.totalLines = 0;
          delete gameData.lines;
        },
      });
    },
  });
  // Fifteen lines at the bet of 0.01.
  assert.deepEqual([await game.text("Bet/Value"), await game.texts("Lines")], ["0.15", ["LINES", "15"]]);
});

test("the card stands right of the first two reels and left of the others, and a bet change gives it 1.5 s again", async (t) => {
  const game = await open(t);
  game.server.force("one line");
  await game.tap("Spin");
  await game.rest();
  const middle = ({ x, width }) => x + width / 2;
  for (const [reel, side] of [
    [0, 1],
    [1, 1],
    [2, -1],
    [4, -1],
  ]) {
    const cell = `Reels/Reel${reel}/Strip/Cell1`;
    await game.tap(cell);
    const [card, symbol] = [(await game.node("SymbolInfoCard")).box, (await game.node(cell)).box];
    assert.equal(Math.sign(middle(card) - middle(symbol)), side, `the card of reel ${reel}`);
    await game.tap(cell);
    assert.equal(await game.visible("SymbolInfoCard"), false, "a second tap closes it");
  }
  await game.tap("Reels/Reel0/Strip/Cell1");
  const pays = await game.text("SymbolInfoCard");
  await game.step(1);
  await game.tap("BetPlus");
  assert.notEqual(await game.text("SymbolInfoCard"), pays, "the pays follow the bet");
  await game.step(1.4);
  assert.equal(await game.visible("SymbolInfoCard"), true);
  await game.untilHidden("SymbolInfoCard", { within: 0.2 });
});

test("autoplay stopped during a spin leaves its stop standing unusable until the round ends, then the spin button", async (t) => {
  const game = await open(t);
  await game.hold("Spin", 3.05);
  await game.step(0.5);
  await game.tap("AutoPlayPanel/Choices/Auto10");
  await game.step(1);
  assert.deepEqual(await game.texts("AutoStop"), ["10", "STOP"]);
  await game.tap("AutoStop");
  await game.frames(2);
  assert.deepEqual(
    [
      await game.visible("AutoStop"),
      await game.tappable("AutoStop"),
      await game.visible("Spin"),
      await game.visible("Stop"),
    ],
    [true, false, false, false],
  );
  await game.rest();
  assert.deepEqual([await game.visible("AutoStop"), await game.tappable("Spin")], [false, true]);
  assert.equal(game.server.requests.length, 1, "no round after the stop");
});

test("the window's focus and pause reach the game: away a minute, the link closes while away; back at 59 s, it stays", async (t) => {
  const game = await launch(t, "SL_YEBU");
  const isLinked = () => game.server.world.host.sessions.size > 0;
  const heard = async () => (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0);
  await game.focus(false);
  await game.step(59);
  assert.equal(await heard(), false);
  await game.focus(true);
  await game.step(2);
  assert.ok(isLinked());
  assert.equal(await heard(), true);

  // A resume without focus is still away.
  await game.minimize(true);
  await game.focus(false);
  await game.minimize(false);
  near(await game.timeUntil(() => !isLinked(), { within: 70, every: 0.25 }), 60, 0.3);
  await game.untilVisible("DisconnectPopup");
  assert.deepEqual(
    game.log.filter(({ text }) => text.startsWith("[UI] Focus changed")).map(({ text }) => text),
    [
      "[UI] Focus changed: 0, focused: false",
      "[UI] Focus changed: 1, focused: true",
      "[UI] Focus changed: 0, focused: false",
      "[UI] Focus changed: 0, focused: false",
      "[UI] Focus changed: 0, focused: false",
    ],
  );
});

test("focus back while the window is still minimized stays silent, and so does a restore without focus", async (t) => {
  const game = await launch(t, "SL_YEBU");
  const heard = async () => (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0);
  await game.step(1.5);
  const steps = [
    ["minimized", () => game.minimize(true), false],
    ["focus back, still minimized", () => game.focus(true), false],
    ["restored", () => game.minimize(false), true],
    ["focus away", () => game.focus(false), false],
    ["minimized", () => game.minimize(true), false],
    ["restored, focus still away", () => game.minimize(false), false],
    ["focus back", () => game.focus(true), true],
  ];
  for (const [what, act, expected] of steps) {
    await act();
    await game.step(0.2);
    assert.equal(await heard(), expected, what);
  }
});

test("focus back after the link was closed away opens the disconnection popup again", async (t) => {
  const game = await launch(t, "SL_YEBU");
  await popupAgainOnReturn(game);
});

test("the sound panel opens with the button's sound", async (t) => {
  const game = await open(t);
  const { soundPanel } = await settingsSounds(game);
  assert.deepEqual(soundPanel.opening, ["click"]);
});

test("a start that goes wrong is reported by the watchdog: a failed init at once, none after 20 s", async (t) => {
  const game = await launch(t, "SL_YEBU");
  const cases = [
    ["game:init", { malformed: true }, "Game failed to initialize.", 0],
    // The 20 s count from the scene's start, some of which the entry takes.
    ["game:init", { silence: true }, "Initialization timed out. Please check your connection.", 19.4],
  ];
  await game.leave();
  for (const [target, fault, message, seconds] of cases) {
    game.server.fault(target, { ...fault, times: 1 });
    await game.enter({ ready: false });
    near(await game.timeUntil(() => game.visible(`ErrorPopup/text=${message}`), { every: 0.1 }), seconds, 0.4);
    assert.equal(await game.text("ErrorPopup/Title"), "Connection Error");
    await game.step(0.4);
    await game.tap("ErrorPopup/Ok");
    await game.untilLeft();
  }
});

test("a third scatter on the second reel ends the holds after it; quick spin chosen during a hold lands the rest at once", async (t) => {
  const game = await open(t);
  // Two scatters on the first reel and one on the second: the second reel is held, the later ones not.
  game.server.force({
    grid: [
      [1, 1, 12, 9, 11],
      [8, 10, 12, 9, 11],
      [1, 10, 12, 9, 11],
    ],
  });
  await game.tap("Spin");
  const held = await stopTimes(game, 5);
  [0, 3.4, 3.8, 4.2, 4.6].forEach((time, reel) => near(held[reel] - held[0], time, 0.06));
  await game.rest({ within: 120 });

  game.server.force("two scatters on reel 0");
  await game.tap("Spin");
  await stopTimes(game, 1);
  await game.step(1);
  await game.tap("NormalSpeed");
  await game.tap("TurboSpeed");
  const chosen = game.time;
  const landed = reelStops(game);
  await game.until(() => reelStops(game) === landed + 4, { every: 0, within: 2 });
  near(game.time - chosen, 0.2, 0.05);
  await game.rest();
});

test("the strip images above and below the three rows keep the pictures they were built with, through spins", async (t) => {
  const game = await open(t);
  const fillers = [];
  for (let reel = 0; reel < 5; reel++)
    for (const index of [-3, -2, -1, 3, 4, 5]) fillers.push(`Reels/Reel${reel}/Strip/Filler${index}`);
  const pictures = async () => Promise.all(fillers.map(async (path) => (await game.node(path)).sprite));
  const built = await pictures();
  assert.ok(
    built.every((sprite) => sprite?.startsWith("symbol/")),
    "each filler shows a symbol",
  );
  assert.ok(new Set(built).size > 3, "not one picture repeated");
  for (const outcome of ["loss", "loss"]) {
    game.server.force(outcome);
    await game.tap("Spin");
    await game.step(1);
    await game.screenshot(t.shot("turning.png"));
    assert.deepEqual(await pictures(), built, "while turning");
    await game.rest();
    assert.deepEqual(await pictures(), built, "once landed");
  }
});

describe("the celebration's loops, the free games' empty end, the popups and a silent server", () => {
  test("a big win's celebration ends with its second loop", async (t) => {
    const game = await open(t);
    game.server.force("500 times");
    await game.tap("Spin");
    await game.untilVisible("BigWin/bigWinObject", { every: 0, within: 12 });
    // 24 frames over 1.5 s, twice.
    let [last, wraps] = [-1, 0];
    const start = game.time;
    while (await game.visible("BigWin/bigWinObject")) {
      const { frame } = await game.node("BigWin/bigWinObject");
      if (frame < last) wraps++;
      last = frame;
      await game.frames(1);
    }
    near(game.time - start, 3, 0.05);
    assert.equal(wraps, 1);
  });

  test("free games that win nothing count their three totals to 0.00, and offer TAKE as the counts end", async (t) => {
    const game = await open(t);
    const nothing = (answer) => {
      const { payload } = answer;
      answer.player.balance = Number((answer.player.balance - payload.winAmount - payload.scatterWin).toFixed(2));
      Object.assign(payload, { winAmount: 0, lineWins: [], scatterWin: 0 });
    };
    game.server.force("free games");
    game.server.fault("SPIN", { edit: nothing, times: 11 });
    await game.tap("Spin");
    await game.untilTappable("FreeGames/Mid/StartButton", { within: 20 });
    await game.tap("FreeGames/Mid/StartButton");
    await untilFreeGamesEnd(game);
    near(await game.timeUntil(() => game.tappable("FreeGamesTake/TakeButton"), { every: 0, within: 8 }), 4.5, 0.1);
    for (const total of ["GameWin", "FeatureWin", "TotalWin"])
      assert.equal((await game.node(`FreeGames/End/${total}`)).text, "0.00", total);
  });

  test("an error over the exit question takes its place, and the back key brings the question back over it", async (t) => {
    const game = await open(t);
    await game.back();
    await game.step(0.5);
    assert.equal(await game.visible("QuitPopup"), true);
    game.server.socketError("Out of order");
    await game.step(0.5);
    assert.deepEqual([await game.visible("QuitPopup"), await game.visible("ErrorPopup")], [false, true]);
    await game.back();
    await game.step(0.5);
    assert.deepEqual([await game.visible("QuitPopup"), await game.visible("ErrorPopup")], [true, false]);
  });

  test("a silent server warns from its second missed pong, 2 / 5, and is given up at the fifth, 2 s apart", async (t) => {
    const game = await open(t);
    game.server.fault("game:ping", { silence: true });
    const start = game.time;
    const seen = [];
    let text = null;
    while (game.time - start < 14) {
      const now = (await game.visible("DisconnectPopup"))
        ? "lost"
        : (await game.visible("ReconnectPopup"))
          ? await game.text("ReconnectPopup")
          : null;
      if (now !== text) seen.push([Math.round(game.time - start), now]);
      text = now;
      await game.step(0.1);
    }
    assert.deepEqual(seen, [
      [6, "Reconnecting 2 / 5"],
      [8, "Reconnecting 3 / 5"],
      [10, "Reconnecting 4 / 5"],
      [12, "lost"],
    ]);
  });
});

test("a wild whose name also says scatter reads the scatter's sentence on its card", async (t) => {
  const sentence = "3 or more Scatter Symbols Activate Free Games";
  for (const [name, wild] of [
    ["Wild", "SUBSTITUTES FOR ALL SYMBOLS EXCEPT SCATTER"],
    ["Wild Scatter", sentence],
  ]) {
    const game = await launch(t, "SL_YEBU", {
      before: (server) => {
        server.balance = 100;
        server.fault("game:init", { edit: (init) => (init.uiData.paylines.symbols[0].name = name), times: 1 });
      },
    });
    game.server.force("loss");
    game.server.fault("SPIN", { edit: ({ matrix }) => ([matrix[0][0], matrix[1][1]] = ["0", "1"]), times: 1 });
    await game.tap("Spin");
    await game.rest();
    const card = async (cell) => {
      await game.tap(cell);
      const text = await game.text("SymbolInfoCard");
      await game.tap(cell);
      return text;
    };
    assert.equal(await card("Reels/Reel0/Strip/Cell0"), wild, name);
    assert.equal(await card("Reels/Reel1/Strip/Cell1"), sentence, "the scatter");
  }
});

test("a free game that reports 0 or -1 games left is the last of ten, its counter at 0", async (t) => {
  for (const left of [0, -1]) {
    const game = await open(t);
    game.server.force("free games");
    await game.tap("Spin");
    await game.untilTappable("FreeGames/Mid/StartButton", { within: 20 });
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.freeSpinsRemaining = left), times: 1 });
    const requests = game.server.requests.length;
    await game.tap("FreeGames/Mid/StartButton");
    await game.untilVisible("FreeGames/End", { within: 20 });
    assert.equal(game.server.requests.length - requests, 1, `${left} left`);
    assert.equal((await game.node("FreeGames/Mid/Remaining")).text, "0");
    await game.leave();
  }
});

describe("endless autoplay, autoplay that runs short, a second stop press and the menu's close", () => {
  test("endless autoplay counts nothing down, and autoplay that runs out of balance stops with the popup", async (t) => {
    const game = await open(t);
    for (let round = 0; round < 3; round++) game.server.force("loss");
    await game.hold("Spin", 3.05);
    await game.step(0.5);
    await game.tap("AutoPlayPanel/Choices/AutoEndless");
    await game.until(() => game.server.requests.length >= 2, { within: 20 });
    await game.step(0.5);
    assert.deepEqual(await game.texts("AutoStop"), ["∞", "STOP"]);
    await game.tap("AutoStop");
    await game.rest();

    // A stake of 0.15 on a balance of 0.3: two rounds, then the popup in place of a third.
    game.server.syncBalance(0.3);
    for (let round = 0; round < 5; round++) game.server.force("loss");
    const before = game.server.requests.length;
    await game.hold("Spin", 3.05);
    await game.step(0.5);
    await game.tap("AutoPlayPanel/Choices/Auto10");
    await game.untilVisible("ErrorPopup", { within: 30 });
    assert.equal(game.server.requests.length, before + 2);
    assert.deepEqual(await game.texts("ErrorPopup"), [
      "Information",
      "Insufficient balance. Please add funds to continue.",
      "OKAY",
    ]);
    assert.deepEqual([await game.visible("AutoStop"), await game.visible("Spin")], [false, true]);
  });

  test("a second stop press within the second is not taken: one stop sound", async (t) => {
    const game = await open(t);
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(1);
    const from = game.sounds.length;
    await game.tap("Stop");
    await game.step(0.1);
    assert.equal(await game.tappable("Stop"), false);
    await game.rest();
    assert.deepEqual(game.sounds.slice(from).filter(({ clip }) => clip === "spin").length, 1);
  });

  test("the menu fades out over 0.35 s and hides as the fade ends", async (t) => {
    const game = await open(t);
    await game.tap("SettingsOpen");
    await game.step(0.5);
    await game.tap("SettingsClose");
    await game.step(0.3);
    assert.equal(await game.visible("SettingsPanel"), true);
    near(await game.timeUntil(async () => !(await game.visible("SettingsPanel")), { every: 0, within: 1 }), 0.05, 0.04);
  });
});

describe("the card under a spin, the big win out of focus, the plates' texts, a hold in free games, the scale's fit and a line's amount", () => {
  test("a spin closes the card, a tap while the reels turn opens none, and losing focus silences the big win's sound until it returns", async (t) => {
    const game = await open(t);
    await game.tap("Reels/Reel0/Strip/Cell1");
    assert.equal(await game.visible("SymbolInfoCard"), true);
    game.server.force("loss");
    game.server.fault("SPIN", { delay: 3000, times: 1 });
    await game.tap("Spin");
    await game.step(0.2);
    assert.equal(await game.visible("SymbolInfoCard"), false);
    await game.tap("Reels/Reel1/Strip/Cell1");
    await game.frames(2);
    assert.equal(await game.visible("SymbolInfoCard"), false);
    await game.rest();

    game.server.force("500 times");
    await game.tap("Spin");
    await game.untilVisible("BigWin/bigWinObject", { within: 10 });
    const volume = async () => (await game.playing()).find(({ clip }) => clip === "big-win")?.volume;
    assert.equal(await volume(), 1);
    await game.member("UIManager", "OnFocusChanged", "0");
    await game.frames(2);
    assert.equal(await volume(), 0);
    await game.member("UIManager", "OnFocusChanged", "1");
    await game.frames(2);
    assert.equal(await volume(), 1);
    await game.rest();
  });

  test("the plates take a dollar sign only where they lack one, and a line's amount reads up to three decimals", async (t) => {
    const game = await open(t);
    game.server.push(
      "jackpot:sync",
      JSON.stringify({
        gameId: "SL_YEBU",
        values: { miniJackpot: "1,234.50", minorJackpot: "$7", majorJackpot: "", grandJackpot: "12" },
      }),
    );
    await game.frames(3);
    const plates = await Promise.all(
      ["mini", "minor", "major", "grand"].map((tier) => game.text(`LandscapePanel/${tier}`)),
    );
    assert.deepEqual(plates, ["MINI $1,234.50", "MINOR $7", "MAJOR $0.00", "GRAND $12"]);
    for (const [pay, shown] of [
      [0.1234, "0.123"],
      [3, "3"],
    ]) {
      game.server.fault("SPIN", {
        edit: ({ payload }) => {
          payload.lineWins[0].payout = pay;
          payload.winAmount = pay;
        },
        times: 1,
      });
      game.server.force("one line");
      await game.tap("Spin");
      await game.untilVisible("Lines/Line0/Segment_0", { within: 20 });
      assert.equal((await game.node("WinAmountMid")).text, shown);
      await game.rest();
    }
  });

  test("in free spins the spin button stands unusable with no stop beside it, and a hold on it opens nothing", async (t) => {
    const game = await open(t);
    game.server.force("free games");
    for (let spin = 0; spin < 12; spin++) game.server.force("loss");
    await game.tap("Spin");
    await game.untilTappable("FreeGames/Mid/StartButton", { within: 20 });
    await game.tap("FreeGames/Mid/StartButton");
    await game.step(0.3);
    assert.deepEqual(
      [await game.visible("Spin"), await game.tappable("Spin"), await game.visible("Stop")],
      [true, false, false],
    );
    await game.hold("Spin", 3.2);
    assert.equal(await game.visible("AutoPlayPanel"), false);
  });

  test("a window wider than 16:9 fits its height, and one at or below it its width", async (t) => {
    const game = await open(t);
    for (const [width, height, scale] of [
      [1920, 1080, 1],
      [2400, 1080, 1],
      [1920, 1200, 1],
      [1600, 900, 1600 / 1920],
    ]) {
      await game.resize(width, height);
      await game.step(1);
      near((await game.node("Spin")).box.width, 210 * scale, 0.01);
    }
  });
});

test("a kept music switch of 2 is off, and with the sounds kept off a big win starts no sound of its own", async (t) => {
  const dataDir = t.temporaryFolder();
  writeFileSync(
    path.join(dataDir, "preferences.json"),
    JSON.stringify({ audio_music_enabled: 2, audio_sfx_enabled: 0 }),
  );
  const game = await launch(t, "SL_YEBU", { dataDir, before: (server) => (server.balance = 100) });
  await game.step(1);
  const heard = async () => (await game.playing()).map(({ clip, volume }) => [clip, volume]);
  assert.deepEqual(await heard(), [["music", 0]]);
  const mark = game.sounds.length;
  game.server.force("500 times");
  await game.tap("Spin");
  await game.untilVisible("BigWin/bigWinObject", { within: 10 });
  await game.step(0.5);
  assert.deepEqual(await heard(), [["music", 0]]);
  await game.rest();
  assert.deepEqual(game.sounds.slice(mark), []);
});

test("the tension of a held reel keeps its volume until the hold's last 0.4 s, and fades out evenly over them", async (t) => {
  const game = await open(t);
  game.server.force("two scatters on reel 0");
  await game.tap("Spin");
  const tension = async () => (await game.playing()).find(({ clip }) => clip === "tension");
  await game.until(async () => Boolean(await tension()), { within: 10, every: 0 });
  const loud = (await tension()).volume;
  await game.step(2.55);
  assert.equal((await tension()).volume, loud);
  await game.step(0.25);
  near((await tension()).volume, loud / 2, 0.06);
  near(await game.timeUntil(async () => !(await tension()), { every: 0 }), 0.2, 0.04);
  await game.rest();
});

test("details: a spin press let go short of 3 s spins; one held 3 s opens autoplay and spins nothing; one slid off does neither", async (t) => {
  const game = await open(t);
  await game.drag("Spin", { y: 250, seconds: 4 });
  await game.step(0.2);
  assert.deepEqual([game.server.requests.length, await game.visible("AutoPlayPanel")], [0, false]);
  await game.hold("Spin", 2.9);
  await game.step(0.2);
  assert.deepEqual([game.server.requests.length, await game.visible("AutoPlayPanel")], [1, false]);
  await game.rest();
  await game.hold("Spin", 3.02);
  await game.step(0.3);
  assert.deepEqual([game.server.requests.length, await game.visible("AutoPlayPanel")], [1, true]);
});

test("a machine asleep for exactly a minute out of focus wakes without its link; one that slept less keeps it", async (t) => {
  for (const [seconds, linked] of [
    [59.9, true],
    [60, false],
  ]) {
    const game = await launch(t, "SL_YEBU");
    await game.focus(false);
    await game.suspend(seconds);
    await game.focus(true);
    await game.step(1);
    assert.equal(game.server.world.host.sessions.size > 0, linked, `${seconds} s`);
    assert.equal(await game.visible("DisconnectPopup"), !linked, `${seconds} s`);
  }
});

test("a stop pressed within a second of the last taken one is ignored, the reels turning their full time; one a second on lands them", async (t) => {
  const game = await open(t);
  const stopAfter = async (wait) => {
    game.server.force("loss");
    await game.tap("Spin");
    await game.untilTappable("Stop", { within: 2, every: 0 });
    await game.step(wait);
    const before = reelStops(game);
    await game.tap("Stop");
    const landed = await game.timeUntil(() => reelStops(game) > before, { every: 0 });
    await game.untilTappable("Spin", { within: 5, every: 0 });
    return landed;
  };
  near(await stopAfter(1), 0.25, 0.05);
  // The spin button is back half a second after the taken stop.
  assert.ok((await stopAfter(0)) > 3, "the second stop, about 0.55 s after the first, is ignored");
  await game.rest();
  near(await stopAfter(1), 0.25, 0.05);
  await game.rest();
});

test("details: a minute minimized with the focus kept is a minute away: the link closes", async (t) => {
  const game = await open(t);
  await game.minimize(true);
  await game.step(61);
  await game.minimize(false);
  await game.step(0.5);
  assert.equal(game.server.world.host.sessions.size, 0, "the link is closed");
  assert.equal(await game.visible("DisconnectPopup"), true);
});

test("details: the start's watchdog counts the game's time: a stall of 25 s while the init is awaited opens no popup", async (t) => {
  const game = await launch(t, "SL_YEBU");
  await game.leave();
  game.server.fault("game:init", { silence: true, times: 1 });
  await game.enter({ ready: false });
  await game.step(1);
  await game.suspend(25);
  await game.frames(2);
  assert.equal(await game.visible("ErrorPopup"), false);
  const message = "Initialization timed out. Please check your connection.";
  assert.ok((await game.timeUntil(() => game.visible(`ErrorPopup/text=${message}`), { every: 0.1, within: 30 })) > 15);
});

test("an init without its symbols is told in the converter's words, and the start fails", async (t) => {
  const game = await prepare(t, "SL_YEBU", {
    before: (server) => server.fault("game:init", { edit: (init) => delete init.uiData.paylines.symbols, times: 1 }),
  });
  await game.enter({ ready: false });
  await game.untilVisible("ErrorPopup", { within: 5 });
  assert.ok(
    game.log.some(
      ({ text }) =>
        text === "[SocketIO] Init parse failed: Initialization payload is missing gameData or uiData.paylines.symbols.",
    ),
  );
  assert.equal(game.entered.length, 0);
});

test("a phone's portrait takes the portrait layout upright, where a desktop's turns the landscape one", async (t) => {
  const game = await open(t);
  const layout = async () => [
    (((await game.node("OC/Stage")).rotation % 360) + 360) % 360,
    await game.visible("LandscapePanel"),
    await game.visible("PortraitPanel"),
  ];
  const seen = [];
  await game.member("OrientationChange", "DeviceCheck", "desktop");
  await game.resize(...PORTRAIT);
  await game.step(1.5);
  seen.push(await layout());
  await game.member("OrientationChange", "DeviceCheck", "MB");
  await game.step(1.5);
  seen.push(await layout());
  await game.resize(...LANDSCAPE);
  await game.step(1.5);
  seen.push(await layout());
  assert.deepEqual(seen, [
    [270, true, false],
    [0, false, true],
    [0, true, false],
  ]);
});

test("each applied size is logged with its flags written True or False", async (t) => {
  const game = await open(t);
  const lastLine = () => game.log.filter(({ text }) => text.startsWith("[OrientationChange] Dimensions")).at(-1).text;
  await game.member("OrientationChange", "DeviceCheck", "MB");
  await game.resize(...PORTRAIT);
  await game.step(1.5);
  assert.equal(
    lastLine(),
    "[OrientationChange] Dimensions: 720x1560, Mode: MobilePortrait, isLandscape: False, isMobile: True",
  );
  await game.member("OrientationChange", "DeviceCheck", "desktop");
  await game.resize(...LANDSCAPE);
  await game.step(1.5);
  assert.equal(
    lastLine(),
    "[OrientationChange] Dimensions: 1560x720, Mode: Landscape, isLandscape: True, isMobile: False",
  );
});

test("a square window is upright; a device that says desktop is no phone, whatever else it says, and iPhone in any case is", async (t) => {
  const game = await open(t);
  const lastLine = () => game.log.filter(({ text }) => text.startsWith("[OrientationChange] Dimensions")).at(-1).text;
  const seen = [];
  await game.resize(1000, 1000);
  for (const code of ["Desktop-iPhone", "IPHONE", "desktop", "my mobile"]) {
    await game.member("OrientationChange", "DeviceCheck", code);
    await game.step(1);
    seen.push([
      code,
      lastLine(),
      (((await game.node("OC/Stage")).rotation % 360) + 360) % 360,
      await game.visible("PortraitPanel"),
    ]);
  }
  const line = (mode, mobile) =>
    `[OrientationChange] Dimensions: 1000x1000, Mode: ${mode}, isLandscape: False, isMobile: ${mobile}`;
  assert.deepEqual(seen, [
    ["Desktop-iPhone", line("DesktopPortrait", "False"), 270, false],
    ["IPHONE", line("MobilePortrait", "True"), 0, true],
    ["desktop", line("DesktopPortrait", "False"), 270, false],
    ["my mobile", line("MobilePortrait", "True"), 0, true],
  ]);
});

test("a size from the platform of another form is warned of and changes nothing; of two within 0.2 s only the second is applied", async (t) => {
  const game = await open(t);
  const applied = () =>
    game.log.filter(({ text }) => text.startsWith("[OrientationChange] Dimensions")).map(({ text }) => text);
  const warnings = () => game.log.filter(({ text }) => /invalid/i.test(text) && /SwitchDisplay/.test(text)).length;
  await game.step(0.5);
  for (const text of ["1080;1920", "1080,1920,1", "0,1920", "1080,abc"]) {
    const [before, warned] = [applied().length, warnings()];
    await game.member("OrientationChange", "SwitchDisplay", text);
    await game.step(0.5);
    assert.deepEqual([applied().length, warnings()], [before, warned + 1], text);
  }
  const before = applied().length;
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(0.1);
  await game.member("OrientationChange", "SwitchDisplay", "1200,1900");
  await game.step(0.15);
  assert.equal(applied().length, before, "the second waits its own 0.2 s");
  await game.step(0.1);
  assert.match(applied()[before] ?? "", /^\[OrientationChange\] Dimensions: 1200x1900, /);
  assert.ok(!applied().some((text) => text.includes("1080x1920")));
  // The window's own size, watched each frame, then takes its place again.
  await game.frames(2);
  assert.match(applied()[before + 1] ?? "", /^\[OrientationChange\] Dimensions: 1560x720, /);
});

test("the autoplay panel slides up from 600 below in 0.35 s easing out, and its close slides it back easing in", async (t) => {
  const game = await open(t);
  const y = async () => (await game.node("AutoPlayPanel")).position.y;
  const up = (elapsed) => -600 * (1 - Math.min(elapsed, 0.35) / 0.35) ** 3;
  await game.hold("Spin", 3.05);
  // Where the slide is now tells how long it has run.
  const began = game.time - 0.35 * (1 - Math.cbrt(-(await y()) / 600));
  for (let sample = 0; sample < 4; sample++) {
    await game.step(0.1);
    near(await y(), up(game.time - began), 3);
  }
  await game.tap("AutoPlayPanel/Close");
  const left = game.time;
  const down = [];
  const shown = async () => (await game.tree("AutoPlayPanel", { inactive: true }))[0]?.active;
  while (await shown()) {
    down.push([game.time - left, await y()]);
    await game.frames(1);
    assert.ok(game.time - left < 1, "the panel goes");
  }
  assert.ok(Math.abs(game.time - left - 0.35) <= 2 / 60 + 0.001, down.join(" | "));
  assert.ok(down.length > 10, `${down.length} frames`);
  // Timed from its end, which comes 0.35 s after its start: an ease in keeps it near its place for the first half.
  const start = game.time - left - 0.35;
  for (const [elapsed, at] of down) near(at, -600 * (Math.max(0, elapsed - start) / 0.35) ** 3, 20);
  assert.equal(game.server.requests.filter(({ type }) => type === "SPIN").length, 0);
});

test("the exit question pops in over 0.3 s past its size and back; its No swells it to 1.1 in 0.1 s, and it shrinks away in 0.2 s easing in back", async (t) => {
  const game = await open(t);
  const scale = async () => (await game.node("QuitPopup")).scale.x;
  const shown = async () => (await game.tree("QuitPopup", { inactive: true }))[0]?.active;
  const samples = async (until) => {
    const from = game.time;
    const seen = [];
    while (await until(game.time - from)) {
      seen.push([game.time - from, await scale()]);
      await game.frames(1);
    }
    return seen;
  };
  await game.back();
  const opening = await samples((elapsed) => elapsed < 0.5);
  const peak = opening.reduce((best, sample) => (sample[1] > best[1] ? sample : best));
  assert.ok(peak[1] > 1.03 && peak[0] < 0.3, `it overshoots: ${opening.join(" | ")}`);
  const rest = opening.find(([elapsed, at]) => elapsed > peak[0] && Math.abs(at - 1) < 0.002);
  near(rest?.[0] ?? 1, 0.3, 2 / 60 + 0.001);

  await game.tap("QuitPopup/Buttons/No");
  const closing = await samples(async (elapsed) => elapsed < 1 && (await shown()));
  const [, atSwell] = closing.find(([elapsed]) => elapsed >= 0.1 - 1 / 120);
  near(atSwell, 1.1, 0.015);
  near(closing.at(-1)[0], 0.3, 2 / 60 + 0.001);
  // An ease in back first draws it out past 1.1, then shrinks it to nothing.
  const lift = Math.max(...closing.map(([, at]) => at));
  assert.ok(lift > 1.15 && lift < 1.25, closing.join(" | "));
});

test("both layouts' latency reads whole milliseconds from the first pong, and -- ms once the link is given up", async (t) => {
  const game = await open(t);
  const pings = async () =>
    (await game.tree("", { inactive: true })).flatMap(function all(node) {
      return [...(node.name === "Ping" ? [node.text] : []), ...(node.children ?? []).flatMap(all)];
    });
  const shown = await pings();
  assert.ok(shown.length >= 2, shown.join());
  for (const text of shown) assert.match(text, /^[1-9]\d* ms$/);
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("DisconnectPopup", { within: 20 });
  assert.deepEqual([...new Set(await pings())], ["-- ms"]);
});

test("the reels move to their place of the new layout over 0.2 s, easing out in cubic", async (t) => {
  const game = await open(t);
  const from = (await game.node("Board")).scale.x;
  await game.resize(...PORTRAIT);
  const seen = [];
  for (let frame = 0; frame < 30; frame++) {
    await game.frames(1);
    seen.push([game.time, (await game.node("Board")).scale.x]);
  }
  const to = seen.at(-1)[1];
  assert.ok(Math.abs(from - to) > 0.1, `${from} to ${to}`);
  const moving = seen.filter(([, scale]) => Math.abs(scale - to) > 1e-4);
  const end = seen[moving.length][0];
  const start = end - 0.2;
  near(end - moving[0][0], 0.2, 2 / 60 + 0.001);
  for (const [time, scale] of moving) {
    const part = 1 - (1 - Math.min(1, (time - start) / 0.2)) ** 3;
    near(scale, from + (to - from) * part, 0.02);
  }
});

test("the reconnection popup's medallion turns clockwise a whole turn a second", async (t) => {
  await reconnectSpinnerTurns(await open(t));
});

test("on a phone the rules' and guide's scroll areas take the design's height of each layout and glide to it", async (t) => {
  const game = await launch(t, "SL_YEBU");
  await checkPagesOfDesignHeight(game);
});

test("details: free games play their own music from their start, and the base music comes back with their end's panel", async (t) => {
  const game = await open(t);
  const music = async () =>
    (await game.playing()).filter(({ clip, volume }) => /music/.test(clip) && volume > 0).map(({ clip }) => clip);
  assert.deepEqual(await music(), ["music"]);
  game.server.force("free games with a win");
  await game.tap("Spin");
  await game.untilTappable("FreeGames/Mid/StartButton", { within: 30 });
  await game.tap("FreeGames/Mid/StartButton");
  await game.step(0.5);
  assert.deepEqual(await music(), ["free-music"]);
  await untilFreeGamesEnd(game);
  await game.frames(2);
  assert.deepEqual(await music(), ["music"]);
});

test("a tap on a cell while the reels spin closes an open card and opens none", async (t) => {
  const game = await open(t);
  await game.tap("Reels/Reel0/Strip/Cell1");
  assert.equal(await game.visible("SymbolInfoCard"), true);
  game.server.fault("SPIN", { delay: 1000, times: 1 });
  game.server.force("loss");
  await game.tap("Spin");
  await game.step(0.2);
  await game.tap("Reels/Reel1/Strip/Cell1").catch(() => {});
  await game.frames(2);
  assert.equal(await game.visible("SymbolInfoCard"), false);
  await game.tap("Reels/Reel2/Strip/Cell1").catch(() => {});
  await game.frames(2);
  assert.equal(await game.visible("SymbolInfoCard"), false, "no card while the reels spin");
  await game.rest();
});

test("details: a pong without an argument, like one with its text, counts: the reconnecting popup goes and the latency shows", async (t) => {
  const game = await open(t);
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 10 });
  assert.equal(await game.text("ReconnectPopup"), "Reconnecting 2 / 5");
  game.server.push("pong");
  await game.untilHidden("ReconnectPopup", { within: 0.5 });
  assert.match(await game.text("Ping"), /^\d+ ms$/);
  // The count of misses starts again: two more are needed before the popup returns.
  await game.step(3);
  assert.equal(await game.visible("ReconnectPopup"), false);
  await game.untilVisible("ReconnectPopup", { within: 4 });
  assert.equal(await game.text("ReconnectPopup"), "Reconnecting 2 / 5");
});

test("the music level set here is the level of the other games of the house: the keys carry no game's name", async (t) => {
  const game = await launch(t, "SL_YEBU", { before: (server) => (server.balance = 100) });
  const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume;
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  await game.drag("SoundPanel/Card/Music", { x: -60 });
  const level = (await game.node("SoundPanel/Card/Music")).value;
  assert.ok(level > 0.05 && level < 0.95, `the slider at ${level}`);
  await game.tap("SoundPanel/Card/Close");
  await game.step(0.5);
  await game.leave();
  await chooseGame(game, "SL_WUXA");
  await game.enter();
  await game.step(1);
  assert.ok(Math.abs((await music()) - level) < 0.01, `${await music()} where ${level}`);
});

test("details: a spin during the line cycle hides every win cell, left opaque, and shows the reels' own cells", async (t) => {
  const game = await open(t);
  game.server.force("one line");
  await game.tap("Spin");
  await stopTimes(game, 5);
  await game.step(7.5);
  assert.ok(await game.visible("WinLayer/Win5"), "the second phase runs");
  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(1);
  for (let position = 0; position < 15; position++) {
    const { active, color } = await game.node(`WinLayer/Win${position}`);
    assert.deepEqual([active, color.slice(-2)], [false, "ff"], `Win${position}`);
  }
  for (let reel = 0; reel < 5; reel++)
    for (let row = 0; row < 3; row++) assert.ok(await game.visible(`Reel${reel}/Cell${row}`), `Reel${reel}/Cell${row}`);
  assert.equal(await game.visible("Lines/Line0"), false);
  await game.rest();
});

test("details: the end counts the trigger's win, then the free games' own, then both together", async (t) => {
  const game = await open(t);
  await game.tap("NormalSpeed");
  await game.tap("TurboSpeed");
  game.server.force("free games with a win");
  for (let round = 0; round < 10; round++) game.server.force(round < 2 ? "one line" : "loss");
  await game.tap("Spin");
  await game.untilVisible("FreeGames/Mid/StartButton", { within: 20 });
  const trigger = Number((await game.node("FreeGames/Mid/Win")).text);
  const wins = [];
  const lift = game.server.fault("SPIN", { edit: (answer) => wins.push(answer.payload.winAmount) });
  await game.tap("FreeGames/Mid/StartButton");
  await untilFreeGamesEnd(game);
  lift();
  const own = wins.reduce((sum, win) => sum + win, 0);
  const amounts = async () =>
    Promise.all(
      ["GameWin", "FeatureWin", "TotalWin"].map(async (row) => (await game.node(`FreeGames/End/${row}`)).text),
    );
  assert.deepEqual(await amounts(), ["0.00", "0.00", "0.00"]);
  await game.step(1.6);
  const [gameWin, featureHalfway, totalAtStart] = await amounts();
  assert.deepEqual([Number(gameWin), totalAtStart], [trigger, "0.00"]);
  assert.ok(Number(featureHalfway) >= 0);
  await game.step(1.5);
  const [, feature, totalHalfway] = await amounts();
  assert.deepEqual([wins.length, Number(feature)], [10, Number(own.toFixed(2))], "the free games' own win");
  assert.ok(own > 0);
  assert.ok(Number(totalHalfway) < trigger + Number(feature));
  await game.step(1.6);
  assert.deepEqual(await amounts(), [gameWin, feature, (trigger + Number(feature)).toFixed(2)]);
  await game.untilTappable("FreeGamesTake/TakeButton", { within: 8 });
  await game.tap("FreeGamesTake/TakeButton");
  await game.rest();
});

test("a hold that opens autoplay sounds the click and then the panel's own sound", async (t) => {
  const game = await open(t);
  const before = game.sounds.length;
  await game.hold("Spin", 3.05);
  await game.step(0.4);
  assert.equal(await game.visible("AutoPlayPanel"), true);
  assert.deepEqual(
    game.sounds.slice(before).map(({ clip }) => clip),
    ["click", "whoosh"],
  );
});

test("with nothing kept the music plays at half volume and the sounds at full; kept volumes play as they were kept", async (t) => {
  const heard = async (game) => {
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(0.3);
    const volumes = (await game.playing()).map(({ clip, volume }) => [clip, volume]);
    await game.rest();
    return volumes;
  };
  assert.deepEqual(await heard(await launch(t, "SL_YEBU")), [
    ["music", 0.5],
    ["spin", 1],
    ["spin-loop", 1],
  ]);
  const dataDir = t.temporaryFolder();
  writeFileSync(
    path.join(dataDir, "preferences.json"),
    JSON.stringify({ audio_music_enabled: 1, audio_music_volume: 0.25, audio_sfx_volume: 0.3 }),
  );
  assert.deepEqual(await heard(await launch(t, "SL_YEBU", { dataDir })), [
    ["music", 0.25],
    ["spin", 0.3],
    ["spin-loop", 0.3],
  ]);
});
