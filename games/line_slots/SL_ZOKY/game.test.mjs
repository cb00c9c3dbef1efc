import { describe } from "node:test";
import {
  answerPick,
  checkAnswerLog,
  checkExitUserDropsLink,
  checkLinkLog,
  checkLostInPick,
  checkNoticesLog,
  checkTurboStops,
  checkTurnTimes,
  clipsOf,
  echoedInitLines,
  editPick,
  heardNow,
  heardSpinLoop,
  litCells,
  near,
  numbersAndRequestsLogged,
  pushInitAgain,
  sentOf,
  setUpLines,
  spin,
  wayOutLines,
  checkSpinLoopEnd,
  handOffLine,
} from "../../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { checkEdgeScenery } from "../../../kit/widgets/testing.mjs";
import { checkTooLowToSpin, laterInitLightsItsCells } from "../../../kit/line_slot/scenarios.mjs";

const start = (t, balance = 1000) => launch(t, "SL_ZOKY", { before: (server) => (server.balance = balance) });
const suitcase = (index) => `SuitcaseBonus/BonusGame/Yard/Suitcase${index}`;
const rigSpin = (game, edit) => game.server.fault("SPIN", { edit, times: 1 });
const cell = (game, reel, row) => game.node(`Window/Reel${reel}/Cell${row}/Symbol`);

test("the start screen shows its fixed symbols, every one of them animating until the first spin", async (t) => {
  const game = await start(t, 100);
  await game.step(0.3);
  const opening = [
    [6, 10, 11, 11, 10],
    [7, 9, 9, 9, 7],
    [11, 11, 2, 10, 11],
  ];
  for (const [row, ids] of opening.entries())
    for (const [reel, id] of ids.entries()) {
      const { sprite, frame } = await cell(game, reel, row);
      assert.deepEqual([sprite, frame >= 0], [`symbol/${id}`, true], `reel ${reel}, row ${row}`);
    }
  await game.screenshot(t.shot("start.png"));
  assert.deepEqual(
    [await game.text("TotalBet/Value"), await game.text("Balance/Value"), await game.text("Win/Value")],
    ["0.75", "100.00", "0.000"],
  );
  await spin(game, "loss");
  await game.rest();
  const frames = async () => {
    const all = [];
    for (let reel = 0; reel < 5; reel++)
      for (let row = 0; row < 3; row++) all.push((await cell(game, reel, row)).frame);
    return all;
  };
  // After a loss no cell animates: no frame moves on.
  const before = await frames();
  await game.step(0.4);
  assert.deepEqual(await frames(), before);
  assert.equal(await game.balanceText(), "99.250");
});

test("a win switches on its drawn lines, and the cells of the camera and above glow as they animate", async (t) => {
  const game = await start(t);
  let answer;
  game.server.fault("SPIN", { edit: (sent) => (answer = structuredClone(sent)), times: 1 });
  await spin(game, "several lines");
  await game.rest();
  const won = new Set(answer.payload.wins.map(({ line }) => line));
  for (let line = 0; line < 15; line++)
    assert.equal(await game.visible(`SceneLines/Line${line + 1}`), won.has(line), `line ${line + 1}`);
  let glowing = 0;
  for (const at of await litCells(game)) {
    const [row, reel] = at.split(",");
    const id = Number((await cell(game, reel, row)).sprite.split("/")[1]);
    assert.equal(await game.visible(`Window/Reel${reel}/Overlay${row}`), id >= 4, `cell ${at}, symbol ${id}`);
    if (id >= 4) glowing++;
  }
  await game.screenshot(t.shot("lines.png"));
  await spin(game, "loss");
  await game.rest();
  assert.equal(await game.visible("SceneLines/Line1"), false);
  assert.equal(
    (await game.nodes("Overlay0")).some(({ on }) => on),
    false,
    `${glowing} glowed`,
  );

  // Only the first nine buttons show their line while pointed at.
  await game.hover("LineButton9");
  assert.ok(await game.visible("SceneLines/Line9"));
  await game.hover("Spin");
  assert.equal(await game.visible("SceneLines/Line9"), false);
  await game.hover("LineButton10");
  for (let line = 1; line <= 15; line++) assert.equal(await game.visible(`SceneLines/Line${line}`), false);
});

test("each line-button handler logs its event; a press and a release change nothing on this client", async (t) => {
  const game = await start(t);
  await game.step(0.5);
  const from = game.log.length;
  await game.hover("LineButton3");
  await game.tap("LineButton3");
  await game.step(0.2);
  assert.ok(await game.visible("SceneLines/Line3"));
  await game.hover("Spin");
  assert.equal(await game.visible("SceneLines/Line3"), false);
  assert.deepEqual(
    game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => text.startsWith("run on pointer")),
    ["run on pointer enter", "run on pointer down", "run on pointer up", "run on pointer exit"],
  );
});

test("a scatter win opens mega whatever its size; tiers start at 10, 15 and 20 total bets", async (t) => {
  const game = await start(t);
  const tier = async () => (await game.node("WinPopup/Card/Tier")).sprite;
  const cases = [
    [{ winAmount: 7.49, scatter: 0 }, null],
    [{ winAmount: 7.5, scatter: 0 }, "tier/big"],
    [{ winAmount: 11.25, scatter: 0 }, "tier/huge"],
    [{ winAmount: 15, scatter: 0 }, "tier/mega"],
    [{ winAmount: 1.5, scatter: 1.5 }, "tier/mega"],
  ];
  for (const [{ winAmount, scatter }, expected] of cases) {
    rigSpin(game, (answer) => {
      answer.payload.winAmount = winAmount;
      answer.scatter = { amount: scatter };
    });
    await spin(game, "loss");
    if (!expected) {
      await game.rest();
      assert.equal(await game.visible("WinPopup"), false);
      continue;
    }
    await game.untilVisible("WinPopup", { within: 10 });
    assert.equal(await tier(), expected, `win ${winAmount}, scatter ${scatter}`);
    // It counts up for 3 s and closes itself at 4 s.
    await game.step(3.1);
    assert.equal(await game.text("WinPopup/Card/Plate/Amount"), winAmount.toFixed(3));
    assert.equal(await game.visible("WinPopup"), true);
    await game.untilHidden("WinPopup", { within: 1.2 });
    await game.rest();
  }
});

test("a jackpot has a popup of its own, which counts its amount, and a scatter's mega follows it; each cross closes at once", async (t) => {
  const game = await start(t);
  rigSpin(game, (answer) => {
    answer.payload.winAmount = 12;
    answer.jackpot = { isTriggered: true, amount: 375 };
  });
  await spin(game, "loss");
  await game.untilVisible("jackpot_Object", { within: 10 });
  assert.equal(await game.visible("WinPopup"), false);
  assert.equal((await game.node("jackpot_Object/Card/Tier")).sprite, "tier/jackpot");
  await game.step(3.1);
  assert.equal(await game.text("jackpot_Object/Card/Plate/Amount"), "375.000");
  await game.tap("jackpot_Object/JackpotExitBtn");
  assert.equal(await game.visible("jackpot_Object"), false);
  // The jackpot leaves the win's tiers out.
  await game.rest();
  assert.equal(await game.visible("WinPopup"), false);

  rigSpin(game, (answer) => (answer.payload.winAmount = 7.5));
  await spin(game, "loss");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.step(1);
  await game.tap("WinPopup/WinExitBtn");
  assert.equal(await game.visible("WinPopup"), false);
  await game.untilTappable("Spin", { within: 3 });
  await game.rest();

  // A scatter pay still opens mega after the jackpot's popup.
  rigSpin(game, (answer) => {
    answer.payload.winAmount = 9;
    answer.scatter = { amount: 1 };
    answer.jackpot = { isTriggered: true, amount: 375 };
  });
  await spin(game, "loss");
  await game.untilVisible("jackpot_Object", { within: 10 });
  await game.tap("jackpot_Object/JackpotExitBtn");
  await game.untilVisible("WinPopup", { within: 1 });
  assert.equal((await game.node("WinPopup/Card/Tier")).sprite, "tier/mega");
  await game.step(3.1);
  assert.equal(await game.text("WinPopup/Card/Plate/Amount"), "9.000");
  await game.rest();
  await game.checkBalance();
});

test("a tap on the backdrop leaves the win and the jackpot popups open until their buttons or their time", async (t) => {
  const game = await start(t);
  for (const [popup, edit] of [
    ["WinPopup", (answer) => (answer.payload.winAmount = 7.5)],
    ["jackpot_Object", (answer) => (answer.jackpot = { isTriggered: true, amount: 375 })],
  ]) {
    rigSpin(game, edit);
    await spin(game, "loss");
    await game.untilVisible(popup, { within: 10 });
    const opened = game.time;
    await game.step(1);
    await game.tap(`${popup}/Skip`);
    await game.step(0.5);
    assert.equal(await game.visible(popup), true, popup);
    await game.untilHidden(popup, { within: 3 });
    near(game.time - opened, 4, 0.1);
    await game.rest();
  }
});

test("each focus report is logged with what it makes of it", async (t) => {
  const game = await start(t);
  await game.focus(false);
  await game.step(0.2);
  await game.focus(true);
  await game.step(0.2);
  const focusLog = game.log.map(({ text }) => text).filter((text) => text.startsWith("OnFocusChanged: "));
  assert.deepEqual(focusLog, ["OnFocusChanged: 0 (focused: False)", "OnFocusChanged: 1 (focused: True)"]);
});

test("the lost luggage comes round on its own board, the carousel", async (t) => {
  const game = await start(t);
  await spin(game, "belt of three suitcases");
  await game.untilVisible("SuitcaseBonus/BonusGame", { within: 10 });
  assert.equal((await game.node("SuitcaseBonus/BonusGame/Yard")).sprite, "carousel");
});

test("suitcases holding 5, 10 and 2.5, then nothing, read 5, 10, 2.5 and game over, total 17.5, which the win adds to its lines", async (t) => {
  const game = await start(t);
  let spinBalance = "";
  let lines;
  rigSpin(game, (answer) => (lines = answer.payload.winAmount));
  await spin(game, "belt of three suitcases");
  await game.untilVisible("SuitcaseBonus/BonusGame", { within: 10 });
  spinBalance = await game.balanceText();
  const picks = [
    [0, { payout: 5, winAmount: 5 }, "5"],
    [4, { payout: 10, winAmount: 10 }, "10"],
    [2, { payout: 2.5, winAmount: 2.5 }, "2.5"],
    [5, { payout: 0, winAmount: 17.5 }, "game over"],
  ];
  for (const [index, payload, text] of picks) {
    answerPick(game, payload);
    await game.until(() => game.tappable(`${suitcase(index)}/Pick`), { within: 3 });
    await game.tap(`${suitcase(index)}/Pick`);
    // No other case can be taken while this one opens.
    await game.step(0.1);
    assert.equal(await game.tappable(`${suitcase(index === 1 ? 3 : 1)}/Pick`), false);
    await game.untilVisible(`${suitcase(index)}/Text`, { within: 3 });
    assert.equal(await game.text(`${suitcase(index)}/Text`), text);
    if (index === 2) await game.screenshot(t.shot("suitcases.png"));
    // The picks' answers reach the balance shown only with the wallet's sync.
    assert.equal(await game.balanceText(), spinBalance);
  }
  assert.deepEqual(
    sentOf(game, "BONUS").map((sent) => JSON.parse(sent).payload),
    picks.map(([index]) => ({ betIndex: 0, Event: "tap", lastWinning: 0, index })),
  );
  await game.untilVisible("SuitcaseBonus/BonusGame/TotalWin", { within: 3 });
  // It grows in for 1 s, with a bounce.
  await game.step(1);
  assert.equal((await game.node("SuitcaseBonus/BonusGame/TotalWin/Box")).scale.x, 1);
  assert.equal(await game.text("SuitcaseBonus/BonusGame/TotalWin/Box/Amount"), "17.5");
  await game.screenshot(t.shot("suitcase-total.png"));
  // The spin goes on 3 s after the total shows, with no win popup; the wallet's sync has told the bonus's winnings.
  await game.step(1.7);
  assert.equal(await game.visible("SuitcaseBonus/BonusGame"), true);
  await game.untilHidden("SuitcaseBonus/BonusGame", { within: 0.6 });
  await game.rest();
  assert.equal(await game.visible("WinPopup"), false);
  assert.equal(await game.text("Win/Value"), (lines + 17.5).toFixed(3));
  await game.checkBalance();
  await spin(game, "loss");
  await game.rest();
  assert.equal(await game.text("Win/Value"), "0.000");
  await game.checkBalance();
});

test("once the belt has closed, the balance is the last suitcase's answer, with no wallet's sync to tell it", async (t) => {
  const game = await start(t);
  await spin(game, "belt of three suitcases");
  await game.untilVisible("SuitcaseBonus/BonusGame", { within: 10 });
  const spinBalance = await game.balanceText();
  // The server's first suitcase pays, into the balance of its answer; the client is told it holds nothing, so the
  // server has no call to sync the wallet.
  editPick(game, { payout: 0 });
  await game.until(() => game.tappable(`${suitcase(0)}/Pick`), { within: 3 });
  await game.tap(`${suitcase(0)}/Pick`);
  await game.untilVisible(`${suitcase(0)}/Text`, { within: 3 });
  assert.equal(await game.balanceText(), spinBalance);
  await game.untilHidden("SuitcaseBonus/BonusGame", { within: 6 });
  await game.rest();
  assert.notEqual(game.server.balance.toFixed(3), spinBalance);
  await game.checkBalance();
});

test("auto spin asks again 3.5 s after a loss's request and 5.3 s after a win's", async (t) => {
  const game = await start(t);
  const spins = () => sentOf(game, "SPIN").length;
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => spins() === 1, { within: 5 });
  // The hold of 0.5 s, five stops 0.2 s apart and the last landing in 0.5 s, the second of auto spin, the pause of
  // 0.2 s after a loss or 2 s after a win, and the five starts 0.1 s apart.
  game.server.force("one line");
  near(await game.timeUntil(() => spins() === 2, { within: 10 }), 3.5, 0.05);
  game.server.force("loss");
  near(await game.timeUntil(() => spins() === 3, { within: 10 }), 5.3, 0.05);
  await game.tap("AutoSpinStop");
  await game.rest({ within: 20 });
  await game.checkBalance();
});

test("the paytable shows the server's multipliers as they stand, at any bet", async (t) => {
  const game = await start(t);
  for (const bets of [[], ["BetPlus", "BetPlus"]]) {
    await game.tapThrough(...bets, "MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    assert.equal(await game.text("Pays0/Text"), "5x - 30x\n4x - 10x\n3x - 3x");
    assert.equal(await game.text("Pays7/Text"), "5x - 300x\n4x - 80x\n3x - 20x");
    await game.tapThrough("PaytablePopup/Close", "MenuClose");
  }
});

test("a count that pays nothing leaves its row empty, so that every count keeps its row", async (t) => {
  const edit = ({ uiData }) => {
    uiData.paylines.symbols[0].multiplier = [0, 10, 5];
    uiData.paylines.symbols[1].multiplier = [100, 0, 20];
    uiData.paylines.symbols[2].multiplier = [0, 0, 0];
  };
  const game = await launch(t, "SL_ZOKY", { before: (server) => server.fault("game:init", { edit }) });
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  assert.deepEqual(await Promise.all([0, 1, 2].map((id) => game.text(`Pays${id}/Text`))), [
    "\n4x - 10x\n3x - 5x",
    "5x - 100x\n\n3x - 20x",
    "\n\n",
  ]);
});

test("the sound switch silences the reels and clicks but not the suitcases, and keeps all silent after the background", async (t) => {
  const game = await start(t);
  assert.ok((await heardNow(game)).music > 0);
  await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Sound", "SettingsPopup/Close", "MenuClose");
  assert.equal(await heardSpinLoop(game), 0);
  assert.ok((await heardNow(game)).music > 0, "the music plays on");

  // The suitcases are heard all the same.
  answerPick(game, { payout: 5, winAmount: 5 });
  await spin(game, "belt of three suitcases");
  await game.untilVisible("SuitcaseBonus/BonusGame", { within: 10 });
  await game.until(() => game.tappable(`${suitcase(0)}/Pick`), { within: 3 });
  const before = game.sounds.length;
  await game.tap(`${suitcase(0)}/Pick`);
  await game.untilVisible(`${suitcase(0)}/Text`, { within: 3 });
  await game.frames(2);
  assert.ok(game.sounds.slice(before).some(({ clip, volume }) => clip === "fanfare" && volume > 0));

  // Back from the background with the sound off, even the music stays silent.
  assert.ok((await heardNow(game))["bonus-music"] > 0);
  await game.focus(false);
  await game.step(1);
  await game.focus(true);
  await game.step(0.2);
  assert.equal((await heardNow(game))["bonus-music"] ?? 0, 0);
});

test("the music switch silences the music and the bonus music, not the reels, and brings the music back", async (t) => {
  const game = await start(t);
  const music = "SettingsPopup/Music";
  assert.ok((await heardNow(game)).music > 0);
  await game.tapThrough("MenuOpen", "Menu/Settings", music, "SettingsPopup/Close", "MenuClose");
  assert.equal((await heardNow(game)).music ?? 0, 0);
  assert.ok((await heardSpinLoop(game)) > 0, "the reels are heard");
  answerPick(game, { payout: 5, winAmount: 5 });
  await spin(game, "belt of three suitcases");
  await game.untilVisible("SuitcaseBonus/BonusGame", { within: 10 });
  assert.equal((await heardNow(game))["bonus-music"] ?? 0, 0);
  await game.rest();
  await game.tapThrough("MenuOpen", "Menu/Settings", music, "SettingsPopup/Close", "MenuClose");
  assert.ok((await heardNow(game)).music > 0);
});

test("the last win stays in its label while the next spin turns, until that spin's answer", async (t) => {
  const game = await start(t);
  rigSpin(game, (answer) => (answer.payload.winAmount = 1.5));
  await spin(game, "loss");
  await game.rest();
  game.server.fault("SPIN", { delay: 500, times: 1 });
  await spin(game, "loss");
  await game.step(0.3);
  assert.equal(await game.text("Win/Value"), "1.500");
  await game.rest();
  assert.equal(await game.text("Win/Value"), "0.000");
});

test("a win shows in its label with its lines, before a jackpot's popup opens over them", async (t) => {
  const game = await start(t);
  rigSpin(game, (answer) => (answer.payload.winAmount = 1.5));
  await spin(game, "loss");
  await game.rest();
  rigSpin(game, (answer) => {
    answer.payload.winAmount = 12;
    answer.jackpot = { isTriggered: true, amount: 375 };
  });
  await spin(game, "loss");
  await game.untilVisible("jackpot_Object", { within: 10 });
  assert.equal(await game.text("Win/Value"), "12.000");
  await game.tap("jackpot_Object/JackpotExitBtn");
  await game.rest();
  assert.equal(await game.text("Win/Value"), "12.000");
  await game.checkBalance();
});

test("the menu's items slide down from the top corner 200 apart, item i in 0.1 (i + 1) s", async (t) => {
  const game = await start(t);
  const heights = async () => [
    (await game.node("Menu/Paytable")).position.y,
    (await game.node("Menu/Settings")).position.y,
  ];
  const closed = await heights();
  await game.tap("MenuOpen");
  await game.step(0.1);
  const early = await heights();
  await game.step(0.3);
  const open = await heights();
  near(open[0] - closed[0], -200, 1);
  near(open[1] - closed[1], -400, 1);
  near(early[0], open[0], 1);
  assert.ok(early[1] - open[1] > 20, `the second is at ${early[1]} of ${open[1]} after 0.1 s`);
});

test("a socket state of true is logged as True; one of false and a pushed balance are not logged", async (t) => {
  await checkNoticesLog(await start(t), ["my state is True"]);
});

test("turbo shows no stop button and lands the reels a frame apart 0.1 s after the answer", async (t) => {
  await checkTurboStops(await start(t), { first: 0.1 + 1 / 60 });
});

test("the link logs its set-up and namespace, each message as it came and as read, the background's limit, and each step of the way out", async (t) => {
  const game = await start(t);
  await checkAnswerLog(game, { came: "{0}" });
  await checkLinkLog(game, {
    told: [...setUpLines, ...echoedInitLines, "[SOCKET] Background timeout — closing connection", ...wayOutLines],
  });
});

test("a new size is logged and turns the lounge 0.2 s later, over 0.2 s, logging the match it moves to", async (t) => {
  await checkTurnTimes(await start(t), { wait: 0.2, seconds: 0.2, logsMatch: true, logsSize: true });
});

test("the aeroplane and the control tower stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_ZOKY"), { selector: "Scenery" });
});

test("a link lost while a suitcase's answer is out shows the balance with the cases already paid behind its popup", async (t) => {
  const game = await start(t, 100);
  await spin(game, "belt of three suitcases");
  await game.untilVisible("SuitcaseBonus/BonusGame", { within: 10 });
  await checkLostInPick(game, async (index, { opens }) => {
    await game.until(() => game.tappable(`${suitcase(index)}/Pick`), { within: 3 });
    await game.tap(`${suitcase(index)}/Pick`);
    if (opens) await game.untilVisible(`${suitcase(index)}/Text`, { within: 3 });
  });
});

test("the spin button's sound goes with the presses of spin and auto spin, not with the rounds auto spin plays", async (t) => {
  const game = await start(t);
  const spinSounds = async (play) => (await clipsOf(game, play, { frames: 2 })).filter((clip) => clip === "spin");
  game.server.force("loss");
  assert.deepEqual(await spinSounds(() => game.tap("Spin")), ["spin"]);
  await game.rest();
  for (let round = 0; round < 3; round++) game.server.force("loss");
  const before = game.sounds.length;
  assert.deepEqual(await spinSounds(() => game.tap("AutoSpin")), ["spin"]);
  await game.until(() => sentOf(game, "SPIN").length === 4, { within: 20 });
  await game.tap("AutoSpinStop");
  await game.rest();
  assert.equal(game.sounds.slice(before).filter(({ clip }) => clip === "spin").length, 1);
});

test("the way out is taken in silence, by the quit popup's yes or the lost link's button", async (t) => {
  const game = await start(t);
  await game.back();
  await game.untilVisible("QuitPopup");
  assert.deepEqual(await clipsOf(game, () => game.tap("QuitPopup/Yes"), { frames: 2 }), []);
  await game.untilLeft();
  const again = await start(t);
  again.server.drop();
  await again.untilVisible("DisconnectPopup", { within: 15 });
  assert.deepEqual(await clipsOf(again, () => again.tap("DisconnectPopup/Ok"), { frames: 2 }), []);
  await again.untilLeft();
});

test("each spin logs its bet index alone, before the request that carries it", async (t) => {
  const game = await start(t);
  assert.deepEqual(await numbersAndRequestsLogged(game), [
    "1",
    'JSON data sent: {"type":"SPIN","payload":{"betIndex":1,"Event":"","lastWinning":0,"index":0}}',
  ]);
});

test("a winning spin logs its amount alone, as its lines show; a lost one logs none", async (t) => {
  const game = await start(t);
  const amounts = (from) =>
    game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => /^\d+\.\d+$/.test(text));
  game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = 1.25), times: 1 });
  let from = game.log.length;
  await spin(game, "one line");
  await game.rest();
  assert.deepEqual(amounts(from), ["1.25"]);
  from = game.log.length;
  await spin(game, "loss");
  await game.rest();
  assert.deepEqual(amounts(from), []);
});

test("the lounge does not listen to an alert; an internal error is logged", async (t) => {
  const game = await start(t);
  const from = game.log.length;
  game.server.push("alert", "hello");
  game.server.push("internalError", "oops");
  await game.step(0.5);
  assert.deepEqual(
    game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => /hello|oops/.test(text)),
    ["Received error with data: oops"],
  );
});

test("a suitcase's request is logged as it is made, then as it is sent", async (t) => {
  const game = await start(t);
  await spin(game, "belt of three suitcases");
  await game.untilVisible("SuitcaseBonus/BonusGame", { within: 10 });
  await game.until(() => game.tappable(`${suitcase(2)}/Pick`), { within: 3 });
  const from = game.log.length;
  await game.tap(`${suitcase(2)}/Pick`);
  const request = '{"type":"BONUS","payload":{"betIndex":0,"Event":"tap","lastWinning":0,"index":2}}';
  assert.deepEqual(
    game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => text.includes('"type":"BONUS"')),
    [request, `JSON data sent: ${request}`],
  );
  await game.rest();
});

describe("the suitcases' odd answers, pushed balances and a balance too low", () => {
  test("a paying case of 0 reads 0 and an empty one of 7 game over; an open case takes no second press; the total of 0 shows 1 s later", async (t) => {
    const game = await start(t);
    await spin(game, "belt of three suitcases");
    await game.untilVisible("SuitcaseBonus/BonusGame", { within: 10 });
    answerPick(game, { payout: 3, winAmount: 0 });
    await game.until(() => game.tappable(`${suitcase(0)}/Pick`), { within: 3 });
    await game.tap(`${suitcase(0)}/Pick`);
    await game.untilVisible(`${suitcase(0)}/Text`, { within: 3 });
    assert.equal(await game.text(`${suitcase(0)}/Text`), "0");
    await game.step(0.2);
    if (await game.tappable(`${suitcase(0)}/Pick`)) await game.tap(`${suitcase(0)}/Pick`);
    await game.step(0.5);
    assert.equal(sentOf(game, "BONUS").length, 1);

    answerPick(game, { payout: 0, winAmount: 7 });
    await game.until(() => game.tappable(`${suitcase(1)}/Pick`), { within: 3 });
    await game.tap(`${suitcase(1)}/Pick`);
    await game.untilVisible(`${suitcase(1)}/Text`, { within: 3 });
    assert.equal(await game.text(`${suitcase(1)}/Text`), "game over");
    near(await game.timeUntil(() => game.visible("SuitcaseBonus/BonusGame/TotalWin")), 1, 0.1);
    await game.step(1.1);
    assert.equal(await game.text("SuitcaseBonus/BonusGame/TotalWin/Box/Amount"), "0");
  });

  test("a pushed balance shows in three decimals; one pushed during the stake's count is written over until the count ends", async (t) => {
    const game = await start(t);
    game.server.push("balance:sync", JSON.stringify({ balance: 12345.6786 }));
    await game.step(0.3);
    assert.equal(await game.balanceText(), "12345.679");
    game.server.force("loss");
    await game.tap("Spin");
    // The reels start 0.1 s apart; the count runs from 0.5 s to 1.3 s.
    await game.step(0.8);
    game.server.push("balance:sync", JSON.stringify({ balance: game.server.balance }));
    await game.step(0.1);
    const during = Number(await game.balanceText());
    assert.ok(during > 12344 && during < 12346, `during the count ${during}`);
    await game.rest();
    await game.checkBalance();
  });

  test("a balance pushed between the spin's answer and the reels' stop shows at once, and the spin's end shows its answer's", async (t) => {
    const game = await start(t);
    await spin(game, "loss");
    // The answer comes as the count starts, 0.5 s after the press; the last reel lands at 2.3 s.
    await game.step(1.4);
    assert.equal(sentOf(game, "SPIN").length, 1);
    // A wallet's push that left before the round was settled, and comes after its answer.
    game.server.push("balance:sync", JSON.stringify({ balance: 1000 }));
    await game.step(0.1);
    assert.equal(await game.balanceText(), "1000.000");
    await game.rest();
    assert.equal(await game.balanceText(), "999.250");
    await game.checkBalance();
  });

  test("too low a balance sends no spin; the buttons come back at once, from the spin button and from auto spin", async (t) => {
    await checkTooLowToSpin(await start(t), { balance: 0.5, locks: { Spin: 0, AutoSpin: 0 } });
  });
});

describe("a later init, max bet, the paytable and the link's popups", () => {
  test("a later init writes the pays again and leaves the balance and the bet as they stand", async (t) => {
    const game = await start(t);
    await game.tap("BetPlus");
    await pushInitAgain(game, (init) => {
      init.player.balance = 5;
      init.uiData.paylines.symbols[0].multiplier = [60, 20, 6];
    });
    assert.deepEqual(
      [await game.text("Balance/Value"), await game.text("TotalBet/Value"), game.entered.length],
      ["1000.00", "1.5", 1],
    );
    assert.equal(await game.visible("LowBalancePopup"), false);
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    assert.equal(await game.text("Pays0/Text"), "5x - 60x\n4x - 20x\n3x - 6x");
  });

  test("max bet takes the last bet without a word of the balance; a balance of exactly the bet spins", async (t) => {
    const game = await start(t, 0.75);
    await game.tap("MaxBet");
    await game.frames(2);
    assert.deepEqual([await game.text("TotalBet/Value"), await game.visible("LowBalancePopup")], ["15", false]);
    await game.tap("BetPlus");
    assert.equal(await game.text("TotalBet/Value"), "0.75");
    await spin(game, "loss");
    await game.rest();
    assert.deepEqual([sentOf(game, "SPIN").length, await game.visible("LowBalancePopup")], [1, false]);
    assert.equal(await game.balanceText(), "0.000");
  });

  test("the paytable's arrows stop at its ends, and it opens again on its first page; the low balance puts it away", async (t) => {
    const game = await start(t);
    const page = async () => {
      for (let index = 0; index < 3; index++) if (await game.visible(`PaytablePopup/Pages/Page${index}`)) return index;
      return -1;
    };
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    assert.equal(await page(), 0);
    await game.tap("PaytablePopup/Previous");
    assert.equal(await page(), 0);
    await game.tap("PaytablePopup/Next");
    const last = await page();
    assert.ok(last > 0);
    await game.tap("PaytablePopup/Next");
    assert.equal(await page(), last);
    await game.tap("PaytablePopup/Close");
    await game.untilHidden("PaytablePopup");
    await game.tap("Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    assert.equal(await page(), 0);
    game.server.syncBalance(0.5);
    await game.untilVisible("LowBalancePopup");
    assert.equal(await game.visible("PaytablePopup"), false);
  });

  test("the link's popups put the settings and the low balance away, and the backdrop stays behind the lost link", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Settings");
    await game.untilVisible("SettingsPopup");
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 10 });
    assert.equal(await game.visible("SettingsPopup"), false);

    const short = await start(t, 0.5);
    await short.untilVisible("LowBalancePopup", { within: 2 });
    short.server.drop();
    await short.untilVisible("DisconnectPopup", { within: 5 });
    assert.deepEqual([await short.visible("LowBalancePopup"), await short.visible("Popups/Backdrop")], [false, true]);
  });

  test("a jackpot with a bonus opens the belt only once the jackpot's popup has closed", async (t) => {
    const game = await start(t);
    rigSpin(game, (answer) => (answer.jackpot = { isTriggered: true, amount: 375 }));
    await spin(game, "belt that ends at once");
    await game.untilVisible("jackpot_Object", { within: 10 });
    await game.step(1);
    assert.equal(await game.visible("SuitcaseBonus/BonusGame"), false);
    await game.tap("jackpot_Object/JackpotExitBtn");
    await game.untilVisible("SuitcaseBonus/BonusGame", { within: 1 });
    assert.equal(await game.tappable("Spin"), false);
    await game.until(() => game.tappable(`${suitcase(0)}/Pick`), { within: 3 });
    await game.tap(`${suitcase(0)}/Pick`);
    await game.untilHidden("SuitcaseBonus/BonusGame", { within: 8 });
    await game.untilTappable("Spin", { within: 3 });
    await game.rest();
    await game.checkBalance();
  });
});

describe("the suitcases' sounds and the music out of focus", () => {
  test("a suitcase reads its answer 0.3 s after it comes, sounding the bonus's win or its lose; the lounge's music comes back as the belt closes", async (t) => {
    const game = await start(t);
    await spin(game, "belt of three suitcases");
    await game.untilVisible("SuitcaseBonus/BonusGame", { within: 10 });
    assert.ok((await heardNow(game))["bonus-music"] > 0);
    assert.equal((await heardNow(game)).music ?? 0, 0);
    for (const [index, payload, cue] of [
      [1, { payout: 4, winAmount: 4 }, "fanfare"],
      [3, { payout: 0, winAmount: 4 }, "lose"],
    ]) {
      game.server.fault("BONUS", { delay: 1000, edit: (answer) => (answer.payload = payload), times: 1 });
      await game.until(() => game.tappable(`${suitcase(index)}/Pick`), { within: 3 });
      const from = game.sounds.length;
      await game.tap(`${suitcase(index)}/Pick`);
      near(await game.timeUntil(() => game.visible(`${suitcase(index)}/Text`), { within: 3 }), 1.3, 0.05);
      await game.frames(1);
      assert.deepEqual(
        game.sounds.slice(from).map(({ clip }) => clip),
        [cue],
      );
    }
    await game.untilHidden("SuitcaseBonus/BonusGame", { within: 6 });
    await game.frames(2);
    assert.ok((await heardNow(game)).music > 0);
    assert.equal((await heardNow(game))["bonus-music"] ?? 0, 0);
    await game.rest();
  });

  test("music switched off while the lounge is out of focus stays off when the focus comes back; the reels are heard", async (t) => {
    const game = await start(t);
    await game.focus(false);
    await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Music", "SettingsPopup/Close", "MenuClose");
    assert.equal(await heardSpinLoop(game), 0, "out of focus the reels are not heard");
    await game.focus(true);
    await game.step(0.2);
    assert.equal((await heardNow(game)).music ?? 0, 0);
    assert.ok((await heardSpinLoop(game)) > 0);
  });
});

test("the lost-luggage belt puts away the paytable and the quit popup that stood open as the reels turned", async (t) => {
  for (const open of [(game) => game.tapThrough("MenuOpen", "Menu/Paytable"), (game) => game.back()]) {
    const game = await start(t);
    await spin(game, "belt of three suitcases");
    await game.step(0.2);
    await open(game);
    await game.step(0.2);
    const popup = (await game.visible("PaytablePopup")) ? "PaytablePopup" : "QuitPopup";
    assert.equal(await game.visible(popup), true);
    await game.untilVisible("SuitcaseBonus/BonusGame", { within: 10 });
    assert.equal(await game.visible(popup), false, popup);
  }
});

describe("the menu's return, the spin button's press, a second belt and the stop button's window", () => {
  test("the menu's items slide back up, item i in 0.1 (i + 1) s", async (t) => {
    const game = await start(t);
    const heights = async () => [
      (await game.node("Menu/Paytable")).position.y,
      (await game.node("Menu/Settings")).position.y,
    ];
    const closed = await heights();
    await game.tap("MenuOpen");
    await game.step(0.5);
    await game.tap("MenuClose");
    await game.step(0.1);
    const early = await heights();
    near(early[0], closed[0], 1);
    assert.ok(early[1] - closed[1] < -20, `the second is at ${early[1]} of ${closed[1]} after 0.1 s`);
    await game.step(0.15);
    near((await heights())[1], closed[1], 1);
  });

  test("the spin arrow lights under a press that the button takes, and not under one during a spin", async (t) => {
    const game = await start(t);
    const icon = async () => (await game.node("Spin/Icon")).sprite;
    const idle = await icon();
    const point = await game.aim("Spin");
    await game.pointer("move", point);
    await game.pointer("down", point);
    await game.frames(1);
    assert.equal(await icon(), "spin-pressed");
    await game.pointer("up", point);
    await game.frames(1);
    assert.equal(await icon(), idle);
    await game.step(0.3);
    await game.pointer("down", point);
    await game.frames(1);
    assert.equal(await icon(), idle, "the spin has the button");
    await game.pointer("up", point);
    await game.rest();
  });

  test("a second belt opens with every suitcase shut, and its total grows in with a bounce", async (t) => {
    const game = await start(t);
    for (let belt = 0; belt < 2; belt++) {
      await spin(game, "belt of three suitcases");
      await game.untilVisible("SuitcaseBonus/BonusGame", { within: 10 });
      for (let index = 0; index < 6; index++) {
        assert.equal(await game.visible(`${suitcase(index)}/Text`), false, `belt ${belt}, case ${index}`);
        assert.equal(await game.visible(`${suitcase(index)}/Inside`), false, `belt ${belt}, case ${index}`);
      }
      answerPick(game, { payout: 0, winAmount: 0 });
      await game.until(() => game.tappable(`${suitcase(belt)}/Pick`), { within: 3 });
      await game.tap(`${suitcase(belt)}/Pick`);
      await game.untilVisible("SuitcaseBonus/BonusGame/TotalWin", { within: 5, every: 0 });
      // Halfway through its second, a bounce that eases out has come 0.77 of the way.
      await game.step(0.5);
      near((await game.node("SuitcaseBonus/BonusGame/TotalWin/Box")).scale.x, 0.7656, 0.03);
      await game.untilHidden("SuitcaseBonus/BonusGame", { within: 5 });
      await game.rest();
    }
  });

  test("a plain spin's stop button goes 0.5 s after the answer", async (t) => {
    const game = await start(t);
    await spin(game, "loss");
    await game.until(() => sentOf(game, "SPIN").length === 1, { within: 3, every: 0 });
    assert.equal(await game.visible("Stop"), true);
    near(await game.timeUntil(async () => !(await game.visible("Stop")), { every: 0 }), 0.5, 0.05);
    await game.rest();
  });

  test("the reels land left to right, each 0.2 s after the one before", async (t) => {
    const game = await start(t);
    await spin(game, "loss");
    await game.until(() => sentOf(game, "SPIN").length === 1, { within: 3, every: 0 });
    const last = [0, 1, 2, 3, 4].map(() => ({ y: null, moved: 0 }));
    for (const started = game.time; game.time - started < 2.5; await game.step(1 / 60)) {
      for (let reel = 0; reel < 5; reel++) {
        const { y } = (await game.node(`Window/Reel${reel}`)).position;
        if (last[reel].y !== null && Math.abs(y - last[reel].y) > 0.5) last[reel].moved = game.time;
        last[reel].y = y;
      }
    }
    for (let reel = 1; reel < 5; reel++) near(last[reel].moved - last[reel - 1].moved, 0.2, 0.04);
  });

  test("the stop button pressed in its window lands the reels a frame apart, without the gaps", async (t) => {
    const game = await start(t);
    await spin(game, "loss");
    await game.until(() => sentOf(game, "SPIN").length === 1, { within: 3, every: 0 });
    await game.untilVisible("Stop", { within: 1 });
    await game.tap("Stop");
    const last = [0, 1, 2, 3, 4].map(() => ({ y: null, moved: 0 }));
    for (const started = game.time; game.time - started < 2; await game.step(1 / 60)) {
      for (let reel = 0; reel < 5; reel++) {
        const { y } = (await game.node(`Window/Reel${reel}`)).position;
        if (last[reel].y !== null && Math.abs(y - last[reel].y) > 0.5) last[reel].moved = game.time;
        last[reel].y = y;
      }
    }
    // One frame apart each, as in turbo, where a plain spin's are 0.2 s apart.
    for (let reel = 1; reel < 5; reel++) near(last[reel].moved - last[reel - 1].moved, 1 / 60, 0.01);
  });

  test("a turn of the paytable's page clicks, and so does one that finds no page", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    for (const arrow of ["PaytablePopup/Next", "PaytablePopup/Previous", "PaytablePopup/Previous"])
      assert.deepEqual(await clipsOf(game, () => game.tap(arrow)), ["click"], arrow);
  });

  test("a popup that opens by itself clicks as it opens, and its closing clicks too", async (t) => {
    const game = await start(t);
    const opened = await clipsOf(game, async () => {
      game.server.syncBalance(0.5);
      await game.untilVisible("LowBalancePopup", { within: 1 });
    });
    assert.deepEqual(opened, ["click"]);
    assert.deepEqual(await clipsOf(game, () => game.tap("LowBalancePopup/Ok")), ["click"]);
    assert.equal(await game.visible("LowBalancePopup"), false);
  });
});

describe("the suitcases' total and the belt's last second", () => {
  test("cases of 0.1 and 0.2 total 0.3, and after game over no other case takes a press", async (t) => {
    const game = await start(t);
    await spin(game, "belt of three suitcases");
    await game.untilVisible("SuitcaseBonus/BonusGame", { within: 10 });
    for (const [index, payload, text] of [
      [1, { payout: 1, winAmount: 0.1 }, "0.1"],
      [3, { payout: 2, winAmount: 0.2 }, "0.2"],
      [0, { payout: 0, winAmount: 0.3 }, "game over"],
    ]) {
      answerPick(game, payload);
      await game.until(() => game.tappable(`${suitcase(index)}/Pick`), { within: 3 });
      await game.tap(`${suitcase(index)}/Pick`);
      await game.untilVisible(`${suitcase(index)}/Text`, { within: 3 });
      assert.equal(await game.text(`${suitcase(index)}/Text`), text);
    }
    for (const seconds of [0, 0.5, 1]) {
      for (const index of [2, 4, 5])
        assert.equal(await game.tappable(`${suitcase(index)}/Pick`), false, `case ${index} at ${seconds} s`);
      await game.step(0.5);
    }
    await game.untilVisible("SuitcaseBonus/BonusGame/TotalWin", { within: 3 });
    await game.step(1);
    assert.equal(await game.text("SuitcaseBonus/BonusGame/TotalWin/Box/Amount"), "0.3");
    assert.equal(sentOf(game, "BONUS").length, 3);
    await game.untilHidden("SuitcaseBonus/BonusGame", { within: 5 });
    await game.rest();
  });
});

test("the server's ExitUser closes the link without a popup; the pings then go unanswered until the link is lost", async (t) => {
  // The third tick without a pong warns, the fifth loses the link.
  await checkExitUserDropsLink(await start(t), { lostWithin: 6 });
});

test("a scatter's pay turns its cameras off the lines too, a jackpot its passes, and an untriggered bonus leaves its bags still", async (t) => {
  const game = await start(t);
  const frame = async (reel, row) => (await cell(game, reel, row)).frame;
  rigSpin(game, (answer) => {
    answer.matrix = [
      ["10", "0", "1", "2", "11"],
      ["3", "0", "8", "2", "3"],
      ["1", "2", "3", "0", "10"],
    ];
    Object.assign(answer.payload, { winAmount: 1.5, wins: [] });
    answer.scatter = { amount: 1.5 };
    answer.jackpot = { isTriggered: true, amount: 5 };
  });
  await spin(game, "loss");
  await game.untilVisible("jackpot_Object", { within: 10 });
  // Frames move on only where the symbol animates: a symbol of 20 frames shows each for a sixth of a second, its first
  // for two.
  const before = [await frame(0, 0), await frame(4, 2), await frame(4, 0), await frame(2, 1)];
  await game.step(0.4);
  const after = [await frame(0, 0), await frame(4, 2), await frame(4, 0), await frame(2, 1)];
  assert.deepEqual(
    before.map((shown, index) => shown !== after[index]),
    [true, true, true, false],
    JSON.stringify({ before, after }),
  );
  await game.rest({ within: 20 });
});

describe("the switches at a new launch, a popup over the quit popup and auto spin's buttons", () => {
  test("the music and sound switches are not kept: a new launch starts with both on", async (t) => {
    const dataDir = t.temporaryFolder();
    const first = await launch(t, "SL_ZOKY", { dataDir, before: (server) => (server.balance = 1000) });
    await first.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Music", "SettingsPopup/Sound");
    assert.deepEqual(
      [(await first.node("SettingsPopup/Music")).on, (await first.node("SettingsPopup/Sound")).on],
      [false, false],
    );
    await first.step(0.2);
    await first.close();
    const again = await launch(t, "SL_ZOKY", { dataDir, before: (server) => (server.balance = 1000) });
    await again.tapThrough("MenuOpen", "Menu/Settings");
    assert.deepEqual(
      [(await again.node("SettingsPopup/Music")).on, (await again.node("SettingsPopup/Sound")).on],
      [true, true],
    );
  });

  test("the low balance opens over the quit popup and leaves it open beneath; its close takes the backdrop", async (t) => {
    const game = await start(t);
    await game.tap("GameExit_Button");
    await game.untilVisible("QuitPopup");
    game.server.syncBalance(0.5);
    await game.untilVisible("LowBalancePopup");
    assert.equal(await game.visible("QuitPopup"), true, "the quit popup stays under it");
    await game.tap("LowBalancePopup/Ok");
    await game.frames(2);
    assert.deepEqual([await game.visible("QuitPopup"), await game.visible("Popups/Backdrop")], [true, false]);
  });

  test("auto spin shows its stop at once and leaves the other buttons to its first spin", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { delay: 500, times: 1 });
    await game.tap("AutoSpin");
    assert.deepEqual([await game.visible("AutoSpinStop"), await game.visible("AutoSpin")], [true, false]);
    await game.step(0.3);
    assert.equal((await game.node("BetPlus")).interactable, false, "the spin takes the bet away");
    await game.tap("AutoSpinStop");
    await game.rest();
    assert.equal((await game.node("BetPlus")).interactable, true);
  });
});

test("turbo switched on plays its button's frames, and switched off puts its own picture back", async (t) => {
  const game = await start(t);
  const icon = () => game.node("Turbo/Content/Icon");
  const { sprite } = await icon();
  assert.equal((await icon()).frame, -1);
  await game.tap("Turbo");
  await game.step(0.3);
  const first = (await icon()).frame;
  await game.step(0.2);
  assert.ok(first >= 0 && (await icon()).frame !== first, "its frames run");
  await game.tap("Turbo");
  await game.frames(1);
  assert.deepEqual([(await icon()).frame, (await icon()).sprite], [-1, sprite]);
});

describe("the lounge's clicks", () => {
  test("the menu both ways, a bet step and auto spin's stop each click once", async (t) => {
    const game = await start(t);
    const heard = (play) => clipsOf(game, play, { frames: 2 });
    assert.deepEqual(await heard(() => game.tap("MenuOpen")), ["click"], "menu open");
    await game.step(0.5);
    assert.deepEqual(await heard(() => game.tap("MenuClose")), ["click"], "menu closed");
    await game.step(0.5);
    assert.deepEqual(await heard(() => game.tap("BetPlus")), ["click"], "bet step");
    assert.deepEqual(await heard(() => game.tap("BetMinus")), ["click"], "bet step back");
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.step(0.5);
    const autoStop = await heard(() => game.tap("AutoSpinStop"));
    assert.deepEqual(
      autoStop.filter((clip) => clip === "click"),
      ["click"],
      `auto spin's stop: ${autoStop.join()}`,
    );
    await game.rest();
  });
});

test("details: a second hand-off closes the first link before it opens its own, and the game plays on the new one", async (t) => {
  const game = await start(t);
  const { sockets } = await game.statistics();
  await game.handOffAgain();
  await game.until(() => game.server.received("connect /playground").length === 2, { within: 3 });
  await game.step(1);
  assert.equal((await game.statistics()).sockets, sockets, "one link for the game, as before");
  assert.equal(await game.visible("DisconnectPopup"), false);
  await spin(game, "loss");
  await game.rest();
  await game.checkBalance();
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

test("details: a later init's line table gives a win's cells, while its line object stays as the first init drew it", async (t) => {
  await laterInitLightsItsCells(await start(t), { drawn: "SceneLines/Line2" });
});
