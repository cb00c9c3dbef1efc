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
const HOLD_TRIGGER = 6;
const RESPINS = 3;
const cellAt = (index) => ({ row: Math.floor(index / 5), col: index % 5 });

/** A respin: held cells keep their orbs, the others show new symbols and now and then a new orb. */
function respin(random, { hold }, rig) {
  const grid = spinReels(random, {
    rows: 3,
    cols: 5,
    weights: weights.map((weight, id) => (id === ORB || id === SCATTER ? 0 : weight)),
  });
  const free = range(15).filter((index) => !(key(cellAt(index)) in hold.orbs));
  const fresh = random.sample(free, rig.newOrbs ?? free.filter(() => random.int(0, 11) === 0).length);
  const orbs = { ...hold.orbs };
  for (const index of fresh) orbs[key(cellAt(index))] = money(random.pick(orbPrizes) * hold.stake);
  for (const cell of Object.keys(orbs)) {
    const [row, col] = cell.split(":").map(Number);
    grid[row][col] = ORB;
  }
  return { grid, wins: [], win: 0, mystery: [], orbs, scatters: 0, isHold: true, newOrbs: fresh.length };
}

function deal(random, { bet, isFree, hold }, rig) {
  if (hold) return respin(random, { hold }, rig);
  const grid = spinReels(random, { rows: 3, cols: 5, weights, oncePerReel: [SCATTER] });
  if (rig.fill !== undefined) for (const row of grid) row.fill(rig.fill);
  if (rig.stack) for (const row of [0, 1]) grid[row].splice(0, 4, 4, WILD, 4, 4);
  if (rig.orbs)
    for (const index of random.sample(range(15), rig.orbs)) grid[cellAt(index).row][cellAt(index).col] = ORB;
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
  const orbCount = Object.keys(orbs).length;
  return { grid, wins, win: sum(wins, (line) => line.win), mystery, orbs, scatters, isFree, orbCount, plan: rig.plan };
}

const startsHold = (round) => !round.isHold && !round.isFree && round.orbCount >= HOLD_TRIGGER;
const plain = (holds) => (round) =>
  round.scatters < TRIGGER && !round.isFree && !round.isHold && !startsHold(round) && holds(round);
/** During the hold-and-spin the respin itself; in the base game a trigger. */
const respun = (rig, holds) => ({
  rig: { orbs: HOLD_TRIGGER, gates: 0, ...rig },
  when: (round) => (round.isHold ? holds(round) : startsHold(round) && round.scatters < TRIGGER),
});

export default {
  jackpots: true,
  state: { free: null },

  outcomes: {
    loss: plain(({ win, mystery }) => win === 0 && mystery.length === 0),
    lines: plain(({ wins, win }) => wins.length >= 2 && win < 20 * bets[0] * lines.length),
    "500x": { rig: { fill: WILD, gates: 0 }, when: plain(() => true) },
    "stacked wilds": { rig: { stack: true, gates: 0 }, when: plain(({ wins }) => wins.length >= 2) },
    "mystery with orb": { rig: { gates: 1, hidden: ORB }, when: plain(({ mystery }) => mystery.length === 1) },
    trigger: {
      rig: { scatters: TRIGGER, gates: 0 },
      when: (round) => round.scatters >= TRIGGER && !round.isFree && !startsHold(round),
    },
    retrigger: {
      rig: { scatters: TRIGGER, gates: 0 },
      when: (round) => round.scatters >= TRIGGER && !startsHold(round),
    },
    "hold-and-spin trigger": respun({}, () => true),
    "new and repeated orb": respun({ newOrbs: 1 }, ({ newOrbs }) => newOrbs === 1),
    "hold-and-spin end": respun({ newOrbs: 0 }, ({ newOrbs }) => newOrbs === 0),
  },
  quirks: {
    "no trigger": (round) => round.scatters < TRIGGER && !startsHold(round),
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
      const hold = state.hold;
      const betIndex = hold?.betIndex ?? state.free?.betIndex ?? request.betIndex;
      const bet = session.choose(bets, betIndex);
      const stake = money(bet * lines.length);
      session.stake(isFree || hold ? 0 : stake);
      const round = session.draw((rig) => deal(random, { bet, isFree, hold }, rig));
      let holdAndSpin = {
        active: false,
        triggered: false,
        spinsRemaining: 0,
        orbCount: round.orbCount ?? 0,
        newOrbCount: 0,
        totalOrbPayout: 0,
      };
      if (hold) {
        hold.orbs = round.orbs;
        hold.spinsRemaining = round.newOrbs > 0 ? RESPINS : hold.spinsRemaining - 1;
        const orbCount = Object.keys(hold.orbs).length;
        const active = hold.spinsRemaining > 0 && orbCount < 15;
        const totalOrbPayout = sum(Object.values(hold.orbs));
        holdAndSpin = {
          active,
          triggered: false,
          spinsRemaining: Math.max(hold.spinsRemaining, 0),
          orbCount,
          newOrbCount: round.newOrbs,
          totalOrbPayout,
        };
        if (!active) {
          round.win = totalOrbPayout;
          state.hold = null;
        }
      } else if (startsHold(round)) {
        state.hold = { betIndex, stake, spinsRemaining: RESPINS, orbs: round.orbs };
        holdAndSpin = {
          active: true,
          triggered: true,
          spinsRemaining: RESPINS,
          orbCount: round.orbCount,
          newOrbCount: round.orbCount,
          totalOrbPayout: sum(Object.values(round.orbs)),
        };
      }
      session.pay(round.win);
      const awarded = !hold && round.scatters >= TRIGGER ? FREE_SPINS : 0;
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
      } else if (awarded && !state.hold) {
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
        holdAndSpin,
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
