// What the stand-in rules of the presenter-style games share: the board of five reels of three rows, the pay table
// of the init, the lines of a result and the form of a refusal.
import { cellsOf, spinReels, sprinkle } from "../../server/rules/index.mjs";

export const rows = 3;
export const cols = 5;

/**
 * A board by chance, the `specials` at most once a reel, with `rigged` ({id: count}) of them sprinkled over it. It
 * counts each special as `counts[id]`.
 */
export function dealBoard(random, { weights, specials }, rigged = {}) {
  const grid = spinReels(random, { rows, cols, weights, oncePerReel: specials });
  for (const [id, count] of Object.entries(rigged)) if (count) sprinkle(random, grid, Number(id), count);
  const counts = Object.fromEntries(specials.map((id) => [id, cellsOf(grid, id).length]));
  return { grid, counts };
}

/**
 * The init's symbols: those that pay, with their payouts for three, four and five, and the specials, which pay
 * nothing unless `specialPays` ({id: {count: pay}}) gives them pays. `ids` gives the id of each row of `payouts`, by
 * default its place; `names` and `descriptions` go by id, and a symbol without a description has an empty text.
 */
export function symbolTable({
  names,
  payouts,
  ids = payouts.map((_, row) => row),
  specials,
  descriptions,
  specialPays = {},
}) {
  const describe = (id) => descriptions[id] ?? "";
  return [
    ...payouts.map(([three, four, five], row) => ({
      id: ids[row],
      name: names[ids[row]],
      description: describe(ids[row]),
      payout: { 3: three, 4: four, 5: five },
    })),
    ...specials.map((id) => ({ id, name: names[id], description: describe(id), payout: specialPays[id] ?? {} })),
  ];
}

/** In bets per line, by symbol and count, for `lineWins`; `ids` as for `symbolTable`. */
export const paysOf = (payouts, ids = payouts.map((_, row) => row)) =>
  Object.fromEntries(payouts.map(([three, four, five], row) => [ids[row], { 3: three, 4: four, 5: five }]));

/** A result's line wins, each cell written "row,col". */
export const lineWinsMessage = (wins) =>
  wins.map(({ line, symbol, count, cells, win }) => ({
    lineIndex: line,
    symbolId: symbol,
    matchCount: count,
    winInCash: win,
    matchedPositions: cells.map(({ row, col }) => `${row},${col}`),
  }));

/** A refused bonus request answers as its bonus does, any other as a spin. */
export const refusal = (session, message, request) => ({
  id: request?.type === "BONUS" ? "bonusResult" : "ResultData",
  success: false,
  message,
  payload: { message },
  player: session.player,
});
