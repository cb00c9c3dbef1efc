import * as art from "#art";

const { pen } = art;

const symbols = [
  art.seven("red", { count: 3 }),
  art.seven("purple", { count: 2 }),
  art.symbol("gem-stone", { plate: "burst", plateColor: "blue", ribbon: "WILD", ribbonColor: "blue" }),
  art.seven("red"),
  art.seven("gold"),
  art.seven("black"),
  art.bar(2),
  art.bar(1),
  art.blank(),
];

/** A round marker at the end of a pay line. */
const marker = (fill, rim) =>
  art.svg(64, () => pen.join(pen.circle(32, 32, 28, { fill: pen.lit(fill), stroke: rim, strokeWidth: 4 })));

const celebration = (sprite) =>
  art.actor(sprite, {
    size: [900, 420],
    animations: { in: ["appear", 1], loop: ["pulse", 1], out: ["vanish", 1] },
  });

export default {
  title: "Neon Triple Seven",
  description: "Three reels of classic sevens and bars under the neon, where the blanks leave their gaps.",
  category: "Slot",
  type: "CLASSIC",
  hero: "slot-machine",
  cast: ["gem-stone", "sparkles"],
  palette: { primary: "#6d28d9", secondary: "#db2777" },
  tune: { key: "G", scale: "major", tempo: 120, timbre: "synth", groove: "dance" },
  pictures: {
    backdrop: art.backdrop("neon", { scenery: ["slot-machine", "sparkles"] }),
    title: art.title(),
    frame: art.frame({ style: "neon", size: [900, 720], columns: 3 }),
    "win-box": art.winBox({ color: "pink" }),
    symbol: symbols,
    "line-marker": marker("#3b2a5c", "#a78bfa"),
    "line-marker-lit": marker("#ff3b30", "#ffe08a"),
    "big-win-title": art.title({ text: "BIG WIN", size: [900, 260] }),
    "mega-win-title": art.title({ text: "MEGA WIN", size: [900, 260] }),
  },
  rigs: {
    win: Object.fromEntries(
      symbols.slice(0, 8).map((_, id) => [id, art.actor(`symbol/${id}`, { animations: { win: ["win", 1.2] } })]),
    ),
    "big-win": celebration("big-win-title"),
    "mega-win": celebration("mega-win-title"),
  },
  sounds: {
    ...art.sounds(..."click spin bet max-bet select whoosh open stop win win-loop".split(" ")),
    "spin-loop": art.sound("spin-loop"),
  },
};
