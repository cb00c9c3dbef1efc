import {
  cellsOf,
  lineWins,
  money,
  payLines,
  range,
  scatterWin,
  spinReels,
  sum,
  waysWins,
} from "../../../server/rules/index.mjs";

const [SANTA, GIFT, MOON, DEER] = range(4);
const symbolNames = [
  "Santa",
  "Gift",
  "Moon",
  "Reindeer",
  "Bell",
  "Candle",
  "Milk Cookie",
  "Stocking",
  "A",
  "K",
  "Q",
  "J",
  "10",
];
const bets = [0.04, 0.08, 0.2, 0.4, 0.8, 2];
const creditDivisor = 25;
const lines = payLines(25);
const FREE_GAMES = 8;
const RETRIGGER = 5;
const SANTA_REELS = [1, 2, 3];
/** By the count of thrown gifts in a win. */
const GIFT_MULTIPLIERS = { 1: 2, 2: 3 };
/** Amounts go out as the server keeps them, in cents: "12.50". */
const written = (amount) => amount.toFixed(2);

/** In line bets, for three, four and five of a kind. */
const payouts = {
  [DEER]: [10, 40, 150],
  4: [8, 30, 120],
  5: [6, 20, 80],
  6: [5, 15, 60],
  7: [4, 12, 50],
  8: [2, 6, 25],
  9: [2, 6, 25],
  10: [1, 4, 15],
  11: [1, 4, 15],
  12: [1, 4, 15],
};
const pays = Object.fromEntries(
  Object.entries(payouts).map(([id, [three, four, five]]) => [id, { 3: three, 4: four, 5: five }]),
);
const moonPays = { 3: 2, 4: 10, 5: 50 };
/** In free games Santa may land on every reel. */
const FREE_SANTA_REELS = range(5);
const weightsOn = (reels) =>
  range(5).map((col) => [reels.includes(col) ? 1.2 : 0, 0, 3, 5, 6, 7, 8, 8, 10, 10, 12, 12, 12]);
const weights = weightsOn(SANTA_REELS);
const freeWeights = weightsOn(FREE_SANTA_REELS);

/** `santas` names the reels that Santa fills, `gifts` how many gifts land, `rows` rows of reindeer for a big win. */
function deal(random, { bet, ways, isFree }, rig) {
  const grid = spinReels(random, {
    rows: 3,
    cols: 5,
    weights: isFree ? freeWeights : weights,
    oncePerReel: [MOON, SANTA],
  });
  for (const row of rig.rows ?? []) grid[row].fill(DEER);
  for (const col of range(5))
    if (grid.some((row) => row[col] === MOON) && rig.moons !== undefined)
      grid.forEach((row) => row[col] === MOON && (row[col] = 8));
  if (rig.moons) for (const col of range(rig.moons)) grid[col % 3][col] = MOON;
  if (rig.santas) {
    for (const row of grid) row.forEach((symbol, col) => symbol === SANTA && (row[col] = 9));
    for (const col of rig.santas) grid[2][col] = SANTA;
  }
  const expanded = range(5).filter((col) => grid.some((row) => row[col] === SANTA));
  for (const col of expanded) for (const row of grid) row[col] = SANTA;

  const free = range(15).filter(
    (cell) => !expanded.includes(cell % 5) && grid[Math.floor(cell / 5)][cell % 5] !== MOON,
  );
  const giftCount = rig.gifts ?? (random.int(0, 9) === 0 ? random.int(1, 3) : 0);
  const gifts = [];
  for (let index = 0; index < giftCount && free.length; index++) {
    const [cell] = free.splice(random.int(0, free.length - 1), 1);
    const row = Math.floor(cell / 5),
      col = cell % 5;
    gifts.push({ position: { row, col }, originalSymbolId: grid[row][col] });
    grid[row][col] = GIFT;
  }

  const options = { pays, wilds: [SANTA, GIFT], bet };
  const wins = (ways ? waysWins(grid, options) : lineWins(grid, { ...options, lines })).map((entry) => {
    // A win that a thrown gift takes part in is multiplied by the count of gifts in it.
    const thrown = entry.cells.filter(({ row, col }) =>
      gifts.some(({ position }) => position.row === row && position.col === col),
    );
    const multiplier = GIFT_MULTIPLIERS[Math.min(thrown.length, 2)] ?? 1;
    return { ...entry, multiplier, win: money(entry.win * multiplier) };
  });
  const moons = scatterWin(grid, { symbol: MOON, payouts: moonPays, bet: money(bet * creditDivisor) });
  const awarded = moons.count >= 3 ? (isFree ? RETRIGGER : FREE_GAMES) : 0;
  const win = sum([sum(wins, (entry) => entry.win), moons.win]);
  return { grid, wins, moons, awarded, expanded, gifts, win, isPlain: !awarded && !expanded.length && !gifts.length };
}

function payloadOf(round, { ways, isFree }) {
  const { grid, wins, moons, awarded, expanded, gifts, win } = round;
  return {
    matrix: grid.map((row) => row.map(String)),
    ...(ways
      ? {
          waysWins: wins.map((entry) => ({
            symbolId: entry.symbol,
            matchedPositions: entry.cells,
            winInCash: entry.win,
          })),
        }
      : {
          paylineWins: wins.map((entry) => ({
            lineIndex: entry.line,
            lineDefinition: lines[entry.line],
            positions: entry.cells,
            symbolId: entry.symbol,
            matchCount: entry.count,
            winInCredits: entry.win,
          })),
        }),
    expandedWilds: expanded.map((col) => ({ col })),
    extraGiftWilds: gifts,
    scatter: {
      triggered: moons.count >= 3,
      scatterCount: moons.count,
      positions: moons.cells,
      freeGamesTriggered: awarded > 0,
      spinsAwarded: awarded,
      payout: moons.win,
    },
    totalMultiplier: Math.max(1, ...wins.map((entry) => entry.multiplier ?? 1)),
    spinWin: written(win),
    totalWin: written(win),
    winAmount: written(win),
    grandTotalWin: written(win),
    isFreeSpin: isFree,
  };
}

function countFreeGames(state, round, { betIndex, win }) {
  if (state.free) {
    state.free.played++;
    state.free.totalFreeGamesWin = sum([state.free.totalFreeGamesWin, win]);
  } else if (round.awarded > 0) {
    // The round's win so far starts with that of the spin that awarded the free games.
    state.free = { betIndex, totalAwarded: 0, played: 0, totalFreeGamesWin: win };
  } else {
    return undefined;
  }
  state.free.totalAwarded += round.awarded;
  const { totalAwarded, played, totalFreeGamesWin } = state.free;
  if (played >= totalAwarded) state.free = null;
  return { triggered: round.awarded > 0, totalAwarded, played, totalFreeGamesWin };
}

const stakeOf = (bet) => money(bet * creditDivisor);
const plain = (holds) => (round) => round.isPlain && holds(round);
const ratio = (round) => round.win / stakeOf(round.bet ?? bets[0]);

export default {
  jackpots: true,
  state: { free: null },

  outcomes: {
    loss: plain(({ win, moons }) => win === 0 && moons.count < 2),
    lines: plain(({ wins, win }) => wins.length >= 2 && win < stakeOf(bets[0]) * 5),
    "moonless loss": { rig: { moons: 0 }, when: plain(({ win }) => win === 0) },
    "moonless lines": {
      rig: { moons: 0 },
      when: plain(({ wins, win }) => wins.length >= 2 && win < stakeOf(bets[0]) * 5),
    },
    // Moons pay from three, and three start free games too: the round's pay is the moons' alone.
    "scatter pay": {
      rig: { moons: 3, gifts: 0 },
      when: (round) => round.moons.win > 0 && !round.wins.length && !round.expanded.length,
    },
    anticipation: { rig: { moons: 2 }, when: (round) => round.isPlain && round.moons.count === 2 },
    "big win": { rig: { rows: [0], gifts: 0, moons: 0 }, when: (round) => ratio(round) >= 5 && ratio(round) < 10 },
    "super big win": { rig: { rows: [0, 1], gifts: 0, moons: 0 }, when: (round) => ratio(round) >= 10 },
    santa: { rig: { santas: [1, 3], gifts: 0, moons: 0 } },
    "santa lines": { rig: { santas: [1, 3], gifts: 0, moons: 0 }, when: (round) => round.wins.length > 0 },
    "one gift": { rig: { gifts: 1, moons: 0 }, when: (round) => !round.expanded.length },
    "two gifts": { rig: { gifts: 2, moons: 0 }, when: (round) => !round.expanded.length },
    "three gifts": { rig: { gifts: 3, moons: 0 }, when: (round) => !round.expanded.length },
    "five gifts": { rig: { gifts: 5, moons: 0 }, when: (round) => !round.expanded.length },
    "santa and gifts": { rig: { santas: [2], gifts: 2, moons: 0 } },
    "free games": { rig: { moons: 3, gifts: 0 }, when: (round) => round.awarded > 0 && !round.expanded.length },
  },
  quirks: {
    "win without lines": { when: plain(({ win }) => win > 0), edit: ({ payload }) => (payload.paylineWins = []) },
    "no balance": { when: plain(({ win }) => win > 0), edit: (answer) => delete answer.player },
    "gift on a santa reel": {
      rig: { santas: [1], gifts: 0, moons: 0 },
      edit: ({ payload }) => payload.extraGiftWilds.push({ position: { row: 0, col: 1 }, originalSymbolId: 0 }),
    },
  },

  /** A player whose `saved.ways` is set plays 243 ways. */
  init: ({ player, jackpotData, saved }) => ({
    id: "initData",
    gameData: { lines, bets, creditDivisor, totalLines: saved.ways ? 243 : lines.length },
    features: {
      scatter: { enabled: true, minTriggerCount: 3, scatterSymbolId: MOON },
      freeGames: {
        enabled: true,
        retrigger: true,
        spinsAwarded: FREE_GAMES,
        triggerCount: 3,
        retriggerSpins: RETRIGGER,
      },
      expandingWild: {
        enabled: true,
        baseGameReels: SANTA_REELS,
        freeGameReels: FREE_SANTA_REELS,
        santaSymbolId: SANTA,
      },
      extraGiftWilds: { enabled: true, maxThrow: 5, minThrow: 1, probability: 0.1, giftSymbolId: GIFT },
      multiplierWilds: { enabled: true, stackMode: "multiply", giftWildCountMultiplier: GIFT_MULTIPLIERS },
      wildSubstitution: { enabled: true, wildSymbolIds: [SANTA, GIFT], substituteAllExcept: [MOON] },
    },
    uiData: {
      paylines: {
        symbols: symbolNames.map((name, id) => ({
          id,
          name,
          payout: pays[id] ?? (id === MOON ? moonPays : {}),
          minMatch: 3,
        })),
      },
    },
    player,
    jackpotData,
  }),

  requests: {
    SPIN(session, request) {
      const { state, saved, random } = session;
      // A client drops the free games left at a round that failed; its next paid spin ends them here too.
      if (!request.isFreeSpin) state.free = null;
      const isFree = Boolean(state.free);
      const { betIndex } = state.free ?? request;
      const bet = session.choose(bets, betIndex);
      const ways = Boolean(saved.ways);
      session.stake(isFree ? 0 : stakeOf(bet));
      const round = session.draw((rig) => ({ ...deal(random, { bet, ways, isFree }, rig), bet }));
      const payload = payloadOf(round, { ways, isFree });
      session.pay(round.win);
      payload.freeGames = countFreeGames(state, round, { betIndex, win: round.win });
      return { id: "ResultData", success: true, payload, player: session.player };
    },
  },
};
