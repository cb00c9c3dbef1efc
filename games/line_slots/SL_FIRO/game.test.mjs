import { laterInitLightsItsCells } from "../../../kit/line_slot/scenarios.mjs";
import {
  heardNow,
  answerPick,
  checkLinkLog,
  checkLongAbsence,
  checkNoticesLog,
  checkTurboStops,
  checkWinTiers,
  clipsOf,
  numbersAndRequestsLogged,
  echoedInitLines,
  handOffLine,
  litCells,
  checkRefusalGivesButtonsBack,
  near,
  sentOf,
  spin,
  timeToHide,
} from "../../../kit/line_slot/player.mjs";
import { checkLostLinkClicksTwice } from "../../../kit/popups/scenarios.mjs";
import { describe } from "node:test";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { checkEdgeScenery } from "../../../kit/widgets/testing.mjs";
import server from "./server.mjs";
import { playEdgeFigures } from "../edgeFigures.mjs";

const start = (t, balance = 1000, more = {}) =>
  launch(t, "SL_FIRO", { ...more, before: (server) => ((server.balance = balance), more.before?.(server)) });
const lines = server.init({ player: {} }).gameData.lines;
const chest = (index) => `ChestBonus/BonusGame/Yard/Chest${index}`;
const total = "ChestBonus/BonusGame/Yard/Total/Amount";
/** A reel loops at least three cells above its place, and lands from less than two. */
const isTurning = async (game, reel) => (await game.node(`Window/Reel${reel}`)).position.y > 500;
const payLine = (line) => `PayLines/PayLine${line + 1}`;
/** The pay lines shown, counted from 0. */
const shownLines = async (game) => {
  const shown = [];
  for (let line = 0; line < lines.length; line++) if (await game.visible(payLine(line))) shown.push(line);
  return shown;
};
/** The cells of a win, as `litCells` names them. */
const cellsOf = ({ line, positions }) => positions.map((_, reel) => `${lines[line][reel]},${reel}`).sort();
/** The next spin wins on exactly these lines of its own. */
const winsOn = (game, count, seen) =>
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.payload.wins = answer.payload.wins.slice(0, count);
      seen.push(...answer.payload.wins);
    },
    times: 1,
  });

test("a spin sends the SentDeta of its bet; the bet step wraps and checks the balance, total bet plus and minus wrap unchecked", async (t) => {
  const game = await start(t, 30);
  const { auth } = game.server.received("connect /playground")[0];
  assert.deepEqual(Object.keys(auth), ["token"]);
  assert.deepEqual(
    [
      await game.text("LineBet/Value"),
      await game.text("TotalBet/Value"),
      await game.text("Balance/Value"),
      await game.text("Win/Value"),
    ],
    ["0.1", "2", "30.00", "0"],
  );
  await game.tap("BetPlus");
  await game.play("loss");
  assert.deepEqual(sentOf(game, "SPIN"), [
    '{"type":"SPIN","payload":{"betIndex":1,"Event":"","lastWinning":0,"index":0}}',
  ]);
  assert.deepEqual([await game.balanceText(), await game.text("Win/Value")], ["26.000", "0.000"]);

  // 10 and 20 are within the balance of 26; 40 is not, and says so.
  await game.tapThrough("BetStep", "BetStep");
  assert.equal(await game.text("TotalBet/Value"), "20");
  assert.equal(await game.visible("LowBalancePopup"), false);
  await game.tap("BetStep");
  assert.equal(await game.text("TotalBet/Value"), "40");
  await game.untilVisible("LowBalancePopup");
  await game.tap("LowBalancePopup/Ok");
  await game.tap("BetStep");
  assert.deepEqual([await game.text("LineBet/Value"), await game.text("TotalBet/Value")], ["0.1", "2"]);

  // Down from the first bet to the last, past the balance, without a word; and up again to the first.
  await game.tap("BetMinus");
  assert.equal(await game.text("TotalBet/Value"), "40");
  await game.step(0.3);
  assert.equal(await game.visible("LowBalancePopup"), false);
  await game.tap("BetPlus");
  assert.equal(await game.text("TotalBet/Value"), "2");
  await game.checkBalance();
});

test("max bet stakes every line that the server names, the other bet buttons twenty", async (t) => {
  const more = (init) => init.gameData.lines.push(...init.gameData.lines.slice(0, 5));
  const game = await start(t, 1000, { before: (server) => server.fault("game:init", { edit: more }) });
  await game.tap("MaxBet");
  assert.deepEqual([await game.text("LineBet/Value"), await game.text("TotalBet/Value")], ["2", "50"]);
  await game.tap("BetMinus");
  assert.deepEqual([await game.text("LineBet/Value"), await game.text("TotalBet/Value")], ["1", "20"]);
  await game.tap("MaxBet");
  await game.tap("BetPlus");
  assert.equal(await game.text("TotalBet/Value"), "2");
});

test("the paytable shows multipliers, a count that pays nothing left out, and the specials' rules", async (t) => {
  const thirdOnly = (init) => (init.uiData.paylines.symbols[0].multiplier = [0, 0, 20]);
  const game = await start(t, 1000, { before: (server) => server.fault("game:init", { edit: thirdOnly }) });
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  assert.equal(await game.text("Pays0/Text"), "\n3x - 20x");
  assert.equal(await game.text("Pays9/Text"), "5x - 500x\n4x - 120x\n3x - 40x");
  // A bet change leaves the multipliers as they are.
  await game.tapThrough("PaytablePopup/Close", "MenuClose", "BetPlus", "MenuOpen", "Menu/Paytable");
  assert.equal(await game.text("Pays9/Text"), "5x - 500x\n4x - 120x\n3x - 40x");
  await game.tap("PaytablePopup/Next");
  const rules = server.init({ player: {} }).uiData.paylines.symbols;
  for (const name of ["BONUS", "WILD", "SCATTER"])
    assert.equal(await game.text(`About${name}/Text`), rules.find((symbol) => symbol.name === name).description);
});

test("every spin clicks before its spin sound, an automatic one too, and the stop button clicks once more", async (t) => {
  const game = await start(t);
  const sounds = (play) => clipsOf(game, async () => (await play(), await game.rest()));
  assert.deepEqual(await sounds(() => spin(game, "loss")), ["click", "spin", "spin-loop"]);
  const stopped = await sounds(async () => {
    await spin(game, "loss");
    await game.frames(2);
    await game.tap("Stop");
  });
  assert.deepEqual(stopped, ["click", "spin", "spin-loop", "click"]);
  game.server.force("loss");
  const auto = await sounds(() => game.tapThrough("AutoCount/Plus", "AutoSpin"));
  // The last click is auto spin's end, as its count runs out.
  assert.deepEqual(auto, ["click", "click", "click", "spin", "spin-loop", "click"]);
});

test("auto spin clicks once as it ends: as its count runs out, and at its stop button", async (t) => {
  const game = await start(t);
  const clicks = (clips) => clips.filter((clip) => clip === "click").length;
  const spins = () => sentOf(game, "SPIN").length;
  game.server.force("loss");
  await game.tapThrough("AutoCount/Plus", "AutoSpin");
  await game.until(() => spins() === 1, { within: 3 });
  assert.equal(clicks(await clipsOf(game, () => game.rest())), 1);
  assert.equal(await game.visible("AutoSpin"), true);

  for (let taps = 0; taps < 3; taps++) await game.tap("AutoCount/Plus");
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => spins() === 2, { within: 3 });
  assert.equal(clicks(await clipsOf(game, () => game.tap("AutoSpinStop"))), 1);
  assert.equal(clicks(await clipsOf(game, () => game.rest())), 0);
  assert.equal(await game.text("AutoCount/Count"), "0");
  assert.equal(spins(), 2);
  await game.checkBalance();
});

test("auto spin's end clicks and gives the buttons back a pause after its last round, as late as a next spin", async (t) => {
  const game = await start(t);
  const heard = (clip) => game.sounds.filter((sound) => sound.clip === clip).map(({ time }) => time);
  await game.tapThrough("AutoCount/Plus", "AutoCount/Plus");
  // A line won pauses a second after each round.
  game.server.force("one line");
  game.server.force("one line");
  await game.tap("AutoSpin");
  await game.untilVisible("AutoSpin", { within: 20 });
  const [first, last] = heard("spin");
  const end = heard("click").at(-1);
  near(end - last, last - first, 0.05);
  await game.untilTappable("Spin", { within: 0.1 });
  assert.equal(sentOf(game, "SPIN").length, 2);
  await game.checkBalance();
});

test("with turbo on the reels stop a frame apart, a tenth of a second after the answer", async (t) => {
  const game = await start(t);
  await checkTurboStops(game, { first: 0.1 });
  await game.rest();
  await game.checkBalance();
});

test("auto spin plays the count that the player set, from 0 to 50, one less each round", async (t) => {
  const game = await start(t);
  const count = () => game.text("AutoCount/Count");
  assert.equal(await count(), "0");
  assert.equal(await game.tappable("AutoCount/Minus"), false);
  assert.equal(await game.tappable("AutoSpin"), false);
  for (let taps = 0; taps < 50; taps++) await game.tap("AutoCount/Plus");
  assert.equal(await count(), "50");
  assert.equal(await game.tappable("AutoCount/Plus"), false);
  for (let taps = 0; taps < 48; taps++) await game.tap("AutoCount/Minus");
  assert.equal(await count(), "2");

  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => sentOf(game, "SPIN").length === 1, { within: 3 });
  assert.equal(await count(), "1");
  assert.equal(await game.tappable("AutoCount/Plus"), false);
  game.server.force("loss");
  await game.until(() => sentOf(game, "SPIN").length === 2, { within: 5 });
  assert.equal(await count(), "0");
  await game.rest();
  await game.step(2);
  assert.equal(sentOf(game, "SPIN").length, 2);
  assert.equal(await game.visible("AutoSpin"), true);
  await game.checkBalance();
});

test("in auto spin three winning lines take 1 s each with their cells, and the next spin comes 3 s after the round", async (t) => {
  const game = await start(t);
  await game.tapThrough("AutoCount/Plus", "AutoCount/Plus");
  const wins = [];
  winsOn(game, 3, wins);
  game.server.force("several lines");
  await game.tap("AutoSpin");
  await game.until(() => wins.length === 3, { within: 3 });
  game.server.force("loss");
  await game.untilVisible(payLine(wins[0].line), { within: 5 });
  for (const [index, win] of wins.entries()) {
    if (index > 0) await game.step(1);
    await game.step(0.05);
    assert.deepEqual(await shownLines(game), [win.line]);
    assert.deepEqual((await litCells(game)).sort(), cellsOf(win));
  }
  // The third line's second ends the show's first pass; the next spin takes it away as it starts.
  near(await game.timeUntil(async () => (await game.text("AutoCount/Count")) === "0"), 0.85, 0.1);
  assert.deepEqual(await shownLines(game), []);
  await game.rest();
  await game.checkBalance();
});

test("a spin's lines take turns for 1.25 s each, then a pause, five times over, and then all stay on", async (t) => {
  const game = await start(t);
  const wins = [];
  winsOn(game, 2, wins);
  await spin(game, "several lines");
  await game.until(() => wins.length === 2, { within: 3 });
  await game.untilVisible(payLine(wins[0].line), { within: 5 });
  const first = game.time;
  const at = async (seconds) => {
    await game.step(first + seconds - game.time);
    return shownLines(game);
  };
  for (let pass = 0; pass < 5; pass++) {
    const from = pass * 3.75;
    assert.deepEqual(await at(from + 0.1), [wins[0].line], `pass ${pass + 1}`);
    assert.deepEqual(await at(from + 1.35), [wins[1].line], `pass ${pass + 1}`);
    assert.deepEqual(await at(from + 2.6), [], `pass ${pass + 1}`);
  }
  assert.deepEqual(
    await at(18.85),
    [...new Set(wins.map(({ line }) => line))].sort((a, b) => a - b),
  );
  assert.deepEqual(await litCells(game), []);
  await game.step(3);
  assert.equal((await shownLines(game)).length, new Set(wins.map(({ line }) => line)).size);
  await game.checkBalance();
});

test("a line button shows its line while pointed at, and the lines of the result stay", async (t) => {
  const game = await start(t);
  await game.hover("LineButton7");
  assert.deepEqual(await shownLines(game), [6]);
  await game.hover("Spin");
  assert.deepEqual(await shownLines(game), []);
});

test("at a total bet of 2, wins of 19.98, 20 and 40 open nothing, big and mega, counting 5 s and closed at 6 s", async (t) => {
  const game = await start(t);
  // The count ends on the amount as plainly written.
  await checkWinTiers(
    game,
    [
      [19.98, null],
      [20, "big"],
      [30, "huge"],
      [40, "mega"],
    ],
    { counted: String, skipped: 24 },
  );
});

test("a win popup takes the place of the paytable and the settings without a click, and they stay closed after it", async (t) => {
  const game = await start(t);
  for (const [item, popup] of [
    ["Menu/Paytable", "PaytablePopup"],
    ["Menu/Settings", "SettingsPopup"],
  ]) {
    game.server.fault("SPIN", {
      edit: (answer) => Object.assign(answer.payload, { winAmount: 24, wins: [] }),
      times: 1,
    });
    await spin(game, "loss");
    await game.tapThrough(...((await game.tappable("MenuOpen")) ? ["MenuOpen"] : []), item);
    await game.untilVisible(popup);
    const from = game.sounds.length;
    await game.untilVisible("WinPopup", { within: 10 });
    assert.equal(await game.visible(popup), false, popup);
    assert.deepEqual(
      game.sounds
        .slice(from)
        .map(({ clip }) => clip)
        .filter((clip) => clip === "click"),
      [],
      popup,
    );
    await game.rest();
    assert.equal(await game.visible(popup), false, popup);
  }
  await game.checkBalance();
});

test("a win popup hides without a click or a log line, at its time and at a tap", async (t) => {
  const game = await start(t);
  for (const tapped of [false, true]) {
    game.server.fault("SPIN", {
      edit: (answer) => Object.assign(answer.payload, { winAmount: 24, wins: [] }),
      times: 1,
    });
    await spin(game, "loss");
    await game.untilVisible("WinPopup", { within: 10 });
    const from = game.sounds.length;
    if (tapped) {
      await game.step(1);
      await game.tap("WinPopup");
    }
    await game.untilHidden("WinPopup", { within: 7 });
    await game.step(0.1);
    assert.deepEqual(
      game.sounds.slice(from).map(({ clip }) => clip),
      [],
      tapped ? "closed by a tap" : "closed at its time",
    );
    assert.equal(game.log.filter(({ text }) => text === "Skip win called").length, 0, "a tap logs nothing");
    await game.rest();
  }
});

test("a popup's close button ends its count; its timed close still comes, yet never ends a bonus", async (t) => {
  const game = await start(t);
  const won = (amount) =>
    game.server.fault("SPIN", { edit: (answer) => Object.assign(answer.payload, { winAmount: amount, wins: [] }) });
  const amount = () => game.text("WinPopup/Card/Plate/Amount");
  won(24);
  await spin(game, "loss");
  await game.untilVisible("WinPopup", { within: 10 });
  const opened = game.time;
  await game.step(1);
  await game.tap("WinPopup");
  await game.untilTappable("Spin", { within: 1 });
  game.server.clearFaults();

  // The next popup counts its own amount, and the first one's close, 6 s after it opened, closes it.
  won(60);
  await spin(game, "loss");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.step(0.5);
  const counted = Number(await amount());
  assert.ok(counted > 0 && counted < 60, `${counted}`);
  const left = opened + 6 - game.time;
  near(await timeToHide(game, "WinPopup"), left, 0.15);
  await game.rest();
  assert.equal(await game.text("Win/Value"), "60.000");
  game.server.clearFaults();

  // Under a bonus that opens meanwhile, the close of a popup that was closed by hand changes nothing.
  won(24);
  await spin(game, "loss");
  await game.untilVisible("WinPopup", { within: 10 });
  const second = game.time;
  await game.step(0.5);
  await game.tap("WinPopup");
  await game.untilTappable("Spin", { within: 1 });
  game.server.clearFaults();
  await spin(game, "bonus that ends at once");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  await game.step(Math.max(second + 6.5 - game.time, 0.1));
  assert.equal(await game.visible("ChestBonus/BonusGame"), true);
  assert.equal(await game.tappable("Spin"), false);
  await game.tap(`${chest(0)}/Pick`);
  await game.rest();
  await game.checkBalance();
});

test("the vault opens on its own board of riveted iron", async (t) => {
  const game = await start(t);
  await spin(game, "bonus of two chests");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  assert.equal((await game.node("ChestBonus/BonusGame/Yard")).sprite, "pick-board");
});

test("the vault opens 1 s after the stop: picks of 5 and 12.5 add up, and Game Over gives the round its win", async (t) => {
  const game = await start(t);
  await game.tap("BetPlus");
  await spin(game, "bonus of two chests");
  // The last reel lands in 0.5 s, and the vault opens a second after.
  await game.until(() => isTurning(game, 4), { within: 2 });
  await game.until(async () => !(await isTurning(game, 4)), { within: 5 });
  near(await game.timeUntil(() => game.visible("ChestBonus/BonusGame")), 1.5, 0.1);
  assert.equal(await game.text(total), "00");
  const balance = await game.balanceText();
  const picks = [
    [1, { payout: 5, winAmount: 5 }, "+5", "5"],
    [3, { payout: 12.5, winAmount: 12.5 }, "+12.5", "17.5"],
    [0, { payout: 0, winAmount: 30 }, "Game Over", "17.5"],
  ];
  for (const [index, payload, text, sum] of picks) {
    answerPick(game, payload);
    await game.untilTappable(`${chest(index)}/Pick`, { within: 3 });
    await game.tap(`${chest(index)}/Pick`);
    await game.untilVisible(`${chest(index)}/Text`);
    assert.equal(await game.text(`${chest(index)}/Text`), text);
    assert.equal(await game.text(total), sum);
    if (index !== 0) assert.equal(await game.balanceText(), balance);
  }
  assert.equal(
    sentOf(game, "BONUS")[0],
    '{"type":"BONUS","payload":{"betIndex":1,"Event":"tap","lastWinning":0,"index":1}}',
  );
  // Every answer came on the event of the picks.
  const carried = game.log.filter(({ text }) => text.startsWith("Bonus Result: ") && text.includes('"bonusResult"'));
  assert.equal(carried.length, 3);
  // The ending pick shows the round's win and the server's balance at once.
  assert.equal(await game.text("Win/Value"), "30.000");
  assert.equal(await game.shownBalance(), game.server.balance);
  const closing = await timeToHide(game, "ChestBonus/BonusGame");
  assert.ok(closing >= 1.5 && closing < 2.5, `${closing}`);
  await game.rest();
  assert.equal(await game.text("Win/Value"), "30.000");
  await game.checkBalance();

  // The next vault starts afresh.
  await spin(game, "bonus that ends at once");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  assert.equal(await game.text(total), "00");
  for (let index = 0; index < 5; index++) assert.equal(await game.visible(`${chest(index)}/Opened`), false);
  await game.tap(`${chest(4)}/Pick`);
  await game.rest();
  await game.checkBalance();
});

test("a spin that opens the vault opens no win popup, however much its own lines won", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { edit: (answer) => Object.assign(answer.payload, { winAmount: 24, wins: [] }), times: 1 });
  await spin(game, "bonus that ends at once");
  let popup = false;
  await game.until(
    async () => {
      popup ||= await game.visible("WinPopup");
      return game.visible("ChestBonus/BonusGame");
    },
    { within: 10, every: 0 },
  );
  await game.tap(`${chest(0)}/Pick`);
  await game.until(
    async () => {
      popup ||= await game.visible("WinPopup");
      return !(await game.visible("ChestBonus/BonusGame"));
    },
    { within: 6, every: 0 },
  );
  await game.step(3);
  assert.equal(popup || (await game.visible("WinPopup")), false);
  await game.rest();
  await game.checkBalance();
});

test("a vault whose five strongboxes all pay closes after the fifth, keeping the spin's win", async (t) => {
  const game = await start(t);
  let spinWin = 0;
  game.server.fault("SPIN", { edit: (answer) => (spinWin = answer.payload.winAmount), times: 1 });
  await spin(game, "bonus of five paying chests");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  for (let index = 0; index < 5; index++) {
    await game.untilTappable(`${chest(index)}/Pick`, { within: 3 });
    await game.tap(`${chest(index)}/Pick`);
    await game.untilVisible(`${chest(index)}/Text`);
    assert.match(await game.text(`${chest(index)}/Text`), /^\+\d/);
  }
  await game.untilHidden("ChestBonus/BonusGame", { within: 4 });
  await game.rest();
  assert.equal(await game.text("Win/Value"), spinWin.toFixed(3));
  await game.checkBalance();
  await game.play("loss");
  await game.checkBalance();
});

test("61 s away from the game close the link on return; a new hand-off sets the game up again and enters it anew", async (t) => {
  const game = await start(t);
  await game.tapThrough("BetPlus", "BetPlus");
  assert.equal(game.entered.length, 1);
  const handOff = await game.handOffAgain();
  await game.until(() => game.entered.length === 2, { within: 3 });
  assert.equal(game.server.received("connect /playground").length, 2);
  assert.equal(await game.text("TotalBet/Value"), "2");
  assert.ok(!game.log.some(({ text }) => text.includes(handOff.cookie)), "the token was logged");
  assert.ok(game.log.some(({ text }) => text === "[SocketIO] Auth received"));
  await game.play("loss");
  await game.checkBalance();

  await game.minimize(true);
  await game.step(30);
  await game.minimize(false);
  await game.step(2);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await checkLongAbsence(game, "[SocketIO] Background timeout - closing connection");
});

test("a sleep of 60 s out of focus closes the link as focus comes back; one of 58 s keeps it", async (t) => {
  const game = await start(t);
  for (const [seconds, closes] of [
    [58, false],
    [60, true],
  ]) {
    await game.focus(false);
    await game.suspend(seconds);
    await game.focus(true);
    await game.frames(1);
    assert.equal(await game.visible("DisconnectPopup"), closes, `${seconds} s asleep`);
    await game.step(1);
  }
  assert.ok(game.log.some(({ text }) => text === "[SocketIO] Background timeout - closing connection"));
});

test("a new hand-off ends the spin or the pick that waited on the old link, and the game plays on", async (t) => {
  const game = await start(t);
  const handOff = async () => {
    const data = { cookie: await game.server.launchToken("SL_FIRO"), socketURL: game.server.url };
    await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify(data));
  };
  game.server.fault("SPIN", { silence: true, times: 1 });
  await game.tap("Spin");
  await game.step(1);
  await handOff();
  await game.until(() => game.entered.length === 2, { within: 3 });
  await game.untilTappable("Spin", { within: 3 });
  assert.equal(await game.shownBalance(), game.server.balance);

  await spin(game, "bonus of two chests");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  game.server.fault("BONUS", { silence: true, times: 1 });
  await game.tap(`${chest(2)}/Pick`);
  await game.step(1);
  await handOff();
  await game.until(() => game.entered.length === 3, { within: 3 });
  await game.untilHidden("ChestBonus/BonusGame", { within: 3 });
  await game.untilTappable("Spin", { within: 3 });
  await game.play("loss");
  await game.checkBalance();
});

test("ExitUser only closes the link: the pings go unanswered until the disconnection popup, which leaves once", async (t) => {
  const game = await start(t);
  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.step(0.5);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.untilVisible("DisconnectPopup", { within: 15 });
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("a picked strongbox rattles sideways in whole units, 15 at most, until its answer, and comes back to its place", async (t) => {
  const game = await start(t);
  await spin(game, "bonus of two chests");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  const rest = (await game.node(chest(1))).position;
  answerPick(game, { payout: 5, winAmount: 5 }, { delay: 1000 });
  await game.tap(`${chest(1)}/Pick`);
  const seen = [];
  for (let step = 0; step < 8; step++) {
    await game.step(0.1);
    seen.push((await game.node(chest(1))).position);
  }
  assert.ok(
    seen.some(({ x }) => x !== rest.x),
    "it shakes",
  );
  for (const { x, y } of seen) {
    assert.ok(Number.isInteger(x) && Math.abs(x - rest.x) <= 15, `${x}`);
    assert.equal(y, rest.y);
  }
  await game.untilVisible(`${chest(1)}/Text`, { within: 3 });
  assert.deepEqual((await game.node(chest(1))).position, rest);
  answerPick(game, { payout: 0, winAmount: 0 });
  await game.untilTappable(`${chest(0)}/Pick`, { within: 3 });
  await game.tap(`${chest(0)}/Pick`);
  await game.rest();
  await game.checkBalance();
});

test("any payout but 0 pays, one below 0 too; a pick that pays nothing says Game Over and loses, and the vault goes on", async (t) => {
  const game = await start(t);
  await spin(game, "bonus of five paying chests");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  const clips = (from) => game.sounds.slice(from).map(({ clip }) => clip);
  const picks = [
    [1, { payout: 5, winAmount: 2.5 }, "+2.5", "fanfare", "2.5"],
    [3, { payout: 3, winAmount: 0 }, "Game Over", "lose", "2.5"],
    [4, { payout: -2, winAmount: 2 }, "+2", "fanfare", "4.5"],
  ];
  for (const [index, payload, text, clip, sum] of picks) {
    answerPick(game, payload);
    await game.untilTappable(`${chest(index)}/Pick`, { within: 3 });
    const before = game.sounds.length;
    await game.tap(`${chest(index)}/Pick`);
    await game.untilVisible(`${chest(index)}/Text`, { within: 3 });
    assert.deepEqual([await game.text(`${chest(index)}/Text`), await game.text(total)], [text, sum], `${index}`);
    assert.ok(clips(before).includes(clip), `${index}: ${clips(before)}`);
  }
  await game.step(3);
  assert.equal(await game.visible("ChestBonus/BonusGame"), true);
  assert.equal(await game.tappable(`${chest(0)}/Pick`), true);
  answerPick(game, { payout: 0, winAmount: 9 });
  await game.tap(`${chest(0)}/Pick`);
  await game.untilHidden("ChestBonus/BonusGame", { within: 6 });
  await game.rest();
  assert.equal(await game.text("Win/Value"), "9.000");
  await game.checkBalance();
});

test("a spin refused for the balance gives the buttons back at once, in auto spin too", async (t) => {
  const game = await start(t, 1);
  await checkRefusalGivesButtonsBack(game, { beforeAuto: () => game.tap("AutoCount/Plus") });
});

test("the link logs the game's waking, its hand-off, each init as it came and as read, its notices in its words, and no step out", async (t) => {
  const game = await start(t);
  await checkNoticesLog(game, ["my state is True"]);
  await checkLinkLog(game, {
    told: [
      "Awaken The Game...",
      "Called The Game...",
      handOffLine,
      ...echoedInitLines,
      "[SocketIO] Background timeout - closing connection",
    ],
    untold: ["Closing Socket", "Waiting for socket", "Socket Closed"],
  });
});

test("the magnet, the compass and the lightning stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_FIRO"), { selector: "Scenery" });
});

test("an empty size from the platform is passed over as it comes, leaving a size still waiting; a malformed one warns", async (t) => {
  const game = await start(t);
  const warnings = () => game.log.filter(({ text }) => text.includes("Invalid format received in SwitchDisplay"));
  const turned = async () => Math.abs((await game.node("OC/Stage")).rotation);
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(0.5);
  await game.member("OrientationChange", "SwitchDisplay", "");
  await game.step(1.1);
  near(await turned(), 90, 0.5);
  assert.equal(warnings().length, 0);
  await game.member("OrientationChange", "SwitchDisplay", "0,1920");
  await game.step(1.1);
  assert.equal(warnings().length, 1);
  near(await turned(), 90, 0.5);
});

test("figures at their edges: the balance in two decimals until the server's first in three, a popup's count ending plain", async (t) => {
  const game = await playEdgeFigures(t, "SL_FIRO", {
    lineBets: [0.01, 1000],
    opening: ["100000000.00", "0", "0.01", "0.2"],
    steps: [["1000", "20000"]],
    spinning: "0.000",
    // The popup counts in three decimals and rests on the amount as the server wrote it.
    large: { counting: [2, /^\d+\.\d{3}$/], amount: "250000.5" },
  });
  // The wide figure swells to 1.5 as every win does, out and back over 1 s each way.
  let peak = 0;
  for (let step = 0; step < 44; step++, await game.step(0.05))
    peak = Math.max(peak, (await game.node("Win/Value")).scale.x);
  near(peak, 1.5, 0.02);
  // The chests' prizes and their sum in the plain form, a tenth and a fifth making three tenths.
  await spin(game, "bonus of two chests");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  for (const [index, payload, text, sum] of [
    [1, { payout: 5, winAmount: 0.1 }, "+0.1", "0.1"],
    [3, { payout: 5, winAmount: 0.2 }, "+0.2", "0.3"],
    [2, { payout: 5, winAmount: 250000.005 }, "+250000.005", "250000.305"],
  ]) {
    answerPick(game, payload);
    await game.untilTappable(`${chest(index)}/Pick`, { within: 3 });
    await game.tap(`${chest(index)}/Pick`);
    await game.untilVisible(`${chest(index)}/Text`);
    assert.deepEqual([await game.text(`${chest(index)}/Text`), await game.text(total)], [text, sum]);
    assert.deepEqual(await game.overflows(), []);
  }
});

test("each spin logs its bet index alone, before the request that carries it", async (t) => {
  const game = await start(t);
  assert.deepEqual(await numbersAndRequestsLogged(game), [
    "1",
    'JSON data sent: {"type":"SPIN","payload":{"betIndex":1,"Event":"","lastWinning":0,"index":0}}',
  ]);
});

test("a low balance opens over the paytable and the settings, which stay up under it", async (t) => {
  const game = await start(t);
  for (const [item, popup] of [
    ["Menu/Paytable", "PaytablePopup"],
    ["Menu/Settings", "SettingsPopup"],
  ]) {
    await game.tapThrough(...((await game.tappable("MenuOpen")) ? ["MenuOpen"] : []), item);
    await game.untilVisible(popup);
    game.server.syncBalance(1);
    await game.untilVisible("LowBalancePopup");
    assert.equal(await game.visible(popup), true, popup);
    await game.screenshot(t.shot(`low-balance-over-${popup}.png`));
    await game.tap("LowBalancePopup/Ok");
    assert.deepEqual([await game.visible(popup), await game.visible("Popups/Backdrop")], [true, false], popup);
    await game.tap(`${popup}/Close`);
    game.server.syncBalance(1000);
    await game.rest();
  }
});

test("the paytable's two pages stop at either end, and it opens again at the first", async (t) => {
  const game = await start(t);
  const state = async () => [
    await game.visible("PaytablePopup/Pages/Page0"),
    await game.tappable("PaytablePopup/Previous"),
    await game.tappable("PaytablePopup/Next"),
  ];
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  assert.deepEqual(await state(), [true, false, true]);
  await game.tap("PaytablePopup/Next");
  assert.deepEqual(await state(), [false, true, false]);
  assert.equal(await game.visible("PaytablePopup/Pages/Page1"), true);
  await game.tapThrough("PaytablePopup/Close", "MenuClose", "MenuOpen", "Menu/Paytable");
  assert.deepEqual(await state(), [true, false, true]);
});

test("the paytable put away at its second page for a win popup opens again at the first", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { edit: (answer) => Object.assign(answer.payload, { winAmount: 24, wins: [] }), times: 1 });
  await spin(game, "loss");
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.tap("PaytablePopup/Next");
  assert.equal(await game.visible("PaytablePopup/Pages/Page1"), true);
  await game.untilVisible("WinPopup", { within: 10 });
  assert.equal(await game.visible("PaytablePopup"), false);
  await game.rest();
  await game.tapThrough(...((await game.tappable("MenuOpen")) ? ["MenuOpen"] : []), "Menu/Paytable");
  assert.deepEqual(
    [
      await game.visible("PaytablePopup/Pages/Page0"),
      await game.tappable("PaytablePopup/Previous"),
      await game.tappable("PaytablePopup/Next"),
    ],
    [true, false, true],
  );
  await game.checkBalance();
});

test("the sound switched off while the game is away keeps the clicks and the wins silent after its return", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Settings");
  await game.focus(false);
  await game.step(0.3);
  await game.tap("SettingsPopup/Sound");
  assert.equal((await game.node("SettingsPopup/Sound")).on, false);
  await game.focus(true);
  await game.step(0.3);
  await game.tapThrough("SettingsPopup/Close", "MenuClose");
  const heard = await clipsOf(game, async () => {
    await spin(game, "one line");
    await game.rest();
  });
  assert.deepEqual(
    heard.filter((clip) => clip !== "music"),
    [],
  );
});

test("the vault lights its compasses and plays its own music, a fanfare for a prize and the loss for Game Over", async (t) => {
  const game = await start(t);
  let matrix;
  game.server.fault("SPIN", { edit: (answer) => (matrix = answer.matrix), times: 1 });
  await spin(game, "bonus of two chests");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  const compasses = matrix.flatMap((row, r) => row.flatMap((id, reel) => (id === "10" ? [`${r},${reel}`] : [])));
  assert.ok(compasses.length >= 3);
  assert.deepEqual((await litCells(game)).sort(), compasses.sort());
  const music = async () => (await game.playing()).map(({ clip }) => clip).filter((clip) => clip.endsWith("music"));
  assert.deepEqual(await music(), ["bonus-music"]);
  const pick = async (index, payload) => {
    answerPick(game, payload);
    await game.untilTappable(`${chest(index)}/Pick`, { within: 3 });
    return clipsOf(game, async () => {
      await game.tap(`${chest(index)}/Pick`);
      await game.untilVisible(`${chest(index)}/Text`);
    });
  };
  assert.ok((await pick(1, { payout: 5, winAmount: 5 })).includes("fanfare"));
  const ending = await pick(2, { payout: 0, winAmount: 7 });
  assert.ok(ending.includes("lose") && !ending.includes("fanfare"), `${ending}`);
  await game.untilHidden("ChestBonus/BonusGame", { within: 4 });
  assert.deepEqual(await music(), ["music"]);
});

test("a balance pushed below the total bet shows in three decimals and asks for more", async (t) => {
  const game = await start(t);
  game.server.push("balance:sync", JSON.stringify({ balance: 1.23456 }));
  await game.step(0.3);
  assert.equal(await game.balanceText(), "1.235");
  assert.equal(await game.visible("LowBalancePopup"), true);
});

test("a strongbox's score rises for a second, swelling by 1.2, and goes as its rise ends", async (t) => {
  const game = await start(t);
  await spin(game, "bonus of two chests");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  answerPick(game, { payout: 5, winAmount: 5 });
  await game.untilTappable(`${chest(2)}/Pick`, { within: 3 });
  await game.tap(`${chest(2)}/Pick`);
  await game.untilVisible(`${chest(2)}/Text`, { within: 3, every: 1 / 60 });
  const shown = game.time;
  const first = (await game.node(`${chest(2)}/Text`)).scale.x;
  await game.step(0.95);
  // Nearly at the end of its eased swell.
  near((await game.node(`${chest(2)}/Text`)).scale.x, first + 1.2, 0.05);
  near(game.time - shown + (await game.timeUntil(async () => !(await game.visible(`${chest(2)}/Text`)))), 1, 0.05);
  await game.rest({ within: 60 });
});

test("a link given up clicks as the reconnection popup opens and as the disconnection popup comes over it", async (t) => {
  await checkLostLinkClicksTwice(await start(t), t);
});

test("a big win's amount swells only once its popup has closed, to 1.5 in a second, and lines won make no sound", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.payload.winAmount = 200) });
  const heard = await clipsOf(game, async () => {
    await spin(game, "one line");
    await game.untilVisible("WinPopup", { within: 10 });
    while (await game.visible("WinPopup")) {
      assert.equal((await game.node("Win/Value")).scale.x, 1, "still while the popup shows");
      await game.step(0.05);
    }
  });
  assert.deepEqual(
    heard.filter((clip) => !["music", "click", "spin", "spin-loop"].includes(clip)),
    [],
  );
  await game.step(1);
  near((await game.node("Win/Value")).scale.x, 1.5, 0.03);
  await game.rest();
});

describe("the vault beside the round's own win", () => {
  test("a bonus spin's win opens no win popup, however large, and its lines take turns behind the vault", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", {
      edit: (answer) => {
        answer.payload.winAmount = 100;
        answer.payload.wins = [{ line: 1, positions: [0, 0, 0] }];
      },
      times: 1,
    });
    await spin(game, "bonus that ends at once");
    await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
    const seen = new Set();
    for (let step = 0; step < 30; step++) {
      await game.step(0.1);
      for (const line of await shownLines(game)) seen.add(line);
    }
    assert.deepEqual([...seen], [1], "the lines go on behind the vault");
    await game.tap(`${chest(2)}/Pick`);
    await game.untilHidden("ChestBonus/BonusGame", { within: 6 });
    let popup = false;
    for (let step = 0; step < 20 && !popup; step++, await game.step(0.1)) popup = await game.visible("WinPopup");
    assert.equal(popup, false);
    await game.rest();
    await game.checkBalance();
  });

  test("a balance pushed while the stake counts down is written over by the count, and the answer's balance ends it", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { delay: 1500, times: 1 });
    const before = +(await game.balanceText());
    await spin(game, "loss");
    await game.until(() => game.server.requests.length === 1, { within: 2 });
    await game.step(0.2);
    game.server.syncBalance(777);
    await game.frames(2);
    await game.step(0.1);
    const shown = +(await game.balanceText());
    assert.ok(shown < before && shown > before - 2 - 1e-9 && shown !== 777, `${shown}`);
    await game.rest();
    await game.checkBalance();
  });

  test("auto spin stopped midway gives the buttons back with its count at 0: plus takes taps, minus and auto spin none", async (t) => {
    const game = await start(t);
    for (let taps = 0; taps < 4; taps++) await game.tap("AutoCount/Plus");
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => sentOf(game, "SPIN").length === 1, { within: 3 });
    await game.tap("AutoSpinStop");
    await game.rest();
    assert.deepEqual(
      [
        await game.text("AutoCount/Count"),
        await game.tappable("AutoCount/Plus"),
        await game.tappable("AutoCount/Minus"),
        await game.tappable("Spin"),
      ],
      ["0", true, false, true],
    );
    await game.tap("AutoSpin").catch(() => {});
    await game.step(1);
    assert.equal(sentOf(game, "SPIN").length, 1, "auto spin at a count of 0 starts nothing");
  });

  test("the music switch holds the vault's music too, and the sound switch the vault's fanfare and the reels", async (t) => {
    const game = await start(t);
    const switchOff = async (item) => {
      await game.tapThrough("MenuOpen", "Menu/Settings");
      await game.tap(`SettingsPopup/${item}`);
      await game.tapThrough("SettingsPopup/Close", "MenuClose");
    };
    await switchOff("Music");
    await spin(game, "bonus of two chests");
    await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
    assert.equal((await heardNow(game))["bonus-music"] ?? 0, 0, "the vault's music with the music off");
    answerPick(game, { payout: 0, winAmount: 1 });
    await game.tap(`${chest(0)}/Pick`);
    await game.untilHidden("ChestBonus/BonusGame", { within: 6 });
    await game.rest();

    await switchOff("Sound");
    const heard = await clipsOf(
      game,
      async () => {
        await spin(game, "bonus of two chests");
        await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
        answerPick(game, { payout: 5, winAmount: 5 });
        await game.tap(`${chest(1)}/Pick`);
        await game.untilVisible(`${chest(1)}/Text`);
      },
      { audible: true },
    );
    assert.deepEqual(heard, []);
  });
});

describe("the paytable under a closing popup and the turn of the screen", () => {
  test("a low balance closed over the paytable's second page turns the paytable, still up, back to its first", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.tap("PaytablePopup/Next");
    assert.equal(await game.visible("PaytablePopup/Pages/Page1"), true);
    game.server.syncBalance(1);
    await game.untilVisible("LowBalancePopup");
    await game.tap("LowBalancePopup/Ok");
    assert.deepEqual(
      [
        await game.visible("PaytablePopup"),
        await game.visible("PaytablePopup/Pages/Page0"),
        await game.visible("PaytablePopup/Pages/Page1"),
        (await game.node("PaytablePopup/Previous")).interactable,
        (await game.node("PaytablePopup/Next")).interactable,
      ],
      [true, true, false, false, true],
    );
  });

  test("a size from the platform turns the screen once a second has passed, not before", async (t) => {
    const game = await start(t);
    const turned = async () => Math.abs((await game.node("OC/Stage")).rotation);
    await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
    await game.step(0.95);
    assert.equal(await turned(), 0);
    await game.step(0.1);
    await game.step(0.6);
    near(await turned(), 90, 0.5);
  });
});

describe("the side menu and a hand-off on the way out", () => {
  test("the menu's paytable and settings slide 125 and 250 out in 0.1 s; its close clicks, and its button comes back 0.1 s later", async (t) => {
    const game = await start(t);
    // Down from the opener at the top of the window: how far, and how soon, is the menu's own.
    const out = async () => [
      Math.abs((await game.node("Menu/Paytable")).position.y),
      Math.abs((await game.node("Menu/Settings")).position.y),
    ];
    await game.tap("MenuOpen");
    await game.step(0.05);
    const early = await out();
    assert.ok(early[0] > 0 && early[0] < 125 && early[1] > early[0] && early[1] < 250, `${early} on their way`);
    await game.step(0.06);
    const [paytable, settings] = await out();
    near(paytable, 125, 0.5);
    near(settings, 250, 0.5);
    const closing = await clipsOf(game, async () => {
      await game.tap("MenuClose");
      await game.frames(1);
    });
    assert.deepEqual(closing, ["click"]);
    assert.equal(await game.visible("MenuOpen"), false);
    near(await game.timeUntil(() => game.visible("MenuOpen"), { within: 1 }), 0.1 - 1 / 60, 0.03);
  });

  test("a hand-off that comes while the way out runs links nothing", async (t) => {
    const game = await start(t);
    await game.back();
    await game.untilVisible("QuitPopup");
    await game.tap("QuitPopup/Yes");
    const connects = game.server.received("connect /playground").length;
    await game.handOffAgain();
    await game.step(0.2);
    assert.equal(game.server.received("connect /playground").length, connects);
    await game.untilLeft();
  });
});

test("the vault's close writes its total back to 0 under its caption, and the next opens on 00", async (t) => {
  const game = await start(t);
  await spin(game, "bonus of two chests");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  for (const [index, payload] of [
    [1, { payout: 5, winAmount: 5 }],
    [3, { payout: 0, winAmount: 5 }],
  ]) {
    answerPick(game, payload);
    await game.untilTappable(`${chest(index)}/Pick`, { within: 3 });
    await game.tap(`${chest(index)}/Pick`);
    await game.untilVisible(`${chest(index)}/Text`);
  }
  assert.equal(await game.text(total), "5");
  await game.untilHidden("ChestBonus/BonusGame", { within: 6 });
  assert.equal((await game.node(total)).text, "0");
  assert.equal((await game.node("ChestBonus/BonusGame/Yard/Total/Caption")).text, "Bonus Score");
  await game.rest();
  await spin(game, "bonus that ends at once");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  assert.equal(await game.text(total), "00");
  await game.tap(`${chest(2)}/Pick`);
  await game.rest();
});

describe("the stake, the auto spin pause and a second init", () => {
  test("max bet past the balance asks nothing, though a balance below the first stake asks at once", async (t) => {
    const game = await start(t, 30);
    for (const button of ["BetPlus", "BetMinus", "BetStep", "MaxBet"])
      assert.deepEqual(await clipsOf(game, () => game.tap(button)), ["click"], button);
    assert.equal(await game.text("TotalBet/Value"), "40");
    await game.step(0.5);
    assert.equal(await game.visible("LowBalancePopup"), false);
    const poor = await start(t, 1);
    await poor.step(0.5);
    assert.equal(await poor.visible("LowBalancePopup"), true);
  });

  test("the stake counts off over 0.8 s once the five reels have started, a tenth apart", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { delay: 2000, times: 1 });
    await spin(game, "loss");
    const tapped = game.time;
    const moved = await game.timeUntil(async () => (await game.balanceText()) !== "1000.00", { every: 1 / 60 });
    near(moved, 0.5, 0.05);
    near(await game.timeUntil(async () => (await game.balanceText()) === "998.000", { every: 1 / 60 }), 0.8, 0.05);
    assert.ok(game.time - tapped < 2, "before the answer");
    await game.rest();
    await game.checkBalance();
  });

  test("auto spin pauses a fifth of a second after a loss and a second after one line won", async (t) => {
    const game = await start(t);
    await game.tapThrough("AutoCount/Plus", "AutoCount/Plus", "AutoCount/Plus");
    for (const outcome of ["loss", "one line", "loss"]) game.server.force(outcome);
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.wins = answer.payload.wins.slice(0, 1)) });
    await game.tap("AutoSpin");
    await game.untilVisible("AutoSpin", { within: 30 });
    const [first, second, third] = game.sounds.filter(({ clip }) => clip === "spin").map(({ time }) => time);
    near(third - second - (second - first), 0.8, 0.05);
    await game.checkBalance();
  });

  test("a second init on the same link writes the paytable anew and keeps the bet and the balance", async (t) => {
    const game = await start(t);
    await game.tap("BetPlus");
    const init = server.init({ player: { balance: 1000 } });
    init.uiData.paylines.symbols[9].multiplier = [600, 0, 0];
    game.server.push("game:init", JSON.stringify({ id: "initData", ...init }));
    await game.step(0.3);
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    assert.deepEqual(
      [await game.text("Pays9/Text"), await game.text("TotalBet/Value"), await game.text("Balance/Value")],
      ["5x - 600x", "4", "1000.00"],
    );
    assert.equal(game.entered.length, 1);
  });
});

test("details: the host's focus message goes by its own word, whatever the window's focus and pause", async (t) => {
  const game = await start(t);
  const music = async () => (await heardNow(game)).music ?? 0;
  await game.step(0.5);
  // Minimized, the game falls silent; the host's word of focus brings the sound back though the window stays down.
  await game.minimize(true);
  await game.step(0.5);
  assert.equal(await music(), 0);
  await game.member("UIManager", "OnFocusChanged", "1");
  await game.step(0.5);
  assert.ok((await music()) > 0, "heard after the host's 1");
  await game.minimize(false);
  await game.step(0.5);
  // The host's word of no focus silences it; a resume of a window that never lost its focus brings it back.
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(0.5);
  assert.equal(await music(), 0);
  const from = game.log.length;
  await game.minimize(true);
  await game.step(0.5);
  await game.minimize(false);
  await game.step(0.5);
  assert.ok((await music()) > 0, "heard after the resume");
  assert.deepEqual(
    game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => text.startsWith("OnFocusChanged")),
    ["OnFocusChanged: 0 (focused: False)", "OnFocusChanged: 1 (focused: True)"],
  );
});

test("details: a size of three numbers, or one with a fraction, warns and turns nothing", async (t) => {
  const game = await start(t);
  const warnings = () => game.log.filter(({ text }) => text.includes("Invalid format received in SwitchDisplay"));
  for (const [size, count] of [
    ["1080,1920,1", 1],
    ["1080.5,1920", 2],
    ["1080,-1920", 3],
  ]) {
    await game.member("OrientationChange", "SwitchDisplay", size);
    await game.step(1.1);
    assert.equal(warnings().length, count, size);
    near(Math.abs((await game.node("OC/Stage")).rotation), 0, 0.5);
  }
});

test("details: in auto spin a win that names no line pauses for no time at all", async (t) => {
  const game = await start(t);
  await game.tapThrough("AutoCount/Plus", "AutoCount/Plus", "AutoCount/Plus");
  for (const outcome of ["loss", "one line", "loss"]) game.server.force(outcome);
  game.server.fault("SPIN", { edit: (answer) => (answer.payload.wins = []) });
  await game.tap("AutoSpin");
  await game.untilVisible("AutoSpin", { within: 30 });
  const [first, second, third] = game.sounds.filter(({ clip }) => clip === "spin").map(({ time }) => time);
  near(third - second - (second - first), -0.2, 0.05);
  await game.checkBalance();
});

test("details: a size from the platform turns the screen without a word of the size it got or the match it takes", async (t) => {
  const game = await start(t);
  const mark = game.log.length;
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(1.6);
  near(Math.abs((await game.node("OC/Stage")).rotation), 90, 0.5);
  const told = game.log.slice(mark).map(({ text }) => text);
  assert.deepEqual(
    told.filter((text) => /1080|1920|match|orientation/i.test(text)),
    [],
  );
});

test("details: a stop pressed before the answer lands the reels a frame apart, a tenth of a second after it", async (t) => {
  const game = await start(t);
  const asked = game.server.requests.length;
  game.server.fault("SPIN", { delay: 1000, times: 1 });
  await spin(game, "loss");
  await game.until(() => game.server.requests.length > asked, { every: 0 });
  const sent = game.time;
  await game.frames(2);
  await game.tap("Stop");
  const pressed = game.time - sent;
  near(await game.timeUntil(async () => !(await isTurning(game, 0))), 1.1 - pressed, 0.04);
  near(await game.timeUntil(async () => !(await isTurning(game, 4))), 4 / 60, 0.02);
  await game.rest();
  await game.checkBalance();
});

test("a bonus spin whose win would open the big-win popup opens the vault alone", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { edit: (answer) => Object.assign(answer.payload, { winAmount: 24 }), times: 1 });
  await spin(game, "bonus that ends at once");
  let popup = false;
  for (let step = 0; step < 60 && !(await game.visible("ChestBonus/BonusGame")); step++, await game.step(0.1))
    popup ||= await game.visible("WinPopup");
  assert.equal(await game.visible("ChestBonus/BonusGame"), true);
  for (let step = 0; step < 30; step++, await game.step(0.1)) popup ||= await game.visible("WinPopup");
  assert.equal(popup, false);
  await game.tap(`${chest(0)}/Pick`);
  await game.rest();
  assert.equal(await game.visible("WinPopup"), false);
});

test("details: a later init's line table gives a win's cells, while its line picture stays as the first init drew it", async (t) => {
  await laterInitLightsItsCells(await start(t), { drawn: "PayLines/PayLine2" });
});
