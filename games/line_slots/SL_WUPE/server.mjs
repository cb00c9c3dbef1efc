import { wheelSlot } from "../../../server/rules/lineSlot.mjs";
import { pickBonusSlot } from "../../../server/rules/pickBonus.mjs";

const slot = wheelSlot({
  lineCount: 9,
  bets: [0.1, 0.2, 0.5, 1, 2.5],
  spinBonus: [0],
  tiers: [5, 10, 15],
  ids: { bonus: 9, wild: 10 },
  symbols: [
    { name: "Ten", weight: 14, pays: [40, 12, 4] },
    { name: "Jack", weight: 13, pays: [50, 15, 5] },
    { name: "Queen", weight: 12, pays: [60, 20, 6] },
    { name: "King", weight: 11, pays: [80, 25, 8] },
    { name: "Ace", weight: 10, pays: [100, 30, 10] },
    { name: "Emerald", weight: 7, pays: [200, 50, 15] },
    { name: "Amethyst", weight: 6, pays: [300, 80, 20] },
    { name: "Ruby", weight: 5, pays: [400, 100, 30] },
    { name: "Sapphire", weight: 4, pays: [800, 200, 50] },
    { name: "BONUS", weight: 3.5, description: "Three or more lamps light the gems: break them until one is empty." },
    { name: "WILD", weight: 8, description: "The pick stands in for every symbol but the lamp." },
  ],
});

// This game's bonus flag is spelled with a capital T.
export default pickBonusSlot(slot, {
  pays: [2, 3, 5, 8, 15],
  outcomes: { "gems, then nothing": 3, "empty gem": 0 },
  bonusKey: "isTriggered",
});
