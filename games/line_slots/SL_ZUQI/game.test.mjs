import {
  autoSpinStopsSilently,
  menuButtonBackAfterClose,
  pushedBalanceInThreeDecimals,
  uncoveredSpinKeepsButtons,
} from "../../../kit/line_slot/scenarios.mjs";
import { writeFileSync } from "node:fs";
import path from "node:path";
import {
  checkNothingGivesWay,
  checkNoticesLog,
  clipsOf,
  near,
  sentTexts,
  spin,
  timeToHide,
  timeToShow,
} from "../../../kit/line_slot/player.mjs";
import { assert, launch, LANDSCAPE, ODD_WINDOWS, prepare, test } from "../../../tests/support/game.mjs";
import {
  apart,
  checkEdgeScenery,
  checkHighOrbClear,
  checkLandscapeSpotClear,
  inside,
} from "../../../kit/widgets/testing.mjs";
import { coiledMoon } from "./art.mjs";
import { PORTRAIT } from "../../../tests/support/Client.mjs";
import { describe } from "node:test";
import rules from "./server.mjs";
import { highOverReadouts } from "../../../content/draw/backdrops.mjs";

const start = (t, options = {}) =>
  launch(t, "SL_ZUQI", { before: (server) => (server.balance = options.balance ?? 1000), ...options });
const spins = (game) => sentTexts(game).filter((text) => text.includes('"type":"SPIN"'));
/** A turning strip loops well above its place, and a landing one falls from its strip's top. */
const isTurning = async (game, column, reels = "GameContent/Reels") =>
  (await game.node(`${reels}/Window/Reel${column}`)).position.y > 250;
const timeToStop = (game, column, reels) => game.timeUntil(async () => !(await isTurning(game, column, reels)));
const scale = async (game, selector) => Object.values((await game.node(selector)).scale)[0];

test("a spin sends its bet index in the four keys; the stake counts down in 0.8 s; the columns stop 0.2 s apart after 1.5 s", async (t) => {
  const game = await start(t);
  const texts = (...names) => Promise.all(names.map((name) => game.text(`${name}/Value`)));
  assert.deepEqual(await texts("Balance", "LineBet", "TotalBet", "Win"), ["1000.000", "0.1", "0.5", "0.000"]);
  await game.tapThrough("BetPlus", "BetPlus");
  assert.equal(await game.text("TotalBet/Value"), "2.5");
  const clips = await clipsOf(game, async () => {
    await spin(game, "loss");
    assert.equal(await isTurning(game, 0), true);
    assert.equal(await isTurning(game, 2), false, "the last column starts 0.2 s after the first");
    await game.step(0.7);
    const counting = Number(await game.text("Balance/Value"));
    assert.ok(counting > 997.5 && counting < 1000, `${counting} counts down`);
    await game.step(0.45);
    assert.equal(await game.text("Balance/Value"), "997.500");
    near(await timeToStop(game, 0), 1.8 - 1.15 + 5 / 60 + 0.17, 0.1);
    near(await timeToStop(game, 1), 0.2, 0.05);
    near(await timeToStop(game, 2), 0.2, 0.05);
    await game.rest();
  });
  assert.deepEqual(spins(game), ['{"type":"SPIN","payload":{"betIndex":2,"Event":"","index":[],"option":0}}']);
  // The press's click and the reels' sound alone: the columns land without a sound of their own.
  assert.deepEqual(clips, ["click", "spin-loop"]);
  await game.checkBalance();
});

test("the stop button stands until the last reel has come to rest", async (t) => {
  const game = await start(t);
  const lastReel = async () => (await game.node("GameContent/Reels/Window/Reel2")).position.y;
  await spin(game, "loss");
  await game.untilVisible("Stop", { within: 1 });
  await game.untilHidden("Stop", { within: 10 });
  const asItWent = await lastReel();
  await game.rest();
  near(asItWent, await lastReel(), 0.01);
  await game.checkBalance();
});

test("a stop before the minimum spin lands the columns a frame apart as soon as the result is in", async (t) => {
  const game = await start(t);
  await spin(game, "loss");
  await game.step(0.5);
  await game.tap("Stop");
  const stopped = await game.timeUntil(async () => !(await isTurning(game, 2)));
  assert.ok(stopped < 0.5, `${stopped} s after the stop`);
  assert.equal(await isTurning(game, 0), false);
  await game.rest();
  await game.checkBalance();
});

test("the spin button turns into the stop in auto spin and in free spins too, after the wild reel's lead, and hurries columns still to land", async (t) => {
  const game = await start(t);
  const stopsSoon = async () => assert.ok((await timeToStop(game, 2)) < 0.5, "the columns land as the result is in");
  // A press as the first column lands puts the other two down together, in place of 0.2 s apart.
  await spin(game, "loss");
  await game.step(1.95);
  assert.ok(await isTurning(game, 0), "the first column is landing");
  await game.tap("Stop");
  await timeToStop(game, 1);
  assert.ok((await timeToStop(game, 2)) < 0.05, "the last column lands with the middle one");
  await game.rest();

  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => isTurning(game, 2), { within: 1 });
  await game.tap("Stop");
  await stopsSoon();
  await game.tap("AutoSpinStop");
  await game.rest();

  game.server.force("free spins");
  await game.tap("Spin");
  await game.until(() => isTurning(game, 0, "SpecialReel/Reels"), { within: 15 });
  await game.step(1.8);
  assert.equal(await game.visible("Stop"), false, "the wild reel turns alone");
  await game.untilTappable("Stop", { within: 0.5 });
  await game.tap("Stop");
  await stopsSoon();
  await game.rest();
  await game.checkBalance();
});

test("the paytable shows each symbol's largest multiplier and the wild mixes, times the total bet", async (t) => {
  const game = await start(t);
  await game.tapThrough("BetPlus", "BetPlus", "BetMinus", "BetMinus");
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  assert.equal(await game.text("PaytableTotalBet/Value"), "0.50");
  // Wild x10 pays 100 and 200 times: 200 x 0.5.
  assert.equal(await game.text("Pay9/Amount"), "100.00");
  assert.equal(await game.text("TopPay/Value"), "100.00");
  assert.equal(await game.text("Pay5/Amount"), "50.00");
  // The arrows turn the slides silently.
  assert.deepEqual(await clipsOf(game, () => game.tap("PaytablePopup/Next")), []);
  assert.deepEqual(await Promise.all([0, 1, 2].map((index) => game.text(`WildCombo${index}/Amount`))), [
    "4.00",
    "7.50",
    "25.00",
  ]);
  // The slides turn round at either end.
  await game.tap("PaytablePopup/Next");
  assert.equal(await game.visible("Pay9/Amount"), true);
});

test("two inner scatters in the first column punch twice; the third column glows and lands 1.5 s late, unheard", async (t) => {
  const game = await start(t);
  const clips = await clipsOf(game, async () => {
    await spin(game, "free spins through the anticipation");
    await timeToStop(game, 0);
    // The punches follow the column's 0.2 s, 0.15 s each, and the second replaces the first.
    await game.step(0.2);
    near(await scale(game, "GameContent"), 1.1, 0.01);
    near(await timeToStop(game, 1), 0.03, 0.05);
    near(await timeToShow(game, "LastReelGlow"), 0.03, 0.05);
    near(await timeToStop(game, 2), 1.67, 0.1);
  });
  // The glow and the zoom are silent, and so are the columns as they land.
  assert.deepEqual(clips, ["click", "spin-loop"]);
  await game.untilHidden("LastReelGlow", { within: 1 });
  await game.untilVisible("FreeSpinTrigger", { within: 5 });
  // The trigger's sequence takes the zoom back over 0.3 s.
  await game.step(0.35);
  near(await scale(game, "GameContent"), 1, 0.01);
  await game.rest();
  await game.checkBalance();
});

test("wins on lines 4, 1 and 4 show together for 1.5 s, then alone in the lines' order, line 4 once for each win", async (t) => {
  const game = await start(t);
  const wins = [
    { line: 3, positions: [0, 1, 2], amount: 0.3 },
    { line: 0, positions: [0, 1, 2], amount: 0.4 },
    { line: 3, positions: [0, 1], amount: 0.3 },
  ];
  game.server.fault("SPIN", { times: 1, edit: (answer) => Object.assign(answer.payload, { winAmount: 1, wins }) });
  await spin(game, "loss");
  const shown = async () => {
    const lines = [];
    for (let line = 1; line <= 5; line++) if (await game.visible(`PayoutLine${line}`)) lines.push(line);
    return lines.join(" ");
  };
  await game.until(async () => (await shown()) !== "", { within: 10, every: 1 / 60 });
  const [from, changes] = [game.time, []];
  for (let last = ""; game.time - from < 8; await game.step(1 / 30)) {
    const now = await shown();
    if (now !== last) changes.push([Math.round((game.time - from) * 10) / 10, now]);
    last = now;
  }
  assert.deepEqual(changes, [
    [0, "1 4"],
    [1.5, "1"],
    [3, "4"],
    [6, "1"],
    [7.5, "4"],
  ]);
  await spin(game, "loss");
  await game.rest();
  assert.equal(await shown(), "");
});

test("a line of wilds x2, x10 and x3 plays the big win for 8 s in place of the spin win", async (t) => {
  const game = await start(t);
  await spin(game, "all-wild line");
  await game.untilVisible("BigWinSequence", { within: 6 });
  assert.equal(await game.visible("SpinWin"), false);
  assert.equal(await game.visible("BigWinSequence/Amount"), false, "the amount waits for the banner's frame");
  await game.untilVisible("BigWinSequence/Amount", { within: 5 });
  near(await timeToHide(game, "BigWinSequence"), 8 - 3.5, 0.2);
  await game.checkBalance();
});

test("free spins in auto spin: auto pauses, the wild reel takes the middle column, no stake, the counter follows the server; 3 times the bet is a big win", async (t) => {
  const game = await start(t);
  game.server.force("loss");
  game.server.force("free spins ending at 3 times the bet");
  await game.tap("AutoSpin");
  await game.untilVisible("FreeSpinTrigger", { within: 15 });
  await game.untilVisible("SpecialReel", { within: 10 });
  await game.frames(2);
  assert.equal(await game.visible("AutoSpinStop"), false, "auto spin pauses for the run");
  assert.equal(await game.visible("GameContent/Reels/Window/Reel1"), false);
  assert.equal(await game.text("FreeSpinsLogo/Count"), "2");
  const balance = await game.text("Balance/Value");
  const before = spins(game).length;
  // The wild reel turns alone for 2 s on the first free spin, and the request follows the other columns' start.
  await game.until(() => isTurning(game, 0, "SpecialReel/Reels"), { within: 5 });
  await game.step(1.9);
  assert.equal(await isTurning(game, 0), false);
  assert.equal(spins(game).length, before);
  await game.step(0.15);
  assert.equal(await isTurning(game, 0), true);
  await game.until(() => spins(game).length === before + 1, { within: 1 });
  await game.until(async () => (await game.text("FreeSpinsLogo/Count")) === "1", { within: 10 });
  assert.equal(await game.text("Balance/Value"), balance, "a free spin costs nothing");
  await game.untilVisible("BonusWinSequence", { within: 15 });
  assert.equal((await game.node("BonusWinSequence/Tier")).sprite.endsWith("tier/big"), true);
  assert.equal(await game.visible("SpinWin"), false);
  // 2.3 s after the last free spin the middle column comes back.
  await game.untilHidden("SpecialReel", { within: 3 });
  assert.equal(await game.visible("GameContent/Reels/Window/Reel1"), true);
  await game.untilHidden("BonusWinSequence", { within: 6 });
  const after = spins(game).length;
  await game.until(() => spins(game).length > after, { within: 5 });
  assert.equal(await game.visible("AutoSpinStop"), true, "auto spin goes on");
  await game.tap("AutoSpinStop");
  await game.rest();
  await game.checkBalance();
});

test("in free spins the win keeps the run's total from one spin to the next, a winning spin's count ending on it", async (t) => {
  const game = await start(t);
  const runTotal = () =>
    JSON.parse(game.log.findLast(({ text }) => text.includes('"id":"ResultData"')).text.match(/\{.*\}/s)[0]).payload
      .totalFreeSpinWin;
  await spin(game, "free spins");
  await game.untilVisible("SpecialReel", { within: 15 });
  let [shown, sent, total, freeSpins, kept] = [await game.text("Win/Value"), spins(game).length, runTotal(), 0, 0];
  for (let step = 0; step < 600 && (await game.visible("SpecialReel")); step++) {
    await game.step(0.1);
    const now = await game.text("Win/Value");
    if (spins(game).length > sent) {
      // Every free spin after the first starts on the total of the run so far, whether the last one won or not.
      if (freeSpins++ > 0) assert.equal(Number(shown), total, "a free spin starts on the total so far");
      if (Number(shown) > 0) {
        assert.equal(now, shown, "a free spin starts on the total so far");
        kept++;
      }
    }
    [shown, sent, total] = [now, spins(game).length, runTotal()];
  }
  assert.ok(kept > 0, "no free spin started after a win");
  await game.rest();
  await game.checkBalance();
});

test("a run that ends at 2.9 times the bet shows its total as a spin win", async (t) => {
  const game = await start(t);
  await spin(game, "free spins ending at 2.9 times the bet");
  await game.untilVisible("SpinWin", { within: 40 });
  await game.until(async () => (await game.text("SpinWin/Amount")) === "1.450", { within: 3 });
  assert.equal(await game.visible("BonusWinSequence"), false);
  assert.equal(await game.text("Win/Value"), "1.450");
  await game.rest();
  await game.checkBalance();
});

test("free spins that leave too little for auto spin to go on give the buttons back", async (t) => {
  const game = await start(t, { balance: 0.5 });
  game.server.force("free spins that pay nothing");
  await game.tap("AutoSpin");
  await game.untilVisible("LowBalancePopup", { within: 40 });
  await game.tap("LowBalancePopup/Ok");
  await game.rest();
  assert.equal(spins(game).length, 3);
  assert.equal(await game.tappable("BetMinus"), true);
  assert.equal(await game.visible("AutoSpin"), true);
});

test("an answer without payload ends the spin on the server's balance", async (t) => {
  const game = await start(t);
  await spin(game, "missing payload");
  await game.rest();
  game.takeFaults();
  assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(3));
  assert.equal(await game.tappable("Spin"), true);
  await game.play("one line");
  await game.checkBalance();
});

test("a hand-off whose address is not absolute opens the disconnection popup", async (t) => {
  const refused = await prepare(t, "SL_ZUQI");
  const token = await refused.server.launchToken("SL_ZUQI");
  await refused.send("launch", { code: "SL_ZUQI", url: "game-server/", token });
  await refused.untilVisible("DisconnectPopup");
  assert.ok(!refused.log.some(({ text }) => text.includes(token)), "no token in the log");
  await refused.tap("DisconnectPopup/Ok");
  await refused.untilLeft();
});

test("the opening pops the content and fades the wild reel's frame before the controls open; a jackpot draws no line", async (t) => {
  const game = await start(t, { ready: false });
  await game.untilVisible("FreeSpinFrame", { within: 10 });
  // The pop lasts 2.3 s and the frame's fade 0.4 s.
  const opened = await game.timeUntil(() => game.tappable("Spin"));
  assert.ok(opened > 1.5 && opened < 2.8, `${opened} s`);
  assert.equal(await game.visible("FreeSpinFrame"), false);
  await spin(game, "jackpot");
  await game.rest();
  for (const line of [1, 2, 3, 4, 5]) assert.equal(await game.visible(`PayoutLine${line}`), false);
  assert.ok(Number(await game.text("Win/Value")) > 0);
  await game.checkBalance();
});

test("unanswered pings open the popup at the 2nd with 2/5, count on, and lose the link at the 5th", async (t) => {
  const game = await start(t);
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 6 });
  assert.equal(await game.text("ReconnectPopup/Attempts"), "2/5");
  assert.ok((await game.texts("ReconnectPopup")).includes("Reconnecting..."));
  await game.step(2);
  assert.equal(await game.text("ReconnectPopup/Attempts"), "3/5");
  await game.untilVisible("DisconnectPopup", { within: 6 });
});

test("the host's focus message, on the game's clock: 59 s away changes nothing, 60 s closes the link", async (t) => {
  const game = await start(t);
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(59);
  await game.member("UIManager", "OnFocusChanged", "1");
  await game.step(1);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.play("loss");
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(60.5);
  await game.member("UIManager", "OnFocusChanged", "1");
  await game.untilVisible("DisconnectPopup", { within: 2 });
});

test("a stored sound switch of 0 silences every sound of a spin; the bets wrap at both ends", async (t) => {
  const dataDir = t.temporaryFolder();
  writeFileSync(path.join(dataDir, "preferences.json"), JSON.stringify({ audio_sfx_enabled: 0 }));
  const game = await start(t, { dataDir });
  const clips = await clipsOf(game, async () => {
    await spin(game, "one line");
    await game.rest();
  });
  assert.deepEqual(clips, []);
  const total = () => game.text("TotalBet/Value");
  const first = await total();
  await game.tap("BetMinus");
  const last = await total();
  assert.notEqual(last, first);
  await game.tap("BetPlus");
  assert.equal(await total(), first, "from the last to the first");
  await game.tap("MaxBet");
  assert.equal(await total(), last);
});

test("the spin's win, grown to its full size, stands clear of every row of the reels and of the readouts, in landscape and in portrait", async (t) => {
  const game = await start(t);
  for (const window of [LANDSCAPE, PORTRAIT]) {
    await game.resize(...window);
    await game.step(0.5);
    await spin(game, "two lines");
    await game.untilVisible("SpinWin", { within: 6 });
    await game.step(1.02);
    const plate = (await game.node("SpinWin")).box;
    assert.ok(inside(plate, { x: 0, y: 0, width: window[0], height: window[1] }), JSON.stringify({ window, plate }));
    for (const other of ["Window", "Balance", "Win", "GameExit_Button", "Spin"]) {
      const { box } = await game.node(other);
      assert.ok(apart(plate, box), JSON.stringify({ window, plate, other, box }));
    }
    await game.rest();
  }
});

test("in free spins the spin's win and the free-spin logo with its count stand apart, in every shape of window", async (t) => {
  const game = await start(t);
  for (const window of [LANDSCAPE, PORTRAIT, ...Object.values(ODD_WINDOWS)]) {
    await game.resize(...window);
    await game.step(0.5);
    // The last free spin pays alone, its win counting while the logo stands.
    await spin(game, "free spins ending at 2.9 times the bet");
    await game.untilVisible("SpinWin", { within: 40 });
    await game.step(1.02);
    assert.equal(await game.visible("FreeSpinsLogo"), true);
    const plate = (await game.node("SpinWin")).box;
    assert.ok(inside(plate, { x: 0, y: 0, width: window[0], height: window[1] }), JSON.stringify({ window, plate }));
    for (const other of ["FreeSpinsLogo", "SpecialReel/Reels/Window", "Balance", "Win", "Stop", "GameExit_Button"]) {
      const { box } = await game.node(other);
      assert.ok(apart(plate, box), JSON.stringify({ window, plate, other, box }));
    }
    const [{ children: buttons }] = await game.tree("LineButtons");
    assert.equal(buttons.length, 5);
    for (const { box } of buttons) assert.ok(apart(plate, box), JSON.stringify({ window, plate, box }));
    await game.rest();
  }
});

test("a spin win counts up for 1 s over a splash of coins, grown to 1.2, and goes 0.5 s later", async (t) => {
  const game = await start(t);
  await spin(game, "one line");
  await game.untilVisible("SpinWin", { within: 6 });
  assert.equal(await game.visible("SpinWinCoinSplash"), true);
  await game.step(1.02);
  near(await scale(game, "SpinWin"), 1.2, 0.02);
  assert.equal(await game.text("SpinWin/Amount"), await game.text("Win/Value"));
  near(await timeToHide(game, "SpinWin"), 0.48, 0.1);
  assert.equal(await game.visible("SpinWinCoinSplash"), false);
  await game.rest();
  await game.checkBalance();
});

test("auto spin waits 2 s after a losing spin and 3 s after a winning one", async (t) => {
  const game = await start(t);
  const sent = () => spins(game).length;
  game.server.force("loss");
  game.server.force("one line");
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => sent() === 1);
  await timeToStop(game, 2);
  // The last column's landing, the pause, and the next spin's three columns 0.1 s apart before it asks.
  const afterLoss = await game.timeUntil(() => sent() === 2);
  assert.ok(afterLoss > 2.3 && afterLoss < 2.9, `${afterLoss} s after a loss`);
  await timeToStop(game, 2);
  const afterWin = await game.timeUntil(() => sent() === 3);
  assert.ok(afterWin - afterLoss > 0.9 && afterWin - afterLoss < 2.6, `${afterWin} s after a win`);
  await game.tap("AutoSpinStop");
  await game.rest();
  await game.checkBalance();
});

test("a socket state of true is logged; one of false and a pushed balance are not", async (t) => {
  await checkNoticesLog(await start(t), ["my state is true"]);
});

test("the info slides open with a click and close in silence; the music and sound switches click as they turn", async (t) => {
  const game = await start(t);
  await game.tap("MenuOpen");
  await game.untilTappable("Menu/Paytable");
  assert.deepEqual(await clipsOf(game, () => game.tap("Menu/Paytable")), ["click"]);
  await game.untilVisible("PaytablePopup");
  assert.deepEqual(await clipsOf(game, () => game.tap("PaytablePopup/Close")), []);
  await game.untilTappable("Menu/Settings");
  await game.tap("Menu/Settings");
  assert.deepEqual(await clipsOf(game, () => game.tap("SettingsPopup/Music")), ["click"]);
  assert.deepEqual(await clipsOf(game, () => game.tap("SettingsPopup/Sound")), ["click"]);
});

test("the lantern, the dragon and the cherry blossom stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_ZUQI"), { selector: "Scenery" });
});

test("the bets, max bet and auto spin stand under the reels' frame, clear of it, in every window that lies on its side", async (t) => {
  const game = await start(t);
  for (const [width, height] of [LANDSCAPE, ODD_WINDOWS["wide phone"], ODD_WINDOWS.tablet, ODD_WINDOWS.square]) {
    await game.resize(width, height);
    await game.step(2);
    const frame = (await game.node("GameContent/Reels/Frame")).box;
    for (const name of ["LineBet", "TotalBet", "MaxBet", "AutoSpin"]) {
      const box = (await game.node(name)).box;
      const shape = `${name} in ${width}x${height}`;
      const beside = box.x >= frame.x + frame.width || box.x + box.width <= frame.x;
      assert.ok(beside || box.y >= frame.y + frame.height, `${shape}: ${JSON.stringify({ box, frame })}`);
      assert.ok(box.y + box.height <= height, `${shape} is cut off: ${JSON.stringify(box)}`);
    }
  }
});

test("in windows narrower than 16:9, from 16:10 to square, the bare backdrop's moon stands whole above the readouts", async (t) => {
  await checkHighOrbClear(await launch(t, "SL_ZUQI"), { high: highOverReadouts });
});

test("with both switches on, the music, the reels' sound and the wild reel's loop play at full level", async (t) => {
  const game = await start(t);
  const levelOf = async (clip) => (await game.playing()).find((sound) => sound.clip === clip)?.volume;
  await game.step(1);
  assert.equal(await levelOf("music"), 1);
  await spin(game, "free spins");
  await game.step(0.5);
  assert.equal(await levelOf("spin-loop"), 1, "the reels' sound");
  // From the second free spin the wild reel runs its own loop beside the columns' sound.
  const loops = async () => (await game.playing()).filter(({ clip }) => clip === "spin-loop");
  await game.until(async () => (await loops()).length === 2, { within: 40 });
  assert.deepEqual(
    (await loops()).map(({ volume }) => volume),
    [1, 1],
  );
  await game.rest();
  assert.equal(await levelOf("music"), 1);
});

test("a spin during the big win ends it at once and sets the content back to its size", async (t) => {
  const game = await start(t);
  await spin(game, "all-wild line");
  await game.untilVisible("BigWinSequence/Amount", { within: 10 });
  await spin(game, "loss");
  await game.step(1 / 30);
  assert.equal(await game.visible("BigWinSequence"), false);
  assert.equal(await game.visible("SpinWin"), false);
  near(await scale(game, "GameContent"), 1, 0.001);
  await game.rest();
  await game.checkBalance();
});

test("the moon and the serpent's coil stand whole and under nothing, clear of the line buttons, at 16:9 and wider", async (t) => {
  // The wide phone's exit button stands over the square's top corner alone, above the moon's rim.
  const windows = [LANDSCAPE, [1280, 720], [1920, 1080]];
  await checkLandscapeSpotClear(await start(t), coiledMoon, windows, { selector: "Scenery", piece: "coiled moon" });
});

test("the paytable leaves nothing of the screen behind it cut by its edge", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  for (const window of [LANDSCAPE, PORTRAIT]) {
    await game.resize(...window);
    await game.step(0.5);
    const { box: panel, path: own } = await game.node("PaytablePopup");
    const cut = [];
    const walk = (nodes) => {
      for (const node of nodes) {
        if (!node.visible || node.alpha <= 0 || node.path.startsWith(own)) continue;
        const shown = node.text || node.path.endsWith("/Title");
        if (shown && !apart(node.box, panel) && !inside(node.box, panel)) cut.push(node.path);
        walk(node.children ?? []);
      }
    };
    walk(await game.tree());
    assert.deepEqual(cut, [], `in ${window.join("x")}`);
  }
});

test("the low balance and the link's popups open over what is open and put nothing away", async (t) => {
  await checkNothingGivesWay(await start(t), await start(t, { balance: 0.01 }));
});

describe("the round's finer points", () => {
  test("a pushed balance is written in three decimals without grouping; one below the total bet opens the low-balance popup", async (t) => {
    await pushedBalanceInThreeDecimals(await start(t));
  });

  test("a later init's multipliers wait for the next bet change to reach the paytable", async (t) => {
    const game = await start(t);
    const init = rules.init({ player: { balance: 1000 } });
    init.uiData.paylines.symbols[9].multiplier = [300, 400];
    game.server.push("game:init", JSON.stringify(init));
    await game.step(0.3);
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    assert.equal(await game.text("Pay9/Amount"), "100.00");
    await game.tap("PaytablePopup/Close");
    await game.step(0.5);
    await game.tapThrough("BetPlus", "BetMinus", "Menu/Paytable");
    assert.equal(await game.text("Pay9/Amount"), "200.00");
    assert.equal(await game.text("TopPay/Value"), "200.00");
  });

  test("a spin that the balance does not cover sends nothing and leaves the buttons to the player", async (t) => {
    await uncoveredSpinKeepsButtons(await start(t, { balance: 0.2 }));
  });

  test("the menu's button hides while it is open and comes back 0.1 s after the close", async (t) => {
    await menuButtonBackAfterClose(await start(t));
  });

  test("once the way out is taken, a second Yes, the back key and a lost link add nothing", async (t) => {
    const game = await start(t, { road: "lobby" });
    await game.tapThrough("GameExit_Button", "QuitPopup/Yes");
    if (await game.tappable("QuitPopup/Yes")) await game.tap("QuitPopup/Yes");
    game.server.drop();
    await game.back();
    await game.frames(2);
    assert.equal(await game.visible("DisconnectPopup"), false);
    assert.equal(await game.tappable("QuitPopup/No"), false);
    await game.untilLeft();
  });

  test("a run's total names its tier at 6 times the bet mega and at 10 super, just under them the tier before", async (t) => {
    const middleRow = [
      [2, 0],
      [2, 1],
      [2, 2],
    ];
    const tiers = [];
    for (const endRatio of [5.99, 6, 9.99, 10]) {
      const game = await start(t);
      game.server.force({ scatters: middleRow, noScatters: true, quiet: true, spins: 2, endRatio });
      await game.tap("Spin");
      await game.untilVisible("BonusWinSequence/Tier", { within: 40 });
      tiers.push((await game.node("BonusWinSequence/Tier")).sprite.split("/").at(-1));
      await game.rest();
      await game.checkBalance();
      await game.close();
    }
    assert.deepEqual(tiers, ["big", "mega", "mega", "super"]);
  });

  test("a trigger that a free spin's answer carries starts no second run: the count follows the server", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinTrigger", { within: 20 });
    await game.untilHidden("FreeSpinTrigger", { within: 5 });
    const before = spins(game).length;
    const awarded = game.server.session.state.run.left;
    // The first free spin's answer says free spins once more.
    game.server.fault("SPIN", {
      times: 1,
      edit: (answer) => Object.assign(answer.features.freeSpin, { isFreeSpin: true, count: 10 }),
    });
    let titles = 0;
    await game.until(
      async () => {
        if (await game.visible("FreeSpinTrigger")) titles++;
        return game.server.session.state.run === null && (await game.tappable("Spin"));
      },
      { within: 90, every: 0.1 },
    );
    assert.equal(titles, 0, "no second trigger sequence");
    assert.equal(spins(game).length - before, awarded, "the run's spins and no more");
    await game.rest();
    await game.checkBalance();
  });

  test("the reels' sound plays once, without looping, from the spin's start", async (t) => {
    const game = await start(t);
    const reels = async () => (await game.playing()).find(({ clip }) => clip === "spin-loop");
    await spin(game, "loss");
    await game.step(0.3);
    assert.deepEqual(await reels().then((sound) => sound && { loop: sound.loop, volume: sound.volume }), {
      loop: false,
      volume: 1,
    });
    await game.rest();
    assert.equal(await reels(), undefined);
  });
});

test("the trigger's title shows the run's logo 2.8 s on; the run's big win draws the content back to 0.7 from 1.7 s and restores it as it ends", async (t) => {
  const game = await start(t);
  game.server.force("free spins ending at 3 times the bet");
  await game.tap("Spin");
  await game.untilVisible("FreeSpinTrigger", { within: 15, every: 0 });
  // The split in 0.4 s, the count for 1 s, the flight in 0.6 s, a hold of 0.5 s and the fade in 0.3 s.
  near(await game.timeUntil(() => game.visible("FreeSpinsLogo")), 2.8, 0.05);
  // The celebration opens 1 s after it starts; the content shrinks from 0.7 s after that, for 0.5 s.
  await game.untilVisible("BonusWinSequence", { within: 60, every: 0 });
  const contentScale = async () => (await game.node("GameContent")).scale.x;
  await game.step(0.65);
  near(await contentScale(), 1, 0.001);
  await game.step(0.6);
  near(await contentScale(), 0.7, 0.001);
  // It counts for 1.5 s and holds 1.5 s, then the content grows back over its last 0.5 s.
  await game.step(1.7);
  near(await contentScale(), 0.7, 0.001);
  await game.untilHidden("BonusWinSequence", { within: 1, every: 0 });
  near(await contentScale(), 1, 0.001);
  await game.rest();
  await game.checkBalance();
});

describe("the opening's symbols", () => {
  test("until the first spin every start-up symbol plays its frames but the row of scatters, which stands still", async (t) => {
    const game = await start(t);
    const frames = async () => {
      const shown = [];
      for (const row of [0, 2, 4])
        for (const column of [0, 1, 2])
          shown.push((await game.node(`GameContent/Reels/Window/Reel${column}/Cell${row}/Symbol`)).frame);
      return shown;
    };
    const before = await frames();
    await game.step(0.3);
    const after = await frames();
    const moved = after.map((frame, index) => frame !== before[index]);
    // Bells and a seven on top, the scatters in the middle, bars below.
    assert.deepEqual(
      moved,
      [true, true, true, false, false, false, true, true, true],
      JSON.stringify({ before, after }),
    );
  });
});

describe("the stake, the switches and the free spins' pace", () => {
  test("the stake leaves the balance easing out: three quarters of it are gone half way through its 0.8 s", async (t) => {
    const game = await start(t);
    await game.untilTappable("Spin", { within: 5 });
    game.server.force("loss");
    await game.tap("Spin");
    await game.until(async () => (await game.text("Balance/Value")) !== "1000.000", { within: 1, every: 0 });
    // The first frame of the count has already moved it a little.
    await game.step(0.4 - 1 / 60);
    near(Number(await game.text("Balance/Value")), 1000 - 0.75 * 0.5, 0.01);
    await game.rest();
  });

  test("a switch turned while the window is out of focus brings the sound back at once", async (t) => {
    const game = await start(t);
    await game.untilTappable("Spin", { within: 5 });
    const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume ?? 0;
    await game.focus(false);
    await game.step(0.2);
    assert.equal(await music(), 0);
    await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Music", "SettingsPopup/Music");
    await game.step(0.2);
    assert.equal(await music(), 1);
  });

  test("a free spin that wins on one line starts the next 1.5 s after its win has gone", async (t) => {
    const game = await start(t);
    await game.untilTappable("Spin", { within: 5 });
    await spin(game, "free spins");
    game.server.force("one line");
    await game.untilVisible("SpecialReel", { within: 15 });
    await game.untilVisible("SpinWin", { within: 15 });
    await game.untilHidden("SpinWin", { within: 5 });
    const sent = spins(game).length;
    near(await game.timeUntil(() => spins(game).length > sent), 1.5, 0.1);
  });
});

test("each column's top and bottom cells lean by 10 degrees under a blank at its top and by 50 under any other symbol", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.matrix[0] = ["0", "4", "0"]) });
  await spin(game, "loss");
  await game.rest();
  const leans = [];
  for (let column = 0; column < 3; column++) {
    const cell = (row) => game.node(`GameContent/Reels/Window/Reel${column}/Cell${row}`);
    leans.push([(await cell(0)).tilt.x, (await cell(4)).tilt.x]);
  }
  assert.deepEqual(leans, [
    [10, -10],
    [50, -50],
    [10, -10],
  ]);
});

test("the run's big win opens on 0.000 and counts to the run's total", async (t) => {
  const game = await start(t);
  game.server.force("free spins ending at 3 times the bet");
  await game.tap("Spin");
  await game.untilVisible("BonusWinSequence", { within: 90, every: 0 });
  assert.equal(await game.text("BonusWinSequence/Amount"), "0.000");
  await game.step(1.6);
  const shown = await game.text("BonusWinSequence/Amount");
  await game.rest();
  assert.equal(shown, await game.text("Win/Value"));
  assert.notEqual(shown, "0.000");
});

test("the free-spin logo's count folds shut in 0.1 s, turns to the new number and opens again in 0.15 s", async (t) => {
  const game = await start(t);
  game.server.force("free spins ending at 3 times the bet");
  await game.tap("Spin");
  await game.untilVisible("FreeSpinsLogo", { within: 30, every: 0 });
  const count = async () => ({
    ...(await game.node("FreeSpinsLogo/Count")),
    y: (await game.node("FreeSpinsLogo/Count")).scale.y,
  });
  const first = (await count()).text;
  let folding;
  let turned;
  for (let frame = 0; frame < 1800 && turned === undefined; frame++) {
    await game.frames(1);
    const now = await count();
    // A fold that writes the number already shown passes unseen.
    if (Math.abs(now.y - 1) < 0.001) folding = undefined;
    else if (folding === undefined) folding = game.time - 1 / 60;
    if (now.text !== first) turned = game.time;
  }
  assert.ok(folding !== undefined && turned !== undefined, "the count changed");
  near(turned - folding, 0.1, 0.035);
  await game.step(0.15);
  near((await count()).y, 1, 0.001);
  await game.rest();
});

describe("the big win's amount and a stored music switch", () => {
  test("the big win's amount comes in at the banner's 105th frame, growing from nothing, and goes at its 175th", async (t) => {
    const game = await start(t);
    await spin(game, "all-wild line");
    await game.untilVisible("BigWinSequence", { within: 6, every: 0 });
    const shownAt = await game.timeUntil(() => game.visible("BigWinSequence/Amount"), { within: 6, every: 0 });
    const grows = [];
    for (let look = 0; look < 4; look++, await game.step(0.2))
      grows.push((await game.node("BigWinSequence/Amount")).scale.x);
    assert.ok(grows[0] < 0.2 && grows[1] > grows[0] && Math.abs(grows[3] - 1) < 0.02, `${grows}`);
    const hiddenAt = shownAt + 0.8 + (await game.timeUntil(async () => !(await game.visible("BigWinSequence/Amount"))));
    near(hiddenAt / shownAt, 175 / 105, 0.02);
    await game.rest();
  });

  test("a stored music switch of 0 shows the switch off and plays no music; its first tap turns it on", async (t) => {
    const dataDir = t.temporaryFolder();
    writeFileSync(path.join(dataDir, "preferences.json"), JSON.stringify({ audio_music_enabled: 0 }));
    const game = await start(t, { dataDir });
    await game.step(1);
    const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume ?? 0;
    assert.equal(await music(), 0);
    await game.tapThrough("MenuOpen", "Menu/Settings");
    const on = async () => (await game.node("SettingsPopup/Music")).on;
    assert.equal(await on(), false);
    await game.tap("SettingsPopup/Music");
    await game.step(0.1);
    assert.equal(await on(), true);
    assert.equal(await music(), 1);
  });
});

describe("scatters at the columns' edges", () => {
  test("scatters in the top and bottom rows neither punch nor glow, nor hold back the last column", async (t) => {
    const game = await start(t);
    const edges = [0, 4].flatMap((row) => [0, 1, 2].map((col) => [row, col]));
    let matrix;
    game.server.fault("SPIN", { times: 1, edit: (answer) => (matrix = answer.matrix) });
    await spin(game, "loss", { noScatters: true, scatters: edges });
    await game.until(() => game.server.requests.length === 1, { within: 3 });
    const scales = [];
    await timeToStop(game, 0);
    near(await timeToStop(game, 1), 0.2, 0.05);
    for (let frame = 0; frame < 12; frame++, await game.frames(1)) scales.push(await scale(game, "GameContent"));
    assert.equal(await isTurning(game, 2), false, "the last column lands 0.2 s after the middle one");
    assert.deepEqual([...new Set(scales)], [1], "no punch");
    assert.deepEqual([await game.visible("MiddleReelGlow"), await game.visible("LastReelGlow")], [false, false]);
    await game.rest();
    assert.equal(await game.visible("FreeSpinTrigger"), false);
    assert.deepEqual(
      [matrix[0], matrix[4]].map((row) => row.map(Number)),
      [
        [10, 10, 10],
        [10, 10, 10],
      ],
      "six scatters at the edges",
    );
  });
});

describe("a free spin's pause after two lines", () => {
  test("a free spin that wins on two lines holds the next until 1.5 s for each line have passed, past its win's end", async (t) => {
    const game = await start(t);
    await game.untilTappable("Spin", { within: 5 });
    await spin(game, "free spins");
    game.server.force("two lines");
    await game.untilVisible("SpecialReel", { within: 15 });
    await game.untilVisible("SpinWin", { within: 15 });
    await game.untilHidden("SpinWin", { within: 5 });
    const sent = spins(game).length;
    // One line's 1.5 s end with the win; the second line's hold 1.5 s more, before the next free spin's own lead.
    near(await game.timeUntil(() => spins(game).length > sent), 1.5 + 1.5, 0.1);
  });
});

describe("the line buttons' preview", () => {
  test("pointing at a line button previews its line, another button's replaces it, and leaving ends it", async (t) => {
    const game = await start(t);
    const shown = async () => {
      const lines = [];
      for (let line = 1; line <= 5; line++) if (await game.visible(`PayoutLine${line}`)) lines.push(line);
      return lines;
    };
    await game.hover("LineButtons/Button2");
    assert.deepEqual(await shown(), [2]);
    await game.hover("LineButtons/Button5");
    assert.deepEqual(await shown(), [5]);
    await game.hover("Spin");
    assert.deepEqual(await shown(), []);
  });
});

describe("the line buttons before the first init", () => {
  test("before the first init a line button previews nothing; after it, it does", async (t) => {
    const game = await launch(t, "SL_ZUQI", {
      ready: false,
      before: (server) => server.fault("game:init", { delay: 3000, times: 1 }),
    });
    await game.until(async () => (await game.nodes("LineButtons/Button2")).length > 0, { within: 3 });
    await game.hover("LineButtons/Button2").catch((error) => assert.match(String(error), /covered by/));
    assert.equal(await game.visible("PayoutLine2"), false);
    await game.until(() => game.entered.length === 1, { within: 5 });
    await game.step(0.1);
    await game.hover("Spin");
    await game.hover("LineButtons/Button2");
    assert.equal(await game.visible("PayoutLine2"), true);
  });
});

describe("the slides' ends and the clicks of the menu and the settings", () => {
  test("the info slides turn round at both ends and open again on the first", async (t) => {
    const game = await start(t);
    const onFirst = () => game.visible("PaytablePopup/Pages/Page0");
    await game.tap("MenuOpen");
    await game.untilTappable("Menu/Paytable");
    await game.tap("Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    await game.tap("PaytablePopup/Previous");
    assert.equal(await onFirst(), false, "previous on the first shows the last");
    await game.tap("PaytablePopup/Next");
    assert.equal(await onFirst(), true, "next on the last shows the first");
    await game.tap("PaytablePopup/Next");
    await game.tap("PaytablePopup/Close");
    await game.untilTappable("Menu/Paytable");
    await game.tap("Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    assert.equal(await onFirst(), true, "opened again on the first");
  });

  test("the menu clicks as it opens and closes, and the settings popup as it opens and closes", async (t) => {
    const game = await start(t);
    const heard = (play) => clipsOf(game, play, { frames: 2 });
    assert.deepEqual(await heard(() => game.tap("MenuOpen")), ["click"], "menu open");
    await game.untilTappable("Menu/Settings");
    assert.deepEqual(await heard(() => game.tap("Menu/Settings")), ["click"], "settings open");
    await game.untilVisible("SettingsPopup");
    assert.deepEqual(await heard(() => game.tap("SettingsPopup/Close")), ["click"], "settings closed");
    await game.step(0.3);
    assert.deepEqual(await heard(() => game.tap("MenuClose")), ["click"], "menu closed");
  });

  test("the anticipation's zoom swells the content to 1.2 over its 1.5 s at an even pace", async (t) => {
    const game = await start(t);
    game.server.force({
      scatters: [
        [1, 0],
        [2, 0],
        [3, 0],
      ],
      noScatters: true,
    });
    const unit = await scale(game, "GameContent");
    await game.tap("Spin");
    await game.until(async () => (await scale(game, "GameContent")) > unit, { within: 5, every: 0 });
    const seen = [];
    for (let frame = 0; frame < 90; frame++) {
      seen.push(await scale(game, "GameContent"));
      await game.frames(1);
    }
    // Each frame adds a ninetieth of the 0.2 gained, so the last frame stands at the full zoom.
    const steps = seen.slice(1).map((now, frame) => now - seen[frame]);
    for (const step of steps) near(step, (0.2 * unit) / 90, 0.0005);
    near(seen.at(-1), 1.2 * unit, 0.003);
    await game.rest({ within: 150 });
  });

  test("three inner scatters in the first column make it the anticipation column: no glow, the zoom, and 1.5 s more spin", async (t) => {
    const game = await start(t);
    game.server.force({
      scatters: [
        [1, 0],
        [2, 0],
        [3, 0],
      ],
      noScatters: true,
    });
    await game.tap("Spin");
    // Past the spin's 1.5 s the content swells towards 1.2 while the first column spins on.
    await game.step(2.4);
    const swelling = await scale(game, "GameContent");
    assert.ok(swelling > 1.05 && swelling < 1.2, `${swelling}`);
    const first = 2.4 + (await timeToStop(game, 0));
    const second = await timeToStop(game, 1);
    // Its own 1.5 s of spin on top of the 1.5 s that every spin has.
    assert.ok(first > 2.9, `the first column landed ${first.toFixed(2)} s after the press`);
    near(second, 0.2, 0.08);
    for (const glow of ["MiddleReelGlow", "LastReelGlow"]) assert.equal(await game.visible(glow), false, glow);
    await game.rest({ within: 150 });
    await game.checkBalance();
  });
});

test("the spin and stop presses click as buttons; auto spin's button and rounds and the free spins play the reels' sound alone", async (t) => {
  const game = await start(t);
  const heard = (play) => clipsOf(game, play, { frames: 3 });
  game.server.force("loss");
  assert.deepEqual(await heard(() => game.tap("Spin")), ["click", "spin-loop"]);
  await game.step(0.5);
  assert.deepEqual(await heard(() => game.tap("Stop")), ["click"]);
  await game.rest();

  for (let round = 0; round < 2; round++) game.server.force("loss");
  assert.deepEqual(await heard(() => game.tap("AutoSpin")), ["spin-loop"]);
  const next = await heard(() => game.until(() => spins(game).length === 3, { within: 15 }));
  assert.deepEqual(next.slice(-1), ["spin-loop"]);
  assert.equal(next.includes("click"), false, next.join());
  await game.tap("AutoSpinStop");
  await game.rest();

  await spin(game, "free spins");
  await game.until(() => spins(game).length === 5, { within: 30 });
  const free = await heard(() => game.until(() => spins(game).length === 6, { within: 30 }));
  assert.equal(free.includes("click"), false, free.join());
  assert.equal(free.filter((clip) => clip === "spin-loop").length, 2, "the columns' sound and the wild reel's");
  await game.rest();
});

test("switching auto spin off goes without a click, while a round runs and between its rounds", async (t) =>
  autoSpinStopsSilently(await start(t), (game) => isTurning(game, 2)));

test("a confirmed exit closes the link at once and returns to the lobby half a second later", async (t) => {
  const game = await start(t, { road: "lobby" });
  await game.tap("GameExit_Button");
  await game.step(0.6);
  await game.tap("QuitPopup/Yes");
  assert.equal(await game.timeUntil(() => game.server.world.host.sessions.size === 0), 0);
  const back = await game.timeUntil(() => game.send("launching"));
  assert.ok(Math.abs(back - 0.5) <= 0.05, `back to the lobby after ${back} s`);
  await game.untilLeft();
});

test("details: the platform's size is a width and a height joined by a comma, and any other text turns nothing", async (t) => {
  const game = await start(t);
  const turn = async (text) => {
    await game.member("OrientationChange", "SwitchDisplay", text);
    await game.step(1.5);
    return Math.round((await game.node("Stage")).rotation);
  };
  const turns = [];
  for (const text of ["1080,1920", "1920,1080", "1080x1920", "1080,1920,1", "1080,1920"]) turns.push(await turn(text));
  assert.deepEqual(turns, [-90, 0, 0, 0, -90]);
  game.takeFaults();
});

test("launched in an upright window, the design first fits upright by its width and turns 0.2 s after the platform's first size, over 0.2 s", async (t) => {
  const game = await start(t);
  await game.leave();
  await game.resize(...PORTRAIT);
  await game.step(0.5);
  const from = game.log.length;
  const { server } = game;
  await game.send("launch", { code: "SL_ZUQI", url: server.url, token: await server.launchToken("SL_ZUQI") });
  await game.until(async () => (await game.nodes("OC/Stage")).length > 0, { within: 30, every: 0 });
  const word = () =>
    game.log.slice(from).find(({ text }) => text.includes("Applying orientation change to active game"));
  const before = [];
  while (!word()) {
    before.push(Math.round((await game.node("OC/Stage")).rotation));
    await game.frames(1);
  }
  assert.deepEqual([...new Set(before)], [0], "turned before the platform's size came");
  const said = word().time;
  await game.step(0.15);
  const { rotation, box } = await game.node("OC/Stage");
  assert.equal(Math.round(rotation), 0, "turned before the wait was over");
  near(box.width, PORTRAIT[0], 1);
  await game.until(async () => Math.abs((await game.node("OC/Stage")).rotation + 90) < 0.01, { within: 2, every: 0 });
  near(game.time - said, 0.4, 0.05);
});

test("a free spin that pays nothing is followed by the next 2 s after the wild reel's slower landing ends", async (t) => {
  const game = await start(t);
  const special = async () => (await game.node("SpecialReel/Reels/Window/Reel0")).position.y;
  game.server.force("free spins that pay nothing");
  await game.tap("Spin");
  await game.untilVisible("SpecialReel", { within: 15 });
  const rest = await special();
  const before = spins(game).length;
  await game.until(() => spins(game).length === before + 1, { within: 10 });
  await game.until(async () => Math.abs((await special()) - rest) > 1, { within: 3 });
  // The wild reel lands at a fifth of the columns' speed: the run goes on from the end of its landing.
  let still = 0;
  for (let last = await special(), frame = 0; still < 2 && frame < 600; frame++) {
    await game.frames(1);
    const now = await special();
    still = Math.abs(now - rest) < 0.01 && now === last ? still + 1 : 0;
    last = now;
  }
  assert.equal(spins(game).length, before + 1);
  near(await game.timeUntil(() => spins(game).length === before + 2, { every: 0.02 }), 2, 0.1);
  await game.rest({ within: 30 });
  await game.checkBalance();
});

test("details: a stored sound switch of 0 shows the sound switch off and the music switch on as the game opens", async (t) => {
  const dataDir = t.temporaryFolder();
  writeFileSync(path.join(dataDir, "preferences.json"), JSON.stringify({ audio_sfx_enabled: 0 }));
  const game = await start(t, { dataDir });
  await game.step(1);
  await game.tapThrough("MenuOpen", "Menu/Settings");
  const on = async (name) => (await game.node(`SettingsPopup/${name}`)).on;
  assert.deepEqual([await on("Sound"), await on("Music")], [false, true]);
});

test("details: a button swells to 1.1 of its scale over 0.2 s as the pointer comes, past it half-way, and back as it goes", async (t) => {
  const game = await start(t);
  const rest = await scale(game, "Spin");
  await game.hover("Spin");
  await game.step(0.1);
  // Eased out with an overshoot: half-way through it already stands above its goal.
  assert.ok((await scale(game, "Spin")) > rest * 1.1, `${(await scale(game, "Spin")) / rest} of its scale`);
  await game.step(0.15);
  near(await scale(game, "Spin"), rest * 1.1, 0.002);
  await game.hover("LineButtons/Button2");
  await game.step(0.25);
  near(await scale(game, "Spin"), rest, 0.002);
});

test("details: a press on a button does not shrink it: the buttons take only the pointer's swell", async (t) => {
  const game = await start(t);
  const rest = await scale(game, "BetPlus");
  await game.hover("BetPlus");
  await game.step(0.3);
  const hovered = await scale(game, "BetPlus");
  near(hovered, rest * 1.1, 0.002);
  await game.pointer("down", await game.aim("BetPlus"));
  await game.step(0.3);
  near(await scale(game, "BetPlus"), hovered, 0.002);
  await game.pointer("up", await game.aim("BetPlus"));
  await game.step(0.3);
  near(await scale(game, "BetPlus"), hovered, 0.002);
});

test("details: the wild reel's sound loops beside the columns' single one, and both are gone once the reels rest", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  const loops = async () => (await game.playing()).filter(({ clip }) => clip === "spin-loop");
  await game.until(async () => (await loops()).length === 2, { within: 40 });
  assert.deepEqual((await loops()).map(({ loop }) => loop).sort(), [false, true]);
  await game.until(async () => (await loops()).length === 0, { within: 20 });
  await game.rest();
});

test("details: the scaler fits the width in a window narrower than the design's shape and the height otherwise, eased over 0.2 s after 0.2 s", async (t) => {
  const game = await start(t);
  // The match a scale stands for, against the design of 1920 x 1080 lying down or standing up.
  const matchOf = async ([width, height]) => {
    const [across, down] = width > height ? [1920, 1080] : [1080, 1920];
    const [byWidth, byHeight] = [width / across, height / down];
    return Math.log((await game.node("OC")).scale.x / byWidth) / Math.log(byHeight / byWidth);
  };
  const matches = async (window, match, slack, what) => {
    const shown = await matchOf(window);
    assert.ok(Math.abs(shown - match) <= slack, `${what}: a match of ${shown}, not ${match}`);
  };
  for (const [window, match] of [
    [LANDSCAPE, 1],
    [ODD_WINDOWS["wide phone"], 1],
    [ODD_WINDOWS.tablet, 0],
    [ODD_WINDOWS.square, 0],
    [[900, 1200], 1],
    [PORTRAIT, 0],
    [ODD_WINDOWS["tall portrait"], 0],
  ]) {
    await game.resize(...window);
    await game.step(1);
    await matches(window, match, 1e-3, window.join("x"));
  }
  await game.resize(...LANDSCAPE);
  await game.step(1);
  // From the height to the width: the wait at the match last applied, then half-way at half the time, in and out.
  await game.resize(...ODD_WINDOWS.tablet);
  await game.step(0.2 - 1 / 60);
  await matches(ODD_WINDOWS.tablet, 1, 1e-3, "through the wait");
  await game.step(0.1 + 1 / 60);
  await matches(ODD_WINDOWS.tablet, 0.5, 0.03, "half-way");
  await game.step(0.15);
  await matches(ODD_WINDOWS.tablet, 0, 1e-3, "at the end");
});

test("the first free spin turns the wild reel 1.5 s after the run begins, and until then the spin, stop and bet buttons are off", async (t) => {
  const game = await start(t);
  game.server.force("free spins");
  await game.tap("Spin");
  await game.untilVisible("SpecialReel", { within: 20, every: 0 });
  const begun = game.time;
  const buttons = ["Spin", "Stop", "AutoSpin", "MaxBet", "BetPlus", "BetMinus"];
  const live = async () => (await Promise.all(buttons.map((name) => game.tappable(name)))).includes(true);
  while (!(await isTurning(game, 0, "SpecialReel/Reels"))) {
    assert.equal(await live(), false, `a button is live ${(game.time - begun).toFixed(2)} s into the run`);
    await game.frames(1);
  }
  near(game.time - begun, 1.5, 0.1);
  await game.rest();
});

test("details: auto spin pressed on a balance short of the total bet opens the low-balance popup and stays off", async (t) => {
  const game = await start(t, { balance: 0.01 });
  const sprite = (await game.node("AutoSpin")).sprite;
  await game.tap("AutoSpin");
  await game.untilVisible("LowBalancePopup", { within: 2 });
  await game.step(3);
  assert.deepEqual(spins(game), []);
  assert.equal((await game.node("AutoSpin")).sprite, sprite);
});

test("a size from the platform turns the game 0.2 s later; one that does not read, also within the wait, changes nothing without a word", async (t) => {
  const game = await start(t);
  const rotation = async () => Math.abs((await game.node("OC/Stage")).rotation);
  const warnings = () => game.log.filter(({ level }) => level === "warning").length;
  const warned = warnings();
  const tell = async (...texts) => {
    for (const text of texts) {
      await game.member("OrientationChange", "SwitchDisplay", text);
      await game.step(0.05);
    }
  };
  await tell("1080,1920");
  await game.step(0.1);
  assert.equal(await rotation(), 0, "turned before its wait");
  await game.step(0.3);
  near(await rotation(), 90, 0.5);
  // Each text that is not two integers joined by one comma, even one that stops a size still waiting, and a size
  // that no screen has.
  for (const texts of [["1920x1080"], ["1920,1080,1"], ["1920,"], [""], ["1920,1080", "1920;1080"], ["1920,0"]]) {
    await tell(...texts);
    await game.step(0.5);
    near(await rotation(), 90, 0.5, `after ${JSON.stringify(texts)}`);
  }
  // Of two sizes within the wait the second is applied.
  await tell("1080,1920", "1920,1080");
  await game.step(0.5);
  near(await rotation(), 0, 0.5);
  assert.equal(warnings(), warned);
});

test("details: a column turns at 8350 a second and lands past its place by the curve's small overshoot, then settles", async (t) => {
  const game = await start(t);
  const y = async () => (await game.node("GameContent/Reels/Window/Reel0")).position.y;
  const rest = await y();
  game.server.fault("SPIN", { delay: 3000, times: 1 });
  game.server.force("loss");
  await game.tap("Spin");
  await game.step(0.5);
  const track = [];
  for (let frame = 0; frame < 400; frame++) {
    track.push(await y());
    await game.frames(1);
  }
  const steps = track.slice(1).map((at, frame) => track[frame] - at);
  // Every frame of the turn moves it down by a sixtieth of its speed, but for the jumps back to its top.
  const landing = steps.findIndex(
    (step, frame) => step > 0 && Math.abs(step - 8350 / 60) > 0.5 && steps[frame + 1] > 0,
  );
  const turning = steps.slice(0, landing).filter((step) => step > 0);
  assert.ok(turning.length > 100, `${turning.length} frames of turn`);
  for (const step of turning) near(step, 8350 / 60, 0.5);
  const drop = track[landing] - rest;
  const lowest = Math.min(...track.slice(landing));
  // The landing curve, with an overshoot of 0.9, goes about 3 % past its goal.
  const past = (rest - lowest) / drop;
  assert.ok(past > 0.02 && past < 0.04, `${(past * 100).toFixed(2)} % past its place`);
  assert.equal(track.at(-1), rest);
});
