import { range } from "../../../server/rules/grid.mjs";
import { money, sum } from "../../../server/rules/money.mjs";

const bets = [0.5, 1, 2, 5, 10];
const ids = { blank: 0, seven: 8, scatterBlue: 9, scatterPurple: 10, joker: 11 };
/** Pays in total bets; the list's place is the symbol's id. */
const symbols = [
  { name: "Blank", payout: 0, weight: 30 },
  { name: "Cherries", payout: 0.5, weight: 14 },
  { name: "Lemon", payout: 1, weight: 12 },
  { name: "Tangerine", payout: 1.5, weight: 10 },
  { name: "Grapes", payout: 2, weight: 8 },
  { name: "Watermelon", payout: 3, weight: 6 },
  { name: "Bell", payout: 5, weight: 4 },
  { name: "Bar", payout: 8, weight: 3 },
  { name: "Seven", payout: 15, weight: 1.5 },
  {
    name: "ScatterBlue",
    payout: 0,
    weight: 0.6,
    description: "The blue diamond spins the diamond wheel for 5 free spins on the golden wheel.",
  },
  {
    name: "ScatterPurple",
    payout: 0,
    weight: 0.4,
    description:
      "The purple diamond gives 10 free spins: each spin collects its symbol from the purple row, and a row collected in full is filled again with 2 more spins.",
  },
  { name: "Joker", payout: 0, weight: 0.4 },
];
/** Minor, Major and Grand, in total bets. */
const jokerPrizes = [20, 50, 200];
const none = { type: "NONE", multipliers: [] };
const noLevel = { isLevelUp: false, level: 0 };
const rowLength = 5;

const weighted = (random, list) => random.weighted(list.map(({ weight }) => weight));
const paying = (random) => {
  let id;
  do id = weighted(random, symbols);
  while (id >= ids.scatterBlue);
  return id;
};

/** A spin's own win: the symbol's, or its level's, times the sum of its booster's multipliers. */
function spinWin(id, levelUp, booster, bet) {
  const base = symbols[levelUp.isLevelUp ? levelUp.level : id].payout * bet;
  return money(booster.type === "NONE" ? base : base * sum(booster.multipliers));
}

function freeSpin(random, rig = {}) {
  const id = rig.symbol ?? paying(random);
  const roll = random.next();
  const levelUp =
    rig.level !== undefined
      ? { isLevelUp: true, level: rig.level }
      : id > 0 && id < ids.seven && roll < 0.15
        ? { isLevelUp: true, level: random.int(id + 1, ids.seven) }
        : noLevel;
  const booster =
    rig.booster ?? (id > 0 && roll > 0.9 ? { type: "SIMPLE", multipliers: [random.pick([2, 3, 5])] } : none);
  return { id, levelUp, booster };
}

/** The whole run, decided at the trigger: blue plays 5 spins, purple 10 and 2 more for each row collected. */
function freeSpins(random, colour, bet, rig) {
  const purple = colour === "PURPLE";
  const planned = rig.spins ?? [];
  const played = [];
  const count = [];
  const topSymbols = [];
  const reTriggered = [];
  let row = purple ? (rig.rows?.[0] ?? range(rowLength).map(() => paying(random) || 1)) : [];
  if (purple) topSymbols.push([...row]);
  let left = purple ? 10 : 5;
  let refills = 0;
  for (let index = 0; left > 0; index++) {
    const spin = freeSpin(random, planned[index]);
    played.push(spin);
    left -= 1;
    let refilled = 0;
    if (purple) {
      row = row.map((symbol) => (symbol === spin.id ? ids.blank : symbol));
      if (row.every((symbol) => symbol === ids.blank)) {
        refilled = 1;
        left += 2;
        refills += 1;
        row = rig.rows?.[refills] ?? range(rowLength).map(() => paying(random) || 1);
      }
      // The row as it stands after each spin: entry i + 1 after spin i.
      topSymbols.push([...row]);
      reTriggered.push(refilled);
    }
    count.push(left);
  }
  const payout = sum(played.map(({ id, levelUp, booster }) => spinWin(id, levelUp, booster, bet)));
  const response = {
    isTriggered: true,
    symbols: played.map(({ id }) => id),
    payout,
    levelUp: played.map(({ levelUp }) => levelUp),
    booster: played.map(({ booster }) => booster),
    count,
  };
  return purple ? { ...response, topSymbols, reTriggered } : response;
}

/**
 * The rig: `symbol`, `amount` (a plain win of its own), `level`, `booster`, `freeSpins` ("BLUE" or "PURPLE", with
 * `spins`, the rigs of its spins, and `rows`, the purple rows), `jokers` (the jokers of the three wheels), and
 * `totalWin`, the result's "totalWin" where a server writes there other than what the round pays (such as the
 * triggering spin's own win beside its free spins' total).
 */
function deal(random, bet, rig) {
  let id = rig.symbol ?? weighted(random, symbols);
  if (rig.freeSpins) id = rig.freeSpins === "BLUE" ? ids.scatterBlue : ids.scatterPurple;
  if (rig.jokers) id = ids.joker;
  const round = {
    id,
    freeSpinType: "NONE",
    overallFreeSpins: 0,
    levelUp: rig.level !== undefined ? { isLevelUp: true, level: rig.level } : noLevel,
    booster: rig.booster ?? none,
    joker: { isTriggered: false, payout: [0], blueRound: 0, greenRound: 0, redRound: 0 },
    blue: { isTriggered: false, symbols: [], payout: 0, levelUp: [], booster: [], count: [] },
    purple: {
      isTriggered: false,
      symbols: [],
      payout: 0,
      levelUp: [],
      booster: [],
      count: [],
      topSymbols: [],
      reTriggered: [],
    },
  };
  if (id === ids.scatterBlue || id === ids.scatterPurple) {
    const colour = id === ids.scatterBlue ? "BLUE" : "PURPLE";
    const run = freeSpins(random, colour, bet, rig);
    round.freeSpinType = colour;
    round.overallFreeSpins = run.symbols.length;
    round[colour === "BLUE" ? "blue" : "purple"] = run;
    round.win = run.payout;
  } else if (id === ids.joker) {
    const [blueRound, greenRound, redRound] = rig.jokers ?? [random.int(0, 3), random.int(0, 3), random.int(0, 3)];
    const secured = blueRound < 3 ? 0 : greenRound < 3 ? 1 : redRound < 3 ? 2 : 3;
    const payout = secured === 0 ? [0] : jokerPrizes.slice(0, secured).map((prize) => money(prize * bet));
    round.joker = { isTriggered: true, payout, blueRound, greenRound, redRound };
    round.win = secured === 0 ? 0 : sum(payout);
  } else {
    round.win = rig.amount ?? (id === ids.blank ? 0 : spinWin(id, round.levelUp, round.booster, bet));
  }
  round.totalWin = rig.totalWin ?? round.win;
  return round;
}

const plain = (round) =>
  round.freeSpinType === "NONE" &&
  !round.joker.isTriggered &&
  !round.levelUp.isLevelUp &&
  round.booster.type === "NONE";

export default {
  outcomes: {
    loss: (round) => plain(round) && round.win === 0,
    "plain win": (round) => plain(round) && round.win > 0,
    "win of 12.3456": { rig: { symbol: 5, amount: 12.3456 } },
    booster: { rig: { symbol: 6, booster: { type: "SIMPLE", multipliers: [3] } } },
    "exhaustive booster": { rig: { symbol: 4, booster: { type: "EXHAUSTIVE", multipliers: [2, 5, 10] } } },
    "exhaustive booster with a repeated value": {
      rig: { symbol: 4, booster: { type: "EXHAUSTIVE", multipliers: [2, 3, 2] } },
    },
    "level-up": { rig: { symbol: 2, level: 5 } },
    "level-up then booster": { rig: { symbol: 1, level: 4, booster: { type: "SIMPLE", multipliers: [5] } } },
    "blue free spins": { rig: { freeSpins: "BLUE" } },
    "purple free spins with a refill": {
      rig: {
        freeSpins: "PURPLE",
        rows: [
          [1, 1, 2, 2, 1],
          [3, 4, 5, 6, 7],
        ],
        spins: [{ symbol: 1 }, { symbol: 2 }],
      },
    },
    "jokers 3, 3, 3": { rig: { jokers: [3, 3, 3] } },
    "jokers 3, 1": { rig: { jokers: [3, 1, 0] } },
    "jokers none": { rig: { jokers: [0, 0, 0] } },
  },
  init: ({ player }) => ({
    id: "initData",
    success: true,
    gameData: { bets },
    features: {
      joker: { enabled: true, payout: jokerPrizes, blueRound: [], greenRound: [], redRound: [] },
      booster: {
        isEnabledSimple: true,
        isEnabledExhaustive: true,
        type: "",
        typeProbs: [],
        multiplier: [],
        multiplierProbs: [],
      },
    },
    uiData: {
      paylines: {
        symbols: symbols.map(({ name, payout, description = "" }, id) => ({
          id,
          name,
          isSpecial: id >= ids.scatterBlue,
          payout,
          freeSpinCount: id === ids.scatterBlue ? 5 : id === ids.scatterPurple ? 10 : 0,
          description,
        })),
      },
    },
    player,
  }),
  requests: {
    SPIN(session, { betIndex }) {
      const bet = session.choose(bets, betIndex);
      session.stake(bet);
      const round = session.draw((rig) => deal(session.random, bet, rig));
      session.pay(round.win);
      return {
        id: "ResultData",
        success: true,
        matrix: [[String(round.id)]],
        payload: {
          totalWin: round.totalWin,
          totalPayout: round.win,
          freeSpinType: round.freeSpinType,
          overallFreeSpins: round.overallFreeSpins,
          boosterResponse: round.booster,
          levelUpResponse: round.levelUp,
          jokerResponse: round.joker,
          scatterBlueResponse: round.blue,
          scatterPurpleResponse: round.purple,
        },
        player: session.player,
      };
    },
  },
};
