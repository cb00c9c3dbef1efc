import * as art from "#art";
import { bySymbol, heading, keyed, rays, shimmer } from "../../../kit/slot_controller/assets.mjs";

const { pen } = art;

/** The wild is shown far larger than its cell, so most of its picture is light. */
const largeWild = art.svg(384, () =>
  pen.join(
    pen.glow(192, 192, 160, "#ffb02e", 0.75),
    pen.rays(192, 192, 165, "#ffe9a3", { strength: 0.5 }),
    pen.emoji("fox", 192, 172, 210),
    pen.lettering("WILD", 192, 272, 78, { rim: "#c2261b" }),
  ),
);
const diamond = art.symbol("gem-stone", { plate: "glow", plateColor: "cyan" });

export default {
  title: "Diamond Fox",
  description: "Twenty lines on three reels, diamonds that pay anywhere, and free spins under the moon.",
  category: "Slot",
  type: "HOT",
  hero: "fox",
  cast: ["gem-stone", "crown"],
  palette: { primary: "#5b21b6", secondary: "#db2777" },
  tune: { key: "D", scale: "dorian", tempo: 108, timbre: "bell", groove: "swing" },
  pictures: {
    backdrop: art.backdrop("forest", { scenery: [] }),
    "backdrop-free": art.backdrop("space", { color: "#0e5a8a", second: "#22d3ee", scenery: [] }),
    title: art.title(),
    frame: art.frame({ style: "jewelled", size: [1044, 792], columns: 3 }),
    "win-box": art.winBox(),
    symbol: [
      art.symbol("crown", { plate: "glow", plateColor: "gold" }),
      art.symbol("bell", { plate: "glow", plateColor: "gold" }),
      art.symbol("watermelon"),
      art.symbol("grapes"),
      art.symbol("cherries"),
      largeWild,
      art.symbol("crescent-moon", { plate: "medal", plateColor: "blue", ribbon: "FREE SPIN" }),
      art.symbol("lemon"),
      diamond,
    ],
    wild: art.symbol("fox", { ribbon: "WILD" }),
    diamond: art.emoji("gem-stone", { size: 160 }),
    coin: art.coin({ size: 160 }),
    mascot: art.emoji("fox", { size: 380 }),
    big: heading("BIG WIN"),
    mega: heading("MEGA WIN", "pink"),
    booming: heading("BOOMING WIN", "cyan"),
    "free-spins": heading("FREE SPINS", "cyan"),
    "total-win": heading("TOTAL WIN"),
    digits: art.digits({ height: 160 }),
    counter: art.digits({ characters: "0123456789/." }),
  },
  sequences: {
    rays,
    border: shimmer("win-box"),
    win: bySymbol([0, 1, 2, 3, 4, 5, 7], (sprite) => art.sequence(sprite, "heartbeat", { frames: 30 })),
    // The others pulse.
    "win-loop": bySymbol([0, 1, 5], (sprite) => art.sequence(sprite, "swing")),
    "free-spin-landing": art.sequence("symbol/6", "jelly", { frames: 14 }),
    "free-spin-triggered": art.sequence(
      "symbol/6",
      (t) => ({ scale: 1 + 0.6 * Math.sin(Math.PI * t), flash: 0.4 * Math.sin(Math.PI * t) ** 4 }),
      { frames: 16 },
    ),
    "diamond-idle": art.sequence("symbol/8", "swing"),
    "diamond-triggered": art.sequence("symbol/8", "flash"),
    "table-shine": art.sequence("fx/glow", (t) => ({ y: 4 * t - 2 }), { frames: 40, fps: 50 }),
    "coin-flip": art.sequence("coin", "flip", { frames: 14 }),
    mascot: art.sequence("mascot", "float", { frames: 90, fps: 30 }),
    ...Object.fromEntries(["big", "mega", "booming"].map((title) => [title, art.sequence(title, "pulse")])),
  },
  sounds: {
    ...keyed({
      button: "click",
      spinning: "spin",
      reelstop: "stop",
      diamond: "scatter",
      freespinhit: "bonus",
      normalwin: "win",
      bigwin: "big-win",
    }),
    bg: art.music(),
    fbg: art.music({ variation: 1, lively: true }),
  },
};
