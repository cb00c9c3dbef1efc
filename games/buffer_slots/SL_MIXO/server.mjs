import {
  asTexts,
  cellsOf,
  lineWins,
  money,
  payLines,
  range,
  spinReels,
  sprinkle,
  sum,
} from "../../../server/rules/index.mjs";

const [WILD, SCATTER, ORB, MYSTERY] = range(4);
const names = ["Wild", "Scatter", "Orb", "Mystery", "Warriors", "Lady", "Book", "Drum", "A", "K", "Q", "J", "Ten"];
const displayNames = ["Dragon", "Gong", "Pearl", "Mystery Gate", ...names.slice(4)];
const bets = [0.02, 0.05, 0.1, 0.2];
const lines = payLines(50);
const FREE_SPINS = 10;
const TRIGGER = 3;
/** Of the bet on a line, for three, four and five on a line. */
const payouts = {
  [WILD]: [50, 250, 1000],
  4: [25, 100, 400],
  5: [20, 80, 300],
  6: [15, 60, 200],
  7: [10, 40, 150],
  8: [5, 20, 80],
  9: [5, 20, 80],
  10: [4, 15, 60],
  11: [4, 15, 60],
  12: [3, 10, 50],
};
const pays = Object.fromEntries(
  Object.entries(payouts).map(([id, [three, four, five]]) => [id, { 3: three, 4: four, 5: five }]),
);
const weights = [2, 2.5, 3, 0, 5, 6, 7, 8, 11, 11, 12, 12, 13];
/** Of the stake. */
const orbPrizes = [0.5, 1, 2.5, 5, 10];
const key = ({ row, col }) => `${row}:${col}`;

function deal(random, { bet, isFree }, rig) {
  const grid = spinReels(random, { rows: 3, cols: 5, weights, oncePerReel: [SCATTER] });
  if (rig.fill !== undefined) for (const row of grid) row.fill(rig.fill);
  sprinkle(random, grid, SCATTER, rig.scatters ?? 0);
  // A mystery gate hides one symbol, the same under every gate of the spin.
  const gates = rig.gates ?? (random.int(0, 5) === 0 ? random.int(1, 3) : 0);
  const hidden = rig.hidden ?? random.pick([ORB, 4, 5, 6, 7, 8, 9]);
  const mystery = random.sample(cellsOf(grid, ...range(13, 4)), gates);
  for (const { row, col } of mystery) grid[row][col] = hidden;
  const wins = lineWins(grid, { lines, pays, wilds: [WILD], bet });
  const stake = bet * lines.length;
  const orbs = Object.fromEntries(cellsOf(grid, ORB).map((cell) => [key(cell), money(random.pick(orbPrizes) * stake)]));
  const scatters = cellsOf(grid, SCATTER).length;
  return { grid, wins, win: sum(wins, (line) => line.win), mystery, orbs, scatters, isFree };
}

const plain = (holds) => (round) => round.scatters < TRIGGER && !round.isFree && holds(round);

export default {
  jackpots: true,
  state: { free: null },

  outcomes: {
    loss: plain(({ win, mystery }) => win === 0 && mystery.length === 0),
    lines: plain(({ wins, win }) => wins.length >= 2 && win < 20 * bets[0] * lines.length),
    "500x": { rig: { fill: WILD, gates: 0 }, when: plain(() => true) },
    "mystery with orb": { rig: { gates: 1, hidden: ORB }, when: plain(({ mystery }) => mystery.length === 1) },
    trigger: { rig: { scatters: TRIGGER, gates: 0 }, when: (round) => round.scatters >= TRIGGER && !round.isFree },
    retrigger: { rig: { scatters: TRIGGER, gates: 0 }, when: (round) => round.scatters >= TRIGGER },
  },
  quirks: {
    "no trigger": (round) => round.scatters < TRIGGER,
  },

  init: ({ player, jackpotData }) => ({
    id: "initData",
    gameData: { lines, bets, totalLines: lines.length },
    features: {
      freeGames: {
        description: "",
        triggerCount: TRIGGER,
        awardedCount: FREE_SPINS,
        retriggerEnabled: true,
        retriggerCount: FREE_SPINS,
        mysterySymbol: true,
      },
      holdAndSpin: { description: "", triggerCount: 6, freeSpinsAwarded: 3, orbPrizes },
    },
    uiData: {
      paylines: {
        symbols: names.map((name, id) => ({
          id,
          name,
          displayName: displayNames[id],
          multiplier: payouts[id] ?? [],
          scatterMultiplier: [],
          isSpecialSymbol: id < 4,
          isBonusSymbol: id === SCATTER,
        })),
      },
    },
    player,
    jackpotData,
  }),

  requests: {
    SPIN(session, request) {
      const { state, random } = session;
      const isFree = Boolean(state.free);
      const betIndex = state.free?.betIndex ?? request.betIndex;
      const bet = session.choose(bets, betIndex);
      session.stake(isFree ? 0 : money(bet * lines.length));
      const round = session.draw((rig) => deal(random, { bet, isFree }, rig));
      session.pay(round.win);
      const awarded = round.scatters >= TRIGGER ? FREE_SPINS : 0;
      let freeGame;
      if (isFree) {
        const free = state.free;
        free.remaining += awarded - 1;
        free.played++;
        free.totalRoundWin = sum([free.totalRoundWin, round.win]);
        freeGame = {
          isFreeGame: true,
          freeGameCount: free.remaining,
          freeGameAdded: awarded > 0,
          gameType: "free",
          currentGameIndex: free.played,
          totalRoundWin: free.totalRoundWin,
        };
        if (free.remaining < 1) state.free = null;
      } else if (awarded) {
        state.free = { betIndex, remaining: awarded, played: 0, totalRoundWin: 0 };
        freeGame = {
          isFreeGame: false,
          freeGameCount: awarded,
          freeGameAdded: true,
          gameType: "base",
          currentGameIndex: 0,
          totalRoundWin: 0,
        };
      }
      const payload = {
        currentWinning: round.win,
        lineWins: round.wins.map(({ line, count, win }) => ({ lineIndex: line, positions: range(count), win })),
        scatterWin: 0,
        scatterCount: round.scatters,
        orbPrizeMap: round.orbs,
      };
      const features = {
        ...(freeGame && { freeGame }),
        holdAndSpin: {
          active: false,
          triggered: false,
          spinsRemaining: 0,
          orbCount: Object.keys(round.orbs).length,
          newOrbCount: 0,
          totalOrbPayout: 0,
        },
      };
      const cellMetadata = Object.fromEntries(round.mystery.map((cell) => [key(cell), "mystery"]));
      return {
        id: "ResultData",
        success: true,
        matrix: asTexts(round.grid),
        payload,
        features,
        cellMetadata,
        player: session.player,
      };
    },
  },
};
