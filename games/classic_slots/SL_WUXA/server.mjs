import { asTexts, lineWins, money, payLines, range, scatterWin, spinReels, sum } from "../../../server/rules/index.mjs";

const [WILD, SCATTER] = [0, 1];
const names = "Wild Scatter Mummy Goblin Vampire Werewolf A K Q J Ten Nine".split(" ");
/** Line pays as multiples of the bet, for 3, 4 and 5 in a row; the wild pays as the mummy. */
const table = [
  [25, 100, 500],
  [],
  [20, 80, 400],
  [15, 60, 250],
  [12, 50, 200],
  [10, 40, 150],
  [5, 20, 100],
  [5, 15, 80],
  [4, 12, 60],
  [4, 10, 50],
  [2, 8, 40],
  [2, 6, 30],
];
const pays = Object.fromEntries(table.map((row, id) => [id, { 3: row[0], 4: row[1], 5: row[2] }]));
/** Three or more scatters anywhere pay the total stake times these, and award free games. */
const scatterPays = { 3: 2, 4: 10, 5: 50 };
const weights = [1.2, 1.4, 2, 2.4, 2.8, 3.2, 5, 5, 5.5, 5.5, 6, 6];
const bets = [0.01, 0.02, 0.05, 0.1, 0.25, 0.5];
const ROWS = 4;
const COLS = 5;
const lines = payLines(40, { rows: ROWS, cols: COLS });
const FREE_GAMES = 10;
const RETRIGGER = 5;

/** A grid of four rows, by chance or as given; `scatters` puts that many scatters on the first reels. */
function deal(random, bet, { grid: given, scatters, onReels }) {
  const grid = given?.map((row) => [...row]) ?? spinReels(random, { rows: ROWS, cols: COLS, weights });
  if (scatters !== undefined) {
    for (const row of grid) for (let col = 0; col < COLS; col++) if (row[col] === SCATTER) row[col] = 6 + col;
    const reels = onReels ?? range(scatters);
    reels.forEach((col, index) => (grid[index % ROWS][col] = SCATTER));
  }
  const wins = lineWins(grid, { lines, pays, wilds: [WILD], bet });
  const scatter = scatterWin(grid, { symbol: SCATTER, payouts: scatterPays, bet: bet * lines.length });
  const win = money(sum(wins, ({ win }) => win) + scatter.win);
  return { grid, wins, scatter, win, triggers: scatter.count >= 3 };
}

const filled = (symbol) => range(ROWS).map(() => range(COLS).map(() => symbol));
/** A grid of low symbols that pays nothing, with some cells set: `[row, col, symbol]`. */
function grid(...cells) {
  const rows = range(ROWS).map((row) => range(COLS).map((col) => [6, 8, 10, 7, 11][(col + row * 2) % 5]));
  for (const [row, col, symbol] of cells) rows[row][col] = symbol;
  return rows;
}
const oneLine = grid([1, 0, 3], [1, 1, 3], [1, 2, 3]);

function freeGamesState(free, { triggered = false, retriggered = false } = {}) {
  return {
    triggered,
    retriggered,
    active: !triggered && free.remaining >= 0,
    isCompleted: free.remaining <= 0,
    spinsRemaining: free.remaining,
    totalSpins: free.total,
    totalWinCash: free.featureWin,
    gameWin: free.gameWin,
    featureWin: free.featureWin,
    totalWin: money(free.gameWin + free.featureWin),
    multiplier: 1,
  };
}

export default {
  jackpots: true,

  outcomes: {
    loss: ({ win, scatter }) => win === 0 && scatter.count < 2,
    "one line": { rig: { grid: oneLine } },
    "lines on each centre row": {
      rig: { grid: grid(...range(ROWS).flatMap((row) => range(3).map((col) => [row, col, 2 + row]))) },
    },
    "shared cells": { rig: { grid: grid([0, 0, 4], [1, 0, 4], [0, 1, 4], [1, 1, 0], [0, 2, 4], [1, 2, 4]) } },
    "scatter win": {
      rig: { grid: grid([0, 0, SCATTER], [3, 2, SCATTER], [1, 4, SCATTER]) },
      when: ({ triggers }) => triggers,
    },
    "two scatters": { rig: { scatters: 2 }, when: ({ triggers }) => !triggers },
    "two scatters and a third": { rig: { scatters: 3, onReels: [0, 1, 3] } },
    "free games": { rig: { grid: grid([0, 0, SCATTER], [1, 1, SCATTER], [2, 2, SCATTER]) } },
    "free games with a win": {
      rig: { grid: grid([3, 0, SCATTER], [3, 1, SCATTER], [3, 3, SCATTER], [0, 0, 2], [0, 1, 2], [0, 2, 2]) },
    },
    "full house": { rig: { grid: filled(2) } },
  },
  quirks: {
    restore: {
      rig: { grid: oneLine },
      edit: ({ payload }) => {
        payload.freeGames = {
          triggered: false,
          retriggered: false,
          active: true,
          isCompleted: false,
          spinsRemaining: 7,
          totalSpins: 10,
          featureWin: 12.5,
          gameWin: 0,
        };
      },
    },
    "restore without amounts": {
      rig: { grid: oneLine },
      edit: ({ payload }) => {
        payload.freeGames = { active: true, isCompleted: false, spinsRemaining: 4, totalSpins: 10 };
      },
    },
    "outBalance only": {
      rig: { grid: oneLine },
      edit: (answer) => {
        answer.payload.outBalance = answer.player.balance;
        answer.player = { balance: null };
      },
    },
    resultdata: { rig: { grid: oneLine }, edit: (answer) => (answer.id = "resultdata") },
    spinResult: { rig: { grid: oneLine }, edit: (answer) => (answer.id = "spinResult") },
    "four reels": { edit: (answer) => answer.matrix.forEach((row) => row.pop()) },
  },

  init: ({ player, jackpotData }) => ({
    id: "initData",
    gameData: { lines, bets, totalLines: lines.length },
    features: {
      freeGames: { enabled: true, retrigger: true, multiplier: 1, spinsCount: FREE_GAMES, triggerCount: 3 },
    },
    uiData: {
      paylines: {
        symbols: names.map((name, id) => ({
          id,
          name,
          multiplier: [...table[id]].reverse(),
          description: id === SCATTER ? "3 or more Scatter symbols award Free Games." : "",
        })),
      },
    },
    player,
    jackpotData,
  }),

  requests: {
    /**
     * The free games are kept with the player, not the session: a player who leaves in them finds them again. The
     * first paid spin after a return is played as ever, and its answer carries the free games still open.
     */
    SPIN(session, { betIndex, isFreeSpin }) {
      const { saved } = session;
      const free = isFreeSpin && saved.free ? saved.free : null;
      // Free games are dealt at the bet of the spin that won them.
      const bet = free?.bet ?? session.choose(bets, betIndex);
      session.stake(free ? 0 : bet * lines.length);
      const round = session.draw((rig) => deal(session.random, bet, rig));
      session.pay(round.win);
      const lineWinsOut = round.wins.map(({ line, symbol, cells, win }) => ({
        lineIndex: line,
        positions: cells.map(({ row, col }) => ({ position: [row, col] })),
        symbolId: String(symbol),
        symbolName: names[symbol],
        payout: win,
      }));
      const payload = {
        winAmount: round.win,
        lineWins: lineWinsOut,
        scatterWin: round.scatter.count >= 3 ? round.scatter.win : 0,
        outBalance: null,
        activeLines: lines.length,
        globalMultiplier: 1,
      };
      if (free) {
        free.remaining -= 1;
        free.featureWin = money(free.featureWin + round.win);
        let retriggered = false;
        if (round.triggers) {
          free.remaining += RETRIGGER;
          free.total += RETRIGGER;
          retriggered = true;
        }
        payload.freeGames = freeGamesState(free, { retriggered });
        if (free.remaining <= 0) saved.free = null;
      } else if (saved.free) {
        // Free games left open: they go on, and a trigger on this spin adds its games to them.
        if (round.triggers) {
          saved.free.remaining += FREE_GAMES;
          saved.free.total += FREE_GAMES;
        }
        payload.freeGames = freeGamesState(saved.free);
      } else if (round.triggers) {
        saved.free = { remaining: FREE_GAMES, total: FREE_GAMES, featureWin: 0, gameWin: round.win, bet };
        payload.freeGames = freeGamesState(saved.free, { triggered: true });
      }
      return { id: "ResultData", success: true, matrix: asTexts(round.grid), player: session.player, payload };
    },
  },
};
