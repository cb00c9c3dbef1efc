import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

const brass = ["#fff1c2", "#f5c542", "#9a6a1e"];
const ice = ["#ffffff", "#bff4ff", "#58c8f0", "#1f6fae"];

/** A cut diamond: a crown of facets over a pointed pavilion, in icy blues. */
const diamondShape = (lit) => () => [
  lit && pen.glow(128, 120, 118, "#9ff0ff", 0.7),
  pen.path("M64 70L96 36H160L192 70L224 102L128 228L32 102Z", {
    fill: lit ? pen.linear(ice) : pen.linear(["#5a4a70", "#2c2040"]),
    stroke: lit ? "#ffffff" : "#7d6a96",
    strokeWidth: 6,
  }),
  pen.path("M32 102H224M96 36L80 102L128 228L176 102L160 36M128 36L80 102M128 36L176 102", {
    ...pen.stroke(lit ? "#1f6fae" : "#4a3a60", 4),
    fill: "none",
  }),
  lit && pen.sparkle(180, 58, 20),
];

const gemSymbol = art.svg(256, diamondShape(true));

/** The gold bar that stands in for every paying symbol and doubles the line. */
const goldBar = art.svg(256, () => [
  pen.glow(128, 128, 124, "#ffd24a", 0.6),
  pen.path("M40 170L80 96H176L216 170Z", { fill: pen.linear(brass), stroke: "#5a3a08", strokeWidth: 6 }),
  pen.path("M80 96L96 70H160L176 96Z", { fill: pen.linear(["#fff7d6", "#f5c542"]), stroke: "#5a3a08", strokeWidth: 5 }),
  pen.text("x2", 128, 150, 48, { fill: "#5a3a08" }),
  pen.path("M36 190H220V232H36Z", { fill: pen.linear(["#b8357a", "#5a1040"]), stroke: "#fbe7a1", strokeWidth: 4 }),
  pen.text("DOUBLE", 128, 222, 30, { fill: "#fff1c2" }),
]);

/** The line marker, white to take its line's colour: a faceted lozenge. */
const marker = art.svg([116, 88], () => [
  pen.path("M14 44L34 8H82L102 44L82 80H34Z", { fill: "#ffffff", stroke: "#3a2a10", strokeWidth: 5 }),
  pen.path("M22 44L38 16H78L94 44", { ...pen.stroke("#ffffff", 3), fill: "none", opacity: 0.6 }),
]);

const symbols = [
  art.symbol("money-bag", { plate: "medal", plateColor: "purple" }),
  art.symbol("watch", { plate: "medal", plateColor: "teal" }),
  art.symbol("lipstick", { plate: "medal", plateColor: "pink" }),
  art.symbol("ring", { plate: "shield", plateColor: "blue" }),
  art.symbol("crown", { plate: "shield", plateColor: "gold" }),
  art.symbol("trophy", { plate: "hexagon", plateColor: "bronze" }),
  art.symbol("performing-arts", { plate: "hexagon", plateColor: "purple", ribbon: "MASK", ribbonColor: "gold" }),
  goldBar,
  gemSymbol,
  art.symbol("old-key", { plate: "burst", plateColor: "gold", ribbon: "FREE SPINS", ribbonColor: "purple" }),
];

export default {
  title: "Velvet Vault Heist",
  description:
    "Fifteen lines behind the velvet rope: gold bars double the pay, keys open free spins, and every diamond you crack during them raises the multiplier.",
  category: "Slot",
  hero: "old-key",
  cast: ["ring", "crown"],
  palette: { primary: "#5a1f7a", secondary: "#b8357a", accent: "#f5c542", trim: "#c9973a" },
  tune: { key: "F", scale: "minor", tempo: 104, timbre: "piano", groove: "swing" },
  pictures: {
    backdrop: art.backdrop("deco", { scenery: ["gem-stone", "crown", "money-bag"] }),
    title: art.title(),
    frame: reelFrame({ cell: [232, 206], style: "jewelled" }),
    "win-box": art.winBox({ color: "#ffffff" }),
    symbol: symbols,
    tier: {
      ...tierPictures(),
      scatter: art.title({ text: "DOUBLE PAY", stacked: true }),
      total: art.title({ text: "FREE SPINS WIN", stacked: true }),
    },
    marker,
    gem: art.svg(96, diamondShape(true)),
    "gem-dark": art.svg(96, diamondShape(false)),
  },
  sequences: {
    "gem-spin": art.sequence("gem", "spin", { frames: 16 }),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("big-win"),
    diamond: art.sound("scatter", { shift: 5 }),
    "bonus-music": art.music({ bars: 4, variation: 1, lively: true }),
  },
};
