import * as art from "#art";
import { lineSlotSounds, reelFrame } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

// Husk fibres over a coconut's shell, as short strokes round its centre.
const fibres = () =>
  [-70, -40, -10, 20, 50, 80, 110, 140, 170, 200, 230, 260].map((degrees, index) => {
    const [x, y] = pen.polar(62 + (index % 3) * 8, degrees);
    const [bendX, bendY] = pen.polar(80, degrees + 8);
    const [toX, toY] = pen.polar(84, degrees + 16);
    return pen.path(`M${115 + x} ${120 + y} Q${115 + bendX} ${120 + bendY} ${115 + toX} ${120 + toY}`, {
      ...pen.stroke(index % 2 ? "#c08a55" : "#2e1707", 3),
      opacity: 0.55,
    });
  });

/** A whole coconut in its husk, with its three eyes. */
const coconutWhole = art.svg(230, () =>
  pen.join(
    pen.ellipse(115, 212, 84, 11, { fill: "#000", opacity: 0.3 }),
    pen.circle(115, 120, 92, { fill: pen.radial(["#b07643", "#6b3f1d", "#33190a"], { cx: 0.36, cy: 0.3 }) }),
    fibres(),
    pen.circle(115, 120, 92, pen.stroke("#2a1405", 4)),
    [
      [103, 62],
      [127, 62],
      [115, 80],
    ].map(([x, y]) => pen.ellipse(x, y, 6, 7, { fill: "#241104" })),
    pen.ellipse(82, 76, 24, 12, { fill: "#fff", opacity: 0.16, transform: "rotate(-30 82 76)" }),
    pen.sparkle(168, 64, 10),
  ),
);

/** The coconut cracked in two, its milk splashing between the halves. */
const coconutCracked = art.svg(230, () =>
  pen.join(
    pen.glow(115, 118, 104, "#fef9c3", 0.8),
    pen.ellipse(115, 212, 92, 11, { fill: "#000", opacity: 0.3 }),
    pen.emoji("coconut", 66, 140, 128, { rotate: -24 }),
    pen.emoji("coconut", 164, 140, 128, { rotate: 24, flip: true }),
    [
      [115, 64, 9],
      [92, 80, 6],
      [140, 78, 7],
      [104, 46, 5],
      [128, 50, 4],
    ].map(([x, y, r]) => pen.circle(x, y, r, { fill: "#fffdf5", stroke: "#e7e5e4", strokeWidth: 1.5 })),
    pen.sparkle(60, 60, 11),
    pen.sparkle(176, 52, 9),
  ),
);

/** A coconut cracked on nothing: dry halves, and a worm that got there first. */
const coconutEmpty = art.svg(230, () =>
  pen.join(
    pen.ellipse(115, 212, 92, 11, { fill: "#000", opacity: 0.3 }),
    pen.emoji("coconut", 66, 140, 128, { rotate: -24, opacity: 0.8 }),
    pen.emoji("coconut", 164, 140, 128, { rotate: 24, flip: true, opacity: 0.8 }),
    pen.emoji("worm", 168, 70, 52),
    pen.emoji("dashing-away", 70, 72, 40),
  ),
);

const symbols = [
  art.symbol("monkey-face", { plate: "shield", plateColor: "orange" }),
  art.symbol("banana", { plate: "shield", plateColor: "yellow" }),
  art.symbol("farmer", { plate: "shield", plateColor: "teal" }),
  art.symbol("parrot", { plate: "shield", plateColor: "red" }),
  art.symbol("lion", { plate: "shield", plateColor: "orange" }),
  art.symbol("rhinoceros", { plate: "shield", plateColor: "purple" }),
  art.symbol("crocodile", { plate: "shield", plateColor: "green" }),
  art.symbol("coconut", { plate: "medal", plateColor: "brown" }),
  art.symbol("drum", { plate: "burst", plateColor: "orange", ribbon: "BONUS", ribbonColor: "green" }),
  art.symbol("gorilla", { plate: "hexagon", plateColor: "purple", ribbon: "WILD" }),
];

export default {
  title: "Coconut Canopy",
  description:
    "Monkeys, parrots and lions on nine lines in a jungle clearing. Drums open a grove of coconuts to crack.",
  category: "Slot",
  hero: "coconut",
  cast: ["monkey-face", "parrot"],
  palette: { primary: "#1f5130", secondary: "#f59e0b", accent: "#fde047", trim: "#fef3c7" },
  tune: { key: "G", scale: "pentatonic", tempo: 112, timbre: "marimba", groove: "tribal" },
  pictures: {
    backdrop: art.backdrop("jungle", { scenery: ["palm-tree", "coconut"] }),
    title: art.title(),
    frame: reelFrame({ cell: [244, 222], style: "wood" }),
    "win-box": art.winBox({ color: "yellow" }),
    symbol: symbols,
    leaf: art.emoji("leaf-fluttering-in-wind", { size: 96 }),
    coconut: coconutWhole,
    "coconut-open": coconutCracked,
    "coconut-empty": coconutEmpty,
    "bonus-wait": art.emoji("drum", { size: 320 }),
    card: art.deck({ back: { color: "green" } }),
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id < 7 ? "bounce" : id < 8 ? "swing" : "pulse", { frames: id < 8 ? 16 : 30 }),
    ),
    "coconut-open": art.sequence("coconut-open", "shake", { frames: 16 }),
    "coconut-empty": art.sequence("coconut-empty", "shake", { frames: 16 }),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("fanfare", "lose"),
    "bonus-music": art.music({ bars: 4, variation: 1, lively: true }),
  },
};
