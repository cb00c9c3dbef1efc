import { asTexts, cellsOf, money, range, spinReels, sprinkle, sum, waysWins } from "../../../server/rules/index.mjs";

/** Ids as the reels draw them: the bonus stands among the paying symbols, and the game has no wild. */
const BONUS = 4;
const names = [
  "Diamond Shot",
  "Diamond",
  "Pilot",
  "Triple Seven",
  "Bonus",
  "Double Seven",
  "Seven",
  "Scout",
  "Five Bar",
  "Three Bar",
  "Bar",
];
const paying = names.map((_, id) => id).filter((id) => id !== BONUS);
const groups = Object.fromEntries(paying.map((id, rank) => [id, rank < 5 ? "high" : "low"]));
const bets = [0.05, 0.1, 0.2, 0.5, 1];
const creditDivisor = 20;
const FREE_SPINS = 10;
const RETRIGGER = 5;
const MIN_TRIGGER = 3;
const MIDDLE = 1;

/** In coins of the bet, for three, four and five reels, from the best paying symbol down. */
const payouts = [
  [30, 100, 400],
  [25, 80, 300],
  [20, 60, 200],
  [15, 40, 150],
  [12, 30, 120],
  [8, 20, 80],
  [5, 15, 60],
  [5, 12, 50],
  [4, 10, 40],
  [3, 8, 30],
];
const pays = Object.fromEntries(
  paying.map((id, rank) => {
    const [three, four, five] = payouts[rank];
    return [id, { 3: three, 4: four, 5: five }];
  }),
);
const weights = [5, 6, 7, 8, 2.2, 8, 11, 11, 12, 12, 13];
/** The symbols that may stand beside the window: any but the bonus. */
const neighbourWeights = weights.map((weight, id) => (id === BONUS ? 0 : weight));
const jackpotTiers = { MINI: 20, MINOR: 50, MAJOR: 200, GRAND: 1000 };

/** In the base game only the middle row of the last two reels plays. */
const playable = (grid, isFree) =>
  grid.map((row, r) => row.map((id, col) => (isFree || col < 3 || r === MIDDLE ? id : -1)));

/** The moves of one of the first three reels by a row that line up three of a kind in the middle row. */
function nudgeOptionsOf(grid) {
  const middle = grid[MIDDLE];
  const options = [];
  if (middle[0] === middle[1] && middle[1] === middle[2]) return options;
  for (const reel of range(3))
    for (const [direction, row] of [
      ["raise", 2],
      ["lower", 0],
    ]) {
      const centre = [...middle];
      centre[reel] = grid[row][reel];
      if (centre[0] >= 0 && centre[0] !== BONUS && centre[0] === centre[1] && centre[1] === centre[2])
        options.push({ reel, direction });
    }
  return options;
}

/** The board after a nudge, with the new neighbours of the window. */
function nudged({ grid, above, below }, reel, direction, random) {
  const column = [above[reel], ...grid.map((row) => row[reel]), below[reel]];
  const shifted =
    direction === "raise"
      ? [...column.slice(1), random.weighted(neighbourWeights)]
      : [random.weighted(neighbourWeights), ...column.slice(0, -1)];
  const next = grid.map((row) => [...row]);
  next.forEach((row, r) => (row[reel] = shifted[r + 1]));
  const nextAbove = [...above];
  const nextBelow = [...below];
  nextAbove[reel] = shifted[0];
  nextBelow[reel] = shifted[4];
  return { grid: next, above: nextAbove, below: nextBelow };
}

const neighbours = (random) => range(5).map(() => random.weighted(neighbourWeights));

function winsOf(grid, isFree, bet) {
  const wins = waysWins(playable(grid, isFree), { pays, bet });
  return { wins, win: sum(wins, (way) => way.win) };
}

function deal(random, { bet, isFree }, rig) {
  const grid = rig.grid
    ? structuredClone(rig.grid)
    : spinReels(random, { rows: 3, cols: 5, weights, oncePerReel: [BONUS] });
  if (rig.bonus) sprinkle(random, grid, BONUS, rig.bonus, [0, 1, 2]);
  if (rig.fill !== undefined) for (const row of grid) row.fill(rig.fill);
  const board = { grid, above: neighbours(random), below: neighbours(random) };
  const bonusCells = cellsOf(playable(grid, isFree), BONUS);
  const options = isFree ? [] : nudgeOptionsOf(grid);
  const awaitingNudge = options.length > 0 && bonusCells.length < MIN_TRIGGER;
  const { wins, win } = awaitingNudge ? { wins: [], win: 0 } : winsOf(grid, isFree, bet);
  return { board, wins, win, options, awaitingNudge, bonusCells, isFree, jackpot: rig.jackpot };
}

const lineWinsOf = (wins) =>
  wins.map((way, lineIndex) => ({
    lineIndex,
    symbolId: way.symbol,
    payout: money(way.win / (way.ways || 1)),
    winInCash: way.win,
    positions: way.cells,
  }));

function payloadOf(session, round, extra = {}) {
  const { board } = round;
  return {
    reels: asTexts(board.grid),
    winAmount: round.win,
    totalWin: round.win,
    lineWins: lineWinsOf(round.wins),
    scatter: {
      triggered: round.bonusCells.length >= MIN_TRIGGER,
      count: round.bonusCells.length,
      positions: round.bonusCells,
      winInCash: 0,
    },
    above: board.above,
    below: board.below,
    awaitingNudge: round.awaitingNudge,
    nudgeOptions: round.awaitingNudge ? round.options : [],
    isFreeSpin: round.isFree,
    isRoundOver: !round.awaitingNudge,
    ...extra,
  };
}

/** Settles a board that is final: free spins won or played, the jackpot, and the pay. */
function settle(session, round, stake) {
  const { state } = session;
  const extra = { freeSpinsAwarded: 0, freeSpinsRemaining: 0 };
  const triggered = round.bonusCells.length >= MIN_TRIGGER;
  if (round.isFree) {
    const free = state.free;
    free.remaining -= 1;
    if (triggered) {
      free.remaining += RETRIGGER;
      extra.freeSpinsAwarded = RETRIGGER;
    }
    free.totalWon = sum([free.totalWon, round.win]);
    extra.freeSpinsRemaining = free.remaining;
    extra.totalFreeSpinsWin = free.totalWon;
    extra.isRoundOver = free.remaining <= 0;
    if (free.remaining <= 0) state.free = null;
  } else if (triggered) {
    state.free = { betIndex: state.betIndex, remaining: FREE_SPINS, totalWon: 0 };
    extra.freeSpinsAwarded = FREE_SPINS;
    extra.freeSpinsRemaining = FREE_SPINS;
  }
  let jackpotWin = 0;
  if (round.jackpot) {
    jackpotWin = money(jackpotTiers[round.jackpot] * stake);
    extra.jackpot = { triggered: true, tier: round.jackpot, amount: jackpotWin };
  }
  session.pay(sum([round.win, jackpotWin]));
  session.saved.free = state.free;
  session.saved.pending = null;
  return { ...extra, grandTotalWin: sum([round.win, jackpotWin]) };
}

const plain = (holds) => (round) =>
  !round.isFree && !round.awaitingNudge && round.bonusCells.length < MIN_TRIGGER && holds(round);
/** Middle row 3, 3, 7 with a 3 below the third reel's window: raising reel 3 lines them up. */
const nudgeGrid = [
  [6, 8, 9, 5, 7],
  [3, 3, 7, 10, 6],
  [9, 5, 3, 8, 2],
];

export default {
  jackpots: true,
  state: { free: null, pending: null, betIndex: 0 },

  outcomes: {
    losing: plain(({ win }) => win === 0),
    winning: plain(({ win }) => win > 0),
    nudge: { rig: { grid: nudgeGrid }, when: (round) => round.awaitingNudge },
    "big win": { rig: { fill: 0 }, when: (round) => !round.isFree },
    "free spins": { rig: { bonus: 3 }, when: (round) => !round.isFree && round.bonusCells.length >= MIN_TRIGGER },
    retrigger: { rig: { bonus: 3 }, when: (round) => round.bonusCells.length >= MIN_TRIGGER },
    jackpot: { rig: { jackpot: "MAJOR" }, when: (round) => !round.awaitingNudge },
  },
  quirks: {
    "nudge without options": {
      rig: { grid: nudgeGrid },
      when: (round) => round.awaitingNudge,
      edit: ({ payload }) => delete payload.nudgeOptions,
    },
    "nudge with blank options": {
      rig: { grid: nudgeGrid },
      when: (round) => round.awaitingNudge,
      edit: ({ payload }) => (payload.nudgeOptions = [null, null]),
    },
    "nudge for the fourth reel, and in capitals": {
      rig: { grid: nudgeGrid },
      when: (round) => round.awaitingNudge,
      edit: ({ payload }) =>
        (payload.nudgeOptions = [
          { reel: 3, direction: "raise" },
          { reel: 2, direction: "LOWER" },
        ]),
    },
    /** A retrigger whose answer writes no count of the free spins left, as -1. */
    "retrigger naming no count": {
      rig: { bonus: 3 },
      when: (round) => round.isFree && round.bonusCells.length >= MIN_TRIGGER,
      edit: ({ payload }) => (payload.freeSpinsRemaining = -1),
    },
    "jackpot without a tier": {
      rig: { jackpot: "MINOR" },
      when: (round) => !round.awaitingNudge,
      edit: ({ payload }) => delete payload.jackpot?.tier,
    },
    "free games block": {
      rig: { bonus: 3 },
      when: (round) => !round.isFree && round.bonusCells.length >= MIN_TRIGGER,
      edit: ({ payload }) => {
        payload.freeGames = {
          triggered: true,
          totalAwarded: payload.freeSpinsAwarded,
          played: 0,
          totalFreeGamesWin: 0,
        };
        delete payload.freeSpinsAwarded;
        delete payload.freeSpinsRemaining;
      },
    },
  },

  init: (session) => {
    const { player, jackpotData, saved } = session;
    const pending = saved.pending;
    const free = saved.free;
    if (free) session.state.free = free;
    if (pending) session.state.pending = pending;
    return {
      id: "initData",
      gameData: { lines: [], bets, creditDivisor, totalLines: 243 },
      features: { freeGames: { enabled: true, payMultiplier: 1, maxTotalFreeGames: FREE_SPINS } },
      uiData: {
        paylines: {
          symbols: names.map((name, id) => ({
            id,
            name,
            group: id === BONUS ? "scatter" : groups[id],
            minMatch: 3,
            payout: pays[id] ? [pays[id][3], pays[id][4], pays[id][5]] : [],
          })),
        },
      },
      player,
      jackpotData,
      state: {
        freeSpinsRemaining: free?.remaining ?? 0,
        totalFreeSpinsWin: free?.totalWon ?? 0,
        isFreeGame: Boolean(free),
        awaitingNudge: Boolean(pending),
        pending: pending
          ? {
              matrix: pending.board.grid,
              above: pending.board.above,
              below: pending.board.below,
              nudgeOptions: pending.options,
            }
          : null,
      },
    };
  },

  requests: {
    SPIN(session, request) {
      const { state, random } = session;
      const isFree = Boolean(state.free);
      const betIndex = isFree ? state.free.betIndex : request.betIndex;
      const bet = session.choose(bets, betIndex);
      const stake = money(bet * creditDivisor);
      state.betIndex = betIndex;
      state.pending = null;
      session.stake(isFree ? 0 : stake);
      const round = session.draw((rig) => deal(random, { bet, isFree }, rig));
      let extra = {};
      if (round.awaitingNudge) {
        state.pending = { ...round, bet, stake };
        session.saved.pending = state.pending;
      } else extra = settle(session, round, stake);
      return {
        id: "ResultData",
        success: true,
        matrix: asTexts(round.board.grid),
        payload: payloadOf(session, round, extra),
        player: session.player,
      };
    },
    BONUS(session, request) {
      const { state, random } = session;
      const pending = state.pending;
      if (request?.Event !== "nudge" || !pending)
        return { id: "NudgeData", success: false, message: "No nudge is offered" };
      const reel = Number(request.reel);
      const direction = request.direction;
      if (!(reel >= 0 && reel < 3) || !["raise", "lower"].includes(direction))
        return { id: "NudgeData", success: false, message: "Invalid nudge" };
      state.pending = null;
      const board = nudged(pending.board, reel, direction, random);
      const { wins, win } = winsOf(board.grid, false, pending.bet);
      const round = {
        ...pending,
        board,
        wins,
        win,
        awaitingNudge: false,
        bonusCells: cellsOf(playable(board.grid, false), BONUS),
      };
      const extra = settle(session, round, pending.stake);
      return {
        id: "NudgeData",
        success: true,
        matrix: asTexts(board.grid),
        payload: { ...payloadOf(session, round, extra), nudge: { applied: true, reel, direction } },
        player: session.player,
      };
    },
  },
};
