import * as art from "#art";
import { wash } from "../../../content/draw/scenery.mjs";

const { pen, times } = art;

/** A glowing pearl, the symbol that carries a prize. */
const pearl = art.svg(256, () =>
  pen.join(
    pen.glow(128, 128, 124, "#fde68a", 0.7),
    pen.circle(128, 128, 92, { fill: pen.radial(["#ffffff", "#fde7c4", "#d4a373"], { cx: 0.36, cy: 0.3 }) }),
    pen.circle(128, 128, 92, pen.stroke(pen.metal("#f5b625"), 8)),
    pen.sparkle(92, 86, 18),
  ),
);

/** The dragon wild two or three cells high, for a stack of winning wilds. */
const tallWild = (cells) =>
  art.svg([256, 256 + 236 * (cells - 1)], (theme) => {
    const height = 256 + 236 * (cells - 1);
    return pen.join(
      pen.rect(14, 14, 228, height - 28, {
        ...pen.stroke(pen.metal("#f5b625"), 10),
        rx: 40,
        fill: pen.linear([theme.color("#7f1d1d"), theme.color("#dc2626"), theme.color("#7f1d1d")]),
      }),
      pen.glow(128, height / 2, 120, "#fcd34d", 0.6),
      pen.emoji("dragon", 128, height / 2 - 20, 200),
      pen.lettering("WILD", 128, height - 70, 64, { color: "#fcd34d", width: 200 }),
    );
  });

const symbols = [
  art.symbol("dragon", { plate: "burst", plateColor: "red", ribbon: "WILD", ribbonColor: "gold" }),
  art.symbol("bell", { plate: "glow", plateColor: "gold", ribbon: "BONUS", ribbonColor: "red" }),
  pearl,
  art.symbol("door", { plate: "shield", plateColor: "purple", ribbon: "MYSTERY", ribbonColor: "purple" }),
  art.symbol("ninja", { plate: "medal", plateColor: "teal" }),
  art.symbol("princess", { plate: "medal", plateColor: "pink" }),
  art.symbol("scroll", { plate: "tile", plateColor: "orange" }),
  art.symbol("drum", { plate: "tile", plateColor: "red" }),
  ...Object.entries({ A: "red", K: "blue", Q: "purple", J: "green" }).map(([rank, color]) =>
    art.letter(rank, { color }),
  ),
  art.letter("10", { color: "orange" }),
];

const side = 1920;

/** A rounded limestone spire standing on `y`, `width` across, `height` tall. */
const spire = (x, y, width, height, fill) =>
  pen.path(
    `M${x - width / 2} ${y}C${x - width * 0.5} ${y - height * 0.45} ${x - width * 0.22} ${y - height * 0.6} ${x - width * 0.24} ${y - height * 0.88}Q${x - width * 0.1} ${y - height * 1.02} ${x + width * 0.12} ${y - height * 0.94}C${x + width * 0.3} ${y - height * 0.7} ${x + width * 0.56} ${y - height * 0.4} ${x + width / 2} ${y}Z`,
    { fill },
  );

/**
 * The gate of the dragon, high in a jade gorge: rounded limestone spires in layers of mist on both sides, a waterfall
 * falling behind the reels, the gate's great lintel across the top with its roof's ends
 * swept up, and a terrace of jade stone with a carved rail in front, where the shrine and the castle stand.
 */
function dragonGorge({ main, second, accent }, random) {
  const mist = pen.mix(pen.tone(main, 0.7), "#fff8e0", 0.35);
  const layers = [
    [0.5, 1050, 0.62],
    [0.34, 1130, 0.8],
    [0.2, 1230, 1],
  ];
  return [
    wash(
      pen.linear([
        [0, pen.tone(main, 0.14)],
        [0.25, pen.tone(main, 0.32)],
        [0.5, mist],
        [0.7, pen.tone(main, 0.4)],
      ]),
    ),
    pen.glow(960, 640, 520, pen.tone(accent, 0.8), 0.35),
    layers.map(([level, ground, size], layer) => [
      art.times(8 - layer * 2, (index) => {
        const x = ((index + random(0.2, 0.8)) * side) / (8 - layer * 2);
        return spire(
          x,
          ground,
          random(200, 300) * size,
          random(300, 700) * size,
          pen.mix(pen.tone(main, level), mist, 0.45 - layer * 0.15),
        );
      }),
      pen.rect(0, ground - 60, side, 120, {
        fill: pen.linear([pen.fade(mist, 0), pen.fade(mist, 0.5), pen.fade(mist, 0)]),
      }),
    ]),
    // The waterfall, falling from the gorge's head behind the reels.
    pen.rect(860, 560, 200, 700, { fill: pen.linear([pen.fade("#e8fff6", 0.2), pen.fade("#e8fff6", 0.6)]) }),
    art.times(9, (index) => pen.path(`M${872 + index * 22} 560v700`, pen.stroke(pen.fade("#ffffff", 0.35), 3))),
    pen.glow(960, 1250, 320, "#e8fff6", 0.5, 60),
    // The terrace of jade stone and its carved rail.
    pen.rect(0, 1280, side, side - 1280, { fill: pen.linear([pen.tone(main, 0.3), pen.tone(main, 0.1)]) }),
    pen.rect(0, 1260, side, 26, { fill: pen.metal(accent) }),
    art.times(25, (index) => pen.rect(index * 80 + 30, 1186, 20, 76, { rx: 6, fill: pen.tone(main, 0.34) })),
    pen.rect(0, 1172, side, 18, { rx: 6, fill: pen.tone(main, 0.4) }),
    // The gate's lintel across the top, red lacquer under a jade roof swept up at both ends.
    pen.rect(0, 0, side, 150, { fill: pen.linear([pen.tone(second, 0.22), pen.tone(second, 0.36)]) }),
    pen.path(times(20, (index) => `M${index * 96 + 20} 40h56v70h-56Z`).join(""), pen.stroke(pen.fade(accent, 0.8), 4)),
    pen.path(`M-40 150Q300 176 420 260Q200 230 -40 200Z`, { fill: pen.tone(main, 0.2) }),
    pen.path(`M${side + 40} 150Q1620 176 1500 260Q1720 230 ${side + 40} 200Z`, { fill: pen.tone(main, 0.2) }),
    pen.rect(0, 144, side, 14, { fill: pen.metal(accent) }),
  ];
}

/** Where the shrine and the castle stand: in landscape clear of the spin button, upright beside the win. */
export const sceneryPlaces = art.besideSlotWinReadout(art.clearOfSlotButtons);

export default {
  title: "Jade Dragon Gate",
  description: "50 lines at the dragon's gate: mystery gates, pearls with prizes and free spins that grow.",
  category: "Slot",
  type: "HOT",
  hero: "dragon",
  cast: ["red-paper-lantern", "ninja"],
  palette: { primary: "#047857", secondary: "#b91c1c", accent: "#fcd34d" },
  tune: { key: "D", scale: "pentatonic", tempo: 110, timbre: "pluck", groove: "tribal" },
  pictures: {
    backdrop: art.backdrop(dragonGorge, {
      scenery: ["shinto-shrine", "japanese-castle"],
      places: sceneryPlaces,
    }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(dragonGorge),
    // The hold-and-spin's: the same gorge at dusk, in the lanterns' red.
    "hold-backdrop": art.backdrop(dragonGorge, {
      scenery: ["shinto-shrine", "japanese-castle"],
      places: sceneryPlaces,
      color: "secondary",
      second: "primary",
      dim: 0.35,
    }),
    "bare-hold-backdrop": art.backdrop(dragonGorge, { color: "secondary", second: "primary", dim: 0.35 }),
    title: art.title(),
    frame: art.frame({ style: "jewelled", size: [1010, 581], columns: 5 }),
    symbol: symbols,
    digits: art.digits({ height: 160 }),
    "big-win": art.title({ text: "BIG WIN" }),
    dragon: art.emoji("dragon", { size: 200 }),
    // The head that carries a prize, drawn facing along its flight (to the right).
    "dragon-head": art.svg(200, () =>
      pen.join(pen.glow(100, 100, 96, "#fcd34d", 0.45), pen.emoji("dragon", 100, 100, 180, { flip: true })),
    ),
    // The winner picture beside the payout's boxes: the dragon over the word, on a ribbon of the lanterns' red.
    winner: art.svg(320, () =>
      pen.join(
        pen.glow(160, 130, 150, "#fcd34d", 0.55),
        pen.emoji("dragon", 160, 122, 200),
        pen.rect(18, 226, 284, 76, { rx: 38, ...pen.stroke(pen.metal("#f5b625"), 6), fill: "#b91c1c" }),
        pen.lettering("WINNER", 160, 264, 60, { color: "#fcd34d", width: 250 }),
        pen.sparkle(58, 58, 20),
        pen.sparkle(268, 92, 14),
      ),
    ),
    // The blue box's rim lighting up as a prize reaches it.
    "winner-pulse": art.svg([900, 210], () =>
      pen.join(
        pen.glow(450, 105, 440, "#7dd3fc", 0.5, 100),
        pen.rect(40, 40, 820, 130, { rx: 65, ...pen.stroke("#e0f2fe", 8) }),
      ),
    ),
    // A flare at each end of the box with the round win, kept clear of the amount.
    "winner-flare": art.svg([256, 128], () =>
      pen.join(
        pen.glow(128, 64, 120, "#f87171", 0.6),
        pen.sparkle(96, 52, 26),
        pen.sparkle(176, 88, 14),
        pen.sparkle(60, 92, 10),
      ),
    ),
    // The ring that bursts behind the blue box's amount as a prize reaches it.
    "winner-burst": art.svg([512, 160], () =>
      pen.join(pen.glow(256, 80, 240, "#38bdf8", 0.5), pen.sparkle(120, 60, 22), pen.sparkle(400, 100, 18)),
    ),
    "wild-tall": [tallWild(2), tallWild(3)],
  },
  sequences: {
    win: symbols.map((_, id) => art.sequence(`symbol/${id}`, id === 0 ? "swing" : id === 1 ? "shake" : "pulse")),
    "mystery-open": art.sequence("symbol/3", "vanish", { frames: 14 }),
    // A held pearl swells and flares as the dragon takes its prize.
    "orb-collect": art.sequence(
      "symbol/2",
      (t) => ({
        scaleX: 1 + 0.3 * Math.sin(Math.PI * t),
        scaleY: 1 + 0.3 * Math.sin(Math.PI * t),
        flash: 0.7 * Math.sin(Math.PI * t),
      }),
      { frames: 12, loop: false },
    ),
    "winner-flare": art.sequence("winner-flare", "pulse"),
    "winner-burst": art.sequence(
      "winner-burst",
      (t) => ({ scaleX: 0.7 + 0.5 * t, scaleY: 0.7 + 0.5 * t, flash: 0.6 * (1 - t) }),
      { frames: 10, loop: false },
    ),
    // The winner picture breathes and glints while the round win counts up; its first frame is the still one.
    winner: art.sequence("winner", "pulse", { frames: 24 }),
    "winner-pulse": art.sequence(
      "winner-pulse",
      (t) => ({
        scaleX: 1 + 0.03 * Math.sin(Math.PI * t),
        scaleY: 1 + 0.1 * Math.sin(Math.PI * t),
        flash: 0.5 * (1 - t),
      }),
      { frames: 8, loop: false },
    ),
    "wild-stack": { 2: art.sequence("wild-tall/0", "pulse"), 3: art.sequence("wild-tall/1", "pulse") },
  },
  sounds: {
    ...art.sounds(
      ..."click spin bet max-bet select whoosh open stop spin-loop tension scatter wild reveal coin coins count win win-loop big-win fanfare bonus".split(
        " ",
      ),
    ),
    music: art.music(),
    "free-spins-music": art.music({ variation: 1, lively: true, tempo: 126, timbre: "brass" }),
    // The hold-and-spin's drive: the shrine's drums under a flute, quicker than the base game.
    "feature-music": art.music({ variation: 2, lively: true, groove: "tribal", timbre: "flute" }),
  },
};
