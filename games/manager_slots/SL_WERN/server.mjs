import { asTexts, cellsOf, range, spinReels, sum } from "../../../server/rules/index.mjs";
import { money } from "../../../server/rules/money.mjs";
import { STAR, doubleSlices, singleSlices } from "./wheels.mjs";

const BLANK = 0;
const WILD = 1;
const COIN = 7;
const DOUBLE_BAR = 5;
const SEVENS = [2, 3, 4];
const BARS = [5, 6];
const names = ["Blank", "Wild", "Triple Seven", "Double Seven", "Seven", "Double Bar", "Bar"];
/** Per unit of the bet per line, for three of a kind. */
const payouts = [0, 100, 50, 25, 15, 10, 5];
const anyPayouts = { sevens: 3, bars: 2 };
const bets = [0.5, 1, 2, 5, 10];
/** The row of each reel; the middle reel's row is where the client shows a line's amount. */
const lines = "111 000 222 010 212 101 121 012 210 020".split(" ").map((rows) => [...rows].map(Number));
const weights = [30, 2, 3, 5, 8, 10, 14, 3];
const singleWeights = singleSlices.map((slice) => (slice === STAR ? 2 : 100 / slice));
const doubleWeights = doubleSlices.map((slice) => 1000 / slice);
const coinsNeeded = 3;
const grandShortcutLines = 3;

/** What a line of three pays per unit of the line bet: the same symbol, or any sevens, or any bars. */
function linePayout(symbols) {
  const plain = symbols.filter((symbol) => symbol !== WILD);
  if (plain.length === 0) return payouts[WILD];
  if (plain.every((symbol) => symbol === plain[0]) && payouts[plain[0]] > 0) return payouts[plain[0]];
  if (plain.every((symbol) => SEVENS.includes(symbol))) return anyPayouts.sevens;
  if (plain.every((symbol) => BARS.includes(symbol))) return anyPayouts.bars;
  return 0;
}

function winningLines(grid, bet) {
  return lines.flatMap((rows, lineIndex) => {
    const payout = linePayout(rows.map((row, col) => grid[row][col]));
    if (payout === 0) return [];
    return { lineIndex, payout: money(payout * bet), positions: rows.map((row, col) => [row, col]) };
  });
}

const pick = (random, weighted, forced) => forced ?? random.weighted(weighted);
const positionsOf = (cells) => cells.map(({ row, col }) => [row, col]);

/** The coin whirl, and the grand whirl after a star or for three lines of double bars at once. Both pay their slice times the bet. */
function whirl(random, grid, wins, bet, rig) {
  const coins = cellsOf(grid, COIN);
  const single = { triggered: coins.length >= coinsNeeded, award: 0, wheelStopIndex: 0, positions: [] };
  const grand = { triggered: false, award: 0, wheelStopIndex: 0, positions: [] };
  if (single.triggered) {
    single.wheelStopIndex = pick(random, singleWeights, rig.singleStop);
    single.positions = positionsOf(coins);
    const slice = singleSlices[single.wheelStopIndex];
    grand.triggered = slice === STAR;
    single.award = slice === STAR ? 0 : money(slice * bet);
  } else if (
    wins.filter(({ positions }) => positions.every(([row, col]) => grid[row][col] === DOUBLE_BAR)).length >=
    grandShortcutLines
  ) {
    grand.triggered = true;
    grand.positions = wins[0].positions;
  }
  if (grand.triggered) {
    grand.wheelStopIndex = pick(random, doubleWeights, rig.doubleStop);
    grand.award = money(doubleSlices[grand.wheelStopIndex] * 2 * bet);
    if (single.triggered) single.award = grand.award;
  }
  return { coinWhirlBonus: single, grandCoinWhirlBonus: grand };
}

function deal(random, bet, rig) {
  const grid = structuredClone(rig.grid) ?? spinReels(random, { rows: 3, cols: 3, weights });
  const wins = winningLines(grid, bet);
  const features = whirl(random, grid, wins, bet, rig);
  const award = features.grandCoinWhirlBonus.triggered
    ? features.grandCoinWhirlBonus.award
    : features.coinWhirlBonus.award;
  return { grid, wins, features, totalWin: sum(wins, ({ payout }) => payout), award };
}

const gridOf = (text, more = {}) => ({ rig: { grid: text.split(" ").map((row) => [...row].map(Number)), ...more } });
const coins = (more) => gridOf("704 070 607", more);

export default {
  outcomes: {
    loss: ({ totalWin, award }) => totalWin === 0 && award === 0,
    "one line": ({ wins, award }) => wins.length === 1 && award === 0,
    "six times the bet": gridOf("222 555 000"),
    "big win": gridOf("111 555 000"),
    "mega win": gridOf("111 111 000"),
    "mixed sevens": gridOf("234 000 000"),
    "coin whirl": coins({ singleStop: 3 }),
    "coin whirl with a line": gridOf("777 555 000", { singleStop: 3 }),
    "star to the grand whirl": coins({ singleStop: 5, doubleStop: 2 }),
    "grand whirl": gridOf("555 555 555", { doubleStop: 7 }),
    "two coins": gridOf("704 070 606"),
  },
  quirks: {
    "non-numeric cell": { ...gridOf("222 555 000"), edit: ({ payload }) => (payload.reels[0][1] = "seven") },
    "out of range": {
      ...gridOf("222 555 000"),
      edit: ({ payload }) => {
        payload.reels[2] = ["99", "-1"];
        payload.winningLines[0].lineIndex = 40;
        payload.winningLines[1].positions.push([7, -1], [2]);
      },
    },
    "stop off the wheel": {
      ...coins({ singleStop: 3 }),
      edit: ({ payload }) => (payload.features.coinWhirlBonus.wheelStopIndex = 60),
    },
    "no payload": { ...gridOf("222 555 000"), edit: (answer) => delete answer.payload },
    "no player": { ...gridOf("222 555 000"), edit: (answer) => delete answer.player },
  },

  init: ({ player }) => ({
    id: "initData",
    gameData: { lines, bets, totalLines: lines.length },
    features: {
      anyPayouts: { ...anyPayouts, blockSymbols: [BLANK, COIN], requireAllPositionsMatch: true },
      coinWhirlBonus: { enabled: true, wheelSlices: singleSlices, requiredCount: coinsNeeded, triggerSymbolId: COIN },
      grandCoinWhirlBonus: {
        enabled: true,
        wheelSlices: doubleSlices,
        shortcutTrigger: {
          description: "Three lines of double bars at once",
          simultaneousPaylinesRequired: grandShortcutLines,
        },
        globalMultiplier: 2,
      },
    },
    uiData: { paylines: { symbols: range(7).map((id) => ({ id, name: names[id], payout: payouts[id] })) } },
    player,
  }),

  requests: {
    SPIN(session, { betIndex }) {
      const bet = session.choose(bets, betIndex);
      session.stake(bet * lines.length);
      const round = session.draw((rig) => deal(session.random, bet, rig));
      session.pay(round.totalWin + round.award);
      const payload = {
        reels: asTexts(round.grid),
        winningLines: round.wins,
        totalWin: round.totalWin,
        features: round.features,
      };
      const id = round.award > 0 ? "BonusResultData" : "ResultData";
      return { id, success: true, payload, player: session.player };
    },
  },
};
