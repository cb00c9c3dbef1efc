import { asTexts, money, range } from "../../../server/rules/index.mjs";

const ANIMALS = [6, 7, 8];
const COWBELL = 9;
const CABLE_CAR = 10;
const MIXED = 11;
const FREE_SPINS = 10;
const JACKPOT_PAYOUT = 250;
const ANY_PAYOUT = 2;
const bets = [0.1, 0.2, 0.5, 1, 2];
const lines = range(3).map((row) => [row, row, row]);

const symbols = [
  { name: "Mushroom", weight: 13, payout: 5 },
  { name: "Pretzel", weight: 13, payout: 5 },
  { name: "Cheese", weight: 12, payout: 8 },
  { name: "Honey", weight: 11, payout: 10 },
  { name: "Pine", weight: 10, payout: 12 },
  { name: "Fox", weight: 9, payout: 15 },
  { name: "Goat", weight: 6, payout: 25 },
  { name: "Eagle", weight: 5, payout: 40 },
  { name: "Ox", weight: 4, payout: 60 },
  {
    name: "Cowbell",
    weight: 3,
    payout: 0,
    description: `Three cowbells on a row award ${FREE_SPINS} free spins, also during free spins.`,
  },
  {
    name: "CableCar",
    weight: 1.5,
    payout: JACKPOT_PAYOUT,
    description: `Three cable cars on a row win the jackpot: ${JACKPOT_PAYOUT} times the bet.`,
  },
  { name: "Mixed", weight: 0, payout: ANY_PAYOUT, description: "A pair from the left, or an animal in the middle." },
];

/** In bets: three alike, then the mixed rows; cowbells pay nothing but the spins. */
function payOf([a, b, c]) {
  if (a === b && b === c) return a === COWBELL ? 0 : symbols[a].payout;
  if (a === b || ANIMALS.includes(b)) return ANY_PAYOUT;
  return 0;
}

const dealt = (random) => range(3).map(() => range(3).map(() => random.weighted(symbols.map(({ weight }) => weight))));

function deal(random, bet, { grid }) {
  grid ??= dealt(random);
  const winnings = grid.map((row, lineIndex) => ({ lineIndex, payout: payOf(row) * bet })).filter((w) => w.payout > 0);
  const isJackpot = grid.some((row) => row.every((id) => id === CABLE_CAR));
  const awarded = grid.some((row) => row.every((id) => id === COWBELL));
  return { grid, winnings, isJackpot, awarded, win: money(winnings.reduce((sum, { payout }) => sum + payout, 0)) };
}

// Rows of fillers that pay nothing: a pair never leads and no animal stands in the middle.
const quiet = [
  [0, 1, 2],
  [3, 4, 5],
  [2, 0, 1],
];
const withRow = (row, index = 1) => quiet.map((filler, at) => (at === index ? row : filler));

export default {
  state: { freeSpins: 0, freeSpinBet: 0 },
  outcomes: {
    loss: ({ win, awarded }) => win === 0 && !awarded,
    "three alike": { rig: { grid: withRow([4, 4, 4]) } },
    "a pair": { rig: { grid: withRow([4, 4, 2], 0) } },
    "an animal in the middle": { rig: { grid: withRow([1, 7, 3], 2) } },
    "two rows": {
      rig: {
        grid: [
          [4, 4, 4],
          [3, 8, 1],
          [0, 1, 2],
        ],
      },
    },
    // Three goats pay 25 bets: a third of that in total bets, inside the big tier (from 5 to 10).
    "big win": { rig: { grid: withRow([6, 6, 6]) } },
    "free spins": { rig: { grid: withRow([COWBELL, COWBELL, COWBELL]) } },
    jackpot: { rig: { grid: withRow([CABLE_CAR, CABLE_CAR, CABLE_CAR]) } },
  },
  quirks: {
    // A count of its own, whatever the player still has.
    "ten free spins in all": {
      rig: { grid: withRow([COWBELL, COWBELL, COWBELL]) },
      edit: (answer) => (answer.payload.freespin.count = FREE_SPINS),
    },
  },
  init: ({ player }) => ({
    id: "initData",
    gameData: { lines, bets },
    features: { freeSpinCount: FREE_SPINS, anyPayout: ANY_PAYOUT },
    uiData: {
      paylines: {
        symbols: symbols.map(({ name, payout, description = "" }, id) => ({
          id,
          name,
          multiplier: [],
          payout,
          description,
        })),
      },
    },
    player,
  }),
  requests: {
    SPIN(session, { betIndex }) {
      const free = session.state.freeSpins > 0;
      // Free spins are dealt at the bet of the spin that won them.
      const bet = free ? session.state.freeSpinBet : session.choose(bets, betIndex);
      session.state.freeSpinBet = bet;
      if (free) session.state.freeSpins -= 1;
      session.stake(free ? 0 : money(bet * lines.length));
      const round = session.draw((rig) => deal(session.random, bet, rig));
      const win = round.isJackpot
        ? money(round.win + JACKPOT_PAYOUT * bet - symbols[CABLE_CAR].payout * bet)
        : round.win;
      session.pay(win);
      if (round.awarded) session.state.freeSpins += FREE_SPINS;
      return {
        id: "ResultData",
        matrix: asTexts(round.grid),
        payload: {
          currentWinning: win,
          freespin: { count: session.state.freeSpins, isTriggered: round.awarded },
          jackpot: { payout: round.isJackpot ? JACKPOT_PAYOUT : 0, isTriggered: round.isJackpot },
          winnings: round.winnings,
        },
        player: session.player,
      };
    },
  },
};
