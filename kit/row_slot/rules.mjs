// What the stand-ins of the row slots share.
import { asTexts, Refusal } from "../../server/rules/index.mjs";

/**
 * A spin of a row slot with a locked respin and offers, around replies of the game's own wire format. No spin while
 * the offers are open; after the lock closed, the next spin plays the bet that closed it again and stakes nothing.
 * The game gives:
 * - `deal(random, bet, rig, { locked })`: the round, `{ line, win, plan }` and what else the game reads, the line
 *   with the lock's symbol when `locked`; `plan` lists the offers of a bonus, or is null;
 * - `locks(round)`: whether the round closes the lock;
 * - `firstOffer(random, plan)`: the rewards of the first offer, from the first offer's plan;
 * - `payload(round, rewards)`: the reply's payload, `rewards` those of the offer that opens, or null.
 */
export function lockedRespinSpin(session, { betIndex }, bets, { deal, locks, firstOffer, payload }) {
  if (session.state.bonus) throw new Refusal("The offers are open");
  const locked = Boolean(session.state.locked);
  const bet = locked ? session.state.locked.bet : session.choose(bets, betIndex);
  session.stake(locked ? 0 : bet);
  const round = session.draw((rig) => deal(session.random, bet, rig, { locked }));
  session.pay(round.win);
  session.state.locked = locks(round) ? { bet } : null;
  let rewards = null;
  if (round.plan) {
    rewards = firstOffer(session.random, round.plan[0]);
    session.state.bonus = { bet, plan: round.plan, offer: 1, rewards };
  }
  return {
    id: "ResultData",
    success: true,
    matrix: asTexts([round.line]),
    payload: payload(round, rewards),
    player: session.player,
  };
}
