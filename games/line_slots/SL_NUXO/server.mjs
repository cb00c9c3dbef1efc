import { wheelSlot } from "../../../server/rules/lineSlot.mjs";
import { pickBonusSlot } from "../../../server/rules/pickBonus.mjs";

const slot = wheelSlot({
  lineCount: 9,
  bets: [0.1, 0.2, 0.5, 1, 2],
  spinBonus: [0],
  tiers: [10, 15, 20],
  ids: { bonus: 8, wild: 9 },
  symbols: [
    { name: "Monkey", weight: 14, pays: [20, 8, 3] },
    { name: "Banana", weight: 13, pays: [25, 10, 4] },
    { name: "Uncle", weight: 12, pays: [30, 12, 5] },
    { name: "Bird", weight: 11, pays: [40, 15, 6] },
    { name: "Lion", weight: 9, pays: [60, 20, 8] },
    { name: "Rhino", weight: 8, pays: [80, 25, 10] },
    { name: "Crocodile", weight: 7, pays: [100, 30, 12] },
    { name: "Coconut", weight: 5, pays: [0, 50, 20] },
    { name: "BONUS", weight: 3.5, description: "3 or more drums anywhere open the coconut grove." },
    { name: "WILD", weight: 8, description: "The gorilla stands in for every symbol but the drum." },
  ],
});

// Each coconut holds one of these, in line bets, until the dealt ones run out; the next holds nothing.
export default pickBonusSlot(slot, {
  pays: [2, 3, 5, 8, 12],
  dealt: [1, 4],
  bonusKey: "isTriggered",
  outcomes: { "coconuts, then nothing": 2, "empty coconut": 0 },
});
