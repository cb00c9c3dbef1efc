import { asTexts, cellsOf, lineWins, payLines, range, spinReels, sum } from "../../../server/rules/index.mjs";
import { money } from "../../../server/rules/money.mjs";

const ROWS = 3;
const REELS = 5;
const WILD = 10;
const COINS = { 11: "BonusBlue", 12: "BonusRed", 13: "BonusGreen" };
const COLOURS = { BonusGreen: "extraSpins", BonusBlue: "ultraSpins", BonusRed: "doubleReel" };
/** The order in which a bonus of several colours is played. */
const ORDER = ["BonusGreen", "BonusBlue", "BonusRed"];
const names = ["King", "Golden Ship", "Coin Plant", "Drum", "Red Packet", "A", "K", "Q", "J", "10", "Golden Card"];
const pays = {
  0: { 3: 10, 4: 40, 5: 150 },
  1: { 3: 8, 4: 30, 5: 100 },
  2: { 3: 6, 4: 20, 5: 75 },
  3: { 3: 5, 4: 15, 5: 50 },
  4: { 3: 4, 4: 12, 5: 40 },
  5: { 3: 2, 4: 5, 5: 20 },
  6: { 3: 2, 4: 5, 5: 20 },
  7: { 3: 1, 4: 4, 5: 15 },
  8: { 3: 1, 4: 4, 5: 15 },
  9: { 3: 1, 4: 3, 5: 10 },
  10: { 3: 20, 4: 60, 5: 250 },
};
const bets = [0.5, 1, 2, 5, 10];
const lines = payLines(20, { rows: ROWS, cols: REELS });
/** Per line, of the bet. */
const lineShare = 1 / lines.length;
const jackpotMultipliers = { MINI: [10], MINOR: [25], MAJOR: [100], GRAND: [1000] };
const weights = [4, 5, 6, 7, 8, 11, 11, 12, 12, 12, 2, 1.2, 1.2, 1.2, 3];
const coinValues = [1, 1, 2, 3];
const fill = 8;
const respins = 3;
const greenRespins = 5;

const positionOf = ({ row, col }) => [row, col];
/** A bonus board's landed tiles: a picture drawn for each cell. */
const tilesOf = (random) => range(ROWS).map(() => range(REELS).map(() => String(random.int(0, 9))));

function deal(random, bet, rig, stages) {
  const grid = rig.grid ? rig.grid.map((row) => [...row]) : spinReels(random, { rows: ROWS, cols: REELS, weights });
  const wins = lineWins(grid, { lines, pays, wilds: [WILD], bet: bet * lineShare });
  const coins = cellsOf(grid, ...Object.keys(COINS).map(Number)).map((cell, index) => ({
    position: positionOf(cell),
    name: COINS[grid[cell.row][cell.col]],
    id: grid[cell.row][cell.col],
    type: "bonus",
    feature: COLOURS[COINS[grid[cell.row][cell.col]]],
    value: money((rig.values?.[index] ?? random.pick(coinValues)) * bet),
  }));
  const added = Object.fromEntries(
    ORDER.map((name) => [
      name,
      sum(
        coins.filter((coin) => coin.name === name),
        ({ value }) => value,
      ),
    ]),
  );
  // A named bonus fills its colours' meters at any bet, whose coins are worth less at the lowest.
  const triggered = ORDER.filter(
    (name) => added[name] > 0 && (rig.fills?.includes(name) || (stages[name] ?? 0) + added[name] >= fill),
  );
  const win = sum(wins, ({ win }) => win);
  return { grid, wins, coins, added, triggered, win, multiple: win / bet };
}

/** A coin of a bonus grid, with a jackpot now and then. */
function bonusCoin(random, bet, cell, rig) {
  const jackpotType = rig?.jackpot ?? (random.chance(0.06) ? random.pick(["MINI", "MINOR", "MAJOR"]) : "");
  const value = jackpotType ? money(jackpotMultipliers[jackpotType][0] * bet) : money(random.pick(coinValues) * bet);
  return { position: positionOf(cell), symbolId: 14, value, multiplier: 1, numAdded: 0, added: false, jackpotType };
}

/** One grid's respin: coins land on free cells, each setting the respins back. */
function respinGrid(random, bet, grid, script, blue) {
  const free = range(ROWS * REELS)
    .map((index) => ({ row: Math.floor(index / REELS), col: index % REELS }))
    .filter(({ row, col }) => !grid.coins.some(({ position }) => position[0] === row && position[1] === col));
  const count = script?.lands ?? (random.chance(0.3) ? 1 : 0);
  const reels = tilesOf(random);
  for (const cell of random.sample(free, Math.min(count, free.length))) {
    grid.coins.push(bonusCoin(random, bet, cell, script));
    reels[cell.row][cell.col] = "1";
  }
  for (const coin of grid.coins) coin.added = false;
  if (blue && (script?.bird ?? random.chance(0.25)) && grid.coins.length > 0) {
    const coin = random.pick(grid.coins.filter(({ jackpotType }) => !jackpotType)) ?? grid.coins[0];
    coin.numAdded = money(bet);
    coin.value = money(coin.value + coin.numAdded);
    coin.added = true;
  }
  grid.left = count > 0 ? grid.start : grid.left - 1;
  return reels;
}

const gridState = (grid, reels) => ({
  reels,
  bonusSymbols: grid.coins.map((coin) => ({ ...coin })),
  reselectSpinsRemaining: grid.left,
  currentMultiplier: 1,
  isComplete: grid.left <= 0,
});

function startGrid(coins, name, start) {
  return {
    coins: coins.filter((coin) => coin.name === name).map((coin) => ({ ...bonusCoinOf(coin) })),
    left: start,
    start,
  };
}

const bonusCoinOf = ({ position, value }) => ({
  position,
  symbolId: 14,
  value,
  multiplier: 1,
  numAdded: 0,
  added: false,
  jackpotType: "",
});

function bonusGame(bonus, step = {}) {
  const playing = bonus?.colours[bonus.index];
  const grid = playing === "BonusRed" ? null : bonus?.grids[playing];
  const red = bonus?.grids.BonusRed;
  return {
    isActive: Boolean(bonus),
    reselectSpinsRemaining: grid?.left ?? (bonus ? respins : 0),
    features: Object.fromEntries(ORDER.map((name) => [COLOURS[name], Boolean(bonus?.colours.includes(name))])),
    bonusSymbols: grid ? grid.coins.map((coin) => ({ ...coin })) : [],
    doubleReel: red
      ? { topReel: gridState(red.top, step.top ?? null), bottomReel: gridState(red.bottom, step.bottom ?? null) }
      : { topReel: null, bottomReel: null },
  };
}

const gridOf = (text, more = {}) => ({
  rig: { grid: text.split(" ").map((row) => [...row].map((c) => parseInt(c, 16))), ...more },
});
/** A plain win whose amount the answer says is `times` the bet. */
const winOf = (times) => ({
  ...gridOf("55579 67890 98765"),
  edit: ({ payload }) => {
    const bet = payload.balance >= 0 ? bets[1] : 0;
    payload.win = payload.totalWin = times * bet;
  },
});

export default {
  state: { stages: { BonusGreen: 0, BonusBlue: 0, BonusRed: 0 }, bonus: null },
  outcomes: {
    loss: ({ win, coins }) => win === 0 && coins.length === 0,
    // Kings along the top pay eight times the bet; by chance such a win comes once in tens of thousands of spins.
    "big win": {
      ...gridOf("00000 56789 98765"),
      when: ({ multiple, coins }) => multiple > 7 && multiple < 15 && coins.length === 0,
    },
    "epic win": { ...gridOf("00000 AA000 12345"), when: ({ multiple }) => multiple > 15 },
    "three coins": gridOf("B5678 6C789 78D95", { values: [1, 2, 3] }),
    "green bonus": gridOf("D5678 6D789 78D95", {
      values: [3, 3, 3],
      fills: ["BonusGreen"],
      respins: [{ lands: 1 }, { lands: 0 }],
    }),
    "green bonus with a jackpot": gridOf("D5678 6D789 78D95", {
      values: [3, 3, 3],
      fills: ["BonusGreen"],
      respins: [{ lands: 1, jackpot: "MINOR" }, { lands: 0 }],
    }),
    "blue bonus": gridOf("B5678 6B789 78B95", {
      values: [3, 3, 3],
      fills: ["BonusBlue"],
      respins: [{ lands: 1, bird: true }, { bird: false }],
    }),
    "red bonus": gridOf("C5678 6C789 78C95", {
      values: [3, 3, 3],
      fills: ["BonusRed"],
      respins: [{ lands: 1 }, { lands: 0 }],
    }),
    "green and blue": gridOf("D5B78 6D7B9 7BD95", { values: [3, 3, 3, 3, 3, 3], fills: ["BonusGreen", "BonusBlue"] }),
  },

  quirks: {
    "eight times": winOf(8),
    "fifteen times": winOf(15),
    "sixteen times": winOf(16),
    // At the lowest bet a line of three tens pays a fortieth of the bet.
    "small line": gridOf("56781 99934 23456"),
    // At the lowest bet the first coin is worth an eighth.
    "green bonus with an eighth": gridOf("D5678 6D789 78D95", {
      values: [0.25, 8, 8],
      respins: [{ lands: 1 }, { lands: 0 }],
    }),
  },

  init: ({ player }) => ({
    id: "initData",
    gameData: { bets },
    uiData: {
      paylines: {
        symbols: names.map((name, id) => ({
          id,
          name,
          type: "regular",
          multiplier: Object.values(pays[id]),
          feature: "",
        })),
      },
    },
    features: {
      bonusGame: { enabled: true, reselectSpins: respins, maxBonusSymbols: 15, resetOnNewSymbol: true },
      jackpots: { enabled: true, types: Object.keys(jackpotMultipliers), jackpotMultipliers },
    },
    player,
  }),

  requests: {
    SPIN(session, { betIndex }) {
      const bet = session.choose(bets, betIndex);
      const state = session.state;
      if (state.bonus) return bonusSpin(session, state);

      session.stake(bet);
      const round = session.draw((rig) => ({ ...deal(session.random, bet, rig, state.stages), rig }));
      session.pay(round.win);
      for (const name of ORDER) state.stages[name] = Math.min(fill, Math.floor(state.stages[name] + round.added[name]));
      let bonus = null;
      if (round.triggered.length > 0) {
        for (const name of round.triggered) state.stages[name] = 0;
        const grids = {};
        for (const name of round.triggered)
          grids[name] =
            name === "BonusRed"
              ? { top: startGrid(round.coins, name, respins), bottom: startGrid(round.coins, name, respins) }
              : startGrid(round.coins, name, name === "BonusGreen" ? greenRespins : respins);
        bonus = {
          bet,
          colours: round.triggered,
          index: 0,
          grids,
          script: [...(round.rig.respins ?? [])],
          wins: [],
          baseWin: round.win,
        };
        state.bonus = bonus;
      }
      const payload = {
        balance: session.balance,
        win: round.win,
        totalWin: round.win,
        reels: asTexts(round.grid),
        winningCombinations: round.wins.map(({ symbol, cells, win }) => ({
          symbolId: symbol,
          positions: cells.map(positionOf),
          payout: win,
        })),
        bonusSymbolsInMatrix: round.coins,
        bonusGame: bonusGame(bonus),
      };
      return { id: "ResultData", success: true, payload, player: session.player };
    },
  },
};

function bonusSpin(session, state) {
  const { random } = session;
  const bonus = state.bonus;
  session.stake(0);
  const colour = bonus.colours[bonus.index];
  const script = bonus.script.shift();
  const step = {};
  let reels = tilesOf(random);
  let done;
  if (colour === "BonusRed") {
    const red = bonus.grids.BonusRed;
    if (red.top.left > 0) step.top = respinGrid(random, bonus.bet, red.top, script, false);
    if (red.bottom.left > 0) step.bottom = respinGrid(random, bonus.bet, red.bottom, script && { lands: 0 }, false);
    done = red.top.left <= 0 && red.bottom.left <= 0;
  } else {
    reels = respinGrid(random, bonus.bet, bonus.grids[colour], script, colour === "BonusBlue");
    done = bonus.grids[colour].left <= 0;
  }
  const grids = colour === "BonusRed" ? [bonus.grids.BonusRed.top, bonus.grids.BonusRed.bottom] : [bonus.grids[colour]];
  const win = sum(
    grids.flatMap((grid) => grid.coins),
    ({ value }) => value,
  );
  const payload = {
    balance: session.balance,
    win,
    totalWin: bonus.baseWin,
    reels,
    winningCombinations: [],
    bonusSymbolsInMatrix: [],
  };
  payload.bonusGame = bonusGame(bonus, step);
  if (done) {
    session.pay(win);
    bonus.wins.push(win);
    bonus.index += 1;
    if (bonus.index >= bonus.colours.length) state.bonus = null;
  }
  payload.balance = session.balance;
  payload.totalWin = money(bonus.baseWin + sum(bonus.wins));
  if (!state.bonus) payload.bonusGame.isActive = false;
  return { id: "ResultData", success: true, payload, player: session.player };
}
