import { asTexts, cellsOf, money, range, spinReels, sprinkle, sum, waysWins } from "../../../server/rules/index.mjs";
import { takeStake } from "../../../kit/buffer_reels/rules.mjs";

const GENIE = 8;
const LAMP = 9;
const names = ["Prince", "Princess", "Camel", "Parrot", "Turban", "Scroll", "Swords", "Crystal", "Genie", "Lamp"];
const groups = ["high", "high", "high", "high", "low", "low", "low", "low"];
const bets = [0.05, 0.1, 0.2, 0.5];
const creditDivisor = 50;
const WAYS = 243;
const LAMPS_FOR_WHEEL = 3;
const genieMultipliers = [2, 3, 4];

/** In coins of the bet level, for three, four and five reels. */
const payouts = [
  [50, 150, 500],
  [40, 120, 400],
  [30, 90, 250],
  [25, 75, 200],
  [10, 30, 100],
  [8, 25, 80],
  [6, 20, 60],
  [5, 15, 50],
];
const pays = Object.fromEntries(payouts.map(([three, four, five], id) => [id, { 3: three, 4: four, 5: five }]));

/** The wheel, in rim order: coin prizes and multipliers of the total bet, and free games at 5, 11 and 17. */
const slices = [
  ["COIN", 2],
  ["MULTIPLIER", 3],
  ["COIN", 5],
  ["COIN", 1],
  ["MULTIPLIER", 5],
  ["FREE_GAMES", 10],
  ["COIN", 2],
  ["COIN", 10],
  ["MULTIPLIER", 2],
  ["COIN", 3],
  ["COIN", 1.5],
  ["FREE_GAMES", 8],
  ["COIN", 4],
  ["MULTIPLIER", 10],
  ["COIN", 2.5],
  ["COIN", 20],
  ["COIN", 1],
  ["FREE_GAMES", 12],
].map(([type, value], sliceIndex) => ({
  sliceIndex,
  type,
  coin: type === "FREE_GAMES" ? 0 : value,
  multiplier: type === "MULTIPLIER" ? value : 0,
  freeGames: type === "FREE_GAMES" ? value : 0,
}));
const byType = (type) => slices.filter((slice) => slice.type === type).map((slice) => slice.sliceIndex);

const weights = range(5).map((col) => [5, 5, 6, 6, 9, 9, 10, 10, col === 0 ? 0 : 3, 3]);
const key = ({ row, col }) => `${row},${col}`;

function deal(random, { bet, isFree }, rig) {
  const grid = spinReels(random, { rows: 3, cols: 5, weights, oncePerReel: [LAMP] });
  if (rig.fill !== undefined) grid[0].fill(rig.fill);
  if (rig.genie) {
    grid[1].fill(7);
    grid[1][3] = GENIE;
  }
  sprinkle(random, grid, LAMP, rig.lamps ?? 0);
  const multipliers = {};
  for (const cell of cellsOf(grid, GENIE)) multipliers[key(cell)] = rig.genie ?? random.pick(genieMultipliers);
  const wins = waysWins(grid, { pays, wilds: [GENIE], bet }).map((way) => {
    const product = way.cells.reduce((total, cell) => total * (multipliers[key(cell)] ?? 1), 1);
    return { ...way, product, win: money(way.win * product) };
  });
  const lamps = cellsOf(grid, LAMP).length;
  const wheel = !isFree && lamps >= LAMPS_FOR_WHEEL;
  const award = isFree && lamps >= LAMPS_FOR_WHEEL;
  const win = sum(wins, (way) => way.win);
  return { grid, wins, win, multipliers, lamps, wheel, award, isFree, slice: rig.slice, plan: rig.plan };
}

/** Where the wheel stops: a slice of the rigged type, or any. */
function spinWheel(random, stake, type) {
  const candidates = type ? byType(type) : range(slices.length);
  const slice = slices[random.pick(candidates)];
  const winInCash =
    slice.type === "COIN"
      ? money(slice.coin * stake)
      : slice.type === "MULTIPLIER"
        ? money(slice.multiplier * stake)
        : 0;
  return {
    sliceIndex: slice.sliceIndex,
    type: slice.type,
    coinAwarded: slice.coin,
    multiplierAwarded: slice.multiplier,
    freeGamesAwarded: slice.freeGames,
    winInCash,
  };
}

const base = (holds) => (round) => !round.isFree && !round.wheel && holds(round);
const wheelOf = (type) => ({ rig: { lamps: LAMPS_FOR_WHEEL, slice: type }, when: (round) => round.wheel });

export default {
  jackpots: true,
  state: { free: null },

  outcomes: {
    loss: base(({ win }) => win === 0),
    ways: base(({ wins, win }) => wins.length >= 1 && win < 10 * bets[0] * creditDivisor),
    "genie x3": { rig: { genie: 3 }, when: base(({ wins }) => wins.some((way) => way.product > 1)) },
    "10x": { rig: { fill: 0 }, when: base(({ win }) => win >= 10 * bets[0] * creditDivisor) },
    "two scatters": { rig: { lamps: 2 }, when: base(({ lamps }) => lamps === 2) },
    "wheel COIN": wheelOf("COIN"),
    "wheel MULTIPLIER": wheelOf("MULTIPLIER"),
    "wheel FREE_GAMES": wheelOf("FREE_GAMES"),
    /** A wheel of free games, the first of which has the lamps that award more. */
    "award in free spins": {
      rig: { lamps: LAMPS_FOR_WHEEL, slice: "FREE_GAMES", plan: "award" },
      when: (round) => (round.isFree ? round.award : round.wheel),
    },
  },
  quirks: {
    "remaining off the wheel": {
      ...wheelOf("FREE_GAMES"),
      edit: ({ payload }) => {
        const result = payload?.genieWheel?.result;
        if (result?.type === "FREE_GAMES") result.freeGamesAwarded -= 2;
      },
    },
    "bad slice": {
      ...wheelOf("COIN"),
      edit: ({ payload }) => {
        if (payload?.genieWheel?.result) payload.genieWheel.result.sliceIndex = slices.length + 22;
      },
    },
  },

  init: ({ player, jackpotData }) => ({
    id: "initData",
    gameData: { lines: [[1, 1, 1, 1, 1]], bets, creditDivisor, totalLines: WAYS },
    features: {
      genieWheel: { segments: slices },
      genieWild: { multipliers: genieMultipliers },
      freeGames: {},
    },
    uiData: {
      paylines: {
        symbols: names.map((name, id) => ({
          id,
          name,
          group: id === GENIE ? "wild" : id === LAMP ? "scatter" : groups[id],
          minMatch: pays[id] ? 3 : 0,
          payout: pays[id] ? [pays[id][3], pays[id][4], pays[id][5]] : [],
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
      const plan = state.free?.plan;
      const round = session.draw((rig) =>
        deal(random, { bet, isFree }, plan ? { lamps: LAMPS_FOR_WHEEL, ...rig } : rig),
      );
      if (state.free) state.free.plan = undefined;
      let genieWheel = { triggered: false };
      let wheelCash = 0;
      let freeGames;
      if (round.wheel) {
        const result = spinWheel(random, stake, round.slice);
        genieWheel = { triggered: true, result };
        wheelCash = result.winInCash;
        if (result.type === "FREE_GAMES") {
          state.free = { betIndex, played: 0, remaining: result.freeGamesAwarded, total: 0, plan: round.plan };
          freeGames = { played: 0, remaining: result.freeGamesAwarded, totalFreeGamesWin: 0 };
        }
      } else if (isFree) {
        const free = state.free;
        free.played++;
        free.remaining--;
        if (round.award) {
          const result = spinWheel(random, stake, "FREE_GAMES");
          genieWheel = { triggered: true, result };
          free.remaining += result.freeGamesAwarded;
        }
        free.total = sum([free.total, round.win]);
        freeGames = { played: free.played, remaining: free.remaining, totalFreeGamesWin: free.total };
        if (free.remaining <= 0) state.free = null;
      }
      const grandTotalWin = sum([round.win, wheelCash]);
      session.pay(grandTotalWin);
      const payload = {
        winAmount: round.win,
        waysWins: round.wins.map((way) => ({
          symbolId: way.symbol,
          matchCount: way.count,
          waysCount: way.ways,
          matchedPositions: way.cells,
          genieMultiplierProduct: way.product,
          winInCash: way.win,
        })),
        genieMultipliers: round.multipliers,
        genieWheel,
        ...(freeGames && { freeGames }),
        grandTotalWin,
      };
      return { id: "ResultData", success: true, matrix: asTexts(round.grid), payload, player: session.player };
    },
  },
};
