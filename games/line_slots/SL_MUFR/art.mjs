import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const symbols = [
  art.symbol("coin", { plate: "tile", plateColor: "orange" }),
  art.symbol("skull-and-crossbones", { plate: "tile", plateColor: "purple" }),
  art.symbol("scroll", { plate: "shield", plateColor: "teal" }),
  art.symbol("amphora", { plate: "shield", plateColor: "red" }),
  art.symbol("scorpion", { plate: "shield", plateColor: "green" }),
  art.symbol("gem-stone", { plate: "shield", plateColor: "blue" }),
  art.symbol("cactus", { plate: "tile", plateColor: "green" }),
  art.symbol("rock", { plate: "tile", plateColor: "brown" }),
  art.symbol("two-hump-camel", { plate: "tile", plateColor: "red" }),
  art.symbol("crown", { plate: "burst", plateColor: "orange", ribbon: "JACKPOT", ribbonColor: "red" }),
  art.symbol("headstone", { plate: "medal", plateColor: "purple", ribbon: "BONUS", ribbonColor: "orange" }),
  art.symbol("man-genie", { plate: "hexagon", plateColor: "teal", ribbon: "WILD", ribbonColor: "purple" }),
];

export default {
  title: "Sunfall Graves",
  description: "Desert graves under a setting sun. Crowns for the jackpot, headstones to dig, and a card to double on.",
  category: "Slot",
  hero: "desert",
  cast: ["crown", "headstone"],
  palette: { primary: "#5b2130", secondary: "#f59e0b", accent: "#fde68a", trim: "#fb923c" },
  tune: { key: "A", scale: "arabic", tempo: 92, timbre: "pluck", groove: "tribal" },
  pictures: {
    backdrop: art.backdrop("desert", { scenery: ["headstone", "cactus"] }),
    title: art.title(),
    frame: reelFrame({ cell: [244, 222], style: "stone" }),
    // White, so that each winning line tints its own boxes.
    "win-box": art.winBox({ color: "white" }),
    symbol: symbols,
    tier: tierPictures(),
    sun: art.emoji("sun-with-face", { size: 250 }),
    grave: art.emoji("headstone", { size: 220 }),
    "grave-open": art.emoji("funeral-urn", { size: 200 }),
    card: art.deck({ back: { color: "red", emblem: "headstone" } }),
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id < 6 ? "float" : id < 9 ? "swing" : "pulse", { frames: id < 9 ? 16 : 30 }),
    ),
    sun: art.sequence("sun", "spin", { frames: 24 }),
    "grave-open": art.sequence("grave-open", "land", { frames: 12 }),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("fanfare", "lose", "big-win"),
    "bonus-music": art.music({ bars: 4, variation: 1, lively: true }),
  },
};
