import { laterInitLightsItsCells } from "../../../kit/line_slot/scenarios.mjs";
import {
  checkAutoSpinAcrossFreeSpins,
  checkAutoSpinEndClicks,
  checkClipAfterReturns,
  checkLinkLog,
  checkNoticesLog,
  checkPageKept,
  checkSilentPageTurns,
  checkTurnTimes,
  clipsOf,
  handOffLine,
  heardNow,
  near,
  numbersAndRequestsLogged,
  paytableOfLaterInit,
  sentTexts,
  spin,
  timeToHide,
} from "../../../kit/line_slot/player.mjs";
import { describe } from "node:test";
import { assert, launch, LANDSCAPE, ODD_WINDOWS, test } from "../../../tests/support/game.mjs";
import { checkClearOf, checkEdgeScenery, checkLandscapeSpotClear } from "../../../kit/widgets/testing.mjs";
import server from "./server.mjs";

const start = (t, balance = 1000) => launch(t, "SL_TRUV", { before: (server) => (server.balance = balance) });
const spins = (game) => sentTexts(game).filter((text) => text.includes('"type":"SPIN"'));
const texts = async (game, ...names) => Promise.all(names.map((name) => game.text(`${name}/Value`)));
const isTurning = async (game, reel) => (await game.node(`Window/Reel${reel}`)).position.y > 400;
const timeToStop = (game, reel) => game.timeUntil(async () => !(await isTurning(game, reel)));
/** The next answer to a spin, changed by `edit` on top of its outcome. */
const shape = (game, edit) => game.server.fault("SPIN", { edit, times: 1 });
const tierShown = async (game) => (await game.node("WinPopup/Card/Tier")).sprite;
const amountShown = (game) => game.text("WinPopup/Card/Plate/Amount");
const flames = async (game) => [await game.visible("BrazierLeft/Flame"), await game.visible("BrazierRight/Flame")];

test("a spin sends all four keys; the reels land 0.5 s apart and the braziers burn while lines pay", async (t) => {
  const game = await start(t);
  assert.deepEqual(await texts(game, "Balance", "LineBet", "TotalBet", "Win"), ["1000.00", "0.05", "1", "0.00"]);
  await game.tapThrough("BetPlus", "BetPlus");
  await spin(game, "one line");
  await game.until(() => spins(game).length === 1);
  assert.deepEqual(spins(game), ['{"type":"SPIN","payload":{"betIndex":2,"Event":"","lastWinning":0,"index":0}}']);
  await timeToStop(game, 0);
  near(await timeToStop(game, 1), 0.5, 0.1);
  await game.rest();
  assert.deepEqual(await flames(game), [true, true]);
  await spin(game, "loss");
  await game.step(0.1);
  assert.deepEqual(await flames(game), [false, false]);
  await game.rest();

  // Turbo lands all five reels together.
  await game.tap("Turbo");
  await spin(game, "loss");
  await game.until(() => spins(game).length === 3);
  await timeToStop(game, 0);
  near(await timeToStop(game, 4), 0, 0.1);
  await game.rest();
  await game.checkBalance();
});

test("each spin logs its bet index alone, before the request that carries it", async (t) => {
  assert.deepEqual(await numbersAndRequestsLogged(await start(t)), [
    "1",
    'JSON data sent: {"type":"SPIN","payload":{"betIndex":1,"Event":"","lastWinning":0,"index":0}}',
  ]);
});

test("the reels' sound plays once and ends as the first reel settles; the stake counts down in two decimals", async (t) => {
  const game = await start(t);
  const clips = async () => (await game.playing()).filter(({ clip }) => clip === "spin-loop");
  await spin(game, "loss");
  await game.step(0.8);
  assert.match(await game.text("Balance/Value"), /^999\.\d\d$/);
  assert.deepEqual(
    (await clips()).map(({ loop }) => loop),
    [false],
  );
  await timeToStop(game, 0);
  assert.equal((await clips()).length, 1, "heard as the first reel lands");
  await game.until(async () => (await clips()).length === 0, { within: 0.6 });
  assert.equal(await isTurning(game, 2), true, "the later reels land in silence");
  await game.rest();
  assert.match(await game.text("Balance/Value"), /^999\.\d{3}$/);
  await game.checkBalance();
});

test("auto spin waits 2 s after a win and 0.2 s after a loss", async (t) => {
  const game = await start(t);
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => spins(game).length === 1);
  game.server.force("one line");
  const afterLoss = await game.timeUntil(() => spins(game).length === 2, { within: 10 });
  game.server.force("loss");
  const afterWin = await game.timeUntil(() => spins(game).length === 3, { within: 10 });
  near(afterWin - afterLoss, 1.8, 0.1);
  await game.tap("AutoSpinStop");
  await game.rest();
});

test("auto spin clicks as it stops: once at its button, and at an award of free spins", async (t) => {
  const game = await start(t);
  await checkAutoSpinEndClicks(game, () => game.tap("AutoSpin"));
});

test("a jackpot counts its amount and then the round's win: in its own picture again, or in a tier", async (t) => {
  const game = await start(t);
  const cases = [
    // A win of 3 total bets gets the jackpot picture a second time.
    ["jackpot", 3, "tier/jackpot"],
    ["jackpot with tier", 12, "tier/big"],
    ["jackpot with tier", 25, "tier/mega"],
  ];
  for (const [outcome, times, second] of cases) {
    let jackpot;
    shape(game, (answer) => {
      answer.payload.winAmount = times;
      ({ jackpot } = answer);
    });
    await spin(game, outcome);
    await game.untilVisible("WinPopup", { within: 10 });
    assert.equal(await tierShown(game), "tier/jackpot");
    await game.step(5.1);
    assert.equal(await amountShown(game), jackpot.amount.toFixed(3));
    // At 6 s the second popup takes its place.
    near(await game.timeUntil(async () => Number(await amountShown(game)) < jackpot.amount), 0.9, 0.1);
    assert.equal(await tierShown(game), second, `${outcome} with a win of ${times}`);
    await game.step(5.1);
    assert.equal(await amountShown(game), times.toFixed(3));
    await game.rest({ within: 10 });
  }
  await game.checkBalance();
});

test("tiers start at 10, 15 and 20 total bets; a scatter pay under them gets the mega picture", async (t) => {
  const game = await start(t);
  const cases = [
    ["one line", 9.99, null],
    ["one line", 10, "tier/big"],
    ["one line", 15, "tier/huge"],
    ["one line", 20, "tier/mega"],
    ["scatter", 2, "tier/mega"],
  ];
  for (const [outcome, winAmount, tier] of cases) {
    shape(game, (answer) => (answer.payload.winAmount = winAmount));
    await spin(game, outcome);
    if (!tier) {
      await game.rest();
      assert.equal(await game.visible("WinPopup"), false);
      continue;
    }
    await game.untilVisible("WinPopup", { within: 10 });
    assert.equal(await tierShown(game), tier, `${outcome} of ${winAmount}`);
    if (outcome === "scatter") {
      await game.step(5.1);
      assert.equal(await amountShown(game), "2.000");
    }
    // The skip closes it at once, and the round ends.
    await game.tap("WinPopup/Skip");
    await game.step(0.1);
    assert.equal(await game.visible("WinPopup"), false);
    await game.rest();
  }
  await game.checkBalance();
});

test("the free-spin board stands between the way out and auto spin, clear of both, in every window on its side", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinBoard", { within: 10 });
  const windows = [LANDSCAPE, [1280, 720], ODD_WINDOWS.tablet, ODD_WINDOWS.square, ODD_WINDOWS["wide phone"]];
  await checkClearOf(game, ["FreeSpinBoard"], ["GameExit_Button", "AutoSpin", "MenuOpen"], windows);
});

test("free spins start 2 s after their announcement, or at its button; a retrigger restarts the run", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  assert.equal(await game.text("FreeSpinPopup/Card/Message"), "8 Free spins awarded.");
  near(await timeToHide(game, "FreeSpinPopup"), 2, 0.1);
  const first = spins(game).length;
  const balance = await game.text("Balance/Value");
  for (let played = 1; played <= 3; played++) {
    game.server.force("loss");
    await game.until(() => spins(game).length === first + played, { within: 10 });
    assert.equal(await game.text("FreeSpinBoard/Value"), String(8 - played));
  }
  // The fourth free spin wins 8 more: 4 were left, the server counts 12.
  game.server.force("free spins");
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  assert.equal(await game.text("FreeSpinPopup/Card/Message"), "8 Free spins awarded.");
  assert.equal(await game.visible("FreeSpinBoard"), true);
  await game.step(0.3);
  await game.tap("FreeSpinPopup/Start");
  await game.step(0.1);
  assert.equal(await game.visible("FreeSpinPopup"), false);
  for (let played = 1; played <= 12; played++) {
    game.server.force("loss");
    await game.until(() => spins(game).length === first + 4 + played, { within: 10 });
    assert.equal(await game.text("FreeSpinBoard/Value"), String(12 - played));
    assert.equal(await game.text("Balance/Value"), balance);
  }
  await game.untilHidden("FreeSpinBoard", { within: 10 });
  await game.rest({ within: 10 });
  assert.equal(spins(game).length, first + 16);
  await game.checkBalance();
});

test("under the total bet a paid spin asks nothing and waits 1 s, while a run of free spins plays on", async (t) => {
  const game = await start(t, 1.5);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  game.server.syncBalance(0.5);
  await game.frames(2);
  assert.equal(await game.visible("LowBalancePopup"), true);
  const first = spins(game).length;
  for (let played = 0; played < 8; played++) game.server.force("loss");
  await game.untilVisible("FreeSpinBoard", { within: 10 });
  await game.untilHidden("FreeSpinBoard", { within: 60 });
  await game.rest();
  assert.equal(spins(game).length, first + 8);
  assert.equal(await game.text("Balance/Value"), "0.500");

  await game.tap("LowBalancePopup/Ok");
  await game.untilHidden("LowBalancePopup");
  await game.tap("Spin");
  near(await game.timeUntil(() => game.visible("LowBalancePopup")), 0, 0.05);
  near(await game.timeUntil(async () => (await game.node("Spin")).interactable, { within: 3 }), 1, 0.1);
  assert.equal(spins(game).length, first + 8);
});

test("a free spin shows the stop button as a paid one does, and the button lands its reels together", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  const first = spins(game).length;
  game.server.force("loss");
  await game.until(() => spins(game).length === first + 1, { within: 10 });
  assert.equal(await game.visible("Stop"), true);
  await game.tap("Stop");
  assert.ok((await timeToStop(game, 4)) < 0.7, "the last reel lands at once, not 2 s after the first");
  assert.equal(await game.visible("Stop"), false);
  // With turbo on it stays away, in free spins as in paid ones.
  await game.tap("Turbo");
  game.server.force("loss");
  await game.until(() => spins(game).length === first + 2, { within: 10 });
  assert.equal(await game.visible("Stop"), false);
  await game.untilHidden("FreeSpinBoard", { within: 60 });
});

test("free spins in auto spin resume it; once the player stops it, a later run ends without it", async (t) => {
  await checkAutoSpinAcrossFreeSpins(await start(t));
});

test("the paytable turns over two pages of pays and specials; a later init changes only the balance", async (t) => {
  const game = await start(t);
  await paytableOfLaterInit(game, server, (init) => (init.uiData.paylines.symbols[9].multiplier = [0, 40, 10]));
  assert.equal(await game.text("Pays9/Text"), "5x - 600x\n4x - 150x\n3x - 40x");
  await game.tap("PaytablePopup/Next");
  const rules = server.init({ player: {} }).uiData.paylines.symbols;
  for (const name of ["WILD", "SCATTER", "JACKPOT", "FREESPIN"])
    assert.equal(await game.text(`About${name}/Text`), rules.find((symbol) => symbol.name === name).description);
  assert.equal(await game.balanceText(), "1000.00");
});

test("the paytable's arrows turn round at either end, and it opens again at the page last shown", async (t) => {
  await checkPageKept(await start(t), { first: "Pays9", last: "AboutWILD", previous: "PaytablePopup/Previous" });
});

test("the paytable's arrows turn its pages without a sound", async (t) => {
  await checkSilentPageTurns(await start(t), { first: "Pays9" });
});

test("the menu button stays in place as its items come out below it; the line buttons only number the lines", async (t) => {
  const game = await start(t);
  const centre = ({ box }) => ({ x: box.x + box.width / 2, y: box.y + box.height / 2 });
  const opener = centre(await game.node("MenuOpen"));
  await game.tap("MenuOpen");
  await game.step(0.2);
  assert.deepEqual(centre(await game.node("MenuOpen")), opener);
  const items = [centre(await game.node("Menu/Paytable")), centre(await game.node("Menu/Settings"))];
  for (const [index, item] of items.entries()) {
    near(item.x, opener.x, 1);
    assert.ok(item.y > opener.y + 80 * (index + 1), `item ${index} at ${item.y}, the button at ${opener.y}`);
  }
  // A second press leaves the items where they are.
  await game.tap("MenuOpen");
  await game.step(0.2);
  assert.deepEqual([centre(await game.node("Menu/Paytable")), centre(await game.node("Menu/Settings"))], items);
  await game.tap("MenuClose");
  await game.step(0.2);
  assert.deepEqual([await game.visible("Menu/Paytable"), await game.visible("MenuOpen")], [false, true]);

  await game.hover(centre(await game.node("LineButton3")));
  await game.step(0.1);
  assert.equal(await game.visible("Lines/Line3"), false);
});

test("ExitUser only closes the link: the disconnection popup is the way out", async (t) => {
  const game = await start(t);
  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.untilVisible("DisconnectPopup", { within: 15 });
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("with the sound off, a return from the background leaves the music silent too, until the next with it on", async (t) => {
  const game = await start(t);
  const settings = (...taps) =>
    game.tapThrough("MenuOpen", "Menu/Settings", ...taps, "SettingsPopup/Close", "MenuClose");
  const away = async () => {
    await game.focus(false);
    await game.step(0.3);
    await game.focus(true);
    await game.step(0.3);
  };
  await settings("SettingsPopup/Sound");
  assert.ok((await heardNow(game)).music > 0, "the sound switch alone leaves the music playing");
  await away();
  assert.equal((await heardNow(game)).music ?? 0, 0);
  await settings("SettingsPopup/Sound");
  await away();
  assert.ok((await heardNow(game)).music > 0);
});

test("a return to the front once the lines have shown silences their win sound; one from a pause leaves it", async (t) => {
  const game = await start(t);
  await checkClipAfterReturns(game, { outcome: "one line", clip: "win", stops: { focus: true, pause: false } });
  await game.checkBalance();
});

test("a socket state of true is logged as True; one of false and a pushed balance are not logged", async (t) => {
  await checkNoticesLog(await start(t), ["my state is True"]);
});

test("the way in logs its address and namespace, the background's limit and the way out a line each, and no message", async (t) => {
  await checkLinkLog(await start(t), {
    told: [handOffLine, "[SOCKET] Background timeout — closing connection", "Closing Socket"],
    untold: ['"initData"'],
  });
});

test("a new size turns the barque 0.2 s later, over 0.2 s, and logs the match it moves to, never the size it read", async (t) => {
  await checkTurnTimes(await start(t), { wait: 0.2, seconds: 0.2, logsMatch: true });
});

test("the lotus, the sun and the barque stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_TRUV"), { selector: "Scenery" });
});

test("the golden barque sails whole and under nothing in every window from 16:9 to 20:9", async (t) => {
  const game = await start(t);
  const windows = [[1280, 720], [1440, 720], LANDSCAPE, [1920, 1080], [2400, 1080]];
  // The square about the barque, from its mast's tip down, and from curl to curl.
  await checkLandscapeSpotClear(game, { x: 1760, y: 1350, size: 208 }, windows, {
    selector: "Scenery",
    piece: "barque",
  });
});

describe("the barque's details from the middle of its rules", () => {
  test("the start screen shows its own symbols, all of them playing, until the first spin", async (t) => {
    const game = await start(t);
    const startMatrix = [
      [11, 7, 9, 9, 11],
      [10, 10, 10, 10, 9],
      [8, 11, 11, 11, 8],
    ];
    for (const [row, ids] of startMatrix.entries())
      for (const [reel, id] of ids.entries())
        assert.equal(
          (await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).sprite,
          `symbol/${id}`,
          `${row},${reel}`,
        );
    // Each cell plays its symbol's frames, and the first spin puts them all at rest.
    const playing = async () => {
      const cells = [];
      for (let reel = 0; reel < 5; reel++)
        for (let row = 0; row < 3; row++)
          if ((await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).frame > 0) cells.push(`${row},${reel}`);
      return cells;
    };
    await game.step(0.3);
    assert.equal((await playing()).length, 15);
    await game.play("loss");
    await game.step(0.3);
    assert.deepEqual(await playing(), []);
  });

  test("a scatter pay with no line draws nothing, neither swells the win nor lights the braziers", async (t) => {
    const game = await start(t);
    shape(game, (answer) => (answer.payload.winAmount = 2));
    await spin(game, "scatter");
    await game.untilVisible("WinPopup", { within: 10 });
    await game.tap("WinPopup/Skip");
    await game.rest();
    assert.equal(await game.text("Win/Value"), "2.000");
    let peak = 1;
    for (let step = 0; step < 24; step++, await game.step(0.05))
      peak = Math.max(peak, (await game.node("Win/Value")).scale.x);
    assert.equal(peak, 1);
    assert.deepEqual(await flames(game), [false, false]);
    const [lines] = await game.tree("Reels/Lines");
    assert.deepEqual(lines.children, []);
  });

  test("a bet above the balance opens nothing until a spin asks for it", async (t) => {
    const game = await start(t, 5);
    await game.tap("MaxBet");
    await game.tap("BetMinus");
    await game.step(0.5);
    assert.equal(await game.visible("LowBalancePopup"), false);
    await game.tap("Spin");
    await game.untilVisible("LowBalancePopup", { within: 1 });
    assert.equal(spins(game).length, 0);
  });

  test("a synced balance shows in three decimals, and under the total bet opens the low-balance popup", async (t) => {
    const game = await start(t);
    await game.checkPushedBalances([[12.5, "12.500"]]);
    assert.equal(await game.visible("LowBalancePopup"), false);
    game.server.syncBalance(0.75);
    await game.step(0.2);
    assert.deepEqual([await game.text("Balance/Value"), await game.visible("LowBalancePopup")], ["0.750", true]);
  });

  test("auto spin stopped for the balance clicks as its button does", async (t) => {
    const game = await start(t, 2);
    game.server.force("loss");
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => spins(game).length === 2, { within: 10 });
    const clips = await clipsOf(game, () => game.untilVisible("LowBalancePopup", { within: 10 }), { frames: 2 });
    assert.ok(clips.includes("click"), JSON.stringify(clips));
    assert.equal(await game.visible("AutoSpin"), true);
  });

  test("a result that comes on the init's event ends the waiting spin as its own answer would", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { silence: true, times: 1 });
    await spin(game, "loss");
    await game.until(() => spins(game).length === 1, { within: 2 });
    await game.step(1);
    const result = {
      id: "ResultData",
      success: true,
      matrix: [
        ["0", "1", "2", "3", "4"],
        ["5", "6", "7", "8", "9"],
        ["0", "1", "2", "3", "4"],
      ],
      payload: { winAmount: 0, wins: [] },
      bonus: { BonusSpinStopIndex: 0, amount: 0 },
      jackpot: { isTriggered: false, amount: 0 },
      scatter: { amount: 0 },
      freeSpin: { count: 0, isFreeSpin: false },
      player: { balance: 777.5 },
    };
    game.server.push("game:init", JSON.stringify(result));
    await game.until(async () => (await game.text("Balance/Value")) === "777.500", { within: 5 });
    assert.equal((await game.node("Window/Reel4/Cell1/Symbol")).sprite, "symbol/9");
    assert.equal(game.entered.length, 1);
    assert.ok(await game.tappable("Spin"));
  });

  test("each unanswered ping is logged over five, and the fifth gives up in its own words", async (t) => {
    const game = await start(t);
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("DisconnectPopup", { within: 20 });
    const told = game.log.map(({ text }) => text).filter((text) => /Pong missed|consecutive pongs/.test(text));
    assert.deepEqual(told.slice(0, 3), ["⚠️ Pong missed #1/5", "⚠️ Pong missed #2/5", "⚠️ Pong missed #3/5"]);
    assert.equal(told.at(-1), "❌ Unable to connect to server — 5 consecutive pongs missed.");
  });

  test("the win reads 0.000 from a spin's start and the round's win in three decimals; bets read plain", async (t) => {
    const game = await start(t);
    shape(game, (answer) => (answer.payload.winAmount = 1.5));
    await spin(game, "one line");
    await game.frames(2);
    assert.equal(await game.text("Win/Value"), "0.000");
    await game.rest();
    assert.equal(await game.text("Win/Value"), "1.500");
    await game.tap("MaxBet");
    assert.deepEqual(await texts(game, "LineBet", "TotalBet"), ["1", "20"]);
    await game.tapThrough("BetMinus", "BetMinus");
    assert.deepEqual(await texts(game, "LineBet", "TotalBet"), ["0.25", "5"]);
  });

  test("unanswered pings open the reconnection popup at the third miss and the disconnection popup at the fifth", async (t) => {
    const game = await start(t);
    const misses = () => game.log.filter(({ text }) => text.startsWith("⚠️ Pong missed")).length;
    game.server.fault("game:ping", { silence: true });
    const seen = {};
    for (const started = game.time; game.time - started < 20 && !seen.DisconnectPopup; await game.step(0.1))
      for (const popup of ["ReconnectPopup", "DisconnectPopup"])
        if (!(popup in seen) && (await game.visible(popup))) seen[popup] = misses();
    assert.deepEqual(seen, { ReconnectPopup: 3, DisconnectPopup: 5 });
  });

  test("one pong between unanswered pings starts their count again", async (t) => {
    const game = await start(t);
    const misses = () => game.log.filter(({ text }) => text.startsWith("⚠️ Pong missed")).map(({ text }) => text);
    for (let run = 0; run < 2; run++) {
      game.server.fault("game:ping", { silence: true, times: 2 });
      await game.step(8);
    }
    assert.equal(await game.visible("ReconnectPopup"), false);
    assert.deepEqual(misses(), [
      "⚠️ Pong missed #1/5",
      "⚠️ Pong missed #2/5",
      "⚠️ Pong missed #1/5",
      "⚠️ Pong missed #2/5",
    ]);
  });

  test("a win popup sounds the win as it opens, even for a scatter pay that draws no line", async (t) => {
    const game = await start(t);
    shape(game, (answer) => (answer.payload.winAmount = 2));
    const from = game.sounds.length;
    await spin(game, "scatter");
    await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
    const opened = game.time;
    const wins = game.sounds.slice(from).filter(({ clip }) => clip === "win");
    assert.equal(wins.length, 1);
    near(wins[0].time, opened, 0.05);
    await game.tap("WinPopup/Skip");
    await game.rest();
  });
});

test("the jackpot's popup opens as the round's win is shown; the low-balance popup opens over the paytable", async (t) => {
  const game = await start(t);
  await spin(game, "jackpot");
  await game.until(async () => (await game.text("Win/Value")) !== "0.000", { within: 10 });
  near(await game.timeUntil(() => game.visible("WinPopup")), 0, 0.05);
  await game.rest({ within: 20 });

  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  await game.server.syncBalance(0.5);
  await game.untilVisible("LowBalancePopup", { within: 2 });
  assert.deepEqual([await game.visible("PaytablePopup"), await game.visible("Backdrop")], [true, true]);
});

test("turbo switched on while a paid spin shows the stop button lands its reels at once, and the button goes", async (t) => {
  const game = await start(t);
  await game.tap("Spin");
  await game.untilVisible("Stop");
  await game.tap("Turbo");
  await game.until(() => spins(game).length === 1);
  near(await timeToStop(game, 4), 0.1, 0.1);
  await game.rest();
  // Left over the spin button once the reels stand, it would keep the player from the next spin.
  assert.deepEqual([await game.visible("Stop"), await game.tappable("Spin")], [false, true]);
});

test("the menu's items move 150 and 300 down in 0.1 s and back, and go 0.1 s after the close", async (t) => {
  const game = await start(t);
  const y = async (item) => (await game.node(`Menu/${item}`)).position.y;
  const [paytable, settings] = [await y("Paytable"), await y("Settings")];
  await game.tap("MenuOpen");
  near(await game.timeUntil(async () => (await y("Paytable")) === paytable - 150), 0.1, 0.03);
  assert.equal(await y("Settings"), settings - 300);
  await game.tap("MenuClose");
  near(await game.timeUntil(async () => (await y("Settings")) === settings), 0.1, 0.03);
  near(await game.timeUntil(async () => !(await game.visible("Menu/Paytable"))), 0, 0.03);
});

test("the sound switch silences the clicks, the spin button's own and the reels and wins, and leaves the music", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Sound", "SettingsPopup/Close", "MenuClose");
  assert.deepEqual(await clipsOf(game, () => game.play("one line"), { audible: true }), []);
  assert.ok((await heardNow(game)).music > 0);
});

describe("the barque's feature symbols", () => {
  for (const [outcome, id] of [
    ["free spins", "13"],
    ["scatter", "11"],
  ])
    test(`a round of ${outcome} with no line plays its own symbols, ${id}, and only them, as the reels land`, async (t) => {
      const game = await start(t);
      let matrix = [];
      game.server.fault("SPIN", { edit: (answer) => (matrix = answer.matrix), times: 1 });
      game.server.force(outcome);
      await game.tap("Spin");
      const frames = async () => {
        const shown = [];
        for (let row = 0; row < 3; row++)
          for (let reel = 0; reel < 5; reel++)
            shown.push((await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).frame);
        return shown;
      };
      const moving = async () => {
        const before = await frames();
        await game.step(0.25);
        return (await frames()).map((frame, cell) => frame !== before[cell]);
      };
      await game.until(async () => matrix.length > 0 && (await moving()).some(Boolean), { within: 10 });
      assert.deepEqual(
        await moving(),
        matrix.flat().map((shown) => shown === id),
      );
      await game.rest();
    });
});

test("a win popup hidden 2 s into its 5 s count keeps the figure it had reached, and the round goes on", async (t) => {
  const game = await start(t);
  shape(game, (answer) => (answer.payload.winAmount = 40));
  await spin(game, "one line");
  await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
  await game.step(2);
  const reached = Number(await amountShown(game));
  await game.tap("WinPopup/Skip");
  await game.step(0.5);
  const kept = Number((await game.node("WinPopup/Card/Plate/Amount")).text);
  assert.ok(reached > 0 && reached < 40, `${reached} after 2 s`);
  assert.ok(kept >= reached && kept < 40, `${kept} once hidden`);
  assert.equal(await game.visible("WinPopup"), false);
  await game.rest();
  await game.checkBalance();
});

describe("the barque's free-spin pace, its low balance and its paytable's names", () => {
  test("free spins follow a win 2 s later and a loss 0.2 s later, as auto spin does", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPopup", { within: 10 });
    const first = spins(game).length;
    game.server.force("loss");
    await game.until(() => spins(game).length === first + 1, { within: 10 });
    game.server.force("one line");
    const afterLoss = await game.timeUntil(() => spins(game).length === first + 2, { within: 10 });
    game.server.force("loss");
    const afterWin = await game.timeUntil(() => spins(game).length === first + 3, { within: 10 });
    near(afterWin - afterLoss, 1.8, 0.1);
    for (let round = 0; round < 8; round++) game.server.force("loss");
    await game.rest({ within: 60 });
    await game.checkBalance();
  });

  test("a loss that leaves the balance under the bet opens nothing; the next spin opens the popup with a click", async (t) => {
    const game = await start(t, 1.5);
    game.server.force("loss");
    await game.tap("Spin");
    await game.rest();
    assert.deepEqual([await game.text("Balance/Value"), await game.visible("LowBalancePopup")], ["0.500", false]);
    const clips = await clipsOf(game, () => game.tap("Spin"), { frames: 2 });
    assert.equal(await game.visible("LowBalancePopup"), true);
    assert.equal(clips.filter((clip) => clip === "click").length, 1, JSON.stringify(clips));
  });

  test("the specials' texts find their symbols by name in any case", async (t) => {
    const names = { WILD: "Wild", SCATTER: "scatter", JACKPOT: "JackPot", FREESPIN: "freeSpin" };
    const edit = (init) => {
      for (const symbol of init.uiData.paylines.symbols) {
        if (names[symbol.name]) symbol.description = `${symbol.name} as the server tells it`;
        symbol.name = names[symbol.name] ?? symbol.name;
      }
    };
    const game = await launch(t, "SL_TRUV", { before: (server) => server.fault("game:init", { edit }) });
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    await game.tap("PaytablePopup/Next");
    for (const name of Object.keys(names))
      assert.equal(await game.text(`About${name}/Text`), `${name} as the server tells it`);
  });

  test("the menu clicks as it opens and as it closes", async (t) => {
    const game = await start(t);
    for (const button of ["MenuOpen", "MenuClose"]) {
      const clips = await clipsOf(game, () => game.tap(button), { frames: 2 });
      assert.deepEqual(
        clips.filter((clip) => clip === "click"),
        ["click"],
        button,
      );
      await game.step(0.3);
    }
  });
});

describe("the barque's win popup's close and its time away", () => {
  test("a win popup clicks as it closes, at its own time 6 s in and at its skip", async (t) => {
    const game = await start(t);
    for (const skips of [false, true]) {
      await spin(game, "big win");
      await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
      const opened = game.time;
      if (skips) await game.step(1);
      const heard = await clipsOf(game, async () => {
        if (skips) await game.tap("WinPopup/Skip");
        await game.untilHidden("WinPopup", { within: 8, every: 1 / 60 });
      });
      near(game.time - opened, skips ? 1 : 6, 0.05);
      assert.deepEqual(heard, ["click"]);
      await game.rest();
    }
  });

  test("the background's limit counts the game's own time: a machine asleep for 61 s keeps the link", async (t) => {
    const game = await start(t);
    await game.focus(false);
    await game.suspend(61);
    await game.step(58);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.untilVisible("DisconnectPopup", { within: 3 });
  });
});

test("the bet steps round at either end, and turbo is never greyed: on it moves, off it rests on its own picture", async (t) => {
  const game = await start(t);
  await game.tap("BetMinus");
  assert.deepEqual(await texts(game, "LineBet", "TotalBet"), ["1", "20"]);
  await game.tap("BetPlus");
  assert.deepEqual(await texts(game, "LineBet", "TotalBet"), ["0.05", "1"]);
  const icon = () => game.node("Turbo/Icon");
  const before = await icon();
  await game.tap("Turbo");
  await game.step(0.3);
  const on = await icon();
  await game.tap("Turbo");
  await game.frames(1);
  const off = await icon();
  assert.ok(on.frame >= 0, "turbo's picture moves while it is on");
  assert.deepEqual([on.color, off.color, off.sprite, off.frame], [before.color, before.color, before.sprite, -1]);
});

describe("the barque's win pulse", () => {
  test("a line win's figure swells to 1.5 over 1 s and back, and is itself again as the next spin starts", async (t) => {
    const game = await start(t);
    await spin(game, "one line");
    await game.untilVisible("BrazierLeft/Flame", { within: 10, every: 0 });
    const scale = async () => (await game.node("Win/Value")).scale.x;
    near(await scale(), 1, 0.02);
    await game.step(1);
    near(await scale(), 1.5, 0.02);
    await game.step(1);
    near(await scale(), 1, 0.02);
    await game.rest();
    await spin(game, "loss");
    await game.step(0.05);
    assert.equal(await scale(), 1);
    await game.rest();
    await game.checkBalance();
  });

  test("a wide figure swells to 1.5 all the same", async (t) => {
    const game = await start(t);
    shape(game, (answer) => (answer.payload.winAmount = 88888.888));
    await spin(game, "one line");
    await game.untilVisible("BrazierLeft/Flame", { within: 10, every: 0 });
    assert.equal(await game.text("Win/Value"), "88888.888");
    await game.step(1);
    near((await game.node("Win/Value")).scale.x, 1.5, 0.02);
    await game.screenshot(t.shot("wide-swell.png"));
  });
});

describe("the reels' start, and an award over the open paytable", () => {
  test("a spin starts its reels 0.1 s apart", async (t) => {
    const game = await start(t);
    const y = async (reel) => (await game.node(`Window/Reel${reel}`)).position.y;
    const rest = await Promise.all([0, 1, 2, 3, 4].map(y));
    await spin(game, "loss");
    const started = [];
    for (let frame = 0; frame < 60 && started.length < 5; frame++) {
      await game.frames(1);
      for (let reel = started.length; reel < 5 && (await y(reel)) !== rest[reel]; reel++) started.push(game.time);
    }
    assert.equal(started.length, 5);
    for (let reel = 1; reel < 5; reel++) near(started[reel] - started[reel - 1], 0.1, 0.02);
    await game.rest();
  });

  test("an award of free spins opens its popup over the paytable opened during the spin, which stays", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.untilVisible("FreeSpinPopup", { within: 10 });
    assert.deepEqual([await game.visible("PaytablePopup"), await game.visible("Backdrop")], [true, true]);
    await game.rest({ within: 120 });
  });
});

test("a message that cannot be read, or has no id of the game's in its exact case, changes nothing and opens no popup", async (t) => {
  const game = await start(t);
  for (const message of [
    "{not json",
    JSON.stringify({ success: false, message: "Bet is locked", player: { balance: 5 } }),
    JSON.stringify({ id: "resultdata", success: false, player: { balance: 5 } }),
    JSON.stringify({ id: "Unknown", player: { balance: 5 } }),
  ]) {
    game.server.push("result", message);
    game.server.push("game:init", message);
    await game.step(1);
    assert.deepEqual(
      [await game.visible("Popups/Backdrop"), await game.balanceText(), await game.tappable("Spin")],
      [false, "1000.00", true],
      message,
    );
  }
  game.takeFaults();
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
  assert.equal(spins(game).length, 1);
  await game.checkBalance();
});

describe("the barque's line cells, pay texts and popups at odd moments", () => {
  const shownFrames = async (game) => {
    const shown = [];
    for (let row = 0; row < 3; row++)
      for (let reel = 0; reel < 5; reel++) shown.push((await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).frame);
    return shown;
  };
  const moving = async (game) => {
    const before = await shownFrames(game);
    await game.step(0.25);
    return (await shownFrames(game)).map((frame, cell) => frame !== before[cell]);
  };

  test("a line win plays only the cells of its line on as many reels as it names, from the first", async (t) => {
    const game = await start(t);
    let answer;
    shape(game, (sent) => (answer = sent));
    await spin(game, "one line");
    await game.until(async () => answer && (await moving(game)).some(Boolean), { within: 10 });
    const [{ line, positions }] = answer.payload.wins;
    const rows = server.init({ player: {} }).gameData.lines[line];
    const expected = Array(15).fill(false);
    for (let reel = 0; reel < positions.length; reel++) expected[rows[reel] * 5 + reel] = true;
    assert.deepEqual(await moving(game), expected);
    await game.rest();
  });

  test("a jackpot plays its barques as the reels land", async (t) => {
    const game = await start(t);
    let matrix = [];
    shape(game, (answer) => {
      answer.payload.wins = [];
      matrix = answer.matrix;
    });
    await spin(game, "jackpot");
    await game.until(async () => matrix.length > 0 && (await moving(game)).some(Boolean), { within: 10 });
    assert.deepEqual(
      await moving(game),
      matrix.flat().map((id) => id === "12"),
    );
    await game.rest({ within: 20 });
  });

  test("pays of 0 are left out of a symbol's text, which then opens with its line break or stays empty", async (t) => {
    const game = await launch(t, "SL_TRUV", {
      before: (server) =>
        server.fault("game:init", {
          edit: (init) => {
            init.uiData.paylines.symbols[0].multiplier = [0, 5, 2];
            init.uiData.paylines.symbols[1].multiplier = [0, 0, 0];
            init.uiData.paylines.symbols[2].multiplier = [7, 0, 3];
          },
          times: 1,
        }),
    });
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    assert.deepEqual(
      [await game.text("Pays0/Text"), await game.text("Pays1/Text"), await game.text("Pays2/Text")],
      ["\n4x - 5x\n3x - 2x", "", "5x - 7x\n3x - 3x"],
    );
  });

  test("auto spin never shows the stop button", async (t) => {
    const game = await start(t);
    for (let round = 0; round < 3; round++) game.server.force("loss");
    await game.tap("AutoSpin");
    let seen = false;
    await game.until(
      async () => {
        seen ||= await game.visible("Stop");
        return spins(game).length === 3;
      },
      { within: 20, every: 1 / 30 },
    );
    assert.equal(seen, false);
    await game.tap("AutoSpinStop");
    await game.rest();
  });

  test("a win popup that closes by itself under the disconnection popup leaves the backdrop up", async (t) => {
    const game = await start(t);
    shape(game, (answer) => (answer.payload.winAmount = 40));
    await spin(game, "one line");
    await game.untilVisible("WinPopup", { within: 10 });
    game.server.drop();
    await game.untilVisible("DisconnectPopup");
    await game.untilHidden("WinPopup", { within: 7 });
    assert.deepEqual([await game.visible("DisconnectPopup"), await game.visible("Popups/Backdrop")], [true, true]);
  });

  test("a jackpot with a scatter pay under the tiers shows the jackpot picture again, not the mega one", async (t) => {
    const game = await start(t);
    shape(game, (answer) => (answer.scatter.amount = 2));
    await spin(game, "jackpot");
    await game.untilVisible("WinPopup", { within: 10 });
    assert.equal(await tierShown(game), "tier/jackpot");
    await game.step(6.1);
    await game.untilVisible("WinPopup", { within: 2 });
    assert.equal(await tierShown(game), "tier/jackpot");
    await game.rest({ within: 20 });
  });

  test("turbo lands a free spin's five reels together, as it does a paid one's", async (t) => {
    const game = await start(t);
    await game.tap("Turbo");
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPopup", { within: 10 });
    const first = spins(game).length;
    for (let round = 0; round < 8; round++) game.server.force("loss");
    await game.until(() => spins(game).length === first + 1, { within: 10 });
    await timeToStop(game, 0);
    near(await timeToStop(game, 4), 0, 0.1);
    await game.untilHidden("FreeSpinBoard", { within: 60 });
  });

  test("a win popup closes 6 s after it opened on the machine's clock, even when the machine slept through its count", async (t) => {
    const game = await start(t);
    shape(game, (answer) => (answer.payload.winAmount = 40));
    await spin(game, "one line");
    await game.untilVisible("WinPopup", { within: 10 });
    await game.step(1);
    await game.suspend(8);
    await game.frames(2);
    assert.equal(await game.visible("WinPopup"), false);
    await game.rest({ within: 20 });
  });

  test("a cell the server writes as no symbol of the game lets the round end all the same", async (t) => {
    const game = await start(t);
    for (const odd of ["99", "-1", "x", ""]) {
      shape(game, (answer) => (answer.matrix[1][2] = odd));
      await spin(game, "loss");
      await game.rest({ within: 20 });
      assert.deepEqual([game.takeFaults(), await game.tappable("Spin")], [[], true], `a cell of "${odd}"`);
    }
    await game.checkBalance();
  });

  test("the win popup's count writes three decimals at every step", async (t) => {
    const game = await start(t);
    shape(game, (answer) => (answer.payload.winAmount = 40));
    await spin(game, "one line");
    await game.untilVisible("WinPopup", { within: 10 });
    for (let step = 0; step < 8; step++) {
      await game.step(0.37);
      assert.match(await amountShown(game), /^\d+\.\d{3}$/);
    }
    await game.rest({ within: 20 });
  });
});

test("details: a later init's line table gives the cells that a win lights", async (t) => {
  await laterInitLightsItsCells(await start(t));
});
