import { wheelSlot } from "../../../server/rules/lineSlot.mjs";
import { pickBonusSlot } from "../../../server/rules/pickBonus.mjs";

const slot = wheelSlot({
  lineCount: 15,
  bets: [0.05, 0.1, 0.2, 0.5, 1],
  spinBonus: [0],
  tiers: [10, 15, 20],
  scatterPays: { 3: 2, 4: 6, 5: 20 },
  jackpotPays: 500,
  ids: { bonus: 8, wild: 9, scatter: 10, jackpot: 11 },
  symbols: [
    { name: "10", weight: 15, pays: [30, 10, 3] },
    { name: "J", weight: 15, pays: [35, 10, 4] },
    { name: "Q", weight: 14, pays: [40, 12, 4] },
    { name: "K", weight: 13, pays: [50, 15, 5] },
    { name: "Camera", weight: 10, pays: [80, 20, 6] },
    { name: "Palm", weight: 9, pays: [100, 25, 8] },
    { name: "Cocktail", weight: 8, pays: [150, 40, 10] },
    { name: "Airplane", weight: 6, pays: [300, 80, 20] },
    { name: "BONUS", weight: 3.5, description: "3 or more suitcases anywhere open the lost-luggage belt." },
    { name: "WILD", weight: 5, description: "The globe stands in for every paying symbol." },
    { name: "SCATTER", weight: 4, description: "3, 4 or 5 compasses anywhere pay 2, 6 or 20 times the total bet." },
    {
      name: "JACKPOT",
      weight: 2,
      description: "A boarding pass on every reel wins the jackpot: 500 times the total bet.",
    },
  ],
});

// Each suitcase holds one of these, in line bets, until the dealt ones run out; the next holds nothing.
const rules = pickBonusSlot(slot, {
  pays: [2.5, 5, 10, 20, 40],
  dealt: [1, 5],
  jackpot: true,
  dropped: /wheel/,
  gamble: false,
  outcomes: { "belt of three suitcases": 3, "belt that ends at once": 0 },
});

// The client keeps the spin's balance through the belt; the wallet tells it the bonus's winnings as the total shows.
export default {
  ...rules,
  requests: {
    ...rules.requests,
    BONUS(session, payload) {
      const answer = rules.requests.BONUS(session, payload);
      if (answer.success && !answer.payload.payout) session.after(3500, () => session.syncBalance());
      return answer;
    },
  },
};
