import { money } from "../money.mjs";

export const BOT_NAMES = `Marianne Rohan Lucky88 Priyanka Tobias Esmeralda Kenji Amara NightOwl Valentina Dmitri Saanvi
  Oluwaseun Fiona AceHigh Mateo Ingrid Farhan Celeste Bruno Yasmin Leopold Noor Santiago`.split(/\s+/);

/** A scripted player. Its purse is filled up when it runs dry. */
export class Bot {
  totalWins = 0;

  constructor(username, balance) {
    this.username = username;
    this.userId = `bot-${username}`;
    this.balance = balance;
  }

  /** Takes the amount, and gives what `refund` and `pay` it back. */
  stake(amount) {
    if (this.balance < amount) this.balance += amount * 50;
    this.pay(-amount);
    return this;
  }

  refund(amount) {
    this.pay(amount);
  }

  pay(amount) {
    this.balance = money(this.balance + amount);
  }

  remember() {}
}

const KEPT_HISTORY = 200;

/** A real player. It outlives its sessions, so that bets stand when a player leaves and comes back. */
export class Guest {
  totalWins = 0;
  session;
  room;
  /** The bets of the last round played in the present room, for a repeat. */
  lastBets = [];
  #hasBets;

  constructor(session, hasBets) {
    this.session = session;
    this.username = session.username;
    this.userId = String(session.account.id);
    this.#hasBets = hasBets;
  }

  get balance() {
    return this.session.balance;
  }

  /** Bets that stand in several rooms are one round in the books, so that each can still be taken back. */
  stake(amount) {
    if (this.#hasBets(this)) this.session.raise(amount);
    else this.session.stake(amount);
    return this.session;
  }

  remember(row) {
    const { saved } = this.session;
    saved.history = [row, ...(saved.history ?? [])].slice(0, KEPT_HISTORY);
  }
}
