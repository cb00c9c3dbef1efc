// How the heights of a turning strip, read one frame apart, fit an endless loop of passes along a named curve.
import assert from "node:assert/strict";
import { FRAME } from "./Client.mjs";

export const CURVES = {
  linear: (t) => t,
  "out-quad": (t) => 1 - (1 - t) ** 2,
  "in-out-sine": (t) => (1 - Math.cos(Math.PI * t)) / 2,
};

/**
 * How far heights read one frame apart lie from passes of `seconds` along `curve`, in shares of the pass's length:
 * the best over every phase of the first read, each with the top and the length that fit it best.
 */
export function misfit(ys, curve, seconds) {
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

/**
 * Fails unless the heights fit passes of `seconds` along the curve named `name`, and fit every other curve of
 * `curves` that is not the same one clearly worse.
 */
export function checkLoopCurve(ys, name, seconds, curves = CURVES) {
  const fits = Object.fromEntries(Object.entries(curves).map(([other, of]) => [other, misfit(ys, of, seconds)]));
  const shown = `${JSON.stringify(fits, (_, value) => (typeof value === "number" ? +value.toFixed(4) : value))}`;
  assert.ok(fits[name] < 0.005, `not ${name} over ${seconds} s: ${shown}; ${ys.map(Math.round).join()}`);
  for (const [other, fit] of Object.entries(fits))
    if (curves[other] !== curves[name]) assert.ok(fit > 0.02, `as near ${other} as ${name}: ${shown}`);
}
