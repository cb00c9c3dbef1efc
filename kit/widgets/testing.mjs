// What the scenarios of games on these widgets check alike.
import assert from "node:assert/strict";
import { LANDSCAPE, ODD_WINDOWS } from "../../tests/support/Client.mjs";

/**
 * In each window at least as wide as it is tall, the backdrop `selector` of an `EdgeScenery` shows its pictures where
 * the window is as wide as the backdrop, and its bare sprite where a narrower one would cut them. Ends on the usual
 * landscape window. `full` and `bare` name a backdrop's two sprites, for one that is not the picture "backdrop".
 */
export async function checkEdgeScenery(
  game,
  { selector = "Background", full = "backdrop", bare = "bare-backdrop" } = {},
) {
  for (const [width, height] of [LANDSCAPE, ...Object.values(ODD_WINDOWS)].filter(([w, h]) => w >= h)) {
    await game.resize(width, height);
    await game.step(1.6);
    const wide = width / height >= 16 / 9 - 0.01;
    assert.equal((await game.node(selector)).sprite, wide ? full : bare, `${width}x${height}`);
  }
  await game.resize(...LANDSCAPE);
  await game.step(1.6);
}
