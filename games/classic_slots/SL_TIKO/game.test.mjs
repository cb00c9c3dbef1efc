import { describe } from "node:test";
import { checkRefusalStandsOnLastBoard } from "../../../kit/reels/testing.mjs";
import { checkSoundLevelsKept } from "../../../kit/classic_slot/player.mjs";
import {
  checkBoardBetweenJackpotsAndWin,
  checkHandOffAndSpinLog,
  checkPagesOfDesignHeight,
  checkSoundPanelClosesThrough,
  checkSpinHold,
  heardWhile,
  startAutoPlay,
} from "../../../kit/slot_client/player.mjs";
import { checkLinkLog, handOffLine } from "../../../kit/line_slot/player.mjs";
import {
  answerOverPushes,
  incidentPopups,
  initWhileCashIsHeld,
  pressJackpotPlates,
  pushedWhileCashIsHeld,
  spacedResultIdPassedOver,
  spinBelowAPushedBalance,
  turnsAgainAfterARefusedRound,
} from "../../../kit/slot_client/scenarios.mjs";
import { assert, LANDSCAPE, launch, ODD_WINDOWS, PORTRAIT, prepare, test } from "../../../tests/support/game.mjs";
import { checkEdgeScenery } from "../../../kit/widgets/testing.mjs";
import { drawnOver } from "../../../tests/support/drawOrder.mjs";
import { pressRapidly } from "../../../tests/support/presses.mjs";

const near = (actual, expected, slack = 0.06) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
const stops = (game) => game.sounds.filter(({ clip }) => clip === "stop").length;
const strip = async (game, reel) => (await game.node(`Reel${reel}/Strip`)).position.y;
const sprite = async (game, reel, cell) => (await game.node(`Reel${reel}/Cell${cell}`)).sprite;
const atRest = (game) => game.until(() => game.tappable("Spin"), { every: 0 });

async function open(t, balance = 10) {
  return launch(t, "SL_TIKO", { before: (server) => (server.balance = balance) });
}

/** The columns, each from the top, sent as the server's rows. */
const columns = (...reels) => ({
  edit: (answer) => (answer.matrix = reels[0].map((_, row) => reels.map((reel) => String(reel[row])))),
  times: 1,
});

test("a spin takes a stake for each line, and lands after its speed's time on the server's reels", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  await game.tap("Spin");
  assert.equal(await game.text("Balance"), "BALANCE : 9.5");
  assert.deepEqual(game.server.requests, [{ type: "SPIN", payload: { betIndex: 0, isFreeSpin: false } }]);
  const before = stops(game);
  near(await game.timeUntil(() => stops(game) > before), 3.5);
  near(await game.timeUntil(() => game.tappable("Spin"), { every: 0 }), 0.74);

  // A blank on the line rests the reel between its neighbours, and flattens it.
  game.server.fault("SPIN", columns([3, 0, 8], [0, 5, 0], [4, 6, 7]));
  await game.tapThrough("NormalSpeed");
  await game.tap("Spin");
  near(await game.timeUntil(() => game.tappable("Spin"), { every: 0 }), 2 + 0.37);
  assert.deepEqual(
    [await strip(game, 0), await sprite(game, 0, 6), await sprite(game, 0, 7)],
    [0, "symbol/3", "symbol/8"],
  );
  assert.deepEqual([await strip(game, 1), await sprite(game, 1, 7)], [125, "symbol/5"]);
  assert.equal((await game.node("Reel0/Cell6")).scale.x, 1, "a blank-middle reel is flat");

  // A wild reel knocks twice; quick spins land 0.8 s in, 0.32 s apart.
  game.server.fault("SPIN", columns([3, 1, 8], [0, 5, 0], [4, 6, 7]));
  await game.tapThrough("TurboSpeed");
  const earlier = stops(game);
  await game.tap("Spin");
  near(await game.timeUntil(() => game.tappable("Spin"), { every: 0 }), 0.8 + 0.32);
  assert.equal(stops(game) - earlier, 4);

  await spinBelowAPushedBalance(game, 0.4);
  assert.equal(game.server.requests.length, 3);
});

test("the wheels hold their win back until it is taken, and wait for the player's spin", async (t) => {
  const game = await open(t, 100);
  await game.tap("BetPlus");
  const bonus = { type: "Both", redWheelValue: 3, greenWheelValue: 5, totalWinAmount: 15 };
  bonus.redWheelStopIndex = 1;
  bonus.greenWheelStopIndex = 2;
  game.server.force("twin dials");
  game.server.fault("SPIN", {
    edit: (answer) => {
      Object.assign(answer.payload.twinDialsBonus, bonus);
      answer.payload.winAmount = answer.payload.grandTotalWin = 17;
      answer.matrix = [
        ["0", "0", "0"],
        ["10", "12", "10"],
        ["0", "0", "0"],
      ];
    },
    times: 1,
  });
  await game.tap("Spin");
  // The last reel stops 2 s late, under a frame that shows as the middle reel begins to stop.
  const before = stops(game);
  await game.until(() => stops(game) === before + 2, { every: 0 });
  assert.ok(await game.visible("TensionFrame"));
  near(await game.timeUntil(() => stops(game) === before + 3, { every: 0 }), 2.12);
  await game.until(async () => !(await game.visible("TensionFrame")), { every: 0 });
  const server = game.server.balance;
  assert.deepEqual([await game.shownBalance(), await game.text("Win")], [server - 15, "2"]);
  assert.equal(await game.visible("WinTypePopup"), false);

  // The wheel symbols loop twice; then the reels slide away and the wheels come in.
  near(await game.timeUntil(async () => (await game.node("Slot")).position.y < 0, { every: 0 }), 2.45, 0.12);
  await game.step(0.5);
  assert.equal((await game.node("Slot")).position.y, -1000);
  await game.untilTappable("WheelSpin");
  await game.step(30);
  assert.deepEqual([await game.visible("Spin"), await game.visible("ResultBG")], [false, false]);
  // The jackpot bars stay away while the bonus runs, even when the window turns.
  assert.equal(await game.visible("Jackpots"), false);
  await game.resize(...PORTRAIT);
  await game.step(2);
  assert.equal(await game.visible("Jackpots"), false);
  await game.resize(...LANDSCAPE);
  await game.step(2);

  await game.tap("WheelSpin");
  assert.equal(await game.tappable("WheelSpin"), false);
  near(await game.timeUntil(() => game.visible("RedWheel/ResultShine")), 5);
  near(await game.timeUntil(() => game.visible("GreenWheel/ResultShine")), 5.5);
  near(await game.timeUntil(() => game.visible("ResultBG")), 2.5);
  assert.equal((await game.node("RedWheel/Wheel")).rotation, 45);
  await game.untilTappable("ResultBG/Take");
  assert.deepEqual(await game.texts("ResultBG/ResultArea"), ["BET", "1.00", "×", "3", "×", "5"]);
  assert.equal(await game.text("FeatureWinText"), "15.00");

  await game.tap("ResultBG/Take");
  await game.untilHidden("ResultBG");
  assert.deepEqual([await game.shownBalance(), await game.text("Win")], [server, "17"]);
  assert.equal(await game.visible("Jackpots"), true);
  await game.untilVisible("WinTypePopup/mega-win");
  // Under it the wheels pulse in opposite phase, and shrink back to rest as it closes.
  const scales = async () => [(await game.node("RedWheel")).scale.x, (await game.node("GreenWheel")).scale.x];
  const rest = 0.42;
  await game.until(async () => (await scales())[0] > rest * 1.19, { every: 0 });
  const [, green] = await scales();
  near(green, rest, 0.01);
  await game.rest();
  assert.deepEqual(await scales(), [rest, rest]);
  assert.equal((await game.node("Slot")).position.y, 0);
  await game.checkBalance();
});

test("the wheels' win reaches the balance and the win readout only once their result is taken and gone", async (t) => {
  const game = await open(t, 100);
  game.server.force("red dial");
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      Object.assign(payload.twinDialsBonus, { redWheelValue: 3, redWheelStopIndex: -1, totalWinAmount: 1.5 });
      payload.winAmount = payload.grandTotalWin = 1.5;
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilTappable("WheelSpin", { within: 30 });
  const held = [await game.shownBalance(), await game.text("Win")];
  await game.tap("WheelSpin");
  await game.untilTappable("ResultBG/Take", { within: 30 });
  await game.step(1);
  assert.deepEqual([await game.shownBalance(), await game.text("Win")], held, "while the result waits for its take");
  await game.tap("ResultBG/Take");
  await game.untilHidden("ResultBG");
  await game.frames(2);
  assert.equal(await game.shownBalance(), game.server.balance);
});

test("a balance pushed, or an init, while the wheels hold their win back already holds it, and their take adds nothing", async (t) => {
  const game = await open(t, 100);
  game.server.force("twin dials");
  await game.tap("Spin");
  await game.untilTappable("WheelSpin", { within: 20 });
  const takeTheWheels = async () => {
    await game.tap("WheelSpin");
    await game.untilTappable("ResultBG/Take", { within: 20 });
    await game.tap("ResultBG/Take");
    await game.untilHidden("ResultBG");
  };
  await pushedWhileCashIsHeld(game, takeTheWheels);
  // So does the balance of an init that comes meanwhile.
  game.server.force("twin dials");
  await game.tap("Spin");
  await game.untilTappable("WheelSpin", { within: 20 });
  await initWhileCashIsHeld(game, takeTheWheels);
});

test("the wheels play to a tune of their own, and the game's own comes back with the reels", async (t) => {
  const game = await open(t, 100);
  const music = () => game.sounds.filter(({ loop, clip }) => loop && clip.endsWith("music")).map(({ clip }) => clip);
  await game.until(() => music().length > 0);
  game.server.force("red dial");
  await game.tap("Spin");
  await game.untilTappable("WheelSpin", { within: 30 });
  assert.deepEqual(music(), ["music", "feature-music"]);
  await game.tap("WheelSpin");
  await game.untilTappable("ResultBG/Take", { within: 30 });
  await game.tap("ResultBG/Take");
  await game.rest();
  assert.deepEqual(music(), ["music", "feature-music", "music"]);
});

test("one wheel plays alone by its type, a stop index of -1 is found by value, and no turn writes a log line", async (t) => {
  const game = await open(t, 100);
  const byValue = ({ payload }) => Object.assign(payload.twinDialsBonus, { redWheelValue: 10, greenWheelValue: 20 });
  for (const [outcome, greyed] of [
    ["red dial", "GreenWheel"],
    ["untyped dial", "RedWheel"],
    ["dials by value", ""],
  ]) {
    game.server.force(outcome);
    if (!greyed) game.server.fault("SPIN", { edit: byValue, times: 1 });
    await game.tap("Spin");
    await game.untilTappable("WheelSpin", { within: 30 });
    assert.equal(await game.visible("GreenWheel/FullDisable"), greyed === "GreenWheel", outcome);
    assert.equal(await game.visible("RedWheel/FullDisable"), greyed === "RedWheel", outcome);
    await game.tap("WheelSpin");
    await game.untilTappable("ResultBG/Take", { within: 30 });
    await game.tap("ResultBG/Take");
    await game.rest();
  }
  // Value 10 is the red wheel's fifth segment, and 20 the green wheel's seventh: both half a turn from the pointer.
  assert.deepEqual(
    [(await game.node("RedWheel/Wheel")).rotation, (await game.node("GreenWheel/Wheel")).rotation],
    [180, 180],
  );
  assert.deepEqual(
    game.log.filter(({ text }) => text.startsWith("[WheelSpin]")),
    [],
  );
});

test("wins play all at once, once in autoplay, and autoplay counts its rounds at their end", async (t) => {
  const game = await open(t, 100);
  await game.play("lines");
  assert.equal((await game.node("TotalWin/Amount")).text, "1");
  assert.ok(await game.visible("WinBox"));
  await game.step(5);
  assert.ok(await game.visible("WinBox"), "a manual win loops until the next spin");

  await game.tapThrough("NormalSpeed", "TurboSpeed");
  game.server.force("lines");
  await startAutoPlay(game, 10);
  assert.equal(await game.text("Remaining"), "10");
  await game.untilVisible("TotalWin", { every: 0 });
  assert.ok(await game.visible("WinBox"));
  near(await game.timeUntil(async () => !(await game.visible("TotalWin")), { every: 0 }), 1.2 + 0.15, 0.1);
  const sent = game.server.requests.length;
  near(await game.timeUntil(() => game.server.requests.length > sent, { every: 0 }), 0.3, 0.1);
  assert.equal(await game.text("Remaining"), "9");
  await game.rest();
  assert.equal(game.server.requests.length, 11);
  await game.checkBalance();

  // The card says what a symbol does or pays at the bet, and closes by itself.
  game.server.fault("SPIN", columns([0, 1, 0], [0, 9, 0], [0, 12, 0]));
  await game.play("loss");
  await game.tap("Reel0/Cell7");
  assert.equal(
    await game.text("SymbolInfoCard"),
    "Substitutes For Any Other Symbol Except For Bonus Symbols And Wheel Symbols",
  );
  await game.tap("Reel2/Cell7");
  assert.equal(await game.text("SymbolInfoCard"), "2 Bonus Symbols + Wheel Bonus Triggers Lucky Wheels");
  await game.tap("Reel1/Cell7");
  assert.equal(await game.text("SymbolInfoCard"), "X3   2.5");
  near(await game.timeUntil(async () => !(await game.visible("SymbolInfoCard"))), 1.5);
});

test("a manual win shows the strips' images unbent until the next spin, which bends them again at once", async (t) => {
  const game = await open(t, 100);
  // The middle reel rests on its symbol: bent, the cells above and below it stand smaller than the one on the line.
  const cells = ["Reel1/Cell6", "Reel1/Cell7", "Reel1/Cell8"];
  const shown = async () => {
    const nodes = [];
    for (const cell of cells) nodes.push(await game.node(cell));
    return nodes.map(({ scale, box }) => [scale.x, box.width]);
  };
  game.server.force("lines");
  await game.tap("Spin");
  await game.untilVisible("TotalWin", { every: 0 });
  const width = (await game.node("Reel1/Cell7")).box.width;
  // Frame by frame through more than two loops of the cells, until the player spins again.
  for (let frame = 0; frame < 200; ++frame) {
    assert.deepEqual(
      await shown(),
      cells.map(() => [1, width]),
      `frame ${frame} of the win display`,
    );
    await game.frames(1);
  }
  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(1);
  // The middle reel waits 0.08 s to turn, already bent as it stands.
  const [[above], [line], [below]] = await shown();
  assert.deepEqual([line, (await game.node("Reel1/Strip")).position.y], [1, 125]);
  near(above, 0.971, 0.005);
  near(below, 0.971, 0.005);
  await game.rest();
});

test("a refused or unreadable result ends the round on the server's last balance, an unreadable one told", async (t) => {
  const game = await open(t);
  for (const [fault, synced] of [
    [{ refuse: "No." }, undefined],
    [{ malformed: true }, 7.25],
  ]) {
    game.server.fault("SPIN", { ...fault, delay: 1000, times: 1 });
    const before = await game.shownBalance();
    await game.tap("Spin");
    if (synced) {
      await game.step(0.5);
      game.server.syncBalance(synced);
    }
    // The server may have played a spin whose answer could not be read: the player is told.
    if (fault.malformed) {
      await game.untilVisible("ErrorPopup", { within: 5 });
      assert.match(await game.text("ErrorPopup"), /The outcome of the spin could not be read\./);
      await game.tap("ErrorPopup/Ok");
    }
    await atRest(game);
    assert.equal(await game.shownBalance(), synced ?? before);
    assert.equal(await game.visible("ErrorPopup"), false);
  }
  await game.play("loss");
  await game.checkBalance();
  // A spin pressed after the refused round turns the reels again.
  await turnsAgainAfterARefusedRound(game, "lines");
});

test("a result named spinResult lands as ResultData does, but not with a blank after its colon", async (t) => {
  const game = await open(t);
  await spacedResultIdPassedOver(
    game,
    {
      success: true,
      matrix: [
        ["3", "4", "6"],
        ["5", "7", "8"],
        ["9", "3", "4"],
      ],
      player: { balance: 9.5 },
      payload: { winAmount: 0, totalWin: 0, grandTotalWin: 0, winningLines: [] },
    },
    { id: "spinResult", landed: async () => await game.tappable("Spin") },
  );
});

test("a cell that is no number, or that a short row lacks, lands as symbol 0 without a word in the log", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) =>
      (answer.matrix = [
        ["1", "2", "3"],
        ["4", "x", "6"],
        ["7", "8"],
      ]),
    times: 1,
  });
  const mark = game.log.length;
  await game.tap("Spin");
  await atRest(game);
  // The second reel's blank middle rests between its neighbours; the third's missing bottom is a blank.
  assert.deepEqual(
    [await sprite(game, 0, 7), await sprite(game, 1, 7), await sprite(game, 2, 7)],
    ["symbol/4", "symbol/8", "symbol/6"],
  );
  assert.deepEqual(
    game.log.slice(mark).filter(({ text }) => /Failed to parse symbol|Invalid server data/.test(text)),
    [],
  );
});

test("a repeated hand-off is ignored, pongs withheld end the game, and nothing reconnects", async (t) => {
  const game = await open(t);
  const connects = () => game.server.received("connect /playground").length;
  const handOff = {
    cookie: await game.server.launchToken("SL_TIKO"),
    socketURL: game.server.url,
    nameSpace: "playground",
  };
  await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify(handOff));
  await game.step(0.5);
  assert.equal(connects(), 2);
  const from = game.log.length;
  await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify({ ...handOff, nameSpace: "elsewhere" }));
  await game.step(0.5);
  assert.equal(connects(), 2, "the same login was taken for a new one");
  // The repeat is told by its warning alone, without the line of a hand-off that is taken.
  assert.deepEqual(
    game.log.slice(from).map(({ level, text }) => `${level}: ${text}`),
    [
      "info: [SocketIO] Auth received",
      "warning: [SocketIO] Matching auth token received, bypassing re-initialization.",
    ],
  );
  assert.ok(!game.log.some(({ text }) => text.includes(handOff.cookie)), "the token was logged");

  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup/text=2 / 5", { within: 8 });
  await game.untilVisible("ReconnectPopup/text=4 / 5", { within: 5 });
  await game.untilVisible("DisconnectPopup/text=Please restart the game.", { within: 3 });
  assert.equal(await game.text("Ping"), "-- ms");
  await game.step(10);
  assert.equal(connects(), 2);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("upright, the reels stand between the jackpots and the win readout in every window", async (t) => {
  await checkBoardBetweenJackpotsAndWin(await open(t), "Slot/Frame");
});

test("the settings panel fades in over 0.35 s and out over 0.35 s", async (t) => {
  const game = await open(t);
  await game.tap("SettingsOpen");
  const alpha = async () => (await game.node("SettingsPanel")).alpha;
  const opened = await game.timeUntil(async () => (await alpha()) >= 0.999, { every: 0 });
  near(opened, 0.35, 0.04);
  await game.tap("SettingsClose");
  near(await game.timeUntil(async () => !(await game.visible("SettingsPanel")), { every: 0 }), 0.35, 0.04);
});

test("the open menu draws over the wheels at rest in every shape of window", async (t) => {
  const game = await open(t);
  for (const shape of [LANDSCAPE, PORTRAIT, ...Object.values(ODD_WINDOWS)]) {
    await game.resize(...shape);
    await game.step(1);
    await game.tap("SettingsOpen");
    await game.step(0.4);
    const covers = await drawnOver(game, "SettingsPanel", { window: shape });
    assert.deepEqual(
      covers.map(({ path }) => path),
      [],
      `${shape.join("x")}: the menu is covered`,
    );
    await game.tap("SettingsClose");
    await game.step(0.4);
  }
});

test("the sound panel pops in to 1.4 in 0.3 s, and closes through 1.5 in 0.1 s before it shrinks away in 0.2 s", async (t) => {
  const game = await open(t);
  await checkSoundPanelClosesThrough(game, 1.5);
});

test("the link tells of a hand-off, its spins and its close in the game's words", async (t) => {
  const game = await launch(t, "SL_TIKO");
  await checkHandOffAndSpinLog(game, {
    handOff: ["[SocketIO] Auth received", handOffLine],
    spin: "[SocketIO] Spin request: betIndex=0",
  });
  await checkLinkLog(game, {
    told: ["[SocketIO] Init received: {init}", "[SOCKET] Background timeout - closing connection"],
  });
});

test("a wheel's labels write its values in full, round the wheel in their order", async (t) => {
  const edit = ({ features }) => {
    features.twinDials.redWheelValues = [2.5, 1.2345];
    features.twinDials.greenWheelValues = [2, 5, 10];
  };
  const game = await launch(t, "SL_TIKO", { before: (server) => server.fault("game:init", { edit }) });
  const labels = async (wheel) => (await game.texts(wheel)).filter((text) => text.startsWith("X"));
  assert.deepEqual(await labels("RedWheel"), [
    "X2.5",
    "X1.2345",
    "X2.5",
    "X1.2345",
    "X2.5",
    "X1.2345",
    "X2.5",
    "X1.2345",
  ]);
  assert.deepEqual(await labels("GreenWheel"), Array(4).fill(["X2", "X5", "X10"]).flat());
});

test("the reels slide wholly out of sight for the wheels in every shape of window, and stay so as it turns", async (t) => {
  const game = await open(t, 1000);
  const shapes = [LANDSCAPE, PORTRAIT, ...Object.values(ODD_WINDOWS)];
  const hidden = async (shape) => {
    const { y } = (await game.node("Slot/Frame")).box;
    assert.ok(y >= shape[1], `${shape.join("x")}: the frame's top stands at ${y}`);
  };
  for (const [index, shape] of shapes.entries()) {
    await game.resize(...shape);
    await game.step(1);
    game.server.force("twin dials");
    await game.tap("Spin");
    await game.untilTappable("WheelSpin", { within: 30 });
    await hidden(shape);
    // Turned while the wheels wait, the window shows no more of the reels.
    const turned = shapes[(index + 1) % shapes.length];
    await game.resize(...turned);
    await game.step(1.6);
    await hidden(turned);
    await game.resize(...shape);
    await game.step(1.6);
    await game.tap("WheelSpin");
    await game.untilTappable("ResultBG/Take", { within: 30 });
    await game.tap("ResultBG/Take");
    await game.rest();
  }
  assert.equal((await game.node("Slot")).position.y, 0);
});

test("a big win's wheel pulse goes on through a turn of the window, never a frame at rest", async (t) => {
  const game = await open(t, 100);
  await game.resize(...PORTRAIT);
  await game.step(1);
  game.server.force("mega");
  await game.tap("Spin");
  await game.untilVisible("WinTypePopup/mega-win", { within: 20, every: 0 });
  await game.step(0.1);
  await game.resize(...LANDSCAPE);
  // In opposite phase the two scales always add up to twice the rest and one swell.
  const rest = 0.42;
  for (let frame = 0; frame < 30; frame++) {
    const sum = (await game.node("RedWheel")).scale.x + (await game.node("GreenWheel")).scale.x;
    near(sum, rest * 2.2, 0.005);
    await game.frames(1);
  }
  await game.rest();
  assert.deepEqual([(await game.node("RedWheel")).scale.x, (await game.node("GreenWheel")).scale.x], [rest, rest]);
});

test("the wheels' result writes a multiplier as its wheel's label does, and counts the total up to its grouped figure", async (t) => {
  const game = await open(t, 100);
  game.server.force("red dial");
  game.server.fault("SPIN", {
    edit: ({ payload }) =>
      Object.assign(payload.twinDialsBonus, { redWheelValue: 2.5, redWheelStopIndex: -1, totalWinAmount: 1250 }),
    times: 1,
  });
  await game.tap("Spin");
  await game.untilTappable("WheelSpin", { within: 30 });
  await game.tap("WheelSpin");
  await game.untilTappable("ResultBG/Take", { within: 30 });
  assert.deepEqual(await game.texts("ResultBG/ResultArea"), ["BET", "0.50", "×", "2.5"]);
  assert.equal(await game.text("FeatureWinText"), "1,250.00");
});

test("the light bulb and the whirlwind at the backdrop's edges show only in a window wide enough for them", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_TIKO"));
});

test("a balance pushed during a spin shows at once, and the spin ends on its answer's balance", async (t) => {
  const game = await launch(t, "SL_TIKO", { before: (server) => (server.balance = 100) });
  await answerOverPushes(game, { outcome: "loss", fromStake: false });
});

describe("the wheels' type, a value on neither wheel, and what the result popup and the readout show", () => {
  const takeTheWheels = async (game) => {
    await game.untilTappable("WheelSpin", { within: 30 });
    await game.tap("WheelSpin");
    await game.untilTappable("ResultBG/Take", { within: 30 });
  };

  test("a type that names both colours plays both wheels, and a value that no segment holds stops on the first", async (t) => {
    const game = await open(t, 100);
    game.server.force("dials by value");
    const edit = ({ payload }) =>
      Object.assign(payload.twinDialsBonus, { type: "Red and Green", redWheelValue: 7, greenWheelValue: 7 });
    game.server.fault("SPIN", { edit, times: 1 });
    await game.tap("Spin");
    await game.untilTappable("WheelSpin", { within: 30 });
    assert.deepEqual(
      await Promise.all(["RedWheel", "GreenWheel"].map((wheel) => game.visible(`${wheel}/FullDisable`))),
      [false, false],
    );
    await game.tap("WheelSpin");
    await game.untilTappable("ResultBG/Take", { within: 30 });
    assert.deepEqual(await game.texts("ResultBG/ResultArea"), ["BET", "0.50", "×", "7", "×", "7"]);
    const first = {};
    for (const wheel of ["RedWheel", "GreenWheel"]) first[wheel] = (await game.node(`${wheel}/Wheel`)).rotation;
    await game.tap("ResultBG/Take");
    await game.rest();
    // Each wheel's first segment stands where its stop index 0 puts it.
    game.server.force("dials by value");
    const atZero = ({ payload }) =>
      Object.assign(payload.twinDialsBonus, { redWheelStopIndex: 0, greenWheelStopIndex: 0 });
    game.server.fault("SPIN", { edit: atZero, times: 1 });
    await game.tap("Spin");
    await takeTheWheels(game);
    for (const wheel of ["RedWheel", "GreenWheel"])
      assert.equal(first[wheel], (await game.node(`${wheel}/Wheel`)).rotation, wheel);
    await game.tap("ResultBG/Take");
    await game.rest();
  });

  test("the result popup counts its win up over a second, and shows a win of nothing as 0.00 at once", async (t) => {
    const game = await open(t, 100);
    for (const [total, counts] of [
      [12.5, true],
      [0, false],
    ]) {
      game.server.force("red dial");
      const edit = ({ payload }) => (payload.twinDialsBonus.totalWinAmount = total);
      game.server.fault("SPIN", { edit, times: 1 });
      await game.tap("Spin");
      await game.untilTappable("WheelSpin", { within: 30 });
      await game.tap("WheelSpin");
      await game.untilVisible("FeatureWinText", { within: 30, every: 0 });
      await game.until(async () => (await game.texts("ResultBG/ResultArea")).length === 4, { every: 0 });
      const shown = game.time;
      const final = total.toFixed(2);
      if (counts) {
        await game.step(0.5);
        const midway = Number(await game.text("FeatureWinText"));
        assert.ok(midway > 0 && midway < total, `${midway} is on its way to ${total}`);
      }
      await game.until(async () => (await game.text("FeatureWinText")) === final, { every: 0 });
      // The win follows the multiplier by 0.15 s.
      near(game.time - shown, 0.15 + (counts ? 1 : 0), 0.05);
      await game.untilTappable("ResultBG/Take", { within: 5 });
      await game.tap("ResultBG/Take");
      await game.rest();
    }
  });

  test("back from the wheels, the readout shows the spin's grand total, or its win when the grand total is nothing", async (t) => {
    const game = await open(t, 100);
    for (const [grand, win, shown] of [
      [9, 4, "9"],
      [0, 4, "4"],
    ]) {
      game.server.force("red dial");
      const edit = ({ payload }) => Object.assign(payload, { grandTotalWin: grand, winAmount: win });
      game.server.fault("SPIN", { edit, times: 1 });
      await game.tap("Spin");
      await takeTheWheels(game);
      await game.tap("ResultBG/Take");
      await game.untilHidden("ResultBG");
      await game.until(async () => (await game.text("Win")) === shown, { within: 5, every: 0 });
      await game.rest();
    }
  });
});

describe("the jackpot bars and the win-type popup's count", () => {
  test("each jackpot sync writes all four bars: a text gets its dollar sign, and one left out or empty reads $0.00", async (t) => {
    const game = await open(t, 100);
    const sync = (values) => game.server.push("jackpot:sync", { gameId: "SL_TIKO", values });
    sync({ grandJackpot: "1,234.50", majorJackpot: "$5.00", minorJackpot: "", miniJackpot: "12" });
    await game.frames(2);
    const texts = (await game.texts("Jackpots")).filter((text) => text.startsWith("$"));
    assert.deepEqual(texts.sort(), ["$0.00", "$1,234.50", "$12", "$5.00"].sort());
    sync({ miniJackpot: "3.25" });
    await game.frames(2);
    const later = (await game.texts("Jackpots")).filter((text) => text.startsWith("$"));
    assert.deepEqual(later.sort(), ["$0.00", "$0.00", "$0.00", "$3.25"]);
  });

  test("the win-type popup counts up in 0.4 s to its grouped figure and closes half a second later", async (t) => {
    const game = await open(t, 10000);
    await game.tap("BetPlus");
    game.server.force("mega");
    game.server.fault("SPIN", {
      edit: (answer) => (answer.payload.winAmount = answer.payload.grandTotalWin = answer.payload.totalWin = 1234.5),
      times: 1,
    });
    await game.tap("Spin");
    await game.untilVisible("WinTypePopup/Plate/Amount", { within: 30, every: 0 });
    const counted = await game.timeUntil(async () => (await game.text("WinTypePopup/Plate/Amount")) === "1,234.50");
    near(counted, 0.4, 0.05);
    near(await game.timeUntil(async () => !(await game.visible("WinTypePopup"))), 0.5 + 0.25, 0.06);
    await game.rest();
  });
});

describe("the symbol card", () => {
  test("a card tells the wilds', the bonus symbols' and a paying symbol's words, opens on the side with room, and follows the bet", async (t) => {
    const game = await open(t, 100);
    game.server.fault("SPIN", columns([0, 1, 0], [0, 10, 0], [0, 6, 0]));
    await game.play("loss");
    const card = "SymbolInfoCard";
    for (const [target, text] of [
      ["Reel0/Cell7", "Substitutes For Any Other Symbol Except For Bonus Symbols And Wheel Symbols"],
      ["Reel1/Cell7", "2 Bonus Symbols + Wheel Bonus Triggers Lucky Wheels"],
      ["Reel2/Cell7", "X3   50"],
    ]) {
      await game.tap(target);
      assert.equal(await game.text(card), text, target);
      const [{ box: shown }, { box: cell }] = [await game.node(card), await game.node(target)];
      const centre = ({ x, width }) => x + width / 2;
      const side = target.startsWith("Reel2") ? -1 : 1;
      assert.ok(side * (centre(shown) - centre(cell)) > 0, `${target}: the card stands on the side with room`);
    }
    // Tapped again, the same cell closes it; opened again, a new bet rewrites it and gives it its 1.5 s anew.
    await game.tap("Reel2/Cell7");
    assert.equal(await game.visible(card), false);
    await game.tap("Reel2/Cell7");
    await game.step(1);
    await game.tap("BetPlus");
    assert.equal(await game.text(card), "X3   100");
    near(await game.timeUntil(async () => !(await game.visible(card))), 1.5);
  });
});

test("a spin started while the card is open closes it at once", async (t) => {
  const game = await open(t, 100);
  await game.play("loss");
  await game.tap("Reel2/Cell7");
  assert.equal(await game.visible("SymbolInfoCard"), true);
  await game.step(0.5);
  game.server.force("loss");
  await game.tap("Spin");
  assert.equal(await game.visible("SymbolInfoCard"), false);
  await game.rest();
});

describe("the bet ladder", () => {
  test("a step down from the lowest bet wraps to the highest with the max-bet sound, and a step up from there back with the bet's", async (t) => {
    const game = await open(t, 100);
    const lowest = await heardWhile(game, () => game.tap("BetMinus"));
    assert.equal(await game.text("Bet/Value"), "5");
    assert.ok(lowest.includes("max-bet"), `heard ${lowest}`);
    const back = await heardWhile(game, () => game.tap("BetPlus"));
    assert.equal(await game.text("Bet/Value"), "0.5");
    assert.ok(back.includes("bet") && !back.includes("max-bet"), `heard ${back}`);
  });
});

describe("the win-type popup's tiers, a stop press, autoplay at the wheels and the link's incidents", () => {
  test("the popup's title changes at exactly 5, 10 and 20 bets, and a stop press lands half a second later", async (t) => {
    const game = await open(t, 1000);
    for (const [win, title] of [
      [10, "legendary-win"],
      [9.99, "mega-win"],
      [5, "mega-win"],
      [2.5, "big-win"],
      [2.49, ""],
    ]) {
      game.server.force("big");
      game.server.fault("SPIN", {
        edit: ({ payload }) => {
          payload.winAmount = payload.grandTotalWin = payload.totalWin = payload.winningLines[0].payout = win;
        },
        times: 1,
      });
      await game.tap("Spin");
      await game.until(async () => !(await game.visible("Stop")), { every: 0 });
      await game.step(0.5);
      for (const name of ["big-win", "mega-win", "legendary-win"])
        assert.equal(await game.visible(`WinTypePopup/${name}`), name === title, `a win of ${win}: ${name}`);
      await game.rest();
    }
    // Pressed 0.2 s into the least time, the stop waits 0.5 s and lands the reels by the quick stop.
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(0.2);
    await game.tap("Stop");
    near(await game.timeUntil(() => game.tappable("Spin"), { every: 0 }), 0.5 + 0.32);
  });

  test("autoplay leaves the wheels' spin to the player and counts on after them, and stops on a balance short of the stake", async (t) => {
    const game = await open(t, 100);
    game.server.force("red dial");
    await startAutoPlay(game, 10);
    await game.untilTappable("WheelSpin", { within: 30 });
    const sent = game.server.requests.length;
    await game.step(20);
    assert.equal(game.server.requests.length, sent);
    await game.tap("WheelSpin");
    await game.untilTappable("ResultBG/Take", { within: 30 });
    await game.tap("ResultBG/Take");
    await game.until(() => game.server.requests.length > sent, { within: 10 });
    assert.deepEqual([await game.visible("AutoStop"), await game.text("Remaining")], [true, "9"]);
    await game.tap("AutoStop");
    await game.rest();

    // A round that leaves less than the stake ends the run with the notice.
    game.server.syncBalance(1);
    await game.frames(2);
    for (const outcome of ["loss", "loss"]) game.server.force(outcome);
    const before = game.server.requests.length;
    await startAutoPlay(game, 10);
    await game.untilVisible("ErrorPopup", { within: 20 });
    assert.equal(await game.text("ErrorPopup"), "Information Insufficient balance. Please add funds to continue. OKAY");
    assert.equal(game.server.requests.length - before, 2);
    assert.equal(await game.visible("AutoStop"), false);
  });

  test("without an init for 20 s the game offers only to leave", async (t) => {
    const game = await prepare(t, "SL_TIKO", { before: (server) => server.fault("game:init", { silence: true }) });
    await game.enter({ ready: false });
    await game.untilVisible("ErrorPopup", { within: 30 });
    near(game.time, 20.07, 0.1);
    assert.equal(
      await game.text("ErrorPopup"),
      "Connection Error Initialization timed out. Please check your connection. Exit Game",
    );
  });

  test("the plates ask one pool a second, the back key takes a reconnection popup off the exit question, and each incident tells its words", async (t) => {
    const game = await open(t, 100);
    assert.deepEqual(
      (await pressJackpotPlates(game)).map(({ payload }) => payload.tier),
      ["grand", "minor"],
    );
    await game.back();
    await game.step(0.5);
    const lift = game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 8 });
    assert.ok(await game.visible("QuitPopup"), "the question stays under it");
    await game.back();
    await game.frames(1);
    assert.deepEqual([await game.visible("ReconnectPopup"), await game.visible("QuitPopup")], [false, true]);
    lift();
    await game.tap("QuitPopup/No");
    await game.step(0.5);
    await incidentPopups(game, "Please restart the game.");
  });
});

describe("details of the background, the popups and the rules' page", () => {
  test("a minute in the background closes the link there, also when focus comes back while minimized; the return adds nothing", async (t) => {
    const game = await open(t);
    await game.focus(false);
    await game.step(59);
    await game.focus(true);
    await game.step(3);
    assert.equal(await game.visible("DisconnectPopup"), false);

    // Focus reported back while the window stays minimized is still the background.
    await game.minimize(true);
    await game.focus(true);
    near(await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 70, every: 0.25 }), 60, 0.3);
    assert.deepEqual(
      game.log.filter(({ text }) => text.startsWith("[SOCKET]")).map(({ level, text }) => `${level} ${text}`),
      ["warning [SOCKET] Background timeout - closing connection"],
    );
    const sounds = game.sounds.length;
    await game.minimize(false);
    await game.step(2);
    assert.equal(await game.visible("DisconnectPopup"), true);
    assert.deepEqual(game.sounds.slice(sounds), [], "the return opened the popup again");
  });

  test("a server's error over the reconnection popup takes its place at once", async (t) => {
    const game = await open(t);
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 10 });
    game.server.socketError("<b>Out of order");
    await game.frames(2);
    assert.deepEqual([await game.visible("ReconnectPopup"), await game.visible("ErrorPopup")], [false, true]);
    assert.equal(await game.text("ErrorPopup"), "Server Error <b>Out of order Exit Game");
  });

  test("the rules open again where they were left scrolled", async (t) => {
    const game = await open(t);
    const top = async () => (await game.node("RulesPanel/Scroll/Viewport/Content")).box.y;
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    await game.step(0.5);
    const first = await top();
    await game.wheel("RulesPanel/Scroll", -10);
    await game.step(1);
    const scrolled = await top();
    assert.ok(scrolled < first - 100, `${scrolled} after ${first}`);
    await game.tap("RulesPanel/Back");
    await game.step(0.5);
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    await game.step(0.5);
    near(await top(), scrolled, 1);
  });
});

test("the result popup pops its dummy wheels in, then the sum, and writes the red and then the green multiplier", async (t) => {
  const game = await open(t, 100);
  const scale = async (part) => (await game.node(`ResultBG/${part}`)).scale.x;
  for (const [outcome, areaAfter] of [
    ["twin dials", 0.24],
    ["red dial", 0.18],
  ]) {
    game.server.force(outcome);
    await game.tap("Spin");
    await game.untilTappable("WheelSpin", { within: 30 });
    await game.tap("WheelSpin");
    await game.untilVisible("ResultBG", { within: 30, every: 0 });
    const opened = game.time;
    assert.deepEqual([await scale("RedDummy"), await scale("ResultArea")], [0, 0], outcome);
    near(await game.timeUntil(async () => (await scale("RedDummy")) > 0, { every: 0 }), 0.08, 0.03);
    near(await game.timeUntil(async () => (await scale("ResultArea")) > 0, { every: 0 }), areaAfter - 0.08, 0.03);
    const written = async (row) => (await game.node(`ResultBG/${row}Value`)).text !== "";
    await game.until(() => written("Red"), { every: 0 });
    // The red multiplier 0.15 s after the popup's 0.4 s, and with both wheels the green one 0.25 s later.
    near(game.time - opened, 0.55, 0.03);
    if (outcome === "twin dials") near(await game.timeUntil(() => written("Green"), { every: 0 }), 0.25);
    await game.untilTappable("ResultBG/Take", { within: 5 });
    assert.deepEqual([await scale("RedDummy"), await scale("ResultArea")], [1, 1]);
    await game.tap("ResultBG/Take");
    await game.rest();
  }
});

test("a big win's readout shows as the reels land, before its popup opens", async (t) => {
  const game = await open(t, 100);
  game.server.fault("SPIN", {
    edit: ({ payload }) => Object.assign(payload, { winAmount: 12.5, grandTotalWin: 12.5 }),
    times: 1,
  });
  game.server.force("lines");
  await game.tap("Spin");
  await game.until(async () => (await game.node("TotalWin")).active, { within: 8, every: 0 });
  await game.frames(1);
  assert.equal((await game.node("WinTypePopup")).active, false);
  assert.equal(await game.text("Win"), "12.5");
  await game.untilVisible("WinTypePopup");
});

test("the wheels' spin button follows the window's shape until it is pressed, and a turn after the press brings none up", async (t) => {
  const game = await open(t, 100);
  game.server.force("red dial");
  await game.tap("Spin");
  await game.untilTappable("WheelSpin", { within: 30 });
  const shown = async () => (await game.nodes("WheelSpin")).filter(({ visible }) => visible).map(({ path }) => path);
  assert.deepEqual(await shown(), ["OC/Stage/LandscapePanel/SpinControls/WheelSpin"]);
  await game.resize(...PORTRAIT);
  await game.step(1);
  assert.deepEqual(await shown(), ["OC/Stage/PortraitPanel/SpinControls/WheelSpin"]);
  await game.tap("WheelSpin");
  await game.step(0.2);
  await game.resize(...LANDSCAPE);
  await game.step(1);
  assert.deepEqual(await shown(), []);
  await game.untilTappable("ResultBG/Take", { within: 30 });
  await game.tap("ResultBG/Take");
  await game.rest();
  // The next bonus offers its button in the layout shown.
  game.server.force("red dial");
  await game.tap("Spin");
  await game.untilTappable("WheelSpin", { within: 30 });
  assert.deepEqual(await shown(), ["OC/Stage/LandscapePanel/SpinControls/WheelSpin"]);
  await game.resize(...PORTRAIT);
  await game.step(1);
  assert.deepEqual(await shown(), ["OC/Stage/PortraitPanel/SpinControls/WheelSpin"]);
});

test("details: the wheels' total counts up over 1 s before the take is offered, and a take closes the result in 0.3 s", async (t) => {
  const game = await open(t, 100);
  game.server.force("red dial");
  await game.tap("Spin");
  await game.untilTappable("WheelSpin", { within: 30 });
  await game.tap("WheelSpin");
  await game.untilVisible("ResultBG", { within: 30, every: 0 });
  await game.until(async () => (await game.node("ResultBG/RedValue")).text !== "", { every: 0, within: 2 });
  const written = game.time;
  await game.untilTappable("ResultBG/Take", { within: 3, every: 0 });
  near(game.time - written, 0.15 + 1, 0.05);
  await game.tap("ResultBG/Take");
  const taken = game.time;
  await game.step(0.15);
  const { alpha } = await game.node("ResultBG");
  assert.ok(alpha > 0.6 && alpha < 0.9, `the result stands at ${alpha} half way out`);
  await game.untilHidden("ResultBG", { within: 1, every: 0 });
  near(game.time - taken, 0.3, 0.05);
});

describe("the wheels' trigger without wheel symbols, their sounds, and the readouts", () => {
  test("a trigger whose reels hold no wheel symbol slides the reels away as they stand, with no loops first", async (t) => {
    const game = await open(t, 100);
    game.server.force("twin dials");
    game.server.fault("SPIN", {
      edit: (answer) =>
        (answer.matrix = [
          ["1", "2", "3"],
          ["4", "5", "6"],
          ["7", "8", "9"],
        ]),
      times: 1,
    });
    await game.tap("Spin");
    await game.untilVisible("TensionFrame", { within: 20, every: 0 });
    await game.untilHidden("TensionFrame", { within: 10, every: 0 });
    assert.ok((await game.timeUntil(async () => (await game.node("Slot")).position.y < 0, { every: 0 })) < 0.1);
    await game.untilTappable("WheelSpin", { within: 10 });
    await game.tap("WheelSpin");
    await game.untilTappable("ResultBG/Take", { within: 30 });
    await game.tap("ResultBG/Take");
    await game.rest();
  });

  test("only the answer's wheel symbols loop at the trigger: a filler beside the line is never boxed", async (t) => {
    const game = await open(t, 100);
    // The filler beside the line is drawn from every symbol, the wheel symbols too: four rounds nearly always show one.
    for (let round = 0; round < 4; ++round) {
      game.server.force("twin dials");
      game.server.fault("SPIN", {
        edit: (answer) =>
          (answer.matrix = [
            ["0", "0", "0"],
            ["10", "12", "10"],
            ["0", "0", "0"],
          ]),
        times: 1,
      });
      await game.tap("Spin");
      await game.untilVisible("TensionFrame", { within: 20, every: 0 });
      await game.untilHidden("TensionFrame", { within: 10, every: 0 });
      await game.frames(2);
      assert.equal((await game.nodes("WinBox")).length, 3, `round ${round + 1}`);
      await game.untilTappable("WheelSpin", { within: 10 });
      await game.tap("WheelSpin");
      await game.untilTappable("ResultBG/Take", { within: 30 });
      await game.tap("ResultBG/Take");
      await game.rest();
    }
  });

  test("a reel that straddles a blank boxes the wheel symbols above and on the line where it draws them, and no filler", async (t) => {
    const game = await open(t, 100);
    game.server.force("twin dials");
    game.server.fault("SPIN", columns([10, 0, 12], [0, 11, 0], [4, 0, 5]));
    await game.tap("Spin");
    await game.untilVisible("TensionFrame", { within: 20, every: 0 });
    await game.untilHidden("TensionFrame", { within: 10, every: 0 });
    await game.frames(2);
    const centre = ({ box }) => box.y + box.height / 2;
    const boxes = (await game.nodes("WinBox")).map(centre).sort((a, b) => a - b);
    const cells = [];
    for (const cell of ["Reel0/Cell6", "Reel1/Cell7", "Reel0/Cell7"]) cells.push(centre(await game.node(cell)));
    assert.equal(boxes.length, 3, "the two of the straddling reel and the one on the middle reel's line");
    cells.sort((a, b) => a - b).forEach((y, index) => near(boxes[index], y, 2));
    await game.untilTappable("WheelSpin", { within: 10 });
    await game.tap("WheelSpin");
    await game.untilTappable("ResultBG/Take", { within: 30 });
    await game.tap("ResultBG/Take");
    await game.rest();
  });

  test("each wheel turns to its loop and stops with its own sound, the result opens with its own, and the wheels settle over 0.3 s as the big win closes", async (t) => {
    const game = await open(t, 100);
    game.server.force("twin dials");
    game.server.fault("SPIN", {
      edit: ({ payload }) => {
        payload.winAmount = payload.grandTotalWin = 17;
        payload.twinDialsBonus.totalWinAmount = 15;
      },
      times: 1,
    });
    await game.tap("Spin");
    await game.untilTappable("WheelSpin", { within: 30 });
    const mark = game.sounds.length;
    await game.tap("WheelSpin");
    const pressed = game.time;
    await game.untilVisible("ResultBG", { within: 30, every: 0 });
    const heard = game.sounds
      .slice(mark)
      .map(({ clip, time, loop }) => [clip, Math.round((time - pressed) * 10) / 10, Boolean(loop)]);
    assert.deepEqual(heard, [
      ["spin", 0, false],
      ["spin-loop", 0, true],
      ["stop", 5, false],
      ["spin-loop", 5.5, true],
      ["stop", 10.5, false],
      ["reveal", 13, false],
    ]);
    await game.untilTappable("ResultBG/Take", { within: 5 });
    await game.tap("ResultBG/Take");
    await game.untilVisible("WinTypePopup", { within: 10, every: 0 });
    await game.until(async () => (await game.node("WinTypePopup")).alpha > 0.99, { within: 2, every: 0 });
    await game.until(async () => (await game.node("WinTypePopup")).alpha < 0.99, { within: 10, every: 0 });
    const scale = async () => (await game.node("GreenWheel")).scale.x;
    const from = await scale();
    assert.ok(from > 0.43, `the pulse stood at ${from}`);
    near(await game.timeUntil(async () => (await scale()) <= 0.4201, { every: 0 }), 0.3, 0.06);
    await game.rest();
  });

  test("a win reads in up to three decimals, after WIN upright, and endless autoplay reads ∞ round after round", async (t) => {
    const game = await open(t, 100);
    game.server.force("lines");
    game.server.fault("SPIN", {
      edit: ({ payload }) => (payload.winAmount = payload.grandTotalWin = payload.totalWin = 1.2345678),
      times: 1,
    });
    await game.tap("Spin");
    await game.rest();
    assert.equal(await game.text("Win"), "1.235");
    await game.resize(...PORTRAIT);
    await game.step(1);
    assert.equal((await game.node("PortraitPanel/Win")).text, "WIN 1.235");
    await game.resize(...LANDSCAPE);
    await game.step(1);
    for (let round = 0; round < 3; round++) game.server.force("loss");
    await startAutoPlay(game, "Endless");
    for (const rounds of [1, 3]) {
      await game.until(() => game.server.requests.length >= 1 + rounds, { within: 30 });
      assert.equal(await game.text("AutoStop"), "∞ STOP");
    }
    await game.tap("AutoStop");
    await game.rest();
  });

  test("beside a lone symbol on the line the reel shows other symbols above and below it, never the same one again", async (t) => {
    const game = await open(t, 100);
    await game.tapThrough("NormalSpeed", "TurboSpeed");
    const neighbours = new Set();
    for (let round = 0; round < 8; round++) {
      game.server.fault("SPIN", columns([0, 5, 0], [0, 5, 0], [0, 5, 0]));
      game.server.force("loss");
      await game.tap("Spin");
      await game.rest();
      for (let reel = 0; reel < 3; reel++) {
        assert.equal(await sprite(game, reel, 7), "symbol/5");
        for (const cell of [6, 8]) neighbours.add(await sprite(game, reel, cell));
      }
    }
    assert.equal(neighbours.has("symbol/5"), false, [...neighbours].join());
    assert.equal(neighbours.has("symbol/0"), false, "no blank beside it");
    assert.ok(neighbours.size > 6, [...neighbours].join());
  });
});

test("the rules write each symbol's pay and each group's from the init, in up to three decimals, and no pay of two or three wilds", async (t) => {
  const edit = (init) => {
    init.uiData.paylines.symbols.find(({ id }) => id === 7).payout = 2.5;
    init.features.anyPayouts = {
      any7: 15.5,
      anyBar: 5,
      wilds2x: 222,
      wilds3x: 333,
      anyOneRed3X: 3,
      anyWilds: 60,
      anyOneBlue2X: 2.125,
    };
  };
  const game = await launch(t, "SL_TIKO", { before: (server) => server.fault("game:init", { edit }) });
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.5);
  const pays = ["Red3X", "Blue2X", "Blue7", "White7", "White7Bar", "Red7", "TripleBar", "DoubleBar", "SingleBar"];
  assert.deepEqual(await Promise.all(pays.map((name) => game.text(`RulesPanel/rule${name}Text`))), [
    "X400",
    "X200",
    "X80",
    "X50",
    "X40",
    "X100",
    "X2.5",
    "X10",
    "X5",
  ]);
  await game.wheel("RulesPanel/Scroll", -6);
  await game.step(1);
  const texts = await game.texts("RulesPanel");
  const groups = texts.slice(texts.indexOf("ANY PAYS") + 1, texts.indexOf("ANY PAYS") + 6);
  assert.deepEqual(groups, ["X60", "X15.5", "X5", "X3", "X2.125"]);
  assert.ok(!texts.some((text) => text.includes("222") || text.includes("333")));
});

test("the ping reads its whole milliseconds, and a pushed balance reads after BALANCE : at once", async (t) => {
  const game = await open(t);
  await game.step(6);
  assert.match(await game.text("Ping"), /^\d+ ms$/);
  game.server.syncBalance(12.5);
  await game.frames(2);
  assert.equal(await game.text("Balance"), "BALANCE : 12.5");
});

test("the music starts at half volume; each slider takes effect at once and is kept for the next visit", async (t) => {
  await checkSoundLevelsKept(await open(t));
});

test("the exit question's No closes it through its swell to 1.1 and does nothing more", async (t) => {
  const game = await open(t, 100);
  await game.back();
  await game.untilVisible("QuitPopup");
  await game.step(1);
  const requests = game.server.requests.length;
  await game.tap("QuitPopup/No");
  let swell = 0;
  while (await game.visible("QuitPopup")) {
    swell = Math.max(swell, (await game.node("QuitPopup")).scale.x);
    await game.frames(1);
  }
  assert.ok(swell >= 1.1 - 1e-3, `${swell}`);
  await game.step(2);
  assert.equal(await game.isInGame(), true);
  assert.equal(game.server.requests.length, requests);
  assert.ok(await game.tappable("Spin"));
});

test("stars rain while the win-type popup is up and are all gone as it closes", async (t) => {
  const game = await launch(t, "SL_TIKO");
  game.server.force("mega");
  await game.tap("Spin");
  await game.untilVisible("WinTypePopup/mega-win", { within: 60 });
  await game.step(0.5);
  const stars = async () => (await game.node("WinTypePopup/StarRain")).stars;
  assert.ok((await stars()) > 0, `stars: ${await stars()}`);
  await game.until(async () => (await game.node("WinTypePopup")).alpha < 0.99, { within: 60, every: 1 / 60 });
  assert.equal(await stars(), 0);
  await game.rest({ within: 100 });
});

test("the total of a win pops to 1.2 of its size in 0.15 s and settles back in 0.1 s", async (t) => {
  const game = await open(t, 100);
  game.server.force("lines");
  await game.tap("Spin");
  await game.untilVisible("TotalWin", { every: 0 });
  const scales = [];
  for (let look = 0; look < 8; look++, await game.step(0.05)) scales.push((await game.node("TotalWin")).scale.x);
  near(Math.max(...scales), 1.2, 0.02);
  near(scales.indexOf(Math.max(...scales)) * 0.05, 0.15, 0.03);
  assert.deepEqual(scales.slice(-3), [1, 1, 1]);
});

test("pings that go unanswered before the first init count no misses: no reconnection popup, no disconnect", async (t) => {
  const game = await prepare(t, "SL_TIKO", {
    before: (server) => {
      server.fault("game:init", { silence: true });
      server.fault("game:ping", { silence: true });
    },
  });
  await game.enter({ ready: false });
  await game.step(16);
  assert.equal(await game.visible("ReconnectPopup"), false);
  assert.equal(await game.visible("DisconnectPopup"), false);
  assert.ok(!game.log.some(({ text }) => text.includes("Max pongs missed")));
});

test("on a phone the rules' and guide's scroll areas take the design's height of each layout and glide to it", async (t) => {
  const game = await launch(t, "SL_TIKO");
  await checkPagesOfDesignHeight(game);
});

test("the cells of a win start their animation together and keep showing the same frame", async (t) => {
  const game = await open(t, 100);
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix = [
        ["3", "7", "0"],
        ["2", "2", "2"],
        ["3", "9", "0"],
      ];
      answer.payload.winningLines[0].matchedPositions = [0, 1, 2].map((col) => ({ row: 1, col }));
    },
    times: 1,
  });
  await game.play("lines");
  for (let step = 0; step < 6; step++) {
    const frames = (await game.nodes("WinBoxes/WinBox/Frames")).filter(({ visible }) => visible);
    assert.equal(frames.length, 3);
    assert.equal(new Set(frames.map(({ frame }) => frame)).size, 1, frames.map(({ frame }) => frame).join(", "));
    await game.step(0.13);
  }
});

test("the tension frame and its sound come as the middle reel begins to stop, with its stop sound, never with the first", async (t) => {
  const game = await open(t, 100);
  game.server.force("twin dials");
  game.server.fault("SPIN", columns([0, 10, 0], [0, 12, 0], [0, 10, 0]));
  await game.tap("Spin");
  const before = stops(game);
  const tension = () => game.sounds.filter(({ clip }) => clip === "tension").length;
  await game.until(() => stops(game) === before + 1, { every: 0 });
  assert.deepEqual([await game.visible("TensionFrame"), tension()], [false, 0], "with the first reel's stop");
  const first = game.time;
  await game.until(() => game.visible("TensionFrame"), { every: 0 });
  near(game.time - first, 0.12, 1 / 60);
  assert.deepEqual([stops(game), tension()], [before + 2, 1], "on the frame of the middle reel's stop");
  await game.rest();
});

test("an answer without its matrix lands on its reels; without both it is told as an error and lands as blanks", async (t) => {
  const game = await open(t);
  const board = async () => {
    const seen = [];
    for (let reel = 0; reel < 3; reel++)
      seen.push(await strip(game, reel), ...(await game.nodes(`Reel${reel}/Cell`)).map(({ sprite }) => sprite));
    return seen;
  };
  game.server.force("loss");
  game.server.fault("SPIN", columns([0, 0, 0], [0, 0, 0], [0, 0, 0]));
  await game.tap("Spin");
  await atRest(game);
  const blanks = await board();
  game.server.force("loss");
  game.server.fault("SPIN", columns([3, 5, 8], [4, 6, 7], [5, 3, 6]));
  await game.tap("Spin");
  await atRest(game);
  const landed = await board();
  assert.notDeepEqual(landed, blanks);

  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) => {
      delete answer.matrix;
      answer.payload.reels = [
        ["3", "4", "5"],
        ["5", "6", "3"],
        ["8", "7", "6"],
      ];
    },
    times: 1,
  });
  await game.tap("Spin");
  await atRest(game);
  assert.deepEqual(await board(), landed, "the reels are read as the matrix would be");

  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) => {
      delete answer.matrix;
      answer.payload.reels = [];
    },
    times: 1,
  });
  const from = game.log.length;
  await game.tap("Spin");
  await atRest(game);
  assert.deepEqual(
    game.log
      .slice(from)
      .filter(({ level }) => level === "error")
      .map(({ text }) => text),
    ["Invalid server reels/matrix: sourceReels is null or empty"],
  );
  game.takeFaults();
  assert.deepEqual(await board(), blanks);
  await game.checkBalance();
});

test("a tall window of a desktop turns the interface and fits it as a layout of 1080 x 1920", async (t) => {
  const game = await open(t);
  await game.member("OrientationChange", "DeviceCheck", "desktop");
  for (const [width, height] of [
    [720, 1560],
    [1080, 2400],
    [900, 1200],
  ]) {
    await game.resize(width, height);
    await game.step(2);
    const scale = (await game.node("OC")).scale.x;
    assert.ok(Math.abs(scale - Math.min(width / 1080, height / 1920)) < 0.002, `${width}x${height}: ${scale}`);
    assert.equal(Math.round((((await game.node("OC/Stage")).rotation % 360) + 360) % 360), 270);
  }
});

test("a refused spin brings every reel to a stand at once on the last board, and nothing of the spin moves on", async (t) => {
  const game = await open(t);
  const board = async () => {
    const seen = [];
    for (let reel = 0; reel < 3; reel++)
      seen.push(await strip(game, reel), ...[6, 7, 8].map((cell) => sprite(game, reel, cell)));
    return Promise.all(seen);
  };
  game.server.force("lines");
  await game.tap("Spin");
  await atRest(game);
  await game.rest();
  await checkRefusalStandsOnLastBoard(game, board, { settle: atRest });
});

test("a popup opens to its sound, growing from nothing past its size to stand whole 0.3 s later", async (t) => {
  const game = await open(t, 100);
  await game.step(1);
  const heard = game.sounds.length;
  await game.back();
  await game.until(() => game.visible("QuitPopup"), { every: 0 });
  const opened = game.time;
  // The popup cue's sound.
  assert.deepEqual(
    game.sounds.slice(heard).map(({ clip }) => clip),
    ["open"],
  );
  const scale = async () => (await game.node("QuitPopup")).scale.x;
  assert.ok((await scale()) < 0.3, `${await scale()}`);
  let peak = 0;
  while (game.time - opened < 0.28) {
    await game.frames(1);
    peak = Math.max(peak, await scale());
  }
  assert.ok(peak > 1.02, `it eases out past its size: ${peak}`);
  await game.step(0.3 - (game.time - opened) + 0.02);
  near(await scale(), 1, 0.001);
});

test("details: the portrait jackpot plates float again from rest at every new portrait size, and rest in a wide window", async (t) => {
  const game = await open(t);
  const height = async () => {
    const [{ children }] = await game.tree("PortraitPanel/Jackpots", { inactive: true });
    return children.at(-1).position.y;
  };
  const rest = await height();
  await game.resize(...PORTRAIT);
  await game.step(1.2);
  assert.notEqual(await height(), rest, "the plate floats");
  await game.resize(PORTRAIT[0], PORTRAIT[1] - 120);
  await game.step(0.1);
  assert.equal(await height(), rest, "a new size starts the float again, the last plate after its stagger");
  await game.step(1.2);
  assert.notEqual(await height(), rest);
  await game.resize(...LANDSCAPE);
  await game.step(0.3);
  assert.equal(await height(), rest, "a wide window rests them");
});

test("details: a card's pay is written in at most three decimals, and one beside the last reel stands to its left", async (t) => {
  const edit = (init) => {
    const symbols = init.uiData.paylines.symbols;
    symbols[9].payout = 2.46912;
    symbols[8].payout = 6;
  };
  const game = await launch(t, "SL_TIKO", {
    before: (server) => {
      server.balance = 10;
      server.fault("game:init", { edit, times: 1 });
    },
  });
  game.server.fault("SPIN", columns([0, 9, 0], [0, 8, 0], [0, 9, 0]));
  await game.play("loss");
  const card = "SymbolInfoCard";
  await game.tap("Reel0/Cell7");
  assert.equal(await game.text(card), "X3   1.235");
  await game.tap("Reel1/Cell7");
  assert.equal(await game.text(card), "X3   3");
  await game.tap("Reel2/Cell7");
  const [{ box: shown }, { box: cell }] = [await game.node(card), await game.node("Reel2/Cell7")];
  assert.ok(
    shown.x + shown.width <= cell.x + 1,
    "beside the last reel the card stands to its left, clear of the symbol",
  );
});

test("details: an answer is read by its keys exactly as written: lines won under WinningLines are none", async (t) => {
  const game = await open(t);
  game.server.force("lines");
  game.server.fault("SPIN", {
    edit: (answer) => {
      assert.ok(answer.payload.winningLines.length > 0);
      answer.payload.WinningLines = answer.payload.winningLines;
      delete answer.payload.winningLines;
    },
    times: 1,
  });
  await game.tap("Spin");
  await atRest(game);
  await game.step(1);
  assert.deepEqual(
    (await game.nodes("WinBox")).filter(({ visible }) => visible),
    [],
  );
  await game.rest();
  await game.checkBalance();
});

test("details: a spin pressed again as it starts asks once and turns its reels once, its loop heard once", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", { delay: 1500, times: 1 });
  const [asked, heard] = [game.server.requests.length, game.sounds.length];
  await pressRapidly(game, "Spin");
  await game.step(0.3);
  const rising = await strip(game, 0);
  await pressRapidly(game, "Spin").catch(() => {});
  await game.frames(1);
  assert.ok((await strip(game, 0)) !== rising, "the first reel stood still");
  await atRest(game);
  assert.equal(game.server.requests.slice(asked).filter(({ type }) => type === "SPIN").length, 1);
  assert.equal(game.sounds.slice(heard).filter(({ clip }) => clip === "spin-loop").length, 1);
  await game.checkBalance();
});

test("details: in a tall window a device code names a phone by its keywords in any case, unless it says desktop", async (t) => {
  const game = await open(t);
  await game.resize(720, 1560);
  for (const [code, turn] of [
    ["SM-mb123", 0],
    ["iPhone15", 0],
    ["MOBILE", 0],
    ["Desktop-MB", 270],
    ["tablet", 270],
  ]) {
    await game.member("OrientationChange", "DeviceCheck", code);
    await game.step(1);
    assert.equal(Math.round((((await game.node("OC/Stage")).rotation % 360) + 360) % 360), turn, code);
  }
});

test("details: an init that cannot be read fails the start at once, and no music starts", async (t) => {
  const game = await prepare(t, "SL_TIKO", { before: (server) => server.fault("game:init", { malformed: true }) });
  await game.enter({ ready: false });
  const failed = await game.timeUntil(() => game.visible("ErrorPopup/text=Game failed to initialize."), { within: 30 });
  assert.ok(failed < 2, `the start failed ${failed} s in`);
  await game.step(1);
  assert.deepEqual(
    game.sounds.filter(({ loop, clip }) => loop && clip.endsWith("music")),
    [],
  );
});

/** Plays the red wheel alone to `value`, for a bonus and a round of `total`, up to its result waiting for the take. */
async function redDialUpToTake(game, value, total) {
  game.server.force("red dial");
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      Object.assign(payload.twinDialsBonus, { redWheelValue: value, redWheelStopIndex: -1, totalWinAmount: total });
      payload.winAmount = payload.grandTotalWin = payload.totalWin = total;
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilTappable("WheelSpin", { within: 30 });
  await game.tap("WheelSpin");
  await game.untilTappable("ResultBG/Take", { within: 30 });
}

test("details: with five lines a spin stakes five bets, while the big win and the wheels' bet row count one", async (t) => {
  const game = await launch(t, "SL_TIKO", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: (init) => (init.gameData.totalLines = 5), times: 1 });
    },
  });
  assert.equal(await game.text("Bet/Value"), "2.5");
  // A win of five bets, a fifth of what the spin staked, is a big one.
  game.server.force("big");
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      payload.winAmount = payload.grandTotalWin = payload.totalWin = payload.winningLines[0].payout = 2.5;
    },
    times: 1,
  });
  await game.tap("Spin");
  assert.equal(await game.text("Balance"), "BALANCE : 97.5");
  await game.until(async () => !(await game.visible("Stop")), { every: 0 });
  await game.step(0.5);
  assert.equal(await game.visible("WinTypePopup/big-win"), true);
  await game.rest();

  await redDialUpToTake(game, 5, 2.5);
  assert.deepEqual(await game.texts("ResultBG/ResultArea"), ["BET", "0.50", "×", "5"]);
  await game.tap("ResultBG/Take");
  await game.untilVisible("WinTypePopup/big-win", { within: 5 });
  await game.rest();
  await game.resize(...PORTRAIT);
  await game.step(0.5);
  assert.ok((await game.texts("PortraitPanel")).includes("TOTAL PAY : 2.5"));
});

test("details: a reel knocks twice for the wild of its column even where the line hides it, and once for the blue one", async (t) => {
  const game = await open(t, 100);
  const knocks = () => game.sounds.filter(({ clip }) => clip === "stop").length;
  for (const [reels, heard] of [
    // The red wild above a symbol on the line is not drawn: the filler takes its place.
    [
      [
        [1, 5, 0],
        [0, 6, 0],
        [4, 6, 7],
      ],
      4,
    ],
    [
      [
        [3, 2, 8],
        [0, 6, 0],
        [4, 6, 7],
      ],
      3,
    ],
  ]) {
    game.server.force("loss");
    game.server.fault("SPIN", columns(...reels));
    const before = knocks();
    await game.tap("Spin");
    await atRest(game);
    assert.equal(knocks() - before, heard, JSON.stringify(reels[0]));
    await game.rest();
  }
});

test("details: a press of 2.9 s on the spin button spins, and one of 3 s opens the autoplay panel", async (t) =>
  checkSpinHold(await open(t, 100), "AutoPlayPanel"));

test("details: the host's word of lost focus silences the game, and a minute of it closes the link", async (t) => {
  const game = await open(t, 100);
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(1);
  assert.deepEqual(
    (await game.playing()).filter(({ volume }) => volume > 0),
    [],
  );
  await game.step(58);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.untilVisible("DisconnectPopup/text=Please restart the game.", { within: 3 });
  await game.member("UIManager", "OnFocusChanged", "1");
  await game.step(0.5);
  assert.ok((await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0));
});

test("details: a press on the win-type popup ends its count at once and closes it half a second later; a second one at once", async (t) => {
  const game = await open(t, 10000);
  await game.tap("BetPlus");
  game.server.force("mega");
  game.server.fault("SPIN", {
    edit: (answer) => (answer.payload.winAmount = answer.payload.grandTotalWin = answer.payload.totalWin = 1234.5),
    times: 1,
  });
  await game.tap("Spin");
  await game.untilVisible("WinTypePopup/Plate/Amount", { within: 30, every: 0 });
  await game.step(0.1);
  await game.tap("WinTypePopup");
  await game.frames(1);
  assert.equal(await game.text("WinTypePopup/Plate/Amount"), "1,234.50");
  near(await game.timeUntil(async () => !(await game.visible("WinTypePopup")), { every: 0 }), 0.5 + 0.25, 0.06);
  await game.rest();
  game.server.force("mega");
  await game.tap("Spin");
  await game.untilVisible("WinTypePopup/Plate/Amount", { within: 30, every: 0 });
  await game.step(0.45);
  await game.tap("WinTypePopup");
  near(await game.timeUntil(async () => !(await game.visible("WinTypePopup")), { every: 0 }), 0.25, 0.04);
  await game.rest();
});

test("details: after the wheels a big win's popup plays over the wheels' tune, and the game's own comes back as it closes", async (t) => {
  const game = await open(t, 100);
  const tune = async () =>
    (await game.playing()).filter(({ loop, clip }) => loop && clip.endsWith("music")).map(({ clip }) => clip);
  await game.until(async () => (await tune()).length > 0);
  await redDialUpToTake(game, 10, 5);
  await game.tap("ResultBG/Take");
  await game.untilVisible("WinTypePopup/mega-win", { within: 5, every: 0 });
  assert.deepEqual(await tune(), ["feature-music"]);
  await game.untilHidden("WinTypePopup", { within: 5 });
  await game.frames(1);
  assert.deepEqual(await tune(), ["music"]);
  await game.rest();
});
