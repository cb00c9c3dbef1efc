import { asTexts, cellsOf, lineWins, money, payLines, range, spinReels, sum } from "../../../server/rules/index.mjs";

const [WILD, OWL, FOX, FAIRY, RAVEN, COIN] = [8, 9, 10, 11, 12, 13];
const CHARACTERS = { [RAVEN]: "isCorvinSpin", [FOX]: "isFenikSpin", [FAIRY]: "isMaeveSpin" };
// Ten paying symbols, from the mushroom to the owl, and the wild: multiples of the line bet for five, four and three.
const pays = [
  [10, 4, 1],
  [10, 4, 1],
  [12, 5, 2],
  [15, 6, 2],
  [20, 8, 3],
  [30, 10, 4],
  [40, 15, 5],
  [50, 20, 10],
  [150, 50, 15],
  [100, 40, 10],
];
const weights = [14, 14, 13, 12, 11, 9, 8, 7, 3, 4, 2, 2, 2, 5];
const bets = [0.1, 0.2, 0.5, 1, 2];
const lines = payLines(20);
const jackpots = { miniMultiplier: 10, majorMultiplier: 25, megaMultiplier: 100, grandMultiplier: 500 };
const coinValues = [1, 1, 2, 2, 3, 5, 5, 8];
const AWARDS = { [RAVEN]: 10, [FOX]: 8, [FAIRY]: 8 };
const [RETRIGGER, THUNDER_SPINS, COINS_FOR_THUNDER] = [8, 3, 6];

const descriptions = {
  [WILD]: "The storm wild stands in for every paying symbol on a line.",
  [FOX]: "Three Fennick anywhere win 8 free spins with a colossal symbol over three reels.",
  [FAIRY]: "Three Maeve anywhere win 8 free spins in which three matching reels are framed.",
  [RAVEN]: "Three Corvin anywhere win 10 free spins, opened by Corvin's blade.",
  [COIN]: "Six storm coins or more start 3 thunder spins: the coins hold, every new coin gives 3 spins again.",
};

/** A coin's multiple of the total bet: now and then one of the jackpots. */
function coinValue(random) {
  const roll = random.int(0, 99);
  if (roll === 0) return jackpots.megaMultiplier;
  if (roll < 3) return jackpots.majorMultiplier;
  if (roll < 8) return jackpots.miniMultiplier;
  return coinValues[random.int(0, coinValues.length - 1)];
}

/**
 * The rig: `grid`; `line`, a symbol across the middle line for `run` reels; `blank`, no line at all; `coins`, so
 * many coins on the grid (none by default when rigged); `character`, three of that character; `both`, three of two
 * characters. In the Fennick and Maeve modes every spin has a `block` of three matching reels.
 */
function deal(random, rig, { block } = {}) {
  const grid = rig.grid?.map((row) => [...row]) ?? spinReels(random, { rows: 3, cols: 5, weights });
  if (!rig.grid) {
    const rigged = Object.keys(rig).length > 0;
    for (const row of grid)
      for (const col of range(5)) if (rigged && [FOX, FAIRY, RAVEN, COIN].includes(row[col])) row[col] = col;
    if (rig.blank) blanked(grid);
    if (rig.line !== undefined) for (const col of range(rig.run ?? 5)) grid[1][col] = rig.line;
    if (block !== undefined) blocked(random, grid, block);
    const characters = rig.both ? [RAVEN, FOX] : rig.character !== undefined ? [rig.character] : [];
    characters.forEach((symbol, index) => {
      for (const col of [0, 2, 4]) grid[index === 0 ? 0 : 2][col] = symbol;
    });
    const free = cellsOf(grid, ...range(10)).filter(({ row }) => !characters.length || row === 1);
    for (const { row, col } of random.sample(free, Math.min(free.length, rig.coins ?? 0))) grid[row][col] = COIN;
  }
  return grid;
}

/** Three matching reels from reel `from`, for the modes that frame them or cover them with one colossal symbol. */
function blocked(random, grid, from) {
  const symbol = random.int(0, 9);
  for (const col of range(3, from)) for (const row of range(3)) grid[row][col] = (symbol + row) % 10;
}

/** A thunder spin's grid is what its coins make it, whatever was asked of the round. */
const unlessThunder = (test) => (round) => round.thunder || test(round);

/** Wilds across the top, and `symbol` along the middle for `run` reels. */
function tier(symbol, run) {
  const grid = range(3).map(() => range(5).map(() => 0));
  blanked(grid);
  for (const col of range(5)) grid[0][col] = WILD;
  for (const col of range(run)) grid[1][col] = symbol;
  return grid;
}

/** Breaks every line without a wild. */
function blanked(grid) {
  const columns = [
    [0, 5, 9],
    [1, 6, 4],
    [2, 7, 3],
    [3, 4, 0],
    [6, 9, 2],
  ];
  for (const col of range(5)) for (const row of range(3)) grid[row][col] = columns[col][row];
}

function judge(grid, bet) {
  const table = Object.fromEntries(pays.map(([five, four, three], id) => [id, { 5: five, 4: four, 3: three }]));
  const wins = lineWins(grid, { lines, pays: table, wilds: [WILD], bet });
  const counts = Object.fromEntries([FOX, FAIRY, RAVEN].map((symbol) => [symbol, cellsOf(grid, symbol).length]));
  const characters = [RAVEN, FOX, FAIRY].filter((symbol) => counts[symbol] >= 3);
  return { grid, wins, coins: cellsOf(grid, COIN), characters, win: money(sum(wins, ({ win }) => win)) };
}

/** A thunder spin: the held coins stay, and each other cell may bring a new one. */
function thunderGrid(random, rig, held) {
  const grid = spinReels(random, { rows: 3, cols: 5, weights: weights.map((weight, id) => (id < 8 ? weight : 0)) });
  const landing = rig.fill ? 15 : (rig.land ?? (random.int(0, 2) ? 0 : 1));
  const open = range(15)
    .map((index) => ({ row: Math.floor(index / 5), col: index % 5 }))
    .filter(({ row, col }) => !held.has(`${row},${col}`));
  for (const { row, col } of random.sample(open, Math.min(open.length, landing))) grid[row][col] = COIN;
  for (const key of held.keys()) {
    const [row, col] = key.split(",").map(Number);
    grid[row][col] = COIN;
  }
  return grid;
}

const frozen = (held) =>
  [...held].map(([key, value]) => ({ position: key.split(",").map(Number), coinsvalue: value, symbol: String(COIN) }));

export default {
  outcomes: {
    loss: { rig: { blank: true }, when: unlessThunder((round) => round.win === 0) },
    "line win": { rig: { line: 4, run: 4 }, when: unlessThunder((round) => round.win > 0) },
    // At the first bet these reach 10, 15 and 20 total bets: the three tiers of the win popup.
    "big win": { rig: { grid: tier(0, 4) } },
    "huge win": { rig: { grid: tier(3, 5) } },
    "mega win": { rig: { grid: tier(6, 5) } },
    "coins shown": { rig: { blank: true, coins: 3 } },
    "coin tease": {
      rig: {
        grid: [
          [0, 5, 9, 1, 6],
          [1, COIN, 4, 2, 7],
          [3, 4, 0, 8, 2],
        ],
      },
    },
    "corvin spins": { rig: { blank: true, character: RAVEN } },
    "fennick spins": { rig: { blank: true, character: FOX } },
    "maeve spins": { rig: { blank: true, character: FAIRY } },
    "thunder spins": { rig: { blank: true, coins: COINS_FOR_THUNDER } },
  },
  quirks: {
    "two flags": { rig: { blank: true, both: true } },
    // In free spins, three of the mode's character again; in thunder spins, a new coin or a full grid.
    retrigger: { rig: { blank: true, retrigger: true } },
    "new coin": { rig: { land: 1 } },
    "no coin": { rig: { land: 0 } },
    "grand prize": { rig: { fill: true } },
  },
  state: { remaining: 0, mode: null, bet: 0, thunder: null },
  connected: (session) => session.send("socketState", true),
  init: ({ player }) => ({
    id: "initData",
    gameData: { lines, bets },
    uiData: {
      paylines: {
        symbols: range(14).map((id) => ({
          id,
          name: `symbol${id}`,
          multiplier: pays[id] ?? [],
          description: descriptions[id] ?? "",
        })),
      },
    },
    features: jackpots,
    player,
  }),
  requests: {
    SPIN(session, { betIndex }) {
      const { state, random } = session;
      const free = state.remaining > 0 || state.thunder !== null;
      const bet = free ? state.bet : session.choose(bets, betIndex);
      const totalBet = money(bet * lines.length);
      session.stake(free ? 0 : totalBet);
      state.bet = bet;
      const features = {
        freeSpin: { freeSpinCount: 0, isFreeSpin: false, freeSpinAdded: false, freeSpinIndices: [] },
        bonus: {
          enabled: false,
          numberofcoinsforbonus: COINS_FOR_THUNDER,
          thunderIncrementCount: THUNDER_SPINS,
          thunderSpinCount: 0,
          thunderSpinAdded: false,
          reels: [],
          frozenIndices: [],
        },
        coinsValues: [],
        isCorvinSpin: false,
        isFenikSpin: false,
        isMaeveSpin: false,
        isThunderSpin: false,
        isGrandPrize: false,
        ...jackpots,
      };

      if (state.thunder) return thunderSpin(session, features);

      const inMode = state.remaining > 0;
      if (inMode) state.remaining -= 1;
      const block = inMode && state.mode !== "isCorvinSpin" ? random.int(0, 2) : undefined;
      const round = session.draw((rig) => {
        const mode = inMode && rig.retrigger ? { character: modeCharacter(state.mode) } : {};
        return judge(deal(random, { ...rig, ...mode }, { block }), bet);
      });
      session.pay(round.win);
      const values = new Map(round.coins.map(({ row, col }) => [`${row},${col}`, coinValue(random)]));
      features.coinsValues = frozen(values);

      if (round.coins.length >= COINS_FOR_THUNDER) {
        state.thunder = { remaining: THUNDER_SPINS, held: values, totalBet };
        Object.assign(features.bonus, {
          enabled: true,
          thunderSpinCount: THUNDER_SPINS,
          thunderSpinAdded: false,
          frozenIndices: frozen(values),
        });
        features.isThunderSpin = !inMode;
      } else if (inMode && round.characters.includes(modeCharacter(state.mode))) {
        state.remaining += RETRIGGER;
        Object.assign(features.freeSpin, { freeSpinCount: state.remaining, isFreeSpin: true, freeSpinAdded: true });
      } else if (!inMode && round.characters.length) {
        // Two characters at once name two modes, and the round awards none of them.
        for (const symbol of round.characters) features[CHARACTERS[symbol]] = true;
        features.freeSpin.freeSpinCount = AWARDS[round.characters[0]];
        if (round.characters.length === 1) {
          state.remaining = AWARDS[round.characters[0]];
          state.mode = CHARACTERS[round.characters[0]];
        }
      }
      if (inMode && !features.freeSpin.isFreeSpin) features.freeSpin.freeSpinCount = state.remaining;
      if (state.remaining === 0 && !state.thunder) state.mode = null;
      return answer(session, round.grid, round.wins, round.win, features);
    },
  },
};

const modeCharacter = (mode) => Number(Object.keys(CHARACTERS).find((symbol) => CHARACTERS[symbol] === mode));

function thunderSpin(session, features) {
  const { state, random } = session;
  const { thunder } = state;
  thunder.remaining -= 1;
  const { grid } = session.draw((rig) => ({ grid: thunderGrid(random, rig, thunder.held), thunder: true }));
  let added = false;
  for (const { row, col } of cellsOf(grid, COIN)) {
    const key = `${row},${col}`;
    if (thunder.held.has(key)) continue;
    thunder.held.set(key, coinValue(random));
    added = true;
  }
  if (added) thunder.remaining = THUNDER_SPINS;
  const grand = thunder.held.size === 15;
  const over = grand || thunder.remaining <= 0;
  let win = 0;
  if (over) {
    const multiple = sum([...thunder.held.values()], (value) => value) + (grand ? jackpots.grandMultiplier : 0);
    win = money(multiple * thunder.totalBet);
    session.pay(win);
    state.thunder = null;
  }
  Object.assign(features.bonus, {
    enabled: true,
    thunderSpinCount: over ? 0 : thunder.remaining,
    thunderSpinAdded: added && !over,
    frozenIndices: frozen(thunder.held),
  });
  features.isGrandPrize = grand;
  features.freeSpin.freeSpinCount = state.remaining;
  if (over && state.remaining === 0) state.mode = null;
  return answer(session, grid, [], win, features);
}

function answer(session, grid, wins, win, features) {
  return {
    id: "ResultData",
    success: true,
    matrix: asTexts(grid),
    payload: {
      currentWinning: win,
      lineWins: wins.map(({ line, count }) => ({ lineIndex: line, positions: range(count) })),
    },
    features,
    player: session.player,
  };
}
