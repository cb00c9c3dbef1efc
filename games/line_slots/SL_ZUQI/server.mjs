import { asTexts, range, spinReels } from "../../../server/rules/grid.mjs";
import { money, sum } from "../../../server/rules/money.mjs";

const bets = [0.1, 0.2, 0.5, 1, 2];
/** Rows of the five-row matrix, one for each column: the three rows between the edges pay. */
const lines = [
  [2, 2, 2],
  [1, 1, 1],
  [3, 3, 3],
  [1, 2, 3],
  [3, 2, 1],
];
const totalLines = lines.length;
const ids = { blank: 0, redSeven: 5, wild2: 6, wild3: 7, wild5: 8, wild10: 9, scatter: 10 };
const wildTimes = { 6: 2, 7: 3, 8: 5, 9: 10 };
const isWild = (id) => id in wildTimes;
const awardedSpins = 8;
const middleRow = [
  [2, 0],
  [2, 1],
  [2, 2],
];

/**
 * Pays in total bets. A line of three of a kind, wilds standing in, pays the first entry times every wild's
 * multiplier on it, and the second is the most that it can reach. Three of one wild pay their last entry; a mix of
 * wilds pays by the largest multiplier among them.
 */
const symbols = [
  { name: "Blank", weight: 26 },
  { name: "Single Bar", weight: 12, multiplier: [1, 10] },
  { name: "Double Bar", weight: 10, multiplier: [2, 20] },
  { name: "Triple Bar", weight: 8, multiplier: [3, 30] },
  { name: "Bell", weight: 7, multiplier: [5, 50] },
  { name: "Red Seven", weight: 5, multiplier: [10, 100] },
  { name: "Wild x2", weight: 2, multiplier: [8] },
  { name: "Wild x3", weight: 1.5, multiplier: [15] },
  { name: "Wild x5", weight: 1, multiplier: [25] },
  { name: "Wild x10", weight: 0.5, multiplier: [100, 200] },
  { name: "Scatter", weight: 1.6 },
];
/** Of a mix of wilds, by the largest multiplier among them. */
const wildCombos = [
  [10, 50],
  [5, 15],
  [3, 8],
];
/** The wild reel of the free spins: mostly wilds, some sevens and bells. */
const specialWeights = symbols.map((_, id) => (isWild(id) ? 6 : id === 5 || id === 4 ? 2 : id === 0 ? 3 : 0));

function lineWin(shown, totalBet) {
  if (shown.some((id) => id === ids.blank || id === ids.scatter)) return 0;
  const wilds = shown.filter(isWild);
  if (wilds.length === shown.length) {
    if (new Set(wilds).size === 1) return symbols[wilds[0]].multiplier.at(-1) * totalBet;
    const largest = Math.max(...wilds.map((id) => wildTimes[id]));
    return wildCombos.find(([times]) => largest >= times)[1] * totalBet;
  }
  const kinds = new Set(shown.filter((id) => !isWild(id)));
  if (kinds.size !== 1) return 0;
  const [kind] = kinds;
  const times = wilds.reduce((product, id) => product * wildTimes[id], 1);
  return symbols[kind].multiplier[0] * times * totalBet;
}

const innerScatters = (grid) =>
  range(3, 1).reduce((count, row) => count + grid[row].filter((id) => id === ids.scatter).length, 0);

/**
 * The rig: `grid` (all five rows), `line` (three ids on the middle row), `scatters` (cells `[row, col]` that show one),
 * `noScatters`, `quiet` (the rows that pay blank, but for what the rig places), `jackpot` (in total bets), `spins` (of a trigger), `endRatio` (the run's total, in total bets, paid by
 * its last spin alone).
 */
function deal(random, totalBet, rig, free) {
  const weights = symbols.map(({ weight }) => weight);
  const grid = rig.grid ? rig.grid.map((row) => [...row]) : spinReels(random, { rows: 5, cols: 3, weights });
  if (free) {
    const wildReel = spinReels(random, { rows: 5, cols: 1, weights: specialWeights });
    for (const row of range(5)) grid[row][1] = wildReel[row][0];
  }
  if (rig.quiet) for (const row of range(3, 1)) grid[row] = [ids.blank, ids.blank, ids.blank];
  if (rig.line) grid[2] = [...rig.line];
  if (rig.noScatters || free?.quiet)
    for (const row of grid) for (const col of range(3)) if (row[col] === ids.scatter) row[col] = ids.blank;
  for (const [row, col] of rig.scatters ?? []) grid[row][col] = ids.scatter;
  if (free?.quiet) for (const row of range(3, 1)) grid[row] = [ids.blank, ids.blank, ids.blank];
  const wins = lines.flatMap((rows, line) => {
    const win = money(
      lineWin(
        rows.map((row, col) => grid[row][col]),
        totalBet,
      ),
    );
    return win > 0 ? [{ line, count: 3, win, shown: rows.map((row, col) => grid[row][col]) }] : [];
  });
  const jackpot = money((rig.jackpot ?? 0) * totalBet);
  const bonusWin = money(free?.bonus ?? 0);
  const triggered = !free && innerScatters(grid) >= 3;
  return {
    grid,
    wins,
    win: money(sum(wins.map(({ win }) => win)) + jackpot + bonusWin),
    jackpot,
    triggered,
    spins: triggered ? (rig.spins ?? awardedSpins) : 0,
    endRatio: rig.endRatio,
  };
}

/** Two quiet free spins whose total, in total bets, the last pays alone. */
const endingAt = (endRatio) => ({ scatters: middleRow, noScatters: true, quiet: true, spins: 2, endRatio });
const plain = (round) => !round.triggered && round.jackpot === 0;

export default {
  state: { run: null },
  outcomes: {
    loss: (round) => plain(round) && round.win === 0,
    "one line": (round) => plain(round) && round.wins.length === 1 && !round.wins[0].shown.every(isWild),
    "two lines": (round) => plain(round) && round.wins.length === 2,
    "all-wild line": { rig: { line: [ids.wild2, ids.wild10, ids.wild3], noScatters: true } },
    "two scatters": {
      rig: {
        scatters: [
          [1, 0],
          [2, 0],
        ],
        noScatters: true,
      },
      when: (round) => !round.triggered,
    },
    "free spins through the anticipation": {
      rig: {
        scatters: [
          [1, 0],
          [2, 0],
          [3, 2],
        ],
        noScatters: true,
      },
    },
    "free spins": { rig: { scatters: middleRow, noScatters: true } },
    "free spins ending at 2.9 times the bet": { rig: endingAt(2.9) },
    "free spins ending at 3 times the bet": { rig: endingAt(3) },
    jackpot: { rig: { line: [ids.redSeven, ids.redSeven, ids.redSeven], noScatters: true, jackpot: 25 } },
  },
  quirks: {
    "free spins that pay nothing": {
      rig: {
        scatters: [
          [2, 0],
          [2, 1],
          [2, 2],
        ],
        noScatters: true,
        quiet: true,
        spins: 2,
        endRatio: 0,
      },
    },
    "missing payload": { when: (round) => plain(round), edit: (answer) => delete answer.payload },
  },
  init: ({ player }) => ({
    id: "initData",
    success: true,
    gameData: { lines, bets, totalLines },
    uiData: {
      paylines: {
        symbols: symbols.map(({ name, multiplier }, id) => ({
          id,
          name,
          multiplier: multiplier ?? [],
          description: "",
        })),
      },
    },
    player,
  }),
  requests: {
    SPIN(session, { betIndex }) {
      const run = session.state.run;
      const bet = run ? bets[run.betIndex] : session.choose(bets, betIndex);
      const totalBet = money(bet * totalLines);
      session.stake(run ? 0 : totalBet);
      let free;
      if (run) {
        const last = run.left === 1;
        free = run.endRatio === undefined ? {} : { quiet: true, bonus: last ? run.endRatio * totalBet : 0 };
      }
      const round = session.draw((rig) => deal(session.random, totalBet, rig, free));
      session.pay(round.win);
      if (run) {
        run.left -= 1;
        run.total = money(run.total + round.win);
        if (run.left <= 0) session.state.run = null;
      } else if (round.triggered) {
        session.state.run = { betIndex, left: round.spins, total: 0, endRatio: round.endRatio };
      }
      const now = session.state.run;
      return {
        id: "ResultData",
        success: true,
        matrix: asTexts(round.grid),
        payload: {
          winAmount: round.win,
          wins: round.wins.map(({ line, count, win, shown }) => ({
            line,
            positions: range(count).map((col) => [lines[line][col], col]),
            amount: win,
            symbolId: String(shown.find((id) => !isWild(id)) ?? shown[0]),
            multiplier: shown.filter(isWild).reduce((product, id) => product * wildTimes[id], 1),
          })),
          freeSpinsRemaining: now ? now.left : 0,
          isFreeSpinActive: Boolean(now),
          freeSpinsAwarded: round.spins,
          totalFreeSpinWin: run ? run.total : 0,
        },
        features: {
          freeSpin: { isFreeSpin: round.triggered, count: round.spins },
          jackpot: { isTriggered: round.jackpot > 0, amount: round.jackpot },
        },
        player: session.player,
      };
    },
  },
};
