import * as art from "#art";

const { pen } = art;

const wild = (ribbon, plateColor) =>
  art.symbol("mirror-ball", { plate: "burst", plateColor, ribbon, ribbonColor: "purple" });

const symbols = {
  0: wild("WILD", "gold"),
  1: art.symbol("boxing-glove", { plate: "medal", plateColor: "red" }),
  2: art.symbol("top-hat", { plate: "hexagon", plateColor: "purple" }),
  3: art.symbol("sunglasses", { plate: "tile", plateColor: "teal" }),
  4: art.symbol("running-shoe", { plate: "shield", plateColor: "blue" }),
  5: art.letter("A", { color: "red" }),
  6: art.letter("K", { color: "orange" }),
  7: art.letter("Q", { color: "pink" }),
  8: art.letter("J", { color: "green" }),
  9: art.letter("10", { color: "blue" }),
  10: art.letter("9", { color: "cyan" }),
  11: art.symbol("gem-stone", { plate: "glow", plateColor: "gold", ribbon: "JACKPOT" }),
  12: art.symbol("drum", { plate: "burst", plateColor: "orange", ribbon: "BONUS", ribbonColor: "red" }),
  13: wild("DRIFT", "teal"),
  14: wild("STACK", "pink"),
  1013: wild("DRIFT", "orange"),
  1014: wild("STACK", "orange"),
  2013: wild("DRIFT", "gold"),
  2014: wild("STACK", "gold"),
};
const animated = [0, 11, 12, 13, 14, 1013, 1014, 2013, 2014];

export default {
  title: "Disco Drift",
  description:
    "Twenty-five lines on the dance floor, with stacked and sliding wilds, a wheel bonus and two kinds of free games.",
  category: "Slot",
  type: "NEW",
  hero: "man-dancing",
  cast: ["mirror-ball", "drum"],
  palette: { primary: "#7c3aed", secondary: "#0ea5e9" },
  tune: { key: "A", scale: "dorian", tempo: 118, timbre: "synth", groove: "dance" },
  pictures: {
    backdrop: art.backdrop("neon", { scenery: ["mirror-ball", "man-dancing"] }),
    "free-backdrop": art.backdrop("stage", { scenery: ["long-drum", "woman-dancing"] }),
    title: art.title(),
    frame: art.frame({ style: "lights", size: [1330, 770], columns: 5 }),
    "win-box": art.winBox({ color: "cyan" }),
    "reel-glow": art.winBox({ color: "orange" }),
    "reel-flash": art.winBox({ color: "pink" }),
    "stacked-column": art.winBox({ color: "gold" }),
    symbol: symbols,
    zeph: art.emoji("woman-dancing"),
    drifter: art.emoji("man-dancing"),
    wheel: art.wheel(12, { colors: ["#7c3aed", "#0ea5e9", "#db2777", "#f59e0b"], size: 820, emblem: "mirror-ball" }),
    "mini-wheel": art.wheel(8, { colors: ["#f59e0b", "#db2777"], size: 380 }),
    pointer: art.pointer({ color: "gold" }),
    "wheel-title": art.title({ text: "WHEEL BONUS" }),
    "big-win": art.title({ text: "BIG WIN", size: [1000, 280] }),
    "colossal-win": art.title({ text: "COLOSSAL WIN", size: [1000, 280] }),
    "drumon-title": art.title({ text: "DRUM ON", size: [780, 200] }),
    "velvet-title": art.title({ text: "VELVET ROGUE", size: [780, 200] }),
    fireworks: art.svg([1400, 900], () =>
      pen.join(
        pen.rays(700, 450, 700, "#f0abfc", { count: 20, strength: 0.45 }),
        pen.glow(700, 450, 420, "#fde68a", 0.5),
        [
          [260, 220],
          [1140, 240],
          [330, 690],
          [1060, 660],
          [700, 120],
        ].map(([x, y]) => pen.sparkle(x, y, 34, "#fff7cc")),
      ),
    ),
    emblem: art.emoji("mirror-ball"),
  },
  sequences: { win: Object.fromEntries(animated.map((id) => [id, art.sequence(`symbol/${id}`, "heartbeat")])) },
  rigs: { dancer: art.actor("drifter", { animations: { dance: ["jump", 0.6] } }) },
  films: {
    video: [
      art.film({ text: "DRUM ON", hero: "long-drum", duration: 2 }),
      art.film({ text: "STICKY WILD", hero: "mirror-ball", duration: 1.5 }),
      art.film({ text: "VELVET ROGUE", hero: "woman-dancing", duration: 2 }),
    ],
  },
  sounds: {
    ...art.sounds(
      ..."click spin bet max-bet select whoosh open stop tension wild scatter win win-loop pop bonus coins big-win fanfare".split(
        " ",
      ),
    ),
    music: art.music(),
    "feature-music": art.music({ bars: 4, variation: 2, timbre: "bell" }),
    "drumon-music": art.music({ variation: 1, lively: true, tempo: 128, groove: "tribal" }),
    "velvet-music": art.music({ variation: 3, tempo: 96, groove: "swing", timbre: "brass" }),
  },
};
