// What the scenarios of the live rooms check alike.
import assert from "node:assert/strict";

/**
 * The design of `reference` [width, height] is never rearranged and follows the window by the scaler's match alone: in
 * each window of `windows` the node `selector`, which keeps its own size, is drawn at the window's width over the
 * reference width where that is no greater than its height over the reference height, and at the height's ratio
 * otherwise. A window of the reference's own size draws it at 1.
 */
export async function checkFitsByMatch(game, selector, reference, windows) {
  const [referenceWidth, referenceHeight] = reference;
  const height = async () => (await game.node(selector)).box.height;
  await game.resize(referenceWidth, referenceHeight);
  await game.step(1);
  const designHeight = await height();
  const seen = [];
  const wanted = [];
  for (const [width, windowHeight] of windows) {
    await game.resize(width, windowHeight);
    await game.step(1);
    const byWidth = width / referenceWidth;
    const byHeight = windowHeight / referenceHeight;
    seen.push(`${width}x${windowHeight}: ${((await height()) / designHeight).toFixed(3)}`);
    wanted.push(`${width}x${windowHeight}: ${(byWidth <= byHeight ? byWidth : byHeight).toFixed(3)}`);
  }
  assert.deepEqual(seen, wanted);
}
