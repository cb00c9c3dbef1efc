import { prepend } from "../base/Store.mjs";
import { money } from "../rules/money.mjs";

/** Books play: each stay in a game is a visit, and each of its rounds a line. Both lists are newest first. */
export function ledger(world) {
  const visits = (account) => (account.visits ??= []);
  const rounds = (account) => (account.rounds ??= []);
  return { visits, rounds, visit: (account, code) => new Visit(world, account, code) };
}

/** Moves the money of one game session. It enters the books with its first round. */
class Visit {
  #world;
  #account;
  #code;
  #line;
  #round;

  constructor(world, account, code) {
    this.#world = world;
    this.#account = account;
    this.#code = code;
  }

  stake(amount) {
    const before = this.#world.wallet.total(this.#account);
    this.#world.wallet.take(this.#account, amount);
    this.#openRound(before);
    return this.#book("staked", "bet", amount, { isNewRound: true });
  }

  raise(amount) {
    if (!this.#round) return this.stake(amount);
    this.#world.wallet.take(this.#account, amount);
    return this.#book("staked", "bet", amount);
  }

  refund(amount) {
    if (!(money(amount) <= this.#round?.bet)) throw new Error(`A refund of ${amount} is more than was staked`);
    this.#world.wallet.give(this.#account, amount);
    return -this.#book("staked", "bet", -amount);
  }

  pay(amount) {
    if (amount === 0) return 0;
    if (!this.#round) this.stake(0);
    this.#world.wallet.give(this.#account, amount);
    return this.#book("won", "win", amount, { isFirstWin: this.#round.win === 0 });
  }

  #openRound(before) {
    const { store, ledger, catalogue } = this.#world;
    const entry = (gameName) => ({ id: store.nextNumber(), gameName, before });
    this.#line ??= prepend(ledger.visits(this.#account), { ...entry(catalogue.titleOf(this.#code)), rounds: 0 });
    this.#line.rounds++;
    this.#round = prepend(ledger.rounds(this.#account), { ...entry(this.#line.gameName), bet: 0, win: 0 });
  }

  #book(event, column, unrounded, details) {
    const amount = money(unrounded);
    this.#round[column] = money(this.#round[column] + amount);
    this.#round.after = this.#world.wallet.total(this.#account);
    this.#line.after = this.#round.after;
    this.#world.events.emit(event, { account: this.#account, game: this.#code, amount, ...details });
    return amount;
  }
}
