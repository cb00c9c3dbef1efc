import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

// A round pad, notched to its heart, with its veins and a drop of water on it.
const lilyPad = art.svg(256, () =>
  pen.join(
    pen.ellipse(128, 150, 112, 26, { fill: "#000", opacity: 0.3 }),
    pen.path("M128 128L214 74A112 96 0 1 1 150 32Z", {
      fill: pen.radial(["#bef264", "#4d7c0f", "#1a3d0a"], { cx: 0.4, cy: 0.35 }),
      stroke: "#14320a",
      strokeWidth: 6,
    }),
    [-150, -110, -60, -10, 40, 90].map((angle) => {
      const radians = (angle * Math.PI) / 180;
      const x = 128 + Math.cos(radians) * 96;
      const y = 128 + Math.sin(radians) * 82;
      return pen.path(`M128 128L${x.toFixed(1)} ${y.toFixed(1)}`, { ...pen.stroke("#d9f99d", 4), opacity: 0.55 });
    }),
    pen.circle(92, 168, 12, { fill: pen.radial(["#ffffff", "#a5f3fc", "#38bdf8"]), opacity: 0.9 }),
    pen.sparkle(88, 162, 8),
  ),
);

const letters = ["A", "K", "Q", "J", "10"];
const letterColors = ["#f9a8d4", "#bef264", "#fde68a", "#a5f3fc", "#c4b5fd"];
const creatures = ["tropical-fish", "turtle", "billed-cap", null, "frog"];
const plates = ["teal", "green", "blue", null, "green"];
const symbols = [
  ...letters.map((text, index) => art.letter(text, { color: letterColors[index] })),
  ...creatures.map((emoji, index) =>
    emoji ? art.symbol(emoji, { plate: "tile", plateColor: plates[index] }) : art.coin({ text: "5" }),
  ),
  art.symbol("lotus", { plate: "glow", plateColor: "pink", ribbon: "SCATTER", ribbonColor: "green" }),
];

export default {
  title: "Lilypad Hollow",
  description: "Frogs, turtles and fish of a sunlit pond, on every line at once. Lotus flowers pay anywhere.",
  category: "Slot",
  hero: "frog",
  cast: ["lotus", "turtle"],
  palette: { primary: "#0f3d2a", secondary: "#f472b6", accent: "#d9f99d", trim: "#f7f0c6" },
  tune: { key: "G", scale: "major", tempo: 104, timbre: "flute", groove: "latin" },
  pictures: {
    backdrop: art.backdrop("meadow", { scenery: ["frog", "lotus", "seedling"], dim: 0.1 }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop("meadow", { bare: true, dim: 0.1 }),
    title: art.title({ rim: "green" }),
    frame: reelFrame({ cell: [244, 222], style: "wood" }),
    "win-box": art.winBox({ color: "green" }),
    symbol: symbols,
    tier: tierPictures(),
    "lily-pad": lilyPad,
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id < 5 ? "pulse" : id < 10 ? "bounce" : "heartbeat", { frames: id < 10 ? 18 : 24 }),
    ),
  },
  sounds: { ...lineSlotSounds(), ...art.sounds("fanfare", "stop") },
};
