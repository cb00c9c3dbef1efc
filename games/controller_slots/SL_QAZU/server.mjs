import { asTexts, cellsOf, lineWins, money, payLines, range, spinReels, sum } from "../../../server/rules/index.mjs";

const [WILD, JACKPOT] = [12, 13];
const names = [
  "Bolt",
  "Gear",
  "Antenna",
  "Ray Gun",
  "Comet",
  "Crystal",
  "Robot",
  "Rocket",
  "Ringed Planet",
  "Astronaut",
  "Alien",
  "Mothership",
];
// Multiples of the line bet for five, four and three in a line.
const pays = [
  [10, 4, 1],
  [10, 4, 1],
  [12, 5, 2],
  [15, 6, 2],
  [20, 8, 3],
  [25, 10, 3],
  [30, 12, 4],
  [40, 15, 5],
  [50, 20, 5],
  [75, 25, 8],
  [100, 40, 10],
  [200, 50, 15],
];
const wildPays = [300, 60, 20];
const weights = [14, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 4, 1];
const fillWeights = weights.map((weight, id) => (id === JACKPOT ? 0 : weight));
const bets = [0.1, 0.2, 0.5, 1, 2];
const lines = payLines(20);
// Consecutive cascades and the free plays that they award.
const freeSpinTable = [
  [4, 10],
  [5, 15],
  [6, 20],
];
const jackpot = { enabled: true, minSymbolCount: 5, defaultAmount: 1000 };
const table = Object.fromEntries(pays.map(([five, four, three], id) => [id, { 5: five, 4: four, 3: three }]));
table[WILD] = { 5: wildPays[0], 4: wildPays[1], 3: wildPays[2] };

const winsOf = (grid, bet) => lineWins(grid, { lines, pays: table, wilds: [WILD], bet });

/** The winners leave; the survivors of each column fall to its bottom, and new symbols fill the top. */
function fall(random, grid, removed) {
  const next = grid.map((row) => [...row]);
  const fills = [];
  for (const col of range(5)) {
    const kept = range(3).filter((row) => !removed.has(`${row},${col}`));
    const fresh = range(3 - kept.length).map(() => spinReels(random, { rows: 1, cols: 1, weights: fillWeights })[0][0]);
    const column = [...fresh, ...kept.map((row) => grid[row][col])];
    column.forEach((id, row) => (next[row][col] = id));
    fresh.forEach((id, row) => fills.push([row, col, id]));
  }
  return { grid: next, fills };
}

/**
 * The rig: `grid`, the grid before the first cascade; `cascades`, how many cascades it plays (each refill is dealt
 * again until the chain goes on or ends as asked); `jackpot`, symbols enough for the jackpot.
 */
function deal(random, bet, rig) {
  let grid = rig.grid?.map((row) => [...row]) ?? spinReels(random, { rows: 3, cols: 5, weights });
  if (rig.jackpot) for (const col of range(5)) grid[2][col] = JACKPOT;
  const start = grid.map((row) => [...row]);
  const cascades = [];
  for (let wins = winsOf(grid, bet); wins.length && cascades.length < 12;) {
    const removed = new Set(wins.flatMap(({ cells }) => cells.map(({ row, col }) => `${row},${col}`)));
    const wanted = rig.cascades === undefined ? undefined : cascades.length + 1 < rig.cascades;
    let next = fall(random, grid, removed);
    for (let tries = 0; wanted !== undefined && tries < 400; tries++) {
      if (winsOf(next.grid, bet).length > 0 === wanted) break;
      next = fall(random, grid, removed);
    }
    cascades.push({
      currentCascadeWin: sum(wins, ({ win }) => win),
      symbolsToFill: next.fills,
      winnings: wins.map(({ line, cells, win }) => ({
        lineIndex: line + 1,
        symbolsToEmit: cells.map(({ row, col }) => `${row},${col}`),
        win,
      })),
    });
    grid = next.grid;
    wins = winsOf(grid, bet);
  }
  const isJackpot = cellsOf(start, JACKPOT).length >= jackpot.minSymbolCount;
  const jackpotWin = isJackpot ? Math.round(jackpot.defaultAmount * bet) : 0;
  const lineTotal = sum(cascades, ({ currentCascadeWin }) => currentCascadeWin);
  return { bet, start, cascades, isJackpot, jackpotWin, lineTotal, win: money(lineTotal + jackpotWin) };
}

const onlyWilds = (grid, { winnings }) =>
  winnings.every(({ symbolsToEmit }) => symbolsToEmit.every((place) => grid[place[0]][place[2]] === WILD));
const plays = (count) => freeSpinTable.filter(([cascades]) => count >= cascades).at(-1)?.[1] ?? 0;
/** A grid without a line, whose middle row holds `row`. */
const middle = (row) => [[0, 5, 1, 6, 2], [...row], [3, 7, 4, 8, 0]];
const calm = [
  [0, 5, 1, 6, 2],
  [1, 6, 2, 7, 3],
  [3, 7, 4, 8, 0],
];
const tier = (low, high) => (round) => {
  const total = money(round.bet * lines.length);
  return round.win >= low * total && round.win < high * total && !round.isJackpot;
};

export default {
  outcomes: {
    loss: { rig: { grid: calm }, when: (round) => round.cascades.length === 0 },
    "one cascade": {
      rig: { grid: middle([4, 4, 4, 9, 10]), cascades: 1 },
      when: (round) => round.cascades.length === 1,
    },
    "three cascades": {
      rig: { grid: middle([4, 4, 4, 9, 10]), cascades: 3 },
      when: (round) => round.cascades.length === 3,
    },
    "all-wild cascade": {
      rig: {
        grid: [
          [WILD, WILD, WILD, 0, 1],
          [WILD, WILD, WILD, 2, 3],
          [WILD, WILD, WILD, 1, 0],
        ],
        cascades: 1,
      },
      when: (round) => round.cascades.length === 1 && onlyWilds(round.start, round.cascades[0]),
    },
    "big win": { rig: { grid: middle([10, 10, 10, 10, 10]), cascades: 1 }, when: tier(5, 10) },
    "huge win": { rig: { grid: middle([11, 11, 11, 11, 11]), cascades: 1 }, when: tier(10, 15) },
    "mega win": { rig: { grid: middle([WILD, WILD, WILD, WILD, WILD]), cascades: 1 }, when: tier(15, Infinity) },
    jackpot: { rig: { grid: calm, jackpot: true } },
    // During free spins this is the retrigger.
    "free spins": { rig: { grid: middle([4, 4, 4, 9, 10]), cascades: 4 }, when: (round) => round.cascades.length >= 4 },
  },
  state: { remaining: 0, bet: 0.1 },
  connected: (session) => session.send("socketState", true),
  events: { AUTH: () => undefined },
  init: ({ player }) => ({
    id: "initData",
    gameData: { lines, bets, spinBonus: [] },
    uiData: {
      paylines: {
        symbols: [
          ...pays.map((multiplier, id) => ({ id, name: names[id], multiplier, description: "" })),
          {
            id: WILD,
            name: "WILD",
            multiplier: wildPays,
            description: "The wild stands in for every symbol but the jackpot.",
          },
          {
            id: JACKPOT,
            name: "JACKPOT",
            multiplier: [],
            description: `${jackpot.minSymbolCount} jackpot symbols anywhere win the jackpot.`,
          },
        ],
      },
    },
    features: { freeSpin: { enabled: true, multiplier: freeSpinTable }, jackpot },
    player,
  }),
  requests: {
    SPIN(session, { betIndex }) {
      const { state } = session;
      const isFree = state.remaining > 0;
      const bet = isFree ? state.bet : session.choose(bets, betIndex);
      state.bet = bet;
      session.stake(isFree ? 0 : money(bet * lines.length));
      const round = session.draw((rig) => deal(session.random, bet, rig));
      session.pay(round.win);
      const awarded = plays(round.cascades.length);
      if (isFree) state.remaining -= 1;
      if (awarded) state.remaining = awarded;
      return {
        id: "ResultData",
        success: true,
        matrix: asTexts(round.start),
        payload: {
          totalWin: round.win,
          isJackpot: round.isJackpot,
          jackpotWin: round.jackpotWin,
          cascadeCount: round.cascades.length,
          totalCascadeWin: round.lineTotal,
          cascades: round.cascades.map((cascade, index) => ({
            cascadeIndex: index,
            cascadeNumber: index + 1,
            ...cascade,
          })),
          isFreeSpin: awarded > 0,
          freeSpinCount: awarded,
        },
        player: session.player,
      };
    },
  },
};
