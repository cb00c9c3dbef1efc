import { Refusal, asTexts, cellsOf, range, spinReels, waysWins } from "../../../server/rules/index.mjs";
import { money, sum } from "../../../server/rules/money.mjs";

const bets = [0.1, 0.2, 0.5, 1, 2];
const ids = { yellow: 0, pink: 1, coin: 2, mini: 3, grand: 7, green: 8, red: 9, blue: 10 };
const tiers = ["mini", "minor", "major", "mega", "grand"];
const jackpotMultipliers = [10, 25, 50, 100, 500];
const thresholds = { green: 20, red: 20, blue: 20 };
const features = { green: "wheelBonus", red: "pickJackpot", blue: "linkBonus" };
const colours = ["green", "red", "blue"];
//              yellow pink coin mini minor major mega grand green red blue
const weights = [30, 26, 9, 2.2, 1.8, 1.4, 1, 0.6, 2.4, 2.4, 2.4];
const pays = {
  [ids.yellow]: { 3: 0.02, 4: 0.05, 5: 0.15 },
  [ids.pink]: { 3: 0.03, 4: 0.08, 5: 0.2 },
  // A jackpot on three reels or more from the left pays its jackpot, whatever its ways: this only finds it.
  ...Object.fromEntries(range(5, ids.mini).map((id) => [id, { 3: 1 }])),
};
const coinValues = [0.1, 0.25, 0.5, 1];
const prizeValues = [0.5, 1, 2, 5];
/** So many coins on the grid pay their values. */
const coinsThatPay = 5;
const freeSpins = 5;
const respins = 3;
const wheelTiers = [40, 28, 18, 10, 4];

const tierOf = (id) => tiers[id - ids.mini];
const jackpotOf = (tier, bet) => money(jackpotMultipliers[tiers.indexOf(tier)] * bet);

/**
 * One spin's grid and what it pays. The rig can show a number of coins, pinatas of a colour (`pinatas: {red: 1}`),
 * a jackpot ways win (`jackpot: "major"`), and fill meters (`fill: ["green"]`) so that their features trigger.
 */
function deal(random, bet, meters, rig) {
  const grid = spinReels(random, { rows: 3, cols: 5, weights, oncePerReel: [ids.green, ids.red, ids.blue] });
  const free = (col) => range(3).filter((row) => !(grid[row][col] >= ids.green));
  // Only on reels with a row left: one that already holds all three colours takes no more.
  const place = (id, count, cols = range(5)) => {
    const open = random.shuffle(cols).filter((col) => free(col).length > 0);
    for (const col of open.slice(0, count)) grid[random.pick(free(col))][col] = id;
  };
  for (const [colour, count] of Object.entries(rig.pinatas ?? {})) place(ids[colour], count);
  if (rig.coins !== undefined) {
    for (const { row, col } of cellsOf(grid, ids.coin)) grid[row][col] = ids.yellow;
    const cells = random.sample(
      range(15).filter((index) => grid[Math.floor(index / 5)][index % 5] < ids.green),
      rig.coins,
    );
    for (const index of cells) grid[Math.floor(index / 5)][index % 5] = ids.coin;
  }
  if (rig.jackpot) for (const col of range(3)) grid[random.int(0, 2)][col] = ids.mini + tiers.indexOf(rig.jackpot);
  // Coins on the first reel leave no way to pay, and too few to pay themselves.
  if (rig.loss) {
    for (const { row, col } of cellsOf(grid, ids.coin, ids.green, ids.red, ids.blue)) grid[row][col] = ids.pink;
    for (const row of range(3)) grid[row][0] = ids.coin;
  }

  const ways = waysWins(grid, { pays, bet });
  const coins = cellsOf(grid, ids.coin).map(({ row, col }) => ({
    position: [row, col],
    value: money(random.pick(coinValues) * bet),
  }));
  const coinWin = coins.length >= coinsThatPay ? sum(coins, ({ value }) => value) : 0;
  const waysList = ways.map(({ symbol, count, ways: number, win }) => {
    const jackpot = symbol >= ids.mini && symbol <= ids.grand;
    return {
      symbolId: symbol,
      symbolName: jackpot ? tierOf(symbol) : ["yellowBubble", "pinkBubble"][symbol],
      matchCount: count,
      ways: number,
      payout: jackpot ? jackpotOf(tierOf(symbol), bet) : win,
      jackpotPayout: jackpot ? jackpotOf(tierOf(symbol), bet) : 0,
    };
  });
  const added = Object.fromEntries(colours.map((colour) => [colour, cellsOf(grid, ids[colour]).length]));
  const filled = Object.fromEntries(
    colours.map((colour) => [
      colour,
      rig.fill?.includes(colour) ? thresholds[colour] : Math.min(thresholds[colour], meters[colour] + added[colour]),
    ]),
  );
  // The pick's free spins come before any link bonus, so the two never start from one spin.
  if (filled.red >= thresholds.red && filled.blue >= thresholds.blue && !rig.fill?.includes("blue"))
    filled.blue = thresholds.blue - 1;
  const triggered = colours.filter((colour) => filled[colour] >= thresholds[colour]);
  const win = money(sum(waysList, ({ payout }) => payout) + coinWin);
  return { grid, ways: waysList, coins, coinWin, added, filled, triggered, win, rig };
}

/** One respin of the link bonus: unlocked cells may land a prize, more often in a zone, or a jackpot. */
function respin(random, link, bet) {
  const fresh = [];
  for (const index of range(15)) {
    const position = [Math.floor(index / 5), index % 5];
    if (link.locked.some((cell) => cell.position[0] === position[0] && cell.position[1] === position[1])) continue;
    const zone = link.zones.find((each) => each.position[0] === position[0] && each.position[1] === position[1]);
    if (random.chance(0.03)) {
      const tier = tiers[random.weighted([50, 30, 15, 5, 0])];
      fresh.push({
        position,
        zoneMultiplier: 1,
        symbolId: String(ids.mini + tiers.indexOf(tier)),
        prizeValue: jackpotOf(tier, bet),
      });
    } else if (random.chance(zone ? 0.3 : 0.12)) {
      const multiplier = zone?.zoneMultiplier ?? 1;
      fresh.push({
        position,
        zoneMultiplier: multiplier,
        symbolId: "0",
        prizeValue: money(random.pick(prizeValues) * bet * multiplier),
      });
    }
  }
  return fresh;
}

const freshState = () => ({
  meters: { green: 0, red: 0, blue: 0 },
  pending: [],
  freeSpins: 0,
  freeSpinBet: 0,
  freeTotal: 0,
  link: null,
  grid: null,
});

function answer(session, id, grid, payload) {
  return { id, success: true, matrix: asTexts(grid), payload, player: session.player };
}

function startLink(session, bet) {
  const { random, state } = session;
  const zones = random.sample(range(15), 3).map((index, order) => ({
    position: [Math.floor(index / 5), index % 5],
    zoneMultiplier: [2, 3, 5][order],
  }));
  state.link = { bet, zones, locked: [], remaining: respins };
  return {
    linkBonusTargetZones: zones,
    freeSpinsRemaining: respins,
    isBluePinataLinkBonus: true,
    linkBonusLockedCells: [],
  };
}

function playRespin(session) {
  const { random, state } = session;
  const { link } = state;
  session.stake(0);
  const fresh = respin(random, link, link.bet);
  link.locked.push(...fresh);
  link.remaining = fresh.length > 0 ? respins : link.remaining - 1;
  const grid = range(3).map((row) =>
    range(5).map((col) =>
      Number(link.locked.find((cell) => cell.position[0] === row && cell.position[1] === col)?.symbolId ?? ids.coin),
    ),
  );
  const over = link.remaining <= 0 || link.locked.length === 15;
  const total = sum(link.locked, ({ prizeValue }) => prizeValue ?? 0);
  const payload = {
    winAmount: total,
    isFreeSpinActive: state.freeSpins > 0,
    isBluePinataLinkBonus: !over,
    freeSpinsRemaining: Math.max(link.remaining, 0),
    linkBonusLockedCells: link.locked,
    triggeredFeatures: [],
  };
  if (over) {
    session.pay(total);
    payload.triggeredFeatures = [
      { feature: "linkBonus", triggered: true, awardValue: total, lockedCells: link.locked },
    ];
    state.link = null;
  }
  return answer(session, "ResultData", grid, payload);
}

const plain = (round) =>
  round.triggered.length === 0 && round.coins.length === 0 && !round.ways.some(({ symbolId }) => symbolId >= ids.mini);
const noPinatas = (round) => colours.every((colour) => round.added[colour] === 0);

export default {
  state: freshState(),
  outcomes: {
    loss: { rig: { loss: true }, when: (round) => round.win === 0 && round.triggered.length === 0 && noPinatas(round) },
    "ways win": (round) => plain(round) && noPinatas(round) && round.win > 0,
    coins: { rig: { coins: 6 }, when: (round) => round.triggered.length === 0 && noPinatas(round) },
    pinatas: { rig: { pinatas: { green: 1, red: 2, blue: 1 } }, when: (round) => round.triggered.length === 0 },
    "jackpot ways win": { rig: { jackpot: "major" }, when: (round) => round.triggered.length === 0 },
    "wheel bonus": {
      rig: { fill: ["green"], pinatas: { green: 1 } },
      when: (round) => round.triggered.join() === "green",
    },
    "jackpot pick": { rig: { fill: ["red"], pinatas: { red: 1 } }, when: (round) => round.triggered.join() === "red" },
    "link bonus": { rig: { fill: ["blue"], pinatas: { blue: 1 } }, when: (round) => round.triggered.join() === "blue" },
    "two features": {
      rig: { fill: ["green", "blue"], pinatas: { green: 1, blue: 1 } },
      when: (round) => round.triggered.join() === "green,blue",
    },
  },
  quirks: {
    // The first free spin of the pick fills the green meter as well.
    "nested feature": {
      rig: { fill: ["red"], pinatas: { red: 1 }, nests: "green" },
      when: (round) => round.triggered.join() === "red",
    },
    "boost-only wheel": {
      rig: { fill: ["green"], wheel: ["boost", "boost"] },
      when: (round) => round.triggered.join() === "green",
    },
    "missing feature records": {
      rig: { fill: ["green"], records: false },
      when: (round) => round.triggered.join() === "green",
    },
    "missing payload": { rig: { loss: true }, edit: (answer) => delete answer.payload },
    "meters as flags": {
      rig: { loss: true },
      edit: (answer) => Object.assign(answer.payload.meters, { greenMeter: true, redMeter: false }),
    },
  },
  init: ({ player, state }) => ({
    id: "initData",
    gameData: { bets },
    features: {
      pinataMeters: {
        enabled: true,
        currentState: {
          greenMeter: state.meters.green,
          redMeter: state.meters.red,
          blueMeter: state.meters.blue,
          greenThreshold: thresholds.green,
          redThreshold: thresholds.red,
          blueThreshold: thresholds.blue,
        },
      },
    },
    uiData: {
      paylines: {
        symbols: [
          { id: 0, name: "YellowBubble", multiplier: [0.15, 0.05, 0.02] },
          { id: 1, name: "PinkBubble", multiplier: [0.2, 0.08, 0.03] },
          { id: 2, name: "Coin", multiplier: [null] },
          ...tiers.map((tier, index) => ({
            id: ids.mini + index,
            name: tier,
            multiplier: [jackpotMultipliers[index]],
          })),
          ...colours.map((colour, index) => ({ id: ids.green + index, name: `${colour}Pinata`, multiplier: [null] })),
        ],
      },
    },
    player,
  }),
  requests: {
    SPIN(session, { betIndex }) {
      const { state, random } = session;
      Object.assign(state, { ...freshState(), ...state });
      if (state.pending.length > 0) throw new Refusal("A feature is waiting");
      if (state.link) return playRespin(session);
      const isFree = state.freeSpins > 0;
      // The pick's free spins are dealt at the bet of the spin that filled its meter.
      const bet = isFree ? state.freeSpinBet : session.choose(bets, betIndex);
      session.stake(isFree ? 0 : bet);
      const nests = state.nests && isFree ? { fill: [state.nests] } : {};
      const round = session.draw((rig) => deal(random, bet, state.meters, { ...nests, ...rig }));
      if (nests.fill) state.nests = null;
      if (round.rig.nests) state.nests = round.rig.nests;
      session.pay(round.win);
      for (const colour of colours) state.meters[colour] = round.triggered.includes(colour) ? 0 : round.filled[colour];
      const payload = {
        winAmount: round.win,
        waysWins: round.ways,
        coinWins: round.coins,
        meters: { greenMeter: round.filled.green, redMeter: round.filled.red, blueMeter: round.filled.blue },
        triggeredFeatures: [],
        pendingFeatures: colours.map((colour) => ({
          feature: features[colour],
          triggered: round.triggered.includes(colour),
          bet,
        })),
        isFreeSpinActive: false,
        freeSpinsRemaining: 0,
        isBluePinataLinkBonus: false,
      };
      if (isFree) {
        state.freeSpins -= 1;
        state.freeTotal = money(state.freeTotal + round.win);
        Object.assign(payload, {
          winAmount: state.freeTotal,
          isFreeSpinActive: state.freeSpins > 0,
          freeSpinsRemaining: state.freeSpins,
        });
      }
      state.pending = round.triggered.map((colour) => ({ feature: features[colour], bet, rig: round.rig }));
      state.grid = round.grid;
      const blue = state.pending.find(({ feature }) => feature === "linkBonus");
      // The link bonus starts when the features before it have been played.
      if (blue && state.pending.length === 1) {
        state.pending = [];
        Object.assign(payload, startLink(session, bet));
      }
      return answer(session, "ResultData", round.grid, payload);
    },
    WHEELBONUS(session) {
      const { state, random } = session;
      const next = state.pending?.[0];
      if (next?.feature !== "wheelBonus") throw new Refusal("No wheel bonus");
      const tier = tiers[random.weighted(wheelTiers)];
      const spins = next.rig.wheel ?? [...range(random.weighted([50, 30, 20])).map(() => "boost"), tier];
      const award = next.rig.wheel ? 0 : jackpotOf(tier, next.bet);
      session.stake(0);
      session.pay(award);
      return answerOfFeature(
        session,
        next,
        {
          winAmount: award,
          triggeredFeatures:
            next.rig.records === false
              ? []
              : [{ feature: "wheelBonus", triggered: true, awardValue: award, jackpotTier: tier, spinHistory: spins }],
        },
        "WheelBonusResult",
      );
    },
    PICKJACKPOT(session) {
      const { state, random } = session;
      const next = state.pending?.[0];
      if (next?.feature !== "pickJackpot") throw new Refusal("No jackpot pick");
      const goal = tiers[random.weighted(wheelTiers)];
      const award = jackpotOf(goal, next.bet);
      session.stake(0);
      session.pay(award);
      state.freeSpins = freeSpins;
      state.freeSpinBet = next.bet;
      state.freeTotal = 0;
      return answerOfFeature(
        session,
        next,
        {
          winAmount: award,
          triggeredFeatures: [{ feature: "pickJackpot", triggered: true, awardValue: award, goalJackpot: goal }],
          isFreeSpinActive: true,
          freeSpinsRemaining: freeSpins,
        },
        "PickJackpotResult",
      );
    },
  },
};

/** Takes the feature off the queue; the link bonus, when it comes next, starts with this answer. */
function answerOfFeature(session, feature, payload, id) {
  const { state } = session;
  state.pending.shift();
  // Every answer tells whether the pick's free spins go on, also one that a free spin's feature brought.
  payload.isFreeSpinActive ??= state.freeSpins > 0;
  if (state.pending[0]?.feature === "linkBonus") {
    const { bet } = state.pending.shift();
    Object.assign(payload, startLink(session, bet));
  }
  return answer(session, id, state.grid, payload);
}
