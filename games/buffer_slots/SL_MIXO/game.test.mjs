import {
  checkMalformedSizes,
  checkSoundPanelClosesThrough,
  checkHandOffAndSpinLog,
  renewedLinkLine,
  startAutoPlay,
  checkNoPortraitLayout,
} from "../../../kit/slot_client/player.mjs";
import {
  checkLeastTimeKept,
  checkMenuShutThrough,
  checkSceneryClearOfFrame,
  checkSpinButtonKeptThrough,
  checkSpinStartHeardAsItsLoop,
  checkWalkHeldUnderBigWin,
  heardAtPress,
  checkInitNeverComes,
} from "../../../kit/buffer_reels/scenarios.mjs";
import { payLines } from "../../../server/rules/index.mjs";
import {
  answerOverPushes,
  goesOnAfterARefusedFreeSpin,
  spacedResultIdPassedOver,
  spinsToItsLoop,
} from "../../../kit/slot_client/scenarios.mjs";
import { LANDSCAPE, ODD_WINDOWS, PORTRAIT, assert, launch, test } from "../../../tests/support/game.mjs";
import { sceneryPlaces } from "./art.mjs";
import { writeFileSync } from "node:fs";
import path from "node:path";

const near = (actual, expected, slack = 0.1) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
/** A node's colour as red, green, blue and alpha from 0 to 1. */
const rgba = async (game, target) => {
  const { color } = await game.node(target);
  const [r, g, b, a] = color
    .slice(1)
    .match(/../g)
    .map((pair) => parseInt(pair, 16) / 255);
  return { r, g, b, a };
};
const glyphs = async (game, target) => {
  const { text } = await game.node(target);
  return text.replace(/<sprite=(\d+)>/g, (_, index) => "0123456789.,"[Number(index)]);
};

async function open(t, balance = 100) {
  return launch(t, "SL_MIXO", { before: (server) => (server.balance = balance) });
}

/** A trigger of ten free spins that trigger nothing, played up to the press that starts them. */
async function offerFreeSpins(game) {
  game.server.force("trigger");
  for (let spin = 0; spin < 10; spin++) game.server.force("no trigger");
  await game.tap("Spin");
  await game.untilTappable("FreeGamesStart", { within: 30 });
}

/** Free games under way played to their total, taken, and a spin after them into a hold-and-spin's start press. */
async function takeFreeGamesIntoHoldAndSpin(game) {
  await game.untilTappable("FreeGamesTake", { within: 300 });
  await game.tap("FreeGamesTake");
  await game.rest();
  game.server.force("hold-and-spin trigger");
  await game.tap("Spin");
  await game.untilTappable("HoldAndSpinStart", { within: 20 });
}

test("the reels turn to their spin loop, and it ends as they land", async (t) => spinsToItsLoop(await open(t)));

test("two gongs so far hold each later reel under the tension, until a third lands", async (t) => {
  const game = await open(t);
  // The reels that show a gong, and how many reels are held for it.
  for (const [gongs, held] of [
    [[0], 0],
    [[0, 1], 3],
    [[0, 1, 2], 1],
    [[0, 3], 1],
    [[1, 4], 0],
  ]) {
    game.sounds.length = 0;
    game.server.force("loss");
    game.server.fault("SPIN", {
      edit: (answer) => {
        answer.matrix = answer.matrix.map((row) => row.map((id) => (id === "1" ? "8" : id)));
        for (const reel of gongs) answer.matrix[0][reel] = "1";
      },
      times: 1,
    });
    await game.tap("Spin");
    await game.rest();
    const stops = game.sounds.filter(({ clip }) => clip === "stop").map(({ time }) => time);
    assert.equal(stops.length, 5, `gongs on ${gongs}`);
    // A held reel lands 2 s after the one before it, the others within a fraction of a second.
    const gaps = stops.slice(1).map((time, index) => time - stops[index]);
    assert.equal(gaps.filter((gap) => gap > 1.5).length, held, `gongs on ${gongs}: gaps ${gaps}`);
    assert.ok(!game.sounds.some(({ clip }) => clip === "tension"), `gongs on ${gongs}: a held reel is silent`);
  }
});

test("a mystery cell lands as the gate, and opens after the last reel onto the result", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix[1][2] = "2";
      answer.matrix[0][0] = "2";
      answer.cellMetadata = { "1:2": "mystery" };
      answer.payload.orbPrizeMap = { "1:2": 2.5, "0:0": 1 };
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.until(async () => (await game.node("Reel2/Row1")).sprite === "symbol/3", { every: 0 });
  assert.equal(await game.visible("Orbs/Orb0"), false);
  await game.untilVisible("Orbs/Orb0");
  assert.equal(await glyphs(game, "Orbs/Orb0"), "1.00");
  assert.equal(await game.visible("Orbs/Orb7"), false);
  await game.untilVisible("Mysteries/Mystery7");
  assert.ok(
    game.sounds.some(({ clip }) => clip === "reveal"),
    "the gate opens with its sound",
  );
  await game.until(async () => !(await game.visible("Mysteries/Mystery7")), { within: 10 });
  assert.equal((await game.node("Reel2/Row1")).sprite, "symbol/2");
  assert.equal(await glyphs(game, "Orbs/Orb7"), "2.50");
  await game.rest();
  await game.checkBalance();
});

/** Whether the board is dimmed. */
const dimmed = (game) => game.visible("WinDim");

/**
 * The next spin lands a mystery gate on the first cell of the top row that shows neither a gong nor an orb, and pays
 * 0.40 on the first line with `pays`, nothing on a line without. Gives the gate's selector.
 */
function dealGate(game, { pays = false } = {}) {
  const gate = {};
  game.server.fault("SPIN", {
    edit: (answer) => {
      const column = answer.matrix[0].findIndex((id) => id !== "1" && id !== "2");
      answer.cellMetadata = { [`0:${column}`]: "mystery" };
      gate.selector = `Mysteries/Mystery${column}`;
      answer.payload.lineWins = pays ? [{ lineIndex: 0, positions: [0, 1, 2], win: 0.4 }] : [];
      if (!pays) return;
      answer.payload.currentWinning = Number((answer.payload.currentWinning + 0.4).toFixed(2));
      game.server.balance = answer.player.balance = Number((answer.player.balance + 0.4).toFixed(2));
    },
    times: 1,
  });
  return gate;
}

/**
 * From the gate's opening until `ends` holds: how long that took, and the stretches without the dim, each written
 * "from-to" in seconds from the opening.
 */
async function undimmedUntil(game, gate, ends, within = 30) {
  await game.until(() => gate.selector && game.visible(gate.selector), { every: 0, within });
  const start = game.time;
  const undimmed = [];
  let from = null;
  const at = () => (game.time - start).toFixed(2);
  while (!(await ends())) {
    const dark = await dimmed(game);
    if (!dark && from === null) from = at();
    if (dark && from !== null) (undimmed.push(`${from}-${at()}`), (from = null));
    assert.ok(game.time - start < within, `not within ${within} s`);
    await game.frames(1);
  }
  if (from !== null) undimmed.push(`${from}-${at()}`);
  return { undimmed, lasted: game.time - start };
}

test("a mystery gate opens under the dim, which the wins keep until a spin that shows none, one that starts the hold-and-spin, a presentation without its walk, or the next spin gives it up", async (t) => {
  const cases = {
    // Nothing to show: the dim goes 0.1 s after the gate.
    "no lines": async (game) => {
      game.server.force("loss");
      const gate = dealGate(game);
      await game.tap("Spin");
      const { undimmed } = await undimmedUntil(game, gate, async () => !(await game.visible(gate.selector)));
      assert.deepEqual(undimmed, []);
      near(await game.timeUntil(async () => !(await dimmed(game)), { every: 0 }), 0.1, 0.03);
      await game.rest();
      assert.equal(await dimmed(game), false);
    },
    // The wins walk under it to their loop, and the next spin's clearing gives it up.
    "lines walked": async (game) => {
      game.server.force("loss");
      const gate = dealGate(game, { pays: true });
      await game.tap("Spin");
      await game.until(() => gate.selector && game.visible(gate.selector), { every: 0, within: 30 });
      await game.screenshot(t.shot("mystery-under-the-dim.png"));
      const ends = async () => {
        for (const row of [0, 1, 2]) if (await game.visible(`WinAmounts/Amount${row}`)) return true;
        return false;
      };
      const { undimmed } = await undimmedUntil(game, gate, ends);
      assert.deepEqual(undimmed, []);
      await game.step(4);
      assert.equal(await dimmed(game), true, "the wins loop under the dim");
      game.server.force("loss");
      await game.tap("Spin");
      assert.equal(await dimmed(game), false, "the spin clears it");
      await game.rest();
    },
    // Autoplay leaves the walk out: the dim goes with the first phase, before the next spin.
    "lines in autoplay": async (game) => {
      for (let round = 0; round < 10; round++) game.server.force("loss");
      const gate = dealGate(game, { pays: true });
      await startAutoPlay(game, 10);
      const { undimmed, lasted } = await undimmedUntil(game, gate, async () => !(await dimmed(game)));
      assert.deepEqual(undimmed, []);
      assert.ok(lasted > 1.5, `the dim held through the first phase, ${lasted} s`);
      assert.equal(game.server.requests.length, 1, "before the next spin");
      await game.tap("AutoStop");
      await game.rest();
    },
    // A free-game award keeps it through to its scatters, which play under it until the free games start.
    "free games with lines": async (game) => {
      game.server.force("trigger");
      const gate = dealGate(game, { pays: true });
      await game.tap("Spin");
      const { undimmed, lasted } = await undimmedUntil(game, gate, () => game.tappable("FreeGamesStart"));
      assert.deepEqual(undimmed, []);
      assert.ok(lasted > 3.5, `held through the scatters, ${lasted} s`);
      assert.equal(game.log.filter(({ text }) => text.startsWith("[PlayTwoPhaseWinLines]")).length, 0, "no wins show");
      assert.equal(await game.visible("WinAnimations"), true, "the scatters still play");
    },
    // Without lines the wins give it up; the scatters dim again.
    "free games without lines": async (game) => {
      game.server.force("trigger");
      dealGate(game);
      await game.tap("Spin");
      await game.untilVisible("WinAnimations", { within: 30, every: 0 });
      await game.step(1);
      assert.equal(await dimmed(game), true, "the scatters play under the dim");
    },
    // The hold-and-spin holds its own dim and gives it up at its end; the reveal's is gone by then.
    "hold-and-spin": async (game) => {
      game.server.force("hold-and-spin trigger");
      for (let respin = 0; respin < 3; respin++) game.server.force("hold-and-spin end");
      dealGate(game);
      await game.tap("Spin");
      await game.untilTappable("HoldAndSpinStart", { within: 20 });
      assert.equal(await dimmed(game), true, "the feature dims the board");
      await game.tap("HoldAndSpinStart");
      await game.untilTappable("HoldAndSpinTake", { within: 60 });
      await game.tap("HoldAndSpinTake");
      await game.untilTappable("Spin", { within: 10 });
      await game.rest();
      assert.equal(await dimmed(game), false);
    },
  };
  const failures = [];
  for (const [name, play] of Object.entries(cases))
    await play(await open(t)).catch((error) => failures.push(`${name}: ${error.message}`));
  assert.deepEqual(failures, []);
});

test("of two prize keys that name one cell, the one the answer gives last holds", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix[0][1] = "2";
      // Both name row 0, column 1; the second sorts before the first.
      answer.payload.orbPrizeMap = { "0:1": 1, "00:1": 2 };
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilVisible("Orbs/Orb1", { within: 10 });
  assert.equal(await glyphs(game, "Orbs/Orb1"), "2.00");
  await game.rest();
});

test("a landed orb pulses towards a warm tint until the next spin, and a held one does not", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix[0][0] = "2";
      answer.payload.orbPrizeMap = { "0:0": 1 };
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilVisible("Orbs/Orb0", { within: 10 });
  // A swing lasts 0.6 s: halfway through it the colour stands between white and the tint.
  await game.step(0.3);
  const mid = await rgba(game, "Reel0/Row0");
  assert.ok(mid.g < 0.98 && mid.g > 0.92 && mid.b < 0.95 && mid.b > 0.75 && mid.r === 1, `${JSON.stringify(mid)}`);
  await game.step(0.3);
  const warm = await rgba(game, "Reel0/Row0");
  assert.ok(Math.abs(warm.g - 0.9) < 0.02 && Math.abs(warm.b - 0.7) < 0.03, `${JSON.stringify(warm)} at the tint`);
  await game.rest();
  await game.tap("Spin");
  await game.frames(2);
  const spun = await rgba(game, "Reel0/Row0");
  assert.deepEqual([spun.r, spun.g, spun.b], [1, 1, 1], "a spin leaves the reels white");
  await game.rest();

  let trigger;
  game.server.force("hold-and-spin trigger");
  game.server.fault("SPIN", { edit: (answer) => (trigger = answer), times: 1 });
  await game.tap("Spin");
  await game.untilTappable("HoldAndSpinStart", { within: 20 });
  await game.step(0.3);
  for (const key of Object.keys(trigger.payload.orbPrizeMap)) {
    const [row, col] = key.split(":").map(Number);
    for (const target of [`Reel${col}/Row${row}`, `Orbs/HeldOrb${row * 5 + col}`]) {
      const held = await rgba(game, target);
      assert.deepEqual([held.r, held.g, held.b], [1, 1, 1], `${target} stands still`);
    }
  }
});

test("winning wilds above one another stack, and the stack stays until the next spin, then fades evenly", async (t) => {
  const game = await open(t);
  game.server.force("stacked wilds");
  await game.tap("Spin");
  await game.untilVisible("WinAnimations/Stack1");
  assert.deepEqual([await game.visible("Reel1/Row0"), await game.visible("Reel1/Row1")], [false, false]);
  // The wild's own picture stretched over the two cells: twice its height, not the rows' pitch and one picture.
  const { size } = await game.node("WinAnimations/Stack1");
  assert.deepEqual(size, { x: size.x, y: 2 * size.x });
  await game.rest();
  await game.step(6);
  assert.equal(await game.visible("WinAnimations/Stack1"), true);
  game.server.force("loss");
  await game.tap("Spin");
  // Over the turning reels, at the same pace from first to last: halfway through its 0.35 s it stands at half.
  const start = game.time;
  await game.step(0.175);
  assert.equal(await game.visible("Stop"), true);
  near((await rgba(game, "WinAnimations/Stack1")).a, 1 - (game.time - start) / 0.35, 0.08);
  await game.step(0.2);
  assert.equal(await game.visible("WinAnimations/Stack1"), false);
});

test("three winning wilds in a reel stack three cells high from the lowest, over the cells above it", async (t) => {
  const game = await open(t);
  const lines = payLines(50);
  const onRow = (row) => lines.findIndex((line) => line.every((each) => each === row));
  game.server.force("stacked wilds");
  game.server.fault("SPIN", {
    edit: (answer) => {
      // The second reel's first two rows are wild; its third is made wild too, each row a line of four.
      answer.matrix[2].splice(0, 4, "4", "0", "4", "4");
      answer.payload.lineWins = [0, 1, 2].map((row) => ({ lineIndex: onRow(row), positions: [0, 1, 2, 3], win: 1 }));
      answer.payload.currentWinning = 3;
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilVisible("WinAnimations/Stack1", { within: 30 });
  const { size, box } = await game.node("WinAnimations/Stack1");
  const bottom = await game.node("Reel1/Row2");
  assert.deepEqual(size, { x: size.x, y: 3 * size.x });
  near(box.y + box.height, bottom.box.y + bottom.box.height, 0.5);
  assert.deepEqual(await Promise.all([0, 1, 2].map((row) => game.visible(`Reel1/Row${row}`))), [false, false, false]);
  await game.rest();
});

test("the first phase sounds a stacked wild once, and a win that the stack alone shows still takes its time", async (t) => {
  const game = await open(t);
  const wilds = () => game.sounds.filter(({ clip }) => clip === "wild").length;
  game.server.force("stacked wilds");
  await game.tap("Spin");
  await game.untilVisible("WinAnimations/Stack1");
  await game.untilHidden("WinTotal/Sum", { within: 30 });
  assert.equal(wilds(), 1);
  await game.rest();

  // Two lines that pay on the second reel's wilds alone: every cell of theirs is the stack's.
  const lines = payLines(50);
  const onRow = (row) => lines.findIndex((line) => line[1] === row);
  game.server.force("stacked wilds");
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      payload.lineWins = [0, 1].map((row) => ({ lineIndex: onRow(row), positions: [1], win: 1 }));
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilVisible("WinTotal/Sum", { every: 0, within: 30 });
  assert.equal(await game.visible("WinAnimations/Stack1"), true);
  assert.equal(await game.visible("WinDim"), true);
  near(await game.timeUntil(async () => !(await game.visible("WinTotal/Sum")), { every: 0 }), 1.55, 0.1);
  assert.equal(wilds(), 2);
});

test("a win of 500 stakes opens the big win, whose amount counts up with its sound, and the stake is the bet on every line", async (t) => {
  const game = await open(t);
  assert.equal(await game.text("Bet/Value"), "1.00");
  game.server.force("500x");
  await game.tap("Spin");
  await game.frames(1);
  assert.equal(await game.text("Balance"), "BALANCE : 99.00");
  assert.deepEqual(game.server.requests.at(-1), { type: "SPIN", payload: { betIndex: 0 } });
  await game.untilVisible("WinAnimations");
  const from = game.sounds.length;
  near(await game.timeUntil(() => game.visible("BigWin")), 1.5);
  await game.frames(1);
  assert.deepEqual(
    game.sounds.slice(from).map(({ clip, loop }) => [clip, loop]),
    [
      ["win-loop", true],
      ["count", false],
    ],
  );
  assert.deepEqual(await heardAtPress(game, "BigWinTake"), ["spin"], "the take sounds as the spin button's action");
  await game.rest();
  await game.checkBalance();
});

test("a big win's card stands alone over the reels, and the walk shows the lines' amounts once it has closed; the win readout takes it under the card", async (t) => {
  const game = await open(t);
  const bigWin = async () => {
    game.server.force("500x");
    await game.tap("Spin");
  };
  await checkWalkHeldUnderBigWin(game, bigWin, { row: 0, amount: "20.00" });
  await game.rest();
  // The win readout takes the win as the wins' first round ends, with the card still up.
  const won = async () => (await game.visible("WinReadout/Won")) && (await game.node("WinReadout/Won/Win")).text;
  await bigWin();
  await game.frames(2);
  await game.until(async () => !(await game.visible("Stop")), { every: 0 });
  assert.notEqual(await won(), "1000.00");
  await game.until(async () => (await won()) === "1000.00", { within: 8, every: 0 });
  assert.ok(await game.visible("BigWin"), "the readout waited for the card to close");
  await game.rest();
});

test("free spins wait for the press, count up, grow by a retrigger, and hand autoplay back", async (t) => {
  const game = await open(t);
  const outcomes = ["loss", "loss", "loss", "trigger", "no trigger", "no trigger", "retrigger"];
  for (const outcome of outcomes.concat(Array(17).fill("no trigger"))) game.server.force(outcome);
  await startAutoPlay(game, 10);
  await game.untilVisible("WinAnimations", { within: 30 });
  // The trigger shows no win cells, only its scatters under the dim, for 3.5 s.
  assert.equal(await game.visible("WinDim"), true);
  await game.untilVisible("PressStart");
  const asked = game.server.requests.length;
  assert.equal(asked, 4);
  await game.untilTappable("FreeGamesStart", { within: 10 });
  await game.step(2);
  assert.equal(game.server.requests.length, asked);
  await game.tap("FreeGamesStart");
  await game.step(0.5);
  const total = Number(await glyphs(game, "Counter/Total"));
  assert.ok(total > 0 && total < 10, `the total counts up: ${total}`);
  near(await game.timeUntil(() => game.server.requests.length > asked, { every: 0.05 }), 1, 0.15);
  assert.equal(await glyphs(game, "Counter/Total"), "10");
  assert.deepEqual(game.server.requests.at(-1), { type: "SPIN", payload: { betIndex: 0 } });

  await game.until(async () => (await glyphs(game, "Counter/Total")) === "11", { within: 60, every: 0.05 });
  assert.equal(await glyphs(game, "Counter/Remaining"), "17");
  await game.until(async () => (await glyphs(game, "Counter/Total")) === "20", { every: 0.05 });
  await game.untilTappable("FreeGamesTake", { within: 300 });
  const win = game.server.session.state.free;
  assert.equal(win, null);
  await game.tap("FreeGamesTake");
  await game.untilVisible("AutoStop");
  assert.equal(await game.text("AutoStop/Remaining"), "6");
});

/** The music heard now, once a change of tune has faded through. */
async function musicHeard(game) {
  await game.step(0.6);
  return (await game.playing())
    .filter(({ clip, loop, volume }) => loop && volume > 0 && clip.endsWith("music"))
    .map(({ clip }) => clip);
}

test("the free games and the hold-and-spin play to the one feature music, each handing the base music back before its end", async (t) => {
  const game = await open(t);
  const music = () => musicHeard(game);
  await game.rest();
  assert.deepEqual(await music(), ["music"], "the base game");
  await offerFreeSpins(game);
  assert.deepEqual(await music(), ["feature-music"], "the free games' prompt");
  await game.tap("FreeGamesStart");
  await game.until(() => game.server.requests.length > 2, { within: 10 });
  assert.deepEqual(await music(), ["feature-music"], "a free game");
  await game.untilVisible("FeatureCompleted", { within: 300 });
  assert.deepEqual(await music(), ["music"], "the free games' end");
  await game.untilTappable("FreeGamesTake", { within: 30 });
  await game.tap("FreeGamesTake");
  await game.rest();
  assert.deepEqual(await music(), ["music"], "after the free games");

  game.server.force("hold-and-spin trigger");
  await game.tap("Spin");
  await game.untilTappable("HoldAndSpinStart", { within: 20 });
  assert.deepEqual(await music(), ["feature-music"], "the hold-and-spin's trigger");
  for (let respin = 0; respin < 3; respin++) game.server.force("hold-and-spin end");
  const asked = game.server.requests.length;
  await game.tap("HoldAndSpinStart");
  await game.until(() => game.server.requests.length > asked, { within: 10 });
  assert.deepEqual(await music(), ["feature-music"], "a respin");
  await game.untilVisible("WinnerBlue", { within: 60, every: 0 });
  assert.deepEqual(await music(), ["music"], "the hold-and-spin's payout");
  await game.untilTappable("HoldAndSpinTake", { within: 60 });
  await game.tap("HoldAndSpinTake");
  await game.rest();
  assert.deepEqual(await music(), ["music"], "after the hold-and-spin");
});

test("a hold-and-spin whose respin a hand-off cut off hands the base music back with the board", async (t) => {
  const game = await open(t);
  game.server.force("hold-and-spin trigger");
  await game.tap("Spin");
  await game.untilTappable("HoldAndSpinStart", { within: 20 });
  game.server.fault("SPIN", { silence: true, times: 1 });
  const asked = game.server.requests.length;
  await game.tap("HoldAndSpinStart");
  await game.until(() => game.server.requests.length > asked, { within: 10 });
  await game.handOffAgain();
  await game.untilTappable("Spin", { within: 10 });
  assert.equal(await game.visible("ErrorPopup"), false);
  assert.deepEqual(await musicHeard(game), ["music"]);
});

test("leaving waits half a second after the link closes, without the loading popup", async (t) => {
  const game = await launch(t, "SL_MIXO", { road: "lobby" });
  await game.back();
  await game.step(0.6);
  await game.tap("QuitPopup/Yes");
  // The popup closes first, and its button acts then.
  await game.timeUntil(() => game.server.world.host.sessions.size === 0);
  near(await game.timeUntil(() => game.send("launching")), 0.5, 0.1);
  assert.equal(await game.visible("LoadingPopup"), false);
  await game.untilLeft();
});

test("a hold-and-spin won with the last coin plays its respins, which take no stake, to its take", async (t) => {
  const game = await open(t, 1);
  game.server.force("hold-and-spin trigger");
  await game.tap("Spin");
  await game.untilTappable("HoldAndSpinStart", { within: 20 });
  await game.tap("HoldAndSpinStart");
  await game.until(() => game.server.requests.length >= 3, { within: 30 });
  assert.equal(await game.visible("ErrorPopup"), false);
  await game.rest();
  assert.equal(await game.visible("ErrorPopup"), false);
  assert.deepEqual(
    new Set(game.server.requests.map(({ payload }) => JSON.stringify(payload))),
    new Set(['{"betIndex":0}']),
  );
  await game.checkBalance();
});

test("a hold-and-spin cell's strip passes its six pictures in 5 x 200 / 6000 s, and lands from a cell above in 0.15 s", async (t) => {
  const game = await open(t);
  game.server.force("hold-and-spin trigger");
  let prizes;
  game.server.fault("SPIN", { edit: (answer) => (prizes = answer.payload.orbPrizeMap), times: 1 });
  await game.tap("Spin");
  await game.untilTappable("HoldAndSpinStart", { within: 20 });
  const held = new Set(
    Object.keys(prizes).map((key) =>
      key
        .split(":")
        .map(Number)
        .reduce((row, col) => row * 5 + col),
    ),
  );
  const cell = [...Array(15).keys()].find((index) => !held.has(index));
  const strip = `HoldCells/Cell${cell}/Strip`;
  const y = async () => (await game.node(strip)).position.y;
  game.server.force("hold-and-spin end");
  await game.tap("HoldAndSpinStart");
  await game.until(async () => (await y()) < 0, { within: 2, every: 0 });
  // Each pass ends with a jump back to the top: time five of them.
  const wraps = [];
  let last = await y();
  while (wraps.length < 6) {
    await game.frames(1);
    const now = await y();
    if (now > last) wraps.push(game.time);
    last = now;
  }
  near((wraps[5] - wraps[0]) / 5, (5 * 200) / 6000, 0.005);
  // The landing starts one cell above and is down in 0.15 s.
  await game.until(async () => (await y()) > 0, { within: 5, every: 0 });
  const from = game.time;
  const above = await y();
  assert.ok(above > 100, `the landing starts at ${above}`);
  near(await game.timeUntil(async () => (await y()) === 0, { every: 0 }), 0.15, 1 / 30);
  assert.ok(game.time - from < 0.2);
  await game.rest({ within: 60 });
});

test("hold-and-spin holds each orb once, carries the prizes in cell order, and puts the trigger's orbs back", async (t) => {
  const game = await open(t);
  let trigger;
  game.server.force("hold-and-spin trigger");
  game.server.fault("SPIN", { edit: (answer) => (trigger = answer), times: 1 });
  await game.tap("Spin");
  await game.untilTappable("HoldAndSpinStart", { within: 20 });
  const cellOf = (key) =>
    key
      .split(":")
      .map(Number)
      .reduce((row, col) => row * 5 + col);
  const prizes = trigger.payload.orbPrizeMap;
  const held = Object.keys(prizes).map(cellOf);
  for (const cell of held) assert.equal(await game.visible(`HoldCells/Cell${cell}/Strip`), false);
  // The board is dressed for the feature: a dulled reel frame before the temple at dusk.
  assert.equal((await game.node("Frame")).color, "#8c8c99ff", "the reel frame keeps its base-game colour");
  assert.match((await game.node("Background")).sprite, /^(bare-)?hold-backdrop$/);

  game.server.force("new and repeated orb");
  const asked = game.server.requests.length;
  await game.tap("HoldAndSpinStart");
  near(await game.timeUntil(() => game.server.requests.length > asked, { every: 0.02 }), 0.3, 0.05);
  const grown = String(held.length + 1);
  const landed = await game.timeUntil(async () => (await glyphs(game, "HoldCounters/Orbs")) === grown, { every: 0.02 });
  assert.ok(landed >= 1.2, `the respin lasted ${landed} s`);
  // The new count swells a copy of itself, which fades out as it grows to twice its size in 0.45 s.
  assert.equal(await glyphs(game, "HoldCounters/OrbsGhost"), grown);
  await game.step(0.2);
  const ghost = await game.node("HoldCounters/OrbsGhost");
  assert.ok(ghost.scale.x > 1.3 && ghost.alpha < 1, `the copy stands at ${ghost.scale.x}, alpha ${ghost.alpha}`);
  await game.step(0.3);
  assert.equal(await game.visible("HoldCounters/OrbsGhost"), false);
  assert.equal(game.sounds.filter(({ clip }) => clip === "coin").length >= 1, true);

  for (let respin = 0; respin < 3; respin++) game.server.force("hold-and-spin end");
  await game.untilVisible("WinnerBlue", { within: 60 });
  // The first orb in cell order gives up its prize as the dragon leaves it; the others wait for theirs.
  await game.frames(2);
  const shown = [];
  for (let cell = 0; cell < 15; cell++) if (await game.visible(`Orbs/HeldOrb${cell}`)) shown.push(cell);
  assert.equal(shown.length, held.length + 1);
  const [first, ...later] = shown;
  // The collect is the orb's one sequence of 12 frames; the others loop their own.
  const collecting = async (cell) => (await game.node(`Orbs/HeldOrb${cell}`)).frames === 12;
  assert.ok(await collecting(first), `orb ${first} plays no collect`);
  for (const cell of later) assert.equal(await collecting(cell), false, `orb ${cell} collects early`);
  assert.equal(await game.visible("WinnerBlue/Burst"), false);
  near(await game.timeUntil(async () => (await game.text("WinnerBlue/Amount")) !== "0.00", { every: 0 }), 0.8, 0.1);
  // The dragon that brought the prize leaves the box, so that its amount reads.
  assert.equal(await game.visible("Dragon"), false);
  // The box's pulse frames play once as the prize reaches it, and a ring bursts once behind its amount; the box
  // itself keeps its size.
  await game.frames(2);
  const burst = await game.node("WinnerBlue/Burst");
  assert.ok(burst.frame >= 0, "the box takes the prize without a burst");
  assert.ok((await game.node("WinnerBlue/Pulse")).frame >= 0, "the box takes the prize without its pulse");
  assert.equal((await game.node("WinnerBlue")).scale.x, 1);
  // Both have gone before the next prize comes.
  await game.step(0.6);
  assert.equal(await game.visible("WinnerBlue/Burst"), false, "the burst stays behind the amount");
  assert.equal(await game.visible("WinnerBlue/Pulse"), false, "the pulse plays on");
  await game.untilVisible("WinnerRed", { within: 60 });
  // The flare and the amount swing against each other, 0.6 s each way, and the amount never fades past reading.
  const swing = async () => [
    (await game.node("WinnerRed/Effects")).alpha,
    (await game.node("WinnerRed/RoundWin")).alpha,
  ];
  const [flare, amount] = await swing();
  assert.ok(flare > 0.97 && amount < 0.75 && amount >= 0.7, `the swing starts at ${flare}, ${amount}`);
  assert.ok((await game.node("WinnerRed/Effects/Flare0")).frame >= 0, "the flare does not play");
  await game.step(0.3);
  const [midFlare, midAmount] = await swing();
  near(midFlare, 0.5, 0.12);
  near(midAmount, 0.85, 0.06);
  await game.step(0.3);
  const [outFlare, outAmount] = await swing();
  assert.ok(outFlare < 0.05 && outAmount > 0.97, `the swing turns at ${outFlare}, ${outAmount}`);
  await game.step(0.6);
  assert.ok((await swing())[0] > 0.95, "the flare does not come back");
  near(await game.timeUntil(() => game.visible("Blackout"), { every: 0.02 }), 2.5 - 1.2, 0.15);
  await game.untilTappable("HoldAndSpinTake", { within: 10 });
  for (const [key, prize] of Object.entries(prizes))
    assert.equal(await glyphs(game, `Orbs/Orb${cellOf(key)}`), prize.toFixed(2));
  assert.equal(await game.visible("HoldCells"), false);
  // The base board is back in its own dress behind the blackout.
  assert.equal((await game.node("Frame")).color, "#ffffffff");
  assert.match((await game.node("Background")).sprite, /^(bare-)?backdrop$/);
  await game.tap("HoldAndSpinTake");
  await game.rest();
  await game.checkBalance();
});

test("a hold-and-spin that the server ends on nothing shows 0.00 in the red box, and the blackout follows at once", async (t) => {
  const game = await open(t);
  game.server.force("hold-and-spin trigger");
  game.server.fault("SPIN", {
    // The last answer of the respins wins nothing, whatever its orbs carry.
    edit: (answer) => {
      const hold = answer.features?.holdAndSpin;
      if (hold && !hold.active && !hold.triggered && hold.orbCount > 0) {
        hold.totalOrbPayout = 0;
        answer.payload.currentWinning = 0;
      }
    },
  });
  await game.tap("Spin");
  await game.untilTappable("HoldAndSpinStart", { within: 20 });
  await game.tap("HoldAndSpinStart");
  await game.untilVisible("WinnerRed", { within: 120, every: 0 });
  const texts = [];
  const blackout = await game.timeUntil(
    async () => {
      texts.push(await game.text("WinnerRed/RoundWin"));
      return game.visible("Blackout");
    },
    { every: 0.02, within: 10 },
  );
  assert.ok(blackout < 0.5, `blackout after ${blackout}`);
  assert.deepEqual([...new Set(texts)], ["0.00"]);
});

test("keys and lines that miss the grid are logged and left out, and the rest of the answer still plays", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.cellMetadata = { "3:0": "m", 12: "m", "a:b": "m", "0:1": "m" };
      answer.payload.lineWins = [{ lineIndex: 70, positions: [0, 1, 2], win: 0 }];
      answer.matrix[0][1] = "5";
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.rest();
  const logged = (pattern) => game.log.some(({ text }) => pattern.test(text));
  assert.ok(logged(/cellMetadata key '3:0' is outside the 3x5 grid — cell skipped\./));
  assert.ok(logged(/cellMetadata key '12' is not in the expected row:col form — cell skipped\./));
  assert.ok(logged(/Could not read row\/col out of cellMetadata key 'a:b' — cell skipped\./));
  assert.ok(logged(/Win references payline 70, outside the lines sent at init — win not shown\./));
  assert.equal((await game.node("Reel1/Row0")).sprite, "symbol/5");
  await game.checkBalance();
});

test("the first phase pops the total to 1.2, and the walk shows each line's amount once, unpopped, with a sound", async (t) => {
  const game = await open(t);
  game.server.force("lines");
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      payload.lineWins = payload.lineWins.slice(0, 2).map((win, index) => ({ ...win, win: index + 1 }));
      payload.currentWinning = 3;
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilVisible("WinTotal/Sum", { every: 0 });
  assert.equal(await glyphs(game, "WinTotal/Sum"), "3.00");
  await game.step(0.15);
  near((await game.node("WinTotal/Sum")).scale.x, 1.2, 0.03);
  await game.step(0.15);
  near((await game.node("WinTotal/Sum")).scale.x, 1, 0.01);
  // Each state of the line amounts, with the line sounds heard by then, until the total is back for good.
  const from = game.sounds.length;
  await game.untilHidden("WinTotal/Sum");
  const lineSounds = () => game.sounds.slice(from).filter(({ clip }) => clip === "select").length;
  const walk = [];
  await game.until(
    async () => {
      for (let row = 0; row < 3; row++) {
        const label = `WinAmounts/Amount${row}`;
        if (!(await game.visible(label))) continue;
        const shown = `${await glyphs(game, label)} after ${lineSounds()}`;
        if (walk.at(-1) !== shown) walk.push(shown);
        near((await game.node(label)).scale.x, 1, 0.001);
      }
      return game.visible("WinTotal/Sum");
    },
    { every: 0, within: 30 },
  );
  assert.deepEqual(walk, ["1.00 after 1", "2.00 after 2"]);
  assert.equal(lineSounds(), 2);
  await game.step(3);
  assert.equal(await game.visible("WinTotal/Sum"), true, "the total stays with the looping cells");
});

test("lines that pay nothing show the spin's win as their total, and a line off the middle reel reads on row 1", async (t) => {
  const game = await open(t);
  const top = payLines(50).findIndex((line) => line.every((row) => row === 0));
  game.server.force("lines");
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      payload.lineWins = [{ lineIndex: top, positions: [0, 1], win: 0 }];
      payload.currentWinning = 3;
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilVisible("WinTotal/Sum", { every: 0, within: 30 });
  assert.equal(await glyphs(game, "WinTotal/Sum"), "3.00");
  assert.ok(game.log.some(({ text }) => text.endsWith("Showing all 2 winning icons at once for 1 win lines")));
  const shown = async () => [await game.visible("WinAmounts/Amount0"), await game.visible("WinAmounts/Amount1")];
  await game.until(async () => (await shown()).includes(true), { every: 0, within: 30 });
  assert.deepEqual(await shown(), [false, true]);
  assert.equal(await glyphs(game, "WinAmounts/Amount1"), "0.00");
});

test("every window keeps the one wide design upright, fitted whole, the platform's device changing nothing", async (t) => {
  const game = await open(t);
  assert.ok(
    game.log.some(({ text }) => text.includes("Sending DeviceCheck('MB')")),
    "the platform's device code",
  );
  assert.deepEqual(
    game.log.filter(({ text }) => text.includes("Device detected")),
    [],
    "a device check heard",
  );
  assert.equal(await game.member("OrientationChange", "IsPortraitOnly"), true);
  const fitted = ([width, height]) => Math.min(width / 1920, height / 1080);
  await game.resize(...LANDSCAPE);
  await game.step(0.5);
  const frame = (await game.node("Board/Frame")).box.width / fitted(LANDSCAPE);
  for (const [width, height] of [[1080, 2400], [1080, 1080], PORTRAIT, [2400, 1080], LANDSCAPE]) {
    await game.resize(width, height);
    await game.step(0.5);
    const shape = `${width}x${height}`;
    assert.deepEqual([await game.visible("LandscapePanel"), await game.visible("PortraitPanel")], [true, false], shape);
    near((await game.node("OC/Stage")).rotation, 0, 0.5);
    near((await game.node("Board/Frame")).box.width / frame, fitted([width, height]), 0.002);
    assert.deepEqual(await game.offscreen(), [], shape);
    assert.equal(await game.text("Lines/Count"), "50", shape);
    assert.equal(await game.text("Lines/Caption"), "LINES", shape);
  }
});

// A pass lasts as long as its slowest symbol's frames, so both are played on the same first round: each game's own
// stand-in deals it alike.
test("the first phase passes over the cells twice before the walk, and once when the walk is skipped", async (t) => {
  const phaseOne = async (game, start) => {
    game.server.force("lines");
    await start(game);
    await game.untilVisible("WinTotal/Sum", { every: 0, within: 30 });
    return game.timeUntil(async () => !(await game.visible("WinTotal/Sum")), { every: 0, within: 30 });
  };
  const attended = await phaseOne(await open(t), (game) => game.tap("Spin"));
  const unattended = await phaseOne(await open(t), (game) => startAutoPlay(game, 10));
  assert.ok(attended > 1, `the first phase lasts ${attended} s`);
  near(unattended, attended / 2, 0.1);
});

test("the sound panel pops in to 1.4 in 0.3 s, and closes through 1.5 in 0.1 s before it shrinks away in 0.2 s", async (t) => {
  const game = await open(t);
  await checkSoundPanelClosesThrough(game, 1.5);
});

test("the link tells of a hand-off and of a spin in the game's words", async (t) => {
  const game = await launch(t, "SL_MIXO");
  await checkHandOffAndSpinLog(game, {
    handOff: ["[SocketIO] Auth received", renewedLinkLine],
    spin: "[SocketIO] Spin request: betIndex=0",
  });
});

test("a free spin that the server refuses leaves the free spins open, and the spin button plays it again for free", async (t) => {
  const game = await open(t);
  await goesOnAfterARefusedFreeSpin(game, {
    trigger: "trigger",
    loss: "no trigger",
    start: async () => {
      await game.untilTappable("FreeGamesStart", { within: 30 });
      await game.tap("FreeGamesStart");
    },
    finish: async () => {
      await game.untilTappable("FreeGamesTake", { within: 300 });
      await game.tap("FreeGamesTake");
    },
  });
});

test("free spins keep the spin button in its place, unusable, while their reels turn and between them", async (t) => {
  const game = await open(t);
  await offerFreeSpins(game);
  await game.tap("FreeGamesStart");
  await checkSpinButtonKeptThrough(game, 3);
});

test("free spins and the hold-and-spin keep the menu shut from their start to their take", async (t) => {
  const game = await open(t);
  await checkMenuShutThrough(
    game,
    [
      ["before the free spins start", () => offerFreeSpins(game)],
      ["during a free spin", () => game.tap("FreeGamesStart").then(() => game.step(2))],
      ["over the free spins' total", () => game.untilTappable("FreeGamesTake", { within: 300 })],
    ],
    () => game.tap("FreeGamesTake"),
  );
  game.server.force("hold-and-spin trigger");
  await checkMenuShutThrough(
    game,
    [
      [
        "before the hold-and-spin starts",
        () => game.tap("Spin").then(() => game.untilTappable("HoldAndSpinStart", { within: 20 })),
      ],
      [
        "over the hold-and-spin's win",
        async () => {
          for (let respin = 0; respin < 3; respin++) game.server.force("hold-and-spin end");
          await game.tap("HoldAndSpinStart");
          await game.untilTappable("HoldAndSpinTake", { within: 60 });
        },
      ],
    ],
    () => game.tap("HoldAndSpinTake"),
  );
  await game.rest();
});

test("a second free games' summary opens on nothing won, and each fades out with its shade after the take", async (t) => {
  const game = await open(t);
  for (let round = 0; round < 2; round++) {
    await offerFreeSpins(game);
    await game.tap("FreeGamesStart");
    await game.untilVisible("FreeGamesSummary", { within: 300, every: 0 });
    // From its first frame the amount counts up from nothing; the round before never shows in it.
    const shown = [];
    while (!(await game.tappable("FreeGamesTake"))) {
      const amount = await glyphs(game, "FreeGamesSummary/Amount");
      if (shown.at(-1) !== amount) shown.push(amount);
      await game.step(0.02);
    }
    assert.equal(shown[0], "0.00", `round ${round + 1} counted ${shown.join(" ")}`);
    assert.ok(shown.length > 2 || shown.at(-1) === "0.00", `round ${round + 1} counted ${shown.join(" ")}`);
    await game.tap("FreeGamesTake");
    await game.step(0.25);
    const { alpha } = await game.node("FreeGamesSummary");
    assert.ok((await game.visible("FreeGamesSummary")) && alpha > 0.2 && alpha < 0.8, `the summary stands at ${alpha}`);
    await game.untilHidden("FreeGamesSummary", { within: 0.5 });
    await game.untilTappable("Spin", { within: 5 });
  }
  await game.checkBalance();
});

test("the free games end on the jackpots dimmed away and back, then stand completed for as long as their sound, and the summary shows whole", async (t) => {
  const game = await open(t);
  await offerFreeSpins(game);
  await game.tap("FreeGamesStart");
  await game.untilVisible("FreeGamesShade", { within: 300, every: 0 });
  const shaded = game.time;
  const jackpots = [];
  while (!(await game.visible("FreeGamesPanel/FeatureCompleted"))) {
    jackpots.push((await game.node("Jackpots/grand")).alpha);
    assert.equal(await game.visible("FreeGamesSummary"), false, "the summary waits for the completed state");
    await game.step(0.02);
  }
  const completed = game.time;
  near(completed - shaded, 1);
  assert.ok(Math.min(...jackpots) < 0.05, `the jackpots went down to ${Math.min(...jackpots)}`);
  assert.ok((await game.node("Jackpots/grand")).alpha > 0.95, "the jackpots are back before the completed state");
  const complete = game.sounds.filter(({ clip }) => clip === "fanfare").at(-1);
  assert.ok(complete && complete.time >= completed - 0.05, "the completed state sounds as it shows");
  // The summary waits out the whole of the sound, under the completed state, and stands there whole at once.
  await game.untilVisible("FreeGamesSummary", { within: 5, every: 0 });
  near(game.time - completed, 2.6);
  const { alpha, scale } = await game.node("FreeGamesSummary");
  assert.deepEqual({ alpha, scale }, { alpha: 1, scale: { x: 1, y: 1 } });
  assert.equal(await game.visible("FreeGamesPanel/FeatureCompleted"), true);
  await game.untilTappable("FreeGamesTake", { within: 10 });
  await game.tap("FreeGamesTake");
  await game.untilHidden("FreeGamesPanel", { within: 1 });
  assert.equal(await game.visible("FreeGamesSummary"), false);
  assert.equal((await game.node("Jackpots/grand")).alpha, 1);
  await game.untilTappable("Spin", { within: 5 });
  await game.checkBalance();
});

test("a hold-and-spin shows the trigger's win until its first respin, and no win from there to its take", async (t) => {
  const game = await open(t);
  // The trigger also pays 0.40 on the first line.
  game.server.force("hold-and-spin trigger");
  game.server.fault("SPIN", {
    edit: ({ payload, player }) => {
      payload.lineWins = [{ lineIndex: 0, positions: [0, 1, 2], win: 0.4 }];
      payload.currentWinning = Number((payload.currentWinning + 0.4).toFixed(2));
      game.server.balance = player.balance = Number((player.balance + 0.4).toFixed(2));
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilTappable("HoldAndSpinStart", { within: 20 });
  assert.equal(await game.text("Win"), "0.40");
  game.server.force("new and repeated orb");
  for (let respin = 0; respin < 3; respin++) game.server.force("hold-and-spin end");
  await game.tap("HoldAndSpinStart");
  const shown = new Set();
  while (!(await game.tappable("HoldAndSpinTake"))) {
    if (game.server.requests.length > 1) shown.add((await game.visible("Win")) ? await game.text("Win") : "");
    await game.step(0.05);
  }
  assert.deepEqual([...shown], [""]);
  await game.tap("HoldAndSpinTake");
  await game.untilTappable("Spin", { within: 10 });
  assert.equal(await game.visible("Win"), false, `the win reads ${await game.text("Win")}`);
  await game.checkBalance();
});

test("the start presses of the free games and the hold-and-spin click as a button, and their first spins follow 0.5 s after the count and 0.3 s after the press", async (t) => {
  const game = await open(t);
  const heard = () => game.sounds.slice(from).map(({ clip }) => clip);
  let from;
  await offerFreeSpins(game);
  let asked = game.server.requests.length;
  from = game.sounds.length;
  await game.tap("FreeGamesStart");
  await game.frames(2);
  assert.deepEqual(heard(), ["click"]);
  // The total counts for a second, and the first free spin is asked for half a second after it.
  near(await game.timeUntil(() => game.server.requests.length > asked, { every: 1 / 60 }), 1.5, 0.1);
  await takeFreeGamesIntoHoldAndSpin(game);
  asked = game.server.requests.length;
  from = game.sounds.length;
  await game.tap("HoldAndSpinStart");
  await game.frames(2);
  assert.deepEqual(heard(), ["click"]);
  near(await game.timeUntil(() => game.server.requests.length > asked, { every: 1 / 60 }), 0.3, 0.1);
  await game.rest();
});

test("the shrine and the castle stand at the backdrop's edges only in windows wide enough to leave them clear of the frame", async (t) => {
  await checkSceneryClearOfFrame(await launch(t, "SL_MIXO"), { aspect: 2.15, places: sceneryPlaces });
});

/** A hold-and-spin played up to its payout: the trigger's orbs, one more on the first respin, and the end. */
async function playToPayout(game) {
  game.server.force("hold-and-spin trigger");
  await game.tap("Spin");
  await game.untilTappable("HoldAndSpinStart", { within: 20 });
  game.server.force("new and repeated orb");
  for (let respin = 0; respin < 3; respin++) game.server.force("hold-and-spin end");
  await game.tap("HoldAndSpinStart");
  await game.untilVisible("WinnerBlue", { within: 60, every: 0 });
}

/** A node's box in the world's terms: y up from the window's foot. */
const worldBox = async (game, target, height) => {
  const { box } = await game.node(target);
  return { x: box.x + box.width / 2, y: height - box.y - box.height / 2, width: box.width, height: box.height, box };
};
const overlaps = (a, b) =>
  a.x - a.width / 2 < b.x + b.width / 2 &&
  b.x - b.width / 2 < a.x + a.width / 2 &&
  a.y - a.height / 2 < b.y + b.height / 2 &&
  b.y - b.height / 2 < a.y + a.height / 2;

test("the dragon flies each prize along a bend that swings first towards the board's middle, faces its way, and leaves only once its trail has faded", async (t) => {
  const game = await open(t);
  const [width, height] = LANDSCAPE;
  await game.resize(width, height);
  await game.step(1);
  await playToPayout(game);
  const held = [];
  for (let cell = 0; cell < 15; cell++) if (await game.visible(`Orbs/HeldOrb${cell}`)) held.push(cell);
  const start = await worldBox(game, `Orbs/HeldOrb${held[0]}`, height);
  const end = await worldBox(game, "WinnerBlue", height);
  // The board's middle, between the first cell's orb and the last one's.
  const [first, last] = [await worldBox(game, "Orbs/HeldOrb0", height), await worldBox(game, "Orbs/HeldOrb14", height)];
  const middle = (first.x + last.x) / 2;
  const bottom = last.y - last.height / 2;
  const ceiling = bottom + (first.y + first.height / 2 - bottom) * 0.9;

  const flight = [];
  while (await game.visible("Dragon")) {
    const { rotation } = await game.node("Dragon");
    flight.push({ ...(await worldBox(game, "Dragon", height)), rotation, time: game.time });
    await game.frames(1);
  }
  near(flight.at(-1).time - flight[0].time, 0.8, 0.05);
  // Within a frame's flight of the orb and of the box.
  const distance = Math.hypot(end.x - start.x, end.y - start.y);
  assert.ok(
    Math.hypot(flight[0].x - start.x, flight[0].y - start.y) < distance * 0.15,
    "the dragon leaves from elsewhere",
  );
  assert.ok(
    Math.hypot(flight.at(-1).x - end.x, flight.at(-1).y - end.y) < distance * 0.15,
    "the dragon stops short of the box",
  );
  // It swings towards the middle first, whichever side of it the orb stands.
  const side = start.x <= middle ? 1 : -1;
  assert.ok(side * (flight[3].x - flight[0].x) > 0, "the dragon swings away from the middle");

  // Every point lies on the bend from the orb to the box, for one bend factor between 0.9 and 1.1.
  const bend = (k) => {
    const c1 = { x: start.x + side * k * distance * 1.8, y: Math.min(start.y - k * distance * 0.3, ceiling) };
    const c2 = { x: end.x - side * k * distance * 1.2, y: Math.min(end.y - k * distance * 1.2, ceiling) };
    return (t) => {
      const u = 1 - t;
      const at = (a, b, c, d) => u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * d;
      return { x: at(start.x, c1.x, c2.x, end.x), y: at(start.y, c1.y, c2.y, end.y) };
    };
  };
  let best = Infinity;
  for (let k = 0.9; k < 1.1; k += 0.002) {
    const point = bend(k);
    const path = Array.from({ length: 801 }, (_, step) => point(step / 800));
    const worst = Math.max(...flight.map(({ x, y }) => Math.min(...path.map((p) => Math.hypot(p.x - x, p.y - y)))));
    best = Math.min(best, worst);
  }
  assert.ok(best < 4, `the flight strays ${best} px from every bend of its kind`);
  // The head faces the way it flies.
  for (let index = 1; index < flight.length - 1; index++) {
    const heading =
      (Math.atan2(flight[index + 1].y - flight[index - 1].y, flight[index + 1].x - flight[index - 1].x) * 180) /
      Math.PI;
    const turn = ((flight[index].rotation - heading + 540) % 360) - 180;
    assert.ok(Math.abs(turn) < 15, `the dragon faces ${flight[index].rotation} flying ${heading}`);
  }

  // The trail fades behind the arrival, and the next flight waits until it has gone.
  const trail = [];
  while (!(await game.visible("Dragon"))) {
    trail.push((await game.visible("Trail0")) ? (await game.node("Trail0")).alpha : 0);
    await game.frames(1);
  }
  assert.ok(
    trail.some((alpha) => alpha > 0.2),
    "the trail goes with the head",
  );
  assert.ok(trail.at(-1) < 0.05, `the next flight leaves over a trail at ${trail.at(-1)}`);
  await game.untilTappable("HoldAndSpinTake", { within: 60 });
  await game.tap("HoldAndSpinTake");
  await game.rest();
  await game.checkBalance();
});

test("the payout's winner picture stands in the window clear of its boxes, the board and the readouts, and the jackpots fade away while the logo waits for the take", async (t) => {
  for (const [width, height] of [LANDSCAPE, ODD_WINDOWS.tablet, ODD_WINDOWS.square]) {
    const game = await open(t);
    await game.resize(width, height);
    await game.step(1);
    assert.equal((await game.node("Jackpots/grand")).alpha, 1);
    game.server.force("hold-and-spin trigger");
    await game.tap("Spin");
    await game.untilVisible("HoldPressStart", { within: 20, every: 0 });
    assert.equal(await game.visible("Logo"), false, "the logo stands under the prompt");
    near(await game.timeUntil(async () => (await game.node("Jackpots/grand")).alpha === 0, { every: 0 }), 0.5, 0.05);
    await game.untilTappable("HoldAndSpinStart", { within: 5 });
    game.server.force("new and repeated orb");
    for (let respin = 0; respin < 3; respin++) game.server.force("hold-and-spin end");
    await game.tap("HoldAndSpinStart");
    assert.equal(await game.visible("WinnerGraphic"), false);
    await game.untilVisible("WinnerBlue", { within: 60, every: 0 });

    // While the blue box collects, the picture stands still on its first frame.
    const shape = `${width}x${height}`;
    assert.equal((await game.node("WinnerGraphic/Picture")).frame, -1, `${shape}: the picture plays early`);
    const picture = await worldBox(game, "WinnerGraphic/Picture", height);
    assert.ok(
      picture.box.x >= 0 &&
        picture.box.y >= 0 &&
        picture.box.x + picture.width <= width &&
        picture.box.y + picture.height <= height,
      `${shape}: the picture stands out of the window at ${JSON.stringify(picture.box)}`,
    );
    assert.ok(Math.min(picture.width, picture.height) >= 110, `${shape}: the picture is ${picture.width} px wide`);
    for (const other of ["WinnerBlue", "Frame", "Lines", "Latency", "ScreenMode", "SpinControls", "Menu", "Purse"])
      if (await game.visible(other))
        assert.ok(!overlaps(picture, await worldBox(game, other, height)), `${shape}: the picture lies over ${other}`);
    assert.ok(
      (await game.node("Jackpots/grand")).alpha < 0.01,
      `${shape}: the picture shares its place with the jackpots`,
    );

    // With the red box it plays, and it is not over the red box either.
    await game.untilVisible("WinnerRed", { within: 60, every: 0 });
    assert.ok(
      !overlaps(picture, await worldBox(game, "WinnerRed", height)),
      `${shape}: the picture lies over the red box`,
    );
    const frames = new Set();
    for (let step = 0; step < 10; step++) {
      frames.add((await game.node("WinnerGraphic/Picture")).frame);
      await game.step(0.1);
    }
    assert.ok(frames.size > 3 && !frames.has(-1), `${shape}: the picture plays frames ${[...frames]}`);

    // The blackout comes up over a board without the jackpots; they and the board are back before it lowers, the
    // picture gone, and the red box holds the logo's place until the take.
    await game.untilVisible("Blackout", { within: 10, every: 0 });
    assert.ok((await game.node("Blackout")).alpha < 0.1, `${shape}: the blackout flashes up`);
    let up = 0;
    while (up < 0.99 || (await game.node("Blackout")).alpha >= 0.99) {
      up = (await game.node("Blackout")).alpha;
      if (up < 0.9) assert.ok((await game.node("Jackpots/grand")).alpha < 0.01, `${shape}: the jackpots show early`);
      await game.step(0.02);
    }
    assert.equal((await game.node("Jackpots/grand")).alpha, 1, `${shape}: the jackpots stay away`);
    assert.equal(await game.visible("WinnerGraphic"), false, `${shape}: the picture stays`);
    await game.untilTappable("HoldAndSpinTake", { within: 10 });
    assert.equal(await game.visible("WinnerRed"), true);
    assert.equal(await game.visible("Logo"), false, `${shape}: the logo comes back over the red box`);
    await game.tap("HoldAndSpinTake");
    await game.untilVisible("Logo", { within: 5 });
    assert.equal(await game.visible("WinnerRed"), false);
    await game.rest();
    await game.checkBalance();
  }
});

test("a spin starts to the reels' loop alone, and a stop press sounds as the spin button's action", async (t) =>
  checkSpinStartHeardAsItsLoop(await open(t)));

test("the free games' take and the hold-and-spin's take sound as the spin button's action", async (t) => {
  const game = await open(t);
  await offerFreeSpins(game);
  await game.tap("FreeGamesStart");
  assert.deepEqual(await heardAtPress(game, "FreeGamesTake", { within: 300 }), ["spin"]);
  await game.rest();

  game.server.force("hold-and-spin trigger");
  await game.tap("Spin");
  await game.untilTappable("HoldAndSpinStart", { within: 20 });
  for (let respin = 0; respin < 3; respin++) game.server.force("hold-and-spin end");
  await game.tap("HoldAndSpinStart");
  assert.deepEqual(await heardAtPress(game, "HoldAndSpinTake", { within: 60 }), ["spin"]);
  await game.rest();
  await game.checkBalance();
});

test("an autoplay stop press sounds as the spin button's action", async (t) => {
  const game = await open(t);
  for (let spin = 0; spin < 10; spin++) game.server.force("loss");
  await startAutoPlay(game, "Endless");
  await game.step(1);
  assert.deepEqual((await heardAtPress(game, "AutoStop", { within: 5 })).slice(0, 1), ["spin"]);
  await game.rest();
});

test("details: an init of no lines reads 0 lines, and stakes the bet on 27 of them", async (t) => {
  const edit = (init) => Object.assign(init.gameData, { totalLines: 0, lines: [] });
  const game = await launch(t, "SL_MIXO", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit, times: 1 });
    },
  });
  assert.equal(await game.text("Lines/Count"), "0");
  assert.equal(await game.text("Bet/Value"), "0.54");
});

test("a malformed size from the platform is warned of with its text, and an empty one is not", async (t) =>
  checkMalformedSizes(await open(t), {
    empty: "unlogged",
    warning: (text) => `[OrientationChange] Invalid dimensions: ${text}`,
  }));

test("a balance pushed during a spin shows at once, and the spin ends on its answer's balance", async (t) => {
  const game = await launch(t, "SL_MIXO", { before: (server) => (server.balance = 100) });
  await answerOverPushes(game, { outcome: "loss", fromStake: false });
});

test("details: the jackpots get a dollar sign only where they lack one, and read $0.00 when empty", async (t) => {
  const game = await open(t);
  game.server.push("jackpot:sync", {
    values: { grandJackpot: "1234.50", majorJackpot: "$88.00", minorJackpot: "", miniJackpot: "7" },
  });
  await game.frames(2);
  assert.deepEqual(
    await Promise.all(["grand", "major", "minor", "mini"].map((tier) => game.text(`Jackpots/${tier}`))),
    ["GRAND $1234.50", "MAJOR $88.00", "MINOR $0.00", "MINI $7"],
  );
});

test("details: a win just short of 500 stakes opens no big win; the big win closes by itself after 5 s", async (t) => {
  const game = await open(t);
  game.server.force("lines");
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.currentWinning = 499.99), times: 1 });
  await game.tap("Spin");
  await game.untilVisible("WinAnimations", { within: 10 });
  await game.step(3);
  assert.equal(await game.visible("BigWin"), false);
  await game.rest();

  game.server.force("500x");
  await game.tap("Spin");
  await game.untilVisible("BigWin", { within: 10, every: 0 });
  near(await game.timeUntil(async () => !(await game.visible("BigWin")), { every: 0 }), 5.5, 0.1);
  await game.rest();
  await game.checkBalance();
});

test("the spin loop ends 0.98 s after the first reel stops, and 2 s later for each reel held under the tension", async (t) => {
  const game = await open(t);
  const looping = async () => (await game.playing()).some(({ clip, loop }) => clip === "spin-loop" && loop);
  for (const [gongs, held] of [
    [[], 0],
    [[0, 1], 3],
  ]) {
    game.sounds.length = 0;
    game.server.force("loss");
    game.server.fault("SPIN", {
      edit: (answer) => {
        answer.matrix = answer.matrix.map((row) => row.map((id) => (id === "1" ? "8" : id)));
        for (const reel of gongs) answer.matrix[0][reel] = "1";
      },
      times: 1,
    });
    await game.tap("Spin");
    await game.until(() => game.sounds.some(({ clip }) => clip === "stop"), { within: 10, every: 0 });
    const first = game.sounds.find(({ clip }) => clip === "stop").time;
    await game.until(async () => !(await looping()), { within: 15, every: 0 });
    // Four staggers of 0.12 s and the landing's 0.5 s, whatever the held reels' own landings.
    near(game.time - first, 0.12 * 4 + 0.5 + 2 * held, 0.05);
    await game.rest();
  }
});

test("details: the reels turn 3.5 s at normal speed and 2 s at turbo however soon the answer comes, and land to their sound", async (t) => {
  const game = await open(t);
  for (const [speed, least] of [
    [null, 3.5],
    ["NormalSpeed", 2],
  ]) {
    if (speed) await game.tap(speed);
    game.server.force("loss");
    await game.tap("Spin");
    const from = game.sounds.length;
    // The first sound after the start is the first reel's landing.
    const landed = await game.timeUntil(() => game.sounds.slice(from).length > 0, { every: 0 });
    assert.ok(landed > least - 0.02 && landed < least + 0.6, `the reels land ${landed} s after the spin at ${least}`);
    await game.rest();
  }
});

test("details: the first phase logs its cells and lines", async (t) => {
  const game = await open(t);
  game.server.force("lines");
  let lineWins;
  game.server.fault("SPIN", { edit: ({ payload }) => (lineWins = payload.lineWins), times: 1 });
  await game.tap("Spin");
  await game.untilVisible("WinAnimations", { within: 10 });
  const cells = new Set(lineWins.flatMap(({ positions }) => positions ?? []));
  assert.ok(lineWins.length >= 2 && cells.size > 0);
  assert.deepEqual(
    game.log.filter(({ text }) => text.startsWith("[PlayTwoPhaseWinLines] Phase 1")).map(({ text }) => text),
    [
      `[PlayTwoPhaseWinLines] Phase 1: Showing all ${cells.size} winning icons at once for ${lineWins.length} win lines`,
    ],
  );
  await game.rest();
});

test("a tall window fits the landscape design, and no portrait controls or backdrop are built", async (t) => {
  const game = await launch(t, "SL_MIXO");
  await checkNoPortraitLayout(game);
});

test("a speed chosen while the reels turn leaves the spin the least time of the speed it started at", async (t) => {
  await checkLeastTimeKept(await open(t), { taps: ["NormalSpeed", "TurboSpeed"], shown: "QuickSpeed", least: 3.45 });
});

test("at turbo a reel held for two gongs waits 1 s, and a quick stop holds none, its reels 0.06 s apart", async (t) => {
  const game = await open(t);
  const gongs = (answer) => {
    answer.matrix = answer.matrix.map((row) => row.map((id) => (id === "1" ? "8" : id)));
    for (const reel of [0, 1]) answer.matrix[0][reel] = "1";
  };
  for (const [face, held, gap] of [
    ["NormalSpeed", 3, 1.12],
    ["TurboSpeed", 0, 0.06],
  ]) {
    await game.tap(face);
    game.sounds.length = 0;
    game.server.force("loss");
    game.server.fault("SPIN", { edit: gongs, times: 1 });
    await game.tap("Spin");
    await game.rest();
    const stops = game.sounds.filter(({ clip }) => clip === "stop").map(({ time }) => time);
    const gaps = stops.slice(1).map((time, index) => time - stops[index]);
    // The held reels land one after another; without a hold, every reel follows the one before.
    for (const later of held ? gaps.slice(4 - held) : gaps) near(later, gap, 0.03);
    assert.ok(!game.sounds.some(({ clip }) => clip === "tension"), face);
  }
});

test("a hold spin turns for 1.2 s at normal speed, and for 1.2 × 2 ÷ 3.5 s at turbo", async (t) => {
  const paces = [];
  for (const turbo of [false, true]) {
    const game = await open(t);
    game.server.force("hold-and-spin trigger");
    await game.tap("Spin");
    await game.untilTappable("HoldAndSpinStart", { within: 20 });
    for (let respin = 0; respin < 3; respin++) game.server.force("hold-and-spin end");
    if (turbo) await game.tap("NormalSpeed");
    const asked = game.server.requests.length;
    await game.tap("HoldAndSpinStart");
    await game.until(() => game.server.requests.length > asked, { every: 0 });
    paces.push(await game.timeUntil(() => game.server.requests.length > asked + 1, { within: 20, every: 0 }));
  }
  near(paces[0] - paces[1], 1.2 - (1.2 * 2) / 3.5, 0.04);
});

test("the big win's frame grows to 1.1 in 0.5 s and on to 1.5 over 4 s; a take shows the whole amount and shrinks it in 0.5 s", async (t) => {
  const game = await open(t);
  let win;
  game.server.force("500x");
  game.server.fault("SPIN", { edit: ({ payload }) => (win = payload.currentWinning), times: 1 });
  await game.tap("Spin");
  await game.untilVisible("BigWin", { within: 10, every: 0 });
  for (const [step, scale] of [
    [0.5, 1.1],
    [0.5, 1.15],
    [1, 1.25],
  ]) {
    await game.step(step);
    near((await game.node("BigWin/Card")).scale.x, scale, 0.01);
  }
  assert.ok(Number(await glyphs(game, "BigWin/Card/Amount")) < win, "still counting at 2 s");
  await game.tap("BigWinTake");
  assert.equal(await glyphs(game, "BigWin/Card/Amount"), win.toFixed(2));
  near(await game.timeUntil(async () => !(await game.visible("BigWin")), { every: 0 }), 0.5, 0.05);
  await game.rest();
  await game.checkBalance();
});

test("a hold-and-spin answer of -1 respins left counts 0 on its panel", async (t) => {
  const game = await open(t);
  game.server.force("hold-and-spin trigger");
  await game.tap("Spin");
  await game.untilTappable("HoldAndSpinStart", { within: 20 });
  game.server.force("new and repeated orb");
  game.server.fault("SPIN", { edit: (answer) => (answer.features.holdAndSpin.spinsRemaining = -1), times: 1 });
  for (let respin = 0; respin < 4; respin++) game.server.force("hold-and-spin end");
  const asked = game.server.requests.length;
  await game.tap("HoldAndSpinStart");
  await game.until(() => game.server.requests.length > asked + 1, { within: 20, every: 0 });
  assert.equal(await glyphs(game, "HoldCounters/Respins"), "0");
  await game.untilTappable("HoldAndSpinTake", { within: 60 });
  await game.tap("HoldAndSpinTake");
  await game.rest();
  await game.checkBalance();
});

test("a free-game answer of -1 games left shows its minus sign on the counter, and the free games end", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  await game.tap("Spin");
  await game.untilTappable("FreeGamesStart", { within: 30 });
  game.server.fault("SPIN", {
    edit: (answer) => {
      const free = answer.features?.freeGame;
      if (free?.isFreeGame) free.freeGameCount = -1;
    },
    times: 1,
  });
  for (let spin = 0; spin < 10; spin++) game.server.force("no trigger");
  await game.tap("FreeGamesStart");
  await game.until(async () => (await glyphs(game, "Counter/Remaining")) === "-1", { within: 30, every: 0 });
  assert.equal(await glyphs(game, "Counter/Total"), "0");
  await game.untilTappable("FreeGamesTake", { within: 60 });
  await game.tap("FreeGamesTake");
  await game.rest();
});

test("details: the music cuts to the free games' at its level, and back to the base music the same way", async (t) => {
  const game = await open(t);
  const music = async () =>
    (await game.playing())
      .filter(({ loop, clip }) => loop && /music/.test(clip))
      .map(({ clip, volume }) => [clip, volume]);
  await game.step(1);
  assert.deepEqual(await music(), [["music", 0.5]]);
  game.server.force("trigger");
  for (let spin = 0; spin < 10; spin++) game.server.force("no trigger");
  await game.tap("Spin");
  await game.until(async () => (await music()).some(([clip, volume]) => clip !== "music" || volume < 0.5), {
    within: 30,
    every: 0,
  });
  assert.deepEqual(await music(), [["feature-music", 0.5]]);
  await game.untilTappable("FreeGamesStart", { within: 30 });
  await game.tap("FreeGamesStart");
  await game.until(async () => (await music()).some(([clip]) => clip !== "feature-music"), {
    within: 300,
    every: 0,
  });
  assert.deepEqual(await music(), [["music", 0.5]]);
});

test("details: a result written with a blank after its id's colon is passed over; the same without it lands", async (t) => {
  const game = await open(t);
  await spacedResultIdPassedOver(game, {
    success: true,
    matrix: [
      ["1", "4", "5", "6", "7"],
      ["5", "6", "7", "8", "9"],
      ["9", "10", "11", "12", "4"],
    ],
    payload: { currentWinning: 0, lineWins: [], scatterWin: 0, scatterCount: 0, orbPrizeMap: {} },
    features: {},
    cellMetadata: {},
    player: { balance: 98 },
  });
});

test("details: an id past the thirteen symbols lands as the wild, with its warning", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", { edit: (answer) => (answer.matrix[1][2] = "13"), times: 1 });
  await game.tap("Spin");
  await game.rest();
  assert.equal((await game.node("Reel2/Row1")).sprite, "symbol/0");
  assert.ok(
    game.log.some(
      ({ level, text }) =>
        level === "warning" && text === "[SlotView] Invalid symbolId 13, using default sprite 0. Total sprites: 13",
    ),
  );
});

test("details: wilds on the top and bottom rows of a reel with another symbol between them win as two single wilds, unstacked", async (t) => {
  const game = await open(t);
  const lines = payLines(50);
  const onRow = (row) => lines.findIndex((line) => line[1] === row);
  game.server.force("stacked wilds");
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix = answer.matrix.map((row) => row.map((id) => (id === "0" ? "9" : id)));
      answer.matrix[0][1] = answer.matrix[2][1] = "0";
      answer.matrix[1][1] = "8";
      answer.payload.lineWins = [0, 2].map((row) => ({ lineIndex: onRow(row), positions: [1], win: 1 }));
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilVisible("WinTotal/Sum", { every: 0, within: 30 });
  assert.deepEqual(
    [
      await game.visible("WinAnimations/Stack1"),
      await game.visible("WinAnimations/Cell1"),
      await game.visible("WinAnimations/Cell11"),
    ],
    [false, true, true],
  );
});

test("details: the bet wraps at both ends, down to the highest with the max-bet cue and up to the lowest with the bet cue", async (t) => {
  const game = await open(t);
  const press = async (button) => {
    const from = game.sounds.length;
    await game.tap(button);
    await game.frames(2);
    return [await game.text("Bet/Value"), game.sounds.slice(from).map(({ clip }) => clip)];
  };
  assert.equal(await game.text("Bet/Value"), "1.00");
  assert.deepEqual(await press("BetMinus"), ["10.00", ["max-bet"]]);
  assert.deepEqual(await press("BetPlus"), ["1.00", ["bet"]]);
});

test("details: unanswered pings show 1 / 5 at the first miss, 4 s in, and the fifth, 12 s in, gives the link up in the game's words", async (t) => {
  const game = await open(t);
  game.server.fault("game:ping", { silence: true });
  const from = game.time;
  await game.untilVisible("ReconnectPopup/text=1 / 5", { within: 10, every: 0.05 });
  near(game.time - from, 4, 0.1);
  await game.untilVisible("DisconnectPopup", { within: 20, every: 0.05 });
  near(game.time - from, 12, 0.1);
  assert.equal(
    await game.text("DisconnectPopup/Message"),
    "Game disconnected due to network error. Please relaunch the game.",
  );
  assert.equal(await game.text("Latency/Ping"), "-- ms");
  assert.deepEqual(
    game.log.filter(({ text }) => /pong/i.test(text)).map(({ text }) => text),
    ["[SocketIO] Max pongs missed - disconnecting"],
  );
});

test("details: an init that never comes ends in the connection error after 20 s, whose button leaves", async (t) => {
  const game = await launch(t, "SL_MIXO");
  await checkInitNeverComes(game);
});

test("details: focus back after the link was closed away leaves the disconnection popup as it stands, unheard", async (t) => {
  const game = await open(t);
  await game.focus(false);
  await game.step(61);
  await game.untilVisible("DisconnectPopup");
  await game.step(1);
  const from = game.sounds.length;
  await game.focus(true);
  await game.frames(2);
  assert.equal((await game.node("DisconnectPopup")).scale.x, 1);
  await game.step(1);
  assert.deepEqual(game.sounds.slice(from), []);
  assert.equal(game.log.filter(({ text }) => text === "[SocketIO] Background timeout - closing connection").length, 1);
});

test("details: a stop pressed while the reels turn lands them 0.5 s later, by the quick stop", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  await game.tap("Spin");
  await game.step(1);
  const from = game.sounds.length;
  await game.tap("Stop");
  near(
    await game.timeUntil(() => game.sounds.slice(from).some(({ clip }) => clip === "stop"), { every: 0 }),
    0.5,
    0.05,
  );
  await game.rest();
});

test("details: the free games' prompt pulses down to a quarter over 0.7 s and back, and their win counts up 0.3 s after the summary, for 2 s", async (t) => {
  const game = await open(t);
  await offerFreeSpins(game);
  const alphas = [];
  for (let step = 0; step <= 14; step++) {
    alphas.push((await rgba(game, "PressStart")).a);
    await game.step(0.05);
  }
  near(alphas[7], 0.625, 0.05);
  near(Math.min(...alphas), 0.25, 0.01);
  near(alphas[14], 0.25, 0.01);
  // Back at full 1.4 s from the start.
  await game.step(0.65);
  near((await rgba(game, "PressStart")).a, 1, 0.01);

  await game.tap("FreeGamesStart");
  await game.untilVisible("FreeGamesSummary", { within: 300, every: 0 });
  const shown = game.time;
  const samples = [];
  while (game.time - shown < 2.6) {
    samples.push([game.time - shown, await glyphs(game, "FreeGamesSummary/Amount")]);
    await game.step(0.05);
  }
  const total = samples.at(-1)[1];
  assert.notEqual(total, "0.00", "these free games win something");
  near(samples.find(([, amount]) => amount !== "0.00")[0], 0.3, 0.06);
  // The count eases out, so that its last cent shows a little before its end, 2.3 s in.
  const counted = samples.find(([, amount]) => amount === total)[0];
  assert.ok(counted > 2 && counted <= 2.35, `the count reaches ${total} ${counted} s after the summary`);
});

test("details: a spin that starts the hold-and-spin shows none of its line wins", async (t) => {
  const game = await open(t);
  game.server.force("hold-and-spin trigger");
  game.server.fault("SPIN", {
    edit: ({ payload, player }) => {
      payload.lineWins = [{ lineIndex: 0, positions: [0, 1, 2], win: 0.4 }];
      payload.currentWinning = Number((payload.currentWinning + 0.4).toFixed(2));
      game.server.balance = player.balance = Number((player.balance + 0.4).toFixed(2));
    },
    times: 1,
  });
  await game.tap("Spin");
  while (!(await game.tappable("HoldAndSpinStart"))) {
    assert.equal(await game.visible("WinAnimations"), false);
    await game.step(0.05);
  }
  assert.deepEqual(
    game.log.filter(({ text }) => text.startsWith("[PlayTwoPhaseWinLines]")),
    [],
  );
});

/** The pictures that pass by on the reels' filler rows over three losing spins. */
async function passingSymbols(game) {
  const passing = new Set();
  for (let round = 0; round < 3; round++) {
    game.server.force("loss");
    await game.tap("Spin");
    await game.frames(2);
    for (let reel = 0; reel < 5; reel++)
      for (let cell = 0; cell < 16; cell++) passing.add((await game.node(`Reel${reel}/Strip/Buffer${cell}`)).sprite);
    await game.rest({ within: 30 });
  }
  return passing;
}

test("a later init that names other symbols the orb and the mystery keeps the reels' passing symbols as the first one made them", async (t) => {
  const game = await open(t);
  await game.rest();
  const init = game.server.session.game.rules.init(game.server.session);
  const symbols = init.uiData.paylines.symbols;
  // The pearl and the gate are plain symbols now; the book is the orb and the drum the mystery.
  for (const [id, name, special] of [
    [2, "Pearl", false],
    [3, "Gate", false],
    [6, "Orb", true],
    [7, "Mystery", true],
  ])
    Object.assign(symbols[id], { name, isSpecialSymbol: special });
  game.server.push("game:init", init);
  await game.frames(3);
  const passing = await passingSymbols(game);
  assert.deepEqual(
    ["symbol/2", "symbol/3", "symbol/6", "symbol/7"].map((sprite) => passing.has(sprite)),
    [false, false, true, true],
    [...passing].sort().join(" "),
  );
});

test("a mystery gate tapped as it opens tells the symbol beneath it", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix[1][0] = "5";
      answer.cellMetadata = { "1:0": "mystery" };
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilVisible("Mysteries/Mystery5", { every: 0, within: 10 });
  await game.frames(2);
  await game.tap("Reel0/Row1");
  await game.frames(1);
  assert.equal(await game.visible("Mysteries/Mystery5"), true, "the gate is still opening");
  assert.deepEqual(await game.texts("SymbolInfoCard"), ["X5   6\nX4   1.6\nX3   0.4"]);
  await game.untilHidden("Mysteries/Mystery5", { within: 3 });
  assert.equal((await game.node("Reel0/Row1")).sprite, "symbol/5");
  await game.rest();
});

test("details: a retrigger shows the remaining games at once and counts the total from the old to the new one in 1 s", async (t) => {
  const game = await open(t);
  for (const outcome of ["trigger", "no trigger", "no trigger", "retrigger"].concat(Array(17).fill("no trigger")))
    game.server.force(outcome);
  await game.tap("Spin");
  await game.untilTappable("FreeGamesStart", { within: 30 });
  await game.tap("FreeGamesStart");
  await game.until(async () => (await glyphs(game, "Counter/Remaining")) === "17", { within: 60, every: 0.02 });
  const started = game.time;
  const from = await glyphs(game, "Counter/Total");
  assert.ok(Number(from) <= 11, `the total starts from the old one, not ${from}`);
  await game.step(0.5);
  const midway = Number(await glyphs(game, "Counter/Total"));
  assert.ok(midway > 10 && midway < 20, `half way the total reads ${midway}`);
  await game.until(async () => (await glyphs(game, "Counter/Total")) === "20", { within: 2, every: 0.02 });
  const counted = game.time - started;
  assert.ok(counted > 0.5 && counted <= 1.02, `the total reached 20 ${counted} s after the remaining games showed`);
});

test("details: the free games' take stays out of reach while their win counts, and the summary waits for it however long", async (t) => {
  const game = await open(t);
  await offerFreeSpins(game);
  await game.tap("FreeGamesStart");
  await game.untilVisible("FreeGamesSummary", { within: 300, every: 0 });
  for (let step = 0; step < 10; step++) {
    assert.equal(await game.tappable("FreeGamesTake"), false, `${step * 0.2} s into the summary`);
    await game.step(0.2);
  }
  await game.untilTappable("FreeGamesTake", { within: 1 });
  await game.step(20);
  assert.equal(await game.visible("FreeGamesSummary"), true);
  assert.equal(await game.tappable("FreeGamesTake"), true);
  assert.equal(await game.tappable("Spin"), false);
});

test("details: the hold-and-spin's prompt shows 1 s after its trigger sounds, and pulses down to a quarter over 0.7 s", async (t) => {
  const game = await open(t);
  game.server.force("hold-and-spin trigger");
  await game.tap("Spin");
  await game.until(() => game.sounds.some(({ clip }) => clip === "bonus"), { within: 20, every: 0 });
  const sounded = game.sounds.find(({ clip }) => clip === "bonus").time;
  await game.untilVisible("HoldPressStart", { within: 5, every: 0 });
  near(game.time - sounded, 1, 0.05);
  const alphas = [];
  for (let step = 0; step <= 14; step++) {
    alphas.push((await game.node("HoldPressStart/Text")).alpha);
    await game.step(0.05);
  }
  near(alphas[7], 0.625, 0.05);
  near(alphas[14], 0.25, 0.01);
  await game.step(0.7);
  near((await game.node("HoldPressStart/Text")).alpha, 1, 0.01);
});

test("details: the red box counts the round win up over 2.5 s, easing out, under a blackout that rises and lowers over 1.2 s each before the one take", async (t) => {
  const game = await open(t);
  game.server.force("hold-and-spin trigger");
  await game.tap("Spin");
  await game.untilTappable("HoldAndSpinStart", { within: 20 });
  game.server.force("new and repeated orb");
  for (let respin = 0; respin < 3; respin++) game.server.force("hold-and-spin end");
  await game.tap("HoldAndSpinStart");
  await game.untilVisible("WinnerRed", { within: 120, every: 0 });
  const shown = game.time;
  await game.step(1.25);
  const halfway = Number((await game.text("WinnerRed/RoundWin/Amount")).replace(/,/g, ""));
  await game.untilVisible("Blackout", { within: 2, every: 0 });
  near(game.time - shown, 2.5, 0.05);
  const final = Number((await game.text("WinnerRed/RoundWin/Amount")).replace(/,/g, ""));
  assert.ok(final > 0, "the round wins something");
  near(halfway / final, 0.75, 0.03);
  // Both fades take the tweens' default easing, so only their ends are fixed.
  await game.step(0.6);
  const rising = (await game.node("Blackout")).alpha;
  assert.ok(rising > 0.3 && rising < 0.95, `the blackout stands at ${rising} half way up`);
  await game.step(0.6);
  near((await game.node("Blackout")).alpha, 1, 0.05);
  assert.equal(await game.tappable("HoldAndSpinTake"), false, "the take waits for the blackout to lower");
  await game.step(0.6);
  const lowering = (await game.node("Blackout")).alpha;
  assert.ok(lowering > 0.05 && lowering < 0.7, `the blackout stands at ${lowering} half way down`);
  await game.untilHidden("Blackout", { within: 0.7, every: 0 });
  await game.untilTappable("HoldAndSpinTake", { within: 0.1 });
  await game.tap("HoldAndSpinTake");
  await game.step(0.1);
  assert.equal(await game.tappable("HoldAndSpinTake"), false);
  assert.equal(await game.visible("WinnerRed"), false);
});

test("details: the hold-and-spin's start button stands, unusable, through its trigger and every respin; no stop button shows", async (t) => {
  const game = await open(t);
  game.server.force("hold-and-spin trigger");
  await game.tap("Spin");
  await game.untilVisible("HoldAndSpinStart", { within: 20, every: 0 });
  assert.equal(await game.tappable("HoldAndSpinStart"), false, "unusable through the trigger");
  await game.untilTappable("HoldAndSpinStart", { within: 20 });
  game.server.force("new and repeated orb");
  game.server.force("hold-and-spin end");
  await game.tap("HoldAndSpinStart");
  const asked = game.server.requests.length;
  await game.until(
    async () => {
      assert.equal(await game.visible("HoldAndSpinStart"), true);
      assert.equal(await game.tappable("HoldAndSpinStart"), false);
      assert.equal(await game.visible("Stop"), false);
      return game.server.requests.length >= asked + 2;
    },
    { within: 30, every: 0.1 },
  );
  await game.untilTappable("HoldAndSpinTake", { within: 60 });
  assert.equal(await game.visible("HoldAndSpinStart"), false);
  await game.tap("HoldAndSpinTake");
  await game.rest();
  assert.equal(await game.visible("HoldAndSpinStart"), false);
  await game.checkBalance();
});

test("details: endless autoplay pauses 0.5 s after a loss, and free spins 0.8 s; it comes back endless after the take", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.force("trigger");
  for (let spin = 0; spin < 10; spin++) game.server.force("loss");
  const looping = async () => (await game.playing()).some(({ clip }) => clip === "spin-loop");
  /** From the reels' landing, as their loop ends, to the next request. */
  const pause = async () => {
    const sent = game.server.requests.length;
    await game.until(looping, { every: 0, within: 10 });
    await game.until(async () => !(await looping()), { every: 0, within: 10 });
    return game.timeUntil(() => game.server.requests.length > sent, { every: 0, within: 20 });
  };
  await startAutoPlay(game, "Endless");
  await game.frames(1);
  assert.equal(await game.text("AutoStop/Remaining"), "∞");
  near(await pause(), 0.5, 0.02);
  await game.untilTappable("FreeGamesStart", { within: 30 });
  await game.tap("FreeGamesStart");
  await game.until(() => game.server.requests.length >= 3, { every: 0, within: 5 });
  near(await pause(), 0.8, 0.02);
  await game.untilTappable("FreeGamesTake", { within: 300 });
  await game.tap("FreeGamesTake");
  await game.untilVisible("AutoStop", { within: 5 });
  assert.equal(await game.text("AutoStop/Remaining"), "∞");
  await game.tap("AutoStop");
  await game.rest();
});

test("details: the platform's full-screen reports turn the indicator, which takes no press", async (t) => {
  const game = await open(t);
  const shown = async () => [
    await game.visible("Expand"),
    await game.visible("Shrink"),
    (await game.node(`${(await game.visible("Expand")) ? "Expand" : "Shrink"}`)).interactable,
  ];
  assert.deepEqual(await shown(), [true, false, false], "the window starts as not expanded");
  for (const [report, expected] of [
    ["1", [false, true, false]],
    ["1", [false, true, false]],
    ["0", [true, false, false]],
  ]) {
    await game.member("GameLauncherManager", "OnFullscreenChanged", report);
    await game.frames(2);
    assert.deepEqual(await shown(), expected, `after ${report}`);
  }
});

test("an init without a player starts the game on a balance of 0", async (t) => {
  const game = await launch(t, "SL_MIXO", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: (init) => delete init.player, times: 1 });
    },
  });
  await game.step(0.5);
  assert.equal(await game.text("Balance"), "BALANCE : 0.00");
  assert.equal(game.entered.length, 1);
});

test("details: the big win counts its 1234.50 from 0.00 over 3.8 s, easing out, and stands whole from then on", async (t) => {
  const game = await open(t);
  game.server.force("500x");
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.currentWinning = 1234.5), times: 1 });
  await game.tap("Spin");
  await game.untilVisible("BigWin", { within: 10, every: 0 });
  const shown = async () => Number(await glyphs(game, "BigWin/Card/Amount"));
  assert.equal(await shown(), 0);
  // Out-quad: three quarters of the amount at half the time.
  await game.step(1.9);
  near(await shown(), 1234.5 * 0.75, 15);
  await game.step(1.8);
  assert.ok((await shown()) < 1234.5, "still counting at 3.7 s");
  await game.step(0.15);
  assert.equal(await glyphs(game, "BigWin/Card/Amount"), "1234.50");
});

test("details: with the music slid to nothing, the reels' loop and the big win's are heard at the effects' level", async (t) => {
  const game = await open(t);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  await game.drag("SoundPanel/Music", { x: -400 });
  await game.tap("SoundPanel/Close");
  await game.step(0.5);
  await game.tap("SettingsBgClose");
  await game.step(1);
  const level = async (clip) => (await game.playing()).find((playing) => playing.clip === clip)?.volume;
  game.server.force("500x");
  await game.tap("Spin");
  await game.step(0.5);
  assert.equal(await level("spin-loop"), 1);
  await game.untilVisible("BigWin", { within: 10, every: 0 });
  await game.frames(1);
  assert.equal(await level("win-loop"), 1);
  assert.equal(await level("music"), 0);
});

test("details: an orb on the fourth reel is drawn as that reel's landing ends, 0.5 s after its stop, not as the stop begins", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix[1][3] = "2";
      answer.payload.orbPrizeMap = { "1:3": 1 };
    },
    times: 1,
  });
  const mark = game.sounds.length;
  await game.tap("Spin");
  const stops = () => game.sounds.slice(mark).filter(({ clip }) => clip === "stop");
  await game.until(() => stops().length >= 4, { within: 10, every: 0 });
  assert.equal(await game.visible("Orbs/Orb8"), false);
  await game.step(0.45);
  assert.equal(await game.visible("Orbs/Orb8"), false, "drawn before the landing ended");
  await game.until(() => game.visible("Orbs/Orb8"), { within: 0.1, every: 0 });
});

/** The win cells that show now. */
async function shownWinCells(game) {
  const shown = [];
  for (let cell = 0; cell < 15; cell++) if (await game.visible(`WinAnimations/Cell${cell}`)) shown.push(cell);
  return shown;
}

/** Whether a win cell's frames turn over the next 0.3 s. */
async function turns(game, cell) {
  const frames = new Set();
  for (let frame = 0; frame < 18; frame++) {
    frames.add((await game.node(`WinAnimations/Cell${cell}`)).frame);
    await game.frames(1);
  }
  return frames.size > 1;
}

test("details: the trigger's scatters play under the dim until the free games begin; a retrigger's play two loops, 3 s, then stand still", async (t) => {
  const game = await open(t);
  for (const outcome of ["trigger", "no trigger", "no trigger", "retrigger"].concat(Array(17).fill("no trigger")))
    game.server.force(outcome);
  await game.tap("Spin");
  await game.untilTappable("FreeGamesStart", { within: 30 });
  const [trigger] = await shownWinCells(game);
  assert.ok(trigger !== undefined && (await turns(game, trigger)), "the trigger's scatters still play");
  assert.equal(await game.visible("WinDim"), true);
  await game.tap("FreeGamesStart");
  await game.until(() => game.server.requests.length === 4, { within: 60, every: 0 });
  // The celebration starts with the trigger's sound.
  const from = game.sounds.length;
  const trumpet = ({ clip }) => clip === "bonus" || clip === "fanfare";
  await game.until(() => game.sounds.slice(from).some(trumpet), { within: 30, every: 0 });
  const started = game.time;
  const [retrigger] = await shownWinCells(game);
  assert.equal(await game.visible("WinDim"), true, "the retrigger's scatters play under the dim");
  assert.ok(await turns(game, retrigger), "they play");
  await game.step(2.7 - (game.time - started));
  assert.ok(await turns(game, retrigger), "they play on through the second loop");
  await game.step(3.1 - (game.time - started));
  assert.equal(await turns(game, retrigger), false, `they stand still after two loops`);
  assert.equal(await game.visible(`WinAnimations/Cell${retrigger}`), true, "and stay shown");
});

test("details: free games whose last spin wins walk its lines as they end", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  for (let spin = 0; spin < 10; spin++) game.server.force("no trigger");
  let answers = 0;
  game.server.fault("SPIN", {
    edit: ({ payload, features, player }) => {
      if (++answers !== 11) return;
      payload.lineWins = [{ lineIndex: 0, positions: [0, 1, 2], win: 0.4 }];
      payload.currentWinning = Number((payload.currentWinning + 0.4).toFixed(2));
      features.freeGame.totalRoundWin = Number((features.freeGame.totalRoundWin + 0.4).toFixed(2));
      game.server.balance = player.balance = Number((player.balance + 0.4).toFixed(2));
    },
    times: 11,
  });
  await game.tap("Spin");
  await game.untilTappable("FreeGamesStart", { within: 30 });
  await game.tap("FreeGamesStart");
  // The free spins before it show no walk.
  while (game.server.requests.length < 11) {
    for (const row of [0, 1, 2]) assert.equal(await game.visible(`WinAmounts/Amount${row}`), false);
    assert.ok(game.time < 300);
    await game.step(0.05);
  }
  const amount = async () => {
    for (const row of [0, 1, 2]) if (await game.visible(`WinAmounts/Amount${row}`)) return row;
    return null;
  };
  let row = null;
  await game.until(async () => (row = await amount()) !== null, { within: 30, every: 0 });
  assert.equal(await glyphs(game, `WinAmounts/Amount${row}`), "0.40");
});

test("details: a scatter on a winning line is left out of the winning cells, and its line still shows its amount", async (t) => {
  const game = await open(t);
  const top = payLines(50).findIndex((line) => line.every((row) => row === 0));
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix = answer.matrix.map((row) => row.map((id) => (id === "1" ? "8" : id)));
      answer.matrix[0][0] = "1";
      answer.payload.lineWins = [{ lineIndex: top, positions: [0, 1, 2], win: 0.4 }];
      answer.payload.currentWinning = 0.4;
      game.server.balance = answer.player.balance = Number((answer.player.balance + 0.4).toFixed(2));
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilVisible("WinTotal/Sum", { every: 0, within: 30 });
  await game.frames(4);
  assert.deepEqual(await shownWinCells(game), [1, 2]);
  await game.untilVisible("WinAmounts/Amount0", { every: 0, within: 10 });
  assert.equal(await glyphs(game, "WinAmounts/Amount0"), "0.40");
  assert.equal(await game.visible("WinAnimations/Cell0"), false);
});

test("details: in autoplay a stack stays after the first phase while the other winning cells clear, and stopping autoplay walks the lines", async (t) => {
  const game = await open(t);
  game.server.force("stacked wilds");
  for (let round = 0; round < 9; round++) game.server.force("loss");
  await startAutoPlay(game, 10);
  await game.untilVisible("WinTotal/Sum", { every: 0, within: 30 });
  await game.untilHidden("WinTotal/Sum", { every: 0, within: 30 });
  assert.equal(await game.visible("WinAnimations/Stack1"), true);
  assert.deepEqual(await shownWinCells(game), []);
  assert.equal(game.server.requests.length, 1);
  await game.tap("AutoStop");
  await game.until(
    async () => {
      for (const row of [0, 1, 2]) if (await game.visible(`WinAmounts/Amount${row}`)) return true;
      return false;
    },
    { every: 0, within: 10 },
  );
});

test("details: a line without positions adds to the total but is passed over by the walk", async (t) => {
  const game = await open(t);
  const top = payLines(50).findIndex((line) => line.every((row) => row === 0));
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.payload.lineWins = [
        { lineIndex: top, positions: [0, 1, 2], win: 0.4 },
        { lineIndex: top + 1, positions: [], win: 0.2 },
      ];
      answer.payload.currentWinning = 0.6;
      game.server.balance = answer.player.balance = Number((answer.player.balance + 0.6).toFixed(2));
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilVisible("WinTotal/Sum", { every: 0, within: 30 });
  assert.equal(await glyphs(game, "WinTotal/Sum"), "0.60");
  const seen = [];
  while (!(await game.visible("WinTotal/Sum")) || seen.length === 0) {
    for (const row of [0, 1, 2])
      if (await game.visible(`WinAmounts/Amount${row}`)) {
        const text = `${row}:${await glyphs(game, `WinAmounts/Amount${row}`)}`;
        if (seen.at(-1) !== text) seen.push(text);
      }
    assert.ok(game.time < 60);
    await game.frames(1);
  }
  assert.deepEqual(seen, ["0:0.40"]);
});

test("details: a gate over a scatter sounds the scatter as its reel lands", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix = answer.matrix.map((row) => row.map((id) => (id === "1" ? "8" : id)));
      answer.matrix[0][2] = "1";
      answer.cellMetadata = { "0:2": "mystery" };
    },
    times: 1,
  });
  game.sounds.length = 0;
  await game.tap("Spin");
  await game.untilVisible("Mysteries/Mystery2", { every: 0, within: 20 });
  assert.equal(game.sounds.filter(({ clip }) => clip === "scatter").length, 1);
  await game.rest();
});

test("details: a symbol that the init's table leaves out opens an empty card for its time", async (t) => {
  const game = await launch(t, "SL_MIXO", {
    before(server) {
      server.balance = 100;
      server.fault("game:init", {
        edit: (init) => (init.uiData.paylines.symbols = init.uiData.paylines.symbols.filter(({ id }) => id !== 5)),
      });
    },
  });
  game.server.force("loss");
  game.server.fault("SPIN", { edit: (answer) => (answer.matrix[1][0] = "5"), times: 1 });
  await game.tap("Spin");
  await game.rest();
  await game.tap("Reel0/Row1");
  await game.frames(1);
  assert.equal(await game.visible("SymbolInfoCard"), true);
  assert.equal(await game.text("SymbolInfoCard"), "");
  await game.step(1.3);
  assert.equal(await game.visible("SymbolInfoCard"), true, "open for its 1.5 s");
  await game.step(0.3);
  assert.equal(await game.visible("SymbolInfoCard"), false);
});

test("details: an open symbol card follows a change of bet", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", { edit: (answer) => (answer.matrix[1][0] = "5"), times: 1 });
  await game.tap("Spin");
  await game.rest();
  await game.tap("Reel0/Row1");
  await game.frames(1);
  assert.deepEqual(await game.texts("SymbolInfoCard"), ["X5   6\nX4   1.6\nX3   0.4"]);
  await game.tap("BetPlus");
  await game.frames(2);
  assert.deepEqual(await game.texts("SymbolInfoCard"), ["X5   15\nX4   4\nX3   1"]);
});

test("details: a symbol card closes 1.5 s after it opens, a change of bet gives it 1.5 s again, and a second tap closes it", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
  const closes = () => game.timeUntil(async () => !(await game.visible("SymbolInfoCard")), { every: 0 });
  await game.tap("Reel0/Row1");
  near(await closes(), 1.5, 0.05);
  await game.tap("Reel0/Row1");
  await game.step(1);
  await game.tap("BetPlus");
  near(await closes(), 1.5, 0.05);
  await game.tap("Reel0/Row1");
  await game.frames(1);
  await game.tap("Reel0/Row1");
  await game.frames(1);
  assert.equal(await game.visible("SymbolInfoCard"), false);
});

test("details: the next spin clears a landed orb as it starts, before any reel lands", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix[0][0] = "2";
      answer.payload.orbPrizeMap = { "0:0": 1 };
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilVisible("Orbs/Orb0", { within: 10 });
  await game.rest();
  assert.equal(await game.visible("Orbs/Orb0"), true);
  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(2);
  assert.equal(await game.visible("Orbs/Orb0"), false);
  await game.rest();
});

test("details: the focus back while the window is still minimized, or a restore without focus, keeps the game out of front and silent", async (t) => {
  const game = await open(t);
  await game.step(0.5);
  const from = game.log.length;
  const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume ?? 0;
  const heard = [];
  for (const report of [
    () => game.focus(false),
    () => game.minimize(true),
    () => game.focus(true),
    () => game.minimize(false),
    () => game.focus(false),
    () => game.minimize(true),
    () => game.minimize(false),
    () => game.focus(true),
  ]) {
    await report();
    await game.step(0.5);
    heard.push((await music()) > 0);
  }
  assert.deepEqual(
    game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => text.startsWith("[UIManager] Focus")),
    [0, 0, 0, 1, 0, 0, 0, 1].map((value) => `[UIManager] Focus changed: ${value} (focused: ${value === 1})`),
  );
  assert.deepEqual(heard, [false, false, false, true, false, false, false, true]);
});

test("details: an orb under a mystery gate is drawn with its prize as the gate starts to open", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix[1][2] = "2";
      answer.cellMetadata = { "1:2": "mystery" };
      answer.payload.orbPrizeMap = { "1:2": 2.5 };
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilVisible("Mysteries/Mystery7", { every: 0, within: 30 });
  // Its prize pops in over a quarter of a second, while the gate still opens.
  await game.untilVisible("Orbs/Orb7", { every: 0, within: 0.3 });
  assert.equal(await game.visible("Mysteries/Mystery7"), true);
  assert.equal(await glyphs(game, "Orbs/Orb7"), "2.50");
  await game.rest();
});

test("details: free games whose last spin loses after a winning one walk no lines as they end", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  for (let spin = 0; spin < 10; spin++) game.server.force("no trigger");
  let answers = 0;
  game.server.fault("SPIN", {
    edit: ({ payload, features, player }) => {
      if (++answers !== 10) return;
      payload.lineWins = [{ lineIndex: 0, positions: [0, 1, 2], win: 0.4 }];
      payload.currentWinning = Number((payload.currentWinning + 0.4).toFixed(2));
      features.freeGame.totalRoundWin = Number((features.freeGame.totalRoundWin + 0.4).toFixed(2));
      game.server.balance = player.balance = Number((player.balance + 0.4).toFixed(2));
    },
    times: 10,
  });
  await game.tap("Spin");
  await game.untilTappable("FreeGamesStart", { within: 30 });
  await game.tap("FreeGamesStart");
  await game.until(() => game.server.requests.length === 11, { within: 300, every: 0.05 });
  while (!(await game.tappable("FreeGamesTake"))) {
    for (const row of [0, 1, 2]) assert.equal(await game.visible(`WinAmounts/Amount${row}`), false, `row ${row}`);
    assert.ok(game.time < 400);
    await game.step(0.05);
  }
});

test("details: at the quick speed autoplay pauses 0.3 s after a loss, and free spins 0.6 s", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.force("trigger");
  for (let spin = 0; spin < 10; spin++) game.server.force("loss");
  await game.tap("NormalSpeed");
  await game.tap("TurboSpeed");
  await game.untilVisible("QuickSpeed");
  const looping = async () => (await game.playing()).some(({ clip }) => clip === "spin-loop");
  /** From the reels' landing, as their loop ends, to the next request. */
  const pause = async () => {
    const sent = game.server.requests.length;
    await game.until(looping, { every: 0, within: 10 });
    await game.until(async () => !(await looping()), { every: 0, within: 10 });
    return game.timeUntil(() => game.server.requests.length > sent, { every: 0, within: 20 });
  };
  await startAutoPlay(game, 10);
  near(await pause(), 0.3, 0.02);
  await game.untilTappable("FreeGamesStart", { within: 30 });
  await game.tap("FreeGamesStart");
  await game.until(() => game.server.requests.length >= 3, { every: 0, within: 5 });
  near(await pause(), 0.6, 0.02);
});

test("details: a line through the middle reel's bottom cell shows its amount on the bottom row", async (t) => {
  const game = await open(t);
  const low = payLines(50).findIndex((line) => line[2] === 2);
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.payload.lineWins = [{ lineIndex: low, positions: [0, 1, 2], win: 0.4 }];
      answer.payload.currentWinning = Number((answer.payload.currentWinning + 0.4).toFixed(2));
      game.server.balance = answer.player.balance = Number((answer.player.balance + 0.4).toFixed(2));
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilVisible("WinAmounts/Amount2", { within: 30, every: 0 });
  assert.equal(await glyphs(game, "WinAmounts/Amount2"), "0.40");
  assert.equal(await game.visible("WinAmounts/Amount1"), false);
  await game.rest();
  await game.checkBalance();
});

test("details: free games that won leave the win read-out cleared once their total is taken", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  for (let spin = 0; spin < 10; spin++) game.server.force("no trigger");
  let answers = 0;
  game.server.fault("SPIN", {
    edit: ({ payload, features, player }) => {
      if (++answers !== 3) return;
      payload.lineWins = [{ lineIndex: 0, positions: [0, 1, 2], win: 0.4 }];
      payload.currentWinning = Number((payload.currentWinning + 0.4).toFixed(2));
      features.freeGame.totalRoundWin = Number((features.freeGame.totalRoundWin + 0.4).toFixed(2));
      game.server.balance = player.balance = Number((player.balance + 0.4).toFixed(2));
    },
    times: 3,
  });
  await game.tap("Spin");
  await game.untilTappable("FreeGamesStart", { within: 30 });
  await game.tap("FreeGamesStart");
  await game.until(async () => (await game.visible("Win")) && (await game.text("Win")) === "0.40", {
    within: 300,
    every: 0.05,
  });
  await game.untilTappable("FreeGamesTake", { within: 300 });
  assert.equal(await game.visible("Win"), true, "the free games' total stands until the take");
  await game.tap("FreeGamesTake");
  await game.untilTappable("Spin", { within: 10 });
  assert.equal(await game.visible("Win"), false, `the win reads ${await game.text("Win")}`);
  await game.checkBalance();
});

test("an orb's prize stands whole on the frame its reel lands, with no grow-in of its own", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix[0][0] = "2";
      answer.payload.orbPrizeMap = { "0:0": 1 };
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilVisible("Orbs/Orb0", { within: 10, every: 0 });
  assert.equal((await game.node("Orbs/Orb0")).scale.x, 1);
  await game.rest();
});

test("details: the card opens right of a symbol on the two left reels and left of it on the others, the middle one too, its point towards the symbol", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
  const sides = [];
  for (const column of [0, 1, 2, 3, 4]) {
    await game.tap(`Reel${column}/Row1`);
    await game.frames(1);
    const [cell, card, point] = await Promise.all(
      [`Reel${column}/Row1`, "SymbolInfoCard", "SymbolInfoCard/Pointer"].map((target) => game.node(target)),
    );
    const centre = ({ box }) => box.x + box.width / 2;
    sides.push([Math.sign(centre(card) - centre(cell)), Math.sign(centre(point) - centre(card))]);
    await game.tap(`Reel${column}/Row1`);
    await game.frames(1);
  }
  assert.deepEqual(sides, [
    [1, -1],
    [1, -1],
    [-1, 1],
    [-1, 1],
    [-1, 1],
  ]);
});

test("details: a winning result without features shows its win as a plain spin, with no free games and no hold-and-spin", async (t) => {
  const game = await open(t);
  game.server.force("lines");
  game.server.fault("SPIN", {
    edit: (answer) => {
      delete answer.features;
      answer.payload.lineWins = answer.payload.lineWins.slice(0, 1).map((win) => ({ ...win, win: 2 }));
      answer.payload.currentWinning = 2;
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilVisible("WinTotal/Sum", { every: 0, within: 30 });
  assert.equal(await glyphs(game, "WinTotal/Sum"), "2.00");
  await game.rest();
  assert.deepEqual([await game.visible("HoldAndSpinStart"), await game.visible("FreeGamesSummary")], [false, false]);
  assert.deepEqual(
    game.log.filter(({ level }) => level === "error"),
    [],
  );
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
  assert.equal(game.server.requests.filter(({ type }) => type === "SPIN").length, 2);
  await game.checkBalance();
});

test("switches that another game kept under the shared sound keys silence this one's music or effects from its start", async (t) => {
  for (const [kept, music, effects] of [
    [{ audio_music_enabled: 0 }, false, true],
    [{ audio_sfx_enabled: 0 }, true, false],
    [{ audio_music_enabled: 2, audio_sfx_enabled: 1 }, false, true],
  ]) {
    const dataDir = t.temporaryFolder();
    writeFileSync(path.join(dataDir, "preferences.json"), JSON.stringify(kept));
    const game = await launch(t, "SL_MIXO", { dataDir, before: (server) => (server.balance = 100) });
    await game.step(1);
    const heard = (await game.playing()).filter(({ loop, volume }) => loop && volume > 0).map(({ clip }) => clip);
    assert.equal(
      heard.some((clip) => clip.endsWith("music")),
      music,
      `${JSON.stringify(kept)}: ${heard}`,
    );
    const from = game.sounds.length;
    await game.tap("Spin");
    await game.rest();
    const clips = game.sounds.slice(from).filter(({ loop }) => !loop);
    assert.equal(clips.length > 0, effects, `${JSON.stringify(kept)}: ${clips.map(({ clip }) => clip)}`);
    await game.close();
  }
});

test("details: a result with a column past the reels lands the five it has and tells of the sixth", async (t) => {
  // Lines of six entries give the round a board six reels wide.
  const game = await launch(t, "SL_MIXO", {
    before(server) {
      server.balance = 100;
      server.fault("game:init", { edit: (init) => init.gameData.lines.forEach((line) => line.push(1)), times: 1 });
    },
  });
  game.server.force("loss");
  let rows;
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix.forEach((row) => row.push("4"));
      rows = answer.matrix;
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.rest();
  assert.deepEqual(game.takeFaults(), [], "the round is not failed");
  assert.deepEqual(
    game.log.filter(({ text }) => text.startsWith("SetReelSymbols")).map(({ level, text }) => [level, text]),
    [["error", "SetReelSymbols: Invalid column index 5, max is 4"]],
  );
  for (const reel of [0, 4])
    assert.equal((await game.node(`Reel${reel}/Row1`)).sprite, `symbol/${rows[1][reel]}`, `reel ${reel}`);
  assert.equal(await game.tappable("Spin"), true);
  await game.checkBalance();
});

test("details: a second hand-off closes the first link unheard: no disconnection popup, and the game enters again", async (t) => {
  const game = await open(t);
  const entered = game.entered.length;
  await game.handOffAgain();
  await game.until(() => game.entered.length === entered + 1, { within: 5 });
  await game.step(1);
  assert.deepEqual([await game.visible("DisconnectPopup"), await game.visible("ErrorPopup")], [false, false]);
  assert.ok(!game.log.some(({ text }) => /disconnect/i.test(text)), "the first link's close was heard");
  await game.play("loss");
  await game.checkBalance();
});

test("a result without the player's balance adds its win to what the stake left, and its scatter win is not read", async (t) => {
  const game = await open(t);
  let expected;
  game.server.fault("SPIN", {
    edit: (answer) => {
      expected = answer.player.balance;
      delete answer.player;
      answer.payload.scatterWin = 999;
    },
    times: 1,
  });
  game.server.force("lines");
  await game.tap("Spin");
  await game.rest();
  assert.ok(Math.abs((await game.shownBalance()) - expected) < 0.005, `${await game.balanceText()}, not ${expected}`);
});

test("details: with the effects switched off the completed state still stands for the length of its silent sound", async (t) => {
  const dataDir = t.temporaryFolder();
  writeFileSync(path.join(dataDir, "preferences.json"), JSON.stringify({ audio_sfx_enabled: 0 }));
  const game = await launch(t, "SL_MIXO", { dataDir, before: (server) => (server.balance = 100) });
  await offerFreeSpins(game);
  await game.tap("FreeGamesStart");
  await game.untilVisible("FreeGamesPanel/FeatureCompleted", { within: 300, every: 0 });
  const completed = game.time;
  await game.untilVisible("FreeGamesSummary", { within: 5, every: 0 });
  near(game.time - completed, 2.6);
  assert.equal(game.sounds.filter(({ clip }) => clip === "fanfare").length, 0);
  await game.untilTappable("FreeGamesTake", { within: 10 });
  await game.tap("FreeGamesTake");
  await game.untilTappable("Spin", { within: 5 });
});

test("details: volumes that another game kept under the shared keys set this one's music and effects from its start", async (t) => {
  const dataDir = t.temporaryFolder();
  writeFileSync(
    path.join(dataDir, "preferences.json"),
    JSON.stringify({ audio_music_volume: 0.2, audio_sfx_volume: 0.3 }),
  );
  const game = await launch(t, "SL_MIXO", { dataDir, before: (server) => (server.balance = 100) });
  await game.step(1);
  const level = async (clip) => (await game.playing()).find((playing) => playing.clip === clip)?.volume;
  assert.ok(Math.abs((await level("music")) - 0.2) < 1e-3, `music at ${await level("music")}`);
  await game.tap("Spin");
  await game.step(0.5);
  assert.ok(Math.abs((await level("spin-loop")) - 0.3) < 1e-3, `spin loop at ${await level("spin-loop")}`);
  await game.rest();
});

test("details: a sign-in elsewhere is logged and warned of, keeps the link open, and its button leaves", async (t) => {
  const game = await launch(t, "SL_MIXO", { road: "lobby" });
  game.server.anotherDevice();
  await game.untilVisible("ErrorPopup", { within: 5 });
  assert.deepEqual(await game.texts("ErrorPopup"), [
    "Warning",
    "Your account has been logged in from another device. This session will be closed.",
    "Exit Game",
  ]);
  assert.equal(game.log.filter(({ text }) => text === "[SocketIO] Another device login").length, 1);
  await game.step(10);
  assert.equal(game.server.world.host.sessions.size, 1, "the link stays open until the player leaves");
  await game.tap("ErrorPopup/text=Exit Game");
  await game.untilLeft();
});

test("details: in autoplay a hold-and-spin starts after the pause between rounds, and its take starts the next round at once, the trigger counted", async (t) => {
  for (const [autoPlay, after] of [
    [false, 0.5],
    [true, 1],
  ]) {
    const game = await open(t);
    game.server.force("hold-and-spin trigger");
    for (let respin = 0; respin < 3; respin++) game.server.force("hold-and-spin end");
    for (let spin = 0; spin < 10; spin++) game.server.force("loss");
    if (autoPlay) await startAutoPlay(game, 10);
    else await game.tap("Spin");
    await game.until(() => game.sounds.some(({ clip }) => clip === "bonus"), { within: 20, every: 0 });
    const lastStop = game.sounds.findLast(({ clip }) => clip === "stop").time;
    // The reels' landing takes 0.5 s after the last stop; autoplay's pause between rounds comes on top.
    near(game.sounds.find(({ clip }) => clip === "bonus").time - lastStop, after, 0.05);
    await game.untilTappable("HoldAndSpinStart", { within: 30 });
    await game.tap("HoldAndSpinStart");
    await game.untilTappable("HoldAndSpinTake", { within: 60 });
    const sent = game.server.requests.length;
    await game.tap("HoldAndSpinTake");
    await game.frames(2);
    if (!autoPlay) {
      assert.equal(game.server.requests.length, sent);
      await game.close();
      continue;
    }
    assert.equal(game.server.requests.length, sent + 1, "the next round waits");
    assert.equal(await game.text("AutoStop/Remaining"), "9");
    await game.tap("AutoStop");
    await game.rest();
  }
});

test("details: a hold-and-spin triggered on autoplay's last round ends the run at its take", async (t) => {
  const game = await open(t);
  for (let spin = 0; spin < 9; spin++) game.server.force("loss");
  game.server.force("hold-and-spin trigger");
  for (let respin = 0; respin < 3; respin++) game.server.force("hold-and-spin end");
  await startAutoPlay(game, 10);
  await game.untilTappable("HoldAndSpinStart", { within: 120 });
  assert.equal(game.server.requests.length, 10);
  await game.tap("HoldAndSpinStart");
  await game.untilTappable("HoldAndSpinTake", { within: 60 });
  const sent = game.server.requests.length;
  await game.tap("HoldAndSpinTake");
  await game.untilTappable("Spin", { within: 5 });
  await game.step(2);
  assert.equal(game.server.requests.length, sent, "the run's rounds are played");
  assert.equal(await game.visible("AutoStop"), false);
  assert.equal(await game.visible("ErrorPopup"), false);
});

test("details: autoplay asks the balance for the stake as it starts, before each next round, and as a hold-and-spin gives it back", async (t) => {
  const refused = async (game, sent) => {
    await game.untilVisible("ErrorPopup", { within: 30 });
    assert.equal(await game.text("ErrorPopup/Title"), "Information");
    assert.ok(await game.visible("ErrorPopup/text=Insufficient balance. Please add funds to continue."));
    assert.equal(await game.text("ErrorPopup/Ok"), "OKAY");
    await game.tap("ErrorPopup/Ok");
    await game.step(2);
    assert.equal(game.server.requests.length, sent);
    assert.equal(await game.visible("AutoStop"), false);
    assert.equal(await game.tappable("Spin"), true);
  };
  let game = await open(t, 0.5);
  await startAutoPlay(game, 10);
  await refused(game, 0);
  await game.close();

  game = await open(t, 1.5);
  game.server.force("loss");
  await startAutoPlay(game, 10);
  await refused(game, 1);
  await game.close();

  game = await open(t, 1.2);
  game.server.force("hold-and-spin trigger");
  for (let respin = 0; respin < 3; respin++) game.server.force("hold-and-spin end");
  let answers = 0;
  game.server.fault("SPIN", {
    edit: ({ player }) => {
      if (++answers === 4) game.server.balance = player.balance = 0.5;
    },
    times: 4,
  });
  await startAutoPlay(game, 10);
  await game.untilTappable("HoldAndSpinStart", { within: 30 });
  await game.tap("HoldAndSpinStart");
  await game.untilTappable("HoldAndSpinTake", { within: 60 });
  await game.tap("HoldAndSpinTake");
  await refused(game, 4);
});

test("details: an autoplay stop lets the spin under way land at its own pace, with no quick stop", async (t) => {
  const game = await open(t);
  const landing = async (start) => {
    await start();
    await game.until(async () => (await game.playing()).some(({ clip }) => clip === "spin-loop"), { every: 0 });
    const from = game.time;
    await game.step(1);
    if (await game.visible("AutoStop")) await game.tap("AutoStop");
    await game.until(async () => !(await game.playing()).some(({ clip }) => clip === "spin-loop"), {
      every: 0,
      within: 10,
    });
    return game.time - from;
  };
  for (let spin = 0; spin < 3; spin++) game.server.force("loss");
  const stopped = await landing(() => startAutoPlay(game, 10));
  await game.rest();
  near(stopped, await landing(() => game.tap("Spin")), 0.05);
  assert.equal(game.server.requests.length, 2);
});

test("a line's reels are read on its payline's rows: reels 0, 1 and 2 of rows 1, 1, 0 light cells 5, 6 and 2", async (t) => {
  const game = await launch(t, "SL_MIXO", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: (init) => (init.gameData.lines[0] = [1, 1, 0, 2, 2]) });
    },
  });
  game.server.force("lines");
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      const win = payload.lineWins.reduce((sum, each) => sum + (each?.win ?? 0), 0);
      payload.lineWins = [{ lineIndex: 0, positions: [0, 1, 2], win }];
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilVisible("WinAnimations", { within: 10 });
  await game.until(async () => game.visible("WinAnimations/Cell2"), { every: 0, within: 10 });
  const lit = [];
  for (let cell = 0; cell < 15; cell++) if (await game.visible(`WinAnimations/Cell${cell}`)) lit.push(cell);
  assert.deepEqual(lit, [2, 5, 6]);
  await game.rest();
});

test("details: a free-spin trigger sounds its scatters as the reels land, in autoplay too, and keeps the spin button or autoplay's stop unusable through their 3.5 s", async (t) => {
  const gaps = [];
  for (const autoPlay of [false, true]) {
    const game = await open(t);
    game.server.force("trigger");
    for (let spin = 0; spin < 10; spin++) game.server.force("no trigger");
    if (autoPlay) await startAutoPlay(game, 10);
    else await game.tap("Spin");
    await game.until(() => game.sounds.some(({ clip }) => clip === "bonus"), { within: 20, every: 0 });
    const lastStop = game.sounds.findLast(({ clip }) => clip === "stop").time;
    const button = autoPlay ? "AutoStop" : "Spin";
    for (let at = 0; at < 30; at++) {
      assert.equal(await game.visible(button), true, `${button} at ${at / 10} s`);
      assert.equal(await game.tappable(button), false, `${button} at ${at / 10} s`);
      assert.equal(await game.tappable("BetPlus"), false, `the bets at ${at / 10} s`);
      await game.step(0.1);
    }
    await game.untilTappable("FreeGamesStart", { within: 10 });
    gaps.push([game.sounds.find(({ clip }) => clip === "bonus").time - lastStop, game.time - lastStop]);
    await game.close();
  }
  // No pause between rounds comes before the scatters in autoplay.
  near(gaps[1][0], gaps[0][0], 0.03);
  near(gaps[1][1], gaps[0][1], 0.03);
});

test("details: free spins won on autoplay's last round end the run at their take", async (t) => {
  const game = await open(t);
  for (let spin = 0; spin < 9; spin++) game.server.force("loss");
  game.server.force("trigger");
  for (let spin = 0; spin < 10; spin++) game.server.force("no trigger");
  await startAutoPlay(game, 10);
  await game.untilTappable("FreeGamesStart", { within: 120 });
  assert.equal(game.server.requests.length, 10);
  await game.tap("FreeGamesStart");
  await game.untilTappable("FreeGamesTake", { within: 300 });
  const sent = game.server.requests.length;
  await game.tap("FreeGamesTake");
  await game.untilTappable("Spin", { within: 10 });
  await game.step(2);
  assert.equal(game.server.requests.length, sent);
  assert.equal(await game.visible("AutoStop"), false);
  assert.equal(await game.visible("ErrorPopup"), false);
});

test("details: free spins' take gives autoplay back only onto a balance that covers the stake, else the insufficient-funds popup", async (t) => {
  const game = await open(t, 1.2);
  game.server.force("trigger");
  for (let spin = 0; spin < 10; spin++) game.server.force("no trigger");
  let answers = 0;
  game.server.fault("SPIN", {
    edit: ({ player }) => {
      if (++answers === 11) game.server.balance = player.balance = 0.5;
    },
    times: 11,
  });
  await startAutoPlay(game, 10);
  await game.untilTappable("FreeGamesStart", { within: 30 });
  await game.tap("FreeGamesStart");
  await game.untilTappable("FreeGamesTake", { within: 300 });
  assert.equal(game.server.requests.length, 11);
  await game.tap("FreeGamesTake");
  await game.untilVisible("ErrorPopup", { within: 10 });
  assert.ok(await game.visible("ErrorPopup/text=Insufficient balance. Please add funds to continue."));
  await game.tap("ErrorPopup/Ok");
  await game.step(2);
  assert.equal(game.server.requests.length, 11);
  assert.equal(await game.visible("AutoStop"), false);
  assert.equal(await game.tappable("Spin"), true);
});

test("details: endless autoplay comes back endless at a hold-and-spin's take, and one stopped in the pause before it stays stopped", async (t) => {
  for (const [rounds, stopsInPause] of [
    ["Endless", false],
    [10, true],
  ]) {
    const game = await open(t);
    game.server.force("hold-and-spin trigger");
    for (let respin = 0; respin < 3; respin++) game.server.force("hold-and-spin end");
    for (let spin = 0; spin < 10; spin++) game.server.force("loss");
    await startAutoPlay(game, rounds);
    if (stopsInPause) {
      await game.until(() => game.sounds.filter(({ clip }) => clip === "stop").length >= 5, { within: 20, every: 0 });
      // The reels land 0.5 s after their last stop; the pause between rounds follows.
      await game.step(0.7);
      assert.equal(
        game.sounds.some(({ clip }) => clip === "bonus"),
        false,
      );
      await game.tap("AutoStop");
    }
    await game.untilTappable("HoldAndSpinStart", { within: 30 });
    await game.tap("HoldAndSpinStart");
    await game.untilTappable("HoldAndSpinTake", { within: 60 });
    const sent = game.server.requests.length;
    await game.tap("HoldAndSpinTake");
    await game.frames(2);
    if (stopsInPause) {
      await game.untilTappable("Spin", { within: 5 });
      await game.step(2);
      assert.equal(game.server.requests.length, sent);
      assert.equal(await game.visible("AutoStop"), false);
    } else {
      assert.equal(game.server.requests.length, sent + 1);
      assert.equal(await game.text("AutoStop/Remaining"), "∞");
      await game.tap("AutoStop");
      await game.rest();
    }
    await game.close();
  }
});

test("details: a retrigger's free spins go on 0.5 + 0.3 s after its scatters' 3.5 s and the total's count of 1 s", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  game.server.force("no trigger");
  game.server.force("retrigger");
  for (let spin = 0; spin < 20; spin++) game.server.force("no trigger");
  await game.tap("Spin");
  await game.untilTappable("FreeGamesStart", { within: 30 });
  await game.tap("FreeGamesStart");
  await game.until(() => game.server.requests.length >= 3, { within: 30, every: 0 });
  await game.until(() => game.sounds.filter(({ clip }) => clip === "bonus").length >= 2, { within: 30, every: 0 });
  const sent = game.server.requests.length;
  near(await game.timeUntil(() => game.server.requests.length > sent, { every: 0, within: 10 }), 3.5 + 1 + 0.8, 0.05);
});

test("details: a mystery gate stands 250 x 250 and opens in one pass of its 14 frames at speed 35", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix[1][2] = "8";
      answer.cellMetadata = { "1:2": "mystery" };
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.until(async () => (await game.node("Reel2/Row1")).sprite === "symbol/3", { every: 0 });
  const landed = (await game.node("Reel2/Row1")).size;
  await game.untilVisible("Mysteries/Mystery7", { every: 0, within: 30 });
  const opening = (await game.node("Mysteries/Mystery7")).size;
  const opened = await game.timeUntil(async () => !(await game.visible("Mysteries/Mystery7")), { every: 0, within: 5 });
  // Each of the 14 frames shows for 14 / 24 / 35 s.
  const pass = (14 * 14) / 24 / 35;
  assert.deepEqual(
    { landed, opening, open: Math.abs(opened - pass) <= 0.04 ? "one pass" : opened },
    { landed: { x: 250, y: 250 }, opening: { x: 250, y: 250 }, open: "one pass" },
  );
  await game.rest();
});

test("details: every symbol stands at its own size on the reels", async (t) => {
  const game = await open(t);
  const sizes = [
    [0, 200],
    [1, 262.5],
    [2, 300],
    [3, 250],
    [4, 262.5],
    [5, 210],
    [6, 175],
    [7, 262.5],
    [8, 175],
    [9, 175],
    [10, 175],
    [11, 175],
    [12, 175],
  ];
  // Ids 0 to 12 in cell order, row by row: the last two cells repeat the first two.
  const ids = Array.from({ length: 15 }, (_, cell) => sizes[cell % sizes.length][0]);
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix = [0, 1, 2].map((row) => ids.slice(row * 5, row * 5 + 5).map(String));
      // No orb of the server's own board carries a prize over the cells that now show other symbols.
      answer.payload.orbPrizeMap = {};
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilTappable("Spin", { within: 20 });
  const seen = [];
  for (let cell = 0; cell < ids.length; cell++) {
    const { sprite, size } = await game.node(`Reel${cell % 5}/Row${Math.floor(cell / 5)}`);
    seen.push([Number(sprite.replace("symbol/", "")), size.x, size.y]);
  }
  assert.deepEqual(
    seen,
    ids.map((id) => [id, sizes[id][1], sizes[id][1]]),
  );
  await game.rest();
});

test("details: a spin that starts free games or the hold-and-spin and wins 500 stakes or more opens the big win 1.5 s after it lands, and the feature waits for it", async (t) => {
  for (const [outcome, start] of [
    ["trigger", "FreeGamesStart"],
    ["hold-and-spin trigger", "HoldAndSpinStart"],
  ]) {
    const game = await open(t);
    game.server.force(outcome);
    game.server.fault("SPIN", {
      edit: ({ payload, player }) => {
        payload.lineWins = [{ lineIndex: 0, positions: [5, 6, 7], win: 600 }];
        payload.currentWinning = Number((payload.currentWinning + 600).toFixed(2));
        game.server.balance = player.balance = Number((player.balance + 600).toFixed(2));
      },
      times: 1,
    });
    const looping = async () => (await game.playing()).some(({ clip, loop }) => clip === "spin-loop" && loop);
    await game.tap("Spin");
    await game.until(looping, { within: 5, every: 0 });
    await game.until(async () => !(await looping()), { within: 20, every: 0 });
    near(await game.timeUntil(() => game.visible("BigWin"), { within: 5, every: 0 }), 1.5, 0.05);
    assert.equal(await game.tappable(start), false, outcome);
    await game.untilHidden("BigWin", { within: 10 });
    await game.untilTappable(start, { within: 10 });
    assert.equal(await game.text("Win"), "600.00", outcome);
    await game.close();
  }
});

/** Each symbol's size on the reels, by id. */
const symbolSizes = [200, 262.5, 300, 250, 262.5, 210, 175, 262.5, 175, 175, 175, 175, 175];
const cellOfKey = (key) =>
  key
    .split(":")
    .map(Number)
    .reduce((row, col) => row * 5 + col);

/** A hold-and-spin trigger played up to its start press; gives the trigger's answer. */
async function offerHoldAndSpin(game) {
  let trigger;
  game.server.force("hold-and-spin trigger");
  game.server.fault("SPIN", { edit: (answer) => (trigger = answer), times: 1 });
  await game.tap("Spin");
  await game.untilTappable("HoldAndSpinStart", { within: 20 });
  return trigger;
}

/** The frames that a picture shows over half a second. */
async function framesShown(game, target) {
  const frames = new Set();
  for (let step = 0; step < 10; step++) {
    frames.add((await game.node(target)).frame);
    await game.step(0.05);
  }
  return [...frames];
}

test("details: the wins follow 0.1 s after the mystery gates close", async (t) => {
  const game = await open(t);
  game.server.force("lines");
  let cell;
  game.server.fault("SPIN", {
    edit: (answer) => {
      const [{ lineIndex, positions }] = answer.payload.lineWins;
      cell = positions[0] + 5 * payLines(50)[lineIndex][positions[0]];
      answer.cellMetadata = { [`${Math.floor(cell / 5)}:${cell % 5}`]: "mystery" };
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilVisible(`Mysteries/Mystery${cell}`, { every: 0, within: 30 });
  await game.untilHidden(`Mysteries/Mystery${cell}`, { every: 0, within: 5 });
  near(await game.timeUntil(() => game.visible("WinTotal/Sum"), { every: 0, within: 2 }), 0.1, 0.04);
  await game.rest();
});

test("details: winning symbols and the trigger's scatters animate at their own sizes", async (t) => {
  for (const outcome of ["lines", "trigger"]) {
    const game = await open(t);
    game.server.force(outcome);
    let answer;
    game.server.fault("SPIN", { edit: (given) => (answer = given), times: 1 });
    await game.tap("Spin");
    let cells;
    if (outcome === "lines") {
      await game.untilVisible("WinTotal/Sum", { every: 0, within: 30 });
      const lines = payLines(50);
      cells = answer.payload.lineWins.flatMap(({ lineIndex, positions }) =>
        positions.map((reel) => reel + 5 * lines[lineIndex][reel]),
      );
    } else {
      await game.until(() => game.sounds.some(({ clip }) => clip === "bonus"), { within: 30, every: 0 });
      await game.frames(2);
      cells = answer.matrix.flatMap((row, r) => row.map((id, c) => (id === "1" ? r * 5 + c : -1)));
    }
    const seen = [];
    const expected = [];
    for (const cell of new Set(cells.filter((cell) => cell >= 0))) {
      const id = Number(answer.matrix[Math.floor(cell / 5)][cell % 5]);
      if (!(await game.visible(`WinAnimations/Cell${cell}`))) continue;
      seen.push([cell, (await game.node(`WinAnimations/Cell${cell}`)).size]);
      expected.push([cell, { x: symbolSizes[id], y: symbolSizes[id] }]);
    }
    assert.ok(seen.length > 0, outcome);
    assert.deepEqual(seen, expected, outcome);
    await game.close();
  }
});

test("details: the hold-and-spin's cells take the board's symbols at their own sizes", async (t) => {
  const game = await open(t);
  const trigger = await offerHoldAndSpin(game);
  const held = Object.keys(trigger.payload.orbPrizeMap).map(cellOfKey);
  const seen = [];
  const expected = [];
  for (let cell = 0; cell < 15; cell++) {
    if (held.includes(cell)) continue;
    const id = Number(trigger.matrix[Math.floor(cell / 5)][cell % 5]);
    const { sprite, size } = await game.node(`HoldCells/Cell${cell}/Strip/Symbol0`);
    seen.push([cell, sprite, size]);
    expected.push([cell, `symbol/${id}`, { x: symbolSizes[id], y: symbolSizes[id] }]);
  }
  assert.deepEqual(seen, expected);
  await game.close();
});

test("details: a respin's cells land column by column, 0.08 s apart", async (t) => {
  const game = await open(t);
  const trigger = await offerHoldAndSpin(game);
  const held = Object.keys(trigger.payload.orbPrizeMap).map(cellOfKey);
  game.server.force("hold-and-spin end");
  await game.tap("HoldAndSpinStart");
  const order = [0, 1, 2, 3, 4].flatMap((c) => [0, 1, 2].map((r) => c + r * 5)).filter((c) => !held.includes(c));
  const y = async (cell) => (await game.node(`HoldCells/Cell${cell}/Strip`)).position.y;
  await game.until(async () => (await y(order[0])) < 0, { within: 2, every: 0 });
  // A landing starts a cell above its place.
  const starts = new Map();
  while (starts.size < order.length && game.time < 30) {
    for (const cell of order) if (!starts.has(cell) && (await y(cell)) > 0) starts.set(cell, game.time);
    await game.frames(1);
  }
  for (const [index, cell] of order.slice(1).entries()) near(starts.get(cell) - starts.get(order[index]), 0.08, 0.02);
  await game.rest({ within: 60 });
});

test("an orb held in a respin stands whole, 300 x 300, from the frame it lands, and loops its frames", async (t) => {
  const game = await open(t);
  const trigger = await offerHoldAndSpin(game);
  const held = Object.keys(trigger.payload.orbPrizeMap).map(cellOfKey);
  assert.ok(!(await framesShown(game, `Orbs/HeldOrb${held[0]}`)).includes(-1), "a trigger's orb stands still");
  game.server.force("new and repeated orb");
  await game.tap("HoldAndSpinStart");
  const fresh = async () => {
    for (let cell = 0; cell < 15; cell++)
      if (!held.includes(cell) && (await game.visible(`Orbs/HeldOrb${cell}`))) return cell;
  };
  await game.until(fresh, { within: 10, every: 0 });
  const cell = await fresh();
  const { scale, size } = await game.node(`Orbs/HeldOrb${cell}`);
  assert.deepEqual({ scale: scale.x, size }, { scale: 1, size: { x: 300, y: 300 } });
  const frames = await framesShown(game, `Orbs/HeldOrb${cell}`);
  assert.ok(frames.length > 2 && !frames.includes(-1), `the held orb shows frames ${frames}`);
  await game.rest({ within: 60 });
});

test("an orb's collect plays once at the orb's speed, in 12 x 12 / 24 / 30 s, and its frames and swing come back", async (t) => {
  const game = await open(t);
  await offerHoldAndSpin(game);
  for (let respin = 0; respin < 3; respin++) game.server.force("hold-and-spin end");
  await game.tap("HoldAndSpinStart");
  await game.untilVisible("WinnerBlue", { within: 60, every: 0 });
  // The collect is the orb's one sequence of 12 frames.
  const collecting = async (cell) => (await game.node(`Orbs/HeldOrb${cell}`)).frames === 12;
  let first;
  await game.until(
    async () => {
      for (let cell = 0; cell < 15; cell++)
        if ((await game.visible(`Orbs/HeldOrb${cell}`)) && (await collecting(cell)))
          return (first = cell) !== undefined;
    },
    { within: 2, every: 0 },
  );
  near(
    await game.timeUntil(async () => !(await collecting(first)), { within: 3, every: 0 }),
    (12 * 12) / 24 / 30,
    0.05,
  );
  const before = await rgba(game, `Orbs/HeldOrb${first}`);
  const frames = await framesShown(game, `Orbs/HeldOrb${first}`);
  const after = await rgba(game, `Orbs/HeldOrb${first}`);
  assert.ok(frames.length > 2 && !frames.includes(-1), `the orb shows frames ${frames} after its collect`);
  assert.ok(after.b < before.b - 0.05, `the orb does not swing after its collect: ${JSON.stringify([before, after])}`);
  await game.rest({ within: 60 });
});

test("a landed orb loops its frames until the next spin", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix[0][0] = "2";
      answer.payload.orbPrizeMap = { "0:0": 1 };
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilVisible("Orbs/Orb0", { within: 10 });
  const frames = await framesShown(game, "Reel0/Row0");
  assert.ok(frames.length > 2 && !frames.includes(-1), `the landed orb shows frames ${frames}`);
  await game.rest();
  game.server.force("loss");
  game.server.fault("SPIN", { edit: (answer) => (answer.matrix[0][0] = "8"), times: 1 });
  await game.tap("Spin");
  await game.rest();
  assert.equal((await game.node("Reel0/Row0")).sprite, "symbol/8");
});

test("details: a respin's turning cells pass by the orb that the init names, whatever its id", async (t) => {
  // The init names the orb as symbol 5, and gives symbol 2 the lady's name.
  const edit = (init) => {
    const symbols = init.uiData.paylines.symbols;
    [symbols[2].name, symbols[5].name] = [symbols[5].name, symbols[2].name];
    [symbols[2].isSpecialSymbol, symbols[5].isSpecialSymbol] = [false, true];
  };
  const game = await launch(t, "SL_MIXO", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit, times: 1 });
    },
  });
  const trigger = await offerHoldAndSpin(game);
  const held = Object.keys(trigger.payload.orbPrizeMap).map(cellOfKey);
  const turning = [...Array(15).keys()].filter((cell) => !held.includes(cell));
  game.server.force("hold-and-spin end");
  await game.tap("HoldAndSpinStart");
  const strip = (cell) => `HoldCells/Cell${cell}/Strip`;
  await game.until(async () => (await game.node(strip(turning[0]))).position.y < 0, { within: 2, every: 0 });
  const passing = new Set();
  for (const cell of turning)
    for (let index = 0; index < 6; index++) passing.add((await game.node(`${strip(cell)}/Symbol${index}`)).sprite);
  assert.ok(passing.has("symbol/5"), [...passing].join());
  await game.rest({ within: 60 });
});

test("before the init the reels show no symbol of their own, and the init's start board leaves the orb and the mystery out", async (t) => {
  const game = await launch(t, "SL_MIXO");
  await game.leave();
  game.server.fault("game:init", { silence: true, times: 1 });
  await game.enter({ ready: false });
  await game.step(1);
  const cells = [];
  for (let reel = 0; reel < 5; reel++) {
    for (let row = 0; row < 3; row++) cells.push(`Reel${reel}/Strip/Row${row}`);
    for (let cell = 0; cell < 16; cell++) cells.push(`Reel${reel}/Strip/Buffer${cell}`);
  }
  const shown = async () => Promise.all(cells.map(async (cell) => (await game.node(cell)).sprite || ""));
  assert.deepEqual(
    (await shown()).filter((sprite) => sprite.startsWith("symbol/")),
    [],
  );

  game.server.push("game:init", game.server.session.game.rules.init(game.server.session));
  await game.frames(3);
  const board = (await shown()).filter((_, at) => at % 19 < 3);
  assert.equal(board.filter((sprite) => sprite.startsWith("symbol/")).length, 15, board.join(" "));
  assert.deepEqual(
    board.filter((sprite) => sprite === "symbol/2" || sprite === "symbol/3"),
    [],
    board.join(" "),
  );
});

/** How far a reel's strip stands from its place at rest, frame by frame, for a while from now. */
async function stripTrack(game, reel, rest, seconds) {
  const from = game.time;
  const track = [];
  while (game.time - from < seconds) {
    track.push([game.time - from, (await game.node(`Reel${reel}/Strip`)).position.y - rest]);
    await game.frames(1);
  }
  return track;
}

test("details: a reel lifts 20 over 0.12 s as it starts, 0.08 s after the one before, slides 2800 units a pass in 2800 / 6000 s, and lands from a row above, past its place and back, in 0.5 s, or 20 past it and back in 0.2 s at a stop press", async (t) => {
  const game = await open(t);
  await game.rest();
  const rest = (await game.node("Reel0/Strip")).position.y;
  game.server.force("loss");
  await game.tap("Spin");
  const starts = [0, 1, 2, 3, 4].map(() => []);
  const from = game.time;
  while (game.time - from < 0.6) {
    for (let reel = 0; reel < 5; reel++)
      starts[reel].push([game.time - from, (await game.node(`Reel${reel}/Strip`)).position.y - rest]);
    await game.frames(1);
  }
  for (const [reel, track] of starts.entries()) {
    const [moved] = track.find(([, off]) => Math.abs(off) > 0.01);
    const [at, peak] = track
      .filter(([time]) => time < moved + 0.17)
      .reduce((best, entry) => (Math.abs(entry[1]) > Math.abs(best[1]) ? entry : best));
    near(moved, 0.08 * reel, 0.02);
    near(Math.abs(peak), 20, 1.5);
    near(at - moved, 0.12, 0.02);
    assert.ok(
      track.some(([time, off]) => time > at && Math.abs(off) < 0.5),
      `reel ${reel} does not drop back`,
    );
  }
  // The loop: the strip slides down by its sixteen filler rows and starts again from its place.
  const loop = await stripTrack(game, 0, rest, 1.5);
  const wraps = loop.filter((entry, at) => at > 0 && Math.abs(entry[1]) < Math.abs(loop[at - 1][1]) - 1000);
  near(Math.max(...loop.map(([, off]) => Math.abs(off))), 2800, 120);
  near(wraps[1][0] - wraps[0][0], 2800 / 6000, 0.03);

  const mark = game.sounds.length;
  const stops = () => game.sounds.slice(mark).filter(({ clip }) => clip === "stop").length;
  await game.until(() => stops() >= 3, { within: 10, every: 0 });
  const landing = await stripTrack(game, 2, rest, 0.6);
  near(Math.abs(landing[0][1]), 175, 5);
  const above = Math.sign(landing[0][1]);
  assert.ok(
    landing.some(([, off]) => off * above < -3),
    "the landing does not pass its place",
  );
  near(landing.at(-1)[1], 0, 0.01);
  await game.rest();

  game.server.force("loss");
  await game.tap("Spin");
  await game.step(1);
  const pressed = game.sounds.length;
  await game.tap("Stop");
  await game.until(() => game.sounds.slice(pressed).some(({ clip }) => clip === "stop"), { within: 2, every: 0 });
  const quick = await stripTrack(game, 0, rest, 0.3);
  const [deepAt, deep] = quick.reduce((best, entry) => (entry[1] * above < best[1] * above ? entry : best));
  near(Math.abs(deep), 20, 1.5);
  near(deepAt, 0.06, 0.02);
  near(quick.find(([time, off]) => time > deepAt && Math.abs(off) < 0.01)[0], 0.2, 0.02);
  await game.rest();
});

test("details: an orb sounds as its reel lands, under a mystery gate too", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) => {
      for (const row of answer.matrix) for (const [col, id] of row.entries()) if (id === "2") row[col] = "8";
      answer.matrix[1][3] = "2";
      answer.payload.orbPrizeMap = { "1:3": 1 };
      answer.cellMetadata = { "1:3": "mystery" };
    },
    times: 1,
  });
  const mark = game.sounds.length;
  await game.tap("Spin");
  const heard = () =>
    game.sounds
      .slice(mark)
      .filter(({ clip }) => clip === "stop" || clip === "coin")
      .map(({ clip }) => clip);
  await game.until(() => heard().filter((clip) => clip === "stop").length >= 5, { within: 20, every: 0 });
  assert.deepEqual(heard(), ["stop", "stop", "stop", "stop", "coin", "stop"]);
  await game.rest();
});

test("details: a tap on a turning reel opens no symbol card, and the spin closes one that is open", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
  await game.tap("Reel0/Row1");
  await game.frames(1);
  assert.equal(await game.visible("SymbolInfoCard"), true);
  game.server.force("loss");
  await game.tap("Spin");
  await game.step(0.3);
  assert.equal(await game.visible("SymbolInfoCard"), false);
  await game.tap("Reel1/Row1");
  await game.frames(2);
  assert.equal(await game.visible("SymbolInfoCard"), false);
  await game.rest();
});

test("details: after a hold-and-spin the trigger's orbs that it puts back swing again, and the reels still pass no orb or gate", async (t) => {
  const game = await open(t);
  const trigger = await offerHoldAndSpin(game);
  const [row, col] = Object.keys(trigger.payload.orbPrizeMap)[0].split(":").map(Number);
  for (let respin = 0; respin < 3; respin++) game.server.force("hold-and-spin end");
  await game.tap("HoldAndSpinStart");
  await game.untilTappable("HoldAndSpinTake", { within: 120 });
  const blues = [];
  for (let step = 0; step < 14; step++) {
    blues.push((await rgba(game, `Reel${col}/Row${row}`)).b);
    await game.step(0.05);
  }
  assert.ok(Math.min(...blues) < 0.8, `the orb stands still: ${blues}`);
  await game.tap("HoldAndSpinTake");
  await game.rest();
  const passing = await passingSymbols(game);
  assert.deepEqual(
    ["symbol/2", "symbol/3"].filter((sprite) => passing.has(sprite)),
    [],
    [...passing].join(),
  );
});

test("details: a respin that holds no new orb swells no copy of the count, and the respins left drop by one", async (t) => {
  const game = await open(t);
  const trigger = await offerHoldAndSpin(game);
  const count = String(Object.keys(trigger.payload.orbPrizeMap).length);
  game.server.force("hold-and-spin end");
  await game.tap("HoldAndSpinStart");
  assert.equal(await glyphs(game, "HoldCounters/Respins"), "3");
  // The press shows the trigger's count with its copy, which is gone before the cells land.
  assert.equal(await game.visible("HoldCounters/OrbsGhost"), true);
  await game.step(0.5);
  const ghosts = [];
  await game.until(
    async () => {
      ghosts.push(await game.visible("HoldCounters/OrbsGhost"));
      return (await glyphs(game, "HoldCounters/Respins")) === "2";
    },
    { within: 10, every: 0 },
  );
  await game.step(0.2);
  ghosts.push(await game.visible("HoldCounters/OrbsGhost"));
  assert.equal(await glyphs(game, "HoldCounters/Orbs"), count);
  assert.equal(ghosts.includes(true), false);
  await game.rest({ within: 90 });
});

test("details: the dragon passes over a held orb that the last answer gives no prize, and the red box counts the round's win, not the prizes' sum", async (t) => {
  const game = await open(t);
  const trigger = await offerHoldAndSpin(game);
  const prizes = trigger.payload.orbPrizeMap;
  const keys = Object.keys(prizes).sort((a, b) => cellOfKey(a) - cellOfKey(b));
  const dropped = keys[1];
  game.server.fault("SPIN", {
    edit: (answer) => {
      if (answer.features?.holdAndSpin?.active === false) {
        delete answer.payload.orbPrizeMap[dropped];
        answer.payload.currentWinning = 123.45;
      }
    },
  });
  for (let respin = 0; respin < 3; respin++) game.server.force("hold-and-spin end");
  await game.tap("HoldAndSpinStart");
  await game.untilVisible("WinnerBlue", { within: 120, every: 0 });
  const texts = [];
  while (!(await game.visible("WinnerRed")) && game.time < 400) {
    const text = await game.text("WinnerBlue/Amount");
    if (texts.at(-1) !== text) texts.push(text);
    await game.frames(1);
  }
  let running = 0;
  const expected = ["0.00"];
  for (const key of keys.filter((key) => key !== dropped)) expected.push((running += prizes[key]).toFixed(2));
  assert.deepEqual(texts, expected);
  await game.untilTappable("HoldAndSpinTake", { within: 30 });
  assert.equal(await game.text("WinnerRed/RoundWin"), "123.45");
  await game.tap("HoldAndSpinTake");
});

test("details: the spin button pressed while the wins walk settles them and spins at once", async (t) => {
  const game = await open(t);
  game.server.force("lines");
  await game.tap("Spin");
  const walking = async () => {
    for (const row of [0, 1, 2]) if (await game.visible(`WinAmounts/Amount${row}`)) return true;
    return false;
  };
  await game.until(walking, { within: 30, every: 0 });
  const asked = game.server.requests.length;
  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(3);
  assert.equal(game.server.requests.length, asked + 1);
  await game.rest();
  await game.checkBalance();
});

test("details: with 13 of the 15 cells held a respin lands its two free cells 0.08 s apart and ends 0.16 s after the first", async (t) => {
  const game = await open(t);
  game.server.force("hold-and-spin trigger");
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.payload.orbPrizeMap = {};
      for (let cell = 1; cell < 14; cell++) {
        answer.matrix[Math.floor(cell / 5)][cell % 5] = "2";
        answer.payload.orbPrizeMap[`${Math.floor(cell / 5)}:${cell % 5}`] = 1;
      }
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilTappable("HoldAndSpinStart", { within: 20 });
  // The respin brings no orb to the two free cells.
  game.server.fault("SPIN", {
    edit: (answer) => {
      for (const [key, row, col] of [
        ["0:0", 0, 0],
        ["2:4", 2, 4],
      ]) {
        delete answer.payload.orbPrizeMap[key];
        answer.matrix[row][col] = "8";
      }
    },
  });
  game.server.force("hold-and-spin end");
  await game.tap("HoldAndSpinStart");
  const y = async (cell) => (await game.node(`HoldCells/Cell${cell}/Strip`)).position.y;
  await game.until(async () => (await y(0)) < 0, { within: 2, every: 0 });
  await game.until(async () => (await y(0)) > 0, { within: 5, every: 0 });
  const from = game.time;
  let second;
  await game.until(
    async () => {
      if (second === undefined && (await y(14)) > 0) second = game.time - from;
      return (await glyphs(game, "HoldCounters/Respins")) === "2";
    },
    { within: 2, every: 0 },
  );
  const done = game.time - from;
  near(second, 0.08, 0.02);
  near(done, 0.16, 0.02);
  await game.rest({ within: 90 });
});

test("details: the same hand-off again is warned of and changes nothing", async (t) => {
  const game = await open(t);
  const entered = game.entered.length;
  const handOff = await game.handOffAgain();
  await game.until(() => game.entered.length === entered + 1, { within: 5 });
  await game.step(1);
  const mark = game.log.length;
  await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify(handOff));
  await game.step(2);
  assert.ok(
    game.log
      .slice(mark)
      .some(
        ({ level, text }) =>
          level === "warning" && text === "[SocketIO] Matching auth token received, bypassing re-initialization.",
      ),
  );
  assert.equal(game.entered.length, entered + 1);
  assert.ok(!game.log.slice(mark).some(({ text }) => /re-initializing/.test(text)));
  await game.play("loss");
  await game.checkBalance();
});

test("autoplay stopped while the first phase shows its total walks the lines once the phase is over, and plays no further round", async (t) => {
  const game = await open(t);
  game.server.force("lines");
  for (let i = 0; i < 10; i++) game.server.force("loss");
  await startAutoPlay(game, 10);
  await game.untilVisible("WinTotal/Sum", { every: 0, within: 30 });
  await game.tap("AutoStop");
  await game.untilHidden("WinTotal/Sum", { every: 0, within: 30 });
  let walked = false;
  await game.until(
    async () => {
      for (let row = 0; row < 3; row++) if (await game.visible(`WinAmounts/Amount${row}`)) walked = true;
      return walked;
    },
    { every: 0, within: 10 },
  );
  assert.ok(walked);
  assert.equal(game.server.requests.length, 1);
});
