import { describe } from "node:test";
import {
  plateHeights,
  pageSounds,
  rulesPartsOutsideTheirRows,
  settingsSounds,
  stopTimes,
} from "../../../kit/classic_slot/player.mjs";
import {
  incidentPopups,
  spinBelowAPushedBalance,
  winReadoutWaitsForTheCard,
} from "../../../kit/slot_client/scenarios.mjs";
import {
  checkMalformedSizes,
  checkPagesOfDesignHeight,
  checkSoundPanelClosesThrough,
  checkSpinHold,
  heardWhile,
} from "../../../kit/slot_client/player.mjs";
import { assert, LANDSCAPE, launch, ODD_WINDOWS, PORTRAIT, test } from "../../../tests/support/game.mjs";
import { checkBurstShrink, checkEdgeScenery } from "../../../kit/widgets/testing.mjs";
import { loadingUnderPlatformNotice } from "../../../kit/popups/scenarios.mjs";
import { writeFileSync } from "node:fs";
import path from "node:path";

const near = (actual, expected, slack = 0.06) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
/** What a label of glyphs shows, one character for each glyph. */
const shown = async (game, selector) => (await game.node(selector)).text;
/** Every way of the answer pays `each`, and the spin what they add up to. */
const paying = (each) => ({
  edit: ({ payload }) => {
    for (const line of payload.winningLines) line.payout = each;
    payload.totalWin = each * payload.winningLines.length;
  },
  times: 1,
});

const ways = (game) => Promise.all(Array.from({ length: 27 }, (_, index) => game.node(`Reels/Lines/Line${index}`)));

async function open(t) {
  return launch(t, "SL_DUKI", { before: (server) => (server.balance = 100) });
}

/** The game at its quick speed, normal and turbo pressed past. */
async function openAtQuickSpeed(t) {
  const game = await open(t);
  await game.tap("Speed");
  await game.tap("Speed");
  return game;
}

/** The next spin's reels: the first shows a single and a triple bar, the last a double bar, among blanks. */
function barsAmongBlanks(game) {
  const rows = [
    [7, 7, 7],
    [7, 7, 5],
    [6, 7, 7],
    [4, 7, 7],
    [7, 7, 7],
  ];
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.reels = rows.map((row) => row.map(String))), times: 1 });
}

test("the portrait jackpot plates float from the turn on, and go on through the size given again and a new one", async (t) => {
  const game = await open(t);
  const { heights, jump } = await plateHeights(game, 1.2, [
    { at: 0, size: PORTRAIT },
    { at: 0.6, size: [PORTRAIT[0], PORTRAIT[1] - 120] },
  ]);
  // 10 up over 1.4 s from rest at the turn, and never back to rest on the way.
  near(heights.at(-1), 5 * (1 - Math.cos((Math.PI * 1.15) / 1.4)), 0.6);
  assert.ok(jump < 1, `the float dropped by ${jump}: ${heights}`);
  await game.resize(...LANDSCAPE);
  await game.step(0.3);
  assert.equal((await game.node("PortraitPanel/Jackpots/grandSpot/grand")).position.y, 0, "a wide window rests them");
});

test("a spin says it is paid, turns for the least time of its speed, and reads amounts with two decimals", async (t) => {
  const game = await open(t);
  assert.equal(await game.text("Balance"), "BALANCE : 100.00");
  assert.equal(await game.text("Bet/Value"), "0.10");
  // The counter shows the init's one active line, and a spin costs one bet.
  assert.equal(await game.text("LineCount/Caption"), "LINES");
  assert.equal(await game.text("LineCount/Value"), "1");
  game.server.force("loss");
  await game.tap("Spin");
  assert.deepEqual(game.server.requests, [{ type: "SPIN", payload: { betIndex: 0, isFreeSpin: false } }]);
  assert.equal(await game.text("Balance"), "BALANCE : 99.90");
  // The spin button starts the turning reels' loop, and the reels start it no second time.
  assert.equal(game.sounds.filter(({ clip }) => clip === "spin-loop").length, 1);
  near((await stopTimes(game, 1))[0], 3.5, 0.1);
  await game.rest();

  for (const [presses, least] of [
    [1, 2],
    [1, 0.1],
  ]) {
    for (let press = 0; press < presses; press++) await game.tap("Speed");
    game.server.force("loss");
    await game.tap("Spin");
    near((await stopTimes(game, 1))[0], least, 0.1);
    await game.rest();
  }
  game.server.syncBalance(12.5);
  await game.frames(2);
  assert.equal(await game.text("Balance"), "BALANCE : 12.50");
});

test("two ways show every winning cell with their total, then one way after the other until the next spin", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", paying(6.25));
  game.server.force("two ways");
  await game.tap("Spin");
  await game.untilVisible("Phase1Total", { every: 0 });
  assert.equal(await shown(game, "Phase1Total"), "12.50");
  let winning = 0;
  for (let cell = 0; cell < 9; cell++) if ((await game.node(`WinLayer/Win${cell}`)).active) winning += 1;
  assert.equal(winning, 4, "the cells that both ways share show once");
  await game.untilHidden("Phase1Total", { within: 8 });
  const seen = new Set();
  for (let step = 0; step < 60; step++) {
    for (const way of await ways(game)) if (way.active) seen.add(way.name);
    await game.step(0.2);
  }
  assert.equal(seen.size, 2);
  assert.equal(await shown(game, "WayAmountTop/Amount"), "6.25");

  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(2);
  assert.equal(
    (await ways(game)).some(({ active }) => active),
    false,
  );
  await game.rest();
});

test("bonus symbols on the first reels hold the later ones back", async (t) => {
  const game = await open(t);
  game.server.force("free games");
  await game.tap("Spin");
  await stopTimes(game, 1);
  assert.ok(await game.visible("Anticipation1"), "reel 0's landing shows reel 1's tease");
  const [second, third] = await stopTimes(game, 2);
  near(second, 2.12);
  near(third, 2.24);
  await game.step(0.55);
  assert.equal(await game.visible("Anticipation1"), false);
  await game.rest();

  game.server.force("tease on reel 2");
  await game.tap("Spin");
  const held = await stopTimes(game, 3);
  near(held[1] - held[0], 0.12);
  near(held[2] - held[0], 2.24);
  await game.rest();

  // At turbo speed the hold is a second.
  await game.tap("Speed");
  game.server.force("free games");
  await game.tap("Spin");
  const turbo = await stopTimes(game, 3);
  near(turbo[1] - turbo[0], 1.12);
  await game.rest();
});

test("a win of 500 stakes waits 1.5 s for its popup, counts up, and is taken by the spin button", async (t) => {
  const game = await openAtQuickSpeed(t);
  game.server.fault("SPIN", paying(25));
  game.server.force("two ways");
  const before = await game.text("Balance");
  await game.tap("Spin");
  await stopTimes(game, 3);
  await game.step(0.25);
  const landed = game.time;
  assert.equal(await game.text("Balance"), before.replace("100.00", "99.90"), "the win showed before its popup");
  await game.untilVisible("UniversalWinPopup/Card", { every: 0, within: 3 });
  near(game.time - landed, 1.5, 0.15);
  await game.step(0.5);
  near((await game.node("UniversalWinPopup/Card")).scale.x, 1.1, 0.05);
  assert.notEqual(await shown(game, "UniversalWinPopup/Amount"), "50.00", "the amount did not count up");
  await game.step(3.4);
  assert.equal(await shown(game, "UniversalWinPopup/Amount"), "50.00");
  await game.untilHidden("UniversalWinPopup/Card", { within: 2 });
  await game.rest();

  game.server.fault("SPIN", paying(25));
  game.server.force("two ways");
  await game.tap("Spin");
  await game.untilVisible("UniversalWinPopup/Card", { within: 6 });
  await game.step(0.6);
  await game.tap("Spin");
  await game.untilHidden("UniversalWinPopup/Card", { within: 1 });
  await game.rest();

  game.server.fault("SPIN", paying(24.95));
  game.server.force("two ways");
  await game.tap("Spin");
  await stopTimes(game, 3);
  await game.step(0.5);
  assert.equal(await game.text("Win"), "49.90");
  await game.step(3);
  assert.equal(await game.visible("UniversalWinPopup/Card"), false);
  await game.rest();
});

test("the stars that burst behind a big win turn evenly along their way, as they fly, and shrink over its last four tenths", async (t) => {
  const game = await openAtQuickSpeed(t);
  game.server.fault("SPIN", paying(25));
  game.server.force("two ways");
  await game.tap("Spin");
  await game.untilVisible("UniversalWinPopup/Card", { within: 6 });
  await game.step(0.7);
  const { turns } = await game.node("UniversalWinPopup/Stars");
  assert.ok(turns.length > 10, `${turns.length} stars set out`);
  for (const [progress, share] of turns) near(share, progress, 0.001);
  await game.step(1);
  await checkBurstShrink(game, "UniversalWinPopup/Stars");
  await game.untilHidden("UniversalWinPopup/Card", { within: 8 });
  await game.rest();
});

test("the win readout takes a big win as its popup closes, not while the popup counts up to it", async (t) => {
  const game = await open(t);
  const bigWin = async () => {
    game.server.fault("SPIN", paying(33.75));
    game.server.force("two ways");
    await game.tap("Spin");
  };
  await winReadoutWaitsForTheCard(game, bigWin, { amount: "67.50", card: "UniversalWinPopup/Card" });
  await game.rest();
  await game.resize(...PORTRAIT);
  await winReadoutWaitsForTheCard(game, bigWin, { amount: "67.50", card: "UniversalWinPopup/Card" });
});

test("free games: the award, a box to pick, a start press, free spins with their counter, and the total taken", async (t) => {
  const game = await open(t);
  game.server.force("free games");
  await game.tap("Spin");
  await stopTimes(game, 3);
  await game.untilVisible("FreeGameFrame", { within: 6 });
  assert.equal(await shown(game, "Awarded/Games"), "10 GAMES");
  await game.untilTappable("Boxes/Box3/Back", { within: 6 });
  await game.tap("Boxes/Box3/Back");
  assert.equal((await game.node("Box3/Front")).sprite, "box-front/2");
  await game.untilHidden("FreeGameFrame", { within: 5 });
  assert.equal(await game.text("FreeSpinCounter/Count"), "FREE GAME  0  OF  10");
  assert.equal(await game.visible("Logo"), false);
  await game.untilTappable("Spin");
  const balance = await game.text("Balance");
  const sent = game.server.requests.length;

  game.server.fault("SPIN", {
    edit: ({ payload }) => Object.assign(payload, { freeSpinsRemaining: 7, freeSpinsMultiplier: 2 }),
    times: 1,
  });
  game.server.force("loss");
  await game.tap("Spin");
  assert.ok(await game.visible("MultiplierPanel"));
  // The caption and the multiplier keep clear of their plate's border.
  const [{ box: plate, children }] = await game.tree("MultiplierPanel");
  const margins = children.map(({ box }) =>
    Math.min(
      box.x - plate.x,
      box.y - plate.y,
      plate.x + plate.width - box.x - box.width,
      plate.y + plate.height - box.y - box.height,
    ),
  );
  const closest = Math.min(...margins) / plate.height;
  assert.ok(closest >= 0.1, `the plate's texts come within ${closest.toFixed(2)} of its height of its edge`);
  await game.step(0.6);
  assert.deepEqual(game.server.requests.at(-1), { type: "SPIN", payload: { betIndex: 0, isFreeSpin: true } });
  assert.equal(game.server.requests.length, sent + 1);
  assert.equal(await game.text("Balance"), balance);
  await game.until(async () => (await game.text("FreeSpinCounter/Count")) === "FREE GAME  3  OF  10", { within: 8 });
  assert.equal(await game.text("MultiplierPanel/Value"), "X2");

  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      Object.assign(payload, { freeSpinsRemaining: 0, isFreeSpin: true });
      payload.features.freeSpinTotalWin = 4.5;
    },
    times: 1,
  });
  await game.untilVisible("Summary", { within: 12 });
  assert.ok((await game.node("LandscapePanel/Jackpots")).alpha < 0.6, "the jackpot plates dim with the film");
  assert.equal(await game.tappable("LandscapePanel/grand"), false);
  // The counter stands beside the summary, clear of the frame's edge, until the black has fallen over it.
  assert.equal(await game.text("FreeSpinCounter/Count"), "FREE GAME  10  OF  10");
  await game.step(2.1);
  assert.equal(await shown(game, "Summary/TotalWin"), "4.50");
  for (const [width, height] of [LANDSCAPE, PORTRAIT, ...Object.values(ODD_WINDOWS)]) {
    await game.resize(width, height);
    await game.step(1);
    const [{ box: counter }, { box: frame }] = await Promise.all([
      game.node("FreeSpinCounter"),
      game.node("PrizeFrame"),
    ]);
    const shape = `${width}x${height}: ${JSON.stringify({ counter, frame })}`;
    const apart =
      counter.x + counter.width <= frame.x ||
      frame.x + frame.width <= counter.x ||
      counter.y + counter.height <= frame.y ||
      frame.y + frame.height <= counter.y;
    assert.ok(apart, `${shape}: the counter runs under the frame`);
    assert.ok(counter.x >= 0 && counter.x + counter.width <= width, `${shape}: the counter leaves the window`);
  }
  await game.resize(...LANDSCAPE);
  await game.untilTappable("Spin");
  await game.tap("Spin");
  await game.untilVisible("FadeToBlack", { every: 0 });
  assert.ok(await game.visible("FreeSpinCounter"), "the counter went before the black");
  await game.untilHidden("FreeSpinCounter", { within: 0.6, every: 0 });
  near((await game.node("FadeToBlack")).alpha, 1, 0.01);
  await game.untilHidden("FadeToBlack", { within: 2 });
  assert.equal((await game.node("LandscapePanel/Jackpots")).alpha, 1);
  // The readouts take the base game's look with the frame after the black has lifted.
  await game.frames(1);
  assert.equal(await shown(game, "LandscapePanel/Win"), "0.00");
  assert.ok(await game.visible("GoodLuck"));
  assert.ok(await game.visible("Logo"));
  await game.rest();
});

test("a link lost during free games stops them where they stand, and its popup leads out of the game", async (t) => {
  const game = await open(t);
  game.server.force("free games");
  await game.tap("Spin");
  await stopTimes(game, 3);
  await game.untilVisible("FreeGameFrame", { within: 6 });
  await game.untilTappable("Boxes/Box3/Back", { within: 6 });
  await game.tap("Boxes/Box3/Back");
  await game.untilHidden("FreeGameFrame", { within: 5 });
  await game.untilTappable("Spin");
  game.server.force("loss");
  await game.tap("Spin");
  await game.until(async () => (await game.text("FreeSpinCounter/Count")) === "FREE GAME  1  OF  10", { within: 8 });
  const sent = game.server.requests.length;
  game.server.drop();
  await game.untilVisible("DisconnectPopup");
  await game.step(5);
  assert.equal(game.server.requests.length, sent);
  assert.equal(await game.text("FreeSpinCounter/Count"), "FREE GAME  1  OF  10");
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("each run of free games shows its multiplier from X1 on, not the one that the last run ended on", async (t) => {
  const game = await openAtQuickSpeed(t);
  for (const [run, last] of [
    [1, 3],
    [2, 2],
  ]) {
    game.server.force("free games");
    await game.tap("Spin");
    await game.untilTappable("Boxes/Box1/Back", { within: 12 });
    await game.tap("Boxes/Box1/Back");
    await game.until(() => game.member("UIManager", "IsAwaitingPress"), { within: 8 });
    // The run's one free spin ends it on its own multiplier.
    game.server.fault("SPIN", {
      edit: ({ payload }) => Object.assign(payload, { freeSpinsRemaining: 0, freeSpinsMultiplier: last }),
      times: 1,
    });
    game.server.force("loss");
    await game.tap("Spin");
    assert.ok(await game.visible("MultiplierPanel"));
    assert.equal(await game.text("MultiplierPanel/Value"), "X1", `run ${run} before its first result`);
    await game.until(async () => (await game.text("MultiplierPanel/Value")) === `X${last}`, { within: 8 });
    await game.untilVisible("Summary", { within: 12 });
    await game.until(() => game.member("UIManager", "IsAwaitingPress"), { within: 4 });
    await game.tap("Spin");
    await game.untilHidden("FadeToBlack", { within: 3 });
    await game.rest();
  }
});

// An init that comes during free games keeps the stake and the bets of the run until the total is taken, whenever it
// comes: while a box is picked, while the free spins turn, or while the total counts.
for (const moment of ["box", "spins", "total"]) {
  test(`an init that comes during free games (${moment}) sets its bets once their total is taken`, async (t) => {
    const game = await openAtQuickSpeed(t);
    const lowest = await game.text("Bet/Value");
    const pushInit = async () => {
      const init = structuredClone(game.server.session.game.rules.init(game.server.session));
      init.gameData.bets = init.gameData.bets.map((bet) => bet * 2);
      game.server.push("game:init", JSON.stringify(init));
      await game.step(0.2);
      assert.equal(await game.text("Bet/Value"), lowest, "the bet changed during the free games");
    };
    game.server.force("free games");
    await game.tap("Spin");
    await game.untilTappable("Boxes/Box1/Back", { within: 12 });
    if (moment === "box") await pushInit();
    await game.tap("Boxes/Box1/Back");
    await game.until(() => game.member("UIManager", "IsAwaitingPress"), { within: 8 });
    await game.tap("Spin");
    if (moment === "spins") {
      await game.step(2);
      await pushInit();
    }
    await game.untilVisible("Summary", { within: 40 });
    if (moment === "total") await pushInit();
    await game.until(() => game.member("UIManager", "IsAwaitingPress"), { within: 4 });
    assert.equal(await game.text("Bet/Value"), lowest, "the bet changed under the free games' total");
    await game.tap("Spin");
    await game.untilVisible("FadeToBlack", { every: 0 });
    await game.untilHidden("FadeToBlack", { within: 3 });
    await game.step(0.2);
    assert.equal(
      await game.text("Bet/Value"),
      (Number(lowest) * 2).toFixed(2),
      "the init's bets wait for another round",
    );
    assert.ok(await game.tappable("BetPlus"));
    await game.rest();
  });
}

test("a press while the wins of a spin that awards free games show starts nothing; the award comes first", async (t) => {
  const game = await openAtQuickSpeed(t);
  game.server.force("free games with a win");
  await game.tap("Spin");
  await game.untilVisible("Phase1Total", { every: 0, within: 6 });
  for (let press = 0; press < 3; press++) {
    if (await game.tappable("Spin")) await game.tap("Spin");
    await game.step(0.5);
  }
  assert.equal(game.server.requests.length, 1);
  await game.untilVisible("FreeGameFrame", { within: 8 });
  assert.equal((await game.node("Awarded/Games")).text, "5 GAMES");
  await game.untilTappable("Boxes/Box0/Back", { within: 6 });
  await game.tap("Boxes/Box0/Back");
  await game.untilTappable("Spin", { within: 6 });
  assert.equal(game.server.requests.length, 1);
  await game.leave();
});

test("while free games are awarded the bet stays and a held spin button opens no autoplay; they play at the bet that won them", async (t) => {
  const game = await openAtQuickSpeed(t);
  game.server.force("free games");
  await game.tap("Spin");
  await game.untilVisible("FreeGameFrame", { within: 8 });
  await game.step(0.2);
  assert.equal(await game.tappable("BetPlus"), false);
  assert.equal(await game.tappable("SettingsOpen"), false);
  await game.hold("Spin", 3.1);
  await game.step(0.4);
  assert.equal(await game.visible("AutoPlayPanel"), false);
  assert.equal(await game.text("Bet/Value"), "0.10");
  await game.rest();
  const free = game.server.requests.filter(({ payload }) => payload.isFreeSpin);
  assert.ok(free.length > 0);
  assert.deepEqual(new Set(free.map(({ payload }) => payload.betIndex)), new Set([0]));
  assert.ok(await game.tappable("BetPlus"), "the bet is free again once the total is taken");
});

for (const [shape, window] of Object.entries({ landscape: LANDSCAPE, portrait: PORTRAIT })) {
  test(`during free games the menu stays locked and a lobby button in its place leads back to the lobby (${shape})`, async (t) => {
    const game = await open(t);
    await game.resize(...window);
    game.server.force("free games");
    await game.tap("Spin");
    await stopTimes(game, 3);
    await game.untilTappable("Boxes/Box0/Back", { within: 8 });
    await game.tap("Boxes/Box0/Back");
    await game.untilHidden("FreeGameFrame", { within: 5 });
    await game.untilTappable("Spin");
    await game.tap("Spin");
    await game.step(0.4);
    for (const locked of ["SettingsOpen", "SettingsPanel/Rules", "SettingsPanel/Guide", "SettingsPanel/Sound"])
      assert.equal(await game.tappable(locked), false, `${locked} is usable during free games`);
    assert.ok(await game.tappable("FreeGamesLobby"), "no way to the lobby on screen during free games");
    await game.tap("FreeGamesLobby");
    await game.tap("QuitPopup/Yes");
    await game.untilLeft();
  });
}

test("the prize frame and its boxes stand whole within every window", async (t) => {
  const game = await openAtQuickSpeed(t);
  game.server.force("free games");
  await game.tap("Spin");
  await game.untilTappable("Boxes/Box0/Back", { within: 12 });
  for (const [width, height] of [LANDSCAPE, PORTRAIT, ...Object.values(ODD_WINDOWS)]) {
    await game.resize(width, height);
    await game.step(1);
    const [{ box: frame }, ...boxes] = await Promise.all(
      ["PrizeFrame", ...[0, 1, 2, 3].map((box) => `Boxes/Box${box}/Back`)].map((part) => game.node(part)),
    );
    const shape = `${width}x${height}: ${JSON.stringify(frame)}`;
    assert.ok(frame.x >= 0 && frame.x + frame.width <= width, `${shape}: the frame runs out of the window`);
    for (const { box } of boxes) assert.ok(box.x >= frame.x && box.x + box.width <= frame.x + frame.width, shape);
  }
  await game.resize(...LANDSCAPE);
  await game.step(1);
  await game.tap("Boxes/Box0/Back");
  await game.rest();
});

test("autoplay set aside for free games resumes after them with the rounds it had left", async (t) => {
  const game = await openAtQuickSpeed(t);
  game.server.force("free games with a win");
  await game.hold("Spin", 3.1);
  await game.step(0.4);
  await game.tap("Auto10");
  await game.untilTappable("Boxes/Box2/Back", { within: 20 });
  await game.tap("Boxes/Box2/Back");
  await game.until(() => game.member("UIManager", "IsAwaitingPress"), { within: 8 });
  await game.tap("Spin");
  await game.untilVisible("Summary", { within: 40 });
  await game.until(() => game.member("UIManager", "IsAwaitingPress"), { within: 4 });
  const freeSpins = game.server.requests.filter(({ payload }) => payload.isFreeSpin).length;
  assert.equal(freeSpins, 5);
  await game.tap("Spin");
  await game.untilVisible("Spin/Count", { within: 3 });
  assert.equal(await game.text("Spin/Count/Remaining"), "9");
  await game.tap("Spin");
  await game.rest();
});

test("ways whose cells the answer leaves out show their total, and the idle cycle over them waits between passes", async (t) => {
  const game = await openAtQuickSpeed(t);
  game.server.force("lines without positions");
  await game.tap("Spin");
  await game.untilVisible("Phase1Total", { every: 0, within: 3 });
  assert.equal(await shown(game, "Phase1Total"), "5.00");
  await game.untilHidden("Phase1Total", { within: 4 });
  // A cycle that went round without waiting would hold the frame, and these would never come.
  await game.frames(30);
  assert.equal(
    (await ways(game)).some(({ active }) => active),
    false,
  );
  await game.play("loss");
  await game.checkBalance();
});

test("a big win that awards free games keeps the reels dimmed after its first phase while its popup holds the scatters back", async (t) => {
  const game = await openAtQuickSpeed(t);
  const dimmed = async () => (await game.node("WinDim")).active;
  game.server.fault("SPIN", paying(50));
  game.server.force("free games with a win");
  await game.tap("Spin");
  await game.untilVisible("Phase1Total", { every: 0, within: 6 });
  await game.untilHidden("Phase1Total", { every: 0, within: 6 });
  await game.untilVisible("UniversalWinPopup/Card", { every: 0, within: 3 });
  for (let step = 0; step < 6; step++) {
    assert.equal(await dimmed(), true, "the dim stays while the popup holds the scatters back");
    await game.step(0.25);
  }
  await game.tap("Spin");
  await game.untilHidden("UniversalWinPopup/Card", { within: 2 });
  await game.untilVisible("FreeGameFrame", { within: 8 });
  await game.leave();
});

test("a way whose cells are all bonus symbols keeps the reels dimmed for its turn of the idle cycle", async (t) => {
  const game = await openAtQuickSpeed(t);
  const dimmed = async () => (await game.node("WinDim")).active;
  // Two bonus symbols, too few for free games: the answer also pays the bottom row and the two bonus cells alone.
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      payload.winningLines = [
        {
          lineIndex: 26,
          positions: [
            [3, 0],
            [3, 1],
            [3, 2],
          ],
          payout: 1,
        },
        {
          lineIndex: 4,
          positions: [
            [1, 0],
            [2, 1],
          ],
          payout: 1,
        },
      ];
      payload.totalWin = 2;
    },
    times: 1,
  });
  game.server.force("tease on reel 2");
  await game.tap("Spin");
  await game.untilVisible("Phase1Total", { every: 0, within: 8 });
  await game.untilHidden("Phase1Total", { every: 0, within: 6 });
  const seen = new Set();
  for (let step = 0; step < 40; step++) {
    for (const way of await ways(game)) if (way.active) seen.add(way.name);
    assert.equal(await dimmed(), true, `the dim went ${step * 0.25} s into the cycle`);
    await game.step(0.25);
  }
  assert.ok(seen.has("Line4"), "the bonus symbols' way had its turn");
  await game.play("loss");
  assert.equal(await dimmed(), false);
});

test("in autoplay no idle cycle follows the first phase, and the reels brighten as it ends", async (t) => {
  const game = await openAtQuickSpeed(t);
  game.server.force("two ways");
  await game.hold("Spin", 3.1);
  await game.step(0.4);
  await game.tap("Auto10");
  await game.untilVisible("Phase1Total", { within: 8, every: 0 });
  assert.equal((await game.node("WinDim")).active, true);
  await game.untilHidden("Phase1Total", { within: 8, every: 0 });
  await game.frames(2);
  assert.equal((await game.node("WinDim")).active, false);
  await game.tap("Spin");
  await game.rest();
});

test("the host's full-screen reports turn the indicator and are logged, a repeated one only noted", async (t) => {
  const game = await open(t);
  const lines = () => game.log.map(({ text }) => text).filter((text) => text.startsWith("[UI] "));
  for (const state of ["1", "1", "0"]) await game.member("GameLauncherManager", "OnFullscreenChanged", state);
  await game.frames(1);
  assert.deepEqual(lines(), [
    "[UI] Fullscreen state changed: newState=True",
    "[UI] Button states synced to fullscreen: EXPANDED",
    "[UI] Fullscreen state changed: newState=True",
    "[UI] Fullscreen state changed: newState=False",
    "[UI] Button states synced to fullscreen: SHRINK",
  ]);
  assert.equal(await game.visible("Expand"), true);
  assert.equal(await game.visible("Shrink"), false);
});

test("the rules and the guide open without a sound and close with the popups' sound", async (t) => {
  const game = await open(t);
  const silentlyOpen = { opening: [], closing: ["open"] };
  assert.deepEqual(await pageSounds(game), { RulesPanel: silentlyOpen, GuidePanel: silentlyOpen });
});

test("in the upright window the rules' symbols stand on two lines within the page", async (t) => {
  const game = await open(t);
  assert.deepEqual(await rulesPartsOutsideTheirRows(game, ["RulesPanel/Symbols"], ["Symbol"]), []);
  const lines = new Set((await game.nodes("RulesPanel/Symbols/Symbol")).map(({ box }) => Math.round(box.y)));
  assert.equal(lines.size, 2);
});

test("the sound panel and the lobby button click as they open, and their popups close with the popups' sound", async (t) => {
  const game = await open(t);
  // The lobby button clicks, then the exit popup opens with its sound.
  assert.deepEqual(await settingsSounds(game), {
    soundPanel: { opening: ["click"], closing: ["open"] },
    lobby: ["click", "open"],
  });
});

test("moving a sound level while the game is muted makes it heard again", async (t) => {
  const game = await open(t);
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.tap("Speed");
  assert.equal(game.sounds.at(-1).volume, 0);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  await game.drag("SoundPanel/Effects", { x: -60 });
  await game.tapThrough("SoundPanel/Close", "SettingsClose");
  await game.step(0.5);
  await game.tap("Speed");
  assert.ok(game.sounds.at(-1).volume > 0);
});

test("a tapped symbol on a standing reel opens its card; the buffer rows above and below the window take no tap", async (t) => {
  const game = await open(t);
  game.server.force("tease on reel 2");
  await game.tap("Spin");
  await game.rest();
  const cards = {
    "symbol/0": "3 or more Bonus symbols trigger Free Games.",
    "symbol/1": "Substitutes for other symbols to complete winning combinations.",
  };
  let bonuses = 0;
  for (let reel = 0; reel < 3; reel++) {
    for (const row of [0, 4]) assert.equal(await game.tappable(`Reels/Reel${reel}/Strip/Row${row}`), false);
    for (const row of [1, 2, 3]) {
      const cell = `Reels/Reel${reel}/Strip/Row${row}`;
      const { sprite } = await game.node(cell);
      await game.tap(cell);
      // The blank between symbols has no card.
      const blank = sprite === "symbol/7";
      assert.equal(await game.visible("SymbolInfoCard"), !blank, `${cell} (${sprite})`);
      if (blank) continue;
      if (cards[sprite]) assert.equal(await game.text("SymbolInfoCard"), cards[sprite]);
      bonuses += sprite === "symbol/0" ? 1 : 0;
      await game.untilHidden("SymbolInfoCard");
    }
  }
  assert.ok(bonuses >= 2, "the teasing answer shows its bonus symbols in the window");
});

test("the gift and the sparkles at the backdrop's edges show only in a window wide enough for them", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_DUKI"));
});

describe("the readouts, the big win, autoplay and free games, at their finer points", () => {
  test("upright, the total pay and the win read with their words, two decimals, and good luck over a win of 0", async (t) => {
    const game = await open(t);
    await game.resize(...PORTRAIT);
    await game.step(1);
    assert.equal(await game.text("PortraitPanel/Stake/Bet"), "TOTAL PAY : 0.10");
    assert.equal(await shown(game, "PortraitPanel/Won/Win"), "WIN 0.00");
    assert.equal(await game.visible("PortraitPanel/GoodLuck"), true);
    assert.equal(await game.visible("PortraitPanel/Won"), false);
  });

  test("a big win left alone closes 5 s after it opens; a take during its count-up shows the whole win at once", async (t) => {
    const game = await openAtQuickSpeed(t);
    game.server.fault("SPIN", paying(25));
    game.server.force("two ways");
    await game.tap("Spin");
    await game.untilVisible("UniversalWinPopup/Card", { every: 0, within: 6 });
    const opened = game.time;
    await game.step(4.9);
    assert.equal(await game.visible("UniversalWinPopup/Card"), true);
    assert.equal(await game.tappable("Spin"), true);
    await game.untilHidden("UniversalWinPopup/Card", { every: 0, within: 1.5 });
    near(game.time - opened, 5.5, 0.1);
    await game.rest();

    game.server.fault("SPIN", paying(25));
    game.server.force("two ways");
    await game.tap("Spin");
    await game.untilVisible("UniversalWinPopup/Card", { every: 0, within: 6 });
    await game.step(1);
    assert.notEqual(await shown(game, "UniversalWinPopup/Amount"), "50.00");
    await game.tap("Spin");
    assert.equal(await shown(game, "UniversalWinPopup/Amount"), "50.00");
    near(await game.timeUntil(async () => !(await game.visible("UniversalWinPopup/Card"))), 0.5, 0.1);
    await game.rest();
  });

  test("autoplay counts its rounds on the spin button, endless shows ∞, and a big win gives the button back to it", async (t) => {
    const game = await openAtQuickSpeed(t);
    game.server.fault("SPIN", paying(25));
    game.server.force("two ways");
    await game.hold("Spin", 3.1);
    await game.step(0.4);
    await game.tap("Auto10");
    await game.untilVisible("Spin/Count", { within: 2 });
    assert.equal(await game.text("Spin/Count/Remaining"), "10");
    await game.untilVisible("UniversalWinPopup/Card", { within: 8 });
    await game.untilHidden("UniversalWinPopup/Card", { within: 7 });
    await game.step(0.1);
    assert.equal(await game.visible("Spin/Count"), true);
    assert.equal(await game.tappable("Spin"), true);
    await game.until(async () => (await game.text("Spin/Count/Remaining")) === "9", { within: 3 });
    await game.tap("Spin");
    await game.rest();
    assert.equal(await game.visible("Spin/Count"), false);

    await game.hold("Spin", 3.1);
    await game.step(0.4);
    await game.tap("AutoEndless");
    await game.untilVisible("Spin/Count", { within: 2 });
    assert.equal(await game.text("Spin/Count/Remaining"), "∞");
    await game.step(2);
    assert.equal(await game.text("Spin/Count/Remaining"), "∞");
    await game.tap("Spin");
    await game.rest();
  });

  test("free games: a multiplier in up to three decimals, a retrigger adds to the total unpicked, the summary takes the server's last total", async (t) => {
    const game = await openAtQuickSpeed(t);
    game.server.force("free games");
    await game.tap("Spin");
    await game.untilTappable("Boxes/Box1/Back", { within: 12 });
    await game.tap("Boxes/Box1/Back");
    await game.until(() => game.member("UIManager", "IsAwaitingPress"), { within: 8 });
    const answers = [
      { freeSpinsRemaining: 9, freeSpinsMultiplier: 1.5, total: 0 },
      { freeSpinsRemaining: 13, freeSpinsMultiplier: 2.125, total: 3.25, retrigger: 5 },
      { freeSpinsRemaining: 12, freeSpinsMultiplier: 1.23456, total: null },
      { freeSpinsRemaining: 0, freeSpinsMultiplier: 1, total: null },
    ];
    let answered = 0;
    game.server.fault("SPIN", {
      edit: ({ payload }) => {
        const { total, retrigger, ...fields } = answers[answered++];
        Object.assign(payload, fields, { isFreeSpin: true, winningLines: [], totalWin: 0 });
        payload.features.freeSpinTotalWin = total;
        if (retrigger)
          Object.assign(payload.features, { freeGamesTriggered: true, awardedSpins: retrigger, boxId: "box-ruby" });
      },
      times: answers.length,
    });
    await game.tap("Spin");
    const counter = (text) =>
      game.until(async () => (await game.text("FreeSpinCounter/Count")) === text, { within: 8, every: 1 / 60 });
    await counter("FREE GAME  1  OF  10");
    assert.equal(await game.text("MultiplierPanel/Value"), "X1.5");
    // Once the reels stand, free games keep the win frame up over a total of 0.
    await game.untilVisible("LandscapePanel/Won", { within: 2, every: 1 / 60 });
    assert.equal(await shown(game, "LandscapePanel/Won/Win"), "0.00");
    assert.equal(await game.visible("LandscapePanel/GoodLuck"), false);
    await counter("FREE GAME  2  OF  15");
    assert.equal(await game.text("MultiplierPanel/Value"), "X2.125");
    await counter("FREE GAME  3  OF  15");
    assert.equal(await game.text("MultiplierPanel/Value"), "X1.235");
    assert.equal(await game.visible("FreeGameFrame"), false, "a retrigger opens no second pick");
    assert.equal(await shown(game, "LandscapePanel/Won/Win"), "3.25");
    await game.untilVisible("Summary", { within: 12 });
    await game.step(2.1);
    assert.equal(await shown(game, "Summary/TotalWin"), "3.25");
    await game.until(() => game.member("UIManager", "IsAwaitingPress"), { within: 4 });
    await game.tap("Spin");
    await game.untilHidden("FadeToBlack", { within: 3 });
    await game.rest();
  });

  test("a free-games total of 0 counts for 2 s before the take, and stands in the glyphs of 0.00", async (t) => {
    const game = await openAtQuickSpeed(t);
    game.server.force("free games");
    await game.tap("Spin");
    await game.untilTappable("Boxes/Box0/Back", { within: 12 });
    await game.tap("Boxes/Box0/Back");
    await game.until(() => game.member("UIManager", "IsAwaitingPress"), { within: 8 });
    game.server.fault("SPIN", {
      edit: ({ payload }) => {
        Object.assign(payload, { freeSpinsRemaining: 0, isFreeSpin: true, winningLines: [], totalWin: 0 });
        payload.features.freeSpinTotalWin = 0;
      },
      times: 1,
    });
    await game.tap("Spin");
    await game.untilVisible("Summary", { within: 12, every: 1 / 60 });
    await game.step(1.8);
    assert.equal(await game.tappable("Spin"), false);
    await game.untilTappable("Spin", { within: 0.5 });
    assert.equal(await shown(game, "Summary/TotalWin"), "0.00");
    // Drawn in the digits' glyphs, the point the eleventh of them.
    assert.equal((await game.node("Summary/TotalWin")).markup, "<sprite=0><sprite=10><sprite=0><sprite=0>");
    await game.tap("Spin");
    await game.untilHidden("FadeToBlack", { within: 3 });
    await game.rest();
  });

  test("during free games the speed and the jackpot plates stay in the player's hands", async (t) => {
    const game = await openAtQuickSpeed(t);
    game.server.force("free games");
    await game.tap("Spin");
    await game.untilTappable("Boxes/Box2/Back", { within: 12 });
    await game.tap("Boxes/Box2/Back");
    await game.until(() => game.member("UIManager", "IsAwaitingPress"), { within: 8 });
    await game.tap("Spin");
    await game.step(0.2);
    assert.equal(await game.tappable("BetPlus"), false);
    const clicks = game.sounds.length;
    await game.tap("Speed");
    assert.ok(game.sounds.length > clicks, "the speed press is heard");
    await game.tap("LandscapePanel/grand");
    await game.frames(2);
    assert.deepEqual(game.server.requests.at(-1), { type: "JACKPOT_OPEN", payload: { tier: "grand" } });
    await game.leave();
  });

  test("each malformed size from the host is warned of once, 0.2 s later", async (t) =>
    checkMalformedSizes(await open(t), { empty: "warned", wait: 0.2 }));

  test("free games have their own music, and the base game's starts again from its beginning as their total shows", async (t) => {
    const game = await openAtQuickSpeed(t);
    const music = async () => (await game.playing()).filter(({ loop }) => loop).map(({ clip, at }) => ({ clip, at }));
    game.server.force("free games");
    await game.tap("Spin");
    await game.untilTappable("Boxes/Box1/Back", { within: 12 });
    assert.deepEqual(
      (await music()).map(({ clip }) => clip),
      ["free-music"],
    );
    await game.tap("Boxes/Box1/Back");
    await game.until(() => game.member("UIManager", "IsAwaitingPress"), { within: 8 });
    game.server.fault("SPIN", {
      edit: ({ payload }) => Object.assign(payload, { freeSpinsRemaining: 0, isFreeSpin: true }),
      times: 1,
    });
    await game.tap("Spin");
    await game.untilVisible("Summary", { within: 12, every: 1 / 60 });
    const [base, ...others] = await music();
    assert.deepEqual([base.clip, others], ["music", []]);
    assert.ok(base.at < 0.1, `the music goes on from ${base.at} s`);
    await game.until(() => game.member("UIManager", "IsAwaitingPress"), { within: 4 });
    await game.tap("Spin");
    await game.untilHidden("FadeToBlack", { within: 3 });
    await game.rest();
  });

  test("free games won on autoplay's last counted round do not bring it back after them", async (t) => {
    const game = await openAtQuickSpeed(t);
    for (let round = 0; round < 9; round++) game.server.force("loss");
    game.server.force("free games");
    await game.hold("Spin", 3.1);
    await game.step(0.4);
    await game.tap("Auto10");
    await game.untilTappable("Boxes/Box0/Back", { within: 40 });
    assert.equal(game.server.requests.length, 10);
    await game.tap("Boxes/Box0/Back");
    await game.until(() => game.member("UIManager", "IsAwaitingPress"), { within: 8 });
    game.server.fault("SPIN", {
      edit: ({ payload }) => Object.assign(payload, { freeSpinsRemaining: 0, isFreeSpin: true }),
      times: 1,
    });
    await game.tap("Spin");
    await game.untilVisible("Summary", { within: 12 });
    await game.until(() => game.member("UIManager", "IsAwaitingPress"), { within: 4 });
    await game.tap("Spin");
    await game.untilHidden("FadeToBlack", { within: 3 });
    await game.step(2);
    assert.equal(game.server.requests.length, 11);
    assert.equal(await game.visible("Spin/Count"), false);
    assert.equal(await game.tappable("Spin"), true);
  });
});

describe("the award's pace and cues, the big win's card and loop, the sound panel, the link's incidents and a stalled background", () => {
  const reelStops = (game) => game.sounds.filter(({ clip }) => clip === "stop").length;

  test("the frame opens 3.5 s after the trigger's reels settle, its boxes take a pick as the invitation fades in, and it goes 2.9 s after one; the take fades through black in 1 s", async (t) => {
    const game = await open(t);
    game.server.force("free games");
    game.server.fault("SPIN", {
      edit: ({ payload }) => payload.isFreeSpin && Object.assign(payload, { freeSpinsRemaining: 0 }),
    });
    const mark = game.sounds.length;
    await game.tap("Spin");
    // The last reel's stop sounds as it begins its 0.5 s landing.
    await stopTimes(game, 3);
    near(await game.timeUntil(() => game.visible("FreeGameFrame"), { every: 0 }), 0.5 + 3.5, 0.05);
    near(await game.timeUntil(() => game.tappable("Boxes/Box1/Back"), { every: 0 }), 1.25 + 2 + 0.4, 0.1);
    await game.step(0.5);
    await game.tap("Boxes/Box1/Back");
    near(await game.timeUntil(async () => !(await game.visible("FreeGameFrame")), { every: 0 }), 0.4 + 1.5 + 1, 0.1);
    const clips = game.sounds.slice(mark).map(({ clip }) => clip);
    for (const clip of ["bonus", "fanfare", "select", "reveal"])
      assert.ok(clips.includes(clip), `no ${clip} in ${clips}`);

    await game.untilTappable("Spin");
    await game.tap("Spin");
    await game.untilVisible("Summary", { within: 12 });
    await game.untilTappable("Spin", { within: 5 });
    await game.tap("Spin");
    await game.step(0.5);
    near((await game.node("FadeToBlack")).alpha, 1, 0.05);
    near(await game.timeUntil(async () => !(await game.visible("FadeToBlack")), { every: 0 }), 0.5, 0.06);
  });

  test("a big win's card grows on to 1.5 by 4.5 s over its loop, which the take stops; a speed change under a spin keeps its least time", async (t) => {
    const game = await open(t);
    game.server.fault("SPIN", paying(25));
    game.server.force("two ways");
    await game.tap("Spin");
    await game.untilVisible("UniversalWinPopup/Card", { every: 0, within: 8 });
    await game.frames(1);
    assert.ok(
      (await game.playing()).some(({ clip, loop }) => clip === "win-loop" && loop),
      "no loop under the card",
    );
    await game.step(4.45);
    near((await game.node("UniversalWinPopup/Card")).scale.x, 1.5, 0.02);
    await game.tap("Spin");
    await game.frames(2);
    assert.ok(!(await game.playing()).some(({ clip }) => clip === "win-loop"), "the loop goes on after the take");
    await game.rest();

    game.server.force("loss");
    const before = reelStops(game);
    await game.tap("Spin");
    const start = game.time;
    await game.step(0.5);
    await game.tapThrough("Speed", "Speed");
    await game.until(() => reelStops(game) > before, { every: 0 });
    near(game.time - start, 3.5, 0.02);
    await game.rest();
  });

  test("the sound panel closes through 1.5, and each incident of the link tells its words", async (t) => {
    const game = await open(t);
    await checkSoundPanelClosesThrough(game, 1.5);
    await game.tap("SettingsClose");
    await incidentPopups(game, "Game disconnected due to network error. Please relaunch the game.");
  });

  test("a time away that the game's clock does not see keeps the link; a minute of it does not", async (t) => {
    const game = await open(t);
    await game.member("UIManager", "OnFocusChanged", "0");
    await game.suspend(70);
    await game.step(2);
    await game.member("UIManager", "OnFocusChanged", "1");
    await game.step(2);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.member("UIManager", "OnFocusChanged", "0");
    await game.step(61);
    assert.ok(await game.visible("DisconnectPopup"));
  });
});

describe("details of the free spins' pace, autoplay after them, and a landing's sounds", () => {
  const intoFreeGames = async (game, box) => {
    await game.untilTappable(`Boxes/Box${box}/Back`, { within: 40 });
    await game.tap(`Boxes/Box${box}/Back`);
    await game.until(() => game.member("UIManager", "IsAwaitingPress"), { within: 8 });
  };

  test("a losing free spin asks for the next 0.5 s and 0.3 s more after its last reel's landing", async (t) => {
    const game = await open(t);
    const free = () => game.server.requests.filter(({ payload }) => payload.isFreeSpin).length;
    game.server.force("free games");
    await game.tap("Spin");
    await intoFreeGames(game, 3);
    game.server.force("loss");
    game.server.force("loss");
    await game.tap("Spin");
    await game.until(() => free() === 1, { within: 2 });
    await stopTimes(game, 3);
    const lastStop = game.time;
    await game.until(() => free() === 2, { within: 5, every: 0 });
    // The landing itself takes 0.5 s from the reel's stop.
    near(game.time - lastStop, 0.5 + 0.5 + 0.3, 0.05);
  });

  test("autoplay set aside for free games stays off after them when the balance no longer covers the stake", async (t) => {
    const game = await openAtQuickSpeed(t);
    game.server.force("free games");
    await game.hold("Spin", 3.1);
    await game.step(0.4);
    await game.tap("Auto10");
    await intoFreeGames(game, 0);
    game.server.fault("SPIN", {
      edit: ({ payload }) => Object.assign(payload, { freeSpinsRemaining: 0, isFreeSpin: true }),
      times: 1,
    });
    await game.tap("Spin");
    await game.untilVisible("Summary", { within: 12 });
    game.server.syncBalance(0.05);
    await game.until(() => game.member("UIManager", "IsAwaitingPress"), { within: 4 });
    const sent = game.server.requests.length;
    await game.tap("Spin");
    await game.untilHidden("FadeToBlack", { within: 3 });
    await game.step(2);
    assert.equal(game.server.requests.length, sent);
    assert.equal(await game.text("ErrorPopup"), "Information Insufficient balance. Please add funds to continue. OKAY");
    assert.equal(await game.visible("Spin/Count"), false);
  });

  test("endless autoplay set aside for free games resumes after them, endless still", async (t) => {
    const game = await openAtQuickSpeed(t);
    game.server.force("free games");
    await game.hold("Spin", 3.1);
    await game.step(0.4);
    await game.tap("AutoEndless");
    await intoFreeGames(game, 1);
    game.server.fault("SPIN", {
      edit: ({ payload }) => Object.assign(payload, { freeSpinsRemaining: 0, isFreeSpin: true }),
      times: 1,
    });
    await game.tap("Spin");
    await game.untilVisible("Summary", { within: 12 });
    await game.until(() => game.member("UIManager", "IsAwaitingPress"), { within: 4 });
    const sent = game.server.requests.length;
    await game.tap("Spin");
    await game.until(() => game.server.requests.length > sent, { within: 5 });
    assert.equal(game.server.requests.at(-1).payload.isFreeSpin, false);
    assert.equal(await game.text("Spin/Count/Remaining"), "∞");
    await game.until(() => game.server.requests.length > sent + 1, { within: 10 });
    await game.tap("Spin");
    await game.rest();
  });

  test("a column with a wild and a bonus lands to the stop, wild and bonus sounds, and the wild plays for 1.5 s", async (t) => {
    const game = await open(t);
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.reels[1][1] = "1"), times: 1 });
    game.server.force("tease on reel 2");
    await game.tap("Spin");
    const mark = game.sounds.length;
    const stops = () => game.sounds.slice(mark).filter(({ clip }) => clip === "stop");
    await game.until(() => stops().length >= 2, { within: 10, every: 0 });
    const { time } = stops()[1];
    assert.deepEqual(
      game.sounds
        .slice(mark)
        .filter((sound) => sound.time === time)
        .map(({ clip }) => clip),
      ["stop", "wild", "scatter"],
    );
    // From the landing's stop on, the frames that the wild shows: it starts as the landing ends, and stops on its first
    // frame a loop later.
    const frames = [];
    for (const from = game.time; game.time - from < 2.6; await game.step(1 / 60))
      frames.push({ at: game.time - from, frame: (await game.node("Window/Reel1/Strip/Row1")).frame });
    const changes = frames.filter(({ frame }, index) => index > 0 && frame !== frames[index - 1].frame);
    near(changes[0].at, 0.5, 0.05);
    near(changes.at(-1).at - changes[0].at, 1.5, 0.05);
    await game.rest();
  });
});

test("a paying symbol's card writes its pay at the bet, and opens right of the first reel and left of the others", async (t) => {
  const game = await open(t);
  barsAmongBlanks(game);
  await game.play("loss");
  for (const [reel, row, text] of [
    [0, 2, "X3   0.3"],
    [0, 3, "X3   1"],
    [2, 1, "X3   0.5"],
  ]) {
    const cell = await game.node(`Reels/Reel${reel}/Strip/Row${row}`);
    await game.tap(`Reels/Reel${reel}/Strip/Row${row}`);
    assert.equal(await game.text("SymbolInfoCard"), text);
    const card = await game.node("SymbolInfoCard");
    assert.equal(card.box.x > cell.box.x, reel === 0, `the card of reel ${reel} opens on its side`);
    await game.untilHidden("SymbolInfoCard");
  }
});

test("autoplay stopped in its pause between rounds, at quick speed 0.3 s, goes back to cycling the last round's ways", async (t) => {
  const game = await openAtQuickSpeed(t);
  game.server.force("two ways");
  game.server.force("two ways");
  await game.hold("Spin", 3.1);
  await game.step(0.4);
  await game.tap("Auto10");
  await game.untilVisible("Phase1Total", { within: 8, every: 0 });
  await game.untilHidden("Phase1Total", { within: 8, every: 0 });
  const sent = game.server.requests.length;
  near(await game.timeUntil(() => game.server.requests.length > sent, { every: 0 }), 0.3, 0.03);
  await game.untilVisible("Phase1Total", { within: 8, every: 0 });
  await game.untilHidden("Phase1Total", { within: 8, every: 0 });
  await game.step(0.1);
  await game.tap("Spin");
  const seen = new Set();
  for (let step = 0; step < 30; step++) {
    for (const way of await ways(game)) if (way.active) seen.add(way.name);
    await game.step(0.2);
  }
  assert.equal(seen.size, 2);
  assert.equal(game.server.requests.length, sent + 1);
});

describe("the prize frame's motion, its boxes' reveal and the multiplier's beat", () => {
  test("the frame swells in and shrinks away on its curves, the picked box alone turns over, and the multiplier beats from 1 to 1.15 and back in 1.2 s", async (t) => {
    const game = await open(t);
    const scale = async (selector) => (await game.node(selector)).scale.x;
    const alpha = async (selector) => (await game.node(selector)).alpha;
    game.server.force("free games");
    await game.tap("Spin");
    await game.untilVisible("FreeGameFrame", { within: 12, every: 0 });
    assert.equal((await game.node("Frame")).sprite, "frame-free", "the free games' cabinet comes with the frame");
    // Out-quad over 1.25 s: three quarters of the way at half the time.
    await game.step(0.625);
    near(await scale("PrizeFrame"), 0.75, 0.03);
    // The award holds for 2 s once the frame stands, then fades over 0.4 s on the tweens' own out-quad curve.
    await game.step(0.625 + 1.95);
    near(await alpha("Awarded"), 1, 0.01);
    await game.step(0.25);
    near(await alpha("Awarded"), 0.25, 0.08);
    await game.untilTappable("Boxes/Box1/Back", { within: 1 });
    for (const box of [0, 1, 2, 3]) {
      near(await scale(`Boxes/Box${box}/Back`), 0.85, 0.001);
      near(await scale(`Boxes/Box${box}/Front`), 0.85, 0.001);
    }
    await game.untilVisible("Choose/Title", { within: 1 });
    await game.step(0.5);
    await game.tap("Boxes/Box1/Back");
    await game.step(0.2);
    near(await alpha("Boxes/Box1/Back"), 0.25, 0.08);
    near(await alpha("Boxes/Box1/Front"), 0.75, 0.08);
    assert.equal(await game.tappable("Boxes/Box2/Back"), false, "a second box takes a tap");
    await game.step(0.25);
    near(await alpha("Boxes/Box1/Back"), 0, 0.01);
    near(await alpha("Boxes/Box1/Front"), 1, 0.01);
    for (const box of [0, 2, 3]) {
      assert.equal(await alpha(`Boxes/Box${box}/Back`), 1, `box ${box} turned over`);
      assert.equal(await alpha(`Boxes/Box${box}/Front`), 0, `box ${box} turned over`);
    }
    // Held 1.5 s, then in-quad over 1 s: three quarters of its size at half the time.
    await game.step(1.5 - 0.05 + 0.5);
    near(await scale("PrizeFrame"), 0.75, 0.04);
    await game.until(() => game.member("UIManager", "IsAwaitingPress"), { within: 2 });

    game.server.force("loss");
    game.server.fault("SPIN", {
      edit: ({ payload }) => Object.assign(payload, { freeSpinsRemaining: 0, isFreeSpin: true }),
      times: 1,
    });
    await game.tap("Spin");
    near(await scale("MultiplierPanel/Value"), 1, 0.01);
    await game.step(0.3);
    near(await scale("MultiplierPanel/Value"), 1.075, 0.01);
    await game.step(0.3);
    near(await scale("MultiplierPanel/Value"), 1.15, 0.01);
    await game.step(0.6);
    near(await scale("MultiplierPanel/Value"), 1, 0.01);

    await game.untilVisible("Summary", { within: 12, every: 0 });
    assert.equal(await scale("PrizeFrame"), 1, "the summary's frame grows in");
    assert.equal((await game.node("Frame")).sprite, "frame-free");
    await game.until(() => game.member("UIManager", "IsAwaitingPress"), { within: 4 });
    await game.tap("Spin");
    // The base game's cabinet comes back under the black, once it has fallen over 0.5 s.
    near(await game.timeUntil(async () => (await game.node("Frame")).sprite === "frame", { every: 0 }), 0.5, 0.05);
    near(await alpha("FadeToBlack"), 1, 0.01);
    await game.untilHidden("FadeToBlack", { within: 1 });
    await game.rest();
  });
});

describe("an award that no prize front holds, and a big win during free games", () => {
  test("an award of games that no front names reveals the first front, warns once, and plays the games awarded", async (t) => {
    const game = await open(t);
    game.server.force("free games");
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.features.awardedSpins = 12), times: 1 });
    await game.tap("Spin");
    await game.untilTappable("Boxes/Box2/Back", { within: 30 });
    await game.tap("Boxes/Box2/Back");
    assert.equal((await game.node("Box2/Front")).sprite, "box-front/0");
    assert.deepEqual(
      game.log.filter(({ level }) => level === "warning").map(({ text }) => text),
      [
        "[FreeGameView] No prize front configured for 12 free games (boxId 'box-sapphire'). Falling back to the first entry.",
      ],
    );
    await game.untilHidden("FreeGameFrame", { within: 5 });
    assert.equal(await game.text("FreeSpinCounter/Count"), "FREE GAME  0  OF  12");
  });

  test("a big win during free games gives back the stop button, locked, once its popup has closed", async (t) => {
    const game = await open(t);
    game.server.force("free games");
    await game.tap("Spin");
    await game.untilTappable("Boxes/Box2/Back", { within: 30 });
    await game.tap("Boxes/Box2/Back");
    await game.untilHidden("FreeGameFrame", { within: 5 });
    await game.untilTappable("Spin");
    game.server.force("two ways");
    game.server.fault("SPIN", paying(25));
    await game.tap("Spin");
    await game.untilVisible("UniversalWinPopup/Card", { within: 20 });
    await game.untilHidden("UniversalWinPopup/Card", { within: 10 });
    await game.frames(2);
    assert.equal((await game.node("Spin/Icon")).sprite, "icon/square-filled");
    assert.equal(await game.tappable("Spin"), false);
  });
});

test("details: the prize frame opens over 1.25 s and holds its award 2 s; a box tapped as the choice fades in turns once it has, and a second one changes nothing; the frame shuts 1.5 s after the reveal, over 1 s", async (t) => {
  const game = await open(t);
  game.server.force("free games");
  await game.tap("Spin");
  await stopTimes(game, 3);
  await game.untilVisible("FreeGameFrame", { within: 6, every: 0 });
  const opened = game.time;
  const frame = async () => (await game.node("PrizeFrame")).scale.x;
  await game.step(0.625);
  // Easing out, it stands three quarters open half way.
  near(await frame(), 0.75, 0.03);
  await game.until(async () => (await frame()) === 1, { within: 1, every: 0 });
  near(game.time - opened, 1.25, 0.04);
  // The award stands 2 s, then fades in 0.4 s before the boxes come with the choice.
  await game.step(1.9);
  assert.equal((await game.node("Awarded")).alpha, 1);
  await game.untilTappable("Boxes/Box1/Back", { within: 1, every: 0 });
  const boxes = game.time;
  near(boxes - opened, 1.25 + 2 + 0.4, 0.06);
  assert.equal(await game.visible("Awarded"), false);
  near((await game.node("Boxes/Box1/Back")).scale.x, 0.85, 0.001);
  await game.tap("Boxes/Box1/Back");
  assert.equal(await game.tappable("Boxes/Box2/Back"), false);
  const front = async (box) => (await game.node(`Box${box}/Front`)).alpha;
  await game.until(async () => (await front(1)) > 0, { within: 1, every: 0 });
  near(game.time - boxes, 0.4, 0.04);
  assert.equal((await game.node("Choose")).alpha, 1);
  await game.step(0.45);
  assert.equal(await front(1), 1);
  for (const other of [0, 2, 3]) assert.equal(await front(other), 0, `box ${other} turned`);
  await game.step(1.5 - 0.45 - 0.05);
  near(await frame(), 1, 0.001);
  await game.untilHidden("FreeGameFrame", { within: 2, every: 0 });
  near(game.time - boxes, 0.4 + 0.4 + 1.5 + 1, 0.06);
});

test("details: the free games' multiplier swells to 1.15 over 0.6 s and back, and reads a half as X1.5", async (t) => {
  const game = await open(t);
  game.server.force("free games");
  await game.tap("Spin");
  await game.untilTappable("Boxes/Box0/Back", { within: 15 });
  await game.tap("Boxes/Box0/Back");
  await game.untilHidden("FreeGameFrame", { within: 5 });
  await game.untilTappable("Spin");
  game.server.fault("SPIN", {
    edit: ({ payload }) => Object.assign(payload, { freeSpinsRemaining: 9, freeSpinsMultiplier: 1.5 }),
    times: 1,
  });
  game.server.force("loss");
  await game.tap("Spin");
  await game.untilVisible("MultiplierPanel", { every: 0 });
  const shown = game.time;
  const value = async () => (await game.node("MultiplierPanel/Value")).scale.x;
  await game.step(0.6 - (game.time - shown));
  near(await value(), 1.15, 0.01);
  await game.step(0.6);
  near(await value(), 1, 0.01);
  await game.until(async () => (await game.text("MultiplierPanel/Value")) === "X1.5", { within: 10 });
});

describe("the bet's ends, autoplay stopped under a spin, a win that its ways do not add up to, and the free games' start", () => {
  test("the bet wraps down to the highest with the top bet's sound, and up to the lowest with the ordinary one", async (t) => {
    const game = await open(t);
    assert.deepEqual(await heardWhile(game, () => game.tap("BetMinus")), ["max-bet"]);
    assert.equal(await game.text("Bet/Value"), "5.00");
    assert.deepEqual(await heardWhile(game, () => game.tap("BetPlus")), ["bet"]);
    assert.equal(await game.text("Bet/Value"), "0.10");
  });

  test("autoplay stopped while the reels turn keeps its count on the button, unusable, until the round closes", async (t) => {
    const game = await open(t);
    await game.hold("Spin", 3.1);
    await game.step(0.4);
    await game.tap("Auto10");
    await game.until(() => game.server.requests.length >= 1, { within: 3 });
    await game.step(0.2);
    await game.tap("Spin");
    await game.frames(1);
    assert.equal(await game.tappable("Spin"), false);
    assert.equal(await game.visible("Spin/Count"), true);
    await game.rest();
    assert.equal(await game.tappable("Spin"), true);
    assert.equal(await game.visible("Spin/Count"), false);
  });

  test("ways that pay nothing of a paying spin show the spin's total, which swells to 1.2 and settles in 0.25 s", async (t) => {
    const game = await open(t);
    game.server.fault("SPIN", {
      edit: ({ payload }) => {
        for (const line of payload.winningLines) line.payout = 0;
        payload.totalWin = 3;
      },
      times: 1,
    });
    game.server.force("two ways");
    await game.tap("Spin");
    await game.untilVisible("Phase1Total", { every: 0, within: 8 });
    assert.equal(await shown(game, "Phase1Total"), "3.00");
    assert.ok(
      game.log.some(
        ({ text }) => text === "[PlayTwoPhaseWinLines] Phase 1: Showing all 4 winning icons at once for 2 win lines",
      ),
    );
    let peak = 0;
    for (const from = game.time; game.time - from < 0.2; await game.step(1 / 60))
      peak = Math.max(peak, (await game.node("Phase1Total")).scale.x);
    near(peak, 1.2, 0.01);
    await game.step(0.1);
    assert.equal((await game.node("Phase1Total")).scale.x, 1);
    await game.rest();
  });

  test("the start press clicks and the first free spin goes 0.5 s later; the multiplier goes as the summary comes; the take sounds the spin", async (t) => {
    const game = await open(t);
    game.server.force("free games");
    await game.tap("Spin");
    await game.untilTappable("Boxes/Box2/Back", { within: 20 });
    await game.tap("Boxes/Box2/Back");
    await game.until(() => game.member("UIManager", "IsAwaitingPress"), { within: 8 });
    const sent = game.server.requests.length;
    game.server.fault("SPIN", {
      edit: ({ payload }) => {
        Object.assign(payload, { freeSpinsRemaining: 0, isFreeSpin: true });
        payload.features.freeSpinTotalWin = 2;
      },
      times: 1,
    });
    const mark = game.sounds.length;
    await game.tap("Spin");
    near(await game.timeUntil(() => game.server.requests.length > sent, { every: 0 }), 0.5, 0.02);
    assert.deepEqual(
      game.sounds.slice(mark).map(({ clip }) => clip),
      ["click", "spin-loop"],
    );
    await game.untilVisible("Summary", { within: 12, every: 0 });
    assert.equal(await game.visible("MultiplierPanel"), false);
    await game.untilTappable("Spin", { within: 3 });
    assert.deepEqual(await heardWhile(game, () => game.tap("Spin")), ["spin"]);
    await game.rest();
  });
});

test("a tap on a blank closes an open symbol card", async (t) => {
  const game = await open(t);
  barsAmongBlanks(game);
  await game.play("loss");
  await game.tap("Reels/Reel0/Strip/Row2");
  assert.equal(await game.visible("SymbolInfoCard"), true);
  await game.tap("Reels/Reel1/Strip/Row2");
  assert.equal(await game.visible("SymbolInfoCard"), false);
});

test("of the five rows that the server sends for each reel, the middle three stand in the window, top down", async (t) => {
  const game = await open(t);
  const rows = [
    ["2", "3", "4"],
    ["5", "6", "2"],
    ["3", "4", "5"],
    ["6", "2", "3"],
    ["4", "5", "6"],
  ];
  game.server.force("loss");
  game.server.fault("SPIN", { edit: ({ payload }) => void (payload.reels = rows), times: 1 });
  await game.tap("Spin");
  await game.rest();
  for (let reel = 0; reel < 3; reel++)
    for (let row = 0; row < 5; row++)
      assert.equal(
        (await game.node(`Reels/Reel${reel}/Strip/Row${row}`)).sprite,
        `symbol/${rows[row][reel]}`,
        `reel ${reel}, row ${row}`,
      );
});

test("on a phone the rules' and guide's scroll areas take the design's height of each layout and glide to it", async (t) => {
  const game = await launch(t, "SL_DUKI");
  await checkPagesOfDesignHeight(game);
});

test("details: the low balance's OKAY only closes its popup and the game plays on; a server error's Exit Game leaves", async (t) => {
  const game = await open(t);
  await spinBelowAPushedBalance(game, 0.05);
  await game.tap("ErrorPopup/Ok");
  await game.untilHidden("ErrorPopup", { within: 1 });
  assert.equal(await game.isInGame(), true);
  game.server.syncBalance(100);
  game.server.force("loss");
  await game.frames(2);
  const sent = game.server.requests.length;
  await game.tap("Spin");
  await game.rest();
  assert.equal(game.server.requests.length, sent + 1);

  game.server.socketError("Out of order");
  await game.untilTappable("ErrorPopup/Ok");
  assert.equal(await game.text("ErrorPopup"), "Server Error Out of order Exit Game");
  await game.tap("ErrorPopup/Ok");
  await game.untilLeft();
});

test("endless autoplay set aside for free games resumes after them without end", async (t) => {
  const game = await openAtQuickSpeed(t);
  for (const outcome of ["loss", "loss", "loss", "free games with a win"]) game.server.force(outcome);
  await game.hold("Spin", 3.1);
  await game.step(0.4);
  await game.tap("AutoEndless");
  await game.untilTappable("Boxes/Box2/Back", { within: 40 });
  await game.tap("Boxes/Box2/Back");
  await game.until(() => game.member("UIManager", "IsAwaitingPress"), { within: 8 });
  await game.tap("Spin");
  await game.untilVisible("Summary", { within: 40 });
  await game.until(() => game.member("UIManager", "IsAwaitingPress"), { within: 4 });
  const asked = game.server.requests.length;
  await game.tap("Spin");
  await game.untilVisible("Spin/Count", { within: 3 });
  assert.equal(await game.text("Spin/Count/Remaining"), "∞");
  await game.until(() => game.server.requests.length >= asked + 2, { within: 20 });
  assert.equal(await game.text("Spin/Count/Remaining"), "∞");
  await game.tap("Spin");
  await game.rest();
});

test("the window's focus and pause only set the sound: a pause while away changes nothing, a resume is heard, and the link stays", async (t) => {
  const game = await open(t);
  const from = game.log.length;
  const heard = [];
  for (const report of [
    () => game.focus(false),
    () => game.minimize(true),
    () => game.minimize(false),
    () => game.focus(true),
  ]) {
    await report();
    await game.step(0.5);
    await game.tap("Speed");
    heard.push(game.sounds.at(-1).volume > 0);
  }
  await game.focus(false);
  await game.step(61);
  await game.focus(true);
  await game.step(1);
  assert.deepEqual(heard, [false, false, true, true]);
  assert.deepEqual(
    [await game.visible("DisconnectPopup"), game.server.world.host.sessions.size > 0],
    [false, true],
    "the link stays",
  );
  assert.deepEqual(
    game.log.slice(from).filter(({ text }) => /Focus changed|Background timeout/.test(text)),
    [],
  );
});

test("a press of 2.9 s on the spin button spins; a hold of 3 s opens autoplay and sends nothing", async (t) => {
  await checkSpinHold(await open(t), "AutoPlayPanel");
});

test("a game closed under the platform's notice of another device shows its loading popup beneath it", async (t) => {
  await loadingUnderPlatformNotice(
    await launch(t, "SL_DUKI", { road: "lobby", before: (server) => (server.balance = 100) }),
  );
});

test("free games won in autoplay wait for their start on the start look of the spin button, without autoplay's count", async (t) => {
  const game = await open(t);
  game.server.force("free games");
  await game.hold("Spin", 3.1);
  await game.step(0.4);
  await game.tap("Auto10");
  await game.untilVisible("Spin/Count", { within: 2 });
  await game.untilTappable("Boxes/Box2/Back", { within: 30 });
  await game.tap("Boxes/Box2/Back");
  await game.until(() => game.member("UIManager", "IsAwaitingPress"), { within: 8 });
  assert.deepEqual(
    [(await game.node("Spin/Icon")).sprite, await game.visible("Spin/Count"), await game.tappable("Spin")],
    ["icon/play", false, true],
  );
});

test("stored levels are heard from the start: the music at its own, a spin's effects at theirs", async (t) => {
  const dataDir = t.temporaryFolder();
  const levels = { audio_music_enabled: 1, audio_sfx_enabled: 1, audio_music_volume: 0.3, audio_sfx_volume: 0.6 };
  writeFileSync(path.join(dataDir, "preferences.json"), JSON.stringify(levels));
  const game = await launch(t, "SL_DUKI", { dataDir, before: (server) => (server.balance = 100) });
  await game.step(1.2);
  const music = (await game.playing()).filter(({ loop }) => loop);
  assert.ok(music.length > 0, "the music plays");
  for (const { volume } of music) near(volume, 0.3, 0.001);
  const mark = game.sounds.length;
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
  const effects = game.sounds.slice(mark).filter(({ clip }) => !music.some((loop) => loop.clip === clip));
  assert.ok(effects.length > 0, "a spin is heard");
  assert.deepEqual([...new Set(effects.map(({ volume }) => volume))], [0.6]);
});

test("a paid spin clears the win, keeps the settings at hand and takes the bet; a free spin leaves both as they stood", async (t) => {
  const game = await open(t);
  game.server.force("two ways");
  await game.tap("Spin");
  await game.rest();
  const won = await game.text("Win");
  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(1);
  const controls = async () =>
    Promise.all(["Spin", "SettingsOpen", "BetPlus", "BetMinus"].map((name) => game.tappable(name)));
  assert.deepEqual(
    [won !== "0.00", await shown(game, "Win"), await game.visible("GoodLuck"), await controls()],
    [true, "0.00", true, [true, true, false, false]],
  );
  await game.rest();

  game.server.force("free games");
  await game.tap("Spin");
  await stopTimes(game, 3);
  await game.untilTappable("Boxes/Box0/Back", { within: 8 });
  await game.tap("Boxes/Box0/Back");
  await game.untilHidden("FreeGameFrame", { within: 5 });
  await game.untilTappable("Spin");
  await game.tap("Spin");
  await game.frames(1);
  assert.deepEqual(await controls(), [false, false, false, false]);
});

test("details: a symbol that the init's table lacks opens an empty card, which closes by itself after 1.5 s", async (t) => {
  const edit = ({ uiData }) => (uiData.paylines.symbols = uiData.paylines.symbols.filter(({ id }) => id !== 4));
  const game = await launch(t, "SL_DUKI", {
    before: (server) => ((server.balance = 100), server.fault("game:init", { edit })),
  });
  barsAmongBlanks(game);
  await game.play("loss");
  await game.tap("Reels/Reel0/Strip/Row3");
  assert.deepEqual([await game.visible("SymbolInfoCard"), await game.text("SymbolInfoCard")], [true, ""]);
  near(await game.timeUntil(async () => !(await game.visible("SymbolInfoCard")), { every: 0 }), 1.5);
  await game.tap("Reels/Reel0/Strip/Row2");
  assert.equal(await game.text("SymbolInfoCard"), "X3   0.3");
});

test("details: a later init puts the bet back to the first of its ladder, and the next spin asks with bet index 0", async (t) => {
  const game = await open(t);
  await game.tapThrough("BetPlus", "BetPlus");
  assert.notEqual(await game.text("Bet/Value"), "0.10");
  const init = structuredClone(game.server.session.game.rules.init(game.server.session));
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.2);
  assert.equal(await game.text("Bet/Value"), "0.10");
  game.server.force("loss");
  await game.tap("Spin");
  assert.deepEqual(game.server.requests.at(-1), { type: "SPIN", payload: { betIndex: 0, isFreeSpin: false } });
  await game.rest();
});

test("details: a press that leaves the spin button gives nothing, and the next press counts its 3 s afresh", async (t) => {
  const game = await open(t);
  const spins = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
  game.server.force("loss");
  const spin = await game.aim("Spin");
  await game.pointer("move", spin);
  await game.pointer("down", spin);
  await game.step(2);
  const away = { x: spin.x, y: spin.y - 400 };
  await game.pointer("move", away);
  await game.pointer("up", away);
  await game.step(0.2);
  assert.equal(spins(), 0, "a press that left the button spun");
  await game.pointer("move", spin);
  await game.pointer("down", spin);
  await game.step(1.5);
  assert.equal(await game.visible("AutoPlayPanel"), false, "the first press's time ran on into the second");
  await game.pointer("up", spin);
  await game.until(() => spins() === 1, { within: 2 });
  await game.rest();
  assert.equal(await game.visible("AutoPlayPanel"), false);
});

test("details: a way past the 27 drawings is warned of and drawn nowhere, while its cells still animate in its turn", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", { times: 1, edit: ({ payload }) => (payload.winningLines[1].lineIndex = 30) });
  game.server.force("two ways");
  await game.tap("Spin");
  await game.untilVisible("Phase1Total", { every: 0 });
  await game.untilHidden("Phase1Total", { within: 8 });
  const turns = { drawn: 0, undrawn: 0 };
  for (let step = 0; step < 60; step++) {
    const drawn = (await ways(game)).some(({ active }) => active);
    let animating = false;
    for (let cell = 0; cell < 9; cell++) animating ||= (await game.node(`WinLayer/Win${cell}`)).active;
    if (animating) turns[drawn ? "drawn" : "undrawn"] += 1;
    await game.step(0.2);
  }
  assert.ok(turns.drawn > 0 && turns.undrawn > 0, JSON.stringify(turns));
  assert.ok(
    game.log.some(
      ({ level, text }) =>
        level === "warning" &&
        text === "[SlotView] Win line index 30 is outside winLineVisuals (27 entries) — no line shown.",
    ),
  );
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
});

test("a way's index picks its drawing, and its cells are the answer's, a row of the window for each reel", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      const [first] = payload.winningLines;
      payload.winningLines = [
        {
          ...first,
          lineIndex: 7,
          positions: [
            [1, 0],
            [2, 1],
            [3, 2],
          ],
          payout: 3,
        },
      ];
      payload.totalWin = 3;
    },
    times: 1,
  });
  game.server.force("two ways");
  await game.tap("Spin");
  await game.untilVisible("Phase1Total", { every: 0 });
  await game.untilHidden("Phase1Total", { within: 8 });
  const drawn = new Set();
  const lit = new Set();
  for (let step = 0; step < 30; step++) {
    for (const way of await ways(game)) if (way.active) drawn.add(way.name);
    for (let cell = 0; cell < 9; cell++) if ((await game.node(`WinLayer/Win${cell}`)).active) lit.add(cell);
    await game.step(0.2);
  }
  assert.deepEqual([...drawn], ["Line7"]);
  assert.deepEqual(
    [...lit].sort((a, b) => a - b),
    [0, 4, 8],
  );
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
});

test("a square window on a desktop is no landscape: the interface turns", async (t) => {
  const game = await launch(t, "SL_DUKI");
  await game.member("OrientationChange", "DeviceCheck", "desktop");
  await game.resize(1000, 1000);
  await game.step(1);
  assert.equal(
    game.log.filter(({ text }) => text.startsWith("[OrientationChange] Dimensions")).at(-1).text,
    "[OrientationChange] Dimensions: 1000x1000, Mode: DesktopPortrait, isLandscape: False, isMobile: False",
  );
});

test("the speed press sounds its own cue, and a held spin button clicks before the autoplay panel opens to its own", async (t) => {
  const game = await open(t);
  const clips = async (action) => {
    const from = game.sounds.length;
    await action();
    await game.step(0.5);
    return game.sounds.slice(from).map(({ clip }) => clip);
  };
  assert.deepEqual(await clips(() => game.tap("Speed")), ["select"]);
  assert.deepEqual(await clips(() => game.hold("Spin", 3.1)), ["click", "whoosh"]);
});

test("the counter shows the init's active lines as they come, and the stake is the bet times them, or 27 times it for none", async (t) => {
  for (const [activeLine, total, balance] of [
    [3, "0.30", "99.70"],
    [0, "2.70", "97.30"],
  ]) {
    const edit = ({ gameData }) => (gameData.activeLine = activeLine);
    const game = await launch(t, "SL_DUKI", {
      before: (server) => ((server.balance = 100), server.fault("game:init", { edit })),
    });
    assert.deepEqual([await game.text("LineCount/Value"), await game.text("Bet/Value")], [String(activeLine), total]);
    game.server.force("loss");
    await game.tap("Spin");
    assert.equal(await game.text("Balance"), `BALANCE : ${balance}`);
    await game.rest();
    await game.leave();
  }
});

test("a hold of 3 s on the spin button while it stops the reels or autoplay opens nothing and, let go, stops nothing", async (t) => {
  const game = await open(t);
  const presses = () => game.sounds.filter(({ clip }) => clip === "spin" || clip === "click").length;
  game.server.force("loss");
  await game.tap("Spin");
  await game.step(0.1);
  const before = presses();
  await game.hold("Spin", 3.05);
  assert.equal(await game.visible("AutoPlayPanel"), false);
  assert.equal(presses(), before, "the release of a hold pressed the stop");
  await game.rest();

  await game.hold("Spin", 3.1);
  await game.step(0.4);
  await game.tap("Auto10");
  await game.untilVisible("Spin/Count", { within: 2 });
  const during = presses();
  await game.hold("Spin", 3.1);
  await game.step(0.3);
  assert.deepEqual(
    [await game.visible("AutoPlayPanel"), await game.visible("Spin/Count"), presses()],
    [false, true, during],
  );
  await game.tap("Spin");
  await game.rest();
});

test("the speed button turns through turbo, quick and normal, each press with its own cue", async (t) => {
  const game = await open(t);
  const looks = [];
  for (let press = 0; press < 3; press++) {
    const from = game.sounds.length;
    await game.tap("Speed");
    await game.step(0.2);
    looks.push([(await game.node("Speed/Icon")).sprite, ...game.sounds.slice(from).map(({ clip }) => clip)]);
  }
  assert.deepEqual(looks, [
    ["icon/zap-filled", "select"],
    ["icon/rocket", "select"],
    ["icon/zap", "select"],
  ]);
});

test("on a desktop an upright window shows the turned design whole at its own size, however tall", async (t) => {
  const game = await open(t);
  await game.member("OrientationChange", "DeviceCheck", "desktop");
  await game.resize(1920, 1080);
  const frame = async () => {
    await game.step(1);
    const { width, height } = (await game.node("Frame")).box;
    return [width, height];
  };
  const [wide, high] = await frame();
  for (const size of [
    [1080, 1920],
    [1080, 2400],
  ]) {
    await game.resize(...size);
    const [width, height] = await frame();
    near(width, high, 1);
    near(height, wide, 1);
  }
});
