import * as art from "#art";

const { pen } = art;

/** A round coin with a square hole, 200 across. */
function cashCoin(x, y, scale, rotate = 0) {
  const edge = pen.stroke("#6b3a05", 6);
  const stud = (angle) => pen.circle(...pen.polar(58, angle), 10, { fill: "#b9770e" });
  return pen.place(
    { x, y, scale, rotate },
    pen.circle(0, 0, 97, { ...edge, fill: pen.metal("#f5b625") }),
    pen.circle(0, 0, 80, { ...pen.stroke("#b9770e", 5), fill: pen.lit("#ffd04a") }),
    [0, 90, 180, 270].map(stud),
    pen.rect(-27, -27, 54, 54, { ...edge, rx: 6, fill: "#7a1218" }),
  );
}

const coinPile = art.svg(400, () => {
  const row = (count, y) =>
    Array.from({ length: count }, (_, index) =>
      cashCoin(200 + (index - (count - 1) / 2) * 68, y, 0.52, index * 37 + y),
    );
  return pen.join(
    row(2, 205),
    row(3, 245),
    row(4, 285),
    row(5, 325),
    pen.sparkle(90, 250, 26),
    pen.sparkle(300, 215, 20),
  );
});

const uSpin = art.svg(256, () => {
  const colors = ["#e11d48", "#f5b625", "#0d9488", "#7c3aed"];
  const slice = (_, index) =>
    pen.wedge(104, index * 45, index * 45 + 45, { ...pen.stroke("#ffe9a8", 3), fill: pen.lit(colors[index % 4]) });
  return pen.join(
    pen.place(
      { x: 128, y: 124 },
      Array.from({ length: 8 }, slice),
      pen.circle(0, 0, 108, pen.stroke(pen.metal("#f5b625"), 16)),
      pen.circle(0, 0, 22, { fill: pen.metal("#f5b625") }),
    ),
    pen.lettering("U-SPIN", 128, 200, 76, { color: "#f1f3fa", outline: "#3b0a45", width: 250 }),
  );
});

const symbols = [
  art.symbol("red-paper-lantern", { plate: "medal", plateColor: "gold" }),
  art.symbol("hammer", { plate: "hexagon", plateColor: "teal" }),
  art.symbol("purse", { plate: "tile", plateColor: "purple" }),
  art.svg(256, () => pen.join(cashCoin(128, 128, 1.04, 12))),
  ...Object.entries({ A: "red", K: "orange", Q: "pink", J: "green" }).map(([rank, color]) =>
    art.letter(rank, { color }),
  ),
  art.letter("10", { color: "blue" }),
  art.letter("9", { color: "cyan" }),
  art.symbol("dragon-face", { plate: "burst", plateColor: "red", ribbon: "WILD", ribbonColor: "purple" }),
  uSpin,
  art.symbol("money-bag", { plate: "glow", plateColor: "gold", ribbon: "COLLECT" }),
];

export default {
  title: "Lantern Luck",
  description: "243 ways under the festival lanterns, with a prize wheel, money bags and free games.",
  category: "Slot",
  type: "SPECIAL",
  hero: "red-paper-lantern",
  cast: ["dragon-face", "money-bag"],
  palette: { primary: "#9f1239", secondary: "#c026d3" },
  tune: { key: "D", scale: "pentatonic", tempo: 104, timbre: "pluck", groove: "calm" },
  pictures: {
    backdrop: art.backdrop("orient", {
      second: "primary",
      scenery: ["red-paper-lantern", "red-paper-lantern"],
      places: art.clearOfSlotButtons,
    }),
    "bonus-backdrop": art.backdrop("stage"),
    title: art.title(),
    frame: art.frame({ style: "jewelled", size: [1320, 788], columns: 5 }),
    "win-box": art.winBox(),
    symbol: symbols,
    wheel: art.wheel(12, { colors: ["#0d9488", "#be123c", "#7c3aed", "#ea7a0c"], size: 820, emblem: "dragon-face" }),
    pointer: art.pointer({ color: "gold" }),
    bag: art.symbol("money-bag", { size: 400 }),
    coin: art.svg(100, () => pen.join(cashCoin(50, 50, 0.48))),
    "coin-pile": coinPile,
    emblem: art.symbol("red-paper-lantern", { plate: "glow", plateColor: "orange", size: 420 }),
    "wheel-title": art.title({ text: "WHEEL BONUS" }),
    "bag-title": art.title({ text: "MONEY BAG COLLECT" }),
    congratulations: art.title({ text: "CONGRATULATIONS", size: [1040, 190] }),
    "big-win": art.title({ text: "BIG WIN", size: [1000, 280] }),
  },
  sequences: { win: { 11: art.sequence("symbol/11", "heartbeat") } },
  sounds: {
    ...art.sounds(..."click spin bet max-bet whoosh open stop tick tension win win-loop".split(" ")),
    music: art.music(),
    "free-spins-music": art.music({ variation: 1, lively: true, tempo: 128, groove: "tribal" }),
    "feature-music": art.music({ bars: 4, variation: 2, timbre: "bell" }),
  },
};
