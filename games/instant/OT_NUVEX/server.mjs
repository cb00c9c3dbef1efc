import { asTexts, range, sum } from "../../../server/rules/index.mjs";

const COLORS = 6;
const bets = [0.1, 0.5, 1, 2, 5, 10, 25, 50, 100];
/** By risk, from 3, 4 and 5 like cubes up to all nine. Each returns about 95%. */
const multipliers = [
  [0.5, 1.5, 3, 8, 30, 150, 1000],
  [2, 6, 22, 100, 500, 2500],
  [10, 50, 250, 1200, 10000],
];

function deal(random, bet, risk, { cubes = range(9).map(() => random.int(0, COLORS - 1)) }) {
  const pays = (color) => multipliers[risk][cubes.filter((cube) => cube === color).length - 3 - risk] ?? 0;
  const winingColors = range(COLORS).filter((color) => pays(color) > 0);
  return { cubes, winingColors, winAmount: sum(winingColors, (color) => bet * pays(color)) };
}

export default {
  outcomes: {
    loss: ({ winAmount }) => winAmount === 0,
    "one colour": { rig: { cubes: [2, 2, 0, 2, 5, 2, 1, 2, 4] } },
    "two colours": { rig: { cubes: [0, 3, 0, 3, 5, 3, 0, 3, 1] } },
  },
  quirks: {
    "bad matrix": {
      rig: { cubes: [0, 3, 0, 3, 5, 3, 0, 3, 1] },
      edit: (answer) => (answer.matrix = [["3", "x", "17"], ["-1"]]),
    },
  },
  init: ({ player }) => ({ id: "initData", gameData: { bets, risks: ["low", "medium", "high"], multipliers }, player }),
  requests: {
    BLOCK_SPIN(session, { betIndex, selectedRisk }) {
      session.choose(multipliers, selectedRisk, "Invalid risk");
      const bet = session.stake(session.choose(bets, betIndex));
      const { cubes, winingColors, winAmount } = session.draw((rig) => deal(session.random, bet, selectedRisk, rig));
      session.pay(winAmount);
      const matrix = asTexts(range(3).map((row) => cubes.slice(row * 3, row * 3 + 3)));
      return { id: "ResultData", success: true, matrix, payload: { winAmount, winingColors }, player: session.player };
    },
  },
};
