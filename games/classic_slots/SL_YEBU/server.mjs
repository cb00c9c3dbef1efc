import { asTexts, lineWins, money, payLines, range, scatterWin, spinReels, sum } from "../../../server/rules/index.mjs";

const [WILD, SCATTER] = [0, 1];
const names = "Wild Scatter MoneyBag Car Yacht Mansion Watch Diamond A K Q J Ten".split(" ");
/** Line pays as multiples of the bet, for 3, 4 and 5 in a row; the wild pays as the car. */
const table = [
  [10, 50, 250],
  [],
  [8, 40, 200],
  [10, 50, 250],
  [8, 40, 200],
  [6, 30, 150],
  [5, 20, 100],
  [4, 15, 75],
  [3, 10, 50],
  [3, 10, 40],
  [2, 8, 30],
  [2, 6, 25],
  [2, 5, 20],
];
const pays = Object.fromEntries(table.map((row, id) => [id, { 3: row[0], 4: row[1], 5: row[2] }]));
const scatterPays = { 3: 2, 4: 10, 5: 50 };
const weights = [1, 1.2, 2, 2.2, 2.4, 2.8, 3.2, 3.6, 5, 5, 5.5, 5.5, 6];
const bets = [0.01, 0.02, 0.05, 0.1, 0.2, 0.5];
const ROWS = 3;
const COLS = 5;
const lines = payLines(15, { rows: ROWS, cols: COLS });
const FREE_GAMES = 10;

function deal(random, bet, { grid: given }) {
  const grid = given?.map((row) => [...row]) ?? spinReels(random, { rows: ROWS, cols: COLS, weights });
  const wins = lineWins(grid, { lines, pays, wilds: [WILD], bet });
  const scatter = scatterWin(grid, { symbol: SCATTER, payouts: scatterPays, bet: bet * lines.length });
  return { grid, wins, scatter, win: money(sum(wins, ({ win }) => win) + scatter.win), triggers: scatter.count >= 3 };
}

/** A grid of low symbols that pays nothing, with some cells set: `[row, col, symbol]`. */
function grid(...cells) {
  const rows = range(ROWS).map((row) => range(COLS).map((col) => [8, 10, 12, 9, 11][(col + row * 2) % 5]));
  for (const [row, col, symbol] of cells) rows[row][col] = symbol;
  return rows;
}
const middleLine = grid([1, 0, 3], [1, 1, 3], [1, 2, 3]);

export default {
  jackpots: true,
  state: { free: null },

  outcomes: {
    loss: ({ win, scatter }) => win === 0 && scatter.count < 2,
    "one line": { rig: { grid: middleLine } },
    "lines on each row": {
      rig: { grid: grid(...range(ROWS).flatMap((row) => range(3).map((col) => [row, col, 4 + row]))) },
    },
    "two scatters on reel 0": { rig: { grid: grid([0, 0, SCATTER], [2, 0, SCATTER]) } },
    "two scatters on reels 0 and 1": { rig: { grid: grid([0, 0, SCATTER], [2, 1, SCATTER]) } },
    "free games": { rig: { grid: grid([0, 0, SCATTER], [1, 2, SCATTER], [2, 4, SCATTER]) } },
    "free games with a win": {
      rig: { grid: grid([0, 1, SCATTER], [0, 2, SCATTER], [0, 4, SCATTER], ...range(3).map((col) => [1, col, 3])) },
    },
  },
  quirks: {
    "500 times": {
      rig: { grid: middleLine },
      edit: (answer) => {
        const win = 500 * 0.01 * 15;
        answer.payload.winAmount = win;
        answer.payload.lineWins.forEach((line) => (line.payout = win / answer.payload.lineWins.length));
        answer.player.balance = money(answer.player.balance + win);
      },
    },
    "499 times": {
      rig: { grid: middleLine },
      edit: (answer) => {
        const win = 499 * 0.01 * 15;
        answer.payload.winAmount = win;
        answer.payload.lineWins.forEach((line) => (line.payout = win / answer.payload.lineWins.length));
        answer.player.balance = money(answer.player.balance + win);
      },
    },
    resultdata: { rig: { grid: middleLine }, edit: (answer) => (answer.id = "resultdata") },
    "no id": { rig: { grid: middleLine }, edit: (answer) => delete answer.id },
    spinResult: { rig: { grid: middleLine }, edit: (answer) => (answer.id = "spinResult") },
    "four reels": { edit: (answer) => answer.matrix.forEach((row) => row.pop()) },
  },

  init: ({ player, jackpotData }) => ({
    id: "initData",
    gameData: { lines, bets, totalLines: lines.length },
    features: { freeGames: { enabled: true, spinsCount: FREE_GAMES, triggerCount: 3 } },
    uiData: {
      paylines: {
        symbols: names.map((name, id) => ({ id, name, multiplier: table[id], description: "" })),
      },
    },
    player,
    jackpotData,
  }),

  requests: {
    SPIN(session, { betIndex, isFreeSpin }) {
      const { state } = session;
      const free = isFreeSpin && state.free ? state.free : null;
      // Free games are dealt at the bet of the spin that won them.
      const bet = free ? free.bet : session.choose(bets, betIndex);
      session.stake(free ? 0 : bet * lines.length);
      const round = session.draw((rig) => deal(session.random, bet, rig));
      session.pay(round.win);
      const payload = {
        winAmount: round.win,
        lineWins: round.wins.map(({ line, symbol, cells, win }) => ({
          lineIndex: line,
          positions: cells.map(({ row, col }) => ({ position: [row, col] })),
          symbolId: String(symbol),
          payout: win,
        })),
        scatterWin: round.scatter.count >= 3 ? round.scatter.win : 0,
        activeLines: lines.length,
        isFreeSpinsTriggered: round.triggers,
        freeSpinsAwarded: round.triggers ? FREE_GAMES : 0,
        globalMultiplier: 1,
      };
      if (free) {
        free.remaining -= 1;
        if (round.triggers) free.remaining += FREE_GAMES;
        payload.freeSpinsRemaining = free.remaining;
        payload.isFreeSpinActive = free.remaining > 0;
        if (free.remaining <= 0) state.free = null;
      } else if (round.triggers) {
        state.free = { remaining: FREE_GAMES, bet };
        payload.freeSpinsRemaining = FREE_GAMES;
        payload.isFreeSpinActive = true;
      }
      return { id: "ResultData", success: true, matrix: asTexts(round.grid), player: session.player, payload };
    },
  },
};
