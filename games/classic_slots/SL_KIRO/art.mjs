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

/** The barn: red planks, the rafters over them, lanterns' glow and straw on the floor. */
function barn({ main, second }, random) {
  const { pen } = art;
  const { fade, glow, linear, path, rect, stroke, tone } = pen;
  const red = pen.mix(tone(main, 0.3), "#8b1e1e", 0.6);
  return [
    art.times(16, (index) =>
      rect(index * 120, 0, 116, 1920, { fill: linear([pen.shade(red, random(-0.1, 0.05)), pen.shade(red, -0.3)]) }),
    ),
    art.times(16, (index) => rect(index * 120 + 116, 0, 4, 1920, { fill: "#00000055" })),
    rect(0, 380, 1920, 60, { fill: tone("#6b3a1e", 0.3) }),
    path("M0 560L960 380L1920 560", stroke(tone("#6b3a1e", 0.28), 40)),
    [420, 1500].map((x) => glow(x, 560, 220, second, 0.4)),
    rect(0, 1420, 1920, 500, { fill: linear([tone(second, 0.4), tone(second, 0.2)]) }),
    art.times(160, () => {
      const [x, y] = [random(0, 1920), random(1430, 1900)];
      return path(`M${x} ${y}l${random(-40, 40)} ${random(-12, 12)}`, stroke(fade(tone(second, 0.75), 0.7), 3));
    }),
  ];
}

export default {
  title: "Lucky Snout",
  description: "Three turning reels of bars and sevens, a star wild, and a pig that pays wherever it lands.",
  category: "Slot",
  type: "HOT",
  hero: "pig-face",
  cast: ["four-leaf-clover", "rosette"],
  palette: { primary: "#db2777", secondary: "#f59e0b" },
  tune: { key: "F", scale: "major", tempo: 124, timbre: "marimba", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "symbol/0": 243,
      "symbol/3": 223,
      "symbol/6": 227,
      title: [624, 115],
    },
  },
  pictures: {
    backdrop: art.backdrop(barn, { scenery: ["rosette", "rosette"] }),
    "backdrop-portrait": art.backdrop(barn),
    // For a window narrower than the backdrop, which would cut the clovers at its edges.
    "bare-backdrop": art.backdrop(barn),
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
