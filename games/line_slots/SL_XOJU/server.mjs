import { asTexts, spinReels } from "../../../server/rules/grid.mjs";
import { money, sum } from "../../../server/rules/money.mjs";
import { lineWins } from "../../../server/rules/wins.mjs";

const bets = [0.1, 0.2, 0.5, 1, 2];
const lines = [
  [1, 1, 1],
  [0, 0, 0],
  [2, 2, 2],
  [0, 1, 2],
  [2, 1, 0],
];
const lineCount = lines.length;
const phone = 1;
const respinRounds = 3;
const respinChance = 1 / 30;

// Three of a kind on a line pay their multiple of the line bet; the golden phone is the jackpot.
const symbols = [
  { name: "Cherries", weight: 16, pays: 5 },
  { name: "Golden Phone", weight: 3, pays: 100, description: "Three golden phones on a line ring the jackpot." },
  { name: "Bell", weight: 6, pays: 40 },
  { name: "Seven", weight: 5, pays: 60 },
  { name: "Diamond", weight: 6, pays: 30 },
  { name: "Lemon", weight: 16, pays: 5 },
  { name: "Grapes", weight: 14, pays: 8 },
  { name: "Watermelon", weight: 13, pays: 10 },
  { name: "Star", weight: 11, pays: 15 },
  { name: "Money Bag", weight: 9, pays: 20 },
  { name: "Clover", weight: 12, pays: 12 },
  { name: "Crown", weight: 8, pays: 25 },
];
const weights = symbols.map(({ weight }) => weight);
const pays = Object.fromEntries(symbols.map(({ pays: multiplier }, id) => [id, { 3: multiplier }]));

/**
 * The rig: `grid`, `top` (the top row), `line` ([line, id]: that line shows three of id), `times` (an exact win, in
 * total bets, on line 1 of cherries), `respin` (whether respins start).
 */
function deal(random, bet, rig) {
  const grid = rig.grid ? rig.grid.map((row) => [...row]) : spinReels(random, { rows: 3, cols: 3, weights });
  if (rig.times !== undefined) rig = { ...rig, line: [0, 0] };
  if (rig.line) lines[rig.line[0]].forEach((row, col) => (grid[row][col] = rig.line[1]));
  if (rig.top) grid[0] = [...rig.top];
  const wins = lineWins(grid, { lines, pays, bet });
  const win = rig.times !== undefined ? money(rig.times * bet * lineCount) : sum(wins, ({ win }) => win);
  const jackpot = wins.some(({ symbol }) => symbol === phone);
  const respin = rig.respin ?? random.chance(respinChance);
  return { grid, wins, win, jackpot, respin, times: win / (bet * lineCount) };
}

const plain = (round) => !round.respin && !round.jackpot;
const exactly = (times) => ({ rig: { times, respin: false }, when: plain });

export default {
  state: { respinsLeft: 0, respinBet: 0 },
  outcomes: {
    loss: (round) => plain(round) && round.win === 0,
    "one line": (round) => plain(round) && round.wins.length === 1 && round.times < 5,
    "several lines": (round) => plain(round) && round.wins.length > 1 && round.times < 5,
    "just under big win": exactly(4.99),
    "big win": exactly(5),
    "huge win": exactly(10),
    "mega win": exactly(15),
    jackpot: { rig: { line: [0, phone], respin: false }, when: (round) => round.jackpot },
    "two jackpot lamps": { rig: { top: [2, 4, 7], respin: false }, when: plain },
    "three jackpot lamps": { rig: { top: [2, 4, 1], respin: false }, when: (round) => !round.respin },
    respins: { rig: { respin: true }, when: (round) => round.win === 0 },
  },
  init: ({ player }) => ({
    id: "initData",
    gameData: { lines, bets, totalLines: lineCount },
    features: {
      paytable: symbols.map(({ name, pays: payoutMultiplier }, id) => ({
        winType: "line",
        name,
        payoutMultiplier,
        betMultiplierDescription: `BET x ${payoutMultiplier}`,
        symbolIds: [id, id, id],
        group: "line",
      })),
    },
    uiData: {
      paylines: {
        symbols: symbols.map(({ name, pays: multiplier, description = "" }, id) => ({
          id,
          name,
          multiplier: [multiplier],
          description,
        })),
      },
    },
    player,
  }),
  requests: {
    SPIN(session, { betIndex }) {
      const { state } = session;
      const isRespin = state.respinsLeft > 0;
      // Respins are dealt at the bet of the spin that won them.
      const bet = isRespin ? state.respinBet : session.choose(bets, betIndex);
      state.respinBet = bet;
      session.stake(isRespin ? 0 : money(bet * lineCount));
      const round = session.draw((rig) => deal(session.random, bet, rig));
      session.pay(round.win);
      if (isRespin) state.respinsLeft -= 1;
      if (round.respin) state.respinsLeft = respinRounds;
      return {
        id: "ResultData",
        success: true,
        matrix: asTexts(round.grid),
        payload: {
          winAmount: round.win,
          lineWins: round.wins.map(({ line, symbol, win }) => ({
            lineIndex: line,
            symbolIds: [symbol, symbol, symbol],
            winInCash: win,
            winType: "line",
          })),
          jackpotTriggered: round.jackpot,
          respinBonus: {
            enabled: true,
            triggered: round.respin,
            totalRounds: round.respin ? respinRounds : 0,
            active: state.respinsLeft > 0,
            respinRemaining: state.respinsLeft,
          },
        },
        player: session.player,
      };
    },
  },
};
