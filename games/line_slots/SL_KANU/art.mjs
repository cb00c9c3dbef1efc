import * as art from "#art";
import { hills, side } from "../../../content/draw/scenery.mjs";
import { lineSlotSounds, reelFrame, tierPictures, wheelSounds } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

/**
 * Where the storm's lightning forks, in the 1920 square: from its top at x and y, each strikes `length` down and wanders
 * at most `reach` to either side. The left one strikes between a 16:9 window's edge and its line buttons; the right one
 * behind the spin button. Both are out of sight in a 4:3 window and in a squarer one.
 */
export const forks = [
  { x: 1752, y: 760, length: 420, reach: 28 },
  { x: 200, y: 840, length: 360, reach: 28 },
];

/**
 * The herd along the rise, right of a 16:9 window's line buttons and below the spin button, out of sight in a 4:3
 * window: each bison's left foot, at a scale.
 */
export const herd = { xs: [1690, 1760, 1830], y: 1234, scale: 0.4 };

/**
 * The open prairie as a storm rolls in: a wall of slate clouds lit from inside, forked lightning striking the far
 * plain, a band of late sun under the storm, a herd of bison along the rise and tall golden grass in the front.
 */
function storm({ main, second }, random) {
  const cloud = (x, y, scale, level) =>
    pen.place(
      { x, y, scale },
      [
        [-160, 0, 150],
        [0, -60, 190],
        [170, -10, 160],
        [320, 20, 120],
      ].map(([cx, cy, r]) => pen.circle(cx, cy, r, { fill: pen.tone("#475569", level) })),
    );
  const bolt = ({ x, y, length, reach }) => {
    let [px, py] = [x, y];
    const points = [`M${px} ${py}`];
    while (py < y + length) {
      px = Math.min(x + reach, Math.max(x - reach, px + random(-50, 50)));
      py += random(50, 90);
      points.push(`L${px} ${py}`);
    }
    const d = points.join("");
    return [
      pen.path(d, pen.stroke("#fef9c3", 16)),
      pen.path(d, pen.stroke("#ffffff", 5)),
      pen.glow(x, y + length / 2, 220, "#fef08a", 0.3),
    ];
  };
  const bison = (x, y, scale) =>
    pen.place(
      { x, y, scale },
      pen.path("M0 0v-40q-10 -30 20 -50q30 -20 70 -10q40 -6 60 20q20 10 10 40v40h-12v-30h-90v30h-12z", {
        fill: pen.tone(main, 0.1),
      }),
    );
  const grass = Array.from({ length: 160 }, () => {
    const x = random(0, side);
    const y = random(1340, 1500);
    return pen.path(`M${x} ${y + 200}q${random(-30, 30)} -100 ${random(-60, 60)} -${random(160, 260)}`, {
      ...pen.stroke(pen.tone(second, random(0.32, 0.5)), random(4, 8)),
      strokeLinecap: "round",
    });
  });
  return [
    pen.rect(0, 0, side, side, {
      fill: pen.linear([
        [0.2, "#1e293b"],
        [0.5, pen.tone("#334155", 0.26)],
        [0.6, pen.tone(second, 0.6)],
        [0.66, pen.tone(main, 0.4)],
      ]),
    }),
    forks.map(bolt),
    [
      [200, 560, 1.4, 0.2],
      [800, 520, 1.6, 0.16],
      [1450, 580, 1.5, 0.22],
      [1900, 520, 1.3, 0.18],
      [500, 760, 1.1, 0.3],
      [1200, 760, 1.2, 0.28],
    ].map(([x, y, scale, level]) => cloud(x, y, scale, level)),
    Array.from({ length: 60 }, () => {
      const [x, y] = [random(0, side), random(800, 1150)];
      return pen.path(`M${x} ${y}l-14 60`, { ...pen.stroke("#cbd5e1", 2), strokeOpacity: 0.3 });
    }),
    hills(random, 1230, 20, pen.tone(main, 0.3), pen.tone(main, 0.16)),
    herd.xs.map((x, index) => bison(x, herd.y + (index % 2) * 6, herd.scale)),
    hills(random, 1330, 30, pen.tone(second, 0.34), pen.tone(main, 0.12)),
    grass,
  ];
}

const ranks = { 9: "teal", 10: "blue", J: "green", Q: "purple", K: "red", A: "orange" };
const animal = (name, plateColor) => art.symbol(name, { plate: "tile", plateColor });
const wheelColors = [
  ["#0f8f82", "#8a4d1c"],
  ["#2463c9", "#b4531b"],
  ["#c2261b", "#5b21b6", "#c98a0b"],
];

export default {
  title: "Thunder Prairie",
  description: "Fifty lines across the open plain, with three wheels of free spins and multipliers.",
  category: "Slot",
  hero: "bison",
  cast: ["eagle", "horse-face"],
  palette: { primary: "#9a4a1a", secondary: "#f2b134" },
  tune: { key: "A", scale: "minor", tempo: 104, timbre: "brass", groove: "tribal" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      feather: 106,
      "symbol/0": 212,
      "symbol/1": 212,
      "symbol/10": 209,
      "symbol/2": 212,
      "symbol/3": 209,
      "symbol/4": 212,
      "symbol/5": 212,
      "symbol/6": 209,
      "symbol/7": 209,
      "symbol/8": 209,
      "symbol/9": 209,
      title: [679, 125],
    },
  },
  pictures: {
    backdrop: art.backdrop(storm),
    title: art.title({ rim: "teal" }),
    frame: reelFrame({ rows: 4, cell: [224, 192], style: "wood", fill: "#e8c98f" }),
    "win-box": art.winBox({ color: "orange" }),
    symbol: [
      ...["9", "10", "J", "Q", "K", "A"].map((rank) => art.letter(rank, { color: ranks[rank] })),
      animal("deer", "green"),
      animal("fox", "blue"),
      animal("eagle", "teal"),
      animal("bison", "yellow"),
      animal("horse-face", "purple"),
      art.symbol("sunrise-over-mountains", { plate: "tile", plateColor: "red", ribbon: "WILD" }),
      art.symbol("wheel", { plate: "medal", plateColor: "teal", ribbon: "BONUS", ribbonColor: "blue" }),
      art.symbol("feather", { plate: "burst", plateColor: "gold", ribbon: "GOLDEN" }),
    ],
    feather: art.emoji("feather"),
    tier: tierPictures({ rim: "teal" }),
    wheels: wheelColors.map((colors) => art.wheel(12, { colors, size: 820 })),
    pointer: art.pointer(),
  },
  sequences: { win: { 9: art.sequence("symbol/9", "shake", { frames: 14 }) } },
  sounds: {
    ...lineSlotSounds(),
    ...wheelSounds(),
    ...art.sounds("stop"),
    boost: art.sound("tension", { duration: 2 }),
  },
};
