import { cellsOf, range, spinReels, sprinkle } from "../../../server/rules/grid.mjs";
import { paytableOf, playSpin, spinResult, tierOutcomes } from "../../../server/rules/lineSlot.mjs";
import { money, sum } from "../../../server/rules/money.mjs";
import { lineWins, payLines } from "../../../server/rules/wins.mjs";

const lineCount = 9;
const bets = [0.1, 0.2, 0.5, 1, 2, 5];
const tiers = [5, 10, 15];
const ids = { blueWild: 8, goldWild: 9, scatter: 10 };
/** For five, four and three scatters. */
const freeSpinCounts = [20, 15, 10];
/** All of a kind of the first five symbols, in total bets. */
const allKindMults = [50, 80, 100, 150, 250];
const lines = payLines(lineCount);

const symbols = [
  { name: "Tangerine", weight: 16, pays: [40, 10, 4] },
  { name: "Tiger", weight: 15, pays: [50, 12, 5] },
  { name: "Envelope", weight: 14, pays: [60, 15, 6] },
  { name: "Drum", weight: 12, pays: [80, 20, 8] },
  { name: "Blossom", weight: 10, pays: [100, 30, 10] },
  { name: "Kite", weight: 9, pays: [150, 40, 12] },
  { name: "King", weight: 7, pays: [250, 60, 20] },
  { name: "Lion", weight: 5, pays: [400, 100, 30] },
  {
    name: "BLUEWILD",
    weight: 4,
    description: "The fireworks stand in for every symbol but the firecrackers.",
  },
  {
    name: "GOLDWILD",
    weight: 3,
    description:
      "Stands in for every symbol but the firecrackers.\nWhole reels can turn to gold and stay wild for the spin.",
  },
  {
    name: "SCATTER",
    weight: 3,
    description:
      "3 bundles of firecrackers anywhere: 10 free spins.\n 4 bundles: 15 free spins.\n 5 bundles: 20 free spins.",
  },
];

const pays = Object.fromEntries(
  symbols.flatMap(({ pays: list }, id) => (list ? [[id, { 5: list[0], 4: list[1], 3: list[2] }]] : [])),
);
const wilds = [ids.blueWild, ids.goldWild];
const oncePerReel = [ids.scatter];

/**
 * The rig: `grid`; `show`, how many reels must show each id; `wilds`, a factor on the wilds' weight; `gold`, the
 * reels that turn wild, which count as wild for the lines; `kind`, a symbol that fills the board.
 */
function deal(random, bet, rig) {
  const weights = symbols.map(({ weight }, id) => (wilds.includes(id) ? weight * (rig.wilds ?? 1) : weight));
  const grid = rig.grid ?? spinReels(random, { rows: 3, cols: 5, weights, oncePerReel });
  for (const [id, count] of Object.entries(rig.show ?? {})) sprinkle(random, grid, Number(id), count);
  if (rig.kind !== undefined) grid.forEach((row) => row.fill(rig.kind));
  const gold = rig.gold ?? [];
  const totalBet = money(bet * lineCount);
  const kind = new Set(grid.flat()).size === 1 && grid[0][0] < allKindMults.length ? grid[0][0] : undefined;
  const played = grid.map((row) => row.map((id, col) => (gold.includes(col) ? ids.goldWild : id)));
  const wins = kind === undefined ? lineWins(played, { lines, pays, wilds, bet }) : [];
  const scatters = cellsOf(grid, ids.scatter).length;
  const spins = scatters >= 3 ? freeSpinCounts[5 - Math.min(scatters, 5)] : 0;
  const win = kind === undefined ? sum(wins.map((each) => each.win)) : money(allKindMults[kind] * totalBet);
  return { grid, wins, gold, kind, spins, win, times: win / totalBet, goldEmpty: Boolean(rig.goldEmpty) };
}

const plain = (round) => round.spins === 0 && round.gold.length === 0 && round.kind === undefined;

export default {
  state: { freeSpins: 0 },
  outcomes: {
    loss: (round) => plain(round) && round.win === 0,
    "one line": (round) => plain(round) && round.wins.length === 1 && round.times < tiers[0],
    "two lines": (round) => plain(round) && round.wins.length === 2 && round.times < tiers[0],
    ...tierOutcomes(tiers, plain),
    "gold columns": {
      rig: { gold: [1, 3] },
      when: (round) => round.spins === 0 && round.kind === undefined && round.times < tiers[0],
    },
    // The flag without a column: nothing to show.
    "gold columns without a reel": {
      rig: { goldEmpty: true },
      when: (round) => plain(round) && round.times < tiers[0],
    },
    "all of a kind": { rig: { kind: 2 }, when: (round) => round.kind === 2 },
    "free spins": {
      rig: { show: { [ids.scatter]: 3 } },
      when: (round) => round.spins === freeSpinCounts[2] && round.gold.length === 0 && round.times < tiers[0],
    },
  },
  init: ({ player }) => ({
    id: "initData",
    gameData: { lines, bets },
    uiData: paytableOf(symbols),
    features: { freeSpinCounts, allKindMults },
    player,
  }),
  requests: {
    SPIN(session, { betIndex }) {
      const round = playSpin(session, { bets, lineCount, deal }, betIndex);
      const answer = spinResult(session, round, {
        features: {
          freeSpin: { freeSpin: round.spins > 0, freeSpincount: session.state.freeSpins },
          goldCol: { isGoldCol: round.gold.length > 0 || round.goldEmpty, goldCols: round.gold },
          featureAll: { isFeatureAll: round.kind !== undefined },
        },
      });
      answer.payload.wins = answer.payload.wins.map(({ line, positions }) => ({ line, positions }));
      return answer;
    },
  },
};
