import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

/** The crown of the jackpot, on a plate of molten gold that glows from within. */
const crown = art.symbol("crown", { plate: "burst", plateColor: "gold", ribbon: "JACKPOT", ribbonColor: "red" });

/** A flame over a ring of sparks: the free spins. */
const flame = art.svg(256, () => [
  pen.glow(128, 140, 124, "#ff7a1a", 0.7),
  [0, 1, 2, 3, 4, 5].map((index) => {
    const angle = (index / 6) * Math.PI * 2;
    return pen.sparkle(128 + Math.cos(angle) * 96, 140 + Math.sin(angle) * 70, 14);
  }),
  pen.emoji("fire", 128, 118, 176),
  pen.path("M40 208H216L200 238H56Z", { fill: pen.linear(["#4a2c22", "#1c110d"]), stroke: "#ffb347", strokeWidth: 4 }),
  pen.text("FREE SPINS", 128, 230, 26, { fill: "#ffe29a" }),
]);

const symbols = [
  art.symbol("nut-and-bolt", { plate: "hexagon", plateColor: "grey" }),
  art.symbol("wrench", { plate: "hexagon", plateColor: "teal" }),
  art.symbol("chains", { plate: "hexagon", plateColor: "purple" }),
  art.symbol("pick", { plate: "shield", plateColor: "brown" }),
  art.symbol("axe", { plate: "shield", plateColor: "blue" }),
  art.symbol("hammer", { plate: "shield", plateColor: "bronze" }),
  art.symbol("shield", { plate: "medal", plateColor: "green" }),
  art.symbol("gem-stone", { plate: "medal", plateColor: "red" }),
  art.symbol("military-helmet", { plate: "medal", plateColor: "gold" }),
  art.symbol("crossed-swords", { plate: "tile", plateColor: "orange", ribbon: "WILD", ribbonColor: "purple" }),
  crown,
  flame,
];

export default {
  title: "Obsidian Forge",
  description:
    "Four rows of the dwarven forge under the mountain: twenty lines, a crown jackpot and free spins of flame.",
  category: "Slot",
  hero: "hammer",
  cast: ["crown", "fire"],
  palette: { primary: "#7a2b12", secondary: "#ff7a1a", accent: "#ffc56b", trim: "#c08a4a" },
  tune: { key: "E", scale: "phrygian", tempo: 88, timbre: "brass", groove: "tribal" },
  pictures: {
    backdrop: art.backdrop("volcano", { scenery: ["hammer-and-pick", "axe", "military-helmet", "chains"] }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop("volcano", { bare: true }),
    title: art.title(),
    frame: reelFrame({ rows: 4, cell: [214, 172], style: "stone" }),
    "win-box": art.winBox({ color: "#ff9a3c" }),
    symbol: symbols,
    tier: tierPictures(),
    ember: art.emoji("fire", { size: 72 }),
    lines: art.emoji("chains", { size: 64 }),
    "bar-handle": art.emoji("sparkles", { size: 46 }),
  },
  sounds: { ...lineSlotSounds() },
};
