import { laterInitLightsItsCells } from "../../../kit/line_slot/scenarios.mjs";
import {
  checkAutoSpinAcrossFreeSpins,
  checkLevelSliders,
  checkMusicSlider,
  checkQuietLinkLog,
  checkSizeLog,
  checkWinOverPaytable,
  clipsOf,
  heardNow,
  near,
  sentTexts,
  spin,
  timeToHide,
} from "../../../kit/line_slot/player.mjs";
import { assert, launch, LANDSCAPE, ODD_WINDOWS, test } from "../../../tests/support/game.mjs";
import { checkClearOf, checkEdgeScenery, inside } from "../../../kit/widgets/testing.mjs";
import { checkYesPressedTwiceLeavesOnce } from "../../../tests/support/presses.mjs";
import server from "./server.mjs";

const start = (t, balance = 1000) => launch(t, "SL_KOTI", { before: (server) => (server.balance = balance) });
const spins = (game) => sentTexts(game).filter((text) => text.includes('"type":"SPIN"'));
const texts = async (game, ...names) => Promise.all(names.map((name) => game.text(`${name}/Value`)));
/** A reel loops at least three cells above its place, and lands from less than two. */
const isTurning = async (game, reel) => (await game.node(`Window/Reel${reel}`)).position.y > 400;
const timeToStop = (game, reel) => game.timeUntil(async () => !(await isTurning(game, reel)));
const scaleOf = async (game, row, reel) => (await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).scale.x;
/** The next answer to a spin, changed by `edit` on top of its outcome. */
const shape = (game, edit) => game.server.fault("SPIN", { edit, times: 1 });

test("an init sent as a message builds the game, whose 20 start cells pulse until the first spin", async (t) => {
  const game = await start(t);
  assert.deepEqual(await texts(game, "Balance", "LineBet", "TotalBet", "Win", "LineCount"), [
    "1000",
    "0.1",
    "2",
    "0.00",
    "20",
  ]);
  assert.equal(game.entered.length, 1);
  await game.step(0.5);
  for (let row = 0; row < 4; row++)
    for (let reel = 0; reel < 5; reel++) near(await scaleOf(game, row, reel), 1.15, 0.02);

  // The line buttons change the number of lines and nothing else.
  await game.tap("LinePlus");
  assert.equal(await game.text("LineCount/Value"), "20");
  await game.tapThrough("LineMinus", "LineMinus", "LineMinus");
  assert.deepEqual(await texts(game, "LineCount", "TotalBet"), ["17", "2"]);
  await game.tap("BetPlus");
  await spin(game, "loss");
  await game.step(0.2);
  for (let row = 0; row < 4; row++)
    for (let reel = 0; reel < 5; reel++) assert.equal(await scaleOf(game, row, reel), 1);
  await game.rest();
  assert.deepEqual(spins(game), ['{"type":"SPIN","payload":{"betIndex":1,"Event":"","lastWinning":0,"index":0}}']);
  assert.deepEqual(await texts(game, "Balance", "Win", "LineCount"), ["996.00", "0.00", "17"]);
  await game.checkBalance();
});

test("the reels wait up to five 0.3 s steps after the answer, which the stop button and turbo cut short", async (t) => {
  const game = await start(t);
  await spin(game, "loss");
  near(await game.timeUntil(() => spins(game).length > 0), 0.5);
  near(await game.timeUntil(async () => (await game.text("Balance/Value")) === "998.00"), 0.8, 0.1);
  // The answer is there at once; the first reel stops 1.5 s after it, the last 0.8 s after the first.
  near(await timeToStop(game, 0), 1.5 - 0.8, 0.1);
  near(await timeToStop(game, 4), 0.8, 0.1);
  await game.rest();

  await spin(game, "loss");
  await game.until(() => spins(game).length === 2);
  await game.step(0.4);
  await game.tap("Stop");
  near(await timeToStop(game, 0), 0.2, 0.1);
  near(await timeToStop(game, 4), 4 / 60, 0.05);
  await game.rest();

  await game.tap("Turbo");
  await spin(game, "loss");
  await game.until(() => spins(game).length === 3);
  assert.equal(await game.visible("Stop"), false);
  near(await timeToStop(game, 0), 0, 0.05);
  await game.rest();
  await game.checkBalance();
});

test("a win draws its lines and pulses their cells and the jackpot and free-spin symbols in scale", async (t) => {
  const game = await start(t);
  let win;
  shape(game, (answer) => ([win] = answer.payload.wins));
  await game.play("one line");
  const line = server.init({ player: {} }).gameData.lines[win.line];
  await game.step(0.5);
  for (let reel = 0; reel < 5; reel++) {
    const scale = await scaleOf(game, line[reel], reel);
    if (reel < win.positions.length) near(scale, 1.15, 0.02);
    else assert.equal(scale, 1);
  }
  assert.equal(await game.visible(`Lines/Line${win.line + 1}`), true);

  // A win that names no line draws none.
  await game.play("win without lines");
  assert.equal(await game.visible(`Lines/Line${win.line + 1}`), false);
  assert.notEqual(await game.text("Win/Value"), "0.00");
  await game.checkBalance();
});

test("at a total bet of 2, wins of 20, 30 and 40 open big, huge and mega, unless the result has a jackpot", async (t) => {
  const game = await start(t);
  const cases = [
    [19.99, 0, null],
    [20, 0, "tier/big"],
    [30, 0, "tier/huge"],
    [40, 0, "tier/mega"],
    [40, 5, null],
  ];
  for (const [winAmount, amount, tier] of cases) {
    shape(game, (answer) => {
      answer.payload.winAmount = winAmount;
      answer.jackpot = { isTriggered: false, amount };
    });
    await spin(game, "one line");
    if (!tier) {
      await game.rest();
      assert.equal(await game.visible("WinPopup"), false, `${winAmount} with a jackpot of ${amount}`);
      continue;
    }
    await game.untilVisible("WinPopup", { within: 10 });
    assert.equal((await game.node("WinPopup/Card/Tier")).sprite, tier);
    if (tier === "tier/huge") {
      // Skipped, it closes at once and the round ends.
      await game.step(1);
      await game.tap("WinPopup/Skip");
      await game.step(0.1);
      assert.equal(await game.visible("WinPopup"), false);
    } else near(await timeToHide(game, "WinPopup"), 4, 0.1);
    await game.rest();
  }
  await game.checkBalance();
});

test("a jackpot counts its own amount up in 3 s, closes at 4 s, and no tier follows", async (t) => {
  const game = await start(t);
  let jackpot, payload;
  shape(game, (answer) => ({ jackpot, payload } = answer));
  await spin(game, "jackpot with tier");
  await game.untilVisible("WinPopup", { within: 10 });
  assert.ok(payload.winAmount >= 20, `a line win of ${payload.winAmount}`);
  assert.equal((await game.node("WinPopup/Card/Tier")).sprite, "tier/jackpot");
  await game.step(1.5);
  const count = await game.text("WinPopup/Card/Plate/Amount");
  assert.match(count, /^\d+\.\d{3}$/);
  const counted = Number(count);
  assert.ok(counted > 0 && counted < jackpot.amount, `${counted} of ${jackpot.amount}`);
  await game.step(1.6);
  assert.equal(await game.text("WinPopup/Card/Plate/Amount"), jackpot.amount.toFixed(3));
  near(await timeToHide(game, "WinPopup"), 4 - 3.1, 0.1);
  await game.step(2);
  assert.equal(await game.visible("WinPopup"), false);
  await game.rest();
  await game.checkBalance();
});

test("a jackpot round's win on the bar holds the jackpot, as the balance does", async (t) => {
  const game = await start(t);
  let jackpot;
  shape(game, (answer) => ({ jackpot } = answer));
  const before = game.server.balance;
  const bet = Number(await game.text("TotalBet/Value"));
  await spin(game, "jackpot");
  await game.rest();
  const won = game.server.balance - before + bet;
  assert.ok(jackpot.amount > 0 && won > jackpot.amount, `a jackpot of ${jackpot.amount} in a win of ${won}`);
  assert.equal(await game.text("Win/Value"), won.toFixed(2));
  assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(2));
});

test("the win popup closes without a click or a log line, by its time or by a skip", async (t) => {
  const game = await start(t);
  for (const skips of [false, true]) {
    shape(game, (answer) => Object.assign(answer.payload, { winAmount: 25, wins: [] }));
    await spin(game, "loss");
    await game.untilVisible("WinPopup", { within: 10 });
    const clips = await clipsOf(game, async () => {
      if (skips) {
        await game.step(1);
        await game.tap("WinPopup/Skip");
      }
      await game.untilHidden("WinPopup", { within: 5 });
      await game.frames(2);
    });
    assert.deepEqual(clips, [], skips ? "skipped" : "at its time");
    assert.equal(game.log.filter(({ text }) => text === "Skip win called").length, 0, "a skip logs nothing");
    await game.rest();
  }
  await game.checkBalance();
});

test("ten free spins: the announcement for 2 s, a full bar that empties spin by spin, and no debit", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  near(await timeToHide(game, "FreeSpinPopup"), 2, 0.1);
  const handle = async () => (await game.node("FreeSpinBoard/Handle")).position.x;
  const fill = async () => (await game.node("FreeSpinBoard/Bar/Fill")).fill;
  await game.step(0.25);
  assert.deepEqual([await fill(), await handle(), await game.text("FreeSpinBoard/Value")], [1, 510, "10"]);
  const balance = await game.text("Balance/Value");
  const first = spins(game).length;
  game.server.force("loss");
  for (let played = 1; played < 10; played++) {
    await game.until(() => spins(game).length === first + played, { within: 10 });
    // The board tells the spin once it has ended and 0.6 s have passed; the next spin asks 0.5 s later.
    const told = await game.timeUntil(async () => (await game.text("FreeSpinBoard/Value")) === String(10 - played));
    assert.ok(told > 0.6, `told ${told} s after the request`);
    near(await game.timeUntil(() => spins(game).length === first + played + 1), 0.5);
    near(await fill(), 1 - played / 10, 0.01);
    near(await handle(), (1 - played / 10) * 490 + 20, 1);
    assert.equal(await game.text("Balance/Value"), balance);
    if (played === 1) await game.screenshot(t.shot("free-spins.png"));
    game.server.force("loss");
  }
  // The board goes as the tenth spin is told.
  await game.untilHidden("FreeSpinBoard", { within: 10 });
  await game.rest({ within: 20 });
  assert.equal(spins(game).length, first + 10);
  assert.equal(await game.visible("FreeSpinBoard"), false);
  await game.checkBalance();
});

test("a skipped announcement starts the run at once; a balance short of the stake sends nothing", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  await game.step(0.5);
  await game.tap("FreeSpinPopup/Start");
  await game.step(0.1);
  assert.equal(await game.visible("FreeSpinPopup"), false);
  assert.equal(await game.text("FreeSpinBoard/Value"), "10");
  await game.rest({ within: 60 });

  const poor = await start(t, 1);
  await poor.tap("LowBalancePopup/Ok");
  await poor.tap("Spin");
  await poor.untilVisible("LowBalancePopup");
  assert.equal(spins(poor).length, 0);
  await poor.tap("LowBalancePopup/Ok");
  near(await poor.timeUntil(() => poor.tappable("Spin")), 1, 0.1);
});

test("free spins in auto spin resume it; once the player stops it, a later run ends without it", async (t) => {
  await checkAutoSpinAcrossFreeSpins(await start(t));
});

test("the paytable shows raw multipliers with a capital X and the three specials' texts", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  // The helm pays 500, 120 and 30 at any bet.
  assert.equal(await game.text("Pays8/Text"), "5x - 500X\n4x - 120X\n3x - 30X");
  const rules = server.init({ player: {} }).uiData.paylines.symbols;
  for (const name of ["WILD", "JACKPOT", "FREESPIN"])
    assert.equal(await game.text(`About${name}/Text`), rules.find((symbol) => symbol.name === name).description);
});

test("the menu folds out 150 apart, each item a tenth of a second longer than the one before, and back", async (t) => {
  const game = await start(t);
  const reaches = (item, y) => game.timeUntil(async () => (await game.node(`Menu/Items/${item}`)).position.y === y);
  await game.tap("MenuOpen");
  const paytable = await reaches("Paytable", -150);
  near(paytable, 0.1, 0.03);
  near(paytable + (await reaches("Settings", -300)), 0.2, 0.03);
  await game.tap("MenuClose");
  near(await reaches("Paytable", 0), 0.1, 0.03);
  near(await game.timeUntil(() => game.visible("MenuOpen")), 0.1, 0.03);
  assert.equal(await game.visible("Menu/Items"), false);
});

test("the music slider mutes below 0.1 and otherwise sets the music's level", async (t) => {
  const game = await start(t);
  await checkMusicSlider(game, [
    [0.05, false],
    [0.6, true],
  ]);
});

test("a later init through a message refreshes only the paytable; ExitUser there only closes the link", async (t) => {
  const game = await start(t);
  const init = server.init({ player: { balance: 5 } });
  init.uiData.paylines.symbols[8].multiplier = [0, 40, 10];
  game.server.push("message", JSON.stringify(init));
  await game.step(0.1);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  assert.deepEqual([await game.text("Pays8/Text"), await game.balanceText()], ["\n4x - 40X\n3x - 10X", "1000"]);
  await game.tap("PaytablePopup/Close");

  game.server.push("message", JSON.stringify({ id: "ExitUser" }));
  await game.untilVisible("DisconnectPopup", { within: 15 });
  assert.equal(game.entered.length, 1);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("the way out is taken in silence, by the quit popup's yes or the lost link's button; no and stop click", async (t) => {
  const game = await start(t);
  const clicks = async (play) => (await clipsOf(game, play)).filter((clip) => clip === "click");
  await spin(game, "loss");
  await game.step(0.6);
  assert.deepEqual(await clicks(() => game.tap("Stop")), ["click"]);
  await game.rest();
  await game.back();
  await game.untilVisible("QuitPopup");
  assert.deepEqual(await clicks(() => game.tap("QuitPopup/No")), ["click"]);
  // The back key passes over a press that follows closely on the last.
  await game.step(1);
  await game.back();
  await game.untilVisible("QuitPopup");
  assert.deepEqual(await clicks(() => game.tap("QuitPopup/Yes")), []);
  await game.untilLeft();

  const lost = await start(t);
  lost.server.push("message", JSON.stringify({ id: "ExitUser" }));
  await lost.untilVisible("DisconnectPopup", { within: 15 });
  assert.deepEqual(await clipsOf(lost, () => lost.tap("DisconnectPopup/Ok")), []);
  await lost.untilLeft();
});

test("the popups that the game or the back key opens and closes come and go in silence; only their buttons click", async (t) => {
  const game = await start(t);
  const clicks = async (play) => (await clipsOf(game, play)).filter((clip) => clip === "click");
  assert.deepEqual(await clicks(() => game.back()), [], "the back key opens the quit popup");
  assert.ok(await game.visible("QuitPopup"));
  // The back key passes over a press that follows closely on the last.
  await game.step(1);
  assert.deepEqual(await clicks(() => game.back()), [], "the back key closes it");
  await game.untilHidden("QuitPopup");
  assert.deepEqual(await clicks(() => game.tap("GameExit_Button")), ["click"], "the way out's button");
  assert.deepEqual(await clicks(() => game.tap("QuitPopup/No")), ["click"], "its no");
  game.server.push("balance:sync", JSON.stringify({ balance: 1 }));
  assert.deepEqual(await clicks(() => game.untilVisible("LowBalancePopup", { within: 1 })), [], "a broadcast");
  assert.deepEqual(await clicks(() => game.tap("LowBalancePopup/Ok")), ["click"], "its button");
  await game.step(0.5);
  assert.deepEqual(await clicks(() => game.tap("Spin")), [], "a spin short of the stake");
  assert.ok(await game.visible("LowBalancePopup"));
  await game.tap("LowBalancePopup/Ok");
  await game.step(1.5);
  const lift = game.server.fault("game:ping", { silence: true });
  assert.deepEqual(await clicks(() => game.untilVisible("ReconnectPopup", { within: 10 })), [], "missed pongs");
  lift();
  assert.deepEqual(await clicks(() => game.untilHidden("ReconnectPopup", { within: 5 })), [], "an answered ping");
  game.server.anotherDevice();
  assert.deepEqual(await clicks(() => game.untilVisible("AnotherDevicePopup", { within: 1 })), [], "another device");
  game.server.disconnect();
  assert.deepEqual(await clicks(() => game.untilVisible("DisconnectPopup", { within: 1 })), [], "a lost link");
});

test("the other-device popup's button leaves the game", async (t) => {
  const game = await start(t);
  game.server.anotherDevice();
  await game.tapThrough("AnotherDevicePopup/Ok");
  await game.untilLeft();
});

test("each change of focus is logged, and a minute with the window out of focus closes the link", async (t) => {
  const game = await start(t);
  const focusLog = () => game.log.map(({ text }) => text).filter((text) => text.startsWith("OnFocusChanged: "));
  await game.focus(false);
  await game.step(0.2);
  await game.focus(true);
  await game.step(0.2);
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(0.2);
  assert.deepEqual(focusLog(), [
    "OnFocusChanged: 0 (focused: False)",
    "OnFocusChanged: 1 (focused: True)",
    "OnFocusChanged: 0 (focused: False)",
  ]);
  await game.member("UIManager", "OnFocusChanged", "1");
  await game.focus(false);
  await game.step(59);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.untilVisible("DisconnectPopup", { within: 2.5 });
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("the sound slider sets the clicks, the spin loop and the win sound, the music slider the music", async (t) => {
  await checkLevelSliders(await start(t), { levels: [0.5, 1] });
});

test("bets wrap both ways without a low-balance check; a broadcast shows two decimals and checks the balance", async (t) => {
  const game = await start(t, 5);
  await game.tap("BetMinus");
  assert.deepEqual(await texts(game, "LineBet", "TotalBet"), ["2", "40"]);
  await game.tap("BetPlus");
  assert.deepEqual(await texts(game, "LineBet", "TotalBet"), ["0.1", "2"]);
  await game.tap("MaxBet");
  assert.deepEqual(await texts(game, "LineBet", "TotalBet"), ["2", "40"]);
  assert.equal(await game.visible("LowBalancePopup"), false);
  for (let press = 0; press < 25; press++) await game.tap("LineMinus");
  assert.equal(await game.text("LineCount/Value"), "1");

  await game.server.syncBalance(1234.5);
  await game.step(0.1);
  assert.equal(await game.text("Balance/Value"), "1234.50");
  assert.equal(await game.visible("LowBalancePopup"), false);
  await game.server.syncBalance(39.5);
  await game.untilVisible("LowBalancePopup", { within: 2 });
  assert.equal(await game.text("Balance/Value"), "39.50");
});

test("the stake runs off the balance in two decimals, a win shows two, and the next spin clears it", async (t) => {
  const game = await start(t);
  shape(game, (answer) => (answer.payload.winAmount = 2.5));
  await spin(game, "one line");
  await game.step(0.9);
  const seen = [];
  for (let step = 0; step < 8; step++, await game.step(0.1)) seen.push(await game.text("Balance/Value"));
  for (const text of seen) assert.match(text, /^\d+\.\d\d$/, seen.join(" "));
  assert.ok(
    seen.some((text) => text !== "1000.00" && text !== "998.00"),
    seen.join(" "),
  );
  await game.rest();
  assert.equal(await game.text("Win/Value"), "2.50");
  await spin(game, "loss");
  await game.step(0.05);
  assert.equal(await game.text("Win/Value"), "0.00");
  await game.rest();
});

test("a win's label swells to 1.5 in 1 s and back, on and on, and the next spin sets it back to 1", async (t) => {
  const game = await start(t);
  await game.play("one line");
  const scale = async () => (await game.node("Win/Value")).scale;
  const seen = [];
  for (let step = 0; step < 90; step++) {
    seen.push((await scale()).x);
    await game.step(0.05);
  }
  const top = Math.max(...seen.slice(0, 45));
  near(top, 1.5, 0.01);
  // Down in 1 s, and up again in the next.
  const at = seen.indexOf(top);
  near(seen[at + 20], 1, 0.02);
  near(seen[at + 40], 1.5, 0.02);
  const { x, y } = await scale();
  near(x, y, 0.001);
  await game.tap("Spin");
  await game.frames(1);
  assert.deepEqual(await scale(), { x: 1, y: 1 });
});

test("a crown pulses only beside a jackpot amount, a flame only when free spins are won", async (t) => {
  const game = await start(t);
  shape(game, (answer) => {
    answer.matrix[1][2] = "10";
    answer.matrix[2][3] = "11";
  });
  await game.play("loss");
  await game.step(0.5);
  assert.deepEqual([await scaleOf(game, 1, 2), await scaleOf(game, 2, 3)], [1, 1]);
  shape(game, (answer) => {
    answer.matrix[1][2] = "10";
    answer.jackpot = { isTriggered: false, amount: 0.01 };
  });
  await game.play("loss");
  await game.step(0.5);
  near(await scaleOf(game, 1, 2), 1.15, 0.02);
  await game.checkBalance();
});

test("a second init's bets serve the rounds after it", async (t) => {
  const game = await start(t);
  const init = server.init({ player: { balance: 5 } });
  init.gameData.bets = [1, 2, 3];
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.1);
  await game.tap("BetPlus");
  assert.deepEqual(await texts(game, "LineBet", "TotalBet"), ["2", "40"]);
});

test("auto spin shows no stop button and asks again 3.5 s after a loss's request and 4.5 s after a win's", async (t) => {
  const game = await start(t);
  for (const outcome of ["loss", "loss", "one line", "loss"]) game.server.force(outcome);
  await game.tap("AutoSpin");
  const asked = [];
  let stopShown = false;
  while (spins(game).length < 4) {
    stopShown ||= await game.visible("Stop");
    const before = spins(game).length;
    await game.frames(1);
    if (spins(game).length > before) asked.push(game.time);
  }
  await game.tap("AutoSpinStop");
  await game.rest();
  assert.equal(stopShown, false);
  // Five holds of 0.3 s, five stops 0.2 s apart and the last landing in 0.5 s, the pause of 0.2 s after a loss or
  // 1.2 s after a win, and the five starts 0.1 s apart with 0.1 s more before the request.
  near(asked[2] - asked[1], 3.5, 0.05);
  near(asked[3] - asked[2], 4.5, 0.05);
  await game.checkBalance();
});

test("free spins won inside a run end it, and a new run of the new count follows its announcement", async (t) => {
  const game = await start(t);
  await spin(game, "free spins", { spins: 3 });
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  const first = spins(game).length;
  game.server.force("free spins", { spins: 2 });
  await game.untilHidden("FreeSpinPopup", { within: 10 });
  await game.untilVisible("FreeSpinPopup", { within: 30 });
  assert.equal(spins(game).length, first + 1);
  await game.untilHidden("FreeSpinPopup", { within: 10 });
  await game.step(0.3);
  // Two left of the first run and two more won: the server counts four.
  assert.equal(await game.text("FreeSpinBoard/Value"), "4");
  for (let spin = 0; spin < 4; spin++) game.server.force("loss");
  await game.untilHidden("FreeSpinBoard", { within: 30 });
  await game.rest({ within: 30 });
  assert.equal(spins(game).length, first + 5);
  await game.checkBalance();
});

test("a free spin shows no stop button, locks the bets and lands at once", async (t) => {
  const game = await start(t);
  await spin(game, "free spins", { spins: 2 });
  await game.untilVisible("FreeSpinBoard", { within: 10 });
  game.server.force("loss");
  const first = spins(game).length;
  await game.until(() => spins(game).length > first, { within: 5 });
  assert.equal(await game.visible("Stop"), false);
  assert.equal(await game.tappable("BetPlus"), false);
  near(await timeToStop(game, 0), 0, 0.1);
  await game.rest({ within: 30 });
  await game.checkBalance();
});

test("the free-spin board stands whole in the window, clear of the line buttons, in every shape of window", async (t) => {
  const game = await start(t);
  await spin(game, "free spins", { spins: 3 });
  await game.untilVisible("FreeSpinBoard", { within: 10 });
  for (const [width, height] of [
    [1920, 1080],
    [1024, 768],
    [1000, 1000],
    [720, 1560],
  ]) {
    await game.resize(width, height);
    await game.step(0.6);
    const { box } = await game.node("FreeSpinBoard");
    const shape = `${width}x${height}`;
    assert.ok(box.x >= 0 && box.y >= 0, `${shape}: ${JSON.stringify(box)}`);
    assert.ok(box.x + box.width <= width && box.y + box.height <= height, `${shape}: ${JSON.stringify(box)}`);
    for (const button of ["LineButton1", "LineButton10"]) {
      const other = (await game.node(button)).box;
      const apart =
        box.x + box.width <= other.x ||
        other.x + other.width <= box.x ||
        box.y + box.height <= other.y ||
        other.y + other.height <= box.y;
      assert.ok(apart, `${shape}: the board covers ${button}`);
    }
  }
  await game.rest({ within: 30 });
});

test("an entry of three zeros reads empty; a balance equal to the stake still spins", async (t) => {
  const game = await start(t, 2);
  const init = server.init({ player: { balance: 5 } });
  init.uiData.paylines.symbols[0].multiplier = [0, 0, 0];
  game.server.push("message", JSON.stringify(init));
  await game.step(0.1);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  assert.equal(await game.text("Pays0/Text"), "");
  await game.tapThrough("PaytablePopup/Close", "MenuClose");
  assert.equal(await game.visible("LowBalancePopup"), false);
  await game.play("loss");
  assert.equal(spins(game).length, 1);
});

test("the win sound plays as the lines are drawn, and not for a win that names no line", async (t) => {
  const game = await start(t);
  assert.deepEqual(await clipsOf(game, () => game.play("one line")), ["spin", "spin-loop", "win"]);
  assert.deepEqual(await clipsOf(game, () => game.tap("BetPlus")), ["click"]);
  assert.deepEqual(await clipsOf(game, () => game.play("win without lines")), ["spin", "spin-loop"]);
});

test("a big win in auto spin opens over the paytable and under the quit popup", async (t) => {
  await checkWinOverPaytable(await start(t));
});

test("the tiers count the stake of all 20 lines, however few the line buttons show", async (t) => {
  const game = await start(t);
  for (let press = 0; press < 25; press++) await game.tap("LineMinus");
  shape(game, (answer) => (answer.payload.winAmount = 20));
  await spin(game, "one line");
  await game.untilVisible("WinPopup", { within: 10 });
  assert.equal((await game.node("WinPopup/Card/Tier")).sprite, "tier/big");
  await game.tap("WinPopup/Skip");
  await game.rest();
});

test("the link logs a true socket state; neither a pushed balance, the background's limit nor the way out", async (t) => {
  const game = await start(t);
  await checkQuietLinkLog(game, { told: ["my state is True"], away: (hidden) => game.focus(!hidden) });
});

test("the obsidian stands at the backdrop's edges only in windows wide enough to show it whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_KOTI"), { selector: "Scenery" });
});

test("a reported size is logged as it is read, and each match of the scaler as it starts to move; a bad one only warns", async (t) => {
  await checkSizeLog(await start(t), { match: (value) => assert.equal(value, 0.5) });
});

test("the free-spin board keeps the way out's margin from the window's edge, clear of the line buttons, its bar within it", async (t) => {
  const game = await launch(t, "SL_KOTI");
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinBoard", { within: 15 });
  const lineButtons = Array.from({ length: 20 }, (_, index) => `LineButton${index + 1}`);
  const windows = [LANDSCAPE, [1280, 720], ODD_WINDOWS.tablet, ODD_WINDOWS.square, ODD_WINDOWS["wide phone"]];
  await checkClearOf(game, ["FreeSpinBoard"], [...lineButtons, "GameExit_Button"], windows);
  await game.resize(1280, 720);
  await game.step(3);
  const board = (await game.node("FreeSpinBoard")).box;
  const exit = (await game.node("GameExit_Button")).box;
  assert.ok(board.x >= exit.x - 1, `the board stands ${board.x} from the edge, the way out ${exit.x}`);
  for (const part of ["Bar", "Handle"]) assert.ok(inside((await game.node(`FreeSpinBoard/${part}`)).box, board), part);
});

test("a later init's special names fill their texts in any letter case", async (t) => {
  const game = await start(t);
  const init = server.init({ player: { balance: 1000 } });
  const rules = init.uiData.paylines.symbols;
  const described = (name) => rules.find((symbol) => symbol.name.toUpperCase() === name).description;
  for (const symbol of rules)
    symbol.name = { JACKPOT: "jackpot", WILD: "Wild", FREESPIN: "FreeSpin" }[symbol.name] ?? symbol.name;
  for (const symbol of rules) if (symbol.name !== symbol.name.toUpperCase()) symbol.description += " Again.";
  game.server.push("message", JSON.stringify(init));
  await game.step(0.1);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  for (const name of ["WILD", "JACKPOT", "FREESPIN"]) {
    assert.match(described(name), / Again\.$/);
    assert.equal(await game.text(`About${name}/Text`), described(name));
  }
});

test("a music level set in the background leaves every other sound to come back with the window", async (t) => {
  const game = await start(t);
  await game.focus(false);
  await game.step(0.2);
  await game.tapThrough("MenuOpen", "Menu/Settings");
  await game.drag("MusicSlider", { x: 20 });
  await game.step(0.2);
  assert.equal((await heardNow(game)).music ?? 0, 0);
  await game.focus(true);
  await game.step(0.2);
  const from = game.sounds.length;
  await game.tap("SettingsPopup/Close");
  assert.deepEqual(
    game.sounds.slice(from).map(({ clip, volume }) => [clip, volume]),
    [["click", 1]],
  );
  assert.ok((await heardNow(game)).music > 0);
  const win = await clipsOf(
    game,
    async () => {
      await spin(game, "one line");
      await game.step(1);
      assert.ok((await heardNow(game))["spin-loop"] > 0, "the spin loop is heard");
      await game.rest();
    },
    { audible: true },
  );
  assert.ok(win.includes("win"), win.join());
});

test("a namespace of blanks links to the server's default one, and an empty one keeps the game's own", async (t) => {
  for (const [nameSpace, road] of [
    ["  ", "connect /"],
    ["", "connect /playground"],
  ]) {
    const game = await launch(t, "SL_KOTI", { nameSpace });
    assert.equal(game.server.received(road).length, 1, JSON.stringify(nameSpace));
    assert.ok(await game.isInGame());
  }
});

test("an entry that pays nothing for five starts with the break of its four", async (t) => {
  const edit = (init) => (init.uiData.paylines.symbols[8].multiplier = [0, 40, 10]);
  const game = await launch(t, "SL_KOTI", { before: (server) => server.fault("game:init", { edit }) });
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  assert.equal(await game.text("Pays8/Text"), "\n4x - 40X\n3x - 10X");
});

test("the backdrop stays while any popup is open: the reconnect popup that comes and goes over the paytable leaves it", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  const lift = game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 10 });
  lift();
  await game.untilHidden("ReconnectPopup", { within: 5 });
  assert.deepEqual([await game.visible("PaytablePopup"), await game.visible("Backdrop")], [true, true]);
  await game.tap("PaytablePopup/Close");
  assert.equal(await game.visible("Backdrop"), false);
});

test("the jackpot's popup opens as the round's win is shown, without a pause", async (t) => {
  const game = await start(t);
  await spin(game, "jackpot");
  await game.until(async () => (await game.text("Win/Value")) !== "0.00", { within: 10 });
  near(await game.timeUntil(() => game.visible("WinPopup")), 0, 0.05);
  await game.rest();
});

test("auto spin that runs the balance below the stake stops, and the buttons come back a second later", async (t) => {
  const game = await start(t, 4);
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await game.tap("AutoSpin");
  await game.untilVisible("LowBalancePopup", { within: 30 });
  assert.equal(spins(game).length, 2);
  assert.deepEqual([await game.visible("AutoSpin"), await game.visible("AutoSpinStop")], [true, false]);
  await game.tap("LowBalancePopup/Ok");
  await game.step(1.2);
  assert.equal(await game.tappable("Spin"), true);
  assert.equal(spins(game).length, 2);
});

test("a sign-in elsewhere keeps the link: the pings go on answered and no lost-link popup follows", async (t) => {
  const game = await start(t);
  game.server.anotherDevice();
  await game.untilVisible("AnotherDevicePopup", { within: 1 });
  const pings = game.server.received("ping").length;
  await game.step(15);
  assert.ok(game.server.received("ping").length >= pings + 6);
  assert.deepEqual([await game.visible("ReconnectPopup"), await game.visible("DisconnectPopup")], [false, false]);
});

test("music that the player silenced stays silent when the window comes back, while the rest sounds again", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Settings");
  await game.drag("MusicSlider", { x: -2000 });
  await game.tap("SettingsPopup/Close");
  await game.focus(false);
  await game.step(0.2);
  await game.focus(true);
  await game.step(0.2);
  assert.equal((await heardNow(game)).music ?? 0, 0);
  assert.deepEqual(await clipsOf(game, () => game.tap("BetPlus"), { audible: true }), ["click"]);
});

test("the stake starts to run off the balance as the last reel has turned a tenth of a second, for 0.8 s", async (t) => {
  const game = await start(t);
  game.server.force("loss");
  await game.tap("Spin");
  await game.step(0.45);
  assert.equal(await game.text("Balance/Value"), "1000");
  await game.step(0.15);
  assert.notEqual(await game.text("Balance/Value"), "1000");
  await game.step(0.6);
  assert.notEqual(await game.text("Balance/Value"), "998.00");
  await game.step(0.15);
  assert.equal(await game.text("Balance/Value"), "998.00");
  await game.rest();
});

test("a balance pushed while a win popup is up is the one shown after it", async (t) => {
  const game = await start(t);
  shape(game, (answer) => (answer.payload.winAmount = 30));
  await spin(game, "one line");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.server.syncBalance(500);
  await game.step(0.2);
  await game.rest();
  assert.deepEqual(await texts(game, "Balance", "Win"), ["500.00", "30.00"]);
});

test("the free-spin bar and its handle slide to each spin's share evenly over half a second", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  await game.untilHidden("FreeSpinPopup", { within: 3 });
  const handle = async () => (await game.node("FreeSpinBoard/Handle")).position.x;
  const fill = async () => (await game.node("FreeSpinBoard/Bar/Fill")).fill;
  game.server.force("loss");
  await game.until(async () => (await game.text("FreeSpinBoard/Value")) === "9", { within: 10, every: 1 / 60 });
  // Linear: a quarter of a second in, halfway from the full bar to 0.9.
  await game.step(0.25);
  near(await fill(), 0.95, 0.01);
  near(await handle(), 0.95 * 490 + 20, 2);
  await game.step(0.3);
  near(await fill(), 0.9, 0.001);
  near(await handle(), 461, 0.5);
  await game.rest({ within: 60 });
});

test("a run's first free spin starts 0.6 s after its announcement goes, and asks half a second later", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  const first = spins(game).length;
  for (let round = 0; round < 10; round++) game.server.force("loss");
  await game.untilHidden("FreeSpinPopup", { within: 3, every: 1 / 60 });
  near(await game.timeUntil(() => spins(game).length > first, { within: 3 }), 0.6 + 0.5, 0.05);
  await game.rest({ within: 60 });
  await game.checkBalance();
});

test("a run of free spins plays out though a balance pushed during it falls short of the stake", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  const first = spins(game).length;
  for (let round = 0; round < 10; round++) game.server.force("loss");
  await game.untilVisible("FreeSpinBoard", { within: 5 });
  game.server.syncBalance(1);
  await game.step(0.2);
  if (await game.visible("LowBalancePopup")) await game.tap("LowBalancePopup/Ok");
  await game.untilHidden("FreeSpinBoard", { within: 60 });
  await game.rest({ within: 20 });
  assert.equal(spins(game).length, first + 10);
});

test("an init without bets is told and still enters the game, which sends no spin until an init offers a bet", async (t) => {
  const game = await launch(t, "SL_KOTI", {
    before: (server) => {
      server.balance = 1000;
      server.fault("game:init", { edit: (init) => (init.gameData.bets = []), times: 1 });
    },
  });
  const told = game.log.filter(({ text }) => text.startsWith("Something Went Wrong")).map(({ text }) => text);
  assert.deepEqual(told, ["Something Went Wrong in SetInitialUI no bet is offered"]);
  assert.ok(!game.log.some(({ text }) => text.includes("Init parse failed")));
  await game.tap("Spin");
  await game.step(2);
  assert.equal(spins(game).length, 0, "no spin with a bet that was never offered");
  await game.tap("BetPlus");
  await game.tap("MaxBet");
  await game.step(0.5);
  assert.equal(spins(game).length, 0);

  const init = server.init({ player: { balance: 1000 } });
  init.gameData.bets = [1, 2, 3];
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.1);
  assert.deepEqual(await texts(game, "LineBet", "TotalBet"), ["1", "20"]);
  // The first display that was cut short took no balance: the next push gives it.
  game.server.syncBalance(1000);
  await game.step(0.3);
  await game.tap("Spin");
  await game.until(() => spins(game).length === 1, { within: 3 });
  assert.match(spins(game)[0], /"betIndex":0/);
  await game.rest();
});

test("a win line's cell swells to 1.15 in 0.5 s and back in as long, again and again", async (t) => {
  const game = await start(t);
  let win;
  shape(game, (answer) => ([win] = answer.payload.wins));
  await game.play("one line");
  const row = server.init({ player: {} }).gameData.lines[win.line][0];
  const scaleAt = async (seconds) => (await game.step(seconds), scaleOf(game, row, 0));
  // From a moment at rest between two swells.
  await game.until(async () => (await scaleOf(game, row, 0)) < 1.002, { every: 1 / 60 });
  const swells = [await scaleAt(0.5), await scaleAt(0.5), await scaleAt(0.5), await scaleAt(0.25)];
  near(swells[0], 1.15, 0.01);
  near(swells[1], 1, 0.01);
  near(swells[2], 1.15, 0.01);
  assert.ok(swells[3] > 1.01 && swells[3] < 1.14, `${swells[3]}`);
});

test("the first balance shows as the number it is; the announcement's skip goes in silence", async (t) => {
  for (const [balance, shown] of [
    [1234.5, "1234.5"],
    [1000, "1000"],
  ]) {
    const game = await start(t, balance);
    assert.equal(await game.text("Balance/Value"), shown);
  }
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  await game.step(0.5);
  const clips = await clipsOf(game, async () => {
    await game.tap("FreeSpinPopup/Start");
    await game.step(0.1);
  });
  assert.deepEqual(clips, [], "the skip");
  await game.rest({ within: 60 });
});

test("turbo plays its button's frames while on, and gives it back its own picture once off", async (t) => {
  const game = await start(t);
  const frames = async () => {
    const seen = [];
    for (let look = 0; look < 6; look++, await game.step(0.13)) seen.push((await game.node("Turbo/Icon")).frame);
    return seen;
  };
  await game.tap("Turbo");
  const on = await frames();
  assert.ok(new Set(on).size > 1, `the button on: ${on}`);
  await game.tap("Turbo");
  await game.step(0.2);
  assert.deepEqual(new Set(await frames()), new Set([-1]), "the button off");
  assert.equal((await game.node("Turbo/Icon")).sprite, "icon/zap");
});

test("with the pings unanswered, the reconnection popup opens 6 s after the first goes out, and the lost link 4 s later", async (t) => {
  const game = await start(t);
  game.server.fault("game:ping", { silence: true });
  const warned = await game.timeUntil(() => game.visible("ReconnectPopup"), { within: 10 });
  // The first unanswered ping goes out within 2 s of the silence; each goes unanswered for 2 s.
  assert.ok(warned > 6 && warned <= 8.05, `the reconnection popup ${warned} s on`);
  assert.equal(await game.visible("DisconnectPopup"), false);
  near(await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 6 }), 4, 0.1);
});

test("a second run's bar fills from empty to full evenly in 0.2 s", async (t) => {
  const game = await start(t);
  for (const [fill, handle] of [
    [1, 510],
    [0.5, 265],
  ]) {
    await spin(game, "free spins", { spins: 1 });
    await game.untilVisible("FreeSpinPopup", { within: 10 });
    game.server.force("loss");
    await game.untilHidden("FreeSpinPopup", { within: 3, every: 1 / 60 });
    await game.step(0.1);
    // The first run's bar starts full; the second's rises from the empty bar the first left.
    near((await game.node("FreeSpinBoard/Bar/Fill")).fill, fill, 0.02);
    near((await game.node("FreeSpinBoard/Handle")).position.x, handle, 5);
    await game.untilHidden("FreeSpinBoard", { within: 20 });
    await game.rest({ within: 20 });
  }
});

test("a normal win after a jackpot shows its tier, not the jackpot, and counts in three decimals", async (t) => {
  const game = await start(t);
  await spin(game, "jackpot");
  await game.untilVisible("WinPopup", { within: 10 });
  assert.equal((await game.node("WinPopup/Card/Tier")).sprite, "tier/jackpot");
  await game.rest();
  shape(game, (answer) => Object.assign(answer.payload, { winAmount: 25, wins: [] }));
  await spin(game, "loss");
  await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
  assert.equal((await game.node("WinPopup/Card/Tier")).sprite, "tier/big");
  await game.step(1.5);
  assert.match(await game.text("WinPopup/Card/Plate/Amount"), /^\d+\.\d{3}$/);
  await game.step(1.55);
  assert.equal(await game.text("WinPopup/Card/Plate/Amount"), "25.000");
  await game.rest();
});

test("auto spin stopped mid-round gives its button back at once and the spin button once the round ends", async (t) => {
  const game = await start(t);
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => spins(game).length === 1);
  await game.step(0.2);
  await game.tap("AutoSpinStop");
  await game.frames(1);
  assert.deepEqual(
    [await game.visible("AutoSpin"), await game.visible("AutoSpinStop"), await game.tappable("Spin")],
    [true, false, false],
  );
  // The reels still wait their five holds and stop one by one.
  assert.ok((await game.timeUntil(() => game.tappable("Spin"), { within: 5 })) > 2);
  await game.rest();
  assert.equal(spins(game).length, 1);
});

test("a win's sound plays on into the next spin, whose loop has a source of its own and ends as its reels rest", async (t) => {
  const game = await start(t);
  const heard = async () => (await game.playing()).map(({ clip }) => clip).filter((clip) => clip !== "music");
  await game.play("one line");
  assert.ok((await heard()).includes("win"));
  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(2);
  assert.deepEqual((await heard()).sort(), ["spin", "spin-loop", "win"]);
  // The answer 0.5 s on, five holds of 0.3 s, five stops 0.2 s apart and the last landing in 0.5 s.
  near(
    await game.timeUntil(async () => !(await heard()).includes("spin-loop"), { within: 6 }),
    0.5 + 1.5 + 0.8 + 0.5,
    0.1,
  );
  await game.rest();
});

test("a resume while the window's focus is still away ends the minute's count, and the game is heard", async (t) => {
  const game = await start(t);
  await game.focus(false);
  await game.step(30);
  await game.minimize(true);
  await game.step(0.2);
  await game.minimize(false);
  await game.step(45);
  assert.equal(await game.visible("DisconnectPopup"), false);
  assert.ok(
    (await game.playing()).some(({ loop, volume }) => loop && volume > 0),
    "the music",
  );
});

test("an init of 5 lines stakes 5 in the texts; the balance is weighed on 20 lines until a bet step, and after max bet", async (t) => {
  const edit = (init) => {
    init.gameData.lines.splice(5);
    init.gameData.bets = [0.1, 0.2];
  };
  const game = await launch(t, "SL_KOTI", {
    before: (server) => {
      server.balance = 1.5;
      server.fault("game:init", { edit });
    },
  });
  assert.deepEqual([await game.text("LineCount/Value"), await game.text("TotalBet/Value")], ["5", "0.5"]);
  // 1.5 is short of 20 lines at 0.1, and not of 5.
  await game.untilVisible("LowBalancePopup", { within: 1 });
  await game.tap("LowBalancePopup/Ok");
  await game.tapThrough("BetPlus", "BetMinus");
  assert.equal(await game.text("TotalBet/Value"), "0.5");
  await game.tap("Spin");
  await game.until(() => spins(game).length === 1, { within: 2 });
  await game.rest({ within: 10 });
  // The server, staking its own 20 lines, may refuse it.
  if (await game.visible("LowBalancePopup")) await game.tap("LowBalancePopup/Ok");
  // 0.2 on 5 lines is within it, on 20 not.
  await game.tap("MaxBet");
  assert.equal(await game.text("TotalBet/Value"), "1");
  await game.tap("Spin");
  await game.untilVisible("LowBalancePopup", { within: 1 });
  await game.step(1.5);
  assert.equal(spins(game).length, 1);
});

test("details: after a bet step the win's tiers weigh the bet on the init's lines, before it on the forge's 20", async (t) => {
  const edit = (init) => {
    init.gameData.lines.splice(5);
    init.gameData.bets = [0.1, 0.2];
  };
  const game = await launch(t, "SL_KOTI", {
    before: (server) => {
      server.balance = 1000;
      server.fault("game:init", { edit });
    },
  });
  // A win of 5 is ten times 0.1 on 5 lines, and short of ten times it on 20.
  const popupAt = async () => {
    shape(game, (answer) => Object.assign(answer.payload, { winAmount: 5, wins: [] }));
    await spin(game, "loss");
    const opened = await game.untilVisible("WinPopup", { within: 6 }).then(
      () => true,
      () => false,
    );
    if (opened) await game.tap("WinPopup/Skip");
    await game.rest({ within: 20 });
    return opened;
  };
  assert.equal(await popupAt(), false);
  await game.tapThrough("BetPlus", "BetMinus");
  assert.equal(await popupAt(), true);
});

test("a win popup that closes under the disconnection popup leaves the backdrop under it", async (t) => {
  const game = await launch(t, "SL_KOTI", { before: (server) => (server.balance = 1000) });
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.payload.winAmount = 20;
      answer.jackpot = { isTriggered: false, amount: 0 };
    },
    times: 1,
  });
  game.server.force("one line");
  await game.tap("Spin");
  await game.untilVisible("WinPopup", { within: 10 });
  game.server.disconnect();
  await game.untilVisible("DisconnectPopup", { within: 2 });
  const states = [];
  for (let i = 0; i < 80; i++) {
    states.push(`${await game.visible("WinPopup")}/${await game.visible("Popups/Backdrop")}`);
    await game.step(0.1);
  }
  assert.equal(await game.visible("DisconnectPopup"), true);
  assert.ok(
    states.every((s) => s.endsWith("true")),
    JSON.stringify([...new Set(states)]),
  );
  assert.ok(states.includes("false/true"), JSON.stringify([...new Set(states)]));
});

test("an init and a result carrying the fields the game never reads play as any other, without a word", async (t) => {
  const unread = ({ gameData, uiData, player }) => {
    Object.assign(gameData, {
      Reel: [["1", "2"]],
      canSwitchLines: false,
      autoSpin: [10, 20],
      ResultReel: [["3"]],
      linesToEmit: [1],
      symbolsToEmit: [["0,1"]],
      WinAmout: 2.5,
      freeSpins: { count: 0, isNewAdded: false },
      FinalsymbolsToEmit: ["0,1"],
      FinalResultReel: ["1"],
      jackpot: 0,
      isBonus: false,
      BonusStopIndex: 0,
      spinBonus: [1],
    });
    Object.assign(uiData, {
      spclSymbolTxt: ["wild"],
      AbtLogo: { logoSprite: "logo", link: "https://example.com" },
      ToULink: "https://example.com/terms",
      PopLink: "https://example.com/pop",
    });
    Object.assign(player, { haveWon: 3, currentWining: 4 });
    uiData.paylines.symbols.forEach((symbol, id) => (symbol.id = id + 100));
  };
  const game = await launch(t, "SL_KOTI", {
    before: (server) => {
      server.balance = 1000;
      server.fault("game:init", { edit: unread, times: 1 });
    },
  });
  game.server.fault("SPIN", {
    edit: (answer) => {
      Object.assign(answer.player, { haveWon: 9, currentWining: 9 });
      for (const win of answer.payload.wins) win.amount = 12345;
    },
    times: 1,
  });
  await game.play("one line");
  await game.rest();
  await game.checkBalance();
  assert.deepEqual(
    game.log.filter(({ level }) => level === "warning" || level === "error").map(({ text }) => text),
    [],
  );
  assert.equal(game.opened.length, 0);
});

test("the quit popup's yes pressed twice leaves once, and the game stays left until it is opened again", async (t) => {
  const game = await start(t);
  await checkYesPressedTwiceLeavesOnce(game, "QuitPopup/Yes");
  await game.enter();
  await game.play("loss");
  await game.checkBalance();
});

test("details: a size from the platform turns the stage 0.2 s later, over 0.2 s, easing out", async (t) => {
  const game = await start(t);
  const rotation = async () => (await game.node("OC/Stage")).rotation;
  await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
  await game.step(0.18);
  assert.equal(await rotation(), 0);
  await game.step(0.1);
  // 0.08 s into an out-cubic turn of 0.2 s it has gone 1 - 0.6³ of the way, at the next frame's edge.
  const turning = await rotation();
  assert.ok(turning < -60 && turning > -85, `at ${turning} degrees`);
  await game.step(0.15);
  near(await rotation(), -90, 0.01);
});

test("details: a win is drawn and pulsed on the rows of the init's own line, not on the stand-in's", async (t) => {
  // The init's lines run upside down: what the server's table has on the top row, the init has on the bottom.
  const flip = (init) => (init.gameData.lines = init.gameData.lines.map((line) => line.map((row) => 3 - row)));
  const game = await launch(t, "SL_KOTI", {
    before: (server) => ((server.balance = 1000), server.fault("game:init", { edit: flip })),
  });
  let win;
  shape(game, (answer) => ([win] = answer.payload.wins));
  await game.play("one line");
  await game.step(0.5);
  const line = server.init({ player: {} }).gameData.lines[win.line].map((row) => 3 - row);
  for (let reel = 0; reel < win.positions.length; reel++) near(await scaleOf(game, line[reel], reel), 1.15, 0.02);
  assert.equal(await game.visible(`Lines/Line${win.line + 1}`), true);
});

test("details: a hand-off without an address connects to the settings' development server, and never logs the token", async (t) => {
  const server = await t.startServer({ seed: 1 });
  const game = await launch(t, "SL_KOTI", { server, settings: { games: { testSocketURI: server.url } } });
  const token = await server.launchToken("SL_KOTI");
  const before = server.received("connect /playground").length;
  await game.member("SocketIOManager", "ReceiveAuthToken", "", token, "playground");
  await game.until(() => server.received("connect /playground").length === before + 1, { within: 5 });
  assert.deepEqual(server.received("connect /playground").at(-1).auth, { token });
  assert.ok(!game.log.some(({ text }) => text.includes(token)), "the token was logged");
});

test("details: a later init's line table gives the cells that a win lights", async (t) => {
  await laterInitLightsItsCells(await start(t));
});

test("details: a link lost while the game is leaving opens no disconnection popup, and the quit popup stays", async (t) => {
  const game = await start(t);
  await game.back();
  await game.untilVisible("QuitPopup");
  await game.tap("QuitPopup/Yes");
  game.server.drop();
  await game.frames(3);
  assert.equal(await game.visible("DisconnectPopup"), false);
  assert.equal(await game.visible("QuitPopup"), true);
  await game.untilLeft();
});
