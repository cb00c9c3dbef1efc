import { asTexts, range } from "../../../server/rules/grid.mjs";
import { money, sum } from "../../../server/rules/money.mjs";

// Four reels of four rows. A symbol pays when six or more of it (wilds with it) lie anywhere on the board; the bet is
// the whole stake.
const bets = [0.1, 0.2, 0.5, 1, 2, 5, 10];
const size = 4;
const ids = { wild: 9, pearl: 10, lotus: 11, mystery: 12, moon: 13, mini: 14, minor: 15, major: 16 };
const features = {
  miniMultiplier: 20,
  minorMultiplier: 50,
  majorMultiplier: 100,
  grandMultiplier: 1000,
  moonMultiplier: 5000,
  allWildMultiplier: 500,
};
const jackpotOf = { [ids.mini]: 20, [ids.minor]: 50, [ids.major]: 100 };
const pearlPrizes = [1, 2, 3, 5, 10, 20];
const lotusPrizes = [2, 3, 5, 10];
const freeSpins = 3;

// Pays for the counts 16, 15 ... 6 of the bet: each count pays its share of the sixteen's.
const rounded = (pay) => (pay >= 10 ? Math.round(pay) : Math.max(0.5, Math.round(pay * 2) / 2));
const paysFor = (sixteen) => range(11).map((k) => rounded((sixteen * (11 - k) ** 2) / 121));
const paying = [
  { name: "Seven", weight: 6, sixteen: 400 },
  { name: "Nine", weight: 12, sixteen: 60 },
  { name: "Ten", weight: 12, sixteen: 60 },
  { name: "A", weight: 11, sixteen: 80 },
  { name: "J", weight: 12, sixteen: 60 },
  { name: "K", weight: 11, sixteen: 80 },
  { name: "Q", weight: 11, sixteen: 80 },
  { name: "Star", weight: 8, sixteen: 200 },
  { name: "Bell", weight: 8, sixteen: 150 },
];
const special = [
  { name: "WILD", description: "The crescent moon stands in for every paying symbol." },
  { name: "BONUS", description: "Three pearls or more start three free spins; every pearl freezes with its prize." },
  { name: "STICKYBONUS", description: "A lotus stays in its place for the spins on its badge and pays its prize." },
  { name: "MYSTERY", description: "A moon mystery freezes in free spins and turns into a prize as they end." },
  { name: "MOON", description: "The full moon on a moon mystery awards the MOON jackpot." },
  { name: "MINI", description: "MINI, MINOR and MAJOR jade freeze in free spins and pay their jackpot." },
  { name: "MINOR", description: "" },
  { name: "MAJOR", description: "" },
];
const symbols = [
  ...paying.map(({ name, sixteen }, id) => ({ id, name, multiplier: paysFor(sixteen), description: "" })),
  ...special.map(({ name, description }, index) => ({
    id: paying.length + index,
    name,
    multiplier: range(11).map(() => 0),
    description,
  })),
];

const cells = range(size * size).map((index) => [Math.floor(index / size), index % size]);
const key = ([row, col]) => `${row},${col}`;

/** A board of paying symbols and a few wilds, one of them favoured, so that six of a kind come often enough. */
function board(random, rig) {
  const favoured = rig.favoured ?? random.int(0, paying.length - 1);
  const weights = [...paying.map(({ weight }) => weight), 2];
  return range(size).map(() =>
    range(size).map(() =>
      rig.allWild ? ids.wild : random.chance(rig.favouredShare ?? 0.3) ? favoured : random.weighted(weights),
    ),
  );
}

function lineWins(grid, bet) {
  const wins = [];
  for (let id = 0; id < paying.length; id++) {
    const places = cells.filter(([row, col]) => grid[row][col] === id || grid[row][col] === ids.wild);
    if (places.length < 6 || places.every(([row, col]) => grid[row][col] === ids.wild)) continue;
    wins.push({ places, win: money(bet * symbols[id].multiplier[16 - places.length]) });
  }
  return wins;
}

/** A base spin: the board, the lotus symbols held from earlier spins, a new lotus, and pearls. */
function deal(random, bet, held, rig) {
  const grid = board(random, rig);
  const taken = new Set(held.map(({ at }) => key(at)));
  for (const { at } of held) grid[at[0]][at[1]] = ids.lotus;
  const free = random.shuffle(cells.filter((at) => !taken.has(key(at))));
  const pearls = rig.pearls ?? (random.chance(0.04) ? 3 : random.chance(0.2) ? 1 : 0);
  const bonus = free.slice(0, pearls).map((at) => ({ at, symbol: ids.pearl, prize: random.pick(pearlPrizes) }));
  if (rig.mystery && bonus.length > 0) Object.assign(bonus[0], { symbol: ids.mystery, prize: 0 });
  if (rig.jade && bonus.length > 1) Object.assign(bonus[1], { symbol: rig.jade, prize: jackpotOf[rig.jade] });
  for (const { at, symbol } of bonus) grid[at[0]][at[1]] = symbol;
  const lotusAt = rig.lotus ?? (random.chance(0.05) ? free[pearls] : undefined);
  const lotus = lotusAt && {
    at: lotusAt,
    value: rig.lotusSpins ?? random.int(1, 3),
    prize: rig.lotusPrize ?? random.pick(lotusPrizes),
  };
  if (lotus) grid[lotus.at[0]][lotus.at[1]] = ids.lotus;
  const allWild = grid.every((row) => row.every((id) => id === ids.wild));
  const wins = allWild ? [] : lineWins(grid, bet);
  const spins = bonus.length >= 3;
  const win = allWild
    ? money(bet * features.allWildMultiplier)
    : money(sum(wins, ({ win }) => win) + (lotus ? lotus.prize * bet : 0));
  return { grid, wins, win, bonus, lotus, spins, allWild, next: rig.next };
}

/** A free spin: new bonus symbols land on free places, each one setting the spins back to three. */
function freeDeal(random, run, rig) {
  const frozen = new Set(run.frozen.map(({ at }) => key(at)));
  const free = cells.filter((at) => !frozen.has(key(at)));
  const landing = rig.fill ? free.length : (rig.landing ?? free.filter(() => random.chance(0.05)).length);
  const landed = random.sample(free, Math.min(landing, free.length)).map((at) => {
    const jade = random.chance(0.08) ? random.pick([ids.mini, ids.minor, ids.major]) : undefined;
    return jade
      ? { at, symbol: jade, prize: jackpotOf[jade] }
      : { at, symbol: ids.pearl, prize: random.pick(pearlPrizes) };
  });
  const mystery = run.frozen.find(({ symbol }) => symbol === ids.mystery);
  const moonLands = Boolean(mystery) && (rig.moon ?? random.chance(0.01));
  return { landed, moonLands, mysteryAt: mystery?.at };
}

const bonusMatrix = (random, frozen, moonAt) => {
  const grid = range(size).map(() => range(size).map(() => random.int(0, paying.length - 1)));
  for (const { at, symbol } of frozen) grid[at[0]][at[1]] = symbol;
  if (moonAt) grid[moonAt[0]][moonAt[1]] = ids.moon;
  return grid;
};

const valuesOf = (frozen) =>
  frozen.map(({ at, prize, symbol }) => ({ position: at, prizeValue: prize, symbol: String(symbol) }));
const prizesOf = (frozen) => sum(frozen, ({ prize }) => prize);

function message(session, { matrix, bonus = [], winAmount, features: rest }) {
  return {
    id: "ResultData",
    success: true,
    matrix: asTexts(matrix),
    bonusMatrix: bonus.length ? asTexts(bonus) : [],
    payload: { currentWinning: winAmount },
    features: {
      winningSymbols: [],
      isAllWild: false,
      isStickyBonus: false,
      stickyBonusValue: [],
      freeSpin: { useFreeSpin: false, freeSpinCount: 0, freeSpinsAdded: false },
      ...rest,
      bonus: {
        bonusSymbolValue: [],
        mysteryData: [],
        isGrandPrize: false,
        isMoonJackpot: false,
        isMoonMystery: false,
        ...rest.bonus,
      },
    },
    player: session.player,
  };
}

function baseSpin(session, bet) {
  const { state, random } = session;
  session.stake(bet);
  const held = state.sticky;
  const round = session.draw((rig) => deal(random, bet, held, rig));
  // Each held lotus counts one spin of its stay.
  state.sticky = held.map((entry) => ({ ...entry, left: entry.left - 1 })).filter(({ left }) => left > 0);
  if (round.lotus) state.sticky.push({ at: round.lotus.at, left: round.lotus.value });
  session.pay(round.win);
  let bonus = [];
  if (round.spins) {
    state.sticky = [];
    state.run = { bet, frozen: round.bonus, left: freeSpins, next: round.next };
    bonus = bonusMatrix(random, round.bonus);
  }
  return message(session, {
    matrix: round.grid,
    bonus,
    winAmount: round.win,
    features: {
      winningSymbols: [...new Set(round.wins.flatMap(({ places }) => places.map(key)))],
      isAllWild: round.allWild,
      isStickyBonus: Boolean(round.lotus),
      stickyBonusValue: round.lotus
        ? [{ position: round.lotus.at, prizeValue: round.lotus.prize, value: round.lotus.value, symbol: ids.lotus }]
        : [],
      freeSpin: { useFreeSpin: round.spins, freeSpinCount: round.spins ? freeSpins : 0, freeSpinsAdded: false },
      bonus: { bonusSymbolValue: round.spins ? valuesOf(round.bonus) : [] },
    },
  });
}

function freeSpin(session) {
  const { state, random } = session;
  const run = state.run;
  session.stake(0);
  const spin = session.draw((rig) => freeDeal(random, run, { ...run.next, ...rig }));
  run.next = undefined;
  run.frozen.push(...spin.landed);
  run.left = spin.landed.length > 0 ? freeSpins : run.left - 1;
  const full = run.frozen.length === size * size;
  const bonus = { bonusSymbolValue: valuesOf(run.frozen) };
  let total = money(prizesOf(run.frozen) * run.bet);
  // A spin shows the prizes that it landed; the one that ends the run shows the run's total.
  const landedWin = money(prizesOf(spin.landed) * run.bet);
  if (spin.moonLands) {
    total = money(features.moonMultiplier * run.bet);
    Object.assign(bonus, { isMoonJackpot: true });
  } else if (full) {
    total = money(total + features.grandMultiplier * run.bet);
    Object.assign(bonus, { isGrandPrize: true });
  }
  const ends = spin.moonLands || full || run.left <= 0;
  const mystery = ends && !spin.moonLands && !full && run.frozen.some(({ symbol }) => symbol === ids.mystery);
  if (mystery) Object.assign(bonus, { isMoonMystery: true });
  if (ends) {
    state.run = undefined;
    if (mystery) state.moon = { bet: run.bet, frozen: run.frozen };
    else session.pay(total);
  }
  const grid = bonusMatrix(random, run.frozen, spin.moonLands ? spin.mysteryAt : undefined);
  return message(session, {
    matrix: grid,
    bonus: grid,
    winAmount: ends ? total : landedWin,
    features: {
      freeSpin: {
        useFreeSpin: false,
        freeSpinCount: ends ? 0 : run.left,
        freeSpinsAdded: spin.landed.length > 0 && !ends,
      },
      bonus,
    },
  });
}

/** The spin that the moon mystery asks for: every mystery turns into a pearl or a jade, and the run is paid. */
function moonSpin(session) {
  const { state, random } = session;
  const { bet, frozen } = state.moon;
  state.moon = undefined;
  session.stake(0);
  const mysteryData = frozen
    .filter(({ symbol }) => symbol === ids.mystery)
    .map(({ at }, index) => {
      const jade = random.chance(0.25) ? random.pick([ids.mini, ids.minor, ids.major]) : undefined;
      const symbol = jade ?? ids.pearl;
      const prize = jade ? jackpotOf[jade] : random.pick(pearlPrizes);
      return { id: `mystery${index}`, position: at, prizeValue: prize, symbol: String(symbol) };
    });
  const revealed = frozen.map((entry) => {
    const turned = mysteryData.find(({ position }) => key(position) === key(entry.at));
    return turned ? { ...entry, symbol: Number(turned.symbol), prize: turned.prizeValue } : entry;
  });
  const total = money(prizesOf(revealed) * bet);
  session.pay(total);
  const grid = bonusMatrix(random, revealed);
  return message(session, {
    matrix: grid,
    bonus: grid,
    winAmount: total,
    features: { bonus: { bonusSymbolValue: valuesOf(revealed), mysteryData } },
  });
}

export default {
  state: { sticky: [], run: undefined, moon: undefined },
  outcomes: {
    loss: (round) => !round.spins && !round.lotus && round.win === 0,
    "six of a kind": { rig: { favouredShare: 0.6, pearls: 0 }, when: (round) => round.wins.length > 0 && !round.spins },
    "all wild": { rig: { allWild: true, pearls: 0 }, when: (round) => round.allWild },
    lotus: {
      rig: { lotus: [1, 2], lotusSpins: 2, lotusPrize: 5, pearls: 0, favouredShare: 0 },
      when: (round) => round.win > 0,
    },
    "free spins": { rig: { pearls: 3 }, when: (round) => round.spins },
    "moon mystery": { rig: { pearls: 4, mystery: true }, when: (round) => round.spins },
    "moon jackpot": { rig: { pearls: 3, mystery: true, next: { moon: true } }, when: (round) => round.spins },
    "grand jackpot": { rig: { pearls: 3, next: { fill: true } }, when: (round) => round.spins },
  },
  init: ({ player }) => ({
    id: "initData",
    BonusData: [],
    gameData: { bets },
    features,
    uiData: { paylines: { symbols } },
    player,
  }),
  requests: {
    SPIN(session, { betIndex }) {
      const bet = session.choose(bets, betIndex);
      if (session.state.moon) return moonSpin(session);
      if (session.state.run) return freeSpin(session);
      return baseSpin(session, bet);
    },
  },
};
