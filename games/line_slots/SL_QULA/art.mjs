import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

/** The prism's band that rises over a reel as it turns wild. */
const rainbow = art.svg([260, 720], () => [
  pen.rect(0, 0, 260, 720, {
    fill: pen.across(["#ff3cac00", "#ff3cac99", "#ffd23fcc", "#3cf0ffcc", "#7b5cff99", "#7b5cff00"]),
  }),
  [90, 250, 410, 570].map((y, index) => pen.sparkle(index % 2 ? 70 : 190, y, 24)),
]);

/** The light of a stack on the middle reel. */
const stackGlow = art.svg([270, 245], () => [
  pen.rect(6, 6, 258, 233, { rx: 28, fill: "none", stroke: "#ffe27a", strokeWidth: 10 }),
  pen.rect(0, 0, 270, 245, { rx: 32, fill: pen.radial(["#ffffff00", "#ffd23f00", "#ffd23f66"]) }),
]);

/** A star that bursts open before a big win. */
const nova = art.svg(1100, () => [
  pen.circle(550, 550, 520, { fill: pen.radial(["#ffffffee", "#ffd6f7aa", "#8a5cff55", "#2a0b6600"]) }),
  pen.sparkle(550, 550, 300),
  [0, 1, 2, 3, 4, 5].map((index) => pen.sparkle(550 + 380 * Math.cos(index), 550 + 380 * Math.sin(index), 60)),
]);

const symbols = [
  art.gem("purple", { cut: "diamond" }),
  art.gem("blue", { cut: "drop" }),
  art.gem("orange", { cut: "hexagon" }),
  art.gem("green", { cut: "emerald" }),
  art.gem("yellow", { cut: "triangle" }),
  art.seven("red"),
  art.bar(3),
  art.symbol("glowing-star", { plate: "burst", plateColor: "pink", ribbon: "WILD", ribbonColor: "purple" }),
];

const combo = (text) => art.title({ text, color: "#7cf3ff" });

export default {
  title: "Nova Prism",
  description:
    "Gems, sevens and bars under a bursting star: ten curved lines, combos, and the flare, where wild reels hold.",
  category: "Slot",
  hero: "rainbow",
  cast: ["glowing-star", "sparkles"],
  palette: { primary: "#3a1c8a", secondary: "#c23cff", accent: "#7cf3ff", trim: "#d9c7ff" },
  tune: { key: "E", scale: "lydian", tempo: 118, timbre: "synth", groove: "dance" },
  pictures: {
    backdrop: art.backdrop("space", { scenery: ["gem-stone", "glowing-star", "sparkles", "ringed-planet"] }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop("space", { bare: true }),
    title: art.title(),
    frame: reelFrame({ cell: [244, 222], style: "neon" }),
    "win-box": art.winBox({ color: "#7cf3ff" }),
    symbol: symbols,
    tier: tierPictures(),
    combo: [combo("NICE!"), combo("GREAT!"), combo("SUPERB!")],
    rainbow,
    "stack-glow": stackGlow,
    nova,
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id < 5 ? "flash" : id < 7 ? "heartbeat" : "spin", { frames: 24 }),
    ),
    opening: art.sequence("nova", "burst", { frames: 24 }),
  },
  sounds: { ...lineSlotSounds(), ...art.sounds("stop", "fanfare", "big-win", "wild") },
};
