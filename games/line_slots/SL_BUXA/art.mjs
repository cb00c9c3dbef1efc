import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;
const plum = "#3a0d2e";
const mango = "#ffb703";
const sea = "#2dd4bf";

/** The ring's plate: a rounded tray of polished bamboo around a sunken sea-green well. */
const ringPlate = art.svg([1150, 750], () =>
  pen.join(
    pen.rect(8, 8, 1134, 734, { fill: pen.linear(["#a16207", "#713f12"]), stroke: "#fde68a", strokeWidth: 8, rx: 80 }),
    pen.rect(150, 130, 850, 490, {
      fill: pen.radial(["#0f766e", "#134e4a", "#052e2b"]),
      stroke: "#fde68a",
      strokeWidth: 6,
      rx: 60,
    }),
    [...Array(9).keys()].map((index) =>
      pen.path(`M${130 + index * 112} 20V60`, { ...pen.stroke("#fde68a", 3), opacity: 0.4 }),
    ),
  ),
);

/** Bulbs all round the ring, which blink. */
const ringLights = art.svg([1190, 790], () =>
  pen.join(
    [...Array(26).keys()].map((index) => pen.circle(60 + index * 43, 16, 9, { fill: "#fff3b0" })),
    [...Array(26).keys()].map((index) => pen.circle(60 + index * 43, 774, 9, { fill: "#fff3b0" })),
    [...Array(16).keys()].map((index) => pen.circle(16, 70 + index * 43, 9, { fill: "#fff3b0" })),
    [...Array(16).keys()].map((index) => pen.circle(1174, 70 + index * 43, 9, { fill: "#fff3b0" })),
  ),
);

/** The light that runs the ring: a glowing rim around one item. */
const selector = art.svg([164, 164], () =>
  pen.join(
    pen.glow(82, 82, 82, "#fde047", 0.9, 70),
    pen.rect(8, 8, 148, 148, { fill: "none", stroke: "#fef08a", strokeWidth: 10, rx: 26 }),
  ),
);

/** A door out of the bar, on a plate of its own: it costs the ring its life. */
const exit = art.svg([256, 256], () =>
  pen.join(
    pen.circle(128, 128, 118, {
      fill: pen.radial(["#fca5a5", "#b91c1c", "#450a0a"]),
      stroke: "#fde68a",
      strokeWidth: 6,
    }),
    pen.emoji("door", 128, 118, 150),
    pen.rect(48, 186, 160, 44, { fill: "#450a0a", stroke: "#fde68a", strokeWidth: 4, rx: 14 }),
    pen.text("EXIT", 128, 218, 32, { font: "display", fill: "#fde68a" }),
  ),
);

/** The ring as a badge: the cocktail inside a ring of lights. */
const ringBadge = art.svg([360, 360], () =>
  pen.join(
    pen.glow(180, 180, 170, mango, 0.6, 120),
    pen.circle(180, 180, 150, { fill: "none", stroke: mango, strokeWidth: 22 }),
    [...Array(16).keys()].map((index) => {
      const angle = (index / 16) * Math.PI * 2;
      return pen.circle(180 + Math.cos(angle) * 150, 180 + Math.sin(angle) * 150, 9, { fill: "#fff3b0" });
    }),
    pen.emoji("tropical-drink", 180, 180, 170),
  ),
);

const fruits = [
  ["red-apple", "red"],
  ["cherries", "pink"],
  ["watermelon", "green"],
  ["lemon", "gold"],
  ["tangerine", "orange"],
  ["pear", "teal"],
  ["pineapple", "brown"],
  ["strawberry", "purple"],
];
const symbols = [
  ...fruits.map(([emoji, color]) => art.symbol(emoji, { plate: "tile", plateColor: color })),
  art.symbol("hibiscus", { plate: "burst", plateColor: "gold", ribbon: "WILD", ribbonColor: "purple" }),
  art.symbol("tropical-drink", { plate: "hexagon", plateColor: "teal", ribbon: "BONUS", ribbonColor: "red" }),
  art.symbol("coconut", { plate: "tile", plateColor: "blue" }),
  art.symbol("custard", { plate: "medal", plateColor: "pink", ribbon: "SCATTER", ribbonColor: "gold" }),
];
export const shore = { sun: 1760, lean: -60 };
// The tiles breathe upright, so that a still start screen never shows them tilted.
const motions = symbols.map((_, id) =>
  art.sequence(`symbol/${id}`, id === 8 ? "heartbeat" : "pulse", { frames: id < 8 ? 16 : 24 }),
);

/**
 * Behind the beach bar's counter: a thatch fringe hangs along the top, bamboo shelves of juice glasses in every
 * fruit's colour stand against the woven wall, and the bamboo counter runs along the bottom.
 */
const juiceBar = ({ main, accent }, random) => {
  const straw = "#e9c46a";
  const juices = ["#ff6b3d", "#ffd23f", "#7bd389", "#e63973", "#a855f7", "#ff9f1c"];
  const shelf = (y) => [
    pen.rect(0, y, 1920, 26, { fill: pen.linear(["#d9b26a", "#8a6a2f"]) }),
    art.times(26, (index) => {
      const x = 40 + index * 74 + random(-6, 6);
      const color = juices[Math.floor(random(0, juices.length))];
      return [
        pen.polygon(
          [
            [x - 22, y - 90],
            [x + 22, y - 90],
            [x + 16, y],
            [x - 16, y],
          ],
          { fill: pen.fade("#ffffff", 0.25) },
        ),
        pen.polygon(
          [
            [x - 20, y - 60],
            [x + 20, y - 60],
            [x + 16, y - 4],
            [x - 16, y - 4],
          ],
          { fill: color },
        ),
      ];
    }),
  ];
  return [
    pen.rect(0, 0, 1920, 1920, { fill: pen.tone(main, 0.22) }),
    // The woven wall.
    art.times(48, (index) => pen.rect(0, index * 40, 1920, 18, { fill: pen.fade(straw, 0.08) })),
    art.times(48, (index) => pen.rect(index * 40, 0, 18, 1920, { fill: pen.fade(straw, 0.05) })),
    pen.glow(960, 900, 800, accent, 0.35),
    shelf(700),
    shelf(980),
    shelf(1260),
    // The thatch along the top.
    art.times(70, (index) =>
      pen.path(`M${index * 28} 300l${random(-10, 10)} ${random(160, 240)}l16 0l8 ${-random(150, 230)}Z`, {
        fill: index % 2 ? straw : pen.shade(straw, -0.2),
      }),
    ),
    pen.rect(0, 280, 1920, 40, { fill: pen.shade(straw, -0.35) }),
    // The bamboo counter.
    pen.rect(0, 1440, 1920, 480, { fill: pen.tone(main, 0.18) }),
    art.times(6, (row) => pen.rect(0, 1440 + row * 30, 1920, 26, { rx: 13, fill: pen.linear(["#e8cf8a", "#a8873f"]) })),
    art.times(12, (index) => pen.rect(index * 170, 1440, 8, 180, { fill: pen.fade("#5c4315", 0.5) })),
  ];
};

export default {
  title: "Juice Ring",
  description:
    "A beach bar at sunset: twenty lines of fruit, jelly scatters, and three cocktails that light the ring of fruit around three reels.",
  category: "Slot",
  hero: "tropical-drink",
  cast: ["pineapple", "watermelon"],
  palette: { primary: "#5b1446", secondary: mango, accent: "#ffe8a3", trim: sea },
  tune: { key: "A", scale: "major", tempo: 112, timbre: "marimba", groove: "latin" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      blender: 230,
      exit: 114,
      frame: [1132, 647],
      parasol: 230,
      "symbol/0": 218,
      "symbol/1": 218,
      "symbol/10": 218,
      "symbol/11": 218,
      "symbol/2": 218,
      "symbol/3": 218,
      "symbol/4": 218,
      "symbol/5": 218,
      "symbol/6": 218,
      "symbol/7": 218,
      "symbol/8": 218,
      "symbol/9": 218,
      "tier/ring": [484, 242],
      "title-ring": [620, 115],
    },
  },
  pictures: {
    // The sun sets and the palms lean out beyond the line numbers at the reels' sides.
    backdrop: art.backdrop("beach", { dim: 0.15, shore }),
    // For a window narrower than the backdrop, whose sun would stand behind the numbers.
    "bare-backdrop": art.backdrop("beach", { bare: true, dim: 0.15, shore }),
    "backdrop-ring": art.backdrop(juiceBar, { dim: 0.3 }),
    title: art.title(),
    "title-ring": art.title({ text: "JUICE RING", rim: "gold" }),
    frame: reelFrame({ cell: [244, 222], style: "wood" }),
    "frame-ring": reelFrame({ rows: 1, reels: 3, cell: [200, 200], style: "lights" }),
    "win-box": art.winBox({ color: mango }),
    symbol: symbols,
    tier: {
      ...tierPictures(),
      scatter: art.title({ text: "JELLY WIN", stacked: true }),
      ring: art.title({ text: "RING WIN", stacked: true, rim: "gold" }),
    },
    "ring-plate": ringPlate,
    "ring-lights": ringLights,
    "ring-badge": ringBadge,
    selector,
    exit,
    parasol: art.emoji("shaved-ice", { size: 260 }),
    blender: art.emoji("bubble-tea", { size: 260 }),
  },
  sequences: { win: motions },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("fanfare", "lose"),
    "bonus-music": art.music({ bars: 4, variation: 2, lively: true }),
  },
};
