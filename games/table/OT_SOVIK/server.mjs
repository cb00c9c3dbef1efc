import { money, Refusal, sum } from "../../../server/rules/index.mjs";

const DOUBLE_ZERO = 37;
const pockets = Array.from({ length: 38 }, (_, pocket) => pocket);
const reds = [1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36];
const limits = { min: 0.1, max: 5000 };
const REMEMBERED_SPINS = 200;

const colorOf = (pocket) => (pocket % DOUBLE_ZERO === 0 ? "green" : reds.includes(pocket) ? "red" : "black");

/** How many numbers each inside bet covers. */
const inside = { straight_up: 1, split: 2, street: 3, corner: 4, top_line: 5, six_line: 6 };
const thirds = (name, thirdOf) =>
  Object.fromEntries([0, 1, 2].map((third) => [`${name}_${third + 1}`, (number) => thirdOf(number - 1) === third]));
const outsideGroups = {
  columns: thirds("column", (index) => index % 3),
  dozens: thirds("dozen", (index) => Math.floor(index / 12)),
  color: { red: (number) => reds.includes(number), black: (number) => !reds.includes(number) },
  even_odd: { even: (number) => number % 2 === 0, odd: (number) => number % 2 === 1 },
  high_low: { high: (number) => number > 18, low: (number) => number <= 18 },
};
const outside = Object.assign({}, ...Object.values(outsideGroups));
const outsidePockets = (type) => pockets.slice(1, 37).filter(outside[type]);
const payoutFor = (covered) => Math.floor(36 / covered) - 1;

function coveredBy({ type, numbers }) {
  if (Object.hasOwn(outside, type)) return outsidePockets(type);
  const isNumber = (number) => number === "00" || (Number.isInteger(number) && number >= 0 && number <= 36);
  if (!Array.isArray(numbers) || !numbers.every(isNumber) || new Set(numbers).size !== inside[type])
    throw new Refusal("Invalid bet");
  return [...new Set(numbers)].map((number) => (number === "00" ? DOUBLE_ZERO : number));
}

function settle(bets, pocket) {
  const winningBets = bets
    .filter(({ covered }) => covered.includes(pocket))
    .map(({ type, numbers, amount, covered }) => {
      const payout = payoutFor(covered.length);
      return { type, numbers, betAmount: amount, payout, winAmount: money(amount * (payout + 1)) };
    });
  const winAmount = sum(winningBets, (bet) => bet.winAmount);
  return { winningNumber: pocket, color: colorOf(pocket), winAmount, winningBets };
}

/** The table has been running before the player came. */
const recentSpins = ({ state, random }) =>
  (state.recent ??= Array.from({ length: REMEMBERED_SPINS }, () => random.pick(pockets)));

function hotAndCold(session) {
  const counts = pockets.map((number) => ({ number, count: 0 }));
  for (const pocket of recentSpins(session).slice(-REMEMBERED_SPINS)) counts[pocket].count++;
  counts.sort((a, b) => b.count - a.count);
  return { hot_numbers: counts.slice(0, 4), cold_numbers: counts.slice(-4).reverse() };
}

const mapKeys = (object, valueOf) => Object.fromEntries(Object.keys(object).map((key) => [key, valueOf(key)]));
const describe = (type, covered) => ({
  description: type.replace("_", " "),
  numbers_covered: covered,
  payout: payoutFor(covered),
});
const betTypes = {
  inside: mapKeys(inside, (type) => describe(type, inside[type])),
  outside: mapKeys(outsideGroups, (group) =>
    mapKeys(outsideGroups[group], (type) => describe(type, outsidePockets(type).length)),
  ),
};

export default {
  state: { recent: null, max: limits.max },
  outcomes: {
    win: (round) => round.winAmount > 0,
    loss: (round) => round.winAmount === 0,
    zero: { rig: { pocket: 0 } },
    "double zero": { rig: { pocket: DOUBLE_ZERO } },
  },
  quirks: { "no such pocket": { edit: (answer) => void (answer.payload.winningNumber = 38) } },
  init: (session) => ({
    id: "initData",
    gameData: {
      bets: { available: [0.1, 0.5, 1, 2, 5, 10, 25, 50, 100, 500, 1000], limits: { ...limits } },
      bet_types: betTypes,
      ...hotAndCold(session),
    },
    player: session.player,
  }),
  requests: {
    SPIN(session, { betPlacements }) {
      if (
        !Array.isArray(betPlacements) ||
        !betPlacements.every((bet) => Number.isFinite(bet?.amount) && bet.amount > 0)
      )
        throw new Refusal("Invalid bet");
      const bets = betPlacements.map((bet) => ({ ...bet, covered: coveredBy(bet) }));
      const totalBetAmount = sum(bets, (bet) => bet.amount);
      if (totalBetAmount < limits.min || totalBetAmount > session.state.max)
        throw new Refusal("Bet is outside the table limits");
      session.stake(totalBetAmount);
      const round = session.draw((rig) => settle(bets, rig.pocket ?? session.random.pick(pockets)));
      session.pay(round.winAmount);
      recentSpins(session).push(round.winningNumber);
      const payload = { ...round, totalBetAmount, ...hotAndCold(session) };
      return { id: "ResultData", success: true, payload, player: session.player };
    },
  },
};
