import * as art from "#art";

const size = 236;
const luxury = (emoji, plateColor) => art.symbol(emoji, { size, plate: "hexagon", plateColor });
const symbols = [
  art.symbol("crown", { size, plate: "glow", plateColor: "gold", ribbon: "WILD", ribbonColor: "purple" }),
  art.symbol("game-die", { size, plate: "burst", plateColor: "red", ribbon: "SCATTER", ribbonColor: "red" }),
  luxury("money-bag", "gold"),
  luxury("racing-car", "red"),
  luxury("motor-boat", "blue"),
  luxury("house-with-garden", "green"),
  luxury("watch", "silver"),
  luxury("gem-stone", "cyan"),
  art.letter("A", { size, color: "red" }),
  art.letter("K", { size, color: "purple" }),
  art.letter("Q", { size, color: "teal" }),
  art.letter("J", { size, color: "green" }),
  art.letter("10", { size, color: "orange" }),
];

/**
 * The car's, the mansion's and the crown's landscape spots alone: the crown high at the right above the mansion, clear
 * of the free games' panel that stands beside the frame at the left.
 */
export const avenuePlaces = [
  { size: 300, rotate: -4, spots: [{ x: 170, y: 1160 }] },
  { size: 240, rotate: 6, spots: [{ x: 1760, y: 1120 }] },
  { size: 140, rotate: 12, spots: [{ x: 1790, y: 780 }] },
];

export default {
  title: "Gilt Avenue",
  description: "Cars, yachts and mansions on five reels of three rows and 15 lines, with dice that award free games.",
  category: "Slot",
  type: "VIDEO",
  hero: "racing-car",
  cast: ["watch", "1st-place-medal"],
  palette: { primary: "#1e1b4b", secondary: "#b45309" },
  tune: { key: "A", scale: "major", tempo: 116, timbre: "bell", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      frame: [1330, 779],
      "symbol/0": 215,
      "symbol/12": 215,
      "symbol/2": 215,
      "symbol/9": 215,
      title: [640, 118],
    },
  },
  pictures: {
    // In portrait the controls and the lines count leave the scenery no room.
    backdrop: art.backdrop("city", {
      scenery: ["racing-car", "house-with-garden", "crown"],
      places: avenuePlaces,
    }),
    // For a window narrower than the backdrop, which would cut the scenery at its edges.
    "bare-backdrop": art.backdrop("city"),
    title: art.title(),
    frame: art.frame({ style: "metal", color: "gold", size: [1400, 820] }),
    tease: art.winBox({ color: "gold" }),
    "win-box": art.winBox({ color: "gold" }),
    panel: art.frame({ style: "jewelled", color: "gold" }),
    digits: art.digits({ height: 120 }),
    coin: art.symbol("coin", { size: 128 }),
    symbol: symbols,
    "big-win-title": art.title({ text: "BIG WIN", stacked: true }),
  },
  sequences: {
    win: symbols.map((_, id) => art.sequence(`symbol/${id}`, "heartbeat", { frames: 36, fps: 24 })),
    "big-win": art.sequence("big-win-title", "pulse", { frames: 24, fps: 16 }),
    box: art.sequence("win-box", "flash", { frames: 36, fps: 12 }),
  },
  sounds: {
    ...art.sounds(
      ..."click spin bet max-bet select whoosh open stop spin-loop scatter win big-win count tension fanfare".split(
        " ",
      ),
    ),
    music: art.music(),
    "free-music": art.music({ lively: true, variation: 1 }),
  },
};
