import { wheelSlot } from "../../../server/rules/lineSlot.mjs";
import { pickBonusSlot } from "../../../server/rules/pickBonus.mjs";

// Symbols "0" and "1" pay alike, and so do "2" to "5"; the sand of "6" to "8" pays nothing.
const low = [40, 12, 4];
const high = [120, 30, 10];

const slot = wheelSlot({
  lineCount: 20,
  bets: [0.1, 0.2, 0.5, 1, 2.5],
  spinBonus: [0],
  tiers: [10, 15, 20],
  jackpotPays: 250,
  ids: { jackpot: 9, bonus: 10, wild: 11 },
  symbols: [
    { name: "0", weight: 14, pays: low },
    { name: "1", weight: 13, pays: low },
    { name: "2", weight: 10, pays: high },
    { name: "3", weight: 10, pays: high },
    { name: "4", weight: 9, pays: high },
    { name: "5", weight: 9, pays: high },
    { name: "6", weight: 6 },
    { name: "7", weight: 6 },
    { name: "8", weight: 6 },
    { name: "JACKPOT", weight: 2, description: "Five crowns, one on each reel, win 250 times the total bet." },
    { name: "BONUS", weight: 3.5, description: "Three or more headstones open the graves: dig until one is empty." },
    { name: "WILD", weight: 7, description: "The genie stands in for every symbol but the crown and the headstone." },
  ],
});

// Each grave of a bonus holds one of these, in line bets, until the dealt ones run out; the next holds nothing.
export default pickBonusSlot(slot, {
  pays: [2, 3, 5, 8, 15],
  jackpot: true,
  outcomes: { "graves, then nothing": 3, "empty grave": 0 },
});
