import { DAY } from "../base/clock.mjs";
import { money } from "../rules/money.mjs";

/** The platform's day runs from midnight to midnight UTC, and is named by the time of its start. */
export const dayOf = (time) => Math.floor(time / DAY) * DAY;
export const dayKey = (day) => new Date(day).toISOString().slice(0, 10);

/** Tallies each player's day of play, raises "played" when a tally grows, and "dayEnded" with the finished one. */
export function days({ clock, events, accounts }) {
  function today(account) {
    const day = dayOf(clock.now());
    const last = account.today;
    if (last?.day !== day) {
      account.today = { day, rounds: 0, wins: 0, staked: 0, won: 0, games: [] };
      if (last) events.emit("dayEnded", account, last);
    }
    return account.today;
  }

  function closeDays() {
    accounts.all.forEach(today);
    clock.after(dayOf(clock.now()) + DAY - clock.now(), closeDays);
  }

  events.on("started", closeDays);

  events.on("staked", ({ account, game, amount, isNewRound }) => {
    const tally = today(account);
    tally.staked = money(tally.staked + amount);
    if (isNewRound) tally.rounds++;
    if (!tally.games.includes(game)) tally.games.push(game);
    events.emit("played", account);
  });

  events.on("won", ({ account, amount, isFirstWin }) => {
    const tally = today(account);
    tally.won = money(tally.won + amount);
    if (isFirstWin) tally.wins++;
    events.emit("played", account);
  });

  return {
    today,
    /** When the running day ends. */
    end: () => dayOf(clock.now()) + DAY,
  };
}
