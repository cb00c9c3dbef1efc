import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const symbols = [
  art.letter("10", { color: "#bef264" }),
  art.letter("J", { color: "#c4b5fd" }),
  art.letter("Q", { color: "#f0abfc" }),
  art.letter("K", { color: "#fdba74" }),
  art.letter("A", { color: "#5eead4" }),
  art.symbol("broom", { plate: "shield", plateColor: "brown" }),
  art.symbol("crystal-ball", { plate: "shield", plateColor: "purple" }),
  art.symbol("spider-web", { plate: "shield", plateColor: "teal" }),
  art.symbol("owl", { plate: "shield", plateColor: "orange" }),
  art.symbol("coffin", { plate: "burst", plateColor: "purple", ribbon: "BONUS", ribbonColor: "green" }),
  art.symbol("woman-mage", { plate: "hexagon", plateColor: "green", ribbon: "WILD", ribbonColor: "purple" }),
];

export default {
  title: "Witching Hour Manor",
  description: "A ghost, a witch and a crypt of coffins. Open the coffins, and stake a win on a card.",
  category: "Slot",
  hero: "ghost",
  cast: ["woman-mage", "coffin"],
  palette: { primary: "#2e1a47", secondary: "#84cc16", accent: "#ecfccb", trim: "#d8b4fe" },
  tune: { key: "E", scale: "minor", tempo: 84, timbre: "organ", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "card/3S": [150, 210],
      "card/4H": [150, 210],
      "card/5D": [150, 210],
      "card/5H": [150, 210],
      "card/6H": [150, 210],
      "card/8C": [150, 210],
      "card/8S": [150, 210],
      "card/9H": [150, 210],
      "card/9S": [150, 210],
      "card/back": [150, 210],
      frame: [1125, 643],
      "symbol/0": 210,
      "symbol/1": 210,
      "symbol/10": 210,
      "symbol/2": 210,
      "symbol/3": 210,
      "symbol/4": 210,
      "symbol/5": 210,
      "symbol/6": 210,
      "symbol/7": 210,
      "symbol/8": 210,
      "symbol/9": 210,
    },
  },
  pictures: {
    backdrop: art.backdrop("haunted", { scenery: ["jack-o-lantern", "spider-web"] }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop("haunted", { bare: true, high: art.highOverReadouts }),
    title: art.title(),
    frame: reelFrame({ cell: [244, 222], style: "wood" }),
    "win-box": art.winBox({ color: "green" }),
    symbol: symbols,
    bat: art.emoji("bat", { size: 96 }),
    tier: tierPictures(),
    ghost: art.emoji("ghost", { size: 230 }),
    coffin: art.emoji("coffin", { size: 230 }),
    skeleton: art.emoji("skull-and-crossbones", { size: 170 }),
    chest: art.emoji("package", { size: 140 }),
    sun: art.emoji("sun-with-face", { size: 200 }),
    card: art.deck({ back: { color: "green" } }),
  },
  sequences: {
    win: symbols.map((_, id) =>
      // The wild turns its frames at 2 to the others' 5, and has half as many of them.
      art.sequence(`symbol/${id}`, id < 5 ? "float" : id < 9 ? "swing" : "pulse", { frames: id < 10 ? 16 : 8 }),
    ),
    ghost: {
      idle: art.sequence("ghost", "float", { frames: 24 }),
      laugh: art.sequence("ghost", "jelly", { frames: 16 }),
    },
    coffin: art.sequence("coffin", "land", { frames: 12 }),
    chest: art.sequence("chest", "burst", { frames: 12 }),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("whoosh", "coins", "lose"),
    "ghost-laugh": art.sound("scatter", { shift: 7 }),
    "witch-laugh": art.sound("tension", { shift: -3, timbre: "organ" }),
    "bonus-music": art.music({ bars: 4, variation: 1, lively: true }),
  },
};
