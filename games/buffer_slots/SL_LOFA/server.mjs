import {
  asTexts,
  cellsOf,
  lineWins,
  money,
  payLines,
  place,
  range,
  spinReels,
  sum,
} from "../../../server/rules/index.mjs";
import { takeStake } from "../../../kit/buffer_reels/rules.mjs";

const WILD = 6;
const ANCHOR = 7;
const GEM = 8;
const BELL = 9;
const names = ["Fish", "Octopus", "Crab", "Shell", "Sailboat", "Rod", "Jellyfish", "Anchor", "Gem", "Bell"];
const bets = [0.05, 0.1, 0.25, 0.5];
const LINES = 20;
const lines = payLines(LINES);
const FREE_SPINS = 10;
const RETRIGGER = 5;
const triggerReels = [0, 2, 4];
const nearMissReels = [0, 2];
const RESPIN_REEL = 4;
const bellValues = [1, 2, 3, 4, 5, 10];

/** In line bets, for three, four and five of a kind. */
const payouts = [
  [10, 40, 150],
  [8, 30, 100],
  [6, 20, 75],
  [5, 15, 50],
  [4, 10, 30],
  [3, 8, 25],
];
const pays = Object.fromEntries(payouts.map(([three, four, five], id) => [id, { 3: three, 4: four, 5: five }]));

const weights = range(5).map((col) => [6, 6, 7, 8, 9, 10, col === 0 ? 0 : 2, col % 2 === 0 ? 2 : 0, 1, 1]);
const onReels = (grid, symbol, reels) => reels.every((col) => grid.some((row) => row[col] === symbol));

function deal(random, { bet, isFree }, rig) {
  const grid = spinReels(random, { rows: 3, cols: 5, weights, oncePerReel: [ANCHOR, GEM, BELL] });
  if (rig.anchors)
    place(
      grid,
      ANCHOR,
      rig.anchors.map((col) => ({ row: random.int(0, 2), col })),
    );
  if (rig.gems)
    place(grid, GEM, [
      { row: 0, col: 1 },
      { row: 1, col: 2 },
      { row: 2, col: 3 },
    ]);
  if (rig.bells)
    place(grid, BELL, [
      { row: 0, col: 1 },
      { row: 1, col: 2 },
      { row: 2, col: 3 },
    ]);
  if (rig.gems && rig.bells)
    place(grid, GEM, [
      { row: 1, col: 0 },
      { row: 0, col: 2 },
      { row: 1, col: 4 },
    ]);
  const wins = lineWins(grid, { lines, pays, wilds: [WILD], bet });
  return {
    grid,
    wins,
    win: sum(wins, (line) => line.win),
    isFree,
    freeSpins: onReels(grid, ANCHOR, triggerReels),
    ball: cellsOf(grid, GEM).length >= 3,
    bell: cellsOf(grid, BELL).length >= 3,
    respin: rig.respin,
    active: rig.active,
    collect: rig.collect,
  };
}

/** The grid before a respin: the respun reel without its anchor. */
function originalOf(random, grid) {
  const original = grid.map((row) => [...row]);
  for (const row of original) if (row[RESPIN_REEL] === ANCHOR) row[RESPIN_REEL] = random.int(0, 5);
  return original;
}

function bellPick(random, grid, stake) {
  const [picked, ...others] = cellsOf(grid, BELL).map((cell) => ({ ...cell, multiplier: random.pick(bellValues) }));
  return {
    featureName: "sandbellPickBonus",
    triggered: true,
    pickedPosition: picked,
    unpickedPositions: others,
    totalWinMultiplier: picked.multiplier,
    winInCash: money(picked.multiplier * stake),
  };
}

/** Three to five picks, the last ending the bonus; with `collect`, one adds nothing. */
function ballPick(random, stake, collect) {
  const count = random.int(3, 5);
  const picks = range(count).map((pickIndex) => ({
    pickIndex,
    multiplier: random.int(1, 5),
    isEnd: pickIndex === count - 1,
    isCollect: Boolean(collect) && pickIndex === 1,
  }));
  const total = sum(
    picks.filter((pick) => !pick.isCollect),
    (pick) => pick.multiplier,
  );
  return {
    featureName: "ballPickemBonus",
    triggered: true,
    picks,
    totalWinMultiplier: total,
    winInCash: money(total * stake),
  };
}

const base = (holds) => (round) => !round.isFree && !round.freeSpins && !round.ball && !round.bell && holds(round);

export default {
  jackpots: true,
  state: { free: null },

  outcomes: {
    loss: base(({ win }) => win === 0),
    lines: base(({ wins }) => wins.length >= 1),
    "respin freeSpins": { rig: { respin: "freeSpins", anchors: triggerReels }, when: (round) => round.freeSpins },
    "respin other": { rig: { respin: "other" }, when: base(() => true) },
    bell: { rig: { bells: true }, when: (round) => round.bell && !round.ball && !round.freeSpins },
    ball: { rig: { gems: true, collect: true }, when: (round) => round.ball && !round.bell && !round.freeSpins },
    "bell + ball + free spins": {
      rig: { bells: true, gems: true, anchors: triggerReels },
      when: (round) => round.bell && round.ball && round.freeSpins,
    },
    trigger: { rig: { anchors: triggerReels }, when: (round) => round.freeSpins && !round.ball && !round.bell },
    retrigger: { rig: { anchors: triggerReels }, when: (round) => round.freeSpins },
  },
  quirks: {
    "trigger already active": { rig: { anchors: triggerReels, active: true }, when: (round) => round.freeSpins },
    "free spin without block": { edit: ({ payload }) => delete payload.freeSpins },
  },

  init: ({ player, jackpotData }) => ({
    id: "initData",
    gameData: { lines, bets, totalLines: LINES },
    features: {
      wild: { symbolId: WILD },
      freeSpins: {
        enabled: true,
        symbolId: ANCHOR,
        spinsCount: FREE_SPINS,
        triggerReels,
        nearMissReels,
        respinReel: RESPIN_REEL,
      },
      ballPickemBonus: { enabled: true, symbolId: GEM },
      sandbellPickBonus: { enabled: true, symbolId: BELL },
    },
    uiData: {
      paylines: {
        symbols: names.map((name, id) => ({
          id,
          name,
          group: id === WILD ? "wild" : id >= ANCHOR ? "scatter" : id < 3 ? "high" : "low",
          multiplier: pays[id] ? [pays[id][3], pays[id][4], pays[id][5]] : [],
        })),
      },
    },
    player,
    jackpotData,
  }),

  requests: {
    SPIN(session, request) {
      const { state, random } = session;
      const { isFree, betIndex, bet, stake } = takeStake(session, request, bets, LINES);
      const round = session.draw((rig) => deal(random, { bet, isFree }, rig));
      const bell = round.bell ? bellPick(random, round.grid, stake) : undefined;
      const ball = round.ball ? ballPick(random, stake, round.collect) : undefined;
      // In free spins the picks' prizes are part of the free spins' win.
      const picks = sum([bell?.winInCash ?? 0, ball?.winInCash ?? 0]);
      let freeSpins;
      if (isFree) {
        const free = state.free;
        free.remaining--;
        const added = round.freeSpins ? RETRIGGER : 0;
        free.remaining += added;
        free.total += added;
        free.win = sum([free.win, round.win, picks]);
        freeSpins = {
          triggered: added > 0,
          active: free.remaining > 0,
          spinsRemaining: free.remaining,
          totalSpins: free.total,
          totalWinCash: free.win,
        };
        if (free.remaining <= 0) state.free = null;
      } else if (round.freeSpins) {
        if (!round.active) state.free = { betIndex, remaining: FREE_SPINS, total: FREE_SPINS, win: 0 };
        freeSpins = {
          triggered: true,
          active: Boolean(round.active),
          spinsRemaining: FREE_SPINS,
          totalSpins: FREE_SPINS,
          totalWinCash: 0,
        };
      }
      const grandTotalWin = sum([round.win, picks]);
      session.pay(grandTotalWin);
      const payload = {
        winAmount: round.win,
        lineWins: round.wins.map((line) => ({
          lineIndex: line.line,
          matchedPositions: line.cells,
          symbolIds: line.cells.map(({ row, col }) => round.grid[row][col]),
          matchLength: line.count,
          lineMultiplier: 1,
          winInCash: line.win,
        })),
        grandTotalWin,
        ...(round.respin && {
          nearMissRespin: {
            triggered: true,
            reelIndex: RESPIN_REEL,
            originalMatrix: asTexts(originalOf(random, round.grid)),
            featureName: round.respin,
          },
        }),
        ...(freeSpins && { freeSpins }),
        ...(bell && { sandbellPickBonus: bell }),
        ...(ball && { ballPickemBonus: ball }),
      };
      return { id: "ResultData", success: true, matrix: asTexts(round.grid), payload, player: session.player };
    },
  },
};
