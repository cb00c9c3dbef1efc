import { asTexts, range } from "../../../server/rules/grid.mjs";
import { money, sum } from "../../../server/rules/money.mjs";

// Six reels of four rows that pay on ways from the left; the bet is the whole stake. Golden buffalo anywhere start
// free spins, in which every canyon wild multiplies the wins that it joins.
const bets = [0.1, 0.2, 0.5, 1, 2, 5];
const rows = 4;
const reels = 6;
const ids = { wild: 11, scatter: 12 };
const counts = [25, 15, 10, 8];
const countsDuringFreeSpin = [10, 8, 6, 5];
const multipliers = [2, 3, 5];

const paying = [
  { name: "A", weight: 12, pays: [2, 1, 0.4, 0] },
  { name: "K", weight: 12, pays: [2, 1, 0.4, 0] },
  { name: "Q", weight: 13, pays: [1.5, 0.8, 0.3, 0] },
  { name: "J", weight: 13, pays: [1.5, 0.8, 0.3, 0] },
  { name: "10", weight: 14, pays: [1, 0.5, 0.2, 0] },
  { name: "9", weight: 14, pays: [1, 0.5, 0.2, 0] },
  { name: "Puma", weight: 7, pays: [4, 2, 0.8, 0.2] },
  { name: "Eagle", weight: 7, pays: [4, 2, 0.8, 0.2] },
  { name: "Bear", weight: 6, pays: [6, 3, 1, 0.3] },
  { name: "Wolf", weight: 6, pays: [6, 3, 1, 0.3] },
  { name: "Buffalo", weight: 4, pays: [10, 5, 2, 0.5] },
];
const symbols = [
  ...paying.map(({ name, pays }, id) => ({ id, name, multiplier: pays })),
  { id: ids.wild, name: "WILD", multiplier: [0, 0, 0, 0] },
  { id: ids.scatter, name: "FREESPIN", multiplier: [5, 4, 3, 2] },
];

/** A board, a few wilds and golden buffalo; `scatters` places that many, `favoured` fills reels with one symbol. */
function board(random, rig) {
  const weights = [...paying.map(({ weight }) => weight), 3, rig.isFree ? 0 : 1];
  const grid = range(rows).map(() => range(reels).map(() => random.weighted(weights)));
  for (const row of grid) for (let reel = 0; reel < reels; reel++) if (row[reel] === ids.scatter) row[reel] = 0;
  if (rig.favoured !== undefined)
    for (let reel = 0; reel < rig.favouredReels; reel++) grid[random.int(0, rows - 1)][reel] = rig.favoured;
  if (rig.second !== undefined)
    for (let reel = 0; reel < 3; reel++) grid[(random.int(0, rows - 1) + 1) % rows][reel] = rig.second;
  const scatters = rig.scatters ?? (random.chance(0.03) ? 3 : 0);
  const spots = random.sample(range(reels), scatters);
  for (const reel of spots) grid[random.int(0, rows - 1)][reel] = ids.scatter;
  return grid;
}

function ways(grid, bet, wilds) {
  const wins = [];
  for (let id = 0; id < paying.length; id++) {
    const columns = [];
    for (let reel = 0; reel < reels; reel++) {
      const cells = range(rows).filter((row) => grid[row][reel] === id || grid[row][reel] === ids.wild);
      if (cells.length === 0) break;
      columns.push(cells.map((row) => [row, reel]));
    }
    const pay = paying[id].pays[Math.max(0, 5 - columns.length)];
    if (
      columns.length < 2 ||
      !pay ||
      columns.every((cells) => cells.every(([row, reel]) => grid[row][reel] === ids.wild))
    )
      continue;
    const positions = columns.flat();
    const factor = positions.reduce((all, [row, reel]) => all * (wilds.get(`${row},${reel}`) ?? 1), 1);
    const count = columns.reduce((all, cells) => all * cells.length, 1);
    wins.push({ payout: money(bet * pay * count * factor), positions });
  }
  return wins;
}

function deal(random, bet, rig) {
  const grid = board(random, rig);
  const wilds = new Map();
  if (rig.isFree)
    for (let row = 0; row < rows; row++)
      for (let reel = 0; reel < reels; reel++)
        if (grid[row][reel] === ids.wild) wilds.set(`${row},${reel}`, random.pick(multipliers));
  const wins = ways(grid, bet, wilds);
  const scatters = grid.flat().filter((id) => id === ids.scatter).length;
  const win = sum(wins, ({ payout }) => payout);
  return { grid, wins, win, scatters, wilds, times: win / bet };
}

export default {
  state: { freeSpins: 0, freeSpinBet: 0 },
  outcomes: {
    loss: (round) => round.win === 0 && round.scatters < 3,
    "two ways": {
      rig: { favoured: 0, favouredReels: 3, second: 4, scatters: 0 },
      when: (round) => round.wins.length === 2 && round.times < 10,
    },
    "big win": {
      rig: { favoured: 10, favouredReels: 6, scatters: 0 },
      when: (round) => round.times >= 10 && round.scatters < 3,
    },
    "free spins": { rig: { scatters: 3 }, when: (round) => round.scatters >= 3 },
  },
  init: ({ player }) => ({
    id: "initData",
    gameData: { lines: [], bets, totalLines: 0 },
    features: {
      freeSpin: {
        enabled: true,
        enabledDuringFreeSpin: true,
        minMatch: 3,
        counts,
        minMatchDuringFreeSpin: 3,
        countsDuringFreeSpin,
      },
      wildMultiplier: multipliers,
      wildMultiplierProb: [0.5, 0.3, 0.2],
    },
    uiData: { paylines: { symbols } },
    player,
  }),
  requests: {
    SPIN(session, { betIndex }) {
      const { state, random } = session;
      const isFree = state.freeSpins > 0;
      // Free spins are dealt at the bet of the spin that won them.
      const bet = isFree ? state.freeSpinBet : session.choose(bets, Math.round(betIndex));
      state.freeSpinBet = bet;
      session.stake(isFree ? 0 : bet);
      const round = session.draw((rig) => deal(random, bet, { ...rig, isFree }));
      if (isFree) state.freeSpins -= 1;
      const triggered = round.scatters >= 3;
      if (triggered) state.freeSpins += (isFree ? countsDuringFreeSpin : counts)[Math.max(0, 6 - round.scatters)];
      session.pay(round.win);
      return {
        id: "ResultData",
        success: true,
        matrix: asTexts(round.grid),
        payload: {
          winAmount: round.win,
          winningCombinations: round.wins,
          scatterCount: round.scatters,
          activeLines: 0,
        },
        features: {
          freeSpin: {
            wildMultiplier: [...round.wilds].map(([at, multiplier]) => ({
              multiplier,
              position: at.split(",").map(Number),
            })),
            isTriggered: triggered,
            freeSpinCount: state.freeSpins,
          },
        },
        player: session.player,
      };
    },
  },
};
