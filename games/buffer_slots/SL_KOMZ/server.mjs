import { asTexts, cellsOf, money, range, spinReels, sprinkle, sum, waysWins } from "../../../server/rules/index.mjs";
import { takeStake } from "../../../kit/buffer_reels/rules.mjs";

const WILD = 11;
const ORB = 12;
const names = [
  "Fairy",
  "Unicorn",
  "Squirrel",
  "Mushrooms",
  "Lotus",
  "A",
  "K",
  "Q",
  "J",
  "Ten",
  "Nine",
  "Owl",
  "Moon Orb",
];
const groups = [..."hhhhh", ..."llllll"].map((group) => (group === "h" ? "high" : "low"));
const bets = [0.2, 0.5, 1];
const creditDivisor = 50;
const MIN_TRIGGER = 3;
const FREE_GAMES = 8;
const RETRIGGER = 5;
const MOST_FREE_GAMES = 40;
const wildReels = { main: [1, 2, 3], free: [0, 1, 2, 3, 4] };
/** Of the total bet, for a frame of each level left at the end, and for an orange frame hit again. */
const endPrizes = { blue: 0.5, purple: 1, orange: 3 };
const orangeHitMultiplier = 0.5;
const prizeOfLevel = [0, endPrizes.blue, endPrizes.purple, endPrizes.orange];

/** In coins of the bet level, for three, four and five reels. */
const payouts = [
  [50, 150, 500],
  [40, 120, 400],
  [30, 100, 300],
  [25, 75, 200],
  [20, 60, 150],
  [10, 30, 100],
  [10, 30, 100],
  [8, 25, 75],
  [8, 25, 75],
  [5, 15, 50],
  [5, 15, 50],
];
const pays = Object.fromEntries(payouts.map(([three, four, five], id) => [id, { 3: three, 4: four, 5: five }]));

/** Free games show neither the ten nor the nine, and the wild on every reel. */
const weightsOf = (isFree) =>
  range(5).map((col) => {
    const wild = (isFree ? wildReels.free : wildReels.main).includes(col) ? 3 : 0;
    return [4, 5, 5, 6, 7, 10, 10, 11, 11, isFree ? 0 : 12, isFree ? 0 : 12, wild, 3];
  });

const cell = (index) => ({ row: Math.floor(index / 5), col: index % 5 });
const framedCells = (frames) => range(15).filter((index) => frames[cell(index).row][cell(index).col] > 0);

/**
 * What the frames do after a free game: one or two cells go up a level, and an orange frame that is picked again is an
 * orange hit. `plan` rigs it: "upgrade" raises a framed cell, "orange" hits an orange frame.
 */
function frameChanges(random, frames, stake, plan) {
  const changes = [];
  const raise = (index) => {
    const { row, col } = cell(index);
    const fromLevel = frames[row][col];
    const toLevel = Math.min(fromLevel + 1, 3);
    const orangeHitCash = fromLevel === 3 ? money(orangeHitMultiplier * stake) : 0;
    changes.push({ row, col, fromLevel, toLevel, orangeHitCash });
  };
  if (plan === "orange") {
    const oranges = range(15).filter((index) => frames[cell(index).row][cell(index).col] === 3);
    raise(oranges[0] ?? 7);
    if (!oranges.length) changes[0].fromLevel = changes[0].toLevel = 3;
    changes[0].orangeHitCash = money(orangeHitMultiplier * stake);
  } else if (plan === "upgrade" || random.int(0, 2) > 0) {
    const candidates = range(15).filter((index) => frames[cell(index).row][cell(index).col] < 3);
    for (const index of random.sample(candidates.length ? candidates : range(15), random.int(1, 2))) raise(index);
  }
  return changes;
}

function deal(random, { bet, isFree, frames, stake }, rig) {
  const grid = spinReels(random, { rows: 3, cols: 5, weights: weightsOf(isFree), oncePerReel: [ORB] });
  if (rig.fill !== undefined) grid[0].fill(rig.fill);
  sprinkle(random, grid, ORB, rig.orbs ?? 0);
  const wins = waysWins(grid, { pays, wilds: [WILD], bet });
  const orbs = cellsOf(grid, ORB).length;
  const changes = isFree ? frameChanges(random, frames, stake, rig.plan) : [];
  const hitCash = sum(changes, (change) => change.orangeHitCash);
  return { grid, wins, win: sum(wins, (way) => way.win), orbs, isFree, changes, hitCash, plan: rig.plan };
}

/** Frames to start with: three to five cells, mostly blue. */
function firstFrames(random) {
  const frames = range(3).map(() => range(5).map(() => 0));
  for (const index of random.sample(range(15), random.int(3, 5))) {
    const { row, col } = cell(index);
    frames[row][col] = random.weighted([0, 6, 3, 1]);
  }
  return frames;
}

function endFramePrizes(frames, stake) {
  return framedCells(frames).map((index) => {
    const { row, col } = cell(index);
    const level = frames[row][col];
    return { row, col, level, multiplier: prizeOfLevel[level], winInCash: money(prizeOfLevel[level] * stake) };
  });
}

/** Plays one free game's counts and frames, and gives its block; the free games end with their prizes. */
function playFreeGame(state, round, stake) {
  const free = state.free;
  free.played++;
  for (const { row, col, toLevel } of round.changes) free.frames[row][col] = toLevel;
  const added = round.orbs >= MIN_TRIGGER ? Math.min(RETRIGGER, MOST_FREE_GAMES - free.totalAwarded) : 0;
  free.totalAwarded += added;
  free.totalFreeGamesWin = sum([free.totalFreeGamesWin, round.win, round.hitCash]);
  const isCompleted = free.played >= free.totalAwarded;
  const prizes = isCompleted ? endFramePrizes(free.frames, stake) : [];
  const endFrameCash = sum(prizes, (prize) => prize.winInCash);
  free.totalFreeGamesWin = sum([free.totalFreeGamesWin, endFrameCash]);
  const block = {
    triggered: added > 0,
    inFreeGames: !isCompleted,
    isCompleted,
    totalAwarded: free.totalAwarded,
    played: free.played,
    remaining: free.totalAwarded - free.played,
    frames: free.frames.map((row) => [...row]),
    frameUpgrades: round.changes,
    orangeHitCash: round.hitCash,
    totalFreeGamesWin: free.totalFreeGamesWin,
    endFramePrizes: prizes,
    endFrameCash,
  };
  if (isCompleted) state.free = null;
  return { block, extra: sum([round.hitCash, endFrameCash]) };
}

const triggers = (round) => !round.isFree && round.orbs >= MIN_TRIGGER;
const plain = (holds) => (round) => !round.isFree && round.orbs < MIN_TRIGGER && holds(round);
/** In free games the planned change itself; in the base game a trigger whose first free game has it. */
const planned = (plan, holds) => ({
  rig: { orbs: MIN_TRIGGER, plan },
  when: (round) => (round.isFree ? holds(round) : triggers(round)),
});

export default {
  jackpots: true,
  state: { free: null },

  outcomes: {
    loss: plain(({ win }) => win === 0),
    ways: plain(({ wins, win }) => wins.length >= 1 && win < 10 * bets[0] * creditDivisor),
    "10x": { rig: { fill: 0 }, when: plain(() => true) },
    trigger: { rig: { orbs: MIN_TRIGGER }, when: triggers },
    upgrade: planned("upgrade", ({ changes }) => changes.some((change) => change.toLevel > change.fromLevel)),
    "orange hit": planned("orange", ({ hitCash }) => hitCash > 0),
    retrigger: { rig: { orbs: MIN_TRIGGER }, when: (round) => round.orbs >= MIN_TRIGGER },
  },
  quirks: {
    "end prizes with an off total": {
      edit: ({ payload }) => {
        const games = payload?.freeGames;
        if (games?.isCompleted) games.totalFreeGamesWin = money(games.totalFreeGamesWin + 1);
      },
    },
    "free game without block": { edit: ({ payload }) => delete payload.freeGames },
  },

  init: ({ player, jackpotData }) => ({
    id: "initData",
    gameData: { lines: [], bets, creditDivisor, totalLines: 243 },
    features: {
      scatter: { enabled: true, symbolId: ORB, minTrigger: MIN_TRIGGER },
      wild: { symbolId: WILD, mainGameReels: wildReels.main, freeGameReels: wildReels.free },
      freeGames: {
        enabled: true,
        awardedOnTrigger: FREE_GAMES,
        awardedOnRetrigger: RETRIGGER,
        payMultiplier: 1,
        maxTotalFreeGames: MOST_FREE_GAMES,
        frames: { endPrizes, orangeHitMultiplier },
      },
    },
    uiData: {
      paylines: {
        symbols: names.map((name, id) => ({
          id,
          name,
          group: id === WILD ? "wild" : id === ORB ? "scatter" : groups[id],
          minMatch: 3,
          ...(pays[id] && { payouts: pays[id] }),
        })),
      },
    },
    player,
    jackpotData,
  }),

  requests: {
    SPIN(session, request) {
      const { state, random } = session;
      const { isFree, betIndex, bet, stake } = takeStake(session, request, bets, creditDivisor);
      const frames = state.free?.frames;
      const plan = state.free?.plan;
      const round = session.draw((rig) => deal(random, { bet, isFree, frames, stake }, { plan, ...rig }));
      if (state.free) state.free.plan = undefined;
      let block;
      let extra = 0;
      if (isFree) ({ block, extra } = playFreeGame(state, round, stake));
      else if (triggers(round)) {
        const first = firstFrames(random);
        // An orange hit needs an orange frame to hit.
        if (round.plan === "orange") first[1][2] = 3;
        state.free = {
          betIndex,
          totalAwarded: FREE_GAMES,
          played: 0,
          totalFreeGamesWin: 0,
          frames: first,
          plan: round.plan,
        };
        block = {
          triggered: true,
          inFreeGames: true,
          isCompleted: false,
          totalAwarded: FREE_GAMES,
          played: 0,
          remaining: FREE_GAMES,
          frames: first.map((row) => [...row]),
          frameUpgrades: [],
          orangeHitCash: 0,
          totalFreeGamesWin: 0,
          endFramePrizes: [],
          endFrameCash: 0,
        };
      }
      const grandTotalWin = sum([round.win, extra]);
      session.pay(grandTotalWin);
      const payload = {
        winAmount: round.win,
        waysWins: round.wins.map((way) => ({
          symbolId: way.symbol,
          matchCount: way.count,
          waysCount: way.ways,
          matchedPositions: way.cells,
          appliedMultiplier: 1,
          winInCash: way.win,
        })),
        scatterCount: round.orbs,
        grandTotalWin,
        ...(block && { freeGames: block }),
      };
      return { id: "ResultData", success: true, matrix: asTexts(round.grid), payload, player: session.player };
    },
  },
};
