import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

const brass = ["#fff1c2", "#f5c542", "#9a6a1e"];
/** The diamond: pale ice on a glow, the same cut on the reels, in the top bar and in flight. */
const gemSymbol = art.gem("#9ff0ff", { cut: "diamond", plate: "glow", plateColor: "cyan" });

/** The gold bar that stands in for every paying symbol and doubles the line. */
const goldBar = art.svg(256, () => [
  pen.glow(128, 128, 124, "#ffd24a", 0.6),
  pen.path("M24 174L70 78H186L232 174Z", { fill: pen.linear(brass), stroke: "#5a3a08", strokeWidth: 6 }),
  pen.path("M70 78L88 50H168L186 78Z", { fill: pen.linear(["#fff7d6", "#f5c542"]), stroke: "#5a3a08", strokeWidth: 5 }),
  pen.text("x2", 128, 146, 56, { fill: "#5a3a08" }),
  pen.path("M28 180H228V234H28Z", { fill: pen.linear(["#b8357a", "#5a1040"]), stroke: "#fbe7a1", strokeWidth: 4 }),
  pen.text("DOUBLE", 128, 207, 32, { fill: "#fff1c2" }),
]);

/** The line marker, white to take its line's colour: a faceted lozenge. */
const marker = art.svg([116, 88], () => [
  pen.path("M14 44L34 8H82L102 44L82 80H34Z", { fill: "#ffffff", stroke: "#3a2a10", strokeWidth: 5 }),
  pen.path("M22 44L38 16H78L94 44", { ...pen.stroke("#ffffff", 3), fill: "none", opacity: 0.6 }),
]);

/** The crown stands low in the right corner in landscape, clear of the turbo button over it. */
const scenery = art.sceneryPlaces.map((place, index) =>
  index === 1 ? { ...place, spots: [{ x: 1805, y: 1300, size: 160 }, place.spots[1]] } : place,
);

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
    backdrop: art.backdrop("deco", { scenery: ["gem-stone", "crown", "money-bag"], places: scenery }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop("deco"),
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
    gem: art.gem("#9ff0ff", { cut: "diamond" }),
    "gem-dark": art.gem("#4a3a66", { cut: "diamond" }),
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
