import * as art from "#art";
import { lineSlotSounds, reelFrame } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

/** Symbols 0 and 10 stand a cell and a half tall, over their neighbours; 11 is wider than its cell. */
const tall = (emoji, [top, bottom], ribbon) =>
  art.svg([256, 400], () => [
    pen.rect(14, 10, 228, 380, { rx: 60, fill: pen.linear([top, bottom]), stroke: "#ffe8b0", strokeWidth: 8 }),
    pen.glow(128, 170, 110, "#ffffff", 0.35),
    pen.emoji(emoji, 128, 175, 200),
    ribbon && [
      pen.rect(24, 300, 208, 64, { rx: 20, fill: "#b3261e", stroke: "#ffe8b0", strokeWidth: 5 }),
      pen.text(ribbon, 128, 345, 40, { font: "display" }),
    ],
  ]);

const wide = (emoji, [top, bottom]) =>
  art.svg([400, 300], () => [
    pen.ellipse(200, 150, 190, 140, { fill: pen.radial([top, bottom]), stroke: "#ffe8b0", strokeWidth: 8 }),
    pen.emoji(emoji, 200, 135, 200, { rotate: -12 }),
    pen.rect(90, 222, 220, 56, { rx: 18, fill: "#1d4e89", stroke: "#ffe8b0", strokeWidth: 5 }),
    pen.text("SCATTER", 200, 262, 34, { font: "display" }),
  ]);

const cast = [
  ["kite", "hexagon"],
  ["parachute", "hexagon"],
  ["ship", "medal"],
  ["compass", "hexagon"],
  ["telescope", "shield"],
  ["coin", "burst"],
  ["anchor", "shield"],
  ["parrot", "medal"],
  ["eagle", "medal"],
  ["crown", "burst"],
];

/** The sunny deck, or the storm deck of the free spins. */
function symbolsOf(storm) {
  const plate = storm ? "blue" : "orange";
  return [
    tall("kite", storm ? ["#3a4f8f", "#141c3d"] : ["#5ec4ff", "#1d6fb7"]),
    ...cast.slice(1).map(([emoji, shape]) => art.symbol(emoji, { plate: shape, plateColor: storm ? "purple" : plate })),
    tall("tornado", storm ? ["#6c3fb5", "#1c0f3d"] : ["#ffb347", "#b35a12"], "WILD"),
    wide("airplane", storm ? ["#8fb8ff", "#1b2f5e"] : ["#fff1c1", "#f08c00"]),
  ];
}

const animated = { 2: ["float", 60, 36], 5: ["pulse", 24, 24], 10: ["swing", 30, 30], 11: ["bounce", 24, 24] };
const sequencesOf = (folder, storm) =>
  Object.fromEntries(
    Object.entries(animated).map(([id, [motion, frames, stormFrames]]) => [
      id,
      art.sequence(`${folder}/${id}`, motion, { frames: storm ? stormFrames : frames }),
    ]),
  );

/** The board behind the reels: brass and sky, or gunmetal and lightning. */
const deck = (storm) =>
  art.svg([1600, 660], () => [
    pen.rect(8, 8, 1584, 644, {
      rx: 48,
      fill: pen.linear(storm ? ["#2a2f5e", "#0c1027"] : ["#f6d89a", "#8a5a1c"]),
      stroke: storm ? "#9ad8ff" : "#ffe8b0",
      strokeWidth: 10,
    }),
    pen.rect(40, 40, 1520, 580, { rx: 34, fill: storm ? "#070b1f" : "#12305a", opacity: 0.85 }),
    [70, 1530].map((x) => [70, 330, 590].map((y) => pen.circle(x, y, 14, { fill: storm ? "#9ad8ff" : "#ffe8b0" }))),
  ]);

const wildReel = (storm) =>
  art.svg([180, 540], () => [
    pen.rect(0, 0, 180, 540, {
      rx: 20,
      fill: pen.linear(storm ? ["#b197fcdd", "#3b1f7acc"] : ["#ffe066dd", "#f08c00cc"]),
    }),
    pen.emoji("tornado", 90, 270, 160),
    [90, 470].map((y, index) => pen.sparkle(index ? 150 : 40, y, 24)),
  ]);

const coinGlow = art.svg(256, () => [pen.glow(128, 128, 120, "#ffd43b", 0.8)]);

export default {
  title: "Sky Regatta",
  description:
    "A race of kites, ships and planes above the clouds: six reels, twenty lines drawn by their length, wild reels and free spins on the storm deck.",
  category: "Slot",
  hero: "ship",
  cast: ["airplane", "tornado"],
  palette: { primary: "#1d6fb7", secondary: "#ffb347", accent: "#ffc857", trim: "#d9a441" },
  tune: { key: "G", scale: "major", tempo: 118, timbre: "bell", groove: "swing" },
  pictures: {
    backdrop: art.backdrop("mountains", {
      scenery: ["airplane", "helicopter", "dove", "cloud"],
      second: "#8fd3ff",
    }),
    "backdrop-storm": art.backdrop("mountains", {
      scenery: ["wind-face", "tornado", "umbrella-with-rain-drops", "cloud"],
      dim: 0.35,
      color: "#1b1f4a",
      second: "#6c3fb5",
    }),
    // For a window narrower than the backdrops, which would cut the pictures at their edges.
    "bare-backdrop": art.backdrop("mountains", { bare: true, high: art.highOverReadouts, second: "#8fd3ff" }),
    "bare-backdrop-storm": art.backdrop("mountains", {
      bare: true,
      high: art.highOverReadouts,
      dim: 0.35,
      color: "#1b1f4a",
      second: "#6c3fb5",
    }),
    title: art.title(),
    "title-storm": art.title({ text: "STORM DECK", rim: "blue" }),
    frame: reelFrame({ reels: 6, cell: [180, 180], style: "jewelled" }),
    "frame-storm": reelFrame({ reels: 6, cell: [180, 180], style: "neon", color: "secondary" }),
    deck: deck(false),
    "deck-storm": deck(true),
    "win-box": art.winBox({ color: "#ffc857" }),
    symbol: symbolsOf(false),
    storm: symbolsOf(true),
    "big-win": art.title({ text: "BIG WIN", stacked: true }),
    "wild-reel": wildReel(false),
    "wild-reel-storm": wildReel(true),
    "coin-glow": coinGlow,
    cloud: art.emoji("cloud", { size: 256 }),
  },
  sequences: { win: sequencesOf("symbol", false), "storm-win": sequencesOf("storm", true) },
  sounds: { ...lineSlotSounds(), ...art.sounds("fanfare", "flip", "stop") },
};
