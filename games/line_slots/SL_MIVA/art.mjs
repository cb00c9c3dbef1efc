import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

const fare = ["mushroom", "pretzel", "cheese-wedge", "honey-pot", "evergreen-tree", "fox"];
const farePlates = ["red", "gold", "gold", "teal", "teal", "red"];
const animals = ["goat", "eagle", "ox"];
const symbols = [
  ...fare.map((emoji, index) => art.symbol(emoji, { plate: "tile", plateColor: farePlates[index] })),
  ...animals.map((emoji) => art.symbol(emoji, { plate: "medal", plateColor: "teal" })),
  art.symbol("bell", { plate: "burst", plateColor: "gold", ribbon: "FREE", ribbonColor: "teal" }),
  art.symbol("mountain-cableway", { plate: "glow", plateColor: "red", ribbon: "JACKPOT", ribbonColor: "gold" }),
  art.symbol("snow-capped-mountain", { plate: "hexagon", plateColor: "teal", ribbon: "ANY", ribbonColor: "gold" }),
];

/** Frost glittering along a row of the reels, a frame of its shimmer. */
const sparkle = (phase) =>
  art.svg([732, 222], () =>
    pen.join(
      pen.rect(8, 8, 716, 206, { fill: "#e0f2fe", opacity: 0.18, stroke: "#fef3c7", strokeWidth: 6, rx: 24 }),
      Array.from({ length: 9 }, (_, index) =>
        pen.sparkle(40 + index * 82, 60 + ((index + phase) % 3) * 50, 14 + ((index + phase) % 2) * 8),
      ),
    ),
  );

/** Night falling over the reels as a run of free spins begins: a rising moon among the first stars. */
const nightfall = art.svg([732, 666], () =>
  pen.join(
    pen.rect(0, 0, 732, 666, { fill: "#0b1d3a", opacity: 0.88, rx: 18 }),
    pen.glow(366, 250, 230, "#fef3c7", 0.55, 200),
    pen.emoji("crescent-moon", 366, 250, 220),
    Array.from({ length: 14 }, (_, index) =>
      pen.sparkle(60 + ((index * 97) % 620), 60 + ((index * 173) % 540), index % 3 === 0 ? 16 : 9),
    ),
    pen.emoji("bell", 366, 520, 120),
  ),
);

// The moon high beside the title, over the gap between the reels and the pay table, whole in every window: where the
// style's own moon stands it hides behind the buttons in a wide window and is cut by the edge of a narrower one.
const moonClear = { bare: true, high: { x: 1180, y: 580, radius: 46 } };

export default {
  title: "Cowbell Summit",
  description: "Goats, eagles and cowbells on three rows below the peaks, and a pay table that shows every win.",
  category: "Slot",
  hero: "snow-capped-mountain",
  cast: ["goat", "bell"],
  palette: { primary: "#0c2a3a", secondary: "#f59e0b", accent: "#d1fae5", trim: "#fcd34d" },
  tune: { key: "D", scale: "major", tempo: 108, timbre: "bell", groove: "latin" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "spin-ring": 194,
      "symbol/0": 233,
      "symbol/1": 233,
      "symbol/10": 232,
      "symbol/2": 233,
      "symbol/3": 233,
      "symbol/4": 205,
      "symbol/5": 233,
      "symbol/6": 221,
      "symbol/7": 221,
      "symbol/8": 221,
      "symbol/9": 232,
      title: [700, 129],
      "win-glow": [270, 98],
    },
  },
  pictures: {
    backdrop: art.backdrop("mountains", moonClear),
    "backdrop-night": art.backdrop("mountains", { ...moonClear, dim: 0.55 }),
    title: art.title({ rim: "gold" }),
    frame: reelFrame({ reels: 3, cell: [244, 222], style: "wood" }),
    "win-box": art.winBox({ color: "gold" }),
    symbol: symbols,
    sparkle: [0, 1, 2].map(sparkle),
    "pay-light": art.svg([276, 88], () =>
      pen.rect(3, 3, 270, 82, { fill: "#fcd34d", opacity: 0.3, stroke: "#fef3c7", strokeWidth: 5, rx: 16 }),
    ),
    tier: tierPictures({ rim: "gold" }),
    nightfall,
    "win-glow": art.svg([300, 108], () => pen.glow(150, 54, 150, "#fcd34d", 0.7, 54)),
    "spin-ring": art.svg([240, 240], () =>
      pen.join(
        pen.circle(120, 120, 108, {
          fill: "none",
          stroke: "#fcd34d",
          strokeWidth: 8,
          strokeDasharray: "26 18",
          opacity: 0.9,
        }),
        [0, 90, 180, 270].map((angle) =>
          pen.sparkle(120 + 108 * Math.cos((angle * Math.PI) / 180), 120 + 108 * Math.sin((angle * Math.PI) / 180), 12),
        ),
      ),
    ),
  },
  sequences: {
    win: symbols.map((_, id) => art.sequence(`symbol/${id}`, id < 6 ? "pulse" : id < 9 ? "swing" : "heartbeat")),
    sparkle: art.flipbook(["sparkle/0", "sparkle/1", "sparkle/2"], { fps: 10 }),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("fanfare", "stop", "coins"),
    megaWin: art.sound("fanfare"),
    "bonus-music": art.music({ bars: 4, variation: 2, lively: true }),
  },
};
