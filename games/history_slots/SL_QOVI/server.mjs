import { asTexts, money, spinReels, sum } from "../../../server/rules/index.mjs";

const [WILD, BLANK] = [2, 8];
const SEVENS = [3, 4, 5];
const BARS = [6, 7];
const names = "Red Triple,Purple Double,Blue Wild,Red Seven,Golden Seven,Black Seven,Double Bar,Bar,Blank".split(",");
const bets = [0.05, 0.1, 0.25, 0.5, 1];
const betMultiplier = 40;
const lines = [
  [1, 1, 1],
  [0, 0, 0],
  [2, 2, 2],
  [0, 1, 2],
  [2, 1, 0],
];
/** Three of a kind, in bet values; a wild stands in for any of them. */
const payouts = [400, 200, 1000, 300, 200, 150, 80, 40];
const anyPayouts = { anyBars: 20, anyWilds: 100, anySevens: 60 };
const weights = [2, 3, 1.2, 4, 5, 6, 8, 10, 18];

/** The best that a line of three pays, with the name of what it pays for. */
function lineWin(symbols, bet) {
  const plain = symbols.filter((symbol) => symbol !== WILD);
  if (symbols.includes(BLANK)) return null;
  if (plain.length === 0) return { symbol: WILD, name: names[WILD], win: money(payouts[WILD] * bet) };
  if (plain.every((symbol) => symbol === plain[0]))
    return { symbol: plain[0], name: names[plain[0]], win: money(payouts[plain[0]] * bet) };
  if (plain.every((symbol) => SEVENS.includes(symbol)))
    return { name: "Any Seven", win: money(anyPayouts.anySevens * bet) };
  if (plain.every((symbol) => BARS.includes(symbol))) return { name: "Any Bar", win: money(anyPayouts.anyBars * bet) };
  if (plain.length === 1) return { name: "Any Wild", win: money(anyPayouts.anyWilds * bet) };
  return null;
}

function deal(random, bet, rig) {
  const grid = rig.grid ?? spinReels(random, { rows: 3, cols: 3, weights });
  if (rig.column) rig.column.forEach((symbol, row) => (grid[row][0] = symbol));
  const wins = lines.flatMap((rows, line) => {
    const symbols = rows.map((row, col) => grid[row][col]);
    const win = lineWin(symbols, bet);
    return win ? [{ line, cells: rows.map((row, col) => ({ row, col })), ...win }] : [];
  });
  return { grid, wins, win: sum(wins, ({ win }) => win) };
}

const ratio = (round, bet) => round.win / (bet * betMultiplier);

export default {
  outcomes: {
    loss: ({ win }) => win === 0,
    "one line": ({ wins }) => wins.length === 1 && wins[0].symbol !== undefined,
    "mixed line": { when: ({ wins }) => wins.length === 1 && wins[0].symbol === undefined },
    "three lines": {
      rig: {
        grid: [
          [6, 6, 6],
          [3, 3, 3],
          [7, 7, 7],
        ],
      },
      when: ({ wins }) => wins.length === 3,
    },
    "blank middle": { rig: { column: [4, BLANK, 6] }, when: ({ grid }) => grid[1][1] !== BLANK },
    "blanks at both ends": { rig: { column: [BLANK, 3, BLANK] } },
    "big win": {
      rig: {
        grid: [
          [BLANK, 1, BLANK],
          [3, 3, 3],
          [BLANK, 1, BLANK],
        ],
      },
    },
    "mega win": {
      rig: {
        grid: [
          [0, 0, 0],
          [WILD, WILD, WILD],
          [0, 0, 0],
        ],
      },
    },
  },
  quirks: {
    "lines without positions": {
      rig: {
        grid: [
          [6, 6, 6],
          [3, 3, 3],
          [7, 7, 7],
        ],
      },
      edit: ({ payload }) => payload.lineWins.forEach((line) => delete line.positions),
    },
    "wild details": {
      rig: {
        grid: [
          [BLANK, 7, BLANK],
          [3, WILD, 3],
          [BLANK, 6, BLANK],
        ],
      },
      edit: ({ payload }) => (payload.lineWins[0].wildDetails = [{ col: 1, row: 1, multiplier: 3 }]),
    },
  },

  init: ({ player }) => ({
    id: "initData",
    gameData: { lines, bets, totalLines: lines.length },
    features: { betMultiplier, anyPayouts, maxWinMultiplier: 1000, minWinMultiplier: 1 },
    uiData: {
      paylines: { symbols: names.map((name, id) => ({ id, name, multiplier: [], payout: payouts[id] ?? 0 })) },
    },
    player,
  }),

  requests: {
    SPIN(session, { betIndex }) {
      const bet = session.choose(bets, betIndex);
      session.stake(money(bet * betMultiplier));
      const round = session.draw((rig) => deal(session.random, bet, rig));
      session.pay(round.win);
      const lineWins = round.wins.map(({ line, cells, symbol, name, win }) => ({
        lineIndex: line,
        positions: cells.map(({ row, col }) => `${row},${col}`),
        symbolId: symbol === undefined ? "" : String(symbol),
        symbolName: name,
        matchCount: 3,
        winAmount: win,
        wildDetails: [],
      }));
      const payload = { lineWins, winAmount: round.win, totalWin: round.win, bigWin: ratio(round, bet) >= 5 };
      return { id: "ResultData", success: true, matrix: asTexts(round.grid), payload, player: session.player };
    },
  },
};
