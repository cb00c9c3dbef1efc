import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

const gold = ["#fff3c0", "#ffd25a", "#a8741a"];
/** The six dragons of the free-spin options, gray, red, orange, purple, blue and yellow; red is the base game's. */
const dragonColors = ["#9aa3ad", "#e0343a", "#f08a24", "#9b4fd8", "#39a7e6", "#f2c523"];

/** A landed dragon shows larger than its cell, so it keeps inside the middle of its picture: it never meets the window. */
const dragonWild = (color) =>
  art.svg(256, () => [
    pen.glow(128, 116, 112, color, 0.7),
    pen.circle(128, 112, 90, { fill: pen.radial(["#3a0a0a", "#120303"]), stroke: color, strokeWidth: 9 }),
    pen.emoji("dragon-face", 128, 108, 136),
    pen.path("M40 178H216L204 216H52Z", { fill: pen.linear([color, "#2a0606"]), stroke: "#ffd25a", strokeWidth: 4 }),
    pen.text("WILD", 128, 207, 27, { fill: "#fff3c0" }),
    pen.sparkle(198, 52, 13),
  ]);

/** A coin's face in the coin game: its prize's name on gold, jade or silver. */
const coinFace = (text, rim, fill) =>
  art.svg(220, () => [
    pen.glow(110, 110, 108, rim, 0.6),
    pen.circle(110, 110, 92, { fill: pen.radial(fill), stroke: rim, strokeWidth: 10 }),
    pen.circle(110, 110, 70, { ...pen.stroke("#fff3c0", 3), strokeDasharray: "5 9" }),
    pen.text(text, 110, 122, 36, { fill: "#3a0a0a" }),
  ]);

const coinBack = art.svg(220, () => [
  pen.circle(110, 110, 92, { fill: pen.radial(["#c9302c", "#6e0f0f"]), stroke: pen.linear(gold), strokeWidth: 10 }),
  pen.path("M86 86H134V134H86Z", { fill: "#1c0707", stroke: "#ffd25a", strokeWidth: 5 }),
  pen.emoji("red-paper-lantern", 110, 112, 48),
]);

/** The column of light over a golden reel. */
const goldenReel = art.svg([250, 690], () => [
  pen.path("M6 6H244V684H6Z", {
    fill: pen.linear(["#ffd25a55", "#ffe9a022", "#ffd25a55"]),
    stroke: "#ffe9a0",
    strokeWidth: 10,
  }),
  pen.sparkle(40, 60, 18),
  pen.sparkle(210, 620, 16),
  pen.sparkle(200, 300, 10),
]);

/** The golden reels in the paytable: three columns of light. */
const goldenIcon = art.svg(256, () => [
  pen.glow(128, 128, 124, "#ffd25a", 0.5),
  ...[52, 128, 204].map((x) =>
    pen.path(`M${x - 30} 40H${x + 30}V216H${x - 30}Z`, {
      fill: pen.linear(gold),
      stroke: "#6e0f0f",
      strokeWidth: 5,
    }),
  ),
  pen.text("GOLD", 128, 140, 40, { fill: "#6e0f0f" }),
]);

/** The lantern of the free spins. */
const lantern = art.svg(256, () => [
  pen.glow(128, 112, 120, "#ff7a3a", 0.8),
  pen.emoji("red-paper-lantern", 128, 104, 170),
  pen.path("M30 192H226L212 230H44Z", { fill: pen.linear(["#e0343a", "#4a0a0a"]), stroke: "#ffd25a", strokeWidth: 4 }),
  pen.text("FREE SPINS", 128, 220, 24, { fill: "#fff3c0" }),
]);

const mystery = art.svg(190, () => [
  pen.circle(95, 95, 84, { fill: pen.radial(["#2fbf71", "#0b3a22"]), stroke: "#ffd25a", strokeWidth: 8 }),
  pen.text("?", 95, 128, 110, { fill: "#fff3c0" }),
]);

const symbols = [
  ...["9", "10", "J", "Q", "K", "A"].map((rank, index) =>
    art.letter(rank, { color: ["#9aa3ad", "#7dd3ff", "#7dffb0", "#ff8ad0", "#ffb35a", "#ffd25a"][index] }),
  ),
  art.coin({ color: "blue", text: "8" }),
  art.symbol("scroll", { plate: "shield", plateColor: "brown" }),
  art.coin({ color: "green", text: "88" }),
  art.symbol("money-bag", { plate: "hexagon", plateColor: "gold" }),
  art.symbol("honey-pot", { plate: "burst", plateColor: "red", ribbon: "BONUS", ribbonColor: "gold" }),
  dragonWild(dragonColors[1]),
  lantern,
];

// In landscape the pictures stand on the ground under the TEMPLE COINS and COMBINATION panels, which fill the sides
// above it in every window from 16:9 to a wide phone's, small enough to keep between the panels and the bar, and the
// firecracker clear of the reels' line numbers.
export const underSidePanels = art.sceneryPlaces.map((place, index) => {
  const ground = [
    { x: 110, y: 1210, size: 96 },
    { x: 1800, y: 1210, size: 96 },
    { x: 268, y: 1210, size: 90 },
  ];
  return index < 3 ? { ...place, spots: [ground[index], place.spots[1]] } : place;
});

export default {
  title: "Golden Koi Temple",
  description:
    "Five reels in a lacquered temple: golden reels hold the stop for the MINOR, MAJOR and GRAND, six dragons colour the free spins, and twelve coins hide the prizes.",
  category: "Slot",
  hero: "carp-streamer",
  cast: ["dragon-face", "coin"],
  palette: { primary: "#8e1414", secondary: "#c8281e", accent: "#ffd25a", trim: "#ffe9a0" },
  tune: { key: "D", scale: "pentatonic", tempo: 96, timbre: "pluck", groove: "calm" },
  pictures: {
    backdrop: art.backdrop("temple", {
      scenery: ["red-paper-lantern", "dragon", "firecracker"],
      places: underSidePanels,
      dim: 0.2,
    }),
    "backdrop-free": art.backdrop("orient", {
      scenery: ["dragon", "red-paper-lantern"],
      places: underSidePanels,
      dim: 0.25,
    }),
    // For a window narrower than the backdrops, which would cut the pictures at their edges.
    "bare-backdrop": art.backdrop("temple", { dim: 0.2 }),
    "bare-backdrop-free": art.backdrop("orient", { bare: true, high: art.highOverReadouts, dim: 0.25 }),
    title: art.title(),
    frame: reelFrame({ cell: [244, 222], style: "jewelled" }),
    // The free spins' reels lie on jade, under the same jewelled rim.
    "frame-free": reelFrame({ cell: [244, 222], style: "jewelled", fill: "#0f3b34" }),
    "win-box": art.winBox({ color: "#ffd25a" }),
    symbol: symbols,
    wild: dragonColors.map(dragonWild),
    tier: {
      ...tierPictures(),
      minor: art.title({ text: "MINOR", stacked: true, color: "#7dd3ff" }),
      major: art.title({ text: "MAJOR", stacked: true, color: "#ff8a5c" }),
      grand: art.title({ text: "GRAND", stacked: true, color: "#ffd25a" }),
    },
    "golden-reel": goldenReel,
    "golden-icon": goldenIcon,
    mystery,
    dragon: art.emoji("dragon"),
    "coin-back": coinBack,
    "coin-face": {
      minor: coinFace("MINOR", "#7dd3ff", ["#e6f7ff", "#7dd3ff"]),
      major: coinFace("MAJOR", "#ff8a5c", ["#ffe3d6", "#ff8a5c"]),
      grand: coinFace("GRAND", "#ffd25a", gold),
    },
  },
  sequences: {
    win: {
      10: art.sequence("symbol/10", "shake", { frames: 24 }),
      11: art.sequence("symbol/11", "heartbeat", { frames: 24 }),
      12: art.sequence("symbol/12", "swing", { frames: 30 }),
    },
    "wild-win": dragonColors.map((_, index) => art.sequence(`wild/${index}`, "heartbeat", { frames: 24 })),
    "coin-minor": art.sequence("coin-face/minor", "appear", { frames: 16 }),
    "coin-major": art.sequence("coin-face/major", "appear", { frames: 16 }),
    "coin-grand": art.sequence("coin-face/grand", "appear", { frames: 16 }),
    "mystery-roll": art.sequence("mystery", "spin", { frames: 16 }),
    "dragon-flight": art.sequence("dragon", "float", { frames: 30 }),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("big-win", "fanfare", "lose", "stop", "coin"),
    "bonus-music": art.music({ bars: 4, variation: 1, lively: true }),
  },
};
