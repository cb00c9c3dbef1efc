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

test("each tile's hero is its game's own: no two tiles stand one figure in the middle, its face counting as it", async () => {
  const folders = gameFolders();
  const heroOf = new Map();
  const alike = [];
  for (const code of playableGames()) {
    const { default: game } = await import(path.join(root, folders.get(code), "art.mjs"));
    // A game's own drawing is its own; an emoji's face ("dragon-face") shows the same figure as the whole ("dragon").
    const figure = typeof game.hero === "string" ? game.hero.replace(/-face$/, "") : game.hero;
    if (heroOf.has(figure)) alike.push(`${heroOf.get(figure)} and ${game.title}: ${game.hero}`);
    else heroOf.set(figure, game.title);
  }
  assert.deepEqual(alike, []);
});

test("a tile's companions are its game's own: none stands beside more than two tiles", async () => {
  const folders = gameFolders();
  const tilesOf = new Map();
  for (const code of playableGames()) {
    const { default: game } = await import(path.join(root, folders.get(code), "art.mjs"));
    // The first two of the cast stand beside the hero.
    for (const companion of game.cast?.slice(0, 2) ?? [])
      tilesOf.set(companion, [...(tilesOf.get(companion) ?? []), game.title]);
  }
  const common = [...tilesOf]
    .filter(([, titles]) => titles.length > 2)
    .map(([name, titles]) => `${name}: ${titles.join(", ")}`);
  assert.deepEqual(common, []);
});
