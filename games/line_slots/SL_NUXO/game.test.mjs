import {
  checkBonusAndGambleExits,
  checkExitLog,
  checkGambleTableOverFrame,
  checkLevelSliders,
  checkNoticesAndExpiredSession,
  checkPopupButtons,
  checkQuietLinkLog,
  checkSilentAutoStop,
  checkSilentPageTurns,
  checkSilentServer,
  checkTurnTimes,
  editPick,
  fromButton,
  isPlaying,
  litCells,
  near,
  paytableOfLaterInit,
  sentOf,
  spin,
  timeToHide,
} from "../../../kit/line_slot/player.mjs";
import { describe } from "node:test";
import { assert, LANDSCAPE, launch, ODD_WINDOWS, PORTRAIT, test } from "../../../tests/support/game.mjs";
import { checkClearOf, checkEdgeScenery } from "../../../kit/widgets/testing.mjs";
import {
  checkAutoSpinPacing,
  checkHandOffWithoutRecord,
  checkPaytableRewinds,
  closesAMinuteAway,
  drawnLines,
  focusWhilePausedIsNoReturn,
  laterInitLightsItsCells,
  debitAfterLaterInit,
} from "../../../kit/line_slot/scenarios.mjs";
import server from "./server.mjs";

const start = (t, balance = 1000) => launch(t, "SL_NUXO", { before: (stand) => (stand.balance = balance) });
const lines = server.init({ player: {} }).gameData.lines;
const coconut = (index) => `CoconutBonus/BonusGame/Yard/Coconut${index}`;
const card = (index) => `GambleGame/Table/Cards/Player/Card${index}`;
const cardsPickable = (game) => game.tappable(`${card(0)}/Pick`);

test("a spin sends betIndex, Event and index; bets read in the general form, money in three decimals", async (t) => {
  const game = await start(t);
  assert.equal(await game.text("LineBet/Value"), "0.1");
  assert.equal(await game.text("TotalBet/Value"), "0.9");
  assert.equal(await game.text("Balance/Value"), "1000.000");
  assert.equal(await game.text("Win/Value"), "0.000");
  await game.play("loss");
  assert.equal(sentOf(game, "SPIN").at(-1), '{"type":"SPIN","payload":{"betIndex":0,"Event":"","index":0}}');
  assert.equal(await game.tappable("Gamble"), false);

  // The bet wraps both ways.
  await game.tap("BetMinus");
  assert.equal(await game.text("LineBet/Value"), "2");
  assert.equal(await game.text("TotalBet/Value"), "18");
  await game.tap("BetPlus");
  assert.equal(await game.text("LineBet/Value"), "0.1");
  await game.checkBalance();
});

test('the paytable: each line "x - " and a multiplier, a zero pay a blank line; four pages that turn round', async (t) => {
  const game = await start(t);
  await game.tap("Info_button");
  await game.untilVisible("PaytablePopup");
  assert.equal(await game.text("Pays0/Text"), "x - 20x\nx - 8x\nx - 3x");
  const page = async () => {
    for (let index = 0; index < 4; index++) if (await game.visible(`PaytablePopup/Pages/Page${index}`)) return index;
    return -1;
  };
  assert.equal(await page(), 0);
  await game.tap("PaytablePopup/Previous");
  assert.equal(await page(), 3);
  assert.match(await game.text("PaytablePopup/Pages/Page3/Heading"), /COCONUT GROVE/);
  await game.tapThrough("PaytablePopup/Next", "PaytablePopup/Next");
  assert.equal(await page(), 1);
  // The coconut pays nothing for five: its text starts with a line break.
  assert.equal(await game.text("Pays7/Text"), "\nx - 50x\nx - 20x");
  await game.tap("PaytablePopup/Next");
  assert.match(await game.text("AboutBONUS"), /drums/);
  assert.match(await game.text("AboutWILD"), /gorilla/);
});

test("no menu panel: the paytable and the settings open from buttons of their own, each with one click", async (t) => {
  const game = await start(t);
  await checkPopupButtons(game, [
    ["Info_button", "PaytablePopup"],
    ["Setting_button", "SettingsPopup"],
  ]);
  // Each window is measured once the turn that a tall one brings has ended, a second and a half on.
  for (const [width, height] of [LANDSCAPE, PORTRAIT, ...Object.values(ODD_WINDOWS)]) {
    await game.resize(width, height);
    await game.step(2);
    assert.equal(await game.visible("MenuOpen"), false, `${width}x${height}: a menu`);
    assert.deepEqual(await game.offscreen(), [], `${width}x${height}`);
    for (const button of ["Info_button", "Setting_button", "GameExit_Button"])
      assert.equal(await game.tappable(button), true, `${width}x${height}: ${button}`);
  }
  // Beside the gamble that a win offers, both stand clear of it and can be tapped.
  await game.resize(...LANDSCAPE);
  await game.play("one line");
  await checkClearOf(game, ["Gamble"], ["Info_button", "Setting_button"], [LANDSCAPE, [1280, 720], ODD_WINDOWS.tablet]);
  await game.tap("Info_button");
  await game.untilVisible("PaytablePopup");
});

test("the paytable's arrows turn its pages silently, either way round", async (t) => {
  const turns = ["PaytablePopup/Previous", "PaytablePopup/Next"];
  await checkSilentPageTurns(await start(t), { first: "PaytablePopup/Pages/Page0", turns, open: ["Info_button"] });
});

test("a win lights the reels that its positions name on its line's rows, and no popup opens even at 50 x", async (t) => {
  const game = await start(t);
  const line = 3;
  game.server.fault("SPIN", { edit: (answer) => (answer.payload.wins = [{ line, positions: [1, 2, 3] }]), times: 1 });
  await spin(game, "one line");
  // The reels are heard until the last has landed, and the lines come at once, without a sound of their own.
  const reelsHeard = async () => (await game.playing()).some(({ clip }) => clip === "spin-loop");
  assert.ok(await reelsHeard());
  await game.until(async () => !(await reelsHeard()), { within: 10 });
  const silentFrom = game.sounds.length;
  near(await game.timeUntil(async () => (await litCells(game)).length > 0), 0, 0.05);
  assert.deepEqual(game.sounds.slice(silentFrom), []);
  const expected = [1, 2, 3].map((reel) => `${lines[line][reel]},${reel}`).sort();
  assert.deepEqual((await litCells(game)).sort(), expected);
  await game.rest();
  assert.equal(await game.tappable("Gamble"), true);

  await spin(game, "mega win");
  const popup = await game.timeUntil(() => game.visible("WinPopup"), { within: 8 }).catch(() => null);
  assert.equal(popup, null);
  await game.rest();
  assert.ok(Number(await game.text("Win/Value")) >= 0.9 * 20);
  await game.checkBalance();
});

test("coconuts: a tap waits under the cover, prizes show in two decimals, GAME OVER ends it 2 s later", async (t) => {
  const game = await start(t);
  await spin(game, "coconuts, then nothing");
  await game.untilVisible("CoconutBonus/BonusGame", { within: 10 });
  assert.equal(await game.text("CoconutBonus/BonusGame/Yard/Total/Amount"), "0");

  game.server.fault("BONUS", {
    edit: (answer) => Object.assign(answer.payload, { payout: 2, winAmount: 1.5 }),
    delay: 1000,
    times: 1,
  });
  await game.tap(`${coconut(4)}/Pick`);
  assert.equal(sentOf(game, "BONUS").at(-1), '{"type":"BONUS","payload":{"betIndex":0,"Event":"tap","index":4}}');
  await game.step(0.5);
  assert.equal(await game.visible("CoconutBonus/BonusGame/Yard/Cover"), true);
  await game.screenshot(t.shot("nuxo-cover.png"));
  await game.untilVisible(`${coconut(4)}/Text`);
  assert.equal(await game.visible("CoconutBonus/BonusGame/Yard/Cover"), false);
  assert.equal(await game.text(`${coconut(4)}/Text`), "1.50");

  editPick(game, { payout: 3, winAmount: 2.25 });
  await game.until(() => game.tappable(`${coconut(0)}/Pick`));
  // The opened coconut takes no second tap.
  assert.equal(await game.tappable(`${coconut(4)}/Pick`), false);
  await game.tap(`${coconut(0)}/Pick`);
  await game.untilVisible(`${coconut(0)}/Text`);
  assert.equal(await game.text(`${coconut(0)}/Text`), "2.25");
  assert.equal(await game.text("CoconutBonus/BonusGame/Yard/Total/Amount"), "3.75");
  assert.equal(sentOf(game, "BONUS").length, 2);
  await game.screenshot(t.shot("nuxo-coconuts.png"));

  game.server.fault("BONUS", {
    edit: (answer) => {
      answer.payload = { payout: 0, winAmount: 9.125 };
      answer.player.balance = 1234.5;
    },
    times: 1,
  });
  await game.until(() => game.tappable(`${coconut(7)}/Pick`));
  await game.tap(`${coconut(7)}/Pick`);
  await game.until(async () => (await game.text(`${coconut(7)}/Text`)) === "GAME OVER");
  assert.equal(await game.text("CoconutBonus/BonusGame/Yard/Total/Amount"), "3.75");
  assert.equal(await game.tappable(`${coconut(1)}/Pick`), false);
  near(await timeToHide(game, "CoconutBonus/BonusGame"), 2, 0.1);
  // The last answer's balance and win, not the client's total.
  assert.equal(await game.text("Balance/Value"), "1234.500");
  assert.equal(await game.text("Win/Value"), "9.125");
  await game.rest();
  assert.equal(await game.tappable("Gamble"), true);
});

test("a paytable open as the grove opens is closed first", async (t) => {
  const game = await start(t);
  game.server.force("coconuts, then nothing");
  await game.tapThrough("Spin", "Info_button");
  await game.untilVisible("PaytablePopup");
  await game.untilVisible("CoconutBonus/BonusGame", { within: 10 });
  assert.equal(await game.visible("PaytablePopup"), false);
  assert.equal(await game.tappable(`${coconut(2)}/Pick`), true);
});

test("a first coconut without a prize ends the bonus; the next bonus starts closed with a total of 0", async (t) => {
  const game = await start(t);
  await spin(game, "empty coconut");
  await game.untilVisible("CoconutBonus/BonusGame", { within: 10 });
  await game.tap(`${coconut(2)}/Pick`);
  await game.until(async () => (await game.text(`${coconut(2)}/Text`)) === "GAME OVER");
  // A coconut of nothing cracks dry.
  assert.match((await game.node(`${coconut(2)}/Opened`)).sprite, /^coconut-empty/);
  assert.equal(await game.text("CoconutBonus/BonusGame/Yard/Total/Amount"), "0.00");
  await game.untilHidden("CoconutBonus/BonusGame");
  await game.rest();

  await spin(game, "coconuts, then nothing");
  await game.untilVisible("CoconutBonus/BonusGame", { within: 10 });
  assert.equal(await game.text("CoconutBonus/BonusGame/Yard/Total/Amount"), "0");
  assert.equal(await game.visible(`${coconut(2)}/Text`), false);
  assert.equal(await game.tappable(`${coconut(2)}/Pick`), true);
  for (let index = 0; (await game.visible("CoconutBonus/BonusGame")) && index < 8; index++) {
    await game.until(
      async () => (await game.tappable(`${coconut(index)}/Pick`)) || !(await game.visible("CoconutBonus/BonusGame")),
    );
    if (await game.visible("CoconutBonus/BonusGame")) await game.tap(`${coconut(index)}/Pick`);
    await game.until(
      async () => (await game.visible(`${coconut(index)}/Text`)) || !(await game.visible("CoconutBonus/BonusGame")),
    );
    // Every coconut with a prize cracks on its milk.
    if ((await game.visible(`${coconut(index)}/Text`)) && (await game.text(`${coconut(index)}/Text`)) !== "GAME OVER")
      assert.match((await game.node(`${coconut(index)}/Opened`)).sprite, /^coconut-open/);
  }
  await game.untilHidden("CoconutBonus/BonusGame", { within: 5 });
  await game.rest();
  await game.checkBalance();
});

test("the gamble opens without waiting for init; the bar fills, then 1 s; the pick shakes until its draw", async (t) => {
  const game = await start(t);
  await spin(game, "gamble won");
  await game.rest();
  const win = Number(await game.text("Win/Value"));
  // Neither answer comes soon: the init's comes while the draw still waits.
  game.server.fault("GAMBLE", { delay: 3000, times: 2 });
  await game.tap("Gamble");
  assert.equal(sentOf(game, "GAMBLE").at(-1), '{"type":"GAMBLE","payload":{"betIndex":0,"Event":"init","index":0}}');
  await game.step(0.45);
  const { fill } = await game.node("GambleGame/Table/Cards/Loading/Bar/Fill");
  assert.ok(fill > 0.3 && fill < 0.6, `the bar fills: ${fill}`);
  near(await game.timeUntil(() => cardsPickable(game)), 1.9 - 0.45, 0.15);
  await game.screenshot(t.shot("nuxo-gamble-cards.png"));

  await game.tap(`${card(1)}/Pick`);
  assert.equal(sentOf(game, "GAMBLE").at(-1), '{"type":"GAMBLE","payload":{"betIndex":0,"Event":"draw","index":0}}');
  assert.equal(await cardsPickable(game), false);
  // The init's answer arrives first and is not taken for the draw's.
  await game.step(1.5);
  assert.notEqual((await game.node(`${card(1)}/Card`)).rotation, 0);
  assert.equal(await game.text("GambleGame/Table/Outcome"), "0");
  await game.step(0.5);
  assert.notEqual((await game.node(`${card(1)}/Card`)).rotation, 0);
  await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
  assert.equal(await game.text("GambleGame/Table/Outcome"), `YOU WIN\n${win * 2}`);
  await game.step(1);
  await game.screenshot(t.shot("nuxo-gamble-won.png"));

  // Doubling again asks no init and keeps the outcome until the reveal.
  await game.tap("GambleGame/Table/GambleEnd/Double");
  assert.equal(await game.text("GambleGame/Table/Outcome"), `YOU WIN\n${win * 2}`);
  await game.until(() => cardsPickable(game));
  await game.tap(`${card(3)}/Pick`);
  await game.untilVisible("GambleGame/Table/GambleEnd");
  assert.equal(sentOf(game, "GAMBLE").filter((text) => text.includes('"init"')).length, 1);

  await game.tap("GambleGame/Table/GambleEnd/Collect");
  assert.equal(await game.text("Win/Value"), (win * 4).toFixed(3));
  await game.until(async () => (await game.shownBalance()) === game.server.balance);
  assert.ok(sentOf(game, "GAMBLE").at(-1).includes('"Event":"collect"'));
  await game.rest();
  await game.checkBalance();
});

test("a lost draw closes the table 3 s after the reveal, asking nothing, with the draw's balance and win", async (t) => {
  const game = await start(t);
  await spin(game, "gamble lost");
  await game.rest();
  await game.tap("Gamble");
  await game.until(() => cardsPickable(game));
  await game.tap(`${card(0)}/Pick`);
  await game.until(async () => (await game.text("GambleGame/Table/Outcome")) === "YOU LOSE\n0");
  await game.step(1);
  await game.screenshot(t.shot("nuxo-gamble-lost.png"));
  // The cards not picked take the first spare face, then the second for each later one.
  const faces = [(await game.node("GambleGame/Table/Cards/Dealer/Card")).sprite];
  for (let index = 0; index < 4; index++) faces.push((await game.node(`${card(index)}/Card`)).sprite);
  assert.equal(faces[3], faces[4], "the later cards show the second spare");
  assert.equal(new Set(faces.slice(0, 4)).size, 4, `the table shows a card twice: ${faces}`);
  near(await timeToHide(game, "GambleGame"), 2, 0.1);
  assert.equal(sentOf(game, "GAMBLE").length, 2);
  assert.equal(await game.text("Win/Value"), "0.000");
  assert.equal(await game.tappable("Gamble"), false);
  await game.play("loss");
  await game.checkBalance();
});

test("the picked card stays ringed through the reveal, and a doubled table opens with none ringed", async (t) => {
  const game = await start(t);
  const ringed = async () => {
    const shown = [];
    for (let index = 0; index < 4; index++) if (await game.visible(`${card(index)}/Chosen`)) shown.push(index);
    return shown;
  };
  await spin(game, "gamble won");
  await game.rest();
  await game.tap("Gamble");
  await game.until(() => cardsPickable(game));
  assert.deepEqual(await ringed(), []);
  await game.tap(`${card(2)}/Pick`);
  await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
  await game.step(1);
  assert.deepEqual(await ringed(), [2]);
  await game.screenshot(t.shot("nuxo-gamble-picked.png"));
  await game.tap("GambleGame/Table/GambleEnd/Double");
  await game.until(() => cardsPickable(game));
  assert.deepEqual(await ringed(), []);
});

test("an unusable coconut or draw ends it with the server's balance; ExitUser leaves for the lobby once", async (t) => {
  const game = await start(t);
  await spin(game, "coconuts, then nothing");
  await game.untilVisible("CoconutBonus/BonusGame", { within: 10 });
  game.server.fault("BONUS", { edit: (answer) => delete answer.payload.payout, times: 1 });
  await game.tap(`${coconut(1)}/Pick`);
  await game.untilHidden("CoconutBonus/BonusGame");
  await game.rest();
  game.takeFaults();

  await spin(game, "gamble won");
  await game.rest();
  await game.tap("Gamble");
  await game.until(() => cardsPickable(game));
  game.server.fault("GAMBLE", { edit: (answer) => delete answer.payload.playerWon, times: 1 });
  await game.tap(`${card(2)}/Pick`);
  await game.untilHidden("GambleGame");
  game.takeFaults();
  await game.rest();
  await game.play("loss");
  await game.checkBalance();

  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.tap("GameExit_Button");
  await game.untilLeft();
});

test("auto spin's stop button ends it without a click, after the round under way", async (t) => {
  await checkSilentAutoStop(await start(t));
});

test("turbo keeps its button's colour, on and off", async (t) => {
  const game = await start(t);
  const colour = async () => (await game.node("Turbo/Content/Icon")).color;
  const shown = [await colour()];
  for (let press = 0; press < 2; press++) {
    await game.tap("Turbo");
    await game.step(0.2);
    shown.push(await colour());
  }
  assert.deepEqual(shown, Array(3).fill(shown[0]));
});

test("music, sound and button clicks follow their own sliders, and a slider at nothing silences its group", async (t) => {
  await checkLevelSliders(await start(t), {
    levels: [0.5, 1],
    open: ["Setting_button"],
    close: ["SettingsPopup/Close"],
  });
});

test("the coconuts and the gamble each have a way out of their own, which asks first", async (t) => {
  await checkBonusAndGambleExits(() => start(t), {
    outcome: "coconuts, then nothing",
    screen: "CoconutBonus/BonusGame",
  });
});

test("each hand-off is logged without its token, and the exit without a word", async (t) => {
  const game = await start(t);
  const lines = () => game.log.map(({ text }) => text);
  assert.ok(
    lines().some((text) =>
      /^\[SocketIOManager\] ReceiveAuthToken called - URL: \S+, NameSpace: playground$/.test(text),
    ),
  );
  const from = game.log.length;
  const { cookie } = await game.handOffAgain({ nameSpace: "playground" });
  await game.until(() => game.log.slice(from).some(({ text }) => text.includes('"initData"')), { within: 5 });
  const handOff = game.log.slice(from).map(({ text }) => text);
  assert.equal(handOff[0], "[SocketIOManager] Received authentication data.");
  assert.ok(handOff.every((text) => !text.includes(cookie)));
  await checkExitLog(game, { unlogged: ["Closing Socket", "Waiting for socket to close", "Socket Closed"] });
});

test("the link logs a true socket state; neither its connect, set-up, a pushed balance nor the background's limit", async (t) => {
  const game = await start(t);
  await checkQuietLinkLog(game, { told: ["my state is True"], untold: ["Connected to server"] });
});

test("the palm and the coconut stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_NUXO"), { selector: "Scenery" });
});

test("the gamble's table hides the whole reel frame", async (t) => {
  await checkGambleTableOverFrame(await launch(t, "SL_NUXO"));
});

describe("the stake, the balance, turbo, the grove, the gamble and the link, at their edges", () => {
  test("the stake counts down in three decimals over 0.8 s, once the five reels have started", async (t) => {
    const game = await start(t);
    await spin(game, "loss");
    await game.step(0.45);
    assert.equal(await game.text("Balance/Value"), "1000.000");
    await game.step(0.45);
    const midway = await game.text("Balance/Value");
    assert.match(midway, /^\d+\.\d{3}$/);
    assert.ok(Number(midway) < 1000 && Number(midway) > 999.1, midway);
    near(await game.timeUntil(async () => (await game.text("Balance/Value")) === "999.100"), 0.4, 0.1);
    await game.rest();
    await game.checkBalance();
  });

  test("a pushed balance below the bet puts the paytable away for the low-balance popup", async (t) => {
    const game = await start(t);
    await game.tap("Info_button");
    await game.untilVisible("PaytablePopup");
    game.server.syncBalance(0.5);
    await game.step(0.2);
    assert.equal(await game.text("Balance/Value"), "0.500");
    assert.equal(await game.visible("LowBalancePopup"), true);
    assert.equal(await game.visible("PaytablePopup"), false);
  });

  test("a balance below the bet opens the low-balance popup at entry, and a spin then sends nothing", async (t) => {
    const game = await start(t, 0.5);
    await game.untilVisible("LowBalancePopup", { within: 2 });
    await game.tap("LowBalancePopup/Ok");
    await game.untilHidden("LowBalancePopup");
    await game.tap("Spin");
    await game.untilVisible("LowBalancePopup", { within: 1 });
    await game.step(1.5);
    assert.equal(sentOf(game, "SPIN").length, 0);
    assert.equal(await game.text("Balance/Value"), "0.500");
  });

  test("with turbo the first reel stops 0.1 s after the answer, and each next one 0.2 s later", async (t) => {
    const game = await start(t);
    const isTurning = async (reel) => (await game.node(`Window/Reel${reel}`)).position.y > 500;
    await game.tap("Turbo");
    await spin(game, "loss");
    await game.until(() => sentOf(game, "SPIN").length === 1);
    assert.equal(await game.visible("Stop"), false);
    near(await game.timeUntil(async () => !(await isTurning(0))), 0.1, 0.03);
    near(await game.timeUntil(async () => !(await isTurning(4))), 0.8, 0.03);
    await game.rest();
  });

  test("a later init rebuilds only the paytable: a lone pay, no pay, and a bonus named in small letters", async (t) => {
    const game = await start(t);
    const edit = (init) => {
      const { symbols } = init.uiData.paylines;
      symbols[0].multiplier = [100, 0, 0];
      symbols[1].multiplier = [0, 0, 0];
      symbols[8].name = "bonus";
      symbols[8].description = "Drums now open it.";
    };
    await paytableOfLaterInit(game, server, edit, { open: ["Info_button"] });
    assert.equal(await game.text("Pays0/Text"), "x - 100x");
    assert.equal(await game.text("Pays1/Text"), "");
    await game.tapThrough("PaytablePopup/Next", "PaytablePopup/Next");
    assert.equal(await game.text("AboutBONUS"), "Drums now open it.");
    assert.equal(await game.text("Balance/Value"), "1000.000");
  });

  test("a bonus that ends on a win of 0 offers no gamble, though the spin had won", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = 4.5), times: 1 });
    await spin(game, "empty coconut");
    await game.untilVisible("CoconutBonus/BonusGame", { within: 10 });
    await game.tap(`${coconut(3)}/Pick`);
    await game.untilHidden("CoconutBonus/BonusGame", { within: 6 });
    await game.rest();
    assert.equal(await game.text("Win/Value"), "0.000");
    assert.equal(await game.tappable("Gamble"), false);
  });

  test("coconuts: a prize is heard as it shows, GAME OVER with the loss, and the grove has its own music", async (t) => {
    const game = await start(t);
    await spin(game, "coconuts, then nothing");
    await game.untilVisible("CoconutBonus/BonusGame", { within: 10 });
    assert.ok(await isPlaying(game, "bonus-music"));
    editPick(game, { payout: 2, winAmount: 3 });
    const from = game.sounds.length;
    await game.tap(`${coconut(5)}/Pick`);
    await game.untilVisible(`${coconut(5)}/Text`);
    assert.equal(await game.text(`${coconut(5)}/Text`), "3.00");
    assert.equal(await game.text("CoconutBonus/BonusGame/Yard/Total/Amount"), "3.00");
    assert.ok(game.sounds.slice(from).some(({ clip }) => clip === "fanfare"));
    game.server.fault("BONUS", { edit: (answer) => (answer.payload = { payout: 0, winAmount: 3 }), times: 1 });
    await game.until(() => game.tappable(`${coconut(6)}/Pick`));
    const lost = game.sounds.length;
    await game.tap(`${coconut(6)}/Pick`);
    await game.until(async () => (await game.text(`${coconut(6)}/Text`)) === "GAME OVER");
    assert.ok(game.sounds.slice(lost).some(({ clip }) => clip === "lose"));
    await game.untilHidden("CoconutBonus/BonusGame");
    await game.step(0.5);
    assert.equal(await isPlaying(game, "bonus-music"), false);
  });

  test("the gamble's offer swells to 1.18 in 1 s and back, and auto spin's wins offer none", async (t) => {
    const game = await start(t);
    await spin(game, "one line");
    await game.until(() => game.tappable("Gamble"), { within: 10 });
    const small = (await game.node("Gamble")).scale.x;
    await game.step(1);
    near((await game.node("Gamble")).scale.x / small, 1.18, 0.03);
    await game.step(1);
    near((await game.node("Gamble")).scale.x / small, 1, 0.03);

    // A win in auto spin offers nothing in the pause before the next round.
    game.server.force("one line");
    game.server.force("loss");
    await game.tap("AutoSpin");
    let offered = false;
    await game.until(
      async () => {
        offered ||= await game.tappable("Gamble");
        return sentOf(game, "SPIN").length === 3;
      },
      { within: 10, every: 1 / 30 },
    );
    assert.equal(offered, false);
    await game.tap("AutoSpinStop");
    await game.rest();
  });

  test("a collect shows the last draw's balance and win at once, then the collect answer's", async (t) => {
    const game = await start(t);
    await spin(game, "gamble won");
    await game.rest();
    await game.tap("Gamble");
    await game.until(() => cardsPickable(game));
    game.server.fault("GAMBLE", {
      edit: (answer) => {
        answer.payload.winAmount = 6.25;
        answer.player.balance = 900.5;
      },
      times: 1,
    });
    await game.tap(`${card(0)}/Pick`);
    await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
    game.server.fault("GAMBLE", {
      edit: (answer) => {
        answer.payload.winAmount = 7.125;
        answer.player.balance = 777.75;
      },
      delay: 2000,
      times: 1,
    });
    await game.tap("GambleGame/Table/GambleEnd/Collect");
    await game.step(0.1);
    assert.equal(await game.text("Balance/Value"), "900.500");
    assert.equal(await game.text("Win/Value"), "6.250");
    await game.until(async () => (await game.text("Balance/Value")) === "777.750", { within: 3 });
    assert.equal(await game.text("Win/Value"), "7.125");
  });

  test("a lost draw shows its answer's balance when the table closes", async (t) => {
    const game = await start(t);
    await spin(game, "gamble lost");
    await game.rest();
    await game.tap("Gamble");
    await game.until(() => cardsPickable(game));
    game.server.fault("GAMBLE", { edit: (answer) => (answer.player.balance = 555.25), times: 1 });
    await game.tap(`${card(1)}/Pick`);
    await game.until(async () => (await game.text("GambleGame/Table/Outcome")) === "YOU LOSE\n0");
    await game.step(2.5);
    assert.notEqual(await game.text("Balance/Value"), "555.250");
    await game.untilHidden("GambleGame", { within: 1 });
    assert.equal(await game.text("Balance/Value"), "555.250");
  });

  test("59 s in the background keeps the game; 60 s closes it on the return", async (t) => {
    await closesAMinuteAway(await start(t));
  });

  test("the stop button stops every reel at once, at the next tenth of a second", async (t) => {
    const game = await start(t);
    const isTurning = async (reel) => (await game.node(`Window/Reel${reel}`)).position.y > 500;
    await spin(game, "loss");
    await game.until(() => sentOf(game, "SPIN").length === 1);
    await game.step(0.15);
    assert.equal(await isTurning(0), true);
    await game.tap("Stop");
    const first = await game.timeUntil(async () => !(await isTurning(0)));
    assert.ok(first <= 0.1, `the first reel stops ${first} s after the stop`);
    // A frame a reel, not the 0.2 s between them of a spin left alone.
    const last = await game.timeUntil(async () => !(await isTurning(4)));
    assert.ok(last < 0.1, `the last reel stops ${last} s after the first`);
    await game.rest();
    await game.checkBalance();
  });

  test("the disconnection popup closes the low-balance popup and the paytable first", async (t) => {
    const game = await start(t, 0.5);
    await game.untilVisible("LowBalancePopup", { within: 2 });
    game.server.drop();
    await game.untilVisible("DisconnectPopup", { within: 2 });
    assert.equal(await game.visible("LowBalancePopup"), false);
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
  });

  test("unanswered pings: the reconnection popup at the third, the disconnection popup at the fifth", async (t) => {
    await checkSilentServer(await start(t));
  });

  test("the spin is asked for once the five reels have started, and in auto spin a win holds its lines 1.2 s and then pauses 1.2 s, not 0.2 s", async (t) => {
    await checkAutoSpinPacing(await start(t), { winOutlastsLoss: 1.2 + 1.2 - 0.2 });
  });

  test("the paytable opens at its first page again, wherever it was closed", async (t) => {
    await checkPaytableRewinds(await start(t), {
      pages: 4,
      page: (index) => `PaytablePopup/Pages/Page${index}`,
      ...fromButton("Info_button", "PaytablePopup"),
    });
  });

  test("a portrait size turns the screen 1 s later over 0.5 s, unlogged; an empty one asks nothing, a bad one is warned of", async (t) => {
    const game = await start(t);
    await checkTurnTimes(game, { wait: 1, seconds: 0.5 });
    const rotation = async () => Math.abs((await game.node("OC/Stage")).rotation);
    const warnings = () => game.log.filter(({ level }) => level === "warning").length;
    const warned = warnings();
    // An empty size neither warns nor takes the place of the size still waiting.
    await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
    await game.step(0.5);
    await game.member("OrientationChange", "SwitchDisplay", "");
    await game.step(0.5 + 0.5 + 0.1);
    near(await rotation(), 90, 0.5);
    assert.equal(warnings(), warned);
    await game.member("OrientationChange", "SwitchDisplay", "wide,tall");
    await game.step(1.1);
    assert.equal(warnings(), warned + 1);
    near(await rotation(), 90, 0.5);
    game.takeFaults();
  });

  test("pointing at a line button shows its line beside a win's, and leaving it keeps the win's", async (t) => {
    const game = await start(t);
    const shown = () => drawnLines(game, 9);
    await game.hover("LineButton6");
    assert.deepEqual(await shown(), [6]);
    await game.hover("Spin");
    assert.deepEqual(await shown(), []);
    game.server.fault("SPIN", {
      edit: (answer) => (answer.payload.wins = [{ line: 3, positions: [0, 1, 2] }]),
      times: 1,
    });
    await spin(game, "one line");
    await game.rest();
    assert.deepEqual(await shown(), [4]);
    await game.hover("LineButton6");
    assert.deepEqual(await shown(), [4, 6]);
    await game.hover("Spin");
    assert.deepEqual(await shown(), [4]);
  });

  test("focus found again while still paused is no return: 60 s from the pause the link is closed as the game comes back", async (t) => {
    await focusWhilePausedIsNoReturn(await start(t));
  });

  test("a hand-off text that holds no record is let be, and the link plays on", async (t) => {
    await checkHandOffWithoutRecord(await start(t), ["[SocketIOManager] Received authentication data."]);
  });
});

describe("the opening grid, two lines' hold and the grove's wait", () => {
  test("the opening grid animates all fifteen cells, and the first spin stills them", async (t) => {
    const game = await start(t);
    await game.rest();
    const moving = async () => {
      const frames = [];
      for (let reel = 0; reel < 5; reel++)
        for (let row = 0; row < 3; row++) frames.push((await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).frame);
      return frames;
    };
    const first = await moving();
    // A symbol of 30 frames shows each for a quarter of a second, its first for two.
    await game.step(0.6);
    const later = await moving();
    assert.ok(
      later.every((frame, index) => frame >= 0 && frame !== first[index]),
      `${first} / ${later}`,
    );
    await spin(game, "loss");
    const stilled = await moving();
    await game.step(0.3);
    assert.deepEqual(await moving(), stilled, "no cell moves on");
    await game.rest();
  });

  test("two winning lines end the round 1.2 s after the second shows", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", {
      edit: (answer) =>
        (answer.payload.wins = [
          { line: 0, positions: [0, 1, 2] },
          { line: 1, positions: [0, 1, 2] },
        ]),
      times: 1,
    });
    await spin(game, "one line");
    await game.until(async () => (await drawnLines(game, 9)).length === 2, { within: 10, every: 0 });
    near(await game.timeUntil(() => game.tappable("Spin")), 1.2, 0.05);
  });

  test("the grove opens 0.6 s after the last reel has settled, when no line won", async (t) => {
    const game = await start(t);
    const isTurning = async (reel) => (await game.node(`Window/Reel${reel}`)).position.y > 500;
    game.server.fault("SPIN", {
      edit: (answer) => Object.assign(answer.payload, { winAmount: 0, wins: [] }),
      times: 1,
    });
    await spin(game, "coconuts, then nothing");
    await game.until(() => sentOf(game, "SPIN").length === 1);
    await game.until(async () => !(await isTurning(4)), { within: 5, every: 0 });
    // Its landing takes 0.5 s.
    near(await game.timeUntil(() => game.visible("CoconutBonus/BonusGame"), { within: 5 }), 0.5 + 0.6, 0.05);
  });
});

describe("what the round leaves unsaid, and the grove's own waits", () => {
  const heardIn = async (game, what) => {
    const from = game.sounds.length;
    await what();
    return game.sounds.slice(from).map(({ clip }) => clip);
  };

  test("a line win plays no win sound, and the maximum bet clicks without a look at the balance", async (t) => {
    const game = await start(t, 1);
    if (await game.visible("LowBalancePopup")) await game.tap("LowBalancePopup/Ok");
    await game.rest();
    assert.deepEqual(await heardIn(game, () => game.tap("MaxBet")), ["click"]);
    await game.frames(2);
    assert.equal(await game.visible("LowBalancePopup"), false);

    const rich = await start(t);
    const clips = await heardIn(rich, async () => {
      await spin(rich, "one line");
      await rich.rest();
    });
    assert.ok(Number(await rich.text("Win/Value")) > 0);
    assert.deepEqual(clips, ["spin", "spin-loop"]);
  });

  test("once the player has chosen to leave, the back key closes the quit popup but opens it no more", async (t) => {
    const game = await start(t);
    await game.back();
    await game.step(0.5);
    await game.tap("QuitPopup/Yes");
    assert.equal(await game.visible("QuitPopup"), true);
    await game.back();
    await game.step(0.1);
    assert.equal(await game.visible("QuitPopup"), false);
    await game.back();
    await game.step(0.1);
    assert.equal(await game.visible("QuitPopup"), false);
    await game.untilLeft();
  });

  test("once the player has chosen to leave, a lost link opens no disconnection popup on the way out", async (t) => {
    const game = await start(t);
    await game.tap("GameExit_Button");
    await game.step(0.5);
    await game.tap("QuitPopup/Yes");
    game.server.drop();
    await game.step(0.4);
    assert.equal(await game.visible("DisconnectPopup"), false);
    assert.equal(await game.visible("QuitPopup"), true);
    await game.untilLeft();
  });

  test("with a line won too, the grove opens 1.2 s after the line and 0.6 s more", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", {
      edit: (answer) => Object.assign(answer.payload, { winAmount: 0.5, wins: [{ line: 0, positions: [0, 1, 2] }] }),
      times: 1,
    });
    await spin(game, "coconuts, then nothing");
    await game.until(async () => (await drawnLines(game, 9)).length === 1, { within: 10, every: 0 });
    near(await game.timeUntil(() => game.visible("CoconutBonus/BonusGame"), { within: 5 }), 1.8, 0.05);
    await game.rest();
  });

  test("a coconut's prize shows 0.8 s after its breaking has played out", async (t) => {
    const game = await start(t);
    await spin(game, "coconuts, then nothing");
    await game.untilVisible("CoconutBonus/BonusGame", { within: 10 });
    editPick(game, { payout: 2, winAmount: 1.5 });
    await game.tap(`${coconut(4)}/Pick`);
    // The time of the breaking's last new frame, and of the prize.
    let [frame, changed] = [-1, game.time];
    while (!(await game.visible(`${coconut(4)}/Text`))) {
      const now = (await game.node(`${coconut(4)}/Opened`)).frame;
      if (now !== frame) [frame, changed] = [now, game.time];
      await game.step(0.02);
    }
    near(game.time - changed, 0.8, 0.1);
    await game.rest();
  });
});

test("the grove closes the settings open as it comes, and the coconuts that opened it play on the reels beneath", async (t) => {
  const game = await start(t);
  let matrix = [];
  // Without a line won, so that only the bonus symbols move.
  const edit = (answer) => {
    matrix = answer.matrix;
    Object.assign(answer.payload, { winAmount: 0, wins: [] });
  };
  game.server.fault("SPIN", { edit, times: 1 });
  game.server.force("coconuts, then nothing");
  await game.tapThrough("Spin", "Setting_button");
  assert.equal(await game.visible("SettingsPopup"), true);
  await game.untilVisible("CoconutBonus/BonusGame", { within: 10 });
  assert.equal(await game.visible("SettingsPopup"), false);
  const frames = async () => {
    const shown = [];
    for (let row = 0; row < 3; row++)
      for (let reel = 0; reel < 5; reel++) shown.push((await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).frame);
    return shown;
  };
  const before = await frames();
  await game.step(0.3);
  const after = await frames();
  const moved = after.map((frame, cell) => frame !== before[cell]);
  assert.deepEqual(
    moved,
    matrix.flat().map((id) => id === "8"),
  );
});

test("the sliders at nothing silence the grove too: its music with the music, its coconuts with the sound", async (t) => {
  const game = await start(t);
  await game.tap("Setting_button");
  await game.drag("MusicSlider", { x: -600 });
  await game.drag("SoundSlider", { x: -600 });
  await game.tap("SettingsPopup/Close");
  await spin(game, "coconuts, then nothing");
  await game.untilVisible("CoconutBonus/BonusGame", { within: 10 });
  await game.step(0.3);
  const heard = async () => (await game.playing()).filter(({ volume }) => volume > 0).map(({ clip }) => clip);
  assert.deepEqual(await heard(), []);
  editPick(game, { payout: 2, winAmount: 3 });
  const from = game.sounds.length;
  await game.tap(`${coconut(5)}/Pick`);
  await game.untilVisible(`${coconut(5)}/Text`);
  assert.deepEqual(
    game.sounds.slice(from).filter(({ volume }) => volume > 0),
    [],
  );
  assert.deepEqual(await heard(), []);
});

test("auto spin goes on 0.2 s after a grove that a spin without a line win opened, whatever the grove paid", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { times: 1, edit: (answer) => Object.assign(answer.payload, { winAmount: 0, wins: [] }) });
  game.server.force("coconuts, then nothing");
  game.server.force("loss");
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.untilVisible("CoconutBonus/BonusGame", { within: 10 });
  editPick(game, { payout: 2, winAmount: 3 });
  await game.tap(`${coconut(5)}/Pick`);
  await game.untilVisible(`${coconut(5)}/Text`, { within: 5 });
  game.server.fault("BONUS", { edit: (answer) => (answer.payload = { payout: 0, winAmount: 3 }), times: 1 });
  await game.until(() => game.tappable(`${coconut(6)}/Pick`), { within: 5 });
  await game.tap(`${coconut(6)}/Pick`);
  await game.untilHidden("CoconutBonus/BonusGame", { within: 10, every: 0 });
  const asked = sentOf(game, "SPIN").length;
  // The pause, then the five reels set off a tenth of a second apart before the spin is asked for.
  near(await game.timeUntil(() => sentOf(game, "SPIN").length > asked, { within: 5, every: 0 }), 0.2 + 0.5, 0.05);
  await game.tap("AutoSpinStop");
  await game.rest();
});

test("an answer that comes on the init's event ends its spin, and an init that comes on the answers' event writes the pays", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { silence: true, times: 1 });
  await spin(game, "loss");
  await game.step(1);
  const answer = {
    id: "ResultData",
    success: true,
    matrix: [
      ["0", "1", "2", "3", "4"],
      ["1", "2", "3", "4", "5"],
      ["2", "3", "4", "5", "6"],
    ],
    payload: { winAmount: 0, wins: [] },
    bonus: { istriggered: false },
    jackpot: { isTriggered: false },
    scatter: { amount: 0 },
    freeSpin: { isFreeSpin: false, count: 0 },
    player: { balance: 990 },
  };
  game.server.push("game:init", JSON.stringify(answer));
  await game.untilTappable("Spin", { within: 5 });
  assert.equal(await game.text("Balance/Value"), "990.000");

  const init = server.init({ player: { balance: 555 } });
  init.uiData.paylines.symbols[0].multiplier = [7, 0, 0];
  game.server.push("result", JSON.stringify(init));
  await game.step(0.3);
  await game.tap("Info_button");
  await game.untilVisible("PaytablePopup");
  assert.deepEqual([await game.text("Pays0/Text"), game.entered.length], ["x - 7x", 1]);
  game.takeFaults();
});

test("the server's notices are logged word for word; another device opens its popup, an expired session loses the link", async (t) => {
  await checkNoticesAndExpiredSession(await start(t));
});

test("the settings panel gives way to the low-balance popup, and to the disconnection popup", async (t) => {
  for (const lose of [(game) => game.server.syncBalance(0.5), (game) => game.server.drop()]) {
    const game = await start(t);
    await game.tap("Setting_button");
    await game.untilVisible("SettingsPopup");
    lose(game);
    await game.until(async () => (await game.visible("LowBalancePopup")) || game.visible("DisconnectPopup"), {
      within: 3,
    });
    assert.equal(await game.visible("SettingsPopup"), false);
    game.takeFaults();
  }
});

test("the picked card shows its face 0.3 s after the pick's answer, and the outcome with it", async (t) => {
  const game = await start(t);
  await spin(game, "gamble won");
  await game.rest();
  await game.tap("Gamble");
  await game.until(() => cardsPickable(game));
  const back = (await game.node(`${card(1)}/Card`)).sprite;
  await game.tap(`${card(1)}/Pick`);
  const faced = await game.timeUntil(async () => (await game.node(`${card(1)}/Card`)).sprite !== back, {
    within: 5,
    every: 0,
  });
  near(faced, 0.3, 0.05);
  assert.match(await game.text("GambleGame/Table/Outcome"), /^YOU WIN\n/);
});

test("auto spin refused for the balance stops, and its stop gives the buttons back at once, without the second", async (t) => {
  const game = await start(t, 1);
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.untilVisible("LowBalancePopup", { within: 10, every: 1 / 60 });
  assert.equal(sentOf(game, "SPIN").length, 1);
  near(await game.timeUntil(async () => (await game.node("Spin")).interactable, { every: 1 / 60 }), 0, 0.05);
  assert.deepEqual([await game.visible("AutoSpin"), await game.visible("AutoSpinStop")], [true, false]);
});

test("details: a game left and launched again is entered once for each launch, on one new link", async (t) => {
  const game = await launch(t, "SL_NUXO");
  const connects = () => game.server.received("connect /playground").length;
  const [entered, linked] = [game.entered.length, connects()];
  await game.leave();
  await game.step(3);
  assert.equal(game.entered.length, entered, "entered after leaving");
  await game.enter();
  await game.step(3);
  assert.deepEqual([game.entered.length, connects()], [entered + 1, linked + 1]);
  await game.checkBalance();
});

describe("the bet's steps, a stop or auto spin's end mid-round, a balance the grove or a collect leaves, the popups", () => {
  const isTurning = async (game, reel) => (await game.node(`Window/Reel${reel}`)).position.y > 500;
  const answered = (game) => game.log.some(({ text }) => text.includes('"ResultData"'));

  test("each bet step reads in the general form, 0.2 a line as 1.8, and the maximum bet is the last", async (t) => {
    const game = await start(t);
    const shown = [];
    for (let step = 0; step < 4; step++) {
      await game.tap("BetPlus");
      shown.push([await game.text("LineBet/Value"), await game.text("TotalBet/Value")]);
    }
    assert.deepEqual(shown, [
      ["0.2", "1.8"],
      ["0.5", "4.5"],
      ["1", "9"],
      ["2", "18"],
    ]);
    await game.tap("BetPlus");
    await game.tap("MaxBet");
    assert.deepEqual([await game.text("LineBet/Value"), await game.text("TotalBet/Value")], ["2", "18"]);
  });

  test("a stop pressed before the answer stops every reel at the first tenth of a second after it", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { delay: 1500, times: 1 });
    await spin(game, "loss");
    await game.step(0.7);
    await game.tap("Stop");
    await game.until(() => answered(game), { within: 5, every: 0 });
    near(await game.timeUntil(async () => !(await isTurning(game, 0)), { every: 0 }), 0.1, 0.04);
    const last = await game.timeUntil(async () => !(await isTurning(game, 4)), { every: 0 });
    assert.ok(last < 0.1, `the last reel stops ${last} s after the first`);
    await game.rest();
  });

  test("auto spin stopped during a winning round ends that round as a manual one, its win offered", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { delay: 1000, times: 1 });
    game.server.force("one line");
    await game.tap("AutoSpin");
    await game.until(() => sentOf(game, "SPIN").length === 1, { within: 3 });
    await game.tap("AutoSpinStop");
    await game.rest();
    assert.equal(sentOf(game, "SPIN").length, 1);
    assert.equal(await game.tappable("Gamble"), true);
  });

  test("a win on no line holds the round 1.2 s after the landing and is offered", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", {
      edit: (answer) => Object.assign(answer.payload, { winAmount: 0.5, wins: [] }),
      times: 1,
    });
    await spin(game, "loss");
    await game.until(() => sentOf(game, "SPIN").length === 1);
    await game.until(async () => !(await isTurning(game, 4)), { within: 5, every: 0 });
    // Its landing takes 0.5 s.
    near(await game.timeUntil(() => game.tappable("Spin"), { within: 5, every: 0 }), 0.5 + 1.2, 0.06);
    assert.equal(await game.text("Win/Value"), "0.500");
    assert.equal(await game.tappable("Gamble"), true);
  });

  test("the spin after the grove is checked against the grove's last balance", async (t) => {
    const game = await start(t);
    await spin(game, "empty coconut");
    await game.untilVisible("CoconutBonus/BonusGame", { within: 10 });
    game.server.fault("BONUS", { edit: (answer) => (answer.player.balance = 0.5), times: 1 });
    await game.tap(`${coconut(1)}/Pick`);
    await game.untilHidden("CoconutBonus/BonusGame", { within: 6 });
    await game.rest();
    assert.equal(await game.text("Balance/Value"), "0.500");
    const asked = sentOf(game, "SPIN").length;
    await game.tap("Spin");
    await game.untilVisible("LowBalancePopup", { within: 2 });
    await game.step(1.5);
    assert.equal(sentOf(game, "SPIN").length, asked);
  });

  test("the stake counts down from the balance that a collect's answer left shown", async (t) => {
    const game = await start(t);
    await spin(game, "gamble won");
    await game.rest();
    await game.tap("Gamble");
    await game.until(() => cardsPickable(game));
    await game.tap(`${card(0)}/Pick`);
    await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
    game.server.fault("GAMBLE", { edit: (answer) => (answer.player.balance = 777.75), times: 1 });
    await game.tap("GambleGame/Table/GambleEnd/Collect");
    await game.until(async () => (await game.text("Balance/Value")) === "777.750", { within: 3 });
    await game.rest();
    game.server.fault("SPIN", { delay: 3000, times: 1 });
    await spin(game, "loss");
    // The five reels set off, then the count's first 0.4 s of 0.8.
    await game.step(0.5 + 0.4);
    const midway = Number(await game.text("Balance/Value"));
    assert.ok(midway < 777.75 && midway > 776.85, `${midway}`);
    await game.step(0.6);
    assert.equal(await game.text("Balance/Value"), "776.850");
    await game.rest();
  });

  test("a won draw writes its win in the number's general form", async (t) => {
    for (const [amount, text] of [
      [6.25, "YOU WIN\n6.25"],
      [3, "YOU WIN\n3"],
    ]) {
      const game = await start(t);
      await spin(game, "gamble won");
      await game.rest();
      await game.tap("Gamble");
      await game.until(() => cardsPickable(game));
      game.server.fault("GAMBLE", { edit: (answer) => (answer.payload.winAmount = amount), times: 1 });
      await game.tap(`${card(0)}/Pick`);
      await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
      assert.equal(await game.text("GambleGame/Table/Outcome"), text);
    }
  });

  test("the gamble clicks as it opens and as it doubles again, and not as it is collected", async (t) => {
    const game = await start(t);
    await spin(game, "gamble won");
    await game.rest();
    const heard = async (what) => {
      const from = game.sounds.length;
      await what();
      return game.sounds.slice(from).map(({ clip }) => clip);
    };
    const drawn = async (index) => {
      await game.tap(`${card(index)}/Pick`);
      await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
      await game.step(1.5);
    };
    assert.deepEqual(await heard(() => game.tap("Gamble")), ["click"]);
    await game.until(() => cardsPickable(game));
    assert.deepEqual(await heard(() => drawn(0)), []);
    assert.deepEqual(await heard(() => game.tap("GambleGame/Table/GambleEnd/Double")), ["click"]);
    await game.until(() => cardsPickable(game));
    await drawn(1);
    const collect = async () => {
      await game.tap("GambleGame/Table/GambleEnd/Collect");
      await game.step(1);
    };
    assert.deepEqual(await heard(collect), []);
  });

  test("another device's popup leaves the paytable beneath it; the reconnection popup puts it away", async (t) => {
    for (const [lose, popup, paytableStays] of [
      [(game) => game.server.push("AnotherDevice", "elsewhere"), "AnotherDevicePopup", true],
      [(game) => game.server.fault("game:ping", { silence: true }), "ReconnectPopup", false],
    ]) {
      const game = await start(t);
      await game.tap("Info_button");
      await game.untilVisible("PaytablePopup");
      lose(game);
      await game.untilVisible(popup, { within: 10 });
      assert.equal(await game.visible("PaytablePopup"), paytableStays, popup);
    }
  });

  test("the quit popup stays up under the low-balance popup and under the disconnection popup", async (t) => {
    for (const [lose, popup] of [
      [(game) => game.server.syncBalance(0.5), "LowBalancePopup"],
      [(game) => game.server.drop(), "DisconnectPopup"],
    ]) {
      const game = await start(t);
      await game.tap("GameExit_Button");
      await game.untilVisible("QuitPopup");
      lose(game);
      await game.untilVisible(popup, { within: 3 });
      assert.equal(await game.visible("QuitPopup"), true, popup);
    }
  });
});

describe("a second look: the doubling chain, the offer, the stake's edge, the buttons' sounds and the focus", () => {
  const heard = async (game, what) => {
    const from = game.sounds.length;
    await what();
    return game.sounds.slice(from).map(({ clip }) => clip);
  };
  const wonTable = async (game, edit) => {
    await spin(game, "gamble won");
    await game.rest();
    await game.tap("Gamble");
    await game.until(() => cardsPickable(game));
    if (edit) game.server.fault("GAMBLE", { edit, times: 1 });
    await game.tap(`${card(0)}/Pick`);
    await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
  };

  test("doubling again shows the last draw's balance and win at once, and the cards take taps 1.9 s later", async (t) => {
    const game = await start(t);
    await wonTable(game, (answer) => {
      answer.payload.winAmount = 6.25;
      answer.player.balance = 900.5;
    });
    await game.tap("GambleGame/Table/GambleEnd/Double");
    assert.deepEqual([await game.text("Balance/Value"), await game.text("Win/Value")], ["900.500", "6.250"]);
    near(await game.timeUntil(() => cardsPickable(game), { within: 5, every: 0 }), 1.9, 0.1);
  });

  test("a later gamble opens on an outcome of 0 with every card face down, and its collect sends the same three keys", async (t) => {
    const game = await start(t);
    await spin(game, "gamble won");
    await game.rest();
    await game.tap("Gamble");
    await game.until(() => cardsPickable(game));
    const faces = async () => {
      const shown = [(await game.node("GambleGame/Table/Cards/Dealer/Card")).sprite];
      for (let index = 0; index < 4; index++) shown.push((await game.node(`${card(index)}/Card`)).sprite);
      return shown;
    };
    const down = await faces();
    await game.tap(`${card(0)}/Pick`);
    await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
    await game.step(1.5);
    await game.tap("GambleGame/Table/GambleEnd/Collect");
    assert.equal(
      sentOf(game, "GAMBLE").at(-1),
      '{"type":"GAMBLE","payload":{"betIndex":0,"Event":"collect","index":0}}',
    );
    await game.rest();
    await spin(game, "gamble won");
    await game.rest();
    await game.tap("Gamble");
    assert.equal(await game.text("GambleGame/Table/Outcome"), "0");
    await game.until(() => cardsPickable(game));
    assert.deepEqual(await faces(), down);
  });

  test("a lost draw closes its table without a sound", async (t) => {
    const game = await start(t);
    await spin(game, "gamble lost");
    await game.rest();
    await game.tap("Gamble");
    await game.until(() => cardsPickable(game));
    await game.tap(`${card(0)}/Pick`);
    await game.until(async () => (await game.text("GambleGame/Table/Outcome")) === "YOU LOSE\n0");
    assert.deepEqual(await heard(game, () => game.untilHidden("GambleGame", { within: 5 })), []);
  });

  test("the next spin withdraws the offer, its swell at rest, and writes the win 0.000 as it starts", async (t) => {
    const game = await start(t);
    const still = (await game.node("Gamble")).scale.x;
    await spin(game, "one line");
    await game.rest();
    assert.equal(await game.tappable("Gamble"), true);
    await game.step(0.5);
    assert.ok((await game.node("Gamble")).scale.x > still * 1.02);
    game.server.force("loss");
    await game.tap("Spin");
    await game.frames(2);
    assert.equal((await game.node("Gamble")).interactable, false);
    near((await game.node("Gamble")).scale.x / still, 1, 0.005);
    assert.equal(await game.text("Win/Value"), "0.000");
    await game.rest();
  });

  test("a balance just the total bet spins, with no low-balance popup", async (t) => {
    const game = await start(t, 0.9);
    await game.step(1);
    assert.equal(await game.visible("LowBalancePopup"), false);
    await game.play("loss");
    assert.equal(sentOf(game, "SPIN").length, 1);
    assert.equal(await game.text("Balance/Value"), "0.000");
  });

  test("the stop button shows on a manual spin, clicks and goes at once; auto spin shows none and keeps the bet off", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { delay: 1000, times: 1 });
    await spin(game, "loss");
    await game.step(0.3);
    assert.equal(await game.visible("Stop"), true);
    assert.deepEqual(await heard(game, () => game.tap("Stop")), ["click"]);
    await game.frames(1);
    assert.equal(await game.visible("Stop"), false);
    await game.rest();

    for (let round = 0; round < 3; round++) game.server.force(round === 0 ? "one line" : "loss");
    await game.tap("AutoSpin");
    let [stop, bet] = [false, false];
    await game.until(
      async () => {
        stop ||= await game.visible("Stop");
        bet ||= (await game.node("BetPlus")).interactable;
        return sentOf(game, "SPIN").length === 4;
      },
      { within: 15, every: 1 / 30 },
    );
    assert.deepEqual([stop, bet], [false, false]);
    await game.tap("AutoSpinStop");
    await game.rest();
  });

  test("the bet's steps and turbo click as they are pressed", async (t) => {
    const game = await start(t);
    for (const button of ["BetPlus", "BetMinus", "Turbo", "Turbo"])
      assert.deepEqual(await heard(game, () => game.tap(button)), ["click"], button);
  });

  test("out of focus or paused every sound is silent, the grove's too, and each return brings it back", async (t) => {
    const game = await start(t);
    const loud = async () => (await game.playing()).filter(({ volume }) => volume > 0).map(({ clip }) => clip);
    const checkSilenced = async (away, back, where) => {
      await game.step(0.3);
      const heard = await loud();
      assert.ok(heard.length > 0, `nothing heard ${where}`);
      await away();
      await game.step(0.3);
      assert.deepEqual(await loud(), [], where);
      await back();
      await game.step(0.3);
      assert.deepEqual(await loud(), heard, where);
    };
    await checkSilenced(
      () => game.focus(false),
      () => game.focus(true),
      "at rest",
    );
    await checkSilenced(
      () => game.minimize(true),
      () => game.minimize(false),
      "paused",
    );
    await spin(game, "coconuts, then nothing");
    await game.untilVisible("CoconutBonus/BonusGame", { within: 10 });
    await checkSilenced(
      () => game.focus(false),
      () => game.focus(true),
      "in the grove",
    );
  });

  test("the reconnection popup puts the low-balance popup away; pongs again close it and count the misses from none", async (t) => {
    const game = await start(t, 0.5);
    await game.untilVisible("LowBalancePopup", { within: 2 });
    let lift = game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 10 });
    assert.equal(await game.visible("LowBalancePopup"), false);
    lift();
    await game.untilHidden("ReconnectPopup", { within: 5 });
    lift = game.server.fault("game:ping", { silence: true });
    near(await timeToHide(game, "ReconnectPopup").catch(() => 0), 0, 0.001);
    const shows = await game.timeUntil(() => game.visible("ReconnectPopup"), { within: 10 });
    assert.ok(shows > 4, `the reconnection popup again after ${shows} s`);
    assert.equal(await game.visible("DisconnectPopup"), false);
    lift();
  });

  test("while a coconut breaks open, no other takes a tap", async (t) => {
    const game = await start(t);
    await spin(game, "coconuts, then nothing");
    await game.untilVisible("CoconutBonus/BonusGame", { within: 10 });
    editPick(game, { payout: 2, winAmount: 1.5 });
    await game.tap(`${coconut(4)}/Pick`);
    let open = false;
    await game.until(
      async () => {
        if (await game.visible(`${coconut(4)}/Text`)) return true;
        open ||= await game.tappable(`${coconut(0)}/Pick`);
        return false;
      },
      { within: 5, every: 1 / 30 },
    );
    assert.equal(open, false);
    await game.until(() => game.tappable(`${coconut(0)}/Pick`), { within: 1 });
    assert.equal(sentOf(game, "BONUS").length, 1);
  });

  test("a spin refused for the balance withdraws the offer and takes the won lines away", async (t) => {
    const game = await start(t, 1);
    game.server.fault("SPIN", {
      edit: (answer) => (answer.payload.wins = [{ line: 0, positions: [0, 1, 2] }]),
      times: 1,
    });
    await spin(game, "one line");
    await game.rest();
    assert.deepEqual([await game.tappable("Gamble"), await drawnLines(game, 9)], [true, [1]]);
    await game.tap("MaxBet");
    await game.tap("Spin");
    await game.untilVisible("LowBalancePopup", { within: 2 });
    assert.equal(sentOf(game, "SPIN").length, 1);
    assert.deepEqual([await game.tappable("Gamble"), await drawnLines(game, 9)], [false, []]);
  });

  test("the drums that opened the grove still play once it has closed, until the next spin", async (t) => {
    const game = await start(t);
    let matrix = [];
    game.server.fault("SPIN", {
      edit: (answer) => {
        matrix = answer.matrix;
        Object.assign(answer.payload, { winAmount: 0, wins: [] });
      },
      times: 1,
    });
    await spin(game, "empty coconut");
    await game.untilVisible("CoconutBonus/BonusGame", { within: 10 });
    await game.tap(`${coconut(0)}/Pick`);
    await game.untilHidden("CoconutBonus/BonusGame", { within: 6 });
    await game.rest();
    const frames = async () => {
      const shown = [];
      for (let row = 0; row < 3; row++)
        for (let reel = 0; reel < 5; reel++)
          shown.push((await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).frame);
      return shown;
    };
    const before = await frames();
    await game.step(0.3);
    const after = await frames();
    assert.deepEqual(
      after.map((frame, cell) => frame !== before[cell]),
      matrix.flat().map((id) => id === "8"),
    );
  });

  test("a hand-off with no namespace keeps the game's own", async (t) => {
    const game = await start(t);
    const connects = () => game.server.received("connect /playground").length;
    const linked = connects();
    await game.handOffAgain({ nameSpace: "" });
    await game.until(() => connects() > linked, { within: 5 });
    await game.step(1);
    assert.equal(game.entered.length, 1);
    await game.play("loss");
    await game.checkBalance();
  });
});

test("details: a later init's line table gives the cells that a win lights", async (t) => {
  await laterInitLightsItsCells(await start(t), { win: { wins: [{ line: 1, positions: [0, 1, 2] }] } });
});

test("after a later init with another balance, the stake counts down from the balance shown, not from the init's", async (t) => {
  await debitAfterLaterInit(await start(t), { from: "shown" });
});
