import { Refusal } from "../base/Refusal.mjs";

/** One player in one game, from connect to disconnect: all that a game's rules see of the server. */
export class GameSession {
  /** The game's own notes; they end with the session. */
  state;
  isEvicted = false;
  #world;
  #link;
  #visit;
  #cancels = new Set();

  constructor(world, link, socket) {
    this.#world = world;
    this.#link = link;
    this.socket = socket;
    this.account = socket.data.account;
    this.game = socket.data.game;
    this.code = this.game.code;
    this.random = this.game.random;
    this.shared = this.game.shared;
    this.clock = world.clock;
    this.state = structuredClone(this.game.rules.state ?? {});
    this.#visit = world.ledger.visit(this.account, this.code);
  }

  /** The game's notes on this player that outlive the session and the server. They must be plain JSON. */
  get saved() {
    return (this.account.games[this.code] ??= {});
  }

  get username() {
    return this.account.username;
  }

  get balance() {
    return this.#world.wallet.total(this.account);
  }

  /** The `player` member of most messages. */
  get player() {
    return { balance: this.balance };
  }

  /** The `jackpotData` member of an init message. */
  get jackpotData() {
    return { values: this.#world.jackpots.gameValues() };
  }

  /** `list[index]` for an index that came from the client. */
  choose(list, index, message = "Invalid bet") {
    if (!Number.isInteger(index) || index < 0 || index >= list.length) throw new Refusal(message);
    return list[index];
  }

  /** Starts a round, and gives `amount` back. Refuses when the player cannot cover it. A free round stakes 0. */
  stake(amount) {
    return this.#visit.stake(amount);
  }

  /** Adds to the stake of the round under way: a double, a split, another chip. */
  raise(amount) {
    return this.#visit.raise(amount);
  }

  /** Hands back some of the stake of the round under way. */
  refund(amount) {
    return this.#visit.refund(amount);
  }

  /** Credits a win of the round under way. It works after the player has left, too. */
  pay(amount) {
    return this.#visit.pay(amount);
  }

  /**
   * Gives `deal(rig)`: a round by chance, or the outcome that a test has forced. `deal` must change nothing. A forced
   * outcome that this round cannot have is kept for a later one.
   */
  draw(deal) {
    const { round, outcome } = this.#world.host.dealForced(this.game, deal);
    if (outcome?.edit) this.#link.editNextAnswer(outcome.edit);
    return round;
  }

  /** The rigging of the next forced outcome without taking it: for a step that uses only some outcomes. */
  peek() {
    return this.#world.host.peekForced(this.game);
  }

  send(event, message) {
    this.#link.send(event, message);
  }

  syncBalance() {
    this.send("balance:sync", { userId: this.account.id, gameId: this.code, balance: this.balance });
  }

  /** A delayed call that ends with the session. Returns the function that cancels it. */
  after(ms, callback) {
    const cancel = this.clock.after(ms, () => {
      this.#cancels.delete(cancel);
      callback();
    });
    this.#cancels.add(cancel);
    return cancel;
  }

  end() {
    this.#cancels.forEach((cancel) => cancel());
    this.game.rules.leave?.(this);
  }
}
