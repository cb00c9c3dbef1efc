import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

// Frames of each symbol's animation, as many as its speed, so that every one plays at 24 a second.
const frames = [18, 18, 19, 20, 10, 37, 26, 10, 10, 26, 28];

const letters = [
  ["K", "#93c5fd"],
  ["Q", "#fca5a5"],
  ["J", "#fde68a"],
];
const symbols = [
  art.symbol("sports-medal", { plate: "medal", plateColor: "gold" }),
  ...letters.map(([text, color]) => art.letter(text, { color })),
  art.symbol("person-in-suit-levitating", { plate: "shield", plateColor: "blue" }),
  art.symbol("triangular-flag", { plate: "tile", plateColor: "red" }),
  art.symbol("airplane", { plate: "tile", plateColor: "blue" }),
  art.symbol("newspaper", { plate: "tile", plateColor: "silver" }),
  art.symbol("joker", { plate: "burst", plateColor: "purple", ribbon: "FREE", ribbonColor: "gold" }),
  art.symbol("ballot-box-with-ballot", { plate: "hexagon", plateColor: "gold", ribbon: "WILD", ribbonColor: "red" }),
  art.symbol("megaphone", { plate: "glow", plateColor: "red", ribbon: "ORVEL", ribbonColor: "blue" }),
];
const motions = ["pulse", "pulse", "pulse", "pulse", "swing", "swing", "swing", "swing", "heartbeat", "heartbeat"];

export default {
  title: "Landslide Rally",
  description:
    "Election night under the dome: candidates, banners and the campaign plane on 25 lines, with jokers for free spins and ORVEL megaphones that restart the run.",
  category: "Slot",
  hero: "ballot-box-with-ballot",
  cast: ["megaphone", "sports-medal"],
  palette: { primary: "#1e3a8a", secondary: "#b91c1c", accent: "#facc15", trim: "#f8fafc" },
  tune: { key: "B", scale: "mixolydian", tempo: 118, timbre: "brass", groove: "pop" },
  pictures: {
    backdrop: art.backdrop("stage", {
      scenery: ["classical-building", "ballot-box-with-ballot", "confetti-ball", "megaphone"],
      dim: 0.15,
    }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop("stage", { dim: 0.15 }),
    title: art.title({ rim: "red" }),
    frame: reelFrame({ cell: [244, 222], style: "lights" }),
    "win-box": art.winBox({ color: "gold" }),
    symbol: symbols,
    tier: tierPictures({ rim: "red" }),
  },
  sequences: {
    win: symbols.map((_, id) => art.sequence(`symbol/${id}`, motions[id] ?? "heartbeat", { frames: frames[id] })),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("lose", "stop", "big-win", "reveal"),
    "reel-roll": art.sound("roll", { duration: 1.4 }),
  },
};
