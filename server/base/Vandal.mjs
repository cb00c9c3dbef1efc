import { Random } from "../rules/Random.mjs";

const MARKUP = ["<size=900><b>", "</color></b></i>", "<sprite=9999>", "<link=x>{0}{9}%s%n", "<color=#zz><", "\u202e\0"];
const HUGE_NUMBERS = [1e308, -1e308, 2 ** 31, 2 ** 53, 1e15];
const STRAY_INDICES = [-1, -100, 99, 1000, 65536];

const isIndex = (value) => Number.isInteger(value) || (typeof value === "string" && /^\d+$/.test(value));
const isFilledList = (value) => Array.isArray(value) && value.length > 0;

function ofAnotherType(value, random) {
  const others = [7, "text", true, [], {}, [[1]]];
  const typeOf = (candidate) => (Array.isArray(candidate) ? "list" : typeof candidate);
  return random.pick(others.filter((other) => typeOf(other) !== typeOf(value)));
}

/** Damage to one value of a message: which values it suits, and what takes their place. */
const VALUE_DAMAGE = {
  "key dropped": { suits: (value, owner) => !Array.isArray(owner), spoil: () => undefined },
  null: { suits: (value) => value !== null, spoil: () => null },
  "wrong type": { suits: () => true, spoil: ofAnotherType },
  "empty list": { suits: isFilledList, spoil: () => [] },
  "short list": { suits: isFilledList, spoil: (list, random) => list.slice(0, random.int(1, list.length) - 1 || -1) },
  "index out of range": {
    suits: isIndex,
    spoil: (index, random) => (typeof index === "string" ? String : Number)(random.pick(STRAY_INDICES)),
  },
  "huge number": { suits: (value) => typeof value === "number", spoil: (value, random) => random.pick(HUGE_NUMBERS) },
  markup: { suits: (value) => typeof value === "string", spoil: (text, random) => random.pick(MARKUP) + text },
};

/** Damage to the delivery of a sound message. */
const DELIVERY_DAMAGE = {
  repeated(message, { write }) {
    write(message);
    write(message);
  },
  unasked(message, { write, later }, random) {
    write(message);
    later(random.int(200, 8000), () => write(message));
  },
  "cut off"(message, { write, drop }, random) {
    const text = JSON.stringify(message);
    write(text.slice(0, random.int(1, text.length - 1)));
    drop();
  },
};

export const DAMAGE_KINDS = [...Object.keys(VALUE_DAMAGE), ...Object.keys(DELIVERY_DAMAGE)];

/** Every value inside `owner`, at any depth. */
function* placesIn(owner, prefix = "") {
  for (const [key, value] of Object.entries(owner)) {
    yield { owner, key, value, path: prefix + key };
    if (typeof value === "object" && value !== null) yield* placesIn(value, `${prefix}${key}.`);
  }
}

/** Damage that needs a wire which can carry a message more than once; an acknowledgement cannot. */
const AGAIN = ["repeated", "unasked"];

/** Damages messages on their way out, the same way for the same seed. */
export class Vandal {
  /**
   * One `{event, kind, path}` for each message damaged; `kind` and `path` join the spoils of a message hit twice, and
   * `again` marks one that `again` sent.
   */
  done = [];
  /** How many messages of each event went past, damaged or not. */
  seen = new Map();
  #random;
  #options;
  /** The latest message of each event that was not an answer, and its wire. */
  #latest = new Map();

  /**
   * `rate` is the share of messages hit, `kinds` the damage to choose from, `spare` the events left alone, `only` (if
   * given) the events that may be hit, and `hits` the most spoils that one message takes.
   */
  constructor(seed, { rate = 0.5, kinds = DAMAGE_KINDS, spare = [], only, hits = 1 } = {}) {
    this.#random = new Random(`damage ${seed}`);
    this.#options = { rate, kinds, spare, only, hits };
  }

  /**
   * `wire` has `write`, `drop` and `later`; with `once` it carries one message only, as an acknowledgement does, and
   * `isOpen` tells whether it still reaches anybody.
   */
  deliver(event, message, wire, again = false) {
    const { rate, kinds, spare, only, hits } = this.#options;
    this.seen.set(event, (this.seen.get(event) ?? 0) + 1);
    if (!wire.once) this.#latest.set(event, { message, wire });
    const isSpared = spare.includes(event) || (only && !only.includes(event));
    if (message === undefined || isSpared || !this.#random.chance(rate)) return wire.write(message);

    // A holder lets a text or a number be spoiled as a whole, as the values of a record are.
    const holder = { message: JSON.parse(JSON.stringify(message)) };
    const spoils = [];
    const wanted = hits > 1 ? this.#random.int(1, hits) : 1;
    for (const kind of this.#random.shuffle(kinds.filter((kind) => !(wire.once && AGAIN.includes(kind))))) {
      if (kind in DELIVERY_DAMAGE) {
        if (spoils.length) continue;
        this.done.push({ event, kind, ...(again && { again }) });
        return DELIVERY_DAMAGE[kind](holder.message, wire, this.#random);
      }
      const path = this.#spoil(holder, VALUE_DAMAGE[kind]);
      if (path !== undefined) spoils.push({ kind, path: path.replace(/^message\.?/, "") });
      if (spoils.length === wanted) break;
    }
    if (spoils.length === 0) return wire.write(message);
    const joined = (key) => spoils.map((spoil) => spoil[key]).join(" + ");
    this.done.push({ event, kind: joined("kind"), path: joined("path"), ...(again && { again }) });
    wire.write(holder.message);
  }

  /** Sends the latest message of each event but the answers once more, damaged as any other: a server that repeats. */
  again() {
    for (const [event, { message, wire }] of [...this.#latest])
      if (wire.isOpen?.() !== false) this.deliver(event, message, wire, true);
  }

  #spoil(holder, { suits, spoil }) {
    const places = [...placesIn(holder)].filter(({ value, owner }) => suits(value, owner));
    if (places.length === 0) return undefined;
    // A field is chosen first and then one of its places, or the cells of a grid would draw nearly all the damage.
    const fieldOf = ({ path }) => path.replace(/\b\d+\b/g, "#");
    const field = this.#random.pick([...new Set(places.map(fieldOf))]);
    const { owner, key, value, path } = this.#random.pick(places.filter((place) => fieldOf(place) === field));
    owner[key] = spoil(value, this.#random);
    return path;
  }
}
