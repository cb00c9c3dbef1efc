import * as art from "#art";

const symbols = [
  art.symbol("pig-face", { plate: "glow", plateColor: "pink" }),
  art.symbol("glowing-star", { plate: "burst", plateColor: "gold", ribbon: "WILD", ribbonColor: "pink" }),
  art.seven("red"),
  art.seven("blue"),
  art.bar(3),
  art.bar(2),
  art.bar(1),
  art.blank(),
];
const byId = (ids, make) => Object.fromEntries(ids.map((id) => [id, make(`symbol/${id}`)]));
const cues = "click spin bet max-bet select whoosh open spin-loop stop win win-loop";

export default {
  title: "Lucky Snout",
  description: "Three turning reels of bars and sevens, a star wild, and a pig that pays wherever it lands.",
  category: "Slot",
  type: "HOT",
  hero: "pig-face",
  cast: ["four-leaf-clover", "sparkles"],
  palette: { primary: "#db2777", secondary: "#f59e0b" },
  tune: { key: "F", scale: "major", tempo: 124, timbre: "marimba", groove: "swing" },
  pictures: {
    backdrop: art.backdrop("velvet", { scenery: ["rosette", "rosette"] }),
    "backdrop-portrait": art.backdrop("velvet"),
    // For a window narrower than the backdrop, which would cut the clovers at its edges.
    "bare-backdrop": art.backdrop("velvet"),
    title: art.title(),
    frame: art.frame({ style: "lights", size: [1120, 840], columns: 3 }),
    mascot: art.emoji("pig"),
    symbol: symbols,
    digits: art.digits({ characters: "12034576.,89", height: 150 }),
    "big-win": art.title({ text: "BIG WIN", stacked: true, size: [940, 470] }),
    "mega-win": art.title({ text: "MEGA WIN", stacked: true, color: "orange", size: [940, 470] }),
    "legendary-win": art.title({ text: "LEGENDARY WIN", stacked: true, color: "pink", size: [940, 470] }),
  },
  // The single bar has no frames: its wins swell a still copy.
  sequences: {
    win: {
      ...byId([0, 1], (sprite) => art.sequence(sprite, "heartbeat")),
      ...byId([2, 3, 4, 5], (sprite) => art.sequence(sprite, "pulse")),
    },
  },
  sounds: { ...art.sounds(...cues.split(" ")), music: art.music() },
};
