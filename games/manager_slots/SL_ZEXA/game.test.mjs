import { checkLauncherTurnsBothWays } from "../../../kit/orientation/scenarios.mjs";
import {
  checkPressShrinks,
  endlessAutoSpinScenario,
  stopThroughAutoSpinScenario,
  stopThroughManualSpinScenario,
  soundSwitchScenario,
  handOffLogScenario,
  isLinked,
  linkScenarios,
  countedWinScenario,
  lossBalanceScenario,
  lowBalanceScenario,
  near,
  noGuideScenario,
  noticeScenario,
  open,
  played,
  spin,
  spins,
  stopGaps,
  untilPlayed,
  windowFocusScenario,
} from "../../../kit/slot_manager/scenarios.mjs";
import { winReadout, checkNoPortraitLayout } from "../../../kit/slot_client/player.mjs";
import { assert, LANDSCAPE, ODD_WINDOWS, PORTRAIT, test } from "../../../tests/support/game.mjs";
import { describe } from "node:test";
import { checkLandscapeSpotClear } from "../../../kit/widgets/testing.mjs";
import { howlSpot } from "./art.mjs";

const shots = process.env.ZEXA_SHOTS;
const rounded = ({ x, y }) => ({ x: Math.round(x * 100) / 100, y: Math.round(y * 100) / 100 });
const shoot = async (game, name) => shots && (await game.screenshot(`${shots}/${name}.png`));
const balance = (game) => game.balanceText();
/** The last message from the server that holds this text, as the session logged it. */
const lastAnswer = (game, holding) =>
  JSON.parse(game.log.findLast(({ text }) => text.includes(holding) && text.includes("{")).text.replace(/^[^{]*/, ""));
/** Spins into free spins, forces these outcomes for the first of them, and starts them. */
/** The game in its hold and win, its first respin asked and answered. */
const intoHoldAndWin = async (t) => {
  const game = await open(t, "SL_ZEXA");
  await spin(game, "hold and win");
  await game.until(() => spins(game) === 2, { within: 40 });
  return game;
};
const intoFreeSpins = async (game, outcomes) => {
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinIntroPage", { within: 15 });
  for (const outcome of outcomes) game.server.force(outcome);
  await game.tap("FreeSpinIntroPage/TimerSkipButton");
};
/** The balances shown while the win popup stands, until it has closed. */
const balancesUnderPopup = async (game) => {
  const shown = [];
  while (await game.visible("WinPopup_Object")) {
    shown.push(Number(await balance(game)));
    await game.step(0.1);
  }
  return shown;
};
const titled = async (game, sprite) =>
  (await game.visible("WinTextObject")) && (await game.node("WinTextObject")).sprite === sprite;

test("a line win: the request 0.5 s after the press, bordered cells, a popup counted 0.7 s and held 1.1 s", async (t) => {
  const game = await open(t, "SL_ZEXA");
  assert.deepEqual([await balance(game), await game.text("Bet/Value")], ["100.00", "1.00"]);
  assert.deepEqual(await winReadout(game), [true, "0.00", false], "no win reads 0.00, with no wish in its place");
  assert.equal(game.log.filter(({ text }) => text === "BG Build").length, 1, "the init is logged as it is built");
  await spin(game, "line win");
  await game.frames(1);
  assert.equal(await balance(game), "99.00");
  near(await game.timeUntil(() => game.server.requests.length > 0), 0.5, 0.05);
  assert.ok(game.log.some(({ text }) => text.endsWith('JSON data sent: {"type":"SPIN","payload":{"betIndex":0}}')));
  // At least 0.5 s more of turning, then each reel at the end of its pass.
  assert.ok((await game.timeUntil(() => played(game, "ReelHit") > 0)) >= 0.5);
  await game.untilVisible("WinPopup_Object", { within: 10 });
  assert.deepEqual(
    [await game.visible("Frame00"), await game.visible("Dim00"), await game.visible("Dim30")],
    [true, false, true],
  );
  await game.step(0.3);
  await shoot(game, "line-win");
  near(await game.timeUntil(async () => (await balance(game)) === "99.50"), 0.4, 0.1);
  near(await game.timeUntil(async () => !(await game.visible("WinPopup_Object"))), 1.6, 0.15);
  assert.equal(await game.visible("Frame00"), true, "the lines stay until the next spin");
  await spin(game, "loss");
  await game.frames(2);
  assert.equal(await game.visible("Frame00"), false);
  assert.deepEqual(await winReadout(game), [true, "0.00", false]);
  await game.rest();
  assert.equal(await balance(game), "98.50");
  await game.checkBalance();

  // A hand-off in its JSON form is logged as it comes, without its token, and sets the link up anew.
  const links = game.server.received("connect /playground").length;
  const handOff = await game.handOffAgain({ to: "SocketManager" });
  await game.until(() => game.server.received("connect /playground").length === links + 1, { within: 3 });
  assert.ok(game.log.some(({ text }) => text === "[Socket] Authentication received."));
  assert.ok(!game.log.some(({ text }) => text.includes(handOff.cookie)), "the token was logged");
  await game.rest();
});

test("the spin button sounds the spin's start, and each reel lands on its hit alone", async (t) => {
  const game = await open(t, "SL_ZEXA");
  await spin(game, "loss");
  await game.rest();
  assert.deepEqual(
    game.sounds.filter(({ clip }) => clip !== "music").map(({ clip }) => clip),
    ["SpinStarts", ...Array(5).fill("ReelHit")],
  );
});

test("a wild on a line plays its own frames larger and lower, in a frame 1.2 times the others, until the next spin", async (t) => {
  const game = await open(t, "SL_ZEXA");
  await spin(game, "wild line win");
  await game.untilVisible("WinPopup_Object", { within: 10 });
  const [wild, moose, wildFrame, mooseFrame] = await Promise.all(
    ["Wins/Win00", "Wins/Win01", "WinFrames/Frame00", "WinFrames/Frame01"].map((name) => game.node(name)),
  );
  assert.deepEqual(
    [wildFrame.scale, mooseFrame.scale],
    [
      { x: 1.2, y: 1.2 },
      { x: 1, y: 1 },
    ].map(rounded),
  );
  near(wild.position.y - moose.position.y, -10, 0.01);
  near(wild.scale.x / moose.scale.x, (2.1 / 1.4) * (1.12 / 1), 0.01);
  const frames = new Set();
  for (let step = 0; step < 8; step += 1) {
    frames.add((await game.node("Wins/Win00")).frame);
    await game.step(0.05);
  }
  assert.ok(frames.size > 2, `the wild plays its win frames: ${[...frames]}`);
  await game.rest();
  await spin(game, "loss");
  await game.frames(3);
  const [after, afterFrame] = await Promise.all(["Wins/Win00", "WinFrames/Frame00"].map((name) => game.node(name)));
  assert.deepEqual([afterFrame.scale, after.position.y], [{ x: 1, y: 1 }, moose.position.y]);
  await game.rest();
});

test("moons land with their values or tiers, fly to the meter, and after four each later reel waits 1 s", async (t) => {
  const game = await open(t, "SL_ZEXA");
  await spin(game, "four moons");
  const gaps = await stopGaps(game, 5, "ReelHit");
  assert.ok(gaps.slice(0, 3).every((gap) => gap < 0.5) && gaps[3] > 1, `${gaps}`);
  assert.equal((await game.node("Reel1/Symbol1/Tier")).sprite, "label-mini");
  assert.equal((await game.node("Reel3/Symbol3/Tier")).sprite, "label-major");
  assert.match(await game.text("Reel0/Symbol0/Value"), /^\d+\.\d\d$/);
  await game.untilVisible("Trails/Trail", { within: 3 });
  await shoot(game, "trails");
  await game.rest();
  assert.ok(game.log.some(({ text }) => text.includes("[MoonPhases] total_progress=")));

  // Pressing stop skips the anticipation of the reels still to come.
  game.server.fault("SPIN", { delay: 600, times: 1 });
  await spin(game, "four moons");
  await game.step(0.8);
  await game.tap("SpinControls/Stop");
  for (const gap of await stopGaps(game, 5, "ReelHit")) assert.ok(gap < 0.1, `${gap}`);
  await game.rest();
  await game.checkBalance();
});

test("a progress of 0.45 steps the moon from the first phase to the fourth, one at a time", async (t) => {
  const game = await open(t, "SL_ZEXA");
  game.server.fault("SPIN", { edit: (answer) => (answer.payload.levelProgress.total_progress = 0.45), times: 1 });
  await game.play("loss");
  await game.step(3);
  const advanced = game.log
    .filter(({ text }) => text.includes("[MoonPhases] Phase advanced to"))
    .map(({ text }) => text.at(-1));
  assert.deepEqual(advanced, ["2", "3", "4"]);
  assert.equal((await game.node("MoonAnimationImage")).sprite, "moon/3");
});

test("a full meter starts over: the full moon stands larger until the progress rises, then steps on from the first phase", async (t) => {
  const game = await open(t, "SL_ZEXA");
  const advanced = () =>
    game.log.filter(({ text }) => text.includes("[MoonPhases] Phase advanced to")).map(({ text }) => text.at(-1));
  const moon = () => game.node("MoonAnimationImage");
  const withProgress = async (progress) => {
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.levelProgress.total_progress = progress), times: 1 });
    await game.play("loss");
  };
  await withProgress(6 / 7);
  await game.until(() => advanced().length === 6, { within: 30 });
  await game.step(1);
  assert.deepEqual(advanced(), ["2", "3", "4", "5", "6", "7"]);
  near((await moon()).scale.x, 1.3, 0.01);

  // Below the second phase again: the full moon, at 1.4, and no step.
  await withProgress(0.05);
  await game.step(2);
  assert.equal(advanced().length, 6);
  assert.equal((await moon()).sprite, "moon/6");
  near((await moon()).scale.x, 1.4, 0.01);

  // The meter rises from the first phase, not the seventh.
  await withProgress(0.2);
  await game.until(() => advanced().length === 7, { within: 10 });
  await game.step(1);
  assert.equal(advanced().at(-1), "2");
  assert.equal((await moon()).sprite, "moon/1");
  near((await moon()).scale.x, 1.05, 0.01);
});

test("a tapped symbol's card tells its pays at the bet; a moon's tells what starts the hold and win", async (t) => {
  const game = await open(t, "SL_ZEXA");
  await game.play("four moons");
  await game.tap("Reel0/Cell0");
  assert.equal(await game.text("SymbolInfoCard/Text"), "Six moons and boosts start the hold and win.");
  await game.play("line win");
  await game.tap("Reel0/Cell0");
  assert.equal(await game.text("SymbolInfoCard/Text"), "5  5X\n4  1.5X\n3  0.5X");
});

test("the rules page writes the pays at the bet with all their decimals", async (t) => {
  const game = await open(t, "SL_ZEXA");
  const init = lastAnswer(game, "initData");
  game.server.push("game:init", { ...init, gameData: { ...init.gameData, bets: [0.0125] } });
  await game.frames(2);
  assert.equal((await game.node("ASymbolText")).text, "A\n5  0.1875X   4  0.0625X   3  0.025X");
  assert.equal((await game.node("MooseSymbolText")).text, "Moose\n5  1.25X   4  0.375X   3  0.125X");
});

test("a boost: marks, mysteries revealed 0.7 s apart, a blast from every moon, then the boost popup", async (t) => {
  const game = await open(t, "SL_ZEXA");
  await spin(game, "boost with mysteries");
  await game.untilVisible("BoostMark04", { within: 10 });
  await game.untilVisible("BoostMiltiplierObject", { within: 3 });
  assert.equal(await game.text("BoostMiltiplierObject/BoostMultiplierText"), "0.000");
  await game.until(async () => (await game.node("Reel3/Symbol1")).sprite === "symbol/9", { within: 3 });
  await shoot(game, "boost-reveal");
  let counted = 0;
  while (await game.visible("BoostMiltiplierObject")) {
    counted = Number(await game.text("BoostMultiplierText"));
    await game.step(0.05);
  }
  await game.untilVisible("WinTextObject", { within: 5 });
  assert.equal((await game.node("WinTextObject")).sprite, "boost-win");
  await game.step(1.3);
  await shoot(game, "boost-popup");
  const { boostWin } = lastAnswer(game, "boostWin").payload;
  const blasts = game.log.filter(({ text }) => text.startsWith("Starting Multiplier Animation with amount: "));
  const blasted = blasts.reduce((sum, { text }) => sum + Number(text.split(": ")[1]), 0);
  assert.equal(blasts.length, 3, "the two moons and the revealed mystery");
  assert.deepEqual(
    [Number(await game.text("WinPopup_Object/Win_Text")), Math.round(blasted * 100) / 100],
    [boostWin, boostWin],
  );
  near(counted, boostWin, 0.05);
  await game.rest();
  await game.checkBalance();
});

test("after a boost's popup the line win's popup counts the win readout from 0 to the line win", async (t) => {
  const game = await open(t, "SL_ZEXA");
  await spin(game, "boost + line win");
  await untilPlayed(game, "normalWin");
  const { boostWin, winAmount } = lastAnswer(game, "boostWin").payload;
  assert.ok(boostWin > 0 && winAmount > 0);
  await game.frames(1);
  const first = Number(await game.text("WinReadout/Won/Win"));
  assert.ok(first < 0.1, `the count starts at ${first}, not at 0`);
  await game.step(0.35);
  assert.ok(Number(await game.text("WinReadout/Won/Win")) < winAmount, "it counts up, not down from the boost");
  await game.rest();
  assert.equal(await game.text("WinReadout/Won/Win"), winAmount.toFixed(2));
  await game.checkBalance();
});

test("free spins: the intro counts from 5, a tap starts them, none is staked, and the total closes the series", async (t) => {
  const game = await open(t, "SL_ZEXA");
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinIntroPage", { within: 15 });
  assert.equal(await game.text("FreeSpinIntroPage/TimerText"), "5");
  await shoot(game, "free-spin-intro");
  await game.tap("FreeSpinIntroPage/TimerSkipButton");
  await game.untilHidden("FreeSpinIntroPage", { within: 2 });
  await game.untilVisible("FreeSpinCountPanel", { within: 3 });
  await game.untilVisible("FreeSpinStartAnimationObject", { within: 3 });
  assert.equal(spins(game), 1, "the first free spin is announced before it is asked for");
  await game.until(() => spins(game) === 2, { within: 10 });
  assert.equal(await game.text("FreeSpinCountPanel/FreeSpinText"), "7");
  await shoot(game, "free-spins");
  const staked = await balance(game);
  await game.until(
    async () => (await game.visible("WinTextObject")) && (await game.node("WinTextObject")).sprite === "total-win",
    {
      within: 200,
    },
  );
  assert.equal(spins(game), 9);
  await game.rest();
  assert.equal(await game.visible("FreeSpinCountPanel"), false);
  assert.ok(Number(await balance(game)) >= Number(staked));
  await game.checkBalance();
});

test("a slide turns its purple moon yellow, or to a boost for a boost slide, in twelve frames of 0.02 s", async (t) => {
  const game = await open(t, "SL_ZEXA");
  // The first respin lands two moons: the front slide holds 0.50, the next one a boost.
  await spin(game, "hold and win boost");
  await game.untilVisible("BonusIntroPage", { within: 20 });
  const cells = [];
  for (let row = 0; row < 4; row++)
    for (let reel = 0; reel < 5; reel++) cells.push(`Window${row}${reel}/Result${row}${reel}`);
  const turns = new Map();
  await game.until(
    async () => {
      for (const [at, { sprite, frame }] of (await Promise.all(cells.map((cell) => game.node(cell)))).entries()) {
        if (typeof frame !== "number" || frame < 0) continue;
        const turn = turns.get(at) ?? { started: game.time, order: turns.size };
        if (turn.frame !== frame) Object.assign(turn, { ended: game.time, frame, sprite });
        turns.set(at, turn);
      }
      return [...turns.values()].filter(({ frame }) => frame === 11).length === 2;
    },
    { within: 40, every: 0 },
  );
  const [first, second] = [...turns.values()].sort((a, b) => a.order - b.order);
  assert.deepEqual([first.sprite, second.sprite], ["symbol/9", "symbol/10"]);
  for (const { started, ended } of [first, second]) near(ended - started, 11 * 0.02, 0.04);
  await game.rest();
});

test("the hold and win: intro, countdown from 5, every lamp lit; a respin puts one out, slides fly, lamps relight", async (t) => {
  const game = await open(t, "SL_ZEXA");
  await spin(game, "hold and win");
  await game.untilVisible("WolfImage", { within: 20 });
  near(await game.timeUntil(() => game.visible("BonusIntroPage"), { within: 10 }), 3.4, 0.2);
  assert.equal(await game.text("BonusIntroPage/TimerText"), "5");
  await shoot(game, "bonus-intro");
  assert.equal(await game.visible("BonusSlotPanel"), true, "the grid is built under the intro");
  const lit = async () =>
    (await Promise.all([0, 1, 2].map((lamp) => game.node(`Lamp${lamp}/Lit`)))).map(({ alpha }) => alpha);
  assert.deepEqual(await lit(), [1, 1, 1]);
  near(await game.timeUntil(() => game.visible("BonusIntroPage").then((shown) => !shown), { within: 10 }), 6.5, 0.3);
  const before = spins(game);
  const strip = async () => (await game.node("Window00/Strip")).position.y;
  assert.deepEqual([await strip(), (await game.node("Window00/Result00")).sprite], [400, "bonus-blank"]);
  // Every cell's strip passes behind its window while the respin turns, until its answer.
  const passing = new Set();
  while (spins(game) === before) {
    passing.add(Math.round(await strip()));
    await game.step(0.05);
  }
  passing.delete(400);
  assert.ok(passing.size > 3 && [...passing].every((y) => y >= 0 && y < 400), `${[...passing]}`);
  assert.deepEqual((await lit()).map(Math.round), [1, 1, 0]);
  await shoot(game, "bonus-respin");
  // The respin lands one moon, which takes the front slide and sets the respins back to three.
  await game.until(async () => (await lit()).every((alpha) => alpha > 0.99), { within: 8 });
  await game.until(async () => await game.visible("Held11"), { within: 5 });
  assert.equal(await strip(), 400, "at rest again");
  // The prizes left on the slides read as the moons' values do, with two decimals.
  const prizes = (await game.texts("SlideParentObject/Slide/Value")).filter(Boolean);
  assert.ok(prizes.length > 0 && prizes.every((text) => /^\d+\.\d\d$/.test(text)), `${prizes}`);
  await shoot(game, "bonus-slide");
  await game.untilVisible("WolfAnimationObject", { within: 60 });
  await game.untilVisible("WinTextObject", { within: 30 });
  assert.equal((await game.node("WinTextObject")).sprite, "bonus-win");
  await game.step(0.8);
  await shoot(game, "bonus-popup");
  const { lockedSymbols } = lastAnswer(game, '"BonusResultData"').payload.state;
  const total = lockedSymbols.reduce((sum, { value }) => sum + value, 0);
  assert.equal(await game.text("MultiplierPanel/MultiplierText"), total.toFixed(3));
  await game.rest();
  assert.equal(await game.visible("NormalSlotPanel"), true);
  await game.checkBalance();
});

test("the glow of a leaving slide rises behind it at the front of the stack, under the prizes still waiting", async (t) => {
  const game = await open(t, "SL_ZEXA");
  await spin(game, "hold and win");
  await game.untilVisible("FirstSlideOverlayAnimation", { within: 90, every: 0 });
  const centre = ({ box }) => ({ x: box.x + box.width / 2, y: box.y + box.height / 2 });
  const glow = await game.node("FirstSlideOverlayAnimation");
  // The front slide has just been lifted off the stack, and waits where it stood before its flight.
  const front = await game.node("SlideAnimationParent/Slide");
  const [at, place] = [centre(glow), centre(front)];
  assert.ok(Math.hypot(at.x - place.x, at.y - place.y) < 2, `${JSON.stringify({ at, place })}`);
  const [left] = await game.tree("BonusLeft");
  const order = left.children.map(({ name }) => name);
  assert.ok(order.indexOf("FirstSlideOverlayAnimation") < order.indexOf("SlideParentObject"), `${order}`);
});

test("a boost in the hold and win gathers the held values into the boost popup, and a full grid wins the grand", async (t) => {
  const game = await open(t, "SL_ZEXA");
  await spin(game, "hold and win boost");
  await game.untilVisible("WinTextObject", { within: 60 });
  assert.equal((await game.node("WinTextObject")).sprite, "boost-win");
  await game.step(1.3);
  assert.notEqual(await game.text("WinPopup_Object/Win_Text"), "0.00", "the collect counter is the boost's");
  await shoot(game, "bonus-boost");
  await game.rest();
  await game.checkBalance();

  await spin(game, "hold and win grand");
  // The boost's cell is a blank well again in the next hold and win, like every other.
  await game.untilVisible("BonusIntroPage", { within: 20 });
  const wells = [];
  for (let row = 0; row < 4; row++)
    for (let reel = 0; reel < 5; reel++) wells.push(`BonusSlotPanel/Result${row}${reel}`);
  const shown = await Promise.all(wells.map((well) => game.visible(well)));
  assert.deepEqual(
    wells.filter((_, index) => !shown[index]),
    [],
    "cells without their well",
  );
  assert.deepEqual(
    [...new Set(await Promise.all(wells.map(async (well) => (await game.node(well)).sprite)))],
    ["bonus-blank"],
  );
  await game.untilVisible("WinTextObject", { within: 60 });
  assert.equal((await game.node("WinTextObject")).sprite, "grand-win");
  assert.equal(await game.visible("WolfAnimationObject"), false);
  await game.rest();
  await game.checkBalance();
});

test("the hold and win's boost marks its cells 0.3 s apart, then shows the collect counter at 0.000", async (t) => {
  const game = await open(t, "SL_ZEXA");
  await spin(game, "hold and win boost");
  const marks = async () => {
    let count = 0;
    for (let row = 0; row < 4; row++)
      for (let reel = 0; reel < 5; reel++) count += (await game.visible(`BonusBoost${row}${reel}`)) ? 1 : 0;
    return count;
  };
  await game.until(async () => (await marks()) > 0, { within: 60, every: 1 / 60 });
  const { boost_positions } = lastAnswer(game, "boost_positions").payload;
  near(
    await game.timeUntil(() => game.visible("MultiplierPanel"), { within: 5, every: 1 / 60 }),
    0.3 * boost_positions.length,
    0.04,
  );
  assert.equal(await game.text("MultiplierPanel/MultiplierText"), "0.000");
  await game.rest({ within: 60 });
});

test("a skipped boost popup in the hold and win keeps the balance shown until the bonus's own popup counts it up", async (t) => {
  const game = await open(t, "SL_ZEXA");
  await spin(game, "hold and win boost paid ahead");
  await game.untilVisible("WinTextObject", { within: 60 });
  assert.equal((await game.node("WinTextObject")).sprite, "boost-win");
  const before = await balance(game);
  await game.tap("SkipWinAnimation");
  await game.step(0.6);
  assert.equal(await balance(game), before, "the balance ran ahead of the prizes still to collect");
  await game.untilVisible("WolfAnimationObject", { within: 60 });
  assert.equal(await balance(game), before);
  await game.untilVisible("WinTextObject", { within: 30 });
  assert.equal((await game.node("WinTextObject")).sprite, "bonus-win");
  await game.rest();
  assert.ok(Number((await balance(game)).replaceAll(",", "")) > Number(before.replaceAll(",", "")));
  await game.checkBalance();
});

test("the counters beside the grid stand whole in a window of every shape, as far in as the bar, clear of the grid", async (t) => {
  const game = await open(t, "SL_ZEXA");
  const shapes = [[1920, 1080], [1280, 1024], [1024, 768], PORTRAIT];
  const box = async (selector) => (await game.node(selector)).box;
  // The bar's margin: 27 of the 1920 by 1080 that the window shows, turned in an upright window.
  const margin = (width, height) => 27 * Math.min(Math.max(width, height) / 1920, Math.min(width, height) / 1080);
  const whole = async (selector, [width, height], moment) => {
    const part = await box(selector);
    const gap = Math.min(part.x, part.y, width - part.x - part.width, height - part.y - part.height);
    assert.ok(
      gap >= margin(width, height),
      `${moment} in ${width}x${height}: ${selector} ${Math.round(gap)} px in, at ${JSON.stringify(part)}`,
    );
  };
  const apart = async (one, other, moment) => {
    const [a, b] = [await box(one), await box(other)];
    const overlap = a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    assert.ok(!overlap, `${moment}: ${one} ${JSON.stringify(a)} over ${other} ${JSON.stringify(b)}`);
  };
  const into = async (shape) => {
    await game.resize(...shape);
    await game.step(0.6);
  };
  for (const shape of shapes.slice(0, 3)) {
    await into(shape);
    await spin(game, "boost with mysteries");
    await game.untilVisible("BoostMiltiplierObject", { within: 10 });
    // Grown to its full size.
    await game.step(0.6);
    await whole("BoostMiltiplierObject/Plate", shape, "the boost counter");
    await whole("BoostMiltiplierObject/Frames", shape, "the boost counter's frame");
    await apart("BoostMiltiplierObject/Plate", "Frame", "the boost counter");
    await game.rest();
  }
  await into(shapes[0]);
  await spin(game, "hold and win boost");
  await game.untilVisible("BonusIntroPage", { within: 20 });
  await game.until(async () => !(await game.visible("BonusIntroPage")), { within: 10 });
  for (const shape of shapes) {
    await into(shape);
    await whole("SpinIndicatorObject/Plate", shape, "the lamps");
    await apart("SpinIndicatorObject/Plate", "BonusSlotPlate", "the lamps");
    await whole("SlideParentObject", shape, "the slides");
    await apart("SlideParentObject", "BonusSlotPlate", "the slides");
  }
  await game.untilVisible("MultiplierPanel", { within: 60 });
  await whole("MultiplierPanel/Frames", PORTRAIT, "the collect counter");
  await into(shapes[1]);
  await whole("MultiplierPanel/Frames", shapes[1], "the collect counter");
  await apart("MultiplierPanel/Plate", "BonusSlotPlate", "the collect counter");
  await game.rest();
  await game.checkBalance();
});

test("the jackpots are their factors times the bet per line, in the game's digits with two decimals, and follow the bet", async (t) => {
  const game = await open(t, "SL_ZEXA");
  assert.deepEqual(await game.texts("Jackpots/Value"), ["50.00", "7.50", "2.50", "1.00"]);
  const glyphs = (text) =>
    [...text].map((character) => `<sprite index=${character === "." ? 10 : character}>`).join("");
  assert.deepEqual(
    (await game.nodes("Jackpots/Value")).map(({ markup }) => markup),
    ["50.00", "7.50", "2.50", "1.00"].map(glyphs),
  );
  await game.tap("BetPlus");
  await game.frames(2);
  assert.deepEqual(await game.texts("Jackpots/Value"), ["100.00", "15.00", "5.00", "2.00"]);
});

test("the bet steps, the top bet and the stop all click with the game's bet sound", async (t) => {
  const game = await open(t, "SL_ZEXA");
  const clicks = () => game.sounds.map(({ clip }) => clip).filter((clip) => /button|bet/i.test(clip));
  await game.tapThrough("BetMinus", "BetPlus");
  await game.frames(2);
  assert.deepEqual(clicks(), ["betButton", "betButton"], "from the first bet down to the top one and back");
  await spin(game, "loss");
  await game.step(0.8);
  await game.tap("Stop");
  await game.frames(1);
  assert.deepEqual(clicks(), ["betButton", "betButton", "betButton"]);
  await game.rest();
});

test("a spin turns both bet buttons off until the reels are ready again", async (t) => {
  const game = await open(t, "SL_ZEXA");
  const betButtons = async () => [
    (await game.node("BetPlus")).interactable,
    (await game.node("BetMinus")).interactable,
  ];
  assert.deepEqual(await betButtons(), [true, true]);
  const bet = await game.text("Bet/Value");
  await spin(game, "loss");
  await game.frames(2);
  assert.deepEqual(await betButtons(), [false, false]);
  await game.rest();
  assert.deepEqual([await betButtons(), await game.text("Bet/Value")], [[true, true], bet]);
});

test("the countdown's skip waits for its second; lamps relight 0.6 s apart when the respins go back to three", async (t) => {
  const game = await open(t, "SL_ZEXA");
  await spin(game, "hold and win reset");
  await game.until(
    async () => (await game.visible("BonusIntroPage")) && (await game.text("BonusIntroPage/TimerText")) === "4",
    { within: 20, every: 0.02 },
  );
  await game.step(0.3);
  await game.tap("BonusIntroPage/TimerSkipButton");
  // The page fades out from the next second's check.
  near(await game.timeUntil(async () => !(await game.visible("BonusIntroPage")), { within: 5 }), 0.7 + 0.5, 0.12);
  const lit = async () =>
    (await Promise.all([0, 1, 2].map((lamp) => game.node(`Lamp${lamp}/Lit`)))).map(({ alpha }) => alpha);
  await game.until(() => spins(game) === 4, { within: 20 });
  await game.until(async () => (await lit()).every((alpha) => alpha < 0.01), { within: 5, every: 0.02 });
  const started = [];
  while (started.length < 3) {
    const alphas = await lit();
    for (let lamp = started.length; lamp < 3 && alphas[lamp] > 0.01; lamp++) started.push(game.time);
    await game.step(0.02);
  }
  near(started[1] - started[0], 0.6, 0.05);
  near(started[2] - started[1], 0.6, 0.05);
  await game.rest();
});

test("auto spins follow each other 0.2 s apart", async (t) => {
  const game = await open(t, "SL_ZEXA");
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => spins(game) === 1, { within: 5 });
  game.server.force("loss");
  await game.until(() => spins(game) === 2, { within: 15, every: 0.01 });
  // The last reel lands 0.55 s after it sounds, and the next round's request leaves 0.5 s after its start.
  near(game.time - game.sounds.findLast(({ clip }) => clip === "ReelHit").time, 0.55 + 0.2 + 0.5, 0.06);
  await game.tap("AutoStop");
  await game.rest();
});

test("a line-win popup grows to its full size", async (t) => {
  const game = await open(t, "SL_ZEXA");
  await spin(game, "line win");
  await game.untilVisible("WinPopup_Object", { within: 10 });
  await game.step(0.5);
  assert.equal((await game.node("WinPopup_Object/WinPopupParent")).scale.x, 1);
  await game.rest();
});

noticeScenario("SL_ZEXA", {
  lines: ["Socket State: True", "Socket Error!: gone wrong", "Socket Alert!: look out", "Socket Error Message: broken"],
  farewell: "[Socket] Background timeout - closing connection",
  balance: [],
});
handOffLogScenario("SL_ZEXA", { to: "SocketManager", told: "[Socket] Authentication received." });
lowBalanceScenario("SL_ZEXA", { short: 0.5 });
linkScenarios("SL_ZEXA", {
  jackpots: false,
  topBet: "20.00",
  misses: [3, 5],
  exitUserCloses: true,
  noBet: "0.00",
  topBetSound: "betButton",
  latency: false,
});

test("a tap on a win popup ends its count at once, pays the balance and closes it", async (t) => {
  const game = await open(t, "SL_ZEXA");
  await spin(game, "line win");
  await game.untilVisible("WinPopup_Object", { within: 10 });
  await game.tap("SkipWinAnimation");
  await game.frames(1);
  assert.equal(await balance(game), "99.50", "the count jumps to its end");
  // No hold and no pause after a skip: the popup shrinks away over its 0.5 s close at once.
  near(await game.timeUntil(async () => !(await game.visible("WinPopup_Object"))), 0.5, 0.1);
  await game.rest();
  await game.checkBalance();
});

for (const [which, before] of [
  ["first", []],
  ["second", ["loss"]],
]) {
  test(`a hold and win landed on the ${which} free spin hands the reels back to the free spins that were left`, async (t) => {
    const game = await open(t, "SL_ZEXA");
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinIntroPage", { within: 15 });
    for (const outcome of [...before, "hold and win"]) game.server.force(outcome);
    await game.tap("FreeSpinIntroPage/TimerSkipButton");
    await game.untilVisible("BonusSlotPanel", { within: 40 });
    const left = 7 - before.length;
    assert.equal(lastAnswer(game, '"ResultData"').payload.state.freeSpinsLeft, left);
    await game.untilVisible("NormalSlotPanel", { within: 90 });
    const handedBack = await balance(game);
    await game.untilVisible("FreeSpinCountPanel", { within: 10 });
    assert.equal(
      await game.text("FreeSpinCountPanel/FreeSpinText"),
      String(left - 1),
      `the next of the ${left} left is under way`,
    );
    assert.equal(await balance(game), handedBack, "the next free spin shows no stake");
    await game.until(
      async () => (await game.visible("WinTextObject")) && (await game.node("WinTextObject")).sprite === "total-win",
      { within: 200 },
    );
    assert.equal(spins(game), 1 + 8 + 4, "the trigger, eight free spins and the hold's four respins");
    await game.rest();
    assert.equal(await game.visible("FreeSpinCountPanel"), false);
    await game.checkBalance();
  });
}

test("a balance from the server short of the bet opens the low-balance popup at rest, not during a spin", async (t) => {
  const game = await open(t, "SL_ZEXA");
  await spin(game, "line win");
  await game.frames(2);
  game.server.syncBalance(0.25);
  await game.frames(2);
  assert.deepEqual([await balance(game), await game.visible("LowBalancePopup")], ["0.25", false]);
  await game.rest();
  game.server.syncBalance(0.5);
  await game.frames(2);
  assert.deepEqual([await balance(game), await game.visible("LowBalancePopup")], ["0.50", true]);
  await game.tap("LowBalancePopup/Ok");
});

test("a reported size turns the whole stage 0.2 s later, in 0.2 s; a bad one is warned of, and no size is logged", async (t) => {
  const game = await open(t, "SL_ZEXA");
  const angle = async () => (((await game.node("OC/Stage")).rotation % 360) + 360) % 360;
  const from = game.log.length;
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(0.15);
  assert.equal(await angle(), 0, "turned before its wait");
  const turned = await game.timeUntil(async () => Math.abs((await angle()) - 270) < 0.5, { within: 1 });
  assert.ok(turned >= 0.15 && turned <= 0.3, `the stage stood turned ${turned} s after the first 0.15 s`);

  const warnings = () =>
    game.log.filter(({ text }) => text === "[OrientationChange] Invalid format received in SwitchDisplay").length;
  for (const [count, text] of ["1080", "1080,1920,1", "wide,1080", "0,1080", "1920,-1", ""].entries()) {
    await game.member("OrientationChange", "SwitchDisplay", text);
    await game.step(0.5);
    assert.deepEqual([warnings(), await angle()], [count + 1, 270], `after "${text}"`);
  }
  await game.member("OrientationChange", "SwitchDisplay", "1920,1080");
  await game.step(0.5);
  assert.equal(await angle(), 0);
  const sized = game.log.slice(from).filter(({ text }) => /1080|1920|Dimensions|isLandscape/.test(text));
  assert.deepEqual(sized, [], "a size was logged");
});

endlessAutoSpinScenario("SL_ZEXA");
stopThroughAutoSpinScenario("SL_ZEXA", "line win");
stopThroughManualSpinScenario("SL_ZEXA", "line win", { reels: 5, clip: "ReelHit" });

test("after a manual spin's landing the stop button stands unpressable through its free spins and its hold and win", async (t) => {
  const game = await open(t, "SL_ZEXA");
  const standsUntilTheEnd = async (feature) => {
    for (let at = 0; !(await game.tappable("Spin")); at += 0.1) {
      const seen = [await game.visible("Spin"), await game.visible("Stop"), await game.tappable("Stop")];
      assert.deepEqual(seen, [false, true, false], `${feature}, ${at.toFixed(1)} s after the landing`);
      if (await game.visible("FreeSpinIntroPage/TimerSkipButton")) await game.tap("FreeSpinIntroPage/TimerSkipButton");
      await game.step(0.1);
    }
  };
  for (const feature of ["free spins", "hold and win"]) {
    const landed = played(game, "ReelHit") + 5;
    await spin(game, feature);
    await game.until(() => played(game, "ReelHit") >= landed, { within: 15 });
    await game.frames(1);
    await standsUntilTheEnd(feature);
    assert.equal(await game.visible("Stop"), false);
  }
  await game.checkBalance();
});
noGuideScenario("SL_ZEXA");
soundSwitchScenario("SL_ZEXA");

for (const [what, outcome] of [
  ["a boost", "boost with mysteries"],
  ["a hold and win", "hold and win"],
]) {
  test(`a free-spin series with ${what} on its way counts the balance up to the server's with its total, no further`, async (t) => {
    const game = await open(t, "SL_ZEXA");
    await intoFreeSpins(game, [outcome]);
    await game.until(() => titled(game, "total-win"), { within: 200 });
    const shown = await balancesUnderPopup(game);
    const { player, payload } = lastAnswer(game, '"ResultData"');
    assert.ok(payload.state.totalFreeSpinWin > 0);
    assert.ok(Math.max(...shown) <= player.balance, `${Math.max(...shown)} shown, ${player.balance} held`);
    assert.equal(shown.at(-1), player.balance, "the count ends on the server's balance");
    await game.rest();
    await game.checkBalance();
  });
}

test("a hold and win on the last free spin ends the series on the server's balance, with the series' line wins", async (t) => {
  const game = await open(t, "SL_ZEXA");
  await intoFreeSpins(game, [...Array(7).fill("line win"), "hold and win"]);
  await game.until(() => titled(game, "bonus-win"), { within: 200 });
  assert.equal(lastAnswer(game, '"BonusResultData"').payload.state.freeSpinsLeft, 0);
  const shown = await balancesUnderPopup(game);
  assert.deepEqual([Math.max(...shown), shown.at(-1)], [game.server.balance, game.server.balance]);
  await game.rest();
  assert.equal(await game.visible("FreeSpinCountPanel"), false);
  await game.checkBalance();
});
countedWinScenario("SL_ZEXA", { win: "line win" });
lossBalanceScenario("SL_ZEXA", { leavesStake: true });

test("the moon and the howling wolf stand whole in the sky beside the reels, under nothing, from the widest window to a square", async (t) => {
  const game = await open(t, "SL_ZEXA");
  const windows = [LANDSCAPE, ODD_WINDOWS["wide phone"], [1280, 800], ODD_WINDOWS.tablet, ODD_WINDOWS.square];
  await checkLandscapeSpotClear(game, howlSpot, windows, { selector: "MainBG", piece: "moon and wolf" });
});

test("the paytable opens on its first of three pages, and its arrows turn it round at once and silently", async (t) => {
  const game = await open(t, "SL_ZEXA");
  const shown = async () => {
    const pages = [];
    for (const [page, text] of [
      [1, "PAYS AT THE CURRENT BET"],
      [2, "MOONS"],
      [3, "HOLD AND WIN"],
    ])
      if (await game.visible(`RulesPanel/text=${text}`)) pages.push(page);
    return pages;
  };
  const turn = async (arrow) => {
    const mark = game.sounds.length;
    await game.tap(`RulesPanel/${arrow}`);
    await game.frames(1);
    assert.deepEqual(game.sounds.slice(mark), []);
    return shown();
  };
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.5);
  assert.deepEqual(await shown(), [1]);
  assert.deepEqual(await turn("PrevPage"), [3]);
  assert.deepEqual(await turn("NextPage"), [1]);
  assert.deepEqual(await turn("NextPage"), [2]);
  await game.tap("RulesPanel/Back");
  await game.step(0.5);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.5);
  assert.deepEqual(await shown(), [1]);
  assert.deepEqual(await game.overflows("RulesPanel"), []);
});

test("a press shrinks the bet and settings buttons to 0.8 in 0.2 s and its release brings them back; the pointer over them alone changes nothing", async (t) =>
  checkPressShrinks(await open(t, "SL_ZEXA")));

test("the design is turned in a tall window, and no portrait controls or backdrop are built", async (t) => {
  const game = await open(t, "SL_ZEXA");
  await checkNoPortraitLayout(game, { backdrop: false });
});

test("a boost popup skipped as it flies in shows its whole win at once, waits 0.5 s and then closes", async (t) => {
  const game = await open(t, "SL_ZEXA");
  await spin(game, "boost with mysteries");
  await game.untilVisible("WinTextObject", { within: 20 });
  await game.step(0.1);
  await game.tap("SkipWinAnimation");
  await game.frames(1);
  const { boostWin } = lastAnswer(game, "boostWin").payload;
  assert.equal(Number(await game.text("WinPopup_Object/Win_Text")), boostWin);
  near(await game.timeUntil(async () => !(await game.visible("WinPopup_Object"))), 1, 0.1);
  await game.rest();
  await game.checkBalance();
});

test("a progress of exactly two sevenths is the third phase, and the meter logs it in four decimals", async (t) => {
  const game = await open(t, "SL_ZEXA");
  game.server.fault("SPIN", { edit: (answer) => (answer.payload.levelProgress.total_progress = 2 / 7), times: 1 });
  await game.play("loss");
  await game.step(3);
  assert.ok(
    game.log.some(({ text }) => text.endsWith("[MoonPhases] total_progress=0.2857  currentPhase=1  newPhase=3")),
    game.log
      .filter(({ text }) => text.includes("[MoonPhases]"))
      .map(({ text }) => text)
      .join("\n"),
  );
  assert.deepEqual(
    game.log.filter(({ text }) => text.includes("[MoonPhases] Phase advanced to")).map(({ text }) => text.at(-1)),
    ["2", "3"],
  );
});

test("a progress that falls back below the moon's phase short of full leaves the moon where it stands", async (t) => {
  const game = await open(t, "SL_ZEXA");
  const advanced = () =>
    game.log.filter(({ text }) => text.includes("[MoonPhases] Phase advanced to")).map(({ text }) => text.at(-1));
  for (const progress of [0.45, 0.05, 0.5, 0.6]) {
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.levelProgress.total_progress = progress), times: 1 });
    await game.play("loss");
    await game.step(3);
  }
  assert.deepEqual(advanced(), ["2", "3", "4", "5"]);
  assert.equal((await game.node("MoonAnimationImage")).sprite, "moon/4");
});

describe("the link, the grid, the popups and the hold and win at their edges", () => {
  const grid = (text) => text.split(" ").map((row) => [...row].map((c) => parseInt(c, 16)));
  const heard = (game, clip) => game.sounds.filter((sound) => sound.clip === clip).map(({ time }) => time);

  test("59 s away keeps the link; 60 s closes it at the next second's look, while still away", async (t) => {
    const game = await open(t, "SL_ZEXA");
    await game.focus(false);
    await game.step(59);
    await game.focus(true);
    await game.step(2);
    assert.deepEqual([isLinked(game), await game.visible("DisconnectPopup")], [true, false]);
    await game.focus(false);
    near(await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 70, every: 0.25 }), 60, 1);
    assert.equal(isLinked(game), false);
    assert.ok(game.log.some(({ text }) => text === "[Socket] Background timeout - closing connection"));
  });

  test("a result whose labels are counted 0 shows none of them", async (t) => {
    const game = await open(t, "SL_ZEXA");
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.bs_count = 0), times: 1 });
    await spin(game, "four moons");
    await game.rest();
    assert.deepEqual(await game.texts("Reels/Value"), []);
    assert.deepEqual(
      (await game.nodes("Reels/Tier")).filter(({ visible }) => visible),
      [],
    );
  });

  test("mysteries stay purple in a result without a boost, and scatters that win nothing play no landing", async (t) => {
    const game = await open(t, "SL_ZEXA");
    game.server.fault("SPIN", {
      edit: ({ payload }) => ((payload.is_boost = false), (payload.boost_positions = [])),
      times: 1,
    });
    await spin(game, "boost with mysteries");
    await game.rest();
    assert.equal((await game.node("Reels/Reel3/Symbol1")).sprite, "symbol/11");
    assert.equal(
      game.log.some(({ text }) => text === "Boost Animation Finished"),
      false,
    );
    game.server.force({ grid: grid("C1234 01C34 20134 12340") });
    await game.tap("Spin");
    await game.until(() => heard(game, "ReelHit").length >= 10, { within: 10, every: 1 / 60 });
    for (const scatter of ["Reels/Reel0/Symbol0", "Reels/Reel2/Symbol1"])
      assert.ok([undefined, -1].includes((await game.node(scatter)).frame), `${scatter} plays its landing`);
    await game.rest();
  });

  test("a stop asked while the answer is awaited lands every reel a frame after the one before", async (t) => {
    const game = await open(t, "SL_ZEXA");
    game.server.fault("SPIN", { delay: 1000, times: 1 });
    await spin(game, "loss");
    await game.until(() => spins(game) > 0, { within: 5, every: 1 / 60 });
    await game.tap("Stop");
    await game.rest();
    const hits = heard(game, "ReelHit");
    assert.equal(hits.length, 5);
    for (let reel = 1; reel < hits.length; reel++) near(hits[reel] - hits[reel - 1], 1 / 60, 0.005);
  });

  test("the cells off a winning line stay dimmed until the next spin starts", async (t) => {
    const game = await open(t, "SL_ZEXA");
    await spin(game, "line win");
    await game.rest();
    const dimmed = async () => [await game.visible("Dims/Dim00"), await game.visible("Dims/Dim33")];
    assert.deepEqual(await dimmed(), [false, true], "on the line, off it");
    await spin(game, "loss");
    await game.frames(3);
    assert.deepEqual(await dimmed(), [false, false]);
    await game.rest();
  });

  test("a line-win popup of a free spin, skipped, leaves the server's balance shown", async (t) => {
    const game = await open(t, "SL_ZEXA");
    await intoFreeSpins(game, ["line win"]);
    await game.untilVisible("WinPopup_Object", { within: 20 });
    await game.tap("SkipWinAnimation");
    await game.frames(2);
    assert.equal(Number(await balance(game)), lastAnswer(game, '"ResultData"').player.balance);
    await game.rest({ within: 200 });
    await game.checkBalance();
  });

  test("a respin's cells land a frame apart before its hit, and the next respin asks 1.5 s after it", async (t) => {
    const game = await open(t, "SL_ZEXA");
    await spin(game, "hold and win");
    await game.untilVisible("BonusSlotPanel", { within: 30 });
    const trigger = spins(game);
    // The second respin lands nothing and relights no lamp.
    await game.until(() => spins(game) >= trigger + 2, { within: 60, every: 1 / 60 });
    const answered = game.time;
    const before = heard(game, "ReelHit").length;
    await game.until(() => spins(game) >= trigger + 3, { within: 60, every: 1 / 60 });
    const [hit] = heard(game, "ReelHit").slice(before);
    near(hit - answered, 20 / 60, 0.04);
    near(game.time - hit, 1.5, 0.04);
  });

  test("a lower-case boost of the queue stands on the stack as a boost slide, without a figure", async (t) => {
    const game = await open(t, "SL_ZEXA");
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.state.fortuneSlideQueue[0] = "boost"), times: 1 });
    await spin(game, "hold and win");
    await game.untilVisible("BonusSlotPanel", { within: 30 });
    // The front slide is drawn last.
    const front = (await game.nodes("SlideParentObject/Slide")).at(-1);
    assert.equal(front.sprite, "slide-boost");
    assert.equal((await game.texts("SlideParentObject/Slide/Value")).length, 2, "the two plain prizes alone");
  });

  test("the queue's jackpot tiers, in any letter case, stand on the stack as tier slides without a figure, in the queue's order", async (t) => {
    const game = await open(t, "SL_ZEXA");
    const tiers = ({ payload }) => payload.state.fortuneSlideQueue.splice(0, 3, "MINOR", "mini", "Major");
    game.server.fault("SPIN", { edit: tiers, times: 1 });
    await spin(game, "hold and win");
    await game.untilVisible("BonusSlotPanel", { within: 30 });
    // The front slide is drawn last.
    const sprites = (await game.nodes("SlideParentObject/Slide")).map(({ sprite }) => sprite).reverse();
    assert.deepEqual(sprites.slice(0, 3), ["slide-minor", "slide-mini", "slide-major"]);
    assert.ok(
      sprites.slice(3).every((sprite) => sprite === "slide-plain"),
      `${sprites}`,
    );
    assert.equal((await game.texts("SlideParentObject/Slide/Value")).length, sprites.length - 3);
  });

  test("a hold and win with no respins at its start asks for none, and a collect of nothing counts 0.000 into a popup of 0.00", async (t) => {
    const game = await open(t, "SL_ZEXA");
    game.server.fault("SPIN", {
      times: 1,
      edit: ({ payload }) => {
        payload.state.respinsLeft = 0;
        for (const held of payload.state.lockedSymbols) [held.value, held.isJackpot] = [0, false];
      },
    });
    await spin(game, "hold and win");
    await game.untilVisible("BonusSlotPanel", { within: 30 });
    const asked = spins(game);
    await game.untilVisible("WolfAnimationObject", { within: 60 });
    await game.until(() => titled(game, "bonus-win"), { within: 60 });
    const total = await game.text("MultiplierPanel/MultiplierText");
    await game.step(1.5);
    assert.deepEqual([total, await game.text("Win_Text")], ["0.000", "0.00"]);
    await game.untilVisible("NormalSlotPanel", { within: 30 });
    assert.equal(spins(game), asked);
  });
});

describe("the controls, the sounds, the popups and the hold and win, at their rules' edges", () => {
  const playingNow = async (game) => (await game.playing()).map(({ clip }) => clip);

  test("auto spin turns its button's ring a quarter in 0.75 s, and its stop leaves the ring where it stands", async (t) => {
    const game = await open(t, "SL_ZEXA");
    for (let round = 0; round < 4; round++) game.server.force("loss");
    const at = async () => (await game.nodes("AutoSpin/Icon")).find(({ visible }) => visible)?.rotation;
    const before = await at();
    await game.tap("AutoSpin");
    await game.step(0.75);
    const turned = await at();
    await game.tap("AutoStop");
    await game.rest();
    const after = await at();
    await game.step(1);
    near(Math.abs(turned - before), 90, 3);
    assert.equal(await at(), after);
  });

  test("the stop button's click cuts the spin's start sound", async (t) => {
    const game = await open(t, "SL_ZEXA");
    game.server.fault("SPIN", { delay: 1500, times: 1 });
    await spin(game, "loss");
    await game.step(0.3);
    const first = await playingNow(game);
    await game.tap("Stop");
    await game.frames(1);
    const then = await playingNow(game);
    assert.ok(first.includes("SpinStarts"));
    assert.ok(!then.includes("SpinStarts"));
    await game.rest();
  });

  test("an effect cuts the one before it: never two at once through a hold and win", async (t) => {
    const game = await open(t, "SL_ZEXA");
    const own = new Set([
      "anotherWin",
      "normalWin",
      "betButton",
      "WolfAppear",
      "BonusWin",
      "BoostWin",
      "MoonIconPop",
      "LightSound",
      "SpinStarts",
      "ReelHit",
    ]);
    await spin(game, "hold and win boost");
    const together = new Set();
    const heard = new Set();
    for (let at = 0; at < 200 && !(await game.tappable("Spin")); at += 1 / 30) {
      const now = await playingNow(game);
      now.filter((clip) => own.has(clip)).forEach((clip) => heard.add(clip));
      const effects = now.filter((clip) => own.has(clip));
      if (effects.length > 1) together.add(effects.join("+"));
      await game.frames(2);
    }
    assert.ok(heard.size >= 6, [...heard].join());
    assert.deepEqual([...together], []);
  });

  test("the reels, a boost, free spins and a hold and win are heard in the game's own sounds, each at its moment", async (t) => {
    const game = await open(t, "SL_ZEXA");
    const clips = (from, to = game.sounds.length) => game.sounds.slice(from, to).map(({ clip }) => clip);
    const count = (from, clip) => clips(from).filter((each) => each === clip).length;
    // Four moons down: the later reels wait in their lit frames without a sound of their own.
    await spin(game, "four moons");
    await game.rest();
    // A boost: its marks and the mystery's turn are silent, each landed moon pops once, and the popup sounds the win.
    let mark = game.sounds.length;
    await spin(game, "boost with mysteries");
    await game.rest();
    assert.deepEqual([count(mark, "BoostWin"), count(mark, "MoonIconPop")], [1, 4]);
    // Free spins: the scatters' trigger and the intro's count are silent, and only the series' total sounds its win.
    mark = game.sounds.length;
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinIntroPage", { within: 15 });
    assert.deepEqual(clips(mark).slice(-1), ["MoonIconPop"], "the last scatter's landing");
    mark = game.sounds.length;
    await game.untilHidden("FreeSpinIntroPage", { within: 15 });
    assert.deepEqual(clips(mark), []);
    await game.rest();
    assert.equal(count(mark, "anotherWin"), 1);
    // The hold and win: its count is silent, and so are its lamps and its slides; a respin is heard in its hit alone.
    await spin(game, "hold and win reset");
    await game.untilVisible("BonusIntroPage", { within: 20 });
    mark = game.sounds.length;
    await game.untilHidden("BonusIntroPage", { within: 15 });
    const effects = (from) => clips(from).filter((clip) => !/music/i.test(clip));
    assert.deepEqual(effects(mark), []);
    mark = game.sounds.length;
    await game.until(() => count(mark, "WolfAppear") > 0, { within: 120 });
    const respins = effects(mark).slice(0, -1);
    assert.ok(respins.length > 0 && respins.every((clip) => clip === "ReelHit"), respins.join());
    await game.rest();
    const own = ["music", "bonusMusic", "anotherWin", "normalWin", "betButton", "WolfAppear", "BonusWin", "BoostWin"];
    own.push("MoonIconPop", "LightSound", "SpinStarts", "ReelHit");
    assert.deepEqual(
      [...new Set(clips(0))].filter((clip) => !own.includes(clip)),
      [],
    );
    await game.checkBalance();
  });

  test("the wolf howls as the intro begins, 0.8 s before the figures show, and a respin's lamp dims 0.2 s on, over 0.5 s", async (t) => {
    const game = await open(t, "SL_ZEXA");
    await spin(game, "hold and win");
    await game.untilVisible("WolfImage", { within: 20, every: 1 / 60 });
    const wolf = game.sounds.findLast(({ clip }) => clip === "WolfAppear");
    near(game.time - wolf.time, 0.8, 0.04);
    await game.untilVisible("BonusIntroPage", { within: 15 });
    await game.untilHidden("BonusIntroPage", { within: 15 });
    const before = spins(game);
    let dim = null;
    let out = null;
    let asked = null;
    for (let frame = 0; frame < 300 && out === null; frame++) {
      const { alpha } = await game.node("Lamp2/Lit");
      if (dim === null && alpha < 0.999) dim = game.time;
      if (out === null && alpha < 0.001) out = game.time;
      if (asked === null && spins(game) > before) asked = game.time;
      await game.frames(1);
    }
    near(out - dim, 0.5, 0.04);
    near(asked - dim, 0.3, 0.04);
    await game.rest();
  });

  test("the boost popup flies in from three times its size in 0.5 s, over a backdrop that darkens in 0.4 s", async (t) => {
    const game = await open(t, "SL_ZEXA");
    await spin(game, "boost with mysteries");
    await game.untilVisible("WinTextObject", { within: 20, every: 1 / 60 });
    const samples = [];
    for (let frame = 0; frame < 40; frame++) {
      samples.push([
        (await game.node("WinPopup_Object/WinPopupParent")).scale.x,
        (await game.node("TranslucentBackground")).alpha,
      ]);
      await game.frames(1);
    }
    assert.ok(samples[0][0] > 2.8);
    near(samples[29][0], 1, 0.01);
    near(samples[23][1], 1, 0.02);
    assert.ok(samples[12][1] < 0.9);
    await game.rest();
  });

  test("line wins of 0 still open their popup, which reads 0.00", async (t) => {
    const game = await open(t, "SL_ZEXA");
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = 0), times: 1 });
    await spin(game, "line win");
    await game.untilVisible("WinPopup_Object", { within: 10 });
    await game.step(0.8);
    const text = await game.text("WinPopup_Object/Win_Text");
    assert.equal(text, "0.00");
    await game.rest();
  });

  test("the win field reads 0.00 from the launch, and again as soon as the next spin starts", async (t) => {
    const game = await open(t, "SL_ZEXA");
    const shown = async () => [await game.visible("WinReadout/Won/Win"), await game.text("WinReadout/Won/Win")];
    assert.deepEqual(await shown(), [true, "0.00"]);
    await spin(game, "line win");
    await game.rest();
    assert.notEqual((await shown())[1], "0.00");
    await spin(game, "loss");
    await game.frames(2);
    assert.deepEqual(await shown(), [true, "0.00"]);
    await game.rest();
  });

  test("the free-spin intro left alone counts 5 to 0 a second each and is gone 6 s after it showed", async (t) => {
    const game = await open(t, "SL_ZEXA");
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinIntroPage", { within: 15, every: 1 / 60 });
    const shown = [];
    const start = game.time;
    while (await game.visible("FreeSpinIntroPage")) {
      const text = await game.text("FreeSpinIntroPage/TimerText");
      if (shown.at(-1)?.[0] !== text) shown.push([text, Number((game.time - start).toFixed(2))]);
      await game.frames(1);
    }
    const gone = game.time - start;
    assert.deepEqual(
      shown.map(([text]) => text),
      ["5", "4", "3", "2", "1", "0"],
    );
    near(gone, 6, 0.04);
    await game.rest({ within: 200 });
  });

  test("a namespace of white space connects to the server's root", async (t) => {
    const game = await open(t, "SL_ZEXA");
    const before = game.server.received("connect /").length;
    await game.handOffAgain({ to: "SocketManager", nameSpace: "  " });
    await game.step(1);
    const names = game.server.record.filter(({ name }) => String(name).startsWith("connect")).map(({ name }) => name);
    assert.equal(names.at(-1), "connect /");
  });

  test("each slide of the stack stands a tenth smaller than the one before it", async (t) => {
    const game = await open(t, "SL_ZEXA");
    await spin(game, "hold and win");
    await game.untilVisible("BonusIntroPage", { within: 20 });
    const scales = (await game.nodes("SlideParentObject/Slide")).map(({ scale, position }) => [scale.x, position]);
    const sorted = scales.map(([s]) => Math.round(s * 100) / 100).sort((a, b) => b - a);
    assert.deepEqual(sorted, [1, 0.9, 0.8, 0.7, 0.6]);
    await game.rest({ within: 200 });
  });
  test("the bonus music starts as the countdown has gone, and the game's music is back once the bonus is over, each looping", async (t) => {
    const game = await open(t, "SL_ZEXA");
    const looping = async (clip) => (await game.playing()).find((sound) => sound.clip === clip)?.loop;
    assert.equal(await looping("music"), true, "the game's music from the start");
    await spin(game, "hold and win");
    await game.untilVisible("BonusIntroPage", { within: 20 });
    await game.untilHidden("BonusIntroPage", { within: 20, every: 1 / 60 });
    await game.step(0.12);
    const during = await playingNow(game);
    assert.equal(await looping("bonusMusic"), true, "the bonus's music");
    await game.rest({ within: 200 });
    const after = await playingNow(game);
    assert.ok(during.includes("bonusMusic") && !during.includes("music"));
    assert.ok(after.includes("music") && !after.includes("bonusMusic"), `${after}`);
    assert.equal(await looping("music"), true, "the game's music after the bonus");
  });
});

test("the host's focus lost silences the music and found brings it back as its switch has it, off or on", async (t) => {
  const game = await open(t, "SL_ZEXA");
  const music = async () =>
    (await game.playing()).filter(({ clip }) => clip === "music").map(({ volume }) => volume > 0);
  const away = async () => {
    await game.member("UIManager", "OnFocusChanged", "0");
    await game.step(0.5);
    const during = await music();
    await game.member("UIManager", "OnFocusChanged", "1");
    await game.step(0.5);
    return [during, await music()];
  };
  await game.tap("SettingsOpen");
  await game.step(0.5);
  await game.tap("SettingsPanel/Music");
  await game.step(0.2);
  assert.deepEqual(await away(), [[false], [false]], "switched off");
  await game.tap("SettingsPanel/Music");
  await game.step(0.2);
  assert.deepEqual(await away(), [[false], [true]], "switched on again");
});

windowFocusScenario("SL_ZEXA");

test("a later init shows its balance, its bet and its jackpots at once, and enters the game no second time", async (t) => {
  const game = await open(t, "SL_ZEXA");
  const before = {
    bet: await game.text("Bet"),
    jackpots: await game.texts("Jackpots/Value"),
    entered: game.entered.length,
  };
  const init = structuredClone(game.server.session.game.rules.init(game.server.session));
  init.gameData.bets = init.gameData.bets.map((bet) => bet * 2);
  init.player = { ...init.player, balance: 77.5 };
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.5);
  const jackpots = await game.texts("Jackpots/Value");
  assert.equal(await game.balanceText(), "77.50");
  assert.equal(Number(await game.text("Bet")), Number(before.bet) * 2);
  assert.deepEqual(
    jackpots,
    before.jackpots.map((value) => (Number(value) * 2).toFixed(2)),
  );
  assert.equal(game.entered.length, before.entered);
});

test("the moons' trails blast on the meter after they land there, and the last leaves 1.5 s after its blast", async (t) => {
  const game = await open(t, "SL_ZEXA");
  await spin(game, "four moons");
  await game.untilVisible("Trails/Trail", { within: 10, every: 1 / 60 });
  let blasts = 0;
  let lastBlast;
  while (await game.visible("Trails/Trail")) {
    const now = (await game.nodes("MoonBlastParent/MoonBlast")).length;
    if (now > blasts) lastBlast = game.time;
    blasts = now;
    await game.frames(1);
  }
  assert.ok(lastBlast !== undefined, "a blast on the meter");
  near(game.time - lastBlast, 1.5, 0.05);
  await game.rest();
});

test("a line win's popup glow fades in over 0.3 s as the popup grows", async (t) => {
  const game = await open(t, "SL_ZEXA");
  await spin(game, "line win");
  await game.untilVisible("WinPopup_Object", { within: 10, every: 1 / 60 });
  const glow = async () => (await game.node("WinPopupGlowObject")).alpha;
  await game.step(0.1);
  const early = await glow();
  assert.ok(early > 0.05 && early < 0.95, `${early}`);
  await game.step(0.25);
  assert.equal(await glow(), 1);
  await game.rest();
});

test("a line win's popup glow starts its frames once its fade is done, and the popup shrinks away over 0.5 s after its hold", async (t) => {
  const game = await open(t, "SL_ZEXA");
  await spin(game, "line win");
  await game.untilVisible("WinPopup_Object", { within: 10, every: 1 / 60 });
  await game.step(0.15);
  assert.ok([undefined, -1].includes((await game.node("WinPopupGlowObject")).frame));
  await game.step(0.25);
  assert.ok((await game.node("WinPopupGlowObject")).frame >= 0);
  // counted 0.7 s, held 1.1 s, then 0.5 s of shrinking
  await game.step(0.3 + 1.1 + 0.25);
  const half = await game.node("WinPopup_Object");
  assert.ok(half.alpha > 0.2 && half.alpha < 0.8, `${half.alpha}`);
  await game.step(0.35);
  assert.equal(await game.visible("WinPopup_Object"), false);
  await game.rest();
});

describe("the reels' landings, and the hold and win's lamps, intro page, slides and held prizes", () => {
  test("a lamp lit again grows back from 2.5 times its size in 0.5 s, and is whole again after 0.2 s", async (t) => {
    const game = await open(t, "SL_ZEXA");
    await spin(game, "hold and win reset");
    await game.until(() => spins(game) === 4, { within: 40 });
    const lamp = () => game.node("Lamp0/Lit");
    await game.until(async () => (await lamp()).alpha < 0.01, { within: 5, every: 1 / 60 });
    await game.until(async () => (await lamp()).alpha > 0.01, { within: 5, every: 1 / 60 });
    const seen = [];
    for (let frame = 0; frame < 40; frame++, await game.frames(1)) {
      const { alpha, scale } = await lamp();
      seen.push({ at: game.time, alpha, scale: scale.x });
    }
    const start = seen[0].at - 1 / 60;
    assert.ok(seen[0].scale > 2.3, `it starts large: ${seen[0].scale}`);
    const whole = seen.find(({ alpha }) => alpha > 0.999);
    near(whole.at - start, 0.2, 0.03);
    const sized = seen.find(({ scale }) => Math.abs(scale - 1) < 0.001);
    near(sized.at - start, 0.5, 0.03);
    await game.rest();
  });

  test("the countdown page fades in over 1 s", async (t) => {
    const game = await open(t, "SL_ZEXA");
    await spin(game, "hold and win");
    await game.untilVisible("BonusIntroPage", { within: 30, every: 1 / 60 });
    const shown = game.time - 1 / 60;
    const alpha = async () => (await game.node("BonusIntroPage")).alpha;
    assert.ok((await alpha()) < 0.05);
    await game.step(0.5 - 1 / 60);
    near(await alpha(), 0.5, 0.05);
    const left = shown + 1 - game.time;
    near(await game.timeUntil(async () => (await alpha()) > 0.999, { every: 1 / 60 }), left, 0.03);
    await game.rest();
  });

  test("each slide's flight is logged as it starts", async (t) => {
    const game = await open(t, "SL_ZEXA");
    await spin(game, "hold and win");
    await game.untilVisible("FirstSlideOverlayAnimation", { within: 90 });
    await game.rest();
    const lines = game.log.map(({ text }) => text).filter((text) => /^Start(ed)? Playing/.test(text));
    assert.ok(lines.length >= 2, "a slide flew");
    for (let index = 0; index < lines.length; index += 2)
      assert.deepEqual(lines.slice(index, index + 2), ["Start Playing", "Started Playing...."]);
  });

  test("the boost popup counts its win over 0.7 s once it has grown, its glow fading in over 0.5 s from then", async (t) => {
    const game = await open(t, "SL_ZEXA");
    await spin(game, "boost with mysteries");
    await game.untilVisible("WinTextObject", { within: 20, every: 1 / 60 });
    const opened = game.time - 1 / 60;
    const { boostWin } = lastAnswer(game, "boostWin").payload;
    const seen = [];
    for (let frame = 0; frame < 90; frame++, await game.frames(1)) {
      const glow = await game.node("WinPopupGlowObject");
      seen.push({
        at: game.time - opened,
        glow: glow.visible ? glow.alpha : -1,
        text: (await game.visible("WinPopup_Object/Win_Text")) ? await game.text("WinPopup_Object/Win_Text") : null,
      });
    }
    assert.equal(seen[0].text, "0.00");
    near(seen.find(({ text }) => text !== "0.00").at, 0.5, 0.04);
    near(seen.find(({ text }) => Number(text) === boostWin).at, 1.2, 0.04);
    near(seen.find(({ glow }) => glow >= 0).at, 0.5, 0.05);
    near(seen.find(({ glow }) => glow > 0.999).at, 1, 0.05);
    await game.rest();
  });

  test("the collect logs each held prize's trail as it leaves, in the server's order, its amount written as it is", async (t) => {
    const game = await open(t, "SL_ZEXA");
    await spin(game, "hold and win");
    await game.untilVisible("WinTextObject", { within: 120 });
    const { lockedSymbols } = lastAnswer(game, '"BonusResultData"').payload.state;
    const logged = game.log
      .map(({ text }) => text)
      .filter((text) => text.startsWith("Multiplier trail started for amount: "));
    assert.deepEqual(
      logged,
      lockedSymbols.map(({ value }) => `Multiplier trail started for amount: ${value}`),
    );
    assert.ok(
      lockedSymbols.some(({ value }) => !Number.isInteger(value * 10)),
      "a prize with two decimals",
    );
    await game.rest();
  });

  test("the reels land 0.4 s apart: each waits 0.15 s after the one before, then for the end of its own pass", async (t) => {
    const game = await open(t, "SL_ZEXA");
    await spin(game, "loss");
    const gaps = await stopGaps(game, 5, "ReelHit");
    for (const gap of gaps) near(gap, 0.4, 0.03);
    await game.rest();
  });

  test("a held prize named BOOST, in any case, shows the boost without a figure; one of a tier without a picture shows its value; every held cell shows its label", async (t) => {
    const game = await intoHoldAndWin(t);
    const before = spins(game);
    let held;
    game.server.fault("SPIN", {
      times: 1,
      edit: ({ payload }) => {
        held = payload.state.lockedSymbols;
        Object.assign(held[0], { isJackpot: true, jackpotName: "boost", isBoost: false });
        Object.assign(held[1], { isJackpot: true, jackpotName: "Grand", isBoost: false });
        Object.assign(held[2], { isJackpot: false, jackpotName: "", isBoost: false });
      },
    });
    await game.until(() => spins(game) > before, { within: 40 });
    const cell = ({ reel, position }) => `Held${position}${reel}`;
    await game.until(async () => (await game.text(`${cell(held[0])}/Value`)) === "", { within: 15 });
    assert.equal((await game.node(cell(held[0]))).sprite, "symbol/10");
    assert.equal(await game.text(`${cell(held[1])}/Value`), held[1].value.toFixed(2));
    assert.equal(await game.text(`${cell(held[2])}/Value`), held[2].value.toFixed(2));
    for (const entry of held) assert.equal(await game.visible(`${cell(entry)}/Tier`), true, cell(entry));
    assert.equal((await game.node(`${cell(held[2])}/Tier`)).sprite, "label-plain");
    await shoot(game, "held-labels");
    await game.rest();
  });
});

describe("the link's words, the boost's blasts, the intros' skips and cells the server leaves unread", () => {
  test("a sign-in elsewhere is logged with the server's words before its popup opens", async (t) => {
    const game = await open(t, "SL_ZEXA");
    game.server.push("AnotherDevice", "signed in on a phone");
    await game.frames(2);
    assert.ok(game.log.some(({ text }) => text === "Received Device Error with data: signed in on a phone"));
    assert.equal(await game.visible("AnotherDevicePopup"), true);
  });

  test("unanswered pings are counted one to five of five, and after the fifth no ping leaves", async (t) => {
    const game = await open(t, "SL_ZEXA");
    const from = game.log.length;
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("DisconnectPopup", { within: 30, every: 0.25 });
    const lines = game.log.slice(from).map(({ text }) => text);
    assert.deepEqual(
      lines.filter((text) => /Pong missed|Unable to connect/.test(text)),
      [1, 2, 3, 4, 5]
        .map((miss) => `⚠️ Pong missed #${miss}/5`)
        .concat("❌ Unable to connect to server — 5 consecutive pongs missed."),
    );
    const pings = game.server.received("game:ping").length;
    await game.step(8);
    assert.equal(game.server.received("game:ping").length, pings);
  });

  test("pings two seconds apart: the doubt shows at the third miss, the loss at the fifth eight seconds after the first, and the cycle after a pong lifts the doubt", async (t) => {
    const game = await open(t, "SL_ZEXA");
    const missedAt = (from) => (miss) =>
      game.log.slice(from).find(({ text }) => text === `⚠️ Pong missed #${miss}/5`)?.time;
    let from = game.log.length;
    const lift = game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 20, every: 0 });
    const first = missedAt(from);
    near(game.time - first(3), 0, 0.05);
    near(first(3) - first(1), 4, 0.05);
    // The ping that went out with the third miss is still unanswered: the fourth miss is counted, its ping is
    // answered, and the cycle after it closes the doubt.
    lift();
    await game.until(async () => !(await game.visible("ReconnectPopup")), { within: 5, every: 0 });
    near(game.time - first(4), 2, 0.05);
    assert.equal(first(5), undefined);

    from = game.log.length;
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("DisconnectPopup", { within: 30, every: 0 });
    const second = missedAt(from);
    near(second(5) - second(1), 8, 0.05);
    near(game.time - second(5), 0, 0.05);
  });

  test("a pong after two misses starts the count again: the doubt waits for three misses more", async (t) => {
    const game = await open(t, "SL_ZEXA");
    const missed = (from) => game.log.slice(from).filter(({ text }) => text.startsWith("⚠️ Pong missed"));
    let from = game.log.length;
    let lift = game.server.fault("game:ping", { silence: true });
    // The ping that leaves with the first miss is lost too; the one with the second is answered.
    await game.until(() => missed(from).length === 1, { within: 10, every: 0 });
    lift();
    await game.step(5);
    assert.deepEqual(
      missed(from).map(({ text }) => text),
      ["⚠️ Pong missed #1/5", "⚠️ Pong missed #2/5"],
    );
    from = game.log.length;
    lift = game.server.fault("game:ping", { silence: true });
    await game.until(() => missed(from).length === 2, { within: 10, every: 0 });
    assert.equal(missed(from)[0].text, "⚠️ Pong missed #1/5");
    assert.equal(await game.visible("ReconnectPopup"), false);
    await game.untilVisible("ReconnectPopup", { within: 5, every: 0 });
    assert.equal(missed(from).at(-1).text, "⚠️ Pong missed #3/5");
    lift();
  });

  test("a boost blasts each yellow moon reel by reel, top to bottom, and logs each with its amount", async (t) => {
    const game = await open(t, "SL_ZEXA");
    const from = game.log.length;
    await spin(game, "boost with mysteries");
    await game.rest();
    const { payload } = lastAnswer(game, '"ResultData"');
    const lines = game.log.slice(from).map(({ text }) => text);
    const blasts = lines.filter((text) => text.startsWith("Starting Boost Blast Animation"));
    const valueAt = (reel, position) =>
      [...payload.bs, ...payload.mysteryRevealed].find((each) => each.reel === reel && each.position === position)
        .value;
    assert.deepEqual(
      blasts,
      [
        [0, 0],
        [2, 2],
        [3, 1],
      ].map(
        ([reel, position]) =>
          `Starting Boost Blast Animation for symbol at reel ${reel} position ${position} with boost amount ${valueAt(reel, position)}`,
      ),
    );
    const order = [
      "Boost Animation Finished",
      "Starting to check for boost blast animations",
      "Trail Animation Finished",
    ];
    const at = order.map((line) => lines.indexOf(line));
    assert.ok(at[0] >= 0 && at[0] < at[1] && at[1] < lines.indexOf(blasts[0]), `${at}`);
    assert.ok(lines.indexOf(blasts.at(-1)) < at[2] && at[2] < lines.indexOf("Resetting Boost Animation"), `${at}`);
  });

  test("a symbol the server writes as no number leaves its cell as the spin before left it", async (t) => {
    const game = await open(t, "SL_ZEXA");
    await game.play("line win");
    const before = (await game.node("Reel4/Symbol0")).sprite;
    game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.matrix[0][4] = "Moon") });
    await game.play("loss");
    assert.equal((await game.node("Reel4/Symbol0")).sprite, before);
    assert.equal((await game.node("Reel3/Symbol0")).sprite, `symbol/${lastAnswer(game, '"ResultData"').matrix[0][3]}`);
  });

  test("a spin on a balance just the total bet goes ahead", async (t) => {
    const game = await open(t, "SL_ZEXA");
    game.server.balance = 1;
    game.server.syncBalance(1);
    await game.frames(2);
    await spin(game, "loss");
    await game.step(1.5);
    assert.deepEqual([spins(game), await game.visible("LowBalancePopup")], [1, false]);
    await game.rest();
  });

  test("the skips of the free-spin intro and of the hold and win's countdown make no sound", async (t) => {
    const game = await open(t, "SL_ZEXA");
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinIntroPage", { within: 15 });
    game.server.force("hold and win");
    let mark = game.sounds.length;
    await game.tap("FreeSpinIntroPage/TimerSkipButton");
    await game.frames(2);
    assert.deepEqual(
      game.sounds.slice(mark).map(({ clip }) => clip),
      [],
    );
    await game.untilVisible("BonusIntroPage/TimerSkipButton", { within: 40 });
    await game.step(1.2);
    mark = game.sounds.length;
    await game.tap("BonusIntroPage/TimerSkipButton");
    await game.frames(2);
    assert.deepEqual(
      game.sounds.slice(mark).map(({ clip }) => clip),
      [],
    );
  });

  test("a hold and win from a free spin keeps the free-spin counter until its intro's figures have come, 2.2 s in", async (t) => {
    const game = await open(t, "SL_ZEXA");
    await intoFreeSpins(game, ["hold and win"]);
    await untilPlayed(game, "WolfAppear");
    await game.step(2.1);
    assert.equal(await game.visible("FreeSpinCountPanel"), true);
    await game.step(0.2);
    assert.equal(await game.visible("FreeSpinCountPanel"), false);
  });

  test("a free spin that triggers free spins again plays its scatters but shows no intro", async (t) => {
    const game = await open(t, "SL_ZEXA");
    await intoFreeSpins(game, ["free spins"]);
    game.server.fault("SPIN", { times: 1, edit: ({ payload }) => (payload.freeSpinTriggered = true) });
    await game.until(() => spins(game) === 3, { within: 30 });
    for (let at = 0; at < 8; at += 0.25) {
      assert.equal(await game.visible("FreeSpinIntroPage"), false, `${at} s into the next spin`);
      await game.step(0.25);
    }
  });

  test("a held prize of a respin shows the server's value on its cell, a tier's value too", async (t) => {
    const game = await open(t, "SL_ZEXA");
    await spin(game, "hold and win");
    await game.until(() => spins(game) === 1, { within: 40 });
    game.server.fault("SPIN", {
      times: 1,
      edit: ({ payload }) => {
        payload.bs = [{ reel: 2, position: 1, value: 2.5, isJackpot: true, jackpotName: "MINI" }];
        payload.bs_count = 1;
      },
    });
    await game.until(() => spins(game) === 2, { within: 40 });
    await game.until(async () => (await game.text("BonusSlotPanel/Window12/Value")) === "2.50", { within: 5 });
  });
});

test("a line win's popup lets the round end 1.8 s in, and shrinks away over the next 0.5 s under a spin that is free", async (t) => {
  const game = await open(t, "SL_ZEXA");
  await spin(game, "line win");
  await game.untilVisible("WinPopup_Object", { within: 10, every: 0 });
  near(await game.timeUntil(() => game.tappable("Spin"), { within: 5, every: 0 }), 1.8, 0.05);
  assert.equal(await game.visible("WinPopup_Object"), true, "the popup is still closing");
  near(await game.timeUntil(async () => !(await game.visible("WinPopup_Object")), { within: 2, every: 0 }), 0.5, 0.05);
  await game.checkBalance();
});

test("a trail blasts the meter half a second after it lands", async (t) => {
  const game = await open(t, "SL_ZEXA");
  await spin(game, "four moons");
  await game.untilVisible("Trails/Trail", { within: 10, every: 1 / 60 });
  let last, arrived, blast;
  while (blast === undefined && (await game.visible("Trails/Trail"))) {
    const [trail] = await game.nodes("Trails/Trail");
    const at = JSON.stringify(trail.position);
    if (at === last && arrived === undefined) arrived = game.time - 1 / 60;
    if (at !== last) arrived = undefined;
    last = at;
    if ((await game.nodes("MoonBlastParent/MoonBlast")).length > 0) blast = game.time;
    await game.frames(1);
  }
  assert.ok(arrived !== undefined && blast !== undefined, `${arrived} ${blast}`);
  near(blast - arrived, 0.5, 0.05);
  await game.rest();
});

test("two moons landed on one reel fly to the meter together, and the meter blasts", async (t) => {
  const game = await open(t, "SL_ZEXA");
  game.server.force({ grid: ["91234", "90123", "20134", "12340"].map((row) => [...row].map((c) => parseInt(c, 16))) });
  await game.tap("Spin");
  await game.untilVisible("Trails/Trail", { within: 10, every: 1 / 60 });
  let together = 0;
  let blasts = 0;
  while (await game.visible("Trails/Trail")) {
    together = Math.max(together, (await game.nodes("Trails/Trail")).length);
    blasts = Math.max(blasts, (await game.nodes("MoonBlastParent/MoonBlast")).length);
    await game.frames(1);
  }
  assert.equal(together, 2);
  assert.ok(blasts >= 1, "a blast on the meter");
  await game.rest();
});

describe("the howl's auto spin pressed twice and its popups once the link is lost", () => {
  test("a line win's popup holds its 1.1 s on the machine's clock: after a sleep it closes at once", async (t) => {
    const game = await open(t, "SL_ZEXA");
    await spin(game, "line win");
    await game.untilVisible("WinPopup_Object", { within: 10 });
    await game.step(0.8);
    await game.suspend(5);
    near(await game.timeUntil(async () => !(await game.visible("WinPopup_Object"))), 0.5, 0.15);
    await game.rest();
  });

  test("a respin's answer without a queue of slides still redraws every held prize", async (t) => {
    const game = await intoHoldAndWin(t);
    const before = spins(game);
    let held;
    game.server.fault("SPIN", {
      times: 1,
      edit: ({ payload }) => {
        delete payload.state.fortuneSlideQueue;
        held = payload.state.lockedSymbols;
        for (const entry of held)
          Object.assign(entry, { isJackpot: false, jackpotName: "", isBoost: false, value: 7.25 });
      },
    });
    await game.until(() => spins(game) > before, { within: 40 });
    const cell = ({ reel, position }) => `Held${position}${reel}`;
    await game.until(async () => (await game.text(`${cell(held[0])}/Value`)) === "7.25", { within: 15 });
    for (const entry of held)
      assert.deepEqual([await game.visible(cell(entry)), await game.text(`${cell(entry)}/Value`)], [true, "7.25"]);
    await game.rest({ within: 120 });
  });

  test("a label for a cell beyond the reels is passed over, and the round ends as any other", async (t) => {
    const game = await open(t, "SL_ZEXA");
    game.server.fault("SPIN", {
      times: 1,
      edit: ({ payload }) => {
        payload.bs = [{ reel: 9, position: 7, value: 3, isJackpot: false, jackpotName: "" }];
        payload.bs_count = 1;
      },
    });
    await spin(game, "loss");
    await game.rest({ within: 20 });
    assert.deepEqual([game.takeFaults(), await game.tappable("Spin")], [[], true]);
  });

  test("auto spin pressed again lets its round end, then offers itself again and spins no more", async (t) => {
    const game = await open(t, "SL_ZEXA");
    for (let round = 0; round < 3; round++) game.server.force("loss");
    await game.tap("AutoSpin");
    await game.step(0.3);
    await game.tap("AutoSpin");
    await game.frames(1);
    assert.equal(await game.tappable("AutoSpin"), false);
    await game.rest({ within: 20 });
    assert.deepEqual([spins(game), await game.tappable("AutoSpin"), await game.tappable("Spin")], [1, true, true]);
  });

  test("once the link is lost the back key opens no quit popup, and the notice covers the rules under it", async (t) => {
    const game = await open(t, "SL_ZEXA");
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    await game.untilVisible("RulesPanel");
    game.server.drop();
    await game.untilVisible("DisconnectPopup", { within: 5 });
    await game.press("Escape");
    await game.frames(2);
    assert.equal(await game.visible("QuitPopup"), false);
    assert.equal(await game.tappable("RulesPanel/Back"), false, "the notice covers the rules");
  });
});

test("a result that leaves out its line wins, labels, boosts and mysteries plays as one whose lists are empty", async (t) => {
  const game = await open(t, "SL_ZEXA");
  const lists = ["lineWins", "bs", "boost_positions", "mysteryRevealed"];
  for (const outcome of ["line win", "four moons", "boost with mysteries"]) {
    // The same answer twice, over the balance of each: once with empty lists, once without them.
    let first;
    const shown = [];
    for (const edit of [
      (answer) => {
        lists.forEach((key) => (answer.payload[key] = []));
        first = structuredClone(answer);
      },
      (answer) => {
        Object.assign(answer, { ...structuredClone(first), player: answer.player });
        lists.forEach((key) => delete answer.payload[key]);
      },
    ]) {
      game.server.fault("SPIN", { edit, times: 1 });
      await spin(game, outcome);
      await game.rest();
      // Whether the round ends on the server's balance: one that shows no win leaves its stake's figure instead.
      const onServers = Math.abs((await game.shownBalance()) - game.server.balance) < 0.005;
      shown.push([await winReadout(game), await game.texts("Reels/Value"), onServers]);
    }
    assert.deepEqual(shown[1], shown[0], outcome);
  }
});

test("the paytable shows every multiplier of a symbol's list, however long", async (t) => {
  const edit = (init) => void (init.uiData.paylines.symbols[0].multiplier = [1, 2, 3, 4]);
  const game = await open(t, "SL_ZEXA", { before: (server) => server.fault("game:init", { edit }) });
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  assert.equal((await game.node("ASymbolText")).text, "A\n6  0.2X   5  0.15X   4  0.1X   3  0.05X");
});

test("details: the paytable reads each symbol's pays from its place in the server's list, whatever id the entry gives", async (t) => {
  const edit = (init) => {
    const { symbols } = init.uiData.paylines;
    symbols.forEach((symbol, place) => (symbol.id = symbols.length - 1 - place));
    symbols[0].multiplier = [1, 2, 3, 4];
  };
  const game = await open(t, "SL_ZEXA", { before: (server) => server.fault("game:init", { edit }) });
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  assert.equal((await game.node("ASymbolText")).text, "A\n6  0.2X   5  0.15X   4  0.1X   3  0.05X");
});

test("a second close while the game is on its way out changes nothing: one closing, gone as after the first alone", async (t) => {
  const leave = async (again) => {
    const game = await open(t, "SL_ZEXA");
    const from = game.log.length;
    await game.member("SocketManager", "CloseGame");
    const closedAt = game.time;
    await game.step(0.3);
    if (again) await game.member("SocketManager", "CloseGame");
    await game.until(async () => !(await game.isInGame()), { every: 0, within: 3 });
    assert.equal(game.log.slice(from).filter(({ text }) => text === "Closing Socket").length, 1);
    await game.road.back(game);
    await game.close();
    return game.time - closedAt;
  };
  const once = await leave(false);
  assert.ok(once > 0.5, `left ${once.toFixed(3)} s after the close`);
  assert.equal(await leave(true), once);
});

test("the balance and the win read in the game's digits, with two decimals and no grouping, as they count and at rest", async (t) => {
  const game = await open(t, "SL_ZEXA");
  const glyphs = (text) =>
    [...text].map((character) => `<sprite index=${character === "." ? 10 : character}>`).join("");
  const readouts = async () =>
    Promise.all(["Balance/Value", "WinReadout/Won/Win"].map(async (path) => (await game.node(path)).markup));
  const init = structuredClone(game.server.session.game.rules.init(game.server.session));
  init.player = { ...init.player, balance: 1234567.891 };
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.5);
  assert.deepEqual(await readouts(), [glyphs("1234567.89"), glyphs("0.00")]);
  await spin(game, "line win");
  await game.untilVisible("WinPopup_Object", { within: 10 });
  const counted = (await readouts())[1];
  assert.ok(/^(<sprite index=\d+>)+$/.test(counted), `the win counts in ${counted}`);
  await game.rest();
  const win = await game.text("WinReadout/Won/Win");
  assert.deepEqual(await readouts(), [glyphs(await game.balanceText()), glyphs(win)]);
});

test("leaving puts the input blocker over the game as the link closes, so nothing takes a tap in the half second before the lobby", async (t) => {
  const game = await open(t, "SL_ZEXA");
  await game.back();
  await game.step(0.8);
  await game.tap("QuitPopup/Yes");
  await game.until(() => !isLinked(game), { every: 0 });
  assert.equal(await game.visible("RaycastBlocker"), true);
  assert.equal(await game.tappable("SettingsOpen"), false);
  await game.untilLeft();
});

test("details: as a slide lands, the next one takes the front of the stack in 0.3 s, easing out, grown back to full size", async (t) => {
  const game = await open(t, "SL_ZEXA");
  await spin(game, "hold and win");
  await game.untilVisible("FirstSlideOverlayAnimation", { within: 90, every: 0 });
  const front = async () => Math.max(0, ...(await game.nodes("SlideParentObject/Slide")).map(({ scale }) => scale.x));
  await game.until(async () => (await front()) < 0.95, { within: 10, every: 0 });
  await game.until(async () => (await front()) > 0.901, { within: 10, every: 0 });
  const started = game.time - 1 / 60;
  const seen = [];
  while ((await front()) < 0.9999 && game.time - started < 1) {
    seen.push([game.time - started, await front()]);
    await game.frames(1);
  }
  near(game.time - started, 0.3, 0.04);
  const [, half] = seen.find(([at]) => at >= 0.15);
  near(half, 0.9 + 0.1 * (1 - 0.5 ** 2), 0.012);
  await game.rest({ within: 200 });
});

test("details: the launcher reads the game as turning both ways, and lets the screen rotate", async (t) => {
  checkLauncherTurnsBothWays(await open(t, "SL_ZEXA"));
});

test("details: each prize collected into the hold and win's multiplier is logged with its amount as it starts to count", async (t) => {
  const game = await open(t, "SL_ZEXA");
  await spin(game, "hold and win");
  await game.untilVisible("WinTextObject", { within: 200 });
  const prefix = "Starting Multiplier Animation with boost amount: ";
  const logged = game.log.filter(({ text }) => text.startsWith(prefix)).map(({ text }) => text.slice(prefix.length));
  const { lockedSymbols } = lastAnswer(game, '"BonusResultData"').payload.state;
  assert.ok(logged.length > 0);
  assert.deepEqual(logged.toSorted(), lockedSymbols.map(({ value }) => String(value)).toSorted());
  await game.rest();
});

test("details: the host's word of lost focus silences the effects with the music, and found brings them back", async (t) => {
  const game = await open(t, "SL_ZEXA");
  const heard = (from) => game.sounds.slice(from).filter(({ clip, volume }) => clip !== "music" && volume > 0);
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(0.5);
  const away = game.sounds.length;
  await spin(game, "line win");
  await game.rest({ within: 60 });
  assert.ok(game.sounds.length > away, "the round sounds its effects");
  assert.deepEqual(heard(away), [], "an effect heard while away");
  await game.member("UIManager", "OnFocusChanged", "1");
  await game.step(0.5);
  const back = game.sounds.length;
  await spin(game, "line win");
  await game.rest({ within: 60 });
  assert.ok(heard(back).length > 0, "the effects are heard again");
});

test("details: music switched off is on again at the next launch", async (t) => {
  const game = await open(t, "SL_ZEXA");
  const music = async () =>
    (await game.playing()).filter(({ clip }) => clip === "music").map(({ volume }) => volume > 0);
  await game.tap("SettingsOpen");
  await game.step(0.5);
  await game.tap("SettingsPanel/Music");
  await game.step(0.2);
  assert.deepEqual(await music(), [false]);
  await game.leave();
  await game.enter();
  assert.deepEqual(await music(), [true]);
});

test("the moon meter reads the result's progress half a second after the answer comes", async (t) => {
  const game = await open(t, "SL_ZEXA");
  game.server.fault("SPIN", {
    delay: 2000,
    edit: (answer) => (answer.payload.levelProgress.total_progress = 0.2),
    times: 1,
  });
  const asked = game.server.requests.length;
  game.server.force("loss");
  await game.player.playRound(game, "loss");
  await game.until(() => game.server.requests.length > asked, { within: 5, every: 0 });
  // The answer comes 2 s after the request, and the meter takes it up half a second later.
  const read = () => game.log.some(({ text }) => text.includes("[MoonPhases] total_progress=0.2000"));
  near(await game.timeUntil(read, { within: 10, every: 0 }), 2.5, 0.05);
  await game.rest({ within: 30 });
});

test("details: the hold and win asks for its next respin only once every slide of the last one has landed", async (t) => {
  const game = await intoHoldAndWin(t);
  const flying = async () => (await game.tree("SlideAnimationParent"))[0].children.length;
  let flights = 0;
  let landedAt;
  const asked = [];
  let before = spins(game);
  while (!(await game.visible("WolfAnimationObject"))) {
    const inFlight = await flying();
    if (inFlight > 0 && landedAt !== null) flights++;
    landedAt = inFlight > 0 ? null : (landedAt ?? game.time);
    if (spins(game) > before) {
      asked.push({ inFlight, sinceLanding: game.time - landedAt });
      before = spins(game);
    }
    await game.frames(1);
    if (game.time > 200) break;
  }
  assert.ok(flights > 0 && asked.length > 0, `${flights} flights, ${asked.length} respins asked`);
  for (const { inFlight, sinceLanding } of asked) {
    assert.equal(inFlight, 0);
    assert.ok(sinceLanding >= 0.3 - 1 / 60, `asked ${sinceLanding} s after the last landing`);
  }
});

describe("the cells' labels, the bet's wrap, the hold and win's queue, lamps and blanks, and the free spins' count", () => {
  test("a cell the server writes as no number keeps the value and the tier it had", async (t) => {
    const game = await open(t, "SL_ZEXA");
    await game.play("four moons");
    const value = await game.text("Reel0/Symbol0/Value");
    assert.match(value, /^\d+\.\d\d$/);
    game.server.fault("SPIN", {
      times: 1,
      edit: ({ matrix }) => {
        matrix[0][0] = "Moon";
        matrix[1][1] = "Moon";
      },
    });
    await game.play("loss");
    assert.equal(await game.text("Reel0/Symbol0/Value"), value);
    assert.equal((await game.node("Reel1/Symbol1/Tier")).sprite, "label-mini");
    assert.equal(await game.visible("Reel1/Symbol1/Tier"), true);
  });

  test("a bet stepped down from the first is the top one: the bet, the jackpots, the pays and the request follow", async (t) => {
    const game = await open(t, "SL_ZEXA");
    await game.tap("BetMinus");
    await game.frames(2);
    assert.match(await game.text("Bet"), /\b20\.00$/);
    assert.deepEqual(await game.texts("Jackpots/Value"), ["1000.00", "150.00", "50.00", "20.00"]);
    assert.equal((await game.node("ASymbolText")).text, "A\n5  15X   4  5X   3  2X");
    await game.play("loss");
    assert.ok(game.log.some(({ text }) => text.endsWith('JSON data sent: {"type":"SPIN","payload":{"betIndex":4}}')));
  });

  test("a moon's tier is read in any letter case, and a tier without a label shows neither label nor value", async (t) => {
    const game = await open(t, "SL_ZEXA");
    game.server.fault("SPIN", {
      times: 1,
      edit: ({ payload }) => {
        payload.bs[1].jackpotName = "minor";
        payload.bs[3].jackpotName = "GRAND";
      },
    });
    await game.play("four moons");
    assert.equal((await game.node("Reel1/Symbol1/Tier")).sprite, "label-minor");
    assert.deepEqual([await game.visible("Reel3/Symbol3/Tier"), await game.text("Reel3/Symbol3/Value")], [false, ""]);
  });

  test("a boost blasts a tier's moon, which shows no figure, with the value the server gave it", async (t) => {
    const game = await open(t, "SL_ZEXA");
    game.server.fault("SPIN", {
      times: 1,
      edit: ({ payload }) => Object.assign(payload.bs[0], { isJackpot: true, jackpotName: "MINI", value: 1.25 }),
    });
    const from = game.log.length;
    await game.play("boost with mysteries");
    const blasts = game.log.slice(from).filter(({ text }) => text.startsWith("Starting Boost Blast"));
    assert.equal(
      blasts[0]?.text,
      "Starting Boost Blast Animation for symbol at reel 0 position 0 with boost amount 1.25",
    );
  });

  test("a respin's queue shorter than the stack replaces the prizes from the next one on, and the rest stay", async (t) => {
    const game = await open(t, "SL_ZEXA");
    await spin(game, "hold and win");
    await game.until(() => spins(game) === 1, { within: 40 });
    // The stack stands on 2.00, MINI, BOOST, 1.50, 3.00; the first respin's one landing takes the 2.00.
    game.server.fault("SPIN", { times: 1, edit: ({ payload }) => (payload.state.fortuneSlideQueue = ["MAJOR"]) });
    await game.until(() => spins(game) === 3, { within: 40 });
    // The front slide is drawn last.
    const sprites = (await game.nodes("SlideParentObject/Slide")).map(({ sprite }) => sprite).reverse();
    assert.deepEqual(sprites.slice(0, 3), ["slide-major", "slide-boost", "slide-plain"], `${sprites}`);
  });

  test("a hold and win begun with two respins puts out the second lamp first, all three lit before", async (t) => {
    const game = await open(t, "SL_ZEXA");
    game.server.fault("SPIN", { times: 1, edit: ({ payload }) => (payload.state.respinsLeft = 2) });
    await spin(game, "hold and win");
    await game.until(() => spins(game) === 2, { within: 40 });
    const lit = [];
    for (const lamp of ["Lamp0", "Lamp1", "Lamp2"]) lit.push(Math.round((await game.node(`${lamp}/Lit`)).alpha));
    assert.deepEqual(lit, [1, 0, 1]);
  });

  test("a respin's blank keeps the prize on its cell, and a symbol there empties it", async (t) => {
    const game = await open(t, "SL_ZEXA");
    await spin(game, "hold and win");
    await game.until(() => spins(game) === 2, { within: 40 });
    await game.frames(2);
    const landed = [];
    lastAnswer(game, '"BonusResultData"').matrix.forEach((row, r) =>
      row.forEach((entry, k) => entry === "11" && landed.push(`${r}${k}`)),
    );
    const cell = `BonusSlotPanel/Window${landed[0]}/Value`;
    await game.until(() => spins(game) === 3, { within: 40 });
    game.server.fault("SPIN", { times: 1, edit: ({ matrix }) => (matrix[landed[0][0]][landed[0][1]] = "9") });
    await game.step(1.2);
    assert.equal(await game.text(cell), "2.00", "a blank keeps it");
    await game.until(() => spins(game) === 4, { within: 40 });
    await game.step(1.2);
    assert.equal(await game.text(cell), "", "a symbol empties it");
    await game.rest({ within: 200 });
  });

  test("the free spins left are the server's count after each spin, the next one taken off as it starts", async (t) => {
    const game = await open(t, "SL_ZEXA");
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinIntroPage", { within: 15 });
    game.server.fault("SPIN", { times: 1, edit: ({ payload }) => (payload.state.freeSpinsLeft = 12) });
    await game.tap("FreeSpinIntroPage/TimerSkipButton");
    await game.until(() => spins(game) === 3, { within: 30 });
    assert.equal(await game.text("FreeSpinCountPanel/FreeSpinText"), "11");
  });

  test("a series of free spins that win nothing closes on its total popup, reading 0.00", async (t) => {
    const game = await open(t, "SL_ZEXA");
    await intoFreeSpins(game, Array(8).fill("loss"));
    await game.until(() => titled(game, "total-win"), { within: 200 });
    await game.step(1.5);
    assert.deepEqual([await game.visible("WinPopup_Object"), await game.text("Win_Text")], [true, "0.00"]);
    await game.rest();
    await game.checkBalance();
  });
});

test("details: music switched off stays off across a lost and regained window focus, the effects sound as before", async (t) => {
  const game = await open(t, "SL_ZEXA");
  const music = async () =>
    (await game.playing()).filter(({ clip }) => clip === "music").map(({ volume }) => volume > 0);
  const heard = (from) => game.sounds.slice(from).filter(({ clip, volume }) => clip !== "music" && volume > 0);
  await game.tap("SettingsOpen");
  await game.step(0.5);
  await game.tap("SettingsPanel/Music");
  await game.step(0.2);
  await game.tap("SettingsClose");
  await game.step(0.5);
  await game.focus(false);
  await game.step(1);
  await game.focus(true);
  await game.step(1);
  assert.deepEqual(await music(), [false]);
  const back = game.sounds.length;
  await spin(game, "line win");
  await game.rest({ within: 60 });
  assert.ok(heard(back).length > 0, "the effects are heard");
  assert.deepEqual(await music(), [false]);
});
