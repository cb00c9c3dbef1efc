import { asTexts, cellsOf, money, payLines, sum } from "../../../server/rules/index.mjs";
import { dealLines, paytableOf, playSpin, winsMessage } from "../../../server/rules/lineSlot.mjs";

const [WILD, BONUS, GOLDEN] = [11, 12, 13];
const SPIN_PRIZES = 6;
const GOLDEN_PAY = 10;
const bets = [0.02, 0.05, 0.1, 0.2, 1];
const lines = payLines(50, { rows: 4 });
const symbols = [
  { name: "9", weight: 14, pays: [50, 15, 5] },
  { name: "10", weight: 14, pays: [50, 15, 5] },
  { name: "J", weight: 12, pays: [75, 20, 8] },
  { name: "Q", weight: 12, pays: [75, 20, 8] },
  { name: "K", weight: 10, pays: [100, 30, 10] },
  { name: "A", weight: 10, pays: [100, 30, 10] },
  { name: "Deer", weight: 7, pays: [200, 60, 20] },
  { name: "Fox", weight: 6, pays: [250, 75, 25] },
  { name: "Eagle", weight: 5, pays: [400, 100, 30] },
  { name: "PrairieKing", weight: 4, pays: [1000, 250, 60] },
  { name: "Horse", weight: 5, pays: [500, 150, 40] },
  {
    name: "Wild",
    weight: 9.7,
    description: "The sunrise stands in for every letter and animal, but not for BonusSymbol.",
  },
  {
    name: "Bonus",
    weight: 3,
    description:
      "3, 4 or 5 BonusSymbol turn the small, medium or large wheel, for free spins or a multiple of the total bet.",
  },
  {
    name: "GoldenBonus",
    weight: 2.2,
    description: "3 or more GoldenSymbol anywhere pay 10 times the total bet, on top of any BonusSymbol prize.",
  },
  { name: "FreeSpin", description: "Free spins are won on the wheels. A wheel during free spins adds to them." },
];
const wheels = {
  small: [2, 3, 3, 4, 4, 5, 2, 3, 4, 5, 6, 8],
  medium: [4, 5, 5, 6, 7, 8, 6, 8, 10, 12, 15, 18],
  large: [5, 6, 7, 8, 10, 12, 15, 20, 25, 30, 50, 100],
};

function deal(random, bet, rig) {
  const { grid, wins } = dealLines(random, { symbols, lines, wild: WILD, rows: 4 }, bet, rig);
  const wheel = Object.keys(wheels)[cellsOf(grid, BONUS).length - 3];
  const index = wheel ? (rig.index ?? random.int(0, 11)) : 0;
  const prize = wheel ? wheels[wheel][index] : 0;
  const spins = index < SPIN_PRIZES ? prize : 0;
  const isGolden = cellsOf(grid, GOLDEN).length >= 3;
  const bonusWin = money((prize - spins + (isGolden ? GOLDEN_PAY : 0)) * bet * lines.length);
  return { grid, wins, wheel, index, spins, isGolden, bonusWin, win: money(sum(wins, ({ win }) => win) + bonusWin) };
}

const isPlain = ({ wheel, isGolden }) => !wheel && !isGolden;
const wheelOutcome = (name, shown, index) => ({
  rig: { show: { [BONUS]: shown }, index },
  when: ({ wheel, isGolden, wins }) => wheel === name && !isGolden && wins.length < 2,
});
const wheelFeature = (featureValues) => ({ featureValues, featureProbs: featureValues.map(() => 1 / 12) });

export default {
  outcomes: {
    loss: (round) => isPlain(round) && round.win === 0,
    "one line": (round) => isPlain(round) && round.wins.length === 1,
    "several lines": (round) => isPlain(round) && round.wins.length === 3,
    "golden bonus": {
      rig: { show: { [GOLDEN]: 3 } },
      when: (round) => round.isGolden && !round.wheel && !round.wins.length,
    },
    "small wheel": wheelOutcome("small", 3, 6),
    "medium wheel": wheelOutcome("medium", 4, 10),
    "large wheel": wheelOutcome("large", 5, 7),
    "free spins": wheelOutcome("small", 3, 0),
  },
  init: ({ player }) => ({
    id: "initData",
    gameData: { lines, bets },
    features: {
      bonus: {
        enabled: true,
        smallWheelFeature: wheelFeature(wheels.small),
        mediumWheelFeature: wheelFeature(wheels.medium),
        largeWheelFeature: wheelFeature(wheels.large),
      },
    },
    uiData: paytableOf(symbols),
    player,
  }),
  requests: {
    /** The free spins are the player's: one who leaves in them finds them again, told by the next spin's answer. */
    SPIN(session, { betIndex }) {
      const { saved } = session;
      const round = playSpin(session, { bets, lineCount: lines.length, deal, keepsFreeSpins: true }, betIndex);
      return {
        id: "ResultData",
        success: true,
        matrix: asTexts(round.grid),
        payload: { winAmount: round.win, wins: winsMessage(round.wins) },
        isFreeSpin: saved.freeSpins > 0,
        freeSpinCount: saved.freeSpins,
        issmallBonusTriggered: round.wheel === "small",
        ismediumBonusTriggered: round.wheel === "medium",
        islargeBonusTriggered: round.wheel === "large",
        bonusIndex: round.index,
        bonusWinAmount: round.bonusWin,
        isFreeSpinTriggered: round.spins > 0,
        freeSpinCountAdded: round.spins,
        isGoldenBonusTriggered: round.isGolden,
        player: session.player,
      };
    },
  },
};
