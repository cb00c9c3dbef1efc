// The plainest pictures, and the escape to raw SVG.
import { Asset } from "../asset.mjs";
import * as pen from "./pen.mjs";

/** `[width, height]` from that or from the side of a square. */
export const sizeOf = (size) => (Array.isArray(size) ? size : [size, size]);

/**
 * A picture from SVG elements: a text, a list of texts, or a function of the theme that returns either.
 * `border` (one number, or left, top, right, bottom) makes it a nine-slice; `scale` is its pixels for each unit.
 */
export function svg(size, drawing, { border, scale = Math.min(1, 2040 / Math.max(...sizeOf(size))) } = {}) {
  return new Asset("picture", (theme) => ({
    svg: pen.withDefinitions(typeof drawing === "function" ? drawing(theme) : drawing),
    size: sizeOf(size),
    scale,
    border: typeof border === "number" ? [border, border, border, border] : border,
  }));
}

/** A picture drawn around the origin in a box of `design`, and fitted into `size`. */
export function centred(size, design, draw) {
  const [width, height] = sizeOf(size);
  const [designWidth, designHeight] = sizeOf(design);
  const zoom = Math.min(width / designWidth, height / designHeight);
  const enlarge = (link, name, side) => `"emoji:${name}@${Math.ceil(side * zoom)}"`;
  return svg(size, (theme) =>
    pen.place({ x: width / 2, y: height / 2, scale: zoom }, draw(theme)).replace(/"emoji:([\w-]+)@(\d+)"/g, enlarge),
  );
}

export const emoji = (name, { size = 192, ...style } = {}) =>
  centred(size, 100, () => pen.emoji(name, 0, 0, 96, style));

export const icon = (name, { size = 96, color = "white", ...style } = {}) =>
  centred(size, 24, (theme) => pen.icon(name, 0, 0, 24, { color: theme.color(color), ...style }));

/** White icons under their own names, for `pictures: { icon: icons("anchor", "ship") }`. */
export const icons = (...names) => Object.fromEntries(names.map((name) => [name, icon(name)]));

/** Nothing to see: the blank of a reel. */
export const blank = ({ size = 256 } = {}) => svg(size, "", { scale: 4 / Math.min(...sizeOf(size)) });
