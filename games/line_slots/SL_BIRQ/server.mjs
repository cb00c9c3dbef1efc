import { wheelSlot } from "../../../server/rules/lineSlot.mjs";
import { pickBonusSlot } from "../../../server/rules/pickBonus.mjs";

const slot = wheelSlot({
  lineCount: 20,
  bets: [0.1, 0.2, 0.5, 1, 2.5],
  spinBonus: [0],
  tiers: [5, 10, 15],
  scatterPays: { 3: 2, 4: 10, 5: 50 },
  freeSpins: 3,
  ids: { bonus: 9, freeSpin: 10, wild: 11, scatter: 12 },
  symbols: [
    { name: "Ten", weight: 14, pays: [50, 15, 5] },
    { name: "Jack", weight: 13, pays: [60, 20, 6] },
    { name: "Queen", weight: 12, pays: [75, 25, 8] },
    { name: "King", weight: 11, pays: [100, 30, 10] },
    { name: "Ace", weight: 10, pays: [125, 40, 12] },
    { name: "Candle", weight: 7, pays: [200, 60, 20] },
    { name: "Raven", weight: 6, pays: [300, 80, 25] },
    { name: "Lantern", weight: 5, pays: [400, 120, 30] },
    { name: "Skull", weight: 4, pays: [800, 200, 50] },
    { name: "BONUS", weight: 3.5, description: "3 or more coffins open the graves: dig until one holds nothing." },
    { name: "FREESPIN", weight: 3.5, description: "3 or more moons award 3 free spins, also in free spins." },
    { name: "WILD", weight: 8.2, description: "The vampire stands in for every symbol." },
    { name: "SCATTER", weight: 4, description: "3, 4 or 5 bats anywhere pay 2, 10 or 50 times the total bet." },
  ],
});

// Each of the six graves pays one of these, in line bets, until the dealt ones run out; the next holds nothing. Scatter
// wins stay: this game titles them.
export default pickBonusSlot(slot, {
  pays: [2, 3, 5, 8, 15],
  picks: 6,
  dropped: /jackpot|wheel/,
  outcomes: { "graves, then nothing": 2, "graves, all paying": 6 },
});
