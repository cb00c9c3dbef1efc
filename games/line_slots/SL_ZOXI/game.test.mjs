import { closesHeldUnderLostLink, laterInitLightsItsCells } from "../../../kit/line_slot/scenarios.mjs";
import {
  answerPick,
  awayByHost,
  checkLinkLog,
  checkNoticesLog,
  checkTurnTimes,
  checkWinTiers,
  echoedInitLines,
  handOffLine,
  heardNow,
  heardSpinLoop,
  isPlaying,
  tripAway,
  litCells,
  checkRefusalGivesButtonsBack,
  near,
  paytableText,
  sentOf,
  setUpLines,
  spin,
  timeToHide,
  wayOutLines,
  checkLaterInitEchoedOnceLess,
  clipsOf,
  numbersAndRequestsLogged,
  checkSpinLoopEnd,
} from "../../../kit/line_slot/player.mjs";
import { describe } from "node:test";
import { assert, launch, LANDSCAPE, ODD_WINDOWS, test } from "../../../tests/support/game.mjs";
import { checkClearOf, checkEdgeScenery, inside } from "../../../kit/widgets/testing.mjs";
import server from "./server.mjs";

const start = (t, balance = 1000) => launch(t, "SL_ZOXI", { before: (server) => (server.balance = balance) });
/** A reel loops at least three cells above its place, and lands from less than two. */
const isTurning = async (game, reel) => (await game.node(`Window/Reel${reel}`)).position.y > 500;
const timeToStop = (game, reel) => game.timeUntil(async () => !(await isTurning(game, reel)));
const chest = (index) => `ChestBonus/BonusGame/Yard/Chest${index}`;

test("a spin of the third bet asks at 0.5 s, counts the stake down in 0.8 s and lands 0.2 s apart", async (t) => {
  const game = await start(t, 100);
  const { auth } = game.server.received("connect /playground")[0];
  assert.deepEqual(Object.keys(auth), ["token"]);
  assert.deepEqual(
    [await game.text("TotalBet/Value"), await game.text("Balance/Value"), await game.text("Win/Value")],
    ["2", "100.00", "0.00"],
  );
  await game.tapThrough("BetPlus", "BetPlus");
  assert.equal(await game.text("TotalBet/Value"), "10");
  assert.equal(await game.text("LineBet/Value"), "0.5");

  game.server.force("loss");
  await game.tap("Spin");
  near(await game.timeUntil(() => isTurning(game, 4)), 0.4);
  near(await game.timeUntil(() => game.server.requests.length > 0), 0.1);
  assert.deepEqual(sentOf(game, "SPIN"), [
    '{"type":"SPIN","payload":{"betIndex":2,"Event":"","lastWinning":0,"index":0}}',
  ]);
  // The answer comes at once: the reels loop 0.5 s past it, then stop 0.2 s apart, while the stake counts down.
  near(await timeToStop(game, 0), 0.5, 0.1);
  assert.ok((await game.shownBalance()) > 90 && (await game.shownBalance()) < 100);
  near(await timeToStop(game, 4), 0.8, 0.1);
  await game.rest();
  assert.deepEqual([await game.balanceText(), await game.text("Win/Value")], ["90.000", "0.000"]);
  game.server.force("loss");
  await game.tap("Spin");
  await game.until(() => game.server.requests.length === 2);
  near(await game.timeUntil(async () => (await game.text("Balance/Value")) === "80.000"), 0.8 - 0.1, 0.1);
  await game.rest();

  // The bets wrap both ways.
  await game.tapThrough("BetPlus", "BetPlus", "BetPlus");
  assert.equal(await game.text("TotalBet/Value"), "2");
  await game.tap("BetMinus");
  assert.equal(await game.text("TotalBet/Value"), "40");
  assert.equal(await game.text("LineBet/Value"), "2");
});

test("line minus and plus choose the lines drawn, from 1 to 20, and never the stake", async (t) => {
  const game = await start(t);
  const shown = async (name) => {
    let count = 0;
    for (let number = 1; number <= 20; number++) count += (await game.visible(`Reels/${name}${number}`)) ? 1 : 0;
    return count;
  };
  const lineButtons = () => shown("LineButtons/LineButton");
  const drawn = () => shown("Lines/Line");
  await game.tap("LinePlus");
  assert.equal(await game.text("LineCount/Value"), "20");
  await game.tap("LineMinus");
  assert.deepEqual([await game.text("LineCount/Value"), await lineButtons(), await drawn()], ["19", 19, 19]);
  for (let taps = 0; taps < 20; taps++) await game.tap("LineMinus");
  assert.deepEqual([await game.text("LineCount/Value"), await lineButtons(), await drawn()], ["1", 1, 1]);
  assert.equal(await game.text("TotalBet/Value"), "2");
  // A spin takes the lines away and still stakes all 20.
  await game.play("loss");
  assert.equal(await drawn(), 0);
  assert.equal(sentOf(game, "SPIN").length, 1);
  await game.checkBalance();
});

test("the paytable shows amounts at the line bet, redone at every bet change, and the specials' rules", async (t) => {
  const game = await start(t);
  const octopus = () => paytableText(game, "Pays11/Text");
  // The octopus pays 500, 150 and 40 times the line bet.
  assert.equal(await octopus(), "5x - 50\n4x - 15\n3x - 4");
  await game.tap("BetPlus");
  assert.equal(await octopus(), "5x - 100\n4x - 30\n3x - 8");
  await game.tap("MaxBet");
  assert.equal(await octopus(), "5x - 1000\n4x - 300\n3x - 80");
  const rules = server.init({ player: {} }).uiData.paylines.symbols;
  await game.tapThrough("MenuOpen", "Menu/Paytable", "PaytablePopup/Next");
  await game.screenshot(t.shot("specials.png"));
  for (const name of ["BONUS", "WILD", "SCATTER", "FREESPIN", "JACKPOT"])
    assert.equal(await game.text(`About${name}/Text`), rules.find((symbol) => symbol.name === name).description);
});

test("the specials are known by their names in any letter case", async (t) => {
  const cased = { BONUS: "bonus", WILD: "Wild", SCATTER: "scatter", FREESPIN: "freeSpin", JACKPOT: "JackPot" };
  const rules = server.init({ player: {} }).uiData.paylines.symbols;
  const renamed = new Set();
  const rename = (symbol) => {
    if (!cased[symbol.name]) return;
    renamed.add(symbol.name);
    symbol.name = cased[symbol.name];
  };
  const game = await launch(t, "SL_ZOXI", {
    before: (standIn) => standIn.fault("game:init", { edit: (init) => init.uiData.paylines.symbols.forEach(rename) }),
  });
  assert.equal(renamed.size, 5);
  await game.tapThrough("MenuOpen", "Menu/Paytable", "PaytablePopup/Next");
  for (const name of Object.keys(cased))
    assert.equal(await game.text(`About${name}/Text`), rules.find((symbol) => symbol.name === name).description, name);
});

test("at a total bet of 2, wins of 10, 20 and 30 open big, huge and mega, counting 5 s and closed at 6 s", async (t) => {
  const game = await start(t);
  // The count ends on the amount as plainly written.
  await checkWinTiers(
    game,
    [
      [9.98, null],
      [10, "big"],
      [20, "huge"],
      [30, "mega"],
    ],
    { counted: String },
  );
});

test("a jackpot opens its own popup with the jackpot's amount, and no tier after it", async (t) => {
  const game = await start(t);
  let amount = 0;
  game.server.fault("SPIN", { edit: (answer) => (amount = answer.jackpot.amount), times: 1 });
  await spin(game, "jackpot with tier");
  await game.untilVisible("WinPopup", { within: 10 });
  assert.equal((await game.node("WinPopup/Card/Tier")).sprite, "tier/jackpot");
  // It counts in three decimals and ends on the amount as plainly written.
  await game.step(2.5);
  assert.match(await game.text("WinPopup/Card/Plate/Amount"), /^\d+\.\d{3}$/);
  await game.step(2.7);
  assert.equal(await game.text("WinPopup/Card/Plate/Amount"), String(amount));
  await game.untilHidden("WinPopup", { within: 2 });
  await game.step(0.2);
  assert.equal(await game.visible("WinPopup"), false);
  await game.rest();
  await game.checkBalance();
});

test("ten free spins empty the bar spin by spin without a debit; spins won during the run are told as extra", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  assert.equal(await game.text("FreeSpinPopup/Card/Message"), " you Have bee Awarded + 10 Free spins");
  near(await timeToHide(game, "FreeSpinPopup"), 1.2, 0.1);
  const fill = async () => (await game.node("FreeSpinBoard/Track/Bar/Fill")).fill;
  const spins = () => sentOf(game, "SPIN").length;
  const balance = game.server.balance;
  for (let played = 1; played <= 7; played++) {
    await game.until(() => spins() === 1 + played, { within: 10 });
    await game.step(0.55);
    near(await fill(), 1 - played / 10, 0.01);
    if (played === 3) await game.screenshot(t.shot("free-spins.png"));
    assert.equal(await game.text("FreeSpinBoard/Value"), String(10 - played));
    if (played < 7) game.server.force("loss");
  }
  assert.equal(game.server.balance >= balance, true);
  // The seventh spin wins seven more: the server counts ten, three of which were left.
  game.server.force("free spins", { spins: 7 });
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  assert.equal(await game.text("FreeSpinPopup/Card/Message"), " you Have bee Awarded extra + 7 Free spins");
  await game.rest({ within: 120 });
  assert.equal(spins(), 1 + 7 + 10);
  assert.equal(await game.visible("FreeSpinBoard"), false);
  await game.checkBalance();
});

test("auto spin pauses for free spins and comes back after them, but not once the player has stopped it", async (t) => {
  const game = await start(t);
  game.server.force("loss");
  await game.hold("Spin", 2.1);
  await game.until(() => sentOf(game, "SPIN").length >= 1, { within: 5 });
  game.server.force("free spins", { spins: 2 });
  await game.untilVisible("FreeSpinBoard", { within: 10 });
  await game.until(async () => !(await game.visible("FreeSpinBoard")), { within: 60 });
  // Auto spin goes on by itself.
  const after = sentOf(game, "SPIN").length;
  await game.until(() => sentOf(game, "SPIN").length > after, { within: 5 });
  assert.equal(await game.visible("AutoSpinStop"), true);
  await game.tap("AutoSpinStop");
  await game.rest();

  await spin(game, "free spins", { spins: 2 });
  await game.untilVisible("FreeSpinBoard", { within: 10 });
  await game.until(async () => !(await game.visible("FreeSpinBoard")), { within: 60 });
  await game.rest();
  const done = sentOf(game, "SPIN").length;
  await game.step(3);
  assert.equal(sentOf(game, "SPIN").length, done);
  await game.checkBalance();
  const logged = new Set(["run on pointer Down", "run on pointer UP", "auto spin stopp", "Auto Spin Started"]);
  const told = game.log
    .map(({ text }) => text)
    .filter((text) => logged.has(text) || /free Spin :|is free spin :/.test(text));
  assert.deepEqual(told, [
    ...["run on pointer Down", "Auto Spin Started", "run on pointer UP"],
    ...["is free spin : True", " End free Spin :True"],
    ...["run on pointer Down", "run on pointer UP", "auto spin stopp", " End free Spin :False"],
  ]);
});

test("the tide's chests stand on their own board, a pool on the sand", async (t) => {
  const game = await start(t);
  await spin(game, "bonus of three chests");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  assert.equal((await game.node("ChestBonus/BonusGame/Yard")).sprite, "pick-board");
});

test("chests paying 2, 5 and 1, then none, rise one at a time and sum to 8.000, the spin's win", async (t) => {
  const game = await start(t);
  await spin(game, "bonus of three chests");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  const picks = [
    [3, { payout: 2, winAmount: 2 }, "+ 2.000"],
    [0, { payout: 5, winAmount: 5 }, "+ 5.000"],
    [4, { payout: 1, winAmount: 1 }, "+ 1.000"],
    [1, { payout: 0, winAmount: 8 }, "Game Over"],
  ];
  for (const [index, payload, text] of picks) {
    answerPick(game, payload);
    await game.until(() => game.tappable(`${chest(index)}/Pick`), { within: 3 });
    await game.tap(`${chest(index)}/Pick`);
    await game.untilVisible(`${chest(index)}/Text`);
    assert.equal(await game.text(`${chest(index)}/Text`), text);
    // It grows out of the chest as it rises.
    const { scale, position } = await game.node(`${chest(index)}/Text`);
    assert.ok(scale.x < 0.5 && position.y < 100, JSON.stringify({ scale, position }));
    assert.equal(await game.tappable(`${chest(index)}/Pick`), false);
    if (index === 4) (await game.step(1), await game.screenshot(t.shot("chests.png")));
  }
  assert.deepEqual(
    sentOf(game, "BONUS").map((sent) => JSON.parse(sent).payload.index),
    picks.map(([index]) => index),
  );
  assert.equal(
    sentOf(game, "BONUS")[0],
    '{"type":"BONUS","payload":{"betIndex":0,"Event":"tap","lastWinning":0,"index":3}}',
  );
  await game.untilVisible("ChestBonus/BonusGame/TotalWin", { within: 3 });
  assert.equal(await game.text("ChestBonus/BonusGame/TotalWin/Box/Amount"), "8.000");
  await game.untilHidden("ChestBonus/BonusGame", { within: 5 });
  await game.rest();
  assert.equal(await game.text("Win/Value"), "8.000");
  await game.checkBalance();
});

test("a chest rattles until its answer comes, and no other is taken meanwhile", async (t) => {
  const game = await start(t);
  await spin(game, "bonus that ends at once");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  game.server.fault("BONUS", { delay: 1500, times: 1 });
  const rest = (await game.node(`${chest(2)}`)).position.x;
  await game.tap(`${chest(2)}/Pick`);
  await game.step(0.3);
  const shaken = (await game.node(`${chest(2)}`)).position.x;
  assert.notEqual(shaken, rest);
  assert.ok(Number.isInteger(shaken), `${shaken} is not in whole units`);
  assert.equal(await game.tappable(`${chest(0)}/Pick`), false);
  await game.step(1.5);
  assert.equal(sentOf(game, "BONUS").length, 1);
  await game.until(async () => (await game.text(`${chest(2)}/Text`)) === "Game Over", { within: 3 });
  assert.equal(await game.visible(`${chest(0)}/Text`), false);
  await game.untilVisible("ChestBonus/BonusGame/TotalWin", { within: 3 });
  assert.equal(await game.text("ChestBonus/BonusGame/TotalWin/Box/Amount"), "0.000");
  await game.rest();
  await game.checkBalance();
});

test("outside the answers: ExitUser means nothing, a later init refreshes only the paytable, a sync stops the count", async (t) => {
  const game = await start(t);
  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.step(0.5);
  assert.equal(await game.visible("DisconnectPopup"), false);

  await game.tapThrough("BetPlus", "LineMinus");
  const init = server.init({ player: { balance: game.server.balance } });
  init.uiData.paylines.symbols[11].multiplier = [1000, 300, 100];
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.2);
  assert.deepEqual([await game.text("TotalBet/Value"), await game.text("LineCount/Value")], ["4", "19"]);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  assert.equal(await game.text("Pays11/Text"), "5x - 200\n4x - 60\n3x - 20");
  await game.tapThrough("PaytablePopup/Close", "MenuClose");

  // A sync in the stake's count-down takes over the label at once, in three decimals.
  game.server.fault("SPIN", { delay: 2000, times: 1 });
  await spin(game, "loss");
  await game.step(0.7);
  await game.server.syncBalance(555.5);
  await game.step(0.1);
  assert.equal(await game.text("Balance/Value"), "555.500");
  await game.step(0.5);
  assert.equal(await game.text("Balance/Value"), "555.500");
  await game.rest();
  await game.checkBalance();
});

test("a chest's drum sounds only until its answer comes", async (t) => {
  const game = await start(t);
  await spin(game, "bonus that ends at once");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  game.server.fault("BONUS", { delay: 1500, times: 1 });
  const drum = async () => (await game.playing()).some(({ clip }) => clip === "tension");
  await game.tap(`${chest(2)}/Pick`);
  await game.step(0.3);
  assert.equal(await drum(), true);
  await game.until(async () => (await game.text(`${chest(2)}/Text`)) === "Game Over", { within: 3 });
  assert.equal(await drum(), false);
  await game.rest();
});

test("the feature symbols start moving as the result lands, while the reels still turn", async (t) => {
  const game = await start(t);
  game.server.force("jackpot with tier");
  await game.tap("Spin");
  await game.until(() => isTurning(game, 4));
  await game.until(async () => !(await isTurning(game, 0)), { within: 5 });
  assert.equal(await isTurning(game, 4), true);
  assert.notDeepEqual(await litCells(game), []);
  await game.rest({ within: 30 });
});

test("a triggered bonus moves its chest symbols, though the bonus names no amount", async (t) => {
  const game = await start(t);
  game.server.force("bonus that ends at once");
  await game.tap("Spin");
  await game.until(() => isTurning(game, 4));
  await game.until(async () => !(await isTurning(game, 4)), { within: 5 });
  const cells = [];
  for (let reel = 0; reel < 5; reel++)
    for (let row = 0; row < 3; row++) {
      const cell = `Window/Reel${reel}/Cell${row}`;
      if ((await game.node(`${cell}/Symbol`)).sprite === "symbol/12")
        cells.push((await game.node(`${cell}/WinBox`)).active);
    }
  assert.ok(cells.length > 0 && cells.every(Boolean), JSON.stringify([cells, await litCells(game)]));
  await game.rest({ within: 30 });
});

test("the music and sound switches outlast a trip to the background, and a switch pressed there is heard", async (t) => {
  const game = await start(t);
  const music = async () => (await heardNow(game)).music ?? 0;
  const focus = (value) => game.member("UIManager", "OnFocusChanged", value);
  await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Music", "SettingsPopup/Close", "MenuClose");
  assert.equal(await music(), 0);
  for (const away of [() => focus("0"), () => game.focus(false)]) {
    await away();
    await game.step(0.5);
    assert.equal(await heardSpinLoop(game), 0, "silent in the background");
    await focus("1");
    await game.focus(true);
    await game.step(0.5);
    assert.equal(await music(), 0, "the music stays off");
    assert.ok((await heardSpinLoop(game)) > 0, "the sounds come back");
  }
  // Switched on while the host keeps the game in the background, the music is heard.
  await focus("0");
  await game.step(0.5);
  await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Music");
  await game.step(0.2);
  assert.ok((await music()) > 0);
});

test("the sound switch silences the reels' spin with the buttons and the wins, and leaves the music playing", async (t) => {
  const game = await start(t);
  const winsHeard = async () => {
    const from = game.sounds.length;
    await game.play("one line");
    return game.sounds.slice(from).filter(({ clip, volume }) => clip === "win" && volume > 0).length;
  };
  const sound = () =>
    game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Sound", "SettingsPopup/Close", "MenuClose");
  await sound();
  assert.equal(await heardSpinLoop(game), 0);
  assert.ok(((await heardNow(game)).music ?? 0) > 0, "the music plays on");
  assert.equal(await winsHeard(), 0);
  await sound();
  assert.ok((await heardSpinLoop(game)) > 0);
  assert.ok((await winsHeard()) > 0);
});

test("setting up the link is logged with its namespace", async (t) => {
  const game = await start(t);
  const texts = game.log.map(({ text }) => text);
  const setup = texts.indexOf("Setup socket manager");
  assert.ok(setup >= 0);
  assert.equal(texts[setup + 1], "nameSpace: playground");
});

test("the link logs its hand-off, each init thrice at first, its notices in its words and each step out", async (t) => {
  const game = await start(t);
  await checkLaterInitEchoedOnceLess(game);
  await checkNoticesLog(game, ["my state is True"]);
  await checkTurnTimes(game, { wait: 0.2, seconds: 0.2, logsMatch: true, logsSize: true });
  await checkLinkLog(game, {
    told: [
      handOffLine,
      ...setUpLines,
      ...echoedInitLines,
      "{init}",
      "[SOCKET] Background timeout — closing connection",
      ...wayOutLines,
    ],
    away: awayByHost(game),
  });
});

test("auto spin rests 0.1 s after the last reel lands, then 0.5 s after a win and 0.2 s after a loss", async (t) => {
  const game = await start(t);
  const asked = [];
  game.server.fault("SPIN", { edit: () => asked.push(game.time), times: 3 });
  game.server.force("one line");
  await game.hold("Spin", 2.1);
  await game.until(() => asked.length === 1, { within: 5 });
  game.server.force("loss");
  await game.until(() => asked.length === 3, { within: 10 });
  // Asked at 0.5 s, held 0.5 s, four stops 0.2 s apart and the last landing in 0.5 s: 2.3 s, then the rest.
  near(asked[1] - asked[0], 2.3 + 0.1 + 0.5, 0.05);
  near(asked[2] - asked[1], 2.3 + 0.1 + 0.2, 0.05);
  await game.tap("AutoSpinStop");
  await game.rest();
  await game.checkBalance();
});

test("the lines' win sound stops as the chests open, and a chest's sound as its text goes", async (t) => {
  const game = await start(t);
  const heard = async (clip) => (await game.playing()).some((sound) => sound.clip === clip);
  game.server.fault("SPIN", {
    times: 1,
    edit: (answer) => {
      answer.payload.winAmount = 1;
      answer.payload.wins = [{ line: 0, positions: [0, 1, 2], amount: 1 }];
    },
  });
  await spin(game, "bonus of three chests");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10, every: 1 / 60 });
  assert.equal(await heard("win"), false);
  for (const [index, payload, clip] of [
    [1, { payout: 2, winAmount: 2 }, "fanfare"],
    [3, { payout: 0, winAmount: 2 }, "lose"],
  ]) {
    answerPick(game, payload);
    await game.until(() => game.tappable(`${chest(index)}/Pick`), { within: 3 });
    await game.tap(`${chest(index)}/Pick`);
    await game.untilVisible(`${chest(index)}/Text`, { within: 3 });
    await game.step(0.2);
    assert.equal(await heard(clip), true);
    await game.untilHidden(`${chest(index)}/Text`, { within: 3, every: 1 / 60 });
    assert.equal(await heard(clip), false);
  }
  await game.rest();
  await game.checkBalance();
});

test("the menu clicks as it opens and closes in silence", async (t) => {
  const game = await start(t);
  const clicked = async () => (await game.playing()).some(({ clip }) => clip === "click");
  await game.tap("MenuOpen");
  assert.equal(await clicked(), true);
  await game.step(1);
  await game.tap("MenuClose");
  await game.step(0.02);
  assert.equal(await clicked(), false);
  await game.step(0.2);
  assert.deepEqual([await game.visible("Menu/Paytable"), await game.visible("MenuOpen")], [false, true]);
});

test("turbo and free spins hold the reels 0.1 s past the answer, and a free spin waits 0.2 s after its count", async (t) => {
  const game = await start(t);
  const asked = () => sentOf(game, "SPIN").length;
  await game.tap("Turbo");
  game.server.force("loss");
  await game.tap("Spin");
  await game.until(() => asked() === 1, { every: 1 / 60 });
  near(await game.timeUntil(async () => !(await isTurning(game, 0)), { every: 1 / 60 }), 0.1, 0.03);
  await game.rest();
  await game.tap("Turbo");

  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  for (let played = 1; played <= 2; played++) {
    game.server.force("loss");
    await game.until(() => asked() === 2 + played, { within: 10, every: 1 / 60 });
    near(await game.timeUntil(async () => !(await isTurning(game, 0)), { every: 1 / 60 }), 0.1, 0.03);
    // The last reel settles, then 0.1 s of rest, the pause after a loss, this wait and the reels' start.
    await game.until(async () => (await game.node("Window/Reel4")).position.y === 0, { within: 3, every: 1 / 60 });
    if (played === 1) near(await game.timeUntil(() => asked() === 4, { within: 3, every: 1 / 60 }), 1, 0.05);
  }
  await game.rest({ within: 60 });
  await game.checkBalance();
});

test("a spin refused for the balance gives the buttons back at once, in auto spin too", async (t) => {
  const game = await start(t, 1);
  await checkRefusalGivesButtonsBack(game);
});

test("the oyster, the scallop and the starfish stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_ZOXI"), { selector: "Scenery" });
});

test("the free-spin board stands beside the line buttons, clear of them, its bar within it, in every window on its side", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinBoard", { within: 15 });
  const lineButtons = Array.from({ length: 20 }, (_, index) => `LineButton${index + 1}`);
  const windows = [LANDSCAPE, [1280, 720], ODD_WINDOWS.tablet, ODD_WINDOWS.square, ODD_WINDOWS["wide phone"]];
  await checkClearOf(game, ["FreeSpinBoard"], [...lineButtons, "GameExit_Button"], windows);
  const board = (await game.node("FreeSpinBoard")).box;
  for (const part of ["Bar", "Handle"]) assert.ok(inside((await game.node(`FreeSpinBoard/${part}`)).box, board), part);
});

test("back in front after a won round, the lines' win sound has stopped; during a spin its loop plays on", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", {
    edit: (answer) => Object.assign(answer.payload, { winAmount: 1, wins: [{ line: 0, positions: [0, 1, 2] }] }),
    times: 1,
  });
  await spin(game, "loss");
  await game.step(0.3);
  await tripAway(game);
  assert.ok((await heardNow(game))["spin-loop"] > 0, "the reels are heard");
  await game.until(() => isPlaying(game, "win"), { within: 5 });
  await game.rest();
  assert.equal(await isPlaying(game, "win"), true);
  await tripAway(game);
  assert.equal(await isPlaying(game, "win"), false);
});

test("one popup is up at a time: a low balance takes the quit popup's place, free spins the paytable's", async (t) => {
  const game = await start(t);
  await game.back();
  await game.untilVisible("QuitPopup");
  game.server.syncBalance(1);
  await game.untilVisible("LowBalancePopup");
  assert.equal(await game.visible("QuitPopup"), false);
  await game.tap("LowBalancePopup/Ok");
  assert.equal(await game.visible("Popups/Backdrop"), false);
  // The settings stay under their own "About", and show again as it closes.
  await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/About");
  assert.deepEqual([await game.visible("AboutPopup"), await game.visible("SettingsPopup")], [true, true]);
  await game.tap("AboutPopup/Close");
  assert.equal(await game.visible("SettingsPopup"), true);
  await game.tapThrough("SettingsPopup/Close", "MenuClose");
  game.server.syncBalance(1000);
  await spin(game, "free spins");
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  assert.equal(await game.visible("PaytablePopup"), false);
  await game.rest({ within: 120 });
  await game.checkBalance();
});

test("the spin button's sound goes with its press alone: auto spin's and the free spins' rounds play none", async (t) => {
  const game = await start(t);
  const spinSounds = (from) => game.sounds.slice(from).filter(({ clip }) => clip === "spin").length;
  let from = game.sounds.length;
  await spin(game, "free spins", { spins: 2 });
  await game.untilVisible("FreeSpinBoard", { within: 10 });
  for (let round = 0; round < 2; round++) game.server.force("loss");
  await game.rest({ within: 60 });
  assert.equal(sentOf(game, "SPIN").length, 3);
  assert.equal(spinSounds(from), 1);
  from = game.sounds.length;
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await game.hold("Spin", 2.1);
  await game.until(() => sentOf(game, "SPIN").length === 6, { within: 20 });
  await game.tap("AutoSpinStop");
  await game.rest();
  assert.equal(spinSounds(from), 0);
});

test("the free-spin popup clicks as it opens and as it closes, and a chest as it is picked", async (t) => {
  const game = await start(t);
  const clicksUntil = async (condition) => {
    const from = game.sounds.length;
    await game.until(condition, { within: 10 });
    return game.sounds.slice(from).filter(({ clip }) => clip === "click").length;
  };
  await spin(game, "free spins", { spins: 1 });
  assert.equal(await clicksUntil(() => game.visible("FreeSpinPopup")), 1);
  assert.equal(await clicksUntil(async () => !(await game.visible("FreeSpinPopup"))), 1);
  game.server.force("loss");
  await game.rest({ within: 60 });
  await spin(game, "bonus of three chests");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  answerPick(game, { payout: 0, winAmount: 0 });
  await game.until(() => game.tappable(`${chest(0)}/Pick`), { within: 3 });
  assert.deepEqual(
    (await clipsOf(game, () => game.tap(`${chest(0)}/Pick`))).filter((clip) => clip === "click"),
    ["click"],
  );
  await game.rest();
});

test("the line buttons click, and auto spin's stop ends it without a click", async (t) => {
  const game = await start(t);
  for (const button of ["LineMinus", "LinePlus"])
    assert.deepEqual(await clipsOf(game, () => game.tap(button)), ["click"]);
  game.server.force("loss");
  await game.hold("Spin", 2.1);
  await game.until(() => sentOf(game, "SPIN").length === 1, { within: 5 });
  assert.deepEqual(await clipsOf(game, () => game.tap("AutoSpinStop")), []);
  await game.rest();
  assert.equal(sentOf(game, "SPIN").length, 1);
});

test("each spin logs its bet index alone, before the request that carries it", async (t) => {
  const game = await start(t);
  assert.deepEqual(await numbersAndRequestsLogged(game), [
    "1",
    'JSON data sent: {"type":"SPIN","payload":{"betIndex":1,"Event":"","lastWinning":0,"index":0}}',
  ]);
});

test("a first chest that holds nothing ends the bonus on 0.000, and the spin's win is that answer's own", async (t) => {
  const game = await start(t);
  await spin(game, "bonus of three chests");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  // The server names a win on the losing pick: the summary adds only the chests that paid.
  answerPick(game, { payout: 0, winAmount: 3 });
  await game.until(() => game.tappable(`${chest(2)}/Pick`), { within: 3 });
  await game.tap(`${chest(2)}/Pick`);
  await game.untilVisible(`${chest(2)}/Text`);
  assert.equal(await game.text(`${chest(2)}/Text`), "Game Over");
  await game.untilVisible("ChestBonus/BonusGame/TotalWin", { within: 3 });
  assert.equal(await game.text("ChestBonus/BonusGame/TotalWin/Box/Amount"), "0.000");
  await game.untilHidden("ChestBonus/BonusGame", { within: 5 });
  await game.rest();
  assert.equal(await game.text("Win/Value"), "3.000");
});

test("a win lights the first reels of its line, as many as its positions, wherever they name", async (t) => {
  const game = await start(t);
  const { lines } = server.init({ player: {} }).gameData;
  game.server.fault("SPIN", {
    times: 1,
    edit: (answer) => {
      answer.payload.winAmount = 1;
      answer.payload.wins = [
        { line: 0, positions: [2, 3, 4], amount: 0.5 },
        { line: 1, positions: [0, 1], amount: 0.5 },
      ];
    },
  });
  await spin(game, "loss");
  await game.rest();
  const expected = new Set([0, 1, 2].map((reel) => `${lines[0][reel]},${reel}`));
  for (const reel of [0, 1]) expected.add(`${lines[1][reel]},${reel}`);
  assert.deepEqual(new Set(await litCells(game)), expected);
});

test("the paytable's arrows give way at its ends, its page buttons mark the page, and its close goes back to the first", async (t) => {
  const game = await start(t);
  const at = async () => [
    await game.tappable("PaytablePopup/Previous"),
    await game.tappable("PaytablePopup/Next"),
    await game.visible("PaytablePopup/PageButtons/Page1/Marker"),
    await game.visible("PaytablePopup/PageButtons/Page2/Marker"),
  ];
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  assert.deepEqual(await at(), [false, true, true, false]);
  await game.tap("PaytablePopup/Next");
  assert.deepEqual(await at(), [true, false, false, true]);
  await game.tap("PaytablePopup/PageButtons/Page1");
  assert.deepEqual(await at(), [false, true, true, false]);
  await game.tap("PaytablePopup/PageButtons/Page2");
  await game.tapThrough("PaytablePopup/Close", "Menu/Paytable");
  assert.deepEqual(await at(), [false, true, true, false]);
});

test("a hand-off with an empty namespace keeps the playground's", async (t) => {
  const game = await launch(t, "SL_ZOXI", { nameSpace: "", before: (server) => (server.balance = 100) });
  assert.deepEqual(
    [game.server.received("connect /playground").length, game.server.received("connect /").length],
    [1, 0],
  );
  await spin(game, "loss");
  await game.rest();
  await game.checkBalance();
});

describe("the cove's menu", () => {
  test("its about, paytable and settings rise 150, 300 and 450 from its button in 0.1 s, and the about opens its popup", async (t) => {
    const game = await start(t);
    const y = async (item) => (await game.node(`Menu/${item}`)).position.y;
    await game.tap("MenuOpen");
    await game.step(0.05);
    const halfway = await y("Settings");
    assert.ok(halfway > 0 && halfway < 450, `the settings at ${halfway} half way`);
    await game.step(0.1);
    assert.deepEqual([await y("About"), await y("Paytable"), await y("Settings")], [150, 300, 450]);
    await game.tap("Menu/About");
    await game.untilVisible("AboutPopup");
    assert.match(await game.text("AboutPopup/Text"), /along a cove at dusk/);
  });
});

test("a chest's text grows and rises for 0.8 s; the summary then grows in 0.8 s, and 2 s on the usual music comes back", async (t) => {
  const game = await start(t);
  await spin(game, "bonus that ends at once");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  await game.step(0.3);
  assert.ok((await heardNow(game))["bonus-music"] > 0);
  await game.tap(`${chest(2)}/Pick`);
  await game.untilVisible(`${chest(2)}/Text`);
  const opened = game.time;
  await game.step(0.6);
  const label = await game.node(`${chest(2)}/Text`);
  assert.ok(label.scale.x > 0.9 && label.position.y > 200 && label.position.y < 235, JSON.stringify(label));
  const box = () => game.node("ChestBonus/BonusGame/TotalWin/Box");
  await game.until(
    async () => (await game.nodes("ChestBonus/BonusGame/TotalWin")).length > 0 && (await box()).scale.x > 0,
  );
  near(game.time - opened, 0.8, 0.05);
  assert.equal(await game.visible(`${chest(2)}/Text`), false);
  const summary = game.time;
  near(await game.timeUntil(async () => (await box()).scale.x === 1, { within: 2 }), 0.8, 0.05);
  await game.untilHidden("ChestBonus/BonusGame", { within: 5 });
  near(game.time - summary, 2, 0.05);
  await game.step(0.3);
  const after = await heardNow(game);
  assert.deepEqual([after["bonus-music"] ?? 0, after.music > 0], [0, true]);
  await game.rest();
});

test("scatters and free-spin symbols move only when their feature is on; a cell that is no number is passed over", async (t) => {
  const game = await start(t);
  // Scatters, free-spin symbols, a jackpot symbol and a cell that reads as no number, on a losing round.
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix = [
        ["14", "15", "16", "x", "1"],
        ["2", "3", "4", "5", "6"],
        ["7", "8", "9", "10", "11"],
      ];
      answer.payload.wins = [];
      answer.payload.winAmount = 0;
    },
    times: 1,
  });
  await spin(game, "loss");
  await game.rest({ within: 30 });
  assert.deepEqual(await litCells(game), []);
  // With the scatter's amount above 0, its symbol moves.
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix[0][0] = "14";
      answer.scatter = { ...answer.scatter, amount: 1 };
    },
    times: 1,
  });
  await spin(game, "loss");
  await game.rest({ within: 30 });
  assert.ok((await litCells(game)).includes("0,0"), JSON.stringify(await litCells(game)));
});

test("under the disconnection popup a close clicks and closes nothing: a big win stays up with its amount emptied", async (t) => {
  const game = await start(t);
  await closesHeldUnderLostLink(game, { amount: "" });
});

test("a paying chest keeps the others shut while its text rises; the next bonus finds every chest free", async (t) => {
  const game = await start(t);
  await spin(game, "bonus of three chests");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  assert.ok(game.log.some(({ text }) => text === "___Bonus Started"));
  answerPick(game, { payout: 2, winAmount: 2 });
  await game.tap(`${chest(1)}/Pick`);
  await game.untilVisible(`${chest(1)}/Text`);
  await game.step(0.7);
  assert.equal(await game.tappable(`${chest(3)}/Pick`), false, "no chest is taken while the text rises");
  await game.untilHidden(`${chest(1)}/Text`, { within: 1 });
  assert.equal(await game.tappable(`${chest(3)}/Pick`), true);
  answerPick(game, { payout: 0, winAmount: 2 });
  await game.tap(`${chest(3)}/Pick`);
  await game.untilHidden("ChestBonus/BonusGame", { within: 5 });
  await game.rest();
  await spin(game, "bonus that ends at once");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  assert.equal(await game.visible("ChestBonus/BonusGame/TotalWin"), false);
  for (const index of [0, 1, 2, 3, 4])
    assert.equal(await game.tappable(`${chest(index)}/Pick`), true, `chest ${index}`);
  await game.rest();
});

describe("a skipped big win, the cove's first words and the free-spin bar", () => {
  test("a big win skipped takes its closing timer with it: the next big win stays up its own 6 s", async (t) => {
    const game = await start(t);
    const won = (amount) =>
      game.server.fault("SPIN", {
        edit: (answer) => Object.assign(answer.payload, { winAmount: amount, wins: [] }),
        times: 1,
      });
    won(20);
    await spin(game, "loss");
    await game.untilVisible("WinPopup", { within: 10 });
    await game.step(1);
    await game.tap("WinPopup");
    assert.ok(game.log.some(({ text }) => text === "Skip win called"));
    await game.untilTappable("Spin", { within: 2 });
    won(20);
    await spin(game, "loss");
    await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
    near(await timeToHide(game, "WinPopup", { within: 8 }), 6, 0.15);
    await game.rest();
  });

  test("the cove logs its waking and its first call before the link is made", async (t) => {
    const game = await start(t);
    const texts = game.log.map(({ text }) => text);
    const awake = texts.indexOf("Awaken The Game...");
    assert.ok(awake >= 0, "awake");
    assert.equal(texts.indexOf("Called The Game..."), awake + 1);
  });

  test("before each free spin the bar runs down to its share in 0.5 s, evenly", async (t) => {
    const game = await start(t);
    const fill = async () => (await game.node("FreeSpinBoard/Track/Bar/Fill")).fill;
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPopup", { within: 10 });
    await game.untilHidden("FreeSpinPopup", { within: 5 });
    const first = await fill();
    assert.ok(first > 0.95 && first < 1, `${first} on its way from full`);
    await game.step(0.25);
    near(await fill(), first - 0.05, 0.002);
    await game.step(0.3);
    near(await fill(), 0.9, 0.001);
    game.server.force("loss");
    await game.rest({ within: 120 });
  });
});

test("a link dropped while the player is already leaving opens no popup on the way out", async (t) => {
  const game = await start(t);
  await game.back();
  await game.untilVisible("QuitPopup");
  await game.tap("QuitPopup/Yes");
  game.server.drop();
  await game.step(0.2);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.untilLeft();
});

test("a portrait size turns the cove by -90 degrees 0.2 s after it comes, over 0.2 s, and logs its match; a malformed one only warns", async (t) => {
  const game = await start(t);
  const turned = async () => (await game.node("OC/Stage")).rotation;
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(0.15);
  assert.equal(await turned(), 0);
  await game.step(0.15);
  const halfway = await turned();
  assert.ok(halfway < -10 && halfway > -90, `${halfway} on its way`);
  await game.step(0.15);
  near(await turned(), -90, 0.5);
  assert.ok(game.log.some(({ text }) => text.startsWith("matchWidthOrHeight set to: ")));
  const warnings = () => game.log.filter(({ level }) => level === "warning").length;
  for (const malformed of ["1080x1920", "0,1920", "1080,1920,1"]) {
    const before = warnings();
    await game.member("OrientationChange", "SwitchDisplay", malformed);
    await game.step(0.5);
    assert.equal(warnings(), before + 1, malformed);
    near(await turned(), -90, 0.5);
  }
});

test("spins won during a run fill the bar again in 0.2 s as their popup opens, before the new run counts it down", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  await game.untilHidden("FreeSpinPopup", { within: 10 });
  for (let played = 0; played < 2; played++) game.server.force("loss");
  game.server.force("free spins", { spins: 7 });
  const fill = async () => (await game.node("FreeSpinBoard/Track/Bar/Fill")).fill;
  const handle = async () => (await game.node("FreeSpinBoard/Track/Handle")).position.x;
  await game.untilVisible("FreeSpinPopup", { within: 60, every: 1 / 60 });
  near(await fill(), 0.7, 0.01);
  await game.step(0.1);
  near(await fill(), 0.85, 0.03);
  await game.step(0.12);
  assert.deepEqual([await fill(), await handle()], [1, 510]);
  assert.equal(await game.text("FreeSpinBoard/Value"), "14");
  // The server owes 14 now, the 7 left and the 7 won: the first of them leaves 13 of 14.
  await game.untilHidden("FreeSpinPopup", { within: 5 });
  await game.step(0.6);
  near(await fill(), 13 / 14, 0.01);
  await game.rest({ within: 200 });
  await game.checkBalance();
});

describe("the line buttons' log", () => {
  test("pointing at a line button logs the pointer's entry, and leaving it its exit", async (t) => {
    const game = await start(t);
    await game.step(0.5);
    const from = game.log.length;
    await game.hover("Reels/LineButtons/LineButton3");
    assert.equal(await game.visible("Reels/Lines/Line3"), true);
    await game.hover("Spin");
    assert.equal(await game.visible("Reels/Lines/Line3"), false);
    const logged = game.log.slice(from).map(({ text }) => text);
    assert.deepEqual(
      logged.filter((text) => text.startsWith("run on pointer")),
      ["run on pointer enter", "run on pointer exit"],
    );
  });

  test("a press and a release on a line button do nothing on this client: the pointed line stays", async (t) => {
    const game = await start(t);
    await game.step(0.5);
    await game.tap("Reels/LineButtons/LineButton3");
    await game.step(0.2);
    assert.equal(await game.visible("Reels/Lines/Line3"), true);
    await game.hover("Spin");
    assert.equal(await game.visible("Reels/Lines/Line3"), false);
  });
});

describe("the win field between spins", () => {
  test("a spin after a win clears the win field to 0.00, and its own end writes three decimals", async (t) => {
    const game = await start(t);
    await game.play("one line");
    assert.match(await game.text("Win/Value"), /^\d+\.\d{3}$/);
    assert.notEqual(await game.text("Win/Value"), "0.000");
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(0.1);
    assert.equal(await game.text("Win/Value"), "0.00");
    await game.rest();
    assert.equal(await game.text("Win/Value"), "0.000");
  });
});

describe("the win's swell and the stop before the answer", () => {
  test("a won round's win swells to 1.5 over 1 s and back, on and on until the next spin", async (t) => {
    const game = await start(t);
    await spin(game, "one line");
    await game.until(async () => (await game.node("Win/Value")).scale.x > 1, { within: 20, every: 1 / 60 });
    const swell = [];
    for (let frame = 0; frame < 150; frame++) {
      swell.push((await game.node("Win/Value")).scale.x);
      await game.frames(1);
    }
    const peak = Math.max(...swell);
    near(peak, 1.5, 0.01);
    // Up for a second, down for a second, and up again.
    near(swell.indexOf(peak) / 60, 1, 0.1);
    near(Math.min(...swell.slice(90, 150)), 1, 0.02);
    assert.ok(swell.at(-1) > 1.2, `${swell.at(-1)}: it swells again`);
    game.server.force("loss");
    await game.tap("Spin");
    await game.frames(1);
    assert.equal((await game.node("Win/Value")).scale.x, 1);
    await game.rest();
  });

  test("a stop pressed before the answer lands every reel a frame apart once it comes", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { delay: 1000, times: 1 });
    await spin(game, "loss");
    await game.step(0.6);
    await game.tap("Stop");
    const stopped = [null, null, null, null, null];
    await game.until(
      async () => {
        for (let reel = 0; reel < 5; reel++)
          if (stopped[reel] === null && !(await isTurning(game, reel))) stopped[reel] = game.time;
        return stopped.every((time) => time !== null);
      },
      { within: 10, every: 1 / 60 },
    );
    assert.ok(stopped[4] - stopped[0] < 0.1, JSON.stringify(stopped));
    await game.rest();
  });
});

test("details: a won round whose answer names no line swells its win as any won round does", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { times: 1, edit: (answer) => delete answer.payload.wins });
  await spin(game, "one line");
  await game.rest();
  const swell = [];
  for (let frame = 0; frame < 80; frame++, await game.frames(1)) swell.push((await game.node("Win/Value")).scale.x);
  near(Math.max(...swell), 1.5, 0.01);
  assert.deepEqual(await litCells(game), []);
});

test("details: the win's tiers weigh the bet on every line of the init, 25 of them too", async (t) => {
  const edit = (init) => {
    const { lines } = init.gameData;
    for (let line = 0; lines.length < 25; line++) lines.push([...lines[line]]);
    init.gameData.bets = [0.1, 0.2];
  };
  const game = await launch(t, "SL_ZOXI", {
    before: (server) => {
      server.balance = 1000;
      server.fault("game:init", { edit });
    },
  });
  assert.equal(await game.text("TotalBet/Value"), "2.5");
  // Five times the stake of 2.5 opens big; a cent less, which is more than five times 20 lines' 2, none.
  await checkWinTiers(
    game,
    [
      [12.49, null],
      [12.5, "big"],
    ],
    { skipped: 25, counted: String },
  );
});

test("a link the server drops warns once, opens the disconnection popup, and is never opened again", async (t) => {
  const game = await start(t);
  const lines = (text) => game.log.filter((line) => line.text === text);
  assert.equal(lines("✅ Connected to server.").length, 1);
  game.server.drop();
  await game.untilVisible("DisconnectPopup");
  assert.deepEqual(
    lines("⚠️ Disconnected from server.").map(({ level }) => level),
    ["warning"],
  );
  await game.step(15);
  assert.equal(lines("✅ Connected to server.").length, 1, "no new link");
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("details: an init and a result that carry keys of no record play as they would without them", async (t) => {
  const extra = { note: "x", more: [1, { deep: true }] };
  const game = await launch(t, "SL_ZOXI", {
    before: (server) => {
      server.balance = 1000;
      server.fault("game:init", { edit: (init) => Object.assign(init, { extra }), times: 1 });
    },
  });
  let won = 0;
  game.server.fault("SPIN", {
    edit: (answer) => {
      won = answer.payload.winAmount;
      Object.assign(answer, { extra });
      Object.assign(answer.payload, { extra });
      Object.assign(answer.player, { extra });
    },
    times: 1,
  });
  await spin(game, "one line");
  await game.rest();
  await game.checkBalance();
  assert.ok(won > 0);
  assert.equal(Number(await game.text("Win/Value")), won);
});

test("a spin sent while the link is down is lost with a warning; the spin waits until the missed pongs declare the link lost", async (t) => {
  const game = await start(t);
  // The platform closes the link by name, which the session is not told of.
  await game.member("SessionLink", "Close");
  const asked = game.server.requests.length;
  const from = game.log.length;
  await game.tap("Spin");
  await game.step(1);
  assert.ok(
    game.log.slice(from).some(({ level, text }) => level === "warning" && text === "Socket is not connected."),
    "the send is warned of",
  );
  assert.equal(game.server.requests.length, asked, "nothing reaches the server");
  assert.equal(await game.tappable("Spin"), false, "the spin waits for its result");
  await game.untilVisible("DisconnectPopup", { within: 12 });
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("details: each 0.2 s pass of a turning strip eases out, three quarters of its way gone at half its time", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { delay: 3000, times: 1 });
  game.server.force("loss");
  await game.tap("Spin");
  await game.step(0.8);
  const ys = [];
  for (let frame = 0; frame < 40; frame++, await game.frames(1)) ys.push((await game.node("Window/Reel0")).position.y);
  const [top, bottom] = [Math.max(...ys), Math.min(...ys)];
  // The frame after a pass has started again from the top, and six frames (0.1 s) on.
  const wrap = ys.findIndex((y, frame) => frame > 0 && y > ys[frame - 1]);
  const gone = (top - ys[wrap + 6]) / (top - bottom);
  assert.ok(gone > 0.7 && gone < 0.9, `${gone.toFixed(3)} of the pass at 0.1 s: ${ys.map(Math.round).join()}`);
  await game.rest();
});

test("details: a size of the design's own shape, large or small, logs the match as 0.5", async (t) => {
  const game = await start(t);
  const matches = () =>
    game.log.filter(({ text }) => text.startsWith("matchWidthOrHeight set to: ")).map(({ text }) => text);
  for (const size of ["1080,1920", "3840,2160", "1280,720", "1920,1080"]) {
    const before = matches().length;
    await game.member("OrientationChange", "SwitchDisplay", size);
    await game.step(0.5);
    assert.equal(matches().length, before + 1, size);
    if (size !== "1080,1920") assert.equal(matches().at(-1), "matchWidthOrHeight set to: 0.5", size);
  }
});

test("the reels' loop sounds on through the last reel's landing, until a loss is known", async (t) => {
  await checkSpinLoopEnd(await start(t), { afterLanding: true });
});

test("a hand-off in one text is told as it arrives, then with its address and namespace, never with its token", async (t) => {
  const game = await start(t);
  const handOff = await game.handOffAgain();
  await game.until(() => game.server.received("connect /playground").length === 2, { within: 3 });
  const lines = game.log.map(({ text }) => text);
  const arrived = lines.lastIndexOf("[SocketIOManager] Auth data received");
  assert.ok(arrived >= 0, "its arrival was not told");
  assert.ok(lines.indexOf(handOffLine.replace("{url}", game.server.url), arrived) > arrived);
  assert.ok(!lines.some((text) => text.includes(handOff.cookie)), "the token was logged");
});

test("details: a later init's line table gives the cells that a win lights", async (t) => {
  await laterInitLightsItsCells(await start(t), { drawnFollows: true });
});
