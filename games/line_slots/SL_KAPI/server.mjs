import { cellsOf } from "../../../server/rules/grid.mjs";
import { dealLines, paytableOf, playSpin, spinResult, tierOutcomes } from "../../../server/rules/lineSlot.mjs";
import { money } from "../../../server/rules/money.mjs";
import { payLines } from "../../../server/rules/wins.mjs";

const lineCount = 9;
const bets = [0.1, 0.2, 0.5, 1, 2];
const tiers = [5, 10, 15];
const ids = { drum: 8, wild: 9 };
const freeSpins = 10;
const lines = payLines(lineCount);

const symbols = [
  { name: "Ten", weight: 15, pays: [40, 12, 4] },
  { name: "J", weight: 14, pays: [50, 15, 5] },
  { name: "Q", weight: 13, pays: [60, 18, 6] },
  { name: "K", weight: 12, pays: [80, 24, 8] },
  { name: "A", weight: 11, pays: [100, 30, 10] },
  { name: "Lantern", weight: 8, pays: [200, 60, 20] },
  { name: "Fan", weight: 7, pays: [300, 80, 25] },
  { name: "Koi", weight: 6, pays: [500, 120, 40] },
  {
    name: "FREESPIN",
    weight: 3.5,
    description: "3 or more drums anywhere award 10 free spins; in free spins they fill the count back up to 10.",
  },
  { name: "WILD", weight: 5, description: "The dragon stands in for every paying symbol." },
];

const drumReels = (grid) => [...new Set(cellsOf(grid, ids.drum).map(({ col }) => col))].sort();

function deal(random, bet, rig) {
  const { grid, wins } = dealLines(random, { symbols, lines, wild: ids.wild }, bet, rig);
  const drums = cellsOf(grid, ids.drum).length;
  const win = rig.total ?? money(wins.reduce((total, each) => total + each.win, 0));
  return { grid, wins, win, spins: drums >= 3 ? (rig.spins ?? freeSpins) : 0, times: win / (bet * lineCount) };
}

const plain = (round) => round.spins === 0 && drumReels(round.grid).length === 0;
const small = (round) => round.times < tiers[0];
/** One drum, on that reel (from 0), and nothing else of note. */
const drumOn = (reel) => ({
  rig: { show: { [ids.drum]: 1 } },
  when: (round) => round.spins === 0 && drumReels(round.grid).join() === String(reel) && small(round),
});

export default {
  initEvent: "message",
  resultEvent: "message",
  state: { freeSpins: 0, runWin: 0 },
  outcomes: {
    loss: (round) => plain(round) && round.win === 0,
    "one line": (round) => plain(round) && round.wins.length === 1 && small(round),
    "three lines": (round) => plain(round) && round.wins.length === 3 && small(round),
    ...tierOutcomes(tiers, plain),
    ...Object.fromEntries([0, 1, 2, 3, 4].map((reel) => [`drum on reel ${reel + 1}`, drumOn(reel)])),
    "free spins": { rig: { show: { [ids.drum]: 3 } }, when: (round) => round.spins > 0 && round.win === 0 },
    "free spins with a win": { rig: { show: { [ids.drum]: 3 } }, when: (round) => round.spins > 0 && round.win > 0 },
    // The win is in the amount alone.
    "win without lines": {
      when: (round) => plain(round) && round.wins.length === 1 && small(round),
      edit: (answer) => (answer.payload.wins = []),
    },
    // The player's current win holds over a spin that won nothing.
    "current win without a win": {
      when: (round) => plain(round) && round.win === 0,
      edit: (answer) => (answer.player.currentWining = 1),
    },
  },
  init: ({ player }) => ({ id: "initData", gameData: { lines, bets }, uiData: paytableOf(symbols), player }),
  requests: {
    SPIN(session, { betIndex }) {
      const { state } = session;
      const inRun = state.freeSpins > 0;
      const round = playSpin(session, { bets, lineCount, deal }, betIndex);
      // Drums set the spins the player has to the award, in a run as well.
      if (round.spins > 0) state.freeSpins = round.spins;
      // A run's win so far, or the spin's own.
      state.runWin = money((inRun ? state.runWin : 0) + round.win);
      const answer = spinResult(session, round, {
        freeSpin: { count: state.freeSpins, isFreeSpin: round.spins > 0 },
      });
      answer.player = { ...answer.player, haveWon: round.win, currentWining: state.runWin };
      if (state.freeSpins === 0 && !round.spins) state.runWin = 0;
      return answer;
    },
  },
};
