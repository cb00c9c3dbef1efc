import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

/** The golden frame that stands over one reel: a rim of gold around the reel's three cells, lit at its corners. */
const goldenFrame = art.svg([296, 714], () => [
  pen.rect(8, 8, 280, 698, {
    rx: 26,
    fill: "none",
    stroke: pen.linear(["#fff3b8", "#ffc93c", "#b0700f", "#ffd95e"]),
    strokeWidth: 14,
  }),
  pen.rect(22, 22, 252, 670, { rx: 18, fill: "none", stroke: "#fff6d066", strokeWidth: 3 }),
  [
    [22, 22],
    [274, 22],
    [22, 692],
    [274, 692],
  ].map(([x, y]) => pen.sparkle(x, y, 20)),
]);

/** A reel turned wild as a whole: the panda on a tall jade banner under falling leaves. */
const reelWild = art.svg([244, 666], () => [
  pen.rect(6, 6, 232, 654, {
    rx: 22,
    fill: pen.linear(["#0f5b3a", "#1f8f5a", "#0b3d27"]),
    stroke: "#ffd95e",
    strokeWidth: 6,
  }),
  pen.glow(122, 300, 150, "#c8ffd9", 0.5),
  pen.emoji("panda", 122, 290, 190),
  pen.emoji("leaf-fluttering-in-wind", 62, 110, 64),
  pen.emoji("leaf-fluttering-in-wind", 186, 470, 54),
  pen.rect(20, 556, 204, 76, { rx: 16, fill: "#7a1410", stroke: "#ffd95e", strokeWidth: 4 }),
  pen.text("WILD", 122, 594, 54, { fill: "#fff3b8", font: "display" }),
]);

/** The burst of a symbol that falls away. */
const blast = art.svg(240, () => [
  pen.glow(120, 120, 110, "#fff3b8", 0.9),
  pen.place(
    { x: 120, y: 120 },
    pen.polygon(pen.starPoints(12, 112, 54), { fill: pen.radial(["#ffffff", "#ffd95e", "#ff8a1e00"]) }),
  ),
  [40, 200, 70, 180].map((x, index) => pen.sparkle(x, index < 2 ? 60 : 190, 16)),
]);

/** Beside the number of lines: a line that bends over three rows. */
const linesIcon = art.svg([96, 64], () => [
  pen.path("M6 44 L30 16 L54 44 L78 16 L90 30", { ...pen.stroke("#ffd95e", 8), strokeLinecap: "round" }),
  [6, 30, 54, 78].map((x, index) => pen.circle(x, index % 2 ? 16 : 44, 6, { fill: "#fff3b8" })),
]);

/** The badge over the golden frame, which gives way while its reel turns wild. */
const wildBadge = art.svg([180, 70], () => [
  pen.rect(4, 4, 172, 62, { rx: 31, fill: pen.linear(["#c9271f", "#6e0d0b"]), stroke: "#ffd95e", strokeWidth: 4 }),
  pen.text("WILD REEL", 90, 35, 28, { fill: "#fff3b8" }),
]);

const symbols = [
  art.letter("J", { color: "#7fe0a0" }),
  art.letter("Q", { color: "#7fc8ff" }),
  art.letter("K", { color: "#ff9de0" }),
  art.letter("A", { color: "#ffd34d" }),
  art.symbol("honey-pot", { plate: "hexagon", plateColor: "gold" }),
  art.symbol("tanabata-tree", { plate: "hexagon", plateColor: "green" }),
  art.symbol("deer", { plate: "shield", plateColor: "brown" }),
  art.symbol("butterfly", { plate: "shield", plateColor: "teal" }),
  art.symbol("swan", { plate: "medal", plateColor: "blue" }),
  art.symbol("panda", { plate: "glow", plateColor: "green", ribbon: "WILD", ribbonColor: "red" }),
  art.letter("X2", { color: "#ff6b4a" }),
  art.symbol("red-paper-lantern", { plate: "burst", plateColor: "red", ribbon: "FREE SPINS", ribbonColor: "gold" }),
];

const scenery = ["tanabata-tree", "panda", "swan", "butterfly"];

/** The frames of each symbol, at the speed the paytable of the game gives it. */
const motionOf = (id) => (id < 4 ? "pulse" : id === 9 ? "heartbeat" : id === 11 ? "swing" : "bounce");

export default {
  title: "Bamboo Falls",
  description:
    "A bamboo grove by the falls: nine lines whose wins fall away for the next, a golden reel that can turn wild, and free spins under the lanterns at night.",
  category: "Slot",
  hero: "panda",
  cast: ["tanabata-tree", "swan"],
  palette: { primary: "#0f5b3a", secondary: "#7fe0a0", accent: "#ffd95e", trim: "#c99a2e" },
  tune: { key: "G", scale: "pentatonic", tempo: 92, timbre: "pluck", groove: "calm" },
  pictures: {
    backdrop: art.backdrop("orient", { scenery }),
    "backdrop-night": art.backdrop("orient", { scenery, dim: 0.3, color: "#101c46", second: "#2c5f86" }),
    // For a window narrower than the backdrops, which would cut the pictures at their edges.
    "bare-backdrop": art.backdrop("orient", { bare: true, high: art.highOverReadouts }),
    "bare-backdrop-night": art.backdrop("orient", {
      bare: true,
      high: art.highOverReadouts,
      dim: 0.3,
      color: "#101c46",
      second: "#2c5f86",
    }),
    title: art.title(),
    frame: reelFrame({ cell: [244, 222], style: "jewelled" }),
    "win-box": art.winBox({ color: "#ffd95e" }),
    symbol: symbols,
    tier: tierPictures(),
    "golden-frame": goldenFrame,
    "reel-wild": reelWild,
    "wild-badge": wildBadge,
    blast,
    "lines-icon": linesIcon,
  },
  sequences: {
    win: symbols.map((_, id) => art.sequence(`symbol/${id}`, motionOf(id), { frames: id < 4 ? 20 : 30 })),
    "reel-wild-rise": art.sequence("reel-wild", "appear", { frames: 30 }),
  },
  sounds: { ...lineSlotSounds(), ...art.sounds("stop", "fanfare", "wild", "explosion", "lose") },
};
