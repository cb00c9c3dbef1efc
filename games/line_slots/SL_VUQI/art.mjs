import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

const orchid = ["#ffd6f5", "#e06bd0", "#7a2a86"];

/** The oracle under her crescent: the jackpot, which marks the whole grid. */
const oracle = art.svg(256, () => [
  pen.glow(128, 118, 124, "#ff9be6", 0.7),
  pen.path("M128 14A104 104 0 1 0 232 118A84 84 0 1 1 128 14Z", {
    fill: pen.linear(["#fff3c4", "#ffd36e", "#c98a1c"]),
  }),
  pen.emoji("woman-mage", 128, 122, 150),
  pen.path("M36 190H220L206 230H50Z", { fill: pen.linear(["#b4238f", "#4a0f52"]), stroke: "#ffd36e", strokeWidth: 4 }),
  pen.text("JACKPOT", 128, 221, 26, { fill: "#fff3c4" }),
  pen.sparkle(204, 44, 16),
]);

/** The crystal ball on an orchid cushion: three or more start the free spins. */
const crystal = art.svg(256, () => [
  pen.glow(128, 112, 120, "#8fe3ff", 0.8),
  pen.ellipse(128, 184, 86, 24, { fill: pen.linear(orchid) }),
  pen.emoji("crystal-ball", 128, 104, 160),
  pen.path("M30 192H226L212 230H44Z", { fill: pen.linear(["#3a7bd5", "#162a6b"]), stroke: "#8fe3ff", strokeWidth: 4 }),
  pen.text("FREE SPINS", 128, 220, 24, { fill: "#e6fbff" }),
  pen.sparkle(52, 50, 14),
  pen.sparkle(208, 70, 10),
]);

/** The well of moonlight that opens over the reels as the free spins begin, turn again, and end. */
const moonwell = art.svg(512, () => [
  pen.glow(256, 256, 250, "#ff9be6", 0.55),
  pen.rays(256, 256, 250, "#ffe7a8", { count: 18, strength: 0.3 }),
  pen.circle(256, 256, 190, { fill: pen.radial(["#3b1a66", "#1a0b2e"]), stroke: pen.linear(orchid), strokeWidth: 14 }),
  pen.circle(256, 256, 160, { ...pen.stroke("#ffd36e", 4), strokeDasharray: "6 14" }),
  pen.emoji("crystal-ball", 256, 250, 210),
  pen.emoji("crescent-moon", 380, 120, 90),
  pen.sparkle(120, 130, 20),
  pen.sparkle(400, 390, 16),
  pen.sparkle(140, 400, 12),
]);

const symbols = [
  ...["A", "K", "Q", "J", "10"].map((rank, index) =>
    art.letter(rank, { color: ["#ffd36e", "#7cf0ff", "#ff7ad9", "#9dff8a", "#b69cff"][index] }),
  ),
  art.symbol("herb", { plate: "hexagon", plateColor: "green" }),
  art.symbol("owl", { plate: "medal", plateColor: "bronze" }),
  art.symbol("old-key", { plate: "shield", plateColor: "gold" }),
  art.symbol("gem-stone", { plate: "hexagon", plateColor: "purple" }),
  art.symbol("black-cat", { plate: "medal", plateColor: "pink" }),
  art.symbol("crescent-moon", { plate: "burst", plateColor: "gold", ribbon: "WILD", ribbonColor: "purple" }),
  crystal,
  oracle,
];

export default {
  title: "Orchid Oracle",
  description:
    "Twenty lines under a violet moon: the crystal ball opens free spins that turn two reels against the rest, and the oracle's jackpot lights every cell.",
  category: "Slot",
  hero: "crystal-ball",
  cast: ["crescent-moon", "black-cat"],
  palette: { primary: "#4b1d7a", secondary: "#b4238f", accent: "#ffd36e", trim: "#e9b8ff" },
  tune: { key: "E", scale: "harmonic", tempo: 84, timbre: "bell", groove: "calm" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      frame: [1144, 654],
      "symbol/0": 214,
      "symbol/1": 214,
      "symbol/10": 218,
      "symbol/11": 214,
      "symbol/12": 214,
      "symbol/2": 214,
      "symbol/3": 214,
      "symbol/4": 214,
      "symbol/5": 214,
      "symbol/6": 214,
      "symbol/7": 218,
      "symbol/8": 218,
      "symbol/9": 218,
      title: [700, 129],
    },
  },
  pictures: {
    backdrop: art.backdrop("temple", { scenery: ["crescent-moon", "black-cat", "crystal-ball"], dim: 0.15 }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop("temple", { dim: 0.15 }),
    title: art.title(),
    frame: reelFrame({ cell: [244, 222], style: "jewelled" }),
    "win-box": art.winBox({ color: "#ffffff" }),
    symbol: symbols,
    tier: tierPictures(),
    moonwell,
  },
  sequences: {
    win: {
      11: art.sequence("symbol/11", "heartbeat", { frames: 24 }),
      12: art.sequence("symbol/12", "swing", { frames: 30 }),
    },
    // The jackpot's heading throbs while its popup is up.
    tier: { jackpot: art.sequence("tier/jackpot", "heartbeat", { frames: 24 }) },
    "bonus-open": art.sequence("moonwell", "appear", { frames: 24 }),
    "bonus-again": art.sequence("moonwell", "spin", { frames: 12 }),
    "bonus-close": art.sequence("moonwell", "vanish", { frames: 14 }),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("big-win", "fanfare", "lose", "stop"),
    "bonus-music": art.music({ bars: 4, variation: 1, lively: true }),
  },
};
