// The double-or-nothing draw against the dealer's card that line slots offer after a win. The win of the last spin
// is the stake; each won draw doubles it, a lost one takes it, collect pays it, and a spin pays a stake left standing.
import { money } from "./money.mjs";

// Cards run from 1 (ace) to 13 (king); the player wins on a higher card than the dealer's.
function cardsFor(random, won) {
  const low = random.int(1, 12);
  const high = random.int(low + 1, 13);
  return won ? { dealerCard: low, playerCard: high } : { dealerCard: high, playerCard: low };
}

/**
 * The "GAMBLE" request, `{Event}` "init", "draw" or "collect". `state.lastWin` is what the spin won, and
 * `state.fate` ("won" or "lost") rigs the draws of the round that set it.
 */
export function cardGamble(session, { Event }) {
  const { state, random } = session;
  if (Event === "init") {
    state.stake = state.stake || state.lastWin;
    if (state.lastWin > 0) session.raise(state.lastWin);
    state.lastWin = 0;
    return { id: "gambleInit", success: true, player: session.player };
  }
  if (Event === "draw") {
    const won = (state.fate ?? (random.int(0, 1) ? "won" : "lost")) === "won" && state.stake > 0;
    state.stake = won ? money(state.stake * 2) : 0;
    return {
      id: "gambleDraw",
      success: true,
      payload: { playerWon: won, winAmount: state.stake, cards: cardsFor(random, won) },
      player: session.player,
    };
  }
  const winAmount = state.stake ?? 0;
  if (winAmount > 0) session.pay(winAmount);
  state.stake = 0;
  return { id: "gambleCollect", success: true, payload: { winAmount }, player: session.player };
}

/** Before a spin, and as the player leaves: a stake left on the table is the player's. */
export function payStakeLeft(session) {
  const { state } = session;
  if (state.stake > 0) session.pay(state.stake);
  state.stake = 0;
}
