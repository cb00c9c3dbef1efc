import { asTexts, cellsOf, lineWins, payLines, spinReels, sprinkle, sum } from "../../../../rules/index.mjs";

const WILD = 4;
const SCATTER = 5;
const bets = [0.1, 0.5, 1];
const lines = payLines(10);
const weights = [30, 24, 18, 10, 5, 3];
const pays = {
  0: { 3: 3, 4: 6, 5: 15 },
  1: { 3: 4, 4: 10, 5: 25 },
  2: { 3: 6, 4: 15, 5: 50 },
  3: { 3: 15, 4: 50, 5: 200 },
};

function deal(random, bet, { scatters = 0, grid }) {
  grid ??= spinReels(random, { rows: 3, cols: 5, weights, oncePerReel: [SCATTER] });
  sprinkle(random, grid, SCATTER, scatters);
  const wins = lineWins(grid, { lines, pays, wilds: [WILD], bet });
  return { grid, wins, win: sum(wins, ({ win }) => win), freeSpins: cellsOf(grid, SCATTER).length >= 3 ? 5 : 0 };
}

export default {
  state: { freeSpins: 0 },
  jackpots: true,

  outcomes: {
    loss: ({ win, freeSpins }) => win === 0 && freeSpins === 0,
    "several lines": ({ wins, freeSpins }) => wins.length > 1 && freeSpins === 0,
    "free spins": { rig: { scatters: 3 } },
  },
  quirks: {
    "no matrix": { edit: (answer) => delete answer.matrix },
  },

  init: ({ player, jackpotData }) => ({ id: "initData", gameData: { bets, lines }, player, jackpotData }),

  requests: {
    SPIN(session, { betIndex }) {
      const { state, random } = session;
      const bet = session.choose(bets, betIndex);
      const isFree = state.freeSpins > 0;
      session.stake(isFree ? 0 : bet * lines.length);
      const { grid, wins, win, freeSpins } = session.draw((rig) => deal(random, bet, rig));
      session.pay(win);
      state.freeSpins += freeSpins - (isFree ? 1 : 0);
      const payload = { wins, win, freeSpins: state.freeSpins };
      return { id: "ResultData", success: true, matrix: asTexts(grid), payload, player: session.player };
    },
  },
};
