// Wheels. Slice 0 is centred at the top and the others follow clockwise.
import { times } from "../asset.mjs";
import * as pen from "./pen.mjs";
import { circle, fade, metal, place, polar, radial, shade, stroke, tone, wedge } from "./pen.mjs";
import { centred } from "./pictures.mjs";

const rainbow = ["red", "orange", "green", "cyan", "blue", "purple", "pink", "teal"];

const hub = (radius, trim) => [
  circle(0, 0, radius, { fill: metal(trim), filter: pen.shadow(6, 0) }),
  circle(0, 0, radius * 0.78, {
    fill: radial([shade(trim, 0.3), shade(trim, -0.2)]),
    stroke: tone(trim, 0.2),
    strokeWidth: 2,
  }),
];

/** A prize wheel of so many bare slices, or of a list of slices: each a label or `{text, emoji, color}`. */
export function wheel(slices, { colors = rainbow, size = 800, emblem } = {}) {
  const list = (Array.isArray(slices) ? slices : times(slices, () => ({}))).map((slice) =>
    typeof slice === "object" ? slice : { text: slice },
  );
  const pitch = 360 / list.length;
  const chord = Math.min(150, 2 * 270 * Math.tan((Math.min(pitch, 90) * Math.PI) / 360));
  return centred(size, 800, (theme) => {
    const { trim, primary } = theme.palette;
    const drawSlice = ({ text, emoji, color }, index) => {
      const meetsItsOwn = index === list.length - 1 && index % colors.length === 0;
      const base = theme.color(color ?? colors[(meetsItsOwn ? 1 + (colors.length >> 1) : index) % colors.length]);
      const fill = radial([tone(base, 0.12), shade(base, -0.1), shade(base, 0.08)], {
        gradientUnits: "userSpaceOnUse",
        cx: 0,
        cy: 0,
        r: 352,
      });
      const label = { color: "#f1f3fa", outline: tone(base, 0.1), width: emoji ? 140 : 200 };
      return place(
        { rotate: index * pitch },
        wedge(356, -pitch / 2, pitch / 2, { ...stroke(shade(trim, 0.15), 3), fill }),
        emoji &&
          pen.emoji(emoji, 0, text === undefined ? -268 : -298, Math.min(chord * 0.7, text === undefined ? 120 : 76)),
        text !== undefined &&
          place(
            { y: emoji ? -184 : -232, rotate: -90 },
            pen.lettering(text, 0, 0, Math.min(72, chord * (emoji ? 0.42 : 0.56)), label),
          ),
      );
    };
    const bulbCount = list.length * Math.max(1, Math.round(24 / list.length));
    const mark = emblem ?? theme.hero;
    return [
      list.map(drawSlice),
      circle(0, 0, 346, stroke("#00000040", 16)),
      circle(0, 0, 374, stroke(metal(trim), 48)),
      circle(0, 0, 374, stroke(tone(primary, 0.2), 28)),
      times(bulbCount, (index) => {
        const [x, y] = polar(374, pitch / 2 + (index * 360) / bulbCount);
        return [pen.glow(x, y, 24, "#ffd76a", 0.9), circle(x, y, 8, { fill: "#fffbe6" })];
      }),
      hub(84, trim),
      mark && [circle(0, 0, 64, { fill: tone(primary, 0.2) }), pen.emoji(mark, 0, 0, 88)],
    ];
  });
}

/** The pointer above a wheel; its tip points down. */
export const pointer = ({ color = "red", size = [96, 128] } = {}) =>
  centred(size, [96, 128], (theme) => [
    pen.path("M0 54L-33-8A37 37 0 1 1 33-8Z", {
      ...stroke(tone(theme.palette.trim, 0.16), 3),
      fill: metal(theme.palette.trim),
      filter: pen.shadow(3, 3),
    }),
    circle(0, -24, 22, { fill: pen.lit(theme.color(color)), stroke: tone(theme.palette.trim, 0.2), strokeWidth: 2 }),
    pen.glow(-7, -33, 12, "#fff", 0.9),
  ]);

const redNumbers = [1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36];

/** A roulette wheel with the given pockets in order. The ball's track lies at 0.88 of the radius, the pockets at 0.57. */
export function roulette(pockets, { size = 800 } = {}) {
  const pitch = 360 / pockets.length;
  const colorOf = (pocket) =>
    Number(pocket) === 0 ? "#12934a" : redNumbers.includes(Number(pocket)) ? "#c81e28" : "#17171f";
  return centred(size, 800, ({ palette: { trim } }) => [
    circle(0, 0, 398, {
      fill: radial([
        [0.8, "#2a1207"],
        [0.92, "#7b3f1a"],
        [0.96, "#a05a28"],
        [1, "#3a1a0a"],
      ]),
    }),
    circle(0, 0, 376, stroke(fade(trim, 0.8), 3)),
    pockets.map((pocket, index) =>
      place(
        { rotate: index * pitch },
        wedge(326, -pitch / 2, pitch / 2, { ...stroke(trim, 2), fill: colorOf(pocket) }),
        pen.text(pocket, 0, -294, 31, { width: pitch * 4.3 }),
      ),
    ),
    circle(0, 0, 229, stroke("#00000055", 66)),
    [
      [327, 7],
      [262, 4],
    ].map(([radius, width]) => circle(0, 0, radius, stroke(metal(trim), width))),
    circle(0, 0, 196, { ...stroke(metal(trim), 6), fill: radial(["#b56d33", "#7b3f1a", "#45200c"]) }),
    times(8, (index) => pen.path(`M0 0L${polar(193, index * 45 + 22.5)}`, stroke("#00000040", 2))),
    times(4, (index) =>
      place(
        { rotate: index * 90 },
        pen.rect(-8, -130, 16, 130, {
          rx: 8,
          fill: pen.across([shade(trim, -0.2), shade(trim, 0.3), shade(trim, -0.2)]),
        }),
        circle(0, -134, 17, { fill: metal(trim) }),
      ),
    ),
    hub(48, trim),
  ]);
}
