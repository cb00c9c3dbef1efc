import * as art from "#art";

const { pen } = art;

/** By symbol id; 9 to 11 are ids that this game never shows. */
const symbols = {
  0: art.symbol("glowing-star", { plate: "burst", plateColor: "gold", ribbon: "WILD", ribbonColor: "purple" }),
  1: art.gem("red", { cut: "heart", plate: "tile", plateColor: "red" }),
  2: art.gem("blue", { cut: "emerald", plate: "tile", plateColor: "blue" }),
  3: art.bar(2, { color: "gold" }),
  4: art.coin({ color: "gold", plate: "medal", plateColor: "bronze" }),
  5: art.seven("red"),
  6: art.bar(1, { color: "purple" }),
  7: art.symbol("lemon"),
  8: art.symbol("cherries"),
  12: art.gem("cyan", { cut: "diamond", plate: "glow", plateColor: "cyan", ribbon: "BONUS", ribbonColor: "blue" }),
  13: art.symbol("fire", { plate: "burst", plateColor: "orange", ribbon: "JACKPOT", ribbonColor: "red" }),
};
const ids = Object.keys(symbols).map(Number);
const motionOf = (id) => (id === 13 ? "flash" : id === 12 || id === 0 ? "pulse" : id < 3 ? "swing" : "shake");

/** The blaze's own garnet, `size` across: a cut stone of deep red, its crown facets lit by the lava below. */
const garnet = (size) =>
  pen.place(
    { scale: size / 240 },
    pen.glow(0, 10, 120, "#ff5a3c", 0.45),
    pen.polygon(
      [
        [-60, -70],
        [60, -70],
        [110, -20],
        [0, 100],
        [-110, -20],
      ],
      { fill: pen.linear(["#ff6b6b", "#b3122e", "#4a0612"]), stroke: "#2a0308", strokeWidth: 5 },
    ),
    pen.path("M-110 -20H110M-60 -70L-30 -20L0 -70L30 -20L60 -70M-30 -20L0 100L30 -20M-110 -20L0 100L110 -20", {
      ...pen.stroke("#2a0308", 3),
      opacity: 0.7,
    }),
    pen.polygon(
      [
        [-55, -64],
        [-30, -24],
        [-95, -24],
      ],
      { fill: "#ffd0c8", opacity: 0.55 },
    ),
    pen.sparkle(70, -66, 18),
  );

// The jackpot table and the side panel fill the landscape view from edge to edge; a window wider than about 2.1:1
// leaves a strip beyond each, where the ground pieces stand small, in the picture's 1920 square.
const landscapeSpots = [
  { x: 85, y: 1040, size: 150 },
  { x: 1835, y: 1040, size: 150 },
];

/** Where the ground pieces of both backdrops stand: beyond the side columns, and upright beside the win, clear of the
 * board and the buttons. */
export const sceneryPlaces = art
  .besideSlotWinReadout()
  .map((place, index) => (index < 2 ? { ...place, spots: [landscapeSpots[index], ...place.spots.slice(1)] } : place));

/**
 * Inside a split garnet geode: bands of agate ring the window from its rim inwards, and garnet crystals stand out of
 * the innermost band towards the glowing hollow in the middle.
 */
const garnetGeode = ({ main, accent }, random) => {
  const bands = ["#2a0606", pen.tone(main, 0.22), "#8a5a52", pen.tone(main, 0.34), "#c9a89a", pen.tone(main, 0.5)];
  const ring = (radius, color) => {
    const points = art.times(48, (index) => {
      const turn = (index / 48) * Math.PI * 2;
      const reach = radius * random(0.95, 1.05);
      return [960 + Math.cos(turn) * reach * 1.25, 960 + Math.sin(turn) * reach];
    });
    return pen.polygon(points, { fill: color });
  };
  const crystal = (turn, reach, length) => {
    const x = 960 + Math.cos(turn) * reach * 1.25;
    const y = 960 + Math.sin(turn) * reach;
    return pen.place(
      { x, y, rotate: (turn * 180) / Math.PI + 90 },
      pen.polygon(
        [
          [-22, 0],
          [-16, length * 0.8],
          [0, length],
          [16, length * 0.8],
          [22, 0],
        ],
        { fill: pen.linear(["#ff8a8a", "#b01030", "#4a0410"]), stroke: "#ffb3b3", strokeWidth: 2 },
      ),
    );
  };
  return [
    pen.rect(0, 0, 1920, 1920, { fill: "#1a0505" }),
    [1250, 1100, 960, 860, 780, 700].map((radius, index) => ring(radius, bands[index])),
    ring(640, pen.tone(main, 0.18)),
    art.times(60, (index) => crystal((index / 60) * Math.PI * 2 + random(-0.03, 0.03), 650, random(60, 150))),
    pen.glow(960, 960, 600, accent, 0.4),
  ];
};

/** A tongue of the Inferno's flame, `size` high, centred on 0, 0. */
const blaze = (size) => [
  pen.path(
    `M0 ${size * 0.45}C${-size * 0.4} ${size * 0.4} ${-size * 0.36} ${-size * 0.05} ${-size * 0.1} ${-size * 0.45}` +
      `C${-size * 0.08} ${-size * 0.15} ${size * 0.1} ${-size * 0.1} ${size * 0.12} ${-size * 0.3}` +
      `C${size * 0.4} ${-size * 0.05} ${size * 0.38} ${size * 0.4} 0 ${size * 0.45}Z`,
    { fill: pen.linear(["#fde047", "#f97316", "#b91c1c"]) },
  ),
  pen.path(
    `M0 ${size * 0.42}C${-size * 0.2} ${size * 0.38} ${-size * 0.16} ${size * 0.12} 0 ${-size * 0.05}` +
      `C${size * 0.16} ${size * 0.12} ${size * 0.2} ${size * 0.38} 0 ${size * 0.42}Z`,
    { fill: "#fff7c2" },
  ),
];

export default {
  title: "Garnet Blaze",
  description: "Five reels of gems on twenty lines, with Bonus Diamond free spins and the Inferno jackpot tiers.",
  category: "Slot",
  type: "HOT",
  hero: "volcano",
  cast: ["fire", "cherries"],
  palette: { primary: "#7f1d1d", secondary: "#b45309", accent: "#fbbf24" },
  tune: { key: "E", scale: "harmonic", tempo: 112, timbre: "brass", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      coin: 74,
      spark: 46,
      "symbol/0": 176,
      "symbol/1": 167,
      "symbol/12": 190,
      "symbol/13": 231,
      "symbol/2": 167,
      "symbol/3": 167,
      "symbol/4": 167,
      "symbol/5": 167,
      "symbol/6": 167,
      "symbol/7": 167,
      "symbol/8": 167,
      title: [624, 115],
    },
  },
  pictures: {
    backdrop: art.backdrop("volcano", { scenery: [garnet, blaze], places: sceneryPlaces }),
    "backdrop-free": art.backdrop(garnetGeode, {
      scenery: [garnet, garnet],
      places: sceneryPlaces,
    }),
    // For a window narrower than the backdrops, which would cut the pictures at their edges.
    "bare-backdrop": art.backdrop("volcano", { bare: true }),
    "bare-backdrop-free": art.backdrop(garnetGeode),
    title: art.title(),
    frame: art.frame({ style: "jewelled", size: [1310, 806], columns: 5 }),
    "win-box": art.winBox(),
    "win-box-ember": art.winBox({ color: "orange" }),
    "win-box-ice": art.winBox({ color: "cyan" }),
    "reel-outline": art.winBox({ color: "cyan" }),
    "highlight-panel": art.winBox({ color: "orange" }),
    "highlight-row": art.winBox({ color: "gold" }),
    symbol: symbols,
    digits: art.digits({ height: 128 }),
    coin: art.coin({ color: "gold", size: 96 }),
    spark: art.gem("red", { cut: "round", size: 64 }),
    "free-spins-title": art.title({ text: "FREE SPINS", size: [1000, 200] }),
    "free-spins-total": art.title({ text: "FREE SPINS WIN", size: [1000, 200] }),
    "jackpot-total": art.title({ text: "INFERNO JACKPOT", size: [1000, 200] }),
  },
  sequences: {
    win: Object.fromEntries(ids.map((id) => [id, art.sequence(`symbol/${id}`, motionOf(id))])),
    landing: { 13: art.sequence("symbol/13", "land") },
    outline: { reel: art.sequence("reel-outline", "pulse") },
    highlight: { panel: art.sequence("highlight-panel", "blink"), row: art.sequence("highlight-row", "flash") },
  },
  sounds: {
    ...art.sounds(
      ..."click spin bet max-bet select whoosh open stop spin-loop count coin fanfare bonus reveal scatter tick win".split(
        " ",
      ),
    ),
    music: art.music(),
    "free-spins-music": art.music({ variation: 1, lively: true, tempo: 132, groove: "dance" }),
  },
};
