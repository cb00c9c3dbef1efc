import * as slot from "../../../kit/line_slot/player.mjs";
import { describe } from "node:test";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { impatientPresses } from "../../../tests/support/presses.mjs";
import { LANDSCAPE, ODD_WINDOWS } from "../../../tests/support/Client.mjs";
import { checkEdgeScenery, checkHighOrbClear, checkLandscapeSpotClear } from "../../../kit/widgets/testing.mjs";
import { jadeDisc } from "./art.mjs";
import { drawnLines, laterInitLightsItsCells, lowBalanceOverPanels } from "../../../kit/line_slot/scenarios.mjs";
import { checkLauncherTurnsBothWays, stageTurn } from "../../../kit/orientation/scenarios.mjs";

const { clipsOf, litCells, near, sentTexts, sliceAtPointer, spin, timeToHide, timeToShow, topRow } = slot;
const start = (t, balance = 1000) => launch(t, "SL_ZIJO", { before: (server) => (server.balance = balance) });
const bets = async (game) => [await game.text("LineBet/Value"), await game.text("TotalBet/Value")];
/** A reel loops at least three cells above its place, and lands from less than two. */
const isTurning = async (game, reel) => (await game.node(`Window/Reel${reel}`)).position.y > 500;
const timeToStop = (game, reel) => game.timeUntil(async () => !(await isTurning(game, reel)));

test("bets wrap, and a round keeps its times, which turbo shortens after the answer", async (t) => {
  const game = await start(t, 100);
  assert.deepEqual(await bets(game), ["0.10", "2.00"]);
  await game.tap("BetMinus");
  assert.deepEqual(await bets(game), ["0.50", "10.00"]);
  await game.tap("BetPlus");

  await spin(game, "loss");
  near(await game.timeUntil(() => isTurning(game, 4)), 0.4);
  assert.equal(await game.balanceText(), "100.000");
  near(await game.timeUntil(() => game.server.requests.length), 0.1);
  assert.deepEqual(sentTexts(game), ['{"type":"SPIN","payload":{"betIndex":0}}']);
  near(await timeToStop(game, 0), 0.5);
  assert.ok((await game.shownBalance()) > 98 && (await game.shownBalance()) < 100);
  near(await timeToStop(game, 4), 0.8);
  await game.rest();
  assert.deepEqual([await game.balanceText(), await game.text("Win/Value")], ["98.000", "0.000"]);

  await spin(game, "loss");
  await game.tap("Stop");
  await game.until(() => game.server.requests.length === 2);
  await timeToStop(game, 0);
  near(await timeToStop(game, 4), 4 / 60, 0.02);
  await game.rest();

  // Turbo shortens only the wait after the answer, and has no stop button.
  await game.tap("Turbo");
  await spin(game, "loss");
  await game.until(() => game.server.requests.length === 3);
  assert.ok(!(await game.visible("Stop")));
  near(await timeToStop(game, 0), 0.03, 0.03);
  near(await timeToStop(game, 4), 0.8);
});

test("a round, a press and the wheel each sound; the sound switch and a loss of focus silence them", async (t) => {
  const game = await start(t);
  const play = (outcome) => clipsOf(game, () => game.play(outcome));
  const wheel = (prize) => ["spin", "spin-loop", "bonus-music", "wheel-turn", prize, "music"];
  for (const [outcome, clips] of [
    ["one line", ["spin", "spin-loop", "win"]],
    ["loss", ["spin", "spin-loop"]],
    ["wheel", wheel("fanfare")],
    ["wheel without prize", wheel("lose")],
  ])
    assert.deepEqual(await play(outcome), clips, outcome);
  assert.deepEqual(await clipsOf(game, () => game.tap("BetPlus")), ["click"]);

  const switchSound = () =>
    game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Sound", "SettingsPopup/Close", "MenuClose");
  await switchSound();
  await game.focus(false);
  await game.focus(true);
  assert.deepEqual(await play("one line"), [], "the switch outlasts a loss of focus");
  await switchSound();
  assert.deepEqual(await play("one line"), ["spin", "spin-loop", "win"]);

  await game.focus(false);
  const before = game.sounds.length;
  await game.play("one line");
  assert.deepEqual([...new Set(game.sounds.slice(before).map(({ volume }) => volume))], [0]);
});

test("a short balance opens its popup and sends nothing", async (t) => {
  const game = await start(t, 1.999);
  await game.tapThrough("LowBalancePopup/Ok", "AutoSpin", "LowBalancePopup/Ok", "Spin");
  assert.ok(await game.visible("LowBalancePopup"));
  await game.step(2);
  assert.equal(game.server.requests.length, 0);
  assert.ok(!(await game.visible("AutoSpinStop")));
});

test("a win lights as many cells as it has positions, and a button previews its line", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.wins = [{ line: 1, positions: [9, 9, 9] }]) });
  await game.play("one line");
  assert.deepEqual(await litCells(game), ["0,0", "0,1", "0,2"]);
  await game.hover("LineButton3");
  assert.deepEqual([await game.visible("Lines/Line2"), await game.visible("Lines/Line3")], [true, true]);
  await game.hover("Spin");
  assert.deepEqual([await game.visible("Lines/Line2"), await game.visible("Lines/Line3")], [true, false]);
});

test("tiers start at 10, 15 and 20 total bets, after a jackpot's own popup", async (t) => {
  const game = await start(t);
  const tier = async () => (await game.node("WinPopup/Tier")).sprite;
  await spin(game, "one line", { total: 19.99 });
  await game.untilTappable("Spin", { within: 3 });

  await spin(game, "one line", { total: 20 });
  await timeToShow(game, "WinPopup");
  assert.equal(await tier(), "tier/big");
  await game.step(4);
  assert.notEqual(await game.text("WinPopup/Amount"), "20.000");
  await game.step(1.05);
  assert.equal(await game.text("WinPopup/Amount"), "20.000");
  near(await timeToHide(game, "WinPopup"), 0.95);

  for (const [total, name] of Object.entries({ 30: "tier/huge", 40: "tier/mega" })) {
    await game.rest();
    await spin(game, "one line", { total: Number(total) });
    await game.untilVisible("WinPopup");
    assert.equal(await tier(), name);
    await game.tap("WinPopup/Skip");
    await game.untilTappable("Spin", { within: 0.2 });
  }

  await spin(game, "jackpot with tier");
  await game.untilVisible("WinPopup");
  assert.equal(await tier(), "tier/jackpot");
  await game.tap("WinPopup/Skip");
  await game.step(0.1);
  assert.match(await tier(), /big|huge|mega/);
});

test("the wheel starts itself and stops on the server's slice; one that it lacks skips it", async (t) => {
  const game = await start(t);
  await game.tap("BetPlus");
  for (const slice of [0, 3, 5]) {
    await spin(game, "wheel", { slice });
    await timeToShow(game, "BonusPanel");
    assert.deepEqual((await game.texts("BonusPanel/Prize")).slice(0, 4), ["1", "NO \nBONUS", "2", "NO \nBONUS"]);
    near(await timeToShow(game, slice === 3 ? "WheelLose" : "WheelWin"), 2.5, 0.6);
    await game.step(1.5);
    assert.equal((await sliceAtPointer(game, 8)).slice, slice);
    near(await timeToHide(game, "BonusPanel"), 1.5);
    await game.rest();
  }
  game.server.fault("SPIN", { edit: ({ bonus }) => (bonus.BonusSpinStopIndex = 8) });
  await spin(game, "wheel");
  await game.untilTappable("Spin", { within: 4 });
  await game.checkBalance();
});

test("free spins interrupt auto spin, cost nothing, add up, and hand back to it", async (t) => {
  const game = await start(t);
  const { server } = game;
  server.force("free spins", { spins: 3 });
  for (let round = 0; round < 4; round++) server.force("loss");
  await game.tap("AutoSpin");
  await timeToShow(game, "FreeSpinPopup");
  await game.step(0.5);
  assert.equal(await game.text("FreeSpinPopup/Message"), "3 Free spins awarded.");
  near(await timeToHide(game, "FreeSpinPopup"), 1.5);
  for (const left of [2, 1, 0]) {
    await game.until(() => server.requests.length === 4 - left);
    assert.deepEqual([await game.text("FreeSpinBoard/Value"), await game.balanceText()], [`${left}`, "998.000"]);
  }
  await game.until(() => server.requests.length === 5);
  await game.tap("AutoSpinStop");
  await game.rest();
  assert.deepEqual([server.requests.length, await game.balanceText()], [5, "996.000"]);

  server.force("free spins", { spins: 4 });
  await spin(game, "free spins", { spins: 10 });
  await game.tapThrough("FreeSpinPopup/Start");
  await game.untilHidden("FreeSpinPopup", { within: 0.1 });
  await game.untilVisible("FreeSpinPopup/Message");
  assert.equal(await game.text("FreeSpinPopup/Message"), "10 Free spins awarded.");
  await game.untilHidden("FreeSpinPopup");
  assert.equal(await game.text("FreeSpinBoard/Value"), "12");
});

test("the log tells each spin's bet index before its request, the spins that an award adds, and each reported size", async (t) => {
  const game = await start(t);
  // The size that the launcher reports as the game starts is read a second later.
  await game.step(1.1);
  const from = game.log.length;
  const logged = () =>
    game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => /^(current bet|JSON data sent|Received Dimensions|\d+$)/.test(text));
  await game.tap("BetPlus");
  game.server.force("free spins", { spins: 3 });
  await game.tap("Spin");
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  const request = 'JSON data sent: {"type":"SPIN","payload":{"betIndex":1}}';
  assert.deepEqual(logged(), ["current bet is 1", request, "3"]);
  await game.rest({ within: 60 });
  assert.deepEqual(logged().slice(3), Array(3).fill(["current bet is 1", request]).flat());

  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(1.1);
  assert.equal(logged().at(-1), "Received Dimensions - Width: 1080, Height: 1920");
});

test("a result that cannot be used ends the round, and auto spin, on the old symbols", async (t) => {
  const game = await start(t);
  await game.play("loss");
  const before = await topRow(game);
  const faults = [
    { malformed: true },
    { refuse: "No" },
    { edit: (answer) => delete answer.jackpot },
    { edit: (answer) => delete answer.freeSpin },
    { edit: ({ matrix }) => matrix.pop() },
    { edit: ({ matrix }) => (matrix[2][4] = "15") },
  ];
  for (const fault of faults) {
    game.server.fault("SPIN", { ...fault, times: 1 });
    await game.tap("AutoSpin");
    await game.rest({ within: 3 });
    assert.deepEqual(await topRow(game), before);
    // The answer that could not be read is told.
    if (fault.malformed) await game.tap("ErrorPopup/Ok");
  }
  await game.checkBalance();
});

test("the link logs its hand-off, set-up, a true socket state, the server's ExitUser and each step out", async (t) => {
  const game = await start(t);
  await slot.checkNoticesLog(game, ["my state is True"]);
  await slot.checkLinkLog(game, {
    told: [
      slot.handOffLine,
      ...slot.setUpLines,
      "{init}",
      "[SOCKET] Background timeout — closing connection",
      ...slot.wayOutLines,
    ],
    untold: ["Balance Sync", "Dispose my Socket"],
    away: slot.awayByHost(game),
  });

  const other = await start(t);
  other.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await other.step(0.5);
  assert.equal(other.log.filter(({ text }) => text === "Dispose my Socket").length, 1);
});

test("the heap of ingots stands at the backdrop's edges only in windows wide enough to show it whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_ZIJO"), { selector: "Scenery" });
});

test("in windows narrower than 16:9 the bare backdrop's jade disc stands whole, clear of the readouts and the buttons", async (t) => {
  await checkHighOrbClear(await launch(t, "SL_ZIJO"), { selector: "Scenery", piece: "jade disc" });
});

test("the free-spin board keeps as far in from the window's sides as the bar in every shape of window", async (t) => {
  // Each new size is fitted a second and a half after it is reported.
  await slot.checkFreeSpinBoardInWindow(await start(t), { settle: 2 });
});

test("the free-spin board stands the bar's margin clear of the line buttons in every shape of window", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinBoard", { within: 20 });
  const crowded = [];
  for (const [width, height] of [[1920, 1080], [1280, 720], LANDSCAPE, ...Object.values(ODD_WINDOWS)]) {
    await game.resize(width, height);
    await game.step(2);
    const board = (await game.node("FreeSpinBoard")).box;
    for (let line = 1; line <= 20; line++) {
      const button = (await game.node(`LineButtons/LineButton${line}`)).box;
      const gap = Math.max(
        button.x - board.x - board.width,
        board.x - button.x - button.width,
        button.y - board.y - board.height,
        board.y - button.y - button.height,
      );
      if (gap < slot.barMargin(width, height))
        crowded.push(`line ${line} in ${width}x${height}: ${Math.round(gap)} px`);
    }
  }
  assert.deepEqual(crowded, []);
  await game.rest({ within: 200 });
  await game.checkBalance();
});

test("a double press stakes once, bet presses while the round is out change nothing, and leaving then reopens clean", (t) =>
  impatientPresses(t, "SL_ZIJO", { start: "Spin", bets: ["BetPlus", "BetMinus", "MaxBet"], bet: "TotalBet/Value" }));

describe("the wheel", () => {
  test("the wheel's prizes are its values times the line bet of the moment, no prize reading NO BONUS", async (t) => {
    const game = await start(t);
    for (const [presses, prizes] of [
      [0, ["0.5", "NO \nBONUS", "1", "NO \nBONUS", "10", "4", "25", "6"]],
      [2, ["2.5", "NO \nBONUS", "5", "NO \nBONUS", "50", "20", "125", "30"]],
    ]) {
      for (let press = 0; press < presses; press++) await game.tap("BetPlus");
      await spin(game, "wheel", { slice: 1 });
      await timeToShow(game, "BonusPanel");
      assert.deepEqual(await game.texts("BonusPanel/Prize"), prizes);
      await timeToShow(game, "WheelLose");
      await game.rest();
    }
  });

  test("free spins won by hand after a stopped auto spin hand back the controls, not auto spin", async (t) => {
    const game = await start(t);
    const { server } = game;
    // The award, its free spin, and the auto spin that it hands back to.
    server.force("free spins", { spins: 1 });
    server.force("loss");
    server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => server.requests.length === 3, { within: 60 });
    await game.tap("AutoSpinStop");
    await game.rest();
    const stopped = server.requests.length;

    server.force("free spins", { spins: 1 });
    server.force("loss");
    await game.tap("Spin");
    await game.until(() => server.requests.length === stopped + 2, { within: 30 });
    await game.untilHidden("FreeSpinBoard", { within: 30 });
    await game.untilTappable("Spin", { within: 10 });
    await game.step(5);
    assert.deepEqual(
      [server.requests.length, await game.tappable("Spin"), await game.visible("AutoSpinStop")],
      [stopped + 2, true, false],
    );
  });
});

test("the great jade disc stands whole and under nothing in every wide window that shows it", async (t) => {
  const windows = [LANDSCAPE, [1280, 720], [1920, 1080], ODD_WINDOWS["wide phone"]];
  await checkLandscapeSpotClear(await start(t), jadeDisc, windows, { selector: "Scenery", piece: "jade disc" });
});

describe("details of the paytable, auto spin's pace, the short balance and the win popup's skip", () => {
  test("auto spin waits 1.2 s after a win and 0.2 s after a loss", async (t) => {
    const game = await start(t);
    for (const outcome of ["loss", "loss", "one line", "loss"]) game.server.force(outcome);
    await game.tap("AutoSpin");
    const asked = [];
    for (const deadline = game.time + 60; asked.length < 4 && game.time < deadline; await game.step(1 / 60))
      if (game.server.requests.length > asked.length) asked.push(game.time);
    await game.tap("AutoSpinStop");
    const [afterLoss, afterWin] = [asked[2] - asked[1], asked[3] - asked[2]];
    near(afterWin - afterLoss, 1, 0.05);
    await game.rest();
  });

  test("the paytable writes only the counts that pay, a line break before each after the first, and keeps to the bet", async (t) => {
    const edit = ({ uiData }) => {
      const [ten, jack, queen] = uiData.paylines.symbols;
      Object.assign(ten, { multiplier: [0, 0, 10] });
      Object.assign(jack, { multiplier: [75, 0, 0] });
      Object.assign(queen, { multiplier: [0, 0, 0] });
    };
    const game = await launch(t, "SL_ZIJO", { before: (server) => server.fault("game:init", { edit }) });
    const pays = async () => {
      await game.tapThrough("MenuOpen", "Menu/Paytable");
      await game.untilVisible("PaytablePopup");
      const texts = [];
      for (const index of [0, 1, 2, 3]) texts.push(await game.text(`Pays${index}/Text`));
      await game.tapThrough("PaytablePopup/Close", "MenuClose");
      return texts;
    };
    const wanted = ["\n3x - 10x", "5x - 75x", "", "5x - 125x\n4x - 40x\n3x - 15x"];
    assert.deepEqual(await pays(), wanted);
    await game.tap("BetPlus");
    assert.deepEqual(await pays(), wanted);
  });

  test("a sync below the total bet between rounds opens the low-balance popup; a short spin gives its button back after 1 s", async (t) => {
    const game = await start(t);
    game.server.syncBalance(1.999);
    await game.untilVisible("LowBalancePopup", { within: 1 });
    await game.tap("LowBalancePopup/Ok");
    await game.tap("Spin");
    assert.ok(await game.visible("LowBalancePopup"));
    // Only the spin button is held back meanwhile.
    await game.step(0.8);
    assert.deepEqual(
      [(await game.node("Spin")).interactable, (await game.node("BetPlus")).interactable],
      [false, true],
    );
    await game.step(0.4);
    assert.equal((await game.node("Spin")).interactable, true);
    assert.equal(game.server.requests.length, 0);
  });

  test("the win popup's skip closes it at once with one click, and no timed close comes after", async (t) => {
    const game = await start(t);
    await spin(game, "one line", { total: 20 });
    await timeToShow(game, "WinPopup");
    await game.step(1);
    const clicks = () => game.sounds.filter(({ clip }) => clip === "click").length;
    const before = clicks();
    await game.tap("WinPopup/Skip");
    await game.frames(2);
    assert.deepEqual([await game.visible("WinPopup"), clicks() - before], [false, 1]);
    await game.step(6);
    assert.equal(clicks() - before, 1);
  });

  test("the win cuts the spin's loop off", async (t) => {
    const game = await start(t);
    await spin(game, "one line");
    await game.until(async () => (await game.playing()).some(({ clip }) => clip === "win"), { within: 10, every: 0 });
    assert.deepEqual(
      (await game.playing()).filter(({ clip }) => clip === "spin-loop"),
      [],
    );
    await game.rest();
  });
});

describe("a short balance at the maximum bet, and a scatter pay", () => {
  test("maximum bet above the balance opens nothing until the spin, which then sends nothing", async (t) => {
    const game = await start(t, 5);
    await game.tap("MaxBet");
    assert.deepEqual(await bets(game), ["0.50", "10.00"]);
    await game.step(1);
    assert.equal(await game.visible("LowBalancePopup"), false);
    await game.tap("Spin");
    await game.untilVisible("LowBalancePopup", { within: 1 });
    await game.step(1);
    assert.equal(game.server.requests.length, 0);
    assert.equal(await game.balanceText(), "5.000");
  });

  test("a scatter pay draws no line and stills the win: only the scatters move, and the win text keeps its size", async (t) => {
    const game = await start(t);
    await game.play("scatter");
    const cells = async () => {
      const found = [];
      for (let reel = 0; reel < 5; reel++)
        for (let row = 0; row < 3; row++) found.push(await game.node(`Window/Reel${reel}/Cell${row}/Symbol`));
      return found;
    };
    const before = await cells();
    await game.step(0.5);
    const after = await cells();
    const moving = after.filter((cell, index) => cell.frame !== before[index].frame).map(({ sprite }) => sprite);
    const scatters = after.filter(({ sprite }) => sprite === "symbol/12").length;
    assert.ok(scatters >= 3);
    assert.deepEqual(moving, Array(scatters).fill("symbol/12"));
    assert.deepEqual(await drawnLines(game, 20), []);
    assert.equal((await game.node("Win/Value")).scale.x, 1);
    assert.ok(Number(await game.text("Win/Value")) > 0);
    assert.equal(await slot.isPlaying(game, "win"), false);
  });

  test("a low balance told while the paytable or the settings are open closes them for its popup", async (t) => {
    const game = await start(t);
    await lowBalanceOverPanels(game, { keepsPanel: false });
  });

  test("auto spin keeps the spin, max bet, auto and bet buttons locked, and leaves turbo and its stop free", async (t) => {
    const game = await start(t);
    await game.tap("AutoSpin");
    await game.until(() => game.server.requests.length === 2, { within: 10 });
    const interactable = async (names) => {
      const states = [];
      for (const name of names) states.push((await game.node(name)).interactable);
      return states;
    };
    assert.deepEqual(await interactable(["Spin", "MaxBet", "AutoSpin", "BetMinus", "BetPlus"]), Array(5).fill(false));
    assert.deepEqual(await interactable(["Turbo", "AutoSpinStop"]), [true, true]);
    await game.tap("AutoSpinStop");
    await game.rest();
  });

  test("auto spin stopped during a spin plays that spin out, its popup included, and hands the controls back as it ends", async (t) => {
    const game = await start(t);
    game.server.force("one line", { total: 20 });
    await game.tap("AutoSpin");
    await game.until(() => game.server.requests.length === 1, { within: 1 });
    await game.tap("AutoSpinStop");
    await game.untilVisible("WinPopup", { within: 5 });
    assert.equal((await game.node("Spin")).interactable, false);
    await game.untilHidden("WinPopup", { within: 7 });
    near(await game.timeUntil(async () => (await game.node("Spin")).interactable), 0, 0.05);
    await game.step(2);
    assert.equal(game.server.requests.length, 1);
    await game.checkBalance();
  });
});

describe("the wheel's and the jackpot's moments", () => {
  test("the wheel comes 1 s after the round settles and turns 1 s later; its popup grows over 1 s, then the big win's", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = 20), times: 1 });
    await spin(game, "wheel", { slice: 0 });
    await game.until(() => game.server.requests.length === 1);
    await game.until(async () => !(await isTurning(game, 4)), { every: 1 / 60 });
    // The last reel's landing of 0.5 s and the rest of 0.1 s settle the round.
    near(await game.timeUntil(() => game.visible("BonusPanel"), { every: 1 / 60 }), 0.6 + 1, 0.05);
    const turns = async () => (await game.playing()).some(({ clip }) => clip === "wheel-turn");
    near(await game.timeUntil(turns, { every: 1 / 60 }), 1, 0.05);
    await game.untilVisible("WheelWin", { within: 5, every: 1 / 60 });
    const scale = async () => (await game.node("WheelWin")).scale.x;
    assert.ok((await scale()) < 0.1);
    await game.step(0.5);
    assert.ok((await scale()) > 0.2 && (await scale()) < 1);
    await game.step(0.55);
    near(await scale(), 1, 0.01);
    await game.untilHidden("BonusPanel", { within: 5, every: 1 / 60 });
    near(await game.timeUntil(() => game.visible("WinPopup"), { every: 1 / 60 }), 0, 0.05);
    assert.equal((await game.node("WinPopup/Tier")).sprite, "tier/big");
  });

  test("a jackpot's popup comes 1 s after the round settles, and its timed close clicks once for the tier's", async (t) => {
    const game = await start(t);
    await spin(game, "jackpot with tier");
    await game.until(() => game.server.requests.length === 1);
    await game.until(async () => !(await isTurning(game, 4)), { every: 1 / 60 });
    near(await game.timeUntil(() => game.visible("WinPopup"), { every: 1 / 60, within: 10 }), 0.6 + 1, 0.1);
    const tier = async () => (await game.node("WinPopup/Tier")).sprite;
    assert.equal(await tier(), "tier/jackpot");
    const closing = () => game.until(async () => (await tier()) !== "tier/jackpot", { within: 7 });
    const clips = await clipsOf(game, closing, { frames: 2 });
    assert.deepEqual(
      clips.filter((clip) => clip === "click"),
      ["click"],
    );
  });
});

describe("a previewed line, the focus reports and the disconnection over the paytable", () => {
  test("a line button's preview takes the line of the button before it away", async (t) => {
    const game = await start(t);
    await game.hover("LineButton3");
    assert.equal(await game.visible("Lines/Line3"), true);
    await game.hover("LineButton7");
    assert.deepEqual([await game.visible("Lines/Line3"), await game.visible("Lines/Line7")], [false, true]);
  });

  test("two reports of a lost focus and one of its return give back the switches as they were; any report but 1 is a loss", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Music", "SettingsPopup/Close", "MenuClose");
    const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume;
    const click = async () => {
      const from = game.sounds.length;
      await game.tap("BetPlus");
      return game.sounds.slice(from).find(({ clip }) => clip === "click")?.volume;
    };
    assert.equal(await music(), 0);
    const heard = await click();
    assert.ok(heard > 0);
    await game.member("UIManager", "OnFocusChanged", "0");
    await game.member("UIManager", "OnFocusChanged", "0");
    await game.step(0.1);
    await game.member("UIManager", "OnFocusChanged", "1");
    await game.step(0.1);
    assert.deepEqual([await music(), await click()], [0, heard]);
    await game.member("UIManager", "OnFocusChanged", "true");
    await game.step(0.1);
    assert.equal(await click(), 0);
  });

  test("the disconnection popup puts an open paytable away", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("DisconnectPopup", { within: 15 });
    assert.equal(await game.visible("PaytablePopup"), false);
  });
});

describe("the menu's slide, the popups' clicks and what a free-spin award leaves open", () => {
  test("the menu slides its paytable 150 and its settings 300 out in 0.1 s with a click, and folds back as it clicks again", async (t) => {
    const game = await start(t);
    const y = async (item) => (await game.node(`Menu/${item}`)).position.y;
    const clicks = (clips) => clips.filter((clip) => clip === "click");
    const [paytable, settings] = [await y("Paytable"), await y("Settings")];
    assert.deepEqual(clicks(await clipsOf(game, () => game.tap("MenuOpen"))), ["click"]);
    await game.step(0.1);
    assert.deepEqual([(await y("Paytable")) - paytable, (await y("Settings")) - settings].map(Math.round), [150, 300]);
    assert.deepEqual(clicks(await clipsOf(game, () => game.tap("MenuClose"))), ["click"]);
    await game.step(0.05);
    assert.equal(await game.visible("Menu/Paytable"), true, "still out while it folds");
    await game.step(0.1);
    assert.deepEqual([await game.visible("Menu/Paytable"), await game.visible("MenuOpen")], [false, true]);
    assert.deepEqual([await y("Paytable"), await y("Settings")].map(Math.round), [paytable, settings].map(Math.round));
  });

  test("the settings' switches make no sound of their own, and an idle game that keeps its link clicks never", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Settings");
    for (const button of ["SettingsPopup/Music", "SettingsPopup/Sound", "SettingsPopup/Music", "SettingsPopup/Sound"])
      assert.deepEqual(await clipsOf(game, () => game.tap(button), { frames: 2 }), [], button);
    await game.tapThrough("SettingsPopup/Close", "MenuClose");
    await game.step(0.3);
    assert.deepEqual(await clipsOf(game, () => game.step(12)), []);
  });

  test("auto spin's stop button clicks", async (t) => {
    const game = await start(t);
    for (let round = 0; round < 3; round++) game.server.force("loss");
    await game.tap("AutoSpin");
    await game.step(0.5);
    const clips = await clipsOf(game, () => game.tap("AutoSpinStop"), { frames: 2 });
    assert.deepEqual(
      clips.filter((clip) => clip === "click"),
      ["click"],
    );
    await game.rest();
  });

  test("a free-spin award opens over the settings and the paytable and puts neither away", async (t) => {
    const game = await start(t);
    for (const panel of ["Settings", "Paytable"]) {
      game.server.fault("SPIN", { delay: 1500, times: 1 });
      await spin(game, "free spins", { spins: 1 });
      await game.step(0.3);
      await game.tapThrough("MenuOpen", `Menu/${panel}`);
      await game.untilVisible("FreeSpinPopup", { within: 10 });
      assert.equal(await game.visible(`${panel}Popup`), true, panel);
      await game.tapThrough(`${panel}Popup/Close`, "MenuClose");
      await game.rest({ within: 30 });
    }
  });
  test("a won round's total win swells to 1.5 and back until the next spin", async (t) => {
    await slot.checkWinSwell(await start(t), 1.5);
  });
});

describe("the music switch away, the free spins' pace and a line shown over a win", () => {
  test("a music switch made while the host has the game away sounds at once and is undone by the return", async (t) => {
    const game = await start(t);
    const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume ?? 0;
    const away = async (value) => {
      await game.member("UIManager", "OnFocusChanged", value);
      await game.step(0.1);
    };
    const switchMusic = () =>
      game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Music", "SettingsPopup/Close", "MenuClose");
    const heard = await music();
    assert.ok(heard > 0);
    await away("0");
    await switchMusic();
    await away("1");
    assert.equal(await music(), heard, "switched off while away, the music comes back");
    await switchMusic();
    await switchMusic();
    assert.equal(await music(), 0);
    await away("0");
    await switchMusic();
    assert.equal(await music(), heard, "switched on while away, it plays at once");
    await away("1");
    assert.equal(await music(), 0, "and the return silences it again");
  });

  test("free spins start 2 s after their popup, stop as their answer comes with no stop button, and pause as auto spin", async (t) => {
    const game = await start(t);
    const { server } = game;
    server.force("free spins", { spins: 2 });
    server.force("loss");
    server.force("loss");
    await game.tap("Spin");
    await game.untilVisible("FreeSpinPopup", { within: 10 });
    // The popup's 2 s, then the five reels' starts.
    near(await game.timeUntil(() => server.requests.length === 2, { within: 10 }), 2.5, 0.05);
    let stopShown = false;
    const landing = async () => {
      stopShown ||= await game.visible("Stop");
      return !(await isTurning(game, 0));
    };
    near(await game.timeUntil(landing, { within: 3 }), 2 / 60, 0.02);
    assert.equal(stopShown, false);
    // The stops and the last landing, 0.1 s, the pause of 0.2 s after a loss, and the starts.
    near(await game.timeUntil(() => server.requests.length === 3, { within: 10 }), 2.1 - 2 / 60, 0.05);
    await game.rest({ within: 20 });
  });

  test("a line button shows its line over a win's and takes only its own away; the next spin takes both", async (t) => {
    const game = await start(t);
    const shown = async () => {
      const lines = [];
      for (let line = 1; line <= 20; line++) if (await game.visible(`Lines/Line${line}`)) lines.push(line);
      return lines;
    };
    let answer;
    game.server.fault("SPIN", { edit: (sent) => (answer = sent), times: 1 });
    await game.play("one line");
    const won = answer.payload.wins[0].line + 1;
    const other = won === 3 ? 4 : 3;
    await game.hover(`LineButton${other}`);
    assert.deepEqual(
      await shown(),
      [other, won].sort((a, b) => a - b),
    );
    await game.hover("Spin");
    assert.deepEqual(await shown(), [won]);
    await game.hover(`LineButton${other}`);
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(0.1);
    await game.hover("BetPlus");
    assert.deepEqual(await shown(), []);
    await game.rest();
  });
});

test("details: the launcher reads the game as turning both ways, and lets the screen rotate", async (t) => {
  checkLauncherTurnsBothWays(await start(t));
});

test("a square size turns the game as a tall one does, a blank beside a number is read, and a burst applies its last size alone", async (t) => {
  const game = await start(t);
  await game.step(2);
  const size = (text) => game.member("OrientationChange", "SwitchDisplay", text);
  const read = () => game.log.filter(({ text }) => text.startsWith("Received Dimensions")).map(({ text }) => text);
  await size("1000,1000");
  await game.step(1.7);
  assert.equal(await stageTurn(game), -90);
  await size("2340, 1080");
  await game.step(1.7);
  assert.equal(await stageTurn(game), 0);
  const from = read().length;
  await size("1080,2340");
  await game.step(0.3);
  await size("1920,1080");
  await game.step(0.3);
  await size("1000,1000");
  await game.step(0.9);
  assert.equal(await stageTurn(game), 0, "nothing turns within the second after the last size");
  await game.step(0.8);
  assert.equal(Math.round(await stageTurn(game)), -90);
  assert.deepEqual(read().slice(from), ["Received Dimensions - Width: 1000, Height: 1000"]);
});

describe("the free spins' start button, a wheel inside a run, and the switches over the wheel", () => {
  test("the start button begins the run at once, and the popup's own time later adds no second run", async (t) => {
    const game = await start(t);
    const { server } = game;
    server.force("free spins", { spins: 3 });
    for (let round = 0; round < 3; round++) server.force("loss");
    await game.tap("Spin");
    await timeToShow(game, "FreeSpinPopup");
    await game.step(0.3);
    await game.tapThrough("FreeSpinPopup/Start");
    await game.until(() => server.requests.length === 2, { within: 1 });
    await game.untilHidden("FreeSpinBoard", { within: 10 });
    await game.rest();
    await game.step(3);
    assert.deepEqual([server.requests.length, await game.tappable("Spin")], [4, true]);
  });

  test("a wheel won in a free spin turns by itself, and the run asks again 1.2 s after it plus the reels' start", async (t) => {
    const game = await start(t);
    const { server } = game;
    server.force("free spins", { spins: 2 });
    server.force("wheel", { slice: 2 });
    server.force("loss");
    await game.tap("Spin");
    await game.untilVisible("BonusPanel", { within: 10 });
    assert.deepEqual(
      [await game.text("FreeSpinBoard/Value"), await game.visible("BonusPanel/WheelSpin")],
      ["1", false],
    );
    await game.untilHidden("BonusPanel", { within: 8, every: 1 / 60 });
    // The wheel's prize is a win; the reels then start 0.1 s apart before the request goes.
    near(await game.timeUntil(() => server.requests.length === 3, { every: 1 / 60 }), 1.2 + 0.5, 0.05);
    await game.rest();
    assert.deepEqual([server.requests.length, await game.tappable("Spin")], [3, true]);
  });

  test("the music switch silences the wheel's music alone, the sound switch its turning and its prize alone", async (t) => {
    const game = await start(t);
    const settings = (button) =>
      game.tapThrough("MenuOpen", "Menu/Settings", `SettingsPopup/${button}`, "SettingsPopup/Close", "MenuClose");
    const heard = async () =>
      Object.fromEntries((await game.playing()).filter(({ volume }) => volume > 0).map(({ clip }) => [clip, true]));
    for (const [button, turning, prize] of [
      ["Music", { "wheel-turn": true }, { fanfare: true }],
      ["Sound", { "bonus-music": true }, { "bonus-music": true }],
    ]) {
      await settings(button);
      await spin(game, "wheel", { slice: 0 });
      await timeToShow(game, "BonusPanel");
      await game.step(1.1);
      assert.deepEqual(await heard(), turning, `${button} off, the wheel turning`);
      await game.untilVisible("WheelWin", { within: 5, every: 1 / 60 });
      await game.frames(1);
      assert.deepEqual(await heard(), prize, `${button} off, the prize`);
      await game.rest();
      await settings(button);
    }
  });
});

test("the big win counts eased, three quarters at half time, and closes at 6 s on the whole amount", async (t) => {
  const game = await start(t);
  await spin(game, "big win");
  await game.untilVisible("WinPopup", { within: 10 });
  const amount = async () => Number((await game.node("WinPopup/Amount")).text);
  await game.step(2.5);
  const counted = await amount();
  await game.untilHidden("WinPopup", { within: 5 });
  const win = Number(await game.text("Win/Value"));
  near(counted / win, 0.75, 0.02);
  assert.equal(await amount(), win);
});

test("details: through a sleep the big win's close keeps the real clock, 6 s from its opening, and its count the game's", async (t) => {
  const game = await start(t);
  await spin(game, "big win");
  await game.untilVisible("WinPopup", { within: 10 });
  const amount = async () => Number((await game.node("WinPopup/Amount")).text);
  const clicks = () => game.sounds.filter(({ clip }) => clip === "click").length;
  await game.step(1);
  const before = clicks();
  await game.suspend(5.05);
  await game.frames(2);
  const win = Number(await game.text("Win/Value"));
  assert.deepEqual([await game.visible("WinPopup"), clicks() - before], [false, 1]);
  assert.ok((await amount()) / win < 0.6, `${await amount()} of ${win} counted by the close`);
  await game.rest();
});

test("the wheel turns from 359 degrees, a whole turn less one degree each second", async (t) => {
  const game = await start(t);
  await spin(game, "wheel", { slice: 0 });
  await game.until(async () => (await game.playing()).some(({ clip }) => clip === "wheel-turn"), { every: 1 / 60 });
  const angle = async () => (await game.node("BonusPanel/Wheel")).rotation;
  near(await angle(), 359, 0.5);
  await game.step(0.25);
  near(await angle(), 359 - 359 / 4, 1);
});

describe("the opening board and the wheel's own button", () => {
  test("the game opens on its fixed symbols, each moving until the first spin", async (t) => {
    const game = await launch(t, "SL_ZIJO");
    const grid = [
      [5, 5, 12, 5, 5],
      [10, 10, 10, 10, 10],
      [12, 12, 11, 12, 12],
    ];
    const cell = (row, reel) => `Window/Reel${reel}/Cell${row}/Symbol`;
    const looks = async () => {
      const shown = [];
      for (let row = 0; row < 3; row++)
        for (let reel = 0; reel < 5; reel++) {
          const { sprite, frame, scale } = await game.node(cell(row, reel));
          shown.push(`${sprite}|${frame}|${scale.x.toFixed(3)}`);
        }
      return shown;
    };
    const before = await looks();
    assert.deepEqual(
      before.map((look) => look.split("|")[0]),
      grid.flat().map((id) => `symbol/${id}`),
    );
    await game.step(0.3);
    const after = await looks();
    assert.equal(after.filter((look, index) => look === before[index]).length, 0, "every cell moves");
    await game.play("loss");
    await game.step(0.3);
    const rested = await looks();
    await game.step(0.3);
    assert.deepEqual(await looks(), rested, "the spin has stilled them");
  });

  test("the wheel's spin button stays hidden: the wheel turns by itself", async (t) => {
    const game = await start(t);
    await spin(game, "wheel", { slice: 2 });
    await game.untilVisible("BonusPanel", { within: 10 });
    for (let step = 0; step < 6; step++, await game.step(0.25))
      assert.equal(await game.visible("BonusPanel/WheelSpin"), false);
    await game.untilHidden("BonusPanel", { within: 10 });
  });
});

describe("the turbo switch, the wheel's leave and a win popup closing under the disconnection", () => {
  test("turbo clicks and lights its bolt white and moving, and back off grey at rest", async (t) => {
    const game = await start(t);
    const bolt = async () => {
      const { color, frame } = await game.node("Turbo/Icon");
      return [color, frame >= 0];
    };
    assert.deepEqual(await bolt(), ["#dbdbdbff", false]);
    assert.deepEqual(await clipsOf(game, () => game.tap("Turbo")), ["click"]);
    await game.step(0.3);
    assert.deepEqual(await bolt(), ["#ffffffff", true]);
    assert.deepEqual(await clipsOf(game, () => game.tap("Turbo")), ["click"]);
    assert.deepEqual(await bolt(), ["#dbdbdbff", false]);
  });

  test("the wheel leaves 3 s after it stops, and its music gives way to the game's as it goes", async (t) => {
    const game = await start(t);
    const music = async () =>
      (await game.playing()).filter(({ clip }) => clip.endsWith("music")).map(({ clip }) => clip);
    await spin(game, "wheel", { slice: 0 });
    await game.untilVisible("WheelWin", { within: 10, every: 1 / 60 });
    assert.deepEqual(await music(), ["bonus-music"]);
    near(await game.timeUntil(async () => !(await game.visible("BonusPanel")), { every: 1 / 60 }), 3, 0.05);
    assert.deepEqual(await music(), ["music"]);
    await game.rest();
    await game.checkBalance();
  });

  test("a win popup that closes under the disconnection popup leaves the backdrop to it", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { edit: (answer) => Object.assign(answer.payload, { winAmount: 24 }), times: 1 });
    await spin(game, "loss");
    await game.untilVisible("WinPopup", { within: 10 });
    await game.step(1);
    game.server.drop();
    await game.untilVisible("DisconnectPopup", { within: 1 });
    await game.untilHidden("WinPopup", { within: 6 });
    await game.step(0.1);
    assert.deepEqual([await game.visible("DisconnectPopup"), await game.visible("Popups/Backdrop")], [true, true]);
  });
});

test("a later init's pays replace the first one's on the paytable", async (t) => {
  const game = await launch(t, "SL_ZIJO");
  const pays = async () => {
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    const texts = [];
    for (const index of [0, 2]) texts.push(await game.text(`Pays${index}/Text`));
    await game.tapThrough("PaytablePopup/Close", "MenuClose");
    return texts;
  };
  assert.deepEqual(await pays(), ["5x - 75x\n4x - 25x\n3x - 10x", "5x - 100x\n4x - 30x\n3x - 10x"]);
  await slot.pushInitAgain(game, (init) => {
    for (const symbol of init.uiData.paylines.symbols)
      if (Array.isArray(symbol.multiplier)) symbol.multiplier = symbol.multiplier.map((pay) => pay * 2);
  });
  assert.deepEqual(await pays(), ["5x - 150x\n4x - 50x\n3x - 20x", "5x - 200x\n4x - 60x\n3x - 20x"]);
});

test("a later init leaves the chosen bet and its texts as they were, and the next spin sends that bet", async (t) => {
  const game = await start(t);
  await game.tap("BetPlus");
  const chosen = await bets(game);
  assert.deepEqual(chosen, ["0.20", "4.00"]);
  await slot.pushInitAgain(game, () => {});
  assert.deepEqual(await bets(game), chosen);
  await spin(game, "loss");
  await game.rest();
  assert.deepEqual(sentTexts(game).at(-1), '{"type":"SPIN","payload":{"betIndex":1}}');
  assert.deepEqual(await bets(game), chosen);
});

test("on the desktop a press and release of a line button leave its previewed line as it was", async (t) => {
  const game = await start(t);
  const on = await game.aim("LineButton3");
  await game.pointer("move", on);
  await game.frames(1);
  assert.equal(await game.visible("Lines/Line3"), true);
  await game.pointer("down", on);
  await game.pointer("up", on);
  await game.step(0.3);
  assert.equal(await game.visible("Lines/Line3"), true);
  await game.pointer("move", { x: 0, y: 0 });
  await game.frames(1);
  assert.equal(await game.visible("Lines/Line3"), false);
});

test("details: a return before the minute away stops the count and keeps the pings; the next stay away counts from its own start", async (t) => {
  const game = await start(t);
  const away = slot.awayByHost(game);
  const pings = () => game.server.received("ping").length;
  await away(true);
  await game.step(59);
  await away(false);
  const before = pings();
  await game.step(30);
  assert.equal(await game.visible("DisconnectPopup"), false);
  assert.ok(pings() > before, "the pings go on after the return");
  await away(true);
  await game.step(59);
  assert.equal(await game.visible("DisconnectPopup"), false, "59 s of the second stay is not yet a minute");
  await game.step(2.5);
  assert.equal(await game.visible("DisconnectPopup"), true);
});

test("keys that the server adds beyond the records', in the init and in a result, at any depth, change nothing", async (t) => {
  const more = (record) => Object.assign(record, { extra: 1, note: "new", nested: { deep: [1, 2] } });
  const game = await launch(t, "SL_ZIJO", {
    before: (server) => {
      server.balance = 1000;
      server.fault("game:init", {
        edit: (init) => {
          more(init);
          more(init.gameData);
          more(init.player);
        },
      });
    },
  });
  game.server.fault("SPIN", {
    edit: (answer) => {
      more(answer);
      more(answer.payload);
      answer.payload.wins.forEach(more);
      more(answer.player);
    },
    times: 1,
  });
  await game.play("one line");
  assert.ok((await litCells(game)).length > 0, "the line's cells light");
  assert.notEqual(await game.text("Win/Value"), "0.00");
  await game.checkBalance();
});

test("details: the wheel turns its 1 s before it stops, though the server's slice lies under the pointer as it sets off", async (t) => {
  const game = await start(t);
  await spin(game, "wheel", { slice: 0 });
  const turns = async () => (await game.playing()).some(({ clip }) => clip === "wheel-turn");
  await game.until(turns, { within: 15, every: 1 / 60 });
  assert.equal((await sliceAtPointer(game, 8)).slice, 0, "the slice is under the pointer at the start");
  near(await game.timeUntil(() => game.visible("WheelWin"), { every: 1 / 60 }), 1, 0.1);
});

test("the layout fits the scaler's 1920 x 1080 reference: 1080 high in a wide window, 1920 wide across a tall one", async (t) => {
  const game = await start(t);
  for (const [width, height, turn, across] of [
    [1600, 720, 0, 720 / 1080],
    [720, 1600, -90, 720 / 1080],
    [1280, 1280, -90, 1280 / 1920],
  ]) {
    await game.resize(width, height);
    await game.step(1.7);
    const stage = await game.node("OC/Stage");
    const shape = `${width} x ${height}`;
    const scale = (await game.node("OC")).scale.x;
    assert.ok(Math.abs(scale - across) < 0.001, `${shape}: drawn at ${scale}, not ${across}`);
    assert.ok(stage.size.x >= 1920 - 0.5 && stage.size.y >= 1080 - 0.5, `${shape}: ${JSON.stringify(stage.size)}`);
    assert.equal(await stageTurn(game), turn, shape);
  }
});

test("details: a later init's line table gives a win's cells, while its line is drawn as the first init gave it", async (t) => {
  await laterInitLightsItsCells(await start(t));
});

test("details: the server's alert, internal error and a socket error are told in their own words, and open nothing", async (t) => {
  const game = await start(t);
  const from = game.log.length;
  game.server.push("alert", "hello");
  game.server.push("internalError", "oops");
  game.server.socketError("boom");
  await game.step(0.5);
  assert.deepEqual(
    game.log.slice(from).map(({ text }) => text),
    ["Received alert with data: hello", "Received error with data: oops", "[ERROR] Socket error: boom"],
  );
  assert.ok(!(await game.visible("DisconnectPopup")));
});
