// Builds one target into one folder: node worker.mjs TARGET_JSON FOLDER
import fs from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { fontFiles } from "../draw/fonts.mjs";
import { thumbnail } from "../draw/posters.mjs";
import { makeTheme } from "../theme.mjs";
import { makeBundle } from "./bundle.mjs";
import { Collection } from "./collection.mjs";
import { filesBelow, hash, writeWhole } from "./files.mjs";
import { encodeFilm, encodeSounds } from "./media.mjs";
import { encodePicture } from "./raster.mjs";

const gameBundleLimit = 5_000_000;

async function load(file) {
  const art = (await import(pathToFileURL(file))).default;
  if (typeof art !== "object") throw new Error(`${file} must export its art as the default`);
  return art;
}

async function game({ name: code, sources: [file] }) {
  const art = await load(file);
  for (const key of ["title", "hero"]) {
    if (!art[key]) throw new Error(`a game needs a ${key}`);
  }
  const theme = makeTheme(art, code);
  const collection = new Collection();
  collection.scenes = art.scenes ?? [code];
  collection.addPalette(theme.palette);
  collection.add(art, theme);

  const bundle = await makeBundle(collection, gameBundleLimit);
  const { title, description = "", category = "Slot", type = "", tag = "" } = art;
  const tile = (expanded) => encodePicture(thumbnail({ expanded }).make(theme), "png");
  return {
    "game.bundle": bundle,
    "version.json": JSON.stringify({ version: `1.0.${parseInt(hash(bundle).slice(0, 7), 16)}` }),
    "thumbnail.png": await tile(false),
    "thumbnail-expanded.png": await tile(true),
    "game.json": JSON.stringify({ code, title, description, category, type, tag }, null, 2),
  };
}

// One bundle for all the files, so that the lobby and the kit draw from few pages.
async function builtin({ sources }) {
  const collection = new Collection();
  collection.addPalette(makeTheme({}).palette);
  for (const file of sources) {
    const art = await load(file);
    const theme = makeTheme(art);
    collection.addPalette(Object.fromEntries(Object.entries(theme.palette).filter(([name]) => name.includes("/"))));
    collection.add(art, theme);
  }
  return { "builtin.bundle": await makeBundle(collection), ...fontFiles() };
}

async function cdn({ sources: [file] }) {
  const art = await load(file);
  const theme = makeTheme(art);
  const files = {};
  for (const [name, asset] of Object.entries(art.files ?? {})) {
    const format = path.extname(name).slice(1);
    if (typeof asset === "string" || asset instanceof Uint8Array) files[name] = asset;
    else if (asset.kind === "picture") files[name] = await encodePicture(asset.make(theme), format);
    else if (asset.kind === "sound") files[name] = encodeSounds([asset.make(theme)], format)[0].data;
    else if (asset.kind === "film") files[name] = await encodeFilm(asset.make(theme));
    else throw new Error(`"${name}" is no picture, sound, film or text`);
  }
  return files;
}

const target = JSON.parse(process.argv[2]);
const folder = process.argv[3];
const files = await { game, builtin, cdn }[target.kind](target);
for (const [name, data] of Object.entries(files)) writeWhole(path.join(folder, name), data);
for (const file of filesBelow(folder)) {
  if (!(path.relative(folder, file) in files) && !file.endsWith(".partial")) fs.rmSync(file, { force: true });
}
