import { createHash } from "node:crypto";

/** Repeatable chance: `random()` lies in 0..1, `random(a, b)` in a..b, and `random.pick(list)` is an item. */
export function seeded(...seed) {
  let state = createHash("sha256").update(JSON.stringify(seed)).digest().readUInt32LE(0) || 1;
  const random = (low = 0, high = 1) => {
    state ^= state << 13;
    state ^= state >>> 17;
    state ^= state << 5;
    return low + ((state >>> 0) / 2 ** 32) * (high - low);
  };
  random.pick = (list) => list[Math.floor(random() * list.length)];
  return random;
}
