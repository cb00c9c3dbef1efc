import { asTexts, cellsOf, place, range, spinReels } from "../../../server/rules/grid.mjs";
import { dealLines, paytableOf, playSpin, tierOutcomes } from "../../../server/rules/lineSlot.mjs";
import { money, sum } from "../../../server/rules/money.mjs";
import { payLines, scatterWin } from "../../../server/rules/wins.mjs";

/** Most rounds deal four rows; now and then one deals a fifth, whose cells pay no line. */
const rows = 4;
const fifthRowChance = 0.2;
const lineCount = 20;
const bets = [0.1, 0.2, 0.5, 1, 2];
const tiers = [5, 10, 15];
const ids = { wild: 9, scatter: 10, keys: 11, trash: 12 };
const freeSpins = 10;
/** Of the total bet, by how many newspapers show. */
const scatterPays = { 3: 2, 4: 10, 5: 50 };
/** The credits of the bins, in line bets, and the multipliers of the picked one. */
const credits = [10, 20, 30, 50, 100];
const multipliers = [1, 2, 3, 5];
const lines = payLines(lineCount, { rows });

const symbols = [
  { name: "Shoe", weight: 16, pays: [40, 10, 3] },
  { name: "Fish", weight: 15, pays: [50, 12, 4] },
  { name: "Cheese", weight: 14, pays: [60, 15, 5] },
  { name: "Garlic", weight: 13, pays: [80, 20, 6] },
  { name: "Egg", weight: 12, pays: [100, 25, 8] },
  { name: "Boy", weight: 9, pays: [150, 40, 10] },
  { name: "LadyCoat", weight: 8, pays: [200, 50, 15] },
  { name: "OldMan", weight: 6, pays: [300, 80, 20] },
  { name: "FatLady", weight: 5, pays: [500, 120, 30] },
  { name: "WILD", weight: 5, description: "The raccoon stands in for every paying symbol on a line." },
  {
    name: "SCATTER",
    weight: 3,
    description: "3, 4 or 5 newspapers anywhere pay 2, 10 or 50 times the total bet.",
  },
  {
    name: "FREESPIN",
    weight: 3,
    description: "3 or more keys open the bank's vault: 10 free spins on its golden reels, also during free spins.",
  },
  {
    name: "BONUS",
    weight: 4,
    description:
      "A bin on the fifth reel opens trash for cash: pick one of the bins on reels 3 to 5 for its credit and multiplier.",
  },
];

// The bins stand only on the third reel and after; the third reel's top row never counts for one.
const weights = range(5).map((col) => symbols.map(({ weight }, id) => (id === ids.trash && col < 2 ? 0 : weight)));
const oncePerReel = [ids.scatter, ids.keys, ids.trash];
const counted = (grid) => cellsOf(grid, ids.trash).filter(({ row, col }) => col > 2 || (row !== 0 && row !== 4));

/**
 * `rig.bins` puts that many bins on the counted cells, the fifth reel's first; with `rig.lowest` the fifth reel's
 * stands on the lowest row, and the third reel shows an uncounted bin there.
 */
function withBins(random, grid, { bins, lowest }) {
  const last = grid.length - 1;
  for (const col of [2, 3, 4])
    for (const row of range(grid.length)) if (grid[row][col] === ids.trash) grid[row][col] = 0;
  const cols = [4, ...random.sample([2, 3], bins - 1)];
  const rowOf = (col) => {
    if (lowest && col === 4) return last;
    // The third reel counts neither its top row nor its fifth.
    return col === 2 ? random.int(1, Math.min(last, 3)) : random.int(0, last);
  };
  const cells = cols.map((col) => ({ col, row: rowOf(col) }));
  if (lowest) cells.push({ col: 2, row: last });
  return place(grid, ids.trash, cells);
}

function deal(random, bet, rig) {
  const dealtRows = rig.rows ?? (random.chance(fifthRowChance) ? rows + 1 : rows);
  let grid = rig.grid ?? spinReels(random, { rows: dealtRows, cols: 5, weights, oncePerReel });
  if (rig.bins !== undefined) grid = withBins(random, grid, rig);
  const dealt = dealLines(random, { symbols, lines, wild: ids.wild, rows: grid.length }, bet, { ...rig, grid });
  grid = dealt.grid;
  const totalBet = bet * lineCount;
  const scatter = scatterWin(grid, { symbol: ids.scatter, payouts: scatterPays, bet: totalBet }).win;
  const spins = cellsOf(grid, ids.keys).length >= 3 ? freeSpins : 0;
  const bins = counted(grid);
  const hasBonus = bins.some(({ col }) => col === 4);
  const credit = (step) => money(step * bet);
  const bonus = hasBonus
    ? {
        selected: { credit: credit(random.pick(credits)), multiplier: random.pick(multipliers) },
        others: range(bins.length - 1).map(() => credit(random.pick(credits))),
      }
    : null;
  const bonusWin = bonus ? money(bonus.selected.credit * bonus.selected.multiplier) : 0;
  const lineWin = sum(dealt.wins.map((each) => each.win));
  const win = sum([lineWin, scatter, bonusWin]);
  return {
    grid,
    wins: dealt.wins,
    lineWin,
    scatter,
    spins,
    bins: bins.length,
    bonus,
    bonusWin,
    win,
    times: win / totalBet,
  };
}

const hasOnly = (round, ...features) =>
  Object.entries({ scatter: round.scatter, spins: round.spins, bonus: round.bonus }).every(
    ([feature, value]) => Boolean(value) === features.includes(feature),
  );
const small = (round) => round.times < tiers[0];
const withBinsOutcome = (bins) => ({
  rig: { bins },
  when: (round) => hasOnly(round, "bonus") && round.bins === bins && round.lineWin === 0,
});

export default {
  state: { freeSpins: 0 },
  outcomes: {
    loss: (round) => hasOnly(round) && round.win === 0,
    "one line": (round) => hasOnly(round) && round.wins.length === 1 && round.wins[0].count === 3,
    "several lines": (round) => hasOnly(round) && round.wins.length > 2 && small(round),
    ...tierOutcomes(tiers, hasOnly),
    scatter: { rig: { show: { [ids.scatter]: 3 } }, when: (round) => hasOnly(round, "scatter") && round.lineWin === 0 },
    "scatter with lines": {
      rig: { show: { [ids.scatter]: 3 }, wilds: 3 },
      when: (round) => hasOnly(round, "scatter") && round.lineWin > 0,
    },
    "free spins": { rig: { show: { [ids.keys]: 3 } }, when: (round) => hasOnly(round, "spins") && round.win === 0 },
    "free spins with a win": {
      rig: { show: { [ids.keys]: 3 }, wilds: 3 },
      when: (round) => hasOnly(round, "spins") && round.win > 0,
    },
    "one bin": withBinsOutcome(1),
    "two bins": withBinsOutcome(2),
    "three bins": withBinsOutcome(3),
    "five rows": { rig: { rows: rows + 1 }, when: (round) => round.grid.length === rows + 1 && hasOnly(round) },
    "a bin on the fifth row": {
      rig: { rows: rows + 1, bins: 1, lowest: true },
      when: (round) => hasOnly(round, "bonus") && round.bins === 1 && round.lineWin === 0,
    },
  },
  init: ({ player }) => ({
    id: "initData",
    gameData: { lines, bets },
    uiData: paytableOf(symbols),
    player,
  }),
  requests: {
    SPIN(session, { betIndex }) {
      const { state } = session;
      const round = playSpin(session, { bets, lineCount, deal }, betIndex);
      const { bonus } = round;
      return {
        id: "ResultData",
        success: true,
        matrix: asTexts(round.grid),
        payload: {
          winAmount: round.lineWin,
          wins: round.wins.map(({ line, count, win }) => ({ lineIndex: line, positions: range(count), amount: win })),
        },
        features: {
          scatter: {
            enabled: round.scatter > 0,
            scatterCount: cellsOf(round.grid, ids.scatter).length,
            amount: round.scatter,
          },
          bonus: {
            enabled: Boolean(bonus),
            amount: round.bonusWin,
            bonusCount: round.bins,
            selectedBonus: bonus?.selected ?? { multiplier: 0, credit: 0 },
            creditBonus: bonus?.others ?? [],
          },
          freeSpin: { isFreeSpin: round.spins > 0, count: state.freeSpins },
          totalWinAmount: round.win,
        },
        player: session.player,
      };
    },
  },
};
