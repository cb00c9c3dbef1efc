import { cellsOf } from "../../../server/rules/grid.mjs";
import { dealLines, paytableOf, playSpin, spinResult, tierOutcomes } from "../../../server/rules/lineSlot.mjs";
import { money, sum } from "../../../server/rules/money.mjs";
import { payLines } from "../../../server/rules/wins.mjs";

const lineCount = 20;
const bets = [0.05, 0.1, 0.2, 0.5, 1, 2];
const tiers = [5, 10, 15];
const ids = { wild: 10, crystal: 11, oracle: 12 };
const jackpotPays = 250;
const freeSpins = 10;
const lines = payLines(lineCount);

const symbols = [
  { name: "A", weight: 12, pays: [100, 30, 10] },
  { name: "K", weight: 13, pays: [90, 25, 8] },
  { name: "Q", weight: 14, pays: [80, 20, 6] },
  { name: "J", weight: 14, pays: [70, 20, 5] },
  { name: "Ten", weight: 15, pays: [60, 15, 5] },
  { name: "Herb", weight: 8, pays: [150, 50, 15] },
  { name: "Owl", weight: 7, pays: [200, 60, 20] },
  { name: "Key", weight: 6, pays: [250, 80, 25] },
  { name: "Gem", weight: 5, pays: [400, 120, 30] },
  { name: "Cat", weight: 4, pays: [500, 150, 40] },
  { name: "WILD", weight: 6, description: "The moon stands in for every paying symbol on a line." },
  {
    name: "FREESPIN",
    weight: 3,
    description: "3 or more crystal balls anywhere open 10 free spins; more of them during the spins add 10.",
  },
  {
    name: "JACKPOT",
    weight: 2,
    description: "The oracle on all five reels wins the jackpot: 250 times the total bet, and lights every cell.",
  },
];

function deal(random, bet, rig) {
  const { grid, wins } = dealLines(random, { symbols, lines, wild: ids.wild }, bet, rig);
  const totalBet = bet * lineCount;
  const reelsShowing = (id) => new Set(cellsOf(grid, id).map(({ col }) => col)).size;
  const round = {
    grid,
    wins,
    jackpot: reelsShowing(ids.oracle) === 5 ? money(jackpotPays * totalBet) : 0,
    spins: cellsOf(grid, ids.crystal).length >= 3 ? (rig.spins ?? freeSpins) : 0,
  };
  const win = rig.total ?? sum(wins.map((each) => each.win));
  return { ...round, win, times: win / totalBet, rig };
}

const hasOnly = (round, ...features) =>
  Object.entries({ jackpot: round.jackpot, spins: round.spins }).every(
    ([feature, value]) => Boolean(value) === features.includes(feature),
  );
const small = (round) => round.times < tiers[0];

export default {
  state: { freeSpins: 0 },
  outcomes: {
    loss: (round) => hasOnly(round) && round.win === 0,
    "one line": (round) => hasOnly(round) && round.wins.length === 1 && small(round),
    "three lines": (round) => hasOnly(round) && round.wins.length === 3 && small(round),
    ...tierOutcomes(tiers, hasOnly),
    // The oracle on every reel, and no line that pays.
    "jackpot alone": {
      rig: { show: { [ids.oracle]: 5 } },
      when: (round) => hasOnly(round, "jackpot") && round.wins.length === 0,
    },
    "free spins": {
      rig: { show: { [ids.crystal]: 3 } },
      when: (round) => hasOnly(round, "spins") && round.win === 0,
    },
    "free spins and a line": {
      rig: { show: { [ids.crystal]: 3 } },
      when: (round) => hasOnly(round, "spins") && round.wins.length === 1 && small(round),
    },
  },
  init: ({ player }) => ({ id: "initData", gameData: { lines, bets }, uiData: paytableOf(symbols), player }),
  requests: {
    SPIN(session, { betIndex }) {
      const { state } = session;
      const round = playSpin(session, { bets, lineCount, deal, paid: (dealt) => dealt.win + dealt.jackpot }, betIndex);
      const answer = spinResult(
        session,
        { ...round, win: money(round.win + round.jackpot) },
        {
          jackpot: { amount: round.jackpot },
          // The count is every spin left, those just won with the rest.
          freeSpin: { count: state.freeSpins, isFreeSpin: round.spins > 0 },
        },
      );
      return answer;
    },
  },
};
