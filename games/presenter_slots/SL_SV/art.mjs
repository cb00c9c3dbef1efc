import * as art from "#art";

const tierColors = { 15: "red", 16: "purple", 17: "blue", 18: "teal", 19: "green", 20: "bronze" };
const tierNames = { 15: "MEGA", 16: "GRAND", 17: "MAJOR", 18: "MAXI", 19: "MINOR", 20: "MINI" };

/** By symbol id: ten that pay on lines, the wild, the mystery, three pig coins and the six jackpot coins. */
const symbols = {
  0: art.symbol("crown", { plate: "burst", plateColor: "gold" }),
  1: art.symbol("gem-stone", { plate: "medal", plateColor: "purple" }),
  2: art.symbol("money-bag", { plate: "medal", plateColor: "green" }),
  3: art.symbol("bell", { plate: "tile", plateColor: "gold" }),
  4: art.symbol("four-leaf-clover", { plate: "tile", plateColor: "green" }),
  5: art.letter("A", { color: "red" }),
  6: art.letter("K", { color: "blue" }),
  7: art.letter("Q", { color: "purple" }),
  8: art.letter("J", { color: "green" }),
  9: art.letter("10", { color: "orange" }),
  10: art.symbol("pig-face", { plate: "burst", plateColor: "pink", ribbon: "WILD", ribbonColor: "purple" }),
  11: art.symbol("locked", { plate: "glow", plateColor: "cyan", ribbon: "MYSTERY", ribbonColor: "blue" }),
  12: art.coin({ color: "blue" }),
  13: art.coin({ color: "gold" }),
  14: art.coin({ color: "red" }),
  ...Object.fromEntries(
    Object.entries(tierNames).map(([id, name]) => [id, art.coin({ color: tierColors[id], text: name[0] })]),
  ),
};

// Upright, the money bag and the coin stand one each side of the win readout, in the low strip that the board, smaller
// here and lower under the pig meters, leaves over the buttons; in landscape at their usual places.
export const vaultPlaces = art.sceneryPlaces.map((place, index) => {
  const upright = [
    { x: 650, y: 1534, size: 176 },
    { x: 1270, y: 1534, size: 176 },
  ];
  return index < 2 ? { ...place, spots: [place.spots[0], upright[index]] } : place;
});

/** The vault: a wall of riveted steel plates round the great door, its bolts and its wheel. */
function vaultDoor({ main, accent }) {
  const { pen } = art;
  const { circle, fade, glow, linear, rect, stroke, tone } = pen;
  const steel = tone(main, 0.22);
  return [
    art.times(8 * 8, (index) => {
      const [x, y] = [(index % 8) * 240, Math.floor(index / 8) * 240];
      return [
        rect(x + 4, y + 4, 232, 232, { rx: 10, fill: linear([pen.shade(steel, 0.04), pen.shade(steel, -0.12)]) }),
        [
          [20, 20],
          [216, 20],
          [20, 216],
          [216, 216],
        ].map(([u, v]) => circle(x + u, y + v, 7, { fill: fade("#fff", 0.2) })),
      ];
    }),
    circle(960, 960, 800, { ...stroke(pen.metal(accent), 40), fill: tone(main, 0.12) }),
    circle(960, 960, 700, stroke(fade(accent, 0.35), 10)),
    art.times(12, (index) => {
      const [x, y] = pen.polar(750, index * 30);
      return circle(960 + x, 960 + y, 26, { fill: pen.metal(accent) });
    }),
    glow(960, 960, 650, tone(accent, 0.6), 0.2),
  ];
}

/**
 * Inside the opened vault, for the free spins: shelves of gold bars along both walls, heaps of coins on the floor, and
 * the light of the treasure streaming out from behind the reels. Bare, the shelves at the far sides are left out.
 */
function treasureRoom({ main, accent, bare }, random) {
  const { pen } = art;
  const { circle, ellipse, fade, glow, linear, place, polygon, radial, rect, tone } = pen;
  const gold = linear([tone(accent, 0.78), tone(accent, 0.52), tone(accent, 0.34)]);
  const bar = (x, y) =>
    polygon(
      [
        [x - 52, y],
        [x + 52, y],
        [x + 38, y - 36],
        [x - 38, y - 36],
      ],
      { fill: gold, stroke: tone(accent, 0.25), strokeWidth: 3 },
    );
  // A shelf at `y`, with a pyramid of bars at each of `xs`.
  const shelf = (y, xs) => [
    rect(0, y, 640, 26, { fill: linear([tone(main, 0.34), tone(main, 0.14)]) }),
    rect(0, y + 26, 640, 14, { fill: fade("#000", 0.35) }),
    xs.map((x) =>
      [
        [-54, 0],
        [54, 0],
        [0, -36],
      ].map(([dx, dy]) => bar(x + dx, y + dy)),
    ),
  ];
  // The top shelf runs over the meters and the jackpots in a wide window, the lower ones hold their bars at the very
  // edges, outside them; each pyramid only where the window shows it whole.
  const wall = (reach) => {
    const whole = (xs) => xs.filter((x) => x - 106 >= reach);
    return [shelf(620, whole([110, 330, 530])), shelf(930, whole([106])), shelf(1240, whole([106]))];
  };
  const heap = (x, y, width) => [
    ellipse(x, y, width, width * 0.32, { fill: radial([tone(accent, 0.7), tone(accent, 0.38)], { cy: 0.3 }) }),
    art.times(14, () => {
      const [u, v] = [random(-0.8, 0.8), random(-0.25, 0.05)];
      return circle(x + u * width, y + v * width, random(18, 30), {
        fill: linear([tone(accent, 0.8), tone(accent, 0.46)]),
        stroke: tone(accent, 0.3),
        strokeWidth: 3,
      });
    }),
  ];
  const reach = bare ? 285 : 0;
  return [
    rect(0, 0, 1920, 1920, { fill: radial([tone(accent, 0.5), tone(main, 0.3), tone(main, 0.08)], { cy: 0.46 }) }),
    pen.rays(960, 900, 1500, tone(accent, 0.75), { count: 24, strength: 0.22, rotate: 7 }),
    // The floor of the vault, and the light on it.
    rect(0, 1380, 1920, 540, { fill: linear([tone(main, 0.22), tone(main, 0.06)]) }),
    glow(960, 1400, 900, tone(accent, 0.7), 0.4, 120),
    wall(reach),
    place({ x: 1920, scale: "-1 1" }, wall(reach)),
    [
      [bare ? 420 : 260, 1470, 240],
      [bare ? 1500 : 1660, 1490, 260],
      [720, 1560, 200],
      [1220, 1570, 210],
    ].map(([x, y, width]) => heap(x, y, width)),
    art.times(36, () => glow(random(0, 1920), random(300, 1500), random(6, 16), "#fff3b0", random(0.3, 0.7))),
  ];
}

export default {
  title: "Piggy Vault Meters",
  description:
    "Five reels on twenty-five lines where coins feed three piggy banks, and a golden pig guards six jackpots.",
  category: "Slot",
  type: "NEW",
  hero: "locked",
  cast: ["coin", "money-bag"],
  palette: { primary: "#5a1a6e", secondary: "#b0367d", accent: "#ffd24a" },
  tune: { key: "F", scale: "major", tempo: 112, timbre: "marimba", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "coin/12": 135,
      "coin/14": 145,
      frame: [1241, 741],
      hole: 35,
      locker: 207,
      "locker-open": 207,
      "pig/blue": 220,
      "pig/red": 220,
      "pig/yellow": 220,
      "symbol/0": 211,
      "symbol/1": 211,
      "symbol/10": 241,
      "symbol/11": 211,
      "symbol/12": 211,
      "symbol/13": 211,
      "symbol/14": 211,
      "symbol/15": 211,
      "symbol/16": 211,
      "symbol/17": 211,
      "symbol/18": 211,
      "symbol/19": 211,
      "symbol/2": 211,
      "symbol/20": 211,
      "symbol/3": 211,
      "symbol/4": 228,
      "symbol/5": 228,
      "symbol/6": 228,
      "symbol/7": 228,
      "symbol/8": 228,
      "symbol/9": 228,
      title: [624, 115],
    },
  },
  pictures: {
    backdrop: art.backdrop(vaultDoor, { scenery: ["money-bag", "coin"], places: vaultPlaces }),
    "backdrop-free": art.backdrop(treasureRoom, { dim: 0.3, scenery: ["pig-face", "coin"], places: vaultPlaces }),
    // For a window narrower than the backdrops, which would cut the pictures at their edges.
    "bare-backdrop": art.backdrop(vaultDoor),
    "bare-backdrop-free": art.backdrop(treasureRoom, { dim: 0.3, bare: true }),
    title: art.title(),
    frame: art.frame({ style: "jewelled", size: [1320, 788], columns: 5 }),
    "win-box": art.winBox({ color: "gold" }),
    anticipation: art.winBox({ color: "gold" }),
    symbol: symbols,
    digits: art.digits({ height: 128 }),
    pig: {
      blue: art.symbol("pig-face", { plate: "glow", plateColor: "blue" }),
      yellow: art.symbol("pig-face", { plate: "glow", plateColor: "gold" }),
      red: art.symbol("pig-face", { plate: "glow", plateColor: "red" }),
    },
    coin: { 12: art.coin({ color: "blue" }), 13: art.coin({ color: "gold" }), 14: art.coin({ color: "red" }) },
    locker: art.symbol("locked", { plate: "tile", plateColor: "silver" }),
    "locker-open": art.symbol("unlocked", { plate: "tile", plateColor: "silver" }),
    hole: art.coin({ color: "grey", text: "" }),
    motorboat: art.emoji("motor-boat", { size: 320 }),
    diamond: art.emoji("gem-stone", { size: 120 }),
  },
  sequences: {
    waves: art.sequence("fx/ring", "burst", { frames: 18 }),
    cash: art.sequence("coin/13", (t) => ({ y: 0.6 * t, scale: 0.6 + 0.8 * t, rotation: 540 * t }), {
      frames: 18,
      loop: false,
    }),
    "meter-effect": art.sequence("fx/star", "burst", { frames: 12 }),
    blast: art.sequence("fx/ring", "burst", { frames: 10 }),
    "win-rays": art.sequence("fx/rays", (t) => ({ rotation: -360 * t, scale: 1 + 0.06 * Math.sin(2 * Math.PI * t) }), {
      frames: 48,
    }),
    "coin-spin": {
      gold: art.sequence("coin/13", "flip"),
      blue: art.sequence("coin/12", "flip"),
      red: art.sequence("coin/14", "flip"),
      ...Object.fromEntries(
        [12, 13, 14, 15, 16, 17, 18, 19, 20].map((id) => [id, art.sequence(`symbol/${id}`, "flip")]),
      ),
    },
    // The locker shakes, springs open and fades off its cell.
    "locker-reveal": art.flipbook(["locker", "locker", "locker-open", "locker-open", "locker-open"], { fps: 12 }),
    win: Object.fromEntries(
      Object.keys(symbols)
        .filter((id) => Number(id) <= 11)
        .map((id) => [id, art.sequence(`symbol/${id}`, Number(id) >= 10 ? "pulse" : "shake")]),
    ),
  },
  sounds: {
    ...art.sounds(
      ..."click spin max-bet select whoosh open stop spin-loop tension scatter bonus fanfare reveal coin coins win big-win jump".split(
        " ",
      ),
    ),
    // The reels' sound, once for a whole spin, and their thud behind the moment of silence that the game skips.
    "reel-spin": art.sound("spin-loop", { duration: 8 }),
    "reel-stop": art.sound("stop", { lead: 0.21 }),
    music: art.music(),
    "free-spins-music": art.music({ variation: 1, lively: true, tempo: 128 }),
  },
};
