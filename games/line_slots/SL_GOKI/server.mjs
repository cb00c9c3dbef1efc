import { Refusal } from "../../../server/rules/index.mjs";
import { asTexts, range } from "../../../server/rules/grid.mjs";
import { dealLines, paytableOf, takeFreeSpinOption, tierOutcomes } from "../../../server/rules/lineSlot.mjs";
import { money, sum } from "../../../server/rules/money.mjs";
import { payLines } from "../../../server/rules/wins.mjs";

// The total bet is the bet itself; the server pays it on twenty lines that the client never sees.
const bets = [0.1, 0.2, 0.5, 1, 2, 5];
const lineCount = 20;
const lines = payLines(lineCount);
const tiers = [5, 10, 15];
/** From this multiple of the bet a win shows the jackpot's picture, above the mega win's. */
const jackpotPicture = 20;
const ids = { pot: 10, wild: 11, lantern: 12 };
const jackpotMultipliers = [20, 50, 200];
const chances = 5;
const coinFaces = ["MINOR", "MAJOR", "GRAND"];
const freespinOptions = [
  { count: 25, multiplier: [1, 2] },
  { count: 20, multiplier: [2, 3] },
  { count: 15, multiplier: [2, 3, 5] },
  { count: 12, multiplier: [3, 5, 8] },
  { count: 8, multiplier: [5, 8, 10] },
  { count: 5, multiplier: [8, 10, 15] },
];

const symbols = [
  { name: "9", weight: 16, pays: [40, 10, 4] },
  { name: "10", weight: 16, pays: [40, 10, 4] },
  { name: "J", weight: 15, pays: [50, 12, 5] },
  { name: "Q", weight: 14, pays: [60, 15, 5] },
  { name: "K", weight: 13, pays: [80, 20, 6] },
  { name: "A", weight: 12, pays: [100, 25, 8] },
  { name: "Blue Coin", weight: 8, pays: [150, 40, 10] },
  { name: "Scroll", weight: 7, pays: [200, 50, 15] },
  { name: "Jade Coin", weight: 6, pays: [250, 60, 20] },
  { name: "Gold Ingot", weight: 5, pays: [400, 100, 25] },
  {
    name: "POT",
    weight: 3,
    description: "3 or more pots of coins anywhere open the coin game: twelve coins, five chances.",
  },
  { name: "WILD", weight: 5, description: "The dragon stands in for every paying symbol." },
  {
    name: "FREESPIN",
    weight: 3,
    description: "3 or more lanterns anywhere open the free spins: choose one of six dragons, or a mystery one.",
  },
  {
    name: "SCATTER",
    description:
      "A reel can turn golden. Three golden reels win the MINOR, four the MAJOR and five the GRAND prize of the coins.",
  },
];

function deal(random, bet, rig) {
  const dealt = dealLines(random, { symbols: symbols.slice(0, 13), lines, wild: ids.wild }, bet / lineCount, rig);
  const { grid } = dealt;
  const count = (id) => grid.flat().filter((shown) => shown === id).length;
  const golden = rig.golden ?? range(5).filter(() => random.next() < 0.09);
  const goldenReels = Array.isArray(golden) ? golden : range(golden);
  const jackpot = goldenReels.length >= 3 ? money(jackpotMultipliers[goldenReels.length - 3] * bet) : 0;
  const multiplier = rig.multiplier ?? 1;
  const wins = dealt.wins.map((win) => ({ ...win, win: money(win.win * multiplier) }));
  const win = money(rig.total ?? sum(wins.map((each) => each.win)) + jackpot);
  return {
    grid,
    wins,
    win,
    goldenReels,
    jackpot,
    spins: count(ids.lantern) >= 3,
    coins: count(ids.pot) >= 3,
    times: win / bet,
  };
}

const hasOnly = (round, ...features) =>
  Object.entries({ golden: round.goldenReels.length >= 3, spins: round.spins, coins: round.coins }).every(
    ([feature, value]) => Boolean(value) === features.includes(feature),
  );
const small = (round) => round.times < tiers[0];
/** Each coin shows a face the server draws; the third of one face wins its prize and ends the game. */
function flipCoin(session, [row, column]) {
  const { state } = session;
  const coins = state.coins;
  const face = session.random.pick(["MINOR", "MINOR", "MINOR", "MAJOR", "MAJOR", "GRAND"]);
  coins.faces.push(face);
  coins.picked.push(row * 4 + column);
  const matched = coinFaces.find((name) => coins.faces.filter((each) => each === name).length >= 3);
  const isOver = Boolean(matched) || coins.faces.length >= chances;
  let winAmount = 0;
  if (isOver) {
    winAmount = matched ? money(jackpotMultipliers[coinFaces.indexOf(matched)] * coins.bet) : 0;
    session.pay(winAmount);
    state.coins = undefined;
  }
  return {
    id: "BonusResult",
    success: true,
    payload: { selectedIndex: [row, column], jackpotType: face, isOver, winAmount },
    player: session.player,
  };
}

export default {
  state: { freeSpins: 0, freeSpinBet: 0, pendingOptions: false, coins: undefined },
  outcomes: {
    loss: (round) => hasOnly(round) && round.win === 0,
    "one combination": (round) => hasOnly(round) && round.wins.length === 1 && small(round),
    "two combinations": (round) => hasOnly(round) && round.wins.length === 2 && small(round),
    ...tierOutcomes([...tiers, jackpotPicture], hasOnly),
    "jackpot picture": { rig: { wilds: 6 }, when: (round) => hasOnly(round) && round.times >= jackpotPicture },
    "3 golden reels": { rig: { golden: [0, 2, 4] }, when: (round) => hasOnly(round, "golden") },
    "4 golden reels": { rig: { golden: [0, 1, 3, 4] }, when: (round) => hasOnly(round, "golden") },
    "5 golden reels": { rig: { golden: 5 }, when: (round) => hasOnly(round, "golden") },
    "coin game": { rig: { show: { [ids.pot]: 3 }, golden: [] }, when: (round) => hasOnly(round, "coins") },
    "free spins": {
      rig: { show: { [ids.lantern]: 3 }, golden: [] },
      when: (round) => hasOnly(round, "spins") && round.win === 0,
    },
  },
  quirks: {
    // Two golden reels light, and award nothing.
    "2 golden reels": { rig: { golden: [1, 3] }, when: (round) => hasOnly(round) },
  },
  init: ({ player }) => ({
    id: "InitData",
    gameData: { bets },
    features: { freespinOptions, jackpotMultipliers },
    uiData: paytableOf(symbols),
    player,
  }),
  requests: {
    SPIN(session, { betIndex }) {
      const { state } = session;
      const isFree = state.freeSpins > 0;
      // Free spins are dealt at the bet of the spin that won them.
      const bet = isFree ? state.freeSpinBet : session.choose(bets, betIndex);
      state.freeSpinBet = bet;
      session.stake(isFree ? 0 : bet);
      const multipliers = isFree ? freespinOptions[state.option].multiplier : [1];
      const multiplier = multipliers[Math.floor(session.random.next() * multipliers.length)];
      const round = session.draw((rig) => deal(session.random, bet, { multiplier, ...rig }));
      if (isFree) state.freeSpins -= 1;
      // A trigger inside a run adds nothing to it.
      const triggers = round.spins && !isFree;
      if (triggers) state.pendingOptions = true;
      if (round.coins) state.coins = { bet, faces: [], picked: [] };
      session.pay(round.win);
      return {
        id: "ResultData",
        success: true,
        matrix: asTexts(round.grid),
        payload: {
          winAmount: round.win,
          wins: round.wins.map(({ cells, win }) => ({
            positions: cells.map(({ row, col }) => [row, col]),
            payout: win,
          })),
        },
        features: {
          goldenReels: round.goldenReels,
          freeSpin: { isTriggered: round.spins },
          bonus: { isTriggered: round.coins },
        },
        player: { balance: session.balance, currentWining: round.win },
      };
    },
    // The option is only told; nothing answers it.
    FREESPIN: (session, payload) => takeFreeSpinOption(session, payload, freespinOptions),
    BONUS(session, { Event, index }) {
      const { state } = session;
      if (Event !== "BONUSCOINFLIP" || !state.coins) throw new Refusal("No coin game is open");
      const [row, column] = index ?? [];
      if (!(row >= 0 && row < 3 && column >= 0 && column < 4)) throw new Refusal("No such coin");
      return flipCoin(session, [row, column]);
    },
  },
};
