import { asTexts, lineWins, money, payLines, place, range, spinReels, sum } from "../../../server/rules/index.mjs";

const WILD = 10;
const names = ["Ten", "Jack", "Queen", "King", "Ace", "Fan", "Lantern", "Lotus", "Tiger", "Lady", "Wild"];
/** Line bets for five, four and three on a line. */
const multipliers = [
  [40, 12, 4],
  [40, 12, 4],
  [60, 16, 6],
  [60, 16, 6],
  [80, 24, 8],
  [120, 40, 12],
  [160, 50, 16],
  [200, 60, 20],
  [300, 80, 24],
  [500, 120, 40],
];
const pays = multipliers.map(([five, four, three]) => ({ 5: five, 4: four, 3: three }));
const weights = [15, 15, 13, 13, 11, 8, 7, 6, 5, 4, 10];
const lines = payLines(20);
const bets = [0.05, 0.1, 0.2, 0.5, 1, 2.5, 5];
/** Of a spin having gold at all, and then of each cell. */
const [GOLDEN_SPIN_CHANCE, GOLD_CHANCE] = [0.35, 0.2];
const LEVEL_UP_CHANCE = 1 / 8;

const prizes = (freeSpins, wilds) => [
  ...freeSpins.map((value) => ({ type: "freeSpin", value })),
  ...wilds.map((value) => ({ type: "wild", value })),
];
const wheels = {
  small: prizes([3, 4, 5, 6], [2, 3, 4]),
  medium: prizes([6, 8, 10, 12], [3, 4, 5]),
  large: prizes([10, 12, 15, 20], [4, 5, 6, 7]),
};
const sizes = Object.keys(wheels);
const allCells = range(15).map((index) => ({ row: index % 3, col: Math.floor(index / 3) }));
const pair = ({ row, col }) => [row, col];

/** The longest run of golden cells on a row. */
function longestStreak(gold) {
  const isGold = (row, col) => gold.some((cell) => cell.row === row && cell.col === col);
  const runs = allCells.map(({ row, col }) => ({
    row,
    positions: range(
      range(6, col).findIndex((next) => !isGold(row, next)),
      col,
    ),
  }));
  return runs.reduce((best, run) => (run.positions.length > best.positions.length ? run : best));
}

function spinWheels(random, grid, { row, positions }, { chain, prize }) {
  if (!chain) {
    chain = [sizes[positions.length - 3]];
    while (chain.at(-1) !== "large" && random.chance(LEVEL_UP_CHANCE))
      chain.push(sizes[sizes.indexOf(chain.at(-1)) + 1]);
  }
  const { type, value } = prize ?? random.pick(wheels[chain.at(-1)]);
  const symbol = grid[row][positions[0]];
  return {
    wheelType: chain.at(-1),
    wheelTypeChain: chain,
    goldenSymbols: { symbolId: String(symbol), symbolName: names[symbol], row, positions, count: positions.length },
    featureType: type,
    featureValue: value,
    awardValue: 0,
  };
}

/** `multiple` sets the win, in total bets. */
function deal(random, bet, wildCount, { grid, gold, wilds, multiple, ...wheelRig }) {
  grid ??= spinReels(random, { rows: 3, cols: 5, weights });
  wilds ??= random.sample(allCells, wildCount);
  gold ??= random.chance(GOLDEN_SPIN_CHANCE) ? allCells.filter(() => random.chance(GOLD_CHANCE)) : [];
  place(grid, WILD, wilds);
  const wins = lineWins(grid, { lines, pays, wilds: [WILD], bet });
  if (multiple) for (const line of wins) line.win = money((multiple * bet * lines.length) / wins.length);
  const streak = longestStreak(gold);
  const wheelBonus = streak.positions.length >= 3 ? spinWheels(random, grid, streak, wheelRig) : null;
  return { grid, gold, wilds, wins, wheelBonus, win: sum(wins, (line) => line.win) };
}

function goldenPositions({ grid, gold }) {
  const idOf = ({ row, col }) => grid[row][col];
  return [...new Set(gold.map(idOf))].map((id) => ({
    symbolId: id,
    positions: gold.filter((cell) => idOf(cell) === id).map(pair),
  }));
}

/** A rig with these rows, in which "W" is the wild. */
const showing = (rows, gold = []) => ({
  grid: rows.split(" ").map((row) => [...row].map((id) => (id === "W" ? WILD : Number(id)))),
  gold,
});
const NO_WIN = "03461 15702 28354";
const onMiddleRow = (count) => range(count).map((col) => ({ row: 1, col }));
const wheel = (count, chain, type, value) => ({
  rig: { ...showing(NO_WIN, onMiddleRow(count)), chain, prize: { type, value } },
});

export default {
  outcomes: {
    loss: { rig: showing(NO_WIN) },
    "one line": { rig: showing("03461 55502 28374") },
    "two lines": { rig: showing("33361 55502 28474") },
    "lady win": { rig: showing("03461 99992 28374") },
    "big win": { rig: showing("03461 77777 28354") },
    "super win": { rig: showing("03461 99999 28374") },
    "gold without a wheel": { rig: showing(NO_WIN, [allCells[3], allCells[7], allCells[14]]) },
    "golden wild": { rig: showing("03461 55W02 28374", [allCells[7]]) },
    "wild prize": wheel(3, ["small"], "wild", 3),
    "free spins": wheel(3, ["small"], "freeSpin", 3),
    "streak of four": wheel(4, ["medium"], "wild", 4),
    "streak of five": wheel(5, ["large"], "wild", 6),
    "level up": wheel(3, ["small", "medium"], "freeSpin", 10),
    "two level-ups": wheel(3, sizes, "wild", 5),
  },
  quirks: {
    "count mismatch": { rig: showing(NO_WIN), edit: ({ payload }) => void payload.freeSpinsRemaining++ },
    "bad wheel name": wheel(3, ["small", "giant"], "wild", 3),
    "bad segment": wheel(3, ["small"], "wild", 9),
    "bad golden data": {
      ...wheel(3, ["small"], "none", 0),
      edit: ({ payload }) => void delete payload.wheelBonus.goldenSymbols,
    },
  },
  state: { freeSpins: 0, wilds: 0 },
  init: ({ player }) => ({
    id: "initData",
    gameData: { lines, bets, totalLines: lines.length },
    features: {
      bonus: {
        enabled: true,
        ...Object.fromEntries(sizes.map((size) => [`${size}WheelFeature`, { featureValues: wheels[size] }])),
      },
    },
    uiData: { paylines: { symbols: names.map((name, id) => ({ id, name, multiplier: multipliers[id] ?? [] })) } },
    player,
  }),
  requests: {
    SPIN(session, { betIndex }) {
      const { state } = session;
      const inFreeSpins = state.freeSpins > 0;
      const isPaid = !inFreeSpins && state.wilds === 0;
      const bet = isPaid ? session.choose(bets, betIndex) : state.bet;
      session.stake(isPaid ? money(bet * lines.length) : 0);
      const round = session.draw((rig) => deal(session.random, bet, state.wilds, rig));
      session.pay(round.win);

      const won = (type) => (round.wheelBonus?.featureType === type ? round.wheelBonus.featureValue : 0);
      state.bet = bet;
      state.wilds = won("wild");
      // A free spin that wins wilds is not used up.
      state.freeSpins += won("freeSpin") - (inFreeSpins && state.wilds === 0 ? 1 : 0);
      const payload = {
        winAmount: round.win,
        lineWins: round.wins.map(({ line, symbol, count, cells, win }) => ({
          lineIndex: line,
          positions: cells.map((cell) => ({ position: pair(cell) })),
          pattern: lines[line],
          symbolId: String(symbol),
          symbolName: names[symbol],
          payout: win,
          matchCount: count,
        })),
        goldenPositions: goldenPositions(round),
        wheelBonus: round.wheelBonus,
        wildPositions: round.wilds.map((cell) => pair(cell).join()),
        freeSpinsRemaining: state.freeSpins,
        isFreeSpinActive: state.freeSpins > 0,
        iswheeltrigger: round.wheelBonus !== null,
        wildFeaturePending: state.wilds > 0 ? 1 : 0,
        isfreespintriggered: won("freeSpin") > 0,
      };
      return { id: "ResultData", success: true, matrix: asTexts(round.grid), payload, player: session.player };
    },
  },
};
