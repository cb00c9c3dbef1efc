import { wheelSlot } from "../../../server/rules/lineSlot.mjs";
import { pickBonusSlot } from "../../../server/rules/pickBonus.mjs";

const slot = wheelSlot({
  lineCount: 20,
  bets: [0.1, 0.2, 0.5, 1, 2.5],
  spinBonus: [0],
  tiers: [10, 15, 20],
  ids: { star: 10, bonus: 11, wild: 12 },
  symbols: [
    { name: "Ten", weight: 14, pays: [40, 12, 4] },
    { name: "Jack", weight: 13, pays: [50, 15, 5] },
    { name: "Queen", weight: 12, pays: [60, 20, 6] },
    { name: "King", weight: 11, pays: [80, 25, 8] },
    { name: "Ace", weight: 10, pays: [100, 30, 10] },
    { name: "Candy", weight: 7, pays: [150, 50, 15] },
    { name: "Bell", weight: 6, pays: [200, 60, 20] },
    { name: "Gloves", weight: 5, pays: [250, 80, 25] },
    { name: "Bear", weight: 4.5, pays: [400, 100, 30] },
    { name: "Snowman", weight: 4, pays: [500, 150, 40] },
    { name: "Star", weight: 3, pays: [1000, 250, 50] },
    { name: "BONUS", weight: 3.5, description: "3 or more gifts anywhere open the gift pick." },
    { name: "WILD", weight: 8, description: "The reindeer stands in for every symbol but the gift." },
  ],
});

// Each gift of a bonus holds one of these, in line bets, until the dealt ones run out; the next holds nothing.
export default pickBonusSlot(slot, {
  pays: [1, 2, 3, 5, 10],
  dealt: [0, 4],
  outcomes: { "gifts, then nothing": 2, "empty gift": 0 },
});
