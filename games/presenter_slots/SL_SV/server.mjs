import { Refusal, asTexts, lineWins, money, payLines, spinReels, sum } from "../../../server/rules/index.mjs";

const WILD = 10;
const MYSTERY = 11;
const BLUE_COIN = 12;
const YELLOW_COIN = 13;
const RED_COIN = 14;
const tiers = ["Mega", "Grand", "Major", "Maxi", "Minor", "Mini"];
const tierIds = { Mega: 15, Grand: 16, Major: 17, Maxi: 18, Minor: 19, Mini: 20 };
const holes = { Mega: 6, Grand: 5, Major: 4, Maxi: 5, Minor: 2, Mini: 2 };
const startingMultipliers = { Mega: 1000, Grand: 200, Major: 50, Maxi: 25, Minor: 10, Mini: 5 };
const names = "Crown Gem Bag Bell Clover Ace King Queen Jack Ten Wild Mystery".split(" ");
const bets = [0.04, 0.08, 0.2, 0.4, 1, 2];
const creditDivisor = 25;
const lines = payLines(25, { rows: 3, cols: 5 });
const blueDefault = 9;
const redDefault = 15;
const blueTarget = 20;
const redTarget = 30;
const yellowSpins = 8;
const redSpins = 8;

/** In bets per line, for three, four and five of a kind; the rules page shows those that pay alike on one card. */
const payouts = [
  [10, 50, 250],
  [5, 25, 100],
  [4, 15, 75],
  [4, 15, 75],
  [2, 8, 40],
  [2, 8, 40],
  [2, 8, 40],
  [0.5, 2, 10],
  [0.5, 2, 10],
  [0.5, 2, 10],
];
const pays = Object.fromEntries(payouts.map(([three, four, five], id) => [id, { 3: three, 4: four, 5: five }]));
const weights = [3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 2, 2];

const freshMeters = () => ({ blue: blueDefault, red: redDefault, yellow: { ...startingMultipliers } });
const copyMeters = (meters) => ({ ...meters, yellow: { ...meters.yellow } });
/** The meters are the player's: a new session starts from those that the last one left. */
const metersOf = ({ state, saved }) => (state.meters ??= saved.meters ? copyMeters(saved.meters) : freshMeters());

/** One spin, from the meters as they stand; it changes nothing, so that it can be dealt again. */
function deal(random, { bet, meters, free, collections }, rig) {
  const grid = spinReels(random, { rows: 3, cols: 5, weights });
  const openCells = () => {
    const cells = [];
    for (let row = 0; row < 3; row++)
      for (let col = 0; col < 5; col++) if (grid[row][col] < WILD) cells.push([row, col]);
    return cells;
  };
  const mysteryReveals = [];
  for (let row = 0; row < 3; row++)
    for (let col = 0; col < 5; col++)
      if (grid[row][col] === MYSTERY || (rig.mystery && row === 1 && col === 2)) {
        const revealedSymbolId = random.int(0, 9);
        grid[row][col] = revealedSymbolId;
        mysteryReveals.push({ position: [row, col], revealedSymbolId, revealedSymbolName: names[revealedSymbolId] });
      }
  const wins = lineWins(grid, { lines, pays, wilds: [WILD], bet });
  const after = copyMeters(meters);
  const coinOverlays = [];
  const triggered = new Set();
  const yellowRound = free?.features.includes("yellow_pig");
  const counts = { blue: rig.blue ?? (random.chance(0.25) ? 1 : 0), red: rig.red ?? (random.chance(0.2) ? 1 : 0) };
  counts.yellow = rig.yellow ?? (random.chance(0.2) ? 1 : 0);
  const placeCoin = (coinId, overlay) => {
    const cells = openCells();
    if (cells.length === 0) return;
    const position = random.pick(cells);
    grid[position[0]][position[1]] = coinId;
    coinOverlays.push({ position, coinId, ...overlay });
  };
  for (const [colour, coinId, target, feature] of [
    ["blue", BLUE_COIN, blueTarget, "blue_pig"],
    ["red", RED_COIN, redTarget, "red_pig"],
  ])
    for (let index = 0; index < counts[colour]; index++) {
      const coin = colour === "blue" ? "BlueCoin" : "RedCoin";
      const fills = !free && (rig.trigger?.includes(feature) || after[colour] + 1 >= target);
      if (fills) {
        triggered.add(feature);
        placeCoin(coinId, { coin, action: "triggered" });
      } else {
        after[colour] += 1;
        placeCoin(coinId, { coin, action: "added_to_meter", meterValueAfter: after[colour] });
      }
    }
  for (let index = 0; index < counts.yellow; index++) {
    const tier = rig.tier ?? tiers[random.weighted([1, 2, 4, 5, 8, 10])];
    if (!free && rig.trigger?.includes("yellow_pig")) {
      triggered.add("yellow_pig");
      placeCoin(YELLOW_COIN, { coin: "YellowCoin", action: "triggered" });
      continue;
    }
    const added = rig.added ?? random.pick([1, 2, 5]);
    after.yellow[tier] = money((after.yellow[tier] ?? 0) + added);
    placeCoin(YELLOW_COIN, {
      coin: "YellowCoin",
      action: "added_to_meter",
      addedToJackpot: tier,
      jackpotMultiplierAdded: added,
    });
  }
  if (rig.trigger && !free) for (const feature of rig.trigger) triggered.add(feature);
  // Jackpot coins land only in a yellow round; a tier whose holes fill pays bet times its multiplier.
  const nextCollections = { ...collections };
  const jackpotWin = [];
  if (yellowRound) {
    const jackpotCoins = rig.jackpotCoins ?? (random.chance(0.35) ? [tiers[random.weighted([1, 2, 3, 4, 6, 6])]] : []);
    for (const tier of jackpotCoins) {
      placeCoin(tierIds[tier], { coin: `${tier}Coin`, coinId: tierIds[tier] });
      nextCollections[tier] = (nextCollections[tier] ?? 0) + 1;
    }
    for (const tier of tiers)
      if ((nextCollections[tier] ?? 0) >= holes[tier]) {
        jackpotWin.push({
          symbolId: tierIds[tier],
          symbolName: tier,
          winAmount: money(bet * (after.yellow[tier] ?? 0)),
          position: [0, 0],
        });
        nextCollections[tier] = 0;
        after.yellow[tier] = startingMultipliers[tier];
      }
  }
  const lineWin = sum(wins, (win) => win.win);
  const win = sum([lineWin, sum(jackpotWin, (entry) => entry.winAmount)]);
  return {
    grid,
    wins,
    win,
    mysteryReveals,
    coinOverlays,
    triggered: [...triggered],
    after,
    jackpotWin,
    nextCollections,
  };
}

const quiet = (holds) => (round) => round.triggered.length === 0 && holds(round);

export default {
  state: { meters: null, free: null, collections: {} },

  outcomes: {
    loss: { rig: { blue: 0, red: 0, yellow: 0 }, when: quiet(({ win }) => win === 0) },
    lines: { rig: { blue: 0, red: 0, yellow: 0 }, when: quiet(({ wins }) => wins.length >= 2) },
    mystery: { rig: { mystery: true, blue: 0, red: 0, yellow: 0 }, when: quiet(() => true) },
    coins: { rig: { blue: 1, yellow: 1, red: 0, tier: "Grand", added: 2 }, when: quiet(() => true) },
    "two yellow coins on one tier": { rig: { blue: 0, red: 0, yellow: 2, tier: "Grand" }, when: quiet(() => true) },
    "blue and red pigs": { rig: { blue: 1, red: 1, yellow: 0, trigger: ["blue_pig", "red_pig"] } },
    "blue pig": { rig: { blue: 1, red: 0, yellow: 0, trigger: ["blue_pig"] } },
    "red pig": { rig: { blue: 0, red: 1, yellow: 0, trigger: ["red_pig"] } },
    "yellow pig": { rig: { blue: 0, red: 0, yellow: 1, trigger: ["yellow_pig"] } },
    "every pig": { rig: { blue: 1, red: 1, yellow: 1, trigger: ["blue_pig", "yellow_pig", "red_pig"] } },
    "grand coin": { rig: { blue: 0, red: 0, yellow: 0, jackpotCoins: ["Grand"] } },
  },
  quirks: {
    "coins without action": {
      rig: { blue: 1, red: 0, yellow: 1, tier: "Grand", added: 2 },
      when: quiet(() => true),
      edit: (answer) => answer.payload.coinOverlays.forEach((coin) => delete coin.action),
    },
    "no balance": { when: quiet(({ win }) => win === 0), edit: (answer) => delete answer.player },
    "0-spin trigger": {
      rig: { blue: 1, red: 0, yellow: 0, trigger: ["blue_pig"] },
      edit: (answer) => (answer.payload.freeSpinsRemaining = 0),
    },
  },

  init: (session) => {
    const { player, state } = session;
    const meters = metersOf(session);
    return {
      id: "initData",
      gameData: { lines, bets, creditDivisor, totalLines: lines.length },
      uiData: {
        paylines: {
          symbols: [
            ...payouts.map(([three, four, five], id) => ({
              id,
              name: names[id],
              description: "",
              payout: { 3: three, 4: four, 5: five },
            })),
            {
              id: WILD,
              name: "wild",
              description: "Substitutes for all symbols except the Blue, Yellow and Red Piggy.",
              payout: {},
            },
            { id: MYSTERY, name: "mystery", description: "Opens into the same symbol everywhere.", payout: {} },
            { id: BLUE_COIN, name: "bluecoin", description: "Feeds the Blue Piggy.", payout: {} },
            { id: YELLOW_COIN, name: "yellowcoin", description: "Raises a jackpot of the Yellow Piggy.", payout: {} },
            { id: RED_COIN, name: "redcoin", description: "Feeds the Red Piggy.", payout: {} },
            ...tiers.map((tier) => ({
              id: tierIds[tier],
              name: tier,
              description: `The ${tier} jackpot.`,
              payout: {},
            })),
          ],
        },
      },
      player,
      features: {
        mysteryReveal: { enabled: true },
        bluePig: { defaultMeter: blueDefault, maxMeter: blueTarget },
        yellowPig: {
          freeSpinsCount: yellowSpins,
          jackpotLevels: holes,
          defaultJackpotMultipliers: startingMultipliers,
        },
        redPig: { defaultWilds: redDefault, maxMeter: redTarget, freeSpinsCount: redSpins },
        minMatchCount: 3,
        activeFeature: state.free ? state.free.features : [],
        freeSpinsRemaining: state.free ? state.free.remaining : 0,
        meters,
      },
    };
  },

  requests: {
    SPIN(session, request) {
      const { state, saved, random } = session;
      metersOf(session);
      const free = state.free;
      if (Boolean(request.isFreeSpin) !== Boolean(free))
        throw new Refusal(free ? "Free spins are due" : "No free spins");
      const betIndex = free ? free.betIndex : request.betIndex;
      const bet = session.choose(bets, betIndex);
      session.stake(free ? 0 : money(bet * creditDivisor));
      const round = session.draw((rig) =>
        deal(random, { bet, meters: state.meters, free, collections: state.collections }, rig),
      );
      session.pay(round.win);
      state.meters = round.after;
      state.collections = round.nextCollections;

      let freeSpinsRemaining = 0;
      if (free) {
        free.remaining -= 1;
        freeSpinsRemaining = free.remaining;
        if (free.remaining <= 0) {
          // The pigs that played go back to their defaults.
          if (free.features.includes("blue_pig")) state.meters.blue = blueDefault;
          if (free.features.includes("red_pig")) state.meters.red = redDefault;
          state.free = null;
          state.collections = {};
        }
      } else if (round.triggered.length > 0) {
        const spins = Math.max(
          round.triggered.includes("blue_pig") ? state.meters.blue : 0,
          round.triggered.includes("red_pig") ? redSpins : 0,
          round.triggered.includes("yellow_pig") ? yellowSpins : 0,
        );
        state.free = { betIndex, remaining: spins, features: round.triggered };
        state.collections = {};
        freeSpinsRemaining = spins;
      }
      // Kept between rounds of the base game: free games that a player leaves are not played on at the next entry.
      if (!state.free) saved.meters = copyMeters(state.meters);
      const payload = {
        winAmount: round.win,
        lineWins: round.wins.map(({ line, symbol, count, cells, win }) => ({
          lineIndex: line,
          symbolId: symbol,
          symbolName: names[symbol],
          matchCount: count,
          winAmount: win,
          positions: cells.map(({ row, col }) => `${row},${col}`),
        })),
        mysteryReveals: round.mysteryReveals,
        coinOverlays: round.coinOverlays,
        jackpotWin: round.jackpotWin,
        triggeredFeatures: round.triggered,
        activeFeature: state.free ? state.free.features : [],
        freeSpinsRemaining,
        yellowFSCollections: state.collections,
        meters: copyMeters(state.meters),
      };
      return {
        id: "ResultData",
        success: true,
        matrix: asTexts(round.grid),
        player: session.player,
        payload,
      };
    },
  },
};
