import { iso, SECOND } from "../../base/clock.mjs";
import { Refusal } from "../../base/Refusal.mjs";
import { money, sum } from "../money.mjs";
import { Bot } from "./players.mjs";

const BOARD_LENGTH = 5;
const PAST_ROUNDS = 14;
const MOST_STEPS = 10_000;

const amountOf = (bet) => bet.amount;

/** One shared table: its players, the bets of the round, and the clock that runs the game's round. */
export class Room {
  guests = new Set();
  bots = [];
  botsPlay = true;
  /** As they go over the wire: `{betId, username, betType, betOption, amount}`. */
  bets = [];
  /** The `stat` of each past round, oldest first. */
  stats;
  roundId;
  /** The game's own notes on the round; they start empty. */
  state = {};
  isOpen = false;
  /** The seconds left of `takeBets` or `countDown`. */
  timeRemaining = 0;

  #host;
  /** For each bet, who placed it and the purse that it came from. */
  #origins = new WeakMap();
  #lastNumber;
  #steps;
  #cancelWait;
  #isPaused = false;
  #isWaking = false;

  constructor(game, host, level) {
    this.#host = host;
    this.game = game;
    this.level = level;
    this.random = host.random;
    this.clock = host.clock;
    this.chips = game.levels[level].chips;
    this.roomId = `${level[0].toUpperCase()}${this.random.int(10_000, 99_999)}`;
    this.#lastNumber = this.random.int(100_000, 800_000);
    this.stats = Array.from({ length: PAST_ROUNDS }, () => game.pastRound(this.random).stat);
  }

  // Who is here

  get playerCount() {
    return this.bots.length + this.guests.size;
  }

  get leaderboards() {
    const best = (key) =>
      [...this.bots, ...this.guests]
        .filter((player) => player[key] > 0)
        .sort((first, second) => second[key] - first[key])
        .slice(0, BOARD_LENGTH)
        .map(({ username, balance, totalWins }, index) => ({ username, balance, totalWins, rank: index + 1 }));
    return { richest: best("balance"), winners: best("totalWins") };
  }

  /** `stats` as it goes over the wire. */
  get statTexts() {
    const texts = this.stats.map((stat) => JSON.stringify(stat));
    return this.game.statsNewestFirst ? texts.reverse() : texts;
  }

  seatBot(name, balance) {
    this.bots.push(new Bot(name, balance));
    return this.bots.at(-1);
  }

  broadcast(event, message) {
    for (const guest of this.guests) guest.session.send(event, message);
  }

  /** What a player who joins is told. */
  describe() {
    const { roomId, level, playerCount, leaderboards, bets } = this;
    const roundState = this.game.roundState(this);
    return { roomId, level, playerCount, leaderboards, bets, stats: this.statTexts, roundState };
  }

  // The clock

  /** Starts a room that sleeps, and runs its round up to the opening of the bets. */
  wake() {
    if (this.#steps) return;
    this.#isWaking = true;
    this.#startRound();
    this.stepUntil(() => this.isOpen);
    this.#isWaking = false;
  }

  /** Takes the round's next step now. A round that ends in an empty room is its last. */
  step() {
    this.#cancelWait?.();
    const { done, value: wait } = this.#steps.next();
    if (!done) {
      if (!this.#isPaused) this.#cancelWait = this.clock.after(wait, () => this.step());
    } else if (this.guests.size > 0) {
      this.#startRound();
      this.step();
    } else {
      this.#steps = undefined;
    }
  }

  stepUntil(condition) {
    for (let steps = 0; !condition(this); steps++) {
      if (steps === MOST_STEPS || !this.#steps) throw new Error(`The round never came to ${condition}`);
      this.step();
    }
  }

  pause() {
    this.#isPaused = true;
    this.#cancelWait?.();
  }

  /** Goes on with the next step at once. */
  resume() {
    this.#isPaused = false;
    if (this.#steps) this.step();
  }

  #startRound() {
    this.roundId = `R${++this.#lastNumber}`;
    this.state = {};
    this.#steps = this.game.round(this);
  }

  // Steps of a round

  /** `deal(rig)`. An empty room leaves the forced outcomes to the one that is being watched. */
  draw(deal) {
    return this.guests.size > 0 || this.#isWaking ? this.#host.draw(deal) : deal({});
  }

  /** The rigging of the outcome that `draw` would deal next, if one is forced; it stays forced. */
  peek() {
    return this.guests.size > 0 || this.#isWaking ? this.#host.peek?.() : undefined;
  }

  /** Calls `tick(left)` once a second, from `seconds` down to 1, and ends a second after the last. */
  *countDown(seconds, tick) {
    for (this.timeRemaining = seconds; this.timeRemaining > 0; this.timeRemaining--) {
      tick(this.timeRemaining);
      yield SECOND;
    }
  }

  /** The same with the bets open and the scripted players betting. */
  *takeBets(seconds, tick) {
    this.isOpen = true;
    yield* this.countDown(seconds, (left) => {
      tick(left);
      if (this.botsPlay && left < seconds && left > 1) this.bots.forEach((bot) => this.#letPlay(bot));
    });
    this.isOpen = false;
  }

  /**
   * Pays the round and clears its bets. `winOf(bet)` is what a bet returns, its stake included; `stat` joins the room's
   * statistics and `record` each bettor's history row. Gives the payout rows, one for every player who had a bet.
   */
  settle({ winOf, stat, record }) {
    this.stats = [...this.stats, stat].slice(-this.game.statsLimit);
    const bettors = new Set(this.bets.map((bet) => this.#origins.get(bet).player));
    const payouts = [...bettors].map((player) => this.#pay(player, winOf, record));
    this.bets = [];
    return payouts;
  }

  #pay(player, winOf, record) {
    const bets = this.betsOf(player);
    const win = sum(bets, winOf);
    this.#origins.get(bets.at(-1)).purse.pay(win);
    player.totalWins = money(player.totalWins + win);
    if (player.room === this) player.lastBets = bets;
    else player.session?.syncBalance();
    player.remember({
      round_id: this.roundId,
      bet_amount: sum(bets, amountOf),
      win_amount: win,
      level: this.level,
      created_at: iso(this.clock.now()),
      bets: bets.map((bet) => ({
        bet_id: bet.betId,
        bet_type: bet.betType,
        bet_option: bet.betOption,
        bet_amount: bet.amount,
        win_amount: money(winOf(bet)),
      })),
      ...record,
    });
    return { userId: player.userId, username: player.username, win, balance: player.balance };
  }

  #letPlay(bot) {
    if (!this.random.chance(0.16)) return;
    const own = this.betsOf(bot);
    if (own.length > 0 && this.random.chance(0.08)) return this.takeBack(own.at(-1));
    const keys = [...this.game.options.keys()];
    const weights = keys.map((key) => (this.game.options.get(key).group === "main_bets" ? 5 : 1));
    const betOption = keys[this.random.weighted(weights)];
    const amount = this.chips[this.random.weighted(this.chips.map((_, index) => 0.5 ** index))];
    if (this.#isWithinLimits(bot, [{ betOption, amount }])) this.place(bot, betOption, amount);
  }

  // Bets

  betsOf(player) {
    return this.bets.filter((bet) => this.#origins.get(bet).player === player);
  }

  stakeOf(player) {
    return sum(this.betsOf(player), amountOf);
  }

  place(player, betOption, amount) {
    this.#check(player, [{ betOption, amount }]);
    const purse = player.stake(amount);
    const betType = this.game.options.get(betOption).group;
    const bet = { betId: `B${++this.#lastNumber}`, username: player.username, betType, betOption, amount };
    this.#origins.set(bet, { player, purse });
    this.bets.push(bet);
    this.broadcast("game:bet_placed", bet);
    return bet;
  }

  takeBack(bet) {
    this.#origins.get(bet).purse.refund(bet.amount);
    this.bets = this.bets.filter((other) => other !== bet);
    this.game.takenBack(this, bet);
  }

  undo(player) {
    const bet = this.#standingBets(player, "undo").at(-1);
    this.takeBack(bet);
    return bet;
  }

  cancel(player) {
    const bets = this.#standingBets(player, "cancel");
    bets.forEach((bet) => this.takeBack(bet));
    return sum(bets, amountOf);
  }

  /** Each bet keeps its id, so that an undo takes all of it back. */
  double(player) {
    const bets = this.#standingBets(player, "double");
    this.#check(player, bets);
    return bets.map((bet) => {
      const delta = bet.amount;
      this.#origins.get(bet).purse.raise(delta);
      this.broadcast("game:bet_placed", { ...bet });
      bet.amount = money(delta * 2);
      return { ...bet, oldAmount: delta, newAmount: bet.amount, delta };
    });
  }

  repeat(player) {
    if (player.lastBets.length === 0) throw new Refusal("No bets to repeat");
    this.#check(player, player.lastBets);
    return player.lastBets.map(({ betOption, amount }) => this.place(player, betOption, amount));
  }

  #standingBets(player, action) {
    const bets = this.betsOf(player);
    if (bets.length === 0) throw new Refusal(`No bets to ${action}`);
    return bets;
  }

  /** Refuses unless all of `added` can be placed. */
  #check(player, added) {
    if (player instanceof Bot) return;
    if (!this.#isWithinLimits(player, added)) throw new Refusal("Limit reached");
    if (sum(added, amountOf) > player.balance) throw new Refusal("Insufficient balance");
  }

  #isWithinLimits(player, added) {
    const all = [...this.betsOf(player), ...added];
    return added.every(({ betOption }) => {
      const most = this.game.options.get(betOption).maxBet?.(this.level) ?? this.game.levels[this.level].max;
      return sum(all, (bet) => (bet.betOption === betOption ? bet.amount : 0)) <= most;
    });
  }
}
