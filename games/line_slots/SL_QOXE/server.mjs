import { asTexts, cellsOf } from "../../../server/rules/grid.mjs";
import { dealLines, paytableOf, playSpin, winsMessage } from "../../../server/rules/lineSlot.mjs";
import { money, sum } from "../../../server/rules/money.mjs";
import { payLines, scatterWin } from "../../../server/rules/wins.mjs";

const lineCount = 20;
const lines = payLines(lineCount);
const bets = [0.1, 0.2, 0.5, 1, 2];
const tiers = [10, 15, 20];
const ids = { scatter: 10 };
const scatterPays = { 3: 2, 4: 10, 5: 50 };

const symbols = [
  { name: "A", weight: 12, pays: [100, 25, 10] },
  { name: "K", weight: 13, pays: [80, 20, 8] },
  { name: "Q", weight: 14, pays: [60, 15, 6] },
  { name: "J", weight: 15, pays: [50, 12, 5] },
  { name: "10", weight: 15, pays: [40, 10, 4] },
  { name: "Fish", weight: 9, pays: [150, 40, 12] },
  { name: "Turtle", weight: 8, pays: [200, 50, 15] },
  { name: "Cap", weight: 7, pays: [250, 60, 20] },
  { name: "Coin", weight: 6, pays: [300, 80, 25] },
  { name: "Frog", weight: 5, pays: [500, 120, 40] },
  { name: "SCATTER", weight: 4, description: "3, 4 or 5 lotus flowers anywhere pay 2, 10 or 50 times the total bet." },
];

function deal(random, bet, rig) {
  const { grid, wins } = dealLines(random, { symbols, lines }, bet, rig);
  const totalBet = bet * lineCount;
  const scatter = scatterWin(grid, { symbol: ids.scatter, payouts: scatterPays, bet: totalBet }).win;
  const win = rig.times !== undefined ? money(rig.times * totalBet) : sum([...wins.map((each) => each.win), scatter]);
  return { grid, wins, scatter, spins: 0, win, times: win / totalBet, rig };
}

const plain = (round) => !round.scatter;
const small = (round) => round.times < tiers[0];

// Five caps across the middle, paying exactly so many total bets: each tier's edge and the cent below it.
const caps = [
  [0, 1, 2, 3, 4],
  [7, 7, 7, 7, 7],
  [4, 3, 2, 1, 0],
];
const paying = (times) => ({ rig: { grid: caps, times }, when: (round) => Math.abs(round.times - times) < 1e-9 });
const tierEdges = Object.fromEntries(
  ["big", "huge", "mega"].flatMap((tier, index) => [
    [`just under ${tier} win`, paying(tiers[index] - 0.01)],
    [`${tier} win`, paying(tiers[index])],
  ]),
);

export default {
  outcomes: {
    loss: (round) => round.win === 0 && cellsOf(round.grid, ids.scatter).length < 3,
    "one line": (round) => plain(round) && round.wins.length === 1 && round.wins[0].count === 3,
    "several lines": (round) => plain(round) && round.wins.length > 2 && small(round),
    ...tierEdges,
    // Three lotus flowers that pay, on no line.
    scatter: {
      rig: { show: { [ids.scatter]: 3 } },
      when: (round) => round.scatter > 0 && !round.wins.length && small(round),
    },
  },
  init: ({ player }) => ({
    id: "initData",
    gameData: { lines, bets },
    uiData: paytableOf(symbols),
    player,
  }),
  requests: {
    SPIN(session, { betIndex }) {
      const round = playSpin(session, { bets, lineCount, deal }, betIndex);
      return {
        id: "ResultData",
        success: true,
        matrix: asTexts(round.grid),
        payload: { winAmount: round.win, wins: winsMessage(round.wins) },
        scatter: { amount: round.scatter },
        player: session.player,
      };
    },
  },
};
