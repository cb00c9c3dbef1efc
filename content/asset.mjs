/** What a word of the vocabulary returns: a recipe that becomes data once the art file's theme is known. */
export class Asset {
  /**
   * @param {"picture" | "glyphs" | "sequence" | "rig" | "sound" | "film"} kind
   * @param {(theme: object) => object} make
   */
  constructor(kind, make) {
    this.kind = kind;
    this.make = make;
  }
}

/** `table[name]`, or an error that lists the names there are. */
export function choose(table, name, what) {
  if (Object.hasOwn(table, name)) return table[name];
  throw new Error(`unknown ${what} "${name}"; there are: ${Object.keys(table).join(", ")}`);
}

/** `make(0)` to `make(count - 1)`. */
export const times = (count, make) => Array.from({ length: count }, (_, index) => make(index));

export const round = (value) => Math.round(value * 1e4) / 1e4 + 0;
