import * as art from "#art";

const { pen } = art;

/** A wooden barrel with iron hoops, as tall as the cells it covers. */
const barrel = (height) =>
  art.svg([220, height], () => {
    const hoop = (y) => pen.rect(14, y, 192, 18, { rx: 6, fill: pen.metal("#5b6470") });
    const hoops = [0.12, 0.5, 0.88].map((share) => hoop(height * share - 9));
    return pen.join(
      pen.rect(10, 6, 200, height - 12, {
        rx: 60,
        fill: pen.across(["#6b3a12", "#b86b2a", "#d68a3c", "#b86b2a", "#6b3a12"]),
      }),
      [50, 90, 130, 170].map((x) => pen.rect(x, 16, 3, height - 32, { fill: "#5a2f0e", opacity: 0.5 })),
      hoops,
      pen.emoji("fire", 110, height / 2, 90),
      pen.rect(10, 6, 200, height - 12, { rx: 60, ...pen.stroke("#3b1e07", 6) }),
    );
  });

/** A train's cars over the cells it covers, in its colour. */
const train = (width, height, color) =>
  art.svg([width, height], () =>
    pen.join(
      pen.rect(8, 8, width - 16, height - 16, { rx: 28, fill: pen.lit(color), filter: pen.contour(3) }),
      pen.rect(8, 8, width - 16, height - 16, { rx: 28, ...pen.stroke("#ffe08a", 8) }),
      pen.rect(20, height - 60, width - 40, 16, { rx: 8, fill: "#2d1a0b" }),
      Array.from({ length: Math.round(width / 120) }, (_, index) =>
        pen.circle(60 + index * ((width - 120) / Math.max(Math.round(width / 120) - 1, 1)), height - 36, 24, {
          fill: pen.metal("#9aa3ad"),
          ...pen.stroke("#2d1a0b", 5),
        }),
      ),
      pen.emoji("locomotive", width / 2, height / 2 - 24, Math.min(width, height) * 0.55),
    ),
  );

const goldBox = art.svg(256, () =>
  pen.join(
    pen.rect(8, 8, 240, 240, { rx: 30, fill: pen.metal("#f5b625"), ...pen.stroke("#7a4a05", 8) }),
    pen.rect(28, 28, 200, 200, { rx: 20, fill: pen.lit("#ffcf4a"), opacity: 0.6 }),
    pen.sparkle(60, 60, 18),
    pen.sparkle(200, 196, 14),
  ),
);

const panel = (width, height, color) =>
  art.svg([width, height], () =>
    pen.join(
      pen.rect(10, 10, width - 20, height - 20, { rx: 48, fill: pen.linear(["#3b1d0a", color, "#1a0c05"]) }),
      pen.rect(10, 10, width - 20, height - 20, { rx: 48, ...pen.stroke(pen.metal("#f5b625"), 14) }),
      pen.rays(width / 2, height * 0.35, width * 0.45, "#ffd25a", { strength: 0.12 }),
    ),
  );

const anticipation = art.svg([256, 640], () =>
  pen.join(
    pen.rect(12, 12, 232, 616, { rx: 26, ...pen.stroke("#ffb020", 14) }),
    pen.rect(24, 24, 208, 592, { rx: 20, ...pen.stroke("#fff2b0", 4), opacity: 0.8 }),
  ),
);

const rails = art.svg([2400, 90], () =>
  pen.join(
    Array.from({ length: 48 }, (_, index) => pen.rect(10 + index * 50, 24, 24, 60, { rx: 4, fill: "#4a2f17" })),
    pen.rect(0, 30, 2400, 12, { fill: pen.metal("#9aa3ad") }),
    pen.rect(0, 62, 2400, 12, { fill: pen.metal("#9aa3ad") }),
  ),
);

/** A shaft of gold that rises from a wagon into the win box. */
const goldBeam = art.svg([150, 420], () =>
  pen.join(
    pen.rect(45, 0, 60, 420, { rx: 30, fill: pen.linear(["#fff7d6", "#ffd25a", "#f59e0b00"]), opacity: 0.9 }),
    pen.glow(75, 60, 70, "#ffd25a", 0.8),
    pen.sparkle(75, 60, 30, "#fff7d6"),
    pen.sparkle(55, 200, 14, "#fff7d6"),
    pen.sparkle(95, 300, 12, "#fff7d6"),
  ),
);

const spark = art.svg(64, () => pen.join(pen.glow(32, 32, 30, "#ffd25a", 1), pen.sparkle(32, 32, 22, "#fff7d6")));

const track = art.svg([2600, 300], () =>
  pen.join(
    pen.rect(0, 230, 2600, 20, { fill: "#6b4a2b" }),
    Array.from({ length: 40 }, (_, index) => pen.rect(20 + index * 65, 222, 26, 40, { fill: "#4a2f17" })),
    pen.rect(0, 214, 2600, 10, { fill: pen.metal("#9aa3ad") }),
    [0, 1, 2, 3].map((car) =>
      pen.emoji(car === 0 ? "locomotive" : "railway-car", 1900 - car * 230, 140, 220, { flip: true }),
    ),
  ),
);

const trolley = art.svg([420, 360], () =>
  pen.join(
    pen.emoji("man-construction-worker", 210, 120, 200),
    pen.emoji("shopping-cart", 210, 260, 220, { flip: true }),
    pen.emoji("gem-stone", 170, 215, 80),
    pen.emoji("coin", 250, 205, 70),
  ),
);

const symbols = [
  art.symbol("man-construction-worker", { plate: "medal", plateColor: "orange" }),
  art.symbol("donkey", { plate: "medal", plateColor: "teal" }),
  art.symbol("rescue-workers-helmet", { plate: "hexagon", plateColor: "gold" }),
  art.symbol("hiking-boot", { plate: "hexagon", plateColor: "brown" }),
  art.symbol("diya-lamp", { plate: "tile", plateColor: "purple" }),
  ...Object.entries({ A: "red", K: "orange", Q: "pink", J: "green" }).map(([rank, color]) =>
    art.letter(rank, { color }),
  ),
  art.symbol("pick", { plate: "burst", plateColor: "red", ribbon: "WILD", ribbonColor: "purple" }),
  art.symbol("locomotive", { plate: "glow", plateColor: "gold", ribbon: "FREE GAMES", ribbonColor: "green" }),
  art.symbol("coin", { plate: "glow", plateColor: "gold", ribbon: "ZAZU", ribbonColor: "brown" }),
  art.symbol("gem-stone", { plate: "glow", plateColor: "cyan", ribbon: "MEGA", ribbonColor: "blue" }),
  art.symbol("crown", { plate: "glow", plateColor: "purple", ribbon: "ULTIMATE", ribbonColor: "red" }),
];

/** A tier's title bursts in, stands and fades away. */
const introMotion = (t) => {
  const grow = Math.min(1, t / 0.3);
  const overshoot = 1 + 2.7 * (grow - 1) ** 3 + 1.7 * (grow - 1) ** 2;
  const alpha = Math.min(1, grow * 3) * Math.min(1, (1 - t) / 0.15);
  return {
    scale: overshoot * (1 + 0.04 * Math.sin(Math.PI * Math.max(0, t - 0.3) * 2)),
    tint: `#ffffff${Math.round(alpha * 255)
      .toString(16)
      .padStart(2, "0")}`,
  };
};

/** A barrel or a gold cell bursts open: it swells, shakes and flares, and settles again. */
const blast = (t) => ({
  scale: 1 + 0.3 * Math.sin(Math.PI * t),
  rotation: 9 * Math.sin(6 * Math.PI * t) * (1 - t),
  flash: 0.4 * Math.sin(Math.PI * t) ** 2,
});

/** A barrel on the board rocks on its base and its fuse flickers. */
const rock = (t) => ({ rotation: 2.5 * Math.sin(2 * Math.PI * t), flash: 0.12 * Math.sin(Math.PI * t) ** 2 });

/** Trains pull in on the scatters with a bounce, and whistle as the free games are won. */
const pullIn = (t) => ({ x: -0.25 * (1 - t) ** 3, rotation: 6 * Math.sin(3 * Math.PI * t) * (1 - t) });
const whistle = (t) => ({
  scale: 1 + 0.22 * Math.sin(Math.PI * t),
  rotation: 9 * Math.sin(4 * Math.PI * t) * (1 - t),
  flash: 0.45 * Math.sin(Math.PI * t),
});

/** The rigs of the base board's cells, drawn as frame sequences: "rig/RIG/ANIMATION". */
const rigMotions = {
  Symbol_Miner: [0, "swing"],
  Symbol_Donkey: [1, "bounce"],
  Symbol_GoldHelmet: [2, "shake"],
  Symbol_Boots: [3, "jelly"],
  Symbol_Lantern: [4, "flash"],
  Symbol_A: [5, "pulse"],
  Symbol_K: [6, "pulse"],
  Symbol_Q: [7, "pulse"],
  Symbol_J: [8, "pulse"],
  Symbol_Wild: [9, "shake"],
};
/** The actors of the journey and the big win come in, stand and jump. */
const enter = (t) => ({
  y: -0.6 * (1 - t) ** 2,
  scale: 0.6 + 0.4 * t,
  tint: `#ffffff${Math.round(Math.min(1, t * 3) * 255)
    .toString(16)
    .padStart(2, "0")}`,
});
const stand = (t) => ({ y: 0.025 * Math.sin(2 * Math.PI * t), rotation: 2 * Math.sin(2 * Math.PI * t) });
const jump = (t) => ({ y: 0.35 * Math.sin(Math.PI * t), scaleY: 1 + 0.08 * Math.sin(2 * Math.PI * t) });
const actorRig = (rig, sprite) => ({
  [`rig/${rig}/enter`]: art.sequence(sprite, enter, { frames: 12, loop: false }),
  [`rig/${rig}/Ideal`]: art.sequence(sprite, stand, { frames: 36 }),
  [`rig/${rig}/Jump`]: art.sequence(sprite, jump, { frames: 24, loop: false }),
});

/** A panel flares as it comes, shimmers while it waits, and flares away. */
const panelRig = (rig, sprite, intros) =>
  Object.fromEntries(
    intros
      .flatMap((intro) => [
        [
          `rig/${rig}/${intro}`,
          art.sequence(sprite, (t) => ({ flash: 0.3 * (1 - t) ** 2 }), { frames: 18, loop: false }),
        ],
        [
          `rig/${rig}/${intro}_Loop`,
          art.sequence(sprite, (t) => ({ flash: 0.14 * Math.sin(Math.PI * t) ** 2 }), { frames: 24 }),
        ],
      ])
      .concat([
        [`rig/${rig}/dissolved`, art.sequence(sprite, (t) => ({ flash: 0.35 * t }), { frames: 12, loop: false })],
      ]),
  );

const rigs = {
  ...actorRig("Actor_Miner", "actor-miner"),
  ...actorRig("Actor_Donkey", "actor-donkey"),
  ...Object.fromEntries(
    Object.entries(rigMotions).map(([rig, [id, motion]]) => [
      `rig/${rig}/animation`,
      art.sequence(`symbol/${id}`, motion, { frames: 48 }),
    ]),
  ),
  ...panelRig("Panel_FreeGames", "panel-free-games", ["Symbol_3", "Symbol_4"]),
  ...panelRig("Panel_Collect", "panel-collect", ["Symbol_4"]),
  "rig/Anticipation/animation": art.sequence(
    "anticipation",
    (t) => ({ flash: 0.5 * Math.sin(Math.PI * t) ** 2, scaleX: 1 + 0.03 * Math.sin(2 * Math.PI * t) }),
    {
      frames: 18,
    },
  ),
  "rig/Symbol_Train/Symbol_1": art.sequence("symbol/10", pullIn, { frames: 24 }),
  "rig/Symbol_Train/Symbol_2": art.sequence("symbol/10", whistle, { frames: 36, loop: false }),
};

/**
 * Where the pick and the mine railway stand: upright, beside the win readout; in a wide window the railway higher and
 * smaller, clear of the spin button and whole inside the window's right edge.
 */
export const sceneryPlaces = art.besideSlotWinReadout(
  art.clearOfSlotButtons.map((place, index) =>
    index === 1 ? { ...place, spots: [{ ...place.spots[0], x: 1775 }, ...place.spots.slice(1)] } : place,
  ),
);

/**
 * The gold line at dusk: the railway crosses a timber trestle over a dry gorge, from the mine's lit tunnel mouth in
 * the hillside on the left to the water tower on the far bank, under a sky going from gold to brown.
 */
const trestleAtDusk = ({ main, accent }, random) => {
  const timber = pen.tone(main, 0.18);
  const deck = 1120;
  return [
    art.bandedWash(main, [
      [0, 0.16],
      [0.3, 0.34],
      [0.55, pen.mix(pen.tone(main, 0.7), accent, 0.5)],
    ]),
    pen.glow(1100, 980, 700, accent, 0.5, 200),
    // The far bank and the hillside with the tunnel mouth.
    pen.path("M-20 1000C300 860 520 900 700 1000L700 1920H-20Z", { fill: pen.tone(main, 0.22) }),
    pen.path("M1250 1040C1500 960 1700 980 1940 1000V1920H1250Z", { fill: pen.tone(main, 0.2) }),
    pen.path("M250 1120v-110a90 90 0 0 1 180 0v110Z", {
      fill: "#1a0c04",
      stroke: pen.tone(main, 0.45),
      strokeWidth: 18,
    }),
    pen.glow(340, 1060, 120, accent, 0.6),
    // The trestle: crossed timbers in bays under a deck with its rails.
    art.times(12, (bay) => {
      const x = 560 + bay * 70;
      return [
        pen.rect(x, deck, 12, 700, { fill: timber }),
        pen.path(
          `M${x} ${deck}l70 160M${x + 70} ${deck}l-70 160M${x} ${deck + 160}l70 160M${x + 70} ${deck + 160}l-70 160`,
          pen.stroke(timber, 6),
        ),
      ];
    }),
    pen.rect(0, deck - 24, 1920, 24, { fill: pen.tone(main, 0.12) }),
    pen.rect(0, deck - 34, 1920, 8, { fill: pen.fade(accent, 0.8) }),
    // The water tower on the far bank.
    [1590, 1690].map((x) => pen.rect(x, 860, 12, 240, { fill: timber })),
    pen.rect(1560, 760, 160, 120, { rx: 14, fill: pen.tone(main, 0.3), stroke: timber, strokeWidth: 8 }),
    pen.polygon(
      [
        [1550, 760],
        [1640, 700],
        [1730, 760],
      ],
      { fill: timber },
    ),
    // The gorge's floor, far below.
    pen.rect(0, 1500, 1920, 420, { fill: pen.linear([pen.tone(main, 0.16), pen.tone(main, 0.06)]) }),
    art.times(30, () => pen.circle(random(0, 1920), random(300, 900), random(1, 3), { fill: pen.fade("#fff", 0.6) })),
  ];
};

export default {
  title: "Gold Line Express",
  description:
    "Ride the mine train: barrels, trains, free games and Zazu Vudor respins on one, seven or fourteen reels.",
  category: "Slot",
  type: "SPECIAL",
  hero: "locomotive",
  cast: ["man-construction-worker", "railway-car"],
  palette: { primary: "#7c3f12", secondary: "#b45309", accent: "#ffd25a" },
  tune: { key: "E", scale: "mixolydian", tempo: 112, timbre: "steel", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "gold-box": 226,
      spark: 60,
      title: [624, 115],
      wagon: 150,
    },
  },
  pictures: {
    backdrop: art.backdrop(trestleAtDusk, {
      onTile: true,
      scenery: ["railway-car", "mountain-railway"],
      places: sceneryPlaces,
    }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(trestleAtDusk),
    title: art.title(),
    "frame-5x3": art.frame({ style: "wood", size: [1252, 702], columns: 5 }),
    "frame-7x3": art.frame({ style: "wood", size: [1332, 588], columns: 7 }),
    "frame-board": art.frame({ style: "wood", size: [898, 456], columns: 7 }),
    "win-box": art.winBox({ color: "gold" }),
    anticipation,
    symbol: symbols,
    "barrel-2": barrel(420),
    "barrel-3": barrel(630),
    "train-green": train(480, 420, "#1f9d55"),
    "train-red": train(960, 420, "#c0262d"),
    "train-purple": train(720, 420, "#7e3fbf"),
    "train-purple-tall": train(480, 630, "#7e3fbf"),
    "train-golden": train(960, 630, "#d99a06"),
    "gold-box": goldBox,
    "panel-free-games": panel(900, 620, "#7a1d2e"),
    "panel-collect": panel(900, 620, "#5a3a0c"),
    "panel-journey": panel(1040, 620, "#5a3a0c"),
    "train-engine": art.symbol("locomotive", { size: 300 }),
    wagon: art.symbol("railway-car", { size: 256 }),
    track,
    trolley,
    spark,
    rails,
    "gold-beam": goldBeam,
    "journey-win-box": panel(560, 210, "#5a3a0c"),
    digits: art.digits({ height: 128 }),
    "actor-miner": art.symbol("man-construction-worker", { size: 340 }),
    "actor-donkey": art.symbol("donkey", { size: 340 }),
    "title-cold": art.title({ text: "ZAZU VUDOR" }),
    "title-mega": art.title({ text: "MEGA ZAZU VUDOR" }),
    "title-ultimate": art.title({ text: "ULTIMATE ZAZU VUDOR" }),
    congratulations: art.title({ text: "CONGRATULATIONS", size: [1040, 190] }),
    "big-win": art.title({ text: "BIG WIN", size: [1000, 280] }),
  },
  sequences: {
    ...rigs,
    "journey-chug": art.sequence("train-engine", "bounce", { frames: 12 }),
    "journey-line": art.sequence("gold-beam", (t) => ({ scaleY: 0.2 + 0.8 * t, y: -0.3 * (1 - t), flash: 0.5 * t }), {
      frames: 12,
      loop: false,
    }),
    "journey-box": art.sequence(
      "journey-win-box",
      (t) => ({ scale: 1 + 0.05 * Math.sin(Math.PI * t), flash: 0.6 * Math.sin(Math.PI * t) }),
      {
        frames: 12,
        loop: false,
      },
    ),
    "win-zazu": art.sequence("symbol/11", "flash", { frames: 48 }),
    "win-zazu-mega": art.sequence("symbol/12", "flash", { frames: 48 }),
    "win-zazu-ultimate": art.sequence("symbol/13", "flash", { frames: 48 }),
    "intro-cold": art.sequence("title-cold", introMotion, { frames: 44, fps: 29, loop: false }),
    "intro-mega": art.sequence("title-mega", introMotion, { frames: 44, fps: 29, loop: false }),
    "intro-ultimate": art.sequence("title-ultimate", introMotion, { frames: 44, fps: 29, loop: false }),
    "barrel-blast-2": art.sequence("barrel-2", blast, { frames: 24 }),
    "barrel-blast-3": art.sequence("barrel-3", blast, { frames: 24 }),
    "barrel-blast-red": art.sequence("symbol/11", blast, { frames: 24 }),
    "barrel-blast-yellow": art.sequence("symbol/12", blast, { frames: 24 }),
    "barrel-blast-double-yellow": art.sequence("symbol/13", blast, { frames: 24 }),
    "barrel-idle-2": art.sequence("barrel-2", rock, { frames: 30 }),
    "barrel-idle-3": art.sequence("barrel-3", rock, { frames: 30 }),
  },
  sounds: {
    ...art.sounds(
      ..."click spin bet max-bet whoosh open pop stop tension wild scatter reveal win big-win fanfare bonus coin coins explosion jump bounce spin-loop count".split(
        " ",
      ),
    ),
    music: art.music(),
    "free-spins-music": art.music({ variation: 1, lively: true, tempo: 128 }),
    "respin-music": art.music({ bars: 4, variation: 2, timbre: "bell", tempo: 120 }),
  },
};
