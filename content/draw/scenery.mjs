// What the backdrop styles are put together from, in a square of 1920.
import { round, times } from "../asset.mjs";
import { circle, fade, glow, linear, path, place, polygon, rect, shade, sparkle, tone } from "./pen.mjs";

export const side = 1920;

export const wash = (fill) => rect(0, 0, side, side, { fill });

/**
 * A wash in bands from the top of the square down: each band is where it starts, from 0 to 1, and its colour, or a
 * number for that tone of `base`. Two starts close together make a hard edge, such as a horizon.
 */
export const bandedWash = (base, bands) =>
  wash(linear(bands.map(([at, color]) => [at, typeof color === "number" ? tone(base, color) : color])));

/** A sky whose three colours run from the top of the landscape view down to the horizon. */
export const sky = (top, middle, horizon) =>
  wash(
    linear([
      [0, shade(top, -0.05)],
      [0.22, top],
      [0.44, middle],
      [0.62, horizon],
    ]),
  );

export const stars = (random, count, bottom = 1000) => [
  times(count, () =>
    circle(random(0, side), random(0, bottom), random(1, 2.8), { fill: fade("#fff", random(0.3, 0.9)) }),
  ),
  times(Math.ceil(count / 14), () => sparkle(random(0, side), random(0, bottom), random(9, 20))),
];

export const orb = (x, y, radius, color) => [
  glow(x, y, radius * 4.5, color, 0.55),
  circle(x, y, radius, { fill: linear([shade(color, 0.3), shade(color, 0.08)]) }),
];

const ground = (y, top, bottom) => linear([top, bottom], { gradientUnits: "userSpaceOnUse", y1: y, y2: y + 420 });

/** Rolling ground from a line at `y` down. */
export function hills(random, y, swing, top, bottom) {
  const waves = times(2, (index) => ({ length: random(190, 300) / (index + 1), phase: random(0, 7) }));
  const height = (x) =>
    waves.reduce((sum, { length, phase }, index) => sum + Math.sin(x / length + phase) / (index * 2 + 1), 0);
  const crest = times(97, (index) => [index * 20, y + height(index * 20) * swing]);
  return polygon([...crest, [side, side], [0, side]], { fill: ground(y - swing, top, bottom) });
}

/** A range of peaks that stand on `y`, each lit from the left. */
export function peaks(random, y, height, color, haze, snow) {
  const fill = (top) => linear([top, haze], { gradientUnits: "userSpaceOnUse", y1: -height * 0.8, y2: 40 });
  return [
    [0, 6, 2, 4, 1, 5, 3, 7].map((index) => {
      const tall = height * random(0.6, 1);
      const half = tall * random(0.95, 1.25);
      const at = (x, down) => [x * half, (down - 1) * tall];
      return place(
        { x: index * 280 + random(-70, 70), y },
        polygon([at(0, 0), at(0.4, 0.46), at(0.5, 0.48), at(1, 1), at(-1, 1), at(-0.56, 0.6), at(-0.42, 0.38)], {
          fill: fill(color),
        }),
        snow &&
          polygon([at(0, 0), at(0.26, 0.3), at(0.12, 0.25), at(0.02, 0.36), at(-0.12, 0.25), at(-0.35, 0.32)], {
            fill: snow,
          }),
        polygon([at(0, 0), at(0.4, 0.46), at(0.5, 0.48), at(1, 1), at(0.1, 1), at(0.16, 0.6), at(-0.03, 0.34)], {
          fill: linear(["#00001840", "#00001800"]),
        }),
      );
    }),
    rect(0, y - 1, side, side, { fill: haze }),
  ];
}

export const cloud = (x, y, scale, color, strength) =>
  place(
    { x, y, scale: round(scale) },
    path("M-150 40a42 42 0 0 1 8-83a62 62 0 0 1 104-34a74 74 0 0 1 130 32a43 43 0 0 1 52 85Z", {
      fill: linear([fade(color, strength), fade(color, strength * 0.25)]),
    }),
  );

export const pine = (x, y, height, fill) =>
  place(
    { x, y, scale: round(height / 100), fill },
    path("M0-100L15-68H8L24-40H14L33-10H4V30H-4V-10H-33L-14-40H-24L-8-68H-15Z"),
  );

/** A fan of long leaves from one point. */
export const fronds = (x, y, length, angles, fill) =>
  angles.map((rotate) =>
    place(
      { x, y, rotate, scale: round(length / 100), fill },
      path(`M0 0Q${rotate < 0 ? "30-56-22-100Q-8-50" : "-30-56 22-100Q8-50"} 0 0Z`),
    ),
  );

export const palm = (x, y, height, lean, fill) => [
  path(
    `M${x - 16} ${y}Q${x} ${y - height * 0.6} ${x + lean - 7} ${y - height}h14Q${x + 22} ${y - height * 0.6} ${x + 20} ${y}Z`,
    { fill },
  ),
  fronds(x + lean, y - height, height * 0.44, [-125, -92, -58, -22, 18, 55, 90, 122], fill),
];

/** A shaft of light from x, y; a rotation of 0 points down. */
export const beam = (x, y, rotate, width, length, color, strength) =>
  place(
    { x, y, rotate },
    [1, 0.7, 0.4].map((share) =>
      polygon(
        [
          [-12, 0],
          [12, 0],
          [width * share, length],
          [-width * share, length],
        ],
        { fill: linear([fade(color, strength / 2), fade(color, 0)]) },
      ),
    ),
  );

/** A drawing for the left side, and its mirror image on the right. */
export const bothSides = (...drawing) => [drawing, place({ x: side, scale: "-1 1" }, drawing)];
