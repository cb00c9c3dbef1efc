import { Refusal } from "../../../server/rules/index.mjs";
import { asTexts, place, range } from "../../../server/rules/grid.mjs";
import { paytableOf, takeFreeSpinOption, winsMessage } from "../../../server/rules/lineSlot.mjs";
import { money, sum } from "../../../server/rules/money.mjs";
import { lineWins, payLines } from "../../../server/rules/wins.mjs";

// Fifty lines over five reels of four rows; the total bet is the line bet times fifty.
const bets = [0.02, 0.05, 0.1, 0.2, 0.5, 1];
const lineCount = 50;
const rows = 4;
const lines = payLines(lineCount, { rows });
const ids = { sun: 11, scroll: 12 };
// A sun carries 50 to 5000 line bets, or a jackpot.
const jackpotMultipliers = [1000, 2500, 5000, 25000];
const sunValues = [50, 75, 100, 150, 250, 500, 1000, 5000];
const freespinOptions = [
  { count: 20, multiplier: [1, 2, 3] },
  { count: 15, multiplier: [2, 3, 5] },
  { count: 10, multiplier: [2, 3, 5] },
  { count: 8, multiplier: [3, 5, 8] },
  { count: 5, multiplier: [5, 8, 10] },
];
const awarded = 10;
// Four suns or more light the Ember Chain on four rows; more suns open more of its eight.
const bonusTrigger = [
  { count: [4, 7], rows: 4 },
  { count: [8, 11], rows: 5 },
  { count: [12, 15], rows: 6 },
  { count: [16, 19], rows: 7 },
  { count: [20, 40], rows: 8 },
];
// Three scrolls on the middle reels pay twice the total bet.
const scrollReels = [1, 2, 3];
const scrollPays = 2;
const gridRows = 8;
const respins = 3;

// The ranks pay in two groups, and the two kettles alike.
const symbols = [
  ...["A", "K", "Q", "J"].map((name) => ({ name, weight: 12, pays: [50, 15, 5] })),
  ...["10", "9"].map((name) => ({ name, weight: 15, pays: [20, 6, 2] })),
  { name: "Dumplings", weight: 8, pays: [80, 25, 8] },
  { name: "Fortune Cake", weight: 7, pays: [100, 30, 10] },
  { name: "Kettle", weight: 6, pays: [150, 40, 12] },
  { name: "Kettle", weight: 6, pays: [150, 40, 12] },
  { name: "Lantern", weight: 4, pays: [300, 80, 20] },
  { name: "SUN", description: "Four or more suns light the Ember Chain: each sun locks with its prize or a jackpot." },
  { name: "FREESPIN", description: "Three scrolls on reels 2, 3 and 4 pay 2x the total bet and award free spins." },
];

const rowsFor = (suns) => bonusTrigger.find(({ count: [lo, hi] }) => lo <= suns && suns <= hi)?.rows ?? 4;
const sunValue = (random, bet) =>
  random.next() < 0.06 ? money(bet * random.pick(jackpotMultipliers)) : money(bet * random.pick(sunValues));

/** A base or free spin: paying symbols by weight, then `suns` and `scrolls` on cells of their own. */
function deal(random, bet, rig) {
  const weights = symbols.map(({ weight = 0 }) => weight);
  const grid = range(rows).map(() => range(5).map(() => random.weighted(weights)));
  const cells = random.sample(
    range(rows * 5).map((index) => ({ row: Math.floor(index / 5), col: index % 5 })),
    rows * 5,
  );
  const sunCount = rig.suns ?? (random.next() < 0.3 ? random.int(1, 3) : random.next() < 0.02 ? 5 : 0);
  const scrollCount = rig.scrolls ?? (random.next() < 0.03 ? 3 : 0);
  if (rig.topRow !== undefined) grid[0] = range(5).map(() => rig.topRow);
  const sunCells = cells.filter(({ row }) => rig.topRow === undefined || row > 0).slice(0, sunCount);
  place(grid, ids.sun, sunCells);
  const rest = cells.filter((cell) => !sunCells.includes(cell) && (rig.topRow === undefined || cell.row > 0));
  // At most one scroll on each of the middle reels.
  const scrolls = scrollReels.map((col) => rest.find((cell) => cell.col === col)).filter(Boolean);
  place(grid, ids.scroll, scrolls.slice(0, scrollCount));
  const pays = {};
  symbols.forEach(({ pays: list }, id) => list && (pays[id] = { 5: list[0], 4: list[1], 3: list[2] }));
  const multiplier = rig.multiplier ?? 1;
  const wins = lineWins(grid, { lines, pays, bet }).map((win) => ({ ...win, win: money(win.win * multiplier) }));
  const suns = sunCells.map(({ row, col }) => ({ value: sunValue(random, bet), index: [row, col] }));
  const spins = scrollCount >= 3;
  const win = money(sum(wins, (each) => each.win) + (spins ? scrollPays * bet * lineCount * multiplier : 0));
  // The Ember Chain is not played during free spins.
  const chain = suns.length >= 4 && !rig.isFree;
  return { grid, wins, win, suns, chain, spins, times: win / (bet * lineCount) };
}

const plain = (round) => !round.chain && !round.spins;

/** The unlocked rows of the fire grid as the server sends them: locked suns as "11". */
function bonusMatrix(random, chain) {
  const open = rowsFor(chain.locked.length);
  return range(open, gridRows - open).map((row) =>
    range(5).map((col) =>
      String(chain.locked.some(({ at }) => at[0] === row && at[1] === col) ? ids.sun : random.int(0, 8)),
    ),
  );
}

function bonusMessage(random, chain, isTriggered) {
  const open = rowsFor(chain.locked.length);
  return {
    isTriggered,
    matrix: bonusMatrix(random, chain),
    scatterCount: chain.locked.length,
    spinCount: chain.spinCount,
    scatterValues: chain.locked.map(({ value, at: [row, col] }) => ({ value, index: [row - (gridRows - open), col] })),
  };
}

/** One respin: each free cell of the open rows may lock a sun, which resets the respins. */
function respin(session, rig) {
  const { state, random } = session;
  const chain = state.chain;
  const open = rowsFor(chain.locked.length);
  const free = range(open * 5)
    .map((index) => [gridRows - open + Math.floor(index / 5), index % 5])
    .filter(([row, col]) => !chain.locked.some(({ at }) => at[0] === row && at[1] === col));
  const count = Math.min(rig.respinSuns ?? free.filter(() => random.next() < 0.05).length, free.length);
  for (const at of random.sample(free, count)) chain.locked.push({ at, value: sunValue(random, chain.bet) });
  chain.spinCount = count > 0 ? respins : chain.spinCount - 1;
  let win = 0;
  if (chain.spinCount <= 0) {
    win = sum(chain.locked, ({ value }) => value);
    session.pay(win);
  }
  const message = {
    id: "ResultData",
    success: true,
    matrix: asTexts(chain.grid),
    payload: { winAmount: win, wins: [] },
    features: { freeSpin: { isFreeSpin: false, count: state.freeSpins }, bonus: bonusMessage(random, chain, false) },
    player: session.player,
  };
  if (chain.spinCount <= 0) state.chain = undefined;
  return message;
}

export default {
  state: { freeSpins: 0, freeSpinBet: 0, pendingOptions: false, option: 0, chain: undefined },
  outcomes: {
    loss: (round) => plain(round) && round.win === 0 && round.suns.length === 0,
    "one line": (round) => plain(round) && round.wins.length === 1 && round.times < 10,
    suns: { rig: { suns: 3 }, when: (round) => plain(round) && round.win === 0 },
    "big win": { rig: { suns: 0, scrolls: 0, topRow: 10, multiplier: 2 }, when: (round) => round.times >= 10 },
    "free spins": {
      rig: { scrolls: 3, suns: 0 },
      when: (round) => round.spins && !round.chain && round.wins.length === 0,
    },
    // Five suns light the chain in the base game; forced during free spins they land without one, as any suns there do.
    "ember chain": { rig: { suns: 5, scrolls: 0 }, when: (round) => round.suns.length >= 4 && !round.spins },
  },
  quirks: {
    "respin with a sun": { rig: { respinSuns: 1 } },
    "respin without a sun": { rig: { respinSuns: 0 } },
  },
  init: ({ player }) => ({
    id: "initData",
    gameData: { lines, bets },
    uiData: paytableOf(symbols),
    features: { freespinOptions, jackpotMultipliers, bonusTrigger },
    player,
  }),
  requests: {
    SPIN(session, { betIndex }) {
      const { state } = session;
      if (state.pendingOptions) throw new Refusal("Choose the free spins first");
      const asked = session.choose(bets, betIndex);
      if (state.chain) {
        session.stake(0);
        // Only a respin's own rigging is taken here; an outcome of the base game waits for the next base spin.
        const shaped = session.peek()?.respinSuns !== undefined;
        return respin(session, shaped ? session.draw((rig) => rig) : {});
      }
      const isFree = state.freeSpins > 0;
      // Free spins are dealt at the bet of the spin that won them.
      const bet = isFree ? state.freeSpinBet : asked;
      state.freeSpinBet = bet;
      session.stake(isFree ? 0 : money(bet * lineCount));
      const multipliers = isFree ? freespinOptions[state.option].multiplier : [1];
      const multiplier = session.random.pick(multipliers);
      const round = session.draw((rig) => deal(session.random, bet, { multiplier, ...rig, isFree }));
      if (isFree) state.freeSpins -= 1;
      if (round.spins) {
        if (isFree) state.freeSpins += freespinOptions[state.option].count;
        else state.pendingOptions = true;
      }
      session.pay(round.win);
      let bonus = { isTriggered: false, matrix: [], scatterCount: 0, spinCount: 0, scatterValues: round.suns };
      if (round.chain) {
        state.chain = {
          bet,
          grid: round.grid,
          spinCount: respins,
          locked: round.suns.map(({ value, index: [row, col] }) => ({ value, at: [row + 4, col] })),
        };
        bonus = { ...bonusMessage(session.random, state.chain, true), scatterValues: round.suns };
      }
      return {
        id: "ResultData",
        success: true,
        matrix: asTexts(round.grid),
        payload: { winAmount: round.win, wins: winsMessage(round.wins) },
        features: {
          freeSpin: { isFreeSpin: round.spins, count: round.spins && !isFree ? awarded : state.freeSpins },
          bonus,
        },
        player: session.player,
      };
    },
    // The option is only told; nothing answers it.
    FREESPIN: (session, payload) => takeFreeSpinOption(session, payload, freespinOptions),
  },
};
