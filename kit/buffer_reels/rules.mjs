// What the stand-ins of the buffer-row games share.
import { money } from "../../server/rules/index.mjs";

/**
 * A spin's bet and stake: free spins keep the bet they were won with and stake nothing, any other spin stakes its bet
 * times `factor` (the credit divisor, or the lines).
 */
export function takeStake(session, request, bets, factor) {
  const { free } = session.state;
  const isFree = Boolean(free);
  const betIndex = free?.betIndex ?? request.betIndex;
  const bet = session.choose(bets, betIndex);
  const stake = money(bet * factor);
  session.stake(isFree ? 0 : stake);
  return { isFree, betIndex, bet, stake };
}
