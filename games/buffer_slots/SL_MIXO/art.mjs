import * as art from "#art";
import { Asset } from "../../../content/asset.mjs";
import { wash } from "../../../content/draw/scenery.mjs";

const { pen } = art;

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

/**
 * A picture on a clear margin: drawn at its own pixels as a `figure` of [width, height] units in a box of `box` units,
 * centred, or with its foot `foot` units above the box's. The larger symbols stand in cells wider than a reel; their
 * figures keep to about a reel's width.
 */
const onMargin = (picture, figure, box, foot) =>
  new Asset("picture", (theme) => {
    const made = picture.make(theme);
    const pixels = [0, 1].map((axis) => made.size[axis] / figure[axis]);
    const size = [0, 1].map((axis) => Math.ceil(box[axis] * pixels[axis]));
    const x = (size[0] - made.size[0]) / 2;
    const y = foot === undefined ? (size[1] - made.size[1]) / 2 : size[1] - made.size[1] - foot * pixels[1];
    return { ...made, svg: `<g transform="translate(${x} ${y})">${made.svg}</g>`, size };
  });
const square = (picture, figure, cell) => onMargin(picture, [figure, figure], [cell, cell]);

// Each figure about 172 units across in its cell: 200 for the dragon, 262.5 for the bell, the ninja and the drum, 250
// for the gate, 210 for the princess and 300 for the pearl.
const symbols = [
  square(art.symbol("dragon", { plate: "burst", plateColor: "red", ribbon: "WILD", ribbonColor: "gold" }), 172, 200),
  square(art.symbol("bell", { plate: "glow", plateColor: "gold", ribbon: "BONUS", ribbonColor: "red" }), 172, 262.5),
  square(pearl, 176, 300),
  square(
    art.symbol("door", { plate: "shield", plateColor: "purple", ribbon: "MYSTERY", ribbonColor: "purple" }),
    172,
    250,
  ),
  square(art.symbol("ninja", { plate: "medal", plateColor: "teal" }), 172, 262.5),
  square(art.symbol("princess", { plate: "medal", plateColor: "pink" }), 172, 210),
  art.symbol("scroll", { plate: "tile", plateColor: "orange" }),
  square(art.symbol("drum", { plate: "tile", plateColor: "red" }), 172, 262.5),
  ...Object.entries({ A: "red", K: "blue", Q: "purple", J: "green" }).map(([rank, color]) =>
    art.letter(rank, { color }),
  ),
  art.letter("10", { color: "orange" }),
];

const side = 1920;

/** A clump of bamboo rising from the ground at `x`, its stalks jointed and its leaves in sprays. */
const bamboo = (x, random, color) =>
  art.times(5, (index) => {
    const at = x + index * 46 + random(-14, 14);
    const lean = random(-40, 40);
    return [
      pen.path(`M${at} 1340Q${at + lean / 2} 700 ${at + lean} 0`, { ...pen.stroke(color, random(18, 26)) }),
      art.times(8, (joint) => {
        const t = (joint + 1) / 9;
        const y = 1340 - t * 1340;
        const jx = at + lean * t * t;
        return [
          pen.path(`M${jx - 14} ${y}h28`, pen.stroke(pen.shade(color, -0.12), 5)),
          joint % 2 === index % 2 &&
            [-50, -20, 20].map((turn) =>
              pen.place(
                { x: jx, y, rotate: turn + (index % 2 ? 180 : 0) },
                pen.path("M0 0Q40-14 110-4Q40 8 0 0Z", { fill: pen.shade(color, 0.06) }),
              ),
            ),
        ];
      }),
    ];
  });

/**
 * The dragon's gate at night: a garden wall of white plaster under dark tiles, cut by a great round moon gate whose
 * rim is a gold dragon's scaled coil, the lit garden beyond it; lattice windows in the wall, bamboo crowding in at both
 * sides, and a paved court in front where the shrine and the castle stand. Bare, for a window narrower than 16:9, the
 * lattice windows, which stand at the sides, are left out.
 */
function moonGate({ main, second, accent, bare }, random) {
  const plaster = pen.mix("#ece6d6", pen.tone(main, 0.3), 0.35);
  const [gateX, gateY, radius] = [960, 960, 340];
  const lattice = (x, y) => [
    pen.rect(x - 92, y - 92, 184, 184, { rx: 10, fill: pen.tone(main, 0.14) }),
    pen.path(
      art
        .times(7, (index) => `M${x - 92 + index * 26 + 14} ${y - 92}v184M${x - 92} ${y - 92 + index * 26 + 14}h184`)
        .join(""),
      pen.stroke(pen.tone(main, 0.3), 8),
    ),
    pen.rect(x - 92, y - 92, 184, 184, { rx: 10, ...pen.stroke(pen.tone(main, 0.22), 14) }),
  ];
  return [
    wash(pen.linear([pen.tone(main, 0.06), pen.tone(main, 0.16), pen.tone(main, 0.26)])),
    art.times(60, () =>
      pen.circle(random(0, side), random(0, 560), random(1, 2.4), { fill: pen.fade("#fff", random(0.3, 0.8)) }),
    ),
    // The wall and its coping of dark tiles.
    pen.rect(0, 620, side, 720, { fill: pen.linear([plaster, pen.shade(plaster, -0.18)]) }),
    pen.rect(0, 576, side, 50, { fill: pen.tone(main, 0.1) }),
    art.times(49, (index) => pen.circle(index * 40, 626, 14, { fill: pen.tone(main, 0.16) })),
    pen.path(`M-20 580Q960 540 ${side + 20} 580`, pen.stroke(pen.tone(main, 0.08), 16)),
    // The garden beyond the moon gate, and the dragon's coil around it.
    pen.circle(gateX, gateY, radius, {
      fill: pen.radial([pen.mix(pen.tone(main, 0.5), accent, 0.3), pen.tone(main, 0.22), pen.tone(main, 0.1)]),
    }),
    pen.glow(gateX, gateY + 120, radius * 0.8, accent, 0.35),
    pen.circle(gateX, gateY, radius + 22, pen.stroke(pen.metal(accent), 40)),
    pen.circle(gateX, gateY, radius + 22, { ...pen.stroke(pen.shade(accent, -0.3), 18), strokeDasharray: "4 22" }),
    pen.circle(gateX, gateY, radius + 46, pen.stroke(pen.tone(second, 0.35), 8)),
    !bare && [lattice(250, 880), lattice(1670, 880)],
    // The paved court.
    pen.rect(0, 1330, side, side - 1330, { fill: pen.linear([pen.tone(main, 0.24), pen.tone(main, 0.08)]) }),
    pen.rect(0, 1322, side, 18, { fill: pen.tone(main, 0.34) }),
    art.times(5, (row) =>
      pen.path(`M0 ${1400 + row * (70 + row * 20)}H${side}`, pen.stroke(pen.fade("#000", 0.25), 3)),
    ),
    bamboo(-60, random, pen.mix(pen.tone(main, 0.34), "#6a8a2a", 0.4)),
    pen.place({ x: side, scale: "-1 1" }, bamboo(-60, random, pen.mix(pen.tone(main, 0.34), "#6a8a2a", 0.4))),
  ];
}

/** The lobby's figure: the jade moon gate under its curved roof, with the dragon's pearl glowing in the opening. */
const jadeGate = (size) =>
  pen.place(
    { scale: size / 200 },
    pen.path("M-100-62Q-60-60-44-90H44Q60-60 100-62Q88-42 60-46H-60Q-88-42-100-62Z", {
      fill: pen.linear(["#0f9f6e", "#065f46"]),
      stroke: "#fcd34d",
      strokeWidth: 3,
    }),
    pen.path(
      art.times(9, (index) => `M${-64 + index * 16} -86L${-78 + index * 19.5} -50`).join(""),
      pen.stroke(pen.fade("#022c22", 0.45), 3),
    ),
    pen.circle(0, -94, 7, { fill: pen.metal("#fcd34d") }),
    pen.rect(-74, -50, 148, 130, { fill: pen.linear(["#6ee7b7", "#10b981", "#047857"]) }),
    [-82, 66].map((x) => pen.rect(x, -52, 16, 134, { rx: 3, fill: pen.linear(["#ef4444", "#991b1b"]) })),
    pen.circle(0, 16, 48, { fill: pen.radial(["#fde68a", "#4d7c0f", "#14532d"], { cy: 0.65 }) }),
    pen.circle(0, 16, 48, pen.stroke(pen.metal("#fcd34d"), 9)),
    pen.glow(0, 30, 30, "#fff7d6", 0.8),
    pen.circle(0, 30, 14, { fill: pen.radial(["#ffffff", "#e9e4ff", "#b4a6e6"], { cx: 0.35, cy: 0.3 }) }),
    pen.rect(-94, 76, 188, 12, { rx: 3, fill: pen.metal("#fcd34d") }),
  );

/** Where the shrine and the castle stand: clear of the spin button, in the one view that the game has. */
export const sceneryPlaces = art.inLandscapeAlone(art.clearOfSlotButtons);

export default {
  title: "Jade Dragon Gate",
  description: "50 lines at the dragon's gate: mystery gates, pearls with prizes and free spins that grow.",
  category: "Slot",
  type: "HOT",
  hero: jadeGate,
  cast: ["ninja", "scroll"],
  palette: { primary: "#047857", secondary: "#b91c1c", accent: "#fcd34d" },
  tune: { key: "D", scale: "pentatonic", tempo: 110, timbre: "pluck", groove: "tribal" },
  // A tall window fits or turns the landscape design; no backdrop is seen upright.
  portraitLayout: false,
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "big-win": [147, 27],
      "symbol/10": 249,
      "symbol/11": 249,
      "symbol/12": 249,
      "symbol/6": 249,
      "symbol/7": 234,
      "symbol/8": 249,
      "symbol/9": 218,
      title: [624, 115],
      winner: 267,
      "winner-flare": [206, 103],
      "winner-pulse": [810, 189],
    },
  },
  pictures: {
    backdrop: art.backdrop(moonGate, {
      scenery: ["shinto-shrine", "japanese-castle"],
      places: sceneryPlaces,
    }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(moonGate, { bare: true }),
    // The hold-and-spin's: the same gate, in the lanterns' red.
    "hold-backdrop": art.backdrop(moonGate, {
      scenery: ["shinto-shrine", "japanese-castle"],
      places: sceneryPlaces,
      color: "secondary",
      second: "primary",
      dim: 0.35,
    }),
    "bare-hold-backdrop": art.backdrop(moonGate, { bare: true, color: "secondary", second: "primary", dim: 0.35 }),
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
    // A stack is the dragon's width and its height times the cells, its foot at the lowest cell's: the figure keeps to
    // the reel's rows, 175 units apart.
    "wild-tall": [2, 3].map((cells) =>
      onMargin(tallWild(cells), [172, 172 + 175 * (cells - 1)], [200, 200 * cells], 14),
    ),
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
      ..."click spin bet max-bet select whoosh open stop spin-loop scatter wild reveal coin coins count win win-loop big-win fanfare bonus".split(
        " ",
      ),
    ),
    music: art.music(),
    // The free games' and the hold-and-spin's drive: the shrine's drums under a flute, quicker than the base game.
    "feature-music": art.music({ variation: 2, lively: true, groove: "tribal", timbre: "flute" }),
  },
};
