import { cents, Refusal } from "../../../server/rules/index.mjs";

const bets = [0.1, 0.5, 1, 2, 5, 10, 25, 50, 100];
const houseEdge = 5;
const targetRTP = 95;
const [BLUE, PURPLE] = [0, 1];

/** Blue is below the split; the house has the next five units, and purple the rest. */
function deal(random, split, { randomValue = random.int(0, 9999) / 100 }) {
  const side = randomValue < split ? BLUE : randomValue >= split + houseEdge ? PURPLE : null;
  return { randomValue, side };
}

export default {
  outcomes: {
    blue: ({ side }) => side === BLUE,
    purple: ({ side }) => side === PURPLE,
    gap: ({ side }) => side === null,
  },
  init: ({ player }) => ({ id: "initData", gameData: { bets, houseEdge, targetRTP }, player }),
  requests: {
    MIRAJ_SPIN(session, { betIndex, selectedX, selectedRange }) {
      if (!(selectedX >= 0.01 && selectedX < 94.991)) throw new Refusal("Invalid split");
      const multipliers = [selectedX, 100 - selectedX - houseEdge].map((share) => cents(targetRTP / share));
      const multiplier = session.choose(multipliers, selectedRange, "Invalid side");
      const bet = session.stake(session.choose(bets, betIndex));
      const { randomValue, side } = session.draw((rig) => deal(session.random, selectedX, rig));
      const winAmount = side === selectedRange ? cents(bet * multiplier) : 0;
      session.pay(winAmount);
      const [multiplierUnder, multiplierOver] = multipliers;
      const payload = { winAmount, randomValue, multiplierUnder, multiplierOver };
      return { id: "ResultData", success: true, payload, player: session.player };
    },
  },
};
