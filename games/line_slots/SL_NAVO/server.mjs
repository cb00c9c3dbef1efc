import { asTexts, money, payLines, place, lineCells, range, sum, transpose } from "../../../server/rules/index.mjs";

const WILD = 6;
const JACKPOT_MULTIPLIER = 1000;
const STACK_CHANCE = 0.7;
const bets = [0.1, 0.2, 0.5, 1, 5];
const lines = payLines(9, { cols: 3 });
const symbols = [
  { name: "SevenOrange", weight: 4, payout: 50 },
  { name: "SevenWhite", weight: 6, payout: 20 },
  { name: "SevenBlue", weight: 8, payout: 12 },
  { name: "BarOrange", weight: 9, payout: 8 },
  { name: "BarWhite", weight: 11, payout: 5 },
  { name: "BarBlue", weight: 13, payout: 3 },
  { name: "Wild", weight: 2.4, payout: 200 },
];
const anyPayout = { seven: 2, orange: 2, gray: 1.5, blue: 1, bar: 0.5 };
const MIXES = { seven: [0, 1, 2], orange: [0, 3], gray: [1, 4], blue: [2, 5], bar: [3, 4, 5] };

/** In line bets. A wild stands in for any seven, and each one doubles the pay. */
function payOf(shown) {
  const others = shown.filter((id) => id !== WILD);
  if (others.length === 0) return symbols[WILD].payout;
  const wilds = shown.length - others.length;
  if (wilds > 0 && !others.every((id) => MIXES.seven.includes(id))) return 0;
  const mixes = Object.keys(MIXES).filter((name) => others.every((id) => MIXES[name].includes(id)));
  const pay =
    new Set(others).size === 1 ? symbols[others[0]].payout : Math.max(0, ...mixes.map((name) => anyPayout[name]));
  return pay * 2 ** wilds;
}

/** There is no blank, so nine lines over loose symbols would nearly always pay. Stacks leave each line's odds alone. */
function stackedReel(random) {
  const fresh = () => random.weighted(symbols.map(({ weight }) => weight));
  const neighbourOf = (symbol) => (random.chance(STACK_CHANCE) ? symbol : fresh());
  const middle = fresh();
  return [neighbourOf(middle), middle, neighbourOf(middle)];
}

function deal(random, bet, { grid, jackpot }) {
  grid ??= transpose(range(3).map(() => stackedReel(random)));
  if (jackpot) place(grid, WILD, lineCells(lines[0]));
  const shownOn = (line) => line.map((row, col) => grid[row][col]);
  const isJackpot = shownOn(lines[0]).every((id) => id === WILD);
  const wins = lines
    .map((line, index) => ({ index, pay: isJackpot && index === 0 ? JACKPOT_MULTIPLIER : payOf(shownOn(line)) }))
    .filter(({ pay }) => pay > 0);
  return { grid, wins, isJackpot, win: sum(wins, ({ pay }) => pay * bet) };
}

const isDiagonal = ({ index }) => String(lines[index]) === "0,1,2";

export default {
  outcomes: {
    loss: ({ win }) => win === 0,
    "one line": ({ wins }) => wins.length === 1 && isDiagonal(wins[0]),
    "several lines": ({ wins, isJackpot }) => wins.length > 2 && !isJackpot,
    jackpot: { rig: { jackpot: true } },
  },
  init: ({ player }) => ({
    id: "initData",
    gameData: { lines, bets },
    features: { jackpotMultiplier: JACKPOT_MULTIPLIER, anyPayout },
    uiData: {
      paylines: {
        symbols: symbols.map(({ name, weight, payout }, id) => {
          const count = Math.round(weight * 2);
          return { id, name, reelsInstance: { 0: count, 1: count, 2: count }, payout, multiplier: [] };
        }),
      },
    },
    player,
  }),
  requests: {
    SPIN(session, { betIndex }) {
      const bet = session.choose(bets, betIndex);
      session.stake(money(bet * lines.length));
      const { grid, wins, isJackpot, win } = session.draw((rig) => deal(session.random, bet, rig));
      session.pay(win);
      const lineWins = wins.map(({ index }) => ({
        lineIndex: index,
        positions: lines[index].map((row, col) => `${row},${col}`),
      }));
      return {
        id: "ResultData",
        success: true,
        matrix: asTexts(grid),
        payload: { winAmount: win, lineWins },
        features: { isJackpot },
        player: session.player,
      };
    },
  },
};
