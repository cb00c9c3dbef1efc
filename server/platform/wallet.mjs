import { DAY } from "../base/clock.mjs";
import { Refusal } from "../base/Refusal.mjs";
import { prepend } from "../base/Store.mjs";
import { money, sum } from "../rules/money.mjs";

export const BONUS_EXPIRY_DAYS = 30;
const STARTING_BALANCE = 1000;

function checked(amount) {
  if (!Number.isFinite(amount) || amount < 0) throw new Error(`${amount} is not an amount of money`);
  return money(amount);
}

/** One play-money wallet for the lobby and all games: cash, and bonuses that are staked first and can expire. */
export function wallet({ clock, store, events }) {
  const liveBonuses = (account) => account.bonuses.filter((bonus) => bonus.left > 0 && bonus.expiresAt > clock.now());

  const service = {
    bonus: (account) => sum(liveBonuses(account), (bonus) => bonus.left),
    total: (account) => money(account.cash + service.bonus(account)),

    set(account, amount) {
      for (const bonus of account.bonuses) bonus.left = 0;
      account.cash = checked(amount);
    },

    /** Takes a stake, oldest bonus first. */
    take(account, amount) {
      let owed = checked(amount);
      if (owed > service.total(account)) throw new Refusal("Insufficient balance");
      for (const bonus of liveBonuses(account).reverse()) {
        const share = Math.min(bonus.left, owed);
        bonus.left = money(bonus.left - share);
        owed = money(owed - share);
      }
      account.cash = money(account.cash - owed);
    },

    /** Pays a win. The game's own answer tells the client. */
    give(account, amount) {
      account.cash = money(account.cash + checked(amount));
    },

    /** Cash from the platform: it shows among the transactions, and the player's clients are told. */
    credit(account, type, amount, multiplier = null) {
      service.give(account, amount);
      const entry = prepend(account.transactions, { id: store.nextId(), type, amount, multiplier, at: clock.now() });
      events.emit("credited", account);
      return entry;
    },

    /** Bonus money from the platform: it shows in the bonus report, and the player's clients are told. */
    award(account, type, amount) {
      const at = clock.now();
      const expiresAt = at + BONUS_EXPIRY_DAYS * DAY;
      prepend(account.bonuses, { id: store.nextId(), type, amount, left: checked(amount), at, expiresAt });
      events.emit("credited", account);
    },
  };

  events.on("accountCreated", (account) => {
    service.credit(account, "deposit", account.startingBalance ?? STARTING_BALANCE);
  });
  return service;
}
