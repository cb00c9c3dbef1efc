import { dropLink } from "./Channel.mjs";
import { Vandal } from "./Vandal.mjs";

/** Damages what the platform sends: REST answers, acknowledgements and pushed events. */
export class PlatformVandal {
  #clock;
  #answers;
  #events;
  /** The latest push of each name, to be sent again. */
  #pushed = new Map();

  constructor(clock, seed, options) {
    this.#clock = clock;
    this.#answers = new Vandal(`${seed} answers`, options);
    this.#events = new Vandal(seed, options);
  }

  get done() {
    return [...this.#answers.done, ...this.#events.done];
  }

  /** The names of the answers and events that went past, damaged or not. */
  get seen() {
    return [...this.#answers.seen.keys(), ...this.#events.seen.keys()];
  }

  answer(name, sound) {
    let damaged;
    this.#answers.deliver(name, sound, { write: (message) => (damaged = message), drop() {}, once: true });
    return damaged;
  }

  push(channel, account, event, message) {
    this.#pushed.set(event, () => this.push(channel, account, event, message));
    for (const socket of channel.sockets(account)) {
      this.#events.deliver(event, message, {
        write: (payload) => socket.emit(event, payload),
        later: (ms, call) => this.#clock.after(ms, call),
        drop: () => dropLink(socket),
      });
    }
  }

  /** Sends every event seen so far once more, so that it meets whatever panel is open now. */
  pushAgain() {
    for (const push of [...this.#pushed.values()]) push();
  }
}
