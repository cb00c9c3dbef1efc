import { Refusal, asTexts, money, range } from "../../../server/rules/index.mjs";

const COLS = 6;
const ROWS = 5;
const SCATTER = 10;
const BOMB = 11;
const bets = [
  0.2, 0.4, 0.6, 0.8, 1, 1.2, 1.4, 1.6, 1.8, 2, 2.4, 3, 4, 5, 10, 15, 20, 25, 50, 75, 100, 125, 150, 200, 250, 300,
];
const ante = 1.25;
const buyCost = 100;
const maxWin = 5000;
const names = [
  "",
  "Red Heart",
  "Purple Square",
  "Green Pentagon",
  "Blue Oval",
  "Apple",
  "Plum",
  "Watermelon",
  "Grapes",
  "Banana",
];
/** Multipliers of the bet for 8-9, 10-11 and 12 or more alike; the lollipop's for 4, 5 and 6 or more. */
const pays = {
  1: [10, 25, 50],
  2: [2.5, 10, 25],
  3: [2, 5, 15],
  4: [1.5, 2, 12],
  5: [1, 1.5, 10],
  6: [0.8, 1.2, 8],
  7: [0.5, 1, 5],
  8: [0.4, 0.9, 4],
  9: [0.25, 0.75, 2],
};
const scatterPays = [3, 5, 100];
/** Ids 1 to 9, the cheap ones often. */
const weights = [3, 4, 5, 6, 8, 9, 11, 12, 13];
const bombValues = [2, 2, 2, 3, 3, 4, 5, 5, 6, 8, 10, 10, 12, 15, 20, 25, 50, 100];

const tierOf = (id, count) =>
  id === SCATTER
    ? count >= 6
      ? 2
      : count >= 4
        ? count - 4
        : -1
    : count >= 12
      ? 2
      : count >= 10
        ? 1
        : count >= 8
          ? 0
          : -1;

/** One new symbol from above. */
function drop(random, { free, anteOn, bombRate = 0 }) {
  if (random.chance(free ? 0.03 : anteOn ? 0.028 : 0.014)) return SCATTER;
  if (random.chance(bombRate)) return BOMB;
  return 1 + random.weighted(weights);
}

/**
 * A cell: its id and, for a bomb, the bomb that it is. `order` is when the client sets the bomb up: in the first drop
 * each column from the bottom up, then the refills of each tumble, also from the bottom up.
 */
const cell = (random, id, bombs, order, multiplier = random.pick(bombValues)) => {
  if (id !== BOMB) return { id };
  const bomb = { multiplier, order };
  bombs.push(bomb);
  return { id, bomb };
};

/** Grids are [row][col] with row 0 at the top, as they travel. */
function fill(random, rig, options, bombs) {
  const grid = range(ROWS).map((r) =>
    range(COLS).map(() => cell(random, drop(random, options), bombs, [0, ROWS - 1 - r])),
  );
  const free = () =>
    grid.flatMap((row, r) => row.map((entry, c) => ({ r, c, entry }))).filter(({ entry }) => entry.id <= 9);
  for (const { id, count } of rig.groups ?? [])
    for (const { r, c } of random.sample(free(), count)) grid[r][c] = { id };
  if (rig.scatters !== undefined) {
    for (const row of grid) for (const [c, entry] of row.entries()) if (entry.id === SCATTER) row[c] = { id: 9 };
    const columns = rig.scatterColumns ?? random.sample(range(COLS), rig.scatters);
    for (const c of columns) grid[random.int(0, ROWS - 1)][c] = { id: SCATTER };
  }
  for (const { row, col, id } of rig.cells ?? []) grid[row][col] = { id };
  for (const multiplier of rig.bombs ?? []) {
    const { r, c } = random.pick(free());
    grid[r][c] = cell(random, BOMB, bombs, [0, ROWS - 1 - r], multiplier);
  }
  return grid;
}

const texts = (grid) => asTexts(grid.map((row) => row.map(({ id }) => id)));

/** Eight or more alike, anywhere. */
function groupsOf(grid, bet) {
  const positions = {};
  grid.forEach((row, r) => row.forEach(({ id }, c) => id <= 9 && (positions[id] ??= []).push({ row: r, col: c })));
  return Object.entries(positions)
    .map(([id, cells]) => ({ id: Number(id), cells }))
    .filter(({ id, cells }) => tierOf(id, cells.length) >= 0)
    .map(({ id, cells }) => {
      const multiplier = pays[id][tierOf(id, cells.length)];
      return {
        symbolId: id,
        symbolName: names[id],
        count: cells.length,
        multiplier,
        winAmount: money(bet * multiplier),
        positions: cells,
      };
    });
}

/** The survivors fall, and new symbols fill each column from the top. */
function tumble(random, grid, removed, options, bombs, step) {
  const gone = new Set(removed.map(({ row, col }) => `${row},${col}`));
  const next = range(ROWS).map(() => range(COLS).map(() => null));
  const fills = [];
  for (let c = 0; c < COLS; c++) {
    const kept = range(ROWS)
      .filter((r) => !gone.has(`${r},${c}`))
      .map((r) => grid[r][c]);
    const missing = ROWS - kept.length;
    // The cell that will be on top comes first, as the client fills a column from the bottom up.
    const fresh = range(missing).map((r) => cell(random, drop(random, options), bombs, [step + 1, ROWS - 1 - r]));
    const column = [...fresh, ...kept];
    column.forEach((entry, r) => (next[r][c] = entry));
    fresh.forEach((entry, r) => fills.push({ row: r, col: c, symbolId: entry.id }));
  }
  return { grid: next, fills };
}

function deal(random, bet, rig, { free = false, anteOn = false }) {
  const options = { free, anteOn, bombRate: rig.noBombs ? 0 : free ? 0.03 : 0.008 };
  const bombs = [];
  let grid = fill(random, rig, options, bombs);
  const matrix = texts(grid);
  const scatters = grid.flat().filter(({ id }) => id === SCATTER).length;
  const tumbles = [];
  for (let step = 0; step < 20; step++) {
    const winningGroups = groupsOf(grid, bet);
    if (winningGroups.length === 0) break;
    const symbolsRemoved = winningGroups.flatMap(({ positions }) => positions);
    const { grid: next, fills } = tumble(random, grid, symbolsRemoved, options, bombs, step);
    const shown = new Set(
      grid
        .flat()
        .map(({ bomb }) => bomb)
        .filter(Boolean),
    );
    const bombsAdded = next
      .flatMap((row, r) =>
        row.map(({ bomb }, c) => bomb && !shown.has(bomb) && { row: r, col: c, multiplier: bomb.multiplier }),
      )
      .filter(Boolean);
    grid = next;
    const stepWin = money(winningGroups.reduce((all, { winAmount }) => all + winAmount, 0));
    tumbles.push({
      stepIndex: step,
      winningGroups,
      stepWin,
      symbolsRemoved,
      symbolsToFill: fills,
      resultingMatrix: texts(grid),
      bombsAdded,
    });
  }
  // Every bomb where it rests, column by column in the order in which the client hands each column its bombs.
  const at = new Map();
  grid.forEach((row, r) => row.forEach(({ bomb }, c) => bomb && at.set(bomb, { row: r, col: c })));
  const earlier = (a, b) => a.order[0] - b.order[0] || a.order[1] - b.order[1];
  const multiplierBombs = range(COLS).flatMap((c) =>
    bombs
      .filter((bomb) => at.get(bomb)?.col === c)
      .sort(earlier)
      .map((bomb) => ({ ...at.get(bomb), multiplier: bomb.multiplier })),
  );
  const tumbleWinSum = money(tumbles.reduce((all, { stepWin }) => all + stepWin, 0));
  const scatterTier = tierOf(SCATTER, scatters);
  const scatterWin = scatterTier >= 0 ? money(bet * scatterPays[scatterTier]) : 0;
  const bombSum = multiplierBombs.reduce((all, { multiplier }) => all + multiplier, 0);
  const totalMultiplier = tumbleWinSum > 0 && bombSum > 0 ? bombSum : 1;
  const uncapped = money(tumbleWinSum * totalMultiplier + scatterWin);
  const cap = money(bet * maxWin);
  const win = Math.min(uncapped, cap);
  return {
    matrix,
    tumbles,
    multiplierBombs,
    totalMultiplier,
    tumbleWinSum,
    scatterWin,
    win,
    capped: uncapped > cap,
    scatters,
    bombSum,
  };
}

export default {
  state: { freeSpins: null },

  outcomes: {
    loss: ({ win, scatters }) => win === 0 && scatters < 3,
    "nice win": { when: ({ win, bet, scatters }) => win >= 2 * bet && win < 20 * bet && scatters < 4 },
    "mega win": {
      rig: { groups: [{ id: 5, count: 12 }] },
      when: ({ win, bet, scatters }) => win >= 20 * bet && scatters < 4,
    },
    // Early enough for the drop to hold its last columns back for a fourth.
    "three scatters": { rig: { scatters: 3, scatterColumns: [0, 2, 3] }, when: ({ win }) => win === 0 },
    "several tumbles": { when: ({ tumbles, scatters }) => tumbles.length >= 2 && scatters < 4 },
    "bombs with a win": {
      rig: { groups: [{ id: 9, count: 8 }], bombs: [2, 10] },
      when: ({ tumbleWinSum, scatters }) => tumbleWinSum > 0 && scatters < 4,
    },
    "bombs without a win": {
      rig: { bombs: [5, 3] },
      when: ({ tumbleWinSum, scatters }) => tumbleWinSum === 0 && scatters < 4,
    },
    "free spins": { rig: { scatters: 4 } },
    "capped win": { rig: { groups: [{ id: 1, count: 13 }], bombs: [100, 100, 100] }, when: ({ capped }) => capped },
  },
  quirks: {
    "unknown symbol": { edit: (answer) => (answer.matrix[0][0] = "12") },
    "no payload": { edit: (answer) => delete answer.payload },
    "a bomb too few": {
      rig: { groups: [{ id: 9, count: 8 }], bombs: [2, 3, 4] },
      edit: (answer) => answer.payload.multiplierBombs.pop(),
    },
  },

  init: ({ player }) => ({
    id: "initData",
    gameData: {
      matrix: { x: COLS, y: ROWS },
      bets,
      anteBetMultiplier: ante,
      buyFeatureCostMultiplier: buyCost,
      maxWinMultiplier: maxWin,
    },
    uiData: {
      paytable: [
        ...range(9, 1).map((id) => ({
          id,
          name: names[id],
          group: "regular",
          payouts: { "8-9": pays[id][0], "10-11": pays[id][1], "12+": pays[id][2] },
        })),
        {
          id: SCATTER,
          name: "Lollipop",
          group: "scatter",
          payouts: { 4: scatterPays[0], 5: scatterPays[1], "6+": scatterPays[2] },
        },
        { id: BOMB, name: "Candy Bomb", group: "multiplier", payouts: { "8-9": 0, "10-11": 0, "12+": 0 } },
      ],
    },
    player,
  }),

  requests: {
    SPIN(session, { betIndex, betAmount, isAnteBet, isBonusBuy }) {
      const { state, random } = session;
      session.choose(bets, betIndex);
      const bet = Number(betAmount);
      if (!Number.isFinite(bet) || bet < bets[0] || bet > bets.at(-1)) throw new Refusal("Bet is not offered");
      const series = state.freeSpins;
      const free = series !== null && series.remaining > 0;
      if (free) session.stake(0);
      else if (isBonusBuy) session.stake(money(bet * buyCost));
      else session.stake(money(isAnteBet ? bet * ante : bet));
      const stake = free ? series.bet : bet;
      const flags = { free, anteOn: Boolean(isAnteBet) && !isBonusBuy && !free };
      const round =
        isBonusBuy && !free
          ? deal(random, stake, { scatters: 4 }, flags)
          : session.draw((rig) => ({ ...deal(random, stake, rig, flags), bet: flags.anteOn ? stake * ante : stake }));
      session.pay(round.win);

      let freeSpins;
      if (free) {
        const retriggers = round.scatters >= 3 ? 1 : 0;
        series.remaining += retriggers * 5 - 1;
        series.total += retriggers * 5;
        series.played += 1;
        series.accumulatedWin = money(series.accumulatedWin + round.win);
        freeSpins = { triggered: false, retriggers, inFreeSpins: series.remaining > 0, ...series };
        if (series.remaining <= 0) state.freeSpins = null;
      } else if (round.scatters >= 4) {
        state.freeSpins = { remaining: 10, total: 10, played: 0, accumulatedWin: 0, bet };
        freeSpins = {
          triggered: true,
          retriggers: 0,
          inFreeSpins: true,
          remaining: 10,
          total: 10,
          played: 0,
          accumulatedWin: 0,
        };
      }
      return {
        success: true,
        id: "spinResult",
        matrix: round.matrix,
        payload: {
          winAmount: round.win,
          betAmount: stake,
          baseBet: stake,
          isAnteBet: flags.anteOn,
          isBuyFeature: Boolean(isBonusBuy) && !free,
          tumbles: round.tumbles,
          multiplierBombs: round.multiplierBombs,
          totalMultiplier: round.totalMultiplier,
          tumbleWinSum: round.tumbleWinSum,
          totalWin: round.win,
          scatterWin: round.scatterWin,
          grandTotalWin: round.win,
          isMaxWinCapped: round.capped,
          ...(freeSpins && { freeSpins: { ...freeSpins, bet: undefined } }),
        },
        player: session.player,
      };
    },
  },
};
