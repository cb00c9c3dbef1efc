import {
  asTexts,
  cellsOf,
  lineWins,
  money,
  payLines,
  place,
  range,
  spinReels,
  sprinkle,
  sum,
} from "../../../server/rules/index.mjs";

const WILD = 0;
const BONUS = 12;
const INFERNO = 13;
const names = "WildStar RedJewel BlueJewel GoldBar GoldCoin Seven Bar Lemon Cherry".split(" ");
const bets = [0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1];
const totalLines = 20;
const lines = payLines(totalLines, { rows: 4, cols: 5 });

/** In bets per line, for five, four and three of a kind. */
const payouts = [
  [100, 25, 5],
  [60, 15, 4],
  [50, 12, 3],
  [40, 10, 2.5],
  [30, 8, 2],
  [25, 6, 1.5],
  [15, 4, 1],
  [10, 2.5, 0.5],
  [8, 2, 0.5],
];
const pays = Object.fromEntries(payouts.map(([five, four, three], id) => [id, { 3: three, 4: four, 5: five }]));
const weights = [4, 6, 7, 8, 9, 10, 12, 15, 16, 0, 0, 0, 2.2, 1.4];
/** For 3, 4 and 5 diamonds: spins and multiples of the stake. */
const bonusAwards = { 3: [6, 2], 4: [10, 5], 5: [20, 10] };
const tierNames = ["Spark", "Ember", "Cinder", "Flare", "Blaze", "Wildfire", "Firestorm", "Inferno"];
const jackpotTiers = tierNames.map((name, index) => ({
  name,
  tier: index + 1,
  minScatters: index + 5,
  baseMultiplier: [10, 20, 40, 75, 150, 300, 600, 1000][index],
}));

/** Puts `count` Infernos on the board, at most four a reel, top to bottom. */
function burn(random, grid, count) {
  const cells = random.sample(
    range(20).map((index) => ({ row: index % 4, col: Math.floor(index / 4) })),
    count,
  );
  return place(grid, INFERNO, cells);
}

function deal(random, { bet, isFree }, { diamonds, infernos, grid: fixed }) {
  const grid = fixed ? structuredClone(fixed) : spinReels(random, { rows: 4, cols: 5, weights, oncePerReel: [BONUS] });
  if (diamonds) sprinkle(random, grid, BONUS, diamonds);
  if (infernos) burn(random, grid, infernos);
  const wins = lineWins(grid, { lines, pays, wilds: [WILD], bet });
  const diamondCount = cellsOf(grid, BONUS).length;
  const infernoCount = cellsOf(grid, INFERNO).length;
  const award = bonusAwards[Math.min(diamondCount, 5)];
  const tier = jackpotTiers.findLast(({ minScatters }) => infernoCount >= minScatters);
  const stake = bet * totalLines;
  return {
    grid,
    wins,
    linesWin: sum(wins, (win) => win.win),
    spins: award?.[0] ?? 0,
    scatterWin: award ? money(award[1] * stake) : 0,
    tier,
    jackpotWin: tier ? money(tier.baseMultiplier * stake) : 0,
    isFree,
  };
}

function lineWinsOf(wins) {
  return wins.map(({ line, symbol, count, cells, win }) => ({
    lineIndex: line,
    positions: cells.map(({ row, col }) => ({ position: [row, col] })),
    pattern: lines[line],
    symbolId: String(symbol),
    symbolName: names[symbol],
    payout: win,
    matchCount: count,
  }));
}

const plain = (holds) => (round) => !round.spins && !round.tier && holds(round);

export default {
  jackpots: true,
  state: { free: null },

  outcomes: {
    loss: plain(({ linesWin }) => linesWin === 0),
    lines: plain(({ wins }) => wins.length >= 2),
    "bonus only": { rig: { diamonds: 3 }, when: ({ wins, spins }) => spins === 6 && wins.length === 0 },
    "trigger 3": { rig: { diamonds: 3 }, when: ({ wins, spins }) => spins === 6 && wins.length > 0 },
    "trigger 4": { rig: { diamonds: 4 }, when: ({ spins, tier }) => spins === 10 && !tier },
    "trigger 5": { rig: { diamonds: 5 }, when: ({ spins, tier }) => spins === 20 && !tier },
    jackpot: { rig: { infernos: 6 }, when: ({ spins, tier }) => !spins && tier },
    "jackpot with free spins": { rig: { infernos: 5, diamonds: 3 }, when: ({ spins, tier }) => spins && tier },
  },
  quirks: {
    "top jackpot": { rig: { infernos: 12 }, when: ({ spins, tier }) => !spins && tier?.minScatters === 12 },
    retrigger: { rig: { diamonds: 3 }, when: ({ spins, isFree }) => spins && isFree },
    "unsupported symbol": { when: plain(({ linesWin }) => linesWin === 0), edit: ({ matrix }) => (matrix[2][3] = "9") },
  },

  init: ({ player, jackpotData }) => ({
    id: "initData",
    gameData: { lines, bets, totalLines },
    features: { jackpotTiers, paylines: lines },
    uiData: {
      paylines: {
        symbols: [
          ...payouts.map((multiplier, id) => ({ id, name: names[id], multiplier, description: id ? "" : "wild" })),
          { id: BONUS, name: "BonusDiamond", multiplier: [], description: "bonus" },
          { id: INFERNO, name: "JackpotInferno", multiplier: [], description: "jackpot" },
        ],
      },
    },
    player,
    jackpotData,
  }),

  requests: {
    SPIN(session, request) {
      const { state, random } = session;
      const free = state.free;
      const betIndex = free ? free.betIndex : request.betIndex;
      const bet = session.choose(bets, betIndex);
      session.stake(free ? 0 : money(bet * totalLines));
      const round = session.draw((rig) => deal(random, { bet, isFree: Boolean(free) }, rig));
      const winAmount = sum([round.linesWin, round.scatterWin, round.jackpotWin]);
      session.pay(winAmount);

      let freeSpins;
      if (free) {
        free.remaining += round.spins - 1;
        free.totalWon = sum([free.totalWon, winAmount]);
        freeSpins = { triggered: round.spins > 0, spinsAdded: round.spins, scatterWin: round.scatterWin, ...free };
        if (free.remaining <= 0) state.free = null;
      } else if (round.spins) {
        state.free = { betIndex, remaining: round.spins, totalWon: round.scatterWin };
        freeSpins = { triggered: true, spinsAdded: round.spins, scatterWin: round.scatterWin, ...state.free };
      }
      delete freeSpins?.betIndex;
      const jackpotBonus = round.tier && {
        triggered: true,
        scatterCount: cellsOf(round.grid, INFERNO).length,
        tier: round.tier.tier,
        tierName: round.tier.name,
        multiplier: round.tier.baseMultiplier,
        tierPayout: round.jackpotWin,
        totalWon: round.jackpotWin,
      };
      const payload = {
        winAmount,
        linesWinAmount: round.linesWin,
        lineWins: lineWinsOf(round.wins),
        isFreeSpin: Boolean(free),
        ...(freeSpins && { freeSpins }),
        ...(jackpotBonus && { jackpotBonus }),
      };
      return { id: "ResultData", success: true, matrix: asTexts(round.grid), player: session.player, payload };
    },
  },
};
