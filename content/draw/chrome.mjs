// What surrounds the play: frames, win boxes and buttons.
import { choose, times } from "../asset.mjs";
import * as pen from "./pen.mjs";
import { circle, fade, group, linear, lit, metal, path, place, rect, shade, stroke, tone } from "./pen.mjs";
import { sizeOf, svg } from "./pictures.mjs";

const inset = ([width, height], by, rx, style) => rect(by, by, width - 2 * by, height - 2 * by, { rx, ...style });

// The same ornament in all four corners, drawn for the top left.
const corners = ([width, height], ornament) =>
  [
    [0, 0, 1, 1],
    [width, 0, -1, 1],
    [0, height, 1, -1],
    [width, height, -1, -1],
  ].map(([x, y, flipX, flipY]) => group({ transform: `translate(${x} ${y}) scale(${flipX} ${flipY})` }, ornament));

function band(size, color, rx = 28) {
  return [
    inset(size, 22, rx, stroke(tone(color, 0.12), 26)),
    inset(size, 22, rx, stroke(metal(color), 20)),
    inset(size, 15, rx + 7, stroke(fade("#fff", 0.5), 2)),
    inset(size, 29, Math.max(2, rx - 7), stroke(fade(tone(color, 0.2), 0.6), 2)),
  ];
}

const jewel = (x, y, radius, color) => [
  circle(x, y, radius, {
    fill: pen.radial([shade(color, 0.3), color, shade(color, -0.3)], { cx: 0.35, cy: 0.3, r: 0.8 }),
  }),
  circle(x - radius * 0.3, y - radius * 0.35, radius * 0.22, { fill: "#fff", opacity: 0.8 }),
];

// Each style keeps within 36 units of the edge, but for its corners.
const frameStyles = {
  metal: (size, color) => band(size, color),
  jewelled: (size, color, { secondary }) => [
    band(size, color, 22),
    corners(size, [
      path("M6 6H78L66 22L78 38H38V78L22 66L6 78Z", { ...stroke(tone(color, 0.16), 3), fill: lit(color) }),
      circle(27, 27, 23, { fill: metal(color), stroke: tone(color, 0.16), strokeWidth: 3 }),
      jewel(27, 27, 15, secondary),
    ]),
  ],
  neon: (size, color, { secondary }) => [
    [
      [36, 0.08],
      [28, 0.12],
      [20, 0.2],
      [14, 0.35],
      [9, 1],
    ].map(([width, alpha]) => inset(size, 19, 36, stroke(fade(color, alpha), width))),
    inset(size, 19, 36, stroke(shade(color, 0.4), 3.5)),
    inset(size, 33, 23, stroke(shade(secondary, 0.2), 3)),
  ],
  wood: (size, color) => [
    inset(size, 21, 10, stroke("#24120a", 32)),
    inset(size, 21, 10, stroke(linear(["#b4733a", "#7b431d", "#935528"]), 26)),
    [12, 18, 26].map((by) =>
      inset(size, by, 12, { ...stroke("#3d1e0b66", 1.5), strokeDasharray: `${by * 9} 24 60 11` }),
    ),
    corners(size, [
      path("M4 12Q4 4 12 4H74V38H38V74H4Z", { ...stroke(tone(color, 0.14), 3), fill: metal(color) }),
      [
        [21, 21],
        [58, 21],
        [21, 58],
      ].map(([x, y]) => jewel(x, y, 5.5, shade(color, -0.15))),
    ]),
  ],
  stone: (size, color, { primary }) => {
    const rock = pen.mix("#8d8a84", primary, 0.2);
    return [
      inset(size, 21, 4, stroke(tone(rock, 0.1), 32)),
      inset(size, 21, 4, { ...stroke(lit(rock), 26), strokeDasharray: "92 4" }),
      inset(size, 35, 2, stroke(color, 3)),
      corners(size, [
        rect(3, 3, 54, 54, { rx: 7, fill: lit(rock), stroke: tone(rock, 0.1), strokeWidth: 3 }),
        path("M16 44V16H44V44H26V26H35V35", stroke(color, 4)),
      ]),
    ];
  },
  candy: (size, color) => [
    inset(size, 21, 40, stroke(tone(color, 0.25), 30)),
    inset(size, 21, 40, stroke("#fff5f8", 24)),
    inset(size, 21, 40, { ...stroke(color, 24), strokeDasharray: "28 28" }),
    inset(size, 15, 46, stroke(fade("#fff", 0.6), 4)),
    inset(size, 30, 31, stroke(fade("#000", 0.16), 6)),
  ],
  lights: (size, color, { primary }) => {
    const [width, height] = size.map((length) => length - 42);
    const along = (length, at) => {
      const count = Math.round(length / 52);
      return times(count - 1, (index) => at(((index + 1) * length) / count + 21));
    };
    const bulbs = [
      ...along(width, (x) => [
        [x, 21],
        [x, height + 21],
      ]),
      ...along(height, (y) => [
        [21, y],
        [width + 21, y],
      ]),
    ].flat();
    return [
      inset(size, 21, 22, stroke(metal(color), 32)),
      inset(size, 21, 22, stroke(tone(primary, 0.26), 22)),
      bulbs.map(([x, y]) => [pen.glow(x, y, 20, "#ffd76a", 0.9), circle(x, y, 6.5, { fill: "#fffbe6" })]),
    ];
  },
};

// A well is darker at its top and bottom, as if it curved away.
function drumShading(color) {
  const middle = shade(color, 0.04);
  const edge = pen.mix(color, "#08060f", 0.58);
  return linear([
    [0, edge],
    [0.3, middle],
    [0.7, middle],
    [1, edge],
  ]);
}

/**
 * The frame of a play area, with a dark well inside. Without a `size` it is a nine-slice; with one it is drawn to
 * measure, which patterned styles and `columns` need. The opening begins 36 units inside the edge.
 */
export function frame({ style = "metal", color = "trim", fill = "dark", size, columns = 1 } = {}) {
  const box = size ?? [384, 384];
  const draw = (theme) => {
    const base = fill && theme.color(fill);
    const pitch = (box[0] - 72) / columns;
    return [
      base && [
        inset(box, 22, 28, {
          fill: drumShading(base),
        }),
        times(columns - 1, (index) => [
          rect(33 + pitch * (index + 1), 30, 6, box[1] - 60, { fill: "#00000066" }),
          rect(35 + pitch * (index + 1), 30, 2, box[1] - 60, {
            fill: linear([0.1, 0.6, 0.1].map((alpha) => fade(theme.color(color), alpha))),
          }),
        ]),
        [52, 42, 34].map((width) => inset(box, 22 + width / 4, 24, stroke("#00000022", width / 2))),
      ],
      choose(frameStyles, style, "frame style")(box, theme.color(color), theme.palette),
    ];
  };
  return svg(box, draw, size ? {} : { border: 84 });
}

/** The glowing nine-slice box around a winning symbol. */
export function winBox({ color = "accent", size = 256 } = {}) {
  const box = sizeOf(size);
  const draw = (theme) => {
    const base = theme.color(color);
    return [
      inset(box, 16, 26, { ...stroke(base, 12), filter: pen.blur(5) }),
      inset(box, 16, 26, { ...stroke(shade(base, 0.25), 5), fill: pen.radial([fade(base, 0.32), fade(base, 0.1)]) }),
    ];
  };
  return svg(box, draw, { border: 52 });
}

/**
 * A glossy button in a metal ring: round, or a pill when `size` is wider than high (a nine-slice if it is bare).
 * `markScale` sizes its icon or emoji, for a button that writes texts of its own around it.
 */
export function button({
  icon,
  emoji,
  text,
  color = "button",
  ring = "trim",
  size = text && !icon ? [320, 110] : 220,
  markScale = 1,
} = {}) {
  const box = sizeOf(size);
  const [width, height] = box;
  const isPill = width > height;
  const margin = height * 0.05;
  const face = margin + height * 0.055;
  const pill = (by, style) => inset(box, by, height / 2 - by, style);
  const draw = (theme) => {
    const base = theme.color(color);
    const hasBoth = text && (icon || emoji);
    const mark = hasBoth && isPill ? { x: height * 0.58 - width / 2 } : { y: hasBoth ? -height * 0.09 : 0 };
    const markSize = height * (hasBoth ? 0.36 : 0.46) * markScale;
    const label = {
      color: "#eef1f8",
      outline: tone(base, 0.14),
      width: width - height * (hasBoth && isPill ? 1.2 : 0.42),
    };
    const [labelX, labelY] = isPill ? [hasBoth ? height * 0.22 : 0, 0] : [0, hasBoth ? height * 0.2 : 0];
    return [
      pill(margin, { fill: metal(theme.color(ring)), filter: pen.shadow(margin * 0.35, margin * 0.3) }),
      pill(face, { fill: lit(base), stroke: tone(base, 0.14), strokeWidth: height * 0.012 }),
      group(
        { clipPath: pen.clip(pill(face + height * 0.02)) },
        rect(0, face, width, height * 0.38, { fill: linear([fade("#fff", 0.5), fade("#fff", 0.02)]) }),
        pen.glow(width / 2, height - face, width * 0.36, shade(base, 0.25), 0.6, height * 0.2),
      ),
      place(
        { x: width / 2, y: height / 2 },
        place(
          { ...mark, filter: pen.shadow(height * 0.01, height * 0.014) },
          icon && pen.icon(icon, 0, 0, markSize, { weight: 2.6 }),
          emoji && pen.emoji(emoji, 0, 0, markSize * 1.15),
        ),
        text && pen.lettering(text, labelX, labelY, height * (isPill ? 0.42 : hasBoth ? 0.17 : 0.27), label),
      ),
    ];
  };
  const isStretchy = isPill && !text && !icon && !emoji;
  return svg(box, draw, { border: isStretchy ? [height / 2, 0, height / 2, 0] : undefined });
}
