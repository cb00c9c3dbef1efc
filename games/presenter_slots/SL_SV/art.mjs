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
  pictures: {
    backdrop: art.backdrop(vaultDoor, { scenery: ["money-bag", "coin"], places: vaultPlaces }),
    "backdrop-free": art.backdrop("rays", {
      second: "primary",
      dim: 0.3,
      scenery: ["pig-face", "coin"],
      places: vaultPlaces,
    }),
    // For a window narrower than the backdrops, which would cut the pictures at their edges.
    "bare-backdrop": art.backdrop(vaultDoor),
    "bare-backdrop-free": art.backdrop("rays", { second: "primary", dim: 0.3 }),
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
      ..."click spin bet max-bet select whoosh open stop spin-loop tension scatter bonus fanfare reveal coin coins win big-win jump pop".split(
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
