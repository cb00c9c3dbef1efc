import { range, spinReels, sum } from "../../../server/rules/index.mjs";
import { money } from "../../../server/rules/money.mjs";
import { carouselValues, goldCoins, goldMultipliers } from "./wheels.mjs";

const CAROUSEL = 12;
const GOLD = 13;
const SEVENS = [1, 2, 3, 6, 7, 8, 11];
const BARS = [4, 5, 9, 10];
const names = [
  "Blank",
  "Triple Seven",
  "Double Seven",
  "Seven",
  "Five Bar",
  "Bar",
  "Prize Triple Seven",
  "Frost Double Seven",
  "Frost Seven",
  "Frost Five Bar",
  "Frost Bar",
  "Violet Triple Seven",
  "Carousel Spin",
  "Gold Spin",
];
/** Per unit of the total bet, for three of a kind on a line: whole numbers, as the paytable's wire has them. */
const payouts = [0, 20, 10, 5, 3, 2, 30, 4, 3, 2, 1, 30, 0, 0];
/** Per unit of the line bet. */
const anyPayouts = { sevens: 5, bars: 3, defaults: 2 };
const bets = [0.5, 1, 2, 5, 10];
const baseCoinValue = 1;
const jackpotValue = 1000;
/** The row of each reel. */
const lines = [
  [1, 1, 1],
  [0, 0, 0],
  [2, 2, 2],
  [0, 1, 2],
  [2, 1, 0],
];
const weights = [14, 3, 4, 6, 7, 9, 1, 6, 8, 9, 11, 1, 1.2, 1.2];
const carouselWeights = carouselValues.map((value) => 10 / value);
/** Even segments of the golden wheel carry multipliers, odd ones coins. */
const goldSegments = range(12).map((index) =>
  index % 2 === 0
    ? { awardType: "multiplier", value: goldMultipliers[index / 2] }
    : { awardType: "coins", value: goldCoins[(index - 1) / 2] },
);
const goldWeights = goldSegments.map(({ value }) => 10 / value);

/** What a line of three pays per unit of the line bet: the same symbol, or any sevens, any bars, or a mix of both. */
function linePayout(symbols) {
  if (symbols.some((symbol) => symbol === 0 || symbol === CAROUSEL || symbol === GOLD)) return 0;
  if (symbols.every((symbol) => symbol === symbols[0])) return payouts[symbols[0]] * lines.length;
  if (symbols.every((symbol) => SEVENS.includes(symbol))) return anyPayouts.sevens;
  if (symbols.every((symbol) => BARS.includes(symbol))) return anyPayouts.bars;
  return anyPayouts.defaults;
}

function winningLines(grid, lineBet) {
  return lines.flatMap((rows, lineIndex) => {
    const symbols = rows.map((row, reel) => grid[row][reel]);
    const payout = linePayout(symbols);
    if (payout === 0) return [];
    return {
      lineIndex,
      positions: rows.map((row, reel) => [reel, row]),
      symbolId: String(symbols[0]),
      payout: money(payout * lineBet),
      matchCount: 3,
    };
  });
}

const lastReelHolds = (grid, symbol) => grid.some((row) => row[2] === symbol);
const pick = (random, weighted, forced) => forced ?? random.weighted(weighted);

/** A carousel symbol on the last reel turns the prize carousel; a gold coin there spins the golden wheel. */
function bonuses(random, grid, bet, rig) {
  const wheelBonus = { isTriggered: false, awardValue: 0 };
  const goldSpinBonus = {
    isTriggered: false,
    wheelStopIndex: 0,
    awardType: "",
    baseAwardValue: 0,
    multiplier: 0,
    totalWinAmount: 0,
    prizeCarouselTriggered: false,
    prizeCarouselSpins: { wheelStopIndex: 0, baseAwardValue: 0, multiplier: 0, finalAwardValue: 0 },
  };
  let carouselStop = 0;
  if (lastReelHolds(grid, CAROUSEL)) {
    carouselStop = pick(random, carouselWeights, rig.carouselStop);
    wheelBonus.isTriggered = true;
    wheelBonus.awardValue = money(carouselValues[carouselStop] * bet);
  } else if (lastReelHolds(grid, GOLD)) {
    const stop = pick(random, goldWeights, rig.goldStop);
    const { awardType, value } = goldSegments[stop];
    Object.assign(goldSpinBonus, { isTriggered: true, wheelStopIndex: stop, awardType, baseAwardValue: value });
    if (awardType === "multiplier") {
      // A multiplier sends the prize carousel round for that many times its segment.
      const spinStop = pick(random, carouselWeights, rig.carouselStop);
      goldSpinBonus.multiplier = value;
      goldSpinBonus.prizeCarouselTriggered = true;
      goldSpinBonus.prizeCarouselSpins = {
        wheelStopIndex: spinStop,
        baseAwardValue: carouselValues[spinStop],
        multiplier: value,
        finalAwardValue: money(carouselValues[spinStop] * value * bet),
      };
      goldSpinBonus.totalWinAmount = goldSpinBonus.prizeCarouselSpins.finalAwardValue;
    } else {
      goldSpinBonus.multiplier = 1;
      goldSpinBonus.totalWinAmount = money((value * bet) / 10);
    }
  }
  const award = wheelBonus.isTriggered ? wheelBonus.awardValue : goldSpinBonus.totalWinAmount;
  return { wheelBonus, goldSpinBonus, carouselStop, award };
}

function deal(random, bet, rig) {
  const grid = structuredClone(rig.grid) ?? spinReels(random, { rows: 3, cols: 3, weights });
  const wins = winningLines(grid, bet / lines.length);
  const bonus = bonuses(random, grid, bet, rig);
  const lineWin = sum(wins, ({ payout }) => payout);
  return { grid, wins, bonus, lineWin, totalWin: money(lineWin + bonus.award) };
}

/** Rows of three, top first, their cells apart by dots. */
const gridOf = (text, more = {}) => ({
  rig: { grid: text.split(" ").map((row) => row.split(".").map(Number)), ...more },
});

export default {
  outcomes: {
    loss: ({ totalWin }) => totalWin === 0,
    "small win": gridOf("0.5.0 3.3.3 0.0.5"),
    "big win": gridOf("0.5.0 2.2.2 0.0.5"),
    "huge win": gridOf("2.2.2 0.0.0 3.3.3"),
    "mega win": gridOf("0.5.0 1.1.1 0.0.5"),
    "prize carousel": gridOf("0.5.0 3.3.0 0.0.12", { carouselStop: 3 }),
    "gold spin with the carousel": gridOf("0.5.0 3.3.0 0.0.13", { goldStop: 4, carouselStop: 1 }),
    "gold spin coins": gridOf("0.5.0 3.3.0 0.0.13", { goldStop: 3 }),
  },
  quirks: {
    "non-numeric cell": { ...gridOf("0.5.0 2.2.2 0.0.5"), edit: ({ payload }) => (payload.reels[0][1] = "seven") },
    "out of range": {
      ...gridOf("0.5.0 2.2.2 0.0.5"),
      edit: ({ payload }) => {
        payload.reels[2] = ["99", "-1"];
        payload.winningLines[0].lineIndex = lines.length;
        payload.winningLines[0].positions.push([3, 0], [2]);
      },
    },
    "carousel off the wheel": {
      ...gridOf("0.5.0 3.3.0 0.0.12", { carouselStop: 3 }),
      edit: ({ payload }) => (payload.features.prizeCarousel.wheelStopIndex = 40),
    },
    "no payload": { ...gridOf("0.5.0 2.2.2 0.0.5"), edit: (answer) => delete answer.payload },
    "no player": { ...gridOf("0.5.0 2.2.2 0.0.5"), edit: (answer) => delete answer.player },
  },

  init: ({ player }) => ({
    id: "initData",
    gameData: { lines, bets, totalLines: lines.length },
    features: {
      baseCoinValue,
      prizeCarousel: { enabled: true, wheelValues: carouselValues },
      goldSpin: { enabled: true, jackpotValue, wheelValues: goldCoins, multiplierValues: goldMultipliers },
      anyPayouts,
    },
    uiData: {
      paylines: {
        // The paytable shows a payout times the total bet.
        symbols: range(names.length).map((id) => ({ id, name: names[id], payout: payouts[id], description: "" })),
      },
    },
    player,
  }),

  requests: {
    SPIN(session, { betIndex }) {
      const bet = session.choose(bets, betIndex);
      session.stake(bet * baseCoinValue);
      const round = session.draw((rig) => deal(session.random, bet, rig));
      session.pay(round.totalWin);
      const payload = {
        reels: range(3).map((reel) => round.grid.map((row) => String(row[reel]))),
        subSymbols: range(3).map(() => [false, false, false]),
        winningLines: round.wins,
        totalWin: round.totalWin,
        wheelBonus: round.bonus.wheelBonus,
        goldSpinBonus: round.bonus.goldSpinBonus,
        features: { prizeCarousel: { wheelStopIndex: round.bonus.carouselStop } },
      };
      return { id: "ResultData", success: true, payload, player: session.player };
    },
  },
};
