import { asTexts, money, range } from "../../../server/rules/index.mjs";

const [BLANK, STAR, FIRST_MULTIPLIER] = [0, 7, 8];
const names = ["Blank", "SingleBar", "DoubleBar", "TripleBar", "Bell", "BlueSeven", "RedSeven", "StarSeven"];
const payouts = [0, 5, 10, 15, 20, 30, 50, 200];
const weights = [24, 17, 12, 9, 7, 6, 4, 3];
const anyPayouts = { anyBars: 2, anyMixed: 0.5, anySevens: 10, oneStarSeven: 1, twoStarSevens: 7 };
const winMultiplier = { values: [1, 2, 5, 10], weights: [68, 23, 7, 2], enabled: true, reelIndex: 3 };
const bets = [1, 2, 5, 10, 25, 50, 100];

/** The best thing that the three symbols of the line make, as `[type, payout]`. */
function judge(line) {
  const all = (...ids) => line.every((id) => ids.includes(id));
  const stars = line.filter((id) => id === STAR).length;
  const mixes = {
    anySevens: all(5, 6, STAR),
    twoStarSevens: stars === 2,
    anyBars: all(1, 2, 3),
    oneStarSeven: stars === 1,
    anyMixed: !line.includes(BLANK),
  };
  if (all(line[0]) && line[0] !== BLANK) return ["threeOfAKind", payouts[line[0]]];
  const type = Object.keys(mixes).find((name) => mixes[name]);
  return type ? [type, anyPayouts[type]] : ["none", 0];
}

/** `multiple` sets the win, in bets. */
function deal(random, bet, { line, step, multiple }) {
  line ??= range(3).map(() => random.weighted(weights));
  step ??= random.weighted(winMultiplier.weights);
  // Symbols and blanks take turns on a reel.
  const beside = () => [
    ...line.map((id) => (id === BLANK ? random.int(1, STAR) : BLANK)),
    FIRST_MULTIPLIER + random.int(0, 3),
  ];
  const [type, payout] = judge(line);
  const [baseWin, multiplier] = [money(payout * bet), winMultiplier.values[step]];
  const win = money(multiple ? multiple * bet : baseWin * multiplier);
  const grid = [beside(), [...line, FIRST_MULTIPLIER + step], beside()];
  return { grid, win, details: { type, symbolId: line[0], multiplier, baseWin } };
}

export default {
  outcomes: {
    loss: (round) => round.win === 0,
    blanks: { rig: { line: [0, 3, 0], step: 1 } },
    "small win": { rig: { line: [1, 3, 2], step: 1 } },
    "win of seven bets": { rig: { line: [7, 0, 7], step: 0 } },
    "multiplied sevens": { rig: { line: [6, 6, 6], step: 2 } },
  },
  init: ({ player }) => ({
    id: "initData",
    gameData: { bets },
    features: { winMultiplier, anyPayouts },
    uiData: { paylines: { symbols: names.map((name, id) => ({ id, name, payout: payouts[id], multiplier: [] })) } },
    player,
  }),
  requests: {
    SPIN(session, { betIndex }) {
      const bet = session.choose(bets, betIndex);
      session.stake(bet);
      const round = session.draw((rig) => deal(session.random, bet, rig));
      session.pay(round.win);
      const payload = { currentWinning: round.win, win: round.details };
      return { id: "ResultData", success: true, matrix: asTexts(round.grid), payload, player: session.player };
    },
  },
};
