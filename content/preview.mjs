// Builds one target and lays its pictures out on a sheet: node content/preview.mjs CODE|builtin|cdn|example|FILE [PATTERN]
// With --emoji WORD it lists the emoji whose names hold the word.
import fs from "node:fs";
import path from "node:path";
import { parseArgs } from "node:util";
import { unzipSync } from "fflate";
import sharp from "sharp";
import { emojiNames } from "./draw/iconSets.mjs";
import * as pen from "./draw/pen.mjs";
import { build, findTargets, gameTarget } from "./pipeline/build.mjs";
import { filesBelow, repository, writeWhole } from "./pipeline/files.mjs";
import { encodePixels, rasterize } from "./pipeline/raster.mjs";

const sheetWidth = 2000;
const gap = 14;

async function tileOf(name, image, [width, height]) {
  const zoom = Math.min(1, 640 / width, 360 / height, Math.max(width, height) <= 256 ? 0.7 : 1);
  const size = [width, height].map((length) => Math.max(1, Math.round(length * zoom)));
  return {
    name,
    size,
    png: await image
      .resize(...size, { fit: "fill" })
      .png({ compressionLevel: 1 })
      .toBuffer(),
  };
}

async function bundleTiles(file, pattern) {
  const entries = unzipSync(fs.readFileSync(file));
  const manifest = JSON.parse(Buffer.from(entries["manifest.json"]));
  console.log(`${path.basename(file)}: ${fs.statSync(file).size} bytes`);
  console.log(`pages: ${manifest.pages.map(({ width, height }) => `${width}x${height}`).join(" ")}`);
  for (const table of ["sequences", "glyphSheets", "rigs", "sounds", "films"]) {
    console.log(`${table}: ${Object.keys(manifest[table]).join(" ")}`);
  }
  const pages = await Promise.all(
    manifest.pages.map((page) => sharp(entries[page.file]).raw().toBuffer({ resolveWithObject: true })),
  );
  const shown = Object.entries(manifest.sprites).filter(([name]) => pattern.test(name));
  return Promise.all(
    shown.map(
      ([
        name,
        {
          page,
          rect: [left, top, width, height],
          size,
        },
      ]) =>
        tileOf(name, sharp(pages[page].data, { raw: pages[page].info }).extract({ left, top, width, height }), size),
    ),
  );
}

async function tilesOf(file, pattern) {
  if (file.endsWith(".bundle")) return bundleTiles(file, pattern);
  if (!/\.(png|jpe?g|webp)$/.test(file) || !pattern.test(path.basename(file))) return [];
  const { width, height } = await sharp(file).metadata();
  return [await tileOf(path.basename(file), sharp(file), [width, height])];
}

async function contactSheet(tiles) {
  tiles.sort((a, b) => b.size[1] - a.size[1] || a.name.localeCompare(b.name, "en", { numeric: true }));
  let [x, y, rowHeight] = [gap, gap, 0];
  const cells = tiles.map(({ name, size: [width, height], png }) => {
    const room = Math.max(width, 96);
    if (x + room > sheetWidth) [x, y, rowHeight] = [gap, y + rowHeight + gap, 0];
    const href = `data:image/png;base64,${png.toString("base64")}`;
    const cell = [
      pen.element("image", { x: x + (room - width) / 2, y, width, height, href }),
      pen.text(name, x + room / 2, y + height + 12, 14, { font: "body", width: room, fill: "#c9c6dd" }),
    ];
    x += room + gap;
    rowHeight = Math.max(rowHeight, height + 22);
    return cell;
  });
  const size = [sheetWidth, y + rowHeight + gap];
  const svg = pen.join(pen.rect(0, 0, ...size, { fill: "#262338" }), cells);
  return encodePixels(await rasterize({ svg, size }), size, "png");
}

async function preview(subject, pattern) {
  const file = subject === "example" ? path.join(repository, "content/example/art.mjs") : path.resolve(subject);
  const isLoose = file.endsWith(".mjs");
  const targets = isLoose ? [gameTarget(file)] : findTargets(repository);
  const name = isLoose ? targets[0].name : subject;
  // A loose file is built apart, so that it does not join the catalogue.
  const out = path.join(repository, isLoose ? "build/preview/content" : "build/content");
  const { failures } = await build({ out, targets, names: [name], log: console.log });
  if (failures.length > 0) throw new Error(failures[0].message);

  const files = filesBelow(path.join(out, targets.find((target) => target.name === name).folder));
  const tiles = await Promise.all(files.map((each) => tilesOf(each, pattern)));
  const sheet = path.join(repository, `build/preview/${name}.png`);
  writeWhole(sheet, await contactSheet(tiles.flat()));
  console.log(sheet);
}

const { values, positionals } = parseArgs({ options: { emoji: { type: "string" } }, allowPositionals: true });
try {
  if (values.emoji)
    console.log(
      emojiNames()
        .filter((name) => new RegExp(values.emoji).test(name))
        .join(" "),
    );
  else if (positionals.length > 0) await preview(positionals[0], new RegExp(positionals[1] ?? ""));
  else throw new Error("usage: preview.mjs CODE|builtin|cdn|example|FILE [PATTERN], or preview.mjs --emoji PATTERN");
} catch (error) {
  console.error(error.message);
  process.exitCode = 1;
}
