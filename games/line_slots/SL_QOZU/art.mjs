import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const symbols = [
  art.symbol("anchor", { plate: "shield", plateColor: "blue" }),
  art.symbol("compass", { plate: "shield", plateColor: "teal" }),
  art.symbol("parrot", { plate: "shield", plateColor: "green" }),
  art.symbol("octopus", { plate: "shield", plateColor: "purple" }),
  art.symbol("shark", { plate: "shield", plateColor: "cyan" }),
  art.symbol("sailboat", { plate: "medal", plateColor: "gold" }),
  art.symbol("pirate-flag", { plate: "burst", plateColor: "red", ribbon: "BONUS", ribbonColor: "gold" }),
  art.symbol("spouting-whale", { plate: "hexagon", plateColor: "blue", ribbon: "WILD" }),
];

export default {
  title: "Reef of Chests",
  description: "Anchors, parrots and galleons over a coral reef. Flags open a row of sunken chests to pry open.",
  category: "Slot",
  hero: "sailboat",
  cast: ["parrot", "octopus"],
  palette: { primary: "#0c4a6e", secondary: "#f59e0b", accent: "#fde68a", trim: "#bae6fd" },
  tune: { key: "A", scale: "dorian", tempo: 96, timbre: "flute", groove: "latin" },
  pictures: {
    backdrop: art.backdrop("sea", { scenery: ["sailboat", "spiral-shell"] }),
    title: art.title(),
    frame: reelFrame({ cell: [244, 222], style: "wood" }),
    "win-box": art.winBox({ color: "gold" }),
    symbol: symbols,
    bubble: art.emoji("bubbles", { size: 64 }),
    tier: tierPictures(),
    chest: art.emoji("package", { size: 220 }),
    "chest-open": art.icon("package-open", { size: 200, color: "gold" }),
    "bonus-wait": art.emoji("spiral-shell", { size: 300 }),
    card: art.deck({ back: { color: "blue" } }),
  },
  sequences: {
    win: symbols.map((_, id) => art.sequence(`symbol/${id}`, id < 6 ? "float" : "pulse", { frames: id < 6 ? 16 : 30 })),
    "chest-open": art.sequence("chest-open", "appear", { frames: 16 }),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("fanfare", "lose", "reveal"),
    "bonus-music": art.music({ bars: 4, variation: 1, lively: true }),
  },
};
