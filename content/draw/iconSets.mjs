// The SVG bodies of the two icon packages.
import fs from "node:fs";
import { keysFor, recall, remember } from "../pipeline/cache.mjs";
import { packageFile } from "../pipeline/files.mjs";
import { atHue, hueOf } from "./color.mjs";

const keyOf = keysFor(import.meta.url);
const emojiFile = packageFile("@iconify-json/fluent-emoji/icons.json");
let emojiRanges;
let lucide;

// The file has 100 MB and takes seconds to parse, so it is searched once for where each entry lies.
function indexEmoji() {
  const file = fs.readFileSync(emojiFile);
  const marker = '"body":';
  const ranges = {};
  for (let at = file.indexOf(marker); at >= 0; at = file.indexOf(marker, at + 1)) {
    const [, name] = file.toString("latin1", Math.max(0, at - 200), at).match(/"([\w-]+)":\s*\{\s*$/);
    const start = at + marker.length;
    ranges[name] = [start, file.indexOf('>"', start) + 2 - start];
  }
  return JSON.stringify(ranges);
}

function unknown(what, name, names) {
  const words = String(name)
    .split("-")
    .filter((word) => word.length > 2 && word !== "face");
  const near = names.filter((other) => words.some((word) => other.includes(word))).sort((a, b) => a.length - b.length);
  return new Error(`unknown ${what} "${name}"${near.length > 0 ? `; try ${near.slice(0, 12).join(", ")}` : ""}`);
}

export function emojiNames() {
  emojiRanges ??= JSON.parse(recall(keyOf("index")) ?? remember(keyOf("index"), indexEmoji()));
  return Object.keys(emojiRanges);
}

export function checkEmoji(name) {
  if (!emojiRanges) emojiNames();
  if (!Object.hasOwn(emojiRanges, name)) throw unknown("emoji", name, emojiNames());
}

/** Wood, from dark bark to a sunlit nut. */
const woodHue = 27;
const isRosy = (hue) => hue >= 280 || hue < 14;

/** Emoji whose colours read wrongly on a backdrop, with the mend of each of their colours. */
const recolours = {
  // The trunk and the nuts are mauve and rose, a pink palm at a glance: they turn to browns, as light as before.
  "palm-tree": (color) => (isRosy(hueOf(color)) ? atHue(color, woodHue, 1.1) : color),
};

/** A Fluent emoji in a box of 32 by 32. */
export function emojiBody(name) {
  checkEmoji(name);
  const [start, length] = emojiRanges[name];
  const text = Buffer.alloc(length);
  const descriptor = fs.openSync(emojiFile);
  fs.readSync(descriptor, text, 0, length, start);
  fs.closeSync(descriptor);
  const body = JSON.parse(text);
  const recolour = recolours[name];
  return recolour ? body.replace(/#[\da-f]{6}\b/gi, recolour) : body;
}

/** A Lucide icon in a box of 24 by 24, drawn in `currentColor`. */
export function iconBody(name) {
  lucide ??= JSON.parse(fs.readFileSync(packageFile("@iconify-json/lucide/icons.json"), "utf8"));
  const icon = lucide.icons[name] ?? lucide.icons[lucide.aliases[name]?.parent];
  if (!icon) throw unknown("icon", name, Object.keys(lucide.icons));
  return icon.body;
}
