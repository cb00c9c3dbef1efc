// A slot's art, to copy from. `node content/preview.mjs example` shows it.
import * as art from "#art";

const symbols = [
  ...["J", "Q", "K", "A"].map((rank) => art.letter(rank)),
  ...["lemon", "avocado", "taco"].map((name) => art.symbol(name)),
  art.symbol("guitar", { plate: "medal", plateColor: "teal" }),
  art.symbol("hot-pepper", { plate: "tile", plateColor: "orange" }),
  art.symbol("fire", { plate: "glow", plateColor: "orange", ribbon: "WILD" }),
  art.symbol("maracas", { plate: "burst", plateColor: "purple", ribbon: "SCATTER", ribbonColor: "blue" }),
];

export default {
  title: "Salsa Sunset",
  description: "Five hot reels, wild flames and a prize wheel.",
  category: "Slot",
  hero: "hot-pepper",
  cast: ["taco", "maracas"],
  palette: { primary: "#c2261b", secondary: "#f97316" },
  tune: { key: "A", scale: "harmonic", tempo: 116, timbre: "pluck", groove: "latin" },
  pictures: {
    backdrop: art.backdrop("desert", { scenery: ["cactus", "maracas"] }),
    title: art.title(),
    frame: art.frame({ style: "jewelled" }),
    "win-box": art.winBox(),
    spin: art.button({ icon: "rotate-cw" }),
    symbol: symbols,
    digits: art.digits(),
    wheel: art.wheel(["x2", "x5", "x10", { text: "FREE", emoji: "fire" }, "x3", "x25", "x8", "x100"], { size: 640 }),
    pointer: art.pointer(),
  },
  sequences: { win: symbols.map((_, id) => art.sequence(`symbol/${id}`, id < 4 ? "pulse" : "shake")) },
  rigs: { wild: art.actor("symbol/9", { animations: { idle: "idle", hit: ["win", 1.5] } }) },
  films: { "free-spins": art.film({ text: "FREE SPINS", duration: 1.5 }) },
  sounds: { ...art.sounds("click", "spin", "spin-loop", "stop", "tick", "wild", "win", "fanfare"), music: art.music() },
};
