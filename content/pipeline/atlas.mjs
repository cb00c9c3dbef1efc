// Packs pictures onto pages.
import { cached, keysFor } from "./cache.mjs";
import { drawnPixels } from "./drawn.mjs";
import { cachedPixels, encodePicture, encodePixels, pictureKey, pixelSize } from "./raster.mjs";

const pageSide = 2048;
const gutter = 2;
const keyOf = keysFor(import.meta.url);

/** Takes the topmost free rectangle that fits and splits what is left of it; nothing when the page is full. */
function place(page, width, height) {
  const fitting = page.free.filter((space) => space.width >= width && space.height >= height);
  if (fitting.length === 0) return undefined;
  const space = fitting.reduce((best, next) => ((next.y - best.y || next.x - best.x) < 0 ? next : best));
  page.free.splice(page.free.indexOf(space), 1);
  page.free.push(
    { x: space.x + width, y: space.y, width: space.width - width, height },
    { x: space.x, y: space.y + height, width: space.width, height: space.height - height },
  );
  page.width = Math.max(page.width, space.x + width);
  page.height = Math.max(page.height, space.y + height);
  return [space.x + gutter, space.y + gutter];
}

/** Gives each item `{name, width, height}` its `x` and `y`, and returns the pages as `{width, height, items}`. */
export function pack(items) {
  const pages = [];
  for (const item of [...items].sort((a, b) => b.height - a.height || b.width - a.width)) {
    const [width, height] = [item.width + 2 * gutter, item.height + 2 * gutter];
    if (Math.max(width, height) > pageSide) throw new Error(`"${item.name}" is larger than a page; lower its scale`);
    for (let index = 0; item.x === undefined; index++) {
      pages[index] ??= { width: 0, height: 0, items: [], free: [{ x: 0, y: 0, width: pageSide, height: pageSide }] };
      [item.x, item.y] = place(pages[index], width, height) ?? [];
      if (item.x !== undefined) pages[index].items.push(item);
    }
  }
  return pages;
}

// Filtering mixes clear pixels into an outline; were they black, every sprite would have a dark fringe.
function bleed(pixels, width, height) {
  const stride = width * 4;
  const borrow = (to, from) => {
    if (pixels[to + 3] !== 0 || (pixels[from] | pixels[from + 1] | pixels[from + 2]) === 0) return;
    for (let channel = 0; channel < 3; channel++) pixels[to + channel] = pixels[from + channel];
  };
  for (let y = 0; y < height; y++) {
    for (let x = 0, at = y * stride; x < width; x++, at += 4) {
      if (x > 0) borrow(at, at - 4);
      if (y > 0) borrow(at, at - stride);
    }
  }
  for (let y = height - 1; y >= 0; y--) {
    for (let x = width - 1, at = y * stride + x * 4; x >= 0; x--, at -= 4) {
      if (x < width - 1 && pixels[at + 7] !== 0) borrow(at, at + 4);
      if (y < height - 1 && pixels[at + stride + 3] !== 0) borrow(at, at + stride);
    }
  }
}

async function paint(page) {
  const canvas = Buffer.alloc(page.width * page.height * 4);
  for (const { picture, x, y, width, height } of page.items) {
    const pixels = await cachedPixels(picture);
    bleed(pixels, width, height);
    for (let row = -gutter; row < height + gutter; row++) {
      const from = Math.min(Math.max(row, 0), height - 1) * width * 4;
      const to = ((y + row) * page.width + x) * 4;
      pixels.copy(canvas, to, from, from + width * 4);
      for (let step = 1; step <= gutter; step++) {
        pixels.copy(canvas, to - step * 4, from, from + 4);
        pixels.copy(canvas, to + (width - 1 + step) * 4, from + (width - 1) * 4, from + width * 4);
      }
    }
  }
  return canvas;
}

/**
 * The index of the group that the picture goes with: the first that names it, else the first with a prefix of its
 * name; the group count when none has it.
 */
function groupOf(names, groups) {
  const find = (matches) =>
    groups.findIndex((group) => group.some((entry) => names.some((name) => matches(entry, name))));
  const named = find((entry, name) => entry === name);
  const prefixed = find((entry, name) => entry.endsWith("/") && name.startsWith(entry));
  return named >= 0 ? named : prefixed >= 0 ? prefixed : groups.length;
}

/**
 * Pages `{format, data, width, height}` and the manifest's sprite table for pictures by name. Each of `groups` is the
 * pictures that one screen shows, by name or by a prefix that ends in "/"; each group goes on pages of its own, in
 * order and ahead of the rest, so that a screen decodes and uploads its own pages alone. A picture that two screens
 * show goes with the first that names it; a prefix gathers what no group names.
 */
export async function makeAtlas(pictures, format, groups = []) {
  const names = Object.keys(pictures).filter((name) => !pictures[name].views);
  const unknown = groups.flat().filter((entry) => groupOf(names, [[entry]]) > 0);
  if (unknown.length > 0) throw new Error(`"${unknown.join('", "')}" cannot go on a screen's pages: no such picture`);
  const entries = Object.entries(pictures);
  const items = new Map();
  for (const [name, picture] of entries.filter(([, { views }]) => !views)) {
    const key = pictureKey(picture);
    const [width, height] = pixelSize(picture);
    if (!items.has(key)) items.set(key, { name, key, picture, width, height, names: [] });
    items.get(key).names.push(name);
  }

  const packed = [...items.values()];
  const grouped = Array.from({ length: groups.length + 1 }, () => []);
  for (const item of packed) grouped[groupOf(item.names, groups)].push(item);
  const pages = [];
  const sprites = {};
  for (const page of grouped.flatMap((group) => pack(group))) {
    for (const { names, x, y, width, height } of page.items) {
      for (const name of names) {
        const { size, border } = pictures[name];
        const drawn = drawnPixels(pictures[name], size, [width, height]);
        sprites[name] = { page: pages.length, rect: [x, y, width, height], size, border, drawn };
      }
    }
    const layout = page.items.map(({ key, x, y }) => [key, x, y]);
    const encode = async () => encodePixels(await paint(page), [page.width, page.height], format);
    pages.push({ format, data: await cached(keyOf(layout, format), encode), width: page.width, height: page.height });
  }

  for (const [name, picture] of entries.filter(([, { views }]) => views)) {
    const rects = Object.values(picture.views).map((view) => view.map((length) => Math.round(length * picture.scale)));
    for (const [index, [suffix, view]] of Object.entries(picture.views).entries()) {
      const size = view.slice(2);
      const drawn = drawnPixels(picture, size, rects[index].slice(2));
      sprites[name + suffix] = { page: pages.length, rect: rects[index], size, drawn };
    }
    const [width, height] = pixelSize(picture);
    const data = await encodeViewed(picture, viewedPart(rects, [width, height]));
    pages.push({ format: "jpg", data, width, height });
  }
  return { pages, sprites };
}

// A JPEG is coded in blocks of 8 pixels a side (its colour is not subsampled), each on its own.
const block = 8;

/** The part of a painting that its views show, widened to whole blocks. */
function viewedPart(rects, [width, height]) {
  const down = (length) => Math.floor(length / block) * block;
  const up = (length, limit) => Math.min(limit, Math.ceil(length / block) * block);
  const x = down(Math.min(...rects.map(([left]) => left)));
  const y = down(Math.min(...rects.map(([, top]) => top)));
  const right = up(Math.max(...rects.map(([left, , across]) => left + across)), width);
  const bottom = up(Math.max(...rects.map(([, top, , tall]) => top + tall)), height);
  return { x, y, right, bottom, whole: x === 0 && y === 0 && right === width && bottom === height };
}

/**
 * The page of a painting: where its views show only a part of it (a backdrop without its portrait view), the rest is
 * left black, which costs next to nothing in the file. The page keeps its size and each block of that part is as in
 * the whole painting, so that the views are drawn exactly as from the whole.
 */
async function encodeViewed(picture, part) {
  if (part.whole) return encodePicture(picture, "jpg");
  const { x, y, right, bottom } = part;
  return cached(keyOf(pictureKey(picture), "jpg", [x, y, right, bottom]), async () => {
    const pixels = Buffer.from(await cachedPixels(picture));
    const [width, height] = pixelSize(picture);
    for (let row = 0; row < height; row++) {
      const inside = row >= y && row < bottom;
      for (let column = 0; column < width; column++) {
        if (inside && column >= x && column < right) continue;
        pixels.writeUInt32BE(0x000000ff, (row * width + column) * 4);
      }
    }
    return encodePixels(pixels, [width, height], "jpg");
  });
}
