import * as art from "#art";
import * as template from "../../../kit/slot_manager/assets.mjs";
import { STAR, singleSlices } from "./wheels.mjs";

const { pen } = art;
const times = (count, make) => Array.from({ length: count }, (_, index) => make(index));

const copper = "#d9823b";
const symbols = [
  art.blank(),
  art.symbol("tornado", { plate: "burst", plateColor: "#3d7bff", ribbon: "WILD", size: 240 }),
  art.seven("red", { count: 3 }),
  art.seven("orange", { count: 2 }),
  art.seven("gold"),
  art.bar(2, { color: "blue" }),
  art.bar(1, { color: "purple" }),
  art.coin({ color: copper, text: "WHIRL" }),
];

const winMotions = [
  ["still", 1],
  ["swing", 22],
  ["flash", 34],
  ["pulse", 34],
  ["heartbeat", 34],
  ["bounce", 34],
  ["bounce", 34],
  ["flip", 32],
];

const around = (size, draw) => art.svg(size, (theme) => pen.place({ x: size / 2, y: size / 2 }, draw(theme)));

/** The ring of the wheels, with its twenty bulbs unlit. */
const rim = around(900, () => [
  pen.circle(0, 0, 426, pen.stroke("#3a1d08", 44)),
  pen.circle(0, 0, 426, pen.stroke(pen.metal(copper), 34)),
  times(20, (index) => pen.place({ rotate: index * 18 }, pen.circle(0, -425, 21, { fill: "#3a1d08" }))),
  times(20, (index) => pen.place({ rotate: index * 18 }, pen.circle(0, -425, 13, { fill: "#6b4a1c" }))),
]);

/** Lit bulbs on a ring of `count` at `radius`: every fourth, or all of them. */
const lights = (size, count, radius, every) =>
  around(size, () =>
    times(count, (index) =>
      index % every === 0
        ? pen.place({ rotate: (index * 360) / count }, [
            pen.glow(0, -radius, 30, "#ffd23d", 0.6),
            pen.circle(0, -radius, 15, { fill: pen.radial(["#fffbe0", "#ffd23d", "#c07a10"]) }),
          ])
        : [],
    ),
  );

/** The grand wheel's own ring, with sixteen bulbs unlit. */
const innerRim = around(560, () => [
  pen.circle(0, 0, 264, pen.stroke(pen.metal(copper), 18)),
  times(16, (index) => pen.place({ rotate: index * 22.5 }, pen.circle(0, -264, 11, { fill: "#6b4a1c" }))),
]);

/** On, then faint: a blink over two frames. */
const blink = (sprite) => art.sequence(sprite, (t) => (t < 0.5 ? {} : { tint: "#ffffff30" }), { frames: 2 });

const hub = around(190, () => [
  pen.circle(0, 0, 92, { ...pen.stroke("#ffe28a", 6), fill: pen.radial(["#7a3df0", "#2a0f6b"]) }),
  pen.lettering("GRAND", 0, 12, 40, { color: "#ffe28a" }),
]);

const sweep = around(1024, () =>
  times(6, (index) =>
    pen.place(
      { rotate: index * 60 },
      pen.path("M0 0 C180 -120 360 -60 500 -260 C300 -140 160 -120 0 0 Z", { fill: "#ffe9b080" }),
    ),
  ),
);

/** The cyclone that sweeps over the swap of reels and wheel: clockwise into the bonus, back the other way out. */
const sweepOf = (turn) => ({
  duration: 1.5,
  "sweep.rotation": [
    [0, 0, "Linear"],
    [1, turn],
  ],
  "sweep.scale": [
    [0, 0.2, "OutCubic"],
    [1, 1.4],
  ],
  "sweep.alpha": [
    [0, 0],
    [0.15, 1],
    [0.8, 1],
    [1, 0],
  ],
  "coin.rotation": [
    [0, 0, "InQuad"],
    [1, turn * 2],
  ],
  "coin.scale": [
    [0, 0.3, "OutBack"],
    [0.35, 1.2],
    [1, 0],
  ],
});
const wheelTransition = art.rig({
  size: 2600,
  slots: {
    sweep: { sprite: "whirl", size: 2600, additive: true },
    coin: { sprite: "symbol/7", size: 520 },
  },
  animations: { wheel_right: sweepOf(-300), wheel_left: sweepOf(300) },
});

const side = 1920;

/**
 * A copper prairie at dusk under a gathering storm: rolling clouds low over the sky, the cyclone's funnel coming down
 * at the right of the reels with copper coins caught in its whirl, and a fence running along the ground. Everything
 * stands inside the columns that a 4:3 window shows; in an upright one a second funnel forms beside the title.
 */
function cyclone({ main, trim, accent }, random) {
  const copper = trim;
  const horizon = 1270;
  const funnel = (x, top, bottom, width) => {
    const rings = 16;
    return art.times(rings, (index) => {
      const t = index / (rings - 1);
      const y = top + (bottom - top) * t;
      const w = width * (1 - t) ** 1.4 + 8;
      const sway = Math.sin(t * 3.2) * width * 0.25;
      return pen.ellipse(x + sway, y, w, 22 + 16 * (1 - t), {
        fill: pen.mix(pen.tone(main, 0.28), copper, 0.25 + 0.35 * t),
        opacity: 0.85,
      });
    });
  };
  const coin = (x, y, r) => [
    pen.ellipse(x, y, r, r * 0.55, { fill: pen.metal(copper) }),
    pen.ellipse(x, y, r * 0.62, r * 0.32, pen.stroke(pen.shade(copper, 0.25), 3)),
  ];
  const clouds = art.times(26, (index) =>
    pen.ellipse(index * 80 + random(-20, 20), random(120, 260), random(120, 200), random(50, 90), {
      fill: pen.mix(pen.tone(main, 0.16 + random(0, 0.08)), copper, 0.12),
    }),
  );
  return [
    art.bandedWash(main, [
      [0, 0.06],
      [0.3, 0.16],
      [0.58, pen.mix(pen.tone(main, 0.3), copper, 0.55)],
      [0.66, pen.tone(copper, 0.62)],
      [0.662, pen.tone(copper, 0.22)],
      [1, pen.tone(copper, 0.08)],
    ]),
    pen.glow(960, horizon, 1200, pen.tone(accent, 0.7), 0.3, 160),
    clouds,
    // Between the reels and the spin button of a wide window, and forming beside the title of an upright one.
    funnel(1456, 440, horizon, 28),
    pen.glow(1456, horizon, 120, pen.tone(copper, 0.5), 0.5, 30),
    funnel(1330, 200, 400, 50),
    [
      [1515, 700, 20],
      [1365, 830, 16],
      [1525, 980, 18],
      [1370, 1110, 13],
      [1260, 190, 16],
      [1385, 320, 13],
      [1395, 760, 20],
      [1475, 1040, 16],
    ].map(([x, y, r]) => coin(x, y, r)),
    // The fence along the prairie.
    art.times(24, (index) => pen.rect(300 + index * 56, horizon + 20, 10, 60, { fill: pen.tone(copper, 0.14) })),
    pen.rect(300, horizon + 36, 1340, 8, { fill: pen.tone(copper, 0.16) }),
    pen.rect(300, horizon + 62, 1340, 8, { fill: pen.tone(copper, 0.16) }),
    art.times(60, () =>
      pen.ellipse(random(0, side), random(horizon + 100, side), random(30, 90), random(4, 10), {
        fill: pen.fade(pen.tone(copper, 0.3), 0.6),
      }),
    ),
  ];
}

export default {
  title: "Copper Cyclone",
  description:
    "Three reels of sevens and bars, where three copper coins spin the cyclone wheel, and the grand wheel doubles.",
  category: "Slot",
  type: "NEW",
  hero: "tornado",
  cast: ["wind-face", "leaf-fluttering-in-wind"],
  palette: { primary: "#16307a", secondary: "#3d7bff", accent: "#ffc83d", trim: "#d9823b", dark: "#0a1538" },
  tune: { key: "E", scale: "mixolydian", tempo: 118, timbre: "brass", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "bar-mix": 170,
      "seven-mix": 170,
      "symbol/2": 230,
      "symbol/3": 230,
      "symbol/4": 230,
      "symbol/5": 207,
      "symbol/6": 174,
      title: [654, 121],
    },
  },
  pictures: {
    ...template.pictures,
    backdrop: art.backdrop(cyclone),
    "bonus-backdrop": art.backdrop(cyclone, { color: "#8a1a1a" }),
    frame: art.frame({ style: "lights", size: [1000, 760], columns: 3 }),
    symbol: symbols,
    "win-frame": art.winBox({ color: "#ffc83d" }),
    "wheel-single": art.wheel(
      singleSlices.map((slice) => (slice === STAR ? { emoji: "glowing-star", color: "purple" } : "")),
      { colors: ["#c0392b", "#e58e26"], size: 800 },
    ),
    "wheel-double": art.wheel(20, { colors: ["#5b2bc4", "#1f5fd1"], size: 500 }),
    "wheel-rim": rim,
    "rim-lights": lights(900, 20, 425, 4),
    "rim-lights-all": lights(900, 20, 425, 1),
    "inner-rim": innerRim,
    "inner-lights": lights(560, 16, 264, 4),
    "inner-lights-all": lights(560, 16, 264, 1),
    pointer: art.pointer(),
    "grand-hub": hub,
    whirl: sweep,
    "seven-mix": art.letter("ANY\n7", { color: "red" }),
    "bar-mix": art.letter("ANY\nBAR", { color: "blue" }),
  },
  sequences: {
    ...template.sequences,
    // The rims' lights run round one bulb a frame while a wheel turns, and blink once it has stopped.
    "outer-chase": art.sequence("rim-lights", (t) => ({ rotation: -360 * t }), { frames: 20 }),
    "inner-chase": art.sequence("inner-lights", (t) => ({ rotation: 360 * t }), { frames: 16 }),
    "outer-blink": blink("rim-lights-all"),
    "inner-blink": blink("inner-lights-all"),
    "pointer-blink": art.sequence("pointer", (t) => (t < 0.5 ? {} : { flash: 0.7 }), { frames: 2 }),
    // By id, from 1: the wild's play slower, so it has fewer frames; each lasts about a second and a half.
    "symbol-win": winMotions.map(([motion, frames], id) => art.sequence(`symbol/${id}`, motion, { frames })),
  },
  rigs: { "wheel-transition": wheelTransition },
  sounds: {
    ...template.sounds,
    ...template.soundsNamed({
      bonusHit: "whoosh",
      bonusComplete: "fanfare",
      WheelArrowTick: "tick",
      WheelArrowStop: "roll",
      WheelBlackOverlay: "reveal",
      BigWin: "big-win",
      normalWin: "win",
    }),
    music: art.music(),
  },
};
