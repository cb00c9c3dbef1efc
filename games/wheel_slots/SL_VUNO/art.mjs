import * as art from "#art";

const { pen } = art;

/** A coloured wheel disc for the ultra reels' middle row. */
const wheelToken = (color) =>
  art.svg(256, () =>
    pen.join(
      pen.place(
        { x: 128, y: 128 },
        Array.from({ length: 8 }, (_, index) =>
          pen.wedge(100, index * 45, index * 45 + 45, {
            ...pen.stroke("#fff6d0", 3),
            fill: pen.lit(index % 2 ? color : pen.lighten(color, 0.35)),
          }),
        ),
        pen.circle(0, 0, 104, pen.stroke(pen.metal("#f5b625"), 14)),
        pen.circle(0, 0, 24, { fill: pen.metal("#f5b625") }),
      ),
    ),
  );

/** A lit rim around one reel, for its anticipation. */
const reelGlow = art.svg([264, 740], () =>
  pen.join(
    pen.rect(10, 10, 244, 720, { rx: 26, ...pen.stroke("#ffe27a", 12) }),
    pen.rect(22, 22, 220, 696, { rx: 18, ...pen.stroke("#fff6d0", 3), opacity: 0.8 }),
  ),
);

/** Leaves in a burst around a clover, behind which the boards change places. */
const leafBurst = art.svg(900, () =>
  pen.join(
    pen.glow(450, 450, 430, "#4ade80", 0.9),
    pen.rays(450, 450, 440, "#fef08a", { count: 18, strength: 0.45 }),
    pen.emoji("four-leaf-clover", 450, 450, 520),
    ...Array.from({ length: 10 }, (_, index) =>
      pen.emoji(
        "leaf-fluttering-in-wind",
        450 + 330 * Math.cos(index * 0.63),
        450 + 330 * Math.sin(index * 0.63),
        120,
        {
          rotate: index * 36,
        },
      ),
    ),
  ),
);

/** The card beside a tapped symbol, its tip toward the symbol: on its left when it stands to the right. */
const infoPanel = (tipOnLeft) =>
  art.svg([440, 270], () => {
    const [tip, body] = tipOnLeft ? [0, 34] : [440, 406];
    const edge = tipOnLeft ? body : 0;
    return pen.join(
      pen.rect(edge + 4, 4, 398, 262, { rx: 30, ...pen.stroke("#ffc700", 6), fill: "#0f3d22" }),
      pen.polygon(
        [
          [tip, 135],
          [body, 105],
          [body, 165],
        ],
        { fill: "#ffc700" },
      ),
    );
  });

/** The leaf under a scatter wheel, onto which its prize comes to rest. */
const leaf = art.svg([320, 124], () =>
  pen.join(
    pen.rect(6, 6, 308, 112, { rx: 56, ...pen.stroke("#ffc700", 6), fill: "#14532d" }),
    pen.emoji("shamrock", 46, 62, 70, { rotate: -20 }),
    pen.emoji("shamrock", 274, 62, 70, { rotate: 20 }),
  ),
);

/** The gold ring over a scatter wheel on its cell, with the marker at the top where the prize reads. */
const scatterRim = art.svg(864, () =>
  pen.join(
    pen.circle(432, 432, 394, pen.stroke(pen.metal("#f5b625"), 20)),
    pen.polygon(
      [
        [392, 8],
        [472, 8],
        [432, 92],
      ],
      { fill: pen.metal("#f5b625"), ...pen.stroke("#7c4a03", 5) },
    ),
  ),
);

/** The light behind a scatter wheel while it plays. */
const scatterWin = art.svg(600, () => pen.join(pen.glow(300, 300, 296, "#fde047", 0.85)));

/** Rays that turn slowly behind a scatter symbol as it becomes its wheel. */
const scatterRays = art.svg(600, () =>
  pen.join(pen.glow(300, 300, 280, "#4ade80", 0.6), pen.rays(300, 300, 296, "#fef08a", { count: 14, strength: 0.5 })),
);

/**
 * The scatter symbol swells, then its wheel speeds up from rest until it turns 47 degrees a picture, its last picture
 * 14 degrees past the resting angle, where the wheel on the cell takes over.
 */
const scatterIntroFrames = 32;
const scatterIntroSwell = 8;
const scatterIntro = art.sequence(
  Array.from({ length: scatterIntroFrames }, (_, index) => (index < scatterIntroSwell ? "symbol/10" : "scatter-wheel")),
  (t) => {
    const index = Math.round(t * (scatterIntroFrames - 1));
    if (index < scatterIntroSwell) {
      const u = index / (scatterIntroSwell - 1);
      return { scale: 1 + 0.1 * u, flash: 0.45 * u };
    }
    const [k, last] = [index - scatterIntroSwell, scatterIntroFrames - scatterIntroSwell - 1];
    return { scale: 0.96, rotation: 14 + (47 / (2 * last)) * (last * last - k * k) };
  },
  { frames: scatterIntroFrames, fps: 20, loop: false },
);

/** The plaque of a wild that multiplied a line, from 2x to 5x. */
const wildBadge = (multiplier) =>
  art.svg([118, 86], () =>
    pen.join(
      pen.rect(4, 4, 110, 78, { rx: 38, ...pen.stroke("#fff6d0", 5), fill: pen.metal("#f5b625") }),
      pen.text(`${multiplier}x`, 59, 44, 50, { font: "display", fill: "#5a1a00" }),
    ),
  );

/** A burst of sparkles over a prize wheel that has stopped. */
const stopFlourish = art.svg(520, () =>
  pen.join(
    pen.rays(260, 260, 250, "#fff6d0", { count: 16, strength: 0.5 }),
    ...Array.from({ length: 8 }, (_, index) =>
      pen.sparkle(260 + 190 * Math.cos(index * 0.785), 260 + 190 * Math.sin(index * 0.785), 34),
    ),
  ),
);

const symbols = [
  // In the order of the ids, Ace first: an object would list the key 10 before the letters.
  ...[
    ["A", "red"],
    ["K", "orange"],
    ["Q", "pink"],
    ["J", "cyan"],
    ["10", "blue"],
  ].map(([rank, color]) => art.letter(rank, { color })),
  art.symbol("beer-mug", { plate: "medal", plateColor: "gold" }),
  art.symbol("top-hat", { plate: "hexagon", plateColor: "green" }),
  art.symbol("magnet", { plate: "tile", plateColor: "red" }),
  art.symbol("honey-pot", { plate: "tile", plateColor: "brown" }),
  art.symbol("four-leaf-clover", { plate: "burst", plateColor: "green", ribbon: "WILD", ribbonColor: "gold" }),
  art.symbol("rainbow", { plate: "glow", plateColor: "purple", ribbon: "WHEEL", ribbonColor: "purple" }),
  art.symbol("shamrock", { plate: "glow", plateColor: "gold", ribbon: "ULTRA", ribbonColor: "red" }),
  art.symbol("shinto-shrine", { plate: "medal", plateColor: "teal", ribbon: "SHRINE", ribbonColor: "green" }),
];

/**
 * Beside the reels in landscape, clear of the menu and spin buttons, where a window as wide as the backdrop shows them
 * whole (a narrower one shows "bare-backdrop"); upright, small in the corners between the win readout and the buttons.
 */
const sceneryPlaces = [
  {
    size: 230,
    rotate: -4,
    spots: [
      { x: 120, y: 1130 },
      { x: 620, y: 1555, size: 130 },
    ],
  },
  {
    size: 220,
    rotate: 6,
    spots: [
      { x: 1795, y: 1000 },
      { x: 1300, y: 1555, size: 130 },
    ],
  },
];

/** The clover fields: a patchwork of green hills under a soft gold sky, hedgerows between them and clover in the grass. */
function cloverFields({ main, second }, random) {
  const { circle, fade, glow, linear, path, polygon, rect, stroke, tone } = pen;
  const field = (y, swing, level, phase) => {
    const crest = art.times(49, (index) => [index * 40, y + Math.sin(index / 6 + phase) * swing]);
    return [
      polygon([...crest, [1920, 1920], [0, 1920]], { fill: linear([tone(main, level), tone(main, level * 0.5)]) }),
      path(`M${crest.map((point) => point.join(" ")).join("L")}`, stroke(tone(main, level * 0.4), 14)),
    ];
  };
  const clover = (x, y, size, color) =>
    [0, 120, 240].map((turn) => {
      const [u, v] = pen.polar(size * 0.6, turn);
      return circle(x + u, y + v, size * 0.55, { fill: color });
    });
  return [
    rect(0, 0, 1920, 1920, {
      fill: linear([tone(main, 0.12), [0.45, pen.mix(tone(main, 0.4), second, 0.35)], tone(second, 0.6)]),
    }),
    glow(960, 760, 700, tone(second, 0.8), 0.4),
    field(1060, 40, 0.4, 0),
    field(1200, 60, 0.32, 2),
    art.times(9, (index) => path(`M${index * 240 + 60} 1160L${index * 300 - 240} 1920`, stroke(tone(main, 0.18), 10))),
    field(1380, 50, 0.24, 4),
    art.times(70, () =>
      clover(random(0, 1920), random(1420, 1900), random(10, 22), fade(tone(main, 0.6), random(0.4, 0.8))),
    ),
  ];
}

export default {
  title: "Shamrock Spindle",
  description: "Thirty lines in the clover fields, with scatter prize wheels and a three-reel ultra slot.",
  category: "Slot",
  type: "SPECIAL",
  hero: "four-leaf-clover",
  cast: ["rainbow", "shamrock"],
  palette: { primary: "#15803d", secondary: "#ca8a04" },
  tune: { key: "G", scale: "major", tempo: 116, timbre: "pluck", groove: "calm" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      leaf: [232, 90],
      pointer: [56, 74],
      "scatter-rays": 390,
      "scatter-rim": 273,
      "scatter-wheel": 253,
      "scatter-win": 298,
      "symbol/12": 225,
      "symbol/5": 225,
      "symbol/6": 225,
      "symbol/7": 225,
      "symbol/8": 225,
      "symbol/9": 243,
      title: [624, 115],
      "ultra/blue": 180,
      "ultra/green": 180,
      "ultra/red": 180,
    },
  },
  pictures: {
    backdrop: art.backdrop(cloverFields, {
      second: "primary",
      scenery: ["four-leaf-clover", "rainbow"],
      places: sceneryPlaces,
    }),
    "bare-backdrop": art.backdrop(cloverFields),
    title: art.title(),
    "title-portrait": art.title({ size: [1011, 179] }),
    frame: art.frame({ style: "jewelled", size: [1320, 788], columns: 5 }),
    "ultra-frame": art.frame({ style: "jewelled", size: [660, 660], columns: 3 }),
    panel: art.frame({ style: "jewelled", size: [900, 360] }),
    "win-box": art.winBox(),
    symbol: symbols,
    "scatter-wheel": art.wheel(8, { colors: ["#15803d", "#ca8a04", "#0f766e", "#b91c1c"], size: 520 }),
    "ultra-wheel-green": art.wheel(21, { colors: ["#15803d", "#22c55e"], size: 420 }),
    "ultra-wheel-blue": art.wheel(21, { colors: ["#1d4ed8", "#60a5fa"], size: 420 }),
    "ultra-wheel-red": art.wheel(21, { colors: ["#b91c1c", "#f87171"], size: 420 }),
    "ultra/green": wheelToken("#16a34a"),
    "ultra/blue": wheelToken("#2563eb"),
    "ultra/red": wheelToken("#dc2626"),
    pointer: art.pointer({ color: "gold" }),
    "reel-glow": reelGlow,
    "wild-badge": Object.fromEntries([2, 3, 4, 5].map((multiplier) => [multiplier, wildBadge(multiplier)])),
    leaf,
    "scatter-rim": scatterRim,
    "scatter-win": scatterWin,
    "scatter-rays": scatterRays,
    "info-panel-right": infoPanel(true),
    "info-panel-left": infoPanel(false),
    "leaf-burst": leafBurst,
    "stop-flourish": stopFlourish,
    congratulations: art.title({ text: "CONGRATULATIONS", size: [1040, 190] }),
    "big-win": art.title({ text: "BIG WIN", size: [1000, 280] }),
  },
  sequences: {
    // Every symbol moves in its win, each in its own way; the wheels and the shrine beat.
    win: {
      ...Object.fromEntries([0, 1, 2, 3, 4].map((id) => [id, art.sequence(`symbol/${id}`, "pulse")])),
      5: art.sequence("symbol/5", "bounce"),
      6: art.sequence("symbol/6", "jelly"),
      7: art.sequence("symbol/7", "shake"),
      8: art.sequence("symbol/8", "bounce"),
      9: art.sequence("symbol/9", "swing"),
      10: art.sequence("symbol/10", "heartbeat"),
      11: art.sequence("symbol/11", "heartbeat"),
      12: art.sequence("symbol/12", "flash"),
    },
    anticipation: art.sequence("reel-glow", "flash", { frames: 20 }),
    "scatter-intro": scatterIntro,
    "scatter-intro-fx": art.sequence("scatter-rays", "spin", { frames: 48 }),
    "ultra-entry": art.sequence("leaf-burst", "burst", { frames: 30, fps: 30 }),
    "ultra-win": {
      1: art.sequence("ultra/green", "spin", { frames: 24, fps: 30 }),
      2: art.sequence("ultra/blue", "spin", { frames: 24, fps: 30 }),
      3: art.sequence("ultra/red", "spin", { frames: 24, fps: 30 }),
    },
    "ultra-stop": art.sequence("stop-flourish", "burst", { frames: 18, fps: 30 }),
  },
  sounds: {
    ...art.sounds(..."click spin bet max-bet whoosh open stop tension".split(" ")),
    turbo: art.sound("select"),
    "info-arrow": art.sound("select", { shift: 5 }),
    "all-stopped": art.sound("pop"),
    hat: art.sound("reveal", { shift: 3 }),
    queen: art.sound("notify"),
    "total-win": art.sound("count"),
    "scatter-wheel": art.sound("bonus"),
    leaves: art.sound("whoosh", { shift: -5, duration: 1.2 }),
    "ultra-all-three": art.sound("fanfare"),
    "three-number-icon": art.sound("reveal"),
    "going-down": art.sound("whoosh", { shift: -3 }),
    "bonus-reel-spinning": art.sound("roll", { duration: 6 }),
    extra: art.sound("coin"),
    music: art.music(),
    "ultra-music": art.music({ lively: true, variation: 1 }),
  },
};
