import * as art from "#art";

const { pen } = art;

const reds = ["#dc2626", "#f97316", "#b91c1c", "#fb923c"];
const greens = ["#16a34a", "#84cc16", "#15803d", "#22c55e"];

/** A wild that multiplies, as a glowing plate with its factor. */
const multiplierWild = (factor, color) =>
  art.letter(`${factor}X`, { color, plate: "burst", plateColor: color, ribbon: "WILD", ribbonColor: "gold" });

/** The rim of a bonus wheel: a gold ring of bulbs, lit all, or every other one from the first or the second. */
const rim = (lit) =>
  art.svg(582, () => {
    const bulbs = Array.from({ length: 24 }, (_, index) => {
      const on = lit === "all" || index % 2 === (lit === "a" ? 0 : 1);
      const [x, y] = pen.polar(276, index * 15);
      return pen.circle(291 + x, 291 + y, 9, { fill: on ? "#fff6c2" : "#8a5a12" });
    });
    return pen.join(pen.circle(291, 291, 276, pen.stroke(pen.metal("#f5b625"), 20)), bulbs);
  });

const rainbow = art.svg([1220, 940], () => {
  const stops = ["#ff3d6e", "#ffb020", "#f5f05a", "#3ddc84", "#3db8ff", "#a855f7"];
  return pen.withDefinitions(
    pen.rect(18, 18, 1184, 904, {
      rx: 60,
      fill: "none",
      stroke: pen.across(stops),
      "stroke-width": 34,
      filter: pen.blur(8),
    }),
  );
});

const symbols = [
  art.blank(),
  multiplierWild(3, "red"),
  multiplierWild(2, "blue"),
  art.seven("blue"),
  art.seven("white"),
  art.seven("gold"),
  art.seven("red"),
  art.bar(3),
  art.bar(2),
  art.bar(1),
  art.symbol("cyclone", { plate: "burst", plateColor: "purple", ribbon: "SPIN", ribbonColor: "pink" }),
  art.wheel(12, { colors: greens, size: 256 }),
  art.symbol("ferris-wheel", { plate: "medal", plateColor: "gold", ribbon: "TWIN" }),
  art.wheel(8, { colors: reds, size: 256 }),
];
const byId = (ids, make) => Object.fromEntries(ids.map((id) => [id, make(`symbol/${id}`)]));
const cues = "click spin bet max-bet select whoosh open spin-loop stop tension bonus reveal win win-loop";
const titles = { "red-title": "RED DIAL", "green-title": "GREEN DIAL", "twin-title": "TWIN DIALS" };

/** An arcade wall of dark brick with neon dials and tubes on it; the bonus lights it in its other colours. */
function neonWall({ main, second, bare }, random) {
  const { circle, fade, glow, path, rect, stroke, tone } = pen;
  const neon = (shape, color) => [shape(stroke(fade(color, 0.22), 30)), shape(stroke(tone(color, 0.9), 8))];
  const bricks = art.times(40, (row) =>
    art.times(17, (column) =>
      rect(column * 120 - (row % 2) * 60, row * 50, 114, 44, { rx: 4, fill: tone(main, random(0.08, 0.14)) }),
    ),
  );
  const dial = (x, y, radius, color) => [
    glow(x, y, radius * 1.5, color, 0.25),
    neon((style) => circle(x, y, radius, style), color),
    neon((style) => path(`M${x} ${y}L${x + radius * 0.6} ${y - radius * 0.5}`, style), color),
  ];
  return [
    rect(0, 0, 1920, 1920, { fill: tone(main, 0.04) }),
    bricks,
    // A dial at each side of the wide view, where a narrower window would cut it, and two over the upright one's reels.
    !bare && [dial(230, 720, 150, second), dial(1690, 720, 150, "#ff4fd8")],
    dial(700, 250, 80, "#ffe14f"),
    dial(1220, 250, 80, "#ff4fd8"),
    neon((style) => path("M0 470H1920", style), "#ff4fd8"),
    neon((style) => path("M0 1460H1920", style), second),
    pen.rect(0, 1460, 1920, 460, { fill: tone(main, 0.06) }),
  ];
}

export default {
  title: "Neon Dials",
  description: "Three classic reels with multiplying wilds, and two prize wheels that multiply your bet.",
  category: "Slot",
  type: "SPECIAL",
  hero: "ferris-wheel",
  cast: ["cyclone", "roller-coaster"],
  palette: { primary: "#7c3aed", secondary: "#0ea5e9" },
  tune: { key: "E", scale: "mixolydian", tempo: 120, timbre: "synth", groove: "dance" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      pointer: [70, 93],
      "rim-lit-a": 554,
      "rim-lit-b": 554,
      "symbol/1": 210,
      "symbol/2": 230,
      "symbol/3": 210,
      "symbol/4": 210,
      "symbol/5": 210,
      "symbol/6": 210,
      title: [624, 115],
    },
  },
  pictures: {
    backdrop: art.backdrop(neonWall, { scenery: ["light-bulb", "cyclone"] }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(neonWall, { bare: true }),
    "backdrop-portrait": art.backdrop(neonWall),
    "bonus-backdrop": art.backdrop(neonWall, { color: "secondary", second: "primary" }),
    title: art.title(),
    frame: art.frame({ style: "lights", size: [1120, 840], columns: 3 }),
    rainbow,
    symbol: symbols,
    digits: art.digits({ characters: "0123456789=.,", height: 150 }),
    "red-wheel": art.wheel(8, { colors: reds, size: 560 }),
    "green-wheel": art.wheel(12, { colors: greens, size: 560 }),
    rim: rim("all"),
    "rim-lit-a": rim("a"),
    "rim-lit-b": rim("b"),
    pointer: art.pointer({ color: "gold" }),
    ...Object.fromEntries(Object.entries(titles).map(([name, text]) => [name, art.title({ text, size: [980, 330] })])),
    "big-win": art.title({ text: "BIG WIN", stacked: true, size: [940, 470] }),
    "mega-win": art.title({ text: "MEGA WIN", stacked: true, color: "orange", size: [940, 470] }),
    "legendary-win": art.title({ text: "LEGENDARY WIN", stacked: true, color: "pink", size: [940, 470] }),
  },
  sequences: {
    win: {
      ...byId([1, 2, 10, 11, 12, 13], (sprite) => art.sequence(sprite, "heartbeat")),
      ...byId([3, 4, 5, 6, 7, 8, 9], (sprite) => art.sequence(sprite, "pulse")),
    },
    title: Object.fromEntries(
      Object.keys(titles).map((name) => [name, art.sequence(name, "heartbeat", { loop: false })]),
    ),
  },
  sounds: {
    ...art.sounds(...cues.split(" ")),
    music: art.music(),
    "feature-music": art.music({ lively: true, variation: 2, timbre: "bell" }),
  },
};
