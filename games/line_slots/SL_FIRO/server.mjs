import { wheelSlot } from "../../../server/rules/lineSlot.mjs";
import { pickBonusSlot } from "../../../server/rules/pickBonus.mjs";

const slot = wheelSlot({
  lineCount: 20,
  bets: [0.1, 0.2, 0.5, 1, 2],
  spinBonus: [0],
  tiers: [10, 15, 20],
  scatterPays: { 3: 2, 4: 5, 5: 20 },
  ids: { bonus: 10, wild: 11, scatter: 12 },
  symbols: [
    { name: "9", weight: 15, pays: [40, 12, 4] },
    { name: "10", weight: 15, pays: [40, 12, 4] },
    { name: "A", weight: 12, pays: [80, 20, 8] },
    { name: "J", weight: 14, pays: [50, 15, 5] },
    { name: "K", weight: 13, pays: [70, 20, 6] },
    { name: "Q", weight: 13, pays: [60, 15, 5] },
    { name: "Seven", weight: 8, pays: [250, 60, 20] },
    { name: "Ace", weight: 9, pays: [150, 40, 12] },
    { name: "Diamond", weight: 6, pays: [300, 80, 25] },
    { name: "Magnet", weight: 5, pays: [500, 120, 40] },
    { name: "BONUS", weight: 3.5, description: "3 or more compasses anywhere open the vault of five strongboxes." },
    { name: "WILD", weight: 6, description: "The lightning bolt stands in for every paying symbol." },
    {
      name: "SCATTER",
      weight: 4,
      description: "3, 4 or 5 shooting stars anywhere pay 2, 5 or 20 times the total bet.",
    },
  ],
});

// Each strongbox holds one of these, in line bets, until the dealt ones run out; the next holds "Game Over" and names
// the round's whole win. A vault whose five boxes all pay closes with the fifth.
const vault = pickBonusSlot(slot, {
  pays: [5, 10, 15, 25, 40],
  picks: 5,
  dealt: [0, 4],
  bonusKey: "isTriggered",
  gamble: false,
  outcomes: { "bonus of two chests": 2, "bonus that ends at once": 0, "bonus of five paying chests": 5 },
});

export default {
  ...vault,
  // The picks are answered on an event of their own.
  answerEvents: { BONUS: "bonus:result" },
  outcomes: {
    ...vault.outcomes,
    // The win is in the amount alone: a spin that names no line.
    "win without lines": {
      when: vault.outcomes["one line"],
      edit: (answer) => (answer.payload.wins = []),
    },
  },
};
