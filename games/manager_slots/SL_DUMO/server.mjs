import { asTexts, lineWins, money, payLines, range, spinReels, sum } from "../../../server/rules/index.mjs";

// Ids: 0-8 ordinary, 9 blank (bonus grid only), 10 wild, 11 link, 12 mega link, 13 multiplier coin, 14 cash collect,
// 15 gold coin, 16 diamond (the jackpot prize coin), 17 cantina coin (free spins).
const WILD = 10;
const LINK = 11;
const MEGA_LINK = 12;
const MULTIPLIER = 13;
const CASH_COLLECT = 14;
const GOLD = 15;
const DIAMOND = 16;
const CANTINA = 17;
const BLANK = 9;
const COINS = [MULTIPLIER, GOLD, DIAMOND, CANTINA];
const LOCKING = [LINK, MEGA_LINK, MULTIPLIER, CASH_COLLECT, GOLD, DIAMOND, CANTINA];

const bets = [0.01, 0.02, 0.05, 0.1, 0.2, 0.5];
const lines = payLines(20);
const tiers = ["MINI", "MINOR", "MAJOR", "GRAND"];
const jackpotPayout = [10, 20, 50, 100];
const names = [
  "Cactus",
  "Sombrero",
  "Boot",
  "Horseshoe",
  "Barrel",
  "Stagecoach",
  "Orange",
  "Grapes",
  "Bluebell",
  "Blank",
  "Wild Sheriff",
  "Link",
  "Mega Link",
  "Multiplier Coin",
  "Cash Collect",
  "Gold Coin",
  "Diamond Prize",
  "Cantinas Coin",
];
// For five, four and three of a kind, in line bets.
const payTable = [
  [20, 8, 3],
  [20, 8, 3],
  [25, 10, 4],
  [25, 10, 4],
  [40, 15, 5],
  [50, 20, 8],
  [75, 25, 10],
  [100, 40, 15],
  [150, 60, 20],
  [0, 0, 0],
  [250, 100, 30],
];
const pays = Object.fromEntries(
  payTable.flatMap(([five, four, three], id) => (five ? [[id, { 3: three, 4: four, 5: five }]] : [])),
);
const weights = [14, 14, 12, 12, 10, 9, 8, 7, 6, 0, 2.2, 1.6, 0.5, 0.9, 1.4, 2.4, 0.35, 1.2];
const freeWeights = [14, 14, 12, 12, 10, 9, 8, 7, 6, 0, 3, 0.6, 0.2, 1, 0.7, 2.4, 0.3, 0.25];
/** Cash collects held at once in free spins, and the spins each stays for. */
const MOST_HELD = 2;
const HELD_SPINS = 2;
const goldValues = [1, 2, 3, 5, 10];
const multipliers = [2, 3, 5];
const cantinaValues = [2, 3, 4, 5, 7];

const key = (row, col) => `${row},${col}`;
const cells = (grid, ...ids) =>
  grid.flatMap((row, r) => row.flatMap((id, c) => (ids.includes(id) ? [{ row: r, col: c }] : [])));

/** The coin record of a cell: its value, and for a diamond its tier. */
function coinAt(random, grid, row, col, given = {}) {
  const symbolId = grid[row][col];
  const coin = { position: [row, col], symbolId, symbolName: names[symbolId], prizeType: "", prizeTypeIndex: null };
  if (symbolId === MULTIPLIER) coin.coinValue = given.value ?? random.pick(multipliers);
  else if (symbolId === CANTINA) coin.coinValue = given.value ?? random.pick(cantinaValues);
  else if (symbolId === DIAMOND) {
    const tier = given.tier ?? (random.chance(0.7) ? 0 : random.chance(0.7) ? 1 : random.chance(0.8) ? 2 : 3);
    Object.assign(coin, { coinValue: jackpotPayout[tier], prizeType: tiers[tier], prizeTypeIndex: tier });
  } else coin.coinValue = given.value ?? random.pick(goldValues);
  return coin;
}

/** Places the rigged cells: {"r,c": id}, or whole rows of ids. */
function rigGrid(grid, rig) {
  rig.rows?.forEach((row, r) => row.forEach((id, c) => id !== null && (grid[r][c] = id)));
  for (const [at, id] of Object.entries(rig.cells ?? {})) {
    const [r, c] = at.split(",").map(Number);
    grid[r][c] = id;
  }
  return grid;
}

function cashCollect(coins, grid, totalBet) {
  const collectors = cells(grid, CASH_COLLECT);
  const cash = coins.filter(({ symbolId }) => [MULTIPLIER, GOLD, DIAMOND].includes(symbolId));
  if (collectors.length === 0 || cash.length === 0)
    return { triggered: false, collectedCoins: [], totalValue: 0, positions: [] };
  const collectedCoins = cash.map(({ position, coinValue, symbolId, symbolName }) => ({
    position,
    coinValue,
    symbolId,
    symbolName,
  }));
  const totalValue = money(collectors.length * sum(cash, ({ coinValue }) => coinValue) * totalBet);
  return { triggered: true, collectedCoins, totalValue, positions: collectors.map(({ row, col }) => [row, col]) };
}

function freeSpinAward(coins) {
  const triggerCoins = coins
    .filter(({ symbolId }) => symbolId === CANTINA)
    .map(({ position, coinValue, symbolId, symbolName }) => ({ position, coinValue, symbolId, symbolName }));
  return {
    triggerCoins,
    count: triggerCoins.length >= 3 ? sum(triggerCoins, ({ coinValue }) => Math.trunc(coinValue)) : 0,
  };
}

/** One spin of the main reels, base game or free. */
function deal(random, bet, rig, { free = false, locked = [] } = {}) {
  const totalBet = bet * lines.length;
  const grid = rigGrid(spinReels(random, { rows: 3, cols: 5, weights: free ? freeWeights : weights }), rig);
  if (free)
    for (const { row, col } of cells(grid, CASH_COLLECT).slice(Math.max(0, MOST_HELD - locked.length)))
      grid[row][col] = GOLD;
  for (const { position } of locked) grid[position[0]][position[1]] = CASH_COLLECT;
  const lineGrid = grid.map((row) => row.map((id) => (id > WILD ? 99 : id)));
  const wins = lineWins(lineGrid, { lines, pays, wilds: [WILD], bet });
  const coins = cells(grid, ...COINS).map(({ row, col }) => coinAt(random, grid, row, col, rig.coins?.[key(row, col)]));
  const collect = cashCollect(coins, grid, totalBet);
  const award = freeSpinAward(coins);
  const linking = cells(grid, LINK, MEGA_LINK, MULTIPLIER, GOLD, DIAMOND).length;
  const link = !rig.noLink && (rig.link || linking >= 6);
  const lineWin = sum(wins, ({ win }) => win);
  const win = money(lineWin + collect.totalValue);
  return { grid, wins, coins, collect, award, link, win, totalBet };
}

const lineWinsOf = (wins) =>
  wins.map(({ line, symbol, count, cells: won, win }) => ({
    lineIndex: line,
    positions: won.map(({ col }) => col),
    pattern: lines[line],
    symbolId: String(symbol),
    symbolName: names[symbol],
    payout: win,
    matchCount: count,
  }));

function result(session, { grid, payload, featureWin }) {
  return {
    id: "ResultData",
    success: true,
    player: session.player,
    matrix: asTexts(grid),
    features: featureWin === undefined ? undefined : { featureWin },
    payload,
  };
}

const basePayload = () => ({
  winAmount: 0,
  lineWins: [],
  coinPositions: [],
  cashCollectResult: { triggered: false, collectedCoins: [], totalValue: 0, positions: [] },
  linkFeatureResult: null,
  freeSpinsRemaining: 0,
  totalFreeSpins: 0,
  isFreeSpinActive: false,
  linkFeatureActive: false,
  linkRespinsRemaining: 0,
  lockedCashCollects: [],
  isFreeSpinTriggered: false,
  freeSpinResult: null,
  isLinkTriggered: false,
  isPrizeCoinTriggered: false,
});

/** Sets up the link bonus from the spin that triggers it. */
function startLink(session, round, plan) {
  const { grid, coins, totalBet } = round;
  const links = cells(grid, LINK, MEGA_LINK).map(({ row, col }) => ({
    ...coinAt(session.random, grid, row, col),
    symbolId: grid[row][col],
    symbolName: names[grid[row][col]],
  }));
  const initialCoins = [...links, ...coins].sort(
    (a, b) => a.position[0] - b.position[0] || a.position[1] - b.position[1],
  );
  const bonusGrid = grid.map((row) => row.map((id) => (LOCKING.includes(id) ? id : BLANK)));
  const values = Object.fromEntries(initialCoins.map((coin) => [key(...coin.position), coin]));
  const initial = Object.keys(values);
  session.state.link = { grid: bonusGrid, values, initial, respins: 3, plan: plan ?? {}, step: 0, totalBet };
  const totalValue = money(
    sum(initialCoins, ({ symbolId, coinValue }) => (symbolId === CANTINA ? 0 : coinValue)) * totalBet,
  );
  return {
    triggered: true,
    linkType: cells(grid, MEGA_LINK).length ? "MEGA" : "NORMAL",
    initialCoins,
    respins: 3,
    finalCoins: [],
    totalValue,
    cashCollectPositions: cells(grid, CASH_COLLECT).map(({ row, col }) => [row, col]),
    isOsgoodStashGrandPrize: false,
    grandPrizeAmount: 0,
  };
}

/** The free cells of a respin: mostly blanks, now and then a coin. */
function respinGrid(session, link) {
  const { random } = session;
  const { plan, step } = link;
  const grid = link.grid.map((row) => [...row]);
  const free = cells(grid, BLANK);
  const wanted = plan.full ? free.length : plan.resetAt === step || plan.landAt === step ? 1 : 0;
  const forced = plan.full ? free : wanted ? [random.pick(free)] : [];
  for (const cell of free) {
    const isForced = forced.some(({ row, col }) => row === cell.row && col === cell.col);
    if (!isForced && (plan.noLandings || !random.chance(0.1))) continue;
    const choices = plan.cantinas
      ? [CANTINA]
      : plan.diamonds
        ? [DIAMOND, GOLD]
        : [GOLD, GOLD, GOLD, MULTIPLIER, CANTINA, DIAMOND, CASH_COLLECT];
    grid[cell.row][cell.col] = random.pick(choices);
  }
  if (plan.cantinas && step === 0) for (const { row, col } of free.slice(0, 3)) grid[row][col] = CANTINA;
  return grid;
}

function respin(session) {
  const link = session.state.link;
  const grid = respinGrid(session, link);
  const landed = cells(grid, ...LOCKING).filter(({ row, col }) => link.grid[row][col] === BLANK);
  for (const { row, col } of landed)
    if (COINS.includes(grid[row][col]))
      link.values[key(row, col)] = coinAt(session.random, grid, row, col, link.plan.cantinas ? { value: 1 } : {});
  link.grid = grid;
  link.step++;
  link.respins = landed.length > 0 ? 3 : link.respins - 1;
  const isFull = cells(grid, BLANK).length === 0;
  const coinPositions = cells(grid, ...COINS).map(({ row, col }) => link.values[key(row, col)]);
  const locked = session.state.free?.locked ?? [];
  const payload = {
    ...basePayload(),
    coinPositions,
    linkFeatureActive: true,
    linkRespinsRemaining: isFull ? 0 : link.respins,
    lockedCashCollects: locked,
    isFreeSpinActive: Boolean(session.state.free),
    freeSpinsRemaining: session.state.free?.remaining ?? 0,
    totalFreeSpins: session.state.free?.total ?? 0,
  };
  if (link.respins > 0 && !isFull) return { grid, payload };

  // The end: every coin is paid, diamonds at their tier, and a full grid adds the grand prize.
  delete session.state.link;
  const all = Object.values(link.values);
  const coinsWin = sum(all, ({ symbolId, coinValue }) => (symbolId === CANTINA ? 0 : coinValue)) * link.totalBet;
  const grandPrizeAmount = isFull ? money(jackpotPayout[3] * link.totalBet) : 0;
  const win = money(coinsWin + grandPrizeAmount);
  // Free spins inside the bonus come from the cantina coins that landed in it.
  const award = freeSpinAward(coinPositions.filter(({ position }) => !link.initial.includes(key(...position))));
  payload.winAmount = win;
  payload.linkFeatureActive = false;
  payload.linkRespinsRemaining = 0;
  payload.linkFeatureResult = {
    triggered: false,
    linkType: "NORMAL",
    initialCoins: [],
    respins: 0,
    finalCoins: all.map(({ position, coinValue, symbolId, symbolName }) => ({
      position,
      coinValue,
      symbolId,
      symbolName,
    })),
    totalValue: win,
    cashCollectPositions: [],
    isOsgoodStashGrandPrize: isFull,
    grandPrizeAmount,
  };
  if (award.count > 0) Object.assign(payload, awardFreeSpins(session, award, win));
  else if (session.state.free) session.state.free.featureWin = money(session.state.free.featureWin + win);
  return { grid, payload, win, featureWin: session.state.free?.featureWin };
}

/** Starts or adds to free spins; gives the payload's free-spin members. */
function awardFreeSpins(session, award, win = 0) {
  const free = (session.state.free ??= { remaining: 0, total: 0, featureWin: 0, locked: [], plan: {}, step: 0 });
  free.remaining += award.count;
  free.total += award.count;
  free.featureWin = money(free.featureWin + win);
  return {
    isFreeSpinTriggered: true,
    freeSpinsRemaining: free.remaining,
    totalFreeSpins: free.total,
    isFreeSpinActive: true,
    freeSpinResult: {
      triggered: true,
      freeSpinCount: award.count,
      triggerCoins: award.triggerCoins,
      kzqValues: award.triggerCoins.map(({ coinValue }) => coinValue),
      freeSpinsRemaining: free.remaining,
      totalFreeSpins: free.total,
    },
  };
}

function payloadOf(session, round) {
  const payload = {
    ...basePayload(),
    winAmount: round.win,
    lineWins: lineWinsOf(round.wins),
    coinPositions: round.coins,
    cashCollectResult: round.collect,
    isPrizeCoinTriggered: round.coins.some(({ symbolId }) => symbolId === DIAMOND),
  };
  if (round.link) {
    Object.assign(payload, { isLinkTriggered: true, linkFeatureActive: true, linkRespinsRemaining: 3 });
    payload.linkFeatureResult = startLink(session, round, round.plan);
  }
  return payload;
}

function freeSpin(session, bet) {
  const free = session.state.free;
  const plan = free.plan;
  free.remaining -= 1;
  const rig = plan.steps?.[free.step] ?? {};
  free.step++;
  const round = deal(session.random, bet, { noLink: !rig.link, ...rig }, { free: true, locked: free.locked });
  // Cash collects that land stay for three more spins; those held count down.
  const held = free.locked
    .map(({ position, spinsRemaining }) => ({
      position,
      spinsRemaining: spinsRemaining - 1,
      isFrozenByVantorre: false,
    }))
    .filter(({ spinsRemaining }) => spinsRemaining > 0);
  for (const { row, col } of cells(round.grid, CASH_COLLECT))
    if (!held.some(({ position }) => position[0] === row && position[1] === col) && held.length < MOST_HELD)
      held.push({ position: [row, col], spinsRemaining: HELD_SPINS, isFrozenByVantorre: false });
  free.locked = held;
  round.plan = rig.plan;
  const payload = payloadOf(session, round);
  free.featureWin = money(free.featureWin + round.win);
  Object.assign(payload, {
    isFreeSpinActive: true,
    freeSpinsRemaining: free.remaining,
    totalFreeSpins: free.total,
    lockedCashCollects: held,
  });
  if (round.award.count > 0) Object.assign(payload, awardFreeSpins(session, round.award));
  const featureWin = free.featureWin;
  if (free.remaining <= 0 && !round.link) delete session.state.free;
  return { round, payload, featureWin };
}

// Named outcomes: rigs for the spin that is forced. Rows are given top to bottom; null keeps the reel's own symbol.
const rows = (...given) => ({ rows: given.map((row) => row.split(" ").map((id) => (id === "." ? null : Number(id)))) });
const plain = (text) => ({ rig: { ...rows(...text.split("|")), noLink: true } });
const linkRig = (plan) => ({ rig: { ...rows("11 . 15 . 12", ". 15 . 11 .", "15 . 16 . 15"), link: true, plan } });
/** A link that the same spin's cantina coins join with free spins of their own. */
const linkWithFreeSpins = (plan) => ({
  rig: {
    ...rows("11 17 15 17 12", ". 15 . 11 .", "15 17 16 . 15"),
    coins: { "0,1": { value: 3 }, "0,3": { value: 2 }, "2,1": { value: 2 } },
    link: true,
    plan,
  },
});
const freeRig = (steps, [first, second, third] = [5, 3, 2]) => ({
  rig: {
    ...rows("17 . . 17 .", ". . 17 . .", ". . . . ."),
    coins: { "0,0": { value: first }, "0,3": { value: second }, "1,2": { value: third } },
    noLink: true,
    freePlan: { steps },
  },
});
const linkSpin = { ...rows("11 . 15 . 12", ". 15 . 11 .", "15 . 15 . 15"), link: true, plan: {} };
const multiple = (times) => ({
  when: (round) =>
    !round.link &&
    round.award.count === 0 &&
    round.coins.length === 0 &&
    Math.abs(round.win / round.totalBet - times) < 0.5,
  rig: { noLink: true },
});

export default {
  outcomes: {
    loss: {
      rig: { noLink: true },
      when: (round) => round.win === 0 && round.coins.length === 0 && round.award.count === 0,
    },
    lines: plain("0 0 0 4 5|6 7 8 1 2|3 3 4 5 6"),
    "five of a kind": plain("1 1 1 1 1|6 7 8 0 2|3 4 5 6 7"),
    "3x": multiple(3),
    "5x": multiple(5),
    // Collected coins worth 25 and 50 total bets.
    "25x": {
      rig: {
        ...rows("14 15 15 2 3", "4 15 6 7 8", "0 1 2 3 4"),
        noLink: true,
        coins: { "0,1": { value: 10 }, "0,2": { value: 10 }, "1,1": { value: 5 } },
      },
    },
    "50x": {
      rig: {
        ...rows("14 15 15 15 15", "15 2 3 4 5", "6 7 8 1 2"),
        noLink: true,
        coins: Object.fromEntries(["0,1", "0,2", "0,3", "0,4", "1,0"].map((at) => [at, { value: 10 }])),
      },
    },
    "cash collect": {
      rig: { ...rows("14 15 2 3 13", "4 5 16 6 7", "8 0 1 2 3"), noLink: true, coins: { "1,2": { tier: 1 } } },
    },
    "prize coin": {
      rig: { ...rows("14 2 3 4 5", "6 7 16 8 0", "1 2 3 4 5"), noLink: true, coins: { "1,2": { tier: 1 } } },
    },
    "link from base": linkRig({}),
    "respin reset": linkRig({ resetAt: 1 }),
    "end with diamonds": linkRig({ diamonds: true, landAt: 0 }),
    stash: linkRig({ full: true }),
    "free spins won inside": linkRig({ cantinas: true }),
    "link and free spins": linkWithFreeSpins({}),
    "free spins won inside with the trigger's own": linkWithFreeSpins({ cantinas: true }),
    "free-spin trigger": freeRig([{}, {}, {}]),
    retrigger: freeRig([{ ...rows("17 17 17 . .", ". . . . .", ". . . . .") }]),
    "locked cash collects": freeRig([{ ...rows(". 14 . . .", ". 15 . . .", ". . . . .") }, {}, {}]),
    "link in free spins": freeRig([{}, linkSpin]),
    "link on the last free spin": freeRig([{}, {}, linkSpin], [1, 1, 1]),
    "two wild columns": plain("10 10 2 3 4|10 10 6 7 8|10 10 1 2 3"),
    "corner cash collect": { rig: { ...rows("14 15 2 3 4", "5 6 7 8 0", "1 2 3 4 13"), noLink: true } },
    "column-0 feature symbol": { rig: { ...rows("11 1 2 3 4", "5 6 7 8 0", "1 2 3 4 5"), noLink: true } },
  },
  quirks: {
    "null balance": { rig: { noLink: true }, edit: (answer) => (answer.player.balance = null) },
    "no payload": { rig: { noLink: true }, edit: (answer) => delete answer.payload },
    "stalled bonus": { ...linkRig({ noLandings: true, stall: true }) },
  },

  init: ({ player }) => ({
    id: "initData",
    gameData: { lines, bets, totalLines: lines.length },
    features: {
      freeSpins: { enabled: true, initialSpins: 0, stickyWilds: false, wildMultiplierPersist: false },
      buyFeature: { enabled: false, costMultiplier: 0 },
      betMultiplier: 1,
      maxWinMultiplier: 5000,
      minWinMultiplier: 0,
      jackpot: { payout: jackpotPayout, payoutProbs: [0.6, 0.25, 0.1, 0.05] },
    },
    uiData: {
      paylines: {
        symbols: names.map((name, id) => ({ id, name, multiplier: payTable[id] ?? [0, 0, 0], description: "" })),
      },
    },
    player,
  }),

  requests: {
    SPIN(session, { betIndex }) {
      const bet = session.choose(bets, betIndex);
      if (session.state.link) {
        session.stake(0);
        const { grid, payload, win = 0, featureWin } = respin(session);
        if (session.state.link?.plan.stall && session.state.link.respins <= 1) {
          // A bonus that the server lets run dry without a win.
          delete session.state.link;
          Object.assign(payload, { linkRespinsRemaining: 0, linkFeatureActive: false, winAmount: 0 });
        }
        session.pay(win);
        return result(session, { grid, payload, featureWin });
      }
      if (session.state.free) {
        session.stake(0);
        // Free spins go at the bet of the paid spin that won them, whether on its own or through the link.
        const { round, payload, featureWin } = freeSpin(session, session.state.paidBet);
        session.pay(round.win);
        return result(session, { grid: round.grid, payload, featureWin });
      }
      session.stake(bet * lines.length);
      session.state.paidBet = bet;
      const round = session.draw((rig) => {
        const dealt = deal(session.random, bet, rig);
        return { ...dealt, plan: rig.plan, freePlan: rig.freePlan };
      });
      session.pay(round.win);
      const payload = payloadOf(session, round);
      if (round.award.count > 0) {
        Object.assign(payload, awardFreeSpins(session, round.award));
        session.state.free.plan = round.freePlan ?? {};
      }
      return result(session, { grid: round.grid, payload });
    },
  },
};

export const testing = { lines, bets, names, range };
