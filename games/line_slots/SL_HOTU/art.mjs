import * as art from "#art";
import { side, sky, stars } from "../../../content/draw/scenery.mjs";
import { lineSlotSounds, reelFrame, tierPictures, wheelSounds } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

/**
 * A fjord at first light: sheer cliffs close in from both sides over still water that mirrors them, a longship under
 * a striped sail on the left, a carved rune stone on the shore to the right and teal mist low on the water. `bare`
 * leaves the longship and the stone out, for a window narrower than the backdrop, which would cut them in half.
 */
function fjord({ main, second, accent, trim, bare }, random) {
  const cliff = (points, level) =>
    pen.polygon(points, { fill: pen.linear([pen.tone(main, level + 0.1), pen.tone(main, level)]) });
  const mirrored = (points, level) =>
    pen.polygon(
      points.map(([x, y]) => [x, 2 * 1240 - y]),
      { fill: pen.tone(main, level + 0.08), fillOpacity: 0.55 },
    );
  const left = [
    [0, 500],
    [260, 560],
    [420, 820],
    [560, 1000],
    [700, 1180],
    [760, 1240],
    [0, 1240],
  ];
  const right = [
    [side, 460],
    [1700, 540],
    [1540, 780],
    [1400, 980],
    [1260, 1170],
    [1190, 1240],
    [side, 1240],
  ];
  const far = [
    [600, 1240],
    [760, 980],
    [900, 1060],
    [1020, 940],
    [1180, 1080],
    [1320, 1240],
  ];
  const ship = pen.place(
    { x: 170, y: 1236, scale: 0.6 },
    pen.path("M-170 0q20 60 170 60q150 0 170 -60l40 -60q-10 40 -60 48h-260q-50 -8 -60 -48z", {
      fill: pen.tone(main, 0.08),
    }),
    pen.rect(-6, -300, 12, 290, { fill: pen.tone(main, 0.08) }),
    [0, 1, 2, 3].map((index) =>
      pen.rect(-110, -280 + index * 52, 220, 52, {
        fill: index % 2 === 0 ? pen.tone("#dc2626", 0.42) : pen.tone(trim, 0.8),
      }),
    ),
    [-120, -60, 0, 60, 120].map((x) => pen.circle(x, 24, 22, { fill: pen.tone(accent, 0.5) })),
  );
  const stone = [
    pen.path("M1600 1300v-200q0 -60 60 -70q70 10 70 80v190z", { fill: pen.tone(main, 0.2) }),
    pen.path("M1640 1090v170M1640 1140l50 -40M1640 1190l50 -40", {
      ...pen.stroke(pen.tone(second, 0.7), 10),
      strokeLinecap: "round",
    }),
    pen.glow(1665, 1160, 140, second, 0.4),
  ];
  return [
    sky(pen.tone(main, 0.14), pen.tone(main, 0.34), pen.tone(trim, 0.7)),
    stars(random, 50, 600),
    pen.glow(960, 1000, 700, pen.tone(accent, 0.8), 0.5),
    cliff(far, 0.26),
    cliff(left, 0.14),
    cliff(right, 0.12),
    pen.rect(0, 1240, side, 680, { fill: pen.linear([pen.tone(main, 0.3), pen.tone(main, 0.1)]) }),
    mirrored(far, 0.26),
    mirrored(left, 0.14),
    mirrored(right, 0.12),
    Array.from({ length: 30 }, () =>
      pen.ellipse(random(0, side), random(1250, 1600), random(40, 140), 2, { fill: pen.fade(trim, 0.35) }),
    ),
    Array.from({ length: 6 }, (_, index) => pen.glow(index * 380, 1250, 420, second, 0.16, 50)),
    bare ? [] : [ship, stone],
  ];
}

const rune = (strokes, color) =>
  art.svg(256, () => [
    pen.path("M70 26L170 18L214 58L222 186L184 236L72 238L36 196L34 68Z", {
      ...pen.stroke("#0d1522", 6),
      fill: pen.linear(["#7c8ba0", "#4a586c", "#2b3545"]),
    }),
    pen.path("M44 72L74 36L166 28", { ...pen.stroke("#ffffff55", 5), strokeLinecap: "round" }),
    pen.glow(128, 128, 96, color, 0.55),
    [
      ["#0d1522", 26],
      [color, 16],
      ["#ffffffcc", 5],
    ].map(([ink, width]) => pen.path(strokes, { ...pen.stroke(ink, width), strokeLinecap: "round" })),
  ]);

const symbols = [
  rune("M102 62V196M102 112L162 66M102 152L168 102", "#38bdf8"),
  rune("M86 68L170 190M170 68L86 190", "#4ade80"),
  rune("M88 196V64L168 126M168 196V64L88 126", "#facc15"),
  rune("M84 194L166 106L128 60L90 106L172 194", "#f472b6"),
  rune("M100 196V62L158 98L100 132L164 196", "#fb923c"),
  art.symbol("man-blonde-hair-light", { plate: "shield", plateColor: "blue" }),
  art.symbol("woman-blonde-hair-light", { plate: "shield", plateColor: "purple" }),
  art.symbol("man-beard-light", { plate: "shield", plateColor: "red" }),
  art.symbol("woman-red-hair-light", { plate: "shield", plateColor: "green" }),
  art.symbol("postal-horn", { plate: "medal", plateColor: "teal", ribbon: "FREE SPIN" }),
  art.symbol("wolf", { plate: "hexagon", plateColor: "cyan", ribbon: "WILD" }),
  art.symbol("axe", { plate: "glow", plateColor: "cyan", ribbon: "SCATTER", ribbonColor: "blue" }),
  art.symbol("crown", { plate: "burst", plateColor: "purple", ribbon: "JACKPOT" }),
  art.symbol("compass", { plate: "medal", plateColor: "orange", ribbon: "BONUS", ribbonColor: "green" }),
];

export default {
  title: "Runes of the Fjord",
  description: "A northern clan, glowing runes and a wheel of fate. Every manual win goes to a double-up.",
  category: "Slot",
  hero: "wolf",
  cast: ["axe", "postal-horn"],
  palette: { primary: "#1d4f8f", secondary: "#22d3b6", accent: "#8fdcff", trim: "#aebfd2" },
  tune: { key: "E", scale: "dorian", tempo: 88, timbre: "flute", groove: "tribal" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      frame: [1125, 643],
      snowflake: 92,
      "symbol/0": 210,
      "symbol/1": 210,
      "symbol/10": 210,
      "symbol/11": 210,
      "symbol/12": 210,
      "symbol/13": 210,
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
    backdrop: art.backdrop(fjord),
    "bare-backdrop": art.backdrop(fjord, { bare: true }),
    title: art.title(),
    frame: reelFrame({ cell: [244, 222], style: "stone" }),
    "win-box": art.winBox({ color: "cyan" }),
    symbol: symbols,
    snowflake: art.emoji("snowflake", { size: 96 }),
    tier: tierPictures(),
    wheel: art.wheel(8, { colors: ["#1d6fc4", "#334155", "#0e9f8b", "#5b3fb8"], size: 820 }),
    pointer: art.pointer(),
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id < 5 ? "float" : id < 9 ? "bounce" : "pulse", { frames: id < 9 ? 16 : 30 }),
    ),
  },
  sounds: { ...lineSlotSounds(), ...wheelSounds() },
};
