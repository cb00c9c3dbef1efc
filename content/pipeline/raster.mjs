// Turns picture descriptions `{svg, size, scale}` into pixels.
import { deflateSync, inflateSync } from "node:zlib";
import { Resvg } from "@resvg/resvg-js";
import sharp from "sharp";
import { choose } from "../asset.mjs";
import { trueTypeFiles } from "../draw/fonts.mjs";
import { emojiBody } from "../draw/iconSets.mjs";
import { cached, keysFor } from "./cache.mjs";

sharp.concurrency(1);
const keyOf = keysFor(import.meta.url);

export const pixelSize = ({ size, scale = 1 }) => size.map((length) => Math.max(1, Math.round(length * scale)));
export const pictureKey = (picture) => keyOf(picture.svg, pixelSize(picture));
export const fromPixels = (pixels, [width, height]) => sharp(pixels, { raw: { width, height, channels: 4 } });

// The renderer paints a translucent shape on a layer of its own, and aborts the process when that layer lies far outside
// the one that it is drawn into: a translucent dot at the edge of a painting that a tile shows in part, inside the
// tile's clipped ground, which reaches far past the tile. A shape that is not both filled and stroked is as translucent
// with the opacity of its paints, which needs no layer.
const shapeTag = /<(path|circle|ellipse|rect|polygon|polyline|line)\b([^>]*?)(\/?)>/g;

function withoutLayeredShapes(body) {
  return body.replace(shapeTag, (whole, tag, attributes, closed) => {
    const opacity = /\sopacity="([^"]*)"/.exec(attributes);
    const attribute = (name) => new RegExp(`\\s${name}="([^"]*)"`).exec(attributes);
    const painted = (name) => ![undefined, "none"].includes(attribute(name)?.[1]);
    if (!opacity || (painted("fill") && painted("stroke"))) return whole;
    let rest = attributes.replace(opacity[0], "");
    for (const name of ["fill-opacity", "stroke-opacity"]) {
      const own = attribute(name);
      if (own) rest = rest.replace(own[0], "");
      rest += ` ${name}="${Number(opacity[1]) * Number(own?.[1] ?? 1)}"`;
    }
    return `<${tag}${rest}${closed}>`;
  });
}

function render(body, [width, height], [viewWidth, viewHeight]) {
  const document =
    `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" ` +
    `viewBox="0 0 ${viewWidth} ${viewHeight}" preserveAspectRatio="none">${withoutLayeredShapes(body)}</svg>`;
  const font = { loadSystemFonts: false, fontFiles: trueTypeFiles(), defaultFontFamily: "Inter" };
  const pixels = new Resvg(document, { font }).render().pixels;
  for (let at = 0; at < pixels.length; at += 4) {
    const alpha = pixels[at + 3];
    if (alpha === 0 || alpha === 255) continue;
    for (let channel = at; channel < at + 3; channel++) {
      pixels[channel] = Math.min(255, Math.round((pixels[channel] * 255) / alpha));
    }
  }
  return pixels;
}

// The emoji are heavy with filters, so each is rendered once for a few sizes. Cropping evens out their margins.
function emojiPng(name, wanted) {
  const side = [64, 96, 128, 192, 256, 384].find((step) => step >= wanted * 1.1) ?? 512;
  return cached(keyOf("emoji", name, side), () =>
    fromPixels(render(emojiBody(name), [side, side], [32, 32]), [side, side])
      .trim({ background: "#00000000", threshold: 4 })
      .modulate({ saturation: 1.12 })
      .png({ compressionLevel: 2 })
      .toBuffer(),
  );
}

/** Straight-alpha RGBA, top row first. */
export async function rasterize(picture) {
  let svg = picture.svg;
  for (const [link, name, size] of svg.matchAll(/"emoji:([\w-]+)@([\d.]+)"/g)) {
    const png = await emojiPng(name, size * (picture.scale ?? 1));
    svg = svg.replace(link, `"data:image/png;base64,${png.toString("base64")}"`);
  }
  return render(svg, pixelSize(picture), picture.size);
}

export async function cachedPixels(picture) {
  const pack = async () => deflateSync(await rasterize(picture), { level: 1 });
  return inflateSync(await cached(pictureKey(picture), pack));
}

const jpeg = (image) => image.jpeg({ quality: 90, chromaSubsampling: "4:4:4" });
const encoders = {
  png: (image) => image.png({ compressionLevel: 4, adaptiveFiltering: true }),
  webp: (image) => image.webp({ quality: 92, alphaQuality: 100, effort: 1 }),
  jpg: jpeg,
  jpeg,
};

export const encodePixels = (pixels, size, format) =>
  choose(encoders, format, "picture format")(fromPixels(pixels, size)).toBuffer();

/** A picture as a file of its own. */
export const encodePicture = (picture, format) =>
  cached(keyOf(pictureKey(picture), format), async () =>
    encodePixels(await rasterize(picture), pixelSize(picture), format),
  );
