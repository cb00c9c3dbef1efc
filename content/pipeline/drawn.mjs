// Pictures made at the size that they are seen, so that a software rasterizer samples each near one texel a pixel.
import { sizeOf } from "../draw/pictures.mjs";

/** The window that pictures are made for: in a larger one they are drawn larger than their pixels. */
export const referenceWindow = [1920, 1080];

/** A game's canvas; the lobby's is wider. */
export const gameCanvas = [1920, 1080];

/** Design units to pixels, for a canvas that keeps all of its size visible in the reference window. */
export const canvasScale = ([width, height]) => Math.min(referenceWindow[0] / width, referenceWindow[1] / height);

/**
 * The pixels for each design unit of a picture of `size` whose largest drawn size is `drawn`, in units of a canvas of
 * `canvas`: as many as the reference window shows of it, never more than `scale`, the picture's own.
 */
export function drawnScale({ size, scale = 1 }, drawn, canvas = gameCanvas) {
  const [width, height] = sizeOf(drawn);
  const shown = canvasScale(canvas) * Math.max(width / size[0], height / size[1]);
  return Math.min(scale, shown);
}

/**
 * Lowers the scale of the pictures that `entries` name, each `{canvas, sizes: {NAME: side or [width, height]}}`, to
 * that of their largest drawn size.
 */
export function fitDrawnSizes(pictures, entries) {
  for (const { canvas, sizes } of entries) {
    for (const [name, drawn] of Object.entries(sizes)) {
      const picture = pictures[name];
      if (!picture) throw new Error(`"${name}" has a drawn size but no picture`);
      if (picture.border) throw new Error(`"${name}" is a nine-slice, which is drawn at any size`);
      picture.scale = drawnScale(picture, drawn, canvas);
    }
  }
}
