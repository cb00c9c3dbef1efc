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

/**
 * Half a coconut, its cut face turned up to the viewer: the hairy brown husk below, the dark shell at the rim and the
 * white flesh round its hollow. Drawn in a box of 100 and scaled to `size`, centred on 0, 0.
 */
const coconutHalf = (size) =>
  pen.place(
    { scale: size / 100 },
    pen.path("M-47-8C-47 28-25 44 0 44C25 44 47 28 47-8Z", {
      fill: pen.radial(["#a26a38", "#6e4019", "#3b1c08"], { cx: 0.38, cy: 0.2, r: 0.8 }),
    }),
    [-36, -24, -12, 0, 12, 24, 36].map((x, index) =>
      pen.path(`M${x} ${-2 + Math.abs(x) * 0.1}Q${x * 0.9 + 3} ${18} ${x * 0.7} ${40 - Math.abs(x) * 0.35}`, {
        ...pen.stroke(index % 2 ? "#c8945e" : "#2b1405", 2.2),
        opacity: 0.6,
      }),
    ),
    pen.ellipse(0, -8, 47, 20, { fill: "#3f1f0b" }),
    pen.ellipse(0, -8, 43, 17, { fill: pen.linear(["#ffffff", "#f4eee1"]) }),
    pen.ellipse(0, -6.5, 33, 11.5, { fill: pen.radial(["#fbf8f1", "#e6dcc7", "#cdbd9c"], { cy: 0.7, r: 0.75 }) }),
    pen.path("M-33-6.5A33 11.5 0 0 1 33-6.5", { ...pen.stroke("#b9a47d", 1.6), opacity: 0.7 }),
    pen.ellipse(-22, -15, 9, 2.6, { fill: "#fff", opacity: 0.9, transform: "rotate(-8 -22 -15)" }),
  );

/** A coconut palm: a ringed brown trunk leaning a little, its fronds, and a bunch of nuts beneath them. */
const palm = (size) => {
  const leaf = (rotate, length) =>
    pen.place(
      { rotate, scale: length / 46 },
      pen.path("M0 0Q18-18 46 5Q31 0 23 7Q12 10 0 0Z", { fill: pen.linear(["#4ade80", "#16a34a", "#14532d"]) }),
      pen.path("M0 0Q21-10 44 4", { ...pen.stroke("#14532d", 1.4), opacity: 0.7 }),
    );
  const side = (mirror) =>
    pen.group({ transform: mirror ? "scale(-1 1)" : undefined }, [
      leaf(-58, 42),
      leaf(-24, 50),
      leaf(8, 48),
      leaf(40, 38),
    ]);
  // The trunk runs from x 0 at its foot (y 50) to x 6.5 at its crown (y -24), narrowing from 14 to 5.
  const ring = (y) => {
    const along = (50 - y) / 74;
    const [middle, width] = [along * 6.5, 14 - along * 9];
    return pen.path(`M${middle - width / 2} ${y}q${width / 2} 2.4 ${width} 0`, {
      ...pen.stroke("#3f240c", 1.6),
      opacity: 0.8,
    });
  };
  return pen.place(
    { y: size * 0.06, scale: size / 112 },
    pen.path("M-7 50C-5 20-2-2 4-24L9-24C6 0 4 22 7 50Z", { fill: pen.across(["#5b3716", "#9a6634", "#6b4220"]) }),
    [42, 32, 22, 12, 2, -8, -17].map(ring),
    pen.place({ x: 6.5, y: -24 }, side(true), side(false)),
    [
      [1.5, -19],
      [9, -17.5],
      [5, -13],
    ].map(([x, y]) => pen.circle(x, y, 4.8, { fill: pen.radial(["#a26a38", "#5e3413"], { cx: 0.35, cy: 0.3 }) })),
  );
};

/** The coconut cracked in two, its milk splashing between the halves. */
const coconutCracked = art.svg(230, () =>
  pen.join(
    pen.glow(115, 118, 104, "#fef9c3", 0.8),
    pen.ellipse(115, 206, 96, 11, { fill: "#000", opacity: 0.3 }),
    pen.emoji(coconutHalf, 64, 150, 118, { rotate: -22 }),
    pen.emoji(coconutHalf, 166, 150, 118, { rotate: 22, flip: true }),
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
    pen.ellipse(115, 206, 96, 11, { fill: "#000", opacity: 0.3 }),
    pen.emoji(coconutHalf, 64, 150, 118, { rotate: -22, opacity: 0.85 }),
    pen.emoji(coconutHalf, 166, 150, 118, { rotate: 22, flip: true, opacity: 0.85 }),
    pen.emoji("worm", 168, 84, 52),
    pen.emoji("dashing-away", 70, 84, 40),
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
  art.symbol(coconutHalf, { plate: "medal", plateColor: "brown" }),
  art.symbol("drum", { plate: "burst", plateColor: "orange", ribbon: "BONUS", ribbonColor: "green" }),
  art.symbol("gorilla", { plate: "hexagon", plateColor: "purple", ribbon: "WILD" }),
];

export default {
  title: "Coconut Canopy",
  description:
    "Monkeys, parrots and lions on nine lines in a jungle clearing. Drums open a grove of coconuts to crack.",
  category: "Slot",
  hero: coconutHalf,
  cast: ["monkey-face", "parrot"],
  palette: { primary: "#1f5130", secondary: "#f59e0b", accent: "#fde047", trim: "#fef3c7" },
  tune: { key: "G", scale: "pentatonic", tempo: 112, timbre: "marimba", groove: "tribal" },
  pictures: {
    backdrop: art.backdrop("jungle", { scenery: [palm, coconutHalf] }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop("jungle"),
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
  // The falling leaves are at most this wide.
  drawn: { sizes: { leaf: 44 } },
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
