import {
  cellsOf,
  lineWins,
  money,
  payLines,
  range,
  Refusal,
  spinReels,
  sprinkle,
  sum,
} from "../../../server/rules/index.mjs";

const [WILD, SCATTER] = [11, 12];
const names = "Sheriff Drifter Ranger Outlaw Strongbox Revolver A K Q J Ten Wild Scatter".split(" ");
const bets = [0.05, 0.2, 0.5, 1, 2];
const betMultiplier = 20;
const buyCost = 100;
const FREE_SPINS = 8;
const extraSpins = { 2: 1, 3: 2, 4: 3, 5: 5 };
const lines = payLines(40, { rows: 4, cols: 5 });
const HISTORY_KEPT = 200;
const MOST_STICKY = 3;

/** In bet values, for five, four and three of a kind. */
const payouts = [
  [200, 50, 15],
  [150, 40, 12],
  [120, 30, 10],
  [100, 25, 8],
  [80, 20, 6],
  [60, 15, 5],
  [40, 10, 4],
  [30, 8, 3],
  [25, 6, 2],
  [20, 5, 2],
  [15, 4, 1],
];
const pays = Object.fromEntries(payouts.map(([five, four, three], id) => [id, { 3: three, 4: four, 5: five }]));
const weights = range(5).map((col) => [6, 7, 8, 9, 10, 11, 14, 14, 15, 15, 16, col === 0 ? 0 : 3, 2.5]);
const multipliers = [1, 1, 1, 2, 3, 5];

const key = (row, col) => `${row}_${col}`;

/**
 * Wilds keep a multiplier of their own; a line pays the product of those on it. During free spins the sticky wilds
 * stand where they stuck.
 */
function deal(random, { bet, sticky }, rig) {
  const grid = spinReels(random, { rows: 4, cols: 5, weights, oncePerReel: [SCATTER] });
  if (rig.fill !== undefined) grid[1].fill(rig.fill);
  sprinkle(random, grid, SCATTER, rig.scatters ?? 0);
  if (rig.scatters === 0) for (const { row, col } of cellsOf(grid, SCATTER)) grid[row][col] = 9;
  for (const col of random.sample(range(4, 1), rig.wilds ?? 0)) grid[random.int(0, 3)][col] = WILD;

  const wildMultipliers = {};
  for (const { row, col } of cellsOf(grid, WILD))
    wildMultipliers[key(row, col)] = rig.multiplier ?? random.pick(multipliers);
  for (const [cell, multiplier] of Object.entries(sticky)) {
    const [row, col] = cell.split("_").map(Number);
    grid[row][col] = WILD;
    wildMultipliers[cell] = multiplier;
  }

  const wins = lineWins(grid, { lines, pays, wilds: [WILD], bet }).map((win) => {
    const wilds = win.cells.filter(({ row, col }) => grid[row][col] === WILD);
    const factor = wilds.reduce((product, { row, col }) => product * wildMultipliers[key(row, col)], 1);
    const wildDetails = wilds
      .filter(({ row, col }) => wildMultipliers[key(row, col)] > 1)
      .map(({ row, col }) => ({ col, row, multiplier: wildMultipliers[key(row, col)] }));
    return { ...win, factor, wildDetails, win: money(win.win * factor) };
  });
  const stars = rig.stars ? random.sample(range(20), rig.stars).map((cell) => [Math.floor(cell / 5), cell % 5]) : [];
  const scatterCount = cellsOf(grid, SCATTER).length;
  return { grid, wins, win: sum(wins, (line) => line.win), scatterCount, wildMultipliers, stars, next: rig.next };
}

const asReels = (grid) => grid.map((row) => row.map(String));

function winningLines(wins) {
  return wins.map(({ line, symbol, count, cells, factor, wildDetails, win }) => ({
    lineIndex: line,
    positions: cells.map(({ row, col }) => [row, col]),
    symbolId: String(symbol),
    matchCount: count,
    basePayout: money(win / factor),
    payout: win,
    wildMultiplier: factor,
    wildDetails,
  }));
}

/** A round's line in the player's history. */
function note(session, { mode, startingBalance, stake, win }) {
  const { saved, clock } = session;
  saved.history ??= [];
  saved.sequence = (saved.sequence ?? 0) + 1;
  saved.history.unshift({
    betSlipNumber: `RJ_${clock.now()}_${String(saved.sequence).padStart(6, "0")}`,
    gameMode: mode,
    startingBalance,
    bet: stake,
    winLoss: money(win - stake),
    balance: session.balance,
    date: new Date(clock.now()).toISOString(),
  });
  saved.history.length = Math.min(saved.history.length, HISTORY_KEPT);
}

/** Plays one spin, free or not, and says how the free spins stand after it. */
function play(session, { bet, stake, isBuy }) {
  const { state, random } = session;
  const free = state.free;
  const startingBalance = session.balance;
  session.stake(stake);
  const rigFor = (rig) => ({ ...(free?.next ?? {}), ...(isBuy ? { scatters: 3 } : {}), ...rig });
  const round = session.draw((rig) => deal(random, { bet, sticky: free?.sticky ?? {} }, rigFor(rig)));
  if (free) delete free.next;
  session.pay(round.win);

  const triggered = round.scatterCount >= 3;
  let series = free;
  if (series) {
    series.remaining--;
    series.used++;
    series.totalWin = sum([series.totalWin, round.win]);
    // A few wilds stick at most, so that a series stays a series of ordinary rounds.
    for (const { row, col } of cellsOf(round.grid, WILD))
      if (Object.keys(series.sticky).length < MOST_STICKY)
        series.sticky[key(row, col)] = round.wildMultipliers[key(row, col)];
  } else if (triggered) {
    series = state.free = { betIndex: state.betIndex, remaining: 0, used: 0, totalWin: 0, sticky: {}, bought: isBuy };
    series.next = round.next;
  }
  const extra = series && free && round.stars.length >= 2 ? extraSpins[Math.min(round.stars.length, 5)] : 0;
  if (series) series.remaining += (triggered ? FREE_SPINS : 0) + extra;
  const isRoundOver = !series || series.remaining <= 0;
  if (isRoundOver) state.free = null;

  note(session, { mode: isBuy ? "BUY" : free ? "FREE" : "BASE", startingBalance, stake, win: round.win });
  const payload = {
    reels: asReels(round.grid),
    winningLines: winningLines(round.wins),
    totalWin: round.win,
    scatterCount: round.scatterCount,
    scatterTriggered: triggered && !free,
    isRoundOver,
    totalRoundWin: series ? series.totalWin : round.win,
  };
  if (series)
    payload.freeSpinState = {
      isActive: !isRoundOver,
      spinsRemaining: Math.max(series.remaining, 0),
      spinsUsed: series.used,
      totalRoundWin: series.totalWin,
      isBought: series.bought,
      stickyWilds: { ...series.sticky },
    };
  const features = series && {
    freeSpins: {
      triggered,
      spinsAwarded: triggered ? FREE_SPINS : 0,
      isFreeSpin: Boolean(free),
      isRoundOver,
      spinsRemaining: Math.max(series.remaining, 0),
      spinsUsed: series.used,
      stickyWildsCount: Object.keys(series.sticky).length,
      overlayScatter: { isTriggered: extra > 0, count: round.stars.length, extraSpins: extra, positions: round.stars },
    },
  };
  return { id: "ResultData", success: true, player: session.player, payload, ...(features ? { features } : {}) };
}

export default {
  state: { free: null, betIndex: 0 },

  outcomes: {
    loss: { rig: { scatters: 0 }, when: ({ win, scatterCount }) => win === 0 && scatterCount < 3 },
    "one line": { rig: { scatters: 0 }, when: ({ wins, scatterCount }) => wins.length === 1 && scatterCount < 3 },
    "several lines": { rig: { scatters: 0 }, when: ({ wins }) => wins.length >= 2 && wins.length <= 4 },
    "multiplier wild": {
      rig: { scatters: 0, wilds: 2, multiplier: 3 },
      when: ({ wins }) => wins.some(({ wildDetails }) => wildDetails.length > 0),
    },
    "big win": { rig: { scatters: 0, fill: 0 } },
    "two scatters": {
      rig: { scatters: 2 },
      when: ({ grid, scatterCount }) => scatterCount === 2 && cellsOf(grid, SCATTER).every(({ col }) => col < 4),
    },
    // The trigger's rig says, under `next`, how the first free spin falls: sticky wilds and stars.
    "free spins": { rig: { scatters: 3, next: { wilds: 2, multiplier: 2, stars: 2, scatters: 0 } } },
  },
  quirks: {
    "reels of three rows": { rig: { scatters: 0 }, edit: ({ payload }) => payload.reels.pop() },
    "lines without positions": {
      rig: { scatters: 0 },
      when: ({ wins }) => wins.length >= 1,
      edit: ({ payload }) => payload.winningLines.forEach((line) => (line.positions = [])),
    },
    "no balance": { edit: (answer) => delete answer.player.balance },
  },

  init: ({ player }) => ({
    id: "initData",
    gameData: { lines, bets, totalLines: lines.length },
    features: {
      freeSpins: {
        enabled: true,
        initialSpins: FREE_SPINS,
        stickyWilds: true,
        wildMultiplierPersist: true,
        overlayScatter: { enabled: true, values: [2, 3, 4, 5], extraSpins },
      },
      buyFeature: { enabled: true, costMultiplier: buyCost },
      betMultiplier,
      maxWinMultiplier: 10000,
      minWinMultiplier: 10,
    },
    uiData: {
      paylines: { symbols: names.map((name, id) => ({ id, name, multiplier: payouts[id] ?? [] })) },
    },
    player,
  }),

  requests: {
    SPIN(session, { betIndex, isFreeSpin }) {
      const { state } = session;
      const isFree = Boolean(state.free);
      if (!isFree) state.betIndex = betIndex;
      const bet = session.choose(bets, isFree ? state.free.betIndex : betIndex);
      if (Boolean(isFreeSpin) !== isFree) throw new Refusal(isFree ? "Free spins are under way" : "No free spins");
      return play(session, { bet, stake: isFree ? 0 : money(bet * betMultiplier) });
    },
    BUY_FEATURE(session, { betIndex }) {
      const { state } = session;
      if (state.free) throw new Refusal("Free spins are under way");
      state.betIndex = betIndex;
      const bet = session.choose(bets, betIndex);
      return play(session, { bet, stake: money(bet * betMultiplier * buyCost), isBuy: true });
    },
    BET_HISTORY(session, request) {
      const limit = 10;
      const history = session.saved.history ?? [];
      const totalPages = Math.max(1, Math.ceil(history.length / limit));
      const page = Math.min(Math.max(1, Number(request?.page) || 1), totalPages);
      return {
        id: "BetHistory",
        success: true,
        payload: {
          betHistory: history.slice((page - 1) * limit, page * limit),
          pagination: {
            page,
            limit,
            total: history.length,
            totalBetAmount: sum(history, (entry) => entry.bet),
            totalWinLoss: sum(history, (entry) => entry.winLoss),
            totalPages,
          },
        },
      };
    },
  },
};
