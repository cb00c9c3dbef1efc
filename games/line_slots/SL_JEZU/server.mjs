import { asTexts, cellsOf, money, range, spinReels, sprinkle, sum, waysWins } from "../../../server/rules/index.mjs";
import { payStakeLeft } from "../../../server/rules/cardGamble.mjs";
import { paytableOf } from "../../../server/rules/lineSlot.mjs";

// Ids 0-4 and 11 pay high, 5-10 low; the bottle (12) pays nothing but starts free spins.
const STAR = 11;
const BOTTLE = 12;
const BETS = [0.5, 1, 2, 5, 10];
const FREE_SPINS = 10;
const EXTRA_SPINS = 5;
const MULTIPLIERS = [1, 2, 3, 5];
const SUITS = ["DIAMONDS", "HEARTS", "SPADES", "CLUBS"];
const GAMBLE_IDS = { init: "gambleInit", draw: "gambleDraw", collect: "gambleCollect" };
const isRed = (suit) => ["DIAMONDS", "HEARTS"].includes(suit.toUpperCase());

const symbols = [
  { name: "Jet", weight: 6, pays: [2.5, 1, 0.5] },
  { name: "Yacht", weight: 6, pays: [2, 0.8, 0.4] },
  { name: "Roadster", weight: 7, pays: [1.6, 0.6, 0.3] },
  { name: "Watch", weight: 7, pays: [1.2, 0.5, 0.25] },
  { name: "Diamond", weight: 8, pays: [1, 0.4, 0.2] },
  { name: "Ten", weight: 11, pays: [0.5, 0.2, 0.1] },
  { name: "Jack", weight: 11, pays: [0.5, 0.2, 0.1] },
  { name: "Queen", weight: 10, pays: [0.6, 0.25, 0.12] },
  { name: "King", weight: 10, pays: [0.6, 0.25, 0.12] },
  { name: "Ace", weight: 9, pays: [0.8, 0.3, 0.15] },
  { name: "Nine", weight: 9, pays: [0.8, 0.3, 0.15] },
  { name: "Five Star", weight: 4, pays: [4, 1.5, 0.75] },
  {
    name: "BONUS",
    weight: 2.4,
    description: "3 or more champagne bottles anywhere award 10 free spins, and 5 more during free spins.",
  },
];
const pays = Object.fromEntries(
  symbols.flatMap(({ pays: list }, id) => (list ? [[id, { 5: list[0], 4: list[1], 3: list[2] }]] : [])),
);
const weights = symbols.map(({ weight }) => weight);

/**
 * A grid and its ways wins at the bet, times `multiplier`. The rig: `grid`; `bottles`, how many to show; `row`, a
 * symbol that fills one row alone, so that its win covers exactly five cells; `beside`, on how many reels from the left
 * it shows in the top row too.
 */
function deal(random, bet, rig, multiplier = 1) {
  const grid = rig.grid ?? spinReels(random, { rows: 3, cols: 5, weights, oncePerReel: [BOTTLE] });
  if (rig.row !== undefined) {
    for (const row of range(3))
      for (const col of range(5)) if (grid[row][col] === rig.row) grid[row][col] = 5 + ((row + col) % 6);
    grid[1] = grid[1].map(() => rig.row);
    // Beside the row, so that the combination covers more cells than five.
    for (const col of range(rig.beside ?? 0)) grid[0][col] = rig.row;
  }
  if (rig.bottles) sprinkle(random, grid, BOTTLE, rig.bottles);
  const wins = waysWins(grid, { pays, bet: bet * multiplier });
  return { grid, wins, win: sum(wins, (entry) => entry.win), bottles: cellsOf(grid, BOTTLE).length };
}

const isFive = (round) => round.wins.some((entry) => entry.cells.length === 5 && entry.symbol !== STAR);
const plain = (round) => round.bottles < 3;

function spin(session, { betIndex }) {
  const { state, random } = session;
  const asked = session.choose(BETS, betIndex);
  payStakeLeft(session);
  const free = state.freeSpins;
  // Free spins are dealt at the bet of the spin that won them.
  const bet = free ? free.bet : asked;
  const multiplier = free ? Math.max(...free.mults) : 1;
  session.stake(free ? 0 : bet);
  const round = session.draw((rig) => {
    const dealt = deal(random, bet, rig, multiplier);
    return { ...dealt, bet, times: dealt.win / bet, rig };
  });
  session.pay(round.win);
  const freeSpin = { count: 0, isFreeSpin: false, mults: free?.mults ?? [1, 1, 1, 1, 1], extraSpinsTriggered: 0 };
  if (free) free.left -= 1;
  if (round.bottles >= 3) {
    const extra = free ? (round.rig.noExtra ? 0 : EXTRA_SPINS) : 0;
    const count = free ? (extra ? free.left + extra : FREE_SPINS) : FREE_SPINS;
    const mults = range(5).map(() => MULTIPLIERS[random.int(0, MULTIPLIERS.length - 1)]);
    state.freeSpins = { left: count, mults, bet };
    Object.assign(freeSpin, { count, isFreeSpin: true, mults, extraSpinsTriggered: extra });
  } else if (free) {
    // Each free spin deals the multipliers of the next.
    if (free.left <= 0) state.freeSpins = null;
    else free.mults = free.mults.map((value) => (random.int(0, 2) ? value : MULTIPLIERS[random.int(0, 3)]));
    freeSpin.mults = state.freeSpins?.mults ?? freeSpin.mults;
  }
  state.lastWin = free ? 0 : round.win;
  // How the draws to come end, in order; then as the last.
  state.fates = round.rig.fates ? [...round.rig.fates] : round.rig.fate ? [round.rig.fate] : [];
  // The suits of the draws to come, in order.
  state.suits = round.rig.suits ?? (round.rig.suit ? [round.rig.suit] : []);
  return {
    id: "ResultData",
    success: true,
    name: "SL-JEZU",
    matrix: asTexts(round.grid),
    payload: {
      winAmount: round.win,
      wins: round.wins.map(({ symbol, cells, win }) => ({
        symbolId: symbol,
        positions: cells.map(({ row, col }) => [row, col]),
        amount: win,
      })),
      extraSpinsTriggered: freeSpin.extraSpinsTriggered,
    },
    features: { freeSpin },
    player: session.player,
  };
}

// The win of the last spin is the stake; a draw on the right colour doubles it, on the wrong one takes it.
function gamble(session, { Event, cardSelected }) {
  const { state, random } = session;
  const answer = (id, payload) => ({ id, success: true, payload, player: session.player });
  if (Event === "init") {
    state.stake = state.stake || state.lastWin;
    if (state.lastWin > 0) session.raise(state.lastWin);
    state.lastWin = 0;
    return answer("gambleInit", { winAmount: state.stake });
  }
  if (Event === "draw") {
    const choice = String(cardSelected).toUpperCase();
    const fates = state.fates ?? [];
    const fate = fates.length > 1 ? fates.shift() : fates[0];
    const fated = fate && SUITS.find((suit) => (isRed(suit) === (choice === "RED")) === (fate === "won"));
    const suit = state.suits?.shift() ?? fated ?? SUITS[random.int(0, 3)];
    const won = state.stake > 0 && isRed(suit) === (choice === "RED");
    state.stake = won ? money(state.stake * 2) : 0;
    return answer("gambleDraw", { playerWon: won, winAmount: state.stake, card: { suit } });
  }
  const winAmount = state.stake ?? 0;
  if (winAmount > 0) session.pay(winAmount);
  state.stake = 0;
  return answer("gambleCollect", { playerWon: winAmount > 0, winAmount });
}

const withWin = (rig) => ({ rig, when: (round) => round.win > 0 && plain(round) && !isFive(round) && round.times < 5 });

export default {
  outcomes: {
    loss: (round) => round.win === 0 && plain(round),
    "one combination": (round) => round.wins.length === 1 && plain(round) && !isFive(round) && round.times < 5,
    "two combinations": (round) => round.wins.length >= 2 && plain(round) && !isFive(round) && round.times < 5,
    "just under five bets": {
      rig: { row: 3, beside: 2 },
      when: (round) => plain(round) && round.times >= 4 && round.times < 5 && !isFive(round),
    },
    "five bets": { rig: { row: 0, beside: 1 }, when: (round) => plain(round) && round.times >= 5 && !isFive(round) },
    "five of a kind": { rig: { row: 2 }, when: (round) => plain(round) && isFive(round) },
    "five stars": {
      rig: { row: STAR },
      when: (round) => plain(round) && !isFive(round) && round.wins.some((entry) => entry.symbol === STAR),
    },
    "free spins": { rig: { bottles: 3 }, when: (round) => round.bottles >= 3 },
    "free spins retrigger": { rig: { bottles: 3 }, when: (round) => round.bottles >= 3 },
    "free spins restart": { rig: { bottles: 3, noExtra: true }, when: (round) => round.bottles >= 3 },
    "gamble won": withWin({ fate: "won" }),
    "gamble lost": withWin({ fate: "lost" }),
    "gamble chain": withWin({ fates: ["won", "won", "lost"] }),
    ...Object.fromEntries(SUITS.map((suit) => [`gamble ${suit.toLowerCase()}`, withWin({ suit })])),
  },
  init: ({ player }) => ({
    id: "initData",
    success: true,
    gameData: { bets: BETS },
    uiData: paytableOf(symbols),
    player,
  }),
  requests: { SPIN: spin, GAMBLE: gamble },
  answerEvents: { GAMBLE: "gamble:result" },
  // A player who leaves with the gamble's stake on the table takes it along.
  leave: payStakeLeft,
  // A gamble is told no under the id of the answer it waits for.
  refusal: (session, message, { type, payload }) => ({
    id: type === "GAMBLE" ? (GAMBLE_IDS[payload?.Event] ?? "gambleDraw") : "ResultData",
    success: false,
    message,
    payload: { message },
    player: session.player,
  }),
};
