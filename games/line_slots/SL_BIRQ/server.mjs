import { cardGamble, payStakeLeft } from "../../../server/rules/cardGamble.mjs";
import { money } from "../../../server/rules/index.mjs";
import { wheelSlot } from "../../../server/rules/lineSlot.mjs";

const slot = wheelSlot({
  lineCount: 20,
  bets: [0.1, 0.2, 0.5, 1, 2.5],
  spinBonus: [0],
  tiers: [5, 10, 15],
  scatterPays: { 3: 2, 4: 10, 5: 50 },
  freeSpins: 3,
  ids: { freeSpin: 9, wild: 10, scatter: 11, bonus: 12 },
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
    { name: "FREESPIN", weight: 3.5, description: "3 or more moons award 3 free spins, also in free spins." },
    { name: "WILD", weight: 8.2, description: "The vampire stands in for every symbol." },
    { name: "SCATTER", weight: 4, description: "3, 4 or 5 bats anywhere pay 2, 10 or 50 times the total bet." },
    { name: "BONUS", weight: 3.5, description: "3 or more coffins open the graves: dig until one holds nothing." },
  ],
});

// Each grave of a bonus pays one of these, in line bets, until the dealt ones run out; the next holds nothing.
const GRAVE_PAYS = [2, 3, 5, 8, 15];
const GRAVES = 6;

function openGrave(session) {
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
    state.lastWin = money(bonus.spinWin + bonus.total);
    state.bonus = null;
  }
  return { id: "bonusResult", success: true, payload: { payout, winAmount }, player: session.player };
}

const withFate = (fate) => ({ rig: { fate }, when: slot.outcomes["one line"] });
// This game has no jackpot and no wheel.
const kept = Object.entries(slot.outcomes).filter(([name]) => !/jackpot|wheel/.test(name));
const graves = (prizes) => ({ rig: { ...slot.outcomes.wheel.rig, slice: 0, prizes }, when: slot.outcomes.wheel.when });

export default {
  ...slot,
  outcomes: {
    ...Object.fromEntries(kept),
    "gamble won": withFate("won"),
    "gamble lost": withFate("lost"),
    "graves, then nothing": graves(2),
    "graves, all paying": graves(GRAVES),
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
        const prizes = Array.from({ length: count }, () => GRAVE_PAYS[session.random.int(0, GRAVE_PAYS.length - 1)]);
        const bet = session.choose(slot.init({ player: {} }).gameData.bets, payload.betIndex);
        state.bonus = { prizes, left: GRAVES, bet, total: 0, spinWin: answer.payload.winAmount };
      }
      const { jackpot, bonus, ...rest } = answer;
      return { ...rest, bonus: { istriggered } };
    },
    GAMBLE: cardGamble,
    BONUS: openGrave,
  },
};
