import { answerGambleOffer, wheelSlot } from "../../../server/rules/lineSlot.mjs";

const slot = wheelSlot({
  lineCount: 20,
  bets: [0.1, 0.2, 0.5, 1, 2.5],
  spinBonus: [20, -1, 50, 30, 200, -1, 80, 120],
  tiers: [5, 10, 15],
  scatterPays: { 3: 2, 4: 10, 5: 50 },
  jackpotPays: 200,
  freeSpins: 4,
  ids: { freeSpin: 9, wild: 10, scatter: 11, jackpot: 12, bonus: 13 },
  symbols: [
    { name: "Fehu", weight: 14, pays: [60, 20, 8] },
    { name: "Gebo", weight: 13, pays: [75, 25, 8] },
    { name: "Mannaz", weight: 12, pays: [80, 25, 10] },
    { name: "Othala", weight: 11, pays: [100, 30, 12] },
    { name: "Raidho", weight: 10, pays: [125, 40, 15] },
    { name: "Skald", weight: 7, pays: [200, 60, 20] },
    { name: "Seer", weight: 6, pays: [300, 80, 25] },
    { name: "Jarl", weight: 5, pays: [400, 120, 30] },
    { name: "Shieldmaiden", weight: 4, pays: [800, 200, 50] },
    { name: "FreeSpin", weight: 3.5, description: "3 or more horns award 4 free spins, also in free spins." },
    { name: "Wild", weight: 8.2, description: "The wolf stands in for every rune and every face." },
    { name: "Scatter", weight: 4, description: "3, 4 or 5 axes anywhere pay 2, 10 or 50 times the total bet." },
    { name: "Jackpot", weight: 3, description: "A crown on every reel wins 200 times the total bet." },
    { name: "Bonus", weight: 3.5, description: "3 or more compasses open the bonus wheel." },
  ],
});

// The client offers every win unasked, so most are left as they are; the rest are doubled or lost at even odds.
const GAMBLE_WEIGHTS = { kept: 8, won: 1, lost: 1 };
const GAMBLE_FACTORS = { kept: 1, won: 2, lost: 0 };

const gamble = (session, payload) =>
  answerGambleOffer(session, payload, { weights: GAMBLE_WEIGHTS, factors: GAMBLE_FACTORS });

const withFate = (fate) => ({ rig: { fate }, when: slot.outcomes["one line"] });

export default {
  ...slot,
  outcomes: {
    ...slot.outcomes,
    "gamble won": withFate("won"),
    "gamble lost": withFate("lost"),
    "gamble refused": withFate("refused"),
  },
  requests: {
    SPIN(session, payload) {
      const answer = slot.requests.SPIN(session, payload);
      session.state.fate = session.state.lastRig.fate;
      return answer;
    },
    GAMBLE_OFFER: gamble,
  },
  answerEvents: { GAMBLE_OFFER: "gamble:result" },
};
