import { isDeepStrictEqual } from "node:util";
import { Asset } from "../asset.mjs";
import { withAlphaDigits } from "../draw/color.mjs";
import { gameCanvas } from "./drawn.mjs";

const sections = ["pictures", "sequences", "rigs", "sounds", "films"];
const themeKeys = ["title", "description", "category", "type", "tag", "hero", "cast", "palette", "tune", "scenes"];

/** A picture without the portrait form that a backdrop has beside its landscape one. */
function withoutPortrait(made) {
  const landscape = { ...made };
  delete landscape.portrait;
  if (made.views) {
    landscape.views = { ...made.views };
    delete landscape.views["-portrait"];
  }
  return landscape;
}

/** The assets of one bundle by kind and name, described but not yet rendered. */
export class Collection {
  scenes = [];
  palette = {};
  picture = {};
  glyphs = {};
  sequence = {};
  rig = {};
  sound = {};
  film = {};
  /** For each screen, in the order they came, the names and prefixes of the pictures that it shows. */
  screenPages = [];
  /** The largest sizes at which pictures are drawn, each `{canvas, sizes}`. */
  drawn = [];
  /** Off for a game whose design never takes the portrait layout: its backdrops come without their portrait views. */
  portraitLayout = true;

  addPalette(palette) {
    for (const [name, color] of Object.entries(palette)) this.#put("palette", name, withAlphaDigits(color));
  }

  add(art, theme) {
    for (const [key, value] of Object.entries(art)) {
      if (key === "screenPages") this.screenPages.push(...Object.values(value));
      else if (key === "drawn") this.drawn.push({ canvas: value.canvas ?? gameCanvas, sizes: value.sizes ?? {} });
      else if (key === "portraitLayout") this.portraitLayout = value;
      else if (sections.includes(key)) this.#addTree(value, "", theme);
      else if (!themeKeys.includes(key)) throw new Error(`unknown key "${key}"; assets go in ${sections.join(", ")}`);
    }
  }

  /** The names of all sprites, with the further views that a backdrop has. */
  spriteNames() {
    return Object.entries(this.picture).flatMap(([name, { views }]) =>
      Object.keys(views ?? { "": null }).map((suffix) => name + suffix),
    );
  }

  /** Every sprite name that a sequence, glyph sheet or rig shows, as `[user, sprite]`. */
  references() {
    const of = (table, sprites) =>
      Object.entries(table).flatMap(([name, item]) => sprites(item).map((sprite) => [name, sprite]));
    const attachments = (rig) => Object.values(rig.skins).flatMap(Object.values);
    return [
      ...of(this.sequence, ({ frames }) => frames.map(({ sprite }) => sprite)),
      ...of(this.glyphs, ({ sprites }) => sprites),
      ...of(this.rig, (rig) => attachments(rig).map(({ sprite }) => sprite)),
    ];
  }

  // Lists and objects nest: `symbol: [a, b]` names "symbol/0" and "symbol/1".
  #addTree(node, name, theme) {
    if (node instanceof Asset) return this.#addAsset(node, name, theme);
    if (node === null) return;
    if (typeof node !== "object") throw new Error(`"${name}" is not an asset`);
    for (const [key, child] of Object.entries(node)) this.#addTree(child, name ? `${name}/${key}` : key, theme);
  }

  #addAsset(asset, name, theme) {
    let made;
    try {
      made = asset.make(theme);
    } catch (error) {
      error.message = `"${name}": ${error.message}`;
      throw error;
    }
    if (!this.portraitLayout && asset.kind === "picture") made = withoutPortrait(made);
    if (made.portrait) this.#put("picture", `${name}-portrait`, made.portrait);
    if (asset.kind !== "glyphs") return this.#put(asset.kind, name, made);

    const sprites = made.glyphs.map((glyph, index) => {
      if (typeof glyph === "string") return glyph;
      this.#addAsset(glyph, `${name}/${index}`, theme);
      return `${name}/${index}`;
    });
    this.#put("glyphs", name, { characters: made.characters, sprites });
  }

  #put(kind, name, value) {
    if (name in this[kind] && !isDeepStrictEqual(this[kind][name], value)) {
      throw new Error(`the ${kind} "${name}" is defined twice, differently`);
    }
    this[kind][name] = value;
  }
}
