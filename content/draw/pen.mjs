// The pen: small functions that return SVG text. Here, as in SVG, y points down and angles run clockwise from the top.
import { choose, round, times } from "../asset.mjs";
import { hash } from "../pipeline/files.mjs";
import { channels, fade, shade, tone } from "./color.mjs";
import { fonts, measure } from "./fonts.mjs";
import { checkEmoji, iconBody } from "./iconSets.mjs";

export { darken, fade, lighten, mix, shade, tone, turnHue } from "./color.mjs";

/** Joins fragments, nested lists of them, and skips what is false or missing. */
export const join = (...fragments) => fragments.flat(Infinity).filter(Boolean).join("");

/** Any element; `strokeWidth` becomes `stroke-width`. */
export function element(name, attributes, ...children) {
  const list = Object.entries(attributes)
    .filter(([, value]) => value !== undefined)
    .map(([key, value]) => {
      const attribute = /Units$|^stdDeviation$|Transform$/.test(key) ? key : key.replace(/[A-Z]/g, "-$&").toLowerCase();
      return ` ${attribute}="${typeof value === "number" ? round(value) : value}"`;
    });
  return `<${name}${list.join("")}>${join(children)}</${name}>`;
}

// Gradients, filters and clips are named by their content, so a drawing can use one without declaring it.
const definitions = new Map();

function define(name, attributes, ...children) {
  const id = `def${hash(name, attributes, children).slice(0, 12)}`;
  definitions.set(id, element(name, { id, ...attributes }, children));
  return `url(#${id})`;
}

/** A drawing with the definitions that it uses in front. */
export function withDefinitions(...fragments) {
  const body = join(fragments);
  const used = new Set(body.match(/(?<=#)def[\da-f]{12}/g));
  return `<defs>${join([...used].map((id) => definitions.get(id)))}</defs>${body}`;
}

// A stop is a colour (spread evenly) or [offset, colour].
const stopsOf = (stops) =>
  stops.map((stop, index) => {
    const [offset, color] = Array.isArray(stop) ? stop : [index / (stops.length - 1), stop];
    return element("stop", { offset, stopColor: fade(color, 1).slice(0, 7), stopOpacity: channels(color)[3] });
  });

export const linear = (stops, axis = {}) =>
  define("linearGradient", { x1: 0, y1: 0, x2: 0, y2: 1, ...axis }, stopsOf(stops));
export const across = (stops) => linear(stops, { x2: 1, y2: 0 });
export const radial = (stops, centre = {}) => define("radialGradient", centre, stopsOf(stops));
export const clip = (...shapes) => define("clipPath", {}, shapes);

/** Polished metal of any colour. */
export const metal = (color) =>
  linear([
    [0, shade(color, 0.34)],
    [0.22, shade(color, 0.12)],
    [0.5, shade(color, -0.08)],
    [0.72, shade(color, -0.24)],
    [1, shade(color, 0.1)],
  ]);

/** A surface that is lit from above. */
export const lit = (color) => linear([shade(color, 0.2), color, shade(color, -0.2)]);

const filter = (...steps) =>
  define("filter", { x: "-30%", y: "-30%", width: "160%", height: "160%", colorInterpolationFilters: "sRGB" }, steps);
export const blur = (radius) => filter(element("feGaussianBlur", { stdDeviation: radius }));
export const shadow = (radius, drop = radius, color = "#000", opacity = 0.55) =>
  filter(element("feDropShadow", { dx: 0, dy: drop, stdDeviation: radius, floodColor: color, floodOpacity: opacity }));

/** A dark contour and a drop shadow, which set a figure off from any ground as the outline does for lettering. */
export const contour = (width, color = "#1a0c14") =>
  filter(
    element("feGaussianBlur", { in: "SourceAlpha", stdDeviation: width * 0.66 }),
    element(
      "feComponentTransfer",
      { result: "grown" },
      element("feFuncA", { type: "linear", slope: 16, intercept: -0.7 }),
    ),
    element("feFlood", { floodColor: color }),
    element("feComposite", { in2: "grown", operator: "in" }),
    element("feDropShadow", { dx: 0, dy: width * 1.3, stdDeviation: width, floodOpacity: 0.5, result: "shadowed" }),
    element("feComposite", { in: "SourceGraphic", in2: "shadowed", operator: "over" }),
  );

export const group = (style, ...children) => element("g", style, children);
export const rect = (x, y, width, height, style) => element("rect", { x, y, width, height, ...style });
export const circle = (cx, cy, r, style) => element("circle", { cx, cy, r, ...style });
export const ellipse = (cx, cy, rx, ry, style) => element("ellipse", { cx, cy, rx, ry, ...style });
export const path = (d, style) => element("path", { d, ...style });
export const polygon = (points, style) => element("polygon", { points: points.flat().map(round).join(" "), ...style });
export const stroke = (color, width) => ({ fill: "none", stroke: color, strokeWidth: width, strokeLinejoin: "round" });

/** Moves a drawing that was made around the origin. */
export const place = ({ x = 0, y = 0, rotate = 0, scale = 1, ...style }, ...children) =>
  group(
    { transform: `translate(${round(x)} ${round(y)}) rotate(${round(rotate)}) scale(${scale})`, ...style },
    children,
  );

export function polar(radius, degrees) {
  const angle = (degrees * Math.PI) / 180;
  return [round(radius * Math.sin(angle)), round(-radius * Math.cos(angle))];
}

export const wedge = (radius, from, to, style) =>
  path(`M0 0L${polar(radius, from)}A${radius} ${radius} 0 ${to - from > 180 ? 1 : 0} 1 ${polar(radius, to)}Z`, style);

export const starPoints = (count, outer, inner) =>
  times(count * 2, (index) => polar(index % 2 ? inner : outer, (index * 180) / count));

/** Soft light, without the cost of a blur. */
export function glow(x, y, radius, color, strength = 1, radiusY = radius) {
  const stops = [1, 0.8, 0.48, 0.2, 0.05, 0].map((alpha) => fade(color, alpha * strength));
  return ellipse(x, y, radius, radiusY, { fill: radial(stops) });
}

export function rays(x, y, radius, color, { count = 14, strength = 0.25, rotate = 0 } = {}) {
  const pitch = 360 / count;
  const centre = { gradientUnits: "userSpaceOnUse", cx: 0, cy: 0, r: radius };
  const fill = radial([fade(color, strength), fade(color, strength * 0.55), fade(color, 0)], centre);
  return place(
    { x, y, rotate, fill },
    times(count, (index) => wedge(radius, (index - 0.25) * pitch, (index + 0.25) * pitch)),
  );
}

export const sparkle = (x, y, radius, color = "#fff") =>
  place(
    { x, y, scale: round(radius / 10) },
    glow(0, 0, 8, color, 0.55),
    path("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", { fill: color }),
  );

/**
 * A Fluent emoji that fills a square of `size` around x, y. In place of its name, a drawing of the game's own,
 * `(size) => markup` centred on 0, 0, stands wherever an emoji can: a symbol, a piece of scenery, an emblem or a hero.
 */
export function emoji(name, x, y, size, { rotate = 0, flip = false, ...style } = {}) {
  const mirror = flip ? "scale(-1 1)" : undefined;
  if (typeof name === "function")
    return group(style, place({ x, y, rotate }, group({ transform: mirror }, name(size))));
  checkEmoji(name);
  const box = { x: -size / 2, y: -size / 2, width: size, height: size, transform: mirror };
  return group(style, place({ x, y, rotate }, element("image", { href: `emoji:${name}@${Math.ceil(size)}`, ...box })));
}

/** A Lucide icon; `filled` paints its inside too. */
export function icon(name, x, y, size, { color = "#fff", weight = 2, filled = false } = {}) {
  let body = iconBody(name).replaceAll('stroke-width="2"', `stroke-width="${weight}"`);
  if (filled) body = body.replaceAll('fill="none"', 'fill="currentColor"');
  return place({ x: x - size / 2, y: y - size / 2, scale: size / 24, color }, body);
}

export const textWidth = (words, size, font = "display") => measure(String(words), choose(fonts, font, "font")) * size;

/** One line whose capitals are centred on x, y. It shrinks to stay within `width`. */
export function text(words, x, y, size, { font = "body-bold", width = Infinity, fill = "#fff", ...style } = {}) {
  const { family, weight, capHeight } = choose(fonts, font, "font");
  const fontSize = Math.min(size, width / textWidth(words, 1, font));
  const face = { fontFamily: family, fontWeight: weight, fontSize, textAnchor: "middle" };
  const escaped = String(words).replaceAll("&", "&amp;").replaceAll("<", "&lt;");
  return element("text", { x, y: y + (fontSize * capHeight) / 2, ...face, fill, ...style }, escaped);
}

/** Display type with a gradient face, a dark outline and depth; `rim` adds a second, coloured outline. */
export function lettering(
  words,
  x,
  y,
  size,
  { color = "#f5b625", width = Infinity, outline = tone(color, 0.08), rim } = {},
) {
  const em = Math.min(size, width / (textWidth(words, 1) + (rim ? 0.26 : 0.18)));
  const axis = { gradientUnits: "userSpaceOnUse", y1: round(-0.35 * em), y2: round(0.35 * em) };
  const face = linear(
    [
      [0, shade(color, 0.36)],
      [0.46, shade(color, 0.1)],
      [0.54, color],
      [1, shade(color, -0.13)],
    ],
    axis,
  );
  const layer = (drop, fill, edge = 0) =>
    text(words, 0, drop * em, em, { font: "display", ...(edge ? stroke(fill, edge * em) : {}), fill });
  return place(
    { x, y: y - 0.025 * em },
    rim && [layer(0.06, shade(rim, -0.2), 0.25), layer(0, rim, 0.25)],
    layer(0.06, outline, 0.17),
    layer(0, outline, 0.17),
    layer(0.04, shade(color, -0.3), 0.02),
    layer(-0.012, shade(color, 0.45)),
    layer(0, face),
  );
}
