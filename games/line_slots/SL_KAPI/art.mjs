import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;
const cell = [244, 222];

/**
 * The shrine's path on the festival night: rows of vermilion gates stand one behind another up a stone path towards
 * the lit shrine, under an indigo sky with fireflies. The nearest gates run past the edges.
 */
const gatePath = ({ main, second, accent }, random) => {
  const { tone, fade } = pen;
  const far = { x: 960, y: 1060 };
  const gate = (scale) => {
    const [half, rise, drop, post] = [880 * scale, 1150 * scale, 520 * scale, 64 * scale];
    const top = far.y - rise;
    const foot = far.y + drop;
    const red = tone(second, 0.42 + (1 - scale) * 0.1);
    return pen.join(
      [-1, 1].map((side) =>
        pen.join(
          pen.rect(far.x + side * half - post / 2, top, post, foot - top, { fill: red }),
          pen.rect(far.x + side * half - post * 0.6, foot - post * 1.4, post * 1.2, post * 1.4, {
            fill: tone(main, 0.06),
          }),
        ),
      ),
      pen.rect(far.x - half - post, top + rise * 0.16, half * 2 + post * 2, post * 0.7, { fill: red }),
      pen.path(
        `M${far.x - half - post * 3} ${top - post * 0.2}Q${far.x} ${top + post * 0.9} ${far.x + half + post * 3} ${top - post * 0.2}L${far.x + half + post * 2.6} ${top + post * 0.7}Q${far.x} ${top + post * 1.8} ${far.x - half - post * 2.6} ${top + post * 0.7}Z`,
        { fill: tone(main, 0.06) },
      ),
      pen.rect(far.x - post * 0.4, top + post * 0.8, post * 0.8, rise * 0.16 - post * 0.6, { fill: red }),
    );
  };
  return [
    pen.rect(0, 0, 1920, 1920, { fill: pen.linear([tone(main, 0.08), tone(main, 0.2), tone(main, 0.34)]) }),
    Array.from({ length: 140 }, () =>
      pen.circle(random(0, 1920), random(0, 1000), random(1, 2.6), { fill: fade("#ffffff", random(0.3, 0.8)) }),
    ),
    pen.glow(far.x, far.y - 60, 520, accent, 0.7, 300),
    pen.path(`M${far.x - 60} ${far.y}H${far.x + 60}L${far.x + 700} 1940H${far.x - 700}Z`, {
      fill: pen.linear([tone(main, 0.3), tone(main, 0.12)]),
    }),
    pen.polygon(
      [
        [0, far.y],
        [1920, far.y],
        [1920, 1940],
        [0, 1940],
      ],
      { fill: pen.linear([tone(main, 0.12), tone(main, 0.05)]) },
    ),
    pen.path(`M${far.x - 60} ${far.y}H${far.x + 60}L${far.x + 700} 1940H${far.x - 700}Z`, {
      fill: pen.linear([fade(accent, 0.35), tone(main, 0.14)]),
    }),
    Array.from({ length: 12 }, (_, index) => gate(0.82 ** (11 - index) * 1.1)),
    Array.from({ length: 50 }, () =>
      pen.glow(random(0, 1920), random(500, 1500), random(5, 10), "#d9f99d", random(0.4, 0.9)),
    ),
  ];
};

/** A festival taiko on its stand, `size` across, centred on 0, 0: a lacquered barrel with a studded head. */
const taiko = (size) => {
  const unit = size / 200;
  return pen.place(
    { scale: unit },
    pen.path("M-70 60L-90 100M70 60L90 100M-60 88H60", { ...pen.stroke("#3b1d0e", 10), strokeLinecap: "round" }),
    pen.path("M-80-70Q-100 0-80 70H80Q100 0 80-70Z", { fill: pen.across(["#5b1a0e", "#b91c1c", "#7f1d1d"]) }),
    pen.ellipse(0, -70, 80, 22, { fill: pen.radial(["#fef3c7", "#e7c98f", "#b08a4e"]) }),
    pen.ellipse(0, -70, 80, 22, pen.stroke("#3b1d0e", 5)),
    Array.from({ length: 11 }, (_, index) => {
      const [x, y] = [Math.cos((index / 10) * Math.PI) * 86, -52 + Math.sin((index / 10) * Math.PI) * 18];
      return pen.circle(x, y, 4, { fill: "#fde68a" });
    }),
    pen.path("M-18-40C-8-20 8-20 18-40", pen.stroke("#fde68a", 6)),
  );
};

/** The rings of a struck drum, standing over a whole reel while it is held back. */
const ring = art.svg([284, 706], () => [
  pen.rect(14, 14, 256, 678, {
    fill: pen.linear(["#fde68a", "#f59e0b", "#fde68a"].map((color) => pen.fade(color, 0.16))),
    rx: 40,
  }),
  pen.rect(12, 12, 260, 682, { ...pen.stroke("#f59e0b", 18), fill: "none", rx: 44, filter: pen.blur(10) }),
  pen.rect(20, 20, 244, 666, { ...pen.stroke("#fff7d6", 6), fill: "none", rx: 36 }),
  [0.18, 0.5, 0.82].map((at) => [
    pen.ellipse(142, 706 * at, 112, 34, { ...pen.stroke("#fde68a", 6), fill: "none", opacity: 0.8 }),
    pen.ellipse(142, 706 * at, 74, 20, { ...pen.stroke("#f97316", 5), fill: "none" }),
  ]),
]);

/** One lamp of the free-spin board. */
const lamp = art.svg(64, () => [
  pen.glow(32, 32, 31, "#fde047", 0.9),
  pen.circle(32, 32, 15, { fill: pen.radial(["#ffffff", "#fde047", "#f59e0b"]), stroke: "#7f1d1d", strokeWidth: 3 }),
]);

/** A cherry petal, the win popup's shower. */
const petal = art.svg(96, () => [
  pen.path("M48 8Q84 30 68 70Q48 94 28 70Q12 30 48 8Z", {
    fill: pen.radial(["#fff1f2", "#f9a8d4", "#db2777"], { cx: 0.4, cy: 0.35 }),
    stroke: "#9d174d",
    strokeWidth: 3,
  }),
  pen.path("M48 20V64", { ...pen.stroke("#fce7f3", 3), opacity: 0.7 }),
]);

const ranks = ["10", "J", "Q", "K", "A"];
const rankColors = ["#60a5fa", "#4ade80", "#f472b6", "#fb923c", "#fde047"];
const symbols = [
  ...ranks.map((rank, index) => art.letter(rank, { color: rankColors[index] })),
  art.symbol("red-paper-lantern", { plate: "tile", plateColor: "red" }),
  art.symbol("folding-hand-fan", { plate: "tile", plateColor: "purple" }),
  art.symbol("tropical-fish", { plate: "medal", plateColor: "teal" }),
  art.symbol("long-drum", { plate: "burst", plateColor: "gold", ribbon: "FREE SPINS", ribbonColor: "red" }),
  art.symbol("dragon", { plate: "hexagon", plateColor: "red", ribbon: "WILD", ribbonColor: "gold" }),
];
// The tiles breathe upright, so that a still start screen never shows them tilted.
const motions = ["pulse", "pulse", "pulse", "pulse", "pulse", "pulse", "pulse", "bounce", "shake", "heartbeat"];

// The pieces stand in the wide painting alone, which an upright window shows turned: the wind chime high at the right,
// over the spin button rather than behind it.
const templePlaces = art.clearOfSlotButtons.map((place, index) => ({
  ...place,
  spots: [index === 1 ? { x: 1790, y: 740, size: 170 } : place.spots[0]],
}));

export default {
  title: "Taiko Lantern Night",
  description: "Nine lines under the lanterns of a summer shrine festival, where every drum on the reels rings out.",
  category: "Slot",
  hero: "long-drum",
  cast: ["folding-hand-fan", "wind-chime"],
  palette: { primary: "#1e1b4b", secondary: "#dc2626", accent: "#f59e0b", trim: "#fde68a" },
  tune: { key: "D", scale: "dorian", tempo: 100, timbre: "pluck", groove: "tribal" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      frame: [1132, 647],
      "frame-free": [1132, 647],
      lamp: 54,
      petal: 92,
      ring: [264, 656],
      "symbol/0": 212,
      "symbol/1": 212,
      "symbol/2": 212,
      "symbol/3": 212,
      "symbol/4": 212,
      "symbol/5": 212,
      "symbol/6": 212,
      "symbol/7": 212,
      "symbol/8": 212,
      "symbol/9": 212,
    },
  },
  pictures: {
    backdrop: art.backdrop(gatePath, {
      color: "#1e1b4b",
      second: "#b91c1c",
      scenery: [taiko, "wind-chime", "folding-hand-fan"],
      places: templePlaces,
      onTile: true,
    }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(gatePath, { color: "#1e1b4b", second: "#b91c1c" }),
    title: art.title({ rim: "red" }),
    frame: reelFrame({ cell, style: "wood", color: "secondary" }),
    "frame-free": reelFrame({ cell, style: "lights", color: "accent" }),
    "win-box": art.winBox({ color: "#f59e0b" }),
    symbol: symbols,
    tier: tierPictures(),
    ring,
    lamp,
    petal,
  },
  sequences: {
    // More than ten frames each: a cell plays at the number of its frames less ten.
    win: symbols.map((_, id) => art.sequence(`symbol/${id}`, motions[id], { frames: id < 5 ? 20 : 30 })),
    ring: art.sequence("ring", "flash", { frames: 24 }),
  },
  sounds: { ...lineSlotSounds() },
};
