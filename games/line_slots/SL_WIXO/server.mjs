import { wheelSlot } from "../../../server/rules/lineSlot.mjs";
import { pickBonusSlot } from "../../../server/rules/pickBonus.mjs";

const slot = wheelSlot({
  lineCount: 20,
  bets: [0.1, 0.2, 0.5, 1, 2.5],
  spinBonus: [0],
  tiers: [10, 15, 20],
  ids: { bonus: 9, wild: 10 },
  symbols: [
    { name: "Ten", weight: 14, pays: [40, 12, 4] },
    { name: "Jack", weight: 13, pays: [50, 15, 5] },
    { name: "Queen", weight: 12, pays: [60, 20, 6] },
    { name: "King", weight: 11, pays: [80, 25, 8] },
    { name: "Ace", weight: 10, pays: [100, 30, 10] },
    { name: "Broom", weight: 7, pays: [200, 50, 15] },
    { name: "Crystal Ball", weight: 6, pays: [300, 80, 20] },
    { name: "Web", weight: 5, pays: [400, 100, 30] },
    { name: "Owl", weight: 4, pays: [800, 200, 50] },
    { name: "BONUS", weight: 3.5, description: "3 or more coffins anywhere open the crypt: dig until one is empty." },
    { name: "WILD", weight: 8, description: "The witch stands in for every symbol but the coffin." },
  ],
});

// Each coffin of a bonus holds one of these, in line bets, until the dealt ones run out; the next holds nothing.
export default pickBonusSlot(slot, {
  pays: [2, 3, 5, 8, 15],
  picks: 6,
  outcomes: { "coffins, then nothing": 2, "empty coffin": 0, "coffins, all paying": 6 },
});
