import {
  checkNothingGivesWay,
  checkNoticesLog,
  checkSizeLog,
  clipsOf,
  litCells,
  near,
  sentTexts,
  spin,
  timeToHide,
  timeToShow,
} from "../../../kit/line_slot/player.mjs";
import { checkLostLinkClicksTwice } from "../../../kit/popups/scenarios.mjs";
import { describe } from "node:test";
import { assert, launch, PORTRAIT, test } from "../../../tests/support/game.mjs";
import rules from "./server.mjs";
import { stageTurn } from "../../../kit/orientation/scenarios.mjs";

const start = (t, { balance = 1000, init } = {}) =>
  launch(t, "SL_BUXA", {
    before: (server) => {
      server.balance = balance;
      if (init) server.fault("game:init", { edit: init, times: 1 });
    },
  });
const spins = (game) => sentTexts(game).filter((text) => text.includes('"type":"SPIN"'));
const texts = async (game, ...names) => Promise.all(names.map((name) => game.text(`${name}/Value`)));
/** The next answer to a spin, changed by `edit` on top of its outcome. */
const shape = (game, edit) => game.server.fault("SPIN", { edit, times: 1 });
const cell = (game, reel, row) => game.node(`Window/Reel${reel}/Cell${row}/Symbol`);
/** A ring of two spins, the second through a door, on top of a spin that won nothing. */
const twoSpinRing = (answer) => {
  answer.bonus = {
    isTriggered: true,
    amount: 7.5,
    result: {
      outerElement: [3, 7],
      innerElements: [
        [1, 2, 3],
        [0, 0, 0],
      ],
      winAmount: [5, 2.5],
    },
  };
};
const ring = (name) => `BonusGame/Ring/${name}/Value`;
/** The kind of the ring item whose light is on, or null. */
async function litKind(game) {
  for (let item = 0; item < 20; item++) if (await game.visible(`BonusGame/Ring/Item${item}/Selector`)) return item % 8;
  return null;
}

test("the fixed start grid, a total bet of twenty lines and a spin that sends its bet index alone", async (t) => {
  const game = await start(t);
  const opening = [
    [9, 1, 9, 2, 2],
    [1, 9, 8, 9, 9],
    [2, 2, 8, 1, 1],
  ];
  for (const [row, ids] of opening.entries())
    for (const [reel, id] of ids.entries()) assert.equal((await cell(game, reel, row)).sprite, `symbol/${id}`);
  assert.deepEqual(await texts(game, "Balance", "LineBet", "TotalBet", "Win"), ["1000.000", "0.1", "2.000", "0.000"]);
  await game.tap("TotalBet/BetMinus");
  assert.deepEqual(await texts(game, "LineBet", "TotalBet"), ["2", "40.000"]);
  await game.tap("TotalBet/BetPlus");
  assert.deepEqual(await texts(game, "LineBet", "TotalBet"), ["0.1", "2.000"]);
  // The line bet's own buttons step the same bet, wrapping at both ends.
  await game.tap("LineMinus");
  assert.deepEqual(await texts(game, "LineBet", "TotalBet"), ["2", "40.000"]);
  await game.tap("LinePlus");
  await game.tap("LinePlus");
  assert.deepEqual(await texts(game, "LineBet", "TotalBet"), ["0.2", "4.000"]);
  await game.tap("LineMinus");

  await spin(game, "loss");
  // The stake counts off the balance for 0.8 s from the press, while the reels set off.
  near(await game.timeUntil(async () => (await game.text("Balance/Value")) === "998.000"), 0.8, 0.1);
  // The bet buttons stay live while the reels turn; the next spin takes the new bet.
  await game.tap("TotalBet/BetPlus");
  assert.deepEqual(await texts(game, "LineBet", "TotalBet"), ["0.2", "4.000"]);
  await game.rest();
  assert.deepEqual(spins(game), ['{"type":"SPIN","payload":{"betIndex":0}}']);
  await game.tap("TotalBet/BetMinus");
  await game.checkBalance();
});

test("the maximum bet checks the balance; a spin refused for it gives the buttons back after 1 s", async (t) => {
  const game = await start(t, { balance: 3 });
  await game.tap("TotalBet/BetPlus");
  assert.equal(await game.visible("LowBalancePopup"), false, "a bet step checks nothing");
  await game.tap("MaxBet");
  await game.untilVisible("LowBalancePopup", { within: 1 });
  await game.tap("LowBalancePopup/Ok");
  await game.tap("Spin");
  await game.untilVisible("LowBalancePopup", { within: 1 });
  await game.tap("LowBalancePopup/Ok");
  assert.equal(await game.tappable("Spin"), false);
  await game.untilTappable("Spin", { within: 1.1 });
  assert.deepEqual(spins(game), []);
});

test("the paytable pays in gold, tells what the last three do in the server's own words, and its arrows stop at the ends", async (t) => {
  const game = await start(t, {
    init: (init) => (init.uiData.paylines.symbols[9].description = "The <b>hibiscus</b> stands in."),
  });
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  const apple = await game.node("Fruits/Pays0/Text");
  assert.equal(apple.text, "5x - 40x\n4x - 10x\n3x - 3x");
  assert.equal(
    apple.markup,
    "<color=#F8D229>5x - 40x</color><color=#F8D229>\n4x - 10x</color><color=#F8D229>\n3x - 3x</color>",
  );
  assert.equal((await game.node("PaytablePopup/Previous")).interactable, false);
  await game.tapThrough("PaytablePopup/Next");
  // The ninth that pays is the coconut, whichever id it has.
  assert.equal((await game.node("Fruits/Pays8/Symbol")).sprite, "symbol/10");
  await game.tapThrough("PaytablePopup/Next");
  assert.equal((await game.node("PaytablePopup/Next")).interactable, false);
  assert.equal(await game.text("Specials/Pays9/Text"), "The <b>hibiscus</b> stands in.");
  assert.match(await game.text("Specials/Pays10/Text"), /3 or more cocktails/);
  // One close button closes the paytable and, with the stack empty, the backdrop.
  await game.tap("PaytablePopup/Close");
  assert.equal(await game.visible("Backdrop"), false);
});

test("a win of 15 stakes or more counts up for 1 s and closes at 2 s; a smaller one opens nothing", async (t) => {
  const game = await start(t);
  const won = (amount) =>
    shape(game, (answer) => {
      answer.payload.winAmount = amount;
    });
  won(29.99);
  await spin(game, "one line");
  await game.rest();
  assert.equal(await game.visible("WinPopup"), false);

  won(30);
  await spin(game, "one line");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.step(1.05);
  assert.equal(await game.text("WinPopup/Card/Plate/Amount"), "30.000");
  near(await timeToHide(game, "WinPopup"), 0.95, 0.1);
  await game.rest();
  await game.checkBalance();
});

test("the ring: its start panel at once, its sound after 1 s, play at 2 s; two spins, the door takes the life", async (t) => {
  const game = await start(t);
  shape(game, twoSpinRing);
  await spin(game, "loss");
  await game.untilVisible("BonusStartPopup", { within: 10 });
  const shown = game.time;
  const before = game.sounds.length;
  const fanfares = () => game.sounds.slice(before).filter(({ clip }) => clip === "fanfare").length;
  // Beside each fruit, what the init says it pays.
  assert.deepEqual(await game.texts("BonusPays/Text"), ["2 x", "4 x", "6 x", "8 x", "10 x", "15 x", "25 x"]);
  await game.step(0.9);
  await game.screenshot(t.shot("start.png"));
  assert.equal(fanfares(), 0);
  await game.step(0.2);
  assert.equal(fanfares(), 1);
  await game.untilVisible("BonusGame", { within: 3 });
  near(game.time - shown, 2, 0.1);
  assert.equal(await game.visible("BonusStartPopup"), false);
  assert.equal(await game.text(ring("TotalWin")), "7.5");
  assert.equal(await game.text(ring("Lives")), "1");

  // Three laps of twenty items at 0.02 s each stop on a coconut, with the inner reels on their three symbols.
  await game.until(async () => (await game.text(ring("SpinWin"))) === "5", { within: 3 });
  assert.equal(await litKind(game), 3);
  for (const [reel, id] of [2, 5, 10].entries())
    assert.equal((await game.node(`BonusGame/Ring/Window/Reel${reel}/Cell0/Symbol`)).sprite, `symbol/${id}`);
  assert.equal(await game.text(ring("Lives")), "1");
  await game.until(async () => (await game.text(ring("SpinWin"))) === "2.5", { within: 6 });
  assert.equal(await litKind(game), 7);
  assert.equal(await game.text(ring("Lives")), "0");

  await game.untilVisible("BonusWonPopup", { within: 5 });
  await game.step(0.5);
  assert.equal(await game.text("BonusWonPopup/Card/Amount"), "7.5");
  near(await timeToHide(game, "BonusWonPopup"), 1.5, 0.1);
  await game.untilTappable("Spin", { within: 1 });
  assert.equal(await game.visible("Backdrop"), false);
  await game.checkBalance();
});

test("a ring of eight items stops its first spin on the door, drawn before the light sets off", async (t) => {
  const game = await start(t);
  // One item of each kind; the light is on its last lap before 0.6 s, and meets the door first.
  await game.member("BonusGame", "UseRing", 8);
  shape(game, (answer) => {
    twoSpinRing(answer);
    Object.assign(answer.bonus.result, { outerElement: [7, 3], winAmount: [0, 7.5] });
  });
  await spin(game, "loss");
  await game.untilVisible("BonusGame", { within: 10 });
  await game.until(async () => (await game.text(ring("Lives"))) === "0", { within: 3 });
  assert.equal(await litKind(game), 7);
  await game.until(async () => (await game.text(ring("SpinWin"))) === "7.5", { within: 6 });
  assert.equal(await litKind(game), 3);
  await game.untilVisible("BonusWonPopup", { within: 5 });
  await game.rest();
  await game.checkBalance();
});

test("after a ring started by its time, a panel opened and closed takes the backdrop with it", async (t) => {
  const game = await start(t);
  shape(game, twoSpinRing);
  await spin(game, "loss");
  await game.untilVisible("BonusGame", { within: 10 });
  await game.rest();
  await game.tapThrough("MenuOpen", "Menu/Rules");
  assert.equal(await game.visible("Backdrop"), true);
  await game.tapThrough("RulesPopup/Close");
  assert.equal(await game.visible("Backdrop"), false);
  assert.equal(await game.tappable("Spin"), true);
});

test("the start panel's button starts the ring at once; the timed start then plays no second ring", async (t) => {
  const game = await start(t);
  shape(game, (answer) => {
    twoSpinRing(answer);
    Object.assign(answer.bonus.result, { outerElement: [5], innerElements: [[5, 5, 0]], winAmount: [7.5] });
  });
  await spin(game, "loss");
  await game.untilVisible("BonusStartPopup", { within: 10 });
  await game.step(0.5);
  await game.tap("m_Start_Bonus_Button");
  assert.equal(await game.visible("BonusGame"), true);
  await game.until(async () => (await game.text(ring("SpinWin"))) === "7.5", { within: 3 });
  assert.equal(await litKind(game), 5);
  await game.untilVisible("BonusWonPopup", { within: 5 });
  await game.rest();
  assert.equal(await game.visible("Backdrop"), false);
  await game.checkBalance();
});

test("a mega win skipped still leads to the ring", async (t) => {
  const game = await start(t);
  shape(game, (answer) => {
    twoSpinRing(answer);
    answer.payload.winAmount = 40;
  });
  await spin(game, "one line");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.tap("megaWin_Disable");
  await game.untilVisible("BonusStartPopup", { within: 1 });
  await game.untilVisible("BonusWonPopup", { within: 15 });
  await game.rest();
  await game.checkBalance();
});

test("the mega and the scatter popup click as they open, and close without a sound by their time or by a tap", async (t) => {
  const game = await start(t);
  const clicks = (from) => game.sounds.slice(from).filter(({ clip }) => clip === "click").length;
  const cases = [
    ["a mega win", "one line", (answer) => (answer.payload.winAmount = 30), "time"],
    ["a mega win", "one line", (answer) => (answer.payload.winAmount = 30), "tap"],
    ["a scatter win", "loss", (answer) => (answer.scatter.amount = 3), "time"],
  ];
  for (const [win, outcome, edit, closing] of cases) {
    shape(game, edit);
    await spin(game, outcome);
    let from = game.sounds.length;
    await game.until(async () => (await game.visible("WinPopup")) || ((from = game.sounds.length), false), {
      within: 10,
    });
    assert.equal(clicks(from), 1, `${win} opens`);
    from = game.sounds.length;
    if (closing === "tap") await game.tap("megaWin_Disable");
    else await game.untilHidden("WinPopup", { within: 3 });
    await game.frames(1);
    assert.equal(clicks(from), 0, `${win} closed by its ${closing}`);
    await game.rest();
  }
  await game.checkBalance();
});

test("a jelly scatter's popup holds the round 2.3 s", async (t) => {
  const game = await start(t);
  const [before, stake] = (await texts(game, "Balance", "TotalBet")).map(Number);
  await spin(game, "scatter");
  await game.untilVisible("WinPopup", { within: 10 });
  assert.equal((await game.node("WinPopup/Card/Tier")).sprite, "tier/scatter");
  near(await game.timeUntil(() => game.tappable("Spin")), 2.3, 0.15);
  // The win shown is the spin's, all that the jellies paid.
  const [after, win] = (await texts(game, "Balance", "Win")).map(Number);
  assert.ok(win > 0 && Math.abs(after - before + stake - win) < 1e-6, `a win of ${win} took the balance to ${after}`);
  await game.checkBalance();
});

test("auto spin: a stop before its first result does nothing; a ring pauses it and it goes on 2 s after", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { delay: 1500, times: 1 });
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.step(0.3);
  await game.tap("AutoSpinStop");
  assert.equal(await game.visible("AutoSpinStop"), true);
  // Neither pair of bet buttons changes the bet while auto spin runs.
  await game.tap("LinePlus");
  await game.tap("TotalBet/BetMinus");
  assert.deepEqual(await texts(game, "LineBet", "TotalBet"), ["0.1", "2.000"]);
  await game.until(() => spins(game).length >= 2, { within: 10 });

  shape(game, twoSpinRing);
  game.server.force("loss");
  const asked = spins(game).length;
  await game.untilVisible("BonusWonPopup", { within: 20 });
  assert.equal(spins(game).length, asked + 1);
  await game.untilHidden("BonusWonPopup", { within: 3 });
  // The next spin starts 2 s later, and asks once its five reels turn.
  near(await game.timeUntil(() => spins(game).length > asked + 1), 2.5, 0.1);
  await game.tap("AutoSpinStop");
  await game.rest();
  assert.equal(await game.visible("AutoSpin"), true);
  await game.checkBalance();
});

test("a ring whose stop or symbols cannot be played ends the round with the server's balance", async (t) => {
  const game = await start(t);
  shape(game, (answer) => {
    twoSpinRing(answer);
    answer.bonus.result.innerElements = [
      [1, 2, 9],
      [0, 0, 0],
    ];
  });
  await spin(game, "loss");
  await game.rest();
  assert.equal(await game.visible("BonusStartPopup"), false);
  game.takeFaults();
  await game.checkBalance();
});

test("the music switch silences the base music only; the sound switch spares the losing sound and the spin click", async (t) => {
  const game = await start(t);
  const heard = async (clip) => (await game.playing()).find((sound) => sound.clip === clip)?.volume;
  near(await heard("music"), 0.6, 0.01);
  await game.tapThrough("MenuOpen", "Menu/Settings", "Music_Button");
  assert.equal(await heard("music"), 0);
  assert.equal(await game.visible("Music_Button/Off"), true);
  await game.tapThrough("Sound_Button", "SettingsPopup/Close", "MenuClose");

  shape(game, twoSpinRing);
  await spin(game, "loss");
  await game.untilVisible("BonusGame", { within: 10 });
  near(await heard("bonus-music"), 0.6, 0.01);
  await game.rest();
  assert.equal(await heard("music"), 0);

  // A win without lines sounds the loss, which the sound switch leaves heard.
  await spin(game, "win without lines");
  assert.equal(await heard("spin"), 1);
  await game.until(async () => (await heard("lose")) > 0, { within: 10 });
  await game.rest();

  await game.tapThrough("MenuOpen", "Menu/Settings");
  await game.drag("SettingsPopup/SoundSlider", { x: -600 });
  await game.tapThrough("SettingsPopup/Close", "MenuClose");
  await spin(game, "win without lines");
  await game.until(async () => (await game.playing()).some(({ clip }) => clip === "lose"), { within: 10 });
  assert.equal(await heard("lose"), 0);
  await game.rest();
});

test("a line win is heard at the sound slider's level, and the sound switch silences it", async (t) => {
  const game = await start(t);
  const wins = () => game.sounds.filter(({ clip }) => clip === "win").map(({ volume }) => volume);
  await game.tapThrough("MenuOpen", "Menu/Settings");
  await game.drag("SettingsPopup/SoundSlider", { x: -40 });
  const level = (await game.node("SettingsPopup/SoundSlider")).value;
  assert.ok(level > 0.1 && level < 0.95, `the slider at ${level}`);
  await game.tapThrough("SettingsPopup/Close", "MenuClose");
  await spin(game, "one line");
  await game.until(() => wins().length === 1, { within: 10 });
  near(wins()[0], level, 0.01);
  await game.rest();
  await game.tapThrough("MenuOpen", "Menu/Settings", "Sound_Button", "SettingsPopup/Close", "MenuClose");
  await spin(game, "one line");
  await game.until(() => wins().length === 2, { within: 10 });
  assert.equal(wins()[1], 0);
  await game.rest();
  await game.checkBalance();
});

test("the reels' stop sounds as the spin buttons, and is heard with the sound switched off", async (t) => {
  const game = await start(t);
  const stopHeard = async () => {
    game.server.fault("SPIN", { delay: 300, times: 1 });
    await spin(game, "loss");
    await game.step(0.2);
    const clips = await clipsOf(game, async () => {
      await game.tap("Stop");
      await game.frames(1);
    });
    const volume = (await game.playing()).find(({ clip }) => clip === "spin")?.volume;
    await game.rest();
    return [clips, volume];
  };
  assert.deepEqual(await stopHeard(), [["spin"], 1]);
  await game.tapThrough("MenuOpen", "Menu/Settings", "Sound_Button", "SettingsPopup/Close", "MenuClose");
  assert.deepEqual(await stopHeard(), [["spin"], 1]);
  await game.checkBalance();
});

test("the reels run on 0.5 s after the answer and stop 0.2 s apart; the stop button and turbo stop them together", async (t) => {
  const game = await start(t);
  const turning = async (reel) => (await game.node(`Window/Reel${reel}`)).position.y > 400;
  /** When each reel stops, from the moment the answer comes. */
  const stops = async (press = async () => {}) => {
    const sent = spins(game).length;
    await spin(game, "loss");
    await game.until(() => spins(game).length > sent);
    const answered = game.time;
    await press();
    const times = [];
    for (let reel = 0; reel < 5; reel++) {
      await game.until(async () => !(await turning(reel)), { within: 3 });
      times.push(game.time - answered);
    }
    await game.rest();
    return times;
  };
  const spread = (times) => times.at(-1) - times[0];

  const unhurried = await stops();
  near(unhurried[0], 0.5, 0.08);
  near(spread(unhurried), 0.8, 0.08);
  // Pressed at once, the stop ends the run-on at its first 0.1 s, and the reels follow one frame apart.
  const pressed = await stops(() => game.tap("Stop"));
  near(pressed[0], 0.1, 0.08);
  assert.ok(spread(pressed) < 0.12, `the pressed reels stop over ${spread(pressed).toFixed(2)} s`);
  await game.tap("Turbo");
  const turbo = await stops();
  near(turbo[0], 0, 0.06);
  assert.ok(spread(turbo) < 0.12, `the reels in turbo stop over ${spread(turbo).toFixed(2)} s`);
  await game.checkBalance();
});

test("the back key's quit popup puts the paytable away; pressed again it closes the quit popup", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.back();
  await game.step(0.1);
  assert.deepEqual([await game.visible("QuitPopup"), await game.visible("PaytablePopup")], [true, false]);
  await game.step(0.4);
  await game.back();
  await game.step(0.1);
  assert.deepEqual([await game.visible("QuitPopup"), await game.visible("Backdrop")], [false, false]);
});

test("ExitUser and other ids change nothing; the quit confirmation leaves without the link's popup", async (t) => {
  const game = await start(t);
  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  game.server.push("result", JSON.stringify({ id: "somethingElse", player: { balance: 5 } }));
  await game.step(3);
  assert.equal(await game.visible("DisconnectPopup"), false);
  assert.equal(await game.text("Balance/Value"), "1000.000");
  await spin(game, "one line");
  await game.rest();
  await game.checkBalance();

  await game.back();
  await game.tap("QuitPopup/Yes");
  await game.step(0.3);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.untilLeft();
});

test("a socket state of true is logged; one of false and a pushed balance are not", async (t) => {
  await checkNoticesLog(await start(t), ["my state is true"]);
});

test("the menu's items slide out over 0.3 s, and back as long", async (t) => {
  const game = await start(t);
  await game.rest();
  const height = async () => (await game.node("Menu/Items/Settings")).position.y;
  await game.tap("MenuOpen");
  const out = [await height()];
  await game.step(0.15);
  out.push(await height());
  await game.step(0.2);
  out.push(await height());
  assert.ok(out[0] < out[1] && out[1] < out[2], out.join(" "));
  near(out[2], 360, 0.01);
  // Above the menu button, on the screen.
  assert.equal(await game.tappable("Menu/Settings"), true);
  await game.tap("MenuClose");
  await game.step(0.15);
  assert.ok((await height()) > 0.01, "still on its way back");
  await game.step(0.2);
  near(await height(), 0, 0.01);
});

test("a reported size is logged as it is read, and each match of the scaler as it starts to move; a bad one only warns", async (t) => {
  await checkSizeLog(await start(t), {
    match: (value, line) => assert.ok(value > 0 && value < 1, line),
    warns: true,
  });
});

test("an upright size moves the scaler's match from the height to its new value over 0.2 s, slow at both ends", async (t) => {
  const game = await start(t);
  await game.step(1);
  // The canvas scale is the window's two fits to the reference, weighted by the match.
  const [width, height] = [1560 / 1920, 720 / 1080];
  const match = async () => Math.log((await game.node("OC")).scale.x / width) / Math.log(height / width);
  await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
  await game.until(async () => (await stageTurn(game)) !== 0, { every: 0, within: 1 });
  const began = game.time - 1 / 60;
  // In-out-quad from 1 to about 0.427: an eighth of the way at a quarter of the time, half at half.
  const to = Math.log(1 / 0.5625) / Math.log(2340 / 1080 / 0.5625);
  for (const [at, share] of [
    [0.05, 0.125],
    [0.1, 0.5],
    [0.25, 1],
  ]) {
    await game.step(began + at - game.time);
    near(await match(), 1 + (to - 1) * share, 0.005);
  }
});

test("a fruit that pays nothing for five starts its gold lines with the break of the four", async (t) => {
  const game = await start(t, { init: (init) => (init.uiData.paylines.symbols[0].multiplier = [0, 20, 5]) });
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  const apple = await game.node("Fruits/Pays0/Text");
  assert.equal(apple.markup, "<color=#F8D229>\n4x - 20x</color><color=#F8D229>\n3x - 5x</color>");
});

test("a balance of just the stake spins without the reels' loop; one above it hears the loop", async (t) => {
  for (const [balance, heard] of [
    [2, false],
    [2.001, true],
  ]) {
    const game = await start(t, { balance });
    const clips = await clipsOf(game, async () => {
      await spin(game, "loss");
      await game.step(0.5);
    });
    assert.equal(clips.includes("spin-loop"), heard, `a balance of ${balance}: ${clips}`);
    await game.rest();
    assert.equal(game.server.requests.filter(({ type }) => type === "SPIN").length, 1);
    await game.checkBalance();
  }
});

describe("the stake that the balance and the wins are measured by", () => {
  test("is the twenty lines shown until the bet is stepped, and then the line bet on each of the server's lines", async (t) => {
    // Twenty-five lines from the server: the bar still shows twenty.
    const game = await start(t, { init: (init) => init.gameData.lines.push(...init.gameData.lines.slice(0, 5)) });
    assert.deepEqual(await texts(game, "LineBet", "TotalBet"), ["0.1", "2.000"]);
    const megaAt = async (amount) => {
      shape(game, (answer) => (answer.payload.winAmount = amount));
      await spin(game, "one line");
      const opened = await game.untilVisible("WinPopup", { within: 8 }).then(
        () => true,
        () => false,
      );
      await game.rest();
      return opened;
    };
    assert.equal(await megaAt(30), true, "fifteen times the total bet shown");
    await game.tap("TotalBet/BetPlus");
    await game.tap("TotalBet/BetMinus");
    assert.deepEqual(await texts(game, "LineBet", "TotalBet"), ["0.1", "2.000"]);
    assert.deepEqual([await megaAt(37.49), await megaAt(37.5)], [false, true], "fifteen times 0.1 on 25 lines");

    const sent = spins(game).length;
    game.server.syncBalance(2.2);
    await game.untilVisible("LowBalancePopup", { within: 1 });
    await game.tap("LowBalancePopup/Ok");
    await game.tap("Spin");
    await game.untilVisible("LowBalancePopup", { within: 1 });
    assert.equal(spins(game).length, sent, "a balance of 2.2 does not cover 2.5");
  });
});

test("the low balance and the link's popups open over what is open and put nothing away", async (t) => {
  await checkNothingGivesWay(await start(t), await start(t, { balance: 0.01 }));
});

test("a scatter's popup comes first and a mega win's 2.3 s after it, counting in three decimals", async (t) => {
  const game = await start(t);
  shape(game, (answer) => {
    answer.scatter.amount = 3;
    answer.payload.winAmount = 40;
  });
  await spin(game, "one line");
  await game.untilVisible("WinPopup", { within: 10 });
  const first = game.time;
  assert.equal((await game.node("WinPopup/Card/Tier")).sprite, "tier/scatter");
  await game.untilHidden("WinPopup", { within: 3 });
  await game.untilVisible("WinPopup", { within: 3 });
  near(game.time - first, 2.3, 0.1);
  assert.equal((await game.node("WinPopup/Card/Tier")).sprite, "tier/mega");
  await game.step(0.5);
  const counted = await game.text("WinPopup/Card/Plate/Amount");
  assert.match(counted, /^\d+\.\d{3}$/);
  assert.ok(Number(counted) > 0 && Number(counted) < 40, counted);
  await game.rest();
  await game.checkBalance();
});

test("auto spin rests 0.5 s after a spin that won nothing and 2 s after a win, with no stop button", async (t) => {
  const game = await start(t);
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => spins(game).length >= 1, { within: 5 });
  assert.equal(await game.visible("Stop"), false);
  const asked = [];
  for (const outcome of ["loss", "one line", "loss"]) {
    const sent = spins(game).length;
    game.server.force(outcome);
    await game.until(() => spins(game).length > sent, { within: 10 });
    asked.push(game.time);
  }
  // A win's round is as long as a loss's, but for its rest.
  near(asked[2] - asked[1] - (asked[1] - asked[0]), 1.5, 0.1);
  await game.tap("AutoSpinStop");
  await game.rest();
});

test("the ring holds each spin's win 3 s, and its won popup comes 0.2 s after for 2 s, with the fanfare over its music", async (t) => {
  const game = await start(t);
  shape(game, twoSpinRing);
  await spin(game, "loss");
  await game.untilVisible("BonusGame", { within: 10 });
  await game.until(async () => (await game.text(ring("SpinWin"))) === "5", { within: 3 });
  const shown = game.time;
  const stop = await litKind(game);
  await game.until(async () => (await litKind(game)) !== stop, { within: 5 });
  near(game.time - shown, 3, 0.08);
  await game.until(async () => (await game.text(ring("SpinWin"))) === "2.5", { within: 6 });
  const last = game.time;
  const before = game.sounds.length;
  await game.untilVisible("BonusWonPopup", { within: 5 });
  near(game.time - last, 3.2, 0.08);
  const won = game.time;
  assert.deepEqual(game.sounds.slice(before).filter(({ clip }) => clip === "fanfare").length, 1);
  const playing = async () => (await game.playing()).map(({ clip }) => clip);
  assert.ok((await playing()).includes("bonus-music"));
  await game.untilHidden("BonusWonPopup", { within: 3 });
  near(game.time - won, 2, 0.08);
  await game.frames(1);
  const after = await playing();
  assert.ok(after.includes("music") && !after.includes("bonus-music"), after.join());
  await game.rest();
  await game.checkBalance();
});

test("the host's focus message alone closes the link after 60 s away, and a return at 59 s keeps it", async (t) => {
  const game = await start(t);
  // The window's own focus is not the host's message.
  await game.focus(false);
  await game.step(61);
  await game.focus(true);
  await game.step(1);
  assert.equal(await game.visible("DisconnectPopup"), false);
  const away = (hidden) => game.member("UIManager", "OnFocusChanged", hidden ? "0" : "1");
  await away(true);
  await game.step(59.2);
  await away(false);
  await game.step(2);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await away(true);
  const from = game.log.length;
  near(await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 65 }), 60.5, 0.6);
  assert.ok(game.log.slice(from).some(({ text }) => text === "[SOCKET] Background timeout — closing connection"));
});

test("a panel of the menu clicks once as it opens and once as it closes; the ring's start panel opens and goes by its time in silence", async (t) => {
  const game = await start(t);
  const clicks = async (what) => {
    const from = game.sounds.length;
    await what();
    await game.frames(2);
    return game.sounds.slice(from).filter(({ clip }) => clip === "click").length;
  };
  await game.tap("MenuOpen");
  await game.step(0.5);
  const heard = [];
  for (const [item, panel] of [
    ["Rules", "RulesPopup"],
    ["Paytable", "PaytablePopup"],
    ["Settings", "SettingsPopup"],
  ])
    heard.push([item, await clicks(() => game.tap(`Menu/${item}`)), await clicks(() => game.tap(`${panel}/Close`))]);
  assert.deepEqual(heard, [
    ["Rules", 1, 1],
    ["Paytable", 1, 1],
    ["Settings", 1, 1],
  ]);
  // The paytable is put away in silence; the quit popup opens with its click.
  await game.tap("Menu/Paytable");
  assert.equal(await clicks(() => game.back()), 1);
  await game.step(0.5);
  await game.back();
  await game.tap("MenuClose");
  await game.rest();
  for (const [how, press, expected] of [
    ["by its time", () => game.step(1.9), 0],
    ["by its button", () => game.tap("m_Start_Bonus_Button"), 1],
  ]) {
    shape(game, twoSpinRing);
    await spin(game, "loss");
    assert.equal(await clicks(() => game.untilVisible("BonusStartPopup", { within: 10 })), 0, "the start panel opens");
    await game.step(0.2);
    const started = async () => {
      await press();
      await game.untilHidden("BonusStartPopup", { within: 1 });
    };
    assert.equal(await clicks(started), expected, how);
    await game.rest();
  }
  await game.checkBalance();
});

test("the link's popup that closes over the paytable takes the backdrop; the exit button's quit then stacks on the paytable and closes alone", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  const answer = game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 10 });
  assert.equal(await game.visible("Backdrop"), true);
  answer();
  await game.untilHidden("ReconnectPopup", { within: 6 });
  await game.step(0.1);
  assert.deepEqual([await game.visible("PaytablePopup"), await game.visible("Backdrop")], [true, false]);
  // Bare, the paytable leaves the exit button to the pointer: its quit confirmation comes over the paytable.
  await game.tap("GameExit_Button");
  await game.untilVisible("QuitPopup");
  assert.deepEqual([await game.visible("PaytablePopup"), await game.visible("Backdrop")], [true, true]);
  await game.tap("QuitPopup/No");
  await game.step(0.1);
  assert.deepEqual(
    [await game.visible("QuitPopup"), await game.visible("PaytablePopup"), await game.visible("Backdrop")],
    [false, true, true],
    "the quit confirmation closes alone, and leaves the paytable its backdrop",
  );
  await game.tap("PaytablePopup/Close");
  await game.step(0.1);
  assert.deepEqual([await game.visible("PaytablePopup"), await game.visible("Backdrop")], [false, false]);
});

test("a link given up clicks as the reconnection popup opens and as the disconnection popup comes over it", async (t) => {
  await checkLostLinkClicksTwice(await start(t), t);
});

describe("the ring's spins and the round's last steps", () => {
  /** The ring item whose light is on, or null. */
  async function litItem(game) {
    for (let item = 0; item < 20; item++) if (await game.visible(`BonusGame/Ring/Item${item}/Selector`)) return item;
    return null;
  }
  const restTimes = (heights) =>
    heights.map((ys) => {
      let last = ys.length - 1;
      while (last > 0 && Math.abs(ys[last - 1] - ys.at(-1)) < 0.01) last--;
      return last / 60;
    });

  test("its lights blink every 0.2 s; the light runs back round the ring while the inner reels stop 0.2 s apart", async (t) => {
    const game = await start(t);
    shape(game, twoSpinRing);
    await spin(game, "loss");
    await game.untilVisible("BonusGame", { within: 10 });
    const flips = [];
    let on = await game.visible("BonusGame/Ring/Lighting");
    for (let frame = 0; frame < 60; frame++, await game.frames(1))
      if ((await game.visible("BonusGame/Ring/Lighting")) !== on) ((on = !on), flips.push(game.time));
    assert.ok(flips.length >= 4, `${flips.length} flips`);
    for (let flip = 1; flip < flips.length; flip++) near(flips[flip] - flips[flip - 1], 0.2, 0.02);

    await game.until(async () => (await litItem(game)) !== null, { within: 3, every: 1 / 60 });
    const lit = [];
    const heights = [[], [], []];
    const reelSound = [];
    for (let frame = 0; frame < 100; frame++, await game.frames(1)) {
      lit.push(await litItem(game));
      for (let reel = 0; reel < 3; reel++)
        heights[reel].push((await game.node(`BonusGame/Ring/Window/Reel${reel}`)).position.y);
      reelSound.push((await game.playing()).some(({ clip }) => clip === "spin-loop"));
    }
    // From each item to the one before it, round past the first to the last.
    const visited = lit.filter((item, at) => item !== null && item !== lit[at - 1]).slice(0, 12);
    assert.deepEqual(
      visited.slice(1),
      visited.slice(0, -1).map((item) => (item + 19) % 20),
    );
    const rest = restTimes(heights);
    for (let reel = 1; reel < 3; reel++) near(rest[reel] - rest[reel - 1], 0.2, 0.02);
    assert.equal(reelSound[0], true);

    // The light's stop ends the reels' sound, lights the inner symbols and shows the spin's win.
    await game.until(async () => (await game.text(ring("SpinWin"))) === "5", { within: 3, every: 1 / 60 });
    assert.equal(
      (await game.playing()).some(({ clip }) => clip === "spin-loop"),
      false,
    );
    await game.step(0.3);
    const cell = () => game.node("BonusGame/Ring/Window/Reel0/Cell0/Symbol");
    assert.ok((await cell()).frame > 0);
    // The next spin puts them out as it starts.
    await game.until(async () => ![3, null].includes(await litItem(game)), { within: 4 });
    assert.equal((await cell()).frame, 0);
    await game.untilVisible("BonusWonPopup", { within: 10 });
    await game.untilHidden("BonusWonPopup", { within: 3 });
    await game.frames(1);
    assert.equal(await litItem(game), null);
    await game.rest();
  });

  test("auto spin stopped before it goes on after the ring stays stopped, with the controls back", async (t) => {
    const game = await start(t);
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => spins(game).length >= 1, { within: 10 });
    shape(game, twoSpinRing);
    await game.untilVisible("BonusWonPopup", { within: 30 });
    await game.untilHidden("BonusWonPopup", { within: 3 });
    const asked = spins(game).length;
    await game.step(0.5);
    await game.tap("AutoSpinStop");
    await game.step(3);
    assert.deepEqual(
      [spins(game).length, await game.tappable("Spin"), await game.visible("AutoSpin")],
      [asked, true, true],
    );
    await game.checkBalance();
  });

  test("a line win lights 0.3 s after the stops, as the last reel lands, and the host's away mutes the music", async (t) => {
    const game = await start(t);
    await spin(game, "one line");
    await game.until(() => spins(game).length === 1);
    // The hold's 0.5 s, four gaps and the last of 0.2 s, then 0.3 s.
    near(await game.timeUntil(async () => (await litCells(game)).length > 0, { within: 5 }), 1.8, 0.05);
    await game.rest();
    const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume ?? 0;
    await game.member("UIManager", "OnFocusChanged", "0");
    await game.step(0.2);
    assert.equal(await music(), 0);
    await game.member("UIManager", "OnFocusChanged", "1");
    await game.step(0.2);
    near(await music(), 0.6, 0.01);
  });
});

describe("the bet buttons through a round, the ring's first light and the symbols that light on their own", () => {
  test("the bet buttons stay live through a round: a step changes the bet in a spin of the player's, nothing in auto spin", async (t) => {
    const game = await start(t);
    const live = async () =>
      Promise.all(["TotalBet/BetPlus", "LinePlus"].map(async (name) => (await game.node(name)).interactable));
    game.server.fault("SPIN", { delay: 1000, times: 1 });
    await spin(game, "loss");
    await game.step(0.6);
    assert.deepEqual(await live(), [true, true]);
    await game.tap("TotalBet/BetPlus");
    assert.equal(await game.text("TotalBet/Value"), "4.000");
    await game.rest();

    for (let round = 0; round < 3; round++) game.server.force("loss");
    await game.tap("AutoSpin");
    await game.step(1.5);
    assert.deepEqual(await live(), [true, true]);
    const from = game.sounds.length;
    await game.tap("TotalBet/BetPlus");
    await game.tap("LinePlus");
    assert.deepEqual(await texts(game, "LineBet", "TotalBet"), ["0.2", "4.000"]);
    assert.deepEqual(game.sounds.slice(from), []);

    // After a ring, auto spin waits 2 s to go on, its stop button up: a step still does nothing.
    shape(game, twoSpinRing);
    game.server.force("loss");
    await game.untilVisible("BonusWonPopup", { within: 20 });
    await game.untilHidden("BonusWonPopup", { within: 3 });
    await game.step(0.5);
    await game.tap("TotalBet/BetPlus");
    assert.equal(await game.text("TotalBet/Value"), "4.000");
    await game.until(async () => (await game.visible("AutoSpinStop")) && spins(game).length > 0, { within: 3 });
    await game.tap("AutoSpinStop");
    await game.rest();
    await game.checkBalance();
  });

  test("the ring's light sets off 0.4 s after the ring shows", async (t) => {
    const game = await start(t);
    shape(game, twoSpinRing);
    await spin(game, "loss");
    await game.untilVisible("BonusGame", { within: 10, every: 1 / 60 });
    const shown = game.time;
    await game.until(async () => (await litKind(game)) !== null, { within: 3, every: 1 / 60 });
    near(game.time - shown, 0.4, 0.03);
    await game.rest();
  });

  test("a paying jelly scatter's symbols play their frames", async (t) => {
    const game = await start(t);
    let matrix;
    shape(game, (answer) => (matrix = answer.matrix));
    await spin(game, "scatter");
    await game.untilVisible("WinPopup", { within: 10 });
    const jellies = [];
    for (let row = 0; row < 3; row++)
      for (let reel = 0; reel < 5; reel++) if (matrix[row][reel] === "11") jellies.push([reel, row]);
    assert.ok(jellies.length >= 3);
    const frames = async () => Promise.all(jellies.map(async ([reel, row]) => (await cell(game, reel, row)).frame));
    const first = await frames();
    await game.step(0.3);
    const later = await frames();
    assert.ok(
      later.every((frame, index) => frame !== first[index]),
      `${first} then ${later}`,
    );
    await game.rest();
  });
});

test("a mega win closes 2 s after it opened in real time, across a sleep", async (t) => {
  const game = await start(t);
  await spin(game, "mega win");
  await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
  const opened = game.time;
  await game.step(0.5);
  await game.suspend(1);
  await game.untilHidden("WinPopup", { within: 5, every: 1 / 60 });
  near(game.time - opened, 2, 0.05);
  await game.rest();
  await game.checkBalance();
});

test("a second hand-off closes the first link before it opens its own, and sets nothing up again: the bet stays", async (t) => {
  const game = await start(t);
  await game.tap("TotalBet/BetPlus");
  const { sockets } = await game.statistics();
  await game.handOffAgain();
  await game.until(() => game.server.received("connect /playground").length === 2, { within: 3 });
  await game.step(1);
  assert.equal((await game.statistics()).sockets, sockets, "one link for the game, as before");
  assert.equal(game.entered.length, 1);
  assert.deepEqual(await texts(game, "LineBet", "TotalBet"), ["0.2", "4.000"]);
  await spin(game, "loss");
  await game.rest();
  assert.deepEqual(spins(game), ['{"type":"SPIN","payload":{"betIndex":1}}']);
  await game.checkBalance();
});

test("unanswered pings: the reconnection popup 6 s after the first, the disconnection popup at 10 s, and no ping after", async (t) => {
  const game = await start(t);
  const pings = () => game.server.received("ping").length;
  game.server.fault("game:ping", { silence: true });
  const before = pings();
  await game.until(() => pings() > before, { within: 3, every: 1 / 60 });
  const first = game.time;
  await game.untilVisible("ReconnectPopup", { within: 10, every: 1 / 60 });
  near(game.time - first, 6, 0.1);
  await game.untilVisible("DisconnectPopup", { within: 10, every: 1 / 60 });
  near(game.time - first, 10, 0.1);
  const sent = pings();
  await game.step(5);
  assert.equal(pings(), sent);
  game.takeFaults();
});

test("the ring started by its button hears its music begin again as the timed start comes 2 s after the panel", async (t) => {
  const game = await start(t);
  shape(game, twoSpinRing);
  await spin(game, "loss");
  await game.untilVisible("BonusStartPopup", { within: 10 });
  const shown = game.time;
  await game.step(0.5);
  await game.tap("m_Start_Bonus_Button");
  const music = async () => (await game.playing()).find(({ clip }) => clip === "bonus-music");
  await game.step(shown + 1.9 - game.time);
  const early = (await music()).at;
  assert.ok(early > 1.2, `${early} into the music`);
  await game.step(0.2);
  const again = (await music()).at;
  assert.ok(again < 0.2, `${again}: it begins again`);
  await game.untilVisible("BonusWonPopup", { within: 15 });
  await game.rest();
  await game.checkBalance();
});

describe("a second ring, the turbo button and auto spin out of balance", () => {
  test("a second ring starts again with its one life, no light on and its own total", async (t) => {
    const game = await start(t);
    shape(game, twoSpinRing);
    await spin(game, "loss");
    await game.untilVisible("BonusWonPopup", { within: 20 });
    await game.rest();
    shape(game, (answer) => {
      twoSpinRing(answer);
      Object.assign(answer.bonus, { amount: 0.25 });
      Object.assign(answer.bonus.result, { outerElement: [2], innerElements: [[2, 2, 1]], winAmount: [0.25] });
    });
    await spin(game, "loss");
    // The balance after the ring shows as its panel opens, before the ring has paid.
    await game.untilVisible("BonusStartPopup", { within: 10 });
    await game.checkBalance();
    await game.untilVisible("BonusGame", { within: 3 });
    assert.equal(await game.text(ring("TotalWin")), "0.25");
    assert.equal(await litKind(game), null);
    await game.step(0.45);
    assert.equal(await game.text(ring("Lives")), "1");
    await game.until(async () => (await game.text(ring("SpinWin"))) === "0.25", { within: 3 });
    assert.equal(await litKind(game), 2);
    await game.rest();
    await game.checkBalance();
  });

  test("the inner reels' symbols play their frames once stopped, and stop them as the next spin sets off", async (t) => {
    const game = await start(t);
    shape(game, twoSpinRing);
    await spin(game, "loss");
    await game.untilVisible("BonusGame", { within: 10 });
    const frames = async () =>
      Promise.all(
        [0, 1, 2].map(async (reel) => (await game.node(`BonusGame/Ring/Window/Reel${reel}/Cell0/Symbol`)).frame),
      );
    await game.until(async () => (await game.text(ring("SpinWin"))) === "5", { within: 3 });
    const moving = async () => {
      const before = await frames();
      await game.step(0.1);
      return (await frames()).some((frame, reel) => frame !== before[reel]);
    };
    assert.equal(await moving(), true);
    await game.step(2.9);
    // The next spin's light has set off; its symbols hold still until the reels stop again.
    assert.equal(await moving(), false);
    await game.rest();
  });

  test("a scatter that comes with a ring: the ring's panel 2.3 s after the scatter's popup", async (t) => {
    const game = await start(t);
    shape(game, (answer) => {
      twoSpinRing(answer);
      answer.scatter.amount = 3;
      answer.payload.winAmount = 3;
    });
    await spin(game, "loss");
    await game.untilVisible("WinPopup", { within: 10 });
    near(await timeToShow(game, "BonusStartPopup"), 2.3, 0.1);
    await game.rest();
    await game.checkBalance();
  });

  test("turbo lights its icon white and flickers; off again it is grey and still", async (t) => {
    const game = await start(t);
    const icon = async () => {
      const { color, frame } = await game.node("Turbo/Icon");
      return { color, frame };
    };
    // 0.86 of white.
    assert.deepEqual(await icon(), { color: "#dbdbdbff", frame: -1 });
    await game.tap("Turbo");
    await game.step(0.5);
    const on = await icon();
    assert.equal(on.color, "#ffffffff");
    assert.ok(on.frame >= 0, `frame ${on.frame}`);
    await game.tap("Turbo");
    assert.deepEqual(await icon(), { color: "#dbdbdbff", frame: -1 });
  });

  test("a win's figure goes back to naught as the next spin is pressed", async (t) => {
    const game = await start(t);
    await spin(game, "one line");
    await game.rest();
    assert.notEqual(await game.text("Win/Value"), "0.000");
    game.server.fault("SPIN", { delay: 1000, times: 1 });
    await spin(game, "loss");
    assert.equal(await game.text("Win/Value"), "0.000");
    await game.rest();
  });

  test("auto spin that spends the balance below the stake stops, gives the auto button back and tells of it", async (t) => {
    const game = await start(t, { balance: 3 });
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.untilVisible("LowBalancePopup", { within: 10 });
    assert.equal(spins(game).length, 1);
    await game.tap("LowBalancePopup/Ok");
    await game.rest();
    assert.deepEqual([await game.visible("AutoSpin"), await game.visible("AutoSpinStop")], [true, false]);
    assert.equal(await game.tappable("Spin"), true);
  });
});

test("opened in an upright window the game fits and turns itself as its scene starts, before the platform says a size", async (t) => {
  const game = await launch(t, "SL_BUXA", { size: PORTRAIT, ready: false });
  const lines = game.log.map(({ text }) => text);
  const matched = lines.findIndex((text) => text.startsWith("matchWidthOrHeight set to: "));
  const told = lines.findIndex((text) => text.includes("Applying orientation change to active game"));
  assert.ok(matched >= 0 && (told < 0 || matched < told), `matched at line ${matched}, told at line ${told}`);
  // The platform's own size would turn it only after a 0.2 s wait; by then it stands turned already.
  const toldAt = told < 0 ? Infinity : game.log[told].time;
  assert.ok(game.time < toldAt + 0.2, `${game.time} is past the platform's wait`);
  assert.equal((await game.node("OC/Stage")).rotation, -90);
});

test("pointing at a line's number draws that line alone through its rows; pointing away takes it off", async (t) => {
  const game = await start(t);
  const { lines } = rules.init({ player: {} }).gameData;
  const drawn = async () =>
    ((await game.tree("Reels/Lines"))[0]?.children ?? []).map(({ name, points }) => ({
      name,
      rows: points.map(({ y }) => 1 - Math.round(y / 222)),
    }));
  await game.hover("LineButtons/LineButton3");
  await game.frames(2);
  assert.deepEqual(await drawn(), [{ name: "Line3", rows: lines[2] }]);
  await game.hover("LineButtons/LineButton5");
  await game.frames(2);
  assert.deepEqual(await drawn(), [{ name: "Line5", rows: lines[4] }]);
  await game.hover("Spin");
  await game.frames(2);
  assert.deepEqual(await drawn(), []);
});

test("details: a symbol's frames each stay frames ÷ 24 ÷ its speed: the juice a twelfth of a second, the wild a twentieth", async (t) => {
  const game = await start(t);
  // The start grid's juice on the first reel and wild in the middle, both of 24 frames.
  const watched = [
    [0, 0, 1 / 12],
    [2, 1, 1 / 20],
  ];
  const changes = watched.map(() => []);
  const last = await Promise.all(watched.map(async ([reel, row]) => (await cell(game, reel, row)).frame));
  while (changes.some((times) => times.length < 8)) {
    await game.step(1 / 240);
    for (const [index, [reel, row]] of watched.entries()) {
      const { frame } = await cell(game, reel, row);
      if (frame !== last[index]) changes[index].push(game.time);
      last[index] = frame;
    }
  }
  for (const [index, [, , each]] of watched.entries())
    for (let change = 1; change < 8; change++) near(changes[index][change] - changes[index][change - 1], each, 0.01);
});

test("a square size from the platform turns the game a quarter as an upright one, and one a pixel wider stands it up", async (t) => {
  const game = await start(t);
  const turns = [];
  for (const size of ["1000,1000", "1001,1000", "1000,1001"]) {
    await game.member("OrientationChange", "SwitchDisplay", size);
    await game.step(0.5);
    turns.push(await stageTurn(game));
  }
  assert.deepEqual(turns, [-90, 0, -90]);
});

test("details: the win shows 0.3 s after the last reel's stop in turbo and after the stop button, 0.5 s otherwise", async (t) => {
  const game = await start(t);
  const win = () => game.text("Win/Value");
  /** From the answer to the moment the round's win is written. */
  const shown = async (hurry) => {
    const sent = spins(game).length;
    shape(game, (answer) => {
      answer.payload.winAmount = 1.25;
    });
    await spin(game, "one line");
    await game.until(() => spins(game).length > sent);
    const answered = game.time;
    await hurry();
    await game.until(async () => (await win()) === "1.250", { within: 5 });
    const took = game.time - answered;
    await game.rest();
    return took;
  };
  // The run-on of 0.5 s, five stops 0.2 s apart, and the rest of 0.3 s.
  near(await shown(async () => {}), 0.5 + 5 * 0.2 + 0.3, 0.1);
  // Stopped at the run-on's first 0.1 s, the reels set off one frame apart and the win follows 0.3 s later, while
  // the last one's landing of 0.5 s still runs.
  const frames = 5 / 60;
  near(await shown(() => game.tap("Stop")), 0.1 + frames + 0.3, 0.07);
  await game.tap("Turbo");
  near(await shown(async () => {}), frames + 0.3, 0.07);
});

describe("a loss's silence, the scatter's popup, the stop button and the ring after a mega win", () => {
  test("a spin that wins nothing sounds neither the win nor the loss", async (t) => {
    const game = await start(t);
    const clips = await clipsOf(game, async () => {
      await spin(game, "loss");
      await game.rest();
    });
    assert.deepEqual(
      clips.filter((clip) => clip === "win" || clip === "lose"),
      [],
    );
  });

  test("the scatter's popup counts to its amount in 1 s, and only its time closes it, at 2 s", async (t) => {
    const game = await start(t);
    shape(game, (answer) => {
      answer.scatter.amount = 3;
      answer.payload.winAmount = 3;
    });
    await spin(game, "loss");
    await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
    const opened = game.time;
    await game.step(0.3);
    await game.tap("megaWin_Disable");
    await game.step(0.75);
    assert.equal(await game.text("WinPopup/Card/Plate/Amount"), "3.000");
    await game.untilHidden("WinPopup", { within: 3, every: 1 / 60 });
    near(game.time - opened, 2, 0.05);
    await game.rest();
    await game.checkBalance();
  });

  test("the stop button stands through the run-on alone, and never in turbo", async (t) => {
    const game = await start(t);
    await spin(game, "loss");
    await game.until(() => spins(game).length === 1);
    const answered = game.time;
    assert.equal(await game.visible("Stop"), true);
    await game.until(async () => !(await game.visible("Stop")), { within: 2, every: 1 / 60 });
    near(game.time - answered, 0.5, 0.05);
    await game.rest();
    await game.tap("Turbo");
    game.server.fault("SPIN", { delay: 500, times: 1 });
    await spin(game, "loss");
    const seen = [];
    for (let frame = 0; frame < 60; frame++, await game.frames(1)) seen.push(await game.visible("Stop"));
    assert.ok(!seen.includes(true));
    await game.rest();
  });

  test("a mega win that opens the ring brings the ring's panel as the popup closes by its time", async (t) => {
    const game = await start(t);
    shape(game, (answer) => {
      twoSpinRing(answer);
      answer.payload.winAmount = 40;
    });
    await spin(game, "one line");
    await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
    near(await timeToShow(game, "BonusStartPopup"), 2, 0.1);
    await game.rest();
    await game.checkBalance();
  });

  test("the cocktails that open the ring hold still", async (t) => {
    const game = await start(t);
    let matrix;
    shape(game, (answer) => (matrix = answer.matrix));
    await spin(game, "ring");
    await game.untilVisible("BonusStartPopup", { within: 10 });
    const cocktails = [];
    for (let row = 0; row < 3; row++)
      for (let reel = 0; reel < 5; reel++) if (matrix[row][reel] === "9") cocktails.push([reel, row]);
    assert.ok(cocktails.length >= 3);
    const frames = async () => Promise.all(cocktails.map(async ([reel, row]) => (await cell(game, reel, row)).frame));
    const first = await frames();
    await game.step(0.4);
    assert.deepEqual(await frames(), first);
    await game.rest();
  });
});

test("the paytable opens again on its first page; the host's focus word is a loss of focus unless it is 1", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Paytable", "PaytablePopup/Next", "PaytablePopup/Next");
  await game.tapThrough("PaytablePopup/Close", "Menu/Paytable");
  await game.step(0.5);
  assert.equal(await game.visible("Fruits/Pays0"), true);
  assert.deepEqual(
    [(await game.node("PaytablePopup/Previous")).interactable, (await game.node("PaytablePopup/Next")).interactable],
    [false, true],
  );
  await game.tapThrough("PaytablePopup/Close", "MenuClose");

  const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume ?? 0;
  for (const [word, level] of [
    ["true", 0],
    ["1", 0.6],
  ]) {
    await game.member("UIManager", "OnFocusChanged", word);
    await game.step(0.2);
    assert.ok(Math.abs((await music()) - level) < 0.01, `${word}: ${await music()}`);
  }
});

test("details: a round that wins lines and opens the ring takes its lines off as the ring's first spin starts, for good", async (t) => {
  const game = await start(t);
  shape(game, twoSpinRing);
  await spin(game, "one line");
  const drawn = async () =>
    ((await game.tree("Reels/Lines"))[0]?.children ?? []).filter(({ visible }) => visible).length;
  await game.untilVisible("BonusStartPopup", { within: 10 });
  assert.equal(await drawn(), 1, "the won line is drawn under the start panel");
  await game.untilVisible("BonusGame", { within: 3 });
  await game.step(0.5);
  assert.equal(await drawn(), 0, "the ring's first spin has taken it off");
  await game.untilHidden("BonusWonPopup", { within: 20 });
  assert.equal(await drawn(), 0, "the base reels come back without it");
  await game.rest();
  await game.checkBalance();
});

test("details: a coconut on a won line stands still, and only the reels that the win covers play their frames", async (t) => {
  const game = await start(t);
  const line = rules.init({ player: { balance: 0 } }).gameData.lines[0];
  shape(game, (answer) => {
    answer.matrix = [0, 1, 2].map(() => ["5", "5", "5", "5", "5"]);
    answer.matrix[line[0]][0] = "10";
    answer.payload.winAmount = 1;
    answer.payload.wins = [{ line: 0, positions: [0, 1, 2], amount: 1 }];
  });
  await spin(game, "loss");
  await game.until(async () => (await cell(game, 1, line[1])).frame > 0, { within: 10 });
  const seen = line.map(() => new Set());
  for (let step = 0; step < 30; step++) {
    await game.step(1 / 30);
    for (const [reel, row] of line.entries()) seen[reel].add((await cell(game, reel, row)).frame);
  }
  assert.deepEqual(
    seen.map((frames) => frames.size > 1),
    [false, true, true, false, false],
  );
  assert.equal((await cell(game, 0, line[0])).scale.x, 1, "nor does it pulse");
  await game.rest();
  await game.checkBalance();
});

test("details: the ring writes its amounts plainly, keeps a spin's win up until the next stop, and a second door takes the life below naught", async (t) => {
  const game = await start(t);
  shape(game, (answer) => {
    answer.bonus = {
      isTriggered: true,
      amount: 1234567.25,
      result: {
        outerElement: [7, 7],
        innerElements: [
          [1, 2, 3],
          [0, 0, 0],
        ],
        winAmount: [0.3, 0],
      },
    };
  });
  await spin(game, "loss");
  await game.untilVisible("BonusGame", { within: 10 });
  assert.equal(await game.text(ring("TotalWin")), "1234567.25");
  await game.until(async () => (await game.text(ring("SpinWin"))) === "0.3", { within: 5 });
  assert.equal(await game.text(ring("Lives")), "0");
  await game.step(3.3);
  assert.deepEqual([await game.text(ring("SpinWin")), await game.text(ring("Lives"))], ["0.3", "0"]);
  await game.until(async () => (await game.text(ring("SpinWin"))) === "0", { within: 5 });
  assert.equal(await game.text(ring("Lives")), "-1");
  await game.untilVisible("BonusWonPopup", { within: 5 });
  await game.step(0.3);
  // The total as the server tells it, not the sum of the spins.
  assert.equal(await game.text("BonusWonPopup/Card/Amount"), "1234567.25");
  await game.rest();
  await game.checkBalance();
});

test("details: auto spin sets off with the spin buttons' sound; its stop, the bets and turbo click", async (t) => {
  const game = await start(t);
  const heard = async (act) => {
    const from = game.sounds.length;
    await act();
    await game.step(0.1);
    return game.sounds
      .slice(from)
      .map(({ clip }) => clip)
      .filter((clip) => clip !== "spin-loop");
  };
  for (const button of ["TotalBet/BetPlus", "TotalBet/BetMinus", "LinePlus", "LineMinus", "MaxBet", "Turbo", "Turbo"])
    assert.deepEqual(await heard(() => game.tap(button)), ["click"], button);
  await game.tap("TotalBet/BetPlus");
  game.server.force("loss");
  assert.deepEqual(await heard(() => game.tap("AutoSpin")), ["spin"]);
  await game.until(() => spins(game).length > 0, { within: 10 });
  await game.step(0.5);
  assert.deepEqual(await heard(() => game.tap("AutoSpinStop")), ["click"]);
  await game.rest();
  await game.checkBalance();
});

test("details: a second ring keeps the last ring's lives and spin win up until its own first spin writes them", async (t) => {
  const game = await start(t);
  shape(game, twoSpinRing);
  await spin(game, "loss");
  await game.untilVisible("BonusWonPopup", { within: 20 });
  await game.rest();
  shape(game, (answer) => {
    twoSpinRing(answer);
    Object.assign(answer.bonus.result, { outerElement: [2], innerElements: [[2, 2, 1]], winAmount: [0.25] });
  });
  await spin(game, "loss");
  await game.untilVisible("BonusGame", { within: 10, every: 1 / 60 });
  assert.deepEqual([await game.text(ring("Lives")), await game.text(ring("SpinWin"))], ["0", "2.5"]);
  await game.step(0.45);
  assert.deepEqual([await game.text(ring("Lives")), await game.text(ring("SpinWin"))], ["1", "2.5"]);
  await game.until(async () => (await game.text(ring("SpinWin"))) === "0.25", { within: 3 });
  await game.rest();
});

describe("details: silences, a pushed balance, a second init, the link's faults, the paytable's pays and the ring", () => {
  const volumeOf = async (game, clip) => (await game.playing()).find((sound) => sound.clip === clip)?.volume ?? 0;
  const host = (game, word) => game.member("UIManager", "OnFocusChanged", word);

  test("the window's own focus loss silences the game and its return gives the music back", async (t) => {
    const game = await start(t);
    near(await volumeOf(game, "music"), 0.6, 0.01);
    await game.focus(false);
    await game.step(0.2);
    assert.equal(await volumeOf(game, "music"), 0);
    await game.focus(true);
    await game.step(0.2);
    near(await volumeOf(game, "music"), 0.6, 0.01);
  });

  test("music switched off stays off across the host's away and back, and a click is heard again", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Settings", "Music_Button");
    await host(game, "0");
    await game.step(0.2);
    await host(game, "1");
    await game.step(0.2);
    assert.equal(await volumeOf(game, "music"), 0);
    const from = game.sounds.length;
    await game.tap("SettingsPopup/Close");
    await game.step(0.05);
    const clicks = game.sounds.slice(from).filter(({ clip }) => clip === "click");
    assert.ok(clicks.length === 1 && clicks[0].volume > 0, JSON.stringify(clicks));
  });

  test("a pushed balance below the stake is shown in three decimals and opens the low balance popup", async (t) => {
    const game = await start(t);
    game.server.push("balance:sync", JSON.stringify({ balance: 1.5 }));
    await game.step(0.3);
    assert.equal(await game.text("Balance/Value"), "1.500");
    assert.equal(await game.visible("LowBalancePopup"), true);
  });

  test("jellies without a scatter win hold still", async (t) => {
    const game = await start(t);
    shape(game, (answer) => {
      answer.matrix = [
        ["11", "5", "11", "5", "11"],
        ["4", "5", "4", "5", "4"],
        ["3", "5", "3", "5", "3"],
      ];
      answer.payload = { winAmount: 0, wins: [] };
      answer.scatter = { amount: 0 };
    });
    await spin(game, "loss");
    await game.until(() => spins(game).length === 1);
    await game.step(2.5);
    const frames = async () => Promise.all([0, 2, 4].map(async (reel) => (await cell(game, reel, 0)).frame));
    const first = await frames();
    await game.step(0.4);
    assert.deepEqual(await frames(), first);
    await game.rest();
  });

  test("the ring's inner coconut plays its frames once stopped", async (t) => {
    const game = await start(t);
    shape(game, twoSpinRing);
    await spin(game, "loss");
    await game.untilVisible("BonusGame", { within: 10 });
    await game.until(async () => (await game.text(ring("SpinWin"))) === "5", { within: 3 });
    const coconut = () => game.node("BonusGame/Ring/Window/Reel2/Cell0/Symbol");
    assert.equal((await coconut()).sprite, "symbol/10");
    const seen = new Set();
    for (let step = 0; step < 12; step++) {
      await game.step(1 / 20);
      seen.add((await coconut()).frame);
    }
    assert.ok(seen.size > 1, [...seen].join());
    await game.rest();
  });

  test("the paytable leaves out a pay of naught, and reads the last three's names in any case", async (t) => {
    const game = await start(t, {
      init: (init) => {
        const { symbols } = init.uiData.paylines;
        symbols[0].multiplier = [0, 20, 5];
        symbols[9].name = "wild";
        symbols[11].name = "Jelly";
      },
    });
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    assert.equal(
      (await game.node("Fruits/Pays0/Text")).markup,
      "<color=#F8D229>\n4x - 20x</color><color=#F8D229>\n3x - 5x</color>",
    );
    await game.tapThrough("PaytablePopup/Next", "PaytablePopup/Next");
    assert.match(await game.text("Specials/Pays9/Text"), /hibiscus/);
    assert.equal(await game.text("Specials/Pays11/Text"), "");
  });

  test("a socket error of an expired session brings the disconnection popup; another only logs", async (t) => {
    const game = await start(t);
    game.server.socketError("something else");
    await game.step(1);
    assert.equal(await game.visible("DisconnectPopup"), false);
    game.server.socketError("Session expired");
    await game.untilVisible("DisconnectPopup", { within: 2 });
    game.takeFaults();
  });

  test("a second init changes nothing on screen; the next bet step reads its bets", async (t) => {
    const game = await start(t);
    const init = rules.init({ player: { balance: 1000 } });
    // The bet shown stays offered at the same stake; a bet that now stakes otherwise is set again, so that the bar
    // tells what the next spin takes.
    init.gameData.bets = [0.1, 3, 5];
    init.gameData.spinBonus = [9, 9, 9, 9, 9, 9, 9];
    game.server.push("game:init", JSON.stringify(init));
    await game.step(0.5);
    assert.deepEqual(await texts(game, "LineBet", "TotalBet"), ["0.1", "2.000"]);
    shape(game, twoSpinRing);
    await spin(game, "loss");
    await game.untilVisible("BonusStartPopup", { within: 10 });
    assert.deepEqual(await game.texts("BonusPays/Text"), ["2 x", "4 x", "6 x", "8 x", "10 x", "15 x", "25 x"]);
    await game.rest();
    await game.tap("TotalBet/BetPlus");
    assert.deepEqual(await texts(game, "LineBet", "TotalBet"), ["3", "60.000"]);
  });

  test("a pong after the reconnection popup closes it at the next ping step", async (t) => {
    const game = await start(t);
    game.server.fault("game:ping", { silence: true, times: 3 });
    await game.untilVisible("ReconnectPopup", { within: 10, every: 1 / 60 });
    const opened = game.time;
    await game.untilHidden("ReconnectPopup", { within: 5, every: 1 / 60 });
    near(game.time - opened, 2, 0.1);
    await game.step(4);
    assert.equal(await game.visible("DisconnectPopup"), false);
    game.takeFaults();
  });

  test("through the ring the win shows the base round's own and the balance the server's", async (t) => {
    const game = await start(t);
    shape(game, (answer) => {
      twoSpinRing(answer);
      answer.payload.winAmount = 0.25;
    });
    await spin(game, "loss");
    await game.untilVisible("BonusGame", { within: 10 });
    await game.until(async () => (await game.text(ring("SpinWin"))) === "5", { within: 3 });
    assert.equal(await game.text("Win/Value"), "0.250");
    await game.checkBalance();
    await game.untilVisible("BonusWonPopup", { within: 10 });
    await game.rest();
    assert.equal(await game.text("Win/Value"), "0.250");
    await game.checkBalance();
  });

  test("the host's away during the ring silences the ring's music, and the return gives it back", async (t) => {
    const game = await start(t);
    shape(game, twoSpinRing);
    await spin(game, "loss");
    await game.untilVisible("BonusGame", { within: 10 });
    await game.step(0.2);
    near(await volumeOf(game, "bonus-music"), 0.6, 0.01);
    await host(game, "0");
    await game.step(0.2);
    assert.equal(await volumeOf(game, "bonus-music"), 0);
    await host(game, "1");
    await game.step(0.2);
    near(await volumeOf(game, "bonus-music"), 0.6, 0.01);
    await game.rest();
  });
});
