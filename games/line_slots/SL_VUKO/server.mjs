import { dealLines, paytableOf, playSpin, spinResult, tierOutcomes } from "../../../server/rules/lineSlot.mjs";
import { sum } from "../../../server/rules/money.mjs";
import { payLines, scatterWin } from "../../../server/rules/wins.mjs";

const lineCount = 20;
const bets = [0.1, 0.25, 0.5, 1, 2.5];
const tiers = [5, 10, 15];
const ids = { wild: 9, scatter: 10 };
const scatterPays = { 3: 3, 4: 10, 5: 40 };
const lines = payLines(lineCount);

const symbols = [
  { name: "PickAxe", weight: 5, pays: [500, 150, 40] },
  { name: "Lantern", weight: 6, pays: [400, 120, 30] },
  { name: "Gold", weight: 7, pays: [300, 90, 25] },
  { name: "MineCart", weight: 8, pays: [200, 60, 20] },
  { name: "Ten", weight: 15, pays: [60, 20, 5] },
  { name: "J", weight: 14, pays: [70, 20, 5] },
  { name: "Q", weight: 13, pays: [80, 25, 8] },
  { name: "K", weight: 12, pays: [100, 30, 10] },
  { name: "A", weight: 11, pays: [120, 40, 12] },
  { name: "WILD", weight: 6, description: "The blasting charge stands in for every paying symbol." },
  { name: "SCATTER", weight: 4, description: "3, 4 or 5 gems anywhere pay 3, 10 or 40 times the total bet." },
];

function deal(random, bet, rig) {
  const { grid, wins } = dealLines(random, { symbols, lines, wild: ids.wild }, bet, rig);
  const totalBet = bet * lineCount;
  const scatter = scatterWin(grid, { symbol: ids.scatter, payouts: scatterPays, bet: totalBet }).win;
  const win = rig.total ?? sum([...wins.map((each) => each.win), scatter]);
  return { grid, wins, scatter, spins: 0, win, times: win / totalBet };
}

const plain = (round) => !round.scatter;
const small = (round) => round.times < tiers[0];

export default {
  state: { freeSpins: 0 },
  outcomes: {
    loss: (round) => plain(round) && round.win === 0,
    "one line": (round) => plain(round) && round.wins.length === 1 && round.wins[0].count === 3,
    "several lines": (round) => plain(round) && round.wins.length > 2 && small(round),
    ...tierOutcomes(tiers, plain),
    // The gems pay on their own, or beside lines.
    scatter: { rig: { show: { [ids.scatter]: 3 } }, when: (round) => round.scatter > 0 && !round.wins.length },
    "scatter with lines": {
      rig: { show: { [ids.scatter]: 3 } },
      when: (round) => round.scatter > 0 && round.wins.length > 0,
    },
  },
  init: ({ player }) => ({ id: "initData", gameData: { lines, bets }, uiData: paytableOf(symbols), player }),
  requests: {
    SPIN(session, { betIndex }) {
      const round = playSpin(session, { bets, lineCount, deal }, betIndex);
      return spinResult(session, round, {
        scatter: { amount: round.scatter },
      });
    },
  },
};
