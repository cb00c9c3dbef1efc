import { describe } from "node:test";
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import {
  amountOn,
  cellsShowing,
  checkAutoPlayClicks,
  checkLeavingUnderLoading,
  checkPanelMotions,
  checkUnknownSymbolWarned,
  counterClearOfTheTop,
  crossesOver,
  fadesOut,
  freeBackdropUpright,
  musicFrom,
  rulesWithPayout,
  settlingFrames,
  spin,
  spinCutsWinSound,
  uprightPiecesClear,
  checkRulesCards,
  autoPlayStopThroughRounds,
  triggerWinStandsIntoFreeSpins,
} from "../../../kit/presenter_slot/scenarios.mjs";
import {
  checkPagesOfDesignHeight,
  checkSoundPanelClosesThrough,
  slideLevelsToEnds,
  startAutoPlay,
} from "../../../kit/slot_client/player.mjs";
import { goesOnAfterARefusedFreeSpin } from "../../../kit/slot_client/scenarios.mjs";
import { LANDSCAPE, PORTRAIT, assert, launch, test } from "../../../tests/support/game.mjs";
import { impatientPresses } from "../../../tests/support/presses.mjs";
import { checkEdgeScenery } from "../../../kit/widgets/testing.mjs";
import { snowPlaces } from "./art.mjs";

const near = (actual, expected, slack = 0.06) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
/** One time for each reel, though a reel with a wild sounds twice. */
const stops = (game) => [
  ...new Set(game.sounds.filter((sound) => sound.clip === "reel-stop").map((sound) => sound.time)),
];
const gaps = (times) => times.slice(1).map((time, index) => time - times[index]);
const untilShown = (game, target) => game.timeUntil(() => game.visible(target));

/** A board without a scatter or a gift. */
const plainRows = [
  ["3", "4", "5", "6", "7"],
  ["7", "8", "9", "10", "3"],
  ["3", "4", "5", "6", "7"],
];

/** Starts the gift pick and opens its first three gifts, until the total's Take can be tapped. */
async function pickThreeGifts(game) {
  await game.untilTappable("GiftPick/Table/Start", { within: 30 });
  await game.tap("GiftPick/Table/Start");
  for (const gift of [0, 1, 2]) {
    await game.untilTappable(`Gift${gift}`);
    await game.tap(`Gift${gift}`);
    await game.untilVisible(`Prize${gift}`);
  }
  await game.untilTappable("GiftPick/TotalWin/Take", { within: 10 });
}

/** Two lines of plain symbols on the plain rows, paying 2 and 3. */
const twoLines = ({ payload }) => {
  payload.matrix = plainRows;
  payload.paylineWins = [
    { lineIndex: 0, symbolId: 3, matchCount: 3, winInCash: 2, matchedPositions: ["1,0", "1,1", "1,2"] },
    { lineIndex: 1, symbolId: 3, matchCount: 4, winInCash: 3, matchedPositions: ["0,0", "0,1", "0,2", "0,3"] },
  ];
  payload.winAmount = payload.totalWin = 5;
};

/** With 100 in the purse and the lowest bet, 1, at a credit divisor of 20. */
async function open(t, balance = 100) {
  return launch(t, "SL_JOZA", { before: (server) => (server.balance = balance) });
}

/** A spin that wins one free game and nothing else, and a free game that wins nothing. */
async function awardOneEmptyFreeGame(game) {
  const nothing = ({ payload }) => {
    payload.winAmount = payload.totalWin = 0;
    payload.paylineWins = [];
  };
  await spin(game, "free spins", (answer) => {
    nothing(answer);
    answer.payload.scatter = { freeGamesTriggered: true, spinsAwarded: 1 };
  });
  game.server.fault("SPIN", {
    edit: (answer) => {
      nothing(answer);
      answer.payload.matrix = plainRows;
      answer.payload.freeSpinsRemaining = 0;
      delete answer.payload.scatter;
    },
    times: 1,
  });
}

test("a spin takes the stake at once, turns 3.5 s at least and lands reel by reel on the server's balance", async (t) => {
  const game = await open(t);
  assert.equal(await game.text("Bet"), "TOTAL PAY 20");
  game.server.force("lines");
  const started = game.time;
  await game.tap("Spin");
  assert.equal(await game.text("Balance"), "BALANCE : 80");
  assert.deepEqual(game.server.requests.at(-1), { type: "SPIN", payload: { betIndex: 0, isFreeSpin: false } });
  await game.rest();
  const times = stops(game);
  assert.ok(times[0] - started >= 3.5, `the first reel stopped after ${times[0] - started} s`);
  for (const gap of gaps(times)) near(gap, 0.6, 0.05);
  await game.checkBalance();

  game.sounds.length = 0;
  await game.tapThrough("NormalSpeed");
  await spin(game, "loss", ({ payload }) => (payload.matrix = plainRows));
  await game.rest();
  for (const gap of gaps(stops(game))) near(gap, 0.2, 0.05);

  // Portrait says the same under the reels.
  await game.resize(...PORTRAIT);
  await game.step(0.5);
  assert.equal(await game.text("Stake/Bet"), "TOTAL PAY : 20");
  const before = await game.shownBalance();
  await spin(game, "loss", ({ payload }) => (payload.matrix = plainRows));
  assert.equal(await game.text("Purse/Balance"), `BALANCE : ${before - 20}`);
  await game.rest();
});

test("in portrait the jackpot boxes bob 10 up over 1.4 s and back; in landscape they stand still", async (t) => {
  const game = await open(t);
  const y = async () => (await game.node("Jackpots/grand")).position.y;
  await game.resize(...PORTRAIT);
  const rest = await y();
  await game.step(1.4);
  near(await y(), rest + 10, 0.2);
  await game.step(1.4);
  near(await y(), rest, 0.2);
  await game.resize(...LANDSCAPE);
  const standing = await y();
  await game.step(0.7);
  assert.equal(await y(), standing);
});

test("the total on the third reel is the round's win, with a pay beside its lines in it", async (t) => {
  const game = await open(t, 1000);
  await spin(game, "lines", ({ payload }) => {
    payload.matrix = plainRows;
    payload.paylineWins = [
      { lineIndex: 0, symbolId: 3, matchCount: 3, winInCash: 2, matchedPositions: ["1,0", "1,1", "1,2"] },
      { lineIndex: 1, symbolId: 3, matchCount: 3, winInCash: 3, matchedPositions: ["0,0", "0,1", "0,2"] },
    ];
    payload.winAmount = payload.totalWin = 7;
  });
  await game.until(async () => (await amountOn(game, 7)) !== null, { within: 15, every: 0.1 });
  assert.equal(await amountOn(game, 7), "7");
  await game.rest();
});

test("a win shows its total on the third reel with its cells' squares lit, then each line there once, then the total again", async (t) => {
  const game = await open(t, 1000);
  await spin(game, "lines", ({ payload }) => {
    payload.matrix = plainRows;
    payload.paylineWins = [
      // A cell is "row,col", {row, col} or [row, col]; the run is as long as its count, whatever is listed after.
      { lineIndex: 0, symbolId: 3, matchCount: 3, winInCash: 2, matchedPositions: ["1,0", " 1 , 1", "1,2", "1,3"] },
      {
        lineIndex: 1,
        symbolId: 3,
        matchCount: 4,
        winInCredits: 3,
        positions: [[0, 0], { row: 0, col: 1 }, "0,2", "0,3"],
      },
      { lineIndex: 2, symbolId: 3, matchCount: 3, winInCash: 4, matchedPositions: ["3,0", "x,1", 7] },
    ];
    payload.winAmount = payload.totalWin = 5;
  });
  const lit = async () => {
    const positions = [];
    for (let col = 0; col < 5; col++)
      for (let row = 0; row < 3; row++) if (await game.visible(`Square${col}${row}`)) positions.push(row * 5 + col);
    return positions.sort((a, b) => a - b);
  };
  // The middle cell of the third reel carries the total, and a line's amount the third reel's cell of its row.
  for (const [cell, amount, squares] of [
    [7, "5", [0, 1, 2, 3, 5, 6, 7]],
    [7, "2", [5, 6, 7]],
    [2, "3", [0, 1, 2, 3]],
    [7, "5", [0, 1, 2, 3, 5, 6, 7]],
  ]) {
    await game.until(async () => (await amountOn(game, cell)) === amount, { within: 15, every: 0.1 });
    assert.deepEqual(await lit(), squares);
    // The amount before fades out over 0.2 s.
    await game.until(async () => (await amountOn(game, cell === 7 ? 2 : 7)) === null, { within: 0.25, every: 0 });
  }
  // The win is heard once for the whole presentation, not again with each line.
  assert.equal(game.sounds.filter(({ clip }) => clip === "win").length, 1);
  await game.rest();
  await game.checkBalance();

  // A win without lines is heard too, once.
  game.sounds.length = 0;
  await spin(game, "lines", ({ payload }) => {
    payload.matrix = plainRows;
    payload.paylineWins = [];
    payload.winAmount = payload.totalWin = 5;
  });
  await game.rest();
  assert.equal(game.sounds.filter(({ clip }) => clip === "win").length, 1);
});

test("two scatters hold each later reel back 2.5 s, glowing, and a gift that lands on a held reel rings out", async (t) => {
  const game = await open(t);
  // Scatters on the first two reels, a gift on the fourth; nothing starts a feature.
  const rows = [
    ["1", "3", "4", "2", "6"],
    ["7", "1", "8", "9", "10"],
    ["3", "4", "5", "6", "7"],
  ];
  await spin(game, "loss", ({ payload }) => (payload.matrix = rows));
  await game.untilVisible("Anticipation2");
  // Its golden light plays its frames while the reel is held.
  const frame = async () => (await game.node("Anticipation2")).frame;
  const first = await frame();
  await game.step(0.2);
  assert.ok(first >= 0 && (await frame()) !== first, `frames ${first}, ${await frame()}`);
  await game.rest();
  const times = stops(game);
  near(times[2] - times[1], 0.6 + 2.5, 0.08);
  near(times[4] - times[3], 0.6 + 2.5, 0.08);
  assert.equal(await game.visible("Anticipation4"), false);
  const rings = game.sounds.filter(({ clip }) => clip === "notify").map(({ time }) => time);
  assert.equal(rings.length, 1);
  // With the reel's thud.
  near(rings[0], times[3], 0.05);
});

test("one scatter holds nothing back; two on the first reel hold back from the third, as two gifts on the first two do", async (t) => {
  const plain = [
    ["3", "3", "4", "5", "6"],
    ["7", "4", "8", "9", "10"],
    ["3", "4", "5", "6", "7"],
  ];
  const at = (cells) => plain.map((row, r) => row.map((id, c) => cells[`${r},${c}`] ?? id));
  const held = 0.6 + 2.5;
  for (const [name, cells, wanted] of [
    ["one scatter", { "0,0": "1" }, [0.6, 0.6, 0.6, 0.6]],
    ["two scatters on the first reel", { "0,0": "1", "1,0": "1" }, [0.6, held, held, held]],
    ["two gifts on the first two reels", { "0,0": "2", "1,1": "2" }, [0.6, held, held, held]],
  ]) {
    const game = await open(t);
    await spin(game, "loss", ({ payload }) => (payload.matrix = at(cells)));
    await game.rest();
    const found = gaps(stops(game));
    assert.equal(found.length, 4, name);
    found.forEach((gap, index) => near(gap, wanted[index], 0.08));
    await game.leave();
  }
});

test("a stop pressed while a reel is held for two scatters lands the held reel and the rest at once", async (t) => {
  const game = await open(t);
  const rows = [
    ["1", "3", "4", "5", "6"],
    ["7", "1", "8", "9", "10"],
    ["3", "4", "5", "6", "7"],
  ];
  await spin(game, "loss", ({ payload }) => (payload.matrix = rows));
  await game.untilVisible("Anticipation2");
  await game.step(0.5);
  await game.tap("SpinControls/Stop");
  const pressed = game.time;
  // No wild on these rows: a thud for each of the first two reels, and one for the three that land together.
  const thuds = () => game.sounds.filter(({ clip }) => clip === "reel-stop").map(({ time }) => time);
  await game.until(async () => thuds().length === 3, { within: 1, every: 0 });
  near(thuds()[2], pressed, 0.05);
  const settled = await settlingFrames(game);
  assert.deepEqual(settled.slice(2), [settled[2], settled[2], settled[2]]);
  assert.equal(thuds().length, 3);
  assert.equal(await game.visible("Anticipation2"), false);
  await game.rest();
  assert.equal(await game.visible("Anticipation3"), false);
});

test("the reels sound once through a spin on one channel, which the anticipation takes over, each thud 0.2 s into its clip", async (t) => {
  const game = await open(t);
  const heard = async (clip) => (await game.playing()).find((sound) => sound.clip === clip);
  const rows = [
    ["1", "3", "4", "5", "6"],
    ["7", "1", "8", "9", "10"],
    ["3", "4", "5", "6", "7"],
  ];
  await spin(game, "loss", ({ payload }) => (payload.matrix = rows));
  const spinning = await heard("reel-spin");
  assert.ok(spinning && !spinning.loop, "the reels' sound does not play once");
  await game.until(async () => (await heard("reel-stop")) !== undefined, { within: 8, every: 0 });
  const thud = await heard("reel-stop");
  assert.equal(thud.volume, 1);
  assert.ok(thud.at >= 0.2 && thud.at < 0.25, `the thud started ${thud.at} s into its clip`);
  // The held reel's loop stands in for the spin's sound.
  await game.untilVisible("Anticipation2");
  await game.until(async () => (await heard("tension"))?.volume === 1, { within: 1, every: 0 });
  assert.equal((await heard("tension")).loop, true);
  assert.equal(await heard("reel-spin"), undefined);
  await game.rest();
  assert.equal(await heard("tension"), undefined);
  assert.equal(await heard("reel-spin"), undefined);
});

test("a total cuts the win on the win channel, the reels' sound asked for as it fades rises back, and the gift pick holds the anticipation back", async (t) => {
  const game = await open(t, 1000);
  const heard = async (clip) => (await game.playing()).find((sound) => sound.clip === clip);
  await spin(game, "lines", twoLines);
  // The reels' sound falls as the last reel lands; asked for again, the same sound rises back from where it was.
  await game.until(async () => (await heard("reel-spin"))?.volume < 1, { within: 15, every: 0 });
  const fading = await heard("reel-spin");
  await game.member("AudioManager", "StartReelSpin");
  await game.step(0.15);
  const risen = await heard("reel-spin");
  assert.equal(risen?.volume, 1);
  assert.ok(risen.at > fading.at, `the reels' sound started again at ${risen.at}`);

  await game.until(async () => (await heard("win"))?.volume === 1, { within: 15, every: 0 });
  await game.member("AudioManager", "PlayTotalWin");
  assert.equal(await heard("win"), undefined);
  assert.notEqual(await heard("fanfare"), undefined);
  await game.rest();

  await spin(game, "gift pick");
  await game.untilTappable("GiftPick/Table/Start", { within: 30 });
  await game.member("AudioManager", "StartAnticipationSpin");
  await game.step(0.2);
  assert.equal(await heard("tension"), undefined);
  assert.equal(await game.member("AudioManager", "IsAnticipationPlaying"), false);
});

test("three scatters: the card after 2 s, Start, free spins without a stake, and the end screen's three counts", async (t) => {
  const game = await open(t, 1000);
  // Without the scatters' pay, whose win would show first.
  const trigger = await spin(game, "free spins", ({ payload }) => {
    payload.winAmount = payload.totalWin = payload.totalWin - payload.scatter.winInCredits;
    payload.scatter.winInCredits = 0;
  });
  await game.until(async () => stops(game).length === 5, { within: 30, every: 0 });
  // The last reel lands over 0.665 s, 2 s of scatters, then the card fades in for 0.5 s and holds for 3.
  near(await untilShown(game, "FreeGamesCard"), 0.665 + 2, 0.15);
  assert.equal(await game.text("FreeGamesCard/Card/FreeGamesCount"), "10");
  assert.equal(await game.text("FreeGamesCard/Card/MultiplierCount"), "3");
  // Nothing turns until Start: the spin button stands, blocked, and no stop button.
  const idleSpin = async () => {
    assert.equal(await game.visible("SpinControls/Stop"), false);
    assert.equal(await game.visible("SpinControls/Spin"), true);
    assert.equal(await game.tappable("SpinControls/Spin"), false);
  };
  await idleSpin();
  // It holds 3 s and fades out over 0.5 s before Start comes up over the spin button.
  near(await game.timeUntil(() => game.visible("SpinControls/Start")), 0.5 + 3 + 0.5, 0.15);
  assert.equal(await game.visible("FreeGamesCard"), false);
  assert.equal(await game.visible("Logo"), false);
  // The card opens to the free games' music alone: the rewarded clip is carried but never played.
  assert.deepEqual(
    game.sounds.filter(({ clip }) => clip !== "reel-stop").map(({ clip }) => clip),
    ["music", "click", "reel-spin", "tension", "notify", "scatter", "free-spins-music"],
  );
  await idleSpin();
  const balance = await game.shownBalance();
  await game.tap("SpinControls/Start");
  await game.until(() => game.server.requests.length === 2);
  assert.deepEqual(game.server.requests.at(-1).payload, { betIndex: 0, isFreeSpin: true });
  assert.equal(await game.shownBalance(), balance);
  // Each free game is counted off as its reels have landed, its answer's count held while they turn.
  const countedTo = (text) =>
    game.until(async () => (await game.text("FreeGamesCounter")) === `FREE GAMES ${text}`, { within: 0.2, every: 0 });
  await countedTo("10 / 10");
  await game.step(2);
  assert.equal(await game.text("FreeGamesCounter"), "FREE GAMES 10 / 10", "while the first free game turns");
  await game.until(() => game.server.requests.length === 3, { within: 10 });
  await countedTo("9 / 10");
  // The free games' answers carry the balance, which waits for their end screen.
  await game.until(() => game.server.requests.length === 5, { within: 20 });
  assert.equal(await game.shownBalance(), balance);

  await game.untilVisible("FreeGamesEnd", { within: 200 });
  const requests = game.server.requests.filter(({ type }) => type === "SPIN");
  assert.equal(requests.length, 11);
  // Its fade-in, then 2.5 s for each amount above 0, one after another.
  const counting = await game.timeUntil(() => game.visible("FreeGamesEnd/Take"), { within: 12 });
  const trigWin = trigger.payload.winAmount;
  assert.equal(await game.text("FreeGamesEnd/Card/GameWin"), trigWin.toFixed(2));
  let counted = 0;
  for (const amount of ["GameWin", "FeatureWin", "TotalWin"])
    if (Number(await game.text(`FreeGamesEnd/Card/${amount}`)) > 0) counted++;
  near(counting, 0.5 + 2.5 * counted, 0.15);
  // The balance that they brought shows as their end is taken.
  assert.equal(await game.shownBalance(), balance);
  await game.tap("FreeGamesEnd/Take");
  await game.step(0.1);
  assert.equal(await game.visible("FreeGamesEnd"), true);
  await game.checkBalance();
  await game.untilHidden("FreeGamesEnd");
});

test("a free game that the server refuses leaves the free games open, and the spin button plays it again for free", async (t) => {
  const game = await open(t, 1000);
  await goesOnAfterARefusedFreeSpin(game, {
    trigger: "free spins",
    series: () => game.server.session.saved.free,
    start: async () => {
      await game.untilTappable("SpinControls/Start", { within: 30 });
      await game.tap("SpinControls/Start");
    },
    finish: async () => {
      await game.untilTappable("FreeGamesEnd/Take", { within: 200 });
      await game.tap("FreeGamesEnd/Take");
      await game.untilHidden("FreeGamesEnd");
    },
  });
});

test("the free games' total stays on the win readout after their end, a total of nothing wishing luck, until the next spin", async (t) => {
  const game = await open(t, 1000);
  const nothing = ({ payload }) => {
    payload.winAmount = payload.totalWin = 0;
    payload.paylineWins = [];
  };
  // Ten free games that win 5 each, then ten that win nothing; their trigger wins nothing of its own.
  for (const [play, total] of [
    [twoLines, 50],
    [nothing, 0],
  ]) {
    await spin(game, "free spins", (answer) => {
      nothing(answer);
      answer.payload.scatter.winInCredits = 0;
    });
    for (let i = 0; i < 10; i++) game.server.force("loss");
    game.server.fault("SPIN", { edit: play, times: 10 });
    await game.untilTappable("SpinControls/Start", { within: 30 });
    await game.tap("SpinControls/Start");
    await game.untilTappable("FreeGamesEnd/Take", { within: 200 });
    assert.equal(await game.text("FreeGamesEnd/Card/TotalWin"), total.toFixed(2));
    await game.tap("FreeGamesEnd/Take");
    await game.untilHidden("FreeGamesEnd", { within: 10 });
    await game.rest();
    assert.equal(await game.visible("GoodLuck"), total === 0);
    if (total > 0) assert.equal(await game.text("Win"), String(total));
  }
  await spin(game, "loss");
  await game.rest();
  assert.equal(await game.visible("GoodLuck"), true);
});

test("a win of a thousand stakes reaches the win readout as the reels land", async (t) => {
  const game = await open(t, 1000);
  await spin(game, "one line", ({ payload }) => {
    payload.winAmount = payload.totalWin = payload.gameWin = payload.paylineWins[0].winInCash = 20000;
  });
  await game.until(async () => !(await game.visible("Stop")), { within: 10, every: 0 });
  await game.frames(2);
  assert.match(await game.text("WinReadout/Win"), /\b20000\b/);
});

test("a result without the server's balance puts its win onto the balance that the stake left", async (t) => {
  const game = await open(t, 1000);
  const answer = await spin(game, "lines", (answer) => delete answer.player);
  await game.rest();
  assert.ok(answer.payload.totalWin > 0);
  assert.equal(await game.shownBalance(), 1000 - 20 + answer.payload.totalWin);
  await game.checkBalance();
});

test("three scatters that the server does not flag start the init's retrigger count at three times, where it gives no multiplier", async (t) => {
  const game = await launch(t, "SL_JOZA", {
    before: (server) => {
      server.balance = 1000;
      server.fault("game:init", { edit: (init) => (init.features.freeGames.winMultiplier = 0) });
    },
  });
  await spin(game, "free spins", ({ payload }) => {
    payload.winAmount = payload.totalWin = payload.totalWin - payload.scatter.winInCredits;
    Object.assign(payload.scatter, { winInCredits: 0, freeGamesTriggered: false, spinsAwarded: 0 });
  });
  await game.untilVisible("FreeGamesCard", { within: 30 });
  assert.equal(await game.text("FreeGamesCard/Card/FreeGamesCount"), "5");
  assert.equal(await game.text("FreeGamesCard/Card/MultiplierCount"), "3");
});

test("scatters that pay show their win over their cells before the free games' card", async (t) => {
  const game = await open(t, 1000);
  const answer = await spin(game, "free spins", ({ payload }) => {
    payload.paylineWins = [];
    payload.winAmount = payload.totalWin = payload.scatter.winInCredits;
  });
  assert.deepEqual(answer.payload.scatter.positions.length, 3);
  assert.equal(answer.payload.scatter.winInCredits, 20);
  const cells = answer.payload.scatter.positions.map(({ row, col }) => `Square${col}${row}`);
  await game.until(async () => game.visible(cells[0]), { within: 15, every: 0 });
  for (const cell of cells) assert.equal(await game.visible(cell), true);
  assert.match(await game.text("WinReadout/Win"), /\b20\b/);
  await game.untilVisible("FreeGamesCard", { within: 30 });
});

test("a free game that retriggers adds five games and plays its scatters 2 s before the next", async (t) => {
  const game = await open(t, 1000);
  await spin(game, "free spins");
  await game.untilTappable("SpinControls/Start", { within: 30 });
  await game.tap("SpinControls/Start");
  game.server.force("retrigger");
  await game.until(() => game.server.requests.length === 2);
  const landed = stops(game).length;
  // Games won again are counted in as their answer comes, while the reels still turn.
  await game.step(1);
  assert.equal(await game.text("FreeGamesCounter"), "FREE GAMES 14 / 15");
  await game.until(() => stops(game).length === landed + 5, { within: 30, every: 0 });
  const last = stops(game).at(-1);
  // Once landed, the server's count of games left against the new total.
  await game.until(async () => (await game.text("FreeGamesCounter")) === "FREE GAMES 14 / 15", { within: 3, every: 0 });
  await game.until(() => game.server.requests.length === 3, { within: 30 });
  const rings = game.sounds.filter(({ clip, time }) => clip === "scatter" && time >= last);
  assert.equal(rings.length, 1);
  assert.ok(game.time - rings[0].time >= 2, `the next free game came ${game.time - rings[0].time} s after the ring`);
});

test("a free game whose answer leaves more games than the round has left raises the total to those and the games used", async (t) => {
  const game = await open(t, 1000);
  await spin(game, "free spins");
  await game.untilTappable("SpinControls/Start", { within: 30 });
  // The first of ten says that twelve are left, without scatters to retrigger: none had been used before it.
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      payload.matrix = plainRows;
      payload.freeSpinsRemaining = 12;
      delete payload.scatter;
    },
    times: 1,
  });
  await game.tap("SpinControls/Start");
  await game.until(async () => (await game.text("FreeGamesCounter")) === "FREE GAMES 12 / 12", { within: 10 });
});

test("a gift pick in free games adds its total to theirs, and they go on after its take", async (t) => {
  const game = await open(t, 1000);
  await spin(game, "free spins");
  const spun = [];
  const picked = [];
  game.server.fault("SPIN", { edit: (answer) => spun.push(answer.payload.totalWin) });
  game.server.fault("BONUS", { edit: (answer) => picked.push(answer.payload.prizeWin) });
  await game.untilTappable("SpinControls/Start", { within: 30 });
  game.server.force("gift pick");
  await game.tap("SpinControls/Start");
  await pickThreeGifts(game);
  const requests = game.server.requests.length;
  const atTake = game.server.balance;
  await game.tap("GiftPick/TotalWin/Take");
  // The take shows the balance that the picks brought, and the free games hold it again.
  await game.untilHidden("GiftPick");
  assert.equal(await game.shownBalance(), atTake);
  await game.until(() => game.server.requests.length === requests + 1, { within: 5 });
  assert.deepEqual(game.server.requests.at(-1).payload, { betIndex: 0, isFreeSpin: true });
  assert.equal(await game.text("FreeGamesCounter"), "FREE GAMES 9 / 10");
  await game.untilVisible("FreeGamesEnd", { within: 200 });
  await game.untilTappable("FreeGamesEnd/Take", { within: 15 });
  const won = spun.reduce((a, b) => a + b, 0) + picked.reduce((a, b) => a + b, 0);
  near(Number(await game.text("FreeGamesEnd/Card/FeatureWin")), won, 0.011);
});

test("a gift pick left part-way in free games comes back on return with the picks still held, and pays in full", async (t) => {
  const game = await open(t, 1000);
  await spin(game, "free spins");
  // What the free games win, their spins' and their gifts', before the leave and after.
  let won = 0;
  game.server.fault("SPIN", {
    edit: (answer) => (won += game.server.requests.at(-1).payload.isFreeSpin ? answer.payload.totalWin : 0),
  });
  game.server.fault("BONUS", { edit: (answer) => (won += answer.payload.prizeWin) });
  await game.untilTappable("SpinControls/Start", { within: 30 });
  game.server.force("gift pick");
  await game.tap("SpinControls/Start");
  await game.untilTappable("GiftPick/Table/Start", { within: 30 });
  const { prizes } = game.server.session.saved.gifts;
  await game.tap("GiftPick/Table/Start");
  await game.untilTappable("Gift0");
  await game.tap("Gift0");
  await game.untilVisible("Prize0");
  await game.step(1);
  const remaining = game.server.session.saved.free.remaining;
  await game.back();
  await game.untilTappable(game.player.quit, { within: 2 });
  await game.tap(game.player.quit);
  await game.untilLeft();
  await game.step(1);
  await game.enter();
  await game.checkBalance();
  assert.equal(await game.visible("GiftPick"), false);
  // The visit's first spin is paid, and its answer tells the free games still open.
  const picked = [];
  game.server.fault("BONUS", {
    edit: (answer) => {
      won += answer.payload.prizeWin;
      picked.push(answer.payload.prizeWin);
    },
  });
  const before = game.server.requests.length;
  await game.untilTappable("Spin", { within: 5 });
  game.server.force("loss");
  await game.tap("Spin");
  assert.deepEqual(game.server.requests.at(before).payload, { betIndex: 0, isFreeSpin: false });
  await game.untilTappable("SpinControls/Start", { within: 30 });
  await game.tap("SpinControls/Start");
  // The gifts come back with the next answer, the two picks still held.
  await game.untilTappable("GiftPick/Table/Start", { within: 30 });
  assert.deepEqual(game.server.requests.at(-1).payload, { betIndex: 0, isFreeSpin: true });
  await game.tap("GiftPick/Table/Start");
  await game.untilVisible("PicksLeft", { within: 5 });
  assert.equal(await game.text("PicksLeft/Count"), "2");
  for (const gift of [3, 5]) {
    await game.untilTappable(`Gift${gift}`);
    await game.tap(`Gift${gift}`);
    await game.untilVisible(`Prize${gift}`);
  }
  await game.untilTappable("GiftPick/TotalWin/Take", { within: 10 });
  assert.deepEqual(picked, prizes.slice(1));
  await game.tap("GiftPick/TotalWin/Take");
  await game.untilHidden("GiftPick");
  assert.equal(await game.text("FreeGamesCounter"), `FREE GAMES ${remaining - 1} / 10`);
  await game.untilTappable("FreeGamesEnd/Take", { within: 200 });
  near(Number(await game.text("FreeGamesEnd/Card/FeatureWin")), won, 0.011);
  await game.tap("FreeGamesEnd/Take");
  await game.untilHidden("FreeGamesEnd");
  await game.rest();
  await game.checkBalance();
});

test("a gift pick in free games gives the music back to theirs at its take, in the base game to the base game's", async (t) => {
  const game = await open(t, 1000);
  const music = async () => (await game.playing()).filter(({ loop }) => loop).map(({ clip }) => clip);
  for (const [play, after] of [
    [async () => spin(game, "gift pick"), "music"],
    [
      async () => {
        await spin(game, "free spins");
        await game.untilTappable("SpinControls/Start", { within: 30 });
        game.server.force("gift pick");
        await game.tap("SpinControls/Start");
      },
      "free-spins-music",
    ],
  ]) {
    await play();
    await pickThreeGifts(game);
    assert.deepEqual(await music(), ["bonus-music"]);
    await game.tap("GiftPick/TotalWin/Take");
    await game.untilHidden("GiftPick");
    // Over the second of the crossover.
    await game.step(1.2);
    assert.deepEqual(await music(), [after]);
  }
});

test("an init starts afresh: a new hand-off during the free games' card or the gift pick leaves the base game", async (t) => {
  const handOff = async (game) => {
    const { server } = game;
    const token = { cookie: await server.launchToken("SL_JOZA"), socketURL: server.url, nameSpace: "playground" };
    await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify(token));
    await game.step(1);
  };
  for (const [outcome, shown] of [
    ["free spins", "FreeGamesCard"],
    ["gift pick", "GiftPick"],
  ]) {
    const game = await open(t, 1000);
    await spin(game, outcome);
    await game.untilVisible(shown, { within: 30 });
    await handOff(game);
    assert.equal(await game.visible(shown), false);
    assert.equal(await game.visible("SpinControls/Start"), false);
    assert.equal(await game.visible("FreeGamesCounter"), false);
    assert.equal(await game.visible("Logo"), true);
    await game.untilTappable("Spin", { within: 3 });
    const before = game.server.requests.length;
    await game.tap("Spin");
    assert.deepEqual(game.server.requests.at(before).payload, { betIndex: 0, isFreeSpin: false });
    await game.rest();
    await game.checkBalance();
  }
});

test("a stop in a free game lands its reels as soon as the answer is in", async (t) => {
  const game = await open(t, 1000);
  await spin(game, "free spins", ({ payload }) => (payload.scatter = { freeGamesTriggered: true, spinsAwarded: 1 }));
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.matrix = plainRows), times: 1 });
  await game.untilTappable("SpinControls/Start", { within: 30 });
  await game.tap("SpinControls/Start");
  await game.until(() => game.server.requests.length === 2);
  const pressed = game.time;
  await game.untilTappable("SpinControls/Stop", { within: 2 });
  await game.tap("SpinControls/Stop");
  await game.until(() => stops(game).some((time) => time > pressed), { within: 5, every: 0 });
  const first = stops(game).find((time) => time > pressed);
  assert.ok(first - pressed < 1.5, `the reels landed ${first - pressed} s after the press`);
});

test("a gift pick asks for each pick, reveals the rest and counts the total before Take", async (t) => {
  const game = await open(t);
  const prompts = ["GiftsArrived", "PickGift", "PickMoreGift", "PickLastGift"];
  const asked = async () => {
    const shown = [];
    for (const prompt of prompts) if (await game.visible(`Prompt/${prompt}`)) shown.push(prompt);
    return { shown, left: (await game.visible("PicksLeft")) ? await game.text("PicksLeft/Count") : null };
  };
  await spin(game, "gift pick");
  await game.untilTappable("GiftPick/Table/Start", { within: 30 });
  assert.equal(await game.visible("GiftPick/Table/Overlay"), true);
  assert.equal(await game.text("GiftPick/Table/Invitation/Text"), "PICK 3 OF 8 GIFTS");
  assert.equal(await game.visible("Logo"), false);
  await game.tap("GiftPick/Table/Start");
  assert.equal(await game.visible("GiftPick/Table/Overlay"), false);
  assert.equal(await game.visible("GiftPick/Table/Invitation"), false);
  // Start stays, unusable, while the gifts are picked.
  assert.equal(await game.visible("GiftPick/Table/Start"), true);
  assert.equal(await game.tappable("GiftPick/Table/Start"), false);
  assert.deepEqual(await asked(), { shown: ["GiftsArrived"], left: null });
  await game.untilTappable("Gift4");
  await game.tap("Gift4");
  await game.until(() => game.server.requests.length === 2);
  assert.deepEqual(game.server.requests.at(-1), { type: "BONUS", payload: { Event: "tap", index: 4 } });
  assert.equal(
    game.log.findLast(({ text }) => text.includes('"BONUS"'))?.text,
    '[SocketIO] Bonus request sent: {"type":"BONUS","payload":{"Event":"tap","index":4}}',
  );
  await game.untilVisible("Prize4");
  assert.equal(await game.tappable("Gift4"), false);
  // Once all eight are out, the prompt asks for more of the three picks.
  await game.untilTappable("Gift7");
  await game.step(0.3);
  assert.deepEqual(await asked(), { shown: ["PickMoreGift"], left: "2" });
  assert.equal(await game.text("GiftPick/BonusWin/Amount"), await game.text("Prize4/Amount"));
  await game.tap("Gift0");
  await game.untilVisible("Prize0");
  assert.deepEqual(await asked(), { shown: ["PickLastGift"], left: "1" });
  // The last answer ends it: 0.6 s later the gifts left open.
  await game.untilTappable("Gift1");
  await game.tap("Gift1");
  await game.until(() => game.server.requests.length === 4);
  await game.untilVisible("Prize1");
  assert.deepEqual(await asked(), { shown: [], left: null });
  near(await untilShown(game, "LeftOver7"), 0.6, 0.1);
  assert.equal(await game.visible("Prompt/Remaining"), true);
  near(await untilShown(game, "GiftPick/TotalWin"), 1, 0.1);
  near(await game.timeUntil(() => game.visible("GiftPick/TotalWin/Take")), 1.5, 0.1);
  const won = game.server.requests.length;
  assert.equal(won, 4);
  await game.tap("GiftPick/TotalWin/Take");
  await game.untilHidden("GiftPick");
  assert.equal(await game.visible("Logo"), true);
  await game.checkBalance();
});

test("a picked gift's prize, the gifts left and their word grow in from nothing over a second", async (t) => {
  const game = await open(t);
  const grows = async (...targets) => {
    await game.untilVisible(targets[0], { within: 5, every: 0 });
    const scales = targets.map(() => []);
    for (const wait of [0, 0.5, 0.55]) {
      await game.step(wait);
      for (const [index, target] of targets.entries()) scales[index].push((await game.node(target)).scale.x);
    }
    for (const [index, [start, halfway, end]] of scales.entries()) {
      assert.ok(start < 0.1 && halfway > 0.3 && halfway < 0.95, `${targets[index]} grows as ${scales[index]}`);
      near(end, 1, 0.01);
    }
  };
  await spin(game, "gift pick");
  await game.untilTappable("GiftPick/Table/Start", { within: 30 });
  await game.tap("GiftPick/Table/Start");
  for (const gift of [0, 1, 2]) {
    await game.untilTappable(`Gift${gift}`, { within: 10 });
    await game.tap(`Gift${gift}`);
    // The gifts left open 0.6 s after the last answer.
    if (gift < 2) await grows(`Prize${gift}`);
  }
  await grows("LeftOver7", "Prompt/Remaining");
  await game.untilTappable("GiftPick/TotalWin/Take", { within: 10 });
  await game.tap("GiftPick/TotalWin/Take");
  await game.rest();
});

test("upright, the win readout reads WIN before its amount, in its shortest form", async (t) => {
  const game = await open(t, 1000);
  await game.resize(...PORTRAIT);
  await game.step(1);
  await spin(game, "one line", ({ payload }) => {
    payload.winAmount = payload.totalWin = payload.gameWin = payload.paylineWins[0].winInCash = 2.5;
  });
  await game.until(async () => !(await game.visible("Stop")), { within: 10, every: 0 });
  await game.step(0.5);
  assert.equal(await game.text("WinReadout/Win"), "WIN 2.5");
  await game.rest();
});

test("a last pick made while the gifts are still coming out reveals the gifts left 0.6 s after its answer", async (t) => {
  const game = await open(t);
  await spin(game, "gift pick");
  await game.untilTappable("GiftPick/Table/Start", { within: 30 });
  await game.tap("GiftPick/Table/Start");
  const started = game.time;
  for (const gift of [0, 1, 2]) {
    await game.untilTappable(`Gift${gift}`, { every: 0 });
    await game.tap(`Gift${gift}`);
    await game.untilVisible(`Prize${gift}`, { every: 0 });
  }
  // Eight gifts take 1.6 s to come out; the last answer is in well before.
  assert.ok(game.time - started < 1.2, `the last answer came ${game.time - started} s after Start`);
  near(await untilShown(game, "Prompt/Remaining"), 0.6, 0.1);
  assert.equal(await game.visible("LeftOver3"), true);
  assert.equal(await game.visible("Prompt/GiftsArrived"), false, "one prompt at a time");
  await game.untilTappable("GiftPick/TotalWin/Take", { within: 10 });
  await game.tap("GiftPick/TotalWin/Take");
  await game.untilHidden("GiftPick");
  await game.checkBalance();
});

test("the win sound fades out over 0.25 s as a spin cuts the wins short, and at the take of a gift pick or of free games", async (t) => {
  const game = await open(t, 1000);
  await spin(game, "lines", twoLines);
  await spinCutsWinSound(game);

  await spin(game, "gift pick");
  await pickThreeGifts(game);
  await game.tap("GiftPick/TotalWin/Take");
  await fadesOut(game, "fanfare");
  await game.rest();

  // One free game, and nothing won: the end screen offers Take as soon as it is in.
  await awardOneEmptyFreeGame(game);
  await game.untilTappable("SpinControls/Start", { within: 30 });
  await game.tap("SpinControls/Start");
  await game.untilTappable("FreeGamesEnd/Take", { within: 30 });
  await game.tap("FreeGamesEnd/Take");
  await fadesOut(game, "fanfare");
});

test("every control sounds the button's click: the menu and its pages, the speed, the autoplay panel, its choice, the spin and the stop", async (t) => {
  const game = await open(t, 1000);
  const controls = new Set(["click", "open", "whoosh", "spin", "bet", "select"]);
  const heard = async (action) => {
    const mark = game.sounds.length;
    await action();
    return game.sounds
      .slice(mark)
      .map(({ clip }) => clip)
      .filter((clip) => controls.has(clip));
  };
  assert.deepEqual(await heard(() => game.tap("SettingsOpen")), ["click"]);
  assert.deepEqual(await heard(() => game.tap("SettingsPanel/Sound")), ["click"]);
  assert.deepEqual(await heard(() => game.tap("SoundPanel/Close")), ["click"]);
  await game.untilHidden("SoundPanel");
  assert.deepEqual(await heard(() => game.tap("SettingsPanel/Rules")), ["click"]);
  assert.deepEqual(await heard(() => game.tap("RulesPanel/Back")), ["click"]);
  await game.untilHidden("RulesPanel");
  assert.deepEqual(await heard(() => game.tapThrough("NormalSpeed")), ["click"]);
  // Held for 3 s the spin button opens the autoplay panel; a choice closes it and starts the first spin.
  await checkAutoPlayClicks(game, heard);
});

test("the game falls silent while its window is out of focus and then minimised, and is heard again once it is back", async (t) => {
  const game = await open(t);
  const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume;
  await game.until(async () => (await music()) === 0.5, { within: 3, every: 0 });
  await game.focus(false);
  assert.equal(await music(), 0);
  await game.minimize(true);
  assert.equal(await music(), 0);
  // The sounds ran on unheard.
  await game.step(0.5);
  await game.minimize(false);
  await game.focus(true);
  assert.equal(await music(), 0.5);
});

test("the base music and the free games' music cross over a second each way", async (t) => {
  const game = await open(t, 1000);
  const heardMusic = async () => (await game.playing()).find(({ clip }) => clip === "music");
  // The first piece rises from silence to the stored level over a second.
  await game.until(async () => (await heardMusic())?.volume === 0.5, { within: 3, every: 0 });
  near((await heardMusic()).at, 1, 0.1);

  await awardOneEmptyFreeGame(game);
  crossesOver(await musicFrom(game, "free-spins-music", 1.4), "music", "free-spins-music");
  await game.untilTappable("SpinControls/Start", { within: 30 });
  await game.tap("SpinControls/Start");
  crossesOver(await musicFrom(game, "music", 1.4), "free-spins-music", "music");
});

test("the sound levels are kept under keys that any game shares, and the music comes back at its level", async (t) => {
  const game = await open(t);
  const stored = await slideLevelsToEnds(game);
  assert.deepEqual(Object.fromEntries(Object.entries(stored).filter(([key]) => key.startsWith("audio_"))), {
    audio_music_volume: 1,
    audio_sfx_volume: 0,
  });
  const music = (await game.playing()).find(({ clip }) => clip === "music");
  assert.equal(music.volume, 1);
  await game.tapThrough("SoundPanel/Close", "SettingsClose");
  await game.leave();
  await game.enter();
  await game.step(1.2);
  assert.equal((await game.playing()).find(({ clip }) => clip === "music")?.volume, 1);
  // The effects' level came back too: a spin's sounds are all silent.
  const mark = game.sounds.length;
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
  const effects = game.sounds.slice(mark).filter(({ clip }) => !clip.includes("music"));
  assert.ok(effects.length > 0);
  assert.deepEqual([...new Set(effects.map(({ volume }) => volume))], [0]);
});

test("stored switches are on only at 1: music that is off runs unheard, its slider at the kept level, and effects that are off do not start", async (t) => {
  const dataDir = t.temporaryFolder();
  writeFileSync(
    path.join(dataDir, "preferences.json"),
    JSON.stringify({ audio_music_enabled: 2, audio_sfx_enabled: 0, audio_music_volume: 0.8 }),
  );
  const game = await launch(t, "SL_JOZA", { dataDir, before: (server) => (server.balance = 100) });
  await game.step(1.2);
  assert.deepEqual(
    (await game.playing()).map(({ clip, volume }) => [clip, volume]),
    [["music", 0]],
  );
  const mark = game.sounds.length;
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
  assert.deepEqual(game.sounds.slice(mark), []);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  // The slider shows the kept level, which the switch silences.
  assert.equal((await game.node("SoundPanel/Music")).value, 0.8);
  assert.equal(JSON.parse(readFileSync(path.join(dataDir, "preferences.json"), "utf8")).audio_music_volume, 0.8);
});

test("a bet step clicks as a button, but rings the max-bet sound on the highest bet, also when it wraps round to it", async (t) => {
  const game = await open(t);
  const rung = async (button) => {
    const mark = game.sounds.length;
    await game.tap(button);
    await game.step(0.2);
    return [await game.text("Bet"), game.sounds.slice(mark).map(({ clip }) => clip)];
  };
  // The lowest bet steps down round to the highest, 20, and on up round to the lowest again.
  assert.deepEqual(await rung("BetMinus"), ["TOTAL PAY 400", ["max-bet"]]);
  assert.deepEqual(await rung("BetPlus"), ["TOTAL PAY 20", ["click"]]);
  assert.deepEqual(await rung("BetPlus"), ["TOTAL PAY 40", ["click"]]);
  for (const button of ["BetPlus", "BetPlus"]) await rung(button);
  assert.deepEqual(await rung("BetPlus"), ["TOTAL PAY 400", ["max-bet"]]);
  const heard = (await game.playing()).find(({ clip }) => clip === "max-bet");
  assert.ok(heard?.volume > 0, "the max-bet sound is not heard");
});

test("the balance stands through the gift pick, a sync's too, and shows at the take what its answers brought", async (t) => {
  const game = await open(t, 1000);
  await spin(game, "gift pick");
  await game.untilTappable("GiftPick/Table/Start", { within: 30 });
  const before = await game.shownBalance();
  assert.equal(before, game.server.balance);
  await game.tap("GiftPick/Table/Start");
  for (const gift of [0, 1, 2]) {
    await game.untilTappable(`Gift${gift}`);
    await game.tap(`Gift${gift}`);
    await game.untilVisible(`Prize${gift}`);
    assert.ok(game.server.balance > before);
    assert.equal(await game.shownBalance(), before);
    if (gift === 0) {
      game.server.push("balance:sync", JSON.stringify({ balance: game.server.balance }));
      await game.step(0.5);
      assert.equal(await game.shownBalance(), before);
    }
  }
  await game.untilTappable("GiftPick/TotalWin/Take", { within: 10 });
  assert.equal(await game.shownBalance(), before);
  await game.tap("GiftPick/TotalWin/Take");
  await game.untilHidden("GiftPick");
  assert.equal(await game.shownBalance(), game.server.balance);
  await game.rest();
  await game.checkBalance();
});

test("a balance pushed after the gift pick's last answer is the one that its take shows", async (t) => {
  const game = await open(t, 1000);
  await spin(game, "gift pick");
  await pickThreeGifts(game);
  game.server.syncBalance(game.server.balance + 50);
  await game.step(0.5);
  await game.tap("GiftPick/TotalWin/Take");
  await game.untilHidden("GiftPick");
  await game.rest();
  await game.checkBalance();
});

test("the gift pick's ground hides every cell of the reels, with the gifts and the total on it, in both layouts", async (t) => {
  const game = await open(t, 1000);
  const within = (inner, outer, what) =>
    assert.ok(
      inner.x >= outer.x &&
        inner.y >= outer.y &&
        inner.x + inner.width <= outer.x + outer.width &&
        inner.y + inner.height <= outer.y + outer.height,
      `${what} ${JSON.stringify(inner)} is not within the ground ${JSON.stringify(outer)}`,
    );
  const onGround = async (names) => {
    const ground = (await game.node("GiftPick/Table/Ground")).box;
    for (const name of names) within((await game.node(name)).box, ground, name);
  };
  const cells = [0, 1, 2, 3, 4].flatMap((col) => [0, 1, 2].map((row) => `Square${col}${row}`));
  await spin(game, "gift pick");
  await pickThreeGifts(game);
  for (const size of [LANDSCAPE, PORTRAIT]) {
    await game.resize(...size);
    await game.step(0.5);
    await onGround([...cells, "Gift7", "GiftPick/BonusWin", "GiftPick/TotalWin/Card", "GiftPick/TotalWin/Take"]);
  }
});

test("a gift pick that the server ends before its picks are spent asks for none, and the gifts left open", async (t) => {
  const game = await open(t);
  await spin(game, "gift pick", ({ payload }) => (payload.christmasGifts.giftCount = 5));
  await game.untilTappable("GiftPick/Table/Start", { within: 30 });
  assert.equal(await game.text("GiftPick/Table/Invitation/Text"), "PICK 3 OF 5 GIFTS");
  await game.tap("GiftPick/Table/Start");
  await game.untilTappable("Gift4");
  assert.equal(await game.visible("Gift5"), false);
  await game.step(0.3);
  game.server.fault("BONUS", { edit: ({ payload }) => (payload.isOver = true), times: 1 });
  await game.tap("Gift2");
  await game.untilVisible("Prize2");
  for (const prompt of ["PickGift", "PickMoreGift", "PickLastGift"])
    assert.equal(await game.visible(`Prompt/${prompt}`), false, `${prompt} after the last answer`);
  assert.equal(await game.visible("PicksLeft"), false);
  assert.equal(await game.tappable("Gift0"), false);
  await game.untilVisible("Prompt/Remaining", { within: 2 });
  assert.deepEqual(await Promise.all([0, 1, 3, 4, 5].map((gift) => game.visible(`LeftOver${gift}`))), [
    true,
    true,
    true,
    true,
    false,
  ]);
  for (const prompt of ["PickGift", "PickMoreGift", "PickLastGift"])
    assert.equal(await game.visible(`Prompt/${prompt}`), false, `${prompt} beside the gifts left`);
  await game.untilTappable("GiftPick/TotalWin/Take", { within: 10 });
  await game.tap("GiftPick/TotalWin/Take");
  await game.untilHidden("GiftPick");
  await game.checkBalance();
});

test("a refused pick leaves the gifts on show pickable again; a pick answered unreadably counts as opened", async (t) => {
  const game = await open(t);
  await spin(game, "gift pick");
  await game.untilTappable("GiftPick/Table/Start", { within: 30 });
  await game.tap("GiftPick/Table/Start");
  await game.untilTappable("Gift7");
  await game.step(0.3);
  assert.equal(await game.visible("Prompt/PickGift"), true);
  assert.equal(await game.text("PicksLeft/Count"), "3");
  const picks = () => game.server.requests.filter(({ type }) => type === "BONUS").length;
  game.server.fault("BONUS", { refuse: "No.", times: 1 });
  await game.tap("Gift2");
  await game.step(0.5);
  assert.equal(await game.tappable("Gift2"), true);
  assert.equal(await game.text("PicksLeft/Count"), "3");
  // The server opened the gift behind an unreadable answer: it is not offered again, the picks left drop, and the
  // player is told.
  const told =
    "Server Error The outcome of the pick could not be read. Your balance is updated by the server's next answer. OKAY";
  const closeNotice = async () => {
    assert.equal(await game.text("ErrorPopup"), told);
    await game.tap("ErrorPopup/Ok");
    await game.untilHidden("ErrorPopup");
  };
  game.server.fault("BONUS", { malformed: true, times: 1 });
  await game.tap("Gift2");
  await game.step(0.5);
  assert.equal(await game.visible("Gift2"), false);
  assert.equal(await game.visible("Prize2"), false);
  assert.equal(await game.text("PicksLeft/Count"), "2");
  await closeNotice();
  assert.equal(await game.tappable("Gift3"), true);
  assert.equal(picks(), 2);
  await game.tap("Gift3");
  await game.untilVisible("Prize3");
  assert.equal(await game.text("PicksLeft/Count"), "1");
  // The last pick unread ends the gift pick as its answer would have; the take leaves, and a spin plays on.
  game.server.fault("BONUS", { malformed: true, times: 1 });
  await game.tap("Gift4");
  await game.untilVisible("ErrorPopup");
  await closeNotice();
  await game.untilTappable("GiftPick/TotalWin/Take", { within: 10 });
  assert.equal(picks(), 4);
  assert.equal(await game.visible("Gift5"), false);
  await game.tap("GiftPick/TotalWin/Take");
  await game.untilHidden("GiftPick");
  await spin(game, "loss");
  await game.rest();
  assert.equal(picks(), 4);
  await game.checkBalance();
});

test("free games that latch with a gift pick go first, and the gift pick is dropped", async (t) => {
  const game = await open(t, 1000);
  await spin(game, "free games with a gift");
  await game.untilVisible("FreeGamesCard", { within: 30 });
  assert.equal(await game.visible("GiftPick"), false);
});

test("the symbol card gives payouts at the bet, and a server's description as it stands", async (t) => {
  const game = await open(t);
  game.server.fault("game:init", {
    edit: (init) =>
      (init.uiData.paylines.symbols.find(({ id }) => id === 1).description = "<b>three</b> start free games"),
    times: 1,
  });
  await game.leave();
  await game.enter();
  await spin(
    game,
    "loss",
    ({ payload }) =>
      (payload.matrix = [
        ["1", "3", "4", "5", "6"],
        ["7", "8", "9", "10", "3"],
        ["3", "4", "5", "6", "7"],
      ]),
  );
  await game.rest();
  await game.tap("Reel0/Row0");
  assert.equal(await game.text("SymbolInfoCard"), "<b>three</b> start free games");
});

test("the symbol card takes a symbol's class by its name too, wild before scatter before bonus", async (t) => {
  const game = await open(t);
  const renamed = { 3: "Wild Scatter Tree", 4: "Scatter Bonus Bell", 5: "Bonus Sled" };
  game.server.fault("game:init", {
    edit: (init) => {
      for (const symbol of init.uiData.paylines.symbols)
        if (renamed[symbol.id]) Object.assign(symbol, { name: renamed[symbol.id], description: "" });
    },
    times: 1,
  });
  await game.leave();
  await game.enter();
  await spin(
    game,
    "loss",
    ({ payload }) =>
      (payload.matrix = [
        ["3", "4", "5", "6", "7"],
        ["7", "8", "9", "10", "3"],
        ["3", "4", "5", "6", "7"],
      ]),
  );
  await game.rest();
  const cards = [];
  for (const column of [0, 1, 2]) {
    await game.tap(`Reel${column}/Row0`);
    cards.push(await game.text("SymbolInfoCard"));
    await game.tap(`Reel${column}/Row0`);
  }
  assert.deepEqual(cards, [
    "Substitutes for all symbols except scatter (House) and bonus (Christmas Tree).",
    "Pays on lines. 3 or more anywhere win 10 free games. Retriggers infinitely. Free-game wins are x3 except Christmas Gifts Bonus.",
    "3 or more consecutive on any active payline, starting leftmost, starts Christmas Gifts Bonus.",
  ]);
});

test("winning wilds play their rigs in their pictures' place, started in the frame of the others' frames, and the amount grows in in the digit glyphs", async (t) => {
  const game = await open(t, 1000);
  await spin(game, "lines", ({ payload }) => {
    payload.matrix = [["0", "0", "3", "6", "7"], ...plainRows.slice(1)];
    payload.paylineWins = [
      { lineIndex: 1, symbolId: 3, matchCount: 3, winInCash: 2.5, matchedPositions: ["0,0", "0,1", "0,2"] },
    ];
    payload.winAmount = payload.totalWin = 2.5;
  });
  const rig = (cell) => `WinAnimations/Cell${cell}/WinRig`;
  const alpha = async (selector) => parseInt((await game.node(selector)).color.slice(7), 16) / 255;
  await game.until(async () => stops(game).length === 5, { within: 15, every: 0 });
  // The wins wait a second once the reels have settled, 0.665 s after the last one's thud.
  near(await game.timeUntil(() => game.visible(rig(0)), { every: 0 }), 1 + 0.665, 0.15);
  // In that same frame both wilds play, and the tree's frames have begun.
  for (const cell of [0, 1]) assert.equal((await game.node(rig(cell))).animation, "Jump");
  assert.equal(await game.visible(rig(2)), false);
  assert.equal((await game.node("WinAnimations/Cell2/WinAnimation")).frame, 0);
  assert.equal(await alpha("Reel0/Row0"), 0);
  // The total, on the middle cell of the third reel, grows in from 0.75 and fades in over 0.2 s.
  const amount = "WinAmounts/Cell7/WinLineText";
  assert.equal((await game.node(amount)).markup, "<sprite=2 tint=1><sprite=10 tint=1><sprite=5 tint=1>");
  assert.equal((await game.node(amount)).text, "2.5");
  near(await game.timeUntil(async () => (await alpha(amount)) >= 1, { every: 0 }), 0.2, 0.05);
  await game.step(0.1);
  assert.deepEqual((await game.node(amount)).scale, { x: 1, y: 1 });
  await game.rest();
  await game.checkBalance();
});

test("a round that starts free games animates its scatters, not its lines", async (t) => {
  const game = await open(t, 1000);
  await spin(game, "free spins", ({ payload }) => {
    payload.matrix = [
      ["1", "3", "1", "4", "1"],
      ["3", "3", "3", "5", "6"],
      ["7", "8", "9", "10", "4"],
    ];
    payload.paylineWins = [
      { lineIndex: 0, symbolId: 3, matchCount: 3, winInCash: 2, matchedPositions: ["1,0", "1,1", "1,2"] },
    ];
    payload.winAmount = 2;
  });
  const lit = async () => {
    const positions = [];
    for (let col = 0; col < 5; col++)
      for (let row = 0; row < 3; row++) if (await game.visible(`Square${col}${row}`)) positions.push(row * 5 + col);
    return positions.sort((a, b) => a - b);
  };
  await game.until(async () => (await lit()).length > 0, { within: 15, every: 0 });
  assert.deepEqual(await lit(), [0, 2, 4]);
  assert.deepEqual(
    (await game.nodes("WinRig")).map(({ animation }) => animation),
    ["Jump", "Jump", "Jump"],
  );
  assert.equal(await game.visible("WinAnimations/Cell6/WinAnimation"), false);
  await game.untilVisible("FreeGamesCard", { within: 5 });
});

test("a turning reel shows every symbol of the game going by, the scatter and the gift too", async (t) => {
  const game = await open(t, 1000);
  // From a board without them.
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.matrix = plainRows), times: 2 });
  await spin(game, "loss");
  await game.rest();
  game.sounds.length = 0;
  game.server.force("loss");
  await game.tap("Spin");
  const seen = new Set();
  await game.until(
    async () => {
      for (let col = 0; col < 5; col++)
        for (let row = -2; row < 5; row++) seen.add((await game.node(`Reel${col}/Row${row}`)).sprite);
      return stops(game).length === 5;
    },
    { within: 15, every: 0.05 },
  );
  for (const special of ["symbol/1", "symbol/2"]) assert.ok(seen.has(special), `${[...seen]}`);
  await game.rest();
});

test("in turbo autoplay the winning wilds loop their rigs for the 1.5 s that the wins last", async (t) => {
  const game = await open(t, 1000);
  await game.tapThrough("NormalSpeed");
  game.server.force("lines");
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      payload.matrix = [["0", "0", "3", "6", "7"], ...plainRows.slice(1)];
      payload.paylineWins = [
        { lineIndex: 1, symbolId: 3, matchCount: 3, winInCash: 2.5, matchedPositions: ["0,0", "0,1", "0,2"] },
      ];
      payload.winAmount = 2.5;
    },
    times: 1,
  });
  await startAutoPlay(game, 10);
  const rig = "WinAnimations/Cell0/WinRig";
  await game.until(() => game.visible(rig), { within: 15, every: 0 });
  // One pass of the wild's "Jump" is 1.2 s.
  await game.step(1.35);
  assert.equal((await game.node(rig)).animation, "Jump");
  await game.until(async () => !(await game.visible(rig)), { within: 0.3, every: 0 });
});

test("the free games' backdrop fades in over half a second once their card stands, and out once the end screen does", async (t) => {
  const game = await open(t, 1000);
  const alpha = async () => {
    const backdrop = await game.node("Scenery/FreeBackdrop");
    return backdrop.visible === false ? 0 : parseInt(backdrop.color.slice(7, 9) || "ff", 16) / 255;
  };
  await awardOneEmptyFreeGame(game);
  await game.untilVisible("FreeGamesCard", { within: 30, every: 0 });
  assert.equal(await game.visible("Scenery/FreeBackdrop"), false);
  // The card's own fade, then the backdrop's, easing in and out.
  await game.step(0.5 + 0.25);
  near(await alpha(), 0.5, 0.12);
  await game.step(0.3);
  assert.equal(await alpha(), 1);
  await game.untilTappable("SpinControls/Start", { within: 5 });
  await game.tap("SpinControls/Start");
  await game.untilVisible("FreeGamesEnd", { within: 30, every: 0 });
  assert.equal(await alpha(), 1);
  // A free game that won nothing still shows its win, not the wish of luck.
  assert.equal(await game.text("Win"), "0");
  assert.equal(await game.visible("GoodLuck"), false);
  await game.step(0.5 + 0.25);
  near(await alpha(), 0.5, 0.12);
  await game.step(0.3);
  assert.equal(await game.visible("Scenery/FreeBackdrop"), false);
});

test("the rules list each run's pay at the bet, and follow a change of bet", async (t) => {
  const game = await open(t);
  const rules = async () => {
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    const pays = await game.text("RuleSymbol3");
    await game.tapThrough("RulesPanel/Back");
    return pays;
  };
  // The tree pays 40, 8 and 2 times the bet of each line.
  assert.equal(await rules(), "5x    40\n4x    8\n3x    2");
  await game.tap("BetPlus");
  assert.equal(await game.text("Bet"), "TOTAL PAY 40");
  assert.equal(await rules(), "5x    80\n4x    16\n3x    4");
  // Scrolled down and closed, the page opens again at its top.
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  const top = async () => (await game.node("RuleSymbol3")).box.y;
  const atTop = await top();
  await game.wheel("RulesPanel/Scroll", -30);
  await game.step(1);
  assert.ok((await top()) < atTop - 100, "the page did not scroll");
  await game.tap("RulesPanel/Back");
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  assert.equal(await top(), atTop);
});

test("the rules show a card for each symbol that pays on lines, from the highest, and then the scatter, each with its picture and its pays", async (t) => {
  // At the lowest bet, 1, each pay of the init as it stands; the scatter's are its pays anywhere, in bets.
  await checkRulesCards(await open(t), [3, 4, 5, 6, 7, 8, 9, 10, 1], (count, times) => `${count}x    ${times}`);
});

test("the rules name each pay by the run that the init gives it, a run left out taking no line", async (t) => {
  // The init's second symbol is the tree.
  const game = await rulesWithPayout(t, "SL_JOZA", 1, { 5: 100, 3: 5 });
  assert.equal(await game.text("RuleSymbol3"), "5x    100\n3x    5");
  assert.equal(await game.text("RuleSymbol4"), "5x    30\n4x    6\n3x    2");
});

test("a run that the init pays with 0 keeps its line on the rules", async (t) => {
  const game = await rulesWithPayout(t, "SL_JOZA", 1, { 5: 100, 4: 0, 3: 5 });
  assert.equal(await game.text("RuleSymbol3"), "5x    100\n4x    0\n3x    5");
});

test("a press spins, a 3 s hold opens autoplay's six choices, and a press on the running autoplay stops it", async (t) => {
  const game = await open(t, 10000);
  const spinsSent = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
  // Released short of 3 s, a hold is a press.
  await game.hold("Spin", 2.9);
  await game.until(() => spinsSent() === 1);
  assert.equal(await game.visible("AutoPlayPanel"), false);
  await game.rest();
  // Held for 3 s while idle, it opens the choices instead and spins nothing.
  await game.hold("Spin", 3.1);
  await game.step(0.4);
  assert.equal(spinsSent(), 1);
  for (const choice of ["Auto10", "Auto50", "Auto100", "Auto200", "Auto500", "AutoEndless"])
    assert.equal(await game.tappable(choice), true, choice);
  assert.equal(await game.text("AutoEndless"), "∞");
  await game.tap("Auto10");
  await game.untilHidden("AutoPlayPanel");
  // The rounds left, as each spin's result is in.
  await game.until(() => spinsSent() === 2);
  assert.equal(await game.text("AutoStop/Remaining"), "10");
  await game.until(() => spinsSent() === 3, { within: 15 });
  assert.equal(await game.text("AutoStop/Remaining"), "9");
  // Stopped during a spin, the button stays but waits for the round to end.
  await game.tap("AutoStop");
  assert.equal(await game.tappable("AutoStop"), false);
  await game.rest();
  assert.equal(spinsSent(), 3);
  assert.equal(await game.tappable("Spin"), true);

  // An endless run counts nothing.
  await game.hold("Spin", 3.1);
  await game.step(0.4);
  await game.tap("AutoEndless");
  await game.until(() => spinsSent() === 4);
  assert.equal(await game.text("AutoStop/Remaining"), "∞");
  await game.tap("AutoStop");
  await game.rest();
  assert.equal(spinsSent(), 4);
});

test("a tap on a symbol clicks as it opens its card and as it closes it", async (t) => {
  const game = await open(t);
  await spin(game, "loss", ({ payload }) => (payload.matrix = plainRows));
  await game.rest();
  const clicks = () => game.sounds.filter(({ clip }) => clip === "click").length;
  const before = clicks();
  await game.tap("Reel1/Row0");
  assert.equal(await game.visible("SymbolInfoCard"), true);
  await game.tap("Reel1/Row0");
  assert.equal(await game.visible("SymbolInfoCard"), false);
  await game.frames(1);
  assert.equal(clicks(), before + 2);
});

test("the symbol card stands right of the two left reels and left of the others, and closes by itself after 1.5 s or at a second tap", async (t) => {
  const game = await open(t);
  await spin(game, "loss", ({ payload }) => (payload.matrix = plainRows));
  await game.rest();
  const side = async (column) => {
    await game.tap(`Reel${column}/Row0`);
    const [card, cell] = [await game.node("SymbolInfoCard"), await game.node(`Reel${column}/Row0`)];
    return Math.sign(card.box.x + card.box.width / 2 - (cell.box.x + cell.box.width / 2));
  };
  assert.equal(await side(1), 1);
  // Another cell moves it there, with its full time again.
  await game.step(1);
  assert.equal(await side(2), -1);
  await game.step(1.4);
  assert.equal(await game.visible("SymbolInfoCard"), true);
  await game.step(0.15);
  assert.equal(await game.visible("SymbolInfoCard"), false);
  await game.tap("Reel0/Row0");
  assert.equal(await game.visible("SymbolInfoCard"), true);
  await game.tap("Reel0/Row0");
  assert.equal(await game.visible("SymbolInfoCard"), false);
  // A change of bet while it is open gives its pays at the new bet, and its full time again.
  await game.tap("Reel0/Row0");
  const pays = async () => (await game.text("SymbolInfoCard")).match(/\d+\.\d\d/g);
  assert.deepEqual(await pays(), ["40.00", "8.00", "2.00"]);
  await game.step(1);
  await game.tap("BetPlus");
  assert.deepEqual(await pays(), ["80.00", "16.00", "4.00"]);
  await game.step(1.4);
  assert.equal(await game.visible("SymbolInfoCard"), true);
});

test("a stake above the balance is not sent: the popup says so, and its OKAY only closes it", async (t) => {
  const game = await open(t, 10);
  await game.tap("Spin");
  await game.untilVisible("ErrorPopup");
  assert.equal(await game.text("ErrorPopup"), "Information Insufficient balance. Please add funds to continue. OKAY");
  assert.equal(game.server.requests.filter(({ type }) => type === "SPIN").length, 0);
  await game.tap("ErrorPopup/Ok");
  await game.untilHidden("ErrorPopup");
  assert.equal(game.hasQuit, false);
  assert.equal(await game.shownBalance(), 10);
  assert.equal(await game.tappable("Spin"), true);
});

test("the full-screen indicator follows the host's word, and a size it cannot read is reported in the game's words", async (t) => {
  const game = await open(t);
  assert.equal(await game.visible("Expand"), true);
  assert.equal(await game.tappable("Expand"), false);
  assert.equal(await game.visible("Shrink"), false);
  await game.member("UIManager", "OnFullscreenChanged", "1");
  await game.frames(1);
  assert.equal(await game.visible("Expand"), false);
  assert.equal(await game.visible("Shrink"), true);
  await game.member("UIManager", "OnFullscreenChanged", "0");
  await game.frames(1);
  assert.equal(await game.visible("Expand"), true);
  await game.member("OrientationChange", "SwitchDisplay", "wide");
  await game.step(0.3);
  assert.ok(game.log.some(({ text }) => text === "Tovrin: Invalid format received in SwitchDisplay"));
});

test("a device code from the platform is logged and the size applied last is applied again for it", async (t) => {
  const game = await open(t);
  await game.resize(1080, 1920);
  await game.step(0.6);
  const from = game.log.length;
  await game.member("OrientationChange", "DiviceCheck", "MB");
  await game.frames(1);
  assert.deepEqual(
    game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => text.startsWith("[OrientationChange]")),
    [
      "[OrientationChange] Device detected: MB",
      "[OrientationChange] Dimensions: 1080x1920, Mode: MobilePortrait, isLandscape: False, isMobile: True",
    ],
  );
  await game.step(0.6);
  assert.deepEqual([await game.visible("PortraitPanel"), (await game.node("OC/Stage")).rotation], [true, 0]);
});

test("only a mobile portrait shows the portrait panel; a desktop one keeps the landscape panel in the turned root", async (t) => {
  const game = await open(t);
  const panels = async () => [await game.visible("LandscapePanel"), await game.visible("PortraitPanel")];
  await game.member("OrientationChange", "DiviceCheck", "desktop");
  await game.resize(1080, 1920);
  await game.step(0.6);
  assert.deepEqual([...(await panels()), (await game.node("OC/Stage")).rotation], [true, false, -90]);
  await game.member("OrientationChange", "DiviceCheck", "MB");
  await game.step(0.6);
  assert.deepEqual([...(await panels()), (await game.node("OC/Stage")).rotation], [false, true, 0]);
});

test("an init that cannot be read opens the connection error at once, and its button leaves", async (t) => {
  const game = await launch(t, "SL_JOZA");
  await game.leave();
  game.server.fault("game:init", { malformed: true, times: 1 });
  await game.enter({ ready: false });
  await game.untilVisible("ErrorPopup", { within: 2 });
  assert.deepEqual(await game.texts("ErrorPopup"), ["Connection Error", "Game failed to initialize.", "Exit Game"]);
  game.takeFaults();
  await game.tap("ErrorPopup/Ok");
  await game.untilLeft();
});

test("a jackpot shows in glyphs: the currency, the thousands grouped and the decimals as sent", async (t) => {
  const game = await open(t);
  game.server.push("jackpot:sync", {
    gameId: "SL_JOZA",
    values: { grandJackpot: "1234567.5", majorJackpot: "$1,234.50", minorJackpot: "", miniJackpot: "12 ab3" },
  });
  await game.frames(2);
  const shown = async (tier) => (await game.node(`Jackpots/${tier}/Value`)).text;
  assert.deepEqual(
    [await shown("grand"), await shown("major"), await shown("minor"), await shown("mini")],
    ["$1,234,567.5", "$1,234.50", "$0.00", "$123"],
  );
  // Nothing is the currency, 0, the point and 0 twice, each a picture of the sheet.
  const sprites = (markup) => [...markup.matchAll(/<sprite=(\d+)>/g)].map(([, index]) => Number(index));
  assert.deepEqual(sprites((await game.node("Jackpots/minor/Value")).markup), [12, 0, 10, 0, 0]);
  assert.deepEqual(sprites((await game.node("Jackpots/major/Value")).markup), [12, 1, 11, 2, 3, 4, 10, 5, 0]);
  assert.deepEqual(await game.overflows(), []);
});

test("the back key asks before leaving and, asked again, goes back to play; yes leaves", async (t) => {
  const game = await launch(t, "SL_JOZA", { road: "lobby" });
  await game.back();
  await game.untilTappable("QuitPopup/No");
  await game.step(1);
  await game.back();
  await game.untilHidden("QuitPopup");
  assert.equal(await game.tappable("Spin"), true);
  await game.step(1);
  await game.back();
  await game.untilTappable("QuitPopup/Yes");
  await game.tap("QuitPopup/Yes");
  await game.untilLeft();
});

test('a link error that says "Session expired" is a lost link; in other words it is a server error, and both leave', async (t) => {
  for (const [message, popup, texts] of [
    ["Session expired", "DisconnectPopup", ["Game disconnected due to network error. Please relaunch the game."]],
    ["session expired", "ErrorPopup", ["Server Error", "session expired", "Exit Game"]],
  ]) {
    const game = await open(t);
    game.server.socketError(message);
    await game.untilVisible(popup, { within: 2 });
    for (const text of texts)
      assert.ok((await game.texts(popup)).includes(text), `${message}: ${await game.texts(popup)}`);
    game.takeFaults();
    await game.tap(`${popup}/Ok`);
    await game.untilLeft();
  }
});

test("the gift pick writes its prizes and its win with up to two decimals and its total with two, the thousands grouped", async (t) => {
  const game = await open(t, 100000);
  await spin(game, "gift pick");
  game.server.fault("BONUS", { edit: ({ payload }) => (payload.prizeWin = 1234.567), times: 3 });
  await game.untilTappable("GiftPick/Table/Start", { within: 30 });
  await game.tap("GiftPick/Table/Start");
  for (const gift of [4, 0, 1]) {
    await game.untilTappable(`Gift${gift}`, { within: 10 });
    await game.tap(`Gift${gift}`);
    await game.untilVisible(`Prize${gift}`);
    if (gift === 0) {
      assert.equal(await game.text("Prize0/Amount"), "1,234.57");
      await game.untilVisible("GiftPick/BonusWin", { within: 3 });
      assert.equal(await game.text("GiftPick/BonusWin/Amount"), "2,469.13");
    }
  }
  await game.untilTappable("GiftPick/TotalWin/Take", { within: 10 });
  const total = await game.node("GiftPick/TotalWin/Amount");
  assert.equal(total.text, "3,703.70");
  // In the pictures of the game's digits, the separator too.
  assert.match(total.markup, /^(<sprite=\d+>)+$/);
});

test("a line without a cell on the third reel carries its amount on that reel's cell of the row of its last cell", async (t) => {
  const game = await open(t, 1000);
  await spin(game, "lines", ({ payload }) => {
    payload.matrix = plainRows;
    payload.paylineWins = [
      { lineIndex: 0, symbolId: 3, matchCount: 3, winInCash: 2, matchedPositions: ["1,0", "1,1", "1,2"] },
      // Its last cell, in the line's order, stands on the middle row.
      { lineIndex: 1, symbolId: 3, matchCount: 2, winInCash: 3, matchedPositions: ["2,0", "1,1"] },
    ];
    payload.winAmount = payload.totalWin = 5;
  });
  // Not the third reel's cell of the bottom row, where the line's cell of the highest position stands.
  assert.deepEqual(await cellsShowing(game, [7, 12], "3"), [7]);
});

test("a win that starts free games or the gift pick is not heard as a win: its scatters or gifts tell of it", async (t) => {
  for (const outcome of ["free spins", "gift pick"]) {
    const game = await open(t);
    game.sounds.length = 0;
    await spin(game, outcome, ({ payload }) => {
      payload.paylineWins = [
        { lineIndex: 0, symbolId: 3, matchCount: 3, winInCash: 2, matchedPositions: ["1,0", "1,1", "1,2"] },
      ];
      payload.winAmount = payload.totalWin = 2;
    });
    const trigger = outcome === "free spins" ? "scatter" : "bonus";
    await game.until(async () => game.sounds.some(({ clip }) => clip === trigger), { within: 30 });
    await game.step(1);
    assert.deepEqual(
      game.sounds.filter(({ clip }) => clip === "win"),
      [],
      outcome,
    );
    await game.leave();
  }
});

test("the sound panel pops in to 1.4 in 0.3 s, and closes through 1.1 in 0.1 s before it shrinks away in 0.2 s", async (t) => {
  const game = await open(t);
  await checkSoundPanelClosesThrough(game, 1.1);
});

test("the tree, the snowman and the free games' star stand at the backdrops' edges only in windows wide enough to show them whole", async (t) => {
  const game = await open(t, 1000);
  await checkEdgeScenery(game);
  await spin(game, "free spins");
  await game.untilTappable("SpinControls/Start", { within: 30 });
  await game.tap("SpinControls/Start");
  await game.untilVisible("FreeBackdrop", { within: 10 });
  await checkEdgeScenery(game, { selector: "FreeBackdrop", full: "backdrop-free", bare: "bare-backdrop-free" });
});

test("in an upright window the free games stand on their upright backdrop, their counter clear of the line count, the ping and the screen switch", async (t) => {
  const game = await open(t, 1000);
  await game.resize(...PORTRAIT);
  await spin(game, "free spins");
  await game.untilTappable("SpinControls/Start", { within: 30 });
  await game.tap("SpinControls/Start");
  await game.untilVisible("FreeGamesCounter", { within: 10 });
  await counterClearOfTheTop(game, "FreeGamesCounter");
  await freeBackdropUpright(game);
});

test("in every upright window the tree and the snowman stand whole beside the win readout, and the free games' star and snowflake", async (t) => {
  const game = await open(t, 1000);
  await uprightPiecesClear(game, snowPlaces, ["tree", "snowman"]);
  await spin(game, "free spins");
  await game.untilTappable("SpinControls/Start", { within: 30 });
  await game.tap("SpinControls/Start");
  await game.untilVisible("FreeBackdrop", { within: 10 });
  await uprightPiecesClear(game, snowPlaces, ["star", "snowflake"], { selector: "FreeBackdrop" });
});

test("a double press stakes once, bet presses while the round is out change nothing, and leaving then reopens clean", (t) =>
  impatientPresses(t, "SL_JOZA", { start: "Spin", bets: ["BetPlus", "BetMinus"], bet: "Bet/Value" }));

test("a pick's answer with a balance below zero leaves the balance at the last good one, and the take shows that", async (t) => {
  const game = await open(t, 1000);
  await spin(game, "gift pick");
  let good;
  let picks = 0;
  game.server.fault("BONUS", {
    edit: (answer) => {
      // The first pick's answer is sound; the later ones say -5.
      if (picks++ === 0) good = answer.player.balance;
      else answer.player.balance = -5;
    },
  });
  await pickThreeGifts(game);
  await game.tap("GiftPick/TotalWin/Take");
  await game.untilHidden("GiftPick");
  assert.equal(picks, 3);
  assert.equal(await game.shownBalance(), good);
});

test("details: a landing takes 0.665 s at every speed, and a trigger's scatters then play 2 s, or 1.5 s at turbo, before the free games' card", async (t) => {
  for (const turbo of [false, true]) {
    const game = await open(t, 1000);
    if (turbo) await game.tapThrough("NormalSpeed");
    await game.step(0.5);
    await spin(game, "free spins", ({ payload }) => {
      payload.winAmount = payload.totalWin = payload.totalWin - payload.scatter.winInCredits;
      payload.scatter.winInCredits = 0;
    });
    // The last column's thud comes as its landing starts.
    await game.until(async () => stops(game).length === 5, { within: 30, every: 0 });
    near(await untilShown(game, "FreeGamesCard"), 0.665 + (turbo ? 1.5 : 2), 0.05);
  }
});

test("details: the free games' card shows the init's multiplier of 1 as it stands, and 3 for one of 0", async (t) => {
  for (const [winMultiplier, shown] of [
    [1, "1"],
    [0, "3"],
  ]) {
    const game = await launch(t, "SL_JOZA", {
      before: (server) => {
        server.balance = 1000;
        server.fault("game:init", {
          edit: (init) => (init.features.freeGames.winMultiplier = winMultiplier),
          times: 1,
        });
      },
    });
    await spin(game, "free spins");
    await game.untilVisible("FreeGamesCard", { within: 30 });
    assert.equal(await game.text("FreeGamesCard/Card/MultiplierCount"), shown, `${winMultiplier}`);
  }
});

test("details: a free game that wins nothing keeps the win frame, with no wish of luck", async (t) => {
  const game = await open(t, 1000);
  const nothing = ({ payload }) => {
    payload.winAmount = payload.totalWin = 0;
    payload.paylineWins = [];
  };
  await spin(game, "free spins", (answer) => {
    nothing(answer);
    answer.payload.scatter.winInCredits = 0;
  });
  for (let i = 0; i < 10; i++) game.server.force("loss");
  game.server.fault("SPIN", { edit: nothing, times: 10 });
  await game.untilTappable("SpinControls/Start", { within: 30 });
  await game.tap("SpinControls/Start");
  // The trigger's own readout stands until the first free game lands.
  await game.until(() => game.server.requests.length === 3, { within: 20 });
  let wished = false;
  await game.until(
    async () => {
      wished ||= await game.visible("GoodLuck");
      return game.visible("FreeGamesEnd");
    },
    { within: 200, every: 0.25 },
  );
  assert.equal(wished, false);
});

test("details: an init without a credit divisor or lines stakes twenty bets; a square window takes the upright layout, a desktop's tall one turns", async (t) => {
  const game = await launch(t, "SL_JOZA", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", {
        edit: ({ gameData }) => {
          gameData.creditDivisor = 0;
          gameData.totalLines = 0;
          delete gameData.lines;
        },
      });
    },
  });
  assert.equal(await game.text("BetControls/Bet/Value"), "20");
  await game.resize(1000, 1000);
  await game.step(0.6);
  assert.deepEqual([await game.visible("PortraitPanel"), (await game.node("OC/Stage")).rotation], [true, 0]);
  await game.member("OrientationChange", "DeviceCheck", "desktop");
  await game.resize(...PORTRAIT);
  await game.step(0.6);
  assert.deepEqual([await game.visible("PortraitPanel"), (await game.node("OC/Stage")).rotation], [false, -90]);
});

describe("finer points of the gift pick, the free games' start, the way out and the jackpots", () => {
  test("Take pressed while the gift pick's total counts shows the whole total and leaves the pick", async (t) => {
    const game = await open(t);
    await spin(game, "gift pick");
    await pickThreeGifts(game);
    await game.tap("GiftPick/TotalWin/Take");
    await game.untilHidden("GiftPick");
    await game.checkBalance();
  });

  test("the free games' Start pressed twice clicks once and plays one free game", async (t) => {
    const game = await open(t, 1000);
    await spin(game, "free spins");
    await game.untilTappable("SpinControls/Start", { within: 30 });
    const [earlier, sentBefore, pressed] = [game.sounds.length, game.server.requests.length, game.time];
    await game.tap("SpinControls/Start");
    if (await game.tappable("SpinControls/Start")) await game.tap("SpinControls/Start");
    await game.until(() => game.server.requests.length > sentBefore);
    await game.step(0.5);
    // The free game's own start is heard later, as its reels turn.
    const atThePress = game.sounds.slice(earlier).filter(({ clip, time }) => clip === "click" && time < pressed + 0.2);
    assert.equal(atThePress.length, 1);
    assert.equal(game.server.requests.length - sentBefore, 1);
  });

  test("the back key over the balance notice puts the exit question in its place at once", async (t) => {
    const game = await open(t, 10);
    await game.tap("Spin");
    await game.untilVisible("ErrorPopup");
    await game.step(0.5);
    await game.back();
    await game.frames(1);
    assert.equal(await game.visible("ErrorPopup"), false);
    assert.equal(await game.visible("QuitPopup"), true);
  });

  test("a link dropped while the game leaves shows no disconnection popup", async (t) => {
    const game = await open(t);
    await game.back();
    await game.untilTappable("QuitPopup/Yes");
    await game.tap("QuitPopup/Yes");
    await game.step(0.35);
    game.server.drop();
    await game.frames(3);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.untilLeft();
  });

  test("a jackpot plate pressed again within a second asks for nothing more", async (t) => {
    const game = await open(t);
    const asked = () => game.server.requests.filter(({ type }) => type === "JACKPOT_OPEN").length;
    await game.tap("Jackpots/grand");
    await game.frames(2);
    const first = asked();
    await game.step(0.5);
    await game.tap("Jackpots/grand");
    await game.frames(2);
    const second = asked();
    await game.step(0.7);
    await game.tap("Jackpots/grand");
    await game.frames(2);
    assert.deepEqual([first, second, asked()], [1, 1, 2]);
  });
});

test("in autoplay a win without lines sounds as it lands and holds the next round 1.5 s more than a loss", async (t) => {
  const game = await open(t);
  const gaps = {};
  for (const win of [3, 0]) {
    game.server.force("loss");
    game.server.force("loss");
    // On a board without specials, which would hold its reels.
    const noLines = ({ payload }) =>
      Object.assign(payload, { matrix: plainRows, winAmount: win, totalWin: win, paylineWins: [] });
    game.server.fault("SPIN", { edit: noLines, times: 1 });
    await game.hold("Spin", 3.1);
    await game.step(0.5);
    const sent = game.server.requests.length;
    await game.tap("AutoPlayPanel/text=10");
    await game.until(() => game.server.requests.length > sent, { every: 0, within: 10 });
    const mark = game.sounds.length;
    gaps[win] = await game.timeUntil(() => game.server.requests.length > sent + 1, { every: 0, within: 15 });
    assert.equal(
      game.sounds.slice(mark).some(({ clip }) => clip === "win"),
      win > 0,
    );
    await game.tap("AutoStop");
    await game.rest();
  }
  near(gaps[3] - gaps[0], 1.5);
});

test("two scatters on the first reel alone hold no reel until the second has landed, then every later one", async (t) => {
  const game = await open(t);
  const rows = [
    ["1", "3", "4", "5", "6"],
    ["7", "4", "8", "9", "10"],
    ["1", "4", "5", "6", "7"],
  ];
  const before = stops(game).length;
  await spin(game, "loss", ({ payload }) => (payload.matrix = rows));
  await game.rest();
  const held = gaps(stops(game).slice(before));
  [0.6, 0.6 + 2.5, 0.6 + 2.5, 0.6 + 2.5].forEach((gap, index) => near(held[index], gap, 0.08));
});

test("a gift that an answer lists as picked stays unpickable, though it still shows", async (t) => {
  const game = await open(t);
  await spin(game, "gift pick");
  await game.untilTappable("GiftPick/Table/Start", { within: 30 });
  await game.tap("GiftPick/Table/Start");
  await game.untilTappable("Gift7");
  await game.step(0.3);
  game.server.fault("BONUS", { edit: ({ payload }) => payload.selectedIndexes.push(5), times: 1 });
  await game.tap("Gift2");
  await game.untilVisible("Prize2");
  await game.step(0.2);
  assert.deepEqual(
    [await game.visible("Gift5"), await game.tappable("Gift5"), await game.tappable("Gift4")],
    [true, false, true],
  );
});

test("details: an end screen without a game win keeps its 0.00 and counts the feature win at once, evenly; two takes click once, the titles come back, and it fades in 0.5 s", async (t) => {
  const game = await open(t, 1000);
  await spin(game, "free spins", ({ payload }) => {
    payload.winAmount = payload.totalWin = 0;
    payload.paylineWins = [];
    payload.scatter = { freeGamesTriggered: true, spinsAwarded: 1 };
  });
  game.server.fault("SPIN", {
    edit: (answer) => {
      twoLines(answer);
      answer.payload.freeSpinsRemaining = 0;
      delete answer.payload.scatter;
    },
    times: 1,
  });
  await game.untilTappable("SpinControls/Start", { within: 30 });
  await game.tap("SpinControls/Start");
  await game.until(() => game.visible("FreeGamesEnd"), { within: 60, every: 0 });
  const shown = game.time;
  const at = (seconds) => game.step(shown + seconds - game.time);
  const text = (amount) => game.text(`FreeGamesEnd/Card/${amount}`);
  await at(0.5 + 1.25);
  assert.equal(await text("GameWin"), "0.00");
  near(Number(await text("FeatureWin")), 2.5, 0.1);
  assert.equal(await text("TotalWin"), "0.00");
  await at(0.5 + 2.5 + 1.25);
  assert.deepEqual([await text("FeatureWin"), await text("GameWin")], ["5.00", "0.00"]);
  near(Number(await text("TotalWin")), 2.5, 0.1);
  await game.untilTappable("FreeGamesEnd/Take", { within: 3 });
  assert.equal(await game.visible("Logo"), false);
  const mark = game.sounds.length;
  await game.tap("FreeGamesEnd/Take");
  await game.tap("FreeGamesEnd/Take");
  const taken = game.time;
  await game.frames(2);
  assert.deepEqual(
    game.sounds
      .slice(mark)
      .map(({ clip }) => clip)
      .filter((clip) => clip === "click"),
    ["click"],
  );
  assert.equal(await game.visible("Logo"), true, "the titles come back as it is taken");
  await game.until(async () => !(await game.visible("FreeGamesEnd")), { within: 2, every: 0 });
  near(game.time - taken, 0.5, 0.05);
});

test("details: a popup grows in over 0.3 s without a sound; its OKAY sounds, swells to 1.1 in 0.1 s and shrinks away in 0.2 s", async (t) => {
  const game = await open(t, 10);
  await game.tap("Spin");
  const mark = game.sounds.length;
  await game.until(() => game.visible("ErrorPopup"), { every: 0 });
  const scaleAt = async (from, seconds) => {
    await game.step(from + seconds - game.time);
    return (await game.node("ErrorPopup")).scale.x;
  };
  const opened = game.time;
  // Seven tenths of the way, an out-back ease stands 8 % past the size that it comes back to.
  near(await scaleAt(opened, 0.21), 1.08, 0.03);
  near(await scaleAt(opened, 0.35), 1, 0.01);
  assert.deepEqual(
    game.sounds.slice(mark).map(({ clip }) => clip),
    [],
  );
  await game.tap("ErrorPopup/Ok");
  const pressed = game.time;
  await game.frames(1);
  assert.ok(
    game.sounds.slice(mark).some(({ clip }) => clip === "click"),
    `${game.sounds.slice(mark).map(({ clip }) => clip)}`,
  );
  near(await scaleAt(pressed, 0.1), 1.1, 0.02);
  await game.until(async () => !(await game.visible("ErrorPopup")), { within: 1, every: 0 });
  near(game.time - pressed, 0.3, 0.04);
});

test("details: a gift pick of three gifts, all picked, reveals nothing left and no sound, and shows its total 1.6 s after the last answer", async (t) => {
  const game = await open(t);
  await spin(game, "gift pick", ({ payload }) => (payload.christmasGifts.giftCount = 3));
  await game.untilTappable("GiftPick/Table/Start", { within: 30 });
  assert.equal(await game.text("GiftPick/Table/Invitation/Text"), "PICK 3 OF 3 GIFTS");
  await game.tap("GiftPick/Table/Start");
  await game.untilTappable("Gift2", { within: 5 });
  assert.equal(await game.visible("Gift3"), false, "only three gifts come out");
  for (const gift of [0, 1, 2]) {
    const asked = game.server.requests.length;
    await game.untilTappable(`Gift${gift}`, { within: 5 });
    await game.tap(`Gift${gift}`);
    await game.until(() => game.server.requests.length > asked, { within: 2 });
  }
  const from = game.sounds.length;
  const answered = game.time;
  await game.untilVisible("GiftPick/TotalWin", { within: 5, every: 0 });
  near(game.time - answered, 0.6 + 1, 0.1);
  assert.equal(await game.visible("Prompt/Remaining"), false);
  for (let gift = 0; gift < 8; gift++) assert.equal(await game.visible(`LeftOver${gift}`), false);
  // The gifts left would ring out in coins.
  assert.ok(!game.sounds.slice(from).some(({ clip }) => clip === "coin"), "no sound of gifts left");
  await game.untilTappable("GiftPick/TotalWin/Take", { within: 5 });
  await game.tap("GiftPick/TotalWin/Take");
  await game.untilHidden("GiftPick");
  await game.checkBalance();
});

test("details: the gifts come out 0.2 s apart, and a second gift tapped while a pick is asked for is not picked", async (t) => {
  const game = await open(t);
  await spin(game, "gift pick");
  await game.untilTappable("GiftPick/Table/Start", { within: 30 });
  await game.tap("GiftPick/Table/Start");
  const times = [];
  for (const gift of [0, 1, 2, 3, 4, 5, 6, 7]) {
    await game.untilVisible(`Gift${gift}`, { within: 2, every: 0 });
    times.push(game.time);
  }
  for (const gap of gaps(times)) near(gap, 0.2, 0.02);
  const asked = game.server.requests.length;
  await game.tap("Gift2");
  assert.equal(await game.tappable("Gift5"), false, "the gifts wait for the answer");
  await game.untilVisible("Prize2");
  assert.equal(game.server.requests.length, asked + 1);
  assert.equal(await game.visible("Prize5"), false);
  await game.rest();
});

test("details: a press on the spin button dragged off it before its release neither spins nor opens autoplay", async (t) => {
  const game = await open(t);
  const asked = game.server.requests.length;
  await game.drag("Spin", { x: 600, y: 0, seconds: 0.5 });
  await game.step(4);
  assert.equal(game.server.requests.length, asked);
  assert.equal(await game.visible("AutoPlayPanel"), false);
  assert.equal(await game.tappable("Spin"), true);
});

test("details: a gift sounds as it is picked, before its answer; the gifts left ring 0.6 s after the last answer, and the total's fanfare comes with its screen", async (t) => {
  const game = await open(t);
  await spin(game, "gift pick");
  await game.untilTappable("GiftPick/Table/Start", { within: 30 });
  await game.tap("GiftPick/Table/Start");
  const clipsFrom = (mark) => game.sounds.slice(mark).map(({ clip }) => clip);
  for (const gift of [0, 1, 2]) {
    await game.untilTappable(`Gift${gift}`, { within: 5 });
    const mark = game.sounds.length;
    const asked = game.server.requests.length;
    await game.tap(`Gift${gift}`);
    assert.deepEqual(clipsFrom(mark), ["reveal"]);
    // Heard in the frame of the press, which sends the pick; its answer comes with the next.
    assert.equal(game.server.requests.length, asked + 1);
    await game.untilVisible(`Prize${gift}`, { within: 2 });
  }
  const answered = game.time;
  const mark = game.sounds.length;
  await game.until(() => clipsFrom(mark).includes("coin"), { within: 2, every: 0 });
  near(game.time - answered, 0.6, 0.05);
  await game.untilVisible("GiftPick/TotalWin", { within: 3, every: 0 });
  const shown = game.time;
  await game.until(() => clipsFrom(mark).includes("fanfare"), { within: 1, every: 0 });
  near(game.time - shown, 0, 0.02);
  assert.deepEqual(clipsFrom(mark), ["coin", "fanfare"]);
});

test("details: the wild, the scatter and the gift without a description give the game's own words, and a symbol named wild counts as the wild", async (t) => {
  const game = await open(t);
  game.server.fault("game:init", {
    edit: (init) => {
      const symbols = init.uiData.paylines.symbols;
      for (const id of [0, 1, 2]) delete symbols.find((symbol) => symbol.id === id).description;
      Object.assign(
        symbols.find((symbol) => symbol.id === 5),
        { name: "Frost WILD", description: "" },
      );
    },
    times: 1,
  });
  await game.leave();
  await game.enter();
  await spin(game, "loss", ({ payload }) => (payload.matrix = [["0", "1", "2", "5", "6"], ...plainRows.slice(1)]));
  await game.rest();
  const wild = "Substitutes for all symbols except scatter (House) and bonus (Christmas Tree).";
  for (const [reel, text] of [
    [0, wild],
    [
      1,
      "Pays on lines. 3 or more anywhere win 10 free games. Retriggers infinitely. Free-game wins are x3 except Christmas Gifts Bonus.",
    ],
    [2, "3 or more consecutive on any active payline, starting leftmost, starts Christmas Gifts Bonus."],
    [3, wild],
  ]) {
    await game.tap(`Reel${reel}/Row0`);
    assert.equal(await game.text("SymbolInfoCard"), text, `the card of reel ${reel}`);
    await game.tap(`Reel${reel}/Row0`);
  }
});

test("details: the reels turn 3.5 s at the least, and an answer that comes later lets them stop as it arrives", async (t) => {
  const game = await open(t);
  for (const [delay, first] of [
    [0, 3.5],
    [5000, 5],
  ]) {
    const from = stops(game).length;
    if (delay) game.server.fault("SPIN", { delay, times: 1 });
    game.server.force("loss");
    await game.tap("Spin");
    const pressed = game.time;
    await game.until(() => stops(game).length > from, { within: 10, every: 0 });
    near(stops(game)[from] - pressed, first, 0.05);
    await game.rest();
  }
});

test("details: the reels' sound plays on 0.6 s past the last reel's thud and is cut at rest; the tension starts anew with each hold and ends at once with the last", async (t) => {
  const game = await open(t);
  const volume = async (clip) => (await game.playing()).find((sound) => sound.clip === clip)?.volume ?? 0;
  const thuds = () => stops(game).length;
  await spin(game, "loss", ({ payload }) => (payload.matrix = plainRows));
  await game.until(async () => thuds() === 5, { within: 30, every: 0 });
  const last = game.time;
  await game.step(0.5);
  assert.equal(await volume("reel-spin"), 1, "the reels' sound fell before the pause after the last reel");
  await game.step(0.13);
  const falling = await volume("reel-spin");
  assert.ok(falling > 0 && falling < 1, `the reels' sound at ${falling} after the pause`);
  // Cut as the last reel comes to rest, before its fade would have ended.
  await game.until(async () => (await volume("reel-spin")) === 0, { within: 1, every: 0 });
  near(game.time - last, 0.665, 0.02);

  // Scatters on the first two reels: the three later reels are held.
  const rows = [
    ["1", "3", "4", "5", "6"],
    ["7", "1", "8", "9", "10"],
    ["3", "4", "5", "6", "7"],
  ];
  const mark = game.sounds.length;
  await spin(game, "loss", ({ payload }) => (payload.matrix = rows));
  await game.until(async () => thuds() === 7, { within: 30, every: 0 });
  const second = game.time;
  // The glow and the tension come with the hold, after the pause that follows the second reel.
  near(await untilShown(game, "Anticipation2"), 0.6, 0.05);
  const tensions = () =>
    game.sounds
      .slice(mark)
      .filter(({ clip }) => clip === "tension")
      .map(({ time }) => time);
  near(tensions()[0], second + 0.6, 0.05);
  const low = [];
  while (thuds() < 10) {
    if ((await volume("tension")) < 0.95 && game.time - tensions().at(-1) > 0.1) low.push(game.time.toFixed(2));
    await game.frames(1);
  }
  assert.deepEqual(low, [], "the tension fell between the holds");
  // One start for each held reel, and none left as the last reel starts to land.
  assert.equal(tensions().length, 3);
  assert.equal(await volume("tension"), 0);
  await game.rest();
});

test("details: a stop pressed in autoplay only ends it, and the spin under way turns its full 3.5 s", async (t) => {
  const game = await open(t, 1000);
  game.server.force("loss");
  await startAutoPlay(game, 10);
  const started = game.time;
  game.sounds.length = 0;
  await game.step(0.5);
  await game.tap("AutoStop");
  await game.until(() => stops(game).length > 0, { every: 0, within: 10 });
  assert.ok(stops(game)[0] - started >= 3.5 - 1e-6, `the first reel landed after ${stops(game)[0] - started} s`);
  await game.rest();
  assert.equal(game.server.requests.filter(({ type }) => type === "SPIN").length, 1);
});

test("details: in autoplay a loss's next round goes 0.5 s after its reels have landed, 0.3 s at the quick speed", async (t) => {
  const game = await open(t, 1000);
  const spins = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
  for (const [speeds, pause] of [
    [[], 0.5],
    [["NormalSpeed", "TurboSpeed"], 0.3],
  ]) {
    for (const speed of speeds) await game.tapThrough(speed);
    for (let round = 0; round < 2; round++) game.server.force("loss");
    await startAutoPlay(game, 10);
    const sent = spins();
    game.sounds.length = 0;
    await game.until(() => spins() > sent, { every: 0, within: 15 });
    // The last reel's landing takes 0.665 s from its thud.
    near(game.time - stops(game).at(-1), 0.665 + pause, 0.04);
    await game.tap("AutoStop");
    await game.rest();
  }
});

test("details: a sign-in elsewhere is logged and warned of in the game's words, and the link stays open", async (t) => {
  const game = await open(t);
  game.server.anotherDevice();
  await game.untilVisible("ErrorPopup", { within: 5 });
  assert.equal(
    await game.text("ErrorPopup"),
    "Warning Your account has been logged in from another device. This session will be closed. Exit Game",
  );
  assert.ok(game.log.some(({ text }) => text === "[SocketIO] Another device login"));
  await game.step(3);
  assert.equal(await game.visible("DisconnectPopup"), false);
  assert.equal(await game.text("Ping").then((text) => text === "-- ms"), false, "the link went down");
  await game.tap("ErrorPopup/Ok");
  await game.untilLeft();
});

test("details: a pong after two late ones closes the reconnection popup, and the ping reads -- ms once the link is lost", async (t) => {
  const game = await open(t);
  await game.step(2.5);
  assert.match(await game.text("Ping"), /^\d+ ms$/);
  const lift = game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup/text=2 / 5", { within: 10 });
  lift();
  await game.untilHidden("ReconnectPopup", { within: 3 });
  // The count starts over: a further 6 s with pongs bring nothing.
  await game.step(6);
  assert.equal(await game.visible("ReconnectPopup"), false);
  game.server.drop();
  await game.untilVisible("DisconnectPopup", { within: 5 });
  assert.equal(await game.text("Ping"), "-- ms");
});

test("details: the free games' end screen comes 1 s after their last game is done, with the total's sound", async (t) => {
  const game = await open(t);
  await awardOneEmptyFreeGame(game);
  await game.untilTappable("SpinControls/Start", { within: 30 });
  await game.tap("SpinControls/Start");
  game.sounds.length = 0;
  await game.until(() => game.visible("FreeGamesEnd"), { within: 60, every: 0 });
  // Its reels land over 0.665 s, and the free games' 0.5 s goes before their end.
  near(game.time - stops(game).at(-1), 0.665 + 0.5 + 1, 0.04);
  assert.equal(game.sounds.at(-1).clip, "fanfare");
});

test("details: leaving shows the loading popup as the link closes, its dots counting from one, until the game is gone", async (t) =>
  checkLeavingUnderLoading(await open(t)));

test("details: the autoplay panel slides up over 0.35 s and back down before it hides; the settings fade in over 0.35 s", async (t) =>
  checkPanelMotions(await open(t)));

test("details: the reconnection popup comes over the exit question, which stands under it and once it has gone", async (t) => {
  const game = await open(t);
  await game.back();
  await game.untilTappable("QuitPopup/No");
  const lift = game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup/text=2 / 5", { within: 10 });
  assert.equal(await game.visible("QuitPopup"), true);
  lift();
  await game.untilHidden("ReconnectPopup", { within: 3 });
  assert.equal(await game.visible("QuitPopup"), true);
  await game.tap("QuitPopup/No");
  await game.untilHidden("QuitPopup");
  assert.equal(await game.tappable("Spin"), true);
});

test("details: a symbol of the result that the game has no picture for is warned of and drawn as symbol 0", async (t) =>
  checkUnknownSymbolWarned(await open(t)));

test("details: lines that a round names at a win of 0 still show", async (t) => {
  const game = await open(t, 1000);
  await spin(game, "lines", ({ payload }) => Object.assign(payload, { winAmount: 0, totalWin: 0 }));
  let shown = false;
  for (let look = 0; look < 40 && !shown; look++, await game.step(0.25))
    shown = (await game.nodes("WinRig")).some(({ active }) => active) || (await game.visible("Square00"));
  assert.ok(shown, "the lines show");
  await game.rest();
});

test("a picked gift locks every gift on show and opens with its sound while its answer is out", async (t) => {
  const game = await open(t);
  await spin(game, "gift pick");
  await game.untilTappable("GiftPick/Table/Start", { within: 30 });
  await game.tap("GiftPick/Table/Start");
  await game.untilTappable("Gift7", { within: 10 });
  game.server.fault("BONUS", { delay: 2000, times: 1 });
  const heard = game.sounds.length;
  await game.tap("Gift4");
  await game.step(0.5);
  for (const gift of [0, 1, 2, 3, 5, 6, 7]) assert.equal(await game.tappable(`Gift${gift}`), false, `Gift${gift}`);
  assert.deepEqual(
    game.sounds.slice(heard).map(({ clip }) => clip),
    ["reveal"],
  );
  await game.untilVisible("Prize4", { within: 5 });
  await game.untilTappable("Gift0", { within: 3 });
});

test("on a phone the rules' and guide's scroll areas take the design's height of each layout and glide to it", async (t) => {
  const game = await launch(t, "SL_JOZA");
  await checkPagesOfDesignHeight(game);
});

/** Leaves and comes back on an init that `change` edits. */
async function reenter(game, change) {
  await game.leave();
  game.server.fault("game:init", { edit: change, times: 1 });
  await game.enter();
}

test("details: an init without a symbol table still starts the game, and its spins play and pay", async (t) => {
  const game = await open(t);
  for (const [what, edit] of [
    ["symbols null", (init) => (init.uiData.paylines.symbols = null)],
    ["no paylines", (init) => delete init.uiData.paylines],
    ["no uiData", (init) => delete init.uiData],
  ]) {
    await reenter(game, edit);
    assert.equal(await game.visible("ErrorPopup"), false, what);
    await spin(game, "loss", twoLines);
    await game.rest();
    assert.equal(await game.shownBalance(), game.server.balance, what);
  }
});

test("details: a scatter record without an id marks symbol 0 a scatter, the snowflake keeping its words", async (t) => {
  const game = await open(t);
  await reenter(game, (init) => {
    delete init.features.scatter.scatterSymbolId;
    // So that symbol 0 is no wild, which the card would name first, and has no words of the server's.
    init.features.wildSubstitution.wildSymbolIds = [5];
    init.uiData.paylines.symbols[0].description = "";
  });
  await spin(game, "loss", ({ payload }) => {
    payload.matrix = [
      ["0", "3", "4", "5", "1"],
      ["7", "8", "9", "10", "3"],
      ["3", "4", "5", "6", "7"],
    ];
  });
  await game.rest();
  for (const [cell, shown] of [
    [
      "Reel0/Row0",
      "Pays on lines. 3 or more anywhere win 10 free games. Retriggers infinitely. Free-game wins are x3 except Christmas Gifts Bonus.",
    ],
    [
      "Reel4/Row0",
      "Three, four or five anywhere pay 1, 5 or 20 times the total pay and start ten free games at three times the win.",
    ],
  ]) {
    await game.tap(cell);
    assert.equal((await game.text("SymbolInfoCard")).replace(/\s+/g, " ").trim(), shown, cell);
  }
});

test("details: the stake is the init's credit divisor in bets, else its lines, counted by totalLines where it lists none", async (t) => {
  const game = await open(t);
  for (const [what, edit, stake] of [
    ["a divisor of 10", ({ gameData }) => (gameData.creditDivisor = 10), "10"],
    [
      "25 lines by count",
      ({ gameData }) => {
        delete gameData.lines;
        delete gameData.creditDivisor;
        gameData.totalLines = 25;
      },
      "25",
    ],
  ]) {
    await reenter(game, edit);
    assert.equal(await game.text("BetControls/Bet/Value"), stake, what);
  }
});

test("details: a result's grid and scatter come from beside the payload when it has none", async (t) => {
  const game = await open(t);
  const grid = [
    ["5", "6", "7", "8", "9"],
    ["10", "5", "6", "7", "8"],
    ["9", "10", "5", "6", "7"],
  ];
  await spin(game, "loss", (answer) => {
    delete answer.payload.matrix;
    answer.matrix = grid;
  });
  await game.rest();
  for (const [row, col] of [
    [0, 0],
    [1, 1],
    [2, 4],
  ])
    assert.equal((await game.node(`Reel${col}/Row${row}`)).sprite, `symbol/${grid[row][col]}`);
  await spin(game, "free spins", (answer) => {
    answer.scatter = { ...answer.payload.scatter, spinsAwarded: 12 };
    delete answer.payload.scatter;
    delete answer.payload.freeSpinsRemaining;
  });
  await game.untilVisible("FreeGamesCard", { within: 30 });
  assert.equal(await game.text("FreeGamesCard/Card/FreeGamesCount"), "12");
});

test("details: a result whose balance is below zero puts its win on the balance that the stake left", async (t) => {
  const game = await open(t);
  await spin(game, "loss", (answer) => {
    answer.player.balance = -1;
    answer.payload.winAmount = answer.payload.totalWin = 5;
  });
  await game.rest();
  assert.equal(await game.shownBalance(), 85);
});

test("details: the line wins under the older key show where the newer one lists none", async (t) => {
  const game = await open(t, 1000);
  await spin(game, "lines", (answer) => {
    twoLines(answer);
    answer.payload.lineWins = answer.payload.paylineWins;
    answer.payload.paylineWins = [];
  });
  // The second line's pay on its cell of the third reel, after the total.
  await game.until(async () => (await amountOn(game, 2)) === "3", { within: 15, every: 0.1 });
  await game.rest();
});

test("details: a tap on a symbol while the reels spin clicks and opens no card, and closes one that was open", async (t) => {
  const game = await open(t);
  await spin(game, "loss", ({ payload }) => (payload.matrix = plainRows));
  await game.rest();
  await game.tap("Reel1/Row0");
  assert.equal(await game.visible("SymbolInfoCard"), true);
  const clicks = () => game.sounds.filter(({ clip }) => clip === "click").length;
  game.server.force("loss");
  game.server.fault("SPIN", { delay: 2000, times: 1 });
  await game.tap("Spin");
  await game.step(0.3);
  const before = clicks();
  await game.tap("Reel1/Row0");
  await game.frames(1);
  assert.deepEqual([clicks() - before, await game.visible("SymbolInfoCard")], [1, false]);
  await game.rest();
});

test("details: a gift pick offering as many gifts as the row holds, or more, puts the whole row in play", async (t) => {
  for (const offered of [8, 12]) {
    const game = await open(t);
    await spin(game, "gift pick", ({ payload }) => (payload.christmasGifts.giftCount = offered));
    await game.untilTappable("GiftPick/Table/Start", { within: 30 });
    assert.equal(await game.text("GiftPick/Table/Invitation/Text"), "PICK 3 OF 8 GIFTS", `${offered} offered`);
    await game.tap("GiftPick/Table/Start");
    await game.untilTappable("Gift7", { within: 5 });
  }
});

test("details: a ping goes out without arguments, and neither it nor its pong is logged", async (t) => {
  const game = await launch(t, "SL_JOZA");
  await game.step(5);
  const pings = game.server.record.filter(({ kind, name }) => kind === "event" && name === "ping");
  assert.ok(pings.length >= 2, `${pings.length} pings`);
  assert.deepEqual(
    pings.map(({ payload }) => payload),
    pings.map(() => undefined),
  );
  assert.match(await game.text("Ping"), /^\d+ ms$/);
  assert.deepEqual(
    game.log.filter(({ text }) => /Ping sent|Pong received/.test(text)),
    [],
  );
});

test("details: the settings menu's close button and its backdrop each click once and close the menu", async (t) => {
  const game = await open(t, 1000);
  for (const closer of ["SettingsClose", "SettingsBgClose"]) {
    await game.tap("SettingsOpen");
    await game.until(async () => (await game.node("SettingsPanel")).alpha === 1, { within: 1, every: 0 });
    const mark = game.sounds.length;
    await game.tap(closer);
    await game.untilHidden("SettingsPanel", { within: 1 });
    assert.deepEqual(
      game.sounds.slice(mark).map(({ clip }) => clip),
      ["click"],
      closer,
    );
    await game.untilTappable("SettingsOpen");
  }
});

test("details: the init's jackpot values stand on the plates from the start, before any push", async (t) => {
  const values = { grandJackpot: "5000", majorJackpot: "750.25", minorJackpot: "120", miniJackpot: "15.5" };
  const game = await launch(t, "SL_JOZA", {
    before: (server) => server.fault("game:init", { edit: (init) => (init.jackpotData = { values }) }),
  });
  const shown = async (tier) => (await game.node(`Jackpots/${tier}/Value`)).text;
  assert.deepEqual(
    [await shown("grand"), await shown("major"), await shown("minor"), await shown("mini")],
    ["$5,000", "$750.25", "$120", "$15.5"],
  );
});

test("details: in autoplay a win's presentation leaves the stop unusable, given back for the pause before the next round", async (t) => {
  const game = await open(t, 1000);
  assert.deepEqual(await autoPlayStopThroughRounds(game, ["lines", "loss"]), [[true, false, true], [true]]);
});

test("details: free spins start with their trigger's win still on the readout, until their first game lands", async (t) => {
  await triggerWinStandsIntoFreeSpins(await open(t, 1000), "SpinControls/Start");
});

test("details: the host's hidden and shown messages silence the game and give it back, its music playing on unheard", async (t) => {
  const game = await open(t);
  const music = async () => (await game.playing()).find(({ clip }) => clip === "music");
  await game.until(async () => (await music())?.volume === 0.5, { within: 3, every: 0 });
  const heard = [];
  for (const shown of ["0", "0", "1", "1"]) {
    await game.member("UIManager", "OnFocusChanged", shown);
    const at = (await music()).at;
    await game.step(0.5);
    const now = await music();
    heard.push([shown, now.volume, now.at > at]);
  }
  assert.deepEqual(heard, [
    ["0", 0, true],
    ["0", 0, true],
    ["1", 0.5, true],
    ["1", 0.5, true],
  ]);
});

test("a size from the platform turns the game 0.2 s later, and a second one within that wait replaces the first", async (t) => {
  const game = await open(t);
  const applied = (size) => game.log.filter(({ text }) => text.startsWith(`[OrientationChange] Dimensions: ${size},`));
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  near(await game.timeUntil(() => applied("1080x1920").length > 0, { every: 0, within: 2 }), 0.2, 0.04);
  await game.step(1);
  const earlier = applied("1080x1920").length;
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(0.1);
  await game.member("OrientationChange", "SwitchDisplay", "1200,1920");
  await game.step(0.3);
  assert.deepEqual([applied("1080x1920").length, applied("1200x1920").length], [earlier, 1]);
});

test("an answer without a board lands five reels of blanks and still pays its win", async (t) => {
  const game = await open(t);
  await spin(game, "loss", (answer) => {
    delete answer.payload.matrix;
    delete answer.matrix;
    answer.payload.paylineWins = [];
    delete answer.payload.scatter;
    answer.payload.winAmount = answer.payload.totalWin = 5;
    delete answer.player;
  });
  await game.rest();
  assert.equal(await game.text("Balance"), "BALANCE : 85");
  assert.ok(game.log.some(({ text }) => text.includes("Invalid server reels/matrix sourceReels is null or empty")));
  game.takeFaults();
});

test("details: after their one pass the winning cells keep their last frame or pose until they are lowered", async (t) => {
  const game = await open(t, 1000);
  await spin(game, "lines", ({ payload }) => {
    payload.matrix = [["0", "0", "3", "6", "7"], ...plainRows.slice(1)];
    payload.paylineWins = [
      { lineIndex: 1, symbolId: 3, matchCount: 3, winInCash: 2.5, matchedPositions: ["0,0", "0,1", "0,2"] },
    ];
    payload.winAmount = payload.totalWin = 2.5;
  });
  const rig = (cell) => `WinAnimations/Cell${cell}/WinRig`;
  const frames = "WinAnimations/Cell2/WinAnimation";
  const alpha = async (selector) => parseInt((await game.node(selector)).color.slice(7), 16) / 255;
  await game.until(() => game.visible(rig(0)), { within: 15, every: 0 });
  // Past the wild's pass of 1.2 s and the tree's frames, before the presentation's next pass a second later.
  await game.step(1.7);
  for (const cell of [0, 1]) {
    assert.equal(await game.visible(rig(cell)), true, `the wild on cell ${cell} keeps its pose`);
    assert.equal(await alpha(`Reel${cell}/Row0`), 0);
  }
  assert.equal(await game.visible(frames), true);
  assert.equal((await game.node(frames)).frame, 23, "the last of the 24 frames");
  // The next spin lowers them: the pictures stand again.
  await game.rest();
  await spin(game, "loss");
  await game.until(async () => !(await game.visible(rig(0))), { within: 1, every: 0 });
  assert.equal(await game.visible(frames), false);
  await game.rest();
});

test("a new hand-off counts unanswered pings from its first interval, before the new link's init", async (t) => {
  const game = await launch(t, "SL_JOZA");
  const { server } = game;
  server.fault("game:init", { silence: true });
  server.fault("game:ping", { silence: true });
  const token = { cookie: await server.launchToken("SL_JOZA"), socketURL: server.url, nameSpace: "playground" };
  const connects = () => server.record.filter(({ kind }) => kind === "connect").length;
  const before = connects();
  await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify(token));
  await game.until(() => connects() > before);
  const shown = await game.timeUntil(() => game.visible("ReconnectPopup/text=2 / 5"), { within: 8 });
  assert.ok(Math.abs(shown - 4) <= 0.3, `${shown}`);
  await game.untilVisible("DisconnectPopup", { within: 8 });
  game.takeFaults();
});

test("pings unanswered before the init count for nothing; once it is handled the second one shows the popup", async (t) => {
  const game = await launch(t, "SL_JOZA");
  await game.leave();
  game.server.fault("game:ping", { silence: true });
  game.server.fault("game:init", { delay: 9000, times: 1 });
  await game.enter({ ready: false });
  let shown = false;
  for (let i = 0; i < 80; i++) {
    shown ||= await game.visible("ReconnectPopup");
    await game.step(0.1);
  }
  assert.equal(shown, false, "a reconnection popup before the init");
  const entered = game.entered.length;
  await game.until(() => game.entered.length > entered, { within: 5 });
  const at = game.time;
  await game.untilVisible("ReconnectPopup/text=2 / 5", { within: 8 });
  assert.ok(game.time - at > 2 && game.time - at < 6.1, `popup ${game.time - at} s after the init`);
  game.takeFaults();
});
