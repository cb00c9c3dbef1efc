import * as art from "#art";
import { orb } from "../../../content/draw/scenery.mjs";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

/** The golden frame that stands over one reel: a rim of gold around the reel's three cells, lit at its corners. */
const goldenFrame = art.svg([296, 714], () => [
  pen.rect(8, 8, 280, 698, {
    rx: 26,
    fill: "none",
    stroke: pen.linear(["#fff3b8", "#ffc93c", "#b0700f", "#ffd95e"]),
    strokeWidth: 14,
  }),
  pen.rect(22, 22, 252, 670, { rx: 18, fill: "none", stroke: "#fff6d066", strokeWidth: 3 }),
  [
    [22, 22],
    [274, 22],
    [22, 692],
    [274, 692],
  ].map(([x, y]) => pen.sparkle(x, y, 20)),
]);

/** A reel turned wild as a whole: the panda on a tall jade banner under falling leaves. */
const reelWild = art.svg([244, 666], () => [
  pen.rect(6, 6, 232, 654, {
    rx: 22,
    fill: pen.linear(["#0f5b3a", "#1f8f5a", "#0b3d27"]),
    stroke: "#ffd95e",
    strokeWidth: 6,
  }),
  pen.glow(122, 300, 150, "#c8ffd9", 0.5),
  pen.emoji("panda", 122, 290, 190),
  pen.emoji("leaf-fluttering-in-wind", 62, 110, 64),
  pen.emoji("leaf-fluttering-in-wind", 186, 470, 54),
  pen.rect(20, 556, 204, 76, { rx: 16, fill: "#7a1410", stroke: "#ffd95e", strokeWidth: 4 }),
  pen.text("WILD", 122, 594, 54, { fill: "#fff3b8", font: "display" }),
]);

/** The burst of a symbol that falls away. */
const blast = art.svg(240, () => [
  pen.glow(120, 120, 110, "#fff3b8", 0.9),
  pen.place(
    { x: 120, y: 120 },
    pen.polygon(pen.starPoints(12, 112, 54), { fill: pen.radial(["#ffffff", "#ffd95e", "#ff8a1e00"]) }),
  ),
  [40, 200, 70, 180].map((x, index) => pen.sparkle(x, index < 2 ? 60 : 190, 16)),
]);

/** Beside the number of lines: a line that bends over three rows. */
const linesIcon = art.svg([96, 64], () => [
  pen.path("M6 44 L30 16 L54 44 L78 16 L90 30", { ...pen.stroke("#ffd95e", 8), strokeLinecap: "round" }),
  [6, 30, 54, 78].map((x, index) => pen.circle(x, index % 2 ? 16 : 44, 6, { fill: "#fff3b8" })),
]);

/** The badge over the golden frame, which gives way while its reel turns wild. */
const wildBadge = art.svg([180, 70], () => [
  pen.rect(4, 4, 172, 62, { rx: 31, fill: pen.linear(["#c9271f", "#6e0d0b"]), stroke: "#ffd95e", strokeWidth: 4 }),
  pen.text("WILD REEL", 90, 35, 28, { fill: "#fff3b8" }),
]);

const symbols = [
  art.letter("J", { color: "#7fe0a0" }),
  art.letter("Q", { color: "#7fc8ff" }),
  art.letter("K", { color: "#ff9de0" }),
  art.letter("A", { color: "#ffd34d" }),
  art.symbol("honey-pot", { plate: "hexagon", plateColor: "gold" }),
  art.symbol("tanabata-tree", { plate: "hexagon", plateColor: "green" }),
  art.symbol("deer", { plate: "shield", plateColor: "brown" }),
  art.symbol("butterfly", { plate: "shield", plateColor: "teal" }),
  art.symbol("swan", { plate: "medal", plateColor: "blue" }),
  art.symbol("panda", { plate: "glow", plateColor: "green", ribbon: "WILD", ribbonColor: "red" }),
  art.letter("X2", { color: "#ff6b4a" }),
  art.symbol("red-paper-lantern", { plate: "burst", plateColor: "red", ribbon: "FREE SPINS", ribbonColor: "gold" }),
];

/**
 * A bamboo grove by the falls: stalks of bamboo rise past the top and bottom at both sides, and between them a fall of
 * water pours from a mossy cliff into a misty pool. Bare, a small moon rises where `high` puts it, clear of the
 * readouts along the top.
 */
const bambooFalls = ({ main, second, accent, bare, high: spot }, random) => {
  const { tone, fade, mix } = pen;
  const stalk = (x, width, level, lean) => {
    const joints = Array.from({ length: 12 }, (_, index) => {
      const y = index * 170 + random(-30, 30);
      return pen.rect(x + lean * (y / 1920) - width / 2 - 3, y, width + 6, 10, {
        rx: 5,
        fill: tone(main, level * 0.6),
      });
    });
    const leaves = Array.from({ length: 4 }, () => {
      const y = random(200, 1500);
      const side = random() < 0.5 ? -1 : 1;
      return pen.place(
        { x: x + lean * (y / 1920), y, rotate: side * random(50, 80), scale: random(0.8, 1.3) },
        pen.path("M0 0Q20-60 0-130Q-20-60 0 0Z", { fill: tone(main, level + 0.08) }),
      );
    });
    return [
      pen.path(`M${x - width / 2} -20L${x - width / 2 + lean} 1940H${x + width / 2 + lean}L${x + width / 2} -20Z`, {
        fill: pen.across([tone(main, level * 0.7), tone(main, level + 0.1), tone(main, level * 0.8)]),
      }),
      joints,
      leaves,
    ];
  };
  const fall = pen.join(
    pen.path(
      "M600 1320L640 700L690 610L660 540Q800 470 900 500Q1040 450 1180 500L1270 560L1240 640L1300 760L1320 1320Z",
      {
        fill: pen.linear([tone(main, 0.2), tone(main, 0.1)]),
      },
    ),
    pen.rect(740, 500, 440, 840, { fill: pen.linear([mix(second, "#ffffff", 0.5), fade(second, 0.55)]) }),
    Array.from({ length: 30 }, () => {
      const x = random(750, 1170);
      return pen.path(`M${x} 500V1340`, pen.stroke(fade("#ffffff", random(0.2, 0.6)), random(3, 10)));
    }),
    pen.ellipse(960, 1340, 520, 90, { fill: fade(mix(second, "#ffffff", 0.4), 0.7) }),
    pen.glow(960, 1300, 520, "#ffffff", 0.5, 140),
  );
  return [
    pen.rect(0, 0, 1920, 1920, { fill: pen.linear([tone(main, 0.1), tone(main, 0.26), tone(second, 0.5)]) }),
    Array.from({ length: 16 }, (_, index) =>
      stalk(index * 130 + random(-20, 20), random(30, 44), 0.2, random(-40, 40)),
    ),
    // In a gap of the grove's far stalks.
    bare && orb(spot?.x ?? 1420, spot?.y ?? 490, spot?.radius ?? 55, tone(accent, 0.8)),
    fall,
    pen.rect(0, 1360, 1920, 600, { fill: pen.linear([tone(main, 0.18), tone(main, 0.07)]) }),
    Array.from({ length: 28 }, () =>
      pen.ellipse(random(0, 1920), random(1380, 1700), random(40, 140), random(16, 40), {
        fill: tone(main, random(0.12, 0.2)),
      }),
    ),
    [-40, 130, 260, 1660, 1790, 1960].map((x) => stalk(x + random(-20, 20), random(54, 70), 0.32, random(-60, 60))),
    Array.from({ length: 40 }, () =>
      pen.glow(random(0, 1920), random(300, 1600), random(6, 12), accent, random(0.4, 0.9)),
    ),
  ];
};

const scenery = ["tanabata-tree", "panda", "swan", "butterfly"];

/** The frames of each symbol, at the speed the paytable of the game gives it. */
const motionOf = (id) => (id < 4 ? "pulse" : id === 9 ? "heartbeat" : id === 11 ? "swing" : "bounce");

export default {
  title: "Bamboo Falls",
  description:
    "A bamboo grove by the falls: nine lines whose wins fall away for the next, a golden reel that can turn wild, and free spins under the lanterns at night.",
  category: "Slot",
  hero: "panda",
  cast: ["tanabata-tree", "swan"],
  palette: { primary: "#0f5b3a", secondary: "#7fe0a0", accent: "#ffd95e", trim: "#c99a2e" },
  tune: { key: "G", scale: "pentatonic", tempo: 92, timbre: "pluck", groove: "calm" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      frame: [1133, 648],
      "golden-frame": [260, 626],
      "lines-icon": [60, 40],
      "reel-wild": [228, 622],
      "symbol/0": 212,
      "symbol/1": 212,
      "symbol/10": 212,
      "symbol/11": 212,
      "symbol/2": 212,
      "symbol/3": 212,
      "symbol/4": 212,
      "symbol/5": 212,
      "symbol/6": 212,
      "symbol/7": 212,
      "symbol/8": 212,
      "symbol/9": 248,
      "wild-badge": [158, 62],
    },
  },
  pictures: {
    backdrop: art.backdrop(bambooFalls, { scenery, onTile: true }),
    "backdrop-night": art.backdrop(bambooFalls, { scenery, dim: 0.3, color: "#101c46", second: "#2c5f86" }),
    // For a window narrower than the backdrops, which would cut the pictures at their edges.
    "bare-backdrop": art.backdrop(bambooFalls, { bare: true, high: art.highOverReadouts }),
    "bare-backdrop-night": art.backdrop(bambooFalls, {
      bare: true,
      high: art.highOverReadouts,
      dim: 0.3,
      color: "#101c46",
      second: "#2c5f86",
    }),
    title: art.title(),
    frame: reelFrame({ cell: [244, 222], style: "jewelled" }),
    "win-box": art.winBox({ color: "#ffd95e" }),
    symbol: symbols,
    tier: tierPictures(),
    "golden-frame": goldenFrame,
    "reel-wild": reelWild,
    "wild-badge": wildBadge,
    blast,
    "lines-icon": linesIcon,
  },
  sequences: {
    win: symbols.map((_, id) => art.sequence(`symbol/${id}`, motionOf(id), { frames: id < 4 ? 20 : 30 })),
    "reel-wild-rise": art.sequence("reel-wild", "appear", { frames: 30 }),
  },
  sounds: { ...lineSlotSounds(), ...art.sounds("stop", "fanfare", "wild", "explosion", "lose") },
};
