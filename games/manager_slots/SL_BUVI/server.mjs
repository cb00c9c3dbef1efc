import {
  asTexts,
  cellsOf,
  lineWins,
  linesThroughMiddle,
  money,
  positionedWins,
  range,
  spinReels,
  sum,
  withoutParts,
} from "../../../server/rules/index.mjs";

const TYCOON = 0;
const WILD = 9;
const DOUBLER = 10;
const BOARD = 11;
const SCATTER = 12;
const MULTIPLIER = 13;
const ROWS = 4;
const REELS = 5;
const FREE_SPINS = 8;
const BOARD_CELLS = 20;
const START_ROLLS = 3;
const bets = [0.1, 0.2, 0.5];

/** The row of the middle reel of each line, as the client draws each line's amount. */
const middleRows = [
  0, 1, 2, 3, 0, 3, 1, 2, 2, 1, 0, 3, 2, 1, 0, 3, 2, 1, 2, 1, 1, 2, 1, 2, 1, 2, 2, 1, 1, 2, 1, 2, 1, 2, 0, 3, 2, 1, 1,
  2,
];
const lines = linesThroughMiddle(middleRows, ROWS);

const multipliers = [
  [0, 0, 25, 100, 400],
  [0, 0, 15, 50, 200],
  [0, 0, 12, 40, 150],
  [0, 0, 10, 30, 100],
  [0, 0, 8, 25, 80],
  [0, 0, 5, 12, 40],
  [0, 0, 4, 10, 30],
  [0, 0, 3, 8, 25],
  [0, 0, 2, 6, 20],
  [0, 0, 0, 0, 0],
  [0, 0, 0, 0, 0],
  [0, 0, 0, 0, 0],
  [0, 0, 0, 0, 0],
];
const pays = Object.fromEntries(
  multipliers.slice(0, 9).map((list, id) => [id, { 3: list[2], 4: list[3], 5: list[4] }]),
);
const wilds = [WILD, DOUBLER, MULTIPLIER];
// The board and the scatter are placed by the rules of their features, not drawn.
const weights = [2, 3, 4, 5, 6, 8, 9, 10, 11, 1.2, 0.8, 0.6, 0, 0];

function grid(random, { cells = {}, board = 0, scatter = false }) {
  const rows = spinReels(random, { rows: ROWS, cols: REELS, weights });
  if (random.chance(0.06)) rows[random.int(0, ROWS - 1)][random.int(1, REELS - 1)] = BOARD;
  for (const [place, symbol] of Object.entries(cells)) {
    const [row, col] = place.split(",").map(Number);
    rows[row][col] = symbol;
  }
  range(board).forEach((index) => (rows[index % ROWS][index] = BOARD));
  if (scatter) [3, 4].forEach((col) => (rows[random.int(0, ROWS - 1)][col] = SCATTER));
  return rows;
}

/** Each line's payout, multiplied by the doublers, the dice and the golden change that it holds. */
function paidLines(rows, bet, { dice = [], golden = false }) {
  return lineWins(rows, { lines, pays, wilds, bet }).map((win) => {
    let factor = golden && win.symbol === TYCOON ? 2 : 1;
    for (const { row, col } of win.cells) {
      if (rows[row][col] === DOUBLER) factor *= 2;
      const die = dice.find((entry) => entry.row === row && entry.col === col);
      if (die) factor *= die.multiplier;
    }
    return { ...win, win: money(win.win * factor) };
  });
}

function boardOf(random, look) {
  const cells = range(BOARD_CELLS - 1).map((index) => {
    if (index === BOARD_CELLS - 2) return { multiplier: 0, isEnd: true };
    const kind = look?.[index] ?? random.pick(["coin", "coin", "coin", "rolls", "vault", "reset", "plain"]);
    if (kind === "coin") return { multiplier: random.pick([1, 2, 3, 5]) };
    if (kind === "rolls") return { multiplier: 0, addRolls: random.pick([1, 2]) };
    if (kind === "vault") return { multiplier: 0, vault: { minMultiplier: 5, maxMultiplier: 20 } };
    if (kind === "reset") return { multiplier: 0, resetPosition: true };
    if (kind === "end") return { multiplier: 0, isEnd: true };
    return { multiplier: 0 };
  });
  // The last cell is where the token starts and comes back to.
  return [...cells, { multiplier: 0 }];
}

/** Rolls until they run out or the end cell is reached. `sums` fixes the first rolls' totals. */
function playBoard(random, totalBet, { look, sums = [] }) {
  const board = boardOf(random, look);
  const rolls = [];
  let left = START_ROLLS;
  let position = 0;
  while (left > 0 && rolls.length < 30) {
    left -= 1;
    const wanted = sums[rolls.length];
    const dice1 = wanted ? Math.max(1, Math.min(6, wanted - 1)) : random.int(1, 6);
    const dice2 = wanted ? wanted - dice1 : random.int(1, 6);
    const sum = dice1 + dice2;
    position = (position + sum) % BOARD_CELLS;
    const cell = board[(position - 1 + BOARD_CELLS) % BOARD_CELLS];
    const roll = { dice1, dice2, sum, position, isEnd: false, winInCash: 0, rewardMultiplier: 0 };
    if (cell.isEnd) roll.isEnd = true;
    else if (cell.resetPosition) {
      roll.isReset = true;
      position = 0;
    } else if (cell.vault) {
      roll.vaultActivated = true;
      roll.rewardMultiplier = random.int(cell.vault.minMultiplier, cell.vault.maxMultiplier);
    } else if (cell.addRolls) {
      roll.rollsAdded = cell.addRolls;
      left += cell.addRolls;
    } else roll.rewardMultiplier = cell.multiplier;
    roll.winInCash = money(roll.rewardMultiplier * totalBet);
    rolls.push(roll);
    if (roll.isEnd) break;
  }
  return {
    triggered: true,
    board,
    rolls,
    winInCash: sum(rolls, ({ winInCash }) => winInCash),
    finalPosition: position,
  };
}

function deal(random, bet, free, rig) {
  const spinIndex = free ? free.totalSpins - free.spinsRemaining : -1;
  const dice = [];
  if (free && spinIndex < ROWS) {
    const columns = rig.dice ?? range(random.int(0, 2)).map(() => ({ col: random.int(0, REELS - 1) }));
    for (const { col, multiplier } of columns)
      if (!dice.some((entry) => entry.col === col))
        dice.push({ row: spinIndex, col, multiplier: multiplier ?? random.pick([2, 4, 6, 8]) });
  }
  const rows = rig.rows ? structuredClone(rig.rows) : grid(random, { ...rig, scatter: rig.scatter && !free });
  for (const { row, col } of dice) rows[row][col] = MULTIPLIER;
  const golden = !free && (rig.golden ?? random.chance(0.05));
  const wins = paidLines(rows, bet, { dice, golden });
  const scatters = [3, 4].map((col) => cellsOf(rows, SCATTER).find((cell) => cell.col === col)).filter(Boolean);
  const freeSpins = !free && scatters.length === 2;
  const boardCount = cellsOf(rows, BOARD).length;
  const checkers = !free && boardCount >= 3 ? playBoard(random, bet * lines.length, rig) : undefined;
  return { rows, wins, win: sum(wins, ({ win }) => win), dice, golden, scatters, freeSpins, checkers };
}

const rigged = (rig, when) => ({ rig, when });
const plainLoss = ({ win, freeSpins, checkers, golden }) => win === 0 && !freeSpins && !checkers && !golden;
const stakes = (low, high) => (round) =>
  !round.freeSpins && !round.checkers && round.win > low * 4 && round.win <= high * 4 && round.wins.length > 0;
/** Pays on the top line and on line 4, 1.5 each. */
const twoLines = [
  [1, 1, 1, 6, 7],
  [1, 4, 2, 5, 1],
  [7, 5, 4, 4, 2],
  [3, 2, 8, 2, 4],
];
/** The two lines again, with the server's word for other amounts. */
const paying = (first, second) => ({
  ...rigged({ rows: twoLines, golden: false }),
  edit: ({ payload }) => {
    [payload.lineWins[0].payout, payload.lineWins[1].payout] = [first, second];
    payload.winAmount = payload.linesWinAmount = money(first + second);
  },
});

export default {
  jackpots: true,
  state: { free: null },

  outcomes: {
    loss: plainLoss,
    "one line": (round) => plainLoss({ ...round, win: 0 }) && round.wins.length === 1,
    "two lines": rigged({ rows: twoLines, golden: false }),
    "big win": stakes(7, 15),
    "huge win": stakes(15, 30),
    // Every line through the top two rows pays five tycoons: far above thirty stakes.
    "mega win": rigged({
      rows: [
        [0, 0, 0, 0, 0],
        [0, 0, 0, 0, 0],
        [1, 1, 1, 1, 1],
        [5, 5, 5, 5, 5],
      ],
      golden: false,
    }),
    "golden change": rigged({ rows: [[0, 0, 0, 6, 7], ...twoLines.slice(1)], golden: true }),
    board: rigged({ board: 3, golden: false }, ({ checkers }) => checkers?.winInCash > 0),
    "board reset": rigged({ board: 3, golden: false, look: { 6: "reset" }, sums: [7] }),
    "board add rolls": rigged({ board: 3, golden: false, look: { 4: "rolls" }, sums: [5] }),
    "board end": rigged({ board: 3, golden: false, look: { 7: "end" }, sums: [8] }),
    "board no win": rigged({ board: 3, golden: false, look: Array(19).fill("plain") }),
    anticipation: rigged({ board: 2, golden: false }, ({ checkers, freeSpins }) => !checkers && !freeSpins),
    "free spins": rigged({ scatter: true, golden: false }, ({ checkers }) => !checkers),
  },
  quirks: {
    dice: rigged({ dice: [{ col: 2, multiplier: 4 }] }),
    "thirty on two lines": paying(20, 10),
    "exactly seven stakes": rigged({
      rows: [
        [5, 5, 5, 1, 2],
        [1, 2, 3, 4, 6],
        [2, 3, 4, 6, 7],
        [3, 4, 6, 7, 8],
      ],
      golden: false,
    }),
    "two lines, scatter on reel 2": rigged({
      rows: twoLines.map((row, index) => (index === 3 ? [8, 6, 12, 3, 2] : row)),
    }),
    "non-numeric cell": { ...rigged({ rows: twoLines }), edit: ({ matrix }) => (matrix[0][1] = "gold") },
    "out of range": {
      ...rigged({ rows: twoLines }),
      edit: ({ matrix, payload }) => {
        matrix[3] = ["99", "-1", "5", "3", "4", "4"];
        payload.lineWins[0].lineIndex = 70;
        payload.lineWins[1].positions.push({ position: [9, -1] }, { position: [2] });
      },
    },
    ...withoutParts(rigged({ rows: twoLines })),
  },

  init: ({ player, jackpotData }) => ({
    id: "initData",
    gameData: { lines, bets, totalLines: lines.length },
    features: {
      freeGames: { reels: [3, 4], enabled: true, spinsCount: FREE_SPINS, triggerProbability: 0.02 },
      goldenTycoon: { enabled: true, multiplier: 2 },
      checkersBonus: { enabled: true, rollsCount: START_ROLLS, boardValues: [1, 2, 3, 5], triggerProbability: 0.03 },
    },
    uiData: {
      paylines: {
        symbols: multipliers.map((multiplier, id) => ({ id, name: `symbol ${id}`, multiplier, description: "" })),
      },
    },
    player,
    jackpotData,
  }),

  requests: {
    SPIN(session, { betIndex }) {
      const { state, random } = session;
      const free = state.free;
      const bet = free ? free.bet : session.choose(bets, betIndex);
      session.stake(free ? 0 : bet * lines.length);
      const round = session.draw((rig) => deal(random, bet, free, rig));
      const bonusWin = round.checkers?.winInCash ?? 0;
      session.pay(money(round.win + bonusWin));

      const payload = {
        betAmountPerLine: bet,
        totalBetAmount: free ? 0 : money(bet * lines.length),
        winAmount: round.win,
        linesWinAmount: round.win,
        lineWins: positionedWins(round.wins),
        isFreeSpinTriggered: round.freeSpins,
        isFreeSpinActive: false,
        magicDiceMultipliers: round.dice,
        goldenMultiplierApplied: round.golden,
        checkersBonus: round.checkers ?? { triggered: false },
      };
      if (free) {
        free.spinsRemaining -= 1;
        free.totalWinCash = money(free.totalWinCash + round.win);
        payload.isFreeSpinActive = free.spinsRemaining > 0;
        payload.freeGames = { ...free, triggered: false, active: payload.isFreeSpinActive };
        if (!payload.isFreeSpinActive) state.free = null;
      } else if (round.freeSpins) {
        state.free = { bet, totalSpins: FREE_SPINS, spinsRemaining: FREE_SPINS, totalWinCash: 0 };
        const scatterTriggerPosition = round.scatters.map(({ row, col }) => ({ row, column: col }));
        payload.freeGames = { ...state.free, triggered: true, active: true, scatterTriggerPosition };
      }
      return { id: "ResultData", success: true, matrix: asTexts(round.rows), payload, player: session.player };
    },
  },
};
