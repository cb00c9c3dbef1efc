import { cellsOf, range } from "./grid.mjs";
import { money } from "./money.mjs";

/**
 * Wins are counted from the leftmost reel. `pays` maps a symbol id to its payouts by count, as in
 * `{0: {3: 5, 4: 20, 5: 100}}`; a wild stands in for every symbol in `pays`, and pays by itself when it is in there.
 */

/** The cells of a pay line, which names one row for each reel. */
export const lineCells = (line) => line.map((row, col) => ({ row, col }));

/** The best payout that a run of `length` symbols reaches. */
function payoutFor(payouts, length) {
  const count = range(length, 1).findLast((candidate) => payouts[candidate] > 0);
  return count && { count, multiplier: payouts[count] };
}

function runLength(list, belongs) {
  const end = list.findIndex((entry) => !belongs(entry));
  return end < 0 ? list.length : end;
}

/** The best win of each line that pays: `{line, symbol, count, cells, win}`, where `line` is an index. */
export function lineWins(grid, { lines, pays, wilds = [], bet = 1 }) {
  return lines.flatMap((rows, line) => {
    const symbols = rows.map((row, col) => grid[row][col]);
    const candidates = new Set([symbols[0], symbols.find((symbol) => !wilds.includes(symbol))]);
    let best;
    for (const symbol of candidates) {
      const length = runLength(symbols, (shown) => shown === symbol || wilds.includes(shown));
      const payout = payoutFor(pays[symbol] ?? {}, length);
      if (payout && payout.multiplier > (best?.multiplier ?? 0)) best = { symbol, ...payout };
    }
    if (!best) return [];
    const { symbol, count, multiplier } = best;
    return { line, symbol, count, cells: lineCells(rows).slice(0, count), win: money(multiplier * bet) };
  });
}

/** One win for each symbol that shows on adjacent reels: `{symbol, count, ways, cells, win}`. */
export function waysWins(grid, { pays, wilds = [], bet = 1 }) {
  const symbols = Object.keys(pays).map(Number);
  return symbols.flatMap((symbol) => {
    if (wilds.includes(symbol)) return [];
    const matching = cellsOf(grid, symbol, ...wilds);
    const perReel = grid[0].map((_, col) => matching.filter((cell) => cell.col === col).length);
    const length = runLength(perReel, (shown) => shown > 0);
    const payout = payoutFor(pays[symbol], length);
    if (!payout) return [];

    const cells = matching.filter(({ col }) => col < payout.count);
    if (!cells.some(({ row, col }) => grid[row][col] === symbol)) return [];
    const ways = perReel.slice(0, payout.count).reduce((product, shown) => product * shown);
    return { symbol, count: payout.count, ways, cells, win: money(payout.multiplier * ways * bet) };
  });
}

/** The win of a symbol that pays anywhere, `{symbol, count, cells, win}`; its `win` is 0 when too few show. */
export function scatterWin(grid, { symbol, payouts, bet = 1 }) {
  const cells = cellsOf(grid, symbol);
  return { symbol, count: cells.length, cells, win: money((payoutFor(payouts, cells.length)?.multiplier ?? 0) * bet) };
}

/**
 * `count` different pay lines: the straight ones first (middle, then top to bottom), then the smoothest of the rest,
 * symmetric shapes before lopsided ones.
 */
export function payLines(count, { rows = 3, cols = 5 } = {}) {
  const middle = Math.floor((rows - 1) / 2);
  const awkwardness = (line) => {
    const steps = line.slice(1).map((row, col) => Math.abs(row - line[col]));
    if (steps.every((step) => step === 0)) return line[0] === middle ? -2 : -1;
    const isSymmetric = line.every((row, col) => row === line[cols - 1 - col]);
    const span = Math.max(...line) - Math.min(...line);
    return Math.max(...steps) * 100 + (isSymmetric ? 0 : 50) - span;
  };
  const lineNumbered = (number) => range(cols).map((col) => Math.floor(number / rows ** (cols - 1 - col)) % rows);
  const all = range(rows ** cols).map(lineNumbered);
  return all.sort((a, b) => awkwardness(a) - awkwardness(b)).slice(0, count);
}
