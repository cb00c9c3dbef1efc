import { cellsOf, money, range, spinReels, sum, waysWins } from "../../../server/rules/index.mjs";

const [WILD, BONUS] = [10, 11];
// Coins for five, four and three of a kind on adjacent reels from the left, for each way; a coin is a twentieth of
// the total bet.
const pays = [
  [10, 4, 2],
  [10, 4, 2],
  [12, 5, 2],
  [12, 5, 2],
  [15, 6, 3],
  [15, 6, 3],
  [25, 10, 4],
  [30, 12, 5],
  [50, 20, 8],
  [100, 40, 10],
];
const coinsPerBet = 20;
const weights = [16, 16, 15, 15, 13, 13, 9, 8, 6, 4, 3, 2];
const bets = [0.5, 1, 2, 5, 10, 20];
const [AWARD, RETRIGGER] = [8, 5];
const MAX_LEVEL = 4;
const RIFT_SPINS = 3;
const descriptions = {
  [WILD]:
    "The vortex is wild: it stands in for every paying symbol. On the middle reel outside free spins it opens the rift: the grid grows a row, and a spin at no stake follows.",
  [BONUS]: `Three or more hourglasses anywhere win ${AWARD} free spins, played on the grid as it stands; three more during them add ${RETRIGGER}.`,
};

/**
 * Columns of fillers: the first two reels share no symbol, so nothing runs from the first reel, and none holds 0, 8
 * or 9, so the rigged wins of those keep one way each.
 */
const fillers = [
  [1, 2, 3, 1, 2, 3, 1],
  [4, 5, 6, 7, 4, 5, 6],
  [5, 6, 7, 1, 2, 3, 4],
  [2, 3, 4, 5, 6, 7, 1],
  [7, 1, 2, 3, 4, 5, 6],
];
const blank = (rows) => range(rows).map((row) => range(5).map((col) => fillers[col][row]));

/** A grid of `rows` whose bottom rows are `bottom` (lists of five), over fillers. */
function rigged(rows, bottom) {
  const grid = blank(rows);
  bottom.forEach((row, index) => (grid[rows - bottom.length + index] = [...row]));
  return grid;
}

/**
 * The rig: `grid` (bottom rows, as lists of five, over fillers), `blank`, `levelUp` (a wild on the middle reel),
 * `bonus` (hourglasses on the first, third and fifth reels), `top` (the row that a level-up adds).
 */
function deal(random, rows, rig, { canLevel }) {
  let grid = rig.grid ? rigged(rows, rig.grid) : spinReels(random, { rows, cols: 5, weights });
  if (rig.blank) grid = blank(rows);
  if (!rig.grid && rig.levelUp === false) for (const row of grid) if (row[2] === WILD) row[2] = 3;
  if (rig.levelUp) grid[random.int(0, rows - 1)][2] = WILD;
  if (rig.bonus) for (const col of [0, 2, 4]) grid[random.int(0, rows - 1)][col] = BONUS;
  if (rig.bonus === false) for (const row of grid) for (const col of range(5)) if (row[col] === BONUS) row[col] = col;
  const table = Object.fromEntries(pays.map(([five, four, three], id) => [id, { 5: five, 4: four, 3: three }]));
  const wins = waysWins(grid, { pays: table, wilds: [WILD] });
  const coins = sum(wins, ({ win }) => win);
  const bonus = cellsOf(grid, BONUS).length;
  const opens = canLevel && grid.some((row) => row[2] === WILD);
  return { grid, wins, coins, bonus, opens, closes: Boolean(rig.closes) };
}

const win = (grid) => ({ rig: { grid, levelUp: false, bonus: false } });
const fives = (id) => [id, id, id, id, id];

export default {
  outcomes: {
    loss: { rig: { blank: true }, when: (round) => round.coins === 0 && !round.opens && round.bonus < 3 },
    "ways win": { rig: { levelUp: false, bonus: false }, when: (round) => round.coins > 0 },
    // The edges of the popups' kinds, in twentieths of the total bet: 4.5, 5, 7.5, 8 and 10 bets.
    "win under 5 bets": win([fives(8), [9, 9, 9, 9, 1]]),
    "win of 5 bets": win([fives(9)]),
    "win of 7.5 bets": win([fives(8), fives(9)]),
    "win of 8 bets": win([fives(0), fives(8), fives(9)]),
    "win of 10 bets": win([[9, 2, 4, 0, 1], fives(9)]),
    // From whatever level stands: one more row, and a spin at no stake.
    "level up": { rig: { levelUp: true, bonus: false } },
    // Fillers below and a top row whose first two reels share nothing with them: nothing is won.
    "level up that wins nothing": { rig: { blank: true, levelUp: true, bonus: false, top: [8, 9, 0, 8, 9] } },
    "rift closes": { rig: { blank: true, closes: true }, when: (round) => !round.opens && round.bonus < 3 },
    // During free spins this is the retrigger.
    "free spins": { rig: { bonus: true, levelUp: false } },
  },
  state: { remaining: 0, level: 0, charge: 0, special: false, bet: 0 },
  connected: (session) => session.send("socketState", true),
  init: ({ player }) => ({
    id: "initData",
    gameData: { bets },
    uiData: {
      paylines: {
        // What one way pays, in total bets, as the paytable shows it.
        symbols: [...pays, [], []].map((coins, id) => ({
          id,
          multiplier: coins.map((count) => count / coinsPerBet),
          description: descriptions[id] ?? "",
        })),
      },
    },
    player,
  }),
  requests: {
    SPIN(session, { betIndex }) {
      const { state } = session;
      const isFree = state.remaining > 0;
      const isSpecial = !isFree && state.special;
      const bet = isFree || isSpecial ? state.bet : session.choose(bets, betIndex);
      session.stake(isFree || isSpecial ? 0 : bet);
      state.bet = bet;
      state.special = false;
      let top;
      let round = session.draw((rig) => {
        top = rig.top;
        return deal(session.random, state.level + 3, rig, { canLevel: !isFree && state.level < MAX_LEVEL });
      });
      // A level-up grows the grid that this very spin lands on by a row at the top.
      if (round.opens) {
        [top] = top ? [top] : spinReels(session.random, { rows: 1, cols: 5, weights });
        round = { ...deal(session.random, state.level + 4, { grid: [top, ...round.grid] }, {}), opens: true };
      }
      const amount = money((round.coins * bet) / coinsPerBet);
      session.pay(amount);
      const awards = round.bonus >= 3;
      state.remaining = Math.max(0, state.remaining - (isFree ? 1 : 0)) + (awards ? (isFree ? RETRIGGER : AWARD) : 0);
      if (!isFree) {
        // The rift holds for three spins after it last opened, and closes after them.
        if (round.opens) [state.level, state.charge] = [state.level + 1, RIFT_SPINS];
        else if (!isSpecial) state.charge = round.closes ? 0 : Math.max(0, state.charge - 1);
        if (state.charge === 0) state.level = 0;
        state.special = round.opens;
      }
      const shownLevel = state.level;
      // Free spins end on the base grid.
      if (isFree && state.remaining === 0) state.level = 0;
      return {
        id: "ResultData",
        matrix: round.grid,
        payload: {
          winAmount: amount,
          wins: round.wins.map(({ cells }) => ({ positions: cells.map(({ row, col }) => [row, col]) })),
        },
        features: {
          freeSpin: {
            count: state.remaining,
            level: shownLevel,
            isFreeSpin: awards,
            isLevelUp: !isFree && round.opens,
          },
        },
        player: session.player,
      };
    },
  },
};
