import * as art from "#art";
import { lineSlotSounds, reelFrame } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

/**
 * The usual places of the backdrops' pieces, the first a little further out, so that the aeroplane's nose and the
 * storm's wind clear the deck at its left in the wide view.
 */
export const regattaPlaces = [
  { ...art.sceneryPlaces[0], spots: [{ x: 150, y: 1160 }, art.sceneryPlaces[0].spots[1]] },
  ...art.sceneryPlaces.slice(1),
];

/** Symbols 0 and 10 stand a cell and a half tall, over their neighbours; 11 is wider than its cell. */
const tall = (emoji, [top, bottom], ribbon) =>
  art.svg([256, 400], () => [
    pen.rect(14, 10, 228, 380, { rx: 60, fill: pen.linear([top, bottom]), stroke: "#ffe8b0", strokeWidth: 8 }),
    pen.glow(128, 170, 110, "#ffffff", 0.35),
    pen.emoji(emoji, 128, 175, 200),
    ribbon && [
      pen.rect(24, 300, 208, 64, { rx: 20, fill: "#b3261e", stroke: "#ffe8b0", strokeWidth: 5 }),
      pen.text(ribbon, 128, 345, 40, { font: "display" }),
    ],
  ]);

const wide = (emoji, [top, bottom]) =>
  art.svg([400, 300], () => [
    pen.ellipse(200, 150, 190, 140, { fill: pen.radial([top, bottom]), stroke: "#ffe8b0", strokeWidth: 8 }),
    pen.emoji(emoji, 200, 135, 200, { rotate: -12 }),
    pen.rect(90, 222, 220, 56, { rx: 18, fill: "#1d4e89", stroke: "#ffe8b0", strokeWidth: 5 }),
    pen.text("SCATTER", 200, 262, 34, { font: "display" }),
  ]);

const cast = [
  ["kite", "hexagon"],
  ["parachute", "hexagon"],
  ["ship", "medal"],
  ["compass", "hexagon"],
  ["telescope", "shield"],
  ["coin", "burst"],
  ["anchor", "shield"],
  ["parrot", "medal"],
  ["eagle", "medal"],
  ["crown", "burst"],
];

/** The sunny deck, or the storm deck of the free spins. */
function symbolsOf(storm) {
  const plate = storm ? "blue" : "orange";
  return [
    tall("kite", storm ? ["#3a4f8f", "#141c3d"] : ["#5ec4ff", "#1d6fb7"]),
    ...cast.slice(1).map(([emoji, shape]) => art.symbol(emoji, { plate: shape, plateColor: storm ? "purple" : plate })),
    tall("tornado", storm ? ["#6c3fb5", "#1c0f3d"] : ["#ffb347", "#b35a12"], "WILD"),
    wide("airplane", storm ? ["#8fb8ff", "#1b2f5e"] : ["#fff1c1", "#f08c00"]),
  ];
}

const animated = { 2: ["float", 60, 36], 5: ["pulse", 24, 24], 10: ["swing", 30, 30], 11: ["bounce", 24, 24] };
const sequencesOf = (folder, storm) =>
  Object.fromEntries(
    Object.entries(animated).map(([id, [motion, frames, stormFrames]]) => [
      id,
      art.sequence(`${folder}/${id}`, motion, { frames: storm ? stormFrames : frames }),
    ]),
  );

/** The board behind the reels: brass and sky, or gunmetal and lightning. */
const deck = (storm) =>
  art.svg([1600, 660], () => [
    pen.rect(8, 8, 1584, 644, {
      rx: 48,
      fill: pen.linear(storm ? ["#2a2f5e", "#0c1027"] : ["#f6d89a", "#8a5a1c"]),
      stroke: storm ? "#9ad8ff" : "#ffe8b0",
      strokeWidth: 10,
    }),
    pen.rect(40, 40, 1520, 580, { rx: 34, fill: storm ? "#070b1f" : "#12305a", opacity: 0.85 }),
    [70, 1530].map((x) => [70, 330, 590].map((y) => pen.circle(x, y, 14, { fill: storm ? "#9ad8ff" : "#ffe8b0" }))),
  ]);

const wildReel = (storm) =>
  art.svg([180, 540], () => [
    pen.rect(0, 0, 180, 540, {
      rx: 20,
      fill: pen.linear(storm ? ["#b197fcdd", "#3b1f7acc"] : ["#ffe066dd", "#f08c00cc"]),
    }),
    pen.emoji("tornado", 90, 270, 160),
    [90, 470].map((y, index) => pen.sparkle(index ? 150 : 40, y, 24)),
  ]);

/**
 * The race course above the clouds: a sea of rolling cloud tops lit from below by the sun, the course's striped
 * pylons standing up out of it with pennants, and the vapour trails of the racers looping across the sky.
 */
const cloudCourse = ({ main, second, accent, bare, high }, random) => {
  const sun = bare ? { x: 1420, y: 490, radius: 55, ...high } : { x: 1560, y: 640, radius: 80 };
  const bank = (y, level, puffs) =>
    art.times(puffs, (index) => {
      const x = (index / (puffs - 1)) * 2100 - 90 + random(-40, 40);
      const radius = random(90, 160);
      return pen.circle(x, y + random(-30, 20), radius, {
        fill: pen.linear([pen.mix("#ffffff", second, level), pen.mix(pen.tone(main, 0.55), second, level / 2)]),
      });
    });
  const pylon = (x, y, height) => [
    art.times(6, (index) =>
      pen.rect(x - 9, y - height + (index * height) / 6, 18, height / 6, { fill: index % 2 ? "#fff" : "#e11d48" }),
    ),
    pen.polygon(
      [
        [x + 9, y - height],
        [x + 80, y - height + 22],
        [x + 9, y - height + 44],
      ],
      { fill: accent },
    ),
  ];
  return [
    art.bandedWash(main, [
      [0, 0.22],
      [0.3, 0.45],
      [0.55, pen.mix(pen.tone(second, 0.75), "#ffffff", 0.3)],
    ]),
    pen.glow(sun.x, sun.y, sun.radius * 5, accent, 0.5),
    pen.circle(sun.x, sun.y, sun.radius, { fill: pen.linear(["#fff7d6", accent]) }),
    // The racers' vapour trails, looping over the course.
    ["M-100 720C300 560 700 900 1100 700S1700 520 2040 640", "M-100 900C400 820 600 600 900 640S1500 860 2040 780"].map(
      (trail) => pen.path(trail, { ...pen.stroke(pen.fade("#fff", 0.45), 10), strokeLinecap: "round" }),
    ),
    bank(1080, 0.4, 14),
    pylon(620, 1090, 260),
    pylon(1380, 1070, 230),
    bank(1220, 0.25, 16),
    pylon(300, 1260, 340),
    pylon(1700, 1250, 300),
    bank(1380, 0.1, 18),
    // Below, the cloud tops fall away into the blue gaps between them.
    pen.rect(0, 1440, 1920, 480, { fill: pen.linear([pen.mix("#ffffff", second, 0.3), pen.tone(main, 0.3)]) }),
    [1560, 1720, 1880].map((y, index) => bank(y, 0.3 + index * 0.2, 12)),
  ];
};

const coinGlow = art.svg(256, () => [pen.glow(128, 128, 120, "#ffd43b", 0.8)]);

export default {
  title: "Sky Regatta",
  description:
    "A race of kites, ships and planes above the clouds: six reels, twenty lines drawn by their length, wild reels and free spins on the storm deck.",
  category: "Slot",
  hero: "ship",
  cast: ["airplane", "tornado"],
  palette: { primary: "#1d6fb7", secondary: "#ffb347", accent: "#ffc857", trim: "#d9a441" },
  tune: { key: "G", scale: "major", tempo: 118, timbre: "bell", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "coin-glow": 180,
      "storm/0": [177, 276],
      "storm/1": 196,
      "storm/10": [191, 298],
      "storm/11": [261, 196],
      "storm/2": 196,
      "storm/3": 196,
      "storm/4": 196,
      "storm/5": 196,
      "storm/6": 196,
      "storm/7": 196,
      "storm/8": 196,
      "storm/9": 196,
      "symbol/0": [177, 276],
      "symbol/1": 196,
      "symbol/10": [191, 298],
      "symbol/11": [261, 196],
      "symbol/2": 196,
      "symbol/3": 196,
      "symbol/4": 196,
      "symbol/5": 196,
      "symbol/6": 196,
      "symbol/7": 196,
      "symbol/8": 196,
      "symbol/9": 196,
      title: [706, 130],
      "title-storm": [706, 130],
    },
  },
  pictures: {
    backdrop: art.backdrop(cloudCourse, {
      scenery: ["airplane", "helicopter", "dove", "cloud"],
      places: regattaPlaces,
      onTile: true,
      second: "#8fd3ff",
    }),
    "backdrop-storm": art.backdrop(cloudCourse, {
      scenery: ["wind-face", "tornado", "umbrella-with-rain-drops", "cloud"],
      places: regattaPlaces,
      dim: 0.35,
      color: "#1b1f4a",
      second: "#6c3fb5",
    }),
    // For a window narrower than the backdrops, which would cut the pictures at their edges.
    "bare-backdrop": art.backdrop(cloudCourse, { bare: true, high: art.highOverReadouts, second: "#8fd3ff" }),
    "bare-backdrop-storm": art.backdrop(cloudCourse, {
      bare: true,
      high: art.highOverReadouts,
      dim: 0.35,
      color: "#1b1f4a",
      second: "#6c3fb5",
    }),
    title: art.title(),
    "title-storm": art.title({ text: "STORM DECK", rim: "blue" }),
    frame: reelFrame({ reels: 6, cell: [180, 180], style: "jewelled" }),
    "frame-storm": reelFrame({ reels: 6, cell: [180, 180], style: "neon", color: "secondary" }),
    deck: deck(false),
    "deck-storm": deck(true),
    "win-box": art.winBox({ color: "#ffc857" }),
    symbol: symbolsOf(false),
    storm: symbolsOf(true),
    "big-win": art.title({ text: "BIG WIN", stacked: true }),
    "wild-reel": wildReel(false),
    "wild-reel-storm": wildReel(true),
    "coin-glow": coinGlow,
    cloud: art.emoji("cloud", { size: 256 }),
  },
  sequences: { win: sequencesOf("symbol", false), "storm-win": sequencesOf("storm", true) },
  sounds: { ...lineSlotSounds(), ...art.sounds("fanfare", "flip", "stop") },
};
