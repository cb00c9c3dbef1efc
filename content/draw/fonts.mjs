// The product's three fonts: as files for the client, as TrueType for the SVG renderer, and as widths for layout.
import fs from "node:fs";
import { inflateSync } from "node:zlib";
import { times } from "../asset.mjs";
import { cacheFile, keysFor, remember } from "../pipeline/cache.mjs";
import { packageFile } from "../pipeline/files.mjs";

const keyOf = keysFor(import.meta.url);
const interSubsets = ["latin-ext", "cyrillic", "cyrillic-ext", "greek", "greek-ext", "vietnamese"];

export const fonts = {
  body: { source: "inter", family: "Inter", weight: 500, capHeight: 0.727, subsets: interSubsets },
  "body-bold": { source: "inter", family: "Inter", weight: 700, capHeight: 0.727, subsets: interSubsets },
  display: { source: "lilita-one", family: "Lilita One", weight: 400, capHeight: 0.7, subsets: ["latin-ext"] },
};

const readWoff = ({ source, weight }, subset = "latin") =>
  fs.readFileSync(packageFile(`@fontsource/${source}/files/${source}-${subset}-${weight}-normal.woff`));

/** The files of `builtin/fonts`, by path. */
export function fontFiles() {
  const files = {};
  for (const [name, font] of Object.entries(fonts)) {
    files[`fonts/${name}.woff`] = readWoff(font);
    for (const subset of font.subsets) files[`fonts/${name}.${subset}.woff`] = readWoff(font, subset);
  }
  return files;
}

const unpacked = new Map();

function tablesOf(font) {
  if (!unpacked.has(font)) {
    const woff = readWoff(font);
    const tables = times(woff.readUInt16BE(12), (index) => {
      const entry = 44 + index * 20;
      const [offset, stored, length] = [4, 8, 12].map((field) => woff.readUInt32BE(entry + field));
      const data = woff.subarray(offset, offset + stored);
      return [woff.toString("latin1", entry, entry + 4), stored < length ? inflateSync(data) : data];
    });
    unpacked.set(font, Object.fromEntries(tables));
  }
  return unpacked.get(font);
}

function toTrueType(font) {
  const tables = Object.entries(tablesOf(font));
  const header = Buffer.alloc(12 + tables.length * 16);
  header.writeUInt32BE(0x00010000, 0);
  header.writeUInt16BE(tables.length, 4);
  let offset = header.length;
  const bodies = tables.map(([tag, data], index) => {
    header.write(tag, 12 + index * 16, "latin1");
    header.writeUInt32BE(offset, 20 + index * 16);
    header.writeUInt32BE(data.length, 24 + index * 16);
    const aligned = Buffer.concat([data], Math.ceil(data.length / 4) * 4);
    offset += aligned.length;
    return aligned;
  });
  return Buffer.concat([header, ...bodies]);
}

export function trueTypeFiles() {
  return Object.values(fonts).map((font) => {
    const key = keyOf(font);
    if (!fs.existsSync(cacheFile(key))) remember(key, toTrueType(font));
    return cacheFile(key);
  });
}

// Reads the character map's segment table (format 4), which covers all that these fonts hold.
function glyphOf(cmap, code) {
  const table = times(cmap.readUInt16BE(2), (index) => cmap.readUInt32BE(8 + index * 8)).find(
    (offset) => cmap.readUInt16BE(offset) === 4,
  );
  const column = cmap.readUInt16BE(table + 6);
  for (let end = table + 14; end < table + 14 + column; end += 2) {
    if (cmap.readUInt16BE(end) < code) continue;
    const [start, delta, range] = [1, 2, 3].map((index) => cmap.readUInt16BE(end + 2 + index * column));
    if (code < start) return 0;
    const raw = range === 0 ? code : cmap.readUInt16BE(end + 2 + 3 * column + range + 2 * (code - start));
    return raw === 0 ? 0 : (raw + delta) & 0xffff;
  }
  return 0;
}

/** The width of a text in ems, without kerning. A character that the font lacks is an error, not an empty box. */
export function measure(text, font) {
  const { cmap, head, hhea, hmtx } = tablesOf(font);
  let width = 0;
  for (const character of text) {
    const glyph = glyphOf(cmap, character.codePointAt(0));
    if (glyph === 0) throw new Error(`${font.family} has no "${character}"`);
    width += hmtx.readUInt16BE(4 * Math.min(glyph, hhea.readUInt16BE(34) - 1));
  }
  return width / head.readUInt16BE(18);
}
