// The bonus hub and its four games.
import * as art from "#art";
import * as chest from "./art/chest.mjs";
import * as die from "./art/die.mjs";

const { pen, times } = art;
const GOLD = "#f5b625";
const centred = ([width, height], ...drawing) =>
  art.svg([width, height], pen.place({ x: width / 2, y: height / 2 }, drawing));

const stage = (style, color, second, title, stacked = false) => ({
  backdrop: art.backdrop(style, { color, second, dim: 0.15 }),
  title: art.title({ text: title, rim: color, stacked, size: stacked ? [620, 360] : [900, 160] }),
});

const wedgeColors = ["#e11d48", "#f59e0b", "#16a34a", "#0ea5e9", "#7c3aed", "#db2777"];
const wedges = centred(
  [820, 820],
  times(12, (index) => {
    const color = wedgeColors[index % wedgeColors.length];
    const stops = [pen.tone(color, 0.14), pen.shade(color, -0.08), pen.shade(color, 0.08)];
    const fill = pen.radial(stops, { gradientUnits: "userSpaceOnUse", cx: 0, cy: 0, r: 406 });
    return pen.wedge(406, index * 30 - 15, index * 30 + 15, { ...pen.stroke("#ffe9a8", 4), fill });
  }),
  pen.circle(0, 0, 396, pen.stroke("#00000038", 20)),
  times(12, (index) => pen.circle(...pen.polar(382, index * 30 + 15), 10, { fill: pen.radial(["#fff", GOLD]) })),
);

const ring = centred(
  [960, 960],
  pen.circle(0, 0, 438, pen.stroke("#2a1005", 80)),
  pen.circle(0, 0, 438, pen.stroke(pen.metal(GOLD), 72)),
  pen.circle(0, 0, 438, pen.stroke("#4a0d3f", 44)),
  times(24, (index) => {
    const [x, y] = pen.polar(438, index * 15);
    return [pen.glow(x, y, 38, index % 2 ? "#ff7ad9" : "#ffd76a", 0.95), pen.circle(x, y, 12, { fill: "#fffbe6" })];
  }),
);

const cardShape = (inset, style) =>
  pen.rect(inset - 225, inset - 337, 450 - inset * 2, 674 - inset * 2, { rx: 36 - inset * 0.6, ...style });
const cardFace = centred(
  [450, 674],
  cardShape(2, { fill: pen.metal(GOLD) }),
  cardShape(16, { fill: pen.radial(["#fffbe8", "#ffe08a", "#f59e0b"], { r: 0.75 }) }),
  pen.group({ clipPath: pen.clip(cardShape(16)) }, pen.rays(0, 0, 480, "#ffffff", { strength: 0.7 })),
  pen.lettering("YOU WIN", 0, -232, 84, { color: "#ef4444" }),
  pen.emoji("money-bag", 0, 196, 190),
  pen.emoji("coin", -116, 244, 92, { rotate: -18 }),
  pen.emoji("coin", 116, 244, 92, { rotate: 18 }),
);
const cardCover = centred(
  [450, 674],
  cardShape(2, { fill: pen.metal(GOLD) }),
  cardShape(16, { fill: pen.radial(["#4338ca", "#251a78", "#130b3d"], { r: 0.75 }) }),
  pen.group(
    { clipPath: pen.clip(cardShape(16)), opacity: 0.16 },
    times(77, (index) => {
      const [column, row] = [index % 7, Math.floor(index / 7)];
      const place = { x: (column - 3) * 72 + (row % 2) * 36, y: (row - 5) * 62 };
      return pen.place(place, pen.polygon(pen.starPoints(4, 18, 6), { fill: "#c7d2fe" }));
    }),
  ),
  cardShape(32, pen.stroke(pen.fade(GOLD, 0.7), 3)),
  pen.glow(0, -50, 200, "#a78bfa", 0.6),
  pen.circle(0, -50, 124, { ...pen.stroke(pen.metal(GOLD), 12), fill: "#150d45" }),
  pen.emoji("four-leaf-clover", 0, -50, 176),
  pen.lettering("SCRATCH", 0, 150, 80),
  pen.lettering("& WIN", 0, 232, 66, { color: "#e0e7ff" }),
);

/** A tier's emblem on a heap that grows with its prizes. */
const emblem = (name, coins) =>
  centred(
    [420, 320],
    pen.group({ filter: pen.contour(3) }, pen.emoji(name, 0, -22, 236)),
    times(coins, (index) => {
      const rank = Math.floor((coins - 1 - index) / 2);
      const side = index % 2 ? 1 : -1;
      return pen.emoji("coin", side * (78 + rank * 36), 104 - rank * rank * 9, 84, { rotate: side * rank * 14 });
    }),
    pen.sparkle(-136, -84, 26),
    pen.sparkle(140, -112, 18),
  );

export default {
  palette: { primary: "#7c3aed" },
  tune: { key: "C", scale: "major", tempo: 124, timbre: "marimba", groove: "swing" },
  pictures: {
    mini: {
      tier: { hourly: emblem("alarm-clock", 2), daily: emblem("wrapped-gift", 4), weekly: emblem("crown", 6) },
      congratulations: art.title({ text: "CONGRATULATIONS!", size: [1240, 180] }),
      coin: art.coin({ text: "" }),
      wheel: {
        ...stage("stage", "#86198f", "#4338ca", "LUCKY WHEEL", true),
        wedges,
        ring,
        hub: art.coin({ size: 220 }),
        pointer: art.pointer({ size: [120, 160] }),
      },
      scratch: { ...stage("deco", "#1d4ed8", "#7c3aed", "LUCKY SCRATCH"), face: cardFace, cover: cardCover },
      dice: { ...stage("rays", "#134e6f", "#312e81", "LUCKY DICE"), face: die.faces, tumble: die.tumble },
      chests: { ...stage("cave", "#0f6f8f", "#4338ca", "TREASURE HUNT"), ...chest.pictures },
    },
  },
  sequences: { mini: { dice: { roll: die.roll("mini/dice/tumble") } } },
  rigs: { mini: { chest: chest.rig("mini/chests") } },
  sounds: { mini: { music: art.music({ lively: true }) } },
};
