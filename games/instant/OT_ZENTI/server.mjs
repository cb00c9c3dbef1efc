import { cents } from "../../../server/rules/index.mjs";

const bets = [0.1, 0.5, 1, 2, 5, 10, 25, 50, 100];
const multipliers = [2, 3, 5, 10, 20, 50, 100, 250, 1000];
const houseEdge = 0.01;

/** Reaches any target with the chance (1 - houseEdge) / target. */
const drawCrashPoint = (random) => Math.max(1, Math.floor((100 * (1 - houseEdge)) / (1 - random.next())) / 100);

export default {
  outcomes: {
    loss: { rig: { crashPoint: 1.2 } },
    win: { rig: { crashPoint: 7.35 } },
    "long run": { rig: { crashPoint: 450 } },
  },
  init: ({ player }) => ({
    id: "initData",
    gameData: { bets, houseEdge, targetRTP: 1 - houseEdge, multipliers, defaultMultiplier: multipliers[0] },
    player,
  }),
  requests: {
    SPIN(session, { betIndex, providedMultiplier }) {
      const target = session.choose(multipliers, multipliers.indexOf(providedMultiplier), "Invalid target");
      const bet = session.stake(session.choose(bets, betIndex));
      const { crashPoint } = session.draw((rig) => ({ crashPoint: rig.crashPoint ?? drawCrashPoint(session.random) }));
      const winAmount = crashPoint >= target ? cents(bet * target) : 0;
      session.pay(winAmount);
      const winChance = cents((100 * (1 - houseEdge)) / target);
      return { id: "ResultData", success: true, payload: { winAmount, crashPoint, winChance }, player: session.player };
    },
  },
};
