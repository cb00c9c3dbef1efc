// The line slots whose spin can open a pick bonus and whose wins may be staked on the card gamble.
import { cardGamble, payStakeLeft } from "./cardGamble.mjs";
import { money } from "./money.mjs";

/**
 * The whole server of such a slot, on a `wheelSlot` with `spinBonus: [0]`, whose "wheel" outcome stands for the bonus.
 * Each pick pays one of `pays`, in line bets, until the prizes dealt for the bonus run out (`dealt` is their lowest
 * and highest count); the next pays nothing and names the bonus's whole win, the spin's included. With `picks`, a
 * bonus whose every item paid ends with its last. `outcomes` names bonuses by their number of prizes. The result
 * tells the bonus as `{[bonusKey]: true}`. The slot's outcomes whose names match `dropped` are not offered; with
 * `jackpot` the slot keeps its jackpot by default, and "jackpot with bonus" opens both. Without `gamble` there is no
 * card gamble, and no outcome of it.
 */
export function pickBonusSlot(
  slot,
  {
    pays,
    picks = Infinity,
    dealt = [0, 3],
    outcomes,
    bonusKey = "istriggered",
    jackpot = false,
    dropped = jackpot ? /wheel|scatter/ : /jackpot|wheel|scatter/,
    gamble = true,
  },
) {
  const bets = slot.init({ player: {} }).gameData.bets;
  const { wheel } = slot.outcomes;
  const kept = Object.entries(slot.outcomes).filter(([name]) => !dropped.test(name));
  const withFate = (fate) => ({ rig: { fate }, when: slot.outcomes["one line"] });
  const bonus = (prizes) => ({ rig: { ...wheel.rig, slice: 0, prizes }, when: wheel.when });

  function pick(session) {
    const { state } = session;
    const open = state.bonus;
    if (!open || open.left <= 0) return { id: "bonusResult", success: false, message: "No bonus" };
    open.left -= 1;
    const payout = open.prizes.shift() ?? 0;
    const winAmount = payout ? money(payout * open.bet) : money(open.spinWin + open.total);
    if (payout) {
      open.total = money(open.total + winAmount);
      session.pay(winAmount);
    }
    if (!payout || open.left === 0) {
      state.lastWin = payout ? open.spinWin : winAmount;
      state.bonus = null;
    }
    return { id: "bonusResult", success: true, payload: { payout, winAmount }, player: session.player };
  }

  return {
    ...slot,
    // A player who leaves with a gamble's stake on the table takes it along.
    ...(gamble && { leave: payStakeLeft }),
    outcomes: {
      ...Object.fromEntries(kept),
      ...(gamble && { "gamble won": withFate("won"), "gamble lost": withFate("lost") }),
      ...Object.fromEntries(Object.entries(outcomes).map(([name, prizes]) => [name, bonus(prizes)])),
      ...(jackpot && {
        "jackpot with bonus": {
          rig: { ...slot.outcomes["jackpot with wheel"].rig, slice: 0, prizes: 2 },
          when: slot.outcomes["jackpot with wheel"].when,
        },
      }),
    },
    requests: {
      SPIN(session, payload) {
        const { state, random } = session;
        payStakeLeft(session);
        const answer = slot.requests.SPIN(session, payload);
        const rig = state.lastRig;
        state.fate = rig.fate;
        const istriggered = answer.bonus.BonusSpinStopIndex >= 0;
        if (istriggered) {
          const count = rig.prizes ?? random.int(...dealt);
          const prizes = Array.from({ length: count }, () => pays[random.int(0, pays.length - 1)]);
          const bet = session.choose(bets, payload.betIndex);
          state.bonus = { prizes, left: picks, bet, total: 0, spinWin: answer.payload.winAmount };
        }
        const { jackpot: won, bonus: wheelBonus, ...rest } = answer;
        return { ...rest, ...(jackpot && { jackpot: won }), bonus: { [bonusKey]: istriggered } };
      },
      ...(gamble && { GAMBLE: cardGamble }),
      BONUS: pick,
    },
  };
}
