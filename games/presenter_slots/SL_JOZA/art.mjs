import * as art from "#art";

const { pen } = art;

/** The square that lights over a winning cell: an icy border with a sparkle at two corners. */
const winSquare = art.svg(256, () =>
  pen.join(
    pen.rect(8, 8, 240, 240, { ...pen.stroke("#7dd3fc", 20), rx: 30, opacity: 0.35 }),
    pen.rect(12, 12, 232, 232, { ...pen.stroke(pen.metal("#e0f2fe"), 8), rx: 26 }),
    pen.sparkle(26, 26, 14),
    pen.sparkle(230, 230, 12),
  ),
);

/** By symbol id: the wild, the scatter that starts free games, the gift and eight that pay on lines. */
const symbols = {
  0: art.symbol("snowman", { plate: "burst", plateColor: "gold", ribbon: "WILD", ribbonColor: "purple" }),
  1: art.symbol("snowflake", { plate: "glow", plateColor: "cyan", ribbon: "FREE GAMES", ribbonColor: "blue" }),
  2: art.symbol("wrapped-gift", { plate: "glow", plateColor: "gold", ribbon: "BONUS", ribbonColor: "red" }),
  3: art.symbol("christmas-tree", { plate: "medal", plateColor: "green" }),
  4: art.symbol("bell", { plate: "medal", plateColor: "gold" }),
  5: art.symbol("sled", { plate: "tile", plateColor: "red" }),
  6: art.symbol("deer", { plate: "tile", plateColor: "bronze" }),
  7: art.letter("A", { color: "red" }),
  8: art.letter("K", { color: "blue" }),
  9: art.letter("Q", { color: "purple" }),
  10: art.letter("J", { color: "green" }),
};
const ids = Object.keys(symbols).map(Number);

// Upright, the tree and the snowman stand small on the snow one each side of the win readout and over the buttons; the
// free games' star and snowflake stand there too.
export const snowPlaces = art.besideSlotWinReadout();

export default {
  title: "Frostbell Gifts",
  description:
    "Five reels on twenty lines under the winter stars, with free games that pay three times and a gift pick.",
  category: "Slot",
  type: "NEW",
  hero: "bell",
  cast: ["christmas-tree", "snowflake"],
  palette: { primary: "#0f2a5c", secondary: "#1d6fa5", accent: "#ffd36b" },
  tune: { key: "D", scale: "major", tempo: 104, timbre: "bell", groove: "calm" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "gift-open": 220,
      "symbol/3": 225,
      "symbol/4": 225,
      "symbol/5": 225,
      "symbol/6": 243,
      "symbol/7": 243,
      "symbol/8": 243,
      "symbol/9": 243,
      "symbol/10": 243,
      title: [624, 115],
      "win-square": 239,
    },
  },
  pictures: {
    backdrop: art.backdrop("arctic", { scenery: ["christmas-tree", "snowman"], places: snowPlaces }),
    "backdrop-free": art.backdrop("arctic", {
      second: "primary",
      dim: 0.35,
      scenery: ["glowing-star", "snowflake"],
      places: snowPlaces,
    }),
    // For a window narrower than the backdrops, which would cut the pictures at their edges.
    "bare-backdrop": art.backdrop("arctic"),
    "bare-backdrop-free": art.backdrop("arctic", { second: "primary", dim: 0.35 }),
    title: art.title(),
    frame: art.frame({ style: "jewelled", size: [1320, 788], columns: 5 }),
    "win-box": art.winBox({ color: "gold" }),
    anticipation: art.winBox({ color: "gold" }),
    "win-square": winSquare,
    symbol: symbols,
    digits: art.digits({ height: 128 }),
    "jackpot-digits": art.digits({ characters: "0123456789.,$", color: "white", height: 96, spacing: 0.04 }),
    gift: art.symbol("wrapped-gift"),
    "gift-open": art.symbol("glowing-star", { plate: "glow", plateColor: "gold" }),
  },
  sequences: {
    // A held reel's golden frame breathes light.
    "golden-reel": art.sequence(
      "anticipation",
      (t) => ({ flash: 0.45 * (1 - Math.cos(2 * Math.PI * t)), scale: 1 + 0.012 * Math.sin(2 * Math.PI * t) }),
      { frames: 16, fps: 24 },
    ),
    win: Object.fromEntries(ids.map((id) => [id, art.sequence(`symbol/${id}`, id <= 2 ? "pulse" : "shake")])),
  },
  rigs: {
    // The wild, the snowflake and the gift win as rigs, in their pictures' place; the others play their frames.
    symbol: {
      0: art.actor("symbol/0", { animations: { Jump: "win" } }),
      1: art.actor("symbol/1", { color: "cyan", animations: { Jump: ["celebrate", 1.2] } }),
      2: art.actor("symbol/2", { animations: { Jump: ["win", 1.2] } }),
    },
  },
  sounds: {
    ...art.sounds(
      ..."click spin max-bet select whoosh open stop spin-loop tension scatter bonus fanfare reveal coin win notify".split(
        " ",
      ),
    ),
    // The reels' sound, once for a whole spin, and their thud behind the moment of silence that the game skips.
    "reel-spin": art.sound("spin-loop", { duration: 8 }),
    "reel-stop": art.sound("stop", { lead: 0.21 }),
    music: art.music(),
    "free-spins-music": art.music({ variation: 1, lively: true, tempo: 126 }),
    "bonus-music": art.music({ variation: 2, tempo: 116 }),
  },
};
