import { wheelSlot } from "../../../server/rules/lineSlot.mjs";
import { pickBonusSlot } from "../../../server/rules/pickBonus.mjs";

const slot = wheelSlot({
  lineCount: 12,
  bets: [0.1, 0.25, 0.5, 1, 2.5],
  spinBonus: [0],
  tiers: [5, 10, 15],
  scatterPays: { 3: 3, 4: 8, 5: 25 },
  jackpotPays: 400,
  ids: { scatter: 7, bonus: 8, wild: 9, jackpot: 10 },
  symbols: [
    { name: "9", weight: 15, pays: [40, 12, 4] },
    { name: "10", weight: 15, pays: [40, 12, 4] },
    { name: "J", weight: 14, pays: [50, 15, 5] },
    { name: "Q", weight: 13, pays: [60, 18, 6] },
    { name: "K", weight: 12, pays: [70, 20, 7] },
    { name: "A", weight: 11, pays: [90, 25, 8] },
    { name: "Hammer", weight: 8, pays: [150, 40, 12] },
    { name: "SCATTER", weight: 4, description: "3, 4 or 5 flames anywhere pay 3, 8 or 25 times the total bet." },
    { name: "BONUS", weight: 3.5, description: "3 or more old keys anywhere open the ember vault." },
    { name: "WILD", weight: 5, description: "The volcano stands in for every paying symbol." },
    {
      name: "JACKPOT",
      weight: 2,
      description: "A crown on every reel wins the jackpot: 400 times the total bet.",
    },
    { name: "Shield", weight: 6, pays: [250, 60, 18] },
    { name: "Swords", weight: 5, pays: [400, 100, 30] },
  ],
});

// Each strongbox holds one of these, in line bets, until the dealt ones run out; the next holds nothing.
export default pickBonusSlot(slot, {
  pays: [5, 10, 20, 25, 50],
  dealt: [1, 5],
  jackpot: true,
  dropped: /wheel/,
  gamble: false,
  outcomes: { "vault of three prizes": 3, "vault that ends at once": 0 },
});
