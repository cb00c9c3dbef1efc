// Reel symbols. All are drawn in a box of 256 and keep a margin, so that they can fill a cell.
import { choose, times } from "../asset.mjs";
import * as pen from "./pen.mjs";
import {
  circle,
  glow,
  group,
  lettering,
  lit,
  metal,
  path,
  polar,
  polygon,
  radial,
  rect,
  shade,
  stroke,
  tone,
} from "./pen.mjs";
import { centred } from "./pictures.mjs";

const raised = (...children) => group({ filter: pen.shadow(4, 5) }, children);
const well = (color) => radial([shade(color, 0.14), shade(color, -0.1), tone(color, 0.14)], { cy: 0.42, r: 0.68 });

const plateShapes = {
  tile: (inset, style) =>
    rect(inset - 116, inset - 116, 232 - 2 * inset, 232 - 2 * inset, { rx: 32 - inset, ...style }),
  medal: (inset, style) => circle(0, 0, 117 - inset, style),
  burst: (inset, style) => polygon(pen.starPoints(14, 122 - inset * 1.2, 104 - inset), style),
  hexagon: (inset, style) =>
    polygon(
      times(6, (corner) => polar(122 - inset * 1.15, corner * 60)),
      style,
    ),
  shield: (inset, style) =>
    path("M0-118Q52-94 106-100V8Q102 84 0 120Q-102 84-106 8V-100Q-52-94 0-118Z", {
      transform: `scale(${1 - inset / 112})`,
      ...style,
    }),
};

function plateOf(name, color, trim) {
  if (name === "glow") return [glow(0, 0, 128, color, 0.95), pen.rays(0, 0, 128, shade(color, 0.3), { strength: 0.9 })];
  const shape = choose(plateShapes, name, "plate");
  return [
    raised(shape(0, { fill: metal(trim) })),
    shape(9, { fill: well(color), stroke: tone(trim, 0.2), strokeWidth: 2 }),
    group({ clipPath: pen.clip(shape(10)) }, pen.rays(0, -8, 150, "#fff", { strength: 0.3 })),
  ];
}

function ribbonOf(words, color, accent) {
  const tail = path("M92 62H126L116 86L126 110H92Z", { fill: shade(color, -0.22) });
  return raised(
    tail,
    group({ transform: "scale(-1 1)" }, tail),
    path("M-110 56Q0 42 110 56V106Q0 94-110 106Z", { ...stroke(metal(accent), 4), fill: lit(color) }),
    lettering(words, 0, 76, 66, { color: accent, width: 214 }),
  );
}

// Any symbol can stand on a plate and wear a ribbon; the figure makes room for both.
function dressed(options, figure, filter = pen.shadow(4, 5)) {
  const { size = 256, plate, plateColor = "primary", ribbon, ribbonColor = "red" } = options;
  return centred(size, 256, (theme) => {
    const scale = (plate && plate !== "glow" ? 0.78 : 1) * (ribbon ? 0.9 : 1);
    return [
      plate && plateOf(plate, theme.color(plateColor), theme.palette.trim),
      group({ filter }, pen.place({ y: ribbon ? -17 : -2, scale }, figure(theme))),
      ribbon && ribbonOf(ribbon, theme.color(ribbonColor), theme.palette.accent),
    ];
  });
}

/** An emoji as a symbol. */
export const symbol = (name, options = {}) =>
  dressed(options, () => pen.emoji(name, 0, 0, 208, { flip: options.flip, rotate: options.rotate }), pen.contour(4));

const rankColors = { A: "red", K: "blue", Q: "green", J: "purple", 10: "orange", 9: "cyan" };

/** A card rank, or any short words; "\n" breaks the line. */
export function letter(words, { color = rankColors[words] ?? "accent", ...options } = {}) {
  const lines = String(words).split("\n");
  const em = lines.length > 1 ? 220 / lines.length : 196;
  const lift = lines.at(-1).includes("Q") ? 12 : 0; // Room for its tail.
  return dressed(options, (theme) =>
    lines.map((line, index) =>
      lettering(line, 0, (index - (lines.length - 1) / 2) * em * 0.84 - lift, em, {
        color: theme.color(color),
        rim: theme.palette.trim,
        width: 232,
      }),
    ),
  );
}

/** One to three stacked bars. */
export function bar(count = 1, { color = ["blue", "purple", "red"][count - 1], ...options } = {}) {
  const height = [92, 80, 66][count - 1];
  return dressed(options, (theme) =>
    times(count, (index) =>
      pen.place(
        { y: (index - (count - 1) / 2) * (height + 6) },
        rect(-110, -height / 2, 220, height, { rx: 14, fill: metal(theme.palette.trim) }),
        rect(-104, 6 - height / 2, 208, height - 12, { rx: 9, fill: lit(shade(theme.color(color), -0.14)) }),
        lettering("BAR", 0, 0, height * 0.8, { color: "#e8edf5", outline: tone(theme.color(color), 0.12) }),
      ),
    ),
  );
}

/** The classic seven; `count` overlaps two or three. */
export function seven(color = "red", { count = 1, ...options } = {}) {
  const outline = "M-76-92H82V-56Q22 6 14 94H-50Q-36 14 18-44H-40L-46-26H-76Z";
  return dressed(options, (theme) =>
    times(count, (index) =>
      pen.place(
        { x: (index - (count - 1) / 2) * (count > 2 ? 58 : 68), scale: [1, 0.82, 0.66][count - 1] },
        path(outline, stroke(tone(theme.palette.trim, 0.14), 30)),
        path(outline, stroke(metal(theme.palette.trim), 22)),
        path(outline, { ...stroke(tone(theme.color(color), 0.18), 4), fill: lit(theme.color(color)) }),
        path("M-70-86H76V-70Q0-58-70-64Z", { fill: "#fff", opacity: 0.35 }),
      ),
    ),
  );
}

const cuts = {
  round: times(10, (corner) => polar(102, corner * 36)),
  hexagon: times(6, (corner) => polar(106, corner * 60)),
  square: [
    [-58, -92],
    [58, -92],
    [92, -58],
    [92, 58],
    [58, 92],
    [-58, 92],
    [-92, 58],
    [-92, -58],
  ],
  emerald: [
    [-44, -102],
    [44, -102],
    [74, -72],
    [74, 72],
    [44, 102],
    [-44, 102],
    [-74, 72],
    [-74, -72],
  ],
  diamond: [
    [0, -108],
    [88, 0],
    [0, 108],
    [-88, 0],
  ],
  triangle: [
    [-16, -96],
    [16, -96],
    [104, 58],
    [88, 86],
    [-88, 86],
    [-104, 58],
  ],
  drop: [
    [0, -108],
    [56, -40],
    [80, 28],
    [56, 84],
    [0, 104],
    [-56, 84],
    [-80, 28],
    [-56, -40],
  ],
  heart: [
    [0, -56],
    [42, -90],
    [86, -76],
    [104, -28],
    [76, 34],
    [0, 100],
    [-76, 34],
    [-104, -28],
    [-86, -76],
    [-42, -90],
  ],
};

/** A cut stone. */
export function gem(color, { cut = "round", ...options } = {}) {
  const girdle = choose(cuts, cut, "cut");
  const table = girdle.map(([x, y]) => [x * 0.56, y * 0.56 - 4]);
  return dressed(options, (theme) => {
    const base = theme.color(color);
    const facets = girdle.map((corner, index) => {
      const next = (index + 1) % girdle.length;
      const [x, y] = [corner[0] + girdle[next][0], corner[1] + girdle[next][1]];
      const facing = (-0.55 * x - 0.83 * y) / Math.hypot(x, y);
      const edge = stroke(pen.fade("#fff", 0.3), 1.5);
      return polygon([corner, girdle[next], table[next], table[index]], {
        ...edge,
        fill: shade(base, facing * 0.24 - 0.02),
      });
    });
    return [
      polygon(girdle, stroke(tone(base, 0.14), 8)),
      facets,
      polygon(table, {
        fill: pen.linear(
          [
            [0, shade(base, 0.3)],
            [0.48, shade(base, 0.12)],
            [0.5, base],
            [1, shade(base, 0.08)],
          ],
          { x2: 1 },
        ),
      }),
      pen.sparkle(...table.at(-1), 30),
    ];
  });
}

/** The drawing of a coin with a radius of 100. */
export function coinFace(color, words) {
  const relief = (fill, drop) =>
    words === undefined
      ? pen.place({ y: drop + 3 }, polygon(pen.starPoints(5, 54, 25), { ...stroke(fill, 6), fill }))
      : pen.text(words, 0, drop, 116, { font: "display", width: 124, fill });
  return [
    circle(0, 0, 100, { fill: metal(color), stroke: shade(color, -0.32), strokeWidth: 3 }),
    circle(0, 0, 90, { ...stroke(pen.fade(shade(color, -0.3), 0.5), 6), strokeDasharray: "3 6.42" }),
    circle(0, 0, 78, {
      fill: pen.linear([shade(color, -0.14), shade(color, 0.08)]),
      stroke: shade(color, 0.3),
      strokeWidth: 3,
    }),
    relief(shade(color, -0.28), 5),
    relief(shade(color, 0.32), 0),
  ];
}

/** A coin with a star, with `text`, or with an empty face for `text: ""`. */
export const coin = ({ color = "gold", text, ...options } = {}) =>
  dressed(options, (theme) => pen.place({ scale: 1.1 }, coinFace(theme.color(color), text)));

/** A glossy ball. With `text` (which may be empty) it has the white face of a lottery ball. */
export function ball(color, { text, size = 128 } = {}) {
  return centred(size, 204, (theme) => {
    const base = theme.color(color);
    return [
      circle(0, 0, 100, { fill: radial([shade(base, 0.25), base, shade(base, -0.3)], { cx: 0.38, cy: 0.3, r: 0.75 }) }),
      text !== undefined && [
        circle(0, 0, 60, { fill: pen.linear(["#fff", "#dfe3ec"]) }),
        pen.text(text, 0, 0, 70, { width: 96, fill: "#1b1b24" }),
      ],
      glow(-36, -62, 42, "#fff", 0.8, 26),
      glow(26, 76, 46, shade(base, 0.25), 0.5, 18),
    ];
  });
}
