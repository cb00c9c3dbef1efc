import { arePicks, cents, Refusal } from "../../../server/rules/index.mjs";

const CELLS = 25;
const PAYBACK = 0.97;
const bets = [0.1, 0.5, 1, 2, 5, 10, 25];
const cells = Array.from({ length: CELLS }, (_, index) => index + 1);

/** The bet over the chance of finding so many diamonds in a row, less the house's share. */
function prize({ bet, mines, opened }) {
  const chance = opened.reduce((all, _, found) => (all * (CELLS - mines.length - found)) / (CELLS - found), 1);
  return cents((bet * PAYBACK) / chance);
}

/** A test may force `{mines: [...]}`, or `{mineOnPick: n}`; with n = 0 every pick finds a diamond. */
function startRound(session, bet, count) {
  session.stake(bet);
  return session.draw((rig) => ({ bet, opened: [], mines: session.random.sample(cells, count), ...rig }));
}

/** Opens a cell, and tells whether it holds a mine. */
function open(round, cell, random) {
  round.opened.push(cell);
  if (round.mineOnPick !== undefined) {
    const closed = cells.filter((other) => !round.opened.includes(other));
    const struck = round.opened.length === round.mineOnPick || closed.length < round.mines.length ? [cell] : [];
    round.mines = [...struck, ...random.sample(closed, round.mines.length - struck.length)];
  }
  return round.mines.includes(cell);
}

function finish(session, round, { isMine = false, isCashOut = false }) {
  const currentWinning = isMine ? 0 : prize(round);
  session.state.round = null;
  session.pay(currentWinning);
  return { currentWinning, totalBet: round.bet, mines: round.mines, isMine, isCashOut };
}

const kinds = {
  MN(session, bet, count, picks) {
    if (picks.length !== 1) throw new Refusal("Invalid picks");
    // A pick that cannot belong to the round under way means that the client has given that round up.
    const known = session.state.round;
    const goesOn = known?.bet === bet && known.mines.length === count && !known.opened.includes(picks[0]);
    const round = (session.state.round = goesOn ? known : startRound(session, bet, count));
    if (open(round, picks[0], session.random)) return finish(session, round, { isMine: true });
    return { currentWinning: prize(round), totalBet: bet, mines: [], isMine: false, isCashOut: false };
  },
  CASH(session) {
    if (!session.state.round) throw new Refusal("Nothing to cash out");
    return finish(session, session.state.round, { isCashOut: true });
  },
  AT(session, bet, count, picks) {
    const round = startRound(session, bet, count);
    return finish(session, round, { isMine: picks.some((cell) => open(round, cell, session.random)) });
  },
};

export default {
  state: { round: null },
  outcomes: {
    "mine at once": { rig: { mineOnPick: 1 } },
    "mine on the third pick": { rig: { mineOnPick: 3 } },
    "all diamonds": { rig: { mineOnPick: 0 } },
  },
  quirks: { "no payload": { rig: { mineOnPick: 1 }, edit: (answer) => delete answer.payload } },
  init: ({ player }) => ({
    id: "initData",
    gameData: { total: CELLS, isSpecial: false, draws: 0, maximumPicks: CELLS - 1, bets, paytable: [] },
    uiData: {},
    player,
  }),
  requests: {
    DRAW(session, { betIndex, Event: kind, picks, mines }) {
      const bet = session.choose(bets, betIndex);
      if (!Object.hasOwn(kinds, kind)) throw new Refusal("Invalid event");
      if (!Number.isInteger(mines) || mines < 1 || mines >= CELLS) throw new Refusal("Invalid mine count");
      if (!arePicks(picks, { most: CELLS - mines, total: CELLS })) throw new Refusal("Invalid picks");
      const payload = kinds[kind](session, bet, mines, picks);
      return { id: "ResultData", success: true, payload, player: session.player };
    },
  },
};
