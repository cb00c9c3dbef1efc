import { createHash, randomBytes } from "node:crypto";
import fs from "node:fs";
import path from "node:path";

/** What survives a restart: one JSON file in the data folder. Without a folder it lives in memory only. */
export class Store {
  #file;
  #written;

  constructor(dataDir) {
    this.state = { secret: randomBytes(32).toString("hex"), lastId: 0, accounts: [] };
    if (!dataDir) return;
    fs.mkdirSync(dataDir, { recursive: true, mode: 0o700 });
    this.#file = path.join(dataDir, "state.json");
    if (!fs.existsSync(this.#file)) return;
    try {
      this.state = JSON.parse(fs.readFileSync(this.#file, "utf8"));
    } catch (cause) {
      throw new Error(`${this.#file} is unreadable; move it away to start with fresh accounts`, { cause });
    }
  }

  nextNumber() {
    return ++this.state.lastId;
  }

  /** An opaque id that is the same on every run of a test. */
  nextId() {
    return createHash("sha256").update(`id ${this.nextNumber()}`).digest("hex").slice(0, 24);
  }

  save() {
    if (!this.#file) return;
    const text = JSON.stringify(this.state);
    if (text === this.#written) return;
    fs.writeFileSync(`${this.#file}.tmp`, text, { mode: 0o600 });
    fs.renameSync(`${this.#file}.tmp`, this.#file);
    this.#written = text;
  }
}

/** Puts `entry` at the head of a newest-first list and forgets the oldest entries beyond `limit`. */
export function prepend(list, entry, limit = 2000) {
  list.unshift(entry);
  list.length = Math.min(list.length, limit);
  return entry;
}
