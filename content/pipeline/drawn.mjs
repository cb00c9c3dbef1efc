// The size at which each picture is seen, so that the client makes it with as many pixels as the screen draws it with,
// and a software rasterizer samples it near one texel a pixel.
import { sizeOf } from "../draw/pictures.mjs";
import { pixelSize } from "./raster.mjs";

/** The window that drawn sizes are measured in; the client scales them by its screen against this. */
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
 * Gives each picture that `entries` name, each `{canvas, sizes: {NAME: side or [width, height]}}`, the scale of its
 * largest drawn size as `drawnScale`; its own `scale`, and so its pixels, stay as they are.
 */
export function fitDrawnSizes(pictures, entries) {
  for (const { canvas, sizes } of entries) {
    for (const [name, drawn] of Object.entries(sizes)) {
      const picture = pictures[name];
      if (!picture) throw new Error(`"${name}" has a drawn size but no picture`);
      if (picture.border) throw new Error(`"${name}" is a nine-slice, which is drawn at any size`);
      picture.drawnScale = drawnScale(picture, drawn, canvas);
    }
  }
}

/**
 * The manifest's `drawn` of a sprite of `rect` pixels whose picture has a `drawnScale`, of `size` units (a view's): the
 * pixels that the reference window draws it with, when they are fewer than its own.
 */
export function drawnPixels(picture, size, rect) {
  if (picture.drawnScale === undefined) return undefined;
  const pixels = pixelSize({ size, scale: picture.drawnScale });
  return pixels.some((length, side) => length < rect[side])
    ? pixels.map((length, side) => Math.min(length, rect[side]))
    : undefined;
}
