import * as art from "#art";
import { lineSlotSounds, reelFrame } from "../../../kit/line_slot/assets.mjs";

const symbols = [
  art.symbol("monkey-face", { plate: "shield", plateColor: "orange" }),
  art.symbol("banana", { plate: "shield", plateColor: "yellow" }),
  art.symbol("farmer", { plate: "shield", plateColor: "teal" }),
  art.symbol("parrot", { plate: "shield", plateColor: "red" }),
  art.symbol("lion", { plate: "shield", plateColor: "orange" }),
  art.symbol("rhinoceros", { plate: "shield", plateColor: "purple" }),
  art.symbol("crocodile", { plate: "shield", plateColor: "green" }),
  art.symbol("coconut", { plate: "medal", plateColor: "brown" }),
  art.symbol("drum", { plate: "burst", plateColor: "orange", ribbon: "BONUS", ribbonColor: "green" }),
  art.symbol("gorilla", { plate: "hexagon", plateColor: "purple", ribbon: "WILD" }),
];

export default {
  title: "Coconut Canopy",
  description:
    "Monkeys, parrots and lions on nine lines in a jungle clearing. Drums open a grove of coconuts to crack.",
  category: "Slot",
  hero: "coconut",
  cast: ["monkey-face", "parrot"],
  palette: { primary: "#1f5130", secondary: "#f59e0b", accent: "#fde047", trim: "#fef3c7" },
  tune: { key: "G", scale: "pentatonic", tempo: 112, timbre: "marimba", groove: "tribal" },
  pictures: {
    backdrop: art.backdrop("jungle", { scenery: ["palm-tree", "coconut"] }),
    title: art.title(),
    frame: reelFrame({ cell: [244, 222], style: "wood" }),
    "win-box": art.winBox({ color: "yellow" }),
    symbol: symbols,
    leaf: art.emoji("leaf-fluttering-in-wind", { size: 96 }),
    coconut: art.emoji("coconut", { size: 230 }),
    "coconut-open": art.emoji("coconut", { size: 200, rotate: 30 }),
    "bonus-wait": art.emoji("drum", { size: 320 }),
    card: art.deck({ back: { color: "green" } }),
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id < 7 ? "bounce" : id < 8 ? "swing" : "pulse", { frames: id < 8 ? 16 : 30 }),
    ),
    "coconut-open": art.sequence("coconut-open", "shake", { frames: 16 }),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("fanfare", "lose"),
    "bonus-music": art.music({ bars: 4, variation: 1, lively: true }),
  },
};
