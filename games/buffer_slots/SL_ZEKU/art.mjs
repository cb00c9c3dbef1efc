import * as art from "#art";
import { palm, side, stars } from "../../../content/draw/scenery.mjs";

const { pen } = art;

/** A date palm of the oasis, `size` high, standing on its foot. */
const datePalm = (size) => [
  pen.ellipse(0, size * 0.48, size * 0.3, size * 0.05, { fill: "#000", opacity: 0.3 }),
  palm(0, size * 0.5, size * 0.9, size * 0.08, pen.linear(["#3f7d3a", "#1f4a24"])),
  [-0.06, 0.04, 0.1].map((x, index) =>
    pen.circle(size * (0.08 + x), -size * 0.36 + index * 6, size * 0.035, { fill: "#c2741f" }),
  ),
];

/**
 * The sands at dusk: dunes in long curved ridges, each lit gold on the side towards the sunset and violet in its
 * shadow, an oasis pool at their foot that mirrors the sky, and a first star over them.
 */
const duskDunes = ({ main, second, accent }, random) => {
  const dune = (y, swing, phase, level) => {
    const crest = art.times(49, (index) => [index * 40, y + Math.sin(index / 7 + phase) * swing]);
    return [
      pen.polygon([...crest, [side, side], [0, side]], {
        fill: pen.linear([pen.mix(pen.tone(second, 0.45 + level), accent, 0.25), pen.tone(main, 0.14 + level * 0.3)]),
      }),
      pen.path(`M${crest.map(([x, height]) => `${x} ${height}`).join("L")}`, pen.stroke(pen.fade(accent, 0.5), 4)),
    ];
  };
  return [
    art.bandedWash(main, [
      [0, 0.06],
      [0.32, 0.2],
      [0.55, pen.mix(pen.tone(second, 0.55), accent, 0.35)],
    ]),
    stars(random, 60, 800),
    pen.sparkle(1380, 640, 26, "#fff6dc"),
    pen.glow(960, 1100, 1000, accent, 0.45, 220),
    dune(1060, 40, 0, 0),
    dune(1180, 60, 2, 0.05),
    dune(1340, 70, 4, 0.1),
  ];
};

/**
 * The genie's night over a city of domes: ribbons of violet and gold smoke curl up from the lamp's side of the sky,
 * over a skyline of domes and minarets that runs on past both edges.
 */
const genieNight = ({ main, second, accent }, random) => {
  const { tone, fade } = pen;
  const ink = tone(main, 0.06);
  const smoke = (y, swing, color, width) => {
    const points = Array.from({ length: 13 }, (_, index) => [
      index * 170 - 60,
      y + Math.sin(index * 0.9 + y) * swing * random(0.4, 1.6),
    ]);
    const d = points.map(([x, at], index) => `${index ? "S" : "M"}${x - (index ? 85 : 0)} ${at} ${x} ${at}`).join("");
    return [
      pen.path(d, { ...pen.stroke(fade(color, 0.22), width * 3), strokeLinecap: "round", filter: pen.blur(30) }),
      pen.path(d, { ...pen.stroke(fade(color, 0.3), width), strokeLinecap: "round", filter: pen.blur(9) }),
    ];
  };
  const dome = (x, width, height) =>
    pen.join(
      pen.rect(x - width * 0.42, 1300 - height * 0.45, width * 0.84, height * 0.45 + 700, { fill: ink }),
      pen.path(
        `M${x - width / 2} ${1300 - height * 0.45}C${x - width / 2} ${1300 - height} ${x} ${1300 - height * 0.9} ${x} ${1300 - height * 1.15}C${x} ${1300 - height * 0.9} ${x + width / 2} ${1300 - height} ${x + width / 2} ${1300 - height * 0.45}Z`,
        { fill: ink },
      ),
      pen.rect(x - 10, 1300 - height * 0.3, 20, 34, { rx: 10, fill: fade(accent, 0.75) }),
    );
  const minaret = (x, height) =>
    pen.join(
      pen.rect(x - 16, 1300 - height, 32, height + 700, { fill: ink }),
      pen.rect(x - 28, 1300 - height * 0.7, 56, 18, { fill: ink }),
      pen.path(`M${x - 18} ${1300 - height}L${x} ${1300 - height - 70}L${x + 18} ${1300 - height}Z`, { fill: ink }),
    );
  return [
    pen.rect(0, 0, side, side, {
      fill: pen.linear([tone(main, 0.06), tone(main, 0.2), tone(second, 0.42), tone(second, 0.3)]),
    }),
    stars(random, 220, 1200),
    pen.glow(960, 1300, 1200, tone(accent, 0.6), 0.4, 260),
    smoke(620, 60, "#c4b5fd", 34),
    smoke(820, 80, accent, 26),
    smoke(1020, 50, "#f0abfc", 30),
    Array.from({ length: 13 }, (_, index) =>
      index % 3 === 1
        ? minaret(index * 160 + random(-20, 20), random(320, 420))
        : dome(index * 160 + random(-20, 20), random(120, 190), random(200, 300)),
    ),
    pen.rect(0, 1360, side, 560, { fill: tone(main, 0.04) }),
  ];
};

const FREE_GAMES_WEDGES = [5, 11, 17];
const wedgeColors = ["#7c3aed", "#0e7490", "#be123c", "#1d4ed8", "#047857", "#9d174d"];

/** Eighteen wedges; the free-games wedges are gold. */
const wheel = art.wheel(
  Array.from({ length: 18 }, (_, index) => ({
    color: FREE_GAMES_WEDGES.includes(index) ? "#d97706" : wedgeColors[index % wedgeColors.length],
  })),
  { size: 800, emblem: "diya-lamp" },
);

/** The dark disc that the sweep winds off the wheel. */
const wheelMask = art.svg(800, () => pen.circle(400, 400, 362, { fill: "#05021acc" }));

/** One dark wedge at the top, of an eighteenth of the wheel. */
const wedgeMask = art.svg(800, () => pen.place({ x: 400, y: 400 }, pen.wedge(356, -10, 10, { fill: "#05021ad9" })));

/** A glowing ring round the wheel. */
const wheelRing = art.svg(1024, () =>
  pen.join(
    pen.circle(512, 512, 470, { ...pen.stroke("#fcd34d", 26), opacity: 0.35 }),
    pen.circle(512, 512, 470, pen.stroke("#fff7d6", 6)),
    pen.sparkle(512, 42, 30),
    pen.sparkle(982, 512, 24),
    pen.sparkle(512, 982, 30),
    pen.sparkle(42, 512, 24),
  ),
);

/** The smoke that covers the screen as the wheel comes in. */
const veil = art.svg(1024, () =>
  pen.join(
    pen.circle(512, 512, 510, { fill: pen.radial(["#fde68a", "#7c3aed", "#2e1065", "#0b0720"]) }),
    pen.emoji("person-genie", 512, 512, 260),
    pen.sparkle(360, 380, 30),
    pen.sparkle(660, 650, 24),
  ),
);

const genie = (ribbon) =>
  art.symbol("person-genie", { plate: "burst", plateColor: "gold", ribbon, ribbonColor: "purple" });

const symbols = [
  art.symbol("prince", { plate: "medal", plateColor: "blue" }),
  art.symbol("princess", { plate: "medal", plateColor: "pink" }),
  art.symbol("two-hump-camel", { plate: "hexagon", plateColor: "orange" }),
  art.symbol("parrot", { plate: "hexagon", plateColor: "green" }),
  art.symbol("person-wearing-turban", { plate: "tile", plateColor: "teal" }),
  art.symbol("scroll", { plate: "tile", plateColor: "red" }),
  art.symbol("crossed-swords", { plate: "tile", plateColor: "silver" }),
  art.symbol("crystal-ball", { plate: "tile", plateColor: "purple" }),
  genie("WILD"),
  art.symbol("diya-lamp", { plate: "glow", plateColor: "gold", ribbon: "BONUS", ribbonColor: "red" }),
];

/** Where the desert's and the wheel's pieces stand: clear of the spin button, in the one view that the game has. */
export const sceneryPlaces = art.inLandscapeAlone(art.clearOfSlotButtons);

export default {
  title: "Genie's Fortune Wheel",
  description: "Ways across the desert: genie wilds that multiply, and a lamp-lit wheel of coins and free games.",
  category: "Slot",
  type: "SPECIAL",
  hero: "person-genie",
  cast: ["diya-lamp", "two-hump-camel"],
  palette: { primary: "#5b21b6", secondary: "#b45309", accent: "#fcd34d" },
  tune: { key: "D", scale: "arabic", tempo: 104, timbre: "pluck", groove: "tribal" },
  // A tall window fits or turns the landscape design; no backdrop is seen upright.
  portraitLayout: false,
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "big-win": [236, 44],
      "genie-x2": 212,
      "genie-x3": 212,
      "genie-x4": 212,
      pointer: [84, 112],
      "symbol/0": 197,
      "symbol/1": 197,
      "symbol/2": 172,
      "symbol/3": 172,
      "symbol/4": 197,
      "symbol/5": 197,
      "symbol/6": 210,
      "symbol/7": 197,
      "symbol/8": 196,
      "symbol/9": 202,
      title: [624, 115],
      "wedge-mask": 640,
      wheel: 640,
      "wheel-mask": 640,
      "wheel-ring": 717,
    },
  },
  pictures: {
    backdrop: art.backdrop(duskDunes, {
      scenery: ["mosque", datePalm],
      places: sceneryPlaces,
      onTile: true,
    }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(duskDunes, { bare: true }),
    "wheel-backdrop": art.backdrop(genieNight, {
      scenery: ["diya-lamp", "nazar-amulet"],
      places: sceneryPlaces,
      color: "#3b0764",
      second: "#b45309",
    }),
    "bare-wheel-backdrop": art.backdrop(genieNight, { bare: true, color: "#3b0764", second: "#b45309" }),
    title: art.title(),
    frame: art.frame({ style: "jewelled", size: [1272, 621], columns: 5 }),
    symbol: symbols,
    "genie-x2": genie("x2"),
    "genie-x3": genie("x3"),
    "genie-x4": genie("x4"),
    wheel,
    "wheel-mask": wheelMask,
    "wedge-mask": wedgeMask,
    "wheel-ring": wheelRing,
    pointer: art.pointer({ color: "red" }),
    veil,
    digits: art.digits({ height: 160, characters: "0123456789.x" }),
    "big-win": art.title({ text: "BIG WIN" }),
    winner: art.title({ text: "WINNER" }),
    congratulations: art.title({ text: "CONGRATULATIONS" }),
  },
  sequences: {
    // Two phases: 24 frames of a ring bursting open, then 12 of its pulse.
    "panel-clip": art.sequence(
      "fx/ring",
      (t) => {
        const opening = 23 / 35;
        if (t <= opening) return { scale: 0.25 + 0.8 * (t / opening), flash: 0.7 * (1 - t / opening) };
        return { scale: 1.05 + 0.04 * Math.sin((2 * Math.PI * (t - opening)) / (1 - opening)) };
      },
      { frames: 36, loop: false },
    ),
    win: symbols.map((_, id) => art.sequence(`symbol/${id}`, id === 8 ? "swing" : id === 9 ? "flash" : "pulse")),
    ...Object.fromEntries([2, 3, 4].map((times) => [`genie-win-x${times}`, art.sequence(`genie-x${times}`, "swing")])),
  },
  sounds: {
    ...art.sounds(
      ..."click spin bet max-bet select whoosh open stop spin-loop tension scatter wild reveal pop coin coins count win win-loop big-win fanfare".split(
        " ",
      ),
    ),
    "huge-win": art.sound("big-win", { shift: 4 }),
    music: art.music(),
    "wheel-music": art.music({ variation: 1, lively: true, tempo: 126, timbre: "flute" }),
  },
};
