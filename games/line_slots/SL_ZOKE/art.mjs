import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

/** The golden buffalo of the free spins, on a sun disc with its ribbon. */
const goldBuffalo = art.svg(256, () => [
  pen.glow(128, 128, 126, "#ffd24a", 0.9),
  pen.rays(128, 128, 120, "#ffe9a8", { strength: 0.5, count: 16 }),
  pen.circle(128, 120, 92, { fill: pen.radial(["#fff4c2", "#ffb347", "#9a4a14"]), stroke: "#fff0c2", strokeWidth: 6 }),
  pen.emoji("bison", 128, 116, 140),
  pen.path("M24 196H232L218 236H38Z", { fill: pen.linear(["#e0601a", "#5a1c06"]), stroke: "#ffe3a8", strokeWidth: 4 }),
  pen.text("FREE SPINS", 128, 226, 26, { fill: "#fff0c2" }),
]);

/** The herd that thunders over the screen before free spins. */
const herd = art.svg([1920, 700], () => [
  pen.rect(0, 0, 1920, 700, { fill: pen.linear(["#e0601a00", "#c2641acc", "#7a2a0aee", "#c2641acc", "#e0601a00"]) }),
  ...[140, 460, 780, 1100, 1420, 1740].map((x, index) =>
    pen.emoji("bison", x, 380 + (index % 2) * 80, 300 + (index % 3) * 40, { flip: true }),
  ),
]);

const creature = (emoji, plateColor) => art.symbol(emoji, { plate: "medal", plateColor });

const symbols = [
  ...["A", "K", "Q", "J", "10", "9"].map((rank, index) =>
    art.letter(rank, { color: ["#ffd24a", "#ff8a3c", "#ff5a6a", "#2fc8c0", "#8cd85a", "#c9a0ff"][index] }),
  ),
  creature("leopard", "orange"),
  creature("eagle", "teal"),
  creature("bear", "brown"),
  creature("wolf", "blue"),
  art.symbol("bison", { plate: "burst", plateColor: "orange" }),
  art.symbol("sunrise-over-mountains", { plate: "shield", plateColor: "teal", ribbon: "WILD", ribbonColor: "#2fc8c0" }),
  goldBuffalo,
];

// The large creatures win with frames of their own; the ranks pulse.
const motions = { 6: "swing", 7: "float", 8: "heartbeat", 9: "shake", 10: "bounce", 11: "pulse", 12: "heartbeat" };

export default {
  title: "Canyon Stampede",
  description:
    "Six reels of ways across the red canyon: pumas, eagles, bears and wolves stand tall, the canyon multiplies wins in free spins, and golden buffalo set the herd running.",
  category: "Slot",
  hero: "horse",
  cast: ["bison", "sunrise-over-mountains"],
  palette: { primary: "#9a4a14", secondary: "#e0601a", accent: "#ffe3a8", trim: "#2fc8c0" },
  tune: { key: "E", scale: "dorian", tempo: 112, timbre: "steel", groove: "tribal" },
  pictures: {
    backdrop: art.backdrop("desert", { scenery: ["horse", "bison", "eagle"], dim: 0.35 }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop("desert", { bare: true, dim: 0.35 }),
    title: art.title(),
    frame: reelFrame({ rows: 4, reels: 6, cell: [242, 185], style: "wood" }),
    "win-box": art.winBox({ color: "#ffb347" }),
    symbol: symbols,
    herd,
    tier: tierPictures(),
  },
  sequences: {
    win: symbols.map((_, id) => art.sequence(`symbol/${id}`, motions[id] ?? "pulse", { frames: id >= 6 ? 20 : 16 })),
    "coin-flip": art.sequence("fx/coin", "flip", { frames: 12 }),
    herd: art.sequence("herd", "shake", { frames: 12 }),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("big-win", "fanfare", "roll", "pop", "whoosh", "bounce", "tension", "jump", "stop"),
  },
};
