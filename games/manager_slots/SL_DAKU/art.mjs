import * as art from "#art";
import * as template from "../../../kit/slot_manager/assets.mjs";
import { carouselValues } from "./wheels.mjs";

const { pen } = art;
const times = (count, make) => Array.from({ length: count }, (_, index) => make(index));
const around = (size, draw) => art.svg(size, (theme) => pen.place({ x: size / 2, y: size / 2 }, draw(theme)));

const ice = "#8fe6ff";
const gold = "#ffd84a";
const deep = "#0b2a55";

const symbols = [
  art.blank(),
  art.seven("red", { count: 3 }),
  art.seven("blue", { count: 2 }),
  art.seven("gold"),
  art.bar(3, { color: "blue" }),
  art.bar(1, { color: "purple" }),
  art.seven("red", { count: 3, plate: "hexagon", plateColor: "#1f6fb8", ribbon: "PRIZE", ribbonColor: "cyan" }),
  art.seven("blue", { count: 2, plate: "glow", plateColor: "#4fb8e8" }),
  art.seven("gold", { plate: "glow", plateColor: "#4fb8e8" }),
  art.bar(3, { color: "cyan", plate: "glow", plateColor: "#4fb8e8" }),
  art.bar(1, { color: "cyan", plate: "glow", plateColor: "#4fb8e8" }),
  art.seven("orange", { count: 3, plate: "shield", plateColor: "#6a3fc8", ribbon: "PRIZE", ribbonColor: "purple" }),
  art.symbol("ferris-wheel", { plate: "medal", plateColor: "#1f6fb8", ribbon: "SPIN", ribbonColor: "cyan" }),
  art.coin({ color: gold, text: "GOLD" }),
];

/** Each symbol's win, by id: its motion and how many frames it has (the blank has none to speak of). */
const winMotions = [
  ["still", 1],
  ["flash", 24],
  ["pulse", 20],
  ["heartbeat", 20],
  ["bounce", 18],
  ["bounce", 16],
  ["shake", 24],
  ["pulse", 16],
  ["heartbeat", 16],
  ["jelly", 16],
  ["jelly", 14],
  ["shake", 24],
  ["spin", 24],
  ["flip", 24],
];

const plate = art.svg([400, 200], () => [
  pen.rect(4, 4, 392, 192, { rx: 36, fill: pen.linear(["#16427ecc", "#071a38ee"]) }),
  pen.rect(4, 4, 392, 192, { rx: 36, ...pen.stroke(ice, 5) }),
  pen.rect(16, 16, 368, 168, { rx: 28, ...pen.stroke("#ffffff40", 2) }),
]);

/** The glow that runs down the last reel while it is held. */
const anticipation = art.svg([320, 660], () => [
  pen.rect(10, 10, 300, 640, { rx: 30, ...pen.stroke(ice, 14) }),
  pen.rect(24, 24, 272, 612, { rx: 22, ...pen.stroke(gold, 6) }),
  pen.glow(160, 330, 220, ice, 0.35),
]);

const carousel = art.wheel(
  carouselValues.map(() => ""),
  { colors: ["#1f6fb8", "#5fd0f0", "#6a3fc8", "#2aa2c8"], size: 840 },
);

const hub = around(260, () => [
  pen.circle(0, 0, 120, { ...pen.stroke(gold, 8), fill: pen.radial(["#e8fbff", "#5fd0f0", deep]) }),
  pen.lettering("PRIZE", 0, 14, 46, { color: deep }),
]);

const carouselLights = around(940, () =>
  times(24, (index) =>
    pen.place({ rotate: index * 15 }, [pen.glow(0, -445, 26, ice, 0.8), pen.circle(0, -445, 14, { fill: "#f4fdff" })]),
  ),
);

const goldenWheel = art.wheel(12, { colors: ["#e0a020", "#ffd84a", "#b8740e", "#f4c23a"], size: 760 });

const side = 1920;

/** The ice swans beside the reels of a wide window, each about its middle, facing the reels. */
export const iceSwans = [
  { x: 350, y: 1140, flip: 1 },
  { x: 1512, y: 1130, flip: -1 },
];

/** An ice swan on its block, carved for the gala: clear ice with a lit edge, about 80 wide and 145 tall. */
const iceSwan = (x, y, flip, frost) =>
  pen.place(
    { x, y, scale: 0.7 },
    pen.glow(0, 20, 110, "#ffffff", 0.25),
    pen.rect(-56, 40, 112, 40, { rx: 6, fill: pen.linear([pen.fade("#ffffff", 0.7), pen.fade(frost, 0.5)]) }),
    pen.group(
      { transform: `scale(${flip} 1)` },
      pen.path("M-50 38Q-58 0 -20 -6Q20 -10 44 10Q56 30 40 38Z", {
        fill: pen.linear([pen.fade("#ffffff", 0.85), pen.fade(frost, 0.55)]),
      }),
      pen.path("M-30 -4Q-40 -40 -20 -56Q4 -80 -6 -112Q-10 -124 -24 -118", {
        ...pen.stroke(pen.fade("#ffffff", 0.85), 14),
        strokeLinecap: "round",
      }),
      pen.path("M-24 -118L-40 -112", { ...pen.stroke(pen.fade(frost, 0.9), 8), strokeLinecap: "round" }),
      pen.path("M-10 0Q20 -40 52 -30Q36 0 30 20Z", { fill: pen.fade("#ffffff", 0.6) }),
    ),
  );

/**
 * The gala in a ballroom carved from the glacier: a vaulted hall of blue ice with lights strung along its arches, an
 * icicle chandelier over the reels of an upright window, ice swans beside the reels of a wide one, and a mirror-smooth
 * frozen floor with the light across it.
 * Nothing stands where a 4:3 window would cut it.
 */
function iceBallroom({ main, second, accent, trim }, random) {
  const frost = pen.tone(second, 0.8);
  const floor = 1400;
  const chandelier = pen.place(
    { x: 960, y: 80, scale: 0.7 },
    pen.rect(-4, -150, 8, 120, { fill: pen.fade(trim, 0.8) }),
    pen.ellipse(0, 0, 260, 40, { fill: pen.fade("#ffffff", 0.8) }),
    art.times(15, (index) => {
      const x = -240 + index * (480 / 14);
      const length = 80 + Math.sin((index / 14) * Math.PI) * 140;
      return [
        pen.polygon(
          [
            [x - 12, 10],
            [x + 12, 10],
            [x, 10 + length],
          ],
          { fill: pen.linear(["#ffffff", pen.fade(frost, 0.6)]) },
        ),
        pen.glow(x, 20 + length, 22, accent, 0.6),
      ];
    }),
    pen.glow(0, 60, 360, pen.tone(accent, 0.85), 0.3),
  );
  return [
    pen.rect(0, 0, side, side, {
      fill: pen.linear([
        [0, pen.tone(main, 0.08)],
        [0.4, pen.tone(main, 0.22)],
        [0.72, pen.tone(second, 0.42)],
        [0.73, pen.tone(main, 0.26)],
        [1, pen.tone(main, 0.1)],
      ]),
    }),
    // The vault of the hall: arches of ice.
    art.times(5, (index) => {
      const x = 192 + index * 384;
      return pen.path(
        `M${x - 192} 900Q${x - 192} 420 ${x} 400Q${x + 192} 420 ${x + 192} 900`,
        pen.stroke(pen.fade(frost, 0.45), 26),
      );
    }),
    // Lights strung along the arches, above the readouts beside the reels in either view.
    art.times(5, (index) => {
      const x = 192 + index * 384;
      return art.times(11, (step) => {
        const t = (step + 1) / 12;
        const [px, py] = [
          (1 - t) ** 2 * (x - 192) + 2 * t * (1 - t) * x + t * t * x,
          (1 - t) ** 2 * 900 + 2 * t * (1 - t) * 420 + t * t * 400,
        ];
        const [qx, qy] = [
          (1 - t) ** 2 * x + 2 * t * (1 - t) * x + t * t * (x + 192),
          (1 - t) ** 2 * 400 + 2 * t * (1 - t) * 420 + t * t * 900,
        ];
        return [
          [px, py],
          [qx, qy],
        ]
          .filter(([, y]) => y < 560)
          .map(([lx, ly]) => [
            pen.glow(lx, ly, 30, step % 2 ? accent : "#ffffff", 0.6),
            pen.circle(lx, ly, 7, { fill: step % 2 ? accent : "#ffffff" }),
          ]);
      });
    }),
    // The floor, and the hall's light on it.
    pen.rect(0, floor, side, side - floor, { fill: pen.linear([pen.tone(second, 0.5), pen.tone(main, 0.16)]) }),
    pen.glow(960, floor + 30, 1000, "#ffffff", 0.35, 60),
    art.times(9, (index) =>
      pen.path(
        `M${960 + (index - 4) * 80} ${floor}L${960 + (index - 4) * 420} ${side}`,
        pen.stroke(pen.fade("#ffffff", 0.12), 4),
      ),
    ),
    chandelier,
    // Ice swans beside the reels of a wide window, clear of its readouts and buttons and outside an upright one.
    iceSwans.map(({ x, y, flip }) => iceSwan(x, y, flip, frost)),
    art.times(80, () => pen.sparkle(random(0, side), random(0, floor), random(5, 11), "#ffffff")),
  ];
}

export default {
  title: "Glacier Gala",
  description:
    "Three frozen reels of sevens and bars; a prize symbol turns the ice carousel, and the gold coin spins the golden wheel.",
  category: "Slot",
  type: "NEW",
  hero: "snowflake",
  cast: ["ice-skate", "snowman"],
  palette: { primary: "#0e3a6b", secondary: "#35b6e8", accent: gold, trim: "#bfefff", dark: "#041428" },
  tune: { key: "A", scale: "lydian", tempo: 104, timbre: "bell", groove: "calm" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      anticipation: [300, 618],
      carousel: 538,
      "carousel-hub": 167,
      "carousel-lights": 602,
      frame: [950, 741],
      "golden-wheel": 722,
      pointer: [86, 114],
      "symbol/1": 191,
      "symbol/10": 170,
      "symbol/11": 180,
      "symbol/12": 180,
      "symbol/13": 180,
      "symbol/2": 206,
      "symbol/3": 204,
      "symbol/4": 180,
      "symbol/5": 197,
      "symbol/6": 180,
      "symbol/7": 180,
      "symbol/8": 204,
      "symbol/9": 198,
      title: [654, 121],
    },
  },
  pictures: {
    ...template.pictures,
    backdrop: art.backdrop(iceBallroom),
    frame: art.frame({ style: "jewelled", size: [1000, 780], columns: 3 }),
    symbol: symbols,
    "win-frame": art.winBox({ color: ice }),
    plate,
    anticipation,
    carousel,
    "carousel-hub": hub,
    "carousel-lights": carouselLights,
    "golden-wheel": goldenWheel,
    pointer: art.pointer(),
  },
  sequences: {
    ...template.sequences,
    // The last reel's glow: a pulse that runs down it three times.
    "third-col": art.sequence(
      "anticipation",
      (t) => ({ flash: 0.5 * Math.sin(Math.PI * t * 3) ** 2, scaleX: 1 + 0.015 * Math.sin(Math.PI * t * 6) }),
      { frames: 24 },
    ),
    "symbol-win": winMotions.map(([motion, frames], id) => art.sequence(`symbol/${id}`, motion, { frames })),
    "win-frame": art.sequence("win-frame", (t) => ({
      scale: 1 + 0.04 * Math.sin(t * Math.PI),
      flash: Math.sin(t * Math.PI),
    })),
  },
  sounds: {
    ...template.sounds,
    ...template.soundsNamed({
      spinButton: "select",
      bonusSpin: "spin-loop",
      thirdColSpin: "tension",
      bigWin: "big-win",
      smallWin: "win",
      bonusMusic: "fanfare",
    }),
    music: art.music(),
  },
};
