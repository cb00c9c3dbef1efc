import { zipSync } from "fflate";
import { effects } from "../draw/effects.mjs";
import { makeAtlas } from "./atlas.mjs";
import { fitDrawnSizes } from "./drawn.mjs";
import { encodeFilm, encodeSounds } from "./media.mjs";

// A zip stores local time, so this gives the same bytes in every time zone.
const mtime = new Date(2020, 0, 1, 12);

// A game is built apart from the built-in resources, so a name under a prefix that it does not use is taken for theirs.
function checkReferences(collection) {
  const names = new Set(collection.spriteNames());
  const prefixes = new Set([...names].map((name) => name.split("/")[0]));
  const isBuiltIn = (sprite) => {
    const [prefix, rest] = sprite.split("/");
    if (prefix === "fx") return rest in effects;
    return rest !== undefined && (prefix === "icon" || !prefixes.has(prefix));
  };
  for (const [user, sprite] of collection.references()) {
    if (!names.has(sprite) && !isBuiltIn(sprite)) throw new Error(`"${user}" shows the unknown sprite "${sprite}"`);
  }
}

async function assemble(collection, pageFormat) {
  const files = {};
  const store = (file, data) => {
    files[file] = [data, { level: 0 }];
    return file;
  };

  const atlas = await makeAtlas(collection.picture, pageFormat, collection.screenPages);
  const pages = atlas.pages.map(({ format, data, width, height }, index) => ({
    file: store(`pages/${index}.${format}`, data),
    width,
    height,
  }));

  const sounds = {};
  const encoded = encodeSounds(Object.values(collection.sound), "ogg");
  Object.keys(collection.sound).forEach((name, index) => {
    sounds[name] = { file: store(`sounds/${index}.ogg`, encoded[index].data), duration: encoded[index].duration };
  });

  const films = {};
  for (const [index, [name, film]] of Object.entries(collection.film).entries()) {
    const [width, height] = film.pixels;
    const file = store(`films/${index}.mp4`, await encodeFilm(film));
    films[name] = { file, duration: film.frames.length / film.fps, width, height };
  }

  const { scenes, palette, sequence: sequences, glyphs: glyphSheets, rig: rigs } = collection;
  const { sprites } = atlas;
  const manifest = { format: 1, scenes, palette, pages, sprites, sequences, glyphSheets, sounds, films, rigs };
  return zipSync({ "manifest.json": Buffer.from(JSON.stringify(manifest)), ...files }, { mtime });
}

/** The bundle's bytes. Pages are lossless unless that would take it over the limit. */
export async function makeBundle(collection, limit = Infinity) {
  checkReferences(collection);
  fitDrawnSizes(collection.picture, collection.drawn);
  let bundle = await assemble(collection, "png");
  if (bundle.length > limit) bundle = await assemble(collection, "webp");
  if (bundle.length > limit) throw new Error(`the bundle has ${bundle.length} bytes; the limit is ${limit}`);
  return bundle;
}
