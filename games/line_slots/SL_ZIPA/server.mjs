import { wheelSlot } from "../../../server/rules/lineSlot.mjs";

const slot = wheelSlot({
  lineCount: 30,
  bets: [0.1, 0.2, 0.5, 1, 2],
  spinBonus: [30, 90, -1, 60, 300, 45, 150, 120],
  tiers: [5, 10, 15],
  scatterPays: { 3: 2, 4: 7, 5: 40 },
  jackpotPays: 200,
  ids: { wild: 7, scatter: 8, bonus: 9, jackpot: 10 },
  symbols: [
    { name: "Shell", weight: 18, pays: [40, 12, 5] },
    { name: "Crab", weight: 16, pays: [50, 15, 5] },
    { name: "Blowfish", weight: 14, pays: [75, 20, 8] },
    { name: "Angelfish", weight: 12, pays: [100, 30, 10] },
    { name: "Turtle", weight: 10, pays: [150, 40, 12] },
    { name: "Octopus", weight: 7, pays: [300, 75, 20] },
    { name: "Dolphin", weight: 5, pays: [750, 150, 40] },
    { name: "Wild", weight: 7.9, description: "The mermaid stands in for every creature of the reef." },
    { name: "Scatter", weight: 3, description: "3, 4 or 5 pearls anywhere pay 2, 7 or 40 times the total bet." },
    { name: "Bonus", weight: 3.5, description: "3 or more buoys open the captain's wheel." },
    { name: "Jackpot", weight: 2.5, description: "A trident on every reel wins 200 times the total bet." },
  ],
});

export default {
  ...slot,
  quirks: {
    "jackpot that is not triggered": { ...slot.outcomes.jackpot, edit: ({ jackpot }) => (jackpot.isTriggered = false) },
  },
};
