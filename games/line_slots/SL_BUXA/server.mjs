import { asTexts, cellsOf, range } from "../../../server/rules/grid.mjs";
import { dealLines, playSpin, winsMessage } from "../../../server/rules/lineSlot.mjs";
import { money, sum } from "../../../server/rules/money.mjs";
import { payLines, scatterWin } from "../../../server/rules/wins.mjs";

const lineCount = 20;
const bets = [0.1, 0.2, 0.5, 1, 2];
const megaWin = 15;
const ids = { wild: 8, cocktail: 9, coconut: 10, jelly: 11 };
const lines = payLines(lineCount);
/** Of the total bet, by how many jellies show. */
const scatterPays = { 3: 2, 4: 10, 5: 50 };
/** Shown beside the ring: what each fruit of the ring pays, in line bets. */
const spinBonus = [2, 4, 6, 8, 10, 15, 25];
const exitKind = 7;

// By id; the paytable lists them in another order, with the three that tell what they do last.
const symbols = [
  { name: "Apple", weight: 16, pays: [40, 10, 3] },
  { name: "Cherry", weight: 15, pays: [50, 12, 4] },
  { name: "Watermelon", weight: 14, pays: [60, 15, 5] },
  { name: "Lemon", weight: 13, pays: [80, 20, 6] },
  { name: "Orange", weight: 12, pays: [100, 25, 8] },
  { name: "Pear", weight: 10, pays: [150, 40, 10] },
  { name: "Pineapple", weight: 8, pays: [200, 50, 15] },
  { name: "Strawberry", weight: 6, pays: [300, 80, 20] },
  { name: "WILD", weight: 5, description: "The hibiscus stands in for every fruit on a line." },
  {
    name: "BONUS",
    weight: 4,
    description: "3 or more cocktails anywhere open the Juice Ring: every fruit its light stops on pays.",
  },
  { name: "Coconut", weight: 5, pays: [500, 120, 30] },
  { name: "SCATTER", weight: 3, description: "3, 4 or 5 jellies anywhere pay 2, 10 or 50 times the total bet." },
];
const paytableOrder = [0, 1, 2, 3, 4, 5, 6, 7, 10, 8, 9, 11];

/**
 * The ring's spins: `rig.ring` fruit stops (1 to 4 by chance), then a door when `rig.exit`. A stop pays its fruit's
 * line bets, once more for every inner reel that shows the same fruit.
 */
function playRing(random, bet, rig) {
  const stops = rig.ring ?? random.int(1, 4);
  const spins = range(stops).map(() => {
    const kind = random.int(0, exitKind - 1);
    const inner = range(3).map(() => random.int(0, exitKind - 1));
    const matches = inner.filter((value) => value === kind).length;
    return { kind, inner, win: money(bet * spinBonus[kind] * (1 + matches)) };
  });
  if (rig.exit) spins.push({ kind: exitKind, inner: range(3).map(() => random.int(0, exitKind - 1)), win: 0 });
  return spins;
}

function deal(random, bet, rig) {
  const dealt = dealLines(random, { symbols, lines, wild: ids.wild }, bet, rig);
  const { grid } = dealt;
  const totalBet = bet * lineCount;
  const scatter = scatterWin(grid, { symbol: ids.jelly, payouts: scatterPays, bet: totalBet }).win;
  const ring = cellsOf(grid, ids.cocktail).length >= 3 ? playRing(random, bet, rig) : null;
  const ringWin = ring ? sum(ring.map((spin) => spin.win)) : 0;
  const lineWin = sum(dealt.wins.map((each) => each.win));
  return { grid, wins: dealt.wins, lineWin, scatter, ring, ringWin, spins: 0, times: lineWin / totalBet };
}

const hasOnly = (round, ...features) =>
  Object.entries({ scatter: round.scatter, ring: round.ring }).every(
    ([feature, value]) => Boolean(value) === features.includes(feature),
  );

export default {
  outcomes: {
    loss: (round) => hasOnly(round) && round.lineWin === 0,
    "one line": (round) => hasOnly(round) && round.wins.length === 1 && round.wins[0].count === 3,
    "several lines": (round) => hasOnly(round) && round.wins.length > 2 && round.times < megaWin,
    "just under mega win": {
      rig: { wilds: 5 },
      when: (round) => hasOnly(round) && round.times >= megaWin * 0.9 && round.times < megaWin,
    },
    "mega win": { rig: { wilds: 5 }, when: (round) => hasOnly(round) && round.times >= megaWin },
    scatter: { rig: { show: { [ids.jelly]: 3 } }, when: (round) => hasOnly(round, "scatter") && round.lineWin === 0 },
    ring: {
      rig: { show: { [ids.cocktail]: 3 }, ring: 2 },
      when: (round) => hasOnly(round, "ring") && round.lineWin === 0,
    },
    "ring with an exit": {
      rig: { show: { [ids.cocktail]: 3 }, ring: 1, exit: true },
      when: (round) => hasOnly(round, "ring") && round.lineWin === 0,
    },
    // The win is in the amount alone.
    "win without lines": {
      when: (round) => hasOnly(round) && round.wins.length === 1 && round.times < megaWin,
      edit: (answer) => (answer.payload.wins = []),
    },
  },
  init: ({ player }) => ({
    id: "initData",
    gameData: { lines, bets, spinBonus },
    uiData: {
      paylines: {
        symbols: paytableOrder.map((id) => {
          const { name, pays = [0, 0, 0], description = "" } = symbols[id];
          return { id, name, multiplier: pays, description };
        }),
      },
    },
    player,
  }),
  requests: {
    SPIN(session, { betIndex }) {
      const paid = (round) => round.lineWin + round.scatter + round.ringWin;
      const round = playSpin(session, { bets, lineCount, deal, paid }, betIndex);
      const { ring } = round;
      return {
        id: "ResultData",
        success: true,
        matrix: asTexts(round.grid),
        name: "",
        // The spin's whole win: its lines and its scatter; the ring's is told with the bonus.
        payload: { winAmount: round.lineWin + round.scatter, wins: winsMessage(round.wins) },
        jackpot: { isTriggered: false, amount: 0 },
        scatter: { amount: round.scatter },
        freeSpin: { count: 0, isFreeSpin: false },
        bonus: {
          isTriggered: Boolean(ring),
          result: {
            outerElement: (ring ?? []).map((spin) => spin.kind),
            innerElements: (ring ?? []).map((spin) => spin.inner),
            winAmount: (ring ?? []).map((spin) => spin.win),
          },
          amount: round.ringWin,
        },
        player: session.player,
      };
    },
  },
};
