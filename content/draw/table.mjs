// Chips, dice and the felt they lie on.
import { Asset, choose, times } from "../asset.mjs";
import * as pen from "./pen.mjs";
import { circle, fade, linear, path, radial, rect, shade, stroke, tone } from "./pen.mjs";
import { centred } from "./pictures.mjs";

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

// The edge of the cloth on a screen of a given size.
const tableShapes = {
  arc(width, height) {
    const bottom = height - (width > height ? 175 : 400);
    const shoulder = bottom - 525;
    const [left, right] = [10, width - 10];
    return `M${left}-200V${shoulder}C${left} ${bottom - 145} ${width / 4} ${bottom} ${width / 2} ${bottom}S${right} ${bottom - 145} ${right} ${shoulder}V-200Z`;
  },
  oval(width, height) {
    const [left, top, right, bottom] =
      width > height ? [60, 140, width - 60, height - 160] : [60, 200, width - 60, height - 320];
    const radius = Math.min(right - left, bottom - top) / 2;
    const corner = (x, y) => `A${radius} ${radius} 0 0 1 ${x} ${y}`;
    return (
      `M${left + radius} ${top}H${right - radius}${corner(right, top + radius)}V${bottom - radius}${corner(right - radius, bottom)}` +
      `H${left + radius}${corner(left, bottom - radius)}V${top + radius}${corner(left + radius, top)}Z`
    );
  },
  full: (width, height) => `M-100-100H${width + 100}V${height + 100}H-100Z`,
};

const printRadius = 1150;

/** One line along an arc whose lowest point is at 0, y. */
function arcPrint(words, y, size, color) {
  const advance = (character) =>
    ((pen.textWidth(character, size, "body-bold") + 0.16 * size) * 180) / Math.PI / printRadius;
  let angle = [...words].reduce((sum, character) => sum + advance(character), 0) / 2;
  return [...words].map((character) => {
    const rotate = angle - advance(character) / 2;
    angle -= advance(character);
    return pen.place({ y: y - printRadius, rotate }, pen.text(character, 0, printRadius, size, { fill: color }));
  });
}

function printing(lines, ink) {
  const fading = pen.across([fade(ink, 0), ink, ink, fade(ink, 0)]);
  const rule = (y) => path(`M-540 ${y - 135}A${printRadius} ${printRadius} 0 0 0 540 ${y - 135}`, stroke(fading, 2.5));
  return [
    rule(-44),
    rule(lines.length * 46 - 4),
    lines.map((words, line) => arcPrint(words, line * 46, line === 0 ? 36 : 24, ink)),
  ];
}

/** The printing of a cloth alone, for a table that is stretched to the window. */
export const feltPrint = (lines) =>
  centred([1100, 400], [1100, 400], ({ palette }) => printing(lines, fade(shade(palette.trim, 0.2), 0.72)));

function drawTable(width, height, theme, { color = "primary", shape = "arc", rail = "#6f3a1a", print = [] }) {
  const outline = choose(tableShapes, shape, "table shape")(width, height);
  const [cloth, wood] = [color, rail].map(theme.color);
  const light = { gradientUnits: "userSpaceOnUse", cx: width / 2, cy: height * 0.41, r: 1150 };
  const weave = times(
    250,
    (index) => `M${index * 12 - height} 0l${height} ${height}M${index * 12} 0l-${height} ${height}`,
  );
  return [
    rect(0, 0, width, height, { fill: radial([tone(wood, 0.12), tone(wood, 0.04)], { r: 0.7 }) }),
    times(5, (step) => path(outline, stroke("#00000022", 180 - step * 16))),
    times(8, (step) => path(outline, stroke(shade(wood, 0.06 - 0.22 * (1 - step / 7) ** 2), 104 - step * 8))),
    path(outline, { fill: radial([tone(cloth, 0.36), tone(cloth, 0.22), tone(cloth, 0.1)], light) }),
    pen.group(
      { clipPath: pen.clip(path(outline)) },
      path(weave.join(""), stroke("#0000000a", 2)),
      times(8, (step) => path(outline, stroke("#0000000c", 96 - step * 11))),
    ),
    path(outline, stroke(theme.palette.trim, 6)),
    print.length > 0 &&
      pen.place({ x: width / 2, y: height * 0.385 }, printing(print, fade(shade(theme.palette.trim, 0.2), 0.72))),
  ];
}

/** A backdrop that is a gaming table, as NAME and NAME-portrait; `print` is lines set in an arc on the cloth. */
export function felt(options = {}) {
  const view = (width, height, theme) => ({
    svg: pen.withDefinitions(drawTable(width, height, theme, options)),
    size: [width, height],
    scale: 1,
    views: { "": [0, 0, width, height] },
  });
  return new Asset("picture", (theme) => ({ ...view(1920, 1080, theme), portrait: view(1080, 1920, theme) }));
}
