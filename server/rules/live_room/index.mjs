import { Refusal } from "../../base/Refusal.mjs";
import { Hall, perLevel } from "./Hall.mjs";

export { LEVELS, perLevel } from "./Hall.mjs";

const accepted = (payload) => ({ success: true, payload });

/** A request of a seated player while bets are taken. `act(room, player)` gives what is special to its answer. */
const betAction = (act) => (session, payload) => {
  const player = session.shared.playerOf(session);
  const { room } = player;
  if (!room) throw new Refusal("Room not found");
  if (!room.isOpen) throw new Refusal("Betting is locked");
  const answer = act(room, player, payload, session);
  return accepted({ ...answer, balance: player.balance, totalBet: room.stakeOf(player) });
};

const requests = {
  JOIN_LEVEL(session, { level }) {
    const room = session.shared.join(session, level);
    return { ...accepted(room.describe()), playerCount: room.playerCount };
  },
  HOME(session) {
    const hall = session.shared;
    hall.leaveRoom(session);
    return accepted({ balance: session.balance, lobby: hall.lobby, playerCount: hall.totalCount });
  },
  PLACE_BET: betAction((room, player, { amountIndex, betType, betOption }, session) => {
    if (room.game.options.get(betOption)?.group !== betType) throw new Refusal("Invalid bet option");
    const bet = room.place(player, betOption, session.choose(room.chips, amountIndex));
    return { ...bet, bet };
  }),
  UNDO_BET: betAction((room, player) => {
    const bet = room.undo(player);
    return { bet, refundAmount: bet.amount };
  }),
  CANCEL_BET: betAction((room, player) => ({ refundAmount: room.cancel(player) })),
  DOUBLE_BET: betAction((room, player) => ({ bets: room.double(player) })),
  REPEAT_BET: betAction((room, player) => ({ bets: room.repeat(player) })),
  BET_HISTORY: (session, { page }) => accepted(session.shared.historyPage(session, page)),
};

/**
 * The options as the init's `wagers`: by group, then by key, `{payout, max_bet_limit}` with the limit for each level.
 * Groups come in the order of their first option.
 */
export function wagerTable(options) {
  const groups = {};
  for (const [key, { group, payout, maxBet }] of Object.entries(options)) {
    groups[group] ??= {};
    groups[group][key] = { payout, max_bet_limit: perLevel(maxBet) };
  }
  return groups;
}

/**
 * The rules of a live room, for the default export of a game's server.mjs. A game gives:
 *
 * - `levels`: for each of the four `{chips, min, max, bots}`; `bots` is how many scripted players sit there.
 * - `options`: by key `{group, maxBet(level)}`. `group` is the `betType`; without `maxBet` the level's `max` holds.
 * - `gameData(hall)`: what the init holds beside `betOptions`, `levels`, `bets`, `levelBetLimit` and `lobby`.
 * - `*round(room)`: one round from its start to the next one's, yielding the milliseconds to wait.
 * - `roundState(room)`: the round in progress, for a player who joins.
 * - `pastRound(random)`: `{stat, record}` as for `room.settle`, to give a room and a history a past.
 * - `outcomes`, `quirks`: as for any game; `room.draw` deals them.
 *
 * And where it differs: `statsLimit`, `statsNewestFirst`, `historyLimit` (rows a page), `takenBack(room, bet)` (tells
 * the room of a withdrawn bet), `arriving(room, session)` (before a player takes a seat), `joined(room, session)`,
 * `left(room, session)`, and `lobbyCount(hall, room)` (the "game:lobby_count" for a player in that room, or in none).
 */
export function liveRoom(given) {
  const game = {
    statsLimit: 26,
    historyLimit: 10,
    takenBack: (room, bet) => room.broadcast("game:bet_placed", { ...bet, amount: -bet.amount }),
    lobbyCount: ({ lobby, totalCount }) => ({ lobby, totalCount }),
    ...given,
    options: new Map(Object.entries(given.options)),
  };
  return {
    outcomes: game.outcomes,
    quirks: game.quirks,
    requests,
    open: (host) => new Hall(game, host),
    leave: (session) => session.shared.dismiss(session),
    refusal: (session, message) => ({ success: false, payload: { message } }),
    init(session) {
      const hall = session.shared;
      hall.admit(session);
      const gameData = {
        betOptions: [...game.options.keys()],
        levels: Object.keys(hall.lobby),
        bets: perLevel((level) => hall.room(level).chips),
        levelBetLimit: perLevel((level) => ({
          min_bet_limit: game.levels[level].min,
          max_bet_limit: game.levels[level].max,
        })),
        lobby: hall.lobby,
        statsLimit: game.statsLimit,
        ...game.gameData(hall),
      };
      return { id: "initData", gameData, player: { balance: session.balance, username: session.username } };
    },
  };
}
