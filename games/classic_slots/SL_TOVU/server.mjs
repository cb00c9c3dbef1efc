import { asTexts } from "../../../server/rules/grid.mjs";
import { money } from "../../../server/rules/money.mjs";

const bets = [0.5, 1, 2, 5, 10];
const ids = { blank: 0, triple7: 1, double7: 2, single7: 3, doubleBar: 4, singleBar: 5 };
const bonus = { times10: 6, times5: 7, times2: 8, dollar2: 9, dollar: 10, respin: 11 };
const sevens = [ids.triple7, ids.double7, ids.single7];
const bars = [ids.doubleBar, ids.singleBar];
const respin = { min: 2, max: 5 };
const anyPayouts = { sevens: 8, bars: 4, defaults: 2 };
const multipliers = { [bonus.times10]: 10, [bonus.times5]: 5, [bonus.times2]: 2 };

/** The paytable in the server's order, each entry told by its name; three of a kind pay `payout` bets. */
const paytable = [
  { name: "BLANK", payout: 0 },
  { name: "777", payout: 100 },
  { name: "77", payout: 50 },
  { name: "7", payout: 25 },
  { name: "BAR/BAR", payout: 15 },
  { name: "BAR", payout: 10 },
  { name: "10X", payout: 0, description: "10X, 5X and 2X multiply the win of the line beside them." },
  { name: "5X", payout: 0 },
  { name: "2X", payout: 0 },
  {
    name: "DOUBLE+",
    payout: 10,
    description: "$$ and $ pay their own amount beside any three symbols, on top of what the line pays.",
  },
  { name: "ADD", payout: 5 },
  {
    name: "RESPIN",
    payout: 0,
    description: `Beside a winning line the respin face plays it again ${respin.min} to ${respin.max} times, paying each time.`,
  },
].map((symbol, id) => ({ id, description: "", ...symbol }));

/** What the three symbols on the line pay, in bets: three of a kind, mixed sevens, mixed bars, or any mixture. */
function linePays(line) {
  if (line.includes(ids.blank)) return 0;
  if (line[0] === line[1] && line[1] === line[2]) return paytable[line[0]].payout;
  if (line.every((id) => sevens.includes(id))) return anyPayouts.sevens;
  if (line.every((id) => bars.includes(id))) return anyPayouts.bars;
  return anyPayouts.defaults;
}

const symbolFaces = [1, 2, 3, 4, 5];
const bonusFaces = [6, 7, 8, 9, 10, 11];

/**
 * A round at the bet. The rig: `centre`, the ids of the line, -1 leaving a reel to chance; `respins`, the count that a
 * respin face gives.
 */
function deal(random, bet, rig) {
  const weights = [0.3, 0.07, 0.1, 0.13, 0.18, 0.22];
  const symbol = () => random.weighted(weights);
  const bonusFace = () => (random.chance(0.55) ? ids.blank : random.pick(bonusFaces));
  const centre = [symbol(), symbol(), symbol(), bonusFace()]
    .map((id, reel) => rig.centre?.[reel] ?? id)
    .map((id, reel) => (id >= 0 ? id : reel < 3 ? symbol() : bonusFace()));
  const grid = [
    [random.pick(symbolFaces), random.pick(symbolFaces), random.pick(symbolFaces), random.pick(bonusFaces)],
    centre,
    [random.pick(symbolFaces), random.pick(symbolFaces), random.pick(symbolFaces), random.pick(bonusFaces)],
  ];
  const face = centre[3];
  const pays = linePays(centre.slice(0, 3));
  let win = pays * bet * (multipliers[face] ?? 1);
  const full = !centre.slice(0, 3).includes(ids.blank);
  if (full && face === bonus.dollar2) win += paytable[bonus.dollar2].payout * bet;
  if (full && face === bonus.dollar) win += paytable[bonus.dollar].payout * bet;
  const isRespin = face === bonus.respin && pays > 0;
  const respinCount = isRespin ? (rig.respins ?? random.int(respin.min, respin.max)) : 0;
  // The sequence's whole win: the line pays once now and once with each replay.
  const currentWinning = money(win * (respinCount + 1));
  return { grid, centre, pays, currentWinning, isRespin, respinCount, times: currentWinning / bet };
}

const line = (...centre) => ({ rig: { centre } });

export default {
  outcomes: {
    loss: (round) => round.currentWinning === 0,
    "blank on a reel": { rig: { centre: [ids.doubleBar, ids.blank, ids.doubleBar, bonus.dollar2] } },
    "single sevens": line(ids.single7, ids.single7, ids.single7, ids.blank),
    "triple sevens": line(ids.triple7, ids.triple7, ids.triple7, ids.blank),
    "mixed sevens": line(ids.triple7, ids.double7, ids.single7, ids.blank),
    "mixed bars": line(ids.doubleBar, ids.singleBar, ids.singleBar, ids.blank),
    "any mixture with 5X": line(ids.triple7, ids.double7, ids.singleBar, bonus.times5),
    "three bars times 10": line(ids.doubleBar, ids.doubleBar, ids.doubleBar, bonus.times10),
    "double dollar": line(ids.single7, ids.singleBar, ids.doubleBar, bonus.dollar2),
    dollar: line(ids.double7, ids.double7, ids.double7, bonus.dollar),
    respins: { rig: { centre: [ids.singleBar, ids.singleBar, ids.singleBar, bonus.respin], respins: 3 } },
  },
  quirks: {
    "respins of 40 over 3": {
      rig: { centre: [ids.singleBar, ids.singleBar, ids.singleBar, bonus.respin], respins: 3 },
      edit: (answer) => (answer.payload.currentWinning = 40),
    },
  },
  init: ({ player }) => ({
    id: "initData",
    gameData: { bets },
    features: { respin, anyPayouts },
    // Each init its own copy, so that one edited for a scenario leaves the next as the server has it.
    uiData: { paylines: { symbols: paytable.map((symbol) => ({ ...symbol })) } },
    player,
  }),
  requests: {
    SPIN(session, { betIndex }) {
      const bet = session.choose(bets, betIndex);
      session.stake(money(bet));
      const round = session.draw((rig) => deal(session.random, bet, rig));
      session.pay(round.currentWinning);
      return {
        id: "ResultData",
        success: true,
        matrix: asTexts(round.grid),
        payload: { currentWinning: round.currentWinning, isRespin: round.isRespin, respinCount: round.respinCount },
        player: session.player,
      };
    },
  },
};
