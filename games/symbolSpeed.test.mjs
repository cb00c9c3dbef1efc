// A winning symbol's frames: each one shows for (its frames / 24 / the speed its game gives it) seconds, or for the
// share of a loop of the game's own length. Each row names the outcome that wins, the cells that may play, the
// frames of the sequence that a cell shows by the symbol's id, and the seconds of one frame by that id.
import { assert, launch, test } from "../tests/support/game.mjs";

const atSpeed = (frames, speed) => frames / 24 / speed;
const grid = (name, rows, reels) =>
  Array.from({ length: rows * reels }, (_, index) => name(Math.floor(index / reels), index % reels));
const managerCells = grid((row, reel) => `Wins/Win${row}${reel}`, 3, 5);
const stripCells = (rows) => grid((row, reel) => `WinAnimations/Cell${row * 5 + reel}/WinAnimation`, rows, 5);
const boxes = (path) => Array.from({ length: 9 }, (_, index) => path.replace("#", index));
const bufferCells = grid((row, reel) => `WinAnimations/Cell${row * 5 + reel}`, 3, 5);
// The reels' own cells, which rest on their frame 0.
const reelCells = (rows = 3, reels = 5) => grid((row, reel) => `Window/Reel${reel}/Cell${row}/Symbol`, rows, reels);

/**
 * The first of `cells` whose frames play a picture that `sprite` matches, and the id of the symbol they show; a cell
 * that shows its frame 0 at rest counts from frame `first` on.
 */
async function playingCell(game, cells, sprite = /^symbol\/(\d+)/, first = 0) {
  let found;
  await game.until(
    async () => {
      for (const cell of cells) {
        const node = await game.node(cell).catch(() => undefined);
        const shown = node && node.frame >= first && (node.sprite ?? "").match(sprite);
        if (shown) {
          found = { cell, id: Number(shown[1]) };
          return true;
        }
      }
      return false;
    },
    { within: 20, every: 1 / 30 },
  );
  return found;
}

/**
 * The seconds that each frame of that cell shows: from one change of frame to the first change at least `span`
 * seconds later, over the frames passed meanwhile (read each drawn frame, so a step of more than one counts whole).
 */
async function frameSeconds(game, cell, frames, span = 0.6) {
  const frame = async () => (await game.node(cell)).frame;
  let last = await frame();
  await game.until(async () => (await frame()) !== last, { every: 1 / 60, within: 5 });
  last = await frame();
  const from = game.time;
  let passed = 0;
  for (;;) {
    await game.frames(1);
    assert.ok(game.time - from < span + 5, `the frames of ${cell} stand still`);
    const now = await frame();
    if (now === last) continue;
    passed += (now - last + frames) % frames;
    last = now;
    if (game.time - from >= span) return (game.time - from) / passed;
  }
}

/** The frames of a sequence that steps one at a time, as many as it shows before it starts over. */
async function frameCount(game, frame) {
  let last = await frame();
  let most = last;
  const from = game.time;
  for (let wrapped = 0; wrapped < 2;) {
    await game.frames(1);
    assert.ok(game.time - from < 20, "the frames do not start over");
    const now = await frame();
    if (now < last) wrapped += 1;
    if (wrapped === 1) most = Math.max(most, now);
    last = now;
  }
  return most + 1;
}

// [code, the outcome, the cells that may play, the frames by id (counted as they play when none), the seconds of a frame
// by id and the frames, {the pictures that the frames show, when not the symbol's own; what the game is set to first,
// what the frames wait for after the spin; the outcome and rigging forced, when more than its name; the frame that a
// cell plays from, for cells that rest on their frame 0}]
const rows = [
  // Each symbol at its own speed, 31 for any other.
  [
    "SL_BUVI",
    "one line",
    managerCells,
    () => 24,
    (id) => atSpeed(24, [86, 39, 39, 47, 47, 39, 35, 39, 69, 47, 69, 61, 31][id] ?? 31),
  ],
  // A won line's symbols at 31, the symbols that a feature picks out at 55.
  ["SL_KOJY", "one line", managerCells, () => 24, () => atSpeed(24, 31)],
  ["SL_KOJY", "heat-up 3", managerCells, () => 24, (id) => atSpeed(24, id === 9 ? 55 : 31)],
  // The buffer-row slots: each symbol at its own speed, 20 for one without.
  [
    "SL_MIXO",
    "lines",
    bufferCells,
    () => 24,
    (id) => atSpeed(24, [25, 64, 30, 35, 33, 86, 30, 86, 10, 20, 15, 20, 13][id] ?? 20),
  ],
  ["SL_KOMZ", "ways", bufferCells, () => 24, () => atSpeed(24, 20)],
  ["SL_ZEKU", "ways", bufferCells, () => 24, (id) => atSpeed(24, id === 9 ? 107 : 20)],
  // A genie's multiplier frames at the genie's speed.
  ["SL_ZEKU", "genie x3", bufferCells, () => 24, () => atSpeed(24, 20), { sprite: /^genie-x(\d)/ }],
  ["SL_LOFA", "lines", bufferCells, () => 24, (id) => atSpeed(24, id === 9 ? 60 : 20)],
  // A stack of winning wilds at the wild's speed.
  [
    "SL_MIXO",
    "stacked wilds",
    Array.from({ length: 5 }, (_, reel) => `WinAnimations/Stack${reel}`),
    null,
    (id, frames) => atSpeed(frames, 25),
    // Its frames at the rate that they were drawn for differ by a twenty-fifth: measured over longer, and closer.
    { sprite: /^wild-tall\/(\d)/, span: 3, within: 0.015 },
  ],
  // One pass over the frames lasts 1.2 s.
  ["SL_QADO", "line win", boxes("WinBox[#]/Frames"), null, (id, frames) => 1.2 / frames],
  ["SL_TIKO", "lines", boxes("WinBoxes/WinBox[#]/Frames"), null, (id, frames) => 1.2 / frames],
  ["SL_KIRO", "lines", boxes("WinBoxes/WinBox[#]/Frames"), null, (id, frames) => 1.2 / frames],
  // 24 frames a second.
  ["SL_RG", "lines", stripCells(4), null, () => 1 / 24],
  // One pass over a won line's frames, and over a scatter's as the free spins begin, lasts 1.5 s.
  ["SL_ROJA", "one line", stripCells(4), null, (id, frames) => 1.5 / frames],
  ["SL_ROJA", "free spins", stripCells(4), null, (id, frames) => 1.5 / frames, { sprite: /^symbol\/(12)/ }],
  // At 5, the wheel's symbol as the wheel comes.
  ["SL_VOZU", "wheel cash", stripCells(3), () => 24, (id, frames) => atSpeed(frames, 5)],
  // One pass over the frames lasts 1 s.
  ["SL_VUNO", "one line", stripCells(3), null, (id, frames) => 1 / frames],
  // The wild at 31, the others at 50.
  ["SL_ZEXA", "line win", managerCells, null, (id, frames) => atSpeed(frames, id === 8 ? 31 : 50)],
  // At 10 fewer than its frames, and at least 1.
  [
    "SL_DAKU",
    "small win",
    grid((row, reel) => `Wins/Win${row}${reel}`, 3, 3),
    null,
    (id, frames) => atSpeed(frames, Math.max(1, frames - 10)),
  ],
  // A won line's symbols play once, the first at 15 and the others at 37.
  [
    "SL_WERN",
    "one line",
    grid((row, reel) => `Reels/Reel${reel}/Symbol${row}`, 3, 5),
    (id) => (id === 1 ? 22 : 34),
    (id, frames) => atSpeed(frames, id === 1 ? 15 : 37),
  ],
  // One pass over the frames lasts 1.5 s, when the cells are framed.
  [
    "SL_QOWE",
    "wild line",
    stripCells(3),
    () => 24,
    (id, frames) => 1.5 / frames,
    {
      sprite: /^symbol\/(0)/,
      setup: (game) => game.member("SlotView", "SetFallbackPopAnimation", false),
      // The wild's frames as it wins, which start again over those of its landing a moment after its box.
      begins: async (game) => {
        await game.untilVisible("WinBox", { every: 0, within: 10 });
        await game.step(0.1);
      },
    },
  ],
  // One pass over the frames lasts 1.2 s, the moon's 36 as the others' 24.
  ["SL_JAVU", "moonless lines", stripCells(3), (id) => (id === 9 ? 36 : 24), (id, frames) => 1.2 / frames],
  // One loop of every winning cell together lasts 1.5 s.
  [
    "SL_YEBU",
    "one line",
    grid((row, reel) => `WinLayer/Win${row * 5 + reel}`, 3, 5),
    null,
    (id, frames) => 1.5 / frames,
  ],
  // At 10.
  [
    "SL_QEJU",
    "small line",
    grid((row, reel) => `Reels/Reel${reel}/Symbol${row}`, 3, 5),
    null,
    (id, frames) => atSpeed(frames, 10),
  ],
  // At 30, the whale at 18.
  [
    "SL_QOZU",
    "one line",
    reelCells(),
    (id) => (id < 6 ? 16 : 30),
    (id, frames) => atSpeed(frames, id === 7 ? 18 : 30),
    { first: 1 },
  ],
  [
    "SL_QOZU",
    "one whale line",
    reelCells(),
    () => 30,
    (id, frames) => atSpeed(frames, 18),
    { sprite: /^symbol\/(7)/, forced: ["one line", { show: { 7: 3 } }], first: 1 },
  ],
  // At 5, the wild at 2.
  [
    "SL_WIXO",
    "one line",
    reelCells(),
    (id) => (id < 10 ? 16 : 8),
    (id, frames) => atSpeed(frames, id === 10 ? 2 : 5),
    { first: 1 },
  ],
  // At its frames' number, 3 fewer from id 7 on.
  [
    "SL_FIRO",
    "one line",
    reelCells(),
    () => 16,
    (id, frames) => atSpeed(frames, id <= 6 ? frames : frames - 3),
    { first: 1 },
  ],
  // At 10 fewer than its frames.
  [
    "SL_KAPI",
    "one line",
    reelCells(),
    (id) => (id < 5 ? 20 : 30),
    (id, frames) => atSpeed(frames, frames - 10),
    { first: 1 },
  ],
  // Each symbol at its own speed, over the reels.
  [
    "SL_OKRU",
    "one line",
    grid((row, reel) => `Overlay/Cell${row}${reel}/Symbol`, 3, 5),
    (id) => [18, 18, 19, 20, 10, 37, 26, 10, 10, 26, 28][id],
    (id, frames) => atSpeed(frames, [18, 18, 19, 20, 10, 37, 26, 10, 10, 26, 28][id]),
    { first: 1 },
  ],
  // Each symbol at its own speed.
  [
    "SL_QOXE",
    "one line",
    reelCells(),
    (id) => (id < 10 ? 18 : 24),
    (id, frames) => atSpeed(frames, [29, 29, 29, 30, 29, 25, 25, 25, 25, 25, 25][id]),
    { first: 1 },
  ],
  // At 10, the wild at 8.
  [
    "SL_GOKI",
    "one combination",
    reelCells(),
    (id) => (id === 12 ? 30 : 24),
    (id, frames) => atSpeed(frames, id === 11 ? 8 : 10),
    { first: 1 },
  ],
  // The wilds and the scatter at 30, the others at 12.
  ["SL_ZUQI", "one line", reelCells(5, 3), () => 24, (id, frames) => atSpeed(frames, id >= 6 ? 30 : 12), { first: 1 }],
  // At 28, the sun at 50, the free-spin symbol at 75.
  [
    "SL_QUZA",
    "one line",
    reelCells(),
    (id) => (id < 6 ? 20 : 24),
    (id, frames) => atSpeed(frames, id === 11 ? 50 : id === 12 ? 75 : 28),
    { first: 1 },
  ],
  // At the speed that the board's frames start with, 5: a won place's frames leave it as it is.
  [
    "SL_PAFO",
    "six of a kind",
    grid((row, reel) => `Cell${row}_${reel}/Symbol`, 4, 4),
    (id) => (id === 0 || id === 9 ? 24 : 20),
    (id, frames) => atSpeed(frames, 5),
    { first: 1 },
  ],
  // Loading a symbol's frames sets its speed to their count less 7; SL_JOVU leaves each cell's own 5.
  ["SL_BIRQ", "one line", reelCells(), null, (id, frames) => atSpeed(frames, frames - 7), { first: 1 }],
  ["SL_JOVU", "one line", reelCells(), null, (id, frames) => atSpeed(frames, 5), { first: 1 }],
  // A won line's effect plays at as many frames a second as it has over 1/24 s.
  ["SL_QULA", "one line", reelCells(), () => 24, (id, frames) => atSpeed(frames, frames), { first: 1 }],
  // One pass over a winning cell's frames lasts 1 s, as the reels' view is set.
  [
    "SL_DUKI",
    "two ways",
    grid((row, reel) => `WinLayer/Win${row * 3 + reel}`, 3, 3),
    () => 24,
    (id, frames) => 1 / frames,
  ],
];

for (const [
  code,
  outcome,
  cells,
  framesOf,
  secondsOf,
  { sprite, span, within = 0.06, setup, begins, forced = [outcome], first } = {},
] of rows) {
  test(`${code}, ${outcome}: a winning symbol shows each of its frames for as long as its game gives`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    await setup?.(game);
    game.server.force(...forced);
    await game.tap("Spin");
    await begins?.(game);
    const { cell, id } = await playingCell(game, cells, sprite, first);
    const frames = framesOf?.(id) ?? (await frameCount(game, async () => (await game.node(cell)).frame));
    const seconds = await frameSeconds(game, cell, frames, span);
    // A frame steps at most once in a drawn frame.
    const expected = Math.max(secondsOf(id, frames), 1 / 60);
    assert.ok(
      Math.abs(seconds - expected) <= expected * within,
      `symbol ${id} at ${cell}: ${seconds.toFixed(4)} s a frame, not ${expected.toFixed(4)}`,
    );
    await game.rest();
  });
}
