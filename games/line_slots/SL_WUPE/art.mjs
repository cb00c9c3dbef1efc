import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const symbols = [
  art.letter("10", { color: "#67e8f9" }),
  art.letter("J", { color: "#a5b4fc" }),
  art.letter("Q", { color: "#f0abfc" }),
  art.letter("K", { color: "#fcd34d" }),
  art.letter("A", { color: "#6ee7b7" }),
  art.gem("teal", { cut: "emerald" }),
  art.gem("purple", { cut: "diamond" }),
  art.gem("red", { cut: "heart" }),
  art.gem("blue", { cut: "hexagon" }),
  art.symbol("diya-lamp", { plate: "burst", plateColor: "orange", ribbon: "BONUS", ribbonColor: "purple" }),
  art.symbol("pick", { plate: "hexagon", plateColor: "teal", ribbon: "WILD", ribbonColor: "orange" }),
];

const alpha = (value) =>
  `#ffffff${Math.round(255 * value)
    .toString(16)
    .padStart(2, "0")}`;

function breaking(t) {
  if (t < 0.5) {
    const u = t * 2;
    return { x: 0.04 * Math.sin(12 * Math.PI * u) * u, rotation: 6 * Math.sin(10 * Math.PI * u), flash: 0.8 * u };
  }
  const u = (t - 0.5) * 2;
  return { scaleX: 1 + 0.45 * u, scaleY: 1 + 0.45 * u, flash: 0.7 * (1 - u), tint: alpha((1 - u) ** 2) };
}

export default {
  title: "Crystal Hollow",
  description: "Nine lines deep in a crystal mine. Break the gems for prizes, and double any win on a card.",
  category: "Slot",
  hero: "gem-stone",
  cast: ["gem-stone", "pick"],
  palette: { primary: "#1e1b4b", secondary: "#22d3ee", accent: "#ecfeff", trim: "#a78bfa" },
  tune: { key: "F", scale: "lydian", tempo: 100, timbre: "marimba", groove: "pop" },
  pictures: {
    backdrop: art.backdrop("cave", { scenery: ["gem-stone", "pick"] }),
    title: art.title(),
    frame: reelFrame({ cell: [244, 222], style: "jewelled" }),
    "win-box": art.winBox({ color: "teal" }),
    symbol: symbols,
    tier: tierPictures(),
    gem: art.gem("teal", { cut: "diamond", size: 220 }),
    "gem-broken": art.emoji("sparkles", { size: 200 }),
    card: art.deck({ back: { color: "purple" } }),
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id < 5 ? "float" : id < 9 ? "shake" : "pulse", { frames: id < 9 ? 16 : 30 }),
    ),
    // A glint runs over each gem while it waits for the pick.
    gem: art.sequence("gem", "flash", { frames: 40 }),
    // The picked gem trembles and flares, then bursts into sparkles that fade away.
    "gem-broken": art.sequence(["gem", "gem-broken"], breaking, { frames: 18, loop: false }),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("fanfare", "lose"),
    "bonus-music": art.music({ bars: 4, variation: 1, lively: true }),
  },
};
