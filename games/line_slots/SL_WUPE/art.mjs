import * as art from "#art";
import { side } from "../../../content/draw/scenery.mjs";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

/**
 * Down the crystal mine: a timbered gallery that runs off into the dark, its posts and beams framing the way, rails
 * on the floor towards a lit opening far off, lamps hung from the beams, and clusters of glowing crystal breaking
 * through the rock walls.
 */
function mine({ main, second, accent, trim }, random) {
  const wood = pen.tone("#92400e", 0.24);
  const frame = (scale, level) => {
    const [half, top, bottom] = [900 * scale, 960 - 620 * scale, 960 + 560 * scale];
    const width = 70 * scale;
    const fill = pen.tone("#92400e", level);
    return [
      pen.rect(960 - half, top, width, bottom - top, { fill }),
      pen.rect(960 + half - width, top, width, bottom - top, { fill }),
      pen.rect(960 - half - 30 * scale, top - width, half * 2 + 60 * scale, width, { fill }),
    ];
  };
  const crystal = (x, y, size, color) =>
    [-0.5, -0.1, 0.35].map((lean, index) =>
      pen.place(
        { x: x + index * size * 0.3, y, rotate: lean * 40 },
        pen.polygon(
          [
            [0, -size * (1 - index * 0.2)],
            [size * 0.16, -size * 0.7],
            [size * 0.14, 0],
            [-size * 0.14, 0],
            [-size * 0.16, -size * 0.7],
          ],
          { fill: pen.linear([pen.tone(color, 0.8), pen.tone(color, 0.45)]) },
        ),
      ),
    );
  const lamp = (x, y) => [
    pen.path(`M${x} ${y - 80}V${y}`, pen.stroke(pen.tone(main, 0.05), 4)),
    pen.glow(x, y + 20, 170, "#fcd34d", 0.5),
    pen.rect(x - 18, y, 36, 46, { rx: 10, fill: "#fde68a" }),
  ];
  const rails = [
    pen.path("M760 1920L930 1060M1160 1920L990 1060", pen.stroke(pen.tone(trim, 0.5), 14)),
    Array.from({ length: 12 }, (_, index) => {
      const t = (index / 12) ** 1.7;
      const y = 1070 + t * 850;
      const half = 40 + t * 280;
      return pen.rect(960 - half, y, half * 2, 8 + t * 26, { fill: wood });
    }),
  ];
  return [
    pen.rect(0, 0, side, side, { fill: pen.radial([pen.tone(main, 0.22), pen.tone(main, 0.08)], { r: 0.6 }) }),
    Array.from({ length: 90 }, () =>
      pen.circle(random(0, side), random(0, side), random(20, 70), { fill: pen.tone(main, random(0.1, 0.2)) }),
    ),
    pen.glow(960, 1030, 180, pen.tone(accent, 0.9), 0.8),
    pen.rect(925, 990, 70, 80, { rx: 8, fill: pen.tone(accent, 0.85) }),
    [0.12, 0.22, 0.38, 0.62, 1].map((scale, index) => frame(scale, 0.1 + index * 0.035)),
    rails,
    crystal(150, 1200, 220, second),
    crystal(1700, 1170, 190, trim),
    crystal(360, 700, 120, trim),
    crystal(1560, 640, 130, second),
    lamp(500, 620),
    lamp(1420, 620),
  ];
}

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
  cast: ["flashlight", "brown-mushroom"],
  palette: { primary: "#1e1b4b", secondary: "#22d3ee", accent: "#ecfeff", trim: "#a78bfa" },
  tune: { key: "F", scale: "lydian", tempo: 100, timbre: "marimba", groove: "pop" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "card/10C": [150, 210],
      "card/3D": [150, 210],
      "card/4C": [150, 210],
      "card/4S": [150, 210],
      "card/6S": [150, 210],
      "card/7D": [150, 210],
      "card/7H": [150, 210],
      "card/8D": [150, 210],
      "card/back": [150, 210],
      "card/KH": [150, 210],
      "card/QH": [150, 210],
      frame: [1125, 643],
      gem: 212,
      "symbol/0": 210,
      "symbol/1": 210,
      "symbol/10": 210,
      "symbol/2": 210,
      "symbol/3": 210,
      "symbol/4": 210,
      "symbol/5": 210,
      "symbol/6": 210,
      "symbol/7": 210,
      "symbol/8": 210,
      "symbol/9": 210,
    },
  },
  pictures: {
    backdrop: art.backdrop(mine, { scenery: ["gem-stone"] }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(mine),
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
