import { cellsOf, range } from "../../../server/rules/grid.mjs";
import { dealLines, paytableOf, playSpin, spinResult, tierOutcomes } from "../../../server/rules/lineSlot.mjs";
import { money, sum } from "../../../server/rules/money.mjs";
import { payLines } from "../../../server/rules/wins.mjs";

const rows = 4;
const lineCount = 20;
const bets = [0.1, 0.2, 0.5, 1, 2];
const tiers = [10, 15, 20];
const ids = { wild: 9, jackpot: 10, freeSpin: 11 };
const jackpotPays = 200;
const freeSpins = 10;
const lines = payLines(lineCount, { rows });

const symbols = [
  { name: "Bolt", weight: 15, pays: [40, 12, 4] },
  { name: "Wrench", weight: 14, pays: [50, 15, 5] },
  { name: "Chain", weight: 13, pays: [60, 18, 6] },
  { name: "Pick", weight: 12, pays: [80, 24, 8] },
  { name: "Axe", weight: 10, pays: [100, 30, 10] },
  { name: "Hammer", weight: 8, pays: [150, 40, 12] },
  { name: "Shield", weight: 7, pays: [200, 50, 15] },
  { name: "Ruby", weight: 5, pays: [300, 80, 20] },
  { name: "Helm", weight: 4, pays: [500, 120, 30] },
  { name: "WILD", weight: 6, description: "The crossed blades stand in for every paying symbol." },
  { name: "JACKPOT", weight: 2.5, description: "A crown on every reel strikes the jackpot: 200 times the total bet." },
  { name: "FREESPIN", weight: 3, description: "3 or more flames light 10 free spins, also during free spins." },
];

function deal(random, bet, rig) {
  const { grid, wins } = dealLines(random, { symbols, lines, wild: ids.wild, rows }, bet, rig);
  const totalBet = bet * lineCount;
  const shown = (id) => new Set(cellsOf(grid, id).map(({ col }) => col)).size;
  const jackpot = shown(ids.jackpot) === 5 ? money(jackpotPays * totalBet) : 0;
  const spins = cellsOf(grid, ids.freeSpin).length >= 3 ? (rig.spins ?? freeSpins) : 0;
  const win = rig.total ?? sum(wins.map((each) => each.win));
  return { grid, wins, jackpot, spins, win, times: win / totalBet, rig };
}

const hasOnly = (round, ...features) =>
  Object.entries({ jackpot: round.jackpot, spins: round.spins }).every(
    ([feature, value]) => Boolean(value) === features.includes(feature),
  );
const small = (round) => round.times < tiers[0];

export default {
  initEvent: "message",
  state: { freeSpins: 0 },
  outcomes: {
    loss: (round) => hasOnly(round) && round.win === 0,
    "one line": (round) => hasOnly(round) && round.wins.length === 1 && round.wins[0].count === 3,
    "several lines": (round) => hasOnly(round) && round.wins.length > 2 && small(round),
    ...tierOutcomes(tiers, hasOnly),
    jackpot: { rig: { show: { [ids.jackpot]: 5 } }, when: (round) => hasOnly(round, "jackpot") && small(round) },
    // The crowns' amount keeps the tiers away, however large the line win.
    "jackpot with tier": {
      rig: { show: { [ids.jackpot]: 5 }, wilds: 8 },
      when: (round) => hasOnly(round, "jackpot") && !small(round),
    },
    "free spins": {
      rig: { show: { [ids.freeSpin]: 3 } },
      when: (round) => hasOnly(round, "spins") && round.win === 0,
    },
    // The win is in the amount alone.
    "win without lines": {
      when: (round) => hasOnly(round) && round.wins.length === 1 && small(round),
      edit: (answer) => (answer.payload.wins = []),
    },
  },
  init: ({ player }) => ({
    id: "initData",
    gameData: { lines, bets, LinesCount: range(lineCount, 1) },
    uiData: paytableOf(symbols),
    player,
  }),
  requests: {
    SPIN(session, { betIndex }) {
      const { state } = session;
      const paid = (round) => round.win + round.jackpot;
      const round = playSpin(session, { bets, lineCount, deal, paid }, betIndex);
      // The spin's total win holds its jackpot.
      const total = { ...round, win: money(paid(round)) };
      return spinResult(session, total, {
        jackpot: { isTriggered: round.jackpot > 0, amount: round.jackpot },
        freeSpin: { count: state.freeSpins, isFreeSpin: round.spins > 0 },
      });
    },
  },
};
