import { cellsOf } from "../../../server/rules/grid.mjs";
import { dealLines, paytableOf, playSpin, spinResult, tierOutcomes } from "../../../server/rules/lineSlot.mjs";
import { money, sum } from "../../../server/rules/money.mjs";
import { payLines, scatterWin } from "../../../server/rules/wins.mjs";

const lineCount = 20;
const bets = [0.05, 0.1, 0.25, 0.5, 1];
const tiers = [10, 15, 20];
const ids = { wild: 10, scatter: 11, jackpot: 12, freeSpin: 13 };
const scatterPays = { 3: 2, 4: 10, 5: 50 };
const jackpotPays = 300;
const freeSpins = 8;
const lines = payLines(lineCount);

const symbols = [
  { name: "A", weight: 12, pays: [120, 40, 12] },
  { name: "K", weight: 13, pays: [100, 30, 10] },
  { name: "J", weight: 14, pays: [80, 25, 8] },
  { name: "Q", weight: 14, pays: [90, 25, 8] },
  { name: "Ten", weight: 15, pays: [70, 20, 5] },
  { name: "Wick", weight: 8, pays: [200, 60, 15] },
  { name: "Shen", weight: 7, pays: [250, 75, 20] },
  { name: "Eye", weight: 6, pays: [300, 100, 25] },
  { name: "Ankh", weight: 5, pays: [400, 125, 30] },
  { name: "Lotus", weight: 4, pays: [600, 150, 40] },
  { name: "WILD", weight: 6, description: "The sun stands in for every paying symbol." },
  { name: "SCATTER", weight: 4, description: "3, 4 or 5 scrolls anywhere pay 2, 10 or 50 times the total bet." },
  {
    name: "JACKPOT",
    weight: 2.5,
    description: "The barque on all five reels wins the jackpot: 300 times the total bet.",
  },
  { name: "FREESPIN", weight: 3, description: "3 or more sparks light 8 free spins, and light more during them." },
];

function deal(random, bet, rig) {
  const { grid, wins } = dealLines(random, { symbols, lines, wild: ids.wild }, bet, rig);
  const totalBet = bet * lineCount;
  const shown = (id) => cellsOf(grid, id).length;
  const round = {
    grid,
    wins,
    scatter: scatterWin(grid, { symbol: ids.scatter, payouts: scatterPays, bet: totalBet }).win,
    jackpot: new Set(cellsOf(grid, ids.jackpot).map(({ col }) => col)).size === 5 ? money(jackpotPays * totalBet) : 0,
    spins: shown(ids.freeSpin) >= 3 ? (rig.spins ?? freeSpins) : 0,
  };
  const win = rig.total ?? sum([...wins.map((each) => each.win), round.scatter]);
  return { ...round, win, times: win / totalBet, rig };
}

const hasOnly = (round, ...features) =>
  Object.entries({ scatter: round.scatter, jackpot: round.jackpot, spins: round.spins }).every(
    ([feature, value]) => Boolean(value) === features.includes(feature),
  );
const small = (round) => round.times < tiers[0];
const showing = (show, features, when = small, rig = {}) => ({
  rig: { show, ...rig },
  when: (round) => hasOnly(round, ...features) && when(round),
});

export default {
  state: { freeSpins: 0 },
  outcomes: {
    loss: (round) => hasOnly(round) && round.win === 0,
    "one line": (round) => hasOnly(round) && round.wins.length === 1 && round.wins[0].count === 3,
    "several lines": (round) => hasOnly(round) && round.wins.length > 2 && small(round),
    ...tierOutcomes(tiers, hasOnly),
    // The scrolls pay on their own, under the big-win line.
    scatter: showing({ [ids.scatter]: 3 }, ["scatter"], (round) => !round.wins.length && small(round)),
    jackpot: showing({ [ids.jackpot]: 5 }, ["jackpot"], (round) => round.win > 0 && small(round)),
    "jackpot with tier": showing({ [ids.jackpot]: 5 }, ["jackpot"], (round) => !small(round), { wilds: 8 }),
    "free spins": showing({ [ids.freeSpin]: 3 }, ["spins"], (round) => round.win === 0),
    // The win is in the amount alone.
    "win without lines": {
      when: (round) => hasOnly(round) && round.wins.length === 1 && small(round),
      edit: (answer) => (answer.payload.wins = []),
    },
  },
  init: ({ player }) => ({ id: "initData", gameData: { lines, bets }, uiData: paytableOf(symbols), player }),
  requests: {
    SPIN(session, { betIndex }) {
      const { state } = session;
      const paid = (round) => round.win + round.jackpot;
      const round = playSpin(session, { bets, lineCount, deal, paid }, betIndex);
      return spinResult(session, round, {
        jackpot: { isTriggered: round.jackpot > 0, amount: round.jackpot },
        scatter: { amount: round.scatter },
        freeSpin: { count: state.freeSpins, isFreeSpin: round.spins > 0 },
      });
    },
  },
};
