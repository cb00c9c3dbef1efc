import { money, range } from "../../../server/rules/index.mjs";

const bets = [0.1, 0.5, 1, 2, 5, 10, 25, 50, 100];
const RETURN = 0.97;
/** What the centre pays, and what the edge pays under 8 and under 16 rows. */
const levels = [
  { name: "LOW", description: "Frequent small wins and gentle losses", centre: 0.5, edge: [5, 20] },
  { name: "MEDIUM", description: "A balance of risk and reward", centre: 0.4, edge: [12, 120] },
  { name: "HIGH", description: "Rare wins, and the largest ones", centre: 0.2, edge: [30, 1000] },
];

const ways = (count, taken) => range(taken).reduce((product, index) => (product * (count - index)) / (index + 1), 1);
const twoDigits = (number) => (number < 1 ? Math.round(number * 10) / 10 : Number(number.toPrecision(2)));

/** From the centre outward. The multipliers rise from centre to edge on the steepest curve that keeps the return. */
function tableOf(rowCount, { centre, edge: [least, most] }) {
  const last = Math.floor(rowCount / 2);
  const chanceOfOne = range(last + 1).map((distance) => ways(rowCount, last - distance) / 2 ** rowCount);
  const chances = chanceOfOne.map((chance, distance) => (distance === 0 && rowCount % 2 === 0 ? chance : 2 * chance));
  const edge = least * (most / least) ** ((rowCount - 8) / 8);
  const curve = (bend) =>
    chances.map((_, distance) => twoDigits(centre * (edge / centre) ** ((distance / last) ** bend)));
  const returnOf = (list) => list.reduce((all, multiplier, distance) => all + multiplier * chances[distance], 0);
  const multipliers = range(400)
    .map((step) => curve(0.3 + step / 100))
    .find((list) => returnOf(list) <= RETURN);
  return { multipliers, probability: chanceOfOne.map((chance) => money(100 * chance)) };
}

const risks = levels.map(({ name, description }, id) => ({ id, name, description }));
const rows = range(9).map((index) => ({
  id: String(8 + index),
  risks: levels.map((level) => tableOf(8 + index, level)),
}));

/** A fair ball goes left or right at every row. A rigged index beyond the edge is the edge. */
function deal(random, rowCount, { index }) {
  const catcher = range(rowCount).filter(() => random.chance(0.5)).length;
  return { index: Math.min(index ?? Math.floor(Math.abs(catcher - rowCount / 2)), Math.floor(rowCount / 2)) };
}

export default {
  outcomes: {
    centre: { rig: { index: 0 } },
    win: { rig: { index: 3 } },
    edge: { rig: { index: 8 } },
  },
  quirks: {
    "unknown index": { rig: { index: 0 }, edit: ({ payload }) => (payload.generatedMultiplerIndex = 42) },
  },
  init: ({ player }) => ({ id: "initData", gameData: { bets, risks, rows }, player }),
  requests: {
    SPIN(session, { betIndex, selectedRisk, selectedRowIndex }) {
      const row = session.choose(rows, selectedRowIndex, "Invalid rows");
      const { multipliers } = session.choose(row.risks, selectedRisk, "Invalid risk");
      const bet = session.stake(session.choose(bets, betIndex));
      const { index } = session.draw((rig) => deal(session.random, Number(row.id), rig));
      const multiplier = multipliers[index];
      const winAmount = money(bet * multiplier);
      session.pay(winAmount);
      const payload = { winAmount, multiplier, generatedMultiplerIndex: index, selectedRisk, selectedRowIndex };
      return { id: "ResultData", success: true, payload, player: session.player };
    },
  },
};
