/** True when `name` is `target`, where "*" in the target stands for anything and ":word" for one path segment. */
export function matches(target, name) {
  const pattern = target
    .replace(/[.+?^${}()|[\]\\]/g, "\\$&")
    .replace(/\/:\w+/g, "/[^/]+")
    .replaceAll("*", ".*");
  return new RegExp(`^${pattern}$`).test(name);
}

const EFFECTS = [
  ...["delay", "silence", "drop", "refuse", "status", "body", "edit", "malformed", "slow", "cut", "headers", "times"],
];

/** The faults that a test has set on routes, events and game requests. The README lists their effects. */
export class Faults {
  #entries = [];
  #clock;

  constructor(clock) {
    this.#clock = clock;
  }

  /** Returns a function that lifts the fault. */
  add(target, effect) {
    const unknown = Object.keys(effect).find((key) => !EFFECTS.includes(key));
    if (unknown) throw new Error(`No fault is called "${unknown}"; there are ${EFFECTS.join(", ")}`);
    const entry = { target, effect, left: effect.times ?? Infinity };
    this.#entries.push(entry);
    return () => void (entry.left = 0);
  }

  clear() {
    this.#entries = [];
  }

  /** Uses up and gives the newest fault set on one of `names`; an empty one when there is none. */
  take(...names) {
    const entry = this.#entries.findLast(({ target, left }) => left > 0 && names.some((name) => matches(target, name)));
    if (!entry) return {};
    entry.left--;
    return entry.effect;
  }

  /** Lets an exchange go on as `fault` allows: now, later, never, or by calling `drop` in its place. */
  admit(fault, { proceed, drop }) {
    if (fault.silence) return;
    const next = fault.drop ? drop : proceed;
    if (fault.delay) this.#clock.after(fault.delay, next);
    else next();
  }
}

/**
 * The message of the no that `fault` gives in place of an answer: its `refuse`, or an empty one for a `status` without
 * a `body`; none when the exchange is served.
 */
export function refusalOf(fault) {
  if ("refuse" in fault) return fault.refuse;
  if ("status" in fault && !("body" in fault)) return "";
  return undefined;
}

/** Applies the `edit` and `malformed` effects to an answer. An edit changes its copy in place. */
export function tamper(answer, { edit, malformed }) {
  if (edit && answer !== undefined) {
    answer = structuredClone(answer);
    edit(answer);
  }
  if (!malformed) return answer;
  const text = typeof answer === "string" ? answer : JSON.stringify(answer ?? {});
  return text.slice(0, Math.ceil(text.length / 2));
}
