import { laterInitLightsItsCells, debitAfterLaterInit } from "../../../kit/line_slot/scenarios.mjs";
import {
  answerPick,
  checkExitLog,
  checkLevelSliders,
  checkOpeningLog,
  checkTurboStops,
  checkWinTiers,
  checkAutoSpinAcrossFreeSpins,
  checkWinSoundOnReturn,
  checkSpinLoopEnd,
  clipsOf,
  heardNow,
  near,
  checkFreeSpinBoardInWindow,
  sentTexts,
  spin,
  timeToHide,
  checkBigWinDimsBehind,
} from "../../../kit/line_slot/player.mjs";
import { describe } from "node:test";
import { assert, launch, ODD_WINDOWS, PORTRAIT, test } from "../../../tests/support/game.mjs";
import { checkEdgeScenery } from "../../../kit/widgets/testing.mjs";
import { largeWin, openAtEdges, pushBalances, texts, withCent } from "../edgeFigures.mjs";
import server from "./server.mjs";
import { litCells } from "../../../kit/line_slot/player.mjs";

const start = (t, balance = 1000) => launch(t, "SL_BIRQ", { before: (server) => (server.balance = balance) });
const gambleSent = (game) => sentTexts(game).filter((text) => text.includes('"GAMBLE"'));
const cardsPickable = (game) => game.tappable("GambleGame/Table/Cards/Player/Card0/Pick");

test("a spin sends the long payload, and a manual win is offered to the gamble until the next spin", async (t) => {
  const game = await start(t);
  await spin(game, "loss");
  await game.rest();
  assert.equal(sentTexts(game).at(-1), '{"type":"SPIN","payload":{"betIndex":0,"Event":"","lastWinning":0,"index":0}}');
  assert.equal(await game.tappable("Gamble"), false);

  await spin(game, "one line");
  await game.rest();
  assert.equal(await game.tappable("Gamble"), true);
  await spin(game, "loss");
  assert.equal(await game.tappable("Gamble"), false);
  await game.rest();
  assert.equal(gambleSent(game).length, 0);
});

test("a won round's win swells to 1.2 and its gamble offer to 1.18, each in 1 s; the next spin sets both back", async (t) => {
  const game = await start(t);
  await spin(game, "one line");
  await game.rest();
  const scales = async () => [(await game.node("Win/Value")).scale.x, (await game.node("Gamble")).scale.x];
  const highest = [1, 1];
  for (let step = 0; step < 44; step++, await game.step(0.05))
    (await scales()).forEach((scale, index) => (highest[index] = Math.max(highest[index], scale)));
  near(highest[0], 1.2, 0.01);
  near(highest[1], 1.18, 0.01);
  await spin(game, "loss");
  await game.frames(2);
  assert.deepEqual(await scales(), [1, 1]);
  await game.rest();
});

test("auto spin waits 2 s after a won round and 0.2 s after a lost one", async (t) => {
  const game = await start(t);
  const spins = () => sentTexts(game).filter((text) => text.includes('"type":"SPIN"')).length;
  for (const outcome of ["one line", "loss", "loss"]) game.server.force(outcome);
  await game.tap("AutoSpin");
  await game.until(() => spins() === 1);
  // Both rounds take as long up to their end, which the win's lines do not hold up.
  const afterWin = await game.timeUntil(() => spins() === 2, { within: 20 });
  const afterLoss = await game.timeUntil(() => spins() === 3, { within: 20 });
  near(afterWin - afterLoss, 2 - 0.2, 0.05);
  await game.tap("AutoSpinStop");
  await game.rest();
});

test("holding the spin button for 1.5 s starts endless auto spin, which offers no gamble", async (t) => {
  const game = await start(t);
  game.server.force("one line");
  await game.hold("Spin", 1.6);
  await game.until(() => game.server.requests.length >= 3, { within: 20 });
  assert.equal(await game.tappable("Gamble"), false);
  await game.tap("AutoSpinStop");
  await game.rest();
  await game.checkBalance();
});

test("a scatter win below the tiers gets its own title; tier amounts count in two decimals", async (t) => {
  const game = await start(t);
  await spin(game, "scatter");
  await game.untilVisible("WinPopup", { within: 10 });
  assert.equal((await game.node("WinPopup/Card/Tier")).sprite, "tier/scatter");
  await game.step(1.2);
  assert.match(await game.text("WinPopup/Card/Plate/Amount"), /^\d+\.\d{2}$/);
  near(await timeToHide(game, "WinPopup"), 3.5 - 1.2, 0.1);
  await game.rest();

  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  assert.equal(await game.text("FreeSpinPopup/Card/Message"), "You are awarded with 3 extra free spins.");
  await game.rest();
  await game.checkBalance();
});

test("a won draw doubles the win and can be doubled again without a new init; collect pays it", async (t) => {
  const game = await start(t);
  await game.tapThrough("BetPlus", "BetPlus", "BetPlus");
  await spin(game, "gamble won");
  await game.rest();
  const win = Number(await game.text("Win/Value"));
  await game.tap("Gamble");
  assert.equal(
    gambleSent(game).at(-1),
    '{"type":"GAMBLE","payload":{"betIndex":0,"Event":"init","lastWinning":3,"index":0}}',
  );
  // The bar drains in about 0.9 s and rests 1 s before the cards may be picked.
  near(await game.timeUntil(() => cardsPickable(game)), 1.9, 0.15);
  await game.screenshot(t.shot("gamble-cards.png"));

  await game.tap("GambleGame/Table/Cards/Player/Card2/Pick");
  assert.equal(await cardsPickable(game), false);
  await game.untilVisible("GambleGame/Table/GambleEnd");
  assert.equal(await game.text("GambleGame/Table/Outcome"), `YOU WIN\n${win * 2}`);
  await game.step(1);
  await game.screenshot(t.shot("gamble-won.png"));

  await game.tap("GambleGame/Table/GambleEnd/Double");
  assert.equal(await game.visible("GambleGame/Table/GambleEnd"), false);
  // The last answer still stands, so the bar drains at once.
  near(await game.timeUntil(() => cardsPickable(game)), 1.9, 0.15);
  await game.tap("GambleGame/Table/Cards/Player/Card3/Pick");
  await game.untilVisible("GambleGame/Table/GambleEnd");
  assert.equal(gambleSent(game).filter((text) => text.includes('"init"')).length, 1);
  assert.equal(await game.text("GambleGame/Table/Outcome"), `YOU WIN\n${win * 4}`);

  await game.tap("GambleGame/Table/GambleEnd/Collect");
  await game.until(async () => (await game.shownBalance()) === game.server.balance);
  await game.rest();
  assert.ok(gambleSent(game).at(-1).includes('"Event":"collect"'));
  assert.equal(await game.visible("GambleGame"), false);
  assert.equal(Number(await game.text("Win/Value")), win * 4);
  await game.checkBalance();
});

test("a double pressed as the won draw shows deals a new table face down, the last draw's faces left behind", async (t) => {
  const game = await start(t);
  await spin(game, "gamble won");
  await game.rest();
  await game.tap("Gamble");
  await game.until(() => cardsPickable(game));
  await game.tap("GambleGame/Table/Cards/Player/Card2/Pick");
  // The other cards and the dealer's are still turning as the end panel shows.
  await game.untilVisible("GambleGame/Table/GambleEnd", { every: 0 });
  await game.tap("GambleGame/Table/GambleEnd/Double");
  await game.until(() => cardsPickable(game));
  for (const card of ["Dealer/Card", ...[0, 1, 2, 3].map((index) => `Player/Card${index}/Card`)]) {
    const { sprite, tilt } = await game.node(`GambleGame/Table/Cards/${card}`);
    assert.deepEqual([card, sprite, tilt.y], [card, "card/back", 0]);
  }
});

test("the bar stays full until the server opens the round; a draw shows the server's cards and amount", async (t) => {
  const game = await start(t);
  await game.tapThrough("BetPlus", "BetPlus", "BetPlus");
  await spin(game, "gamble won");
  await game.rest();
  game.server.fault("GAMBLE", { delay: 3000, times: 1 });
  await game.tap("Gamble");
  await game.step(2.5);
  assert.equal((await game.node("GambleGame/Table/Cards/Loading/Bar/Fill")).fill, 1);
  assert.equal(await cardsPickable(game), false);
  near(await game.timeUntil(() => cardsPickable(game)), 0.5 + 1.9, 0.15);

  const drawn = { playerWon: true, winAmount: 25, cards: { dealerCard: 5, playerCard: 9 } };
  game.server.fault("GAMBLE", { edit: (answer) => (answer.payload = drawn), times: 1 });
  await game.tap("GambleGame/Table/Cards/Player/Card1/Pick");
  await game.untilVisible("GambleGame/Table/GambleEnd");
  assert.equal(await game.text("GambleGame/Table/Outcome"), "YOU WIN\n25");
  await game.step(1);
  assert.match((await game.node("GambleGame/Table/Cards/Dealer/Card")).sprite, /^card\/5[CDHS]$/);
  assert.match((await game.node("GambleGame/Table/Cards/Player/Card1/Card")).sprite, /^card\/9[CDHS]$/);
  // The cards not picked take the first spare face, then the second for each later one.
  const row = [];
  for (let card = 0; card < 4; card++)
    row.push((await game.node(`GambleGame/Table/Cards/Player/Card${card}/Card`)).sprite);
  assert.equal(row[2], row[3], "the later cards show the second spare");
  // Behind the table the slot already shows the amount at stake.
  assert.equal(await game.text("Win/Value"), "25.000");
});

test("a lost draw shows no win and closes by itself 4 s after the face shows, asking nothing", async (t) => {
  const game = await start(t);
  await spin(game, "gamble lost");
  await game.rest();
  await game.tap("Gamble");
  await game.until(() => cardsPickable(game));
  await game.tap("GambleGame/Table/Cards/Player/Card0/Pick");
  await game.until(async () => (await game.text("GambleGame/Table/Outcome")) === "YOU LOSE\n0");
  await game.screenshot(t.shot("gamble-lost.png"));
  near(await timeToHide(game, "GambleGame"), 4, 0.1);
  assert.equal(gambleSent(game).length, 2);
  assert.equal(await game.text("Win/Value"), "0.000");
  assert.equal(await game.tappable("Gamble"), false);
  await game.checkBalance();
});

test("an unusable draw ends the gamble with the server's balance", async (t) => {
  const game = await start(t);
  await spin(game, "gamble won");
  await game.rest();
  await game.tap("Gamble");
  await game.until(() => cardsPickable(game));
  game.server.fault("GAMBLE", { edit: (answer) => delete answer.payload.playerWon, times: 1 });
  await game.tap("GambleGame/Table/Cards/Player/Card1/Pick");
  await game.untilHidden("GambleGame");
  await game.rest();
  await game.play("loss");
  await game.checkBalance();
});

const grave = (index) => `GraveBonus/BonusGame/Yard/Grave${index}`;

test("a paying grave shows its amount in three decimals; the empty one's amount becomes the spin's win", async (t) => {
  const game = await start(t);
  await spin(game, "graves, then nothing");
  await game.untilVisible("GraveBonus/BonusGame", { within: 10 });
  const answer = (payload) => answerPick(game, payload);
  answer({ payout: 2, winAmount: 1.5 });
  await game.tap(`${grave(2)}/Pick`);
  await game.untilVisible(`${grave(2)}/Text`);
  assert.equal(await game.text(`${grave(2)}/Text`), "+1.500");
  answer({ payout: 0, winAmount: 7 });
  await game.until(() => game.tappable(`${grave(3)}/Pick`));
  await game.tap(`${grave(3)}/Pick`);
  await game.until(async () => (await game.text(`${grave(3)}/Text`)) === "GAME OVER");
  near(await timeToHide(game, "GraveBonus/BonusGame"), 2, 0.1);
  await game.rest();
  assert.equal(await game.text("Win/Value"), "7.000");
  assert.equal(await game.tappable("Gamble"), true);
});

test("graves pay until one holds nothing, whose amount becomes the spin's win, and the gamble is offered", async (t) => {
  const game = await start(t);
  await spin(game, "graves, then nothing");
  await game.untilVisible("GraveBonus/BonusGame", { within: 10 });
  await game.tap(`${grave(4)}/Pick`);
  await game.untilVisible(`${grave(4)}/Text`);
  const first = await game.text(`${grave(4)}/Text`);
  assert.match(first, /^\+\d+\.\d{3}$/);
  assert.equal(await game.tappable(`${grave(4)}/Pick`), false);
  await game.tap(`${grave(0)}/Pick`);
  await game.step(0.3);
  const second = await game.text(`${grave(0)}/Text`);
  await game.screenshot(t.shot("graves.png"));
  await game.tap(`${grave(1)}/Pick`);
  await game.until(async () => (await game.text(`${grave(1)}/Text`)) === "GAME OVER");
  near(await timeToHide(game, "GraveBonus/BonusGame"), 2, 0.1);
  await game.rest();
  assert.equal(await game.tappable("Gamble"), true);
  // The spin itself won nothing: the losing answer names what the graves paid.
  assert.equal(Number(await game.text("Win/Value")), Number(first) + Number(second));
  await game.checkBalance();
});

test("the empty grave keeps the yard shut and its music on for its 2 s; the base music comes back as it closes", async (t) => {
  const game = await start(t);
  const base = Object.keys(await heardNow(game));
  assert.ok(base.length > 0, "the base music plays");
  await spin(game, "graves, then nothing");
  await game.untilVisible("GraveBonus/BonusGame", { within: 10 });
  answerPick(game, { payout: 0, winAmount: 1 });
  await game.tap(`${grave(1)}/Pick`);
  await game.until(async () => (await game.text(`${grave(1)}/Text`)) === "GAME OVER");
  await game.step(1.5);
  assert.equal(await game.tappable(`${grave(2)}/Pick`), false);
  let heard = await heardNow(game);
  assert.ok("bonus-music" in heard && base.every((clip) => !(clip in heard)), Object.keys(heard).join());
  await game.untilHidden("GraveBonus/BonusGame", { within: 1 });
  await game.frames(2);
  heard = await heardNow(game);
  assert.ok(!("bonus-music" in heard) && base.every((clip) => clip in heard), Object.keys(heard).join());
  await game.rest();
});

test("a spin's win that the empty grave turns to nothing shows 0.000, neither swelling nor offered to the gamble", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { edit: (answer) => Object.assign(answer.payload, { winAmount: 3, wins: [] }), times: 1 });
  await spin(game, "graves, then nothing");
  await game.untilVisible("GraveBonus/BonusGame", { within: 10 });
  answerPick(game, { payout: 0, winAmount: 0 });
  await game.tap(`${grave(0)}/Pick`);
  await game.untilHidden("GraveBonus/BonusGame", { within: 5 });
  await game.rest();
  assert.equal(await game.text("Win/Value"), "0.000");
  assert.equal(await game.tappable("Gamble"), false);
  await game.step(0.5);
  assert.equal((await game.node("Win/Value")).scale.x, 1);
});

test("a win of exactly 5 total bets opens the big win; a cent less opens no popup", async (t) => {
  const game = await start(t);
  const bet = Number(await game.text("TotalBet/Value"));
  for (const [win, popup] of [
    [5 * bet, true],
    [5 * bet - 0.01, false],
  ]) {
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = win), times: 1 });
    await spin(game, "one line");
    await game.until(async () => Number(await game.text("Win/Value")) === win, { within: 10 });
    await game.frames(2);
    assert.equal(await game.visible("WinPopup"), popup, `${win}`);
    if (popup) assert.equal((await game.node("WinPopup/Card/Tier")).sprite, "tier/big");
    await game.rest();
  }
});

test("a bonus in which every grave pays closes by itself, the spin keeping its own win", async (t) => {
  const game = await start(t);
  await spin(game, "graves, all paying");
  await game.untilVisible("GraveBonus/BonusGame", { within: 10 });
  const spinWin = await game.text("Win/Value");
  for (let index = 0; index < 6; index++) {
    await game.until(() => game.tappable(`${grave(index)}/Pick`));
    await game.tap(`${grave(index)}/Pick`);
    await game.untilVisible(`${grave(index)}/Opened`);
  }
  near(await timeToHide(game, "GraveBonus/BonusGame"), 2, 0.1);
  await game.rest();
  assert.equal(await game.text("Win/Value"), spinWin);
  await game.checkBalance();
});

test("the paytable pays at the line bet, leaves out a count that pays nothing, and names the specials in any case", async (t) => {
  const edit = (init) => {
    const symbols = init.uiData.paylines.symbols;
    symbols[0].multiplier = [0, 15, 5];
    symbols[11].name = "Wild";
  };
  const game = await launch(t, "SL_BIRQ", { before: (server) => server.fault("game:init", { edit }) });
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  assert.equal(await game.text("Pays0/Text"), "\n4x - 1.5\n3x - 0.5");
  await game.tap("PaytablePopup/PageButtons/Page2");
  assert.equal(await game.text("Pays8/Text"), "5x - 80\n4x - 20\n3x - 5");
  await game.tap("PaytablePopup/PageButtons/Page3");
  assert.equal(await game.text("AboutWILD/Text"), "The vampire stands in for every symbol.");
  await game.tapThrough("PaytablePopup/Close", "MenuClose", "BetPlus", "BetPlus", "MenuOpen", "Menu/Paytable");
  assert.equal(await game.text("Pays0/Text"), "\n4x - 7.5\n3x - 2.5");
  await game.tap("PaytablePopup/Next");
  assert.equal(await game.text("Pays8/Text"), "5x - 400\n4x - 100\n3x - 25");
});

test("a later init that comes as a result is read as an init: the paytable takes its pays", async (t) => {
  const game = await start(t);
  const init = server.init({ player: { balance: 1000 } });
  init.uiData.paylines.symbols[0].multiplier = [0, 15, 5];
  game.server.push("result", JSON.stringify(init));
  await game.step(0.3);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  assert.equal(await game.text("Pays0/Text"), "\n4x - 1.5\n3x - 0.5");
});

test("the paytable turns six pages that stop at either end, four of them by their buttons, and every opening starts at the first", async (t) => {
  const game = await start(t);
  const open = () => game.tapThrough("MenuOpen", "Menu/Paytable");
  const shown = async () => {
    const pages = [];
    for (let page = 0; page < 6; page++)
      if (await game.visible(`PaytablePopup/Pages/Page${page}`)) pages.push(page + 1);
    return pages;
  };
  await open();
  assert.deepEqual(await shown(), [1]);
  assert.equal(await game.tappable("PaytablePopup/Previous"), false);
  for (let page = 2; page <= 6; page++) {
    await game.tap("PaytablePopup/Next");
    assert.deepEqual(await shown(), [page]);
  }
  assert.equal(await game.tappable("PaytablePopup/Next"), false);
  await game.tap("PaytablePopup/PageButtons/Page4");
  assert.deepEqual(await shown(), [4]);
  // Only the first four page buttons turn the pages; the fifth and the sixth take their taps and do nothing.
  for (const button of ["Page5", "Page6"]) {
    await game.tap(`PaytablePopup/PageButtons/${button}`);
    assert.deepEqual(await shown(), [4], button);
  }
  // Closed by either button, it opens again at the first page.
  for (const close of ["PaytablePopup/Back", "PaytablePopup/Close"]) {
    await game.tap("PaytablePopup/PageButtons/Page3");
    await game.tapThrough(close, "MenuClose");
    await open();
    assert.deepEqual(await shown(), [1], close);
  }
});

test("a spin asks once all five reels turn, then counts the stake down in 0.8 s; a short balance asks nothing", async (t) => {
  const game = await start(t, 10);
  assert.equal(await game.text("LineBet/Value"), "0.1");
  assert.equal(await game.text("TotalBet/Value"), "2");
  assert.equal(await game.text("Balance/Value"), "10.00");
  assert.equal(await game.text("Win/Value"), "0.00");
  game.server.force("loss");
  const asked = game.server.requests.length;
  await game.tap("Spin");
  near(await game.timeUntil(() => game.server.requests.length > asked), 0.5, 0.07);
  near(await game.timeUntil(async () => (await game.text("Balance/Value")) === "8.000"), 0.8, 0.07);
  await game.rest();
  for (let spins = 0; spins < 3; spins++) await game.play("loss");
  assert.equal(await game.text("Balance/Value"), "2.000");
  await game.play("loss");
  // 0 is left: the popup opens and nothing is asked.
  const before = game.server.requests.length;
  await game.tap("Spin");
  await game.untilVisible("LowBalancePopup");
  assert.equal(game.server.requests.length, before);
});

test("ExitUser closes the link, whose popup is the way out; a message without a balance keeps the last", async (t) => {
  const game = await start(t);
  game.server.push("result", JSON.stringify({ id: "somethingElse" }));
  await game.step(0.2);
  game.server.fault("SPIN", { edit: (answer) => delete answer.matrix, times: 1 });
  await game.tap("Spin");
  await game.rest();
  game.takeFaults();
  await game.checkBalance();

  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.untilVisible("DisconnectPopup", { within: 2 });
  assert.ok(await game.isInGame());
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("auto spin that the player stopped does not come back when later free spins end", async (t) => {
  const game = await start(t);
  game.server.force("loss");
  await game.hold("Spin", 1.6);
  await game.until(() => game.server.requests.length >= 2, { within: 10 });
  await game.tap("AutoSpinStop");
  await game.rest();
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinBoard", { within: 10 });
  await game.until(async () => !(await game.visible("FreeSpinBoard")), { within: 120 });
  await game.rest();
  const after = game.server.requests.length;
  await game.step(3);
  assert.equal(game.server.requests.length, after);
  await game.checkBalance();
});

test("a win popup that the player closed leaves no timed close behind to release the next spin's bonus", async (t) => {
  const game = await start(t);
  await spin(game, "big win");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.step(0.3);
  await game.tap("WinPopup/Skip");
  await game.rest();
  await spin(game, "graves, then nothing");
  await game.untilVisible("GraveBonus/BonusGame", { within: 10 });
  await game.step(4);
  assert.equal(await game.visible("GraveBonus/BonusGame"), true);
  assert.equal(await game.tappable("Spin"), false);
});

test("the gamble and the graves cover the slot's exit with one of their own, which asks to leave", async (t) => {
  const game = await start(t);
  await spin(game, "gamble won");
  await game.rest();
  await game.tap("Gamble");
  await game.until(() => cardsPickable(game));
  assert.equal(await game.tappable("Game/GameExit_Button"), false);
  await game.tap("GambleGame/GameExitGamble_Button");
  await game.untilVisible("QuitPopup");
  await game.screenshot(t.shot("gamble-quit.png"));
  await game.tap("QuitPopup/No");
  assert.equal(await game.visible("GambleGame"), true);

  const graves = await start(t);
  await spin(graves, "graves, then nothing");
  await graves.untilVisible("GraveBonus/BonusGame", { within: 10 });
  await graves.screenshot(t.shot("graves-exit.png"));
  await graves.tap("GraveBonus/BonusGame/GameExitBonus_Button");
  await graves.tap("QuitPopup/Yes");
  await graves.untilLeft();
});

test("music, sound and button clicks follow their own sliders, and a slider at nothing silences its group", async (t) => {
  await checkLevelSliders(await start(t), { levels: [0.5, 1] });
});

test("the graves' music is heard at the music's level and their prize at the sound's", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Settings");
  await game.drag("MusicSlider", { x: -20 });
  await game.drag("SoundSlider", { x: -40 });
  const music = (await game.node("MusicSlider")).value;
  const sound = (await game.node("SoundSlider")).value;
  await game.tapThrough("SettingsPopup/Close", "MenuClose");
  await spin(game, "graves, then nothing");
  await game.untilVisible("GraveBonus/BonusGame", { within: 10 });
  near((await heardNow(game))["bonus-music"], music, 0.01);
  answerPick(game, { payout: 2, winAmount: 1.5 });
  const before = game.sounds.length;
  await game.tap(`${grave(2)}/Pick`);
  await game.untilVisible(`${grave(2)}/Text`);
  const prize = game.sounds.slice(before).find(({ clip }) => clip === "fanfare");
  near(prize?.volume ?? 0, sound, 0.01);
});

test("the gamble offer covers no pay-line button nor the bar, in any window", async (t) => {
  const game = await start(t);
  await game.play("one line");
  assert.equal(await game.tappable("Gamble"), true);
  for (const [width, height] of [PORTRAIT, ...Object.values(ODD_WINDOWS)]) {
    await game.resize(width, height);
    await game.step(1);
    for (const button of ["LineButton10", "LineButton19", "LineButton20", "Turbo", "MenuOpen", "Gamble"])
      assert.equal(await game.tappable(button), true, `${button} at ${width} x ${height}`);
  }
});

test("with turbo the first reel stops 0.1 s after the result and the others one frame apart", async (t) => {
  const game = await start(t);
  await checkTurboStops(game, { first: 0.1 });
  await game.rest();
  await game.checkBalance();
});

test("the link logs its set-up, its namespace and each init; the way out logs its close, the wait and the end", async (t) => {
  const game = await start(t);
  checkOpeningLog(game, {
    lines: ["Setup socket manager", "Namespace used :playground"],
    init: "Received some_event with data: ",
  });
  await checkExitLog(game, { logged: ["Closing Socket", "Waiting for socket to close", "Socket Closed"] });
});

test("a spin that the balance refuses gives the button group back at once, by hand or from auto spin", async (t) => {
  const game = await start(t, 2);
  const spins = () => sentTexts(game).filter((text) => text.includes('"SPIN"')).length;
  await spin(game, "loss");
  await game.rest();
  await game.tap("Spin");
  await game.frames(2);
  assert.equal(await game.visible("LowBalancePopup"), true);
  for (const control of ["Spin", "AutoSpin", "BetPlus", "BetMinus", "MaxBet"])
    assert.equal((await game.node(control)).interactable, true, control);
  await game.tap("LowBalancePopup/Ok");

  await game.tap("AutoSpin");
  await game.frames(3);
  assert.equal(await game.visible("LowBalancePopup"), true);
  assert.equal(await game.visible("AutoSpinStop"), false);
  assert.equal((await game.node("Spin")).interactable, true);
  assert.equal(spins(), 1);
});

test("the free-spin board shows the spin under way: 3, 2 and 1 in a run of three, then hides", async (t) => {
  const game = await start(t);
  const spins = () => sentTexts(game).filter((text) => text.includes('"SPIN"')).length;
  await spin(game, "free spins", { spins: 3 });
  await game.untilVisible("FreeSpinBoard", { within: 10 });
  // What the board shows as each free spin asks for its result.
  const shown = [];
  await game.until(
    async () => {
      if (spins() > shown.length + 1) shown.push((await game.node("FreeSpinBoard/Value")).text);
      return !(await game.visible("FreeSpinBoard"));
    },
    { within: 60, every: 0.05 },
  );
  assert.deepEqual(shown, ["3", "2", "1"]);
  await game.rest();
  await game.checkBalance();
});

test("a return to the game keeps a spin's loop going, but silences the win sound once the lines have shown", async (t) => {
  // A return from a pause leaves the win sound alone.
  await checkWinSoundOnReturn(await start(t), { resumes: false });
});

test("the coffin stands at the backdrop's edges only in windows wide enough to show it whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_BIRQ"), { selector: "Scenery" });
});

test("the free-spin board keeps as far in from the window's sides as the bar in every shape of window", async (t) => {
  await checkFreeSpinBoardInWindow(await start(t));
});

test("figures at their edges: two decimals until the first update and three after, bets and a drawn win plain", async (t) => {
  const game = await openAtEdges(t, "SL_BIRQ", {
    lineBets: [0.01, 1000],
    opening: ["100000000.00", "0.00", "0.01", "0.2"],
  });
  await pushBalances(game, withCent);
  for (const [win, shown] of [
    [0.001, "0.001"],
    [0.5, "0.500"],
  ]) {
    await spin(game, "gamble won", { total: win });
    // Each spin clears the win to two decimals.
    assert.equal(await game.text("Win/Value"), "0.00");
    await game.rest();
    assert.equal(await game.text("Win/Value"), shown);
  }
  // A drawn win reads as the server writes it, the win beside it in three decimals.
  game.server.fault("GAMBLE", {
    edit: (answer) => answer.id === "gambleDraw" && Object.assign(answer.payload, { winAmount: 250000.5 }),
    times: 2,
  });
  await game.tap("Gamble");
  await game.untilTappable("GambleGame/Table/Cards/Player/Card2/Pick", { within: 5 });
  await game.tap("GambleGame/Table/Cards/Player/Card2/Pick");
  await game.untilVisible("GambleGame/Table/GambleEnd");
  assert.deepEqual(
    [await game.text("GambleGame/Table/Outcome"), await game.text("Win/Value")],
    ["YOU WIN\n250000.5", "250000.500"],
  );
  assert.deepEqual(await game.overflows(), []);
  await game.tap("GambleGame/Table/GambleEnd/Collect");
  await game.rest();
  await game.tap("BetPlus");
  assert.deepEqual(await texts(game, ["LineBet/Value", "TotalBet/Value"]), ["1000", "20000"]);
  await largeWin(game, { win: 250000, seconds: 1.2, amount: "250000.00", shown: "250000.000" });
});

test("a draw's cards at the ends of the deck: 13 is the king, 1 the ace, and 0 some face of any rank", async (t) => {
  const game = await start(t);
  await game.tapThrough("BetPlus", "BetPlus", "BetPlus");
  await spin(game, "gamble won");
  await game.rest();
  await game.tap("Gamble");
  for (const [index, [dealerCard, playerCard, dealer, player]] of [
    [13, 1, /^card\/K[CDHS]$/, /^card\/A[CDHS]$/],
    [0, 13, /^card\/([AJQK2-9]|10)[CDHS]$/, /^card\/K[CDHS]$/],
  ].entries()) {
    await game.until(() => cardsPickable(game));
    const drawn = { playerWon: true, winAmount: 6 * 2 ** index, cards: { dealerCard, playerCard } };
    game.server.fault("GAMBLE", { edit: (answer) => (answer.payload = drawn), times: 1 });
    await game.tap(`GambleGame/Table/Cards/Player/Card${index}/Pick`);
    await game.untilVisible("GambleGame/Table/GambleEnd");
    await game.step(1);
    assert.match((await game.node("GambleGame/Table/Cards/Dealer/Card")).sprite, dealer);
    assert.match((await game.node(`GambleGame/Table/Cards/Player/Card${index}/Card`)).sprite, player);
    if (index === 0) await game.tap("GambleGame/Table/GambleEnd/Double");
  }
});

test("a second visit to the graves finds every grave closed, free to pick and without a word on it", async (t) => {
  const game = await start(t);
  for (const visit of [1, 2]) {
    await spin(game, "graves, then nothing");
    await game.untilVisible("GraveBonus/BonusGame", { within: 10 });
    for (const index of [0, 1, 2, 3, 4]) {
      assert.equal(await game.tappable(`${grave(index)}/Pick`), true, `visit ${visit}: grave ${index}`);
      assert.equal(await game.visible(`${grave(index)}/Text`), false, `visit ${visit}: grave ${index} has a word`);
    }
    answerPick(game, { payout: 2, winAmount: 1.5 });
    await game.tap(`${grave(1)}/Pick`);
    await game.untilVisible(`${grave(1)}/Text`);
    answerPick(game, { payout: 0, winAmount: 1.5 });
    await game.until(() => game.tappable(`${grave(2)}/Pick`));
    await game.tap(`${grave(2)}/Pick`);
    await game.untilHidden("GraveBonus/BonusGame", { within: 5 });
    await game.rest();
  }
});

test("three paying graves open on three different prizes", async (t) => {
  const game = await start(t);
  await spin(game, "graves, then nothing");
  await game.untilVisible("GraveBonus/BonusGame", { within: 10 });
  const prizes = [];
  for (const index of [0, 3, 5]) {
    answerPick(game, { payout: 2, winAmount: 1.5 * (prizes.length + 1) });
    await game.until(() => game.tappable(`${grave(index)}/Pick`));
    await game.tap(`${grave(index)}/Pick`);
    await game.untilVisible(`${grave(index)}/Text`);
    await game.step(1);
    prizes.push((await game.node(`${grave(index)}/Opened`)).sprite);
  }
  const kinds = prizes.map((sprite) => sprite.match(/^prize\/(\d)/)?.[1]);
  assert.ok(kinds.every(Boolean), `prizes ${prizes}`);
  assert.equal(new Set(kinds).size, 3, `prizes ${prizes}`);
});

test("the opening screen moves all its fixed symbols; a coffin, a moon and a bat move with their features", async (t) => {
  const game = await start(t);
  const idOf = async (row, reel) => {
    // A moving symbol takes a pose between its frames.
    const { sprite, pose } = await game.node(`Window/Reel${reel}/Cell${row}/Symbol`);
    return [pose !== undefined, Number(sprite.match(/^symbol\/(\d+)/)[1])];
  };
  await game.step(0.3);
  const opening = [
    [8, 12, 12, 12, 8],
    [12, 8, 7, 8, 12],
    [7, 7, 11, 7, 7],
  ];
  for (const [row, ids] of opening.entries())
    for (const [reel, id] of ids.entries()) assert.deepEqual(await idOf(row, reel), [true, id], `${row},${reel}`);

  // The server's 9 is the bonus, 10 the free spin and 12 the scatter, each moving only beside its own feature.
  const features = { bonus: [0, 0, "9"], freeSpin: [1, 1, "10"], scatter: [2, 2, "12"] };
  const lay = (answer) => {
    for (const [row, reel, id] of Object.values(features)) answer.matrix[row][reel] = id;
    answer.payload = { winAmount: 0, wins: [] };
  };
  game.server.fault("SPIN", { edit: lay, times: 1 });
  await game.play("loss");
  for (const [row, reel, id] of Object.values(features))
    assert.deepEqual(await idOf(row, reel), [false, Number(id)], `${id} without its feature`);
  game.server.fault("SPIN", {
    edit: (answer) => {
      lay(answer);
      answer.scatter = { amount: 0.5 };
      answer.freeSpin = { count: 0, isFreeSpin: true };
      answer.bonus = { istriggered: true, result: [] };
    },
    times: 1,
  });
  await spin(game, "loss");
  await game.until(async () => (await idOf(2, 2))[0], { within: 10 });
  await game.step(0.2);
  for (const [row, reel, id] of Object.values(features))
    assert.deepEqual(await idOf(row, reel), [true, Number(id)], `${id} beside its feature`);
});

test("a second award of free spins announces only the spins beyond the first award's count", async (t) => {
  const game = await start(t);
  for (const [spins, extra] of [
    [3, 3],
    [5, 2],
  ]) {
    await spin(game, "free spins", { spins });
    await game.untilVisible("FreeSpinPopup", { within: 10 });
    assert.equal(await game.text("FreeSpinPopup/Card/Message"), `You are awarded with ${extra} extra free spins.`);
    for (let spin = 0; spin < spins; spin++) game.server.force("loss");
    await game.untilHidden("FreeSpinBoard", { within: 60 });
    await game.rest({ within: 30 });
  }
});

test("a symbol steps its frames at a 24th of a second times its frames over its frames less 7", async (t) => {
  const game = await start(t);
  // The lantern's 16 frames and the bat's 30, on the opening screen.
  for (const [row, reel, frames] of [
    [2, 0, 16],
    [0, 1, 30],
  ]) {
    const frame = async () => (await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).frame;
    const from = await frame();
    await game.until(async () => (await frame()) !== from, { every: 1 / 240 });
    const first = await frame();
    const steps = 5;
    const took = await game.timeUntil(async () => (await frame()) === (first + steps) % frames, { every: 1 / 240 });
    near(took / steps, (1 / 24) * (frames / (frames - 7)), 0.004);
  }
});

test("a short press of the spin button ends auto spin, between its rounds or during one, unless a hold started it", async (t) => {
  const spinsOf = (game) => sentTexts(game).filter((text) => text.includes('"type":"SPIN"')).length;
  for (const during of [false, true]) {
    const game = await start(t);
    for (let round = 0; round < 6; round++) game.server.force("one line");
    await game.tap("AutoSpin");
    await game.until(() => spinsOf(game) === 1);
    // A won round pauses 2 s before the next; the reels turn for well over a second after the request.
    if (!during) await game.until(async () => (await game.text("Win/Value")) !== "0.00", { within: 10 });
    await game.step(during ? 0.2 : 0.5);
    await game.hold("Spin", 0.2);
    await game.step(6);
    assert.equal(spinsOf(game), 1, during ? "pressed during the round" : "pressed between rounds");
    assert.equal(await game.visible("AutoSpinStop"), false);
  }
  // Started by a hold, it takes no notice of a press during a round.
  const game = await start(t);
  for (let round = 0; round < 6; round++) game.server.force("one line");
  await game.hold("Spin", 1.6);
  await game.until(() => spinsOf(game) === 2, { within: 10 });
  await game.step(0.2);
  await game.hold("Spin", 0.2);
  await game.until(() => spinsOf(game) === 3, { within: 10 });
  await game.tap("AutoSpinStop");
  await game.rest({ within: 20 });
});

test("a reported size turns the game 0.2 s later, in 0.2 s; a square counts as upright and a bad size changes nothing", async (t) => {
  const game = await start(t);
  const rotation = async () => Math.abs((await game.node("OC/Stage")).rotation);
  await game.member("OrientationChange", "SwitchDisplay", "1000,1000");
  const turning = await game.timeUntil(async () => (await rotation()) > 0.5, { every: 1 / 60 });
  near(turning, 0.2, 0.04);
  near(turning + (await game.timeUntil(async () => (await rotation()) > 89.999, { every: 1 / 60 })), 0.4, 0.04);
  await game.member("OrientationChange", "SwitchDisplay", "1920,1080");
  await game.until(async () => (await rotation()) < 0.5, { within: 1 });
  for (const size of ["1080x1920", "0,1920", "1080,1920,1"]) {
    await game.member("OrientationChange", "SwitchDisplay", size);
    await game.step(0.6);
    assert.equal(await rotation(), 0, size);
  }
});

test("a round that opens the graves shows no win popup, however large its win", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = 500), times: 1 });
  await spin(game, "graves, then nothing");
  await game.untilVisible("GraveBonus/BonusGame", { within: 10 });
  assert.equal(await game.visible("WinPopup"), false);
  for (let grave = 0, over = false; grave < 6 && !over; grave++) {
    await game.tap(`GraveBonus/BonusGame/Yard/Grave${grave}`);
    await game.step(0.3);
    over = (await game.text(`GraveBonus/BonusGame/Yard/Grave${grave}/Text`)) === "GAME OVER";
    await game.step(1.2);
  }
  await game.untilHidden("GraveBonus/BonusGame", { within: 10 });
  await game.step(1);
  assert.equal(await game.visible("WinPopup"), false);
  await game.rest();
});

test("unanswered pings: the reconnecting popup at the third miss, the lost link 4 s later, and no ping after it", async (t) => {
  const game = await start(t);
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 10 });
  near(await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 10 }), 4, 0.1);
  const told = game.log.map(({ text }) => text).filter((text) => /Pong missed|consecutive pongs/.test(text));
  assert.deepEqual(told, [
    ...[1, 2, 3, 4, 5].map((missed) => `⚠️ Pong missed #${missed}/5`),
    "❌ Unable to connect to server — 5 consecutive pongs missed.",
  ]);
  const pings = game.server.received("ping").length;
  await game.step(10);
  assert.equal(game.server.received("ping").length, pings);
});

test("the stop button stops the reels 0.1 s after the result, one frame apart; unpressed they stop 0.5 s after it, 0.2 s apart", async (t) => {
  const game = await start(t);
  const isTurning = async (reel) => (await game.node(`Window/Reel${reel}`)).position.y > 500;
  for (const [press, first, next, last] of [
    [true, 0.1, 1 / 60, 4 / 60],
    [false, 0.5, 0.2, 0.8],
  ]) {
    const asked = game.server.requests.length;
    await spin(game, "loss");
    await game.step(0.2);
    if (press) await game.tap("Stop");
    await game.until(() => game.server.requests.length > asked);
    near(await game.timeUntil(async () => !(await isTurning(0))), first, 0.03);
    near(await game.timeUntil(async () => !(await isTurning(1))), next, 0.03);
    near(await game.timeUntil(async () => !(await isTurning(4))), last - next, 0.03);
    await game.rest();
  }
});

test("free spins count no stake off the balance and show no stop button; the popup's button starts them at once", async (t) => {
  const game = await start(t);
  const spins = () => sentTexts(game).filter((text) => text.includes('"type":"SPIN"')).length;
  await spin(game, "free spins", { spins: 2 });
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  const asked = spins();
  await game.step(0.5);
  await game.tap("FreeSpinPopup/Card/Start");
  await game.until(() => spins() > asked, { within: 1.2 });
  const shown = await game.text("Balance/Value");
  for (let step = 0; step < 10; step++, await game.step(0.1)) {
    assert.equal(await game.text("Balance/Value"), shown);
    assert.equal(await game.visible("Stop"), false);
  }
  await game.untilHidden("FreeSpinBoard", { within: 30 });
  await game.rest();
});

test("free spins won within a run tell the spins beyond the last award and start the run again at the server's count", async (t) => {
  const game = await start(t);
  const spins = () => sentTexts(game).filter((text) => text.includes('"type":"SPIN"')).length;
  const awards = [];
  game.server.fault("SPIN", { edit: (answer) => awards.push(answer.freeSpin) });
  await spin(game, "free spins", { spins: 3 });
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  game.server.force("free spins", { spins: 5 });
  await game.untilHidden("FreeSpinPopup", { within: 5 });
  await game.untilVisible("FreeSpinPopup", { within: 20 });
  const { count } = awards.at(-1);
  assert.equal(await game.text("FreeSpinPopup/Card/Message"), `You are awarded with ${count - 3} extra free spins.`);
  await game.untilHidden("FreeSpinPopup", { within: 5 });
  assert.equal((await game.node("FreeSpinBoard/Value")).text, `${count}`);
  const before = spins();
  await game.untilHidden("FreeSpinBoard", { within: 60 });
  assert.equal(spins() - before, count);
  await game.rest();
});

test("graves opened in auto spin let it go on after them, unless free spins came with them", async (t) => {
  for (const count of [0, 3]) {
    const game = await start(t);
    const spins = () => sentTexts(game).filter((text) => text.includes('"type":"SPIN"')).length;
    for (let round = 0; round < 4; round++) game.server.force("loss");
    game.server.fault("SPIN", { edit: (answer) => answer.bonus?.istriggered && (answer.freeSpin.count = count) });
    await game.tap("AutoSpin");
    await game.until(() => spins() === 1);
    game.server.force("graves, then nothing");
    await game.untilVisible("GraveBonus/BonusGame", { within: 20 });
    assert.equal(await game.visible("AutoSpinStop"), count === 0, `${count} free spins`);
    answerPick(game, { payout: 0, winAmount: 0 });
    await game.tap(`${grave(1)}/Pick`);
    await game.untilHidden("GraveBonus/BonusGame", { within: 5 });
    const after = spins();
    await game.step(4);
    assert.equal(spins() > after, count === 0, `${count} free spins`);
    if (count === 0) await game.tap("AutoSpinStop");
    await game.rest();
  }
});

test("a grave's prize rises over 1 s, eased, and is gone as it ends", async (t) => {
  const game = await start(t);
  await spin(game, "graves, then nothing");
  await game.untilVisible("GraveBonus/BonusGame", { within: 10 });
  answerPick(game, { payout: 2, winAmount: 1.5 });
  await game.tap(`${grave(2)}/Pick`);
  await game.untilVisible(`${grave(2)}/Text`, { every: 1 / 60 });
  assert.equal((await game.node(`${grave(2)}/Text`)).position.y, 0);
  await game.step(0.5);
  near((await game.node(`${grave(2)}/Text`)).position.y, 105, 3);
  near(await timeToHide(game, `${grave(2)}/Text`), 0.5, 0.05);
});

test("a minute away, out of focus or minimized, closes the link at the first check after it; 59 s keeps it", async (t) => {
  for (const away of ["focus", "minimize"]) {
    const game = await start(t);
    const leave = (gone) => (away === "focus" ? game.focus(!gone) : game.minimize(gone));
    const from = game.log.length;
    await leave(true);
    await game.step(59);
    await leave(false);
    await game.step(3);
    assert.equal(await game.visible("DisconnectPopup"), false, away);
    assert.deepEqual(
      game.log.slice(from, from + 2).map(({ text }) => text),
      ["OnFocusChanged: 0 (focused: False)", "OnFocusChanged: 1 (focused: True)"],
    );
    await leave(true);
    near(await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 70 }), 60.5, 0.55);
    assert.ok(game.log.some(({ text }) => text === "[SOCKET] Background timeout — closing connection"));
  }
});

test("a sign-in elsewhere opens its popup with a click and keeps the link; an expired session loses it, and another error changes nothing", async (t) => {
  const game = await start(t);
  game.server.anotherDevice();
  assert.deepEqual(await clipsOf(game, () => game.untilVisible("AnotherDevicePopup", { within: 2 })), ["click"]);
  const pings = game.server.received("ping").length;
  await game.step(4.1);
  assert.ok(game.server.received("ping").length >= pings + 2, "pings stopped");

  const expired = await start(t);
  expired.server.socketError("something odd");
  await expired.step(2.5);
  assert.equal(await expired.visible("DisconnectPopup"), false);
  expired.server.socketError("Session expired for this token");
  await expired.untilVisible("DisconnectPopup", { within: 2 });
  assert.ok(expired.log.some(({ text }) => text === "Session expired detected"));
  const sent = expired.server.received("ping").length;
  await expired.step(5);
  assert.equal(expired.server.received("ping").length, sent);
});

test("the server's notes are only logged, a state only when true; a pushed balance writes nothing", async (t) => {
  const game = await start(t);
  const from = game.log.length;
  game.server.push("alert", "mind the gap");
  game.server.push("internalError", "boom");
  game.server.push("socketState", true);
  game.server.push("socketState", false);
  game.server.push("balance:sync", JSON.stringify({ balance: 12.5 }));
  await game.step(0.3);
  assert.deepEqual(
    game.log.slice(from).map(({ text }) => text),
    ["Received alert with data: mind the gap", "Received error with data: boom", "my state is True"],
  );
  assert.equal(await game.text("Balance/Value"), "12.500");
});

test("the bets, the low balance, the gamble and the lost link click as they open; the quit popup closed over the lost link leaves its backdrop", async (t) => {
  const clipsOf = async (game, play) => {
    const from = game.sounds.length;
    await play();
    await game.frames(2);
    return game.sounds.slice(from).map(({ clip }) => clip);
  };
  const short = await start(t, 3);
  for (const button of ["BetPlus", "MaxBet", "BetMinus"])
    assert.deepEqual(await clipsOf(short, () => short.tap(button)), ["click"], button);
  assert.deepEqual(await clipsOf(short, () => short.tap("Spin")), ["spin", "click"]);

  const game = await start(t);
  await spin(game, "gamble won");
  await game.rest();
  assert.deepEqual(await clipsOf(game, () => game.tap("Gamble")), ["click"]);
  game.server.disconnect();
  assert.deepEqual(await clipsOf(game, () => game.untilVisible("DisconnectPopup", { within: 2 })), ["click"]);
  await game.back();
  await game.untilVisible("QuitPopup");
  await game.tap("QuitPopup/No");
  assert.equal(await game.visible("DisconnectPopup"), true);
  assert.equal(await game.visible("Popups/Backdrop"), true);
});

test("free spins awarded as the link is lost: the award goes at its time with the backdrop, the board counts the run, nothing is asked", async (t) => {
  const game = await start(t);
  game.server.force("free spins");
  await game.tap("Spin");
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  const awarded = game.time;
  game.server.disconnect();
  await game.untilVisible("DisconnectPopup", { within: 3 });
  assert.equal(await game.visible("Backdrop"), true);
  const asked = game.server.requests.length;
  await game.step(awarded + 2.1 - game.time);
  assert.deepEqual(
    [await game.visible("FreeSpinPopup"), await game.visible("Backdrop"), await game.visible("DisconnectPopup")],
    [false, false, true],
    "the award, the backdrop under the disconnection popup, and that popup, 2 s after the award",
  );
  assert.equal((await game.node("FreeSpinBoard/Value")).text, "3");
  await game.step(5);
  assert.equal(game.server.requests.length, asked, "no free spin is asked for behind the popup");
});

test("a grave's pick names its grave, blocks the others until its answer, and the empty one's words rise too", async (t) => {
  const game = await start(t);
  await spin(game, "graves, then nothing");
  await game.untilVisible("GraveBonus/BonusGame", { within: 10 });
  answerPick(game, { payout: 2, winAmount: 1.5 }, { delay: 1000 });
  await game.tap(`${grave(4)}/Pick`);
  await game.step(0.5);
  assert.deepEqual(
    sentTexts(game).filter((text) => text.includes('"BONUS"')),
    ['{"type":"BONUS","payload":{"betIndex":0,"Event":"tap","lastWinning":0,"index":4}}'],
  );
  assert.equal(await game.tappable(`${grave(1)}/Pick`), false);
  await game.untilVisible(`${grave(4)}/Text`, { within: 2 });
  await game.until(() => game.tappable(`${grave(1)}/Pick`));
  answerPick(game, { payout: 0, winAmount: 1.5 });
  await game.tap(`${grave(1)}/Pick`);
  await game.untilVisible(`${grave(1)}/Text`, { every: 1 / 60 });
  assert.equal(await game.text(`${grave(1)}/Text`), "GAME OVER");
  assert.equal((await game.node(`${grave(1)}/Text`)).position.y, 0);
  await game.step(0.5);
  near((await game.node(`${grave(1)}/Text`)).position.y, 105, 3);
  near(await timeToHide(game, `${grave(1)}/Text`), 0.5, 0.05);
});

test("the bets wrap at either end and max bet takes the last, none of them looking at the balance; the spin does", async (t) => {
  // 20 lines at bets 0.1, 0.2, 0.5, 1 and 2.5.
  const game = await start(t, 30);
  const bet = () => texts(game, ["LineBet/Value", "TotalBet/Value"]);
  await game.tap("BetMinus");
  assert.deepEqual(await bet(), ["2.5", "50"]);
  await game.tap("BetPlus");
  assert.deepEqual(await bet(), ["0.1", "2"]);
  await game.tap("MaxBet");
  await game.step(0.3);
  assert.deepEqual(await bet(), ["2.5", "50"]);
  assert.equal(await game.visible("LowBalancePopup"), false);
  await game.tap("Spin");
  await game.untilVisible("LowBalancePopup");
  assert.equal(sentTexts(game).filter((text) => text.includes('"SPIN"')).length, 0);
});

test("the win popup's close, by its time or by its button, leaves its amount at 0, and logs nothing", async (t) => {
  const game = await start(t);
  const amount = async () => (await game.node("WinPopup/Card/Plate/Amount")).text;
  await spin(game, "big win");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.untilHidden("WinPopup", { within: 5 });
  assert.equal(await amount(), "0");
  await game.rest();
  await spin(game, "big win");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.step(0.5);
  await game.tap("WinPopup/Skip");
  await game.untilHidden("WinPopup", { within: 2 });
  assert.equal(await amount(), "0");
  assert.equal(game.log.filter(({ text }) => text === "Skip win called").length, 0, "a skip logs nothing");
});

describe("the gamble's cards as they turn, and the win popup's count", () => {
  const card = (name) => `GambleGame/Table/Cards/${name}`;
  test("the table opens on an outcome of 0, the dealer's card drawing nothing; a picked card turns over 1 s, eased, its face showing 0.3 s in", async (t) => {
    const game = await start(t);
    await spin(game, "gamble won");
    await game.rest();
    await game.tap("Gamble");
    await game.until(() => cardsPickable(game));
    assert.equal(await game.text("GambleGame/Table/Outcome"), "0");
    const sent = gambleSent(game).length;
    await game.tap(card("Dealer/Card"));
    await game.step(0.2);
    assert.equal(gambleSent(game).length, sent, "the dealer's card draws nothing");
    await game.tap(card("Player/Card2/Pick"));
    await game.until(async () => Math.abs((await game.node(card("Player/Card2/Card"))).tilt.y) > 170, { every: 0 });
    const turned = game.time;
    await game.step(0.25);
    assert.equal((await game.node(card("Player/Card2/Card"))).sprite, "card/back", "the back until 0.3 s");
    await game.step(0.25);
    assert.notEqual((await game.node(card("Player/Card2/Card"))).sprite, "card/back", "the face after it");
    near(Math.abs((await game.node(card("Player/Card2/Card"))).tilt.y), 180 * 0.25, 8);
    await game.step(1 - (game.time - turned) + 0.05);
    near((await game.node(card("Player/Card2/Card"))).tilt.y, 0, 0.5);
  });

  test("a won award of free spins is offered to the gamble behind its popup, until the run takes the offer back", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = 0.5), times: 1 });
    await spin(game, "free spins", { spins: 2 });
    await game.untilVisible("FreeSpinPopup", { within: 10 });
    await game.step(0.3);
    assert.equal((await game.node("Gamble")).interactable, true);
    await game.tap("FreeSpinPopup/Card/Start");
    await game.step(0.3);
    assert.equal((await game.node("Gamble")).interactable, false);
    await game.untilHidden("FreeSpinBoard", { within: 30 });
    await game.rest();
    assert.equal((await game.node("Gamble")).interactable, false, "nor when the run ends");
  });

  test("the win popup counts its amount up over 1 s, eased out", async (t) => {
    const game = await start(t);
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
    await game.step(0.5);
    const halfway = Number(await game.text("WinPopup/Card/Plate/Amount"));
    await game.step(0.6);
    const amount = Number(await game.text("WinPopup/Card/Plate/Amount"));
    near(halfway / amount, 0.75, 0.05);
    await game.rest();
  });
});

test("every winning line shows, and lights its cells on as many reels as its win has positions", async (t) => {
  const game = await start(t);
  let answer;
  // The first win names two cells only: its third reel stays dark unless another line lights it.
  const edit = (sent) => {
    sent.payload.wins[0].positions.pop();
    answer = structuredClone(sent);
  };
  game.server.fault("SPIN", { edit, times: 1 });
  await spin(game, "several lines");
  await game.rest();
  const { lines } = server.init({ player: {} }).gameData;
  const { wins } = answer.payload;
  const cells = new Set(
    wins.flatMap(({ line, positions }) => positions.map((_, reel) => `${lines[line][reel]},${reel}`)),
  );
  const drawn = JSON.stringify(await game.tree("Lines")).match(/Lines\/Line\d+"/g) ?? [];
  assert.deepEqual(
    drawn.map((name) => Number(name.slice(10, -1))),
    wins.map(({ line }) => line + 1),
  );
  assert.deepEqual((await litCells(game)).sort(), [...cells].sort());
});

test("each size fits the whole design, turned a quarter in an upright window", async (t) => {
  const game = await start(t);
  for (const [width, height, scale] of [
    [1560, 720, Math.min(1560 / 1920, 720 / 1080)],
    [720, 1560, Math.min(1560 / 1920, 720 / 1080)],
    [1080, 2400, Math.min(2400 / 1920, 1080 / 1080)],
    [2400, 1000, Math.min(2400 / 1920, 1000 / 1080)],
  ]) {
    await game.resize(width, height);
    await game.step(2);
    near((await game.node("OC")).scale.x, scale, 0.002, `${width}x${height}`);
  }
});

test("details: a second hand-off after a lost link opens a fresh one, whose connect takes the disconnection popup away", async (t) => {
  const game = await start(t);
  const { server } = game;
  server.disconnect();
  await game.untilVisible("DisconnectPopup", { within: 3 });
  const cookie = await server.launchToken("SL_BIRQ");
  const opened = server.received("connect /playground").length;
  await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify({ cookie, socketURL: server.url }));
  await game.until(() => server.received("connect /playground").length > opened, { within: 5 });
  await game.untilHidden("DisconnectPopup", { within: 2 });
  assert.equal(await game.visible("ReconnectPopup"), false);
});

test("a paying grave frees the other graves with its answer, while its amount still rises", async (t) => {
  const game = await start(t);
  await spin(game, "graves, then nothing");
  await game.untilVisible("GraveBonus/BonusGame", { within: 10 });
  answerPick(game, { payout: 2, winAmount: 1.5 });
  await game.tap(`${grave(2)}/Pick`);
  assert.equal(await game.tappable(`${grave(0)}/Pick`), false);
  await game.untilVisible(`${grave(2)}/Text`);
  assert.ok((await game.node(`${grave(2)}/Text`)).position.y < 100);
  assert.deepEqual([await game.tappable(`${grave(0)}/Pick`), await game.tappable(`${grave(2)}/Pick`)], [true, false]);
});

test("details: one pong under the reconnecting popup closes it at the next ping step; the lost link's popup stays through pongs", async (t) => {
  const game = await start(t);
  let lift = game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 10 });
  lift();
  const pinged = game.server.received("ping").length;
  await game.until(() => game.server.received("ping").length > pinged, { within: 3, every: 0 });
  await game.step(0.1);
  assert.equal(await game.visible("ReconnectPopup"), true, "the pong alone closes nothing");
  near(await game.timeUntil(async () => !(await game.visible("ReconnectPopup")), { within: 3 }), 1.9, 0.15);
  lift = game.server.fault("game:ping", { silence: true });
  await game.untilVisible("DisconnectPopup", { within: 15 });
  lift();
  await game.step(6);
  assert.equal(await game.visible("DisconnectPopup"), true);
  game.takeFaults();
});

test("a win of exactly 10 total bets is a huge win and of 15 a mega win, a cent under each the tier below", async (t) => {
  // The total bet is 2.
  await checkWinTiers(
    await start(t),
    [
      [19.99, "big"],
      [20, "huge"],
      [29.99, "huge"],
      [30, "mega"],
    ],
    { countSeconds: 1, closeSeconds: 3.5, counted: (amount) => amount.toFixed(2) },
  );
});

test("a scatter amount titles the round's popup even when the round's win is nothing, which counts to 0.00", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", {
    edit: (answer) => {
      Object.assign(answer.payload, { winAmount: 0, wins: [] });
      answer.scatter = { amount: 0.5 };
    },
    times: 1,
  });
  await spin(game, "loss");
  await game.untilVisible("WinPopup", { within: 10 });
  assert.equal((await game.node("WinPopup/Card/Tier")).sprite, "tier/scatter");
  await game.step(1.2);
  assert.equal(await game.text("WinPopup/Card/Plate/Amount"), "0.00");
  await game.rest();
});

test("a balance below the total bet opens the low-balance popup as the game opens", async (t) => {
  const game = await start(t, 1);
  await game.step(0.3);
  assert.equal(await game.text("Balance/Value"), "1.00");
  assert.equal(await game.visible("LowBalancePopup"), true);
});

test("the empty grave sounds its loss", async (t) => {
  const game = await start(t);
  await spin(game, "graves, then nothing");
  await game.untilVisible("GraveBonus/BonusGame", { within: 10 });
  answerPick(game, { payout: 0, winAmount: 2 });
  const from = game.sounds.length;
  await game.tap(`${grave(1)}/Pick`);
  await game.untilVisible(`${grave(1)}/Text`);
  assert.ok(game.sounds.slice(from).some(({ clip, volume }) => clip === "lose" && volume > 0));
});

test("the paytable writes a line bet's pays as plain decimals, with no trace of binary fractions", async (t) => {
  // 0.1 x 6 and 0.1 x 12 are not exact in binary.
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  assert.deepEqual(
    [await game.text("Pays1/Text"), await game.text("Pays4/Text")],
    ["5x - 6\n4x - 2\n3x - 0.6", "5x - 12.5\n4x - 4\n3x - 1.2"],
  );
});

test("free spins play on when the balance is below the total bet, and no low-balance popup opens", async (t) => {
  const game = await start(t, 2);
  const spins = () => sentTexts(game).filter((text) => text.includes('"SPIN"')).length;
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinBoard", { within: 10 });
  await game.untilHidden("FreeSpinBoard", { within: 60 });
  await game.rest();
  assert.equal(spins(), 1 + 3);
  assert.equal(await game.visible("LowBalancePopup"), false);
});

test("free spins won in auto spin stop it for the run and start it again after, unless the player stopped it", async (t) => {
  await checkAutoSpinAcrossFreeSpins(await start(t));
});

test("turbo on steps the turbo button's frames; off gives it back its own picture at rest", async (t) => {
  const game = await start(t);
  const icon = async () => {
    const { sprite, frame } = await game.node("Turbo/Icon");
    return [sprite, frame];
  };
  const rest = await icon();
  assert.equal(rest[1], -1);
  await game.tap("Turbo");
  const frames = new Set();
  for (let step = 0; step < 10; step++, await game.step(0.05)) frames.add((await icon())[1]);
  assert.ok(frames.size > 3 && !frames.has(-1), `frames ${[...frames]}`);
  await game.tap("Turbo");
  await game.step(0.3);
  assert.deepEqual(await icon(), rest);
});

const spinsAsked = (game) => sentTexts(game).filter((text) => text.includes('"type":"SPIN"')).length;

test("auto spin stopped during a round lets it land and end as a manual round, offered to the gamble", async (t) => {
  const game = await start(t);
  for (let round = 0; round < 4; round++) game.server.force("one line");
  await game.tap("AutoSpin");
  await game.until(() => spinsAsked(game) === 1);
  await game.step(0.1);
  await game.tap("AutoSpinStop");
  await game.frames(2);
  assert.equal((await game.node("Spin")).interactable, false, "the round under way keeps the buttons");
  await game.until(async () => (await game.text("Win/Value")) !== "0.00", { within: 10 });
  await game.until(async () => (await game.node("Spin")).interactable, { within: 10 });
  await game.step(4);
  assert.equal(spinsAsked(game), 1);
  assert.equal(await game.visible("AutoSpinStop"), false);
  assert.equal(await game.tappable("AutoSpin"), true);
  assert.equal(await game.tappable("Gamble"), true);
});

test("free spins pause 2 s after a won spin and 0.2 s after a lost one", async (t) => {
  const game = await start(t);
  await spin(game, "free spins", { spins: 3 });
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  for (const outcome of ["one line", "loss", "loss"]) game.server.force(outcome);
  const first = spinsAsked(game);
  await game.until(() => spinsAsked(game) === first + 1, { within: 10 });
  const afterWin = await game.timeUntil(() => spinsAsked(game) === first + 2, { within: 20 });
  const afterLoss = await game.timeUntil(() => spinsAsked(game) === first + 3, { within: 20 });
  near(afterWin - afterLoss, 2 - 0.2, 0.05);
  await game.untilHidden("FreeSpinBoard", { within: 30 });
  await game.rest();
});

test("a win that no line shows swells once its popup or its graves are over", async (t) => {
  const swell = async (game) => {
    let highest = 1;
    for (let step = 0; step < 30; step++, await game.step(0.05))
      highest = Math.max(highest, (await game.node("Win/Value")).scale.x);
    return highest;
  };
  const game = await start(t);
  await spin(game, "scatter");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.untilHidden("WinPopup", { within: 5 });
  near(await swell(game), 1.2, 0.01);
  await game.rest();

  // A round that won nothing, whose graves paid.
  await spin(game, "graves, then nothing");
  await game.untilVisible("GraveBonus/BonusGame", { within: 10 });
  assert.equal(await game.text("Win/Value"), "0.000");
  answerPick(game, { payout: 0, winAmount: 3 });
  await game.tap(`${grave(0)}/Pick`);
  await game.untilHidden("GraveBonus/BonusGame", { within: 5 });
  near(await swell(game), 1.2, 0.01);
  assert.equal(await game.text("Win/Value"), "3.000");
});

test("a pushed balance below the total bet opens the low-balance popup", async (t) => {
  const game = await start(t);
  game.server.push("balance:sync", JSON.stringify({ balance: 1 }));
  await game.step(0.3);
  assert.equal(await game.text("Balance/Value"), "1.000");
  assert.equal(await game.visible("LowBalancePopup"), true);
});

test("the paytable leaves a symbol that pays nothing empty, and gives every special its words", async (t) => {
  const edit = (init) => (init.uiData.paylines.symbols[0].multiplier = [0, 0, 0]);
  const game = await launch(t, "SL_BIRQ", { before: (server) => server.fault("game:init", { edit }) });
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  assert.equal(await game.text("Pays0/Text"), "");
  await game.tap("PaytablePopup/PageButtons/Page3");
  const { symbols } = server.init({ player: {} }).uiData.paylines;
  for (const name of ["BONUS", "FREESPIN", "SCATTER"])
    assert.equal(
      await game.text(`About${name}/Text`),
      symbols.find((symbol) => symbol.name === name).description,
      name,
    );
});

test("a sound slider at nothing stays silent after focus goes and comes back", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Settings");
  await game.drag("SoundSlider", { x: -600 });
  assert.equal((await game.node("SoundSlider")).value, 0);
  await game.tapThrough("SettingsPopup/Close", "MenuClose");
  await game.focus(false);
  await game.step(0.5);
  await game.focus(true);
  await game.step(0.5);
  game.server.force("loss");
  await game.tap("Spin");
  await game.step(0.3);
  assert.equal((await heardNow(game))["spin-loop"] ?? 0, 0);
  await game.rest();
});

test("a pong after the second miss opens no popup and starts the count again", async (t) => {
  const game = await start(t);
  const missed = () => game.log.map(({ text }) => text).filter((text) => /Pong missed/.test(text));
  game.server.fault("game:ping", { silence: true, times: 2 });
  await game.until(() => missed().length === 2, { within: 10 });
  for (let step = 0; step < 40; step++, await game.step(0.2)) assert.equal(await game.visible("ReconnectPopup"), false);
  assert.deepEqual(missed(), ["⚠️ Pong missed #1/5", "⚠️ Pong missed #2/5"]);
  game.server.fault("game:ping", { silence: true, times: 1 });
  await game.until(() => missed().length === 3, { within: 10 });
  assert.equal(missed().at(-1), "⚠️ Pong missed #1/5");
});

test("a link dropped during the way out opens no popup", async (t) => {
  const game = await start(t);
  await game.tap("Game/GameExit_Button");
  await game.untilVisible("QuitPopup");
  await game.tap("QuitPopup/Yes");
  game.server.disconnect();
  for (let step = 0; step < 4 && (await game.isInGame()); step++, await game.step(0.1))
    assert.equal(await game.visible("DisconnectPopup"), false);
  await game.untilLeft();
});

test("a big win in a free spin opens its popup, and the run waits for it to close", async (t) => {
  const game = await start(t);
  await spin(game, "free spins", { spins: 2 });
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  for (const outcome of ["big win", "loss"]) game.server.force(outcome);
  const first = spinsAsked(game);
  await game.untilVisible("WinPopup", { within: 15 });
  await game.untilHidden("WinPopup", { within: 5, every: 1 / 60 });
  const hid = game.time;
  assert.equal(spinsAsked(game), first + 1);
  await game.until(() => spinsAsked(game) === first + 2, { within: 10 });
  near(game.time - hid, 2 + 0.5, 0.1);
  await game.untilHidden("FreeSpinBoard", { within: 30 });
  await game.rest();
});

test("free spins that come with the graves are announced once the yard closes", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", {
    edit: (answer) => answer.bonus?.istriggered && (answer.freeSpin = { count: 3, isFreeSpin: true }),
    times: 1,
  });
  await spin(game, "graves, then nothing");
  await game.untilVisible("GraveBonus/BonusGame", { within: 10 });
  await game.step(3);
  assert.equal(await game.visible("FreeSpinPopup"), false);
  answerPick(game, { payout: 0, winAmount: 0 });
  await game.tap(`${grave(0)}/Pick`);
  await game.untilHidden("GraveBonus/BonusGame", { within: 5 });
  await game.untilVisible("FreeSpinPopup", { within: 1 });
  assert.equal(await game.text("FreeSpinPopup/Card/Message"), "You are awarded with 3 extra free spins.");
  await game.untilHidden("FreeSpinBoard", { within: 40 });
  await game.rest();
});

test("a namespace of only white space connects to the default namespace", async (t) => {
  const game = await start(t);
  const { server } = game;
  const cookie = await server.launchToken("SL_BIRQ");
  const opened = server.received("connect /").length;
  await game.member("SocketIOManager", "ReceiveAuthToken", server.url, cookie, "  ");
  await game.until(() => server.received("connect /").length > opened, { within: 5 });
});

describe("the awards over the popups' dark backdrop", () => {
  test("the big win opens over a backdrop that dims the game behind its card", async (t) =>
    checkBigWinDimsBehind(await start(t)));

  test("the free-spin award covers the game with the backdrop: the buttons are on behind it, out of reach", async (t) => {
    const game = await start(t);
    await spin(game, "free spins", { spins: 2 });
    await game.untilVisible("FreeSpinPopup", { within: 10 });
    await game.step(0.3);
    assert.equal((await game.node("Spin")).interactable, true);
    assert.equal(await game.tappable("Spin"), false, "Spin can be tapped behind the award");
    const { color } = await game.node("FreeSpinPopup/Backdrop");
    assert.ok(parseInt(color.slice(7, 9), 16) > 80, color);
    await game.untilHidden("FreeSpinBoard", { within: 30 });
    await game.rest();
  });
});

test("the reels' loop sounds on through the last reel's landing, until a loss is known", async (t) => {
  await checkSpinLoopEnd(await start(t), { afterLanding: true });
});

test("details: a later init's line table gives a win's cells, while its line shows as the first init gave it", async (t) => {
  await laterInitLightsItsCells(await start(t));
});

test("a second hand-off closes the first link before it opens its own, and the game is not entered again", async (t) => {
  const game = await start(t);
  const { sockets } = await game.statistics();
  const closed = game.server.received("disconnect /playground").length;
  await game.handOffAgain();
  await game.until(() => game.server.received("connect /playground").length === 2, { within: 3 });
  await game.step(1);
  assert.equal(game.server.received("disconnect /playground").length, closed + 1);
  assert.equal((await game.statistics()).sockets, sockets, "one link for the game, as before");
  assert.equal(game.entered.length, 1);
});

test("after a later init with another balance, the stake counts down from the balance shown, not from the init's", async (t) => {
  await debitAfterLaterInit(await start(t), { from: "shown" });
});
