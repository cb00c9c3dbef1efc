// Chips, dice and the felt they lie on.
import { choose, times } from "../asset.mjs";
import { fonts, measure } from "./fonts.mjs";
import * as pen from "./pen.mjs";
import { circle, fade, linear, path, radial, rect, shade, stroke, tone } from "./pen.mjs";
import { centred } from "./pictures.mjs";
import { screenPicture } from "./backdrops.mjs";

const chipColors = ["grey", "red", "blue", "green", "black", "purple", "orange", "pink", "teal", "gold"];

/** A casino chip; without `text` its face is left for a label. */
export function chip(color, { text = "", size = 144 } = {}) {
  return centred(size, 216, (theme) => {
    const base = theme.color(color);
    const dashes = (radius, count, share) => {
      const pitch = (2 * Math.PI * radius) / count;
      return {
        strokeDasharray: `${(pitch * share).toFixed(2)} ${(pitch * (1 - share)).toFixed(2)}`,
        transform: "rotate(-99)",
      };
    };
    return [
      circle(0, 4, 100, { fill: shade(base, -0.25), filter: pen.shadow(2, 1) }),
      circle(0, 0, 100, { fill: base }),
      circle(0, 0, 88, { ...stroke("#f6f7fb", 23), ...dashes(88, 8, 0.4) }),
      circle(0, 0, 69, {
        fill: linear([shade(base, -0.16), shade(base, 0.04)]),
        stroke: shade(base, -0.22),
        strokeWidth: 3,
      }),
      circle(0, 0, 62, { ...stroke(fade("#fff", 0.75), 3), ...dashes(62, 24, 0.62) }),
      circle(0, 0, 99, {
        fill: linear([fade("#fff", 0.24), fade("#fff", 0), fade("#000", 0.18)]),
        stroke: fade("#fff", 0.3),
        strokeWidth: 2,
      }),
      pen.text(text, 0, 3, 62, { width: 100, fill: fade("#000", 0.45) }),
      pen.text(text, 0, 0, 62, { width: 100 }),
    ];
  });
}

/** A list of chips in the usual colours: so many bare ones, or one for each of a list of values. */
export function chips(values, options) {
  const texts = Array.isArray(values) ? values : times(values, () => "");
  return texts.map((text, index) => chip(chipColors[index % chipColors.length], { text, ...options }));
}

// Places on a three by three grid, in reading order.
const pipPlaces = { 1: [4], 2: [2, 6], 3: [2, 4, 6], 4: [0, 2, 6, 8], 5: [0, 2, 4, 6, 8], 6: [0, 2, 3, 5, 6, 8] };

/** The six faces of a die, as "1" to "6". */
export function dice({ color = "white", size = 160 } = {}) {
  const face = (value) =>
    centred(size, 220, (theme) => {
      const base = color === "white" ? "#eceef4" : theme.color(color);
      const ink = color !== "white" ? "#f4f4f8" : value === 1 || value === 4 ? "#d81f2a" : "#1d2033";
      return [
        rect(-98, -96, 196, 196, { rx: 40, fill: shade(base, -0.24), filter: pen.shadow(3, 3) }),
        rect(-98, -102, 196, 190, { rx: 40, fill: linear([shade(base, 0.1), shade(base, -0.07)]) }),
        rect(-90, -94, 180, 174, { rx: 33, ...stroke(linear([fade("#fff", 0.7), fade("#fff", 0)]), 4) }),
        pipPlaces[value].map((spot) =>
          circle(((spot % 3) - 1) * 50, (Math.floor(spot / 3) - 1) * 49 - 7, value === 1 ? 30 : 19, {
            fill: linear([shade(ink, -0.14), shade(ink, 0.1)]),
          }),
        ),
      ];
    });
  return Object.fromEntries(times(6, (index) => [index + 1, face(index + 1)]));
}

// Outlines in the square of a backdrop, whose landscape view shows the rows from 420 to 1500.
const tableShapes = {
  arc: "M10-60V800C10 1180 480 1325 960 1325S1910 1180 1910 800V-60Z",
  oval: "M450 560H1470A390 390 0 0 1 1470 1340H450A390 390 0 0 1 450 560Z",
  full: "M-80-80H2000V2000H-80Z",
};

function arcPrint(words, y, size, color) {
  const radius = 1150;
  const advance = (character) => ((measure(character, fonts["body-bold"]) + 0.16) * size * 180) / Math.PI / radius;
  let angle = [...words].reduce((sum, character) => sum + advance(character), 0) / 2;
  const letters = [...words].map((character) => {
    const rotate = angle - advance(character) / 2;
    angle -= advance(character);
    return pen.place({ x: 960, y: y - radius, rotate }, pen.text(character, 0, radius, size, { fill: color }));
  });
  return letters;
}

/** A backdrop that is a gaming table; `print` is up to three lines set in an arc on the cloth. */
export function felt({ color = "primary", shape = "arc", rail = "#6f3a1a", print = [] } = {}) {
  const outline = choose(tableShapes, shape, "table shape");
  return screenPicture([1920, 1080], 1, (theme) => {
    const cloth = theme.color(color);
    const wood = theme.color(rail);
    const ink = fade(shade(theme.palette.trim, 0.2), 0.72);
    const light = { gradientUnits: "userSpaceOnUse", cx: 960, cy: 860, r: 1150 };
    const weave = times(160, (index) => `M${index * 24 - 1920} 0l1920 1920M${index * 24} 0l-1920 1920`).join("");
    const rule = (y) =>
      path(
        `M420 ${y - 135}A1150 1150 0 0 0 1500 ${y - 135}`,
        stroke(pen.across([fade(ink, 0), ink, ink, fade(ink, 0)]), 2.5),
      );
    return [
      rect(0, 0, 1920, 1920, { fill: radial([tone(wood, 0.13), tone(wood, 0.03)], { r: 0.7 }) }),
      [190, 160, 130].map((width) => path(outline, stroke("#00000030", width))),
      [
        [104, -0.16],
        [92, -0.07],
        [70, 0],
        [44, 0.05],
      ].map(([width, lift]) => path(outline, stroke(shade(wood, lift), width))),
      path(outline, { fill: radial([tone(cloth, 0.37), tone(cloth, 0.23), tone(cloth, 0.1)], light) }),
      pen.group(
        { clipPath: pen.clip(path(outline)) },
        path(weave, stroke("#0000000a", 3)),
        [80, 56, 36, 20].map((width) => path(outline, stroke("#00000018", width))),
      ),
      path(outline, stroke(theme.palette.trim, 6)),
      print.length > 0 && [rule(790), rule(830 + print.length * 46)],
      print.map((words, line) => arcPrint(words, 834 + line * 46, line === 0 ? 36 : 24, ink)),
    ];
  });
}
