import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const symbols = [
  art.letter("10", { color: "#a3e635" }),
  art.letter("J", { color: "#38bdf8" }),
  art.letter("Q", { color: "#f472b6" }),
  art.letter("K", { color: "#facc15" }),
  art.letter("A", { color: "#fb923c" }),
  art.symbol("candle", { plate: "shield", plateColor: "purple" }),
  art.symbol("spider", { plate: "shield", plateColor: "green" }),
  art.symbol("jack-o-lantern", { plate: "shield", plateColor: "orange" }),
  art.symbol("skull", { plate: "shield", plateColor: "red" }),
  art.symbol("full-moon-face", { plate: "medal", plateColor: "teal", ribbon: "FREE SPIN" }),
  art.symbol("person-vampire", { plate: "hexagon", plateColor: "purple", ribbon: "WILD" }),
  art.symbol("bat", { plate: "glow", plateColor: "green", ribbon: "SCATTER", ribbonColor: "purple" }),
  art.symbol("coffin", { plate: "burst", plateColor: "orange", ribbon: "BONUS", ribbonColor: "green" }),
];
const prizes = ["gem-stone", "money-bag", "crown", "ring"];

export default {
  title: "Gravedigger's Gambit",
  description: "A moonlit churchyard of candles, bats and skulls. Stake any manual win on a card against the dealer's.",
  category: "Slot",
  hero: "headstone",
  cast: ["bat", "skull"],
  palette: { primary: "#3b2a5c", secondary: "#84cc16", accent: "#d9f99d", trim: "#c4b5fd" },
  tune: { key: "D", scale: "phrygian", tempo: 76, timbre: "organ", groove: "calm" },
  pictures: {
    backdrop: art.backdrop("haunted", { scenery: ["headstone", "coffin"] }),
    title: art.title(),
    frame: reelFrame({ cell: [244, 222], style: "stone" }),
    "win-box": art.winBox({ color: "green" }),
    symbol: symbols,
    bat: art.emoji("bat", { size: 96 }),
    tier: { ...tierPictures(), scatter: art.title({ text: "SCATTER WIN", stacked: true }) },
    grave: art.emoji("headstone", { size: 220 }),
    prize: prizes.map((name) => art.emoji(name, { size: 170 })),
    over: [art.emoji("skull-and-crossbones", { size: 170 })],
    card: art.deck({ back: { color: "purple" } }),
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id < 5 ? "float" : id < 9 ? "bounce" : "pulse", { frames: id < 9 ? 16 : 30 }),
    ),
    prize: prizes.map((_, index) => art.sequence(`prize/${index}`, "land", { frames: 16 })),
    over: [art.sequence("over/0", "appear", { frames: 16 })],
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("fanfare", "lose"),
    "bonus-music": art.music({ bars: 4, variation: 1, lively: true }),
  },
};
