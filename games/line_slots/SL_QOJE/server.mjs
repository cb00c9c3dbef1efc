import { asTexts, cellsOf, range, spinReels, sprinkle } from "../../../server/rules/grid.mjs";
import { money, sum } from "../../../server/rules/money.mjs";
import { lineWins, payLines } from "../../../server/rules/wins.mjs";

const lineCount = 15;
const bets = [0.05, 0.1, 0.2, 0.5, 1, 2];
const tiers = [5, 10, 15];
const ids = { goldBar: 7, diamond: 8, key: 9 };
const freeSpins = 10;
const lines = payLines(lineCount);

/** The reels' symbols by id: seven that pay, the doubling gold bar, the diamond and the key. */
const reelSymbols = [
  { name: "Purse", weight: 16, pays: [40, 12, 4] },
  { name: "Watch", weight: 15, pays: [50, 15, 5] },
  { name: "Lipstick", weight: 14, pays: [60, 18, 6] },
  { name: "Ring", weight: 11, pays: [80, 25, 8] },
  { name: "Crown", weight: 9, pays: [120, 35, 10] },
  { name: "Trophy", weight: 7, pays: [160, 50, 15] },
  { name: "Mask", weight: 5, pays: [250, 80, 25] },
  { name: "Scatter", weight: 4 },
  { name: "Diamond", weight: 3 },
  { name: "FreeSpin", weight: 2.5 },
];

/** From a count of diamonds collected in the run, the multiplier of its wins. */
const diamondSteps = [
  { from: 10, text: "10 +", multiplier: 10 },
  { from: 7, text: "7 - 9", multiplier: 8 },
  { from: 5, text: "5 - 6", multiplier: 5 },
  { from: 3, text: "3 - 4", multiplier: 3 },
  { from: 1, text: "1 - 2", multiplier: 2 },
  { from: 0, text: "0", multiplier: 1 },
];
const multiplierOf = (diamonds) => diamondSteps.find(({ from }) => diamonds >= from).multiplier;
const diamondTable = [
  "DIAMONDS\tMULTIPLIER",
  ...diamondSteps
    .filter(({ from }) => from > 0)
    .reverse()
    .map(({ text, multiplier }) => `${text}\tx${multiplier}`),
].join("\n");

/** The paytable in the server's order: the paying seven, then the diamond, whose text is the table, then the rest. */
const paytable = [
  ...reelSymbols.slice(0, ids.goldBar).map(({ name, pays }) => ({ name, multiplier: pays, description: "" })),
  { name: "Diamond", multiplier: [0, 0, 0], description: diamondTable },
  {
    name: "Scatter",
    multiplier: [0, 0, 0],
    description: "The gold bar stands in for every paying symbol, and a line that it completes pays double.",
  },
  {
    name: "FreeSpin",
    multiplier: [0, 0, 0],
    description: `3 or more keys anywhere open ${freeSpins} free spins. Each diamond cracked during them raises the multiplier.`,
  },
].map((symbol, id) => ({ id, ...symbol }));

const pays = Object.fromEntries(
  reelSymbols.flatMap(({ pays: list }, id) => (list ? [[id, { 5: list[0], 4: list[1], 3: list[2] }]] : [])),
);

/**
 * A round at the line bet, under the run's multiplier. The rig: `grid`; `show`, how many reels must show each id;
 * `heavy`, a symbol drawn eight times as often; `bars`, a factor on the gold bar's weight; `spins`, the count that a
 * trigger awards.
 */
function deal(random, bet, multiplier, rig) {
  const weights = reelSymbols.map(({ weight }, id) => {
    if (id === ids.goldBar) return weight * (rig.bars ?? 1);
    return id === rig.heavy ? weight * 8 : weight;
  });
  const grid = rig.grid ?? spinReels(random, { rows: 3, cols: 5, weights, oncePerReel: [ids.key] });
  for (const [id, count] of Object.entries(rig.show ?? {})) sprinkle(random, grid, Number(id), count);
  const wins = lineWins(grid, { lines, pays, wilds: [ids.goldBar], bet }).map(({ line, count, cells, win }) => {
    const usedScatter = cells.some(({ row, col }) => grid[row][col] === ids.goldBar);
    return { line, positions: range(count), amount: money(win * (usedScatter ? 2 : 1) * multiplier), usedScatter };
  });
  const win = sum(wins, (each) => each.amount);
  const keys = cellsOf(grid, ids.key).length;
  return {
    grid,
    wins,
    win,
    diamonds: cellsOf(grid, ids.diamond).length,
    triggered: keys >= 3,
    spins: keys >= 3 ? (rig.spins ?? freeSpins) : 0,
    times: win / (bet * lineCount),
  };
}

const doubled = (round) => round.wins.some((each) => each.usedScatter);
const plain = (round) => !round.triggered && !doubled(round);
const tier = (low, high) => ({
  rig: { heavy: 6, bars: 0 },
  when: (round) => plain(round) && round.times >= low && round.times < high,
});

export default {
  state: { freeSpinsLeft: 0, freeSpinBet: 0, diamonds: 0, runWin: 0 },
  outcomes: {
    loss: (round) => !round.triggered && round.win === 0,
    "one line": (round) => plain(round) && round.wins.length === 1,
    "several lines": (round) => plain(round) && round.wins.length > 2 && round.times < tiers[0],
    "just under big win": tier(tiers[0] * 0.8, tiers[0]),
    "big win": tier(tiers[0], tiers[1]),
    "huge win": tier(tiers[1], tiers[2]),
    "mega win": tier(tiers[2], Infinity),
    // A line that the gold bar completes pays double, and the round shows those lines' sum.
    "scatter win": { rig: { bars: 6 }, when: (round) => !round.triggered && doubled(round) },
    "free spins": { rig: { show: { [ids.key]: 3 } }, when: (round) => round.win === 0 },
    // During free spins, each diamond raises the multiplier; in the base game they count for nothing.
    diamonds: { rig: { show: { [ids.diamond]: 2 } }, when: (round) => !round.triggered },
    "no diamonds": (round) => !round.triggered && round.diamonds === 0,
  },
  init: ({ player }) => ({
    id: "initData",
    gameData: { lines, bets },
    uiData: { paylines: { symbols: paytable } },
    player,
  }),
  requests: {
    SPIN(session, { betIndex }) {
      const { state } = session;
      const isFree = state.freeSpinsLeft > 0;
      // A run is dealt at the bet of the spin that started it.
      const bet = isFree ? state.freeSpinBet : session.choose(bets, betIndex);
      state.freeSpinBet = bet;
      session.stake(isFree ? 0 : money(bet * lineCount));
      const round = session.draw((rig) => deal(session.random, bet, isFree ? multiplierOf(state.diamonds) : 1, rig));
      session.pay(round.win);
      if (isFree) {
        state.freeSpinsLeft -= 1;
        state.diamonds += round.diamonds;
        state.runWin = money(state.runWin + round.win);
      }
      // A trigger, in the base game or during a run, starts a run of its own count.
      if (round.triggered) {
        if (!isFree) Object.assign(state, { diamonds: 0, runWin: 0 });
        state.freeSpinsLeft = round.spins;
      }
      const running = isFree || round.triggered;
      return {
        id: "ResultData",
        success: true,
        matrix: asTexts(round.grid),
        payload: { winAmount: round.win, wins: round.wins },
        freeSpinCount: round.spins,
        diamondCount: running ? state.diamonds : 0,
        diamondMultiplier: running ? multiplierOf(state.diamonds) : 1,
        isFreeSpinTriggered: round.triggered,
        freeSpinAccBalance: running ? state.runWin : 0,
        player: session.player,
      };
    },
  },
};
