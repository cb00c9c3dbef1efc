import { iso, MINUTE } from "../../base/clock.mjs";
import { Refusal } from "../../base/Refusal.mjs";
import { sum } from "../money.mjs";
import { BOT_NAMES, Guest } from "./players.mjs";
import { Room } from "./Room.mjs";

export const LEVELS = ["casual", "novice", "expert", "high_roller"];
export const perLevel = (valueOf) => Object.fromEntries(LEVELS.map((level) => [level, valueOf(level)]));

/** One game's four rooms, and who is in which. It is the `shared` of the game's sessions. */
export class Hall {
  #game;
  #host;
  #rooms = new Map();
  #guests = new Map();
  #sessions = new Set();

  constructor(game, host) {
    this.#game = game;
    this.#host = host;
    for (const level of LEVELS) {
      const room = new Room(game, host, level);
      const { bots = 5, max } = game.levels[level];
      for (const name of host.random.sample(BOT_NAMES, bots)) {
        room.seatBot(name, host.random.int(max, max * 8)).totalWins = host.random.int(1, max * 2);
      }
      this.#rooms.set(level, room);
    }
  }

  room(level) {
    if (!this.#rooms.has(level)) throw new Refusal("Level not found");
    return this.#rooms.get(level);
  }

  get lobby() {
    return perLevel((level) => this.room(level).playerCount);
  }

  get totalCount() {
    return sum(Object.values(this.lobby));
  }

  playerOf(session) {
    if (!this.#guests.has(session.username)) {
      const hasBets = (guest) => [...this.#rooms.values()].some((room) => room.betsOf(guest).length > 0);
      this.#guests.set(session.username, new Guest(session, hasBets));
    }
    return this.#guests.get(session.username);
  }

  admit(session) {
    this.#sessions.add(session);
    session.after(0, () => this.#tellCounts([session]));
  }

  dismiss(session) {
    this.#sessions.delete(session);
    if (this.playerOf(session).session === session) this.leaveRoom(session);
  }

  join(session, level) {
    const room = this.room(level);
    this.leaveRoom(session);
    room.wake();
    this.#game.arriving?.(room, session);
    room.guests.add(Object.assign(this.playerOf(session), { session, room, lastBets: [] }));
    this.#game.joined?.(room, session);
    this.#tellOfChange(room);
    return room;
  }

  leaveRoom(session) {
    const guest = this.playerOf(session);
    const { room } = guest;
    if (!room) return;
    room.guests.delete(guest);
    guest.room = undefined;
    this.#game.left?.(room, session);
    this.#tellOfChange(room);
  }

  historyPage(session, asked) {
    const rows = session.saved.history ?? [];
    const limit = this.#game.historyLimit;
    const pages = Math.max(1, Math.ceil(rows.length / limit));
    const page = Math.min(Math.max(Math.trunc(Number(asked)) || 1, 1), pages);
    return { history: rows.slice((page - 1) * limit, page * limit), meta: { total: rows.length, page, limit, pages } };
  }

  /** Replaces a player's bet history by so many made-up rounds. */
  fillHistory(session, count) {
    const { random, clock } = this.#host;
    session.saved.history = Array.from({ length: count }, (_, index) => {
      const stake = random.pick(this.room("casual").chips);
      return {
        round_id: `R${900_000 - index}`,
        bet_amount: stake,
        win_amount: random.pick([0, 0, 2, 3]) * stake,
        level: "casual",
        created_at: iso(clock.now() - (index + 1) * MINUTE),
        bets: [],
        ...this.#game.pastRound(random).record,
      };
    });
  }

  /** Later, so that the answer to the request comes first. */
  #tellOfChange(room) {
    this.#host.clock.after(0, () => {
      this.#tellCounts(this.#sessions);
      room.broadcast("game:leaderboard_update", { playerCount: room.playerCount, leaderboards: room.leaderboards });
    });
  }

  #tellCounts(sessions) {
    for (const session of sessions) {
      const message = this.#game.lobbyCount(this, this.playerOf(session).room);
      if (message) session.send("game:lobby_count", message);
    }
  }
}
