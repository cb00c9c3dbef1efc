import fs from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";

export function subfolders(folder) {
  if (!fs.existsSync(folder)) return [];
  return fs.readdirSync(folder).filter((name) => fs.statSync(path.join(folder, name)).isDirectory());
}

/** Finds `<family>/<CODE>/server.mjs` under the games folder, and loads a game's rules when they are first needed. */
export class GameLibrary {
  #folder;
  #loaded = new Map();
  #loading = new Set();

  constructor(folder) {
    this.#folder = folder;
  }

  add(code, rules) {
    this.#loaded.set(code, rules);
  }

  /** The rules of a game that is already loaded. */
  get(code) {
    return this.#loaded.get(code);
  }

  /** Resolves to the game's rules, or to nothing when it has none. */
  async load(code) {
    const file = this.#loaded.has(code) ? undefined : this.#find(code);
    if (file) {
      const loading = import(pathToFileURL(file));
      this.#loading.add(loading);
      this.add(code, (await loading.finally(() => this.#loading.delete(loading))).default);
    }
    return this.get(code);
  }

  async settled() {
    while (this.#loading.size > 0) await Promise.allSettled(this.#loading);
  }

  #find(code) {
    if (!/^\w+$/.test(code)) return undefined;
    const files = subfolders(this.#folder).map((family) => path.join(this.#folder, family, code, "server.mjs"));
    return files.find((file) => fs.existsSync(file));
  }
}
