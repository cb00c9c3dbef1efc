import { payStakeLeft } from "../../../server/rules/cardGamble.mjs";
import { asTexts, cellsOf, lineWins, money, payLines, range, spinReels, sum } from "../../../server/rules/index.mjs";

const [WILD, VAMPIRE, BAT, HUMAN] = [11, 12, 13, 14];
// Eleven paying symbols, from the candle to the castle: multiples of the line bet for five, four and three.
const pays = [
  [10, 4, 1],
  [10, 4, 1],
  [12, 5, 2],
  [15, 6, 2],
  [20, 8, 3],
  [30, 10, 3],
  [40, 15, 4],
  [50, 20, 5],
  [75, 25, 8],
  [100, 40, 10],
  [150, 50, 15],
];
const weights = [14, 14, 13, 12, 11, 9, 8, 7, 6, 5, 4, 3, 0, 4, 0];
const wildMultiplier = [20, 80, 250];
// For five bats first, down to one.
const batsMultiplier = [60, 20, 5, 0, 0];
const bets = [0.05, 0.1, 0.25, 0.5, 1, 2.5];
const lines = payLines(20);
const [AWARD, RETRIGGER] = [8, 5];

/**
 * The rig: `grid`; `vampire` and `human`, the rows of a vampire on the second reel and a human on the fourth (either
 * alone is only a tease); `bats`, how many bats show; `line`, a symbol that runs across the middle line for so many
 * reels (`run`); `blank`, no line at all.
 */
function deal(random, bet, rig, locked) {
  const grid = rig.grid?.map((row) => [...row]) ?? spinReels(random, { rows: 3, cols: 5, weights });
  if (!rig.grid) {
    for (const row of grid) for (const col of range(5)) if (row[col] === BAT && rig.bats !== undefined) row[col] = 0;
    if (rig.bats) for (const col of range(rig.bats)) grid[random.int(0, 2)][col] = BAT;
    if (rig.line !== undefined) for (const col of range(rig.run ?? 5)) grid[1][col] = rig.line;
    if (rig.blank) blanked(grid);
    const vampire = rig.vampire ?? (random.int(0, 29) ? undefined : random.int(0, 2));
    const human = rig.human ?? (vampire !== undefined && !random.int(0, 3) ? random.int(0, 2) : undefined);
    // A pair won earlier holds its row, so a new one takes the next.
    const free = (row, col) => (locked.some(([first]) => first === `${row},${col}`) ? (row + 1) % 3 : row);
    if (vampire !== undefined) grid[free(vampire, 1)][1] = VAMPIRE;
    if (human !== undefined) grid[free(human, 3)][3] = HUMAN;
  }
  // During free spins the pairs stay where they were won, and each turns the cell on its right wild.
  for (const [first, second] of locked) {
    const [row, col] = first.split(",").map(Number);
    const [wildRow, wildCol] = second.split(",").map(Number);
    grid[row][col] = col === 1 ? VAMPIRE : HUMAN;
    grid[wildRow][wildCol] = WILD;
  }
  return judge(grid, bet, locked);
}

/** Breaks every line without a wild, a bat or a pair. */
function blanked(grid) {
  const columns = [
    [0, 5, 10],
    [1, 6, 9],
    [2, 7, 8],
    [3, 4, 0],
    [6, 10, 2],
  ];
  for (const col of range(5)) for (const row of range(3)) grid[row][col] = columns[col][row];
}

function judge(grid, bet, locked) {
  const table = Object.fromEntries(pays.map(([five, four, three], id) => [id, { 5: five, 4: four, 3: three }]));
  table[WILD] = { 3: wildMultiplier[0], 4: wildMultiplier[1], 5: wildMultiplier[2] };
  const wins = lineWins(grid, { lines, pays: table, wilds: [WILD], bet });
  const bats = cellsOf(grid, BAT);
  const batWin = bats.length >= 3 ? money(batsMultiplier[5 - bats.length] * bet) : 0;
  const vampires = range(3).filter((row) => grid[row][1] === VAMPIRE);
  const humans = range(3).filter((row) => grid[row][3] === HUMAN);
  const pairs = locked.length
    ? []
    : vampires.length && humans.length
      ? [
          [`${vampires[0]},1`, `${vampires[0]},2`],
          [`${humans[0]},3`, `${humans[0]},4`],
        ]
      : [];
  const win = money(sum(wins, ({ win }) => win) + batWin);
  return { grid, wins, bats: bats.length >= 2 ? bats : [], win, pairs, triggers: pairs.length > 0 };
}

/** A grid whose middle row holds `row`. */
const middle = (row) => [[0, 5, 10, 1, 6], [...row], [3, 4, 0, 8, 2]];

const gambled = (fate) => ({ rig: { fate } });

export default {
  outcomes: {
    loss: { rig: { blank: true, bats: 0 }, when: (round) => round.win === 0 && !round.pairs.length },
    "line win": { rig: { line: 4, run: 4, bats: 0 }, when: (round) => round.win > 0 && !round.pairs.length },
    "big win": { rig: { grid: middle([WILD, WILD, WILD, WILD, WILD]) } },
    "bats alone": {
      rig: {
        grid: [
          [0, 5, BAT, 1, 6],
          [1, 6, 9, 2, 7],
          [3, BAT, 0, 8, 2],
        ],
      },
    },
    "bats win": {
      rig: {
        grid: [
          [BAT, 5, BAT, 1, 6],
          [1, 6, 9, 2, 7],
          [3, BAT, 0, 8, 2],
        ],
      },
    },
    "vampire tease": { rig: { blank: true, bats: 0, vampire: 1 }, when: (round) => !round.triggers },
    "human tease": {
      rig: {
        grid: [
          [0, 5, 10, HUMAN, 6],
          [1, 6, 9, 2, 7],
          [3, 4, 0, 8, 2],
        ],
      },
    },
    // During free spins this is the retrigger.
    "free spins": { rig: { blank: true, bats: 0, vampire: 2, human: 1 } },
  },
  quirks: {
    "coin lands right": gambled("won"),
    "coin lands wrong": gambled("lost"),
  },
  state: { remaining: 0, pairs: [], bet: 0, lastWin: 0, stake: 0 },
  connected: (session) => session.send("socketState", true),
  events: { AUTH: () => undefined },
  init: ({ player }) => ({
    id: "initData",
    gameData: { lines, bets },
    // The paytable labels a symbol's pays from six of a kind down; on five reels six pay nothing.
    uiData: { paylines: { symbols: pays.map((each, id) => ({ id, name: `symbol${id}`, multiplier: [0, ...each] })) } },
    features: { batsMultiplier, wildMultiplier },
    player,
  }),
  // A player who leaves with the gamble's stake on the table takes it along.
  leave: payStakeLeft,
  requests: {
    SPIN(session, { betIndex }) {
      const { state } = session;
      const isFree = state.remaining > 0;
      // A gamble's stake that was never collected is the player's.
      payStakeLeft(session);
      const bet = isFree ? state.bet : session.choose(bets, betIndex);
      session.stake(isFree ? 0 : money(bet * lines.length));
      const round = session.draw((rig) => deal(session.random, bet, rig, isFree ? state.pairs : []));
      session.pay(round.win);
      state.bet = bet;
      state.lastWin = isFree ? 0 : round.win;
      const retriggers = isFree && hasNewPair(round.grid);
      const isTriggered = round.triggers || retriggers;
      if (round.triggers) state.pairs = round.pairs;
      state.remaining =
        Math.max(0, state.remaining - (isFree ? 1 : 0)) + (isTriggered ? (isFree ? RETRIGGER : AWARD) : 0);
      const pairs = state.remaining > 0 || isFree || round.triggers ? state.pairs : [];
      const bloodSplash = isFree ? state.pairs.map(([, second]) => ({ index: second, symbolId: String(WILD) })) : [];
      if (state.remaining === 0) state.pairs = [];
      return {
        id: "ResultData",
        success: true,
        matrix: asTexts(round.grid),
        payload: {
          winAmount: round.win,
          lineWins: round.wins.map(({ line, count, win }) => ({
            lineIndex: line,
            positions: range(count),
            lineWin: win,
          })),
        },
        features: {
          freeSpin: {
            isTriggered,
            freeSpinCount: state.remaining,
            newVampHumanPositions: [],
            substitutions: { vampHuman: pairs, bloodSplash },
          },
          bats: { positions: round.bats.map(({ row, col }) => `${col},${row}`), payout: 0 },
          winningSymbols: [],
        },
        player: session.player,
      };
    },
    GAMBLE(session, { Event, selectedSide, gambleOption }) {
      const { state, random } = session;
      if (Event === "init") {
        if (state.lastWin > 0) session.raise(state.lastWin);
        state.stake += state.lastWin;
        state.lastWin = 0;
        return { id: "gambleInit", success: true, player: session.player };
      }
      if (Event === "draw") {
        const fate = session.draw((rig) => rig.fate ?? (random.int(0, 1) ? "won" : "lost"));
        const side = selectedSide === "TAIL" ? "TAIL" : "HEAD";
        const playerWon = fate === "won" && state.stake > 0;
        const coin = playerWon === (side === "HEAD") ? "HEAD" : "TAIL";
        const atStake = gambleOption === "HALF" ? money(state.stake / 2) : state.stake;
        state.stake = money(state.stake + (playerWon ? atStake : -atStake));
        const payload = { coin, currentWinning: state.stake, playerWon };
        return { id: "gambleDraw", success: true, payload, player: session.player };
      }
      const winAmount = state.stake;
      if (winAmount > 0) session.pay(winAmount);
      state.stake = 0;
      return { id: "gambleCollect", success: true, payload: { winAmount }, player: session.player };
    },
  },
};

/** During free spins: a second vampire on the second reel and a second human on the fourth, beside the held pair. */
function hasNewPair(grid) {
  const count = (symbol, col) => range(3).filter((row) => grid[row][col] === symbol).length;
  return count(VAMPIRE, 1) > 1 && count(HUMAN, 3) > 1;
}
