import { wheelSlot } from "../../../server/rules/lineSlot.mjs";

export default wheelSlot({
  lineCount: 20,
  bets: [0.1, 0.2, 0.5],
  spinBonus: [5, -1, 10, 0, 100, 40, 250, 60],
  tiers: [10, 15, 20],
  scatterPays: { 3: 2, 4: 8, 5: 40 },
  jackpotPays: 250,
  freeSpins: 5,
  ids: { jackpot: 10, wild: 11, scatter: 12, bonus: 13, freeSpin: 14 },
  symbols: [
    { name: "10", weight: 14, pays: [75, 25, 10] },
    { name: "J", weight: 14, pays: [75, 25, 10] },
    { name: "Q", weight: 12, pays: [100, 30, 10] },
    { name: "K", weight: 11, pays: [125, 40, 15] },
    { name: "A", weight: 10, pays: [150, 50, 15] },
    { name: "Sycee", weight: 4, pays: [1000, 200, 50] },
    { name: "Fan", weight: 7, pays: [250, 75, 20] },
    { name: "Teapot", weight: 6, pays: [300, 100, 25] },
    { name: "Coins", weight: 5, pays: [400, 125, 30] },
    { name: "Scroll", weight: 5, pays: [500, 150, 40] },
    { name: "Jackpot", weight: 3, description: "An envelope on every reel wins the jackpot: 250 times the total bet." },
    { name: "Wild", weight: 8, description: "The dragon stands in for every paying symbol." },
    { name: "Scatter", weight: 4, description: "3, 4 or 5 lanterns anywhere pay 2, 8 or 40 times the total bet." },
    { name: "Bonus", weight: 4, description: "3 or more moon cakes turn the bonus wheel." },
    { name: "FreeSpin", weight: 3.5, description: "3 or more firecrackers award 5 free spins, also in free spins." },
  ],
});
