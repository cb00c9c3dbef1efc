// A treasure chest in four parts, and the rig that opens it.
import * as art from "#art";

const { pen, times } = art;
const [WOOD, GOLD, INK] = ["#9a4a1c", "#f5b625", "#2a1005"];
const outlined = (fill, width = 6) => ({ ...pen.stroke(INK, width), fill });
const part = (size, ...drawing) => art.svg(size, pen.place({ x: size[0] / 2, y: size[1] / 2 }, drawing));
const rivet = (x, y) => [
  pen.circle(x, y + 1.5, 6.5, { fill: "#7a4a05" }),
  pen.circle(x, y, 5.5, { fill: pen.radial(["#fffbe0", GOLD]) }),
];
const planks = (ys) =>
  ys.map((y) => [
    pen.rect(-200, y, 400, 4, { fill: "#3a1706b0" }),
    pen.rect(-200, y + 4, 400, 3, { fill: "#ffffff22" }),
  ]);
const band = (y, height) => pen.rect(-204, y, 408, height, { rx: 10, ...outlined(pen.metal(GOLD), 5) });
const straps = (y, height, rivets) =>
  [-128, 128].map((x) => [
    pen.rect(
      x - 22,
      y,
      44,
      height,
      outlined(pen.across([pen.shade(GOLD, -0.15), "#ffe58a", pen.shade(GOLD, -0.12)]), 4),
    ),
    rivets.map((at) => rivet(x, at)),
  ]);

const box = "M-196-90H196L180 92H-180Z";
const dome = "M-198 72V20Q-198-78-110-78H110Q198-78 198 20V72Z";

export const pictures = {
  plinth: part(
    [540, 200],
    pen.path("M-260-36V24A260 62 0 0 0 260 24V-36Z", outlined(pen.across(["#141c33", "#39476e", "#141c33"]), 4)),
    [-190, -70, 60, 180].map((x) => pen.rect(x, -20, 4, 104 - Math.abs(x) * 0.1, { fill: "#0b102080" })),
    pen.ellipse(0, -36, 260, 58, { ...pen.stroke("#93a7d8", 4), fill: pen.radial(["#7385b8", "#414f7a"]) }),
  ),
  base: part(
    [440, 220],
    pen.path(box, { fill: pen.linear([pen.shade(WOOD, -0.14), WOOD, pen.shade(WOOD, -0.12)]) }),
    pen.group({ clipPath: pen.clip(pen.path(box)) }, planks([-26, 22]), straps(-90, 182, [-36, 2, 40])),
    pen.path(box, outlined("none")),
    band(-98, 32),
    pen.place({ scale: 0.94 }, band(72, 34)),
    pen.path("M-46-96H46V-18Q46 22 0 38Q-46 22-46-18Z", outlined(pen.metal(GOLD), 5)),
    pen.circle(0, -38, 14, { fill: INK }),
    pen.path("M-6-34H6L11 2H-11Z", { fill: INK }),
  ),
  lid: part(
    [440, 180],
    pen.path(dome, { fill: pen.linear([pen.shade(WOOD, 0.16), pen.shade(WOOD, 0.04), pen.shade(WOOD, -0.1)]) }),
    pen.group(
      { clipPath: pen.clip(pen.path(dome)) },
      planks([-48, -4]),
      straps(-84, 160, [-50, -14, 24]),
      pen.glow(-40, -56, 190, "#fff", 0.3, 30),
    ),
    pen.path(dome, outlined("none")),
    band(50, 32),
    pen.polygon(
      times(6, (index) => pen.polar(44, index * 60)).map(([x, y]) => [x, y + 36]),
      outlined(pen.metal(GOLD), 5),
    ),
    pen.circle(0, 36, 22, outlined(pen.radial(["#c9fbff", "#22d3ee", "#0e7490"], { cx: 0.35, cy: 0.3 }), 3)),
    pen.sparkle(-8, 27, 14),
  ),
  "lid-open": part(
    [440, 220],
    pen.path("M-190 102L-206-30Q-210-100-120-100H120Q210-100 206-30L190 102Z", outlined(pen.metal(GOLD))),
    pen.path(
      "M-166 102L-180-28Q-182-74-116-74H116Q182-74 180-28L166 102Z",
      outlined(pen.radial(["#ffb347", "#b91c3c", "#4c0519"], { cy: 1, r: 1 }), 4),
    ),
  ),
  gold: part(
    [400, 170],
    pen.path("M-184 80Q-110-20 0-40Q110-20 184 80Z", { fill: "#c98209" }),
    times(5, (row) =>
      times(2 + row * 2, (index) => {
        const [x, y] = [(index - row - 0.5) * 36, -42 + row * 25 + ((index * 7 + row * 3) % 5) * 3];
        return pen.place(
          { x, y, rotate: ((index * 37 + row * 19) % 50) - 25 },
          pen.ellipse(0, 4, 28, 17, { fill: "#a86400" }),
          pen.ellipse(0, 0, 28, 17, { ...pen.stroke("#b87400", 2), fill: pen.linear(["#fff3b0", "#ffc21f"]) }),
          pen.ellipse(0, 0, 18, 9, pen.stroke("#e09a0a", 2)),
        );
      }),
    ),
    pen.emoji("gem-stone", -88, 8, 74, { rotate: -20 }),
    pen.emoji("crown", 84, -8, 96, { rotate: 18 }),
  ),
};

const twinkle = (from) => [
  [from, 0],
  [from + 0.15, 1],
  [from + 0.3, 0],
];
const swing = (rest, peak) => [
  [0, rest],
  [0.5, peak],
  [1, rest],
];
const from = (at, value, before) => [
  [0, before, "Step"],
  [at, value],
];
const opened = (at) => ({
  "lid.alpha": from(at, 0, Number(at > 0)),
  "inside.alpha": from(at, 1, Number(at === 0)),
  "gold.alpha": from(at, 1, Number(at === 0)),
});
const star = (x, y, size) => ({ sprite: "fx/spark", x, y, size, parent: "chest", additive: true });

/** The player runs it at half speed. The lid flies open just before the coin comes out. */
export const rig = (prefix) =>
  art.rig({
    size: 600,
    bones: { chest: { y: -200 }, lid: { parent: "chest", y: 200 }, inside: { parent: "chest", y: 200 } },
    slots: {
      halo: { sprite: "fx/glow", size: [760, 640], y: -20, color: "#ffc83d", alpha: 0.3, additive: true },
      rays: { sprite: "fx/rays", size: 1000, y: 30, color: "#ffd76a", alpha: 0, additive: true },
      inside: { sprite: `${prefix}/lid-open`, size: [440, 220], y: 100, alpha: 0 },
      gold: { sprite: `${prefix}/gold`, size: [400, 170], parent: "chest", y: 255, alpha: 0 },
      base: { sprite: `${prefix}/base`, size: [440, 220], parent: "chest", y: 105 },
      lid: { sprite: `${prefix}/lid`, size: [440, 180], y: 80 },
      light: { sprite: "fx/glow", size: [640, 420], y: 50, color: "#ffc83d", alpha: 0, additive: true },
      left: star(-130, 320, 110),
      right: star(150, 190, 90),
    },
    animations: {
      Idle: {
        duration: 1.2,
        "chest.scale": swing(1, [0.985, 1.03]),
        "lid.position": [0.55, 0.65, 0.75, 0.82, 0.9].map((at, index) => [at, [0, [0, 12, 0, 6, 0][index]]]),
        "lid.rotation": [0.55, 0.65, 0.75, 0.82, 0.9].map((at, index) => [at, [0, 2.5, 0, -1.5, 0][index]]),
        "left.scale": twinkle(0.05),
        "right.scale": twinkle(0.4),
      },
      Open: {
        duration: 0.75,
        ...opened(0.2),
        "chest.scale": [
          [0, 1],
          [0.14, [1.12, 0.82]],
          [0.24, [0.92, 1.14], "OutElastic"],
          [0.9, 1],
        ],
        "inside.scale": [
          [0.2, [1, 0.4], "OutBack"],
          [0.4, 1],
        ],
        "rays.alpha": [
          [0.18, 0],
          [0.35, 0.8],
        ],
        "rays.rotation": [
          [0, 60, "Linear"],
          [1, 0],
        ],
        "light.alpha": [
          [0.12, 0],
          [0.24, 1],
          [1, 0.35],
        ],
        "left.scale": twinkle(0.3),
        "right.scale": twinkle(0.6),
      },
      Loop: {
        duration: 6,
        ...opened(0),
        "rays.alpha": [[0, 0.8]],
        "rays.rotation": [
          [0, 0, "Linear"],
          [1, -360],
        ],
        "light.alpha": swing(0.35, 0.55),
        "left.scale": twinkle(0.1),
        "right.scale": twinkle(0.6),
      },
    },
  });
