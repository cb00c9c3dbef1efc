/** A grid is a list of rows of symbol ids, top row first; a cell is `{row, col}`, counted from 0. */

export const range = (count, from = 0) => Array.from({ length: count }, (_, index) => from + index);

/**
 * Draws every cell by weight. `weights` is indexed by symbol id; a list of such lists gives each reel its own.
 * The symbols in `oncePerReel` (scatters, as a rule) show at most once on a reel.
 */
export function spinReels(random, { rows, cols, weights, oncePerReel = [] }) {
  const reels = range(cols).map((col) => {
    const left = [...(Array.isArray(weights[0]) ? weights[col] : weights)];
    return range(rows).map(() => {
      const symbol = random.weighted(left);
      if (oncePerReel.includes(symbol)) left[symbol] = 0;
      return symbol;
    });
  });
  return transpose(reels);
}

/** Stops each reel's strip at a random place and shows `rows` symbols from there. */
export function spinStrips(random, { rows, strips }) {
  const reels = strips.map((strip) => {
    const stop = random.int(0, strip.length - 1);
    return range(rows, stop).map((index) => strip[index % strip.length]);
  });
  return transpose(reels);
}

/** Rows become reels, and reels rows. */
export const transpose = (grid) => grid[0].map((_, col) => grid.map((row) => row[col]));

/** The cells that hold one of `symbols`, reel by reel. */
export function cellsOf(grid, ...symbols) {
  const cells = grid[0].flatMap((_, col) => grid.map((_, row) => ({ row, col })));
  return cells.filter(({ row, col }) => symbols.includes(grid[row][col]));
}

/** Writes `symbol` into `cells`, in place. */
export function place(grid, symbol, cells) {
  for (const { row, col } of cells) grid[row][col] = symbol;
  return grid;
}

/** Makes `count` different reels show `symbol`, in place. A reel that shows it already is left as it is. */
export function sprinkle(random, grid, symbol, count, cols = range(grid[0].length)) {
  const lacking = random.sample(cols, count).filter((col) => grid.every((row) => row[col] !== symbol));
  const cells = lacking.map((col) => ({ row: random.int(0, grid.length - 1), col }));
  return place(grid, symbol, cells);
}

/** The form in which most slots send a grid: every id as a decimal text. */
export const asTexts = (grid) => grid.map((row) => row.map(String));
