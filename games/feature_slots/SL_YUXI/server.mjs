import { asTexts, cellsOf, money, range, spinReels, sum, transpose, waysWins } from "../../../server/rules/index.mjs";

const names = [
  "Miner",
  "Donkey",
  "Gold Helmet",
  "Boots",
  "Lantern",
  "A",
  "K",
  "Q",
  "J",
  "Wild",
  "Free Game Scatter",
  "Zazu Vudor Scatter",
  "Mega Zazu Vudor Scatter",
  "Ultimate Zazu Vudor Scatter",
];
const [WILD, SCATTER, GOLD, MEGA_GOLD, ULTIMATE_GOLD] = [9, 10, 11, 12, 13];
const GOLDS = [GOLD, MEGA_GOLD, ULTIMATE_GOLD];
const bets = [0.04, 0.08, 0.2, 0.4, 1];
const creditDivisor = 25;
const FREE_GAMES = 8;
const RETRIGGER = 5;
const RESPINS = 3;
const MIN_GOLDS = 6;
const MODES = { [GOLD]: "GOLD_BURST", [MEGA_GOLD]: "MEGA", [ULTIMATE_GOLD]: "ULTIMATE" };

/** In coin bets, for three, four and five reels. */
const payouts = [
  [25, 60, 200],
  [20, 50, 150],
  [15, 40, 120],
  [12, 30, 100],
  [10, 25, 80],
  [5, 12, 40],
  [5, 12, 40],
  [4, 10, 30],
  [4, 10, 30],
];
const pays = Object.fromEntries(payouts.map(([three, four, five], id) => [id, { 3: three, 4: four, 5: five }]));
const baseWeights = range(5).map((col) => [5, 6, 7, 8, 9, 12, 12, 13, 13, col === 0 ? 0 : 4, 2.2, 0.6, 0.3, 0.15]);
const fillerWeights = [5, 6, 7, 8, 9, 12, 12, 13, 13, 0, 0, 0, 0, 0];

const cellsIn = (row, col, rows, cols) =>
  range(rows).flatMap((r) => range(cols).map((c) => ({ row: row + r, col: col + c })));

/** Puts `count` of a symbol on distinct cells, left to right where it can. */
function scatter(random, grid, symbol, count) {
  const free = random.shuffle(
    cellsIn(0, 0, grid.length, grid[0].length).filter(
      ({ row, col }) => !GOLDS.includes(grid[row][col]) && grid[row][col] !== SCATTER,
    ),
  );
  for (const { row, col } of free.slice(0, count)) grid[row][col] = symbol;
  return grid;
}

function dealBase(random, bet, rig) {
  const grid = spinReels(random, { rows: 3, cols: 5, weights: baseWeights, oncePerReel: [SCATTER, ...GOLDS] });
  if (rig.fill !== undefined) for (const row of grid) row.fill(rig.fill);
  if (rig.scatters) {
    for (const row of grid) row.forEach((id, col) => (row[col] = id === SCATTER ? 5 : id));
    rig.scatters.forEach((col, index) => (grid[index % 3][col] = SCATTER));
  }
  if (rig.golds) scatter(random, grid, rig.gold ?? GOLD, rig.golds);
  const wins = waysWins(grid, { pays, wilds: [WILD], bet });
  const scatterCount = cellsOf(grid, SCATTER).length;
  const golds = cellsOf(grid, ...GOLDS);
  const trains = (rig.trains ?? []).map((train) => ({ ...train, payout: money(train.payout ?? 25 * bet * 25) }));
  const win = sum([...wins.map((way) => way.win), ...trains.map((train) => train.payout)]);
  return { grid, wins, win, scatterCount, golds, trains, barrels: rig.barrels ?? [] };
}

function lineWinsOf(round) {
  return [
    ...round.wins.map((way) => ({
      symbolId: way.symbol,
      matchCount: way.count,
      waysCount: way.ways,
      matchedPositions: way.cells,
      winInCash: way.win,
    })),
    ...round.trains.map((train) => ({
      symbolId: round.grid[train.row][train.col],
      matchCount: train.cols,
      matchedPositions: cellsIn(train.row, train.col, train.rows, train.cols),
      winInCash: train.payout,
    })),
  ];
}

/** Trains and barrels stand under keys of their own, as the server writes its placements. */
function placementsOf(round, { coveredKey = "coveredPositions" } = {}) {
  return {
    features: [
      ...round.barrels.map(({ col, row = 0, rows }) => ({ type: "BARREL", [coveredKey]: cellsIn(row, col, rows, 1) })),
      ...round.trains.map((train) => ({
        type: "TRAIN",
        [coveredKey]: cellsIn(train.row, train.col, train.rows, train.cols),
        payout: train.payout,
        ...(train.journey ? { trainJourney: train.journey } : {}),
      })),
    ],
  };
}

/** A respin board of `cols` columns: the gold cells stay, the others are dealt anew. */
function dealBoard(random, locked, cols, rig = {}) {
  const grid = range(3).map(() => range(cols).map(() => random.weighted(fillerWeights)));
  for (const { row, col, id } of locked) if (col < cols) grid[row][col] = id;
  const open = cellsIn(0, 0, 3, cols).filter(({ row, col }) => !GOLDS.includes(grid[row][col]));
  const landing = rig.newGold ?? (random.chance(0.25) ? 1 : 0);
  const added = random.shuffle(open).slice(0, landing);
  for (const { row, col } of added) grid[row][col] = locked[0]?.id ?? GOLD;
  return { grid, added: added.length };
}

const prizeOf = (random, bet) => money(random.pick([1, 2, 5, 10, 25]) * bet * creditDivisor * 0.5);

/** The respins' state from the round that triggered them. */
function startRespins(session, round, bet, rig) {
  const { random } = session;
  const top = Math.max(...round.golds.map(({ row, col }) => round.grid[row][col]));
  const tier = rig.tier ?? MODES[top];
  const cols = tier === "MEGA" ? 7 : tier === "ULTIMATE" ? 14 : 5;
  const locked = round.golds.map(({ row, col }) => ({
    row,
    col,
    id: round.grid[row][col],
    amount: prizeOf(random, bet),
  }));
  const board = dealBoard(random, locked, cols, { newGold: 0 }).grid;
  return { tier, cols, bet, locked, board, remaining: RESPINS, total: 0, rig, freeGames: rig.freeGames ?? 0 };
}

function respinPart(respin, { inRespin }) {
  const boards =
    respin.cols === 14
      ? [respin.board.map((row) => row.slice(0, 7)), respin.board.map((row) => row.slice(7))]
      : [respin.board];
  return {
    triggered: true,
    mode: respin.tier,
    inRespin,
    remainingRespins: inRespin ? respin.remaining : 0,
    matrixSet1: respin.rig.badBoard ? [["1", "2"]] : asTexts(boards[0]),
    ...(boards[1] ? { matrixSet2: asTexts(boards[1]) } : {}),
  };
}

/** Gold boxes, in one of the alias forms that the server uses. */
function prizesOf(respin) {
  return respin.locked.map(({ row, col, amount }) => {
    const board = Math.floor(col / 7);
    if (respin.rig.aliases) return { reel: col % 7, y: row, boardIndex: board, cash: String(amount) };
    return { row, col: col % 7, setIndex: board, amount };
  });
}

function playRespin(session, respin) {
  const { random } = session;
  respin.remaining--;
  const { grid, added } = dealBoard(random, respin.locked, respin.cols, respin.rig.landsGold ? { newGold: 1 } : {});
  for (const { row, col } of cellsIn(0, 0, 3, respin.cols))
    if (GOLDS.includes(grid[row][col]) && !respin.locked.some((cell) => cell.row === row && cell.col === col))
      respin.locked.push({ row, col, id: grid[row][col], amount: prizeOf(random, respin.bet) });
  if (added) respin.remaining = RESPINS;
  respin.board = grid;
  const inRespin = respin.remaining > 0;
  const trains = !inRespin
    ? (respin.rig.trains ?? []).map((train) => ({ ...train, payout: money(sum(train.journey)) }))
    : [];
  const total = inRespin
    ? 0
    : sum([...respin.locked.map((cell) => cell.amount), ...trains.map((train) => train.payout)]);
  return { inRespin, total, trains };
}

/** Keeps the count of free games, and gives it for the answer when there are any. */
function countFreeGames(state, { awarded, win, betIndex, counts = true }) {
  if (state.free) {
    if (counts) state.free.played++;
    state.free.totalFreeGamesWin = sum([state.free.totalFreeGamesWin, win]);
  } else if (awarded > 0) {
    state.free = { betIndex, totalAwarded: 0, played: 0, totalFreeGamesWin: 0 };
  } else {
    return undefined;
  }
  state.free.totalAwarded += awarded;
  const { totalAwarded, played, totalFreeGamesWin } = state.free;
  const remaining = totalAwarded - played;
  if (remaining <= 0 && !state.respin) state.free = null;
  return { triggered: awarded > 0, totalAwarded, played, remaining, totalFreeGamesWin };
}

export default {
  jackpots: true,
  state: { free: null, respin: null },

  outcomes: {
    loss: (round) => round.win === 0 && round.scatterCount < 3 && round.golds.length < MIN_GOLDS,
    "ways win": (round) =>
      round.wins.length >= 1 && round.scatterCount < 3 && round.golds.length < MIN_GOLDS && !round.trains.length,
    "big win": { rig: { fill: 0 }, when: (round) => round.golds.length < MIN_GOLDS },
    anticipation: { rig: { scatters: [0, 1] } },
    train: { rig: { trains: [{ row: 1, col: 1, rows: 2, cols: 2, payout: 25 }] } },
    "wide trains": {
      rig: {
        trains: [
          { row: 0, col: 0, rows: 2, cols: 3, payout: 2 },
          { row: 0, col: 3, rows: 3, cols: 2, payout: 3 },
        ],
      },
    },
    barrel: {
      rig: {
        barrels: [
          { col: 2, row: 0, rows: 2 },
          { col: 4, rows: 3 },
        ],
      },
    },
    "replaced barrel": {
      rig: { barrels: [{ col: 2, row: 0, rows: 2 }], trains: [{ row: 1, col: 1, rows: 2, cols: 2, payout: 25 }] },
    },
    "free games": { rig: { scatters: [0, 2, 4] } },
    "free games retrigger": { rig: { scatters: [0, 2, 4], retrigger: 2 } },
    "cold respin": { rig: { golds: MIN_GOLDS, gold: GOLD, barrels: [{ col: 0, row: 0, rows: 2 }] } },
    "mega respin": {
      rig: { golds: MIN_GOLDS, gold: MEGA_GOLD, trains: [{ row: 0, col: 5, rows: 2, cols: 2, journey: [10, 20, 30] }] },
    },
    "ultimate respin": { rig: { golds: MIN_GOLDS, gold: ULTIMATE_GOLD, aliases: true } },
    "respin with free games": { rig: { golds: MIN_GOLDS, gold: GOLD, freeGames: FREE_GAMES } },
  },
  quirks: {
    "bad entry board": { rig: { golds: MIN_GOLDS, gold: MEGA_GOLD, badBoard: true } },
    "malformed cell": {
      rig: { trains: [{ row: 1, col: 1, rows: 2, cols: 2, payout: 25 }] },
      edit: ({ payload }) => (payload.features[0].coveredPositions[0].row = "top"),
    },
    "alias keys": { rig: { trains: [{ row: 1, col: 1, rows: 2, cols: 2, payout: 25 }] } },
    "respin gold lands": { rig: { golds: MIN_GOLDS, gold: GOLD, landsGold: true } },
  },

  init: ({ player, jackpotData }) => ({
    id: "initData",
    gameData: { lines: [], bets, creditDivisor, totalLines: 50 },
    features: {
      freeGames: { enabled: true, minTrigger: 3, symbolId: SCATTER, initialFreeGames: FREE_GAMES },
      zazuVudorRespin: { enabled: true, minTrigger: MIN_GOLDS, triggerSymbols: GOLDS },
    },
    uiData: {
      paylines: {
        symbols: names.map((name, id) => ({
          id,
          name,
          group: id === WILD ? "wild" : id === SCATTER ? "scatter freegame" : id > SCATTER ? "scatter" : "regular",
          payout: payouts[id] ?? [],
          minMatch: 3,
        })),
      },
    },
    player,
    jackpotData,
  }),

  requests: {
    SPIN(session, request) {
      const { state, random } = session;
      if (state.respin) return respinRound(session);
      const isFree = Boolean(state.free);
      const betIndex = state.free?.betIndex ?? request.betIndex;
      const bet = session.choose(bets, betIndex);
      session.stake(isFree ? 0 : money(bet * creditDivisor));
      // A retrigger that was asked for comes with the free game it names.
      const retriggers = isFree && state.free.retriggerAt === state.free.played + 1;
      const round = retriggers
        ? { ...dealBase(random, bet, { scatters: [0, 2, 4] }), rig: {} }
        : session.draw((rig) => ({ ...dealBase(random, bet, rig), rig }));
      const startsRespins = round.golds.length >= MIN_GOLDS;
      session.pay(round.win);
      const awarded = round.scatterCount >= 3 && !startsRespins ? (isFree ? RETRIGGER : FREE_GAMES) : 0;
      if (startsRespins) state.respin = startRespins(session, round, bet, round.rig);
      let freeGames = countFreeGames(state, { awarded, win: round.win, betIndex });
      if (round.rig.retrigger && state.free) state.free.retriggerAt = round.rig.retrigger;
      if (!freeGames && startsRespins && state.respin.freeGames) freeGames = awardLater(state.respin.freeGames);
      const payload = {
        winAmount: round.win,
        totalWin: round.win,
        scatterCount: round.scatterCount,
        isRoundOver: false,
        lineWins: lineWinsOf(round),
        ...(freeGames ? { freeGames } : {}),
        ...(startsRespins ? { zazuVudor: respinPart(state.respin, { inRespin: true }) } : {}),
        ...placementsOf(round, { coveredKey: round.rig.aliases ? "coveredSlots" : "coveredPositions" }),
      };
      // A board that the client cannot use ends the feature on the server's side too.
      if (state.respin?.rig.badBoard) state.respin = null;
      return { id: "ResultData", success: true, matrix: asTexts(round.grid), payload, player: session.player };
    },
  },
};

/** Free games won with respins, which start once they end. */
const awardLater = (games) => ({
  triggered: true,
  totalAwarded: games,
  played: 0,
  remaining: games,
  totalFreeGamesWin: 0,
});

function respinRound(session) {
  const { state } = session;
  const respin = state.respin;
  session.stake(0);
  const { inRespin, total, trains } = playRespin(session, respin);
  if (!inRespin) {
    session.pay(total);
    state.respin = null;
  }
  let freeGames = state.free ? countFreeGames(state, { awarded: 0, win: total, counts: false }) : undefined;
  if (!inRespin && respin.freeGames && !state.free) {
    freeGames = awardLater(respin.freeGames);
    state.free = {
      betIndex: bets.indexOf(respin.bet),
      totalAwarded: respin.freeGames,
      played: 0,
      totalFreeGamesWin: 0,
    };
  }
  const payload = {
    winAmount: total,
    totalWin: total,
    // Respins in free games end their round only with the last free game.
    isRoundOver: !inRespin && !state.free,
    totalRoundWin: total,
    lineWins: [],
    ...(freeGames ? { freeGames } : {}),
    zazuVudor: { ...respinPart(respin, { inRespin }), goldBoxes: prizesOf(respin) },
    ...(trains.length ? placementsOf({ barrels: [], trains }) : {}),
  };
  const matrix = asTexts(respin.board.map((row) => row.slice(0, 5)));
  return { id: "ResultData", success: true, matrix, payload, player: session.player };
}
