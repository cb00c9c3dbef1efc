import { asTexts, cellsOf, range, spinReels, sprinkle, transpose } from "../../../server/rules/grid.mjs";
import { paytableOf, playSpin } from "../../../server/rules/lineSlot.mjs";
import { money, sum } from "../../../server/rules/money.mjs";
import { lineWins, payLines } from "../../../server/rules/wins.mjs";

const rows = 3;
const reels = 6;
const lineCount = 20;
/** Bet multipliers; the total bet is one of them times the base bet. */
const bets = [1, 2, 5, 10, 20, 50];
const baseBet = 0.1;
const ids = { wild: 10, scatter: 11 };
/** For five, four and three scatters: the spins, and a win of that many total bets. */
const freeSpins = { counts: [15, 10, 5], mults: [3, 2, 0] };
const bigWin = 5;
const lines = payLines(lineCount, { rows, cols: reels });

/** Pays for six, five, four and three of a kind, in bet multipliers. */
const symbols = [
  { name: "Kite", weight: 14, pays: [0.5, 0.2, 0.08, 0.02] },
  { name: "Parachute", weight: 14, pays: [0.5, 0.2, 0.08, 0.02] },
  { name: "Ship", weight: 12, pays: [1, 0.4, 0.15, 0.04] },
  { name: "Compass", weight: 12, pays: [0.6, 0.25, 0.1, 0.03] },
  { name: "Telescope", weight: 11, pays: [0.8, 0.3, 0.12, 0.04] },
  { name: "Coin", weight: 10, pays: [1.2, 0.5, 0.2, 0.05] },
  { name: "Anchor", weight: 9, pays: [1.5, 0.6, 0.25, 0.06] },
  { name: "Parrot", weight: 8, pays: [2, 0.8, 0.3, 0.08] },
  { name: "Eagle", weight: 6, pays: [3, 1.2, 0.4, 0.1] },
  { name: "Crown", weight: 5, pays: [5, 2, 0.6, 0.15] },
  { name: "Wild", weight: 3, pays: [10, 4, 1, 0.25], description: "Stands in for every symbol but the scatter." },
  { name: "Scatter", weight: 3, pays: [0, 0, 0, 0], description: "Three or more anywhere award free spins." },
];
const pays = Object.fromEntries(
  symbols
    .slice(0, ids.scatter)
    .map(({ pays: [six, five, four, three] }, id) => [id, { 6: six, 5: five, 4: four, 3: three }]),
);

/** Writes a run of `count` of `symbol` from the left of `line`, and something else right after it. */
function placeRun(grid, { line, symbol, count }) {
  lines[line].forEach((row, col) => {
    if (col < count) grid[row][col] = symbol;
    else if (col === count) grid[row][col] = (symbol + 3) % ids.wild;
  });
}

/**
 * The rig: `grid`; `show`, how many reels must show each id; `runs`, lines that must win `{line, symbol, count}`;
 * `wildCols`, the reels that turn wild, which count as wild for the lines; `wilds`, a factor on the wild's weight.
 */
function deal(random, bet, rig, inFreeSpins) {
  const weights = symbols.map(({ weight }, id) => (id === ids.wild ? weight * (rig.wilds ?? 1) : weight));
  const grid = rig.grid ?? spinReels(random, { rows, cols: reels, weights, oncePerReel: [ids.scatter] });
  for (const run of rig.runs ?? []) placeRun(grid, run);
  for (const [id, count] of Object.entries(rig.show ?? {})) sprinkle(random, grid, Number(id), count);
  const wildCols = rig.wildCols ?? (random.int(0, 19) === 0 ? [random.int(1, reels - 1)] : []);
  const played = grid.map((row) => row.map((id, col) => (wildCols.includes(col) ? ids.wild : id)));
  const wins = lineWins(played, { lines, pays, wilds: [ids.wild], bet });
  const scatters = cellsOf(grid, ids.scatter).length;
  const award = scatters >= 3 ? 5 - Math.min(scatters, 5) : -1;
  const spins = award >= 0 ? freeSpins.counts[award] : 0;
  const scatterWin = award >= 0 ? money(freeSpins.mults[award] * bet * baseBet) : 0;
  const win = money(sum(wins.map((each) => each.win)) + scatterWin);
  return { grid, wins, wildCols, spins, win, times: win / (bet * baseBet), inFreeSpins };
}

const plain = (round) => round.spins === 0 && round.wildCols.length === 0;
const small = (round) => round.times < bigWin;
const countsOf = (round) => round.wins.map((each) => each.count).sort();

export default {
  state: { freeSpins: 0 },
  outcomes: {
    loss: (round) => plain(round) && round.win === 0,
    "one line": (round) => plain(round) && round.wins.length === 1 && small(round),
    "lines of three and five": {
      rig: {
        runs: [
          { line: 0, symbol: 3, count: 3 },
          { line: 2, symbol: 1, count: 5 },
        ],
      },
      when: (round) => plain(round) && countsOf(round).join() === "3,5" && small(round),
    },
    "six of a kind": {
      rig: { runs: [{ line: 0, symbol: 4, count: 6 }] },
      when: (round) => plain(round) && round.wins.length === 1 && round.wins[0].count === 6,
    },
    "just under big win": { rig: { wilds: 4 }, when: (round) => plain(round) && round.times >= 3.5 && small(round) },
    "big win": { rig: { wilds: 6 }, when: (round) => plain(round) && round.times >= bigWin && round.times < 40 },
    "wild reels": { rig: { wildCols: [1, 4] }, when: (round) => round.spins === 0 && small(round) },
    "free spins": {
      rig: { show: { [ids.scatter]: 3 } },
      when: (round) => round.spins === freeSpins.counts[2] && round.wildCols.length === 0 && small(round),
    },
  },
  init: ({ player }) => ({
    id: "initData",
    gameData: { lines, bets, baseBet },
    uiData: paytableOf(symbols),
    features: { numberOfLines: lineCount, freeSpin: freeSpins },
    player,
  }),
  requests: {
    SPIN(session, { betIndex }) {
      const { state } = session;
      const inFreeSpins = state.freeSpins > 0;
      // The stake is the bet multiplier times the base bet.
      const round = playSpin(
        session,
        { bets, lineCount: baseBet, deal: (random, bet, rig) => deal(random, bet, rig, inFreeSpins) },
        betIndex,
      );
      return {
        id: "ResultData",
        success: true,
        matrix: asTexts(transpose(round.grid)),
        payload: {
          winAmount: round.win,
          lineWins: round.wins.map(({ line, count, win }) => ({
            lineIndex: line,
            positions: range(count),
            payout: win,
          })),
        },
        features: {
          wildCols: round.wildCols,
          freeSpin: {
            isTriggered: round.spins > 0 && !inFreeSpins,
            isAdded: round.spins > 0 && inFreeSpins,
            freeSpinCount: state.freeSpins,
            positions: [],
          },
        },
        player: session.player,
      };
    },
  },
};
