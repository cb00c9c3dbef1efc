import * as art from "#art";

/** By symbol id: the wild, eight that pay on lines, the golden cat that starts free spins and the map. */
const symbols = {
  0: art.symbol("paw-prints", { plate: "burst", plateColor: "purple", ribbon: "WILD", ribbonColor: "gold" }),
  1: art.symbol("smiling-cat-with-heart-eyes", { plate: "medal", plateColor: "red" }),
  2: art.symbol("tropical-fish", { plate: "medal", plateColor: "blue" }),
  3: art.symbol("yarn", { plate: "tile", plateColor: "pink" }),
  4: art.symbol("fish-cake-with-swirl", { plate: "tile", plateColor: "teal" }),
  5: art.letter("A", { color: "orange" }),
  6: art.letter("K", { color: "blue" }),
  7: art.letter("Q", { color: "pink" }),
  8: art.letter("J", { color: "green" }),
  9: art.symbol("grinning-cat", { plate: "glow", plateColor: "gold", ribbon: "FREE SPINS", ribbonColor: "red" }),
  10: art.symbol("scroll", { plate: "glow", plateColor: "cyan", ribbon: "BONUS", ribbonColor: "blue" }),
};
const ids = Object.keys(symbols).map(Number);

export default {
  title: "Whisker Trail",
  description:
    "Five reels on twenty lines of city cats, with golden-cat free spins and a board bonus of dice and prizes.",
  category: "Slot",
  type: "NEW",
  hero: "grinning-cat",
  cast: ["yarn", "paw-prints"],
  palette: { primary: "#3b1363", secondary: "#c2410c", accent: "#fcd34d" },
  tune: { key: "F", scale: "mixolydian", tempo: 118, timbre: "marimba", groove: "swing" },
  pictures: {
    backdrop: art.backdrop("city", { scenery: ["cat", "taxi"] }),
    "backdrop-free": art.backdrop("neon", { scenery: ["grinning-cat", "yarn"] }),
    title: art.title(),
    frame: art.frame({ style: "jewelled", size: [1320, 788], columns: 5 }),
    "win-box": art.winBox({ color: "gold" }),
    anticipation: art.winBox({ color: "gold" }),
    symbol: symbols,
    digits: art.digits({ height: 128 }),
    marker: art.symbol("cat-face"),
    mascot: art.emoji("grinning-cat"),
    paws: art.emoji("paw-prints"),
    taxi: art.emoji("taxi"),
    wheel: art.wheel(
      [0, 1, 2, 3, 4, 5].map((slice) =>
        slice % 2 === 0 ? { text: "ROLL", emoji: "game-die" } : { text: "COINS", emoji: "coin" },
      ),
      { colors: ["purple", "orange"], size: 580, emblem: "paw-prints" },
    ),
    pointer: art.pointer({ color: "gold" }),
    coin: art.emoji("coin"),
    "big-win": art.title({ text: "BIG WIN", size: [900, 200] }),
    "mega-win": art.title({ text: "MEGA WIN", size: [900, 200] }),
    "super-win": art.title({ text: "SUPER WIN", size: [900, 200] }),
  },
  sequences: {
    transition: art.sequence("paws", (t) => ({ rotation: 360 * t, scale: 0.4 + 2.6 * t }), {
      frames: 36,
      loop: false,
    }),
    "cat-car": art.sequence("taxi", "bounce"),
    "win-popup": {
      "pop-up": art.sequence("mascot", "appear", { frames: 12 }),
      loop: art.sequence("mascot", "float"),
      end: art.sequence("mascot", "vanish", { frames: 10 }),
    },
    win: Object.fromEntries(
      ids.map((id) => [id, art.sequence(`symbol/${id}`, id >= 9 || id === 0 ? "pulse" : "shake")]),
    ),
  },
  sounds: {
    ...art.sounds(
      ..."click spin bet max-bet select whoosh open stop spin-loop tension scatter bonus fanfare reveal coin win tick big-win".split(
        " ",
      ),
    ),
    music: art.music(),
    "free-spins-music": art.music({ variation: 1, lively: true, tempo: 132 }),
    "bonus-music": art.music({ variation: 2, tempo: 120 }),
  },
};
