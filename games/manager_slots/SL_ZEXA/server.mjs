import { asTexts, cellsOf, lineWins, payLines, range, spinReels, sum } from "../../../server/rules/index.mjs";
import { money } from "../../../server/rules/money.mjs";

const ROWS = 4;
const REELS = 5;
const WILD = 8;
const MOON = 9;
const BOOST = 10;
const MYSTERY = 11;
const SCATTER = 12;
const names = ["A", "K", "Q", "J", "Owl", "Lynx", "Eagle", "Moose", "Wild", "Moon", "Boost", "Mystery Moon", "Scatter"];
/** By symbol id, for three, four and five on a line, per unit of the bet per line. */
const multipliers = [
  [2, 5, 15],
  [2, 5, 15],
  [3, 6, 20],
  [3, 6, 20],
  [5, 12, 40],
  [6, 15, 50],
  [8, 20, 75],
  [10, 30, 100],
  [20, 60, 200],
  [],
  [],
  [],
  [2, 10, 50],
];
const pays = Object.fromEntries(
  range(9).map((id) => [id, { 3: multipliers[id][0], 4: multipliers[id][1], 5: multipliers[id][2] }]),
);
const bets = [0.05, 0.1, 0.2, 0.5, 1];
const lines = payLines(20, { rows: ROWS, cols: REELS });
/** Factors of the bet per line. */
const jackpots = { mini: 20, minor: 50, major: 150, grand: 1000 };
const weights = [14, 14, 13, 13, 10, 9, 8, 7, 3, 2.2, 0.5, 0.6, 0.9];
const moonValues = [1, 2, 3, 5, 8, 10, 15];
const moonsToHold = 6;
const freeSpinCount = 8;
const respins = 3;
const stackPlaces = 5;
/** Moons that fill the meter once. */
const meterMoons = 35;

const cellOf = ({ row, col }) => ({ reel: col, position: row });

function moonLabel(random, bet, forced) {
  const tiers = ["none", "MINI", "MINOR", "MAJOR"];
  const tier = forced ?? tiers[random.weighted([94, 4, 1.5, 0.5])];
  if (tier !== "none") return { value: money(jackpots[tier.toLowerCase()] * bet), isJackpot: true, jackpotName: tier };
  return { value: money(random.pick(moonValues) * bet), isJackpot: false, jackpotName: "" };
}

/** A prize of the hold-and-win's slides: a tier, a boost, or a value as text, with two decimals like a moon's. */
function prize(random, bet) {
  const kind = ["value", "MINI", "MINOR", "MAJOR", "BOOST"][random.weighted([80, 7, 3, 1, 9])];
  return kind === "value" ? money(random.pick(moonValues) * bet).toFixed(2) : kind;
}

function prizeValue(entry, bet) {
  const tier = entry.toUpperCase();
  if (tier in { MINI: 1, MINOR: 1, MAJOR: 1 }) return { value: money(jackpots[tier.toLowerCase()] * bet), tier };
  return { value: Number(entry) || 0, tier: "" };
}

function deal(random, bet, rig, freeSpin) {
  const grid = rig.grid ? rig.grid.map((row) => [...row]) : spinReels(random, { rows: ROWS, cols: REELS, weights });
  if (freeSpin && !rig.grid) for (const cell of cellsOf(grid, SCATTER)) grid[cell.row][cell.col] = WILD;
  const wins = lineWins(grid, { lines, pays, wilds: [WILD], bet });
  const moons = cellsOf(grid, MOON).map((cell, index) => ({
    ...cellOf(cell),
    ...moonLabel(random, bet, rig.tiers?.[index]),
  }));
  const boosts = cellsOf(grid, BOOST).map(cellOf);
  const mysteries = cellsOf(grid, MYSTERY).map((cell) => ({ ...cellOf(cell), ...moonLabel(random, bet, "none") }));
  const isBoost = boosts.length > 0;
  const revealed = isBoost ? mysteries.map((moon) => ({ ...moon, isBoost: false })) : [];
  const boostWin = isBoost ? sum([...moons, ...revealed], ({ value }) => value) : 0;
  const moonCount = moons.length + mysteries.length;
  const scatters = cellsOf(grid, SCATTER).length;
  return {
    grid,
    wins,
    moons,
    boosts,
    revealed,
    mysteries,
    boostWin,
    holds: moonCount + boosts.length >= moonsToHold,
    freeSpins: !freeSpin && scatters >= 3,
    moonCount,
    win: money(sum(wins, ({ win }) => win) + boostWin),
  };
}

/** The hold's symbols: every moon of the grid with its label, mystery moons with theirs, boosts as boosts. */
function lockedFrom(round) {
  const held = (entry, isBoost) => ({
    reel: entry.reel,
    position: entry.position,
    value: entry.value ?? 0,
    isJackpot: Boolean(entry.isJackpot),
    jackpotName: entry.jackpotName ?? "",
    isMystery: false,
    isBoost,
  });
  return [
    ...round.moons.map((moon) => held(moon, false)),
    ...round.mysteries.map((moon) => held(moon, false)),
    ...round.boosts.map((boost) => held(boost, true)),
  ];
}

const blankMatrix = () => range(ROWS).map(() => range(REELS).map(() => "Blank"));

function payloadOf(round, state, more = {}) {
  return {
    winAmount: sum(round.wins ?? [], ({ win }) => win),
    lineWins: (round.wins ?? []).map(({ line, symbol, count, cells, win }) => ({
      amount: win,
      line,
      occurrences: count,
      positions: cells.map(({ row, col }) => [row, col]),
      symbol,
      type: "line",
    })),
    bs: round.moons ?? [],
    bs_count: (round.moons ?? []).length,
    is_boost: Boolean(round.boosts?.length),
    boost_positions: round.boosts ?? [],
    boostWin: round.boostWin ?? 0,
    scatterCount: round.grid ? cellsOf(round.grid, SCATTER).length : 0,
    freeSpinTriggered: Boolean(round.freeSpins),
    mysteryRevealed: round.revealed ?? [],
    levelProgress: {
      level: Math.floor(state.meter / meterMoons),
      level_percent: money(((state.meter % meterMoons) / meterMoons) * 100),
      totalMoonsCollected: state.meter,
      total_progress: money((state.meter % meterMoons) / meterMoons),
    },
    state: {
      mode: "BASE",
      respinsLeft: 0,
      freeSpinsLeft: state.freeSpinsLeft,
      totalFreeSpinWin: state.totalFreeSpinWin,
      lockedSymbols: [],
      fortuneSlideQueue: [],
    },
    is_grand: false,
    grand_win: 0,
    ...more,
  };
}

/** One respin of the hold: new moons land on empty cells and each takes the next prize of the queue. */
function respin(session, hold) {
  const { random } = session;
  const script = hold.script.shift();
  const empty = range(ROWS * REELS)
    .map((index) => ({ reel: index % REELS, position: Math.floor(index / REELS) }))
    .filter((cell) => !hold.locked.some((held) => held.reel === cell.reel && held.position === cell.position));
  const count = script?.lands ?? (random.chance(0.35) ? random.int(1, 2) : 0);
  const landed = random.sample(empty, Math.min(count, empty.length));
  landed.sort((a, b) => a.reel - b.reel || a.position - b.position);
  const matrix = blankMatrix();
  let isBoost = false;
  const boostPositions = [];
  for (const cell of landed) {
    const entry = hold.queue.shift() ?? "1";
    hold.queue.push(prize(random, hold.bet));
    matrix[cell.position][cell.reel] = String(MYSTERY);
    if (entry.toUpperCase() === "BOOST") {
      isBoost = true;
      boostPositions.push(cell);
      const value = sum(hold.locked, ({ value }) => value);
      hold.locked.push({ ...cell, value, isJackpot: false, jackpotName: "", isMystery: true, isBoost: true });
    } else {
      const { value, tier } = prizeValue(entry, hold.bet);
      hold.locked.push({ ...cell, value, isJackpot: tier !== "", jackpotName: tier, isMystery: true, isBoost: false });
    }
  }
  hold.respinsLeft = landed.length > 0 ? respins : hold.respinsLeft - 1;
  const isGrand = hold.locked.length >= ROWS * REELS || Boolean(script?.grand);
  if (isGrand) hold.respinsLeft = 0;
  return { matrix, isBoost, boostPositions, isGrand };
}

/**
 * The free spins and the hold and win under way, kept with the player rather than the session: a player who leaves
 * in them finds them again, and the next spin goes on with them. The moon meter starts afresh with each visit.
 */
const featureOf = (session) =>
  (session.saved.feature ??= { freeSpinsLeft: 0, totalFreeSpinWin: 0, freeSpinBet: null, hold: null });

function startHold(session, round, bet, rig) {
  const queue = range(stackPlaces).map((index) => rig.queue?.[index] ?? prize(session.random, bet));
  const feature = featureOf(session);
  feature.hold = {
    bet,
    locked: lockedFrom(round),
    queue,
    respinsLeft: respins,
    script: [...(rig.respins ?? [])],
    paysAhead: Boolean(rig.paysAhead),
    paid: 0,
  };
  return feature.hold;
}

function holdState(hold, freeSpinsLeft, totalFreeSpinWin) {
  return {
    mode: hold.respinsLeft > 0 ? "HOLD_AND_WIN" : "BASE",
    respinsLeft: hold.respinsLeft,
    freeSpinsLeft,
    totalFreeSpinWin,
    lockedSymbols: hold.locked.map((held) => ({ ...held })),
    fortuneSlideQueue: [...hold.queue],
  };
}

const gridOf = (text, more = {}) => ({
  rig: { grid: text.split(" ").map((row) => [...row].map((c) => parseInt(c, 16))), ...more },
});
const player = (session) => session.player;

export default {
  state: { meter: 0 },
  outcomes: {
    loss: ({ win, holds, freeSpins, moonCount, boosts }) =>
      win === 0 && !holds && !freeSpins && moonCount === 0 && boosts.length === 0,
    "line win": gridOf("77730 12345 01234 23401"),
    "wild line win": gridOf("87730 12345 01234 23401"),
    "four moons": gridOf("91234 09123 20913 12390", { tiers: ["none", "MINI", "none", "MAJOR"] }),
    "boost with mysteries": gridOf("9123A 012B4 20913 12340"),
    "boost + line win": gridOf("7779A 012B4 20913 12340"),
    "free spins": gridOf("C1234 01C34 2013C 12340"),
    "hold and win": gridOf("91294 0B123 20913 1239B", {
      tiers: ["none", "MINOR"],
      respins: [{ lands: 1 }, { lands: 0 }, { lands: 0 }, { lands: 0 }],
      queue: ["2.00", "MINI", "BOOST", "1.50", "3.00"],
    }),
    "hold and win boost": gridOf("91294 0B123 20913 1239B", {
      respins: [{ lands: 2 }, { lands: 1 }, { lands: 0 }, { lands: 0 }, { lands: 0 }],
      queue: ["0.50", "BOOST", "MINI", "1.00", "2.00"],
    }),
    "hold and win reset": gridOf("91294 0B123 20913 1239B", {
      respins: [{ lands: 0 }, { lands: 0 }, { lands: 1 }, { lands: 0 }, { lands: 0 }, { lands: 0 }],
      queue: ["2.00", "1.00", "3.00", "1.50", "3.00"],
    }),
    "hold and win grand": gridOf("91294 0B123 20913 1239B", {
      respins: [{ lands: 1, grand: true }],
      queue: ["1.00", "2.00", "3.00", "4.00", "5.00"],
    }),
  },
  quirks: {
    // A server that credits the held prizes with each respin, ahead of the collection the player watches.
    "hold and win boost paid ahead": gridOf("91294 0B123 20913 1239B", {
      respins: [{ lands: 2 }, { lands: 1 }, { lands: 0 }, { lands: 0 }, { lands: 0 }],
      queue: ["0.50", "BOOST", "MINI", "1.00", "2.00"],
      paysAhead: true,
    }),
  },

  init: ({ player }) => ({
    id: "initData",
    gameData: { lines, bets },
    uiData: {
      paylines: {
        symbols: names.map((name, id) => ({ id, name, multiplier: multipliers[id], description: "" })),
      },
    },
    features: { jackpots },
    player,
  }),

  requests: {
    SPIN(session, { betIndex }) {
      const state = session.state;
      const feature = featureOf(session);
      // Free spins go on at the bet of the spin that won them.
      const asked = session.choose(bets, betIndex);
      const bet = feature.freeSpinsLeft > 0 ? (feature.freeSpinBet ?? asked) : asked;
      const figures = () => ({ meter: state.meter, ...feature });
      if (feature.hold) {
        session.stake(0);
        const hold = feature.hold;
        const step = respin(session, hold);
        const finished = hold.respinsLeft <= 0;
        const total = sum(hold.locked, ({ value }) => value);
        const grandWin = step.isGrand ? money(jackpots.grand * hold.bet + total) : 0;
        if (hold.paysAhead && !finished) {
          session.pay(money(total - hold.paid));
          hold.paid = total;
        }
        if (finished) {
          session.pay(money((step.isGrand ? grandWin : total) - hold.paid));
          feature.hold = null;
          state.meter = 0;
          if (feature.freeSpinsLeft > 0) feature.totalFreeSpinWin = money(feature.totalFreeSpinWin + total);
        }
        const payload = payloadOf({ moons: [], boosts: step.boostPositions }, figures(), {
          is_boost: step.isBoost,
          boost_positions: step.boostPositions,
          is_grand: step.isGrand,
          grand_win: grandWin,
          state: holdState(hold, feature.freeSpinsLeft, feature.totalFreeSpinWin),
        });
        if (finished) payload.state.mode = feature.freeSpinsLeft > 0 ? "FREE_SPINS" : "BASE";
        return { id: "BonusResultData", success: true, matrix: step.matrix, payload, player: player(session) };
      }

      const freeSpin = feature.freeSpinsLeft > 0;
      session.stake(freeSpin ? 0 : bet * lines.length);
      const round = session.draw((rig) => ({ ...deal(session.random, bet, rig, freeSpin), rig }));
      state.meter += round.moonCount;
      if (freeSpin) feature.freeSpinsLeft -= 1;
      else feature.totalFreeSpinWin = 0;
      if (round.freeSpins) feature.freeSpinsLeft += freeSpinCount;
      feature.freeSpinBet = feature.freeSpinsLeft > 0 ? bet : null;
      session.pay(round.win);
      if (freeSpin || round.freeSpins) feature.totalFreeSpinWin = money(feature.totalFreeSpinWin + round.win);
      const more = {};
      if (round.holds) {
        const hold = startHold(session, round, bet, round.rig);
        more.state = holdState(hold, feature.freeSpinsLeft, feature.totalFreeSpinWin);
      } else if (feature.freeSpinsLeft > 0 || freeSpin) {
        more.state = {
          mode: "FREE_SPINS",
          respinsLeft: 0,
          freeSpinsLeft: feature.freeSpinsLeft,
          totalFreeSpinWin: feature.totalFreeSpinWin,
          lockedSymbols: [],
          fortuneSlideQueue: [],
        };
      }
      const payload = payloadOf(round, figures(), more);
      return { id: "ResultData", success: true, matrix: asTexts(round.grid), payload, player: player(session) };
    },
  },
};
