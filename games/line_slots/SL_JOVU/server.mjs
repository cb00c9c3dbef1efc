import { cardGamble, payStakeLeft } from "../../../server/rules/cardGamble.mjs";
import { money } from "../../../server/rules/index.mjs";
import { wheelSlot } from "../../../server/rules/lineSlot.mjs";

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
const GIFT_PAYS = [1, 2, 3, 5, 10];

function openGift(session) {
  const { state } = session;
  const bonus = state.bonus;
  if (!bonus) return { id: "bonusResult", success: false, message: "No bonus" };
  const payout = bonus.prizes.shift() ?? 0;
  const winAmount = payout ? money(payout * bonus.bet) : money(bonus.spinWin + bonus.total);
  if (payout) {
    bonus.total = money(bonus.total + winAmount);
    session.pay(winAmount);
  } else {
    state.lastWin = winAmount;
    state.bonus = null;
  }
  return { id: "bonusResult", success: true, payload: { payout, winAmount }, player: session.player };
}

const withFate = (fate) => ({ rig: { fate }, when: slot.outcomes["one line"] });
// This game has no jackpot, scatter or free spins.
const kept = Object.entries(slot.outcomes).filter(([name]) => !/jackpot|wheel|scatter/.test(name));
const gifts = (prizes, when = slot.outcomes.wheel.when) => ({
  rig: { ...slot.outcomes.wheel.rig, slice: 0, prizes },
  when,
});

export default {
  ...slot,
  outcomes: {
    ...Object.fromEntries(kept),
    "gamble won": withFate("won"),
    "gamble lost": withFate("lost"),
    "gifts, then nothing": gifts(2),
    "empty gift": gifts(0),
  },
  requests: {
    SPIN(session, payload) {
      const { state } = session;
      payStakeLeft(session);
      const answer = slot.requests.SPIN(session, payload);
      const rig = state.lastRig;
      state.fate = rig.fate;
      const istriggered = answer.bonus.BonusSpinStopIndex >= 0;
      if (istriggered) {
        const count = rig.prizes ?? session.random.int(0, 4);
        const prizes = Array.from({ length: count }, () => GIFT_PAYS[session.random.int(0, GIFT_PAYS.length - 1)]);
        const bet = session.choose(slot.init({ player: {} }).gameData.bets, payload.betIndex);
        state.bonus = { prizes, bet, total: 0, spinWin: answer.payload.winAmount };
      }
      const { jackpot, bonus, ...rest } = answer;
      return { ...rest, bonus: { istriggered } };
    },
    GAMBLE: cardGamble,
    BONUS: openGift,
  },
};
