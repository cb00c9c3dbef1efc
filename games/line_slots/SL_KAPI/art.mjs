import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;
const cell = [244, 222];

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

// The pieces stand in the wide painting alone, which an upright window shows turned: the moon high at the right, over
// the spin button rather than behind it.
export const templePlaces = art.clearOfSlotButtons.map((place, index) => ({
  ...place,
  spots: [index === 1 ? { x: 1790, y: 740, size: 170 } : place.spots[0]],
}));

export default {
  title: "Taiko Lantern Night",
  description: "Nine lines under the lanterns of a summer shrine festival, where every drum on the reels rings out.",
  category: "Slot",
  hero: "long-drum",
  cast: ["dragon", "red-paper-lantern"],
  palette: { primary: "#1e1b4b", secondary: "#dc2626", accent: "#f59e0b", trim: "#fde68a" },
  tune: { key: "D", scale: "dorian", tempo: 100, timbre: "pluck", groove: "tribal" },
  pictures: {
    backdrop: art.backdrop("temple", {
      color: "#1e1b4b",
      second: "#b91c1c",
      scenery: ["red-paper-lantern", "crescent-moon", "cherry-blossom"],
      places: templePlaces,
    }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop("temple", { color: "#1e1b4b", second: "#b91c1c" }),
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
