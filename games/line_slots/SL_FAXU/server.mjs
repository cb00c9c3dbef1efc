import {
  asTexts,
  cellsOf,
  lineWins,
  money,
  payLines,
  range,
  spinReels,
  sprinkle,
  sum,
} from "../../../server/rules/index.mjs";
import { payStakeLeft } from "../../../server/rules/cardGamble.mjs";
import { paytableOf, tierOutcomes } from "../../../server/rules/lineSlot.mjs";

const BOOK = 9;
const WILD = 10;
const SCATTER = 11;
const LINES = 10;
const FREE_SPINS = 10;
const bets = [0.1, 0.2, 0.5, 1, 2];
const lines = payLines(LINES);
const tiers = [5, 10, 15];
const symbols = [
  { name: "Ten", weight: 14, pays: [40, 10, 4] },
  { name: "Jack", weight: 13, pays: [50, 12, 5] },
  { name: "Queen", weight: 12, pays: [60, 15, 5] },
  { name: "King", weight: 11, pays: [80, 20, 6] },
  { name: "Ace", weight: 10, pays: [100, 25, 8] },
  { name: "Potion", weight: 7, pays: [150, 40, 12] },
  { name: "Crystal", weight: 6, pays: [200, 50, 15] },
  { name: "Owl", weight: 5, pays: [300, 80, 20] },
  { name: "Mage", weight: 4, pays: [500, 120, 30, 4] },
  { name: "FREESPIN", weight: 3, description: "3 or more almanacs anywhere open the book: 10 free spins." },
  { name: "WILD", weight: 3, description: "The star stands in for every paying symbol." },
  { name: "SCATTER", weight: 3, description: "3, 4 or 5 comets anywhere pay 2, 10 or 50 times the total bet." },
  { name: "Dragon", weight: 2.5, pays: [1000, 200, 50, 10] },
];
const SCATTER_PAYS = { 3: 2, 4: 10, 5: 50 };
// The symbols that the book may choose to expand, and the reels each needs.
const EXPANDING = [0, 1, 2, 3, 4, 5, 6, 7, 8, 12];
const reelsNeeded = (id) => (id <= 4 ? 3 : id <= 8 ? 2 : 1);

const pays = Object.fromEntries(
  symbols.flatMap(({ pays: list }, id) =>
    list ? [[id, { 5: list[0], 4: list[1], 3: list[2], 2: list[3] ?? 0 }]] : [],
  ),
);

/** The reels that show `id`, and the grid as it pays once those reels are filled with it, if there are enough. */
function expand(grid, id) {
  const reels = [...new Set(cellsOf(grid, id).map(({ col }) => col))].sort((a, b) => a - b);
  if (reels.length < reelsNeeded(id)) return { reels: [], grid };
  return { reels, grid: grid.map((row) => row.map((shown, col) => (reels.includes(col) ? id : shown))) };
}

/**
 * The rig: `grid`; `books`, the reels on which an almanac shows; `show`, how many reels must show each id; `wilds`, a
 * factor on the wild's weight; `expanding`, the symbol that a free spin expands, and `total` for an exact win.
 */
function deal(random, bet, rig, expanding) {
  const weights = symbols.map(({ weight }, id) => (id === WILD ? weight * (rig.wilds ?? 1) : weight));
  const grid = rig.grid ?? spinReels(random, { rows: 3, cols: 5, weights, oncePerReel: [BOOK, SCATTER] });
  if (rig.books) {
    for (const row of grid) row.forEach((id, col) => id === BOOK && !rig.books.includes(col) && (row[col] = 0));
    for (const col of rig.books) if (!grid.some((row) => row[col] === BOOK)) grid[random.int(0, 2)][col] = BOOK;
  }
  for (const [id, count] of Object.entries(rig.show ?? {})) sprinkle(random, grid, Number(id), count);
  const expansion = expanding === undefined ? { reels: [], grid } : expand(grid, expanding);
  const wins = lineWins(expansion.grid, { lines, pays, wilds: [WILD], bet });
  const scattered = cellsOf(grid, SCATTER).length;
  const scatter = money((SCATTER_PAYS[scattered] ?? 0) * bet * LINES);
  const books = cellsOf(grid, BOOK).length;
  const win = rig.total ?? sum([...wins.map((each) => each.win), scatter]);
  return { grid, wins, scatter, books, expanded: expansion.reels, win, times: win / (bet * LINES), rig };
}

const plain = (round) => round.books < 3 && !round.scatter;
// Free spins whose book chooses `expanding`, and whose first free spin shows it on enough reels to fill them.
const trigger = (expanding) => ({
  rig: { show: { [BOOK]: 3 }, ...(expanding !== undefined && { expanding }) },
  when: (round) => round.books >= 3,
});
const withFate = (fate) => ({ rig: { fate }, when: (round) => plain(round) && round.wins.length === 1 });

// Hearts and diamonds are red.
const SUITS = ["HEARTS", "DIAMONDS", "CLUBS", "SPADES"];
const VALUES = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"];
const isRed = (suit) => suit === "HEARTS" || suit === "DIAMONDS";
const matches = (pick, suit) => (pick === "RED" ? isRed(suit) : pick === "BLACK" ? !isRed(suit) : pick === suit);

function cardFor(random, pick, won) {
  const fitting = SUITS.filter((suit) => matches(pick, suit) === won);
  return { suit: random.pick(fitting), value: random.pick(VALUES) };
}

function gamble(session, { Event, cardSelected }) {
  const { state, random } = session;
  if (Event === "init") {
    state.stake = state.stake || state.lastWin;
    if (state.lastWin > 0) session.raise(state.lastWin);
    state.lastWin = 0;
    return { id: "gambleInit", success: true, player: session.player };
  }
  if (Event === "draw") {
    const pick = String(cardSelected ?? "").toUpperCase();
    const isColour = pick === "RED" || pick === "BLACK";
    if (!isColour && !SUITS.includes(pick)) return { id: "gambleDraw", success: false, message: "Unknown pick" };
    const chance = isColour ? 0.5 : 0.25;
    const fate = state.fate ?? (random.chance(chance) ? "won" : "lost");
    const won = fate === "won" && state.stake > 0;
    state.stake = won ? money(state.stake * (isColour ? 2 : 4)) : 0;
    return {
      id: "gambleDraw",
      success: true,
      payload: { playerWon: won, winAmount: state.stake, card: cardFor(random, pick, won) },
      player: session.player,
    };
  }
  const winAmount = state.stake ?? 0;
  if (winAmount > 0) session.pay(winAmount);
  state.stake = 0;
  return { id: "gambleCollect", success: true, payload: { winAmount }, player: session.player };
}

export default {
  state: { freeSpins: 0, freeSpinBet: 0 },
  outcomes: {
    loss: (round) => plain(round) && round.win === 0,
    "one line": (round) => plain(round) && round.wins.length === 1 && round.wins[0].count === 3,
    "several lines": (round) => plain(round) && round.wins.length > 2 && round.times < tiers[0],
    ...tierOutcomes(tiers, (round) => plain(round)),
    scatter: { rig: { show: { [SCATTER]: 3 } }, when: (round) => round.books < 3 && round.scatter > 0 },
    "two almanacs on reels 0 and 1": { rig: { books: [0, 1] }, when: (round) => round.books === 2 },
    "two almanacs on reels 3 and 4": { rig: { books: [3, 4] }, when: (round) => round.books === 2 },
    "free spins": trigger(),
    "free spins expanding a low symbol": trigger(2),
    "free spins expanding a high symbol": trigger(6),
    "free spins expanding the dragon": trigger(12),
    "gamble won": withFate("won"),
    "gamble lost": withFate("lost"),
  },
  init: ({ player }) => ({
    id: "initData",
    gameData: { lines, bets },
    uiData: paytableOf(symbols),
    player,
  }),
  // A player who leaves with the gamble's stake on the table takes it along.
  leave: payStakeLeft,
  requests: {
    SPIN(session, { betIndex }) {
      const { state, random } = session;
      payStakeLeft(session);
      const isFree = state.freeSpins > 0;
      // Free spins are dealt at the bet of the spin that won them.
      const bet = isFree ? state.freeSpinBet : session.choose(bets, betIndex);
      state.freeSpinBet = bet;
      session.stake(isFree ? 0 : money(bet * LINES));
      const next = isFree ? (state.nextRig ?? {}) : {};
      state.nextRig = null;
      const round = session.draw((rig) => deal(random, bet, { ...next, ...rig }, isFree ? state.expanding : undefined));
      if (isFree) state.freeSpins -= 1;
      const isTriggered = round.books >= 3;
      if (isTriggered) {
        state.freeSpins += FREE_SPINS;
        state.expanding = round.rig.expanding ?? random.pick(EXPANDING);
        if (round.rig.expanding !== undefined)
          state.nextRig = { show: { [state.expanding]: reelsNeeded(state.expanding) } };
      }
      state.lastWin = isFree ? 0 : round.win;
      state.fate = round.rig.fate;
      session.pay(round.win);
      const expandingSymbolId = state.freeSpins > 0 || isFree ? String(state.expanding) : "";
      return {
        id: "ResultData",
        success: true,
        matrix: asTexts(round.grid),
        payload: {
          winAmount: round.win,
          lineWins: round.wins.map(({ line, count }) => ({ lineIndex: line, positions: range(count) })),
          scatterCount: cellsOf(round.grid, SCATTER).length,
          activeLines: LINES,
        },
        features: {
          freeSpin: {
            isTriggered,
            freeSpinCount: state.freeSpins,
            scatterCount: round.books,
            totalAwarded: isTriggered ? FREE_SPINS : 0,
            retriggers: isTriggered && isFree ? 1 : 0,
            expandingSymbolId,
          },
          gamble: { type: "colour-suit", enabled: !isFree && round.win > 0 },
        },
        player: session.player,
      };
    },
    GAMBLE: gamble,
    // No round of this game opens the pick bonus, so a pick finds nothing in it and ends it with the spin's own win.
    BONUS(session) {
      return {
        id: "bonusResult",
        success: true,
        payload: { payout: 0, winAmount: session.state.lastWin ?? 0 },
        player: session.player,
      };
    },
  },
};
