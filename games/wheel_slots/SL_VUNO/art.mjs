import * as art from "#art";

const { pen } = art;

/** A coloured wheel disc for the ultra reels' middle row. */
const wheelToken = (color) =>
  art.svg(256, () =>
    pen.join(
      pen.place(
        { x: 128, y: 128 },
        Array.from({ length: 8 }, (_, index) =>
          pen.wedge(100, index * 45, index * 45 + 45, {
            ...pen.stroke("#fff6d0", 3),
            fill: pen.lit(index % 2 ? color : pen.lighten(color, 0.35)),
          }),
        ),
        pen.circle(0, 0, 104, pen.stroke(pen.metal("#f5b625"), 14)),
        pen.circle(0, 0, 24, { fill: pen.metal("#f5b625") }),
      ),
    ),
  );

const symbols = [
  ...Object.entries({ A: "red", K: "orange", Q: "pink", J: "cyan", 10: "blue" }).map(([rank, color]) =>
    art.letter(rank, { color }),
  ),
  art.symbol("beer-mug", { plate: "medal", plateColor: "gold" }),
  art.symbol("top-hat", { plate: "hexagon", plateColor: "green" }),
  art.symbol("magnet", { plate: "tile", plateColor: "red" }),
  art.symbol("honey-pot", { plate: "tile", plateColor: "brown" }),
  art.symbol("four-leaf-clover", { plate: "burst", plateColor: "green", ribbon: "WILD", ribbonColor: "gold" }),
  art.symbol("rainbow", { plate: "glow", plateColor: "purple", ribbon: "WHEEL", ribbonColor: "purple" }),
  art.symbol("shamrock", { plate: "glow", plateColor: "gold", ribbon: "ULTRA", ribbonColor: "red" }),
  art.symbol("shinto-shrine", { plate: "medal", plateColor: "teal", ribbon: "SHRINE", ribbonColor: "green" }),
];

export default {
  title: "Shamrock Spindle",
  description: "Thirty lines in the clover fields, with scatter prize wheels and a three-reel ultra slot.",
  category: "Slot",
  type: "SPECIAL",
  hero: "four-leaf-clover",
  cast: ["rainbow", "shamrock"],
  palette: { primary: "#15803d", secondary: "#ca8a04" },
  tune: { key: "G", scale: "major", tempo: 116, timbre: "pluck", groove: "calm" },
  pictures: {
    backdrop: art.backdrop("rays", { second: "primary", scenery: ["four-leaf-clover", "rainbow"] }),
    title: art.title(),
    "title-portrait": art.title({ size: [1011, 179] }),
    frame: art.frame({ style: "jewelled", size: [1320, 788], columns: 5 }),
    "ultra-frame": art.frame({ style: "jewelled", size: [660, 660], columns: 3 }),
    panel: art.frame({ style: "jewelled", size: [900, 360] }),
    "win-box": art.winBox(),
    symbol: symbols,
    "scatter-wheel": art.wheel(8, { colors: ["#15803d", "#ca8a04", "#0f766e", "#b91c1c"], size: 520 }),
    "ultra-wheel-green": art.wheel(21, { colors: ["#15803d", "#22c55e"], size: 420 }),
    "ultra-wheel-blue": art.wheel(21, { colors: ["#1d4ed8", "#60a5fa"], size: 420 }),
    "ultra-wheel-red": art.wheel(21, { colors: ["#b91c1c", "#f87171"], size: 420 }),
    "ultra/green": wheelToken("#16a34a"),
    "ultra/blue": wheelToken("#2563eb"),
    "ultra/red": wheelToken("#dc2626"),
    pointer: art.pointer({ color: "gold" }),
    congratulations: art.title({ text: "CONGRATULATIONS", size: [1040, 190] }),
    "big-win": art.title({ text: "BIG WIN", size: [1000, 280] }),
  },
  sequences: {
    win: { 10: art.sequence("symbol/10", "heartbeat"), 11: art.sequence("symbol/11", "heartbeat") },
  },
  sounds: {
    ...art.sounds(..."click spin bet max-bet whoosh open stop tick tension win".split(" ")),
    turbo: art.sound("select"),
    "info-arrow": art.sound("select", { shift: 5 }),
    "all-stopped": art.sound("pop"),
    hat: art.sound("reveal", { shift: 3 }),
    queen: art.sound("notify"),
    "total-win": art.sound("count"),
    "scatter-wheel": art.sound("bonus"),
    leaves: art.sound("whoosh", { shift: -5, duration: 1.2 }),
    "ultra-all-three": art.sound("fanfare"),
    "three-number-icon": art.sound("reveal"),
    "going-down": art.sound("whoosh", { shift: -3 }),
    "bonus-reel-spinning": art.sound("roll", { duration: 6 }),
    extra: art.sound("coin"),
    music: art.music(),
    "ultra-music": art.music({ lively: true, variation: 1 }),
  },
};
