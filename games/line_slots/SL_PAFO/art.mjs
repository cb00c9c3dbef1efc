import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

const silver = ["#ffffff", "#e4dcff", "#a996f0", "#3a2a80"];

/** The pearl of the bonus: a moonlit sphere in an open shell, which carries a prize. */
const pearl = art.svg(256, () => [
  pen.glow(128, 128, 124, "#b9a4ff", 0.8),
  pen.emoji("oyster", 128, 150, 170),
  pen.circle(128, 112, 46, { fill: pen.radial(silver, { cx: 0.35, cy: 0.3 }), stroke: "#ffffff", strokeWidth: 4 }),
]);

/** The lotus, which stays on the board for its spins. */
const lotus = art.svg(256, () => [
  pen.glow(128, 128, 124, "#ff9ad5", 0.75),
  pen.circle(128, 128, 100, { fill: pen.radial(["#5a2a8a", "#1a0a3a"]), stroke: "#ffd6f0", strokeWidth: 6 }),
  pen.emoji("lotus", 128, 132, 150),
]);

/** The moon mystery: a new moon behind a question, which turns into another symbol. */
const mystery = art.svg(256, () => [
  pen.glow(128, 128, 124, "#8fb8ff", 0.8),
  pen.circle(128, 128, 100, { fill: pen.radial(["#2a3a8a", "#080a2a"]), stroke: "#c9d8ff", strokeWidth: 6 }),
  pen.emoji("new-moon", 128, 128, 130),
  pen.text("?", 128, 168, 110, { fill: "#f4f1ff" }),
]);

const moon = art.svg(256, () => [
  pen.glow(128, 128, 126, "#fff6d8", 1),
  pen.rays(128, 128, 120, "#fff1c2", { strength: 0.5, count: 18 }),
  pen.emoji("full-moon", 128, 128, 180),
]);

/**
 * A jade jackpot, drawn small in its canvas: the board shows it at twice the size of its cell, where it fills its
 * cell, glow and all, and so stays inside the reel frame on a corner cell too.
 */
const jade = (text, color) =>
  art.svg(256, () => [
    pen.glow(128, 128, 62, color, 0.9),
    pen.circle(128, 128, 54, { fill: pen.radial(["#ffffff", color, "#0a2a2a"]), stroke: "#fff6d8", strokeWidth: 5 }),
    pen.text(text, 128, 138, 26, { fill: "#1a0a3a", font: "display" }),
  ]);

const pace = (emoji, color) =>
  art.svg(128, () => [
    pen.circle(64, 64, 60, { fill: pen.radial([color, "#1a0a3a"]), stroke: "#e4dcff", strokeWidth: 5 }),
    pen.emoji(emoji, 64, 66, 80),
  ]);

/** The tile under each revealed cell, which covers the strips, and the spark that plays as it shows. */
const ring = art.svg(230, () => [
  pen.rect(6, 6, 218, 218, { rx: 30, fill: pen.radial(["#3a2478", "#1a0a3a"]), stroke: "#b9a4ff99", strokeWidth: 4 }),
]);
const sparkle = art.svg(230, () => [pen.glow(115, 115, 110, "#f4f1ff", 0.7), pen.sparkle(115, 115, 60, "#ffffff")]);
const moonrise = art.svg(900, () => [
  pen.glow(450, 450, 440, "#b9a4ff", 0.9),
  pen.rays(450, 450, 430, "#f4f1ff", { strength: 0.35, count: 24 }),
  pen.emoji("full-moon", 450, 450, 520),
]);

const symbols = [
  art.seven("silver"),
  art.letter("9", { color: "#8fb8ff" }),
  art.letter("10", { color: "#7fe0c0" }),
  art.letter("A", { color: "#ffd84a" }),
  art.letter("J", { color: "#ff9ad5" }),
  art.letter("K", { color: "#c9a0ff" }),
  art.letter("Q", { color: "#ff8a8a" }),
  art.symbol("glowing-star", { plate: "medal", plateColor: "purple" }),
  art.symbol("bell", { plate: "medal", plateColor: "teal" }),
  art.symbol("crescent-moon", { plate: "burst", plateColor: "purple", ribbon: "WILD", ribbonColor: "#8f6bff" }),
  pearl,
  lotus,
  mystery,
  moon,
  jade("MINI", "#8fc8ff"),
  jade("MINOR", "#7fe0c0"),
  jade("MAJOR", "#ff8ab0"),
];

// The frame sets by name: the letters pulse, the seven and the star swing, the wild and the jackpots glow.
const frames = {
  seven: art.sequence("symbol/0", "swing", { frames: 24 }),
  nine: art.sequence("symbol/1", "pulse", { frames: 20 }),
  ten: art.sequence("symbol/2", "pulse", { frames: 20 }),
  a: art.sequence("symbol/3", "pulse", { frames: 20 }),
  j: art.sequence("symbol/4", "pulse", { frames: 20 }),
  k: art.sequence("symbol/5", "pulse", { frames: 20 }),
  q: art.sequence("symbol/6", "pulse", { frames: 20 }),
  star: art.sequence("symbol/7", "swing", { frames: 24 }),
  wild: art.sequence("symbol/9", "heartbeat", { frames: 24 }),
  mini: art.sequence("symbol/14", "heartbeat", { frames: 30 }),
  minor: art.sequence("symbol/15", "heartbeat", { frames: 30 }),
  major: art.sequence("symbol/16", "heartbeat", { frames: 30 }),
};

export default {
  title: "Moonpetal Garden",
  description:
    "Four by four under the silver moon: lotus blossoms stay for their spins, pearls freeze through the free spins, and the moon mystery may hide the MOON jackpot.",
  category: "Slot",
  hero: "full-moon",
  cast: ["lotus", "oyster"],
  palette: { primary: "#2a1466", secondary: "#6a4fc8", accent: "#e4dcff", trim: "#f4f1ff" },
  tune: { key: "D", scale: "lydian", tempo: 92, timbre: "bell", groove: "calm" },
  pictures: {
    backdrop: art.backdrop("meadow", { scenery: ["lotus", "full-moon", "cherry-blossom"], dim: 0.45 }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop("meadow", { bare: true, dim: 0.45 }),
    title: art.title(),
    frame: reelFrame({ rows: 4, reels: 4, cell: [230, 230], style: "jewelled" }),
    "win-box": art.winBox({ color: "#e4dcff" }),
    symbol: symbols,
    pace: { turtle: pace("turtle", "#3a8a6a"), rabbit: pace("rabbit", "#6a4fc8"), cheetah: pace("leopard", "#c98a1c") },
    ring,
    sparkle,
    moonrise,
    tier: tierPictures(),
  },
  sequences: {
    frames,
    shine: art.sequence("sparkle", (t) => ({ scale: Math.sin(Math.PI * t) * 1.1, rotation: 90 * t }), {
      frames: 12,
      loop: false,
    }),
    moonrise: art.sequence("moonrise", "float", { frames: 24 }),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("big-win", "fanfare", "coins", "stop"),
  },
};
