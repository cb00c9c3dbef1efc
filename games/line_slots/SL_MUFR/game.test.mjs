import { drawnLines, laterInitLightsItsCells, lostAgainOnReturn } from "../../../kit/line_slot/scenarios.mjs";
import { describe } from "node:test";
import {
  checkNothingGivesWay,
  checkBonusAndGambleExits,
  checkClipAfterReturns,
  checkPopupButtons,
  checkQuietLinkLog,
  clipsOf,
  heardNow,
  handOffLine,
  near,
  sentTexts,
  spin,
  timeToHide,
  checkSwellingGambleClear,
  checkGambleTableOverFrame,
  checkWinSwell,
  checkWinTiers,
  pushInitAgain,
} from "../../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { checkEdgeScenery } from "../../../kit/widgets/testing.mjs";
import { checkYesPressedTwiceLeavesOnce } from "../../../tests/support/presses.mjs";

const start = (t, balance = 1000) => launch(t, "SL_MUFR", { before: (server) => (server.balance = balance) });
const sent = (game, type) => sentTexts(game).filter((text) => text.includes(`"${type}"`));
const grave = (index) => `GraveBonus/BonusGame/Yard/Grave${index}`;
const card = (index) => `GambleGame/Table/Cards/Player/Card${index}`;
const answerNext = (game, type, payload, more = {}) =>
  game.server.fault(type, { edit: (answer) => (answer.payload = payload), times: 1, ...more });
const spinsAsked = (game) => game.server.requests.filter(({ type }) => type === "SPIN").length;

/** When each of the next `count` spin requests reached the server, in game seconds. */
async function spinTimes(game, count) {
  const times = [];
  while (times.length < count) {
    const before = spinsAsked(game);
    await game.until(() => spinsAsked(game) > before, { within: 30 });
    times.push(game.time);
  }
  return times;
}

test("the opening bet shows three decimals, a changed one two; every request carries the four keys", async (t) => {
  const game = await start(t);
  assert.deepEqual([await game.text("LineBet/Value"), await game.text("TotalBet/Value")], ["0.1", "2.000"]);
  await game.tap("BetOne");
  assert.deepEqual([await game.text("LineBet/Value"), await game.text("TotalBet/Value")], ["0.2", "4.00"]);
  for (let press = 0; press < 4; press++) await game.tap("BetOne");
  assert.deepEqual([await game.text("LineBet/Value"), await game.text("TotalBet/Value")], ["0.1", "2.00"]);
  // The total bet's buttons wrap both ways too.
  await game.tap("BetMinus");
  assert.deepEqual([await game.text("LineBet/Value"), await game.text("TotalBet/Value")], ["2.5", "50.00"]);
  await game.tap("BetPlus");
  assert.deepEqual([await game.text("LineBet/Value"), await game.text("TotalBet/Value")], ["0.1", "2.00"]);
  await game.play("loss");
  assert.equal(
    sent(game, "SPIN").at(-1),
    '{"type":"SPIN","payload":{"betIndex":0,"Event":"","lastWinning":0,"index":0}}',
  );
  assert.equal(await game.text("Win/Value"), "0.000");
  assert.equal(await game.tappable("Gamble"), false);
  await game.checkBalance();
});

test("a win boxes each line's cells in its colour, turns the sun only while the reels turn, and offers the gamble", async (t) => {
  const game = await start(t);
  assert.equal((await game.node("Sun")).frame, -1);
  await spin(game, "several lines");
  await game.step(0.3);
  assert.notEqual((await game.node("Sun")).frame, -1);
  await game.rest();
  assert.equal((await game.node("Sun")).frame, -1);
  const boxes = [];
  for (let reel = 0; reel < 5; reel++)
    for (let row = 0; row < 3; row++) {
      const box = `Window/Reel${reel}/Cell${row}/WinBox`;
      if (await game.visible(box)) boxes.push(JSON.stringify((await game.node(box)).color));
    }
  assert.ok(boxes.length >= 3, boxes.join());
  assert.ok(new Set(boxes).size > 1, `one colour for all lines: ${boxes[0]}`);
  assert.equal(await game.tappable("Gamble"), true);
  await game.screenshot(t.shot("lines.png"));
  await spin(game, "loss");
  assert.equal(await game.tappable("Gamble"), false);
  await game.rest();

  // Each line boxes as many cells from the left as it has positions; a cell on two lines takes the later one's colour.
  game.server.fault("SPIN", {
    times: 1,
    edit: (answer) => {
      answer.payload.winAmount = 1;
      answer.payload.wins = [
        { line: 0, positions: [9, 9, 9], amount: 0.5 },
        { line: 3, positions: [9, 9], amount: 0.5 },
      ];
      answer.bonus.istriggered = false;
      answer.jackpot.isTriggered = false;
    },
  });
  await game.play("loss");
  const box = async (reel, row) => {
    const node = await game.node(`Window/Reel${reel}/Cell${row}/WinBox`);
    return node.visible ? node.color : "none";
  };
  assert.deepEqual(
    [await box(0, 1), await box(1, 1), await box(2, 1), await box(3, 1), await box(0, 0), await box(2, 2)],
    ["#facc15ff", "#4ade80ff", "#facc15ff", "none", "#4ade80ff", "none"],
  );
  await game.checkBalance();
});

test("auto spin runs the chosen count, then shows 0; each winning line past the first adds a second", async (t) => {
  const game = await start(t);
  assert.equal(await game.tappable("AutoSpin"), false);
  await game.tap("AutoCount/Plus");
  assert.equal(await game.text("AutoCount/Count"), "5");
  game.server.force("one line");
  await game.tap("AutoSpin");
  const lone = await spinTimes(game, 2);
  await game.until(() => game.visible("AutoSpin"), { within: 40 });
  await game.rest();
  assert.equal(spinsAsked(game), 5);
  assert.equal(await game.text("AutoCount/Count"), "0");
  assert.equal(await game.tappable("AutoSpin"), false);
  assert.equal(await game.tappable("AutoCount/Minus"), false);
  assert.equal(await game.tappable("Gamble"), false, "no gamble after auto spin");

  game.server.force("several lines");
  await game.tap("AutoCount/Plus");
  await game.tap("AutoSpin");
  const several = await spinTimes(game, 2);
  await game.tap("AutoSpinStop");
  await game.rest();
  assert.equal(await game.text("AutoCount/Count"), "0", "a stop forgets the count");
  const answer = game.log.map(({ text }) => text).filter((text) => text.includes('"ResultData"'));
  const lines = JSON.parse(answer.at(-2).slice(answer.at(-2).indexOf("{"))).payload.wins.length;
  near(several[1] - several[0] - (lone[1] - lone[0]), lines - 1, 0.25);
  await game.checkBalance();
});

test("auto spin gives the buttons back a pause after its last round, as late as a next spin would come", async (t) => {
  const game = await start(t);
  await game.tap("AutoCount/Plus");
  for (let round = 0; round < 5; round++) game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => game.visible("AutoSpin"), { within: 30, every: 1 / 60 });
  const starts = game.sounds.filter(({ clip }) => clip === "spin").map(({ time }) => time);
  // A lost round pauses 0.2 s before the next.
  near(game.time - starts[4], starts[4] - starts[3], 0.05);
  assert.equal(spinsAsked(game), 5);
  await game.checkBalance();
});

test("after a round of auto spin with one winning line, turbo rests 0.2 s where a round without it rests 1 s", async (t) => {
  const game = await start(t);
  // From the win on the reels to the next spin's request.
  const restAfterWin = async () => {
    await game.tap("AutoCount/Plus");
    game.server.force("one line");
    await game.tap("AutoSpin");
    await game.until(async () => (await game.text("Win/Value")) !== "0.000", { within: 10 });
    const shown = game.time;
    const asked = spinsAsked(game);
    await game.until(() => spinsAsked(game) > asked, { within: 10 });
    const rest = game.time - shown;
    await game.tap("AutoSpinStop");
    await game.rest();
    return rest;
  };
  const plain = await restAfterWin();
  await game.tap("Turbo");
  const turbo = await restAfterWin();
  near(plain - turbo, 1 - 0.2, 0.1);
  await game.checkBalance();
});

test("the first init lays the fixed start grid, every cell animating; a later init and a spin leave it to the reels", async (t) => {
  const game = await start(t);
  const reels = [
    [8, 1, 7],
    [10, 8, 7],
    [10, 7, 10],
    [10, 8, 7],
    [8, 10, 7],
  ];
  const cell = (reel, row) => game.node(`Window/Reel${reel}/Cell${row}/Symbol`);
  const grid = async () => {
    const shown = [];
    for (const [reel, ids] of reels.entries()) for (const row of ids.keys()) shown.push((await cell(reel, row)).sprite);
    return shown;
  };
  const fixed = reels.flatMap((ids) => ids.map((id) => `symbol/${id}`));
  await game.step(0.2);
  assert.deepEqual(await grid(), fixed);
  for (const [reel, ids] of reels.entries())
    for (const row of ids.keys()) assert.ok((await cell(reel, row)).frame >= 0, `reel ${reel} row ${row} animates`);
  await game.play("loss");
  const landed = await grid();
  await pushInitAgain(game, () => {});
  assert.deepEqual(await grid(), landed);
});

test("a low-balance error ends the spin and auto spin and opens the low-balance popup; the link stays", async (t) => {
  const game = await start(t);
  await game.tapThrough("AutoCount/Plus", "AutoCount/Plus");
  game.server.fault("SPIN", { delay: 3000, times: 1 });
  await game.tap("AutoSpin");
  await game.step(1);
  game.server.socketError("Balance too LOW");
  await game.untilVisible("LowBalancePopup", { within: 5 });
  await game.until(() => game.visible("AutoSpin"), { within: 5 });
  assert.equal(await game.text("AutoCount/Count"), "0");
  await game.step(4);
  assert.equal(spinsAsked(game), 1);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.tap("LowBalancePopup/Ok");
  // Even beside "Session expired", a low balance is only that.
  game.server.socketError("Session expired: balance low");
  await game.untilVisible("LowBalancePopup", { within: 5 });
  await game.tap("LowBalancePopup/Ok");
  await game.play("one line");
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.checkBalance();
  game.takeFaults();
});

test("under the total bet a spin asks nothing and gives its buttons back a second later; a pushed balance is checked too", async (t) => {
  const game = await start(t, 1);
  await game.untilVisible("LowBalancePopup", { within: 3 });
  await game.tap("LowBalancePopup/Ok");
  await game.untilHidden("LowBalancePopup");
  await game.tap("Spin");
  near(await game.timeUntil(() => game.visible("LowBalancePopup")), 0, 0.05);
  near(await game.timeUntil(async () => (await game.node("Spin")).interactable, { within: 3 }), 1, 0.1);
  assert.equal(spinsAsked(game), 0);
  assert.equal(await game.text("Balance/Value"), "1.000");
  await game.tap("LowBalancePopup/Ok");

  game.server.syncBalance(1500.25);
  await game.frames(2);
  assert.equal(await game.text("Balance/Value"), "1500.250");
  game.server.syncBalance(1.5);
  await game.frames(2);
  assert.equal(await game.text("Balance/Value"), "1.500");
  assert.equal(await game.visible("LowBalancePopup"), true);
});

test("a jackpot opens only its popup, counting 5 s in three decimals to a close at 6 s", async (t) => {
  const game = await start(t);
  const clips = await clipsOf(game, async () => {
    await spin(game, "jackpot with tier");
    await game.untilVisible("WinPopup", { within: 10 });
  });
  assert.ok(clips.includes("big-win"), clips.join());
  assert.equal((await game.node("WinPopup/Card/Tier")).sprite, "tier/jackpot");
  await game.step(5.1);
  const amount = JSON.parse(
    game.log
      .map(({ text }) => text)
      .findLast((text) => text.includes('"ResultData"'))
      .replace(/^[^{]*/, ""),
  ).jackpot.amount;
  assert.equal(await game.text("WinPopup/Card/Plate/Amount"), amount.toFixed(3));
  near(await timeToHide(game, "WinPopup"), 0.9, 0.15);
  await game.step(1);
  assert.equal(await game.visible("WinPopup"), false, "no tier after the jackpot");
  await game.rest();
  await game.checkBalance();
});

test("a win popup opens over the paytable or the settings, which give way", async (t) => {
  const game = await start(t);
  for (const [button, popup] of [
    ["Info_Button", "PaytablePopup"],
    ["SoundButton", "SettingsPopup"],
  ]) {
    await spin(game, "big win");
    await game.tap(button);
    assert.equal(await game.visible(popup), true);
    await game.untilVisible("WinPopup", { within: 10 });
    assert.equal(await game.visible(popup), false);
    await game.tap("WinPopup");
    await game.rest();
  }
  await game.checkBalance();
});

test("a jackpot with a bonus opens the graves after the popup, and the win after them counts both", async (t) => {
  const game = await start(t);
  let jackpot = 0;
  game.server.fault("SPIN", { edit: (answer) => (jackpot = answer.jackpot.amount), times: 1 });
  await spin(game, "jackpot with bonus");
  await game.untilVisible("WinPopup", { within: 10 });
  assert.equal(await game.visible("GraveBonus/BonusGame"), false);
  await game.tap("WinPopup");
  await game.untilVisible("GraveBonus/BonusGame", { within: 3 });
  for (let index = 0, over = false; !over && index < 6; index++) {
    await game.until(() => game.tappable(`${grave(index)}/Pick`), { within: 5 });
    await game.tap(`${grave(index)}/Pick`);
    await game.untilVisible(`${grave(index)}/Text`, { within: 5 });
    over = (await game.text(`${grave(index)}/Text`)) === "GAME OVER";
  }
  await game.rest();
  await game.checkBalance();
  const win = Number(await game.text("Win/Value"));
  assert.ok(jackpot > 0 && win > jackpot, `win ${win}, jackpot ${jackpot}`);
  near(Number(await game.balanceText()), 1000 - 2 + win, 0.0005);
});

test("graves pay until one is empty: +1.500, +2.000, +0.250, total 3.750, then GAME OVER for 2 s", async (t) => {
  const game = await start(t);
  await spin(game, "graves, then nothing");
  await game.untilVisible("GraveBonus/BonusGame", { within: 10 });
  assert.equal(await game.text("Win/Value"), "0.000");
  for (const [index, winAmount] of [
    [0, 1.5],
    [2, 2],
    [4, 0.25],
  ]) {
    answerNext(game, "BONUS", { payout: 1, winAmount });
    await game.tap(`${grave(index)}/Pick`);
    await game.untilVisible(`${grave(index)}/Text`);
    assert.equal(await game.text(`${grave(index)}/Text`), `+${winAmount.toFixed(3)}`);
    assert.equal(await game.visible(`${grave(index)}/Plate`), true);
  }
  assert.equal(await game.text("GraveBonus/BonusGame/Yard/Total/Amount"), "3.750");
  assert.equal(
    sent(game, "BONUS")[0],
    '{"type":"BONUS","payload":{"betIndex":0,"Event":"tap","lastWinning":0,"index":0}}',
  );
  await game.screenshot(t.shot("graves.png"));

  answerNext(game, "BONUS", { payout: 0, winAmount: 9.75 }, { delay: 1000 });
  await game.tap(`${grave(1)}/Pick`);
  // While one grave shakes, no other opens.
  assert.equal(await game.tappable(`${grave(3)}/Pick`), false);
  await game.untilVisible(`${grave(1)}/Text`, { within: 5 });
  assert.equal(await game.text(`${grave(1)}/Text`), "GAME OVER");
  assert.equal(await game.visible(`${grave(1)}/Plate`), false);
  // "GAME OVER" stands half a unit lower than a prize of its row, and goes back up as the screen closes.
  const prize = await game.node(`${grave(0)}/Text`);
  const over = await game.node(`${grave(1)}/Text`);
  near(prize.position.y - over.position.y, 0.5, 1e-4);
  near(over.box.y - prize.box.y, (0.5 * prize.box.height) / prize.size.y, 1e-3);
  near(await timeToHide(game, "GraveBonus/BonusGame"), 2, 0.1);
  near((await game.node(`${grave(1)}/Text`)).position.y, prize.position.y, 1e-4);
  assert.equal(await game.text("Win/Value"), "9.750");
  assert.equal(sent(game, "BONUS").length, 4);
  await game.rest();
  await game.checkBalance();

  // The next bonus starts with every grave back and an empty total.
  await spin(game, "empty grave");
  await game.untilVisible("GraveBonus/BonusGame", { within: 10 });
  assert.equal(await game.text("GraveBonus/BonusGame/Yard/Total/Amount"), "");
  assert.equal(await game.visible(`${grave(0)}/Text`), false);
  assert.equal(await game.visible(`${grave(0)}/Plate`), false);
  await game.tap(`${grave(5)}/Pick`);
  await game.rest();
  await game.checkBalance();
});

test("the gamble sends the bet index as the last win, and its bar drains before it waits for the round", async (t) => {
  const game = await start(t);
  await game.tapThrough("BetPlus", "BetPlus", "BetPlus");
  await spin(game, "gamble won");
  await game.rest();
  game.server.fault("GAMBLE", { delay: 2000, times: 1 });
  await game.tap("Gamble");
  assert.equal(
    sent(game, "GAMBLE").at(-1),
    '{"type":"GAMBLE","payload":{"betIndex":0,"Event":"init","lastWinning":3,"index":0}}',
  );
  await game.step(1.2);
  assert.ok((await game.node("GambleGame/Table/Cards/Loading/Bar/Fill")).fill <= 0.15, "the bar has drained");
  assert.equal(await game.visible("GambleGame/Table/Cards/Loading"), true);
  // The answer comes at 2 s, and the cover lifts 1 s later.
  near(await game.timeUntil(async () => !(await game.visible("GambleGame/Table/Cards/Loading"))), 0.8 + 1, 0.15);
  await game.screenshot(t.shot("gamble.png"));
  await game.tap(`${card(2)}/Pick`);
  await game.untilVisible("GambleGame/Table/GambleEnd");
  assert.match(await game.text("GambleGame/Table/Outcome"), /^YOU WIN\n/);
  await game.step(1);
  await game.screenshot(t.shot("gamble-won.png"));
  await game.tap("GambleGame/Table/GambleEnd/Collect");
  await game.until(async () => (await game.shownBalance()) === game.server.balance);
  await game.rest();
  assert.ok(sent(game, "GAMBLE").at(-1).includes('"Event":"collect"'));
  await game.checkBalance();
});

test("the paytable shows the two pay groups and the server's descriptions", async (t) => {
  const game = await start(t);
  await game.tap("Info_Button");
  assert.equal(await game.text("PaytablePopup/Symbol0/Text"), "5x - 40x\n4x - 12x\n3x - 4x");
  assert.equal(await game.text("PaytablePopup/Symbol1/Text"), "5x - 40x\n4x - 12x\n3x - 4x");
  assert.equal(await game.text("PaytablePopup/Pagination_Text"), "1  4");
  assert.equal(await game.tappable("PaytablePopup/Previous"), false);
  await game.tap("PaytablePopup/Next");
  assert.equal(await game.text("PaytablePopup/Pagination_Text"), "2  4");
  for (const id of [2, 3, 4, 5])
    assert.equal(await game.text(`PaytablePopup/Symbol${id}/Text`), "5x - 120x\n4x - 30x\n3x - 10x");
  await game.tap("PaytablePopup/Next");
  assert.match(await game.text("PaytablePopup/Jackpot/Text"), /^Five crowns/);
  assert.match(await game.text("PaytablePopup/Bonus/Text"), /^Three or more headstones/);
  await game.screenshot(t.shot("paytable-specials.png"));
  await game.tap("PaytablePopup/Next");
  assert.equal(await game.text("PaytablePopup/Pagination_Text"), "4  4");
  assert.equal(await game.tappable("PaytablePopup/Next"), false);
  await game.tap("PaytablePopup/Previous");
  assert.equal(await game.text("PaytablePopup/Pagination_Text"), "3  4");
  // The page stays between openings, whichever way the paytable closed.
  await game.tap("PaytablePopup/Close");
  await game.untilHidden("PaytablePopup");
  await game.tap("Info_Button");
  assert.equal(await game.text("PaytablePopup/Pagination_Text"), "3  4");
  assert.equal(await game.visible("PaytablePopup/Jackpot"), true);
  assert.equal(await game.visible("PaytablePopup/Symbol0"), false);
  assert.equal(await game.tappable("PaytablePopup/Previous"), true);
});

test("a login on another device opens no popup; the server's refusal ends the next spin at its balance", async (t) => {
  const game = await start(t);
  game.server.anotherDevice();
  await game.step(1);
  assert.equal(await game.visible("AnotherDevicePopup"), false);
  await game.tap("Spin");
  await game.rest();
  assert.equal(await game.visible("AnotherDevicePopup"), false);
  assert.equal(await game.text("Balance/Value"), "1000.000");
  game.takeFaults();
});

test("the host's focus message, the window's focus and its pause together decide whether the game is in front", async (t) => {
  const game = await start(t);
  const heard = async () => {
    const before = game.sounds.length;
    await game.tap("BetOne");
    const clicks = game.sounds.slice(before).filter(({ clip }) => clip === "click");
    assert.equal(clicks.length, 1);
    return clicks[0].volume > 0;
  };
  const host = (value) => game.member("UIManager", "OnFocusChanged", value);
  assert.equal(await heard(), true);
  await host("0");
  assert.equal(await heard(), false);
  await host("1");
  assert.equal(await heard(), true);
  await game.focus(false);
  assert.equal(await heard(), false);
  await host("1");
  assert.equal(await heard(), true, "the host's message and the window's focus are one");
  await game.minimize(true);
  await host("1");
  assert.equal(await heard(), false, "a paused game stays muted when the host gives it focus");
  await game.minimize(false);
  assert.equal(await heard(), true);

  // Nor does the host's focus end the time away while the game is paused.
  await game.minimize(true);
  await game.step(1);
  await host("1");
  await game.step(61);
  await game.minimize(false);
  await game.step(0.2);
  assert.equal(await game.visible("DisconnectPopup"), true);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("back in front, a shown win's sound ends, but a turning spin's plays on", async (t) => {
  const game = await start(t);
  const clips = async () => (await game.playing()).map(({ clip }) => clip);
  const away = async () => {
    await game.focus(false);
    await game.focus(true);
    await game.step(0.1);
  };
  game.server.fault("SPIN", { delay: 2000, times: 1 });
  await spin(game, "several lines");
  await game.step(0.6);
  assert.ok((await clips()).includes("spin-loop"), (await clips()).join());
  await away();
  assert.ok((await clips()).includes("spin-loop"), "the spin's sound ends while the reels turn");
  await game.rest();
  assert.ok((await clips()).includes("win"), (await clips()).join());
  await away();
  assert.ok(!(await clips()).includes("win"), "the win's sound plays on");
  await game.checkBalance();
});

test("a return from a pause leaves a shown win's sound, as one to the front stops it", async (t) => {
  const game = await start(t);
  await checkClipAfterReturns(game, { outcome: "several lines", clip: "win", stops: { focus: true, pause: false } });
  await game.checkBalance();
});

test("the graves and the gamble each have a way out of their own, which asks first", async (t) => {
  await checkBonusAndGambleExits(() => start(t), { outcome: "graves, then nothing", screen: "GraveBonus/BonusGame" });
});

test("ExitUser closes the link and keeps the game: the reconnect popup at the third missed pong, the loss at the fifth", async (t) => {
  const game = await start(t);
  await game.play("loss");
  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  const missed = () => game.log.filter(({ text }) => text.includes("Pong missed")).map(({ text }) => text);
  await game.step(1);
  assert.equal(game.log.filter(({ text }) => text === "Dispose my Socket").length, 1);
  assert.ok(!(await game.visible("DisconnectPopup")));
  assert.ok(!(await game.visible("ReconnectPopup")));
  await game.untilVisible("ReconnectPopup", { within: 10 });
  assert.equal(missed().length, 3);
  assert.ok(missed().at(-1).includes("#3/5"), missed().at(-1));
  assert.ok(!(await game.visible("DisconnectPopup")));
  await game.untilVisible("DisconnectPopup", { within: 6 });
  assert.equal(missed().length, 5);
  assert.ok(await game.isInGame());
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("with music and sound switched off, the graves' music and sounds still play; a spin's do not", async (t) => {
  const game = await start(t);
  await game.tapThrough("SoundButton", "SettingsPopup/Sound", "SettingsPopup/Music", "SettingsPopup/Close");
  const before = game.sounds.length;
  await spin(game, "graves, then nothing");
  await game.untilVisible("GraveBonus/BonusGame", { within: 10 });
  assert.deepEqual(
    game.sounds
      .slice(before)
      .filter(({ volume }) => volume > 0)
      .map(({ clip }) => clip),
    ["bonus-music"],
  );
  for (const [index, payout, clip] of [
    [0, 1, "fanfare"],
    [1, 0, "lose"],
  ]) {
    answerNext(game, "BONUS", { payout, winAmount: 1.5 });
    const from = game.sounds.length;
    await game.tap(`${grave(index)}/Pick`);
    await game.untilVisible(`${grave(index)}/Text`, { within: 5 });
    assert.ok(
      game.sounds.slice(from).some((sound) => sound.clip === clip && sound.volume > 0),
      `${clip}: ${JSON.stringify(game.sounds.slice(from))}`,
    );
  }
  await game.rest();
  await game.checkBalance();
});

test("the hand-off is logged with the address and the namespace, and every init with its mark", async (t) => {
  const game = await start(t);
  assert.ok(
    game.log.some(({ text }) =>
      /^\[SocketIOManager\] ReceiveAuthToken called - URL: \S+, NameSpace: playground$/.test(text),
    ),
  );
  // The same link hears a second init: it is marked too, not only the one that enters the game.
  const init = game.log.map(({ text }) => text).find((text) => text.includes('"initData"'));
  game.server.push("game:init", init.slice(init.indexOf("{")));
  await game.step(0.1);
  const texts = game.log.map(({ text }) => text);
  const marks = texts.flatMap((text, at) => (text === "----------Init----------" ? [at] : []));
  assert.deepEqual(
    marks.map((at) => texts[at - 1].includes('"initData"')),
    [true, true],
    "each init's text, then its mark",
  );
});

test("a reported size is logged as it applies and turns the screen a second later, over half a second, logging the scaler's match", async (t) => {
  const game = await start(t);
  const rotation = async () => Math.abs((await game.node("OC/Stage")).rotation);
  const matches = () => game.log.filter(({ text }) => /^matchWidthOrHeight set to: [\d.]+$/.test(text)).length;
  const before = matches();
  const sizes = () => game.log.filter(({ text }) => text.startsWith("Received Dimensions")).map(({ text }) => text);
  const sizesBefore = sizes().length;
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(0.9);
  assert.equal(sizes().length, sizesBefore, "the size logged before its wait");
  assert.deepEqual([await rotation(), matches()], [0, before]);
  await game.step(0.35);
  const turning = await rotation();
  assert.ok(turning > 5 && turning < 85, `at ${turning} degrees`);
  assert.equal(matches(), before + 1);
  await game.step(0.3);
  near(await rotation(), 90, 0.5);
  assert.deepEqual(sizes().slice(sizesBefore), ["Received Dimensions - Width: 1080, Height: 1920"]);
});

test("the link logs its hand-off, the init and its mark, a true socket state; no sync, timeout or step out", async (t) => {
  const game = await start(t);
  await checkQuietLinkLog(game, {
    told: ["my state is True"],
    lines: [handOffLine, "{init}", "----------Init----------"],
  });
});

test("the headstone and the urn stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_MUFR"), { selector: "Scenery" });
});

test("the offered gamble swells clear of the line buttons and the bar in every window on its side", async (t) => {
  await checkSwellingGambleClear(await launch(t, "SL_MUFR"));
});

test("the gamble's table hides the whole reel frame", async (t) => {
  await checkGambleTableOverFrame(await launch(t, "SL_MUFR"));
});

test("the low balance and the link's popups open over what is open and put nothing away", async (t) => {
  await checkNothingGivesWay(await start(t), await start(t, 1), { open: ["Info_Button"] });
});

describe("the gamble's draws, a pushed balance, a big win's hide, the quit and the stake", () => {
  const outcome = (game) => game.text("GambleGame/Table/Outcome");
  const loading = "GambleGame/Table/Cards/Loading";

  test("a won draw tells its win in its plain form; the double asks no init, starts at 0 and loads again", async (t) => {
    const game = await start(t);
    await spin(game, "gamble won");
    await game.rest();
    await game.tap("Gamble");
    assert.equal(await outcome(game), "0");
    await game.untilHidden(loading, { within: 5 });
    game.server.fault("GAMBLE", { edit: (answer) => (answer.payload.winAmount = 2.5), times: 1 });
    await game.tap(`${card(1)}/Pick`);
    await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
    assert.equal(await outcome(game), "YOU WIN\n2.5");
    const inits = sent(game, "GAMBLE").filter((text) => text.includes('"Event":"init"')).length;
    await game.tap("GambleGame/Table/GambleEnd/Double");
    assert.equal(await outcome(game), "0");
    near(await game.timeUntil(async () => !(await game.visible(loading)), { within: 5 }), 1.9, 0.15);
    assert.equal(sent(game, "GAMBLE").filter((text) => text.includes('"Event":"init"')).length, inits);
    await game.tap(`${card(0)}/Pick`);
    await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
    await game.tap("GambleGame/Table/GambleEnd/Collect");
    await game.until(async () => (await game.shownBalance()) === game.server.balance, { within: 5 });
    await game.rest();
  });

  test("a lost draw reads YOU LOSE and 0, and the table goes 4 s later without a request", async (t) => {
    const game = await start(t);
    await spin(game, "gamble lost");
    await game.rest();
    await game.tap("Gamble");
    await game.untilHidden(loading, { within: 5 });
    await game.tap(`${card(1)}/Pick`);
    await game.until(async () => (await outcome(game)).startsWith("YOU LOSE"), { within: 5, every: 0 });
    assert.equal(await outcome(game), "YOU LOSE\n0");
    const asked = sent(game, "GAMBLE").length;
    near(await game.timeUntil(async () => !(await game.visible("GambleGame")), { within: 8 }), 4, 0.15);
    assert.equal(sent(game, "GAMBLE").length, asked);
    await game.rest();
    await game.checkBalance();
  });

  test("a pushed balance keeps three decimals without grouping; a lost link's popup covers the low-balance notice and its backdrop stays", async (t) => {
    const game = await start(t);
    game.server.syncBalance(12345.5);
    await game.frames(3);
    assert.equal(await game.text("Balance/Value"), "12345.500");
    game.server.syncBalance(0.05);
    await game.untilVisible("LowBalancePopup");
    game.server.disconnect();
    await game.untilVisible("DisconnectPopup");
    assert.equal(
      await game.tappable("LowBalancePopup/Ok"),
      false,
      "the notice's button lies under the lost link's popup",
    );
    assert.deepEqual([await game.visible("DisconnectPopup"), await game.visible("Popups/Backdrop")], [true, true]);
  });

  test("a big win counts in three decimals, and its hide mid-count closes it and lets the round end at once", async (t) => {
    const game = await start(t);
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10 });
    await game.step(2.5);
    const midway = await game.text("WinPopup/Card/Plate/Amount");
    assert.match(midway, /^\d+\.\d{3}$/);
    await game.tap("WinPopup");
    await game.frames(2);
    assert.equal(await game.visible("WinPopup"), false);
    near(await game.timeUntil(() => game.member("SlotBehaviour", "IsAtRest"), { within: 5 }), 0, 0.6);
    await game.rest();
    assert.ok(Number(midway) < Number(await game.text("Win/Value")), midway);
    await game.checkBalance();
  });

  test("once the quit is confirmed, its own buttons no longer close it", async (t) => {
    const game = await start(t);
    await game.back();
    await game.untilVisible("QuitPopup");
    await game.step(0.5);
    await game.tap("QuitPopup/Yes");
    await game.frames(1);
    assert.deepEqual([await game.visible("QuitPopup"), await game.tappable("QuitPopup/No")], [true, false]);
    await game.untilLeft();
  });

  test("the stake counts the balance down over 0.8 s from the request, in three decimals", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { delay: 2000, times: 1 });
    game.server.force("loss");
    await game.tap("Spin");
    await game.until(() => spinsAsked(game) === 1, { every: 0 });
    await game.step(0.4);
    const midway = await game.text("Balance/Value");
    assert.match(midway, /^\d+\.\d{3}$/);
    assert.ok(Number(midway) > 998 && Number(midway) < 1000, midway);
    await game.step(0.45);
    assert.equal(await game.text("Balance/Value"), "998.000");
    await game.rest();
    await game.checkBalance();
  });
});

test("a collect gives the controls back with its answer: a spin pressed before it is not refused for the balance it brings", async (t) => {
  const game = await start(t, 2.5);
  await spin(game, "gamble won");
  await game.rest();
  await game.tap("Gamble");
  await game.untilHidden("GambleGame/Table/Cards/Loading", { within: 5 });
  await game.tap(`${card(1)}/Pick`);
  await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
  assert.ok(game.server.balance < 2, `the balance short of the bet, ${game.server.balance}, until the collect`);
  game.server.fault("GAMBLE", { delay: 500, times: 1 });
  await game.tap("GambleGame/Table/GambleEnd/Collect");
  const collected = game.time;
  assert.equal(await game.visible("GambleGame"), false);
  await game.tap("Spin");
  assert.deepEqual([await game.visible("LowBalancePopup"), spinsAsked(game)], [false, 1]);
  await game.untilTappable("Spin", { within: 2, every: 1 / 60 });
  near(game.time - collected, 0.5, 0.05);
  assert.ok(game.server.balance >= 2, `the balance with the win collected, ${game.server.balance}`);
  game.server.force("loss");
  await game.tap("Spin");
  await game.step(1);
  assert.deepEqual([await game.visible("LowBalancePopup"), spinsAsked(game)], [false, 2]);
  await game.rest();
  await game.checkBalance();
});

describe("the tiers' edges, a later init, the bets' forms, the swell and a draw's answer", () => {
  test("the tiers open at exactly 10, 15 and 20 times the bet, none just under 10; a bonus spin's win shows as the graves open", async (t) => {
    const game = await start(t);
    await checkWinTiers(
      game,
      [
        [19.999, null],
        [20, "big"],
        [30, "huge"],
        [40, "mega"],
      ],
      { skipped: 25 },
    );
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = 3.5), times: 1 });
    await spin(game, "empty grave");
    await game.untilVisible("GraveBonus/BonusGame", { within: 10 });
    assert.equal(await game.text("Win/Value"), "3.500");
  });

  test("a later init writes the pays again and nothing else; a pay of 0 drops its line, and a missing five starts with the break", async (t) => {
    const game = await start(t);
    await game.tap("BetOne");
    await pushInitAgain(game, (init) => {
      init.player.balance = 5;
      const symbols = init.uiData.paylines.symbols;
      symbols.find(({ name }) => name === "0").multiplier = [0, 12, 4];
      symbols.find(({ name }) => name === "4").multiplier = [120, 0, 10];
    });
    assert.deepEqual(
      [await game.text("Balance/Value"), await game.text("TotalBet/Value"), game.entered.length],
      ["1000.000", "4.00", 1],
    );
    await game.tap("Info_Button");
    assert.equal(await game.text("PaytablePopup/Symbol1/Text"), "\n4x - 12x\n3x - 4x");
    await game.tap("PaytablePopup/Next");
    assert.equal(await game.text("PaytablePopup/Symbol5/Text"), "5x - 120x\n3x - 10x");
  });

  test("a whole line bet shows plainly; the auto count stops at 100 and comes back down", async (t) => {
    const game = await start(t);
    await game.tapThrough("BetOne", "BetOne", "BetOne");
    assert.deepEqual([await game.text("LineBet/Value"), await game.text("TotalBet/Value")], ["1", "20.00"]);
    for (const count of ["5", "10", "25", "50", "100"]) {
      await game.tap("AutoCount/Plus");
      assert.equal(await game.text("AutoCount/Count"), count);
    }
    assert.deepEqual([await game.tappable("AutoCount/Plus"), await game.tappable("AutoCount/Minus")], [false, true]);
    await game.tap("AutoCount/Minus");
    assert.deepEqual([await game.text("AutoCount/Count"), await game.tappable("AutoCount/Plus")], ["50", true]);
  });

  test("a won round's total win swells to 1.5 and back until the next spin", async (t) => {
    await checkWinSwell(await start(t), 1.5);
  });

  test("a draw's answer shows its win and balance behind the table before the picked card has turned", async (t) => {
    const game = await start(t);
    await spin(game, "gamble won");
    await game.rest();
    await game.tap("Gamble");
    await game.untilHidden("GambleGame/Table/Cards/Loading", { within: 5 });
    let answer;
    game.server.fault("GAMBLE", { edit: (sent) => (answer = sent), times: 1 });
    await game.tap(`${card(1)}/Pick`);
    await game.until(() => answer, { every: 0 });
    await game.frames(2);
    assert.deepEqual(
      [
        await game.text("Win/Value"),
        await game.text("Balance/Value"),
        await game.visible("GambleGame/Table/GambleEnd"),
      ],
      [answer.payload.winAmount.toFixed(3), answer.player.balance.toFixed(3), false],
    );
    await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
    await game.tap("GambleGame/Table/GambleEnd/Collect");
    await game.rest();
    await game.checkBalance();
  });

  test("59 s in the background change nothing; at 60 s the lost link shows while still away", async (t) => {
    const game = await start(t);
    await game.minimize(true);
    await game.step(59);
    await game.minimize(false);
    await game.step(2);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.play("loss");
    await game.minimize(true);
    await game.step(61.1);
    assert.equal(await game.visible("DisconnectPopup"), true);
    await game.minimize(false);
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
  });
});

describe("turbo, a bet above the balance and the pause before a win's popup", () => {
  test("turbo shows no stop button and lands the five reels a frame apart 0.1 s after the answer", async (t) => {
    const game = await start(t);
    // A turning strip scrolls far above its place; a landing one comes in from less than 300 above.
    const landing = async (reel) => (await game.node(`Window/Reel${reel}`)).position.y < 300;
    await game.tap("Turbo");
    await spin(game, "loss");
    assert.equal(await game.visible("Stop"), false);
    await game.until(() => spinsAsked(game) === 1, { every: 0 });
    near(await game.timeUntil(() => landing(0)), 0.1, 0.04);
    // One frame apart, as the stop button has them.
    near(await game.timeUntil(() => landing(4)), 4 / 60, 0.02);
    await game.rest();
  });

  test("a bet stepped above the balance opens no low-balance popup", async (t) => {
    // Enough for the first bet's twenty lines, not for the second's.
    const game = await start(t, 3);
    await game.rest();
    for (let step = 0; step < 4; step++) {
      await game.tap("BetPlus");
      assert.equal(await game.visible("LowBalancePopup"), false, `step ${step}`);
    }
  });

  test("a big win's popup opens half a second after the win and the balance show", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = 20), times: 1 });
    await spin(game, "loss");
    await game.until(async () => (await game.text("Win/Value")) === "20.000", { within: 10, every: 0 });
    near(await game.timeUntil(() => game.visible("WinPopup"), { within: 3 }), 0.5, 0.05);
  });
});

describe("the graves' waits and what they leave behind them", () => {
  test("a picked grave circles 5 units out while its answer is awaited, and each answer shows on the reels behind", async (t) => {
    const game = await start(t);
    await spin(game, "graves, then nothing");
    await game.untilVisible("GraveBonus/BonusGame", { within: 10 });
    const rest = (await game.node(grave(1))).position;
    answerNext(game, "BONUS", { payout: 1, winAmount: 1.5 }, { delay: 1000 });
    await game.tap(`${grave(1)}/Pick`);
    const out = [];
    for (let step = 0; step < 8; step++) {
      await game.step(0.05);
      const { x, y } = (await game.node(grave(1))).position;
      out.push(Math.hypot(x - rest.x, y - rest.y));
    }
    for (const distance of out) near(distance, 5, 0.01);
    await game.untilVisible(`${grave(1)}/Text`, { within: 3 });
    assert.deepEqual((await game.node(grave(1))).position, rest);
    assert.deepEqual(
      [await game.text("Win/Value"), await game.text("Balance/Value")],
      ["1.500", game.server.balance.toFixed(3)],
    );
    answerNext(game, "BONUS", { payout: 0, winAmount: 2.5 });
    await game.tap(`${grave(3)}/Pick`);
    await game.untilVisible(`${grave(3)}/Text`, { within: 3 });
    assert.equal(await game.text("Win/Value"), "2.500");
    await game.rest();
    assert.equal(await game.text("Win/Value"), "2.500");
    await game.checkBalance();
  });
});

describe("the gamble's cards, the backdrop and the graves' music", () => {
  const opened = async (t) => {
    const game = await start(t);
    await spin(game, "gamble won");
    await game.rest();
    await game.tap("Gamble");
    await game.untilHidden("GambleGame/Table/Cards/Loading", { within: 5 });
    return game;
  };

  test("a pick turns every card off at once; the picked one turns from its back over 1 s and shows its face at 0.3 s", async (t) => {
    const game = await opened(t);
    game.server.fault("GAMBLE", { delay: 500, times: 1 });
    await game.tap(`${card(0)}/Pick`);
    assert.deepEqual(
      [(await game.node(`${card(1)}/Pick`)).interactable, (await game.node(`${card(2)}/Pick`)).interactable],
      [false, false],
    );
    await game.until(() => sent(game, "GAMBLE").some((text) => text.includes('"draw"')));
    await game.step(0.5);
    const face = async () => (await game.node(`${card(0)}/Card`)).sprite;
    assert.equal(await face(), "card/back");
    near(await game.timeUntil(async () => (await face()) !== "card/back", { within: 3 }), 0.3, 0.04);
    // Half turned back from 180 at 0.3 s of the second's turn, eased out.
    near((await game.node(`${card(0)}/Card`)).tilt.y, 88, 5);
    await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
    await game.step(0.8);
    assert.equal((await game.node(`${card(0)}/Card`)).tilt.y, 0);
    assert.equal(sent(game, "GAMBLE").filter((text) => text.includes('"draw"')).length, 1);
  });

  test("the graves play their own music, and the usual music comes back as they close", async (t) => {
    const game = await start(t);
    await spin(game, "empty grave");
    await game.untilVisible("GraveBonus/BonusGame", { within: 10 });
    await game.step(0.3);
    const during = await heardNow(game);
    assert.deepEqual([during["bonus-music"] > 0, during.music ?? 0], [true, 0]);
    await game.tap(`${grave(0)}/Pick`);
    await game.untilHidden("GraveBonus/BonusGame", { within: 5 });
    await game.step(0.3);
    const after = await heardNow(game);
    assert.deepEqual([after["bonus-music"] ?? 0, after.music > 0], [0, true]);
    await game.rest();
  });
});

describe("the gamble's offer and its opening answer", () => {
  test("the paytable and the settings open from buttons of their own, without a menu", async (t) => {
    await checkPopupButtons(await start(t), [
      ["Info_Button", "PaytablePopup"],
      ["SoundButton", "SettingsPopup"],
    ]);
  });

  test("the offered gamble swells to 1.18 over a second and back, and sits still at 1 once a spin withdraws it", async (t) => {
    const game = await start(t);
    await spin(game, "gamble won");
    await game.untilTappable("Gamble", { within: 15 });
    const scale = async () => (await game.node("Gamble")).scale.x;
    const seen = [];
    for (let step = 0; step < 40; step++, await game.step(0.05)) seen.push(await scale());
    near(Math.max(...seen), 1.18, 0.01);
    near(Math.min(...seen), 1, 0.01);
    const top = seen.indexOf(Math.max(...seen));
    const bottom = seen.indexOf(Math.min(...seen.slice(top)), top);
    near((bottom - top) * 0.05, 1, 0.1);
    await spin(game, "loss");
    await game.frames(2);
    assert.deepEqual([await scale(), await game.tappable("Gamble")], [1, false]);
    await game.rest();
  });

  test("the gamble's opening answer changes nothing on screen, whatever balance it carries", async (t) => {
    const game = await start(t);
    await spin(game, "gamble won");
    await game.untilTappable("Gamble", { within: 15 });
    const shown = [await game.text("Balance/Value"), await game.text("Win/Value")];
    game.server.fault("GAMBLE", {
      times: 1,
      edit: (answer) => Object.assign(answer, { player: { balance: 1 }, payload: { winAmount: 77 } }),
    });
    await game.tap("Gamble");
    await game.untilHidden("GambleGame/Table/Cards/Loading", { within: 5 });
    assert.deepEqual([await game.text("Balance/Value"), await game.text("Win/Value")], shown);
  });
  test("the crowns play beside a jackpot and the headstones beside a bonus, wherever they lie", async (t) => {
    const game = await start(t);
    for (const [outcome, id] of [
      ["jackpot with tier", 9],
      ["graves, then nothing", 10],
    ]) {
      let matrix;
      game.server.fault("SPIN", { times: 1, edit: (answer) => (matrix = answer.matrix) });
      await spin(game, outcome);
      await game.until(() => matrix, { within: 5 });
      await game.until(async () => (await game.visible("WinPopup")) || (await game.visible("GraveBonus/BonusGame")), {
        within: 10,
      });
      const still = [];
      for (const [row, ids] of matrix.entries())
        for (const [reel, text] of ids.entries())
          if (Number(text) === id && (await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).frame < 0)
            still.push(`${row},${reel}`);
      assert.ok(matrix.flat().map(Number).includes(id), outcome);
      assert.deepEqual(still, [], outcome);
      await game.rest({ within: 60 });
    }
  });
});

test("a socket error is logged as the error, its handling, then again as its text", async (t) => {
  const game = await launch(t, "SL_MUFR");
  // The error's own handler runs to its end before the same error is heard as text.
  const cases = [
    ["Something broke", []],
    ["Balance too LOW", ["Low balance error detected — stopping spin loop instead of exiting"]],
    ["Session expired", ["Session expired detected", "⚠️ Disconnected from server."]],
  ];
  for (const [error, handled] of cases) {
    const from = game.log.length;
    game.server.socketError(error);
    await game.step(0.2);
    const lines = game.log.slice(from).map(({ text }) => text);
    const expected = [`[ERROR] Socket error: ${error}`, ...handled, `Error: ${error}`];
    assert.deepEqual(
      lines.filter((line) => expected.includes(line)),
      expected,
      lines.join("\n"),
    );
    if (await game.visible("LowBalancePopup")) await game.tap("LowBalancePopup/Ok");
  }
  game.takeFaults();
});

test("focus back after the link was closed away closes it once more: the disconnection popup opens again with its click", async (t) => {
  const game = await launch(t, "SL_MUFR");
  await lostAgainOnReturn(game, { again: 1 });
});

test("turbo and the stop button stay at hand while the reels wait for their answer", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { delay: 1000, times: 1 });
  await spin(game, "loss");
  await game.step(0.8);
  assert.deepEqual(
    [(await game.node("Turbo")).interactable, await game.tappable("Stop"), (await game.node("MaxBet")).interactable],
    [true, true, false],
  );
  await game.rest();
});

describe("the link's ends and the popups' backdrop", () => {
  test("an expired session alone counts as a lost link: the disconnection popup opens and the pings stop", async (t) => {
    const game = await start(t);
    await game.play("loss");
    game.server.socketError("Session expired");
    await game.untilVisible("DisconnectPopup", { within: 2 });
    assert.equal(await game.visible("LowBalancePopup"), false);
    const pings = game.server.received("ping").length;
    await game.step(5);
    assert.equal(game.server.received("ping").length, pings);
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
  });

  test("a pong after the reconnection popup has opened closes it at the next round of pings", async (t) => {
    const game = await start(t);
    const lift = game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 10 });
    lift();
    await game.untilHidden("ReconnectPopup", { within: 6 });
    await game.step(12);
    assert.deepEqual([await game.visible("ReconnectPopup"), await game.visible("DisconnectPopup")], [false, false]);
    await game.play("loss");
    await game.checkBalance();
  });

  test("the quit popup closed over the settings takes the backdrop with it, and the settings stay", async (t) => {
    const game = await start(t);
    await game.tap("SoundButton");
    await game.back();
    await game.untilVisible("QuitPopup");
    await game.tap("QuitPopup/No");
    assert.deepEqual(
      [await game.visible("QuitPopup"), await game.visible("SettingsPopup"), await game.visible("Popups/Backdrop")],
      [false, true, false],
    );
  });

  test("an auto spin stopped midway leaves its buttons off, the count at 0, until a count is chosen again", async (t) => {
    const game = await start(t);
    await game.tap("AutoCount/Plus");
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => spinsAsked(game) === 2, { within: 20 });
    await game.tap("AutoSpinStop");
    await game.rest();
    assert.deepEqual(
      [await game.text("AutoCount/Count"), await game.tappable("AutoSpin"), await game.tappable("AutoCount/Minus")],
      ["0", false, false],
    );
    await game.tap("AutoCount/Plus");
    assert.deepEqual([await game.tappable("AutoSpin"), await game.tappable("AutoCount/Minus")], [true, true]);
  });

  test("a server's internal error and its alert are logged with their texts, and change nothing", async (t) => {
    const game = await start(t);
    const from = game.log.length;
    game.server.push("internalError", "reels jammed");
    game.server.push("alert", "maintenance at noon");
    await game.step(0.2);
    const texts = game.log.slice(from).map(({ text }) => text);
    for (const line of ["Received error with data: reels jammed", "Received alert with data: maintenance at noon"])
      assert.ok(texts.includes(line), texts.join("\n"));
    assert.deepEqual([await game.visible("DisconnectPopup"), await game.tappable("Spin")], [false, true]);
  });

  test("the dealer's card turns to the server's dealer rank and the picked one to the player's, 1 the ace and 13 the king", async (t) => {
    const game = await start(t);
    await spin(game, "gamble won");
    await game.rest();
    await game.tap("Gamble");
    await game.untilHidden("GambleGame/Table/Cards/Loading", { within: 5 });
    game.server.fault("GAMBLE", {
      edit: (answer) => (answer.payload.cards = { dealerCard: 1, playerCard: 13 }),
      times: 1,
    });
    await game.tap(`${card(1)}/Pick`);
    await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
    await game.step(1.2);
    const rank = async (path) => (await game.node(path)).sprite.match(/^card\/(\w+?)[HDCS]$/)?.[1];
    assert.deepEqual([await rank("GambleGame/Table/Cards/Dealer/Card"), await rank(`${card(1)}/Card`)], ["A", "K"]);
  });

  test("a spin pressed after ExitUser sends nothing, warns that the socket is not connected, and turns on until the link is given up", async (t) => {
    const game = await start(t);
    game.server.push("result", JSON.stringify({ id: "ExitUser" }));
    await game.step(0.5);
    const from = game.log.length;
    await game.tap("Spin");
    await game.step(1);
    assert.equal(spinsAsked(game), 0);
    assert.ok(
      game.log.slice(from).some(({ level, text }) => level === "warning" && text === "Socket is not connected."),
      game.log
        .slice(from)
        .map(({ level, text }) => `${level} ${text}`)
        .join("\n"),
    );
    assert.equal(await game.tappable("Spin"), false);
    await game.untilVisible("DisconnectPopup", { within: 12 });
    assert.equal(spinsAsked(game), 0);
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
  });
});

test("a spin starts its reels 0.1 s apart and, half a second after the answer, lands them 0.2 s apart", async (t) => {
  const game = await start(t);
  const y = async (reel) => (await game.node(`Window/Reel${reel}`)).position.y;
  const rest = await Promise.all([0, 1, 2, 3, 4].map(y));
  await spin(game, "loss");
  const from = game.time;
  const seen = [];
  for (let frame = 0; frame < 300; frame++, await game.frames(1))
    seen.push({ time: game.time - from, at: await Promise.all([0, 1, 2, 3, 4].map(y)) });
  const started = [0, 1, 2, 3, 4].map((reel) => seen.find(({ at }) => at[reel] !== rest[reel]).time);
  const settled = [0, 1, 2, 3, 4].map(
    (reel) => seen[seen.findLastIndex(({ at }, index) => index > 0 && at[reel] !== seen[index - 1].at[reel])].time,
  );
  for (let reel = 1; reel < 5; reel++) {
    near(started[reel] - started[reel - 1], 0.1, 0.02);
    near(settled[reel] - settled[reel - 1], 0.2, 0.02);
  }
  await game.rest();
});

test("the stop pressed as the answer is in hides itself and lands the five reels a frame apart within 0.1 s", async (t) => {
  const game = await start(t);
  const landing = async (reel) => (await game.node(`Window/Reel${reel}`)).position.y < 300;
  await spin(game, "loss");
  await game.until(() => spinsAsked(game) === 1, { every: 0 });
  await game.frames(2);
  await game.tap("Stop");
  assert.equal(await game.visible("Stop"), false);
  assert.ok((await game.timeUntil(() => landing(0))) <= 0.1 + 1 / 60);
  near(await game.timeUntil(() => landing(4)), 4 / 60, 0.02);
  await game.rest();
});

test("a bonus spin opens no win popup however large its win; the graves' last answer decides the gamble's offer", async (t) => {
  const game = await start(t);
  /** Whether a win popup shows within the next `frames`. */
  const popupWithin = async (frames) => {
    for (let frame = 0; frame < frames; frame++) {
      if (await game.visible("WinPopup")) return true;
      await game.frames(1);
    }
    return false;
  };
  for (const [won, left, offered] of [
    [30, 2.5, true],
    [1, 0, false],
  ]) {
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = won), times: 1 });
    await spin(game, "empty grave");
    await game.untilVisible("GraveBonus/BonusGame", { within: 10 });
    answerNext(game, "BONUS", { payout: 0, winAmount: left });
    await game.tap(`${grave(0)}/Pick`);
    assert.equal(await popupWithin(360), false, `a bonus spin that won ${won}`);
    await game.rest();
    assert.deepEqual([await game.text("Win/Value"), await game.tappable("Gamble")], [left.toFixed(3), offered]);
  }
});

test("a line button shows its own line alone, and beside a win's lines, which stay as the pointer leaves", async (t) => {
  const game = await start(t);
  const shown = () => drawnLines(game, 20);
  await game.hover("LineButton3");
  assert.deepEqual(await shown(), [3]);
  await game.hover("Spin");
  assert.deepEqual(await shown(), []);
  await spin(game, "one line");
  await game.until(async () => (await shown()).length > 0, { within: 10 });
  const won = await shown();
  const other = [7, 8].find((line) => !won.includes(line));
  await game.hover(`LineButton${other}`);
  assert.deepEqual(
    await shown(),
    [...won, other].sort((a, b) => a - b),
  );
  await game.hover("Spin");
  assert.deepEqual(await shown(), won);
});

test("details: while a grave's answer is awaited the other graves cannot be picked, and one bonus request goes out", async (t) => {
  const game = await start(t);
  await spin(game, "graves, then nothing");
  await game.untilVisible("GraveBonus/BonusGame", { within: 10 });
  answerNext(game, "BONUS", { payout: 1, winAmount: 1.5 }, { delay: 1000 });
  const asked = () => game.server.requests.filter(({ type }) => type === "BONUS").length;
  await game.tap(`${grave(1)}/Pick`);
  await game.step(0.2);
  await assert.rejects(game.tap(`${grave(2)}/Pick`), /covered by/);
  await game.untilVisible(`${grave(1)}/Text`, { within: 3 });
  assert.equal(asked(), 1);
  assert.equal(await game.visible(`${grave(2)}/Text`), false);
});

test("the quit popup's yes pressed twice leaves once", async (t) => {
  const game = await start(t);
  await checkYesPressedTwiceLeavesOnce(game, "QuitPopup/Yes");
});

test("a grave whose answer never comes keeps shaking behind its blocker until the lost link's popup", async (t) => {
  const game = await start(t);
  await spin(game, "graves, then nothing");
  await game.untilVisible("GraveBonus/BonusGame", { within: 10 });
  const rest = (await game.node(grave(2))).position;
  game.server.fault("BONUS", { silence: true });
  game.server.fault("game:ping", { silence: true });
  await game.tap(`${grave(2)}/Pick`);
  await game.untilVisible("DisconnectPopup", { within: 40 });
  for (let step = 0; step < 3; step++) {
    await game.step(0.05);
    const { x, y } = (await game.node(grave(2))).position;
    near(Math.hypot(x - rest.x, y - rest.y), 5, 0.01);
  }
  assert.deepEqual(
    [await game.visible("GraveBonus/BonusGame/Yard/Blocker"), await game.visible(`${grave(2)}/Text`)],
    [true, false],
  );
});

test("each cell lands on its own row and reel of the answer's rows", async (t) => {
  const game = await start(t);
  const matrix = [
    ["0", "1", "2", "3", "4"],
    ["5", "6", "7", "8", "0"],
    ["1", "2", "3", "4", "5"],
  ];
  game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.matrix = matrix) });
  await game.play("loss");
  const shown = [];
  for (let row = 0; row < 3; row++) {
    const ids = [];
    for (let reel = 0; reel < 5; reel++) ids.push((await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).sprite);
    shown.push(ids);
  }
  assert.deepEqual(
    shown,
    matrix.map((ids) => ids.map((id) => `symbol/${id}`)),
  );
});

test("a grave whose answer never comes shakes on behind its blocker until the lost link's popup", async (t) => {
  const game = await start(t);
  await spin(game, "graves, then nothing");
  await game.untilVisible("GraveBonus/BonusGame", { within: 10 });
  const rest = (await game.node(grave(2))).position;
  game.server.fault("BONUS", { silence: true });
  game.server.fault("game:ping", { silence: true });
  await game.tap(`${grave(2)}/Pick`);
  await game.untilVisible("DisconnectPopup", { within: 30 });
  for (let step = 0; step < 3; step++) {
    await game.step(0.05);
    const { x, y } = (await game.node(grave(2))).position;
    near(Math.hypot(x - rest.x, y - rest.y), 5, 0.01);
  }
  assert.equal(await game.visible(`${grave(2)}/Text`), false);
  assert.equal(await game.tappable(`${grave(4)}/Pick`), false);
  assert.equal(sent(game, "BONUS").length, 1);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("details: a later init's line table gives the cells that a win lights", async (t) => {
  await laterInitLightsItsCells(await start(t));
});
