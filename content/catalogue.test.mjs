import assert from "node:assert/strict";
import path from "node:path";
import { test } from "node:test";
import { gameFolders, playableGames, root } from "../tools/lib/repository.mjs";

test("no two tiles of the lobby show the same figure in front of the same companion", async () => {
  const folders = gameFolders();
  const shownBy = new Map();
  const alike = [];
  for (const code of playableGames()) {
    const { default: game } = await import(path.join(root, folders.get(code), "art.mjs"));
    // The hero stands in the middle of the tile and the first of its cast beside it: together they make its face.
    const face = `${game.hero} with ${game.cast?.[0]}`;
    if (shownBy.has(face)) alike.push(`${shownBy.get(face)} and ${game.title}: ${face}`);
    else shownBy.set(face, game.title);
  }
  assert.deepEqual(alike, []);
});
