import {
  checkBonusAndGambleExits,
  checkExitLog,
  checkGambleTakenBack,
  checkLevelSliders,
  checkLinkLog,
  checkNoticesLog,
  checkWinOverPaytable,
  handOffLine,
  near,
  paytableOfLaterInit,
  sentTexts,
  spin,
  clipsOf,
  timeToHide,
  timeToShow,
  checkTurnTimes,
} from "../../../kit/line_slot/player.mjs";
import { describe } from "node:test";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import server from "./server.mjs";
import { checkEdgeScenery } from "../../../kit/widgets/testing.mjs";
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

const start = (t, balance = 1000) => launch(t, "SL_WUPE", { before: (server) => (server.balance = balance) });
const sent = (game, type) => sentTexts(game).filter((text) => text.includes(`"${type}"`));
const gem = (index) => `GemBonus/BonusGame/Yard/Gem${index}`;
const card = (index) => `GambleGame/Table/Cards/Player/Card${index}`;
const answerNext = (game, type, payload, more = {}) =>
  game.server.fault(type, { edit: (answer) => (answer.payload = payload), times: 1, ...more });
const clicks = (game, from) => game.sounds.slice(from).filter(({ clip }) => clip === "click").length;
const shown = async (game, selector) => Number(await game.text(selector));

/** A gamble won, taken: its cards are dealt and wait for a pick. */
async function openGamble(game) {
  await spin(game, "gamble won");
  await game.rest();
  await game.tap("Gamble");
  await game.until(async () => !(await game.visible("GambleGame/Table/Cards/Loading")), { within: 5 });
}

/** The first card picked wins 10, and the table offers to collect or double it. */
async function winFirstPick(game) {
  answerNext(game, "GAMBLE", { playerWon: true, winAmount: 10, cards: { dealerCard: 3, playerCard: 11 } });
  await game.tap(`${card(1)}/Pick`);
  await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
}

test("the stake leaves the balance in 0.5 s; a loss keeps it lowered, a win counts up to the server's", async (t) => {
  const game = await start(t);
  assert.equal(await game.text("TotalBet/Value"), "0.9");
  assert.equal(await game.visible("LineBet"), false);
  game.server.fault("SPIN", { delay: 2000, times: 1 });
  await spin(game, "loss");
  await game.until(async () => (await game.text("Balance/Value")) !== "1000.000", { within: 2 });
  near(await game.timeUntil(async () => (await game.text("Balance/Value")) === "999.100"), 0.5, 0.1);
  await game.step(1.2);
  assert.equal(await game.text("Balance/Value"), "999.100");
  await game.rest();
  assert.equal(sent(game, "SPIN").at(-1), '{"type":"SPIN","payload":{"betIndex":0,"Event":"","index":0,"option":0}}');
  assert.equal(await game.text("Balance/Value"), "999.100");
  assert.equal(await game.tappable("Gamble"), false);

  await spin(game, "one line");
  await game.until(async () => (await game.text("Win/Value")) !== "0.000", { within: 10 });
  const counting = await shown(game, "Win/Value");
  near(await game.timeUntil(async () => (await game.shownBalance()) === game.server.balance), 0.5, 0.1);
  assert.ok(counting < (await shown(game, "Win/Value")), "the win counts up");
  await game.rest();
  assert.equal(await game.tappable("Gamble"), true);
  await game.checkBalance();
});

test("a balance pushed before a lost round's result gives way to the result's, and the next stake counts from it", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { delay: 2000, times: 1 });
  await spin(game, "loss");
  // Once the stake's count has ended: until then it writes over a pushed balance.
  await game.step(1.2);
  game.server.push("balance:sync", JSON.stringify({ balance: 500 }));
  await game.step(0.2);
  assert.equal(await game.text("Balance/Value"), "500.000");
  await game.rest();
  assert.equal(await game.text("Balance/Value"), "999.100");
  await game.play("loss");
  assert.equal(await game.text("Balance/Value"), "998.200");
  await game.checkBalance();
});

test("the controls come back as a win begins to count, and a spin then stakes from the server's balance", async (t) => {
  const game = await start(t);
  await spin(game, "one line");
  await game.until(async () => (await game.text("Win/Value")) !== "0.000", { within: 10 });
  await game.untilTappable("Spin", { within: 0.1 });
  const won = game.server.balance;
  assert.ok((await game.shownBalance()) < won, "the balance is still counting");
  game.server.fault("SPIN", { delay: 1500, times: 1 });
  await spin(game, "loss");
  assert.equal(await game.text("Win/Value"), "0.000");
  await game.step(1);
  assert.equal(await game.text("Balance/Value"), (won - 0.9).toFixed(3));
  await game.rest();
  await game.checkBalance();
});

test("winning cells light up without a drawn line; five, ten and fifteen total bets open the tiers, which close by their time in silence", async (t) => {
  const game = await start(t);
  await game.play("several lines");
  assert.equal((await game.nodes("Lines/Line")).length, 0);
  let lit = 0;
  for (let reel = 0; reel < 5; reel++)
    for (let row = 0; row < 3; row++) if (await game.visible(`Window/Reel${reel}/Cell${row}/WinBox`)) lit++;
  assert.ok(lit >= 3, `${lit} cells lit`);
  const anyLit = async () => {
    for (let reel = 0; reel < 5; reel++)
      for (let row = 0; row < 3; row++) if (await game.visible(`Window/Reel${reel}/Cell${row}/WinBox`)) return true;
    return false;
  };
  for (const [outcome, tier] of [
    ["big win", "tier/big"],
    ["huge win", "tier/huge"],
    ["mega win", "tier/mega"],
  ]) {
    await spin(game, outcome);
    // The popup opens as the cells light and the texts begin to count, not once they have counted.
    await game.until(anyLit, { within: 10 });
    near(await timeToShow(game, "WinPopup"), 0, 0.05);
    assert.equal((await game.node("WinPopup/Card/Tier")).sprite, tier);
    // It closes by its time without a click.
    const heard = game.sounds.length;
    await game.untilHidden("WinPopup", { within: 7 });
    assert.equal(clicks(game, heard), 0, tier);
    await game.rest();
  }
  await spin(game, "just under big win");
  await game.rest();
  assert.equal(await game.visible("WinPopup"), false);

  // A tap skips the popup at once, its count stopped where it was, and the round goes on to the gamble.
  await spin(game, "big win");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.step(2);
  const heard = game.sounds.length;
  await game.tap("WinPopup");
  await game.untilHidden("WinPopup", { within: 0.1 });
  assert.equal(clicks(game, heard), 1, "a tap closes it with the button's click");
  await game.until(() => game.tappable("Gamble"), { within: 0.1 });
  const counted = async () => Number((await game.node("WinPopup/Card/Plate/Amount")).text);
  const stopped = await counted();
  assert.ok(stopped > 0 && stopped < (await shown(game, "Win/Value")), `stopped at ${stopped}`);
  await game.step(1);
  assert.equal(await counted(), stopped);
  await game.checkBalance();
});

test("gems: each tap sends its index with option 0, a prize rises 300 in 0.65 s, Game Over closes in 1.5 s", async (t) => {
  const game = await start(t);
  await spin(game, "gems, then nothing");
  await game.untilVisible("GemBonus/BonusGame", { within: 12 });
  assert.equal(await game.text("GemBonus/BonusGame/Yard/Total/Amount"), "0");
  // Every gem glints while it waits; the picked one holds still until its answer, then breaks and is gone.
  const glint = async (index) => {
    const frames = [];
    for (let look = 0; look < 3; look++, await game.step(0.25))
      frames.push((await game.node(`${gem(index)}/Closed`)).frame);
    return frames;
  };
  assert.ok(new Set(await glint(3)).size > 1, "the gem glints");
  answerNext(game, "BONUS", { payout: 1, winAmount: 2.5 }, { delay: 2000 });
  await game.tap(`${gem(3)}/Pick`);
  assert.equal(
    sent(game, "BONUS").at(-1),
    '{"type":"BONUS","payload":{"betIndex":0,"Event":"tap","index":3,"option":0}}',
  );
  assert.equal(new Set(await glint(3)).size, 1, "a picked gem rests while it shakes");
  assert.ok(new Set(await glint(4)).size > 1, "the others glint on");
  await game.untilVisible(`${gem(3)}/Text`);
  assert.equal(await game.visible(`${gem(3)}/Closed`), false);
  assert.equal(await game.visible(`${gem(3)}/Opened`), true);
  assert.equal(await game.text(`${gem(3)}/Text`), "+2.5");
  const from = (await game.node(`${gem(3)}/Text`)).position.y;
  await game.step(0.6);
  const rising = await game.node(`${gem(3)}/Text`);
  assert.ok(rising.position.y - from > 250, "the prize rises");
  assert.equal(rising.alpha, 1, "and stays whole until it goes");
  near(await timeToHide(game, `${gem(3)}/Text`), 0.05, 0.1);
  await game.untilHidden(`${gem(3)}/Opened`, { within: 1 });
  assert.equal(await game.text("GemBonus/BonusGame/Yard/Total/Amount"), "2.5");
  await game.screenshot(t.shot("wupe-gems.png"));

  answerNext(game, "BONUS", { payout: 0, winAmount: 6.25 });
  await game.tap(`${gem(0)}/Pick`);
  await game.untilVisible(`${gem(0)}/Text`, { within: 5 });
  assert.equal(await game.text(`${gem(0)}/Text`), "Game Over");
  near(await timeToHide(game, "GemBonus/BonusGame"), 1.5, 0.1);
  await game.rest();
  assert.equal(await game.text("Win/Value"), "6.250");
  await game.checkBalance();
});

test("the gamble asks for its round once the bar is full; the other cards turn a second after the pick", async (t) => {
  const game = await start(t);
  await game.tapThrough("BetPlus", "BetPlus");
  await spin(game, "gamble won");
  await game.rest();
  game.server.fault("GAMBLE", { delay: 1500, times: 1 });
  await game.tap("Gamble");
  assert.equal(sent(game, "GAMBLE").length, 0);
  near(await game.timeUntil(() => sent(game, "GAMBLE").length > 0), 0.9, 0.1);
  assert.equal(
    sent(game, "GAMBLE")[0],
    '{"type":"GAMBLE","payload":{"betIndex":2,"Event":"init","index":0,"option":0}}',
  );
  near(await game.timeUntil(async () => !(await game.visible("GambleGame/Table/Cards/Loading"))), 1.5 + 1, 0.15);

  const drawn = { playerWon: true, winAmount: 10, cards: { dealerCard: 3, playerCard: 11 } };
  answerNext(game, "GAMBLE", drawn);
  await game.tap(`${card(1)}/Pick`);
  // One pick a round: the cards stay live, and a second tap asks nothing.
  await game.tap(`${card(2)}/Pick`);
  await game.until(async () => /^card\/J[CDHS]$/.test((await game.node(`${card(1)}/Card`)).sprite), { within: 3 });
  assert.equal(await game.visible("GambleGame/Table/GambleEnd"), false);
  near(
    await game.timeUntil(async () => /^card\/3[CDHS]$/.test((await game.node("Dealer/Card")).sprite)),
    0.7 + 0.3,
    0.15,
  );
  await game.untilVisible("GambleGame/Table/GambleEnd");
  assert.equal(await game.text("GambleGame/Table/Outcome"), "YOU WIN\n10.000");
  assert.equal(sent(game, "GAMBLE").filter((text) => text.includes('"draw"')).length, 1);
  await game.step(1);
  // Of the cards not picked the first shows the first spare face, the later two the second.
  const faces = [];
  for (const index of [0, 2, 3]) faces.push((await game.node(`${card(index)}/Card`)).sprite);
  assert.equal(faces[1], faces[2], `${faces}`);
  assert.notEqual(faces[0], faces[1], `${faces}`);
  await game.screenshot(t.shot("wupe-gamble.png"));
  await game.tap("GambleGame/Table/GambleEnd/Collect");
  await game.untilHidden("GambleGame", { within: 5 });
  await game.until(async () => (await game.shownBalance()) === game.server.balance, { within: 2 });
  await game.rest();
  assert.ok(sent(game, "GAMBLE").at(-1).includes('"Event":"collect"'));
  await game.checkBalance();
});

test("the picked card turns from its back over 1 s, and shows its face 0.3 s into the turn", async (t) => {
  const game = await start(t);
  await openGamble(game);
  answerNext(game, "GAMBLE", { playerWon: true, winAmount: 10, cards: { dealerCard: 3, playerCard: 11 } });
  const picked = () => game.node(`${card(1)}/Card`);
  await game.tap(`${card(1)}/Pick`);
  await game.until(async () => (await picked()).tilt.y > 170, { every: 0, within: 3 });
  const turned = game.time;
  assert.equal((await picked()).sprite, "card/back");
  near(await game.timeUntil(async () => /^card\/J[CDHS]$/.test((await picked()).sprite)), 0.3, 0.05);
  const halfway = (await picked()).tilt.y;
  assert.ok(halfway > 0 && halfway < 180, `${halfway}`);
  await game.until(async () => (await picked()).tilt.y === 0, { every: 0, within: 3 });
  near(game.time - turned, 1, 0.05);
  await game.rest();
});

test("a collect takes the double away with it: no draw follows a collect that is still awaited", async (t) => {
  const game = await start(t);
  await openGamble(game);
  await winFirstPick(game);
  game.server.fault("GAMBLE", { delay: 4000, times: 1 });
  await game.tap("GambleGame/Table/GambleEnd/Collect");
  assert.equal(await game.tappable("GambleGame/Table/GambleEnd/Double"), false);
  await game.step(2.5);
  await game.tap(`${card(2)}/Pick`).catch(() => {});
  await game.untilHidden("GambleGame", { within: 5 });
  await game.rest();
  assert.deepEqual(
    sent(game, "GAMBLE").map((text) => JSON.parse(text).payload.Event),
    ["init", "draw", "collect"],
  );
  await game.checkBalance();
});

test("a double asks nothing: the table covers its cards, shows 0 and lifts the bar 1.9 s later; a loss then counts the win to nothing", async (t) => {
  const game = await start(t);
  await openGamble(game);
  await winFirstPick(game);
  const asked = sent(game, "GAMBLE").length;
  await game.tap("GambleGame/Table/GambleEnd/Double");
  assert.equal(await game.text("GambleGame/Table/Outcome"), "0");
  assert.deepEqual(
    [(await game.node(`${card(1)}/Card`)).sprite, (await game.node("Dealer/Card")).sprite],
    ["card/back", "card/back"],
  );
  near(await timeToHide(game, "GambleGame/Table/Cards/Loading"), 1.9, 0.1);
  assert.equal(sent(game, "GAMBLE").length, asked);
  answerNext(game, "GAMBLE", { playerWon: false, winAmount: 0, cards: { dealerCard: 12, playerCard: 2 } });
  await game.tap(`${card(0)}/Pick`);
  await game.untilHidden("GambleGame", { within: 6 });
  await game.step(0.6);
  assert.equal(await game.text("Win/Value"), "0.000");
  await game.rest();
  await game.checkBalance();
});

test("a lost draw closes the table 2 s after the reveal and counts the win to nothing", async (t) => {
  const game = await start(t);
  await spin(game, "gamble lost");
  await game.rest();
  await game.tap("Gamble");
  await game.until(async () => !(await game.visible("GambleGame/Table/Cards/Loading")), { within: 5 });
  await game.tap(`${card(0)}/Pick`);
  await game.until(async () => (await game.text("GambleGame/Table/Outcome")) === "YOU LOSE\n0", { within: 5 });
  near(await timeToHide(game, "GambleGame"), 2, 0.15);
  await game.step(0.6);
  assert.equal(await game.text("Win/Value"), "0.000");
  assert.equal(sent(game, "GAMBLE").filter((text) => text.includes('"collect"')).length, 0);
  await game.rest();
  await game.checkBalance();
});

test("the paytable's arrows wrap both ways, over the server's pays and descriptions", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  assert.equal(await game.visible("PaytablePopup/Page0"), true);
  assert.equal(await game.tappable("PaytablePopup/Previous"), true);
  await game.tap("PaytablePopup/Previous");
  assert.equal(await game.visible("PaytablePopup/Page2"), true);
  const specials = (await game.texts("PaytablePopup/Page2")).join("\n");
  assert.match(specials, /Three or more lamps light the gems/);
  assert.match(specials, /The pick stands in for every symbol/);
  await game.tap("PaytablePopup/Next");
  assert.equal(await game.visible("PaytablePopup/Page0"), true);
  assert.ok((await game.texts("PaytablePopup/Page0")).includes("5x - 40x\n4x - 12x\n3x - 4x"));
});

test("a big win in auto spin shows over an open paytable, and the quit popup stays over it", async (t) => {
  await checkWinOverPaytable(await start(t));
});

test("the picked card rattles sideways in whole units until the draw's answer", async (t) => {
  const game = await start(t);
  await openGamble(game);
  game.server.fault("GAMBLE", { delay: 1500, times: 1 });
  const rest = (await game.node(`${card(1)}/Card`)).position.x;
  await game.tap(`${card(1)}/Pick`);
  const seen = [];
  for (let step = 0; step < 10; step++, await game.step(0.05))
    seen.push((await game.node(`${card(1)}/Card`)).position.x - rest);
  assert.ok(
    seen.some((x) => x !== 0),
    "the card rattles",
  );
  assert.ok(
    seen.every((x) => Number.isInteger(x) && Math.abs(x) <= 15),
    `${seen} strays by whole units, 15 at most`,
  );
  await game.rest();
});

test("auto spin offers no gamble, but a stop lets the round end and then offers its win", async (t) => {
  const game = await start(t);
  const spinButton = (from) => game.sounds.slice(from).filter(({ clip }) => clip === "spin").length;
  game.server.force("one line");
  let before = game.sounds.length;
  await game.tap("AutoSpin");
  await game.until(() => sent(game, "SPIN").length >= 1, { within: 5 });
  assert.equal(spinButton(before), 2, "the auto-spin button's sound and the spin's");
  game.server.force("one line");
  await game.until(() => sent(game, "SPIN").length >= 2, { within: 20 });
  assert.equal(await game.tappable("Gamble"), false);
  before = game.sounds.length;
  await game.tap("AutoSpinStop");
  assert.equal(spinButton(before), 1);
  assert.ok(game.sounds.slice(before).some(({ clip }) => clip === "click"));
  assert.equal(await game.tappable("Gamble"), false);
  await game.rest();
  assert.equal(await game.tappable("Gamble"), true);
  await game.checkBalance();
});

test("the menu slides its entries out to the right together; music starts at 0.3 and sound at nothing is silent", async (t) => {
  const game = await start(t);
  const offset = async (entry) => {
    const [item, close] = [await game.node(`Menu/Items/${entry}`), await game.node("Menu/MenuClose")];
    return [item.position.x - close.position.x, item.position.y - close.position.y];
  };
  await game.tap("MenuOpen");
  await game.step(0.05);
  const [midway] = await offset("Settings");
  assert.ok(midway > 0 && midway < 300, `the settings entry is at ${midway}`);
  await game.step(0.1);
  for (const [entry, reach] of [
    ["Paytable", 150],
    ["Settings", 300],
  ]) {
    const [x, y] = await offset(entry);
    assert.ok(Math.abs(x - reach) < 1 && Math.abs(y) < 1, `${entry} ends at ${x}, ${y}`);
  }
  await game.screenshot(t.shot("wupe-menu.png"));
  await game.tap("Menu/Settings");
  const levels = async () => [(await game.node("MusicSlider")).value, (await game.node("SoundSlider")).value];
  assert.deepEqual(await levels(), [0.3, 1]);
  await game.screenshot(t.shot("wupe-settings.png"));
  const clicks = async () => {
    const before = game.sounds.length;
    await game.tapThrough("SettingsPopup/Close", "MenuClose", "MenuOpen", "Menu/Settings");
    return game.sounds.slice(before).filter(({ clip }) => clip === "click");
  };
  await game.drag("SoundSlider", { x: -400 });
  assert.equal((await levels())[1], 0);
  assert.deepEqual(await clicks(), []);
  await game.drag("SoundSlider", { x: -60 });
  const [, sound] = await levels();
  assert.ok(sound > 0 && sound < 1, `the sound level is ${sound}`);
  const heard = await clicks();
  assert.ok(heard.length > 0 && heard.every(({ volume }) => Math.abs(volume - sound) < 0.01), JSON.stringify(heard));
});

test("music from 0.3 and sound from full follow their own sliders; a slider at nothing silences its group", async (t) => {
  await checkLevelSliders(await start(t), { levels: [0.3, 1] });
});

test("the gems and the gamble each have a way out of their own, which asks first", async (t) => {
  await checkBonusAndGambleExits(() => start(t), { outcome: "gems, then nothing", screen: "GemBonus/BonusGame" });
});

test("the settings and the paytable open without a sound, and close with the button's", async (t) => {
  const game = await start(t);
  const clicksOf = async (...taps) => {
    const before = game.sounds.length;
    await game.tapThrough(...taps);
    await game.step(0.2);
    return game.sounds.slice(before).filter(({ clip }) => clip === "click").length;
  };
  for (const [entry, popup] of [
    ["Menu/Settings", "SettingsPopup"],
    ["Menu/Paytable", "PaytablePopup"],
  ]) {
    await game.tap("MenuOpen");
    await game.step(0.2);
    assert.equal(await clicksOf(entry), 0, `${popup} opens in silence`);
    assert.ok(await game.visible(popup));
    assert.equal(await clicksOf(`${popup}/Close`), 1);
    await game.tap("MenuClose");
    await game.step(0.2);
  }
});

test("the way out writes none of the socket's closing to the log", async (t) => {
  await checkExitLog(await start(t), { unlogged: ["Closing Socket", "Waiting for socket to close", "Socket Closed"] });
});

test("the next spin takes back the gamble that a win offered", async (t) => {
  await checkGambleTakenBack(await start(t));
});

test("the link logs its hand-off, its namespace and its notices in its words; the background's limit says nothing", async (t) => {
  const game = await start(t);
  await checkNoticesLog(game, ["my state is True"]);
  await checkLinkLog(game, {
    told: [handOffLine, "nameSpace: playground"],
    untold: ["Background timeout"],
  });
});

test("the gem stands at the backdrop's edges only in windows wide enough to show it whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_WUPE"), { selector: "Scenery" });
});

test("a low balance pushed over the paytable or the settings puts them away and opens in silence", async (t) => {
  const game = await start(t);
  for (const [entry, popup] of [
    ["Menu/Paytable", "PaytablePopup"],
    ["Menu/Settings", "SettingsPopup"],
  ]) {
    await game.tap("MenuOpen");
    await game.step(0.2);
    await game.tap(entry);
    await game.untilVisible(popup);
    const from = game.sounds.length;
    game.server.push("balance:sync", JSON.stringify({ balance: 0.05 }));
    await game.step(0.3);
    assert.deepEqual([await game.visible("LowBalancePopup"), await game.visible(popup)], [true, false], popup);
    assert.equal(clicks(game, from), 0);
    await game.tap("LowBalancePopup/Ok");
    await game.untilHidden("LowBalancePopup");
    await game.tap("MenuClose");
    await game.step(0.2);
  }
});

describe("the cells, the stops, the link and the gems at their edges", () => {
  const lines = server.init({ player: {} }).gameData.lines;
  const bottomRow = (game) =>
    Promise.all([0, 1, 2, 3, 4].map(async (reel) => (await game.node(`Window/Reel${reel}/Cell2/Symbol`)).sprite));
  const lit = async (game) => {
    const cells = [];
    for (let reel = 0; reel < 5; reel++)
      for (let row = 0; row < 3; row++)
        if (await game.visible(`Window/Reel${reel}/Cell${row}/WinBox`)) cells.push(`${row},${reel}`);
    return cells.sort();
  };

  test("a win lights as many cells from the first reel as its positions hold, whatever they say, and is heard", async (t) => {
    const game = await start(t);
    const line = 3;
    game.server.fault("SPIN", {
      edit: (answer) => (answer.payload.wins = [{ line, positions: [4, 4, 4] }]),
      times: 1,
    });
    const from = game.sounds.length;
    await spin(game, "one line");
    await game.rest();
    assert.deepEqual(await lit(game), [0, 1, 2].map((reel) => `${lines[line][reel]},${reel}`).sort());
    assert.ok(game.sounds.slice(from).some(({ clip }) => clip === "win"));
    const lost = game.sounds.length;
    await game.play("loss");
    assert.deepEqual(await lit(game), []);
    assert.equal(game.sounds.slice(lost).filter(({ clip }) => clip === "win").length, 0);
  });

  test("a result of two rows changes only the cells it names", async (t) => {
    const game = await start(t);
    const before = await bottomRow(game);
    game.server.fault("SPIN", { edit: (answer) => (answer.matrix = answer.matrix.slice(0, 2)), times: 1 });
    await game.play("loss");
    assert.deepEqual(await bottomRow(game), before);
    game.takeFaults();
  });

  test("turbo whitens its button and grey returns without it; max bet takes the last bet", async (t) => {
    const game = await start(t);
    const colour = async () => (await game.node("Turbo/Content/Icon")).color;
    await game.tap("Turbo");
    await game.step(0.1);
    const on = await colour();
    await game.tap("Turbo");
    await game.step(0.1);
    const off = await colour();
    assert.deepEqual([on, off], ["#ffffffff", "#dbdbdbff"]);
    await game.tap("MaxBet");
    assert.equal(await game.text("TotalBet/Value"), "22.5");
    await game.tap("BetPlus");
    assert.equal(await game.text("TotalBet/Value"), "0.9");
  });

  test("the stop button lands every reel a frame apart; turbo lands them so without the wait", async (t) => {
    const game = await start(t);
    const isTurning = async (reel) => (await game.node(`Window/Reel${reel}`)).position.y > 500;
    await spin(game, "loss");
    await game.until(() => sent(game, "SPIN").length === 1);
    await game.step(0.15);
    await game.tap("Stop");
    const first = await game.timeUntil(async () => !(await isTurning(0)));
    assert.ok(first <= 0.1, `the first reel stops ${first} s after the stop`);
    near(await game.timeUntil(async () => !(await isTurning(4))), 4 / 60, 0.02);
    await game.rest();

    await game.tap("Turbo");
    await spin(game, "loss");
    await game.until(() => sent(game, "SPIN").length === 2);
    near(await game.timeUntil(async () => !(await isTurning(0))), 0, 0.05);
    near(await game.timeUntil(async () => !(await isTurning(4))), 4 / 60, 0.02);
    await game.rest();
  });

  test("a later init enters nothing and keeps the balance and the bet chosen, rebuilding only the paytable", async (t) => {
    const game = await start(t);
    await game.tap("BetPlus");
    assert.equal(await game.text("TotalBet/Value"), "1.8");
    await paytableOfLaterInit(game, server, (init) => (init.uiData.paylines.symbols[0].multiplier = [0, 0, 7]));
    assert.equal(await game.text("Balance/Value"), "1000.000");
    assert.equal(await game.text("TotalBet/Value"), "1.8");
    // A pay for three alone starts on a line break.
    assert.equal(await game.text("Pays0/Text"), "\n3x - 7x");
  });

  test("ExitUser closes the link but leaves the player in the game, until the disconnection popup's button", async (t) => {
    const game = await start(t);
    game.server.push("result", JSON.stringify({ id: "ExitUser" }));
    await game.step(1);
    assert.equal(await game.isInGame(), true);
    await game.untilVisible("DisconnectPopup", { within: 2 });
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
  });

  test("59 s in the background keeps the game; 60 s closes it on the return", async (t) => {
    await closesAMinuteAway(await start(t));
  });

  test("two gems tapped at once send one request, and the second takes a tap again after the answer", async (t) => {
    const game = await start(t);
    await spin(game, "gems, then nothing");
    await game.untilVisible("GemBonus/BonusGame", { within: 12 });
    answerNext(game, "BONUS", { payout: 1, winAmount: 2.5 }, { delay: 500 });
    await game.tap(`${gem(1)}/Pick`);
    if (await game.tappable(`${gem(2)}/Pick`)) await game.tap(`${gem(2)}/Pick`);
    assert.equal(sent(game, "BONUS").length, 1);
    await game.untilHidden(`${gem(1)}/Opened`, { within: 3 });
    await game.until(() => game.tappable(`${gem(2)}/Pick`), { within: 2 });
    answerNext(game, "BONUS", { payout: 0, winAmount: 2.5 });
    await game.tap(`${gem(2)}/Pick`);
    assert.equal(sent(game, "BONUS").length, 2);
    assert.ok(sent(game, "BONUS").at(-1).includes('"index":2'));
    await game.untilHidden("GemBonus/BonusGame", { within: 5 });
    await game.rest();
  });

  test("the spin is asked for once the five reels have started, and in auto spin a win pauses 1.2 s before the next round, a loss 0.2 s", async (t) => {
    await checkAutoSpinPacing(await start(t), { winOutlastsLoss: 1.2 - 0.2 });
  });

  test("a big win counts up in three decimals for 5 s and closes 6 s after it opened; the next counts from 0 again", async (t) => {
    const game = await start(t);
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
    const amount = () => game.node("WinPopup/Card/Plate/Amount");
    await game.step(2.5);
    const midway = (await amount()).text;
    assert.match(midway, /^\d+\.\d{3}$/);
    await game.step(2.6);
    const won = (await amount()).text;
    assert.ok(Number(midway) < Number(won), `${midway} then ${won}`);
    near(await timeToHide(game, "WinPopup"), 6 - 5.1, 0.1);
    await game.rest();
    assert.equal(await game.text("Win/Value"), won);

    // The next one counts from 0 again, from its first frame.
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10, every: 0 });
    assert.ok(Number((await amount()).text) < 0.5, `the popup opens on ${(await amount()).text}`);
    await game.rest();
  });

  test("a first gem without a prize ends at Game Over with a total of 0, and still gives the slot its answer", async (t) => {
    const game = await start(t);
    await spin(game, "gems, then nothing");
    await game.untilVisible("GemBonus/BonusGame", { within: 12 });
    game.server.fault("BONUS", {
      edit: (answer) => {
        answer.payload = { payout: 0, winAmount: 4.25 };
        answer.player.balance = 1234.5;
      },
      times: 1,
    });
    await game.tap(`${gem(2)}/Pick`);
    await game.untilVisible(`${gem(2)}/Text`, { within: 5 });
    assert.equal(await game.text(`${gem(2)}/Text`), "Game Over");
    assert.equal(await game.text("GemBonus/BonusGame/Yard/Total/Amount"), "0");
    await game.untilHidden("GemBonus/BonusGame", { within: 3 });
    await game.rest();
    assert.equal(await game.text("Win/Value"), "4.250");
    assert.equal(await game.text("Balance/Value"), "1234.500");
  });

  test("the paytable opens at its first page again, wherever it was closed", async (t) => {
    await checkPaytableRewinds(await start(t), { pages: 3 });
  });

  test("a collect closes the table only with its answer, whose balance and win the slot then counts to", async (t) => {
    const game = await start(t);
    await openGamble(game);
    await winFirstPick(game);
    // A second card takes no tap in the round.
    await game.tap(`${card(2)}/Pick`).catch(() => {});
    assert.equal(sent(game, "GAMBLE").filter((text) => text.includes('"draw"')).length, 1);
    game.server.fault("GAMBLE", {
      edit: (answer) => {
        answer.payload.winAmount = 12.5;
        answer.player.balance = 2222.25;
      },
      delay: 1500,
      times: 1,
    });
    await game.tap("GambleGame/Table/GambleEnd/Collect");
    await game.step(1.2);
    assert.equal(await game.visible("GambleGame"), true);
    await game.untilHidden("GambleGame", { within: 1 });
    await game.step(0.6);
    assert.equal(await game.text("Balance/Value"), "2222.250");
    assert.equal(await game.text("Win/Value"), "12.500");
  });

  test("a portrait size turns the screen 0.2 s later over 0.2 s, unlogged; an empty or bad one is warned of", async (t) => {
    const game = await start(t);
    await checkTurnTimes(game, { wait: 0.2, seconds: 0.2 });
    const warnings = () => game.log.filter(({ level }) => level === "warning").length;
    const warned = warnings();
    for (const text of ["", "wide,tall"]) {
      await game.member("OrientationChange", "SwitchDisplay", text);
      await game.step(0.3);
    }
    assert.equal(warnings(), warned + 2);
    assert.equal(Math.abs((await game.node("OC/Stage")).rotation), 0);
    game.takeFaults();
  });

  test("an unusable gem, draw or spin answer ends its step on the server's balance, and play goes on", async (t) => {
    const game = await start(t);
    await spin(game, "gems, then nothing");
    await game.untilVisible("GemBonus/BonusGame", { within: 12 });
    game.server.fault("BONUS", { edit: (answer) => delete answer.payload.payout, times: 1 });
    await game.tap(`${gem(1)}/Pick`);
    await game.untilHidden("GemBonus/BonusGame", { within: 5 });
    await game.rest();
    game.takeFaults();

    await openGamble(game);
    game.server.fault("GAMBLE", { edit: (answer) => delete answer.payload.playerWon, times: 1 });
    await game.tap(`${card(2)}/Pick`);
    await game.untilHidden("GambleGame", { within: 5 });
    await game.rest();
    game.takeFaults();

    game.server.fault("SPIN", { edit: (answer) => delete answer.matrix, times: 1 });
    await spin(game, "loss");
    await game.rest();
    game.takeFaults();
    await game.play("loss");
    await game.checkBalance();
  });

  test("focus found again while still paused is no return: 60 s from the pause the link is closed as the game comes back", async (t) => {
    await focusWhilePausedIsNoReturn(await start(t));
  });

  test("pointing at a line button shows that line alone, after a win too, and leaving it puts it out", async (t) => {
    const game = await start(t);
    const shown = () => drawnLines(game, 9);
    await game.play("several lines");
    assert.deepEqual(await shown(), []);
    await game.hover("LineButton5");
    assert.deepEqual(await shown(), [5]);
    await game.hover("LineButton9");
    assert.deepEqual(await shown(), [9]);
    await game.hover("Spin");
    assert.deepEqual(await shown(), []);
  });

  test("a hand-off text that holds no record is let be, and the link plays on", async (t) => {
    await checkHandOffWithoutRecord(await start(t), []);
  });
});

test("a low balance stays under the link's popups, which put the paytable away in silence", async (t) => {
  const game = await start(t);
  game.server.push("balance:sync", JSON.stringify({ balance: 0.05 }));
  await game.untilVisible("LowBalancePopup", { within: 1 });
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 10 });
  assert.ok(await game.visible("LowBalancePopup"), "the reconnection popup puts the low balance away");
  await game.untilVisible("DisconnectPopup", { within: 6 });
  assert.ok(await game.visible("LowBalancePopup"), "the disconnection popup puts the low balance away");
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("the link's popups put the open paytable away in silence", async (t) => {
  const game = await start(t);
  await game.tap("MenuOpen");
  await game.step(0.2);
  await game.tap("Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  const from = game.sounds.length;
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 10 });
  assert.equal(await game.visible("PaytablePopup"), false);
  assert.equal(clicks(game, from), 0);
  await game.untilVisible("DisconnectPopup", { within: 6 });
  assert.equal(await game.visible("PaytablePopup"), false);
});

test("the host's focus message mutes and brings the sound back without a line in the log", async (t) => {
  const game = await start(t);
  const logged = game.log.length;
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(0.2);
  assert.deepEqual(
    (await game.playing()).map(({ clip, volume }) => [clip, volume]),
    [["music", 0]],
  );
  await game.member("UIManager", "OnFocusChanged", "1");
  await game.step(0.2);
  assert.deepEqual(
    (await game.playing()).map(({ clip, volume }) => [clip, volume]),
    [["music", 0.3]],
  );
  assert.deepEqual(
    game.log.slice(logged).filter(({ text }) => /focus/i.test(text)),
    [],
  );
});

test("the gems play their own music, and the win that the last gem names opens its tier's popup and is offered to gamble", async (t) => {
  const game = await start(t);
  const bet = Number(await game.text("TotalBet/Value"));
  const music = async () => (await game.playing()).map(({ clip }) => clip).filter((clip) => clip.endsWith("music"));
  await spin(game, "gems, then nothing");
  await game.untilVisible("GemBonus/BonusGame", { within: 12 });
  assert.deepEqual(await music(), ["bonus-music"]);
  answerNext(game, "BONUS", { payout: 0, winAmount: bet * 6, player: { balance: game.server.balance } });
  await game.tap(`${gem(0)}/Pick`);
  await game.untilVisible(`${gem(0)}/Text`, { within: 5 });
  await game.step(0.55);
  assert.equal(await game.text("Win/Value"), (bet * 6).toFixed(3));
  await game.untilHidden("GemBonus/BonusGame", { within: 3 });
  assert.deepEqual(await music(), ["music"]);
  await game.untilVisible("WinPopup", { within: 2 });
  await game.rest();
  assert.equal(await game.tappable("Gamble"), true);
});

describe("bets that wrap, gems played twice and the double's clicks", () => {
  test("the bet steps wrap both ways and show the total in its shortest form", async (t) => {
    const game = await start(t);
    const totals = [];
    for (const button of ["BetMinus", "BetPlus", "BetPlus", "BetPlus", "MaxBet"]) {
      await game.tap(button);
      await game.step(0.1);
      totals.push(await game.text("TotalBet/Value"));
    }
    assert.deepEqual(totals, ["22.5", "0.9", "1.8", "4.5", "22.5"]);
  });

  test("a balance under the total bet opens the low-balance popup as the game starts", async (t) => {
    const game = await start(t, 0.5);
    await game.step(0.5);
    assert.equal(await game.visible("LowBalancePopup"), true);
  });

  test("the menu's button comes back 0.1 s after the menu closes", async (t) => {
    const game = await start(t);
    await game.tap("MenuOpen");
    await game.step(0.3);
    await game.tap("MenuClose");
    near(await timeToShow(game, "MenuOpen"), 0.1, 0.05);
  });

  test("a second bonus starts at 0 with every gem whole; each answer is heard, and taps after Game Over ask nothing", async (t) => {
    const game = await start(t);
    for (let round = 0; round < 2; round++) {
      await spin(game, "gems, then nothing");
      await game.untilVisible("GemBonus/BonusGame", { within: 12 });
      assert.equal(await game.text("GemBonus/BonusGame/Yard/Total/Amount"), "0");
      const before = game.sounds.length;
      answerNext(game, "BONUS", { payout: 1, winAmount: 2.5 });
      await game.tap(`${gem(3)}/Pick`);
      await game.untilVisible(`${gem(3)}/Text`, { within: 5 });
      assert.deepEqual(
        game.sounds.slice(before).map(({ clip }) => clip),
        ["fanfare"],
        "a prize is cheered",
      );
      await game.step(1);
      answerNext(game, "BONUS", { payout: 1, winAmount: 1.25 });
      await game.tap(`${gem(1)}/Pick`);
      await game.untilVisible(`${gem(1)}/Text`, { within: 5 });
      await game.step(1);
      assert.equal(await game.text("GemBonus/BonusGame/Yard/Total/Amount"), "3.75");
      const heard = game.sounds.length;
      answerNext(game, "BONUS", { payout: 0, winAmount: 3.75 });
      await game.tap(`${gem(0)}/Pick`);
      await game.untilVisible(`${gem(0)}/Text`, { within: 5 });
      assert.deepEqual(
        game.sounds.slice(heard).map(({ clip }) => clip),
        ["lose"],
        "an empty gem is mourned",
      );
      const asked = sent(game, "BONUS").length;
      await game.tap(`${gem(2)}/Pick`).catch(() => {});
      await game.step(0.3);
      assert.equal(sent(game, "BONUS").length, asked);
      await game.rest();
    }
    await game.checkBalance();
  });

  test("the offer opens the table without a click; a double clicks twice and a collect once", async (t) => {
    const game = await start(t);
    await spin(game, "gamble won");
    await game.rest();
    let heard = game.sounds.length;
    await game.tap("Gamble");
    await game.step(0.1);
    assert.equal(clicks(game, heard), 0);
    await game.until(async () => !(await game.visible("GambleGame/Table/Cards/Loading")), { within: 5 });
    await winFirstPick(game);
    heard = game.sounds.length;
    await game.tap("GambleGame/Table/GambleEnd/Double");
    await game.step(0.1);
    assert.equal(clicks(game, heard), 2);
    await game.until(async () => !(await game.visible("GambleGame/Table/Cards/Loading")), { within: 5 });
    await winFirstPick(game);
    heard = game.sounds.length;
    await game.tap("GambleGame/Table/GambleEnd/Collect");
    await game.step(0.1);
    assert.equal(clicks(game, heard), 1);
    await game.rest();
    await game.checkBalance();
  });

  test("an auto spin refused for its balance stops and gives the controls back at once", async (t) => {
    const game = await start(t, 1);
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.untilVisible("LowBalancePopup", { within: 10 });
    near(await game.timeUntil(async () => (await game.node("Spin")).interactable, { every: 1 / 60 }), 0, 0.05);
    assert.equal(sent(game, "SPIN").length, 1);
    assert.equal(await game.visible("AutoSpin"), true);
    assert.equal(await game.visible("AutoSpinStop"), false);
  });

  test("turbo never shows the stop button", async (t) => {
    const game = await start(t);
    await game.tap("Turbo");
    await spin(game, "loss");
    let seen = false;
    for (let look = 0; look < 20; look++, await game.step(0.05)) seen ||= await game.visible("Stop");
    assert.equal(seen, false);
    await game.rest();
  });
});

describe("a pay card with gaps, auto spin's clicks and a gem tapped as the last one's prize rises", () => {
  test("a pay of nothing for five leaves the card starting on its line break; one for four leaves its row out", async (t) => {
    const game = await launch(t, "SL_WUPE", {
      before: (stand) =>
        stand.fault("game:init", {
          edit: (init) => {
            init.uiData.paylines.symbols[0].multiplier = [0, 12, 4];
            init.uiData.paylines.symbols[1].multiplier = [50, 0, 5];
          },
        }),
    });
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    const texts = await game.texts("PaytablePopup/Page0");
    assert.ok(texts.includes("\n4x - 12x\n3x - 4x"), JSON.stringify(texts));
    assert.ok(texts.includes("5x - 50x\n3x - 5x"), JSON.stringify(texts));
  });

  test("auto spin and its stop each sound the spin button, the stop after its own click", async (t) => {
    const game = await start(t);
    game.server.force("loss");
    assert.deepEqual(await clipsOf(game, () => game.tap("AutoSpin")), ["spin", "spin", "spin-loop"]);
    await game.step(0.3);
    assert.deepEqual(await clipsOf(game, () => game.tap("AutoSpinStop")), ["click", "spin"]);
    await game.rest();
  });

  test("the next gem takes its tap while the last one's prize still rises", async (t) => {
    const game = await start(t);
    await spin(game, "gems, then nothing");
    await game.untilVisible("GemBonus/BonusGame", { within: 12 });
    answerNext(game, "BONUS", { payout: 1, winAmount: 2.5 });
    await game.tap(`${gem(3)}/Pick`);
    await game.untilVisible(`${gem(3)}/Text`);
    await game.step(0.2);
    answerNext(game, "BONUS", { payout: 1, winAmount: 1 });
    await game.tap(`${gem(4)}/Pick`);
    assert.equal(await game.visible(`${gem(3)}/Text`), true);
    assert.equal(sent(game, "BONUS").length, 2);
    await game.untilVisible(`${gem(4)}/Text`);
    assert.equal(await game.text(`${gem(4)}/Text`), "+1");
  });
});

describe("the gems' last answer", () => {
  test("the gem that ends the bonus counts the win and the balance to the server's figures in 0.5 s", async (t) => {
    const game = await start(t);
    await spin(game, "gems, then nothing");
    await game.untilVisible("GemBonus/BonusGame", { within: 12 });
    answerNext(game, "BONUS", { payout: 0, winAmount: 6.25 });
    const before = await shown(game, "Win/Value");
    await game.tap(`${gem(1)}/Pick`);
    await game.until(async () => (await shown(game, "Win/Value")) !== before, { within: 3, every: 0 });
    await game.step(0.25);
    const halfway = await shown(game, "Win/Value");
    assert.ok(halfway > before && halfway < 6.25, String(halfway));
    await game.step(0.3);
    assert.equal(await game.text("Win/Value"), "6.250");
    await game.rest();
    await game.checkBalance();
  });
});

describe("the gems' shake and total, and the gamble's offer", () => {
  test("a picked gem shakes sideways in whole units, 15 at most, until its answer", async (t) => {
    const game = await start(t);
    await spin(game, "gems, then nothing");
    await game.untilVisible("GemBonus/BonusGame", { within: 12 });
    const at = async () => (await game.node(gem(2))).position;
    const rest = await at();
    answerNext(game, "BONUS", { payout: 1, winAmount: 1 }, { delay: 1500 });
    await game.tap(`${gem(2)}/Pick`);
    const seen = [];
    for (let look = 0; look < 12; look++, await game.step(0.05)) seen.push(await at());
    assert.ok(
      seen.some(({ x }) => x !== rest.x),
      "the gem shakes",
    );
    for (const { x, y } of seen) {
      assert.ok(Number.isInteger(x - rest.x) && Math.abs(x - rest.x) <= 15, `${x - rest.x}`);
      assert.equal(y, rest.y);
    }
    await game.untilVisible(`${gem(2)}/Text`, { within: 3 });
  });

  test("winning gems add up on the total in their shortest form, and leave the slot's win and balance until the last", async (t) => {
    const game = await start(t);
    await spin(game, "gems, then nothing");
    await game.untilVisible("GemBonus/BonusGame", { within: 12 });
    const before = [await game.text("Win/Value"), await game.text("Balance/Value")];
    for (const [index, winAmount, total] of [
      [0, 1, "1"],
      [1, 1, "2"],
      [2, 1.75, "3.75"],
    ]) {
      answerNext(game, "BONUS", { payout: 1, winAmount });
      await game.tap(`${gem(index)}/Pick`);
      await game.until(async () => (await game.text("GemBonus/BonusGame/Yard/Total/Amount")) === total, {
        within: 3,
      });
      assert.deepEqual([await game.text("Win/Value"), await game.text("Balance/Value")], before);
    }
    answerNext(game, "BONUS", { payout: 0, winAmount: 3.75 });
    await game.tap(`${gem(3)}/Pick`);
    await game.rest();
    assert.equal(await game.text("Win/Value"), "3.750");
    await game.checkBalance();
  });

  test("a win's offer pulses the gamble button to 1.18 and back each second, and the next spin stills it", async (t) => {
    const game = await start(t);
    await spin(game, "gamble won");
    await game.rest();
    assert.ok(await game.tappable("Gamble"));
    let highest = 0;
    let lowest = 2;
    for (let frame = 0; frame < 130; frame++, await game.frames(1)) {
      const { x } = (await game.node("Gamble")).scale;
      highest = Math.max(highest, x);
      lowest = Math.min(lowest, x);
    }
    near(highest, 1.18, 0.01);
    near(lowest, 1, 0.01);
    await spin(game, "loss");
    await game.frames(2);
    assert.equal((await game.node("Gamble")).scale.x, 1);
    assert.equal(await game.tappable("Gamble"), false);
    await game.rest();
  });
});

describe("a result by the init's way", () => {
  test("a result that comes on the init's event ends the spin waiting for it", async (t) => {
    const game = await start(t);
    let held;
    // The spin's own answer goes out under an id the game does not read; its text then comes as an init would.
    game.server.fault("SPIN", {
      times: 1,
      edit: (answer) => {
        held = JSON.stringify(answer);
        answer.id = "Held";
      },
    });
    await spin(game, "loss");
    await game.until(() => held !== undefined, { within: 3 });
    await game.step(2);
    assert.equal(await game.tappable("Spin"), false, "the spin waits for a result");
    game.server.push("game:init", held);
    await game.rest();
    assert.equal(game.entered.length, 1);
    assert.ok(await game.tappable("Spin"));
    await game.checkBalance();
  });
});

describe("the double's loading", () => {
  test("while a double loads its cards take no tap, and a pick once it has loaded draws once", async (t) => {
    const game = await start(t);
    await openGamble(game);
    await winFirstPick(game);
    await game.tap("GambleGame/Table/GambleEnd/Double");
    await game.step(0.5);
    for (const index of [0, 1, 2, 3]) assert.equal(await game.tappable(`${card(index)}/Pick`), false, `card ${index}`);
    await game.untilHidden("GambleGame/Table/Cards/Loading", { within: 3 });
    const draws = () => sent(game, "GAMBLE").filter((text) => text.includes('"draw"')).length;
    const before = draws();
    answerNext(game, "GAMBLE", { playerWon: false, winAmount: 0, cards: { dealerCard: 12, playerCard: 2 } });
    await game.tap(`${card(2)}/Pick`);
    await game.tap(`${card(3)}/Pick`);
    await game.untilHidden("GambleGame", { within: 6 });
    assert.equal(draws(), before + 1);
    await game.rest();
    await game.checkBalance();
  });
});

describe("the big win's skip", () => {
  test("a big win skipped while it counts closes at once with a click, keeps the figure it reached, and the round ends", async (t) => {
    const game = await start(t);
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10, every: 0 });
    await game.step(2);
    const from = game.sounds.length;
    await game.tap("WinPopup/Skip");
    assert.equal(await game.visible("WinPopup"), false);
    const reached = (await game.node("WinPopup/Card/Plate/Amount")).text;
    assert.ok(Number(reached) > 0 && reached !== "0", `the popup reads ${reached}`);
    await game.frames(2);
    assert.deepEqual(
      game.sounds.slice(from).map(({ clip }) => clip),
      ["click"],
    );
    await game.untilTappable("Spin", { within: 0.2 });
    await game.step(5);
    assert.equal((await game.node("WinPopup/Card/Plate/Amount")).text, reached, "the 6 s close never comes");
    await game.rest();
    await game.checkBalance();
  });
});

describe("the reels' landing", () => {
  test("a reel lands in 0.5 s with an elastic swing past its place and back", async (t) => {
    const game = await start(t);
    const y = async () => (await game.node("Window/Reel0")).position.y;
    const rest = await y();
    await spin(game, "loss");
    await game.until(async () => (await y()) > 500, { within: 1 });
    await game.until(async () => (await y()) <= 500, { within: 5, every: 0 });
    const landing = [];
    const from = game.time;
    while (game.time - from < 0.6) {
      landing.push(await y());
      await game.frames(1);
    }
    assert.ok(
      landing.some((at) => at < rest - 1),
      `it swings past ${rest}: ${landing}`,
    );
    near(landing.at(-1), rest, 0.01);
    await game.rest();
  });
});

describe("the gems' coming", () => {
  test("the gems open 1.1 s after the last reel has come to rest", async (t) => {
    const game = await start(t);
    const y = async () => (await game.node("Window/Reel4")).position.y;
    const rest = await y();
    await spin(game, "gems, then nothing");
    await game.until(async () => (await y()) > 500, { within: 2 });
    await game.until(async () => (await y()) <= 500, { within: 5, every: 0 });
    await game.until(async () => Math.abs((await y()) - rest) < 1e-3, { within: 1, every: 0 });
    near(await game.timeUntil(() => game.visible("GemBonus/BonusGame")), 1.1, 0.05);
    await game.rest();
  });
});

describe("the missed pongs' log", () => {
  test("each missed pong is warned with its count of five, and the fifth gives the link up as an error", async (t) => {
    const game = await start(t);
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("DisconnectPopup", { within: 20 });
    await game.step(4);
    const told = game.log
      .filter(({ text }) => /Pong missed|consecutive pongs/.test(text))
      .map(({ level, text }) => `${level} ${text}`);
    assert.deepEqual(told, [
      ...[1, 2, 3, 4, 5].map((missed) => `warning ⚠️ Pong missed #${missed}/5`),
      "error ❌ Unable to connect to server — 5 consecutive pongs missed.",
    ]);
  });
});

test("auto spin waits for the gems as long as they take, and spins on once their Game Over has closed", async (t) => {
  const game = await start(t);
  const spins = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
  game.server.force("gems, then nothing");
  await game.tap("AutoSpin");
  await game.untilVisible("GemBonus/BonusGame", { within: 20 });
  await game.step(30);
  assert.deepEqual([spins(), await game.visible("GemBonus/BonusGame")], [1, true]);
  for (let index = 0; await game.visible("GemBonus/BonusGame"); index++) {
    await game.tap(`${gem(index)}/Pick`);
    await game.step(2.5);
  }
  await game.until(() => spins() === 2, { within: 10 });
  await game.tap("AutoSpinStop");
  await game.rest({ within: 40 });
});

test("the quit popup opened and closed by the back key over the disconnection popup leaves the backdrop behind it", async (t) => {
  const game = await start(t);
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("DisconnectPopup", { within: 20 });
  await game.back();
  await game.untilVisible("QuitPopup");
  // The back key takes a second press only a while after the first.
  await game.step(1);
  await game.back();
  await game.untilHidden("QuitPopup", { within: 2 });
  await game.step(0.5);
  assert.deepEqual([await game.visible("DisconnectPopup"), await game.visible("Backdrop")], [true, true]);
});

test("the server's ExitUser closes the link but does not leave: the disconnection popup shows, and its button leaves once", async (t) => {
  const game = await start(t);
  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.step(2);
  assert.equal(await game.send("launching"), false, "still in the game");
  assert.equal(await game.visible("DisconnectPopup"), true);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

describe("bets over the balance, wins without cells, the gems' levels and sums, wide figures and told sizes", () => {
  const litCells = async (game) => {
    let count = 0;
    for (let reel = 0; reel < 5; reel++)
      for (let row = 0; row < 3; row++) if (await game.visible(`Window/Reel${reel}/Cell${row}/WinBox`)) count++;
    return count;
  };
  const heardClip = (game, from, name) => game.sounds.slice(from).filter(({ clip }) => clip === name);

  test("a bet raised over the balance is let be until the spin, whose refusal zeroes the win and takes the offer back", async (t) => {
    const game = await start(t, 10);
    await spin(game, "one line");
    await game.rest();
    assert.equal((await game.node("Gamble")).interactable, true);
    const asked = sent(game, "SPIN").length;
    await game.tap("MaxBet");
    await game.step(0.5);
    assert.equal(await game.text("TotalBet/Value"), "22.5");
    assert.equal(await game.visible("LowBalancePopup"), false, "a bet step checks no balance");
    await game.tap("Spin");
    await game.untilVisible("LowBalancePopup", { within: 1 });
    assert.equal(await game.text("Win/Value"), "0.000");
    assert.equal((await game.node("Gamble")).interactable, false);
    await game.step(1.5);
    assert.equal(sent(game, "SPIN").length, asked);
    assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(3));
  });

  test("a win that names no cells counts up unheard and is offered; cells named without a win light, are heard, and offer nothing", async (t) => {
    const game = await start(t);
    let won = 0;
    game.server.fault("SPIN", {
      edit: (answer) => ((won = answer.payload.winAmount), (answer.payload.wins = [])),
      times: 1,
    });
    let from = game.sounds.length;
    await spin(game, "one line");
    await game.rest();
    assert.ok(won > 0);
    assert.equal(heardClip(game, from, "win").length, 0);
    assert.equal(await litCells(game), 0);
    assert.equal(await game.text("Win/Value"), won.toFixed(3));
    assert.equal((await game.node("Gamble")).interactable, true);
    await game.checkBalance();

    game.server.fault("SPIN", {
      edit: (answer) => (answer.payload.wins = [{ line: 0, positions: [1, 1, 1] }]),
      times: 1,
    });
    from = game.sounds.length;
    await spin(game, "loss");
    await game.rest();
    assert.equal(heardClip(game, from, "win").length, 1);
    assert.equal(await litCells(game), 3);
    assert.equal(await game.text("Win/Value"), "0.000");
    assert.equal((await game.node("Gamble")).interactable, false);
    await game.checkBalance();
  });

  test("the stop button stands through the wait for the answer and goes 0.5 s after it, unpressed", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { delay: 1000, times: 1 });
    await spin(game, "loss");
    await game.until(() => sent(game, "SPIN").length > 0, { within: 1 });
    await game.step(0.9);
    assert.equal(await game.visible("Stop"), true);
    near(await timeToHide(game, "Stop"), 0.1 + 0.5, 0.1);
    await game.rest();
  });

  test("the gems' bets, sounds and music follow the bet and the sliders", async (t) => {
    const game = await start(t);
    await game.tapThrough("BetPlus", "BetPlus");
    await game.tap("MenuOpen");
    await game.step(0.2);
    await game.tap("Menu/Settings");
    await game.drag("SoundSlider", { x: -600 });
    await game.drag("MusicSlider", { x: -600 });
    await game.tapThrough("SettingsPopup/Close", "MenuClose");
    await game.step(0.2);
    await spin(game, "gems, then nothing");
    await game.untilVisible("GemBonus/BonusGame", { within: 12 });
    const bonusMusic = (await game.playing()).find(({ clip }) => clip === "bonus-music");
    assert.equal(bonusMusic?.volume ?? 0, 0, "the bonus music is silent with the music at nothing");
    const from = game.sounds.length;
    answerNext(game, "BONUS", { payout: 1, winAmount: 1500 });
    await game.tap(`${gem(2)}/Pick`);
    assert.equal(
      sent(game, "BONUS").at(-1),
      '{"type":"BONUS","payload":{"betIndex":2,"Event":"tap","index":2,"option":0}}',
    );
    await game.untilVisible(`${gem(2)}/Text`, { within: 5 });
    assert.equal(await game.text(`${gem(2)}/Text`), "+1500");
    answerNext(game, "BONUS", { payout: 0, winAmount: 1500 });
    await game.step(1);
    assert.equal(await game.text("GemBonus/BonusGame/Yard/Total/Amount"), "1500");
    await game.tap(`${gem(0)}/Pick`);
    await game.untilVisible(`${gem(0)}/Text`, { within: 5 });
    const heard = game.sounds
      .slice(from)
      .filter(({ clip, volume }) => ["fanfare", "lose"].includes(clip) && volume > 0);
    assert.deepEqual(heard, [], "the gems' sounds are silent with the sound at nothing");
    await game.rest();
  });

  test("figures of four places are written whole, without grouping: the big win's count, the total win and the double's", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = 1500), times: 1 });
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10 });
    await game.step(5.3);
    assert.equal((await game.node("WinPopup/Card/Plate/Amount")).text, "1500.000");
    assert.equal(await game.text("Win/Value"), "1500.000");
    await game.rest();
    await game.tap("Gamble");
    await game.until(async () => !(await game.visible("GambleGame/Table/Cards/Loading")), { within: 5 });
    answerNext(game, "GAMBLE", { playerWon: true, winAmount: 3000.5, cards: { dealerCard: 3, playerCard: 11 } });
    await game.tap(`${card(1)}/Pick`);
    await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
    assert.equal(await game.text("GambleGame/Table/Outcome"), "YOU WIN\n3000.500");
  });

  test("in auto spin a big win holds the next round until its popup has closed, and 1.2 s more", async (t) => {
    const game = await start(t);
    game.server.force("big win");
    game.server.force("loss");
    const pressed = game.time;
    await game.tap("AutoSpin");
    await game.until(() => sent(game, "SPIN").length > 0, { within: 2 });
    const toAsk = game.time - pressed;
    await game.untilVisible("WinPopup", { within: 10 });
    await game.untilHidden("WinPopup", { within: 7 });
    near(await game.timeUntil(() => sent(game, "SPIN").length > 1), 1.2 + toAsk, 0.15);
    await game.tap("AutoSpinStop");
    await game.rest();
  });

  test("a line win that the gems end with nothing counts the win down to nothing and offers no gamble", async (t) => {
    const game = await start(t);
    let won = 0;
    game.server.fault("SPIN", {
      edit: (answer) => {
        answer.payload.winAmount = won = 4.5;
        answer.payload.wins = [{ line: 0, positions: [1, 1, 1] }];
      },
      times: 1,
    });
    await spin(game, "gems, then nothing");
    await game.untilVisible("GemBonus/BonusGame", { within: 12 });
    assert.equal(await game.text("Win/Value"), won.toFixed(3));
    answerNext(game, "BONUS", { payout: 0, winAmount: 0 });
    await game.tap(`${gem(1)}/Pick`);
    await game.untilVisible(`${gem(1)}/Text`, { within: 5 });
    await game.step(0.6);
    assert.equal(await game.text("Win/Value"), "0.000");
    await game.untilHidden("GemBonus/BonusGame", { within: 3 });
    await game.rest();
    assert.equal(await game.visible("WinPopup"), false);
    assert.equal((await game.node("Gamble")).interactable, false);
  });

  test("another device's notice over the open paytable leaves it open beneath", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    game.server.push("AnotherDevice", "elsewhere");
    await game.untilVisible("AnotherDevicePopup", { within: 2 });
    assert.equal(await game.visible("PaytablePopup"), true);
  });

  test("auto spin never shows the stop button; turbo pressed while the answer is awaited lands the reels a frame apart", async (t) => {
    const game = await start(t);
    game.server.force("loss");
    game.server.force("loss");
    await game.tap("AutoSpin");
    let seen = false;
    for (let look = 0; look < 30; look++, await game.step(0.05)) seen ||= await game.visible("Stop");
    assert.equal(seen, false);
    await game.tap("AutoSpinStop");
    await game.rest();

    game.server.fault("SPIN", { delay: 1000, times: 1 });
    await spin(game, "loss");
    await game.step(0.5);
    assert.equal(await game.tappable("Turbo"), true, "turbo stays at hand while the reels spin");
    await game.tap("Turbo");
    const isTurning = async (reel) => (await game.node(`Window/Reel${reel}`)).position.y > 500;
    // The answer comes about 0.9 s after the tap; without turbo the reels would wait 0.5 s more for the stop.
    assert.ok((await game.timeUntil(async () => !(await isTurning(0)), { within: 3 })) < 1.1);
    near(await game.timeUntil(async () => !(await isTurning(4))), 4 / 60, 0.02);
    await game.rest();
  });

  test("a bet of 0.15 totals 1.35, and its steps write their totals as short", async (t) => {
    const game = await launch(t, "SL_WUPE", {
      before: (stand) => stand.fault("game:init", { edit: (init) => (init.gameData.bets = [0.15, 0.35, 1.1]) }),
    });
    assert.equal(await game.text("TotalBet/Value"), "1.35");
    const totals = [];
    for (const button of ["BetPlus", "BetPlus"]) {
      await game.tap(button);
      await game.step(0.1);
      totals.push(await game.text("TotalBet/Value"));
    }
    assert.deepEqual(totals, ["3.15", "9.9"]);
  });

  test("gems of 0.1 and 0.2 total 0.3", async (t) => {
    const game = await start(t);
    await spin(game, "gems, then nothing");
    await game.untilVisible("GemBonus/BonusGame", { within: 12 });
    for (const [index, winAmount] of [
      [1, 0.1],
      [2, 0.2],
    ]) {
      answerNext(game, "BONUS", { payout: 1, winAmount });
      await game.tap(`${gem(index)}/Pick`);
      await game.untilVisible(`${gem(index)}/Text`, { within: 5 });
      await game.step(0.2);
    }
    assert.equal(await game.text("GemBonus/BonusGame/Yard/Total/Amount"), "0.3");
    answerNext(game, "BONUS", { payout: 0, winAmount: 0.3 });
    await game.tap(`${gem(0)}/Pick`);
    await game.rest();
  });

  test("a big win that closes by its time over the disconnection popup leaves the popup its backdrop", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { edit: () => game.server.fault("game:ping", { silence: true }), times: 1 });
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10 });
    await game.untilVisible("DisconnectPopup", { within: 20 });
    await game.untilHidden("WinPopup", { within: 7 });
    await game.step(0.3);
    assert.deepEqual([await game.visible("DisconnectPopup"), await game.visible("Backdrop")], [true, true]);
  });

  test("what the controls and a losing round are heard as", async (t) => {
    const game = await start(t);
    const heard = async (...taps) => {
      const from = game.sounds.length;
      await game.tapThrough(...taps);
      await game.step(0.3);
      return game.sounds.slice(from).map(({ clip }) => clip);
    };
    assert.deepEqual(await heard("BetPlus"), ["click"]);
    assert.deepEqual(await heard("BetMinus"), ["click"]);
    assert.deepEqual(await heard("MaxBet"), ["click"]);
    await game.tap("BetPlus");
    await game.step(0.3);
    const from = game.sounds.length;
    await game.play("loss");
    assert.deepEqual([...new Set(game.sounds.slice(from).map(({ clip }) => clip))], ["spin", "spin-loop"]);
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    assert.deepEqual(await heard("PaytablePopup/Next"), ["click"]);
    assert.deepEqual(await heard("PaytablePopup/Previous"), ["click"]);
  });

  test("a gem whose payout counts but whose win is nothing shows +0 and the bonus goes on", async (t) => {
    const game = await start(t);
    await spin(game, "gems, then nothing");
    await game.untilVisible("GemBonus/BonusGame", { within: 12 });
    answerNext(game, "BONUS", { payout: 1, winAmount: 0 });
    await game.tap(`${gem(1)}/Pick`);
    await game.untilVisible(`${gem(1)}/Text`, { within: 5 });
    assert.equal(await game.text(`${gem(1)}/Text`), "+0");
    await game.step(2);
    assert.equal(await game.visible("GemBonus/BonusGame"), true);
    answerNext(game, "BONUS", { payout: 0, winAmount: 0 });
    await game.tap(`${gem(0)}/Pick`);
    await game.rest();
  });

  test("a rank of 1 is an ace and 13 a king", async (t) => {
    const game = await start(t);
    await openGamble(game);
    answerNext(game, "GAMBLE", { playerWon: false, winAmount: 0, cards: { dealerCard: 13, playerCard: 1 } });
    await game.tap(`${card(1)}/Pick`);
    await game.until(async () => /^card\/K[CDHS]$/.test((await game.node("Dealer/Card")).sprite), { within: 3 });
    assert.match((await game.node(`${card(1)}/Card`)).sprite, /^card\/A[CDHS]$/);
  });

  test("a size told by the platform stands; a square one is upright no more, blanks and signs are taken, a burst is applied once", async (t) => {
    const game = await start(t);
    const rotation = async () => Math.abs((await game.node("OC/Stage")).rotation);
    const display = (text) => game.member("OrientationChange", "SwitchDisplay", text);
    await display("1080,1920");
    await game.step(0.5);
    near(await rotation(), 90, 0.5);
    await game.step(2);
    near(await rotation(), 90, 0.5, "the window's own size does not undo the platform's");
    await display("1920,1080");
    await game.step(0.5);
    near(await rotation(), 0, 0.5);
    await display("1000,1000");
    await game.step(0.5);
    near(await rotation(), 90, 0.5, "a square is turned");
    await display(" +1920 , 1080 ");
    await game.step(0.5);
    near(await rotation(), 0, 0.5, "blanks and a sign are read");
    const warnings = () => game.log.filter(({ level }) => level === "warning").length;
    const warned = warnings();
    for (const text of ["1080,1920,5", "0,1920", "-1080,1920", "1080"]) {
      await display(text);
      await game.step(0.3);
    }
    assert.equal(warnings(), warned + 4);
    assert.equal(await rotation(), 0);
    for (const text of ["1080,1920", "1920,1080", "1080,2340"]) {
      await display(text);
      await game.step(0.1);
    }
    assert.equal(await rotation(), 0, "a burst waits for its last size");
    await game.step(0.15);
    assert.ok((await rotation()) > 1, "and turns 0.2 s after it");
    game.takeFaults();
  });

  test("a last gem whose balance is under the bet opens no popup as the round ends; the next press is refused by it", async (t) => {
    const game = await start(t);
    await spin(game, "gems, then nothing");
    await game.untilVisible("GemBonus/BonusGame", { within: 12 });
    game.server.fault("BONUS", {
      edit: (answer) => ((answer.payload = { payout: 0, winAmount: 0.2 }), (answer.player = { balance: 0.5 })),
      times: 1,
    });
    await game.tap(`${gem(1)}/Pick`);
    await game.rest();
    assert.equal(await game.text("Balance/Value"), "0.500");
    assert.equal(await game.visible("LowBalancePopup"), false);
    const asked = sent(game, "SPIN").length;
    await game.tap("Spin");
    await game.untilVisible("LowBalancePopup", { within: 1 });
    await game.step(1.5);
    assert.equal(sent(game, "SPIN").length, asked);
    game.takeFaults();
  });

  test("a gamble collected or lost is not offered again", async (t) => {
    const game = await start(t);
    await openGamble(game);
    await winFirstPick(game);
    await game.step(1.5);
    await game.tap("GambleGame/Table/GambleEnd/Collect");
    await game.untilHidden("GambleGame", { within: 5 });
    await game.rest();
    assert.equal((await game.node("Gamble")).interactable, false);
    await openGamble(game);
    answerNext(game, "GAMBLE", { playerWon: false, winAmount: 0, cards: { dealerCard: 12, playerCard: 2 } });
    await game.tap(`${card(1)}/Pick`);
    await game.untilHidden("GambleGame", { within: 6 });
    await game.rest();
    assert.equal((await game.node("Gamble")).interactable, false);
  });

  test("the quit popup opens in silence; its no, its cross and its yes click once each", async (t) => {
    const game = await start(t);
    const clicked = [];
    for (const press of ["QuitPopup/No", "QuitPopup/Close", "QuitPopup/Yes"]) {
      let from = game.sounds.length;
      await game.tap("GameExit_Button");
      await game.untilVisible("QuitPopup");
      clicked.push(clicks(game, from));
      from = game.sounds.length;
      await game.tap(press);
      await game.step(0.1);
      clicked.push(clicks(game, from));
    }
    assert.deepEqual(clicked, [0, 1, 0, 1, 0, 1]);
    await game.untilLeft();
  });

  test("a card's pick, turn and reveal are silent, won or lost", async (t) => {
    const game = await start(t);
    await openGamble(game);
    let from = game.sounds.length;
    await winFirstPick(game);
    await game.step(1.2);
    assert.deepEqual(
      game.sounds.slice(from).map(({ clip }) => clip),
      [],
    );
    await game.tap("GambleGame/Table/GambleEnd/Double");
    await game.until(async () => !(await game.visible("GambleGame/Table/Cards/Loading")), { within: 5 });
    from = game.sounds.length;
    answerNext(game, "GAMBLE", { playerWon: false, winAmount: 0, cards: { dealerCard: 12, playerCard: 2 } });
    await game.tap(`${card(2)}/Pick`);
    await game.untilHidden("GambleGame", { within: 6 });
    assert.deepEqual(
      game.sounds.slice(from).map(({ clip }) => clip),
      [],
    );
    await game.rest();
  });

  test("the server's wild and bonus named in another case still give their descriptions", async (t) => {
    const game = await launch(t, "SL_WUPE", {
      before: (stand) =>
        stand.fault("game:init", {
          edit: (init) => {
            for (const symbol of init.uiData.paylines.symbols)
              if (["WILD", "BONUS"].includes(symbol.name))
                symbol.name = symbol.name[0] + symbol.name.slice(1).toLowerCase();
          },
        }),
    });
    await game.tapThrough("MenuOpen", "Menu/Paytable", "PaytablePopup/Previous");
    const specials = (await game.texts("PaytablePopup/Page2")).join("\n");
    assert.match(specials, /Three or more lamps light the gems/);
    assert.match(specials, /The pick stands in for every symbol/);
  });
});

test("details: a later init's line table gives the cells that a win lights", async (t) => {
  await laterInitLightsItsCells(await start(t), { drawn: null });
});

test("after a later init with another balance, the stake counts down from the init's balance, though the bar still shows the one before", async (t) => {
  await debitAfterLaterInit(await start(t), { from: "server" });
});
