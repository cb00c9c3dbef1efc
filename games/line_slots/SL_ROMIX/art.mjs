import * as art from "#art";
import { lineSlotSounds, reelFrame } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

/** The cells of the three reels: an edge row, the three rows that pay, an edge row. */
export const cell = [280, 140];

/** A lamp of the board's light paths, dark or lit: the lit one is the ball, big enough to follow. */
const lamp = (lit) =>
  art.svg(64, () => [
    lit && pen.circle(32, 32, 32, { fill: pen.radial(["#fff7c2ff", "#ffb14a99", "#ff6a0000"]) }),
    lit
      ? pen.circle(32, 32, 22, {
          fill: pen.radial(["#ffffff", "#ffe066", "#ff9a1f"], { cx: 0.4, cy: 0.35 }),
          stroke: "#fff3b0",
          strokeWidth: 3,
        })
      : pen.circle(32, 32, 7, { fill: "#3a2a86", stroke: "#5a49b8", strokeWidth: 2, opacity: 0.8 }),
  ]);

/** The lamp on the chute's rail beside each marble. */
const rail = (lit) =>
  art.svg([16, 96], () => [
    pen.rect(2, 2, 12, 92, {
      rx: 6,
      fill: lit ? pen.linear(["#fff7c2", "#ffe066", "#ff9a1f"]) : "#2a1d6a",
      stroke: lit ? "#fff3b0" : "#5a49b8",
      strokeWidth: 2,
    }),
  ]);

/** The neon rim that comes up over the board's edge once it is in, with sparks at its corners. */
const boardRim = art.svg([1500, 940], () => [
  pen.rect(6, 6, 1488, 928, { rx: 62, fill: "none", stroke: "#ff4fd8", strokeWidth: 8, opacity: 0.9 }),
  [
    [40, 40],
    [1460, 40],
    [40, 900],
    [1460, 900],
  ].map(([x, y]) => pen.sparkle(x, y, 22)),
]);

/** The pinball board: a deep-space table with its rim, lanes and the chute at the right. */
const board = art.svg([1500, 940], () => [
  pen.rect(0, 0, 1500, 940, { rx: 60, fill: pen.linear(["#1a0f4a", "#2b1470", "#120a36"]) }),
  pen.rect(14, 14, 1472, 912, { rx: 50, fill: "none", stroke: "#8f7cff", strokeWidth: 6 }),
  pen.rect(1270, 160, 150, 640, { rx: 70, fill: "#0d0828", stroke: "#5a49b8", strokeWidth: 4 }),
  [120, 300, 520, 760, 980, 1180].map((x, index) => pen.sparkle(x, 130 + (index % 2) * 660, 10)),
  pen.circle(640, 480, 300, { fill: pen.radial(["#4a2bb055", "#1a0f4a00"]) }),
]);

/**
 * A pop bumper of the flipper table, seen from above its rim: a dark skirt ring, a body in the game's neon, a white cap
 * with a star, and the glow it throws on the table round it.
 */
const bumper = (neon, light) =>
  art.svg(240, () => [
    pen.glow(120, 120, 120, neon, 0.7),
    pen.circle(120, 120, 92, { fill: "#140b3a", stroke: pen.mix(neon, "#ffffff", 0.35), strokeWidth: 6 }),
    pen.circle(120, 120, 74, {
      fill: pen.radial([light, neon, pen.mix(neon, "#140b3a", 0.45)], { cx: 0.4, cy: 0.35 }),
    }),
    pen.circle(120, 120, 46, {
      fill: pen.radial(["#ffffff", "#eae4ff"], { cx: 0.4, cy: 0.35 }),
      stroke: neon,
      strokeWidth: 5,
    }),
    pen.place({ x: 120, y: 120 }, pen.polygon(pen.starPoints(5, 28, 12), { fill: neon })),
    [0, 90, 180, 270].map((turn) =>
      pen.place({ x: 120, y: 120, rotate: turn + 45 }, pen.circle(0, -84, 6, { fill: "#fff3b0" })),
    ),
  ]);

/** The pinball itself, as the symbol that starts the bonus. */
const pinballSymbol = art.ball("silver", { text: "P", size: 208 });

const symbols = [
  art.blank(),
  art.seven("red"),
  art.seven("blue"),
  art.seven("gold"),
  art.bar(3, { color: "purple" }),
  art.bar(1, { color: "blue" }),
  art.seven("red", { count: 2 }),
  art.symbol("cherries"),
  art.symbol("bell"),
  art.symbol("glowing-star"),
  art.symbol("rocket"),
  pinballSymbol,
];

export default {
  title: "Cosmo Flipper",
  description:
    "Three reels of sevens and bars under the stars: three pinballs on a line fire the flipper board, where UFOs and the marble chute pay every shot.",
  category: "Slot",
  hero: "ringed-planet",
  cast: ["rocket", "joystick"],
  palette: { primary: "#2b1470", secondary: "#ff4fd8", accent: "#ffe066", trim: "#8f7cff" },
  tune: { key: "E", scale: "minor", tempo: 124, timbre: "synth", groove: "dance" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "bonus-title": [520, 260],
      "bumper-pink": 184,
      "bumper-teal": 168,
      coin: 60,
      "lamp-dark": 60,
      "lamp-lit": 60,
      "marble-dark": 76,
      "marble-lit": 76,
      "symbol/1": 152,
      "symbol/10": 152,
      "symbol/11": 152,
      "symbol/2": 152,
      "symbol/3": 152,
      "symbol/4": 152,
      "symbol/5": 152,
      "symbol/6": 152,
      "symbol/7": 152,
      "symbol/8": 152,
      "symbol/9": 152,
      title: [622, 115],
      "total-title": [440, 220],
      "ufo-dim": 130,
      "ufo-lit": 130,
    },
  },
  pictures: {
    backdrop: art.backdrop("space", {
      scenery: ["rocket"],
      // The rocket below the pays at the left, and the ringed planet small between the win and the top right corner,
      // clear of the readouts, the prize panels and the spin button.
      places: [{ size: 130, rotate: -8, spots: [{ x: 225, y: 1235 }] }],
      planet: { x: 1725, y: 585, scale: 0.6 },
    }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop("space", { bare: true }),
    title: art.title(),
    frame: reelFrame({ rows: 5, reels: 3, cell, style: "neon" }),
    "win-box": art.winBox({ color: "#ffe066" }),
    symbol: symbols,
    board,
    "ufo-lit": art.emoji("flying-saucer", { size: 180 }),
    "ufo-dim": art.emoji("flying-saucer", { size: 180, opacity: 0.4 }),
    "lamp-lit": lamp(true),
    "lamp-dark": lamp(false),
    "marble-lit": art.ball("gold", { size: 96 }),
    "marble-dark": art.ball("purple", { size: 96 }),
    "rail-lit": rail(true),
    "rail-dark": rail(false),
    "board-rim": boardRim,
    "bumper-pink": bumper("#ff4fd8", "#ffb3f0"),
    "bumper-teal": bumper("#2fe0d0", "#b8fff7"),
    "bonus-title": art.title({ text: "PINBALL BONUS", stacked: true }),
    "total-title": art.title({ text: "BONUS WIN", stacked: true }),
    coin: art.emoji("coin", { size: 72 }),
    digits: art.digits({ height: 120 }),
  },
  sequences: {
    win: symbols.map((_, id) => art.sequence(`symbol/${id}`, id === 11 ? "heartbeat" : "pulse", { frames: 20 })),
    "coin-flip": art.sequence("coin", "flip", { frames: 12 }),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds(
      "bet",
      "open",
      "stop",
      "scatter",
      "count",
      "reveal",
      "tension",
      "bounce",
      "pop",
      "coin",
      "fanfare",
      "big-win",
      "whoosh",
    ),
    "bonus-music": art.music({ bars: 4, variation: 1, lively: true }),
  },
};
