import assert from "node:assert/strict";

/** The pools that start threads and keep connections on demand may still fill up after the first visits. */
const ALLOWED = { threads: 2, descriptors: 4, textures: 2 };

/**
 * Compares two of a client's statistics, taken in the same place, and puts the counts of both into the report as
 * `[early, late]`. Gives the growth of its memory.
 */
export function checkGrowth(early, late, report = {}) {
  for (const [name, allowed] of Object.entries(ALLOWED)) {
    report[name] = [early[name], late[name]];
    assert.ok(late[name] <= early[name] + allowed, `${name} grew from ${early[name]} to ${late[name]}`);
  }
  return late.rssMb / early.rssMb;
}
