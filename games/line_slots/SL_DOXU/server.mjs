import { asTexts, cellsOf, range, spinReels, sprinkle } from "../../../server/rules/grid.mjs";
import { paytableOf } from "../../../server/rules/lineSlot.mjs";
import { money, sum } from "../../../server/rules/money.mjs";
import { lineWins, payLines } from "../../../server/rules/wins.mjs";

const lineCount = 9;
const bets = [0.1, 0.2, 0.5, 1, 2, 5];
const ids = { wild: 9, multiplier: 10, freeSpin: 11 };
/** For five, four and three free-spin lanterns on the grid that the falls end on. */
const freeSpinCounts = [20, 15, 10];
const lines = payLines(lineCount);
/** A grid that keeps winning is cut off here, so that no spin is endless. */
const mostSteps = 12;

const symbols = [
  { name: "J", weight: 18, pays: [25, 8, 3] },
  { name: "Q", weight: 17, pays: [30, 10, 4] },
  { name: "K", weight: 16, pays: [40, 12, 5] },
  { name: "A", weight: 15, pays: [50, 15, 6] },
  { name: "Honey Pot", weight: 11, pays: [80, 25, 8] },
  { name: "Bamboo", weight: 10, pays: [100, 30, 10] },
  { name: "Deer", weight: 8, pays: [150, 40, 15] },
  { name: "Butterfly", weight: 7, pays: [200, 50, 20] },
  { name: "Swan", weight: 5, pays: [300, 80, 30] },
  { name: "WILD", weight: 3, description: "The panda stands in for every symbol but the lantern and the X2." },
  { name: "MULTIPLIER", weight: 3, description: "An X2 anywhere on the grid doubles what that grid pays." },
  {
    name: "FREESPIN",
    weight: 3,
    description: "3 lanterns when the falls come to rest: 10 free spins. 4 lanterns: 15. 5 lanterns: 20.",
  },
  {
    name: "FREESPINWILD",
    weight: 0,
    description: "In free spins single symbols can turn into pandas, and the golden reel still turns wild as a whole.",
  },
];

const pays = Object.fromEntries(
  symbols.flatMap(({ pays: list }, id) => (list ? [[id, { 5: list[0], 4: list[1], 3: list[2] }]] : [])),
);
const oncePerReel = [ids.multiplier, ids.freeSpin];
const weightsOf = (rig) => symbols.map(({ weight }, id) => (id === ids.wild ? weight * (rig.wilds ?? 1) : weight));

/** The winners leave; what is above them falls to the bottom of its reel, and new symbols fill the top. */
function fall(random, grid, removed, weights) {
  const rows = grid.length;
  const next = grid.map((row) => [...row]);
  for (let col = 0; col < grid[0].length; col++) {
    const kept = range(rows).filter((row) => !removed.some((cell) => cell.row === row && cell.col === col));
    const fresh = spinReels(random, { rows: rows - kept.length, cols: 1, weights, oncePerReel }).map(([id]) => id);
    const column = [...fresh, ...kept.map((row) => grid[row][col])];
    column.forEach((id, row) => (next[row][col] = id));
  }
  // A reel holds at most one lantern and one X2.
  for (const id of oncePerReel)
    for (let col = 0; col < next[0].length; col++) {
      const shown = range(rows).filter((row) => next[row][col] === id);
      for (const row of shown.slice(0, -1)) next[row][col] = 0;
    }
  return next;
}

/** In free spins, up to `count` cells that are neither wild nor special turn wild: [row, reel] each. */
function turnWild(random, grid, count) {
  const open = cellsOf(grid, ...range(ids.wild));
  return random.sample(open, Math.min(count, open.length)).map(({ row, col }) => {
    grid[row][col] = ids.wild;
    return [row, col];
  });
}

/** One grid's line wins, doubled by an X2 anywhere on it. */
function winsOf(grid, bet) {
  const factor = cellsOf(grid, ids.multiplier).length > 0 ? 2 : 1;
  return lineWins(grid, { lines, pays, wilds: [ids.wild], bet }).map((win) => ({
    ...win,
    win: money(win.win * factor),
  }));
}

/**
 * A whole spin: the first grid and every grid that the falls give, until one wins nothing. The rig: `grid`; `show`,
 * how many reels must show each id; `wilds`, a factor on the wild's weight; `columnWild`, whether the framed reel
 * turns wild; `turns`, how many cells turn wild in each grid of a free spin; `noLines`, a cascade with nothing in it.
 */
function deal(random, bet, rig, isFree) {
  const weights = weightsOf(rig);
  const first = rig.grid ?? spinReels(random, { rows: 3, cols: 5, weights, oncePerReel });
  for (const [id, count] of Object.entries(rig.show ?? {})) sprinkle(random, first, Number(id), count);
  const column = random.int(0, 4);
  const columnWild = rig.columnWild ?? random.int(0, 39) === 0;
  if (columnWild) first.forEach((row) => (row[column] = ids.wild));

  const steps = [];
  let grid = first;
  while (steps.length < mostSteps) {
    const turns = isFree ? (rig.turns ?? (random.int(0, 2) === 0 ? random.int(1, 2) : 0)) : 0;
    const positions = turnWild(random, grid, turns);
    const wins = rig.noLines ? [] : winsOf(grid, bet);
    steps.push({ grid, wins, win: sum(wins, (each) => each.win), positions });
    if (!wins.length) break;
    const removed = wins.flatMap((each) => each.cells);
    grid = fall(random, grid, removed, weights);
  }
  const last = steps.at(-1).grid;
  const lanterns = Math.min(cellsOf(last, ids.freeSpin).length, 5);
  const spins = lanterns >= 3 ? freeSpinCounts[5 - lanterns] : 0;
  const win = sum(steps, (step) => step.win);
  return { steps, column, columnWild, spins, win, times: win / (bet * lineCount), noLines: Boolean(rig.noLines) };
}

const plain = (round) => round.spins === 0 && !round.columnWild && !round.noLines;

/** The answer for step `index` of a spin; `total` is what the spin has paid up to it. */
function stepAnswer(session, round, index, total) {
  const step = round.steps[index];
  const isLast = index === round.steps.length - 1;
  return {
    id: "ResultData",
    success: true,
    matrix: asTexts(step.grid),
    payload: {
      winAmount: step.win,
      lineWins: step.wins.map(({ line, count, win }) => ({ lineIndex: line, positions: range(count), win })),
    },
    features: {
      freeSpin: { freeSpinCount: isLast ? session.state.freeSpins : 0, isTriggered: isLast && round.spins > 0 },
      isCascade: step.wins.length > 0 || round.noLines,
      wild: { isColumnWild: index === 0 && round.columnWild, column: round.column, positions: step.positions },
      multiplier: { payout: cellsOf(step.grid, ids.multiplier).length ? 2 : 0, positions: [] },
      totalCascadeWin: total,
    },
    player: { balance: session.balance },
  };
}

export default {
  state: { freeSpins: 0, freeSpinBet: 0, chain: null },
  outcomes: {
    loss: (round) => plain(round) && round.win === 0,
    "one fall": (round) => plain(round) && round.steps.length === 2 && round.steps[0].wins.length === 1,
    "two lines fall": (round) => plain(round) && round.steps.length === 2 && round.steps[0].wins.length === 2,
    "cascade chain": { rig: { wilds: 3 }, when: (round) => plain(round) && round.steps.length >= 3 },
    // The flag without a line: nothing falls, and nothing more is asked.
    "cascade without lines": { rig: { noLines: true }, when: (round) => round.spins === 0 && !round.columnWild },
    "column wild": { rig: { columnWild: true }, when: (round) => round.spins === 0 },
    "free spins": {
      rig: { show: { [ids.freeSpin]: 3 } },
      when: (round) => round.spins === freeSpinCounts[2] && !round.columnWild && round.steps.length <= 2,
    },
  },
  quirks: {
    // Only in a free spin: two cells of the first grid turn wild.
    "turned wilds": { rig: { turns: 2 }, when: (round) => plain(round) && round.steps[0].positions.length === 2 },
  },
  init: ({ player }) => ({
    id: "initData",
    gameData: { lines, bets },
    uiData: paytableOf(symbols),
    player,
  }),
  requests: {
    SPIN(session, { betIndex }) {
      const { state } = session;
      const asked = session.choose(bets, betIndex);
      // A spin after a grid that cascades is that spin's next fall, played at no stake.
      if (state.chain) {
        const { round, index, total } = state.chain;
        const step = round.steps[index];
        session.stake(0);
        session.pay(step.win);
        const paid = money(total + step.win);
        const isLast = index === round.steps.length - 1;
        if (isLast && round.spins > 0) state.freeSpins += round.spins;
        state.chain = isLast ? null : { round, index: index + 1, total: paid };
        return stepAnswer(session, round, index, paid);
      }
      const isFree = state.freeSpins > 0;
      // Free spins are dealt at the bet of the paid spin that won them.
      const bet = isFree ? state.freeSpinBet : asked;
      state.freeSpinBet = bet;
      session.stake(isFree ? 0 : money(bet * lineCount));
      if (isFree) state.freeSpins -= 1;
      const round = session.draw((rig) => deal(session.random, bet, rig, isFree));
      const [first] = round.steps;
      session.pay(first.win);
      const isLast = round.steps.length === 1;
      if (isLast && round.spins > 0) state.freeSpins += round.spins;
      state.chain = isLast ? null : { round, index: 1, total: first.win };
      return stepAnswer(session, round, 0, first.win);
    },
  },
};
