import { checkLauncherTurnsBothWays } from "../../../kit/orientation/scenarios.mjs";
import { describe } from "node:test";
import {
  checkFeatureExit,
  checkNoticesLog,
  checkPopupButtons,
  checkWinOverPaytable,
  clipsOf,
  heardNow,
  near,
  sentOf,
  spin,
  timeToHide,
  timeToShow,
} from "../../../kit/line_slot/player.mjs";
import { assert, launch, LANDSCAPE, ODD_WINDOWS, PORTRAIT, test } from "../../../tests/support/game.mjs";
import { checkClearOf, inside } from "../../../kit/widgets/testing.mjs";
import { checkAutoSpinPacing, laterInitLightsItsCells } from "../../../kit/line_slot/scenarios.mjs";
import server from "./server.mjs";

const start = (t, balance = 1000) => launch(t, "SL_JOXU", { before: (server) => (server.balance = balance) });
const spins = (game) => sentOf(game, "SPIN");
const texts = async (game, ...names) => Promise.all(names.map((name) => game.text(`${name}/Value`)));
/** The next answer to a spin, changed by `edit` on top of its outcome. */
const shape = (game, edit) => game.server.fault("SPIN", { edit, times: 1 });
/** The next rounds: an award of ten free spins, and ten spins that lose. */
const forceLosingRun = (game) => {
  game.server.force("free spins");
  for (let free = 0; free < 10; free++) game.server.force("loss");
};
/** A spin whose whole win is `total`, with no line and nothing else. */
const totalOf = (total) => (answer) => {
  Object.assign(answer.payload, { winAmount: 0, wins: [] });
  answer.features.totalWinAmount = total;
};

test("plain bets, money in three decimals, the pays at the bet; a spin sends its bet index alone", async (t) => {
  const game = await start(t);
  assert.deepEqual(await texts(game, "Balance", "LineBet", "TotalBet", "Win"), ["1000.000", "0.1", "2", "0.000"]);
  assert.equal(game.entered.length, 1);

  await game.tap("Info_button");
  assert.equal(await game.text("Pays0/Text"), "5x = 4\n4x = 1\n3x = 0.3");
  await game.tap("PaytablePopup/Next");
  assert.match(await game.text("AboutBONUS/Text"), /fifth reel opens trash for cash/);
  await game.tap("PaytablePopup/Close");
  // The total bet's buttons write it with two decimals, the line bet's as a plain number; both wrap.
  await game.tap("TotalBet/BetPlus");
  assert.deepEqual(await texts(game, "LineBet", "TotalBet"), ["0.2", "4.00"]);
  await game.tap("LineBet/LinePlus");
  assert.deepEqual(await texts(game, "LineBet", "TotalBet"), ["0.5", "10"]);
  await game.tapThrough("LineBet/LineMinus", "LineBet/LineMinus", "LineBet/LineMinus");
  assert.deepEqual(await texts(game, "LineBet", "TotalBet"), ["2", "40"]);
  await game.tap("Info_button");
  assert.equal(await game.text("Pays0/Text"), "5x = 80\n4x = 20\n3x = 6");
  await game.tap("PaytablePopup/Close");
  await game.tap("LineBet/LinePlus");

  await spin(game, "loss");
  // The stake runs off for 0.8 s once the five reels have started, 0.1 s apart.
  near(await game.timeUntil(async () => (await game.text("Balance/Value")) === "998.000"), 1.3, 0.1);
  await game.rest();
  assert.deepEqual(spins(game), ['{"type":"SPIN","payload":{"betIndex":0}}']);
  await game.checkBalance();
});

test("a balance short of the stake opens the low-balance popup and sends nothing", async (t) => {
  const game = await start(t, 1);
  // The first init checks it already.
  await game.tapThrough("LowBalancePopup/Ok", "Spin");
  await game.untilVisible("LowBalancePopup", { within: 1 });
  await game.tap("LowBalancePopup/Ok");
  // The buttons are back at once, not after a lock.
  assert.equal(await game.tappable("Spin"), true);
  assert.deepEqual(spins(game), []);
});

test("the stop button and turbo land the five reels in one frame", async (t) => {
  const game = await start(t);
  const isTurning = async (reel) => (await game.node(`SlotMain/Reel${reel}`)).position.y > 500;
  // Pressed while the answer is awaited, the stop takes effect once the result is on the reels.
  game.server.fault("SPIN", { delay: 300, times: 1 });
  await spin(game, "loss");
  await game.step(0.3);
  await game.tap("Stop");
  for (const turbo of [false, true]) {
    await game.until(async () => !(await isTurning(0)), { within: 3 });
    assert.equal(await isTurning(4), false, turbo ? "with turbo" : "after the stop button");
    await game.rest();
    if (turbo) break;
    await game.tap("Turbo");
    await spin(game, "loss");
    await game.step(0.2);
    assert.equal(await game.visible("Stop"), false);
  }
  await game.tap("Turbo");
  await game.checkBalance();
});

test("no menu: the info button opens the paytable and the settings button the settings, each with one click", async (t) => {
  await checkPopupButtons(await start(t), [
    ["Info_button", "PaytablePopup"],
    ["Settings_Button", "SettingsPopup"],
  ]);
});

test("the settings wait for the round with the bets and auto spin; the paytable and turbo do not", async (t) => {
  const game = await start(t);
  const held = ["Settings_Button", "TotalBet/BetPlus", "LineBet/LinePlus", "MaxBet", "AutoSpin"];
  const free = ["Info_button", "Turbo"];
  const states = async () => Promise.all([...held, ...free].map(async (name) => (await game.node(name)).interactable));
  assert.deepEqual(await states(), [true, true, true, true, true, true, true]);
  game.server.fault("SPIN", { delay: 1000, times: 1 });
  await spin(game, "loss");
  await game.step(0.3);
  assert.deepEqual(await states(), [false, false, false, false, false, true, true]);
  await game.rest();
  assert.deepEqual(await states(), [true, true, true, true, true, true, true]);
});

test("lines take their colour from their index modulo ten and light as many reels as their positions", async (t) => {
  const game = await start(t);
  shape(game, (answer) => {
    answer.matrix = [
      ["1", "1", "1", "1", "0"],
      ["2", "3", "4", "5", "6"],
      ["2", "3", "4", "5", "6"],
      ["7", "8", "7", "8", "7"],
    ];
    Object.assign(answer.payload, {
      winAmount: 0.4,
      wins: [
        { lineIndex: 2, positions: [0, 1, 2, 3] },
        { lineIndex: 12, positions: [0, 1, 2] },
      ],
    });
    answer.features.totalWinAmount = 0.4;
  });
  await spin(game, "loss");
  await game.untilVisible("Lines/Line3", { within: 10 });
  assert.deepEqual((await game.node("Lines/Line3")).color, (await game.node("Lines/Line13")).color);
  assert.equal(await game.text("Win/Value"), "0.400");
  assert.ok(game.log.some(({ text }) => text === "LineId: 2, 12 "));
  // Line 2 runs along the third row: the first four reels light, not the fifth.
  const lit = [];
  for (let reel = 0; reel < 5; reel++) lit.push(await game.visible(`SlotMain/Reel${reel}/Cell2/WinBox`));
  assert.deepEqual(lit, [true, true, true, true, false]);
  await game.rest();
  await game.checkBalance();
});

test("whole wins of 4.99, 5, 10 and 15 total bets open none, big, huge and mega; a scatter's popup comes first", async (t) => {
  const game = await start(t);
  for (const [total, tier] of [
    [9.98, null],
    [10, "big"],
    [20, "huge"],
    [30, "mega"],
  ]) {
    shape(game, totalOf(total));
    await spin(game, "loss");
    if (!tier) {
      await game.rest();
      assert.equal(await game.visible("WinPopup"), false);
      assert.equal(await game.text("Win/Value"), "9.980");
      continue;
    }
    await game.untilVisible("WinPopup", { within: 10 });
    assert.equal((await game.node("WinPopup/Card/Tier")).sprite, `tier/${tier}`);
    await game.step(4.1);
    assert.equal(await game.text("WinPopup/Card/Plate/Amount"), total.toFixed(3));
    near(await timeToHide(game, "WinPopup"), 0.9, 0.15);
    await game.rest();
  }

  shape(game, (answer) => {
    totalOf(12)(answer);
    answer.features.scatter = { enabled: true, amount: 4 };
  });
  const heard = await clipsOf(game, async () => {
    await spin(game, "loss");
    await game.untilVisible("WinPopup", { within: 10 });
  });
  assert.ok(heard.includes("big-win"));
  assert.equal((await game.node("WinPopup/Card/Tier")).sprite, "tier/scatter");
  assert.equal(await game.text("Win/Value"), "4.000");
  await game.step(1);
  await game.tap("WinPopup");
  await game.untilVisible("WinPopup", { within: 1 });
  assert.equal((await game.node("WinPopup/Card/Tier")).sprite, "tier/big");
  await game.tap("WinPopup");
  await game.rest();
  assert.equal(await game.text("Win/Value"), "12.000");
  await game.checkBalance();
});

/** Three bins on the counted cells, the second reel's trash not among them, and the server's bonus values. */
function binsAnswer(answer, { total = 6 } = {}) {
  answer.matrix = [
    ["0", "12", "12", "1", "2"],
    ["3", "4", "12", "5", "6"],
    ["7", "8", "0", "12", "1"],
    ["2", "3", "4", "5", "12"],
  ];
  Object.assign(answer.payload, { winAmount: 0, wins: [] });
  answer.features.bonus = {
    enabled: true,
    amount: 6,
    bonusCount: 3,
    selectedBonus: { credit: 2, multiplier: 3 },
    creditBonus: [1, 5],
  };
  answer.features.totalWinAmount = total;
}

test("the bins: a tap shows 2 at 0.9 s and 3x at 3 s, the others 1 and 5 at 3.9 s, and 6.000 from 5 s to 8.8 s", async (t) => {
  const game = await start(t);
  shape(game, (answer) => binsAnswer(answer, { total: 12 }));
  await spin(game, "loss");
  await game.untilVisible("TrashCash", { within: 10 });
  // Nothing on the first two reels, nor on the top row of the third.
  const shown = [];
  for (let row = 0; row < 4; row++)
    for (let reel = 0; reel < 5; reel++) if (await game.visible(`Bin${row}${reel}/Closed`)) shown.push(`${row}${reel}`);
  assert.deepEqual(shown, ["12", "23", "34"]);
  assert.equal(await game.tappable("GameExit_Button"), false);

  const heard = await clipsOf(game, () => game.tap("Bin23/Lid"));
  assert.ok(heard.includes("trash"));
  assert.equal(await game.tappable("Bin12/Lid"), false, "one pick only");
  const value = async (bin, label = "Value") => (await game.node(`${bin}/${label}`)).scale.x;
  await game.step(0.85);
  assert.equal(await value("Bin23"), 0);
  await game.step(0.25);
  assert.ok((await value("Bin23")) > 0);
  assert.equal(await game.text("Bin23/Value_Text"), "2");
  await game.step(1.85);
  assert.equal(await game.visible("Bin23/Multiplier"), false);
  await game.step(0.1);
  assert.equal(await game.text("Bin23/Multiplier_Text"), "3x");
  // The others open at once, their credits rising 0.9 s later.
  assert.equal(await game.visible("Bin12/Open"), true);
  assert.equal(await value("Bin12"), 0);
  await game.step(1);
  assert.deepEqual([await game.text("Bin12/Value_Text"), await game.text("Bin34/Value_Text")], ["1", "5"]);
  assert.ok((await value("Bin34")) > 0);
  assert.equal(await game.visible("BonusWinPopup"), false);
  near(await timeToShow(game, "BonusWinPopup"), 0.95, 0.1);
  assert.equal((await game.node("TotalWIn_text")).text, "6.000");
  assert.equal(await game.text("Win/Value"), "12.000");
  await game.checkBalance();
  near(await timeToHide(game, "BonusWinPopup"), 3.8, 0.1);
  // Then the tier of the whole win: 12 is six total bets.
  await game.untilVisible("WinPopup", { within: 1 });
  assert.equal((await game.node("WinPopup/Card/Tier")).sprite, "tier/big");
  await game.tap("WinPopup");
  await game.rest();
  await game.checkBalance();
});

test("ten free spins: the vault, the award for 5 s and a fade of 1 s, the vault's reels without stake, the summary", async (t) => {
  const game = await start(t);
  const heard = await clipsOf(game, async () => {
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPopup", { within: 10 });
  });
  assert.ok(heard.includes("vault"));
  assert.equal(
    (await game.node("FS_Text")).markup,
    "You have been awarded with <size=100><color=green>10</color></size> free spins.",
  );
  assert.deepEqual([await game.visible("SlotMainKTR"), await game.visible("SlotMain")], [true, false]);
  assert.equal(await game.visible("ButtonSetup"), false);
  assert.deepEqual(await texts(game, "FreeSpinKTR", "TotalBetKTR", "BonusWinKTR"), ["10", "2", "0.00"]);
  await game.step(5.5);
  const { alpha } = await game.node("FreeSpinPopup/Card");
  assert.ok(alpha > 0 && alpha < 0.9, `the award fades: ${alpha}`);
  near(await timeToHide(game, "FreeSpinPopup"), 0.5, 0.1);

  game.server.force("one line");
  for (let free = 1; free < 10; free++) game.server.force("loss");
  const balance = await game.balanceText();
  await game.until(() => spins(game).length === 2, { within: 5 });
  await game.step(0.3);
  assert.equal(await game.balanceText(), balance, "a free spin stakes nothing");
  assert.equal(await game.text("FreeSpinKTR/Value"), "9");
  assert.match((await game.node("SlotMainKTR/Reel0/Cell0/Symbol")).sprite, /^vault\/\d+$/);
  const won = game.server.balance - Number(balance);
  await game.untilVisible("FreeSpinCompletePopup", { within: 60 });
  assert.equal(spins(game).length, 11);
  assert.equal((await game.node("FSNum_Text")).text, won.toFixed(3));
  near(await timeToHide(game, "FreeSpinCompletePopup"), 2.5, 0.1);
  assert.deepEqual([await game.visible("SlotMainKTR"), await game.visible("SlotMain")], [false, true]);
  // The buttons come back once the run has ended, 2.5 s after the summary.
  await game.step(2.3);
  assert.equal(await game.tappable("Spin"), false);
  await game.untilTappable("Spin", { within: 0.5 });
  await game.checkBalance();
});

test("auto spin pauses for a run and resumes 2.5 s after its summary; a skipped summary frees no button", async (t) => {
  const game = await start(t);
  forceLosingRun(game);
  await game.tap("AutoSpin");
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  // Paused for the run, auto spin shows neither of its buttons.
  for (const moment of ["award", "run"]) {
    assert.deepEqual([await game.visible("AutoSpin"), await game.visible("AutoSpinStop")], [false, false], moment);
    await game.until(() => spins(game).length === 3, { within: 20 });
  }
  await game.untilVisible("FreeSpinCompletePopup", { within: 90 });
  const played = spins(game).length;
  assert.equal(played, 11);
  near(await timeToHide(game, "FreeSpinCompletePopup"), 2.5, 0.1);
  // Then 2.5 s, and the reels start 0.5 s before the request.
  near(await game.timeUntil(() => spins(game).length > played), 3, 0.15);
  assert.equal(await game.visible("AutoSpinStop"), true);

  forceLosingRun(game);
  await game.untilVisible("FreeSpinCompletePopup", { within: 90 });
  await game.tap("SkipFreeSpinComplete_Button");
  // Auto spin is back 2.5 s later; nothing frees the buttons while it runs.
  for (let step = 0; step < 50; step++) {
    assert.equal(await game.member("SlotBehaviour", "IsAtRest"), false, `at ${step / 10} s`);
    await game.step(0.1);
  }
  assert.equal(await game.visible("AutoSpinStop"), true);
  await game.tap("AutoSpinStop");
  await game.rest();
  await game.checkBalance();
});

test("the run's summary fades in its amount over 1 s beside a collect button that is there at once", async (t) => {
  const game = await start(t);
  forceLosingRun(game);
  await game.tap("Spin");
  await game.untilVisible("FreeSpinCompletePopup", { within: 90 });
  assert.equal((await game.node("SkipFreeSpinComplete_Button")).alpha, 1);
  await game.step(0.5);
  const { alpha } = await game.node("FreeSpinCompletePopup/Card/Plate");
  assert.ok(alpha > 0 && alpha < 0.9, `the amount fades in: ${alpha}`);
  await game.screenshot(t.shot("summary.png"));
  await game.tap("SkipFreeSpinComplete_Button");
  await game.step(0.05);
  assert.equal(await game.visible("FreeSpinCompletePopup"), false);
  await game.rest();
  await game.checkBalance();
});

test("a silent server: the reconnection popup 6 s after the first unanswered ping, the disconnection at 10 s", async (t) => {
  const game = await start(t);
  game.server.fault("game:ping", { silence: true });
  const missed = () => game.log.filter(({ text }) => text.includes("Pong missed")).length;
  await game.untilVisible("ReconnectPopup", { within: 8 });
  assert.equal(missed(), 3);
  near(await timeToShow(game, "DisconnectPopup"), 4, 0.1);
  assert.equal(missed(), 5);
  await game.step(6);
  assert.equal(missed(), 5, "no more pings");
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("ExitUser closes the link, told as a disconnect, and keeps the game; leaving waits 0.5 s", async (t) => {
  const game = await start(t);
  const from = game.log.length;
  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.untilVisible("DisconnectPopup", { within: 2 });
  assert.ok(await game.isInGame());
  const told = game.log.slice(from).filter(({ text }) => /Dispose my Socket|Disconnected from server/.test(text));
  assert.deepEqual(
    told.map(({ level, text }) => [level, text]),
    [["warning", "⚠️ Disconnected from server."]],
  );
  await game.tap("DisconnectPopup/Ok");
  await game.step(0.45);
  assert.ok(await game.isInGame(), "the link is closed, and the lobby waits 0.5 s");
  await game.untilLeft();
});

test("after ExitUser a minute out of focus times nothing out: no line of it, and the disconnection popup is not told again", async (t) => {
  const game = await start(t);
  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.untilVisible("DisconnectPopup", { within: 2 });
  const from = game.log.length;
  const sounds = game.sounds.length;
  await game.focus(false);
  await game.step(62);
  await game.focus(true);
  await game.step(1);
  assert.deepEqual(
    game.log.slice(from).filter(({ text }) => text.includes("Background timeout")),
    [],
  );
  assert.deepEqual(
    game.sounds.slice(sounds).map(({ clip }) => clip),
    [],
    "the popup's click",
  );
  assert.ok(await game.visible("DisconnectPopup"));
});

test("a minute out of focus closes the link; less only mutes the game", async (t) => {
  const game = await start(t);
  await game.focus(false);
  await game.step(30);
  await game.focus(true);
  await game.step(40);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.focus(false);
  await game.step(59);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.untilVisible("DisconnectPopup", { within: 2.5 });
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("keys during a run add their spins: the award tells of those added, and the run plays the server's count", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  await game.untilHidden("FreeSpinPopup", { within: 10 });
  game.server.force("loss");
  game.server.force("free spins");
  await game.until(() => spins(game).length === 3, { within: 10 });
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  // Eight were left as the third spin started; the server counts eighteen.
  assert.match((await game.node("FS_Text")).markup, /<color=green>10<\/color>/);
  assert.equal(await game.text("FreeSpinKTR/Value"), "18");
  for (let free = 0; free < 18; free++) game.server.force("loss");
  await game.untilVisible("FreeSpinCompletePopup", { within: 120 });
  assert.equal(spins(game).length, 21);
  // Each award logs the run's spins left, the added ones counted in.
  const chances = game.log.filter(({ text }) => /^spin chances/.test(text)).map(({ text }) => text);
  assert.deepEqual(chances, ["spin chances 10", "spin chances 18"]);
  await game.rest({ within: 10 });
  await game.checkBalance();
});

test("the bins' hint stands within its banner, a margin from its rim, beside its picture", async (t) => {
  const game = await start(t);
  await spin(game, "three bins");
  await game.untilVisible("TrashCash", { within: 10 });
  const banner = (await game.node("Bonusbanner")).box;
  const hint = (await game.node("Bonusbanner/Hint")).box;
  const picture = (await game.node("Bonusbanner_Image")).box;
  assert.ok(
    inside(hint, banner, 10),
    `the hint ${JSON.stringify(hint)} meets its banner's rim ${JSON.stringify(banner)}`,
  );
  assert.ok(hint.x >= picture.x + picture.width, "the hint reaches over the picture");
});

test("a grid of five rows shows them all, and its fifth row's bin counts on the fifth reel but not on the third", async (t) => {
  const game = await start(t);
  const frame = () => game.node("SlotMain/GridFrame");
  const four = await frame();
  await spin(game, "a bin on the fifth row");
  await game.untilVisible("TrashCash", { within: 10 });
  const five = await frame();
  assert.deepEqual([four.size.y, five.size.y], [4 * 172 + 72, 5 * 172 + 72], "the frame closes around the rows dealt");
  assert.ok(five.box.height <= four.box.height, "five rows are drawn in the place that four take");
  const shown = [];
  for (let row = 0; row < 5; row++)
    for (let reel = 0; reel < 5; reel++) if (await game.visible(`Bin${row}${reel}/Closed`)) shown.push(`${row}${reel}`);
  assert.deepEqual(shown, ["44"]);
  await game.tap("Bin44/Lid");
  await game.rest({ within: 20 });
  await game.checkBalance();
  // A round of four rows closes the grid again.
  shape(game, (answer) => {
    answer.matrix = answer.matrix.slice(0, 4);
  });
  await spin(game, "five rows");
  await game.rest();
  assert.equal((await frame()).size.y, 4 * 172 + 72);
  await game.checkBalance();
});

test("each bin stands over the reel cell of its trash, in a grid of four rows and of five", async (t) => {
  const game = await start(t);
  const centre = ({ box }) => [Math.round(box.x + box.width / 2), Math.round(box.y + box.height / 2)];
  const over = async (bins) => {
    await game.untilVisible("TrashCash", { within: 10 });
    await game.step(1.2);
    for (const [row, reel] of bins) {
      const bin = centre(await game.node(`Bin${row}${reel}/Closed`));
      const cell = centre(await game.node(`SlotMain/Reel${reel}/Cell${row}`));
      assert.ok(
        Math.hypot(bin[0] - cell[0], bin[1] - cell[1]) <= 2,
        `bin ${row}${reel} at ${bin}, its cell at ${cell}`,
      );
    }
  };
  shape(game, (answer) => binsAnswer(answer));
  await spin(game, "loss");
  await over([
    [1, 2],
    [2, 3],
    [3, 4],
  ]);
  await game.tap("Bin23/Lid");
  await game.rest({ within: 20 });
  await spin(game, "a bin on the fifth row");
  await over([[4, 4]]);
  await game.tap("Bin44/Lid");
  await game.rest({ within: 20 });
  await game.checkBalance();
});

test("the bins wait for a pick over the slot's exit, with a way out of their own that asks first", async (t) => {
  await checkFeatureExit(await start(t), { outcome: "three bins", screen: "TrashCash", exit: "GameExitBonus_Button" });
});

test("a big win in auto spin opens over the paytable and under the quit popup", async (t) => {
  await checkWinOverPaytable(await start(t), { openPaytable: ["Info_button"] });
});

test("a bonus without a bin in the counted cells goes straight to what it paid, and the round ends", async (t) => {
  const game = await start(t);
  shape(game, (answer) => {
    binsAnswer(answer);
    answer.matrix = answer.matrix.map((row) => row.map((cell, reel) => (cell === "12" && reel > 1 ? "0" : cell)));
    answer.matrix[0][2] = "12";
  });
  await spin(game, "loss");
  await game.untilVisible("BonusWinPopup", { within: 15 });
  assert.equal(await game.visible("Bin02/Closed"), false);
  await game.rest({ within: 10 });
  await game.checkBalance();
});

test("a later init refreshes only the paytable; a pushed balance shows three decimals and is checked", async (t) => {
  const game = await start(t);
  const init = server.init({ player: { balance: 5 } });
  init.uiData.paylines.symbols[0].multiplier = [0, 20, 5];
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.1);
  await game.tap("Info_button");
  // No five of a kind: the text starts with the break before four.
  assert.equal(await game.text("Pays0/Text"), "\n4x = 2\n3x = 0.5");
  await game.tap("PaytablePopup/Close");
  assert.deepEqual([await game.balanceText(), game.entered.length], ["1000.000", 1]);
  await game.server.syncBalance(1.5);
  await game.step(0.1);
  assert.equal(await game.balanceText(), "1.500");
  await game.untilVisible("LowBalancePopup", { within: 1 });
});

test("a socket state of true is logged; one of false and a pushed balance are not", async (t) => {
  await checkNoticesLog(await start(t), ["my state is true"]);
});

test("the balance and the win keep clear of the title and of the corner buttons in every window on its side", async (t) => {
  const corners = ["GameExit_Button", "Settings_Button", "PaytableEntry_Button", "Title"];
  const windows = [LANDSCAPE, [1280, 720], ODD_WINDOWS.tablet, ODD_WINDOWS.square, ODD_WINDOWS["wide phone"]];
  await checkClearOf(await launch(t, "SL_JOXU"), ["Balance", "Win"], corners, windows);
});

test("the paytable's pages turn round at either end, and every opening starts at the first", async (t) => {
  const game = await start(t);
  const page = async () => {
    const shown = [];
    for (let index = 0; index < 8; index++)
      if (await game.visible(`PaytablePopup/Pages/Page${index}`)) shown.push(index);
    return shown;
  };
  await game.tap("Info_button");
  assert.deepEqual(await page(), [0]);
  await game.tap("PaytablePopup/Previous");
  const [last] = await page();
  assert.ok(last > 0, `the previous page of the first is ${last}`);
  await game.tap("PaytablePopup/Next");
  assert.deepEqual(await page(), [0]);
  await game.tap("PaytablePopup/Next");
  assert.deepEqual(await page(), [1]);
  await game.tap("PaytablePopup/Close");
  await game.tap("Info_button");
  assert.deepEqual(await page(), [0]);
});

test("a message of another kind, or of none, is read and passed over: the balance and the next round stand", async (t) => {
  const game = await start(t);
  for (const message of [{ id: "Other", player: { balance: 5 } }, { player: { balance: 5 } }]) {
    game.server.push("result", JSON.stringify(message));
    await game.step(0.3);
    assert.equal(await game.text("Balance/Value"), "1000.000", JSON.stringify(message));
  }
  assert.equal(await game.visible("LowBalancePopup"), false);
  await spin(game, "loss");
  await game.rest();
  assert.equal(spins(game).length, 1);
  await game.checkBalance();
});

test("a symbol that pays nothing for five starts its pays with the four, at the line bet", async (t) => {
  const edit = (init) => (init.uiData.paylines.symbols[0].multiplier = [0, 20, 5]);
  const game = await launch(t, "SL_JOXU", { before: (server) => server.fault("game:init", { edit }) });
  await game.tapThrough("TotalBet/BetPlus", "LineBet/LinePlus");
  assert.equal(await game.text("LineBet/Value"), "0.5");
  await game.tap("Info_button");
  assert.equal(await game.text("Pays0/Text"), "\n4x = 10\n3x = 2.5");
});

describe("the round's finer points", () => {
  test("a second bonus opens its bins closed and tappable, with credits and amounts as the server wrote them", async (t) => {
    const game = await start(t);
    const bonus = (credit, others, amount) => (answer) => {
      binsAnswer(answer, { total: amount });
      Object.assign(answer.features.bonus, { amount, selectedBonus: { credit, multiplier: 2 }, creditBonus: others });
    };
    shape(game, bonus(2, [1, 5], 6));
    await spin(game, "loss");
    await game.untilVisible("TrashCash", { within: 10 });
    await game.tap("Bin23/Lid");
    await game.untilHidden("TrashCash", { within: 15 });
    await game.rest({ within: 10 });

    shape(game, bonus(0.25, [1.5, 12.125], 0.5));
    await spin(game, "loss");
    await game.untilVisible("TrashCash", { within: 10 });
    for (const bin of ["Bin12", "Bin23", "Bin34"]) {
      assert.equal(await game.visible(`${bin}/Closed`), true, bin);
      assert.equal(await game.visible(`${bin}/Value`), false, bin);
      assert.equal(await game.visible(`${bin}/Multiplier`), false, bin);
    }
    assert.equal(await game.tappable("Bin34/Lid"), true);
    await game.tap("Bin34/Lid");
    await game.step(4.2);
    assert.deepEqual(await Promise.all(["Bin34", "Bin12", "Bin23"].map((bin) => game.text(`${bin}/Value_Text`))), [
      "0.25",
      "1.5",
      "12.125",
    ]);
    assert.equal(await game.text("Bin34/Multiplier_Text"), "2x");
    await game.untilVisible("BonusWinPopup", { within: 5 });
    assert.equal((await game.node("TotalWIn_text")).text, "0.500");
    assert.equal(await game.text("Win/Value"), "0.500");
    await game.rest({ within: 10 });
    await game.checkBalance();
  });

  test("a free spin's own win shows in three decimals, and the next free spin starts its win at 0.000", async (t) => {
    const game = await start(t);
    game.server.force("free spins");
    game.server.force("one line");
    for (let free = 1; free < 10; free++) game.server.force("loss");
    assert.deepEqual([await game.visible("SquirrelCoins"), await game.visible("SquirrelStanding")], [true, false]);
    await spin(game, "free spins");
    assert.deepEqual([await game.visible("SquirrelCoins"), await game.visible("SquirrelStanding")], [false, true]);
    await game.untilVisible("FreeSpinPopup", { within: 10 });
    await game.untilHidden("FreeSpinPopup", { within: 8 });
    const before = game.server.balance;
    await game.until(() => spins(game).length === 2, { within: 5 });
    await game.until(async () => game.server.balance !== before && (await game.text("BonusWinKTR/Value")) !== "0.000", {
      within: 10,
    });
    const won = game.server.balance - before;
    assert.ok(won > 0);
    assert.equal(await game.text("BonusWinKTR/Value"), won.toFixed(3));
    await game.until(() => spins(game).length === 3, { within: 10 });
    assert.equal(await game.text("BonusWinKTR/Value"), "0.000");
    assert.equal(await game.text("FreeSpinKTR/Value"), "8");
  });

  test("a pong after the reconnection popup closes it a pass later, and a second silence counts its misses anew", async (t) => {
    const game = await start(t);
    const missed = () => game.log.filter(({ text }) => text.includes("Pong missed")).map(({ text }) => text);
    for (let silence = 0; silence < 2; silence++) {
      const lift = game.server.fault("game:ping", { silence: true });
      const before = missed().length;
      await game.untilVisible("ReconnectPopup", { within: 10 });
      assert.deepEqual(missed().slice(before), ["⚠️ Pong missed #1/5", "⚠️ Pong missed #2/5", "⚠️ Pong missed #3/5"]);
      lift();
      // The ping that opened the popup went unanswered; the next one is answered, and the pass after it closes it.
      near(await timeToHide(game, "ReconnectPopup"), 4, 0.1);
      assert.equal(missed().length, before + 4);
      assert.equal(await game.visible("DisconnectPopup"), false);
    }
    await spin(game, "loss");
    await game.rest();
    await game.checkBalance();
  });

  test("the bins end on the base music after a paid spin, and keep the bonus music inside free spins", async (t) => {
    const game = await start(t);
    const music = async () => (await game.playing()).filter(({ loop }) => loop).map(({ clip }) => clip);
    shape(game, (answer) => binsAnswer(answer));
    await spin(game, "loss");
    await game.untilVisible("TrashCash", { within: 10 });
    assert.deepEqual(await music(), ["bonus-music"]);
    await game.tap("Bin23/Lid");
    await game.untilHidden("TrashCash", { within: 15 });
    assert.deepEqual(await music(), ["music"]);
    await game.rest();

    game.server.force("free spins");
    game.server.force("three bins");
    for (let free = 1; free < 10; free++) game.server.force("loss");
    await spin(game, "free spins");
    await game.untilVisible("TrashCash", { within: 30 });
    assert.equal(await game.visible("SlotMainKTR"), true);
    await game.tap("TrashCash/Lid");
    await game.untilHidden("TrashCash", { within: 15 });
    await game.step(1);
    assert.deepEqual(await music(), ["bonus-music"]);
    await game.untilVisible("FreeSpinCompletePopup", { within: 60 });
    await game.untilHidden("FreeSpinCompletePopup", { within: 5 });
    assert.deepEqual(await music(), ["music"]);
    await game.rest();
    await game.checkBalance();
  });

  test("a big win skipped after 1 s closes at once, logging nothing, and gives the round back, its amount stopped short", async (t) => {
    const game = await start(t);
    shape(game, totalOf(10));
    await spin(game, "loss");
    await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
    await game.step(1);
    const counted = await game.text("WinPopup/Card/Plate/Amount");
    assert.match(counted, /^\d+\.\d{3}$/);
    assert.ok(Number(counted) > 0 && Number(counted) < 10, counted);
    await game.tap("WinPopup");
    assert.equal(await game.visible("WinPopup"), false);
    assert.equal(game.log.filter(({ text }) => text === "Skip win called").length, 0, "a skip logs nothing");
    near(await game.timeUntil(() => game.tappable("Spin"), { within: 1 }), 0, 0.1);
    assert.equal(await game.text("Win/Value"), "10.000");
    await game.step(5);
    assert.equal(await game.visible("WinPopup"), false);
    await game.checkBalance();
  });
});

describe("the bins' motions, the raccoon, the win's pulse, the switches and the back key", () => {
  test("the banner fades in over 1 s; each credit rises from under its bin as it grows, the picked one stepping down at half size for its multiplier; the bonus win fades in after 0.2 s as the win pulses", async (t) => {
    const game = await start(t);
    shape(game, (answer) => binsAnswer(answer, { total: 12 }));
    await spin(game, "loss");
    await game.untilVisible("TrashCash", { within: 10, every: 1 / 60 });
    const node = (name) => game.node(name);
    await game.step(0.5);
    const banner = (await node("Bonusbanner")).alpha;
    assert.ok(banner > 0.2 && banner < 0.8, `the banner at ${banner} half way`);
    await game.step(0.55);
    assert.equal((await node("Bonusbanner")).alpha, 1);

    await game.tap("Bin23/Lid");
    assert.deepEqual([(await node("Bin23/Value")).position.y, (await node("Bin23/Value")).scale.x], [-35, 0]);
    await game.step(0.9 + 1.05);
    assert.deepEqual([(await node("Bin23/Value")).position.y, (await node("Bin23/Value")).scale.x], [30, 1]);
    // 2 s after the pick it steps down to half its size over 1 s, and the multiplier rises in its place.
    await game.step(1.05);
    assert.deepEqual([(await node("Bin23/Value")).position.y, (await node("Bin23/Value")).scale.x], [-30, 0.5]);
    const multiplier = await node("Bin23/Multiplier");
    assert.ok(multiplier.position.y < 0 && multiplier.scale.x < 0.3, JSON.stringify(multiplier));
    await game.step(1.05);
    assert.deepEqual([(await node("Bin23/Multiplier")).position.y, (await node("Bin23/Multiplier")).scale.x], [30, 1]);

    await game.untilVisible("BonusWinPopup", { within: 3, every: 1 / 60 });
    assert.equal((await node("Bin34/Value")).position.y, 30, "an unpicked credit risen");
    assert.equal((await node("TotalWIn_text")).alpha, 0);
    await game.step(0.15);
    assert.equal((await node("TotalWIn_text")).alpha, 0, "the bonus win before 0.2 s");
    await game.step(0.2);
    const amount = (await node("TotalWIn_text")).alpha;
    assert.ok(amount > 0 && amount < 1, `the bonus win at ${amount}`);
    await game.step(0.2);
    assert.equal((await node("TotalWIn_text")).alpha, 1);
    assert.ok((await node("Win/Value")).scale.x > 1, "the win pulses");
    await game.untilVisible("WinPopup", { within: 5 });
    await game.tap("WinPopup");
    await game.rest();
    await game.checkBalance();
  });

  test("a line win's figure swells to 1.5 in 1 s and back, and again, until the next spin", async (t) => {
    const game = await start(t);
    await spin(game, "one line");
    await game.until(async () => (await game.node("Win/Value")).scale.x > 1, { within: 10, every: 1 / 60 });
    const scale = async () => (await game.node("Win/Value")).scale.x;
    await game.step(1 - 1 / 60);
    near(await scale(), 1.5, 0.02);
    await game.step(1);
    near(await scale(), 1, 0.02);
    await game.step(1);
    near(await scale(), 1.5, 0.02);
    await game.rest();
    game.server.force("loss");
    await game.tap("Spin");
    await game.frames(2);
    assert.equal(await scale(), 1);
    await game.rest();
  });

  test("the raccoon stands while the reels turn and holds its coins once the round is over", async (t) => {
    const game = await start(t);
    const poses = async () => [await game.visible("SquirrelStanding"), await game.visible("SquirrelCoins")];
    assert.deepEqual(await poses(), [false, true]);
    game.server.fault("SPIN", { delay: 500, times: 1 });
    await spin(game, "loss");
    await game.step(0.2);
    assert.deepEqual(await poses(), [true, false]);
    await game.rest();
    assert.deepEqual(await poses(), [false, true]);
  });

  test("the sound switch silences the reels and the buttons but not the music; the music switch the music alone", async (t) => {
    const game = await start(t);
    const heard = async () => Object.fromEntries((await game.playing()).map(({ clip, volume }) => [clip, volume]));
    await game.tapThrough("Settings_Button", "SettingsPopup/Sound", "SettingsPopup/Close");
    assert.ok((await heard()).music > 0);
    await spin(game, "loss");
    await game.step(0.3);
    assert.equal((await heard())["spin-loop"] ?? 0, 0);
    await game.rest();
    await game.tapThrough("Settings_Button", "SettingsPopup/Sound", "SettingsPopup/Music", "SettingsPopup/Close");
    assert.equal((await heard()).music ?? 0, 0);
    await spin(game, "loss");
    await game.step(0.3);
    assert.ok((await heard())["spin-loop"] > 0);
    await game.rest();
  });

  test("the back key opens the quit popup, closes it, and opens it again", async (t) => {
    const game = await start(t);
    for (const shown of [true, false, true]) {
      await game.back();
      await game.step(1);
      assert.equal(await game.visible("QuitPopup"), shown);
    }
  });
});

describe("the alley's wins in auto spin and beside a scatter", () => {
  test("in auto spin a line win holds the next round 1 s and then 1.2 s more; a win with no line only the 1.2 s", async (t) => {
    const game = await start(t);
    await checkAutoSpinPacing(game, { winOutlastsLoss: 1 + 1.2 - 0.2 });

    // Three rounds that lose, the third of them paying 3 with no line: only it waits the longer pause after it.
    const asked = () => spins(game).length;
    for (let round = 0; round < 4; round++) game.server.force("loss");
    await game.tap("AutoSpin");
    const times = [];
    while (times.length < 4) {
      const before = asked();
      if (times.length === 2) shape(game, totalOf(3));
      await game.until(() => asked() > before, { within: 10, every: 1 / 60 });
      times.push(game.time);
    }
    await game.tap("AutoSpinStop");
    await game.rest();
    near(times[3] - times[2] - (times[2] - times[1]), 1.2 - 0.2, 0.1);
    await game.checkBalance();
  });

  test("in auto spin the line win shows for its 1 s hold, then the round's whole win", async (t) => {
    const game = await start(t);
    let line = 0;
    shape(game, (answer) => {
      line = answer.payload.winAmount;
      answer.features.totalWinAmount = line + 1;
    });
    game.server.force("one line");
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(async () => (await game.text("Win/Value")) !== "0.000", { within: 10, every: 1 / 60 });
    assert.equal(await game.text("Win/Value"), line.toFixed(3));
    near(await game.timeUntil(async () => (await game.text("Win/Value")) === (line + 1).toFixed(3)), 1, 0.05);
    await game.tap("AutoSpinStop");
    await game.rest();
    await game.checkBalance();
  });

  test("a scatter beside a line win shows the two added up under its popup", async (t) => {
    const game = await start(t);
    let line = 0;
    shape(game, (answer) => {
      line = answer.payload.winAmount;
      answer.features.scatter = { enabled: true, amount: 4 };
      answer.features.totalWinAmount = line + 4;
    });
    await spin(game, "one line");
    await game.untilVisible("WinPopup", { within: 10 });
    assert.equal((await game.node("WinPopup/Card/Tier")).sprite, "tier/scatter");
    assert.ok(line > 0);
    assert.equal(await game.text("Win/Value"), (line + 4).toFixed(3));
    await game.tap("WinPopup");
    await game.rest();
    await game.checkBalance();
  });
});

test("the bins log each trash cell by row and reel, their count and places straight after the colon, and the amount", async (t) => {
  const game = await start(t);
  let answer;
  game.server.fault("SPIN", { edit: (sent) => (answer = sent), times: 1 });
  const from = game.log.length;
  await spin(game, "three bins");
  await game.untilVisible("TrashCash", { within: 10 });
  const found = [];
  answer.matrix.forEach((row, r) =>
    row.forEach((cell, reel) => {
      if (reel >= 2 && cell === "12" && !(reel === 2 && (r === 0 || r === 4))) found.push([r, reel]);
    }),
  );
  const told = () => game.log.slice(from).map(({ text }) => text);
  assert.deepEqual(
    told().filter((text) => /^(Found Trash|Trash for cash indexes)/.test(text)),
    [
      ...found.map(([r, reel]) => `Found Trash at ${r} ${reel}`),
      `Trash for cash indexes:${found.length}`,
      ...found.map(([r, reel]) => `Trash for cash indexes:${reel} ${r}`),
    ],
  );
  await game.tap(`Bin${found[0][0]}${found[0][1]}/Lid`);
  await game.until(() => told().some((text) => text.startsWith("Trash for cash amount: ")), { within: 10 });
  assert.ok(told().includes(`Trash for cash amount: ${answer.features.bonus.amount}`), JSON.stringify(told()));
  await game.rest();
});

test("each symbol's win runs at its own frame rate, on the alley's reels and in the vault", async (t) => {
  const game = await start(t);
  /** Every frame time is the sequence's frame count over 24 times the symbol's rate. */
  const checkRate = async (cell, rate) => {
    const frame = async () => (await game.node(`${cell}/Symbol`)).frame;
    await game.until(async () => (await frame()) === 1, { within: 10, every: 0 });
    const from = game.time;
    let last = 1;
    let frames = 0;
    for (let step = 0; step < 60 * 8 && last !== 0; step++) {
      await game.frames(1);
      const now = await frame();
      if (now !== last) frames = Math.max(frames, last + 1);
      last = now;
    }
    assert.equal(last, 0, `${cell} wraps round`);
    near((game.time - from) / (frames - 1), frames / (24 * rate), 0.004);
  };
  const lineWins = (answer) => {
    answer.matrix = [
      ["7", "7", "7", "1", "2"],
      ["0", "0", "0", "3", "4"],
      ["2", "3", "4", "5", "6"],
      ["1", "8", "2", "8", "3"],
    ];
    Object.assign(answer.payload, {
      winAmount: 0.4,
      wins: [
        { lineIndex: 1, positions: [0, 1, 2] },
        { lineIndex: 0, positions: [0, 1, 2] },
      ],
    });
    answer.features.totalWinAmount = 0.4;
  };
  shape(game, lineWins);
  await spin(game, "loss");
  await checkRate("SlotMain/Reel0/Cell0", 140);
  await checkRate("SlotMain/Reel1/Cell1", 25);
  await game.rest();

  // The first free spin wins the same lines on the vault's reels.
  forceLosingRun(game);
  let answers = 0;
  game.server.fault("SPIN", { edit: (answer) => answers++ === 1 && lineWins(answer), times: 2 });
  await game.tap("Spin");
  await game.until(() => answers === 2, { within: 30 });
  await checkRate("SlotMainKTR/Reel0/Cell0", 30);
  await game.rest({ within: 60 });
  await game.checkBalance();
});

describe("the bins' closing popup", () => {
  test("its picture fades in over 0.5 s, its words 0.2 s later over 0.3 s; 3.2 s in they fade out, the words in 0.5 s and the picture in 1 s", async (t) => {
    const game = await start(t);
    shape(game, (answer) => binsAnswer(answer, { total: 12 }));
    await spin(game, "loss");
    await game.untilVisible("TrashCash", { within: 10 });
    await game.tap("Bin23/Lid");
    await game.untilVisible("BonusWinPopup", { within: 8, every: 1 / 60 });
    const alphas = async () =>
      Promise.all(
        ["WinPopup_Image", "TotalWonTitle_Text", "TotalWIn_text"].map(
          async (name) => (await game.node(`BonusWinPopup/${name}`)).alpha,
        ),
      );
    const seen = [];
    for (const at of [0.15, 0.55, 3.1, 3.75]) {
      await game.step(at - (seen.at(-1)?.[0] ?? 0));
      seen.push([at, ...(await alphas())]);
    }
    const [opening, shown, held, leaving] = seen.map(([, ...alpha]) => alpha);
    assert.ok(opening[0] > 0.1 && opening[0] < 0.9, `the picture at 0.15 s: ${opening[0]}`);
    assert.deepEqual(opening.slice(1), [0, 0], "the words before 0.2 s");
    assert.deepEqual(shown, [1, 1, 1]);
    assert.deepEqual(held, [1, 1, 1]);
    assert.ok(leaving[0] > 0.1 && leaving[0] < 0.9, `the picture at 3.75 s: ${leaving[0]}`);
    assert.deepEqual(leaving.slice(1), [0, 0], "the words by 3.7 s");
    await game.untilHidden("BonusWinPopup", { within: 1 });
    await game.untilVisible("WinPopup", { within: 1 });
    await game.tap("WinPopup");
    await game.rest();
  });
});

describe("the vault's run and the bins, as they end", () => {
  test("the vault door stands 2 s over the reels as the run opens and again as it closes", async (t) => {
    const game = await start(t);
    forceLosingRun(game);
    await game.tap("Spin");
    await game.untilVisible("LockerMain", { within: 10, every: 1 / 60 });
    assert.equal(await game.visible("LockerMain/LockerOpen"), true);
    near(await timeToHide(game, "LockerMain"), 2, 0.1);
    await game.untilVisible("FreeSpinCompletePopup", { within: 90 });
    await game.untilVisible("LockerMain", { within: 5, every: 1 / 60 });
    assert.deepEqual(
      [await game.visible("LockerMain/LockerClose"), await game.visible("LockerMain/LockerOpen")],
      [true, false],
    );
    near(await timeToHide(game, "LockerMain"), 2, 0.1);
    await game.rest({ within: 20 });
  });

  test("a free spin that wins holds the next one 1.2 s, one that loses 0.2 s", async (t) => {
    const game = await start(t);
    game.server.force("free spins");
    for (const outcome of ["loss", "loss", "one line"]) game.server.force(outcome);
    for (let free = 3; free < 10; free++) game.server.force("loss");
    await game.tap("Spin");
    const times = [];
    for (let sent = 2; sent <= 5; sent++) {
      await game.until(() => spins(game).length === sent, { within: 20, every: 1 / 60 });
      times.push(game.time);
    }
    const [lost, , won] = times.slice(1).map((time, i) => time - times[i]);
    near(won - lost, 1, 0.05);
    await game.untilVisible("FreeSpinCompletePopup", { within: 90 });
    await game.rest({ within: 20 });
  });

  test("the keys' own win goes on swelling under the award until the first free spin", async (t) => {
    const game = await start(t);
    game.server.force("free spins");
    shape(game, totalOf(3));
    for (let free = 0; free < 10; free++) game.server.force("loss");
    await game.tap("Spin");
    await game.untilVisible("FreeSpinPopup", { within: 10 });
    assert.equal(await game.text("Win/Value"), "3.000");
    const scales = [];
    for (let step = 0; step < 10; step++, await game.step(0.1)) scales.push((await game.node("Win/Value")).scale.x);
    assert.ok(Math.max(...scales) > 1.2, `${scales}`);
    await game.until(() => spins(game).length === 2, { within: 10 });
    assert.equal((await game.node("Win/Value")).scale.x, 1);
    await game.untilVisible("FreeSpinCompletePopup", { within: 90 });
    await game.rest({ within: 20 });
  });

  test("auto spin stopped while the keys' spin turns plays the run and does not come back", async (t) => {
    const game = await start(t);
    forceLosingRun(game);
    await game.tap("AutoSpin");
    await game.step(0.2);
    await game.tap("AutoSpinStop");
    await game.untilVisible("FreeSpinCompletePopup", { within: 90 });
    assert.equal(spins(game).length, 11);
    await game.untilHidden("FreeSpinCompletePopup", { within: 5 });
    await game.step(5);
    assert.equal(spins(game).length, 11);
    assert.deepEqual([await game.visible("AutoSpin"), await game.tappable("Spin")], [true, true]);
  });

  test("the bins write credits as plain numbers; their popup shows the server's balance", async (t) => {
    const game = await start(t);
    shape(game, (answer) => {
      binsAnswer(answer, { total: 7.5 });
      Object.assign(answer.features.bonus, { amount: 7.5, selectedBonus: { credit: 2.5, multiplier: 3 } });
      answer.features.bonus.creditBonus = [0.25, 10];
    });
    await spin(game, "loss");
    await game.untilVisible("TrashCash", { within: 10 });
    await game.tap("Bin23/Lid");
    await game.untilVisible("BonusWinPopup", { within: 10, every: 1 / 60 });
    const credits = await Promise.all(["Bin23", "Bin12", "Bin34"].map((bin) => game.text(`${bin}/Value_Text`)));
    assert.deepEqual(credits, ["2.5", "0.25", "10"]);
    assert.equal((await game.node("TotalWIn_text")).text, "7.500");
    assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(3));
    await game.rest({ within: 20 });
    await game.checkBalance();
  });

  test("the maximum bet asks for the balance it needs; the line bet's buttons do not", async (t) => {
    const game = await start(t, 10);
    for (let step = 0; step < 4; step++) await game.tap("LineBet/LinePlus");
    assert.equal(await game.text("TotalBet/Value"), "40");
    assert.equal(await game.visible("LowBalancePopup"), false);
    await game.tap("LineBet/LinePlus");
    await game.tap("MaxBet");
    assert.equal(await game.text("TotalBet/Value"), "40");
    assert.equal(await game.visible("LowBalancePopup"), true);
  });
});

test("music switched off before the game goes to the background stays off on its return, and the effects come back", async (t) => {
  const game = await start(t);
  await game.tapThrough("Settings_Button", "SettingsPopup/Music");
  await game.step(0.3);
  assert.equal((await heardNow(game)).music ?? 0, 0);
  await game.focus(false);
  await game.step(0.5);
  await game.focus(true);
  await game.step(0.5);
  assert.equal((await heardNow(game)).music ?? 0, 0, "the music came back");
  const mark = game.sounds.length;
  await game.tapThrough("SettingsPopup/Music", "SettingsPopup/Close");
  await game.step(0.5);
  await spin(game, "loss");
  await game.step(1);
  assert.ok(
    game.sounds.slice(mark).some(({ volume }) => volume > 0),
    "the effects stayed silent",
  );
  assert.ok((await heardNow(game)).music > 0);
});

test("launched in an upright window, the game turns from its first frame over 0.2 s, before any size from the platform", async (t) => {
  const game = await start(t);
  await game.leave();
  await game.resize(...PORTRAIT);
  await game.step(0.5);
  const { server } = game;
  await game.send("launch", { code: "SL_JOXU", url: server.url, token: await server.launchToken("SL_JOXU") });
  await game.until(async () => (await game.nodes("OC/Stage")).length > 0, { within: 30, every: 0 });
  const shown = game.time;
  await game.until(async () => Math.abs((await game.node("OC/Stage")).rotation + 90) < 0.01, { within: 2, every: 0 });
  near(game.time - shown, 0.2, 0.05);
});

test("a square window turns the game as an upright one does", async (t) => {
  const game = await start(t);
  const rotation = async () => (await game.node("OC/Stage")).rotation;
  await game.resize(1000, 1000);
  await game.step(1);
  assert.ok(Math.abs(Math.abs(await rotation()) - 90) < 0.5, `turned by ${await rotation()}`);
  await game.resize(1001, 1000);
  await game.step(1);
  assert.ok(Math.abs(await rotation()) < 0.5, `turned by ${await rotation()}`);
});

test("the launcher reads the game as running both ways, and lets the screen turn freely", async (t) => {
  checkLauncherTurnsBothWays(await start(t));
});

test("a size from the platform is read with blanks around its numbers and a plus sign before them", async (t) => {
  const game = await start(t);
  const rotation = async () => Math.abs((await game.node("OC/Stage")).rotation);
  for (const [text, turned] of [
    [" +1080 , 2340 ", 90],
    ["2340,\t+1080", 0],
  ]) {
    const from = game.log.length;
    await game.member("OrientationChange", "SwitchDisplay", text);
    await game.step(0.6);
    const warned = game.log.slice(from).some(({ text: line }) => line.includes("Invalid format"));
    assert.deepEqual([Math.round(await rotation()), warned], [turned, false], JSON.stringify(text));
  }
});

test("the stage fits the 1920 x 1080 design by the match of each window's shape, turned or not", async (t) => {
  const game = await start(t);
  // Window pixels for one unit of the design: the smaller fit across the turned design in a tall window.
  for (const [size, scale] of [
    [[1000, 2000], 1000 / 1080],
    [[1080, 2340], 1],
    [[2400, 1080], 1],
    [[1000, 1000], 1000 / 1920],
  ]) {
    await game.resize(...size);
    await game.step(1);
    const stage = await game.node("OC/Stage");
    const across = Math.abs(stage.rotation) > 45 ? stage.size.y : stage.size.x;
    assert.ok(Math.abs(stage.box.width / across - scale) < 1e-4, `${size}: ${stage.box.width / across}`);
  }
});

test("out of focus every source is silent, the spin's loop too, and each comes back at its level", async (t) => {
  const game = await start(t);
  await spin(game, "loss");
  const before = await game.playing();
  await game.focus(false);
  await game.step(0.5);
  assert.deepEqual(
    (await game.playing()).filter(({ volume }) => volume > 0),
    [],
  );
  await game.focus(true);
  await game.step(0.5);
  const loops = (playing) => playing.filter(({ loop }) => loop).map(({ clip, volume }) => [clip, volume]);
  assert.deepEqual(loops(await game.playing()), loops(before));
});

test("auto spin that runs short of the stake opens the low-balance popup, stops and sends nothing more", async (t) => {
  const game = await start(t, 4.5);
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await game.tap("AutoSpin");
  await game.untilVisible("LowBalancePopup", { within: 20 });
  assert.equal(spins(game).length, 2, "two stakes of 2 fit in 4.5");
  await game.tap("LowBalancePopup/Ok");
  await game.step(5);
  assert.equal(spins(game).length, 2);
  assert.equal(await game.visible("AutoSpinStop"), false);
  assert.equal(await game.tappable("Spin"), true);
});

test("details: a later init's line table gives the cells that a win lights", async (t) => {
  await laterInitLightsItsCells(await start(t), {
    grid: { inside: "SlotMain" },
    win: { wins: [{ lineIndex: 1, positions: [0, 1, 2] }] },
    drawn: "SlotMain/Lines/Line2",
  });
});

test("details: a spinning reel's strip runs its loop at an even speed and starts it again every 0.2 s", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { delay: 3000, times: 1 });
  await spin(game, "loss");
  await game.step(0.5);
  const ys = [];
  for (let frame = 0; frame <= 48; frame++, await game.frames(1))
    ys.push((await game.node("SlotMain/Reel0")).position.y);
  const steps = ys.slice(1).map((y, index) => y - ys[index]);
  const usual = steps.toSorted((a, b) => a - b)[Math.floor(steps.length / 2)];
  assert.ok(usual !== 0, "the strip moves");
  const restarts = steps.flatMap((step, index) => (Math.abs(step - usual) > Math.abs(usual) * 0.05 ? [index] : []));
  const gaps = restarts.slice(1).map((at, index) => at - restarts[index]);
  assert.ok(gaps.length >= 2, JSON.stringify(steps));
  for (const gap of gaps) assert.equal(gap, 12, JSON.stringify(restarts));
  await game.rest({ within: 20 });
});
