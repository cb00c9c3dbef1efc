// A turning strip passes its loop over and over, each pass from the top to the bottom in the same time along the
// game's own curve: the flash of the template unless the game names another. The flash, with its default legs, runs
// straight through a pass, as the linear curve does.
import { assert, test } from "../../tests/support/game.mjs";
import { FRAME } from "../../tests/support/Client.mjs";
import { open } from "../../kit/slot_manager/scenarios.mjs";

const straight = (t) => t;
const curves = { flash: straight, linear: straight, "out-quad": (t) => 1 - (1 - t) ** 2 };

/**
 * How far heights read one frame apart lie from passes of `seconds` along `curve`, in shares of the pass's length:
 * the best over every phase of the first read, each with the top and the length that fit it best.
 */
function misfit(ys, curve, seconds) {
  let best = Infinity;
  for (let step = 0; step < 400; step++) {
    const xs = ys.map((_, frame) => curve((((step / 400) * seconds + frame * FRAME) % seconds) / seconds));
    const mean = (values) => values.reduce((sum, value) => sum + value, 0) / values.length;
    const [mx, my] = [mean(xs), mean(ys)];
    const sxx = xs.reduce((sum, x) => sum + (x - mx) ** 2, 0);
    const slope = xs.reduce((sum, x, k) => sum + (x - mx) * (ys[k] - my), 0) / sxx;
    const error = Math.sqrt(mean(ys.map((y, k) => (y - my - slope * (xs[k] - mx)) ** 2)));
    best = Math.min(best, error / Math.abs(slope));
  }
  return best;
}

// [code, the curve of its main reels' loop, the seconds of one pass, whether its reels turn before the answer]
for (const [code, curve, seconds, beforeAnswer = true] of [
  ["SL_QERN", "flash", 0.27],
  ["SL_FUVI", "flash", 0.27],
  ["SL_BUVI", "flash", 0.27],
  ["SL_KOJY", "flash", 0.27],
  ["SL_WERN", "flash", 0.27],
  ["SL_ZEXA", "flash", 0.3],
  // Its reels set off once the answer is in, and turn on for a second after the last one has started.
  ["SL_DAKU", "linear", 0.3, false],
  ["SL_QEJU", "out-quad", 0.2],
]) {
  test(`${code}: a turning strip passes its loop every ${seconds} s, ${curve}`, async (t) => {
    const game = await open(t, code);
    if (beforeAnswer) game.server.fault("request", { delay: 3000, times: 1 });
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(beforeAnswer ? 0.8 : 0.15);
    const ys = [];
    for (let frame = 0; frame < 72; frame++, await game.frames(1)) ys.push((await game.node("Reels/Reel0")).position.y);
    const fits = Object.fromEntries(Object.entries(curves).map(([name, of]) => [name, misfit(ys, of, seconds)]));
    const shown = `${JSON.stringify(fits, (_, value) => (typeof value === "number" ? +value.toFixed(4) : value))}`;
    assert.ok(fits[curve] < 0.005, `not ${curve} over ${seconds} s: ${shown}; ${ys.map(Math.round).join()}`);
    for (const [name, fit] of Object.entries(fits))
      if (curves[name] !== curves[curve]) assert.ok(fit > 0.02, `as near ${name} as ${curve}: ${shown}`);
    await game.rest();
  });
}
