/** Pay lines told by the row of their middle reel, wins that name their cells as [row, reel], and answers with a part left out. */

/** How a five-reel line leaves its middle row: the rows of reels 0, 1, 3 and 4 relative to it. */
const shapes = [
  [0, 0, 0, 0],
  [-1, 0, 0, -1],
  [1, 0, 0, 1],
  [-1, -1, -1, -1],
  [1, 1, 1, 1],
  [0, -1, -1, 0],
  [0, 1, 1, 0],
  [-1, 0, 0, 1],
  [1, 0, 0, -1],
  [0, -1, 1, 0],
  [0, 1, -1, 0],
  [-1, -1, 0, 0],
  [1, 1, 0, 0],
  [0, 0, -1, -1],
  [0, 0, 1, 1],
  [-1, 1, 1, -1],
  [1, -1, -1, 1],
  [-2, -1, -1, -2],
  [2, 1, 1, 2],
  [-2, 0, 0, -2],
  [2, 0, 0, 2],
  [0, -1, 0, -1],
  [0, 1, 0, 1],
];

/** Different lines of five reels, one through each of `middleRows`, each of the first shape that fits and is new. */
export function linesThroughMiddle(middleRows, rowCount) {
  const made = new Set();
  return middleRows.map((middle) => {
    for (const [a, b, c, d] of shapes) {
      const rows = [middle + a, middle + b, middle, middle + c, middle + d];
      if (rows.some((row) => row < 0 || row >= rowCount) || made.has(rows.join())) continue;
      made.add(rows.join());
      return rows;
    }
    throw new Error(`no line left through row ${middle}`);
  });
}

/** The wins of `lineWins` as {lineIndex, positions: [{position: [row, reel]}], symbolId, payout, matchCount}. */
export const positionedWins = (wins) =>
  wins.map(({ line, symbol, count, cells, win }) => ({
    lineIndex: line,
    positions: cells.map(({ row, col }) => ({ position: [row, col] })),
    symbolId: String(symbol),
    payout: win,
    matchCount: count,
  }));

/** The answers of `outcome` without their matrix, payload or player, as quirks by those names. */
export const withoutParts = (outcome) => ({
  "no matrix": { ...outcome, edit: (answer) => delete answer.matrix },
  "no payload": { ...outcome, edit: (answer) => delete answer.payload },
  "no player": { ...outcome, edit: (answer) => delete answer.player },
});
