import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

/** The one window of the result. */
export const cell = [300, 300];

const joker = (color) => art.symbol("joker", { plate: "medal", plateColor: color });
const { pen } = art;

/** The blank: a dim star on a dark disc, so that a round without a symbol still shows the window filled. */
const blank = art.svg(256, () =>
  pen.join(
    pen.circle(128, 128, 96, { fill: pen.radial(["#2b3a8c", "#121a4a"]), stroke: "#7fe8ff66", strokeWidth: 6 }),
    pen.glow(128, 128, 80, "#7fe8ff", 0.3),
    pen.sparkle(128, 128, 54, "#bff4ff"),
  ),
);

/** A wheel slot that holds nothing: a small lit star, so that the wheel at rest is not bare colour. */
const emptySlot = art.svg(116, () =>
  pen.join(pen.glow(58, 58, 52, "#ffffff", 0.35), pen.sparkle(58, 58, 34, "#fff6c8")),
);

const symbols = [
  blank,
  art.symbol("cherries"),
  art.symbol("lemon"),
  art.symbol("tangerine"),
  art.symbol("grapes"),
  art.symbol("watermelon"),
  art.symbol("bell"),
  art.bar(3, { color: "purple" }),
  art.seven("red"),
  art.gem("blue", { cut: "round", plate: "glow", plateColor: "blue", ribbon: "BLUE" }),
  art.gem("purple", { cut: "round", plate: "glow", plateColor: "purple", ribbon: "PURPLE" }),
  joker("gold"),
];

export default {
  title: "Starlight Fortune Wheel",
  description:
    "One symbol lands in the window at the heart of a lit wheel: levels climb, boosters multiply, diamonds start free spins and three wheels of jokers hold the Minor, Major and Grand.",
  category: "Slot",
  hero: "joker",
  cast: ["cherries", "gem-stone"],
  palette: { primary: "#17205a", secondary: "#3fa0ff", accent: "#ffd54a", trim: "#7fe8ff" },
  tune: { key: "A", scale: "dorian", tempo: 116, timbre: "synth", groove: "dance" },
  pictures: {
    backdrop: art.backdrop("city", { scenery: ["crescent-moon", "glowing-star", "joker", "sparkles"] }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop("city"),
    title: art.title(),
    frame: reelFrame({ rows: 1, reels: 1, cell, style: "lights" }),
    "win-box": art.winBox({ color: "#ffd54a" }),
    symbol: symbols,
    tier: tierPictures(),
    wheel: art.wheel(12, { size: 920 }),
    pointer: art.pointer(),
    "slot-empty": emptySlot,
    "diamond-blue": art.gem("blue", { cut: "round" }),
    "diamond-purple": art.gem("purple", { cut: "round" }),
    joker: { blue: joker("blue"), green: joker("green"), red: joker("red") },
    "banner-booster": art.title({ text: "BOOSTER", size: [420, 160] }),
    "banner-activated": art.title({ text: "ACTIVATED", size: [420, 160] }),
  },
  sequences: {
    win: symbols.map((_, id) => art.sequence(`symbol/${id}`, id >= 9 ? "heartbeat" : "pulse", { frames: 20 })),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("stop", "whoosh", "fanfare", "reveal", "pop", "bonus", "coin"),
    "bonus-music": art.music({ bars: 4, variation: 1, lively: true }),
  },
};
