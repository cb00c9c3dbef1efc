import * as art from "#art";
import { lineSlotSounds, reelFrame } from "../../../kit/line_slot/assets.mjs";

/** The cells of the three columns: an edge row, the three rows that pay, an edge row. */
export const cell = [290, 146];

/** A jade wild: the gem on a burst plate, its multiplier on the ribbon. */
const wild = (times, plateColor) =>
  art.symbol("gem-stone", { plate: "burst", plateColor, ribbon: `WILD x${times}`, ribbonColor: "red" });

const symbols = [
  art.blank(),
  art.bar(1, { color: "blue" }),
  art.bar(2, { color: "purple" }),
  art.bar(3, { color: "red" }),
  art.symbol("bell"),
  art.seven("red"),
  wild(2, "green"),
  wild(3, "cyan"),
  wild(5, "purple"),
  wild(10, "gold"),
  art.symbol("dragon-face", { plate: "glow", plateColor: "red", ribbon: "SCATTER", ribbonColor: "green" }),
];

/** Coins tumbling over the run's total, in a band above and around it. */
const coinRain = art.svg([1400, 900], () =>
  [
    [120, 120, 120, 10],
    [330, 60, 90, -20],
    [560, 170, 110, 30],
    [840, 80, 100, -10],
    [1060, 150, 130, 15],
    [1280, 90, 90, -30],
    [200, 420, 80, 40],
    [1230, 440, 100, -25],
    [90, 700, 110, 5],
    [1320, 760, 90, 20],
  ].map(([x, y, size, rotate]) => art.pen.emoji("coin", x, y, size, { rotate })),
);

const WILDS = [6, 7, 8, 9];
const SCATTER = 10;

export default {
  title: "Mooncoil Bars",
  description:
    "Three columns of bars, bells and sevens: jade wilds multiply a line by 2, 3, 5 or 10, and three dragon scatters turn the middle column into a reel of wilds for free spins.",
  category: "Slot",
  hero: "moon-cake",
  cast: ["gem-stone", "bell"],
  palette: { primary: "#0c5a31", secondary: "#f4cf5d", accent: "#ffd54a", trim: "#e0a22a" },
  tune: { key: "D", scale: "pentatonic", tempo: 108, timbre: "pluck", groove: "swing" },
  pictures: {
    backdrop: art.backdrop("orient", {
      scenery: ["red-paper-lantern", "dragon", "cherry-blossom", "red-paper-lantern"],
    }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop("orient", { bare: true, high: art.highOverReadouts }),
    title: art.title(),
    frame: reelFrame({ rows: 5, reels: 3, cell, style: "jewelled" }),
    "frame-free": reelFrame({ rows: 5, reels: 3, cell, style: "lights", fill: null }),
    "win-box": art.winBox({ color: "#ffd54a" }),
    symbol: symbols,
    "big-win": art.title({ text: "BIG WIN", stacked: true }),
    tier: {
      big: art.title({ text: "BIG WIN", stacked: true }),
      mega: art.title({ text: "MEGA WIN", stacked: true }),
      super: art.title({ text: "SUPER WIN", stacked: true }),
    },
    "title-free": art.title({ text: "FREE", size: [440, 180] }),
    "title-spins": art.title({ text: "SPINS", size: [440, 180] }),
    "title-free-spins": art.title({ text: "FREE SPINS", size: [300, 84] }),
    "coin-rain": coinRain,
    coin: art.emoji("coin", { size: 72 }),
  },
  sequences: {
    // Bars, bells and sevens play at 12, the wilds and the scatter at 30: each in its own pose.
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, WILDS.includes(id) ? "flash" : id === SCATTER ? "heartbeat" : "pulse", {
        frames: 24,
      }),
    ),
    "scatter-trigger": art.sequence(`symbol/${SCATTER}`, "shake", { frames: 24 }),
    "big-win-shine": art.sequence("big-win", "pulse", { frames: 30, fps: 30 }),
    "coin-rain": art.sequence("coin-rain", "bounce", { frames: 24 }),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("stop", "scatter", "tension", "bonus", "coins", "big-win"),
  },
};
