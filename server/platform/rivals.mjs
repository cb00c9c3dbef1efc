import { DAY } from "../base/clock.mjs";
import { cents } from "../rules/money.mjs";
import { Random } from "../rules/Random.mjs";

const FIRST_WORDS = ["Lucky", "Neon", "Velvet", "Golden", "Cosmic", "Royal", "Silver", "Midnight"];
const SECOND_WORDS = ["Fox", "Ace", "Otter", "Nova", "Tiger"];

export const RIVAL_NAMES = SECOND_WORDS.flatMap((second) => FIRST_WORDS.map((first) => first + second));

/** The made-up players who fill the boards and feed the jackpots. Their play is a function of seed and time. */
export function rivals({ clock, accounts, days, store, options }) {
  // Kept with the accounts, or a restart would rewrite the boards and the past winners.
  const seed = (store.state.rivalsSeed ??= options.seed);

  function rivalsOn(day) {
    const random = new Random(`${seed} rivals ${day}`);
    const elapsed = Math.min(1, (clock.now() - day) / DAY);
    return random.shuffle(RIVAL_NAMES).map((username, index) => {
      // Each has a pace of its own, so places change during the day.
      const progress = 0.05 + 0.95 * elapsed ** random.between(0.6, 1.6);
      const staked = cents(random.between(8000, 12_000) * 0.87 ** index * progress);
      const won = cents(staked * random.between(0.7, 1.2));
      return { id: `rival-${username}`, username, staked, won, rounds: Math.ceil(staked / random.between(2, 8)) };
    });
  }

  const playerEntry = (account, { staked, won, rounds }) => {
    return { id: account.id, username: account.username, staked, won, rounds };
  };

  return {
    /** Everybody who has played today, real or not. */
    today() {
      const real = accounts.all.map((account) => playerEntry(account, days.today(account)));
      return [...rivalsOn(days.end() - DAY), ...real.filter(({ rounds }) => rounds > 0)];
    },

    /** The field that an account met on a finished day. */
    against: (account, tally) => [...rivalsOn(tally.day), playerEntry(account, tally)],
    on: rivalsOn,
  };
}
