// A link lost for good in the middle of a run of free spins ends the run where it stands: behind the disconnection
// popup no free spin starts, its count steps no further and the balance is the server's. For the slot-controller
// games whose runs of free spins step on their own, and those that take auto play up again after them: a run lost
// after its last free spin was answered does not take it up behind the popup, and one whose link falters between two
// free spins and comes back takes it up again after the run.
import { freeSpinLosses, lostDuringFreeSpins } from "../../kit/session/scenarios.mjs";
import {
  droppedAsAFreeSpinStarts,
  open,
  played,
  unsteadyBetweenFreeSpins,
} from "../../kit/slot_controller/scenarios.mjs";
import { test } from "../../tests/support/game.mjs";

const losses = Array(12).fill("loss");
/** Every reel has played its landing since the spin was asked for. */
const landed = (clip, reels) => (game, since) => played(game, clip).filter((time) => time > since).length >= reels;
/** Every reel of a game whose reels land without a sound has turned and stands at its rest again since then. */
function rested(reels) {
  let watched = {};
  return async (game, since) => {
    if (watched.game !== game || watched.since !== since) watched = { game, since, moved: new Set() };
    const heights = await Promise.all(
      Array.from({ length: reels }, async (_, reel) => (await game.node(`Reels/Strips/Reel${reel}/Strip`)).position.y),
    );
    heights.forEach((height, reel) => Math.abs(height) > 0.01 && watched.moved.add(reel));
    // A turning strip passes its rest within a frame, and never all of them in one.
    return watched.moved.size === reels && heights.every((height) => Math.abs(height) <= 0.01);
  };
}

const GAMES = {
  SL_FOXI: {
    async enter(game) {
      for (const outcome of ["free spins", ...losses]) game.server.force(outcome);
      await game.tapThrough("Spin", "StartPanel/Ok");
    },
    count: "FreeSpinPanel/Count",
    between: async (game) => !(await game.visible("Stop")),
  },
  SL_PEXU: {
    async enter(game) {
      for (const outcome of ["free spins", ...losses]) game.server.force(outcome);
      await game.tap("Spin");
      await game.untilTappable("StartPanel/Ok", { within: 60 });
      await game.tap("StartPanel/Ok");
    },
    count: "FreeSpinPanel/Count",
    between: (game) => game.visible("FreeSkip"),
  },
  SL_JOQE: {
    async enter(game) {
      for (const outcome of ["free spins", ...losses]) game.server.force(outcome);
      await game.tap("Spin");
    },
    count: "FreeSpinPanel/Count",
    between: landed("reelstop", 5),
  },
};

/** Auto play of fifteen, whose first spin wins the free spins. */
const underAutoPlay =
  (outcome, ...taps) =>
  async (game) => {
    for (const next of [outcome, ...losses, ...losses]) game.server.force(next);
    await game.tapThrough("Auto", "AutoSpinPopup/Preset15", ...taps);
    await game.until(() => game.server.requests.length === 2, { within: 60 });
  };

const UNDER_AUTO_PLAY = {
  SL_KOZU: {
    enter: underAutoPlay("corvin spins"),
    count: ["FreeSpinPanel/Left/Value", "AutoStop/Left"],
    between: landed("spinstop", 5),
    spins: 9,
  },
  SL_YOTR: {
    enter: underAutoPlay("free spins", "AutoSpinPopup/Start"),
    count: "AutoStop/Left",
    between: rested(5),
    spins: 7,
  },
};

for (const [code, options] of Object.entries(GAMES))
  for (const loss of freeSpinLosses)
    test(`${code}: a link lost for good ${loss} ends the run of free spins behind its popup`, async (t) => {
      const game = await open(t, code);
      await lostDuringFreeSpins(game, loss, options);
    });

for (const code of ["SL_FOXI", "SL_PEXU"])
  test(`${code}: a link dropped as a free spin starts, before it is asked for, takes the spin back behind its popup`, async (t) => {
    const game = await open(t, code);
    await droppedAsAFreeSpinStarts(game, GAMES[code]);
  });

for (const [code, options] of Object.entries(UNDER_AUTO_PLAY))
  for (const [when, loss, spins] of [
    ["between two free spins", freeSpinLosses[1], 2],
    ["as the pings go unanswered in the run", freeSpinLosses[2], 2],
    ["as the last free spin's reels turn with its answer", freeSpinLosses[0], options.spins],
  ])
    test(`${code}: a link lost for good ${when} does not take auto play up again behind its popup`, async (t) => {
      const game = await open(t, code);
      await lostDuringFreeSpins(game, loss, { ...options, spins });
    });

for (const [code, options] of Object.entries(UNDER_AUTO_PLAY))
  test(`${code}: a link that falters between two free spins and comes back takes auto play up again after the run`, async (t) => {
    const game = await open(t, code);
    // Of the fifteen, the spin that won the free spins and the first after the run.
    const { enter, between, spins } = options;
    await unsteadyBetweenFreeSpins(game, { enter, between, autoLeft: "AutoStop/Left", resumesAt: 13, last: spins });
  });
