import { asTexts, cellsOf, range } from "../../../server/rules/grid.mjs";
import { dealLines, paytableOf, tierOutcomes } from "../../../server/rules/lineSlot.mjs";
import { money, sum } from "../../../server/rules/money.mjs";
import { payLines } from "../../../server/rules/wins.mjs";

// Every spin stakes 25 lines; the outcomes' sizes, the tiers' among them, are measured against that total bet.
const lineCount = 25;
const bets = [0.1, 0.2, 0.5, 1, 2];
const tiers = [5, 10, 10];
const ids = { joker: 8, wild: 9, orvel: 10 };
const freeSpins = 10;
const orvelSpins = 8;
const lines = payLines(lineCount);

const symbols = [
  { name: "Medallion", weight: 13, pays: [60, 20, 5] },
  { name: "K", weight: 15, pays: [40, 12, 4] },
  { name: "Q", weight: 15, pays: [40, 12, 4] },
  { name: "J", weight: 16, pays: [30, 10, 3] },
  { name: "Candidate", weight: 7, pays: [300, 80, 20] },
  { name: "Flag", weight: 9, pays: [200, 50, 15] },
  { name: "Plane", weight: 10, pays: [150, 40, 10] },
  { name: "Newspaper", weight: 11, pays: [100, 30, 8] },
  { name: "FREESPIN", weight: 3, description: "3 or more jokers anywhere award 10 free spins, and add 10 in them." },
  { name: "WILD", weight: 5, description: "The ballot box stands in for every paying symbol." },
  {
    name: "ORVELFREESPIN",
    weight: 2.5,
    description: "3 or more ORVEL megaphones during free spins restart the run with 8 more spins.",
  },
];

function deal(random, bet, rig) {
  const { grid, wins } = dealLines(random, { symbols, lines, wild: ids.wild }, bet, rig);
  const shown = (id) => cellsOf(grid, id).length;
  const win = rig.total ?? sum(wins.map((each) => each.win));
  return { grid, wins, win, jokers: shown(ids.joker), orvels: shown(ids.orvel), times: win / (bet * lineCount), rig };
}

const plain = (round) => round.jokers < 3 && round.orvels < 3;
/** `then: [id, n]` deals three of that id on the run's n-th spin. */
const shows = (id, count, when = () => true, rig = {}) => ({
  rig: { show: { [id]: count }, ...rig },
  when: (round) => round.win === 0 && when(round),
});

export default {
  state: { freeSpins: 0, freeSpinBet: 0 },
  outcomes: {
    loss: (round) => plain(round) && round.win === 0,
    "one line": (round) => plain(round) && round.wins.length === 1 && round.wins[0].count === 3,
    "several lines": (round) => plain(round) && round.wins.length > 2 && round.times < tiers[0],
    ...Object.fromEntries(
      Object.entries(tierOutcomes(tiers, plain)).filter(
        ([name]) => !name.includes("huge") && name !== "just under mega win",
      ),
    ),
    "win without lines": {
      when: (round) => plain(round) && round.wins.length === 1 && round.times < tiers[0],
      edit: (answer) => (answer.payload.wins = []),
    },
    "free spins": shows(ids.joker, 3, (round) => round.orvels < 3),
    // Three megaphones award ORVEL spins in a run; outside one they only light up.
    "orvel spins": shows(ids.orvel, 3, (round) => round.jokers < 3),
    // A run of 4 whose second spin wins more free spins, or ORVEL spins.
    "free spins retriggered": shows(ids.joker, 3, (round) => round.orvels < 3, { spins: 4, then: [ids.joker, 2] }),
    "orvel spins in a run": shows(ids.joker, 3, (round) => round.orvels < 3, { spins: 4, then: [ids.orvel, 2] }),
  },
  init: ({ player }) => ({ id: "initData", gameData: { lines, bets }, uiData: paytableOf(symbols), player }),
  requests: {
    SPIN(session, { betIndex }) {
      const { state } = session;
      const inRun = state.freeSpins > 0;
      // A run is dealt at the bet of the spin that won it.
      const bet = inRun ? state.freeSpinBet : session.choose(bets, betIndex);
      state.freeSpinBet = bet;
      session.stake(inRun ? 0 : money(bet * lineCount));
      const planned = inRun && state.planned && --state.planned.after === 0 ? state.planned : null;
      // The planned spin of a run is dealt as it was asked for, without using up a forced outcome.
      const round = planned
        ? deal(session.random, bet, { show: { [planned.id]: 3 }, spins: 3 })
        : session.draw((rig) => deal(session.random, bet, rig));
      if (planned) state.planned = null;
      if (round.rig.then) state.planned = { id: round.rig.then[0], after: round.rig.then[1] };
      if (inRun) state.freeSpins -= 1;
      const isFreeSpin = round.jokers >= 3;
      const isOrvelSpin = round.orvels >= 3;
      if (isFreeSpin) state.freeSpins += round.rig.spins ?? freeSpins;
      else if (isOrvelSpin && inRun) state.freeSpins += round.rig.spins ?? orvelSpins;
      session.pay(money(round.win));
      return {
        id: "ResultData",
        success: true,
        matrix: asTexts(round.grid),
        payload: {
          winAmount: round.win,
          wins: round.wins.map(({ line, count, win }) => ({ lineIndex: line, positions: range(count), payout: win })),
        },
        features: { freeSpin: { isFreeSpin, count: state.freeSpins, isOrvelSpin } },
        player: session.player,
      };
    },
  },
};
