/**
 * The server's only source of time. `after` and `every` return a function that cancels the call.
 * Both clocks report a failing callback to `onError` and carry on.
 */

export const SECOND = 1000;
export const MINUTE = 60 * SECOND;
export const HOUR = 60 * MINUTE;
export const DAY = 24 * HOUR;

export const iso = (time) => new Date(time).toISOString();

function guarded(callback, onError) {
  try {
    callback();
  } catch (error) {
    onError(error);
  }
}

export class RealClock {
  #timers = new Set();
  #onError;

  constructor(onError) {
    this.#onError = onError;
  }

  now() {
    return Date.now();
  }

  after(ms, callback) {
    const timer = setTimeout(() => {
      this.#timers.delete(timer);
      guarded(callback, this.#onError);
    }, ms);
    return this.#keep(timer);
  }

  every(ms, callback) {
    return this.#keep(setInterval(() => guarded(callback, this.#onError), ms));
  }

  stop() {
    this.#timers.forEach(clearTimeout);
    this.#timers.clear();
  }

  #keep(timer) {
    this.#timers.add(timer);
    return () => {
      clearTimeout(timer);
      this.#timers.delete(timer);
    };
  }
}

/** Moves only in `advance`. Calls that are due at the same moment run in the order in which they were made. */
export class SteppedClock {
  #now;
  #timers = new Set();
  #onError;

  constructor(startTime, onError) {
    this.#now = startTime;
    this.#onError = onError;
  }

  now() {
    return Math.floor(this.#now);
  }

  after(ms, callback) {
    return this.#keep({ due: this.#now + Math.max(0, ms), callback });
  }

  every(ms, callback) {
    const period = Math.max(1, ms);
    return this.#keep({ due: this.#now + period, period, callback });
  }

  /** The time, on the scale of `now()`, of the next call; Infinity when none is waiting. */
  nextDue() {
    return this.#earliest()?.due ?? Infinity;
  }

  advance(ms) {
    const target = this.#now + ms;
    for (let timer = this.#earliest(); timer && timer.due <= target; timer = this.#earliest()) {
      this.#now = timer.due;
      if (timer.period) timer.due += timer.period;
      else this.#timers.delete(timer);
      guarded(timer.callback, this.#onError);
    }
    this.#now = target;
  }

  stop() {
    this.#timers.clear();
  }

  #earliest() {
    let earliest;
    for (const timer of this.#timers) {
      if (!earliest || timer.due < earliest.due) earliest = timer;
    }
    return earliest;
  }

  #keep(timer) {
    this.#timers.add(timer);
    return () => void this.#timers.delete(timer);
  }
}
