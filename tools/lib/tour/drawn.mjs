// The largest size at which a game draws each picture of its bundle in the window that pictures are made for, and the
// pictures that it draws there larger than the pixels that its art file's drawn sizes left them.
import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { unzipSync } from "fflate";
import { referenceWindow } from "../../../content/pipeline/drawn.mjs";
import { gameFolders, root } from "../repository.mjs";

export { referenceWindow };

/** Leeway for rounding: the raster's pixels are whole, and a tween's last frame may overshoot by a hair. */
const LEEWAY = 1.02;
const LEEWAY_PIXELS = 0.5;

export const isReferenceWindow = (size) => size?.[0] === referenceWindow[0] && size?.[1] === referenceWindow[1];

function readManifest(code) {
  const entries = unzipSync(readFileSync(path.join(root, "build/content/games", code, "game.bundle")));
  return JSON.parse(Buffer.from(entries["manifest.json"]));
}

/**
 * The pictures that the client draws in ways that the measure does not follow, and that keep the pixels of their own
 * size: nine-slices, which are drawn at any size, and the pictures of rigs and glyph sheets.
 */
function unmeasured({ sprites, rigs, glyphSheets }) {
  const names = new Set(Object.keys(sprites).filter((name) => sprites[name].border));
  for (const rig of Object.values(rigs))
    for (const skin of Object.values(rig.skins ?? {}))
      for (const attachment of Object.values(skin)) names.add(attachment.sprite);
  for (const sheet of Object.values(glyphSheets)) for (const sprite of sheet.sprites) names.add(sprite);
  return names;
}

/**
 * The names in the game's code near the options of a stream of stars, which draws its pictures into a mesh of its own
 * that the measure does not see: they keep their pixels too.
 */
function streamed(code) {
  const folder = path.join(root, gameFolders().get(code));
  const names = new Set();
  for (const file of readdirSync(folder).filter((name) => /\.(cpp|h)$/.test(name))) {
    const lines = readFileSync(path.join(folder, file), "utf8").split("\n");
    lines.forEach((line, at) => {
      if (!/\b(StarOptions|RainOptions)\{/.test(line)) return;
      for (const near of lines.slice(Math.max(0, at - 3), at + 8))
        for (const [, name] of near.matchAll(/"([^"\\]+)"/g)) names.add(name);
    });
  }
  return names;
}

/** The names that the game's art file gives drawn sizes. */
async function declaredSizes(code) {
  const file = path.join(root, gameFolders().get(code), "art.mjs");
  const { default: art } = await import(pathToFileURL(file));
  return new Set(Object.keys(art.drawn?.sizes ?? {}));
}

/**
 * The pixels that a client on a screen of `scale`, the larger of its sides over the reference window's, makes a sprite
 * with: its entry's times the scale, never more than its own.
 */
export function madePixels(sprite, scale) {
  const own = sprite.rect.slice(2);
  if (!sprite.drawn) return own;
  return own.map((length, side) => Math.min(length, Math.max(1, Math.round(sprite.drawn[side] * scale))));
}

export const screenScale = ([width, height]) => Math.max(width / referenceWindow[0], height / referenceWindow[1]);

/**
 * Of the pictures with a drawn size, drawn at `largest` pixels, those drawn larger than `pixels(sprite)` gives them: a
 * count and the most.
 */
function drawnOver(largest, sprites, pixels) {
  let count = 0;
  let most = 1;
  for (const [name, drawn] of largest) {
    const sprite = sprites[name];
    if (!sprite?.drawn) continue;
    const ratio = Math.max(...pixels(sprite).map((length, side) => drawn[side] / length));
    if (ratio <= LEEWAY + LEEWAY_PIXELS / Math.min(...pixels(sprite))) continue;
    count++;
    most = Math.max(most, ratio);
  }
  return { count, most: Math.round(most * 100) / 100 };
}

/** A side when the picture keeps its shape, as an art file writes it. */
function entryOf(pixels, size) {
  const [width, height] = pixels.map((length) => Math.ceil(length - 1e-3));
  return Math.abs(size[0] - size[1]) < 1e-6 ? Math.max(width, height) : [width, height];
}

/**
 * Keeps, while it runs, the largest size of each picture that the client draws (`start`, `pause`), in window pixels,
 * which in the reference window are a game's design units.
 */
export class DrawnSizes {
  #client;
  #code;
  #largest = new Map();

  constructor(client, code) {
    this.#client = client;
    this.#code = code;
  }

  async start() {
    await this.#client.send("drawnSizes", { on: true });
  }

  async pause() {
    for (const [name, pixels] of Object.entries(await this.#client.send("drawnSizes"))) {
      const kept = this.#largest.get(name) ?? [0, 0];
      this.#largest.set(name, [Math.max(kept[0], pixels[0]), Math.max(kept[1], pixels[1])]);
    }
    await this.#client.send("drawnSizes", { on: false });
  }

  /**
   * Of the game's own pictures: `sizes`, the drawn size of each that is drawn smaller than its pixels, as an art
   * file's `drawn.sizes` gives it; `larger`, the declared ones drawn larger than their pixels; `seen`, how many were
   * measured, and `unmeasured`, the names of those that keep their pixels whatever the measure saw.
   */
  async result(window = referenceWindow) {
    const manifest = readManifest(this.#code);
    const declared = await declaredSizes(this.#code);
    const skipped = new Set([...unmeasured(manifest), ...streamed(this.#code)]);
    const sizes = {};
    const larger = [];
    let seen = 0;
    for (const [name, pixels] of [...this.#largest].sort(([a], [b]) => a.localeCompare(b))) {
      const sprite = manifest.sprites[name];
      if (!sprite) continue;
      seen++;
      // What a screen of the reference window's size makes of it.
      const made = sprite.drawn ?? sprite.rect.slice(2);
      if (declared.has(name) && pixels.some((length, side) => length > made[side] * LEEWAY + LEEWAY_PIXELS)) {
        larger.push(`"${name}" is drawn at ${pixels.map(Math.round).join("x")}, over its ${made.join("x")} pixels`);
      }
      if (skipped.has(name)) continue;
      // The scale of its own pixels: a picture drawn at that or more gains nothing from an entry.
      const own = Math.max(...sprite.rect.slice(2).map((length, side) => length / sprite.size[side]));
      const shown = Math.max(...pixels.map((length, side) => length / sprite.size[side]));
      if (!declared.has(name) && shown * LEEWAY >= own) continue;
      sizes[name] = entryOf(pixels, sprite.size);
    }
    const kept = [...skipped].filter((name) => this.#largest.has(name) && manifest.sprites[name]);
    // In this window, on a screen of its size: the pictures with a drawn size that it drew larger than the client makes
    // them, and than their own pixels.
    const scale = screenScale(window);
    const over = drawnOver(this.#largest, manifest.sprites, (sprite) => madePixels(sprite, scale));
    const overOwn = drawnOver(this.#largest, manifest.sprites, (sprite) => sprite.rect.slice(2));
    return { seen, sizes, larger, unmeasured: kept.sort(), over, overOwn };
  }
}

/** Fails on a declared picture that the reference window draws larger than its pixels. */
export function checkDrawnSizes({ larger }) {
  assert.deepEqual(larger, [], "pictures are drawn larger than the pixels that their drawn sizes give them");
}
