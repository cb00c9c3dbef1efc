import { cellsOf, lineWins, money, payLines, range, spinReels, sprinkle, sum } from "../../../server/rules/index.mjs";

const names = "Ace King Queen Jack Ten BeerGlass GreenHat Magnet Cigar Wild ScatterWheel UltraWheel JadeShrine".split(
  " ",
);
const [WILD, SCATTER, ULTRA] = [9, 10, 11];
const bets = [0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1, 2, 5];
const lines = payLines(30);
const BET_MULTIPLIER = 30;

/** In bets, for three, four and five on a line. */
const payouts = [
  [5, 15, 50],
  [5, 15, 50],
  [4, 12, 40],
  [4, 12, 40],
  [3, 10, 30],
  [10, 40, 120],
  [12, 50, 150],
  [15, 60, 200],
  [20, 80, 300],
];
const pays = Object.fromEntries(payouts.map(([three, four, five], id) => [id, { 3: three, 4: four, 5: five }]));
const weights = range(5).map(() => [12, 12, 12, 12, 12, 8, 7, 6, 5, 3, 1.2, 0, 0.6]);
const scatterAwards = [
  [5, 10, 15, 20, 25, 50, 75, 100],
  [8, 12, 16, 20, 30, 40, 60, 150],
  [10, 15, 20, 25, 40, 60, 80, 200],
];
const ultraAwards = [1, 2, 3].map((wheel) => range(21).map((index) => (index + 1) * 5 * wheel));

function deal(random, bet, rig) {
  const grid = spinReels(random, { rows: 3, cols: 5, weights, oncePerReel: [SCATTER] });
  if (rig.fill !== undefined) grid[1].fill(rig.fill);
  sprinkle(random, grid, SCATTER, rig.scatters ?? 0);
  if (rig.ultra) for (const col of [1, 2, 3]) grid[1][col] = ULTRA;
  const wins = lineWins(grid, { lines, pays, wilds: [WILD], bet }).map((win) => ({
    ...win,
    wildMultiplier: win.cells.some(({ row, col }) => grid[row][col] === WILD) ? 2 : 1,
  }));
  const scatterCells = cellsOf(grid, SCATTER);
  return { grid, wins, scatterCells, ultra: Boolean(rig.ultra), ultraWheels: rig.ultraWheels ?? 2, syncs: rig.sync };
}

function scatterBonusOf(random, cells, bet) {
  const wheelSpins = cells.slice(0, 3).map(({ row, col }, wheelIndex) => {
    const stopIndex = random.int(0, 7);
    return { row, col, wheelIndex, stopIndex, awardValue: money(scatterAwards[wheelIndex][stopIndex] * bet) };
  });
  return {
    isTriggered: true,
    triggerPositions: cells.map(({ row, col }) => ({ row, col })),
    wheelSpins,
    totalAward: sum(wheelSpins, (spin) => spin.awardValue),
  };
}

/** Reel 1 on wheel 2, reel 2 inactive, reel 3 on wheel 1 with two wheels; all three with three. */
function ultraBonusOf(random, count, bet) {
  const assigned = { 1: [1], 2: [2, 0, 1], 3: [2, 3, 1] }[count];
  const reelResults = range(3).map((index) => ({
    reelIndex: index + 1,
    bonusWheelStopIndex: random.int(0, 11),
    wheelState: assigned[index] ? "active" : "inactive",
    multiplierValue: 1,
    assignedWheelIndex: assigned[index] ?? 0,
  }));
  const activeWheels = assigned.filter(Boolean).map((wheelIndex) => {
    const stopIndex = random.int(0, 20);
    const baseAward = ultraAwards[wheelIndex - 1][stopIndex];
    return { wheelIndex, stopIndex, baseAward, finalAward: money(baseAward * bet) };
  });
  return { isTriggered: true, reelResults, activeWheels, totalAward: sum(activeWheels, (wheel) => wheel.finalAward) };
}

const plain = (holds) => (round) => !round.ultra && round.scatterCells.length < 3 && holds(round);
const scatters = (count) => ({ rig: { scatters: count }, when: (round) => round.scatterCells.length === count });

export default {
  jackpots: true,

  outcomes: {
    loss: plain(({ wins }) => wins.length === 0),
    "one line": plain(({ wins }) => wins.length === 1),
    "lines with wilds": { rig: { fill: WILD }, when: plain(() => true) },
    "two scatters": scatters(2),
    "three scatters": scatters(3),
    "four scatters": scatters(4),
    "ultra one wheel": { rig: { ultra: true, ultraWheels: 1 } },
    "ultra two wheels": { rig: { ultra: true, ultraWheels: 2 } },
    "ultra three wheels": { rig: { ultra: true, ultraWheels: 3 } },
  },
  quirks: {
    refused: { edit: (answer) => (answer.success = false) },
    "short row": { edit: (answer) => answer.matrix[1].pop() },
    "unknown id": { edit: (answer) => (answer.matrix[0][0] = "13") },
    "ultra and scatter": {
      rig: { ultra: true },
      edit: ({ payload }) => (payload.scatterTriggered = true),
    },
    "no balance": { when: plain(() => true), edit: (answer) => delete answer.player },
    "broadcast during a spin": { rig: { sync: true }, when: plain(() => true) },
  },

  init: ({ player, jackpotData }) => ({
    id: "SL-VUNO",
    bets,
    lines,
    matrix: { x: 5, y: 3 },
    symbols: names.map((name, id) => ({
      id,
      name,
      group: id === WILD ? "wild" : id === SCATTER ? "scatter" : id > WILD ? "bonus" : id < 5 ? "low" : "high",
      multiplier: [],
      description:
        id === WILD
          ? "Substitutes for all paying symbols."
          : id === SCATTER
            ? "3 or more spin a Scatter Wheel each."
            : id === ULTRA
              ? "3 on the middle reels start the Ultra Slot."
              : id === 12
                ? "Multiplies the wins of its lines."
                : "",
      reelsInstance: Object.fromEntries(range(5).map((reel) => [String(reel), 10])),
      payout3x: payouts[id]?.[0] ?? 0,
      payout4x: payouts[id]?.[1] ?? 0,
      payout5x: payouts[id]?.[2] ?? 0,
    })),
    features: {
      totalLines: lines.length,
      ultraWheel: {
        enabled: true,
        wheel1Awards: ultraAwards[0],
        wheel2Awards: ultraAwards[1],
        wheel3Awards: ultraAwards[2],
        ...Object.fromEntries(
          ultraAwards.map((awards, index) => [`wheel${index + 1}Range`, [Math.min(...awards), Math.max(...awards)]]),
        ),
        minTriggerCount: 3,
      },
      scatterWheel: {
        enabled: true,
        minTriggerCount: 3,
        wheelCount: 3,
        wheels: scatterAwards.map((awards, index) => ({ wheelId: index + 1, awards })),
      },
      jadeShrine: { enabled: true, multiplier: 2 },
      wildMultiplier: { enabled: true, multipliers: [2, 3, 4, 5], maxCumulative: 5 },
      lowSymbolAnyPay: { enabled: true, payout3x: 1, payout4x: 2, payout5x: 5 },
    },
    jackpotData,
    isSpecial: false,
    player,
  }),

  requests: {
    SPIN(session, request) {
      const bet = session.choose(bets, request.betIndex);
      session.stake(money(bet * BET_MULTIPLIER));
      const round = session.draw((rig) => deal(session.random, bet, rig));
      const lineWin = sum(round.wins, (win) => win.win * win.wildMultiplier);
      const scatter = !round.ultra && round.scatterCells.length >= 3;
      const scatterBonus = scatter ? scatterBonusOf(session.random, round.scatterCells, bet) : undefined;
      const ultraBonus = round.ultra ? ultraBonusOf(session.random, round.ultraWheels, bet) : undefined;
      const bonusWin = scatterBonus?.totalAward ?? ultraBonus?.totalAward ?? 0;
      const totalWin = sum([lineWin, bonusWin]);
      session.pay(totalWin);
      if (round.syncs) session.send("balance:sync", JSON.stringify({ balance: session.balance + 500 }));
      const payload = {
        winAmount: lineWin,
        totalWin,
        lineWins: round.wins.map((win) => ({
          lineIndex: win.line,
          positions: win.cells.map(({ row, col }) => [row, col]),
          winningSymbolId: win.symbol,
          symbolName: names[win.symbol],
          matchCount: win.count,
          winAmount: money(win.win * win.wildMultiplier),
          wildMultiplier: win.wildMultiplier,
          ...(win.wildMultiplier > 1 && { wildDetails: [{ multiplier: win.wildMultiplier }] }),
        })),
        scatterTriggered: scatter,
        ...(scatterBonus && { scatterBonus }),
        ...(ultraBonus && { ultraBonus }),
        features: { scatterWheel: { triggered: scatter }, ultraWheel: { triggered: round.ultra } },
      };
      return { id: "ResultData", success: true, matrix: round.grid, player: session.player, payload };
    },
  },
};
