import { wheelSlot } from "../../../server/rules/lineSlot.mjs";
import { pickBonusSlot } from "../../../server/rules/pickBonus.mjs";

const slot = wheelSlot({
  lineCount: 20,
  bets: [0.05, 0.1, 0.25, 0.5, 1],
  spinBonus: [0],
  tiers: [5, 10, 15],
  ids: { bonus: 6, wild: 7 },
  symbols: [
    { name: "Anchor", weight: 14, pays: [40, 12, 4] },
    { name: "Compass", weight: 13, pays: [50, 15, 5] },
    { name: "Parrot", weight: 11, pays: [75, 25, 8] },
    { name: "Octopus", weight: 9, pays: [100, 30, 10] },
    { name: "Shark", weight: 7, pays: [150, 50, 15] },
    { name: "Galleon", weight: 5, pays: [250, 80, 25] },
    { name: "BONUS", weight: 3.5, description: "3 or more flags anywhere open the chests of the reef." },
    { name: "WILD", weight: 6, description: "The whale stands in for every symbol but the flag." },
  ],
});

// Each chest holds one of these, in line bets, until the dealt ones run out; the next holds "Game Over".
const chests = pickBonusSlot(slot, {
  pays: [3, 5, 10, 15, 25],
  dealt: [1, 4],
  bonusKey: "isTriggered",
  outcomes: { "chests, then nothing": 2, "empty chest": 0 },
});

// A chest can also hold a prize of nothing, which the player taps past.
const nothing = chests.outcomes["chests, then nothing"];

export default {
  ...chests,
  outcomes: { ...chests.outcomes, "a chest of nothing": { ...nothing, rig: { ...nothing.rig, emptyPrize: true } } },
  requests: {
    ...chests.requests,
    SPIN(session, payload) {
      const answer = chests.requests.SPIN(session, payload);
      const { state } = session;
      if (state.bonus) state.bonus.emptyPrize = Boolean(state.lastRig.emptyPrize);
      return answer;
    },
    BONUS(session, payload) {
      const open = session.state.bonus;
      if (!open?.emptyPrize) return chests.requests.BONUS(session, payload);
      open.emptyPrize = false;
      return { id: "bonusResult", success: true, payload: { payout: 1, winAmount: 0 }, player: session.player };
    },
  },
};
