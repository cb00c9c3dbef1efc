import { cardGamble, payStakeLeft } from "../../../server/rules/cardGamble.mjs";
import { money } from "../../../server/rules/index.mjs";
import { wheelSlot } from "../../../server/rules/lineSlot.mjs";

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
const COFFIN_PAYS = [2, 3, 5, 8, 15];
const COFFINS = 6;

function openCoffin(session) {
  const { state } = session;
  const bonus = state.bonus;
  if (!bonus || bonus.left <= 0) return { id: "bonusResult", success: false, message: "No bonus" };
  bonus.left -= 1;
  const payout = bonus.prizes.shift() ?? 0;
  const winAmount = payout ? money(payout * bonus.bet) : money(bonus.spinWin + bonus.total);
  if (payout) {
    bonus.total = money(bonus.total + winAmount);
    session.pay(winAmount);
  }
  if (!payout || bonus.left === 0) {
    state.lastWin = payout ? bonus.spinWin : winAmount;
    state.bonus = null;
  }
  return { id: "bonusResult", success: true, payload: { payout, winAmount }, player: session.player };
}

const withFate = (fate) => ({ rig: { fate }, when: slot.outcomes["one line"] });
// This game has no jackpot, scatter or free spins.
const kept = Object.entries(slot.outcomes).filter(([name]) => !/jackpot|wheel|scatter/.test(name));
const coffins = (prizes) => ({ rig: { ...slot.outcomes.wheel.rig, slice: 0, prizes }, when: slot.outcomes.wheel.when });

export default {
  ...slot,
  outcomes: {
    ...Object.fromEntries(kept),
    "gamble won": withFate("won"),
    "gamble lost": withFate("lost"),
    "coffins, then nothing": coffins(2),
    "empty coffin": coffins(0),
    "coffins, all paying": coffins(COFFINS),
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
        const count = rig.prizes ?? session.random.int(0, 3);
        const prizes = Array.from({ length: count }, () => COFFIN_PAYS[session.random.int(0, COFFIN_PAYS.length - 1)]);
        const bet = session.choose(slot.init({ player: {} }).gameData.bets, payload.betIndex);
        state.bonus = { prizes, left: COFFINS, bet, total: 0, spinWin: answer.payload.winAmount };
      }
      const { jackpot, bonus, ...rest } = answer;
      return { ...rest, bonus: { istriggered } };
    },
    GAMBLE: cardGamble,
    BONUS: openCoffin,
  },
};
