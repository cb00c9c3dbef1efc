import { stateToldWhenTrue } from "../../../kit/session/scenarios.mjs";
import {
  checkExitLog,
  checkFeatureExit,
  checkOpeningLog,
  checkWinOverPaytable,
  checkWinSwell,
  clipsOf,
  near,
  pushInitAgain,
  sentTexts,
  spin,
  tapBesideGamble,
  timeToHide,
  checkLandings,
  checkRefusalGivesButtonsBack,
} from "../../../kit/line_slot/player.mjs";
import { describe } from "node:test";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { checkClearOf, checkEdgeScenery, checkHighOrbClear } from "../../../kit/widgets/testing.mjs";
import { checkTierEdges, laterInitLightsItsCells } from "../../../kit/line_slot/scenarios.mjs";
import { LANDSCAPE, ODD_WINDOWS } from "../../../tests/support/Client.mjs";
import { highOverReadouts } from "../../../content/draw/backdrops.mjs";
import { largeWin, openAtEdges, settleRounds, stepBets } from "../edgeFigures.mjs";

const start = (t, balance = 1000) => launch(t, "SL_WIXO", { before: (server) => (server.balance = balance) });
const sent = (game, type) => sentTexts(game).filter((text) => text.includes(`"${type}"`));
const coffin = (index) => `CoffinBonus/BonusGame/Crypt/Coffin${index}`;
const card = (index) => `GambleGame/Table/Cards/Player/Card${index}`;
const answerNext = (game, type, payload) =>
  game.server.fault(type, { edit: (answer) => (answer.payload = payload), times: 1 });

test("a small win keeps the balance until the spin is over and makes the ghost laugh for 3 s", async (t) => {
  const game = await start(t);
  assert.deepEqual([await game.text("TotalBet/Value"), await game.text("Win/Value")], ["2.000", "0.000"]);
  const clips = await clipsOf(game, async () => {
    await spin(game, "one line");
    await game.step(0.5);
    assert.equal(await game.text("Balance/Value"), "1000.000");
    await game.untilVisible("Ghost/Laugh", { within: 10 });
  });
  assert.ok(clips.includes("ghost-laugh"), clips.join());
  assert.equal(await game.visible("Ghost/Idle"), false);
  assert.equal(await game.visible("WinPopup"), false);
  assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(3));
  near(await timeToHide(game, "Ghost/Laugh"), 3, 0.1);
  assert.equal(await game.visible("Ghost/Idle"), true);
  await game.rest();
  await game.checkBalance();
});

test("the symbols' frames turn at 5 and the wild's at 2: each shows for the frames' number / 24 / that", async (t) => {
  const game = await start(t);
  // The opening board plays the frames of every cell: an owl first, then a wild.
  for (const [cell, speed] of [
    ["Window/Reel0/Cell0/Symbol", 5],
    ["Window/Reel1/Cell0/Symbol", 2],
  ]) {
    const frames = [];
    for (let step = 0; step < 240; step++, await game.step(1 / 60)) frames.push((await game.node(cell)).frame);
    const turns = frames.filter((frame, step) => step > 0 && frame !== frames[step - 1]).length;
    near(turns, 4 / ((Math.max(...frames) + 1) / 24 / speed), 1.5);
  }
});

test("pointing at a line's number takes the drawn win lines away and shows that line alone", async (t) => {
  const game = await start(t);
  const drawn = async () => {
    const lines = [];
    for (let line = 1; line <= 20; line++) if (await game.visible(`Reels/Lines/Line${line}`)) lines.push(line);
    return lines;
  };
  await spin(game, "several lines");
  await game.until(async () => (await drawn()).length > 1, { within: 10 });
  const won = await drawn();
  const other = [1, 2, 3, 4, 5].find((line) => !won.includes(line));
  await game.hover(`LineButtons/LineButton${other}`);
  await game.frames(2);
  assert.deepEqual(await drawn(), [other]);
  await game.hover("BetOne");
  await game.frames(2);
  assert.deepEqual(await drawn(), []);
  await game.rest();
});

test("a win of ten total bets opens the big win as the witch laughs: 5 s of count, closed at 6 s", async (t) => {
  const game = await start(t);
  const clips = await clipsOf(game, async () => {
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10 });
  });
  assert.ok(clips.includes("witch-laugh"), clips.join());
  assert.equal(await game.text("Balance/Value"), "1000.000");
  await game.step(2.5);
  const counting = Number(await game.text("WinPopup/Card/Plate/Amount"));
  await game.step(2.7);
  const counted = await game.text("WinPopup/Card/Plate/Amount");
  assert.match(counted, /^\d+\.\d{2}$/);
  assert.ok(counting < Number(counted), `${counting} then ${counted}`);
  near(await timeToHide(game, "WinPopup"), 6 - 5.2, 0.15);
  await game.step(0.2);
  assert.equal(await game.text("Win/Value"), Number(counted).toFixed(3));
  await game.rest();
  await game.checkBalance();
});

test("the big win's hide button stops the witch at once and nothing closes later; the timed close clicks", async (t) => {
  const game = await start(t);
  await spin(game, "big win");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.step(2);
  const hidden = await clipsOf(game, () => game.tap("WinPopup/MegaWinHideBtn"));
  assert.deepEqual(hidden, ["click"]);
  assert.equal(await game.visible("WinPopup"), false);
  assert.equal(
    (await game.playing()).some(({ clip }) => clip === "witch-laugh"),
    false,
  );
  const later = await clipsOf(game, () => game.step(5));
  assert.equal(later.includes("click"), false, later.join());
  await game.rest();
  await game.checkBalance();

  await spin(game, "big win");
  await game.untilVisible("WinPopup", { within: 10 });
  const closing = await clipsOf(game, () => game.untilHidden("WinPopup", { within: 7 }));
  assert.deepEqual(closing, ["click"]);
  assert.equal(await game.visible("WinPopup/Card/Plate/Amount"), false);
});

test("the sound slider mutes the buttons, reels, wins, ghost and witch below a tenth, and sets them where heard", async (t) => {
  const game = await start(t);
  const heard = async (clip) => (await game.playing()).find((sound) => sound.clip === clip)?.volume;
  await game.tapThrough("MenuOpen", "Menu/Settings");
  await game.drag("SoundSettings/Sound", { x: -600 });
  assert.equal((await game.node("SoundSettings/Sound")).value, 0);
  await game.tapThrough("SoundSettings/Close", "MenuClose");
  await spin(game, "big win");
  await game.step(0.3);
  assert.equal(await heard("spin-loop"), 0);
  await game.untilVisible("WinPopup", { within: 10 });
  assert.equal(await heard("witch-laugh"), 0);
  near(await heard("music"), 0.5, 0.01);
  await game.tap("WinPopup/MegaWinHideBtn");
  await game.rest();

  await game.tapThrough("MenuOpen", "Menu/Settings", "SoundSettings/Sound");
  const level = (await game.node("SoundSettings/Sound")).value;
  assert.ok(level > 0.3 && level < 0.7, `the sound level is ${level}`);
  await game.tapThrough("SoundSettings/Close", "MenuClose");
  await spin(game, "one line");
  await game.untilVisible("Ghost/Laugh", { within: 10 });
  near(await heard("ghost-laugh"), level, 0.01);
  near(await heard("music"), 0.5, 0.01);

  await game.tapThrough("MenuOpen", "Menu/Settings");
  await game.drag("SoundSettings/Music", { x: -600 });
  assert.equal(await heard("music"), 0);
  near(await heard("ghost-laugh"), level, 0.01);
  await game.rest();
});

test("a lost focus silences everything and gives back what the player chose; auto spin stops without a click", async (t) => {
  const game = await start(t);
  const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume;
  near(await music(), 0.5, 0.01);
  await game.focus(false);
  assert.equal(await music(), 0);
  await game.focus(true);
  near(await music(), 0.5, 0.01);
  await game.tapThrough("MenuOpen", "Menu/Settings");
  await game.drag("SoundSettings/Music", { x: -600 });
  await game.tapThrough("SoundSettings/Close", "MenuClose");
  await game.focus(false);
  await game.focus(true);
  assert.equal(await music(), 0);

  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.step(0.3);
  const stopping = await clipsOf(game, () => game.tap("AutoSpinStop"));
  assert.equal(stopping.includes("click"), false, stopping.join());
  await game.rest();
});

test("the paytable turns five pages from the first, off at either end, and its close turns it back", async (t) => {
  const game = await start(t);
  const page = async () => {
    for (let index = 0; index < 5; index++) if (await game.visible(`PaytablePopup/Page${index}`)) return index;
    return -1;
  };
  const buttons = async () => [
    await game.tappable("PaytablePopup/Previous"),
    await game.tappable("PaytablePopup/Next"),
  ];
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  assert.deepEqual([await page(), ...(await buttons())], [0, false, true]);
  assert.equal(await game.text("PaytablePopup/Pays0/Text"), "5x - 40x\n4x - 12x\n3x - 4x");
  // The king and the ace stand centred under the three below them.
  const middle = async (id) => {
    const { x, width } = (await game.node(`PaytablePopup/Pays${id}`)).box;
    return x + width / 2;
  };
  const [jack, king, ace] = [await middle(1), await middle(3), await middle(4)];
  assert.ok(Math.abs((king + ace) / 2 - jack) < 1, `${king} and ${ace} around ${jack}`);
  await game.tap("PaytablePopup/Next");
  assert.deepEqual([await page(), ...(await buttons())], [1, true, true]);
  assert.equal(await game.text("PaytablePopup/Pays8/Text"), "5x - 800x\n4x - 200x\n3x - 50x");
  for (let press = 0; press < 3; press++) await game.tap("PaytablePopup/Next");
  assert.deepEqual([await page(), ...(await buttons())], [4, true, false]);
  for (let press = 0; press < 3; press++) await game.tap("PaytablePopup/Previous");
  assert.deepEqual([await page(), ...(await buttons())], [1, true, true]);
  await game.tap("PaytablePopup/Previous");
  assert.deepEqual([await page(), ...(await buttons())], [0, false, true]);
  await game.tapThrough("PaytablePopup/Next", "PaytablePopup/Next");
  assert.match(await game.text("PaytablePopup/Wild/Text"), /^The witch stands in/);
  await game.tapThrough("PaytablePopup/Close", "MenuClose", "MenuOpen", "Menu/Paytable");
  assert.deepEqual([await page(), ...(await buttons())], [0, false, true]);
});

test("coffins pay until one is empty, whose amount becomes the spin's win", async (t) => {
  const game = await start(t);
  await spin(game, "coffins, then nothing");
  await game.untilVisible("CoffinBonus/BonusGame", { within: 10 });
  answerNext(game, "BONUS", { payout: 3, winAmount: 1.5 });
  await game.tap(`${coffin(4)}/Pick`);
  await game.untilVisible(`${coffin(4)}/Text`);
  assert.equal(await game.text(`${coffin(4)}/Text`), "You Won \n\n1.50");
  assert.equal(await game.text("CoffinBonus/BonusGame/Crypt/Total/Amount"), "1.500");
  assert.equal(await game.tappable(`${coffin(4)}/Pick`), false);
  await game.screenshot(t.shot("wixo-coffins.png"));

  game.server.fault("BONUS", {
    delay: 1000,
    edit: (answer) => (answer.payload = { payout: 0, winAmount: 7 }),
    times: 1,
  });
  await game.tap(`${coffin(0)}/Pick`);
  // While one coffin shakes, no other opens.
  await game.tap(`${coffin(1)}/Pick`);
  await game.untilVisible(`${coffin(0)}/Text`, { within: 5 });
  assert.equal(await game.text(`${coffin(0)}/Text`), "Game Over");
  assert.equal(await game.visible(`${coffin(0)}/Skeleton`), true);
  near(await timeToHide(game, "CoffinBonus/BonusGame"), 1, 0.1);
  await game.step(0.1);
  assert.equal(await game.text("Win/Value"), "7.000");
  assert.equal(sent(game, "BONUS").length, 2);
  await game.rest();
  assert.equal(await game.tappable("Gamble"), true);
  await game.checkBalance();

  // The next bonus starts with every coffin closed and the total at nothing.
  await spin(game, "empty coffin");
  await game.untilVisible("CoffinBonus/BonusGame", { within: 10 });
  assert.equal(await game.text("CoffinBonus/BonusGame/Crypt/Total/Amount"), "0.000");
  assert.equal(await game.visible(`${coffin(0)}/Text`), false);
  await game.rest();
});

test("a bonus in which every coffin pays closes by itself, the spin keeping its own win", async (t) => {
  const game = await start(t);
  await spin(game, "coffins, all paying");
  await game.untilVisible("CoffinBonus/BonusGame", { within: 10 });
  for (let index = 0; index < 6; index++) {
    await game.until(() => game.tappable(`${coffin(index)}/Pick`));
    await game.tap(`${coffin(index)}/Pick`);
    await game.untilVisible(`${coffin(index)}/Text`);
  }
  near(await timeToHide(game, "CoffinBonus/BonusGame"), 1, 0.1);
  await game.rest();
  await game.checkBalance();
});

test("a second init refreshes the paytable alone: the bet and the chosen line stay", async (t) => {
  const game = await start(t);
  await game.tap("Lines/Pick");
  await pushInitAgain(game, (init) => (init.uiData.paylines.symbols[0].multiplier = [90, 30, 9]));
  assert.deepEqual(
    [await game.text("LineBet/Value"), await game.text("TotalBet/Value"), await game.text("Lines/Text")],
    ["0.1", "2.000", "LINE 1"],
  );
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  assert.equal(await game.text("PaytablePopup/Pays0/Text"), "5x - 90x\n4x - 30x\n3x - 9x");
});

test("the lines panel only cycles its picture, and bet one wraps to the first bet", async (t) => {
  const game = await start(t);
  assert.equal(await game.text("Lines/Text"), "LINE 20");
  await game.tap("Lines/Pick");
  assert.equal(await game.text("Lines/Text"), "LINE 1");
  await game.tap("Lines/Pick");
  assert.equal(await game.text("Lines/Text"), "LINE 2");
  assert.equal(await game.text("TotalBet/Value"), "2.000");
  for (let press = 0; press < 4; press++) await game.tap("BetOne");
  assert.deepEqual([await game.text("LineBet/Value"), await game.text("TotalBet/Value")], ["2.5", "50"]);
  await game.tap("BetOne");
  assert.deepEqual([await game.text("LineBet/Value"), await game.text("TotalBet/Value")], ["0.1", "2"]);
  await game.play("loss");
  assert.equal(
    sent(game, "SPIN").at(-1),
    '{"type":"SPIN","payload":{"betIndex":0,"Event":"","lastWinning":0,"index":0}}',
  );
});

test("a pushed balance changes nothing; the next answer's does; every ping and pong is logged", async (t) => {
  const game = await start(t);
  await game.step(4.5);
  const lines = game.log.map(({ text }) => text);
  for (const line of ["📤 Sending ping...", "✅ Received pong from server.", "🟡 PingCheck | waitingForPong: False"])
    assert.ok(
      lines.some((text) => text.startsWith(line)),
      line,
    );
  game.server.syncBalance(1500);
  await game.step(1);
  assert.equal(await game.text("Balance/Value"), "1000.000");
  await game.play("loss");
  await game.checkBalance();
});

test("the gamble's cover lifts without a rest; a refused spin leaves the offer standing", async (t) => {
  const game = await start(t, 3);
  await spin(game, "gamble won");
  await game.rest();
  await game.tap("Gamble");
  assert.equal((await game.node("BetPlus")).interactable, true);
  near(await game.timeUntil(() => game.tappable(`${card(1)}/Pick`)), 0.9, 0.15);
  await game.screenshot(t.shot("wixo-gamble.png"));
  await game.tap(`${card(1)}/Pick`);
  await game.untilVisible("GambleGame/Table/GambleEnd");
  await game.tap("GambleGame/Table/GambleEnd/Collect");
  await game.until(async () => (await game.shownBalance()) === game.server.balance);
  await game.rest();
});

test("the open gamble takes every tap meant for the buttons that show live beneath it", async (t) => {
  const game = await start(t);
  const buttons = ["Spin", "AutoSpin", "BetPlus", "BetMinus", "BetOne", "MaxBet", "Lines/Pick"];
  const state = async () => [
    sent(game, "SPIN").length,
    await game.text("LineBet/Value"),
    await game.text("TotalBet/Value"),
    await game.text("Lines/Text"),
  ];
  await spin(game, "gamble won");
  await game.rest();
  const before = await state();
  const tapEach = async (phase) => {
    await tapBesideGamble(game, buttons, phase);
    assert.deepEqual(await state(), before, phase);
  };
  game.server.fault("GAMBLE", { delay: 1500, times: 1 });
  await game.tap("Gamble");
  await tapEach("the round is asked for");
  await game.untilTappable(`${card(1)}/Pick`);
  await tapEach("the cards wait for a pick");
  game.server.fault("GAMBLE", { delay: 1500, times: 1 });
  await game.tap(`${card(1)}/Pick`);
  await tapEach("the draw is awaited");
  await game.untilVisible("GambleGame/Table/GambleEnd");
  await tapEach("the won draw waits for collect or double");
  assert.equal(
    sent(game, "GAMBLE").at(-1),
    '{"type":"GAMBLE","payload":{"betIndex":0,"Event":"draw","lastWinning":0,"index":0}}',
  );
  await game.tap("GambleGame/Table/GambleEnd/Collect");
  await game.untilHidden("GambleGame");
  for (const button of ["Spin", "AutoSpin", "BetPlus"]) assert.equal(await game.tappable(button), true, button);
  await game.until(async () => (await game.shownBalance()) === game.server.balance);
  await game.rest();
});

test("a spin that the balance refuses leaves the win, a standing offer pulsing and usable, and the spin button at once", async (t) => {
  const game = await start(t, 2.5);
  await spin(game, "gamble won");
  await game.rest();
  const won = await game.text("Win/Value");
  await game.tap("Spin");
  await game.untilVisible("LowBalancePopup");
  assert.equal(await game.text("Win/Value"), won);
  await game.tap("LowBalancePopup/Ok");
  assert.equal(await game.tappable("Spin"), true);
  assert.equal(await game.tappable("Gamble"), true);
  assert.ok(
    (await game.node("Gamble")).scale.x !== 1 || (await game.step(0.5), (await game.node("Gamble")).scale.x !== 1),
  );
  assert.equal(sent(game, "SPIN").length, 1);
});

test("the board of bonus levels climbs after three boxes, then two, and raises its multiplier", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Paytable", "PaytablePopup/Next", "PaytablePopup/Next", "PaytablePopup/Next");
  const box = (index) => `PaytablePopup/BonusLevels/Box${index}`;
  assert.equal(await game.tappable(`${box(2)}/Open`), false);
  assert.equal(await game.visible("PaytablePopup/BonusLevels/Left1"), true);
  for (const index of [5, 6, 7]) {
    await game.tap(`${box(index)}/Open`);
    await game.step(0.6);
  }
  assert.equal(await game.visible(`${box(5)}/Prize`), true);
  assert.equal(await game.tappable(`${box(8)}/Open`), false);
  assert.equal(await game.tappable(`${box(2)}/Open`), true);
  assert.equal(await game.visible("PaytablePopup/BonusLevels/Left2"), true);
  for (const index of [2, 3]) {
    await game.tap(`${box(index)}/Open`);
    await game.step(0.6);
  }
  assert.equal(await game.tappable(`${box(4)}/Open`), false);
  assert.equal(await game.tappable(`${box(0)}/Open`), true);
  assert.equal(await game.visible("PaytablePopup/BonusLevels/Left3"), true);
  await game.tap(`${box(0)}/Open`);
  await game.step(0.6);
  await game.until(() => game.visible("PaytablePopup/BonusLevels/Logo/Multiplier"), { within: 8 });
  assert.equal(await game.text("PaytablePopup/BonusLevels/Logo/Multiplier/Value"), "x4");
  await game.screenshot(t.shot("wixo-levels.png"));
});

test("the link logs its set-up and its namespace, and each message as it came; the way out logs its close", async (t) => {
  const game = await start(t);
  checkOpeningLog(game, { lines: ["Setup socket manager", "Namespace used :playground"], init: "" });
  await checkExitLog(game, {
    exit: "Quit_button",
    logged: ["Closing Socket", "Waiting for socket to close", "Socket Closed"],
  });
});

test("the coffins have a way out of their own, which asks first", async (t) => {
  await checkFeatureExit(await start(t), {
    outcome: "coffins, then nothing",
    screen: "CoffinBonus/BonusGame",
    exit: "GameExitBonus_Button",
    slotExit: "Quit_button",
  });
});

test("a big win in auto spin shows over an open paytable, and the quit popup stays over it", async (t) => {
  await checkWinOverPaytable(await start(t), { skip: "WinPopup/MegaWinHideBtn" });
});

test("the lantern and the spider web stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_WIXO"), { selector: "Scenery" });
});

test("in windows narrower than 16:9, from 16:10 to square, the bare backdrop's moon stands whole above the readouts", async (t) => {
  await checkHighOrbClear(await launch(t, "SL_WIXO"), { high: highOverReadouts });
});

test("the ghost at the left and the lines panel, bet one and gamble at the right stand clear of the line buttons, in every window on its side", async (t) => {
  const lineButtons = Array.from({ length: 20 }, (_, index) => `LineButton${index + 1}`);
  const windows = [LANDSCAPE, [1280, 720], ODD_WINDOWS.tablet, ODD_WINDOWS.square, ODD_WINDOWS["wide phone"]];
  const game = await launch(t, "SL_WIXO");
  await checkClearOf(game, ["Lines", "BetOne", "Gamble"], [...lineButtons, "MenuOpen"], windows);
  await checkClearOf(game, ["Ghost/Idle", "Ghost/Laugh"], lineButtons, windows);
});

test("figures at their edges: three decimals for the balance and win, the opening total too, two in the coffins", async (t) => {
  // The manor hears no pushed balance, so only rounds move it.
  const game = await openAtEdges(t, "SL_WIXO", {
    lineBets: [0.01, 1000],
    opening: ["100000000.000", "0.000", "0.01", "0.200"],
  });
  const steps = [
    ["1000", "20000"],
    ["0.01", "0.2"],
  ];
  await stepBets(game, steps, { wrapsAround: true });
  const rounds = [
    [999.995, 0.5],
    [12345.678, 0.5],
    [1234567.89, 0.001],
    [100000000, 0.5],
  ];
  await settleRounds(game, rounds, { outcome: "one line" });
  await largeWin(game, { win: 250000, amount: "250000.00", shown: "250000.000" });
  // A coffin's prize and the bonus total at their widest, inside the coffin and the plate.
  await spin(game, "coffins, then nothing");
  await game.untilVisible("CoffinBonus/BonusGame", { within: 10 });
  answerNext(game, "BONUS", { payout: 3, winAmount: 250000.005 });
  await game.tap(`${coffin(4)}/Pick`);
  await game.untilVisible(`${coffin(4)}/Text`);
  assert.equal(await game.text(`${coffin(4)}/Text`), "You Won \n\n250000.01");
  assert.equal(await game.text("CoffinBonus/BonusGame/Crypt/Total/Amount"), "250000.005");
  assert.deepEqual(await game.overflows(), []);
  answerNext(game, "BONUS", { payout: 0, winAmount: 0 });
  await game.tap(`${coffin(0)}/Pick`);
  await game.untilHidden("CoffinBonus/BonusGame", { within: 10 });
  await game.rest();
  // Half a cent left, which no bet covers.
  await settleRounds(game, [[0.005, 0.001]], { outcome: "one line" });
});

describe("the manor at the edges of its rules", () => {
  test("just under ten total bets the ghost laughs and no popup opens; ten, fifteen and twenty open the big, huge and mega wins", async (t) => {
    const game = await start(t);
    await checkTierEdges(game, {
      under: 19.99,
      whileUnder: () => game.untilVisible("Ghost/Laugh", { within: 10 }),
      tiers: [
        [20, "big"],
        [30, "huge"],
        [40, "mega"],
      ],
      closesWithin: 7,
    });
  });

  test("the minus below the first bet goes to the last, and max bet writes it as plain numbers", async (t) => {
    const game = await start(t);
    await game.tap("BetMinus");
    assert.deepEqual([await game.text("LineBet/Value"), await game.text("TotalBet/Value")], ["2.5", "50"]);
    await game.tap("BetPlus");
    assert.deepEqual([await game.text("LineBet/Value"), await game.text("TotalBet/Value")], ["0.1", "2"]);
    await game.tap("MaxBet");
    assert.deepEqual([await game.text("LineBet/Value"), await game.text("TotalBet/Value")], ["2.5", "50"]);
  });

  test("auto spin asks again 1 s and the spin's delay after a round is settled: 2 s after a win, 0.2 s after a loss", async (t) => {
    const game = await start(t);
    const spins = () => sent(game, "SPIN").length;
    for (const [outcome, delay] of [
      ["one line", 2],
      ["loss", 0.2],
    ]) {
      game.server.force(outcome);
      if (!(await game.visible("AutoSpinStop"))) await game.tap("AutoSpin");
      const asked = spins() + 1;
      await game.until(() => spins() === asked, { within: 5, every: 1 / 60 });
      await game.until(async () => (await game.shownBalance()) === game.server.balance, { within: 15, every: 1 / 60 });
      game.server.force("loss");
      // The next round turns its five reels 0.1 s apart before it asks.
      near(await game.timeUntil(() => spins() > asked, { every: 1 / 60 }), 1 + delay + 0.5, 0.1);
    }
    await game.tap("AutoSpinStop");
    await game.rest();
  });

  test("a second small win within 3 s of the first: the first laugh's end still comes 3 s after it", async (t) => {
    const game = await start(t);
    await spin(game, "one line");
    await game.untilVisible("Ghost/Laugh", { within: 10, every: 1 / 60 });
    const first = game.time;
    await spin(game, "one line");
    await game.untilVisible("Ghost/Laugh", { within: 10, every: 1 / 60 });
    const left = first + 3 - game.time;
    assert.ok(left > 0, `the second laugh came ${3 - left} s after the first`);
    near(await timeToHide(game, "Ghost/Laugh"), left, 0.1);
    await game.rest();
  });

  test("the gamble sets the win to nothing as it opens, and its outcome reads the win below its words", async (t) => {
    const game = await start(t);
    await spin(game, "gamble won");
    await game.rest();
    await game.tap("Gamble");
    assert.equal(await game.text("GambleGame/Table/Outcome"), "0");
    await game.untilTappable(`${card(1)}/Pick`);
    await game.tap(`${card(1)}/Pick`);
    await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
    const won = game.server.balance;
    assert.match(await game.text("GambleGame/Table/Outcome"), /^YOU WIN\n\d/);
    await game.tap("GambleGame/Table/GambleEnd/Collect");
    await game.until(async () => (await game.shownBalance()) === game.server.balance);
    assert.ok(won <= game.server.balance);
    await game.rest();
  });

  test("while the big win counts, the win still reads nothing and the balance the old figure", async (t) => {
    const game = await start(t);
    await spin(game, "one line");
    await game.rest();
    assert.notEqual(await game.text("Win/Value"), "0.000");
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10 });
    await game.step(1);
    assert.equal(await game.text("Win/Value"), "0.000");
    await game.untilHidden("WinPopup", { within: 7 });
    await game.rest();
    await game.checkBalance();
  });

  test("a won gamble doubled again asks for no new round: its cover drains at once, in 0.9 s", async (t) => {
    const game = await start(t);
    await spin(game, "gamble won");
    await game.rest();
    await game.tap("Gamble");
    await game.untilTappable(`${card(1)}/Pick`);
    game.server.force("gamble won");
    await game.tap(`${card(1)}/Pick`);
    await game.untilTappable("GambleGame/Table/GambleEnd/Double", { within: 5 });
    const asked = sent(game, "GAMBLE").length;
    await game.tap("GambleGame/Table/GambleEnd/Double");
    near(await game.timeUntil(() => game.tappable(`${card(2)}/Pick`), { within: 3 }), 0.9, 0.15);
    assert.equal(sent(game, "GAMBLE").filter((text) => text.includes('"init"')).length, 1);
    assert.equal(sent(game, "GAMBLE").length, asked);
    game.server.force("gamble won");
    await game.tap(`${card(2)}/Pick`);
    await game.untilTappable("GambleGame/Table/GambleEnd/Collect", { within: 5 });
    await game.tap("GambleGame/Table/GambleEnd/Collect");
    await game.until(async () => (await game.shownBalance()) === game.server.balance);
    await game.rest();
    await game.checkBalance();
  });

  test("a pay left out of a symbol's three starts its text with the next one's break", async (t) => {
    const game = await start(t);
    await pushInitAgain(game, (init) => {
      init.uiData.paylines.symbols[0].multiplier = [0, 30, 9];
      init.uiData.paylines.symbols[1].multiplier = [50, 0, 5];
    });
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    assert.equal(await game.text("PaytablePopup/Pays0/Text"), "\n4x - 30x\n3x - 9x");
    assert.equal(await game.text("PaytablePopup/Pays1/Text"), "5x - 50x\n3x - 5x");
  });

  test("an opening balance below the total bet opens the low balance popup at once", async (t) => {
    const game = await start(t, 1);
    await game.untilVisible("LowBalancePopup", { within: 2 });
    assert.equal(await game.text("Balance/Value"), "1.000");
  });

  test("a message with an id of no meaning leaves the balance as it stands", async (t) => {
    const game = await start(t);
    game.server.push("result", JSON.stringify({ id: "somethingElse", success: true, player: { balance: 5 } }));
    await game.step(1);
    assert.equal(await game.text("Balance/Value"), "1000.000");
    await game.play("loss");
    await game.checkBalance();
  });

  test("the win swells to 1.5 and back, and the next spin sets it back at once", async (t) => {
    await checkWinSwell(await start(t), 1.5);
  });
});

describe("the coffins as they open", () => {
  test("a coffin shakes sideways until its answer, shows its text 0.3 s after it, and sounds its open, its prize and the empty one's end", async (t) => {
    const game = await start(t);
    const music = async () =>
      (await game.playing()).filter(({ clip }) => clip.includes("music")).map(({ clip }) => clip);
    await spin(game, "coffins, then nothing");
    await game.untilVisible("CoffinBonus/BonusGame", { within: 10 });
    assert.deepEqual(await music(), ["bonus-music"]);
    game.server.fault("BONUS", {
      delay: 1000,
      edit: (answer) => (answer.payload = { payout: 3, winAmount: 1.5 }),
      times: 1,
    });
    let from = game.sounds.length;
    await game.tap(`${coffin(2)}/Pick`);
    const xs = [];
    const ys = [];
    for (let frame = 0; frame < 40; frame++) {
      await game.frames(1);
      const { x, y } = (await game.node(`${coffin(2)}/Closed`)).position;
      xs.push(x);
      ys.push(y);
    }
    assert.ok(Math.max(...xs) - Math.min(...xs) > 5, `x from ${Math.min(...xs)} to ${Math.max(...xs)}`);
    assert.equal(Math.max(...ys) - Math.min(...ys), 0, "never up or down");
    assert.ok(Math.max(...xs.map((x) => Math.abs(x - xs[0]))) <= 15 * 2, "within its strength");
    assert.deepEqual(
      game.sounds.slice(from).map(({ clip }) => clip),
      ["whoosh"],
    );
    // The answer comes 1 s after the tap; the text 0.3 s after that.
    const answered = 1 - 40 / 60;
    near(await game.timeUntil(() => game.visible(`${coffin(2)}/Text`), { within: 3 }), answered + 0.3, 0.05);
    assert.deepEqual(
      game.sounds.slice(from).map(({ clip }) => clip),
      ["whoosh", "coins"],
    );
    answerNext(game, "BONUS", { payout: 0, winAmount: 0 });
    from = game.sounds.length;
    await game.tap(`${coffin(3)}/Pick`);
    await game.untilVisible(`${coffin(3)}/Text`, { within: 3 });
    assert.deepEqual(
      game.sounds.slice(from).map(({ clip }) => clip),
      ["whoosh", "lose"],
    );
    await game.untilHidden("CoffinBonus/BonusGame", { within: 3 });
    await game.frames(2);
    assert.deepEqual(await music(), ["music"]);
    await game.rest();
  });
});

test("the board of bonus levels: a box shows its prize 0.5 s after the tap; the sun stands 3 s, the multiplier 3.6 s over both its turns", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Paytable", "PaytablePopup/Next", "PaytablePopup/Next", "PaytablePopup/Next");
  const logo = (name) => `PaytablePopup/BonusLevels/Logo/${name}`;
  await game.untilVisible(logo("Multiplier"), { within: 8 });
  near(await timeToHide(game, logo("Multiplier")), 3.6, 0.05);
  assert.equal(await game.visible(logo("Sun")), true, "the sun takes over as the multiplier goes");
  near(await timeToHide(game, logo("Sun")), 3, 0.05);
  near(await game.timeUntil(() => game.visible(logo("Multiplier"))), 0, 0.05);
  const box = "PaytablePopup/BonusLevels/Box6";
  await game.tap(`${box}/Open`);
  near(await game.timeUntil(() => game.visible(`${box}/Prize`), { within: 2 }), 0.5, 0.05);
});

describe("the manor's sounds, its flags and auto spin around the coffins, and its bet buttons' log", () => {
  test("a small win sounds a little high and the laugh higher, and the next spin cuts both off", async (t) => {
    const game = await start(t);
    await spin(game, "one line");
    await game.untilVisible("Ghost/Laugh", { within: 10, every: 1 / 60 });
    await game.frames(2);
    const pitch = async (clip) => (await game.playing()).find((sound) => sound.clip === clip)?.pitch;
    assert.deepEqual([await pitch("win"), await pitch("ghost-laugh")], [1.25, 1.3]);
    await game.untilTappable("Spin", { within: 5 });
    game.server.force("loss");
    await game.tap("Spin");
    await game.frames(2);
    assert.deepEqual([await pitch("win"), await pitch("ghost-laugh")], [undefined, undefined]);
  });

  test("the flags of a bonus move while the reels still turn", async (t) => {
    const game = await start(t);
    await spin(game, "coffins, then nothing");
    await game.until(() => sent(game, "SPIN").length === 1, { every: 1 / 60 });
    await game.step(0.1);
    const cells = async () => {
      const found = [];
      for (let reel = 0; reel < 5; reel++)
        for (let row = 0; row < 3; row++) found.push(await game.node(`Window/Reel${reel}/Cell${row}/Symbol`));
      return found;
    };
    const before = await cells();
    await game.step(0.2);
    assert.ok((await game.node("Window/Reel4")).position.y > 500, "the last reel still turns");
    const after = await cells();
    const moving = after.filter((cell, index) => cell.frame !== before[index].frame).map(({ sprite }) => sprite);
    const flags = after.filter(({ sprite }) => sprite === "symbol/9").length;
    assert.ok(flags >= 3);
    assert.deepEqual(moving, Array(flags).fill("symbol/9"));
  });

  test("auto spin waits through the coffins, and after the last one asks again by itself", async (t) => {
    const game = await start(t);
    game.server.force("empty coffin");
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.untilVisible("CoffinBonus/BonusGame", { within: 10 });
    await game.step(3);
    assert.equal(sent(game, "SPIN").length, 1);
    await game.tap(`${coffin(0)}/Pick`);
    await game.untilHidden("CoffinBonus/BonusGame", { within: 5 });
    await game.until(() => sent(game, "SPIN").length === 2, { within: 8 });
    assert.equal(await game.visible("AutoSpinStop"), true);
    await game.tap("AutoSpinStop");
    await game.rest();
  });

  test("with turbo, auto spin asks again after the spin's delay alone", async (t) => {
    const game = await start(t);
    await game.tap("Turbo");
    const spins = () => sent(game, "SPIN").length;
    game.server.force("loss");
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => spins() === 1, { within: 5, every: 1 / 60 });
    await game.until(async () => (await game.shownBalance()) === game.server.balance, { within: 15, every: 1 / 60 });
    // The next round turns its five reels 0.1 s apart before it asks.
    near(await game.timeUntil(() => spins() > 1, { every: 1 / 60 }), 0.2 + 0.5, 0.1);
    await game.tap("AutoSpinStop");
    await game.rest();
  });

  test("the bet buttons log that they ran, and bet one the index it reached", async (t) => {
    const game = await start(t);
    const logged = async (button) => {
      const from = game.log.length;
      await game.tap(button);
      return game.log.slice(from).map(({ text }) => text);
    };
    assert.deepEqual(await logged("BetPlus"), ["run this"]);
    assert.deepEqual(await logged("BetMinus"), ["run this"]);
    assert.deepEqual(await logged("BetOne"), ["Index:1"]);
  });
});

test("a reported size turns the manor a second later, over half a second", async (t) => {
  const game = await start(t);
  const rotation = async () => Math.abs((await game.node("OC/Stage")).rotation);
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(0.9);
  assert.equal(await rotation(), 0);
  await game.step(0.35);
  const turning = await rotation();
  assert.ok(turning > 5 && turning < 85, `at ${turning} degrees`);
  await game.step(0.3);
  near(await rotation(), 90, 0.5);
});

test("the window's focus and pause only silence the game: a minute away keeps the link, and only the host's focus message is logged and closes it a minute on", async (t) => {
  const game = await start(t);
  const isLinked = () => game.server.world.host.sessions.size > 0;
  const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume;
  const from = game.log.length;
  await game.minimize(true);
  assert.equal(await music(), 0);
  await game.focus(false);
  await game.step(61);
  await game.focus(true);
  await game.minimize(false);
  await game.step(1);
  near(await music(), 0.5, 0.01);
  assert.equal(await game.visible("DisconnectPopup"), false);
  assert.ok(isLinked());
  assert.deepEqual(
    game.log.slice(from).filter(({ text }) => text.startsWith("OnFocusChanged")),
    [],
  );

  await game.member("UIManager", "OnFocusChanged", "0");
  assert.equal(game.log.filter(({ text }) => text === "OnFocusChanged: 0 (focused: False)").length, 1);
  await game.step(58);
  assert.ok(isLinked());
  await game.step(3);
  assert.equal(await game.visible("DisconnectPopup"), true);
  assert.equal(isLinked(), false);
});

test("the reels land 0.2 s apart, in 0.5 s from 0.5 s after the answer; a stop lands them a frame apart", async (t) => {
  await checkLandings(await start(t), { firstAtRest: 1, apart: 0.2 });
});

test("every popup opens and closes to the button's click: the paytable, the settings, the quit popup and the low balance", async (t) => {
  const game = await start(t, 0.5);
  await game.untilVisible("LowBalancePopup", { within: 2 });
  assert.deepEqual(await clipsOf(game, () => game.tap("LowBalancePopup/Ok")), ["click"]);
  await game.tap("MenuOpen");
  await game.step(0.5);
  assert.deepEqual(await clipsOf(game, () => game.tap("Menu/Paytable")), ["click"]);
  assert.deepEqual(await clipsOf(game, () => game.tap("PaytablePopup/Close")), ["click"]);
  assert.deepEqual(await clipsOf(game, () => game.tap("Menu/Settings")), ["click"]);
  assert.deepEqual(await clipsOf(game, () => game.tap("SoundSettings/Close")), ["click"]);
  await game.tap("MenuClose");
  await game.rest();
  assert.deepEqual(await clipsOf(game, () => game.tap("Quit_button")), ["click"]);
  assert.deepEqual(await clipsOf(game, () => game.tap("QuitPopup/No")), ["click"]);
  assert.equal(await game.visible("QuitPopup"), false);
});

test("the idle ghost moves only while the reels turn, and a laugh's end leaves it still", async (t) => {
  const game = await start(t);
  const frames = async (seconds) => {
    const seen = new Set();
    for (let waited = 0; waited < seconds; waited += 1 / 20, await game.step(1 / 20))
      seen.add((await game.node("Ghost/Idle")).frame);
    return seen.size;
  };
  assert.equal(await frames(1), 1);
  game.server.fault("SPIN", { delay: 1000, times: 1 });
  await spin(game, "loss");
  await game.step(0.1);
  assert.ok((await frames(0.8)) > 1);
  await game.rest();
  assert.equal(await frames(1), 1);
  await spin(game, "one line");
  await game.untilVisible("Ghost/Laugh", { within: 10 });
  await game.untilVisible("Ghost/Idle", { within: 4 });
  assert.equal(await frames(1), 1);
});

test("a win in auto spin offers no gamble, neither as it lands nor once auto spin is stopped", async (t) => {
  const game = await start(t);
  const spins = () => sent(game, "SPIN").length;
  game.server.force("one line");
  await game.tap("AutoSpin");
  await game.until(async () => (await game.shownBalance()) === game.server.balance && spins() === 1, {
    within: 15,
    every: 1 / 60,
  });
  await game.step(0.5);
  assert.equal(await game.tappable("Gamble"), false);
  await game.tap("AutoSpinStop");
  await game.rest();
  assert.equal(await game.tappable("Gamble"), false);
});

test("auto spin shows no stop button", async (t) => {
  const game = await start(t);
  game.server.force("loss");
  await game.tap("AutoSpin");
  let stopShown = false;
  for (let frame = 0; frame < 90; frame++, await game.frames(1)) stopShown ||= await game.visible("Stop");
  assert.equal(stopShown, false);
  await game.tap("AutoSpinStop");
  await game.rest();
});

test("a spin or auto spin that the balance refuses gives the buttons back at once, auto spin by its own stop", async (t) => {
  const game = await start(t, 0.5);
  await game.untilVisible("LowBalancePopup", { within: 2 });
  await checkRefusalGivesButtonsBack(game);
});

test("the gamble's cover waits for a late opening answer, and drains 0.9 s after it", async (t) => {
  const game = await start(t);
  await spin(game, "gamble won");
  await game.rest();
  game.server.fault("GAMBLE", { delay: 1500, times: 1 });
  await game.tap("Gamble");
  near(await game.timeUntil(() => game.tappable(`${card(1)}/Pick`), { within: 5 }), 1.5 + 0.9, 0.15);
  game.server.force("gamble won");
  await game.tap(`${card(1)}/Pick`);
  await game.untilTappable("GambleGame/Table/GambleEnd/Collect", { within: 5 });
  await game.tap("GambleGame/Table/GambleEnd/Collect");
  await game.until(async () => (await game.shownBalance()) === game.server.balance, { within: 5 });
  await game.rest();
});

test("the coffins' total adds each prize in three decimals, and the next bonus finds no skeleton and every coffin free", async (t) => {
  const game = await start(t);
  await spin(game, "coffins, then nothing");
  await game.untilVisible("CoffinBonus/BonusGame", { within: 10 });
  for (const [index, winAmount, total] of [
    [1, 1.25, "1.250"],
    [5, 2.005, "3.255"],
  ]) {
    answerNext(game, "BONUS", { payout: 3, winAmount });
    await game.until(() => game.tappable(`${coffin(index)}/Pick`));
    await game.tap(`${coffin(index)}/Pick`);
    await game.untilVisible(`${coffin(index)}/Text`, { within: 3 });
    assert.equal(await game.text("CoffinBonus/BonusGame/Crypt/Total/Amount"), total);
  }
  answerNext(game, "BONUS", { payout: 0, winAmount: 3.255 });
  await game.until(() => game.tappable(`${coffin(2)}/Pick`));
  await game.tap(`${coffin(2)}/Pick`);
  await game.untilHidden("CoffinBonus/BonusGame", { within: 5 });
  await game.rest();
  assert.equal(await game.text("Win/Value"), "3.255");
  await spin(game, "empty coffin");
  await game.untilVisible("CoffinBonus/BonusGame", { within: 10 });
  for (const index of [0, 1, 2, 3, 4, 5]) {
    assert.equal(await game.visible(`${coffin(index)}/Skeleton`), false, `coffin ${index}`);
    assert.equal(await game.tappable(`${coffin(index)}/Pick`), true, `coffin ${index}`);
  }
  await game.rest();
});

test("the board of bonus levels keeps its level when the paytable is closed and opened again", async (t) => {
  const game = await start(t);
  const toBoard = ["MenuOpen", "Menu/Paytable", "PaytablePopup/Next", "PaytablePopup/Next", "PaytablePopup/Next"];
  await game.tapThrough(...toBoard);
  const box = (index) => `PaytablePopup/BonusLevels/Box${index}`;
  for (const index of [5, 6, 7]) {
    await game.tap(`${box(index)}/Open`);
    await game.step(0.6);
  }
  await game.tapThrough("PaytablePopup/Close", "MenuClose");
  await game.tapThrough(...toBoard);
  assert.equal(await game.visible(`${box(6)}/Prize`), true);
  assert.equal(await game.tappable(`${box(8)}/Open`), false);
  assert.equal(await game.tappable(`${box(3)}/Open`), true);
  assert.equal(await game.visible("PaytablePopup/BonusLevels/Left2"), true);
});

test("the big win's close, by its time or by its hide button, empties its amount", async (t) => {
  const game = await start(t);
  const amount = async () => (await game.node("WinPopup/Card/Plate/Amount")).text;
  await spin(game, "big win");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.untilHidden("WinPopup", { within: 8 });
  assert.equal(await amount(), "");
  await game.rest();
  await spin(game, "big win");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.step(2);
  await game.tap("WinPopup/MegaWinHideBtn");
  await game.untilHidden("WinPopup", { within: 2 });
  assert.equal(await amount(), "");
});

describe("the big win's count and the exit question once the exit is confirmed", () => {
  test("the big win counts its amount up over 5 s, eased out", async (t) => {
    const game = await start(t);
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
    await game.step(2.5);
    const halfway = Number(await game.text("WinPopup/Card/Plate/Amount"));
    await game.step(2.7);
    near(halfway / Number(await game.text("WinPopup/Card/Plate/Amount")), 0.75, 0.04);
    await game.rest();
  });

  test("once the exit is confirmed, the back key still closes the exit question", async (t) => {
    const game = await start(t);
    await game.back();
    await game.untilTappable("QuitPopup/Yes");
    // Past the back key's own pause between presses.
    await game.step(0.4);
    await game.tap("QuitPopup/Yes");
    await game.step(0.1);
    await game.back();
    await game.step(0.1);
    assert.equal(await game.visible("QuitPopup"), false);
    await game.untilLeft();
  });
});

describe("what the lines panel and the coffins leave on the reels", () => {
  test("the lines panel takes a win's drawn lines away as it turns its picture", async (t) => {
    const game = await start(t);
    const drawn = async () => {
      const shown = [];
      for (let line = 1; line <= 20; line++) if (await game.visible(`Lines/Line${line}`)) shown.push(line);
      return shown;
    };
    await spin(game, "one line");
    await game.rest();
    assert.equal((await drawn()).length, 1);
    await game.tap("Lines/Pick");
    assert.deepEqual(await drawn(), []);
  });

  test("coffins that end on twenty total bets open no big win, and the gamble is offered on their win", async (t) => {
    const game = await start(t);
    await spin(game, "empty coffin");
    await game.untilVisible("CoffinBonus/BonusGame", { within: 10 });
    answerNext(game, "BONUS", { payout: 0, winAmount: 45 });
    await game.tap(`${coffin(0)}/Pick`);
    for (let frame = 0; frame < 400; frame++) {
      assert.equal(await game.visible("WinPopup"), false, `${frame} frames after the pick`);
      await game.frames(1);
    }
    await game.rest();
    assert.deepEqual([await game.text("Win/Value"), await game.tappable("Gamble")], ["45.000", true]);
    await game.checkBalance();
  });
});

test("details: a lost draw reads YOU LOSE and 0, and the table goes 4 s after the face shows, asking nothing more", async (t) => {
  const game = await start(t);
  await spin(game, "gamble lost");
  await game.rest();
  await game.tap("Gamble");
  await game.untilTappable(`${card(0)}/Pick`);
  await game.tap(`${card(0)}/Pick`);
  await game.until(async () => (await game.text("GambleGame/Table/Outcome")) === "YOU LOSE\n0", {
    within: 5,
    every: 0,
  });
  const asked = sent(game, "GAMBLE").length;
  near(await game.timeUntil(async () => !(await game.visible("GambleGame")), { within: 8 }), 4, 0.15);
  assert.equal(sent(game, "GAMBLE").length, asked);
  assert.equal(await game.text("Win/Value"), "0.000");
  await game.rest();
  await game.checkBalance();
});

describe("bets past the balance, a stray coffin answer and the music's level", () => {
  test("bets past the balance, by max bet or bet one, open no popup before a spin", async (t) => {
    const game = await start(t, 10);
    await game.tap("MaxBet");
    await game.step(0.3);
    assert.deepEqual([await game.visible("LowBalancePopup"), await game.text("TotalBet/Value")], [false, "50"]);
    for (let press = 0; press < 4; press++) await game.tap("BetOne");
    await game.step(0.3);
    assert.deepEqual([await game.visible("LowBalancePopup"), await game.text("TotalBet/Value")], [false, "20"]);
  });

  test("a coffin answer that comes with no coffin picked is not taken for the next pick, which waits for its own", async (t) => {
    const game = await start(t);
    await spin(game, "coffins, then nothing");
    await game.untilVisible("CoffinBonus/BonusGame", { within: 10 });
    const stray = {
      id: "bonusResult",
      success: true,
      payload: { payout: 0, winAmount: 99 },
      player: { balance: 1000 },
    };
    game.server.push("result", JSON.stringify(stray));
    await game.step(0.2);
    game.server.fault("BONUS", {
      delay: 1500,
      edit: (answer) => (answer.payload = { payout: 3, winAmount: 1.5 }),
      times: 1,
    });
    await game.tap(`${coffin(2)}/Pick`);
    near(await game.timeUntil(() => game.visible(`${coffin(2)}/Text`), { within: 5 }), 1.5 + 0.3, 0.1);
    assert.equal(await game.text(`${coffin(2)}/Text`), "You Won \n\n1.50");
    await game.rest({ within: 60 });
  });

  test("the music slider brought back from nothing plays the music at the slider's level", async (t) => {
    const game = await start(t);
    const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume;
    await game.tapThrough("MenuOpen", "Menu/Settings");
    await game.drag("SoundSettings/Music", { x: -600 });
    assert.equal(await music(), 0);
    await game.tap("SoundSettings/Music");
    const level = (await game.node("SoundSettings/Music")).value;
    assert.ok(level > 0.2 && level < 0.8, `the music level is ${level}`);
    near(await music(), level, 0.01);
  });
});

test("details: the board of bonus levels opens on level 1: its four boxes open, its arrows alone, and the sun without a multiplier", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Paytable", "PaytablePopup/Next", "PaytablePopup/Next", "PaytablePopup/Next");
  const board = "PaytablePopup/BonusLevels";
  const open = [];
  for (let box = 0; box < 9; box++) open.push(await game.tappable(`${board}/Box${box}/Open`));
  assert.deepEqual(open, [false, false, false, false, false, true, true, true, true]);
  const arrows = [];
  for (const level of [1, 2, 3])
    arrows.push(await game.visible(`${board}/Left${level}`), await game.visible(`${board}/Right${level}`));
  assert.deepEqual(arrows, [true, true, false, false, false, false]);
  assert.deepEqual(
    [await game.visible(`${board}/Logo/Sun`), await game.visible(`${board}/Logo/Multiplier`)],
    [true, false],
  );
});

test("a spin stops the opening board's symbol frames as it starts", async (t) => {
  const game = await start(t);
  const cell = "Window/Reel0/Cell0/Symbol";
  const frames = async (count) => {
    const seen = [];
    for (let step = 0; step < count; step++, await game.frames(1)) seen.push((await game.node(cell)).frame);
    return new Set(seen).size;
  };
  assert.ok((await frames(60)) > 1, "the opening board plays its frames");
  game.server.fault("SPIN", { delay: 3000, times: 1 });
  await game.tap("Spin");
  await game.frames(2);
  assert.equal(await frames(60), 1);
});

test("details: auto spin stopped mid-spin swaps its buttons at once, and the spin plays out before the controls come back", async (t) => {
  const game = await start(t);
  game.server.force("loss");
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => sent(game, "SPIN").length === 1, { within: 5, every: 0 });
  await game.tap("AutoSpinStop");
  await game.frames(1);
  assert.deepEqual([await game.visible("AutoSpinStop"), await game.visible("AutoSpin")], [false, true]);
  assert.equal(await game.tappable("Spin"), false, "the spin under way keeps the controls");
  await game.until(() => game.tappable("Spin"), { within: 10, every: 0 });
  assert.equal(await game.shownBalance(), game.server.balance, "the spin came to its end");
  await game.step(4);
  assert.equal(sent(game, "SPIN").length, 1);
  for (const button of ["AutoSpin", "BetPlus", "MaxBet"]) assert.equal(await game.tappable(button), true, button);
});

test("unanswered pings are counted aloud: reconnecting at the third miss, 6 s on, the disconnection at the fifth, 10 s on, and no ping after", async (t) => {
  const game = await start(t);
  await game.step(0.5);
  const pings = () => game.server.received("ping").length;
  game.server.fault("game:ping", { silence: true });
  const sent = pings();
  await game.until(() => pings() > sent, { within: 3, every: 0 });
  const first = game.time;
  await game.untilVisible("ReconnectPopup", { within: 12, every: 0 });
  const reconnecting = game.time - first;
  await game.untilVisible("DisconnectPopup", { within: 12, every: 0 });
  const disconnected = game.time - first;
  const all = pings();
  await game.step(8);
  assert.deepEqual(
    [Math.round(reconnecting * 100) / 100, Math.round(disconnected * 100) / 100, pings() - all],
    [6, 10, 0],
  );
  assert.deepEqual(
    game.log.filter(({ text }) => /Pong missed|pongs missed/.test(text)).map(({ level, text }) => `${level} ${text}`),
    [
      ...[1, 2, 3, 4, 5].map((miss) => `warning ⚠️ Pong missed #${miss}/5`),
      "error ❌ Unable to connect to server — 5 consecutive pongs missed.",
    ],
  );
});

test("the lines panel lights, on each reel, the row that the init's pay line gives it", async (t) => {
  const game = await start(t);
  const { lines } = game.server.session.game.rules.init(game.server.session).gameData;
  for (let index = 0; index < 4; index++) {
    await game.tap("Lines/Pick");
    const shown = [];
    for (let row = 0; row < 3; row++)
      for (let reel = 0; reel < 5; reel++)
        if (/^#a3e635/i.test((await game.node(`Lines/Cell${row}${reel}`)).color)) shown.push([row, reel]);
    assert.deepEqual(shown.sort(), lines[index].map((row, reel) => [row, reel]).sort(), `line ${index + 1}`);
  }
});

test("a state of true from the server is logged with its value, a state of false not at all", async (t) =>
  stateToldWhenTrue(await start(t)));

test("details: a later init's line table gives a win's cells, while its line shows as the first init gave it", async (t) => {
  await laterInitLightsItsCells(await start(t));
});

describe("a fifth look: the link's notices, the requests' indexes, a win's cells and the clicks", () => {
  const linesFrom = (game, from) => game.log.slice(from).map(({ text }) => text);

  test("another device's notice opens its popup, whose button leaves the game", async (t) => {
    const game = await start(t);
    game.server.anotherDevice();
    await game.untilVisible("AnotherDevicePopup", { within: 3 });
    await game.tap("AnotherDevicePopup/Ok");
    await game.untilLeft();
  });

  test("each message is logged once as it came, before it is read: one that does not read, and the server's ExitUser", async (t) => {
    const game = await start(t);
    const from = game.log.length;
    game.server.push("result", "{not a record");
    await game.step(0.5);
    assert.equal(linesFrom(game, from).filter((line) => line === "{not a record").length, 1);
    const message = JSON.stringify({ id: "ExitUser" });
    game.server.push("result", message);
    await game.step(0.5);
    const lines = linesFrom(game, from);
    assert.deepEqual(
      lines.filter((line) => line === message || line === "Dispose my Socket"),
      [message, "Dispose my Socket"],
      lines.join("\n"),
    );
  });

  test("an internal error and an alert are only logged", async (t) => {
    const game = await start(t);
    const from = game.log.length;
    game.server.push("internalError", "the vault is shut");
    game.server.push("alert", "the moon is full");
    await game.step(0.5);
    const lines = linesFrom(game, from);
    for (const line of ["Received error with data: the vault is shut", "Received alert with data: the moon is full"])
      assert.ok(lines.includes(line), `${line} in ${lines.join("\n")}`);
    for (const popup of ["DisconnectPopup", "AnotherDevicePopup", "LowBalancePopup"])
      assert.equal(await game.visible(popup), false, popup);
    assert.equal(await game.text("Balance/Value"), "1000.000");
  });

  test("an expired session is logged as a socket error and opens the disconnection popup", async (t) => {
    const game = await start(t);
    const from = game.log.length;
    game.server.socketError("Session expired");
    await game.untilVisible("DisconnectPopup", { within: 3 });
    const lines = linesFrom(game, from);
    assert.ok(
      lines.some((line) => line.startsWith("[ERROR] Socket error: ") && line.includes("Session expired")),
      lines.join("\n"),
    );
    assert.ok(lines.includes("Session expired detected"), lines.join("\n"));
  });

  test("the music slider at a twentieth mutes the music", async (t) => {
    const game = await start(t);
    const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume;
    await game.tapThrough("MenuOpen", "Menu/Settings");
    await game.drag("SoundSettings/Music", { x: -600 });
    const { box } = await game.node("SoundSettings/Music");
    await game.drag("SoundSettings/Music", { x: -box.width * 0.39 });
    const level = (await game.node("SoundSettings/Music")).value;
    assert.ok(level > 0 && level < 0.1, `the music level is ${level}`);
    assert.equal(await music(), 0);
  });

  test("a three of a kind animates the first three cells of its line and no other", async (t) => {
    const game = await start(t);
    const matrix = [
      ["3", "5", "6", "7", "8"],
      ["0", "0", "0", "1", "2"],
      ["4", "6", "7", "8", "3"],
    ];
    game.server.fault("SPIN", {
      edit: (answer) =>
        Object.assign(answer, {
          matrix,
          payload: { ...answer.payload, winAmount: 0.4, wins: [{ line: 0, positions: [0, 1, 2], amount: 0.4 }] },
        }),
      times: 1,
    });
    await spin(game, "loss");
    await game.rest();
    const frames = async () => {
      const seen = [];
      for (let row = 0; row < 3; row++)
        for (let reel = 0; reel < 5; reel++) seen.push((await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).frame);
      return seen;
    };
    const changed = new Set();
    let last = await frames();
    for (let step = 0; step < 60; step++) {
      await game.step(1 / 30);
      const now = await frames();
      now.forEach((frame, cell) => frame !== last[cell] && changed.add(cell));
      last = now;
    }
    assert.deepEqual(
      [...changed].sort((a, b) => a - b),
      [5, 6, 7],
    );
  });

  test("the gamble asks at the bet's index as a number, and a coffin at the bet's index and its own", async (t) => {
    const game = await start(t);
    await game.tapThrough("BetOne", "BetOne");
    await spin(game, "gamble won");
    await game.rest();
    await game.tap("Gamble");
    await game.untilTappable(`${card(1)}/Pick`);
    assert.equal(
      sent(game, "GAMBLE").at(-1),
      '{"type":"GAMBLE","payload":{"betIndex":0,"Event":"init","lastWinning":2,"index":0}}',
    );
    await game.tap(`${card(1)}/Pick`);
    // A second card tapped while the draw is awaited asks nothing more.
    await game.tap(`${card(2)}/Pick`);
    await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
    assert.equal(sent(game, "GAMBLE").filter((text) => text.includes('"draw"')).length, 1);
    await game.tap("GambleGame/Table/GambleEnd/Collect");
    await game.untilHidden("GambleGame", { within: 8 });
    await game.rest();

    await spin(game, "empty coffin");
    await game.untilVisible("CoffinBonus/BonusGame", { within: 10 });
    await game.tap(`${coffin(3)}/Pick`);
    await game.untilVisible(`${coffin(3)}/Text`, { within: 5 });
    assert.equal(
      sent(game, "BONUS").at(-1),
      '{"type":"BONUS","payload":{"betIndex":2,"Event":"tap","lastWinning":0,"index":3}}',
    );
    await game.rest();
  });

  test("the paytable tells the coffin's rule from the server's words", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Paytable", "PaytablePopup/Next", "PaytablePopup/Next");
    assert.equal(
      await game.text("PaytablePopup/Bonus/Text"),
      "3 or more coffins anywhere open the crypt: dig until one is empty.",
    );
  });

  test("the big win opens to the witch without a click, and the gamble opens with one", async (t) => {
    const game = await start(t);
    const opening = await clipsOf(game, async () => {
      await spin(game, "big win");
      await game.untilVisible("WinPopup", { within: 10 });
    });
    assert.equal(opening.includes("click"), false, opening.join());
    await game.rest();
    await spin(game, "gamble won");
    await game.rest();
    const gamble = await clipsOf(game, () => game.tap("Gamble"));
    assert.ok(gamble.includes("click"), gamble.join());
  });
});

test("details: the server's card values 1 and 13 turn up as an ace and a king, of whatever suit", async (t) => {
  const game = await start(t);
  await spin(game, "gamble won");
  await game.rest();
  await game.tap("Gamble");
  await game.untilTappable(`${card(0)}/Pick`);
  answerNext(game, "GAMBLE", { playerWon: false, winAmount: 0, cards: { dealerCard: 13, playerCard: 1 } });
  await game.tap(`${card(0)}/Pick`);
  const face = async (path) => (await game.node(path)).sprite;
  await game.until(async () => /^card\/A[CDHS]$/.test(await face(`${card(0)}/Card`)), { within: 3 });
  await game.until(async () => /^card\/K[CDHS]$/.test(await face("Dealer/Card")), { within: 3 });
  await game.rest();
});
