// A feature's strip behind its own window turns as the main reels do: pass after pass from one height to another in
// the same time along the game's own curve, until the answer is in; then it lands from its landing height on its rest
// along a curve of its own, in a time of its own, and stays there.
import { assert, test } from "../../tests/support/game.mjs";
import { CURVES, checkLoopCurve } from "../../tests/support/loopFit.mjs";
import { FRAME } from "../../tests/support/Client.mjs";
import { open, spin } from "../../kit/slot_manager/scenarios.mjs";

// The flash, with its default legs, is the linear curve itself.
const passes = { flash: CURVES.linear, linear: CURVES.linear, "out-quad": CURVES["out-quad"] };
const landings = {
  linear: CURVES.linear,
  "out-sine": (t) => Math.sin((Math.PI * t) / 2),
  "out-quad": CURVES["out-quad"],
  // With its default swing: an amplitude of 1 and a period of 0.3.
  "out-elastic": (t) => (t >= 1 ? 1 : 1 - 2 ** (-10 * t) * Math.cos((2 * Math.PI * t) / 0.3)),
};

/**
 * How far the heights from `start` on lie from a landing from `from` to `to` in `seconds` along `curve`, in shares of
 * its length: the best over every phase within the first frame. The heights after it must stand at `to`.
 */
function landingMisfit(ys, start, { from, to, seconds, curve }) {
  const frames = Math.ceil(seconds / FRAME) + 1;
  if (start + frames > ys.length) return Infinity;
  let best = Infinity;
  for (let step = 0; step < 40; step++) {
    let worst = 0;
    for (let frame = 0; frame < frames; frame++) {
      const t = Math.min(1, ((step / 40 + frame) * FRAME) / seconds);
      worst = Math.max(worst, Math.abs(ys[start + frame] - (from + (to - from) * curve(t))));
    }
    best = Math.min(best, worst / Math.abs(to - from));
  }
  return ys.slice(start + frames).every((y) => Math.abs(y - to) < 0.01) ? best : Infinity;
}

/** Fails unless the heights end on a landing along the curve named `name`, which fits clearly better than the others. */
function checkLanding(ys, name, landing) {
  const fits = Object.fromEntries(
    Object.entries(landings).map(([other, curve]) => [
      other,
      Math.min(...ys.map((_, start) => landingMisfit(ys, start, { ...landing, curve }))),
    ]),
  );
  const shown = JSON.stringify(fits, (_, value) => (typeof value === "number" ? +value.toFixed(4) : value));
  assert.ok(fits[name] < 0.005, `no landing ${name} over ${landing.seconds} s: ${shown}; ${ys.map(Math.round).join()}`);
  for (const [other, fit] of Object.entries(fits))
    if (other !== name) assert.ok(fit > 0.02, `as near ${other}: ${shown}`);
}

/** Spins into the game's feature and waits until the strip turns, with the feature's next answer held back. */
const turning = {
  async SL_ZEXA(game) {
    await spin(game, "hold and win");
    await game.untilVisible("WolfImage", { within: 20 });
    game.server.fault("request", { delay: 2500, times: 1 });
  },
  async SL_QEJU(game, colour) {
    await spin(game, `${colour.toLowerCase()} bonus`);
    await game.untilVisible(`${colour}SpinPanel/${colour}SpinStartButton`, { within: 20 });
    await game.step(0.8);
    game.server.fault("request", { delay: 2500, times: 1 });
    await game.tap(`${colour}SpinPanel/${colour}SpinStartButton`);
  },
};

const columns = { pass: ["out-quad", 0.2, 0, -1220], landing: ["out-elastic", 0.5, -329, -250], lead: 0.4 };
// [code, the feature, its strip, {the pass: curve, seconds, from, to; the landing: curve, seconds, from, rest; the
// seconds from the strip's showing to its turning, where it shows only to turn}]
for (const [code, colour, strip, { pass, landing, lead }] of [
  ["SL_ZEXA", null, "Window00/Strip", { pass: ["flash", 0.8, 400, 0], landing: ["out-sine", 0.5, 700, 400] }],
  ["SL_QEJU", "Green", "GreenSpinSlotPanel/Column0/Strip", columns],
  ["SL_QEJU", "Blue", "BlueSpinSlotPanel/Column0/Strip", columns],
  ["SL_QEJU", "Red", "RedTopSpinSlotPanel/Column0/Strip", columns],
  ["SL_QEJU", "Red", "RedBottomSpinSlotPanel/Column0/Strip", columns],
]) {
  const [curve, seconds, from, to] = pass;
  const [landsAlong, landsIn, landsFrom, rest] = landing;
  const turns = lead === undefined ? "" : `, turns ${lead} s after it shows`;
  const named = `${strip.split("/")[0]} passes ${from} to ${to} every ${seconds} s ${curve}${turns}`;
  test(`${code}: ${named}, lands from ${landsFrom} in ${landsIn} s ${landsAlong}`, async (t) => {
    const game = await open(t, code);
    await turning[code](game, colour);
    const height = async () => (await game.node(strip)).position.y;
    if (lead !== undefined) await game.until(async () => (await game.node(strip)).active, { within: 15, every: 0 });
    const waited = await game.timeUntil(async () => (await height()) !== rest, { within: 15 });
    if (lead !== undefined) assert.ok(Math.abs(waited - lead) < 1.5 * FRAME, `turns ${waited} s after it shows`);
    await game.frames(2);
    const ys = [];
    for (let frame = 0; frame < 72; frame++, await game.frames(1)) ys.push(await height());
    checkLoopCurve(ys, curve, seconds, passes);
    const reach = Math.abs(to - from);
    assert.ok(
      ys.every((y) => (y - from) * (y - to) <= 0.01),
      `within ${from} and ${to}: ${ys.map(Math.round)}`,
    );
    assert.ok(Math.max(...ys.map((y) => Math.abs(y - from))) > reach * 0.97, `as far as ${to}: ${ys.map(Math.round)}`);
    // Once the answer is in it lands, and stays at rest.
    const landed = [];
    for (let still = 0; still < 30 && landed.length < 600; await game.frames(1)) {
      landed.push(await height());
      still = landed.at(-1) === rest ? still + 1 : 0;
    }
    checkLanding(landed, landsAlong, { from: landsFrom, to: rest, seconds: landsIn });
    await game.rest();
  });
}
