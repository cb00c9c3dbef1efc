import { mkdirSync, rmSync } from "node:fs";
import path from "node:path";
import sharp from "sharp";

const TILE = { width: 624, height: 288, caption: 26, gap: 8, columns: 4 };

/** The screenshots of one tour in DIR/NAME/, and their contact sheet DIR/NAME.png. Without a folder it keeps nothing. */
export class Album {
  #folder;
  #files = new Map();

  constructor(shots, name) {
    if (!shots) return;
    this.#folder = path.join(shots, name);
    rmSync(this.#folder, { recursive: true, force: true });
    mkdirSync(this.#folder, { recursive: true });
  }

  get isKept() {
    return this.#folder !== undefined;
  }

  /** A second shot of the same name replaces the first. */
  async shoot(client, name) {
    if (!this.isKept) return;
    if (!this.#files.has(name)) {
      const number = String(this.#files.size).padStart(2, "0");
      this.#files.set(name, path.join(this.#folder, `${number}-${name.replace(/\W+/g, "-")}.png`));
    }
    await client.screenshot(this.#files.get(name));
  }

  async writeContactSheet() {
    if (this.#files.size === 0) return;
    const { width, height, caption, gap, columns } = TILE;
    const background = "#15121c";
    const layers = [];
    for (const [index, file] of [...this.#files.values()].entries()) {
      const left = gap + (index % columns) * (width + gap);
      const top = gap + Math.floor(index / columns) * (height + caption + gap);
      const text = `<text x="2" y="19" font-family="sans-serif" font-size="17" fill="#ddd">${path.parse(file).name}</text>`;
      const label = `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${caption}">${text}</svg>`;
      const input = await sharp(file).resize(width, height, { fit: "contain", background }).toBuffer();
      layers.push({ input, left, top }, { input: Buffer.from(label), left, top: top + height });
    }
    const rows = Math.ceil(this.#files.size / columns);
    const size = { width: gap + columns * (width + gap), height: gap + rows * (height + caption + gap) };
    await sharp({ create: { ...size, channels: 3, background } })
      .composite(layers)
      .toFile(`${this.#folder}.png`);
  }
}
