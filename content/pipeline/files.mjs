import { createHash } from "node:crypto";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

export const repository = fileURLToPath(new URL("../..", import.meta.url));

export const packageFile = (file) => path.join(repository, "node_modules", file);

/** A digest of texts, buffers and plain data. */
export function hash(...items) {
  const digest = createHash("sha256");
  for (const item of items) {
    digest.update(typeof item === "string" || item instanceof Uint8Array ? item : JSON.stringify(item ?? null));
    digest.update("\0");
  }
  return digest.digest("hex").slice(0, 32);
}

/** Builds run side by side and beside a live server, so no reader may ever see half a file. */
export function writeWhole(file, data) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const partial = `${file}.${process.pid}.partial`;
  fs.writeFileSync(partial, data);
  fs.renameSync(partial, file);
}

/** The files below a folder, sorted; none when the folder is missing. */
export function filesBelow(folder) {
  if (!fs.existsSync(folder)) return [];
  return fs
    .readdirSync(folder, { withFileTypes: true })
    .flatMap((entry) => {
      const file = path.join(folder, entry.name);
      return entry.isDirectory() ? filesBelow(file) : [file];
    })
    .sort();
}

/**
 * A digest of modules and of all that they import by a relative path, or read by one beside them
 * (`new URL("./x", import.meta.url)`). It does not depend on where the checkout is.
 */
export function hashModules(files) {
  const sources = new Map();
  const visit = (file) => {
    if (sources.has(file) || !fs.existsSync(file) || !fs.statSync(file).isFile()) return;
    const source = fs.readFileSync(file, "utf8");
    sources.set(file, source);
    const imported = source.matchAll(/(?:from|import)\s*\(?"(\.[^"]+)"/g);
    const read = source.matchAll(/new URL\("(\.[^"]+)",\s*import\.meta\.url\)/g);
    for (const [, relative] of [...imported, ...read]) visit(path.resolve(path.dirname(file), relative));
  };
  files.forEach(visit);
  return hash(...sources.values());
}
