import { asTexts, cellsOf, money, range, spinReels, sprinkle, sum, waysWins } from "../../../server/rules/index.mjs";

const [WILD, U_SPIN, MONEY_BAG] = range(3, 10);
const names = "Lantern Hammer MoneyPouch Coin A K Q J Ten Nine Wild USpin MoneyBag".split(" ");
const bets = [0.01, 0.02, 0.04, 0.1, 0.2, 0.4, 1];
const creditDivisor = 25;
const FREE_GAMES = 12;

/** In coin bets, for three, four and five reels. */
const payouts = [
  [50, 150, 500],
  [40, 100, 300],
  [30, 75, 200],
  [20, 50, 150],
  [10, 25, 75],
  [10, 25, 75],
  [8, 20, 50],
  [8, 20, 50],
  [5, 15, 40],
  [5, 15, 40],
];
const pays = Object.fromEntries(payouts.map(([three, four, five], id) => [id, { 3: three, 4: four, 5: five }]));
const weights = range(5).map((col) => [4, 5, 6, 7, 10, 10, 12, 12, 14, 14, col === 0 ? 0 : 7.5, 4, 4]);

const segments = [2, 10, 2.5, "free", 3, 25, 5, 8, 4, "free", 6, 100].map((prize, sliceIndex) =>
  prize === "free"
    ? { sliceIndex, type: "FREE_GAMES", multiplier: 0, freeGames: 5 }
    : { sliceIndex, type: "MULTIPLIER", multiplier: prize, freeGames: 0 },
);
const sliceWeights = segments.map(({ multiplier }) => 1 / (multiplier || 5));
const bagCredits = [25, 50, 75, 125, 250];

function dealGrid(random, rows, { uSpins = 0, bags = 0, fill }) {
  const grid = spinReels(random, { rows, cols: 5, weights, oncePerReel: [U_SPIN, MONEY_BAG] });
  if (fill !== undefined) for (const row of grid) row.fill(fill, 0, row === grid[0] ? 5 : 3);
  return sprinkle(random, sprinkle(random, grid, U_SPIN, uSpins), MONEY_BAG, bags);
}

/** Three U-Spins turn the wheel. More award free games at once, except during free games. */
function deal(random, { bet, rows, isFree }, rig) {
  const grid = dealGrid(random, rows, rig);
  const wins = waysWins(grid, { pays, wilds: [WILD], bet });
  const scatterCount = cellsOf(grid, U_SPIN).length;
  const startsFreeGames = scatterCount > 3 && !isFree;
  const slice = scatterCount >= 3 && !startsFreeGames && segments[rig.slice ?? random.weighted(sliceWeights)];
  const credits = cellsOf(grid, MONEY_BAG).length >= 3 ? (rig.credits ?? random.pick(bagCredits)) : 0;
  const win = sum(wins, (way) => way.win);
  const isPlain = scatterCount < 3 && !credits;
  return { grid, wins, win, scatterCount, startsFreeGames, slice, credits, isPlain, isCutShort: rig.isCutShort };
}

function payloadOf({ wins, win, scatterCount, startsFreeGames, slice, credits }, bet) {
  const wheelCash = slice ? money(slice.multiplier * bet * creditDivisor) : 0;
  const bagCash = money(credits * bet);
  const wheel = slice && {
    sliceIndex: slice.sliceIndex,
    type: slice.type,
    multiplierAwarded: slice.multiplier,
    freeGamesAwarded: slice.freeGames,
    winInCash: wheelCash,
  };
  const bag = { pickedIndex: 0, revealed: [credits], creditsAwarded: credits, winInCash: bagCash };
  return {
    winAmount: win,
    grandTotalWin: sum([win, wheelCash, bagCash]),
    scatterCount,
    scatterTriggered: startsFreeGames,
    waysWins: wins.map((way) => ({
      symbolId: way.symbol,
      matchCount: way.count,
      waysCount: way.ways,
      matchedPositions: way.cells,
      winInCash: way.win,
    })),
    uSpin: { triggered: Boolean(slice), result: wheel || null },
    moneyBag: { triggered: credits > 0, result: credits > 0 ? bag : null },
  };
}

/** Keeps the count of free games, and gives it for the answer when there are any. */
function countFreeGames(state, round, { betIndex, win }) {
  const awarded = round.startsFreeGames ? FREE_GAMES : (round.slice?.freeGames ?? 0);
  if (state.free) {
    state.free.played++;
    state.free.totalFreeGamesWin = sum([state.free.totalFreeGamesWin, win]);
  } else if (awarded > 0) {
    state.free = { betIndex, totalAwarded: 0, played: 0, totalFreeGamesWin: 0 };
  } else {
    return undefined;
  }
  state.free.totalAwarded += awarded;
  const { totalAwarded, played, totalFreeGamesWin } = state.free;
  if (played >= totalAwarded || round.isCutShort) state.free = null;
  return { triggered: awarded > 0, totalAwarded, played, totalFreeGamesWin };
}

const plain = (holds) => (round) => round.isPlain && holds(round);
const wheelOn = (slice) => ({ rig: { uSpins: 3, slice }, when: (round) => round.slice && !round.credits });

export default {
  jackpots: true,
  state: { free: null },

  outcomes: {
    loss: plain(({ win }) => win === 0),
    "one way": plain(({ wins }) => wins.length === 1),
    "several ways": plain(({ wins }) => wins.length === 2),
    "big win": { rig: { fill: 0 }, when: (round) => round.isPlain },
    "wheel cash": wheelOn(2),
    "wheel free games": wheelOn(3),
    bag: { rig: { bags: 3 }, when: (round) => round.credits && round.scatterCount < 3 },
    "wheel with bag": { rig: { uSpins: 3, bags: 3, slice: 0 }, when: (round) => round.slice && round.credits },
    "free spins": { rig: { uSpins: 4 }, when: (round) => round.scatterCount > 3 && !round.credits },
  },
  quirks: {
    "bag with free spins": { rig: { uSpins: 4, bags: 3 } },
    "free spins without a win": {
      rig: { uSpins: 4 },
      when: (round) => round.startsFreeGames && !round.win && !round.credits,
    },
    "win without lines": { when: plain(({ win }) => win > 0), edit: ({ payload }) => (payload.waysWins = []) },
    "ways without positions": {
      when: plain(({ wins }) => wins.length === 2),
      edit: ({ payload }) => payload.waysWins.forEach((way) => delete way.matchedPositions),
    },
    "early round end": {
      rig: { isCutShort: true },
      when: (round) => round.isPlain,
      edit({ payload }) {
        Object.assign(payload, { isRoundOver: true, totalRoundWin: payload.freeGames.totalFreeGamesWin });
        delete payload.freeGames;
      },
    },
  },

  /** A player whose `saved.rows` is 4 gets the tall reels. */
  init: ({ player, jackpotData, saved }) => ({
    id: "initData",
    gameData: { lines: [], bets, creditDivisor, totalLines: (saved.rows ?? 3) ** 5 },
    features: {
      uSpin: { enabled: true, minTrigger: 3, symbolId: U_SPIN, segments },
      moneyBag: { enabled: true, minTrigger: 3, symbolId: MONEY_BAG, bagCount: 3 },
      freeGames: { enabled: true, payMultiplier: 1, maxTotalFreeGames: FREE_GAMES },
    },
    uiData: { paylines: { symbols: names.map((name, id) => ({ id, name, payout: payouts[id] ?? [], minMatch: 3 })) } },
    player,
    jackpotData,
  }),

  requests: {
    SPIN(session, request) {
      const { state, saved, random } = session;
      const isFree = Boolean(state.free);
      const { betIndex } = state.free ?? request;
      const bet = session.choose(bets, betIndex);
      session.stake(isFree ? 0 : money(bet * creditDivisor));
      const round = session.draw((rig) => deal(random, { bet, rows: saved.rows ?? 3, isFree }, rig));
      const payload = payloadOf(round, bet);
      session.pay(payload.grandTotalWin);
      payload.freeGames = countFreeGames(state, round, { betIndex, win: payload.grandTotalWin });
      return { id: "ResultData", success: true, matrix: asTexts(round.grid), payload, player: session.player };
    },
  },
};
