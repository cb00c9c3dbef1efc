// What the lobby's scenarios share.
import assert from "node:assert/strict";
import { signIn } from "../../../tests/support/player.mjs";
import { arrangeGames } from "./sampleGames.mjs";

/** A client that rests in a lobby of these games; see `arrangeGames`. The options are those of `signIn`. */
export async function lobbyOf(t, games = [{}], options = {}) {
  const server = options.server ?? (await t.startServer());
  await arrangeGames(server, games);
  return signIn(t, { ...options, server });
}

export function near(actual, expected, tolerance = 0.06) {
  assert.ok(Math.abs(actual - expected) <= tolerance, `${actual} is not ${expected} ± ${tolerance}`);
}

/** The slugs of the tiles in view, in the order of the tree. */
export async function slugsInView(client, inside = "Games") {
  const walk = (node) => {
    if (!node.name.startsWith("Tile_")) return node.children.flatMap(walk);
    return node.visible ? [node.name.slice("Tile_".length)] : [];
  };
  return (await client.tree(inside)).flatMap(walk);
}
