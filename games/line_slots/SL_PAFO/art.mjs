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

const side = 1920;

/** A moonflower: five pale petals round a silver heart, glowing faintly. */
const moonflower = (x, y, r, turn = 0) =>
  pen.place(
    { x, y, rotate: turn },
    pen.glow(0, 0, r * 2.2, "#e9e4ff", 0.35),
    art.times(5, (index) =>
      pen.place({ rotate: index * 72 }, pen.ellipse(0, -r * 0.55, r * 0.42, r * 0.62, { fill: "#f6f3ff" })),
    ),
    pen.circle(0, 0, r * 0.28, { fill: "#c9c2ee" }),
  );

/**
 * A walled garden at night under the silver moon: the moon high between the reels and the buttons, its beams
 * slanting down across the garden, a moon gate in the garden wall, a still pond that holds the moon's light,
 * petals drifting everywhere, and bushes of white moonflowers at either side. The bare form, for a window that would
 * cut the bushes, leaves them out.
 */
function moonGarden({ main, second, accent, bare }, random) {
  const horizon = 1200;
  const leaf = pen.tone(second, 0.26);
  const bush = (x, y, w, h) => [
    art.times(7, (index) =>
      pen.ellipse(x + (index - 3) * w * 0.14, y - Math.sin((index / 6) * Math.PI) * h * 0.5, w * 0.2, h * 0.42, {
        fill: pen.shade(leaf, (index % 2) * 0.04),
      }),
    ),
    art.times(6, (index) => moonflower(x + (index - 2.5) * w * 0.15, y - h * (0.2 + 0.4 * random()), 26, index * 20)),
  ];
  return [
    pen.rect(0, 0, side, side, {
      fill: pen.linear([
        [0, pen.tone(main, 0.06)],
        [0.45, pen.tone(main, 0.18)],
        [0.62, pen.tone(second, 0.32)],
        [0.625, pen.tone(main, 0.1)],
        [1, pen.tone(main, 0.05)],
      ]),
    }),
    art.times(120, () =>
      pen.circle(random(0, side), random(0, 1150), random(1, 2.6), { fill: pen.fade("#fff", random(0.3, 0.9)) }),
    ),
    // The moon, high between the reels and the buttons, and the beams it throws down.
    pen.glow(1400, 600, 260, accent, 0.45),
    pen.circle(1400, 600, 58, { fill: pen.radial(["#ffffff", "#e8e4f8", "#bdb6dc"]) }),
    pen.circle(1382, 588, 10, { fill: pen.fade("#a9a1cf", 0.5) }),
    pen.circle(1418, 616, 7, { fill: pen.fade("#a9a1cf", 0.5) }),
    [
      [-300, 0.1],
      [-80, 0.08],
      [140, 0.1],
    ].map(([spread, strength]) =>
      pen.polygon(
        [
          [1380, 600],
          [1420, 600],
          [1400 + spread * 2.6 + 200, horizon],
          [1400 + spread * 2.6 - 200, horizon],
        ],
        { fill: pen.linear([pen.fade(accent, strength), pen.fade(accent, 0)]) },
      ),
    ),
    // The garden wall and its moon gate.
    pen.rect(0, horizon - 220, side, 220, { fill: pen.tone(main, 0.14) }),
    art.times(24, (index) => pen.rect(index * 80, horizon - 240, 72, 24, { rx: 6, fill: pen.tone(main, 0.2) })),
    pen.circle(960, horizon - 100, 190, { fill: pen.linear([pen.tone(second, 0.36), pen.tone(main, 0.14)]) }),
    pen.glow(960, horizon - 60, 170, accent, 0.25),
    pen.circle(960, horizon - 100, 190, pen.stroke(pen.tone(main, 0.24), 26)),
    // The pond, with the moon's light across its far half, which a window taller than the game shows above the bar.
    pen.ellipse(960, horizon + 260, 900, 160, { fill: pen.linear([pen.tone(second, 0.24), pen.tone(main, 0.1)]) }),
    pen.glow(1300, horizon + 160, 380, accent, 0.3, 50),
    art.times(8, (index) =>
      pen.rect(1240 - index * 18, horizon + 118 + index * 14, 120 + index * 36, 5, {
        rx: 3,
        fill: pen.fade(accent, 0.5),
      }),
    ),
    // Petals on the night air.
    art.times(70, () =>
      pen.place(
        { x: random(0, side), y: random(300, side), rotate: random(0, 180) },
        pen.ellipse(0, 0, random(8, 14), random(4, 7), {
          fill: pen.fade(random() > 0.5 ? "#f9d7ef" : "#f1eeff", random(0.6, 0.95)),
        }),
      ),
    ),
    bare ? [] : [bush(150, 1160, 200, 230), bush(1790, 1160, 180, 210)],
  ];
}

export default {
  title: "Moonpetal Garden",
  description:
    "Four by four under the silver moon: lotus blossoms stay for their spins, pearls freeze through the free spins, and the moon mystery may hide the MOON jackpot.",
  category: "Slot",
  hero: "full-moon",
  cast: ["lotus", "oyster"],
  palette: { primary: "#2a1466", secondary: "#6a4fc8", accent: "#e4dcff", trim: "#f4f1ff" },
  tune: { key: "D", scale: "lydian", tempo: 92, timbre: "bell", groove: "calm" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      frame: 754,
      "pace/rabbit": 92,
      ring: 175,
      sparkle: 191,
      "symbol/0": 190,
      "symbol/1": 190,
      "symbol/10": 190,
      "symbol/11": 190,
      "symbol/12": 190,
      "symbol/13": 220,
      "symbol/2": 190,
      "symbol/3": 190,
      "symbol/4": 200,
      "symbol/5": 190,
      "symbol/6": 190,
      "symbol/7": 190,
      "symbol/8": 190,
      "symbol/9": 198,
      title: [522, 96],
    },
  },
  pictures: {
    backdrop: art.backdrop(moonGarden),
    // For a window narrower than the backdrop, which would cut the moonflower bushes at its edges.
    "bare-backdrop": art.backdrop(moonGarden, { bare: true }),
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
    ...art.sounds("big-win", "fanfare", "coins"),
  },
};
