import {
  checkBalanceWhenFreeGamesBreak,
  checkMalformedSizes,
  checkMenuShutThrough,
  checkMusicFallsBeforeTheNextRises,
  boardAfterUprightSize,
  checkPortraitLayoutAtOnce,
  checkSceneryClearOfFrame,
  checkSpinStartHeardAsItsLoop,
  walksWhenAutoPlayStops,
  winEveryRound,
} from "../../../kit/buffer_reels/scenarios.mjs";
import {
  checkUprightSceneryClear,
  checkSoundPanelClosesThrough,
  checkHandOffAndSpinLog,
  renewedLinkLine,
  startAutoPlay,
} from "../../../kit/slot_client/player.mjs";
import {
  answerOverPushes,
  goesOnAfterARefusedFreeSpin,
  pushedWhileCashIsHeld,
  spacedResultIdPassedOver,
  spinsToItsLoop,
} from "../../../kit/slot_client/scenarios.mjs";
import { describe } from "node:test";
import { writeFileSync } from "node:fs";
import path from "node:path";
import { assert, launch, prepare, test } from "../../../tests/support/game.mjs";
import { sceneryPlaces } from "./art.mjs";
import { ODD_WINDOWS, PORTRAIT } from "../../../tests/support/Client.mjs";
import { apart, edgeViews, inside } from "../../../kit/widgets/testing.mjs";

const near = (actual, expected, slack = 0.2) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
const untilLanded = (game) => game.until(async () => !(await game.visible("Stop")), { every: 0 });
const balance = (game) => game.text("Balance");
/** What a label of glyphs shows. */
const glyphs = async (game, target) => {
  const { text } = await game.node(target);
  return text.replace(/<sprite=(\d+)>/g, (_, index) => "0123456789.,"[Number(index)]);
};
/** The symbol ids of a reel as the board shows them. */
const reel = async (game, column) => {
  const ids = [];
  for (const row of [0, 1, 2]) ids.push((await game.node(`Reel${column}/Row${row}`)).sprite.replace("symbol/", ""));
  return ids;
};
const columnOf = (matrix, column) => matrix.map((row) => row[column]);
/** The next answer is a respin of `outcome`: `respin.matrix` holds its matrix once it has come. */
function forceRespin(game, outcome = "respin freeSpins") {
  const respin = {};
  game.server.force(outcome);
  game.server.fault("SPIN", { edit: (answer) => (respin.matrix = answer.matrix), times: 1 });
  return respin;
}
/** Whether the respun reel shows the respin's column. */
const respunOnto = async (game, respin) => (await reel(game, 4)).join() === columnOf(respin.matrix, 4).join();

async function open(t) {
  return launch(t, "SL_LOFA", { before: (server) => (server.balance = 100) });
}

/** Picks whichever gem is offered until the bonus shows its total. */
async function pickGemsToTheTotal(game) {
  await game.until(
    async () => {
      for (let index = 0; index < 12; index++)
        if (await game.tappable(`GemBoard/Gem[${index}]`)) return void (await game.tap(`GemBoard/Gem[${index}]`));
      return game.visible("TotalWin");
    },
    { within: 40, every: 0.5 },
  );
}

/** A trigger of free spins, played up to the press that starts them. */
/** Spins into a gem bonus whose picks are `picks`, and waits for its announcement. */
async function enterGems(game, picks) {
  game.server.force("ball");
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.ballPickemBonus.picks = picks), times: 1 });
  await game.tap("Spin");
  await game.untilVisible("FeaturePopup/text=GEM BONUS", { within: 25 });
}

async function offerFreeSpins(game) {
  game.server.force("trigger");
  await game.tap("Spin");
  await game.untilVisible("FeaturePopup/text=CONGRATULATIONS", { within: 25 });
  await game.untilTappable("Spin", { within: 12 });
}

/** A lost spin whose first row holds bells on the first two reels and nothing else that holds a reel; from its press
 * the sounds are counted afresh. */
async function spinTwoBells(game) {
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix = answer.matrix.map((row) => row.map((id) => (id === "9" || id === "7" ? "0" : id)));
      answer.matrix[0][0] = answer.matrix[0][1] = "9";
    },
    times: 1,
  });
  game.sounds.length = 0;
  await game.tap("Spin");
  await game.frames(2);
  await untilLanded(game);
}

test("the reels turn to their spin loop, and it ends as they land", async (t) => spinsToItsLoop(await open(t)));

test("a near-miss respin lands first on the grid before it, waits for a press, then turns one reel onto the result", async (t) => {
  const game = await open(t);
  let payload, matrix;
  game.server.force("respin freeSpins");
  game.server.fault("SPIN", { edit: (answer) => ({ payload, matrix } = answer), times: 1 });
  await game.tap("Spin");
  await game.frames(2);
  assert.deepEqual(game.server.requests.at(-1), { type: "SPIN", payload: { betIndex: 0 } });
  await game.untilVisible("FeaturePopup/text=MYSTERY RESPIN", { within: 20 });
  assert.deepEqual(await reel(game, 4), columnOf(payload.nearMissRespin.originalMatrix, 4));
  // Held 1.5 s over rays that turn counter-clockwise, once in 8 s, then faded away in 0.4 s.
  near(await game.timeUntil(async () => (await game.node("FeaturePopup")).alpha < 0.99, { every: 0.05 }), 1.5, 0.1);
  near((await game.node("FeaturePopup/Rays")).rotation, 360 * (1.5 / 8), 10);
  near(await game.timeUntil(async () => !(await game.visible("FeaturePopup")), { every: 0.05 }), 0.4, 0.1);
  await game.step(2);
  assert.deepEqual(await reel(game, 4), columnOf(payload.nearMissRespin.originalMatrix, 4), "the respin waits");
  await game.tap("Spin");
  near(await game.timeUntil(() => respunOnto(game, { matrix }), { every: 0.05 }), 2.4, 0.3);
  assert.equal(game.server.requests.length, 1);
  await game.rest();
});

test("a near-miss respin off the board or without its grid is told and ignored: the round lands on its result", async (t) => {
  const cases = [
    ["no grid", (respin) => delete respin.originalMatrix, "nearMissRespin carried no originalMatrix — respin ignored."],
    [
      "an empty grid",
      (respin) => (respin.originalMatrix = []),
      "nearMissRespin carried no originalMatrix — respin ignored.",
    ],
    [
      "a reel past the last",
      (respin) => (respin.reelIndex = 5),
      "nearMissRespin.reelIndex 5 is outside the 5 reels — respin ignored.",
    ],
    [
      "both",
      (respin) => ((respin.reelIndex = -1), delete respin.originalMatrix),
      "nearMissRespin.reelIndex -1 is outside the 5 reels — respin ignored.",
    ],
  ];
  for (const [name, edit, told] of cases) {
    const game = await open(t);
    let matrix;
    game.server.force("respin freeSpins");
    game.server.fault("SPIN", {
      edit: (answer) => (edit(answer.payload.nearMissRespin), (matrix = answer.matrix)),
      times: 1,
    });
    const from = game.log.length;
    await game.tap("Spin");
    await untilLanded(game);
    const errors = game.log
      .slice(from)
      .filter(({ level }) => level === "error")
      .map(({ text }) => text);
    assert.deepEqual(errors, [`[InitDataConverter] ${told}`], name);
    assert.equal(await game.visible("FeaturePopup"), false, name);
    assert.deepEqual(await reel(game, 4), columnOf(matrix, 4), name);
    await game.rest();
  }
});

test("a near-miss respin won with the last coin still turns on the press, as it takes no stake", async (t) => {
  const game = await launch(t, "SL_LOFA", { before: (server) => (server.balance = 1) });
  const respin = forceRespin(game);
  await game.tap("Spin");
  await game.untilVisible("FeaturePopup/text=MYSTERY RESPIN", { within: 20 });
  await game.untilHidden("FeaturePopup", { within: 5 });
  await game.tap("Spin");
  await game.until(() => respunOnto(game, respin), { within: 10 });
  assert.equal(await game.visible("ErrorPopup"), false);
  assert.equal(game.server.requests.length, 1);
  await game.rest();
  await game.checkBalance();
});

test("the respun reel turns under its orange glow with the tension, and both end as it lands", async (t) => {
  const game = await open(t);
  const respin = forceRespin(game);
  await game.tap("Spin");
  await game.untilVisible("FeaturePopup/text=MYSTERY RESPIN", { within: 20 });
  await game.untilHidden("FeaturePopup");
  assert.equal(await game.visible("Reel4/Anticipation"), false);
  game.sounds.length = 0;
  await game.tap("Spin");
  await game.step(0.5);
  assert.equal(await game.visible("Reel4/Anticipation"), true);
  assert.equal((await game.node("Reel4/Anticipation")).color, "#ff8c1ae6");
  for (const column of [0, 1, 2, 3]) assert.equal(await game.visible(`Reel${column}/Anticipation`), false);
  assert.ok(
    (await game.playing()).some(({ clip }) => clip === "tension"),
    "the tension is silent",
  );
  await game.until(() => respunOnto(game, respin), { within: 5 });
  await game.step(0.6);
  assert.equal(await game.visible("Reel4/Anticipation"), false);
  assert.ok(!(await game.playing()).some(({ clip }) => clip === "tension"), "the tension plays on");
  await game.rest();
});

test("a stop pressed while the respun reel turns lands it at once, and a second press is not offered", async (t) => {
  const game = await open(t);
  const respin = forceRespin(game);
  await game.tap("Spin");
  await game.untilVisible("FeaturePopup/text=MYSTERY RESPIN", { within: 20 });
  await game.untilTappable("Spin", { within: 5 });
  await game.tap("Spin");
  await game.step(0.5);
  assert.notEqual((await reel(game, 4)).join(), columnOf(respin.matrix, 4).join(), "the reel still turns");
  assert.equal(await game.tappable("Stop"), true);
  await game.tap("Stop");
  near(await game.timeUntil(() => respunOnto(game, respin), { every: 0.02 }), 0, 0.1);
  assert.equal(await game.tappable("Stop"), false);
  await game.rest();
});

test("a respin of a feature it does not know lands on the result at once", async (t) => {
  const game = await open(t);
  const respin = forceRespin(game, "respin other");
  await game.tap("Spin");
  await game.frames(2);
  await untilLanded(game);
  await game.step(0.6);
  assert.deepEqual(await reel(game, 4), columnOf(respin.matrix, 4));
  assert.equal(await game.visible("FeaturePopup"), false);
  await game.rest();
});

test("a respin of a reel the board lacks is logged and left out", async (t) => {
  const game = await open(t);
  game.server.force("respin freeSpins");
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.nearMissRespin.reelIndex = 7), times: 1 });
  await game.tap("Spin");
  await game.frames(2);
  await untilLanded(game);
  assert.ok(
    game.log.some(({ text }) =>
      text.includes("[InitDataConverter] nearMissRespin.reelIndex 7 is outside the 5 reels — respin ignored."),
    ),
  );
  assert.equal(await game.visible("FeaturePopup/text=MYSTERY RESPIN"), false);
  await game.rest();
});

test("line wins box every winning cell and pop their total over the reels, before the walk and after it", async (t) => {
  const game = await open(t);
  let payload;
  game.server.force("lines");
  game.server.fault("SPIN", { edit: (answer) => ({ payload } = answer), times: 1 });
  await game.tap("Spin");
  await game.untilVisible("WinTotal/Sum", { within: 20 });
  const total = payload.lineWins.reduce((sum, line) => sum + line.winInCash, 0);
  assert.equal(await glyphs(game, "WinTotal/Sum"), total.toFixed(2));
  assert.equal(await game.visible("WinTotal/Burst"), true);
  const cells = new Set(payload.lineWins.flatMap((line) => line.matchedPositions.map(({ row, col }) => row * 5 + col)));
  for (let cell = 0; cell < 15; cell++)
    assert.equal(await game.visible(`WinBoxes/Box${cell}`), cells.has(cell), `the box of cell ${cell}`);
  await game.step(0.3);
  near((await game.node("WinTotal/Sum")).scale.x, 1.3, 0.01);
  await game.untilHidden("WinTotal/Sum", { within: 10 });
  assert.equal(
    (await game.visible("WinAmounts/Amount0")) ||
      (await game.visible("WinAmounts/Amount1")) ||
      (await game.visible("WinAmounts/Amount2")),
    true,
    "the walk shows a line's amount",
  );
  // With the picture of its payline, through a point on each reel.
  assert.equal(await game.visible("WinAmounts/Payline"), true);
  assert.equal((await game.node("WinAmounts/Payline")).points.length, 5);
  await game.untilVisible("WinTotal/Sum", { within: 40 });
  assert.equal(await glyphs(game, "WinTotal/Sum"), total.toFixed(2));
  // As long as its burst: 18 frames at 24 a second.
  near(await game.timeUntil(async () => !(await game.visible("WinTotal/Sum")), { every: 0.05 }), 0.75, 0.15);
  await game.rest();
});

test("the walk draws a win's payline by its id: a point on each reel at the row that the init's line gives", async (t) => {
  let lines;
  const game = await launch(t, "SL_LOFA", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: (init) => void (lines = init.gameData.lines), times: 1 });
    },
  });
  // A line that climbs and falls, so that a row read from another line or another reel shows.
  const id = lines.findIndex((rows) => new Set(rows).size === 3);
  assert.ok(id >= 0, JSON.stringify(lines));
  game.server.force("lines");
  game.server.fault("SPIN", {
    edit: ({ payload }) =>
      void (payload.lineWins = payload.lineWins.slice(0, 1).map((win) => ({ ...win, lineIndex: id }))),
    times: 1,
  });
  await game.tap("Spin");
  await game.untilVisible("WinAmounts/Payline", { within: 40 });
  const { points } = await game.node("WinAmounts/Payline");
  assert.equal(points.length, 5);
  const rows = lines[id];
  for (let reel = 1; reel < 5; reel++) {
    assert.ok(points[reel].x > points[reel - 1].x, `reel ${reel} stands right of the one before`);
    const [from, to] = [rows[reel - 1], rows[reel]];
    const rise = points[reel].y - points[reel - 1].y;
    // Rows count from the top, and the line's units grow upwards.
    assert.equal(Math.sign(Math.round(rise)), Math.sign(from - to), `rows ${from} to ${to}: ${rise}`);
  }
  await game.rest();
});

test("a winning cell's box shows its frame from the moment it appears, never a bare plate", async (t) => {
  const game = await open(t);
  game.server.force("lines");
  await game.tap("Spin");
  const shown = async () => (await game.tree("WinBoxes"))[0].children.filter((box) => box.visible);
  await game.until(async () => (await shown()).length > 0, { within: 20, every: 0 });
  for (const box of await shown()) assert.notEqual(box.sprite, "", `${box.name} shows no picture`);
  await game.rest();
});

test("drums on the near-miss reels hold each later reel until the trigger could be complete, under a glow from the landing before", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: ({ matrix, payload }) => {
      for (const row of matrix) row.fill("3");
      matrix[0][0] = matrix[1][2] = "7";
      payload.lineWins = [];
      payload.winAmount = payload.grandTotalWin = 0;
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.step(3.5);
  await game.untilVisible("Reel3/Anticipation", { within: 3 });
  near(await game.timeUntil(() => game.visible("Reel4/Anticipation"), { every: 0.05 }), 2.12, 0.2);
  // A held reel's glow comes as the reel before it begins to land, and goes as it lands itself, 0.5 s later.
  assert.equal(await game.visible("Reel3/Anticipation"), true);
  near(await game.timeUntil(async () => !(await game.visible("Reel3/Anticipation")), { every: 0.05 }), 0.5, 0.1);
  await game.rest();
});

test("any bell shows the server's prize; the balance waits for the prize and rises by it", async (t) => {
  const game = await open(t);
  game.server.force("bell");
  game.server.fault("SPIN", {
    edit: ({ payload, player }) => {
      const bell = payload.sandbellPickBonus;
      bell.pickedPosition = { row: 0, col: 1, multiplier: 4 };
      bell.unpickedPositions = [
        { row: 1, col: 2, multiplier: 2 },
        { row: 2, col: 3, multiplier: 1 },
      ];
      const before = player.balance - payload.grandTotalWin;
      bell.winInCash = 8;
      payload.grandTotalWin = payload.winAmount + 8;
      player.balance = before + payload.grandTotalWin;
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilVisible("FeaturePopup/text=BELL BONUS", { within: 20 });
  const before = await balance(game);
  near(await game.timeUntil(async () => await game.tappable("BellPick/Bell[2]"), { every: 0.1 }), 6.9, 0.3);
  assert.equal((await game.nodes("BellPick/Bell")).length, 3);
  for (let cell = 0; cell < 15; cell++)
    assert.equal(await game.visible(`WinBoxes/Box${cell}`), [1, 7, 13].includes(cell), `the box of cell ${cell}`);
  await game.tap("Reel0/Row0");
  await game.frames(2);
  assert.equal(await game.visible("SymbolInfoCard"), false, "a cell tapped during the pick opens no card");
  await game.tap("BellPick/Bell[2]");
  await game.frames(2);
  assert.equal(await game.text("Revealed13/Value"), "x4");
  assert.equal(await game.text("Revealed1/Value"), "x2");
  assert.equal(await game.text("Revealed7/Value"), "x1");
  assert.deepEqual(
    [(await game.node("Revealed13/Value")).scale.x, (await game.node("Revealed1/Value")).scale.x],
    [1.5, 1],
    "the picked value stands out",
  );
  // The explosion on the picked bell plays once and goes.
  assert.equal(await game.visible("Revealed13/Explosion"), true);
  await game.step(0.7);
  assert.equal(await game.visible("Revealed13/Explosion"), false);
  assert.equal(await balance(game), before);
  await game.untilVisible("TotalWin", { within: 3 });
  await game.until(async () => (await game.text("TotalWin/Amount")).length > 0);
  const risen = `BALANCE : ${(Number(before.split(": ")[1]) + 8).toFixed(2)}`;
  near(await game.timeUntil(async () => (await balance(game)) === risen, { every: 0.05 }), 2, 0.3);
  assert.equal(await game.text("WinReadout/Won/Win"), "8.00", "the win reads the prize that the total showed");
  await game.rest();
  assert.equal(await game.text("WinReadout/Won/Win"), "8.00", "and keeps it once the round is over");
});

test("a balance pushed while a bell holds its prize back already holds it, and the prize adds nothing", async (t) => {
  const game = await open(t);
  game.server.force("bell");
  await game.tap("Spin");
  await game.untilTappable("BellPick/Bell[0]", { within: 20, every: 0.1 });
  await pushedWhileCashIsHeld(game, async () => {
    await game.tap("BellPick/Bell[0]");
    await game.untilVisible("TotalWin", { within: 5 });
    await game.step(3);
  });
});

test("gems open onto the running total until the server's last, and the collect adds nothing", async (t) => {
  const game = await open(t);
  await enterGems(game, [
    { pickIndex: 0, multiplier: 2, isEnd: false, isCollect: false },
    { pickIndex: 1, multiplier: 5, isEnd: false, isCollect: true },
    { pickIndex: 2, multiplier: 3, isEnd: true, isCollect: false },
    { pickIndex: 3, multiplier: 4, isEnd: false, isCollect: false },
  ]);
  await game.untilTappable("GemBoard/Gem[0]", { within: 10 });
  assert.equal(await game.visible("Logo"), false, "the logo fades away while the board comes");
  assert.equal(await game.member("BallGalePickView", "GlaringGems"), 0);
  await game.step(1.6);
  const glaring = await game.member("BallGalePickView", "GlaringGems");
  assert.ok(glaring >= 3 && glaring <= 5, `a group of ${glaring} gems glares`);
  const totals = [];
  for (const index of [0, 1, 2]) {
    await game.untilTappable(`GemBoard/Gem[${index}]`, { within: 3 });
    await game.tap(`GemBoard/Gem[${index}]`);
    await game.frames(2);
    assert.equal(await game.visible(`GemBoard/Gem[${index}]/Picture`), true, "the gem breaks before it vanishes");
    await game.step(0.9);
    assert.equal(await game.visible(`GemBoard/Gem[${index}]/Picture`), false);
    totals.push(await game.text("GemBoard/Total"));
  }
  assert.deepEqual(totals, ["x2", "x2", "x5"]);
  assert.equal(await game.text("GemBoard/Gem[0]/Value"), "x2");
  assert.equal(await game.visible("GemBoard/Gem[1]/Collect"), true, "the collect shows its image");
  assert.equal(await game.visible("GemBoard/Gem[1]/Value"), false);
  assert.equal(await game.text("GemBoard/Gem[2]/Value"), "x3");
  const whole = [];
  for (let index = 0; index < 12; index++) whole.push(await game.visible(`GemBoard/Gem[${index}]/Picture`));
  assert.equal(whole.filter((shown) => !shown).length, 3, "only three gems break");
  // After the last pick the board glows, in a loop, until it slides away.
  assert.equal(await game.visible("GemBoard/Glow"), true);
  const frames = new Set();
  for (let look = 0; look < 6; look++, await game.step(0.1)) frames.add((await game.node("GemBoard/Glow")).frame);
  assert.ok(frames.size >= 4, `the glow shows frames ${[...frames]}`);
  await game.untilVisible("TotalWin", { within: 2 });
  await game.step(1);
  assert.equal(await game.tappable("GemBoard/Gem[3]"), false, "the fourth pick is never offered");
  await game.untilTappable("Spin", { within: 3 });
  await game.tap("Spin");
  await game.untilHidden("GemBoard", { within: 3 });
  assert.equal((await game.node("GemBoard/Glow")).active, false);
  await game.untilVisible("Reels", { within: 2 });
  near((await game.node("Logo")).alpha, 1, 0.01);
  await game.rest();
  await game.checkBalance();
});

test("the picks' multipliers and the gems' total keep two decimals at most, and drop the zeros they end on", async (t) => {
  const game = await open(t);
  const multipliers = [2.125, 1.5, 0.004];
  await enterGems(
    game,
    multipliers.map((multiplier, pickIndex) => ({ pickIndex, multiplier, isEnd: pickIndex === 2, isCollect: false })),
  );
  const shown = [];
  for (const index of [0, 1, 2]) {
    await game.untilTappable(`GemBoard/Gem[${index}]`, { within: 10 });
    await game.tap(`GemBoard/Gem[${index}]`);
    await game.step(1);
    shown.push([await game.text(`GemBoard/Gem[${index}]/Value`), await game.text("GemBoard/Total")]);
  }
  assert.deepEqual(shown, [
    ["x2.13", "x2.13"],
    ["x1.5", "x3.63"],
    ["x0", "x3.63"],
  ]);
  await game.rest();

  game.server.force("bell");
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      const bell = payload.sandbellPickBonus;
      bell.pickedPosition = { row: 0, col: 1, multiplier: 2.675 };
      bell.unpickedPositions = [
        { row: 1, col: 2, multiplier: 0.5 },
        { row: 2, col: 3, multiplier: 10 },
      ];
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilVisible("FeaturePopup/text=BELL BONUS", { within: 20 });
  await game.untilTappable("BellPick/Bell[2]", { within: 10 });
  await game.tap("BellPick/Bell[2]");
  await game.frames(2);
  assert.deepEqual(
    [await game.text("Revealed13/Value"), await game.text("Revealed1/Value"), await game.text("Revealed7/Value")],
    ["x2.68", "x0.5", "x10"],
  );
  await game.rest();
});

test("a gem bonus under autoplay puts the autoplay aside for its picks and take, then plays the rounds left", async (t) => {
  const game = await open(t);
  game.server.force("ball");
  await startAutoPlay(game, 10);
  await game.untilVisible("FeaturePopup/text=GEM BONUS", { within: 25 });
  const asked = game.server.requests.length;
  await pickGemsToTheTotal(game);
  await game.untilTappable("Spin", { within: 5 });
  assert.equal(await game.visible("AutoStop"), false, "the spin button takes the prize");
  await game.step(3);
  assert.equal(game.server.requests.length, asked, "the take waits for the press");
  await game.tap("Spin");
  await game.untilVisible("AutoStop", { within: 10 });
  await game.until(() => game.server.requests.length > asked, { within: 10 });
  assert.equal(await game.text("AutoStop/Remaining"), "9");
});

test("under autoplay a bell or gem bonus puts the run aside with its round counted, and the next round starts at once as it ends", async (t) => {
  const spins = (game) => game.server.requests.filter(({ type }) => type === "SPIN").length;
  // The gem bonus ends on the take press.
  const gems = await open(t);
  gems.server.force("ball");
  await startAutoPlay(gems, 10);
  await gems.untilVisible("FeaturePopup/text=GEM BONUS", { within: 25 });
  assert.equal(await gems.visible("AutoStop"), false, "the run is put aside");
  await pickGemsToTheTotal(gems);
  await gems.untilTappable("Spin", { within: 5 });
  const asked = spins(gems);
  await gems.tap("Spin");
  // The board slides out and goes; the header's fade and the reels' way back, 0.4 s and 0.6 s, end the bonus.
  await gems.untilHidden("GemBoard", { within: 5, every: 0 });
  near(await gems.timeUntil(() => spins(gems) > asked, { within: 5, every: 0 }), 1, 0.1);
  assert.equal(await gems.text("AutoStop/Remaining"), "9");

  // The bell pick ends as its prize's total goes.
  const bells = await open(t);
  bells.server.force("bell");
  await startAutoPlay(bells, 10);
  await bells.untilTappable("BellPick/Bell[0]", { within: 25, every: 0.1 });
  assert.equal(await bells.visible("AutoStop"), false, "the run is put aside");
  const before = spins(bells);
  await bells.tap("BellPick/Bell[0]");
  await bells.untilVisible("TotalWin", { within: 5 });
  await bells.untilHidden("TotalWin", { within: 10, every: 0 });
  near(await bells.timeUntil(() => spins(bells) > before, { within: 5, every: 0 }), 0, 0.1);
  assert.equal(await bells.text("AutoStop/Remaining"), "9");
  await bells.rest();
});

test("free spins start on a press behind the film, hold the balance, end on the server's total and crossfade out", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  await game.tap("Spin");
  await game.untilVisible("FeaturePopup/text=CONGRATULATIONS", { within: 25 });
  assert.equal(await glyphs(game, "FeaturePopup/Card/Count"), "10");
  await game.untilVisible("Film", { within: 9 });
  await game.untilVisible("Counter", { within: 2 });
  await game.untilTappable("Spin", { within: 3 });
  const held = await balance(game);
  const asked = game.server.requests.length;
  await game.step(2);
  assert.equal(game.server.requests.length, asked, "the free spins wait for the press");
  await game.tap("Spin");
  await game.untilVisible("TotalWin", { within: 200 });
  assert.equal(game.server.requests.length, asked + 10);
  assert.ok(game.server.requests.slice(asked).every(({ payload }) => Object.keys(payload).join() === "betIndex"));
  assert.equal(await balance(game), held);
  await game.untilTappable("Spin", { within: 4 });
  await game.tap("Spin");
  // The counter and the logo crossfade over 0.6 s, without the film; the base game's music waits for its end.
  const heard = async () => (await game.playing()).map(({ clip }) => clip);
  await game.untilVisible("Logo", { within: 2 });
  await game.step(0.3);
  const [logo, counter] = [(await game.node("Logo")).alpha, (await game.node("Counter")).alpha];
  assert.ok(logo > 0.2 && logo < 0.8 && counter > 0.2 && counter < 0.8, `logo at ${logo}, counter at ${counter}`);
  assert.equal(await game.visible("Film"), false);
  assert.ok(!(await heard()).includes("music"), `${await heard()} during the crossfade`);
  await game.untilHidden("Counter", { within: 1 });
  near((await game.node("Logo")).alpha, 1, 0.01);
  // Then the free spins' music falls silent over a quarter second before the base game's rises.
  await game.frames(1);
  assert.ok(!(await heard()).includes("music"), `${await heard()} as the free spins' music falls`);
  await game.step(0.3);
  assert.ok((await heard()).includes("music"), "the base game's music is back");
  await game.rest();
  await game.checkBalance();
});

test("a trigger of free spins already under way starts none", async (t) => {
  const game = await open(t);
  game.server.force("trigger already active");
  await game.tap("Spin");
  await game.frames(2);
  await untilLanded(game);
  await game.rest();
  assert.equal(await game.visible("Counter"), false);
  assert.equal(game.server.requests.length, 1);
});

test("leaving waits behind the loading popup, and the background alone never closes the link", async (t) => {
  const game = await launch(t, "SL_LOFA", { road: "lobby" });
  await game.focus(false);
  await game.step(70);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.focus(true);
  await game.back();
  await game.step(0.6);
  await game.tap("QuitPopup/Yes");
  // The popup opens as the link closes, once the question has closed, and covers the half second that follows.
  const shows = await game.timeUntil(() => game.visible("LoadingPopup"), { within: 1, every: 0 });
  assert.ok(shows < 0.45, `the loading popup opened ${shows} s after the answer`);
  assert.ok((await game.timeUntil(async () => !(await game.isInGame()), { within: 2, every: 0 })) >= 0.45);
  await game.untilLeft();
});

test("a phone turned to portrait moves the logo to its portrait place at 1.27, and turning back restores it", async (t) => {
  const game = await open(t);
  const landscape = await game.node("Logo");
  await game.member("OrientationChange", "DeviceCheck", "MB");
  await game.resize(1080, 1920);
  await game.step(0.5);
  const portrait = await game.node("Logo");
  assert.deepEqual([portrait.position, portrait.scale.x], [{ x: 0, y: 450.5 }, 1.27]);
  const counter = (await game.node("FreeSpinsCounter")).position.y;
  assert.equal(counter, 420.5, "the free-spin counter stands in the logo's place, a little lower");
  await game.resize(1920, 1080);
  await game.step(0.5);
  const back = await game.node("Logo");
  assert.deepEqual([back.position, back.scale], [landscape.position, landscape.scale]);
});

test("bells that hold the reels start the tension, and start it again only once it has played out", async (t) => {
  const game = await open(t);
  await spinTwoBells(game);
  // The three reels after the bells are held 2 s each; the tension plays for 2.4 s.
  const tension = game.sounds.filter(({ clip }) => clip === "tension");
  assert.equal(tension.length, 2, `tension at ${tension.map(({ time }) => time)}`);
  assert.ok(tension.every(({ loop }) => !loop));
  assert.ok(tension[1].time - tension[0].time > 2.3);
  await game.rest();
});

test("a bell pick without the server's pick is logged and not played, and the round ends on the server's balance", async (t) => {
  const game = await open(t);
  game.server.force("bell");
  game.server.fault("SPIN", { edit: ({ payload }) => delete payload.sandbellPickBonus.pickedPosition, times: 1 });
  await game.tap("Spin");
  await game.untilTappable("Spin", { within: 20 });
  assert.ok(
    game.log.some(
      ({ text }) => text === "[InitDataConverter] sandbellPickBonus carried no pickedPosition — bonus ignored.",
    ),
  );
  assert.equal(await game.visible("FeaturePopup"), false);
  game.takeFaults();
  await game.rest();
  await game.checkBalance();
});

test("a bell pick whose bells all lie off the board is still played: nothing to reveal, and the prize is counted and paid", async (t) => {
  const game = await open(t);
  game.server.force("bell");
  game.server.fault("SPIN", {
    edit: ({ payload, player }) => {
      const bell = payload.sandbellPickBonus;
      bell.pickedPosition = { row: 7, col: 1, multiplier: 4 };
      bell.unpickedPositions = [{ row: 1, col: 9, multiplier: 2 }];
      const before = player.balance - payload.grandTotalWin;
      bell.winInCash = 8;
      payload.grandTotalWin = payload.winAmount + 8;
      player.balance = before + payload.grandTotalWin;
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilVisible("FeaturePopup/text=BELL BONUS", { within: 20 });
  const before = await balance(game);
  await game.untilVisible("TotalWin", { within: 10 });
  assert.ok(
    game.log.some(
      ({ level, text }) =>
        level === "warning" &&
        text === "[SandbellPickView] No pick cells are wired for these Sandbells — picking the first one.",
    ),
  );
  assert.deepEqual(await game.nodes("BellPick/Bell"), [], "no bell is offered");
  assert.equal(await game.visible("BellPick/Explosion"), false);
  assert.equal(await game.visible("BellPick/Value"), false, "no bell shows a value");
  const risen = `BALANCE : ${(Number(before.split(": ")[1]) + 8).toFixed(2)}`;
  await game.until(async () => (await balance(game)) === risen, { within: 5 });
  game.takeFaults();
  await game.rest();
});

test("the rules write each pay at the bet in three spaces and no more decimals than it needs", async (t) => {
  const game = await open(t);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  // The first symbol pays 10, 40 and 150 for three, four and five, at a line bet of 0.05.
  assert.equal(await game.text("RuleSymbol0/Pays"), "5   7.5\n4   2\n3   0.5");
});

test("the rules drop the pays of nothing after the shortest that pays, and keep one between two that pay", async (t) => {
  for (const { multiplier, raises, pays } of [
    { multiplier: [10, 0, 150], raises: 0, pays: "5   7.5\n4   0\n3   0.5" },
    { multiplier: [0, 0, 5, 10, 50], raises: 1, pays: "5   5\n4   1\n3   0.5" },
    { multiplier: [0, 0, 0, 0, 0], raises: 0, pays: "" },
  ]) {
    const edit = (init) => (init.uiData.paylines.symbols[0].multiplier = multiplier);
    const game = await launch(t, "SL_LOFA", { before: (server) => server.fault("game:init", { edit }) });
    for (let raise = 0; raise < raises; raise++) await game.tap("BetPlus");
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    assert.equal(await game.text("RuleSymbol0/Pays"), pays, `${multiplier}`);
    game.takeFaults();
  }
});

test("the line readout gives the init's count of lines under its caption", async (t) => {
  const game = await open(t);
  assert.equal(await game.text("Lines/Count"), "20");
  assert.equal(await game.text("Lines/Caption"), "LINES");
});

test("autoplay that stops, by the player in the first phase or at its last round, walks the wins it passed over", async (t) => {
  const game = await open(t);
  const cells = [0, 1, 2].map((col) => ({ row: 2, col }));
  const line = { lineIndex: 2, matchedPositions: cells, symbolIds: [3, 3, 3], matchLength: 3, lineMultiplier: 1 };
  winEveryRound(game, {
    fill: "3",
    amount: 1.5,
    wins: (payload) => (payload.lineWins = [{ ...line, winInCash: 1.5 }]),
  });
  await walksWhenAutoPlayStops(game, { row: 2, amount: "1.50" });
});

test("the sound panel pops in to 1.4 in 0.3 s, and closes through 1.5 in 0.1 s before it shrinks away in 0.2 s", async (t) => {
  const game = await open(t);
  await checkSoundPanelClosesThrough(game, 1.5);
});

test("the link tells of a hand-off and of a spin in the game's words", async (t) => {
  const game = await launch(t, "SL_LOFA");
  await checkHandOffAndSpinLog(game, {
    handOff: ["[SocketIO] Auth received", renewedLinkLine],
    spin: "[SocketIO] Spin request: betIndex=0",
  });
});

test("a free spin's reels can be stopped while they turn, and the stop is not offered between free spins", async (t) => {
  const game = await open(t);
  await offerFreeSpins(game);
  const losses = { edit: ({ payload }) => Object.assign(payload, { winAmount: 0, lineWins: [] }) };
  game.server.fault("SPIN", losses);
  const asked = () => game.server.requests.length;
  const first = asked() + 1;
  await game.tap("Spin");
  await game.until(() => asked() === first, { every: 0 });
  // The first free spin is left to turn.
  const turned = await game.timeUntil(() => asked() > first, { every: 0.05 });
  await game.step(0.5);
  assert.equal(await game.tappable("Stop"), true);
  await game.tap("Stop");
  await game.frames(1);
  assert.equal(await game.tappable("Stop"), false, "a stop is heard once");
  const stopped = await game.timeUntil(() => asked() > first + 1, { every: 0.05 });
  assert.ok(turned + 0.5 - stopped >= 2.4, `a stopped free spin took ${stopped + 0.5} s, one left to turn ${turned} s`);
  await game.step(0.1);
  await game.until(async () => !(await game.tappable("Stop")), { every: 0.05, within: 10 });
});

test("under autoplay the respun reel turns behind the autoplay's stop, whose press ends autoplay and lets it land", async (t) => {
  const game = await open(t);
  const respin = forceRespin(game);
  await startAutoPlay(game, 10);
  await game.untilVisible("FeaturePopup/text=MYSTERY RESPIN", { within: 20 });
  await game.untilHidden("FeaturePopup", { within: 5, every: 0.05 });
  await game.frames(1);
  assert.deepEqual(
    [await game.visible("Stop"), await game.tappable("AutoStop"), await game.text("AutoStop/Remaining")],
    [false, true, "10"],
  );
  await game.step(0.5);
  await game.tap("AutoStop");
  await game.frames(1);
  assert.deepEqual(
    [await game.visible("Stop"), await game.visible("AutoStop"), await game.tappable("AutoStop")],
    [false, true, false],
  );
  const landed = () => respunOnto(game, respin);
  near(await game.timeUntil(landed, { every: 0.05 }), 2.4 - 0.5, 0.3);
});

test("a feature keeps the menu shut from its start to its end, and free spins until their total is taken", async (t) => {
  const game = await open(t);
  game.server.force("bell");
  await checkMenuShutThrough(
    game,
    [
      [
        "over the bonus's announcement",
        () => game.tap("Spin").then(() => game.untilVisible("FeaturePopup/text=BELL BONUS", { within: 20 })),
      ],
      ["during the pick", () => game.untilTappable("BellPick/Bell[0]", { within: 10 })],
      ["over the prize", () => game.tap("BellPick/Bell[0]").then(() => game.untilVisible("TotalWin", { within: 5 }))],
    ],
    () => game.untilHidden("TotalWin", { within: 5 }),
  );
  await checkMenuShutThrough(
    game,
    [
      ["before the free spins start", () => offerFreeSpins(game)],
      ["during a free spin", () => game.tap("Spin").then(() => game.step(2))],
      [
        "over the free spins' total",
        () => game.untilVisible("TotalWin", { within: 200 }).then(() => game.untilTappable("Spin", { within: 4 })),
      ],
    ],
    () => game.tap("Spin").then(() => game.untilHidden("Counter", { within: 2 })),
  );
  await game.rest();
});

test("a bell beside a line win reads all that the spin paid on the win once the pick is over", async (t) => {
  const game = await open(t);
  let paid;
  game.server.force("bell");
  game.server.fault("SPIN", {
    edit: ({ payload, player }) => {
      const before = player.balance - payload.grandTotalWin;
      const cells = [0, 1, 2].map((col) => ({ row: 1, col }));
      payload.lineWins = [
        {
          lineIndex: 0,
          matchedPositions: cells,
          symbolIds: [3, 3, 3],
          matchLength: 3,
          lineMultiplier: 1,
          winInCash: 2,
        },
      ];
      payload.winAmount = 2;
      payload.sandbellPickBonus.winInCash = 8;
      payload.grandTotalWin = 10;
      player.balance = paid = before + 10;
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilTappable("BellPick/Bell[0]", { within: 25 });
  await game.tap("BellPick/Bell[0]");
  await game.untilVisible("TotalWin", { within: 5 });
  await game.step(2.5);
  assert.equal(await game.text("WinReadout/Won/Win"), "8.00", "once the prize is paid, the win reads it");
  await game.untilHidden("TotalWin", { within: 6 });
  await game.frames(1);
  assert.equal(await game.text("WinReadout/Won/Win"), "10.00");
  await game.rest();
  assert.equal(await game.text("WinReadout/Won/Win"), "10.00");
  assert.equal(await balance(game), `BALANCE : ${paid.toFixed(2)}`);
});

test("the mystery respin sounds its own cue, not the fanfare, and cuts it off as its message goes", async (t) => {
  const game = await open(t);
  game.server.force("respin freeSpins");
  await game.tap("Spin");
  await game.frames(2);
  const from = game.sounds.length;
  await game.untilVisible("FeaturePopup/text=MYSTERY RESPIN", { within: 20, every: 0 });
  assert.deepEqual(
    game.sounds
      .slice(from)
      .filter(({ clip }) => clip !== "tension")
      .map(({ clip }) => clip),
    ["bonus"],
  );
  await game.untilHidden("FeaturePopup", { within: 5, every: 0.05 });
  await game.frames(1);
  const heard = (await game.playing()).map(({ clip }) => clip);
  assert.ok(!heard.includes("bonus") && !heard.includes("fanfare"), `${heard} after the message`);
  await game.untilTappable("Spin", { within: 2 });
  await game.tap("Spin");
  await game.rest();
});

test("the black film and the gem board's fades of the logo run at an even pace", async (t) => {
  const game = await open(t);
  const alpha = async (name) => (await game.node(name)).alpha;
  game.server.force("ball");
  await game.tap("Spin");
  await game.untilVisible("FeaturePopup/text=GEM BONUS", { within: 25 });
  // Out in 0.4 s as the board comes, and back in 0.4 s as it goes.
  await game.until(async () => (await alpha("Logo")) < 1, { within: 10, every: 0 });
  await game.step(0.2);
  near(await alpha("Logo"), 0.5, 0.1);
  await pickGemsToTheTotal(game);
  await game.untilTappable("Spin", { within: 5 });
  await game.tap("Spin");
  await game.until(() => game.visible("Logo"), { within: 5, every: 0 });
  await game.step(0.2);
  near(await alpha("Logo"), 0.5, 0.1);
  await game.rest();
  // The film darkens in 0.5 s, holds 0.2 s and clears in 0.5 s.
  game.server.force("trigger");
  await game.tap("Spin");
  await game.untilVisible("FeaturePopup/text=CONGRATULATIONS", { within: 25 });
  await game.untilVisible("Film", { within: 9, every: 0 });
  await game.step(0.25);
  near(await alpha("Film"), 0.5, 0.1);
  await game.until(async () => (await alpha("Film")) === 1, { within: 1, every: 0 });
  await game.until(async () => (await alpha("Film")) < 1, { within: 1, every: 0 });
  await game.step(0.25);
  near(await alpha("Film"), 0.5, 0.1);
});

test("a take of the gem prize and of the free spins' total sounds as the spin button's stop does", async (t) => {
  const game = await open(t);
  const heardOnTake = async () => {
    await game.untilTappable("Spin", { within: 5 });
    const from = game.sounds.length;
    await game.tap("Spin");
    await game.frames(1);
    return game.sounds.slice(from).map(({ clip }) => clip);
  };
  game.server.force("ball");
  await game.tap("Spin");
  await game.untilVisible("FeaturePopup/text=GEM BONUS", { within: 25 });
  await pickGemsToTheTotal(game);
  assert.deepEqual(await heardOnTake(), ["spin"]);
  await game.rest();
  await offerFreeSpins(game);
  await game.tap("Spin");
  await game.untilVisible("TotalWin", { within: 300 });
  assert.deepEqual(await heardOnTake(), ["spin"]);
  await game.rest();
});

test("a free spin that the server refuses leaves the free spins open, and the spin button plays it again for free", async (t) => {
  const game = await open(t);
  await goesOnAfterARefusedFreeSpin(game, {
    enter: () => offerFreeSpins(game),
    loss: null,
    start: () => game.tap("Spin"),
    finish: async () => {
      await game.untilVisible("TotalWin", { within: 200 });
      await game.untilTappable("Spin", { within: 4 });
      await game.tap("Spin");
    },
  });
});

test("free spins that a lost link ends leave the server's balance behind the popup, not the held one", async (t) =>
  checkBalanceWhenFreeGamesBreak(() => open(t), { offer: offerFreeSpins, start: (game) => game.tap("Spin") }));

test("the buoy, the ship and the seal stand at the backdrop's edges only in windows wide enough to leave them clear of the frame", async (t) => {
  await checkSceneryClearOfFrame(await open(t), { aspect: 2.15, places: sceneryPlaces });
});

test("a malformed size from the platform is warned of with its text, and an empty one leaves the size still waiting", async (t) =>
  checkMalformedSizes(await open(t), { empty: "ignored" }));

test("upright, the free-spin counter stands in the logo's place, a margin under the jackpots and over the reels", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  await game.tap("Spin");
  await game.untilVisible("FreeSpinsCounter/Counter", { within: 40 });
  const crowded = [];
  for (const [width, height] of [PORTRAIT, ODD_WINDOWS["short portrait"], ODD_WINDOWS["tall portrait"]]) {
    await game.resize(width, height);
    await game.step(1);
    const plate = (await game.node("FreeSpinsCounter/Counter")).box;
    const jackpots = (await game.node("Jackpots/minor")).box;
    const frame = (await game.node("Slot/Frame")).box;
    if (plate.y - (jackpots.y + jackpots.height) < 8) crowded.push(`the jackpots over it in ${width}x${height}`);
    if (frame.y - (plate.y + plate.height) < 0) crowded.push(`the reels under it in ${width}x${height}`);
  }
  assert.deepEqual(crowded, []);
});

test("a spin starts to the reels' loop alone, and a stop press sounds as the spin button's action", async (t) =>
  checkSpinStartHeardAsItsLoop(await open(t)));

test("details: the free spins' total counts up from 0.00 in glyphs and stands on the server's total at 2 s", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  await game.tap("Spin");
  await game.untilTappable("Spin", { within: 40 });
  game.server.fault("SPIN", {
    edit: ({ payload: { freeSpins } }) => freeSpins && !freeSpins.active && (freeSpins.totalWinCash = 125.5),
  });
  await game.tap("Spin");
  await game.until(() => game.visible("TotalWin"), { within: 200, every: 0 });
  const amount = () => glyphs(game, "TotalWin/Card/Amount");
  assert.equal(await amount(), "0.00");
  await game.step(1);
  near(Number(await amount()), 62.75, 3);
  assert.match(await amount(), /^\d+\.\d\d$/);
  await game.step(1.05);
  assert.equal(await amount(), "125.50");
});

test("in every upright window the ring buoy, the passenger ship and the seal stand whole, clear of the board, the jackpots and the buttons", async (t) => {
  await checkUprightSceneryClear(await launch(t, "SL_LOFA"), sceneryPlaces, {
    board: "Board/Slot/Frame",
    names: ["the ring buoy", "the passenger ship", "the seal"],
  });
});

test("in every upright window the seal stands whole at the top, clear of the jackpots, the count of lines and the title", async (t) => {
  const game = await launch(t, "SL_LOFA");
  const { size, spots } = sceneryPlaces[2];
  const faults = [];
  const windows = [PORTRAIT, [1080, 1920], ODD_WINDOWS["short portrait"], ODD_WINDOWS["tall portrait"]];
  for await (const { width, height, portrait } of edgeViews(game, windows)) {
    const seal = portrait({ size, ...spots[1] });
    if (!inside(seal, { x: 0, y: 0, width, height })) faults.push(`${width}x${height}: past the window's edge`);
    const others = [["the count of lines", await game.node("PortraitPanel/Lines/Count")]];
    others.push(["the title", await game.node("Logo")]);
    for (const plate of await game.nodes("PortraitPanel/Jackpots/Pool")) others.push(["a jackpot plate", plate]);
    for (const [name, { box }] of others) if (!apart(seal, box)) faults.push(`${width}x${height}: behind ${name}`);
  }
  assert.deepEqual(faults, []);
});

test("a balance pushed during a spin shows at once, and the spin ends on its answer's balance", async (t) => {
  const game = await launch(t, "SL_LOFA", { before: (server) => (server.balance = 100) });
  await answerOverPushes(game, { outcome: "loss", fromStake: false });
});

test("details: an init without totalLines stakes the bet on the lines it sends, and one at odds with them on totalLines, each logged", async (t) => {
  for (const [totalLines, stake, line, logged] of [
    [0, "1.00", "20", "[InitDataConverter] Init carried no totalLines — total bet assumed to be bet x 20."],
    [25, "1.25", "25", "[InitDataConverter] Init says totalLines 25 but sends 20 lines — total bet uses totalLines."],
  ]) {
    const game = await launch(t, "SL_LOFA", {
      before: (server) => {
        server.balance = 100;
        server.fault("game:init", { edit: (init) => (init.gameData.totalLines = totalLines), times: 1 });
      },
    });
    assert.equal(await game.text("Bet/Value"), stake);
    assert.equal(await game.text("Lines/Count"), line);
    assert.equal(game.log.filter(({ text }) => text === logged).length, 1, logged);
  }
});

test("details: endless autoplay counts ∞, and a win of a thousand stakes opens no big win", async (t) => {
  const game = await launch(t, "SL_LOFA", { before: (server) => (server.balance = 100) });
  game.server.force("lines");
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = 1000), times: 1 });
  await startAutoPlay(game, "Endless");
  await game.untilVisible("WinAnimations", { within: 10 });
  assert.equal(await game.text("AutoStop/Remaining"), "∞");
  for (let step = 0; step < 30; step++) {
    assert.equal(await game.visible("BigWin"), false);
    await game.step(0.2);
  }
  await game.tap("AutoStop");
  await game.rest();
});

test("details: a stop pressed 0.2 s into a spin starts the quick stop 0.5 s later, its first reel down 0.2 s after that", async (t) => {
  const game = await launch(t, "SL_LOFA", { before: (server) => (server.balance = 100) });
  game.server.force("loss");
  await game.tap("Spin");
  await game.step(0.2);
  await game.tap("Stop");
  // The first reel's strip stands once it has landed.
  const y = async () => (await game.node("Reel0/Row0")).box.y;
  const moving = async () => {
    const before = await y();
    await game.frames(1);
    return (await y()) !== before;
  };
  let landing = 0;
  while (await moving()) landing += 1 / 60;
  assert.ok(landing > 0.68 && landing < 0.74, `the first reel lands ${landing} s after the stop`);
  await game.rest();
});

test("details: a spin that wins nothing shows good luck in place of the win", async (t) => {
  const game = await launch(t, "SL_LOFA", { before: (server) => (server.balance = 100) });
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
  assert.deepEqual([await game.visible("GoodLuck"), await game.visible("Won")], [true, false]);
});

test("a window no wider than tall gets the portrait layout at once whatever the device, a square one too, and no device code is heard; a fit within one layout glides", async (t) => {
  await checkPortraitLayoutAtOnce(await open(t), {
    frame: "Board/Slot/Frame",
    landscapeBoard: { x: 0, y: 12 },
    portraitBoard: { x: 0, y: -60 },
  });
});

test("details: the size 1080,1920 from the platform on a landscape layout stands the board at (0, -60), scaled 0.78, after 0.2 s", async (t) => {
  assert.deepEqual(await boardAfterUprightSize(await open(t)), [0.2, 0, -60, 0.78]);
});

test("details: at quick speed the respun reel turns 0.3 s before it lands", async (t) => {
  const game = await open(t);
  await game.tap("NormalSpeed");
  await game.frames(2);
  await game.tap("TurboSpeed");
  await game.frames(2);
  assert.equal(await game.visible("QuickSpeed"), true);
  const respin = forceRespin(game);
  await game.tap("Spin");
  await game.untilVisible("FeaturePopup/text=MYSTERY RESPIN", { within: 20 });
  await game.untilHidden("FeaturePopup", { within: 5 });
  await game.tap("Spin");
  near(await game.timeUntil(() => respunOnto(game, respin), { every: 0 }), 0.3, 0.1);
  await game.rest();
});

test("details: at turbo speed the drums hold each later reel 1 s instead of 2", async (t) => {
  const game = await open(t);
  await game.tap("NormalSpeed");
  await game.frames(2);
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: ({ matrix, payload }) => {
      for (const row of matrix) row.fill("3");
      matrix[0][0] = matrix[1][2] = "7";
      payload.lineWins = [];
      payload.winAmount = payload.grandTotalWin = 0;
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilVisible("Reel3/Anticipation", { within: 6, every: 0 });
  const third = await game.timeUntil(() => game.visible("Reel4/Anticipation"), { every: 0 });
  near(third, 2.12 - 1, 0.2);
  await game.rest();
});

test("details: the init's gaps are logged as they are sent, lines counted in place of a line count", async (t) => {
  const converter = (game) => game.log.map(({ text }) => text).filter((text) => text.startsWith("[InitDataConverter]"));
  const launchWith = (edit) =>
    launch(t, "SL_LOFA", {
      before: (server) => {
        server.balance = 100;
        server.fault("game:init", { edit, times: 1 });
      },
    });
  // Ten lines without a line count: the stake covers the ten.
  let game = await launchWith((init) => {
    init.gameData.totalLines = 0;
    init.gameData.lines = init.gameData.lines.slice(0, 10);
  });
  assert.deepEqual([await game.text("Bet/Value"), await game.text("Lines/Count")], ["0.50", "10"]);
  assert.deepEqual(converter(game), [
    "[InitDataConverter] Init carried no totalLines — total bet assumed to be bet x 10.",
  ]);
  game = await launchWith((init) => {
    init.gameData.lines[3] = [0, 1, 5, 1, 0];
    init.uiData.paylines.symbols[0].group = "Mystery ";
    init.features.wild.symbolId = 5;
    delete init.features.ballPickemBonus.symbolId;
    init.features.sandbellPickBonus.symbolId = 42;
    init.features.freeSpins.symbolId = 3;
  });
  assert.deepEqual(converter(game), [
    "[InitDataConverter] Payline 3 is not 5 rows within 0..2: [0,1,5,1,0].",
    "[InitDataConverter] Symbol id 0 (name 'Fish') has unrecognised group 'Mystery ' — it will be treated as an ordinary symbol.",
    "[InitDataConverter] features.wild names symbol 5 but the symbol table's wild is 6 — using the symbol table's.",
    "[InitDataConverter] features.freeSpins names symbol 3 ('Shell'), which is not a scatter.",
    "[InitDataConverter] features.ballPickemBonus names no symbolId — its trigger symbol is unknown.",
    "[InitDataConverter] features.sandbellPickBonus names symbol 42, which is not in the symbol table.",
  ]);
});

test("a speed chosen while the reels turn leaves the spin the least time of the speed it started at", async (t) => {
  const game = await launch(t, "SL_LOFA", { before: (server) => (server.balance = 100) });
  game.server.force("loss");
  await game.tap("Spin");
  const start = game.time;
  await game.step(0.3);
  await game.tap("NormalSpeed");
  assert.equal(await game.visible("TurboSpeed"), true);
  // The first reel's strip stands once it has landed.
  const y = async () => (await game.node("Reel0/Row0")).box.y;
  let before = await y();
  for (;;) {
    await game.frames(1);
    const now = await y();
    if (now === before) break;
    before = now;
  }
  const landed = game.time - start;
  assert.ok(landed >= 3.5, `the first reel landed after ${landed} s`);
  await game.rest();
  await game.checkBalance();
});

test("details: the music passes to the free spins' by falling silent over a quarter second, and theirs rises over one", async (t) => {
  await checkMusicFallsBeforeTheNextRises(await open(t), { outcome: "trigger", next: "free-spins-music", within: 30 });
});

describe("details of the host's focus message and the free spins' announcements", () => {
  test("the host's focus message away for a minute closes the link while away; back at 59 s it keeps it", async (t) => {
    const game = await open(t);
    await game.member("UIManager", "OnFocusChanged", "0");
    await game.step(59);
    await game.member("UIManager", "OnFocusChanged", "1");
    await game.step(3);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.member("UIManager", "OnFocusChanged", "0");
    near(await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 70, every: 0.25 }), 60, 0.3);
    assert.deepEqual(
      game.log.filter(({ text }) => text.startsWith("[SOCKET]")).map(({ level, text }) => `${level} ${text}`),
      ["warning [SOCKET] Background timeout — closing connection"],
    );
  });

  test("the award stands 6.5 s and fades over 0.4 s; a retrigger announces the spins it adds, or the game's count when it adds none", async (t) => {
    const game = await open(t);
    game.server.force("trigger");
    await game.tap("Spin");
    await game.untilVisible("FeaturePopup/text=CONGRATULATIONS", { within: 25, every: 0 });
    const fading = () => game.timeUntil(async () => (await game.node("FeaturePopup")).alpha < 1, { every: 1 / 60 });
    near(await fading(), 6.5, 0.05);
    near(await game.timeUntil(async () => !(await game.visible("FeaturePopup")), { every: 1 / 60 }), 0.4, 0.05);
    await game.untilTappable("Spin", { within: 12 });
    game.server.force("retrigger");
    await game.tap("Spin");
    await game.untilVisible("FeaturePopup/text=CONGRATULATIONS", { within: 30 });
    assert.equal(await glyphs(game, "FeaturePopup/Card/Count"), "5");
    await game.untilHidden("FeaturePopup", { within: 10 });
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.freeSpins.totalSpins -= 5), times: 1 });
    game.server.force("retrigger");
    await game.untilVisible("FeaturePopup/text=CONGRATULATIONS", { within: 60 });
    assert.equal(await glyphs(game, "FeaturePopup/Card/Count"), "10");
  });
});

test("a jackpot sync gets its dollar signs, an empty pool $0.00; without an init the start gives up at 20 s", async (t) => {
  const game = await open(t);
  const values = { grandJackpot: "1,234.50", majorJackpot: "$5.00", minorJackpot: "", miniJackpot: "12" };
  game.server.push("jackpot:sync", { gameId: "SL_LOFA", values });
  await game.frames(2);
  assert.deepEqual(
    (await game.texts("Jackpots")).filter((text) => text.startsWith("$")),
    ["$1,234.50", "$5.00", "$0.00", "$12"],
  );

  const silent = await prepare(t, "SL_LOFA", { before: (server) => server.fault("game:init", { silence: true }) });
  await silent.enter({ ready: false });
  await silent.untilVisible("ErrorPopup", { within: 30 });
  assert.ok(Math.abs(silent.time - 20.1) < 0.1, `${silent.time} is not about 20.1`);
  assert.equal(
    await silent.text("ErrorPopup"),
    "Connection Error Initialization timed out. Please check your connection. Exit Game",
  );
});

test("a gem bonus in free spins fades their counter, not the logo, brings it back, and leaves the held balance", async (t) => {
  const game = await open(t);
  await offerFreeSpins(game);
  const held = await balance(game);
  game.server.force("ball");
  await game.tap("Spin");
  await game.untilVisible("FeaturePopup/text=GEM BONUS", { within: 25 });
  const alpha = async (name) => (await game.node(name)).alpha;
  await game.until(async () => (await alpha("Counter")) < 1, { within: 10, every: 0 });
  assert.equal(await game.visible("Logo"), false);
  await pickGemsToTheTotal(game);
  await game.untilTappable("Spin", { within: 5 });
  await game.tap("Spin");
  await game.untilHidden("GemBoard", { within: 5 });
  await game.step(1.5);
  assert.deepEqual([await game.visible("Logo"), await alpha("Counter")], [false, 1]);
  assert.equal(await balance(game), held);
});

test("a bell, a gem bonus and free spins in one spin: the gems' cells are marked 1 s after the bell's total goes", async (t) => {
  const game = await open(t);
  game.server.force("bell + ball + free spins");
  await game.tap("Spin");
  await game.untilTappable("BellPick/Bell[0]", { within: 25, every: 0.1 });
  await game.tap("BellPick/Bell[0]");
  // The reveal holds 2 s before the total counts.
  near(await game.timeUntil(() => game.visible("TotalWin"), { within: 5, every: 0 }), 2, 0.05);
  await game.untilHidden("TotalWin", { within: 10, every: 0 });
  // The gap of 1 s, then the gems' cells stand marked 1.5 s before their announcement.
  near(await game.timeUntil(() => game.visible("FeaturePopup/text=GEM BONUS"), { within: 25, every: 0 }), 2.5, 0.05);
  await pickGemsToTheTotal(game);
  await game.untilTappable("Spin", { within: 5 });
  await game.tap("Spin");
  await game.untilVisible("FeaturePopup/text=CONGRATULATIONS", { within: 25 });
});

test("gem picks sent out of order open in the order of their index", async (t) => {
  const game = await open(t);
  await enterGems(game, [
    { pickIndex: 2, multiplier: 3, isEnd: true, isCollect: false },
    { pickIndex: 0, multiplier: 2, isEnd: false, isCollect: false },
    { pickIndex: 1, multiplier: 5, isEnd: false, isCollect: false },
  ]);
  const totals = [];
  for (const index of [0, 1, 2]) {
    await game.untilTappable(`GemBoard/Gem[${index}]`, { within: 10 });
    await game.tap(`GemBoard/Gem[${index}]`);
    await game.step(1);
    totals.push(await game.text("GemBoard/Total"));
  }
  assert.deepEqual(totals, ["x2", "x7", "x10"]);
  await game.untilVisible("TotalWin", { within: 3 });
});

test("bells on reels 0 and 2 hold reels 3 and 4, not reel 1", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix = answer.matrix.map((row) => row.map((id) => (id === "9" || id === "7" ? "0" : id)));
      answer.matrix[0][0] = answer.matrix[1][2] = "9";
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.frames(2);
  const glowed = new Set();
  await game.until(
    async () => {
      for (const reel of [1, 2, 3, 4]) if (await game.visible(`Reel${reel}/Anticipation`)) glowed.add(reel);
      return !(await game.visible("Stop"));
    },
    { every: 0, within: 15 },
  );
  assert.deepEqual([...glowed].sort(), [3, 4]);
  await game.rest();
});

test("a bell in free spins leaves the held balance as its prize is paid", async (t) => {
  const game = await open(t);
  await offerFreeSpins(game);
  const held = await balance(game);
  game.server.force("bell");
  await game.tap("Spin");
  await game.untilVisible("FeaturePopup/text=BELL BONUS", { within: 25 });
  await game.untilTappable("BellPick/Bell[0]", { within: 15 });
  await game.tap("BellPick/Bell[0]");
  await game.untilVisible("TotalWin", { within: 5 });
  for (let look = 0; look < 30; look++) {
    assert.equal(await balance(game), held);
    await game.step(0.1);
  }
});

test("details: the bells swell to 1.12 over 0.45 s and back until one is picked, and the revealed board stands 2 s before the bell's total", async (t) => {
  const game = await open(t);
  game.server.force("bell");
  await game.tap("Spin");
  await game.untilTappable("BellPick/Bell[0]", { within: 30, every: 0 });
  const pulse = async () => (await game.node("BellPick/Bell[0]")).scale.x;
  await game.until(async () => (await pulse()) === 1, { within: 1, every: 0 });
  const low = game.time;
  await game.step(0.45);
  near(await pulse(), 1.12, 0.01);
  await game.step(0.45);
  near(await pulse(), 1, 0.01);
  await game.tap("BellPick/Bell[0]");
  await game.frames(2);
  const revealed = game.time;
  assert.ok(low < revealed);
  await game.untilVisible("TotalWin", { within: 5, every: 0 });
  near(game.time - revealed, 2, 0.1);
});

test("details: the gem board comes in turns: the reels sink 0.6 s, the logo fades 0.4 s, then the board rises 0.6 s, easing out, before its gems can be picked", async (t) => {
  const game = await open(t);
  game.server.force("ball");
  await game.tap("Spin");
  await game.untilVisible("FeaturePopup/text=GEM BONUS", { within: 25 });
  const y = async (name) => (await game.node(name)).position.y;
  await game.until(async () => (await y("Board/Slot")) !== 0, { within: 15, every: 0 });
  const sinking = game.time;
  assert.equal((await game.node("Logo")).alpha, 1, "the logo waits for the reels");
  await game.until(async () => (await game.node("Logo")).alpha < 1, { within: 1, every: 0 });
  near(game.time - sinking, 0.6, 0.04);
  assert.equal(await game.visible("GemBoard"), false, "the board waits for the logo");
  await game.untilVisible("GemBoard", { within: 1, every: 0 });
  near(game.time - sinking, 1, 0.04);
  const from = await y("GemBoard");
  await game.step(0.3);
  // Easing out, the board has come seven eighths of its way half way.
  near((await y("GemBoard")) / from, 1 / 8, 0.05);
  await game.until(async () => (await y("GemBoard")) === 0, { within: 1, every: 0 });
  near(game.time - sinking, 1.6, 0.04);
});

test("details: a free spin's count past its total shows 0 played; one without its block ends the free spins with its error", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  await game.tap("Spin");
  await game.untilTappable("Spin", { within: 40 });
  let spins = 0;
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      spins++;
      if (spins === 1) payload.freeSpins.spinsRemaining = payload.freeSpins.totalSpins + 2;
      if (spins === 2) delete payload.freeSpins;
    },
  });
  await game.tap("Spin");
  await game.until(() => spins === 1, { within: 5 });
  await game.until(async () => (await glyphs(game, "Counter/Played")) === "0", { within: 2, every: 0 });
  assert.equal(await glyphs(game, "Counter/Total"), "10");
  await game.untilVisible("TotalWin", { within: 40 });
  assert.equal(spins, 2);
  assert.ok(
    game.log.some(
      ({ text }) => text === "[GameManager] A free spin's result carried no freeSpins block — ending the round.",
    ),
    "the error is logged",
  );
  game.takeFaults();
  await game.untilTappable("Spin", { within: 4 });
  await game.tap("Spin");
  await game.rest();
});

test("details: a second tap on the bells, once one is picked, changes nothing", async (t) => {
  const game = await open(t);
  game.server.force("bell");
  await game.tap("Spin");
  await game.untilTappable("BellPick/Bell[2]", { within: 30 });
  await game.tap("BellPick/Bell[2]");
  await game.frames(2);
  const revealed = async () =>
    Promise.all([1, 7, 13].map(async (cell) => (await game.node(`Revealed${cell}/Value`)).scale.x));
  const first = await revealed();
  assert.deepEqual([...first].sort(), [1, 1, 1.5]);
  // The other bells take no second pick: none is left to tap, and the values stand.
  assert.equal(await game.tappable("BellPick/Bell"), false);
  await game.step(0.5);
  assert.deepEqual(await revealed(), first);
  await game.rest();
  await game.checkBalance();
});

test("details: 1.5 s after the gem board stands three to five gems glare at once, each left on the glare's first frame, and again every 1.5 s", async (t) => {
  const game = await open(t);
  game.server.force("ball");
  await game.tap("Spin");
  await game.untilVisible("GemBoard", { within: 30 });
  await game.until(async () => (await game.node("GemBoard")).position.y === 0, { within: 2, every: 0 });
  const gems = () => game.nodes("GemBoard/Gem/Picture");
  const glaring = async () => (await gems()).flatMap(({ frame }, index) => (frame >= 0 ? [index] : []));
  assert.deepEqual(await glaring(), []);
  near(await game.timeUntil(async () => (await glaring()).length > 0, { every: 0, within: 3 }), 1.5, 0.05);
  const first = await glaring();
  assert.ok(first.length >= 3 && first.length <= 5, `${first.length} gems glare`);
  // The glare's first frame is the gem as it rests: unlit, at its own size.
  await game.step(1);
  const after = await gems();
  for (const index of first) {
    const { frame, pose, tint } = after[index];
    assert.ok(
      frame <= 0 && !pose && tint === "#ffffffff",
      `gem ${index} after its glare: ${frame} ${JSON.stringify(pose)}`,
    );
  }
  const moving = async () => (await gems()).some(({ frame }) => frame > 0);
  near(await game.timeUntil(moving, { every: 0, within: 3 }), 0.5, 0.1);
  await game.tap("GemBoard/Gem[0]");
  await game.rest({ within: 120 });
});

test("details: the bell's total counts evenly from 0 over 2 s and stands at the whole prize", async (t) => {
  const game = await open(t);
  game.server.force("bell");
  await game.tap("Spin");
  await game.untilTappable("BellPick/Bell[0]", { within: 20, every: 0.1 });
  await game.tap("BellPick/Bell[0]");
  await game.untilVisible("TotalWin", { within: 5, every: 0 });
  const total = async () => Number((await glyphs(game, "TotalWin/Amount")).replaceAll(",", ""));
  assert.equal(await total(), 0);
  const samples = [];
  for (const wait of [0.5, 0.5, 0.5, 0.5, 0.5]) {
    await game.step(wait);
    samples.push(await total());
  }
  const whole = samples.at(-1);
  assert.ok(whole > 0);
  for (const [index, value] of samples.slice(0, 3).entries()) near(value / whole, (index + 1) / 4, 0.04);
  await game.rest();
});

test("details: the symbol card tells the template's sentence for the wild and for each scatter, and the pays of the rest", async (t) => {
  // Symbol 0 pays nothing for four of a kind.
  const edit = (init) => (init.uiData.paylines.symbols[0].multiplier[1] = 0);
  const game = await launch(t, "SL_LOFA", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit, times: 1 });
    },
  });
  game.server.force("loss");
  // The wild, the anchor, the gem, the bell and the first paying symbol along the top row.
  game.server.fault("SPIN", { edit: (answer) => (answer.matrix[0] = ["6", "7", "8", "9", "0"]), times: 1 });
  await game.tap("Spin");
  await game.rest();
  const cards = [];
  for (let reel = 0; reel < 5; reel++) {
    await game.tap(`Reel${reel}/Row0`);
    await game.frames(1);
    cards.push(await game.text("SymbolInfoCard"));
  }
  const scatter = "3 or more Bonus symbols trigger Free Games.";
  assert.deepEqual(cards, [
    "Substitutes for other symbols to complete winning combinations.",
    scatter,
    scatter,
    scatter,
    "X5   7.5\nX4   0\nX3   0.5",
  ]);
});

test("details: pays sent from the shortest count lose their zeros, and a sixth pay on five reels is told of and left out", async (t) => {
  const edit = (init) => {
    const [first, second] = init.uiData.paylines.symbols;
    first.multiplier = [0, 0, 5, 10, 50];
    second.multiplier = [99, 0, 0, 5, 10, 50];
  };
  const game = await launch(t, "SL_LOFA", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit, times: 1 });
    },
  });
  game.server.force("loss");
  game.server.fault("SPIN", { edit: (answer) => (answer.matrix[0] = ["0", "1", "2", "3", "4"]), times: 1 });
  await game.tap("Spin");
  await game.rest();
  const cards = [];
  for (const reel of [0, 1]) {
    await game.tap(`Reel${reel}/Row0`);
    await game.frames(1);
    cards.push(await game.text("SymbolInfoCard"));
  }
  assert.match(cards[0], /^X5 {3}[\d.]+\nX4 {3}[\d.]+\nX3 {3}[\d.]+$/);
  const [five, four, three] = cards[0].split("\n").map((row) => Number(row.split(/ +/)[1]));
  assert.deepEqual([five / three, four / three], [10, 2]);
  assert.equal(cards[1], cards[0]);
  const told = game.log.filter(({ text }) => text.includes("payouts for"));
  assert.deepEqual(
    told.map(({ level, text }) => [level, text]),
    [["error", "[InitDataConverter] Symbol id 1 sends 6 payouts for 5 reels — the extra short counts are ignored."]],
  );
});

test("the first missed pong already shows the reconnection popup as 1 / 5, and the fifth ends the link", async (t) => {
  const game = await open(t);
  await game.step(3);
  game.server.fault("game:ping", { silence: true });
  // The ping in flight goes unanswered, and the next turn of the loop counts it.
  const first = await game.timeUntil(() => game.visible("ReconnectPopup"), { within: 5, every: 0 });
  assert.ok(first <= 4, `the first miss showed after ${first} s`);
  assert.equal(await game.text("ReconnectPopup/text=1 / 5"), "1 / 5");
  // A ping every 2 s: the fifth miss comes four turns later.
  near(await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 12, every: 0 }), 8, 0.1);
  assert.ok(
    game.log.some(({ level, text }) => level === "warning" && text === "[SocketIO] Max pongs missed - disconnecting"),
  );
});

test("effects kept off leave the tension of held reels silent, and the music plays on", async (t) => {
  const dataDir = t.temporaryFolder();
  writeFileSync(path.join(dataDir, "preferences.json"), JSON.stringify({ audio_sfx_enabled: 0 }));
  const game = await launch(t, "SL_LOFA", { dataDir, before: (server) => (server.balance = 100) });
  await spinTwoBells(game);
  assert.deepEqual(
    game.sounds.map(({ clip }) => clip),
    [],
  );
  assert.deepEqual(
    (await game.playing()).map(({ clip, volume }) => [clip, volume]),
    [["music", 0.5]],
  );
  await game.rest();
});

test("details: a collect pick breaks its gem to the same sound as any, shows the collect bag and leaves the total as it stood", async (t) => {
  const game = await open(t);
  await enterGems(game, [
    { pickIndex: 0, multiplier: 2, isEnd: false, isCollect: false },
    { pickIndex: 1, multiplier: 5, isEnd: false, isCollect: true },
    { pickIndex: 2, multiplier: 3, isEnd: true, isCollect: false },
  ]);
  const shown = [];
  for (const index of [0, 1, 2]) {
    await game.untilTappable(`GemBoard/Gem[${index}]`, { within: 10 });
    const from = game.sounds.length;
    await game.tap(`GemBoard/Gem[${index}]`);
    await game.step(1);
    const heard = game.sounds.slice(from).map(({ clip }) => clip);
    shown.push([
      (await game.visible(`GemBoard/Gem[${index}]/Collect`)) ? "bag" : await game.text(`GemBoard/Gem[${index}]/Value`),
      await game.text("GemBoard/Total"),
      heard.filter((clip) => ["reveal", "pop", "coin"].includes(clip)),
    ]);
  }
  assert.deepEqual(shown, [
    ["x2", "x2", ["reveal"]],
    ["bag", "x2", ["reveal"]],
    ["x3", "x5", ["reveal"]],
  ]);
  await game.rest();
});

test("details: a pong shows the round trip as whole milliseconds followed by ms", async (t) => {
  const game = await open(t);
  await game.step(5);
  assert.match(await game.text("Ping"), /^\d+ ms$/);
});

test("details: a picked gem breaks over 0.5 s, and the next pick is offered 0.3 s after", async (t) => {
  const game = await open(t);
  await enterGems(game, [
    { pickIndex: 0, multiplier: 2, isEnd: false, isCollect: false },
    { pickIndex: 1, multiplier: 3, isEnd: true, isCollect: false },
  ]);
  await game.untilTappable("GemBoard/Gem[0]", { within: 10 });
  await game.tap("GemBoard/Gem[0]");
  near(await game.timeUntil(async () => !(await game.visible("GemBoard/Gem[0]/Picture")), { every: 0 }), 0.5, 0.05);
  near(await game.timeUntil(() => game.tappable("GemBoard/Gem[1]"), { every: 0, within: 3 }), 0.3, 0.05);
  await game.tap("GemBoard/Gem[1]");
  await game.untilTappable("Spin", { within: 10 });
  await game.tap("Spin");
  await game.rest();
});

test("details: picks that run out without one marked as the end are warned of, and the bonus ends after the last", async (t) => {
  const game = await open(t);
  await enterGems(game, [
    { pickIndex: 0, multiplier: 2, isEnd: false, isCollect: false },
    { pickIndex: 1, multiplier: 3, isEnd: false, isCollect: false },
  ]);
  for (const index of [0, 1]) {
    await game.untilTappable(`GemBoard/Gem[${index}]`, { within: 10 });
    await game.tap(`GemBoard/Gem[${index}]`);
  }
  await game.untilVisible("TotalWin", { within: 5 });
  assert.equal(await game.text("GemBoard/Total"), "x5");
  assert.equal(await game.tappable("GemBoard/Gem[2]"), false);
  assert.ok(
    game.log.some(
      ({ level, text }) =>
        level === "warning" &&
        text === "[GameManager] Ball Gale Pick: the picks ran out without one marked isEnd — ending here.",
    ),
  );
  await game.untilTappable("Spin", { within: 10 });
  await game.tap("Spin");
  await game.rest();
});

test("details: a second word of lost focus while away counts the minute from itself", async (t) => {
  const game = await open(t);
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(30);
  await game.member("UIManager", "OnFocusChanged", "0");
  near(await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 70, every: 0.25 }), 60, 0.3);
});

test("details: the bell pick is silent from the tap on a bell through its reveal, until the total counts", async (t) => {
  const game = await open(t);
  game.server.force("bell");
  await game.tap("Spin");
  await game.untilTappable("BellPick/Bell[0]", { within: 30, every: 0 });
  const mark = game.sounds.length;
  await game.tap("BellPick/Bell[0]");
  await game.untilVisible("TotalWin", { within: 5, every: 0 });
  await game.frames(1);
  assert.deepEqual(
    game.sounds
      .slice(mark)
      .map(({ clip }) => clip)
      .filter((clip) => clip !== "count"),
    [],
  );
  await game.rest();
});

test("details: a gem's pick sounds its break alone, and the glares between picks are silent", async (t) => {
  const game = await open(t);
  await enterGems(game, [
    { pickIndex: 0, multiplier: 2, isEnd: false, isCollect: false },
    { pickIndex: 1, multiplier: 3, isEnd: true, isCollect: false },
  ]);
  await game.untilTappable("GemBoard/Gem[0]", { within: 10 });
  const mark = game.sounds.length;
  await game.step(3.2);
  await game.tap("GemBoard/Gem[0]");
  await game.untilTappable("GemBoard/Gem[1]", { within: 3 });
  assert.deepEqual(
    game.sounds.slice(mark).map(({ clip }) => clip),
    ["reveal"],
  );
  await game.tap("GemBoard/Gem[1]");
  await game.untilTappable("Spin", { within: 10 });
  await game.tap("Spin");
  await game.rest();
});

test("details: an answer without the player's balance lands on the balance the spin left plus the grand total", async (t) => {
  const game = await open(t);
  game.server.force("lines");
  let grand = 0;
  game.server.fault("SPIN", {
    edit: (answer) => {
      delete answer.player;
      grand = answer.payload.grandTotalWin = answer.payload.winAmount + 2.5;
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.frames(2);
  const staked = Number((await balance(game)).split(": ")[1]);
  await game.rest();
  assert.equal(await balance(game), `BALANCE : ${(staked + grand).toFixed(2)}`);
});

test("details: a server that never takes the connection is given up 3 s after the hand-off, with the error popup", async (t) => {
  const game = await launch(t, "SL_LOFA", {
    ready: false,
    before: (server) => server.fault("connect /playground", { silence: true, times: 1 }),
  });
  await game.untilVisible("ErrorPopup", { within: 10, every: 0.05 });
  const at = (words) => game.log.find(({ text }) => text.includes(words))?.time;
  near(at("Connection timed out") - at("New or updated auth token received"), 3, 0.1);
});

test("a free-spins trigger boxes every anchor on the board, one off the trigger reels too, for 1.5 s before its award", async (t) => {
  const game = await open(t);
  let anchors;
  game.server.force("trigger");
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix[2][1] = "7";
      anchors = answer.matrix
        .flatMap((row, r) => row.map((id, c) => (id === "7" ? r * 5 + c : -1)))
        .filter((cell) => cell >= 0);
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.until(() => anchors && game.visible("WinBoxes/Box11"), { within: 25, every: 0 });
  const boxed = [];
  for (let cell = 0; cell < 15; cell++) if (await game.visible(`WinBoxes/Box${cell}`)) boxed.push(cell);
  assert.deepEqual(boxed, anchors);
  near(await game.timeUntil(() => game.visible("FeaturePopup/text=CONGRATULATIONS"), { every: 0 }), 1.5, 0.1);
});

test("details: an init without bet levels, missing or empty, is logged once as such", async (t) => {
  const told = "[InitDataConverter] Init carried no bet levels — the bet controls will do nothing.";
  for (const [label, edit, count] of [
    ["missing", (init) => delete init.gameData.bets, 1],
    ["empty", (init) => (init.gameData.bets = []), 1],
    ["one level", (init) => (init.gameData.bets = [0.5]), 0],
  ]) {
    const game = await launch(t, "SL_LOFA", {
      ready: false,
      before: (server) => {
        server.balance = 100;
        server.fault("game:init", { edit, times: 1 });
      },
    });
    await game.step(1);
    assert.equal(game.log.filter(({ text }) => text === told).length, count, label);
    game.takeFaults();
    await game.close();
  }
});

test("details: a last pick made while gems glare stops their glare, and no gem glares again while the board glows", async (t) => {
  const game = await open(t);
  await enterGems(game, [{ pickIndex: 0, multiplier: 2, isEnd: true, isCollect: false }]);
  await game.untilTappable("GemBoard/Gem[0]", { within: 10 });
  await game.until(async () => (await game.member("BallGalePickView", "GlaringGems")) > 0, { within: 3, every: 0 });
  await game.tap("GemBoard/Gem[0]");
  await game.untilVisible("GemBoard/Glow", { within: 3, every: 0 });
  const glaring = [];
  for (let look = 0; look < 20; look++, await game.step(0.2)) {
    if (!(await game.visible("GemBoard"))) break;
    glaring.push(await game.member("BallGalePickView", "GlaringGems"));
  }
  assert.ok(glaring.length >= 5, `the board stood for ${glaring.length} looks`);
  assert.deepEqual(
    glaring.filter((count) => count > 0),
    [],
  );
  await game.rest({ within: 120 });
});

test("details: a spin asks by the index of its bet alone, and each jackpot plate by its tier, once a second", async (t) => {
  const game = await open(t);
  await game.tapThrough("BetPlus", "BetPlus");
  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(2);
  assert.deepEqual(game.server.requests.at(-1), { type: "SPIN", payload: { betIndex: 2 } });
  await game.rest();
  const asked = game.server.requests.length;
  for (const tier of ["grand", "major", "minor", "mini"]) {
    await game.tap(`Jackpots/${tier}`);
    await game.step(0.5);
    await game.tap(`Jackpots/${tier}`);
    await game.step(0.6);
  }
  await game.frames(2);
  assert.deepEqual(
    game.server.requests.slice(asked),
    ["grand", "major", "minor", "mini"].map((tier) => ({ type: "JACKPOT_OPEN", payload: { tier } })),
  );
  assert.ok(
    game.log.some(
      ({ text }) => text === '[SocketIO] Jackpot Open request: {"type":"JACKPOT_OPEN","payload":{"tier":"mini"}}',
    ),
  );
});

const spinsAsked = (game) => game.server.requests.filter(({ type }) => type === "SPIN").length;

/** Plays a bell pick under autoplay of `rounds` up to the end of its total; gives the spins asked before the pick. */
async function bellUnderAutoPlay(game, rounds) {
  game.server.force("bell");
  await startAutoPlay(game, rounds);
  await game.untilTappable("BellPick/Bell[0]", { within: 25, every: 0.1 });
  const before = spinsAsked(game);
  await game.tap("BellPick/Bell[0]");
  await game.untilVisible("TotalWin", { within: 5 });
  await game.untilHidden("TotalWin", { within: 10, every: 0 });
  return before;
}

test("details: endless autoplay that a bell puts aside comes back endless at once, its bet still shut", async (t) => {
  const game = await open(t);
  const before = await bellUnderAutoPlay(game, "Endless");
  near(await game.timeUntil(() => spinsAsked(game) > before, { within: 2, every: 0 }), 0, 0.1);
  assert.equal(await game.text("AutoStop/Remaining"), "∞");
  assert.equal(await game.tappable("BetPlus"), false);
  assert.equal(await game.tappable("BetMinus"), false);
});

test("details: autoplay that a bell leaves short of the stake does not come back, and tells the balance is too low", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", {
    edit: ({ payload, player }) => {
      payload.sandbellPickBonus.winInCash = 0.01;
      payload.grandTotalWin = payload.winAmount + 0.01;
      player.balance = 0.5;
    },
    times: 1,
  });
  const before = await bellUnderAutoPlay(game, 10);
  await game.untilVisible("ErrorPopup", { within: 3 });
  assert.equal(await game.text("ErrorPopup"), "Information Insufficient balance. Please add funds to continue. OKAY");
  await game.step(3);
  assert.equal(spinsAsked(game), before);
  assert.equal(await game.visible("AutoStop"), false);
});

/** Plays the free spins that are offered to their total's take, and gives the spins asked by then. */
async function takeFreeSpins(game) {
  await game.untilTappable("Spin", { within: 12 });
  assert.equal(await game.visible("AutoStop"), false, "the start waits for its press under autoplay too");
  await game.tap("Spin");
  await game.untilVisible("TotalWin", { within: 200 });
  await game.untilTappable("Spin", { within: 4 });
  const played = spinsAsked(game);
  await game.tap("Spin");
  return played;
}

test("details: autoplay that free spins put aside, alone or after both picks, comes back as their total is taken, the round that won them counted", async (t) => {
  for (const outcome of ["trigger", "bell + ball + free spins"]) {
    const game = await open(t);
    game.server.force(outcome);
    await startAutoPlay(game, 10);
    if (outcome !== "trigger") {
      await game.untilTappable("BellPick/Bell[0]", { within: 25, every: 0.1 });
      await game.tap("BellPick/Bell[0]");
      await game.untilVisible("FeaturePopup/text=GEM BONUS", { within: 25 });
      await pickGemsToTheTotal(game);
      await game.untilTappable("Spin", { within: 5 });
      await game.tap("Spin");
    }
    await game.untilVisible("FeaturePopup/text=CONGRATULATIONS", { within: 25 });
    const played = await takeFreeSpins(game);
    await game.until(() => spinsAsked(game) > played, { within: 3, every: 0 });
    assert.equal(await game.text("AutoStop/Remaining"), "9", outcome);
  }
});

test("details: in free spins the win readout keeps their total through the next spin", async (t) => {
  const game = await open(t);
  await offerFreeSpins(game);
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.freeSpins.totalWinCash = 3), times: 1 });
  const first = spinsAsked(game);
  await game.tap("Spin");
  await game.until(() => spinsAsked(game) > first + 1, { within: 30, every: 0 });
  await game.frames(3);
  assert.equal(await game.text("WinReadout/Won/Win"), "3.00");
});

test("details: a stop pressed in a free spin makes its near-miss respin quick, 0.3 s", async (t) => {
  const game = await open(t);
  await offerFreeSpins(game);
  const respin = {};
  game.server.fault("SPIN", {
    edit: (answer) => {
      respin.matrix = answer.matrix;
      const originalMatrix = answer.matrix.map((row) => [...row]);
      for (const row of originalMatrix) row[4] = row[4] === "3" ? "4" : "3";
      answer.payload.nearMissRespin = { triggered: true, reelIndex: 4, originalMatrix, featureName: "ballPickem" };
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.step(0.2);
  await game.tap("Stop");
  await game.untilVisible("FeaturePopup/text=MYSTERY RESPIN", { within: 10 });
  await game.untilHidden("FeaturePopup", { within: 5, every: 0 });
  near(await game.timeUntil(() => respunOnto(game, respin), { within: 5, every: 0 }), 0.3, 0.1);
  await game.rest();
});

test("details: a result whose id has a blank after its colon is passed over unlogged; the same without it lands", async (t) => {
  const game = await open(t);
  const received = (from) => game.log.slice(from).filter(({ text }) => text.startsWith("[SocketIO] Result received: "));
  await spacedResultIdPassedOver(
    game,
    {
      success: true,
      matrix: [
        ["1", "2", "3", "4", "5"],
        ["5", "6", "7", "8", "1"],
        ["2", "3", "4", "5", "6"],
      ],
      payload: { winAmount: 0, lineWins: [], grandTotalWin: 0 },
      player: { balance: 98 },
    },
    {
      ignored: async (mark) => assert.deepEqual(received(mark), []),
      taken: async () => assert.equal(received(0).length, 1),
    },
  );
});

test("a win line pays the first symbol of its symbolIds that is not the wild, or the wild when all are", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  const row = (row) => [0, 1, 2].map((col) => ({ row, col }));
  const line = (lineIndex, cells, symbolIds) => ({
    lineIndex,
    matchedPositions: cells,
    ...(symbolIds && { symbolIds }),
    matchLength: 3,
    lineMultiplier: 1,
    winInCash: 1,
  });
  game.server.fault("SPIN", {
    edit: ({ payload, matrix }) => {
      matrix[0] = ["6", "6", "6", "0", "1"];
      matrix[1] = ["6", "6", "3", "0", "1"];
      matrix[2] = ["4", "2", "2", "0", "1"];
      // The third line's first cell shows a 4 while the line sends its 2s.
      payload.lineWins = [
        line(1, row(1), [6, 6, 3]),
        line(2, row(0), [6, 6, 6]),
        line(3, row(2), [2, 2, 2]),
        line(4, row(2)),
        line(5, row(2), []),
      ];
    },
    times: 1,
  });
  await game.tap("Spin");
  const symbols = () => game.member("GameManager", "WinLineSymbols");
  await game.until(async () => (await symbols()) !== "", { within: 10 });
  assert.equal(await symbols(), "3,6,2,-1,-1");
});

test("details: a win on a faulty line whose middle row is off the board shows no amount nor its payline, and says so", async (t) => {
  const game = await launch(t, "SL_LOFA", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: (init) => void (init.gameData.lines[3] = [0, 1, 5, 1, 0]), times: 1 });
    },
  });
  game.server.force("lines");
  game.server.fault("SPIN", {
    edit: ({ payload }) => void (payload.lineWins = payload.lineWins.slice(0, 1).map((w) => ({ ...w, lineIndex: 3 }))),
    times: 1,
  });
  await game.tap("Spin");
  await game.until(async () => game.log.some(({ text }) => text.startsWith("[SlotView] Win line row")), { within: 40 });
  assert.ok(
    game.log.some(
      ({ level, text }) =>
        level === "warning" &&
        text === "[SlotView] Win line row 5 is outside winLineAmounts (3 entries) — no amount shown.",
    ),
  );
  for (const row of [0, 1, 2]) assert.equal(await game.visible(`WinAmounts/Amount${row}`), false, `row ${row}`);
  // The line has no path on the board, so none is drawn through a row beside it; its cells still show.
  assert.equal(await game.visible("WinAmounts/Payline"), false, "no payline drawn off the board");
  assert.ok(
    (await game.tree("WinBoxes"))[0].children.some((box) => box.visible),
    "the line's cells are boxed",
  );
  game.takeFaults();
});

test("details: a feature's total sounds its count once, not in a loop", async (t) => {
  const game = await open(t);
  game.server.force("bell");
  await game.tap("Spin");
  await game.untilTappable("BellPick/Bell[0]", { within: 30, every: 0.1 });
  await game.tap("BellPick/Bell[0]");
  await game.untilVisible("TotalWin", { within: 3, every: 0 });
  await game.frames(2);
  const count = (await game.playing()).find(({ clip }) => clip === "count");
  assert.ok(count, JSON.stringify(await game.playing()));
  assert.equal(count.loop, false);
});

test("details: the take of the free spins' total fades it while the counter and the logo crossfade, from the press", async (t) => {
  const game = await open(t);
  await offerFreeSpins(game);
  await game.tap("Spin");
  await game.untilVisible("TotalWin", { within: 200 });
  await game.untilTappable("Spin", { within: 4 });
  await game.tap("Spin");
  await game.step(0.3);
  assert.equal(await game.visible("Logo"), true, "the logo comes back from the press");
  near((await game.node("Logo")).alpha, 0.5, 0.15);
  near((await game.node("Counter")).alpha, 0.5, 0.15);
  await game.rest();
});

test("details: behind the film the win readout takes the free spins' win as the trigger's block gives it", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  game.server.fault("SPIN", { edit: ({ payload }) => void (payload.freeSpins.totalWinCash = 3), times: 1 });
  await game.tap("Spin");
  await game.untilVisible("Film", { within: 25 });
  await game.untilVisible("Counter", { within: 2 });
  await game.untilTappable("Spin", { within: 3 });
  assert.equal(await game.text("WinReadout/Won/Win"), "3.00");
});

test("details: the anchors' boxes play on past the film until the first free spin", async (t) => {
  const game = await open(t);
  let matrix;
  game.server.force("trigger");
  game.server.fault("SPIN", { edit: (answer) => void (matrix = answer.matrix), times: 1 });
  await game.tap("Spin");
  await game.untilVisible("Film", { within: 25 });
  await game.untilTappable("Spin", { within: 4 });
  const drums = [];
  matrix.forEach((row, r) => row.forEach((id, c) => id === "7" && drums.push(r * 5 + c)));
  for (const cell of drums) assert.equal(await game.visible(`WinBoxes/Box${cell}`), true, `box ${cell}`);
});

test("details: the bells' boxes play on through the reveal and the total", async (t) => {
  const game = await open(t);
  game.server.force("bell");
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      const bell = payload.sandbellPickBonus;
      bell.pickedPosition = { row: 0, col: 1, multiplier: 4 };
      bell.unpickedPositions = [{ row: 1, col: 2, multiplier: 2 }];
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilTappable("BellPick/Bell[0]", { within: 30, every: 0.1 });
  await game.tap("BellPick/Bell[0]");
  await game.frames(2);
  for (const cell of [1, 7]) assert.equal(await game.visible(`WinBoxes/Box${cell}`), true, `box ${cell} at the reveal`);
  await game.untilVisible("TotalWin", { within: 3 });
  for (const cell of [1, 7]) assert.equal(await game.visible(`WinBoxes/Box${cell}`), true, `box ${cell} at the total`);
});

test("details: the gems' cells keep their boxes as the reels sink under the gem board", async (t) => {
  const game = await open(t);
  let matrix;
  game.server.force("ball");
  game.server.fault("SPIN", { edit: (answer) => void (matrix = answer.matrix), times: 1 });
  await game.tap("Spin");
  await game.untilVisible("FeaturePopup/text=GEM BONUS", { within: 25 });
  await game.until(async () => (await game.node("Board/Slot")).position.y !== 0, { within: 15, every: 0 });
  const gems = [];
  matrix.forEach((row, r) => row.forEach((id, c) => id === "8" && gems.push(r * 5 + c)));
  assert.ok(gems.length > 0);
  for (const cell of gems) assert.equal(await game.visible(`WinBoxes/Box${cell}`), true, `box ${cell}`);
});

test("details: the mystery respin's message stands 1.5 s and fades 0.4 s before the respin is offered", async (t) => {
  const game = await open(t);
  forceRespin(game);
  await game.tap("Spin");
  await game.untilVisible("FeaturePopup/text=MYSTERY RESPIN", { within: 25, every: 0 });
  near(await game.timeUntil(async () => !(await game.visible("FeaturePopup")), { every: 0.02 }), 1.9, 0.06);
  await game.untilTappable("Spin", { within: 1 });
});

test("details: the gem prize reaches the balance once the board has sunk, the logo come back and the reels risen", async (t) => {
  const game = await open(t);
  await enterGems(game, [{ pickIndex: 0, multiplier: 2, isEnd: true, isCollect: false }]);
  await pickGemsToTheTotal(game);
  await game.untilTappable("Spin", { within: 4 });
  const before = await balance(game);
  await game.tap("Spin");
  await game.untilHidden("TotalWin", { within: 2, every: 0 });
  const hidden = game.time;
  await game.until(async () => (await balance(game)) !== before, { within: 4, every: 0.02 });
  near(game.time - hidden, 1.6, 0.1);
});

test("details: a bell pick whose picked bell lies off the board offers the others, and the one tapped shows the prize", async (t) => {
  const game = await open(t);
  game.server.force("bell");
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      const bell = payload.sandbellPickBonus;
      bell.pickedPosition = { row: 5, col: 1, multiplier: 4 };
      bell.unpickedPositions = [
        { row: 1, col: 2, multiplier: 2 },
        { row: 2, col: 3, multiplier: 1 },
      ];
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilTappable("BellPick/Bell[1]", { within: 30, every: 0.1 });
  assert.equal((await game.nodes("BellPick/Bell")).length, 2);
  await game.tap("BellPick/Bell[1]");
  await game.frames(2);
  assert.equal(await game.text("Revealed13/Value"), "x4");
  assert.equal(await game.text("Revealed7/Value"), "x2");
  game.takeFaults();
});

test("details: a result's cell that is not a number, or is missing, is logged and shows symbol 0", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix[1][2] = "x";
      answer.matrix[2].length = 4;
    },
    times: 1,
  });
  const from = game.log.length;
  await game.tap("Spin");
  await game.frames(2);
  await untilLanded(game);
  const errors = game.log
    .slice(from)
    .filter(({ level }) => level === "error")
    .map(({ text }) => text);
  assert.deepEqual(errors, [
    "[InitDataConverter] Could not parse symbol at row 1, col 2.",
    "[InitDataConverter] matrix has no cell at row 2, col 4.",
  ]);
  assert.equal((await reel(game, 2))[1], "0");
  assert.equal((await reel(game, 4))[2], "0");
  game.takeFaults();
});

test("details: lines that pay nothing show the spin's whole win as their total over the reels", async (t) => {
  const game = await open(t);
  game.server.force("lines");
  let grand;
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      for (const line of payload.lineWins) line.winInCash = 0;
      grand = payload.grandTotalWin;
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilVisible("WinTotal/Sum", { within: 20 });
  assert.ok(grand > 0);
  assert.equal(await glyphs(game, "WinTotal/Sum"), grand.toFixed(2));
});
