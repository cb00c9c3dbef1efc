// Rendered assets by content, shared by every checkout of the user. The folder can be deleted at any time.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { hash, hashModules, packageFile, writeWhole } from "./files.mjs";

const folder = path.join(process.env.XDG_CACHE_HOME || path.join(os.homedir(), ".cache"), "velquora/art");

const artPackages = [
  "@fontsource/inter",
  "@fontsource/lilita-one",
  "@iconify-json/fluent-emoji",
  "@iconify-json/lucide",
  "@resvg/resvg-js",
  "fflate",
  "sharp",
];
export const packageVersions = artPackages.map(
  (name) => JSON.parse(fs.readFileSync(packageFile(`${name}/package.json`), "utf8")).version,
);

/** Makes cache keys for a module's results, which go stale when the module or anything it imports changes. */
export function keysFor(moduleUrl) {
  const code = hash(hashModules([fileURLToPath(moduleUrl)]), packageVersions);
  return (...inputs) => hash(code, ...inputs);
}

export const cacheFile = (key) => path.join(folder, key.slice(0, 2), key);

export const recall = (key) => (fs.existsSync(cacheFile(key)) ? fs.readFileSync(cacheFile(key)) : undefined);

export function remember(key, data) {
  writeWhole(cacheFile(key), data);
  return data;
}

export const cached = async (key, make) => recall(key) ?? remember(key, await make());
