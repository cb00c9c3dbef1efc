import { wheelSlot } from "../../../server/rules/lineSlot.mjs";
import { pickBonusSlot } from "../../../server/rules/pickBonus.mjs";

const slot = wheelSlot({
  lineCount: 20,
  bets: [0.1, 0.2, 0.5, 1, 2],
  spinBonus: [0],
  tiers: [5, 10, 15],
  scatterPays: { 3: 2, 4: 5, 5: 20 },
  jackpotPays: 500,
  freeSpins: 10,
  ids: { bonus: 12, wild: 13, scatter: 14, freeSpin: 15, jackpot: 16 },
  symbols: [
    { name: "9", weight: 15, pays: [50, 15, 5] },
    { name: "10", weight: 15, pays: [50, 15, 5] },
    { name: "A", weight: 12, pays: [100, 25, 10] },
    { name: "J", weight: 14, pays: [60, 20, 5] },
    { name: "K", weight: 13, pays: [80, 25, 8] },
    { name: "Q", weight: 13, pays: [70, 20, 6] },
    { name: "Urchin", weight: 9, pays: [150, 40, 12] },
    { name: "Crab", weight: 8, pays: [200, 50, 15] },
    { name: "Jellyfish", weight: 7, pays: [250, 60, 20] },
    { name: "Turtle", weight: 6, pays: [300, 80, 25] },
    { name: "Shell", weight: 5, pays: [400, 100, 30] },
    { name: "Octopus", weight: 4, pays: [500, 150, 40] },
    { name: "BONUS", weight: 3.5, description: "3 or more pearls anywhere open the tide's chests." },
    { name: "WILD", weight: 6, description: "The full moon stands in for every paying symbol." },
    { name: "SCATTER", weight: 4, description: "3, 4 or 5 stars anywhere pay 2, 5 or 20 times the total bet." },
    { name: "FREESPIN", weight: 3, description: "3 or more corals award 10 free spins, also in free spins." },
    {
      name: "JACKPOT",
      weight: 2,
      description: "A golden anchor on every reel wins the jackpot: 500 times the total bet.",
    },
  ],
});

// Each chest holds one of these, in line bets, until the dealt ones run out; the next holds "Game Over" and names the
// bonus's whole win, the spin's included.
const chests = pickBonusSlot(slot, {
  pays: [5, 10, 20, 30, 50],
  dealt: [1, 4],
  jackpot: true,
  dropped: /wheel/,
  gamble: false,
  outcomes: { "bonus of three chests": 3, "bonus that ends at once": 0 },
});

export default {
  ...chests,
  outcomes: {
    ...chests.outcomes,
    // The win is in the amount alone: a scatter-less win of the spin that names no line.
    "win without lines": {
      when: chests.outcomes["one line"],
      edit: (answer) => (answer.payload.wins = []),
    },
  },
};
