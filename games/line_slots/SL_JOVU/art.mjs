import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const symbols = [
  art.letter("10", { color: "#7dd3fc" }),
  art.letter("J", { color: "#86efac" }),
  art.letter("Q", { color: "#f9a8d4" }),
  art.letter("K", { color: "#fde68a" }),
  art.letter("A", { color: "#fca5a5" }),
  art.symbol("candy", { plate: "tile", plateColor: "pink" }),
  art.symbol("bell", { plate: "tile", plateColor: "gold" }),
  art.symbol("gloves", { plate: "tile", plateColor: "teal" }),
  art.symbol("teddy-bear", { plate: "tile", plateColor: "orange" }),
  art.symbol("snowman", { plate: "tile", plateColor: "blue" }),
  art.symbol("glowing-star", { plate: "medal", plateColor: "gold" }),
  art.symbol("wrapped-gift", { plate: "burst", plateColor: "red", ribbon: "BONUS", ribbonColor: "green" }),
  art.symbol("deer", { plate: "hexagon", plateColor: "cyan", ribbon: "WILD", ribbonColor: "red" }),
];

export default {
  title: "Frostberry Gifts",
  description: "A snowbound toy shop of bells, bears and candy. Open the gifts, and stake a win on a higher card.",
  category: "Slot",
  hero: "wrapped-gift",
  cast: ["snowman", "bell"],
  palette: { primary: "#14406b", secondary: "#f43f5e", accent: "#fecdd3", trim: "#e0f2fe" },
  tune: { key: "F", scale: "major", tempo: 104, timbre: "bell", groove: "swing" },
  pictures: {
    backdrop: art.backdrop("arctic", { scenery: ["christmas-tree", "snowman"] }),
    title: art.title(),
    frame: reelFrame({ cell: [244, 222], style: "candy" }),
    "win-box": art.winBox({ color: "red" }),
    symbol: symbols,
    flake: art.emoji("snowflake", { size: 64 }),
    tier: tierPictures(),
    gift: art.emoji("wrapped-gift", { size: 210 }),
    "gift-open": art.emoji("party-popper", { size: 190 }),
    card: art.deck({ back: { color: "red" } }),
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id < 5 ? "float" : id < 10 ? "bounce" : "pulse", { frames: id < 10 ? 16 : 30 }),
    ),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("fanfare", "lose"),
    "bonus-music": art.music({ bars: 4, variation: 1, lively: true }),
  },
};
