import { asTexts, money, range, transpose } from "../../../server/rules/index.mjs";

const [GREEN, YELLOW, ORANGE, RED, TRIPLE_BAR, DOUBLE_BAR, SINGLE_BAR, RED_SEVEN, BLUE_SEVEN, BLANK] = range(10);
const BARS = [TRIPLE_BAR, DOUBLE_BAR, SINGLE_BAR];
const SEVENS = [RED_SEVEN, BLUE_SEVEN];
const names = "GreenChilli YellowChilli OrangeChilli RedChilli TripleBar DoubleBar SingleBar RedSeven BlueSeven Blank";
const bets = [0.1, 0.25, 0.5, 1, 2, 5, 10, 25];
const weights = [1.7, 0.8, 0.45, 0.25, 6, 11, 22, 4, 5, 46.5];
const centreWeights = [4, 1.4, 0.7, 0.3, 6, 11, 22, 4, 5, 46];

const chilliLines = {
  GreenRedChilli: { payout: 1000, symbols: [GREEN, RED, GREEN] },
  GreenOrangeChilli: { payout: 400, symbols: [GREEN, ORANGE, GREEN] },
  GreenYellowChilli: { payout: 300, symbols: [GREEN, YELLOW, GREEN] },
  AllGreenChilli: { payout: 200, symbols: [GREEN, GREEN, GREEN] },
};
/** Each pays when all that is not wild is among its symbols. The best come first. */
const groups = {
  AllRedSeven: { payout: 25, symbols: [RED_SEVEN] },
  AllBlueSeven: { payout: 15, symbols: [BLUE_SEVEN] },
  mixedSevens: { payout: 10, symbols: SEVENS },
  AllTripleBars: { payout: 10, symbols: [TRIPLE_BAR] },
  AllDoubleBars: { payout: 5, symbols: [DOUBLE_BAR] },
  anyBarsSeven: { payout: 3, symbols: BARS },
  "mixedbars&sevens": { payout: 2, symbols: [...BARS, ...SEVENS] },
};

const isChilli = (symbol) => symbol <= RED;
const groupOf = (symbols) => Object.values(groups).find((group) => symbols.every((id) => group.symbols.includes(id)));

/** What the payline pays as a multiple of the bet, and on which reels. */
function evaluate(line) {
  const exact = Object.values(chilliLines).find(({ symbols }) => symbols.every((symbol, col) => symbol === line[col]));
  if (exact) return { times: exact.payout, cols: range(3) };
  const chillies = range(3).filter((col) => isChilli(line[col]));
  const multiplier = chillies.reduce((product, col) => product * (line[col] + 2), 1);
  const group = chillies.length < 3 && groupOf(line.filter((symbol) => !isChilli(symbol)));
  if (group) return { times: group.payout * multiplier, cols: range(3) };
  return { times: chillies.length >= 2 ? multiplier : 0, cols: chillies };
}

function land(random, bet, line, held = []) {
  const neighbour = () => random.weighted(weights.slice(0, BLANK).map(Math.sqrt));
  const reels = line.map((symbol, col) => held[col] ?? [neighbour(), symbol, neighbour()]);
  const { times, cols } = evaluate(line);
  return { line, reels, times, cols, win: money(times * bet) };
}

function deal(random, bet, { line, respinLine }) {
  const outer = () => random.weighted(weights);
  const first = land(random, bet, line ?? [outer(), random.weighted(centreWeights), outer()]);
  const centre = first.line[1];
  if (first.win > 0 || !isChilli(centre)) return first;
  return { ...first, respin: land(random, bet, respinLine ?? [outer(), centre, outer()], { 1: first.reels[1] }) };
}

function lineWinsOf({ line, cols, win }) {
  const matchedPositions = cols.map((col) => ({ row: 1, col }));
  return win > 0 ? [{ lineIndex: 0, symbolId: String(line[cols[0]]), matchedPositions, totalWin: win }] : [];
}

const smallWin = { line: [SINGLE_BAR, DOUBLE_BAR, TRIPLE_BAR] };
const respinOn = (left, right) => ({ rig: { line: [BLANK, GREEN, DOUBLE_BAR], respinLine: [left, GREEN, right] } });
const positionsAs = (positions) => ({
  rig: smallWin,
  edit: ({ payload }) => (payload.lineWins = [{ lineId: 0, symbolId: "6", positions, payout: payload.winAmount }]),
});

export default {
  jackpots: true,

  outcomes: {
    loss: ({ win, respin, line }) => win === 0 && !respin && line.some((symbol) => symbol !== BLANK),
    "blank middle": { rig: { line: [BLANK, RED_SEVEN, BLANK] } },
    "line win": { rig: smallWin },
    "big win": { rig: { line: [DOUBLE_BAR, DOUBLE_BAR, DOUBLE_BAR] } },
    "mega win": { rig: { line: [RED_SEVEN, BLUE_SEVEN, RED_SEVEN] } },
    "legendary win": { rig: { line: [TRIPLE_BAR, GREEN, TRIPLE_BAR] } },
    respin: respinOn(SINGLE_BAR, BLANK),
    "respin with a small win": respinOn(SINGLE_BAR, RED_SEVEN),
    "respin with a big win": respinOn(RED_SEVEN, RED_SEVEN),
  },
  quirks: {
    "positions as pairs": positionsAs(range(3).map((col) => [1, col])),
    "positions as lists": positionsAs([[3], [4], [5]]),
    "positions as indices": positionsAs([3, 4, 5]),
    "positions as texts": positionsAs(["3", "4", "5"]),
    "id spinResult": { rig: smallWin, edit: (answer) => (answer.id = "spinResult") },
  },

  init: ({ player, jackpotData }) => ({
    id: "initData",
    gameData: { lines: [[1, 1, 1]], bets, totalLines: 1 },
    features: { baseCoinValue: 1, ...chilliLines, ...groups },
    uiData: {
      paylines: {
        symbols: names.split(" ").map((name, id) => ({ id, name, payout: groupOf([id])?.payout ?? 0, minMatch: 3 })),
      },
    },
    player,
    jackpotData,
  }),

  requests: {
    SPIN(session, { betIndex }) {
      const bet = session.stake(session.choose(bets, betIndex));
      const round = session.draw((rig) => deal(session.random, bet, rig));
      const { win, respin } = round;
      const grandTotalWin = money(win + (respin?.win ?? 0));
      session.pay(grandTotalWin);
      const payload = { winAmount: win, grandTotalWin, lineWins: lineWinsOf(round), respinTriggered: Boolean(respin) };
      if (respin) {
        payload.respinMatrix = asTexts(transpose(respin.reels));
        payload.respinWinAmount = respin.win;
        payload.respinLineWins = lineWinsOf(respin);
        payload.wildMultiplier = round.line[1] + 2;
      }
      return {
        id: "ResultData",
        success: true,
        matrix: asTexts(transpose(round.reels)),
        payload,
        player: session.player,
      };
    },
  },
};
