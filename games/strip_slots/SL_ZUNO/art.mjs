import * as art from "#art";
import { side, sky, stars } from "../../../content/draw/scenery.mjs";

const { pen } = art;

/**
 * The river of a lantern festival at dusk: a string of lights sags across the top, sky lanterns rise from the far
 * bank's roofs, a moon bridge arches on the right and a lantern boat rides the water, among paper boats
 * whose candles drift and shine back from the river.
 */
function lanternRiver({ main, second, accent }, random) {
  const water = 1090;
  const ink = pen.tone(main, 0.08);
  const flame = (x, y, size, strength = 1) => [
    pen.glow(x, y, size * 3.2, "#ff9a3c", 0.5 * strength),
    pen.ellipse(x, y, size * 0.62, size, { fill: pen.radial(["#fff3c4", "#ffb347", "#e2531f"], { cy: 0.35 }) }),
  ];
  const skyLantern = (x, y, size) => [
    pen.glow(x, y, size * 2.6, "#ff8a3c", 0.35),
    pen.path(`M${x - size * 0.7} ${y - size}h${size * 1.4}l${size * 0.22} ${size * 1.9}h${-size * 1.84}Z`, {
      fill: pen.linear(["#ffe3a0", "#ff9d3a", "#d9481c"]),
    }),
    pen.ellipse(x, y + size * 0.9, size * 0.34, size * 0.18, { fill: "#fff4c8" }),
  ];
  const roofs = [
    [0, 150, 120],
    [140, 110, 90],
    [240, 170, 140],
    [400, 120, 100],
    [1460, 140, 110],
    [1590, 180, 150],
    [1760, 120, 95],
    [1860, 160, 130],
  ].map(([x, width, height]) => [
    pen.rect(x, water - height, width, height, { fill: pen.tone(main, 0.16) }),
    pen.path(
      `M${x - 24} ${water - height + 4}Q${x + width / 2} ${water - height - 30} ${x + width + 24} ${water - height + 4}L${x + width + 4} ${water - height - 14}H${x - 4}Z`,
      {
        fill: pen.tone(main, 0.1),
      },
    ),
    pen.rect(x + width * 0.3, water - height * 0.6, width * 0.16, height * 0.28, { fill: pen.fade(accent, 0.75) }),
    pen.rect(x + width * 0.6, water - height * 0.6, width * 0.16, height * 0.28, { fill: pen.fade(accent, 0.55) }),
  ]);
  // The moon bridge: a half-round arch whose reflection closes it into a ring.
  const bridge = pen.place(
    { x: 1690, y: water },
    pen.path("M-300 0Q-300-270 0-270Q300-270 300 0H220Q220-190 0-190Q-220-190-220 0Z", { fill: ink }),
    pen.path("M-320-4Q-300-300 0-300Q300-300 320-4", { ...pen.stroke(pen.tone(accent, 0.45), 10) }),
    [-240, -160, -80, 0, 80, 160, 240].map((x) => {
      const top = -Math.sqrt(Math.max(0, 300 ** 2 - x ** 2)) - 4;
      return pen.rect(x - 5, top - 46, 10, 46, { fill: ink });
    }),
    pen.path("M-300 0Q-300 270 0 270Q300 270 300 0H220Q220 190 0 190Q-220 190-220 0Z", {
      fill: ink,
      fillOpacity: 0.4,
    }),
  );
  const boat = pen.place(
    { x: 960, y: 1500, scale: 1.3 },
    pen.path("M-190-10Q-120 50 0 50Q120 50 190-10Q120 10 0 10Q-120 10-190-10Z", { fill: ink }),
    pen.path("M-110 10Q-100-70 0-80Q100-70 110 10Z", { fill: pen.tone(main, 0.14) }),
    pen.rect(128, -150, 6, 160, { fill: ink }),
    flame(140, -150, 16),
  );
  const paperBoat = (x, y, size) => [
    pen.ellipse(x, y + size * 1.4, size * 2.2, size * 0.35, { fill: pen.fade("#ffb347", 0.25) }),
    pen.path(`M${x - size * 1.5} ${y}h${size * 3}l${-size * 0.6} ${size * 0.7}h${-size * 1.8}Z`, {
      fill: pen.linear(["#fbe7c6", "#d9a066"]),
    }),
    flame(x, y - size * 0.5, size * 0.5, 0.8),
  ];
  return [
    sky(pen.tone(main, 0.1), pen.tone(main, 0.3), pen.tone(second, 0.66)),
    stars(random, 40, 700),
    pen.glow(960, water, 900, pen.tone(accent, 0.7), 0.45, 260),
    Array.from({ length: 16 }, () => skyLantern(random(0, side), random(180, 960), random(12, 30))),
    [
      [70, 700, 22],
      [330, 600, 16],
      [1630, 640, 14],
      [1850, 860, 24],
    ].map(([x, y, size]) => skyLantern(x, y, size)),
    roofs,
    bridge,
    pen.rect(0, water, side, side - water, {
      fill: pen.linear([pen.tone(second, 0.3), pen.tone(main, 0.14), pen.tone(main, 0.05)]),
    }),
    Array.from({ length: 40 }, () =>
      pen.ellipse(random(0, side), random(water + 10, 1800), random(40, 160), 2.5, {
        fill: pen.fade(accent, random(0.15, 0.4)),
      }),
    ),
    Array.from({ length: 14 }, () => paperBoat(random(0, side), random(water + 60, 1760), random(14, 24))),
    // A few where the landscape view shows the water beside the reels.
    [
      [90, 1170, 20],
      [360, 1230, 16],
      [1560, 1200, 18],
      [1880, 1150, 14],
    ].map(([x, y, size]) => paperBoat(x, y, size)),
    boat,
    // The string of lights that sags across the top of the scene.
    [
      [0, 500, 960, 680, side, 500],
      [420, 60, 960, 250, 1500, 60],
    ].map(([x1, y1, cx, cy, x2, y2]) => [
      pen.path(`M${x1} ${y1}Q${cx} ${2 * cy - (y1 + y2) / 2} ${x2} ${y2}`, pen.stroke(ink, 4)),
      Array.from({ length: 19 }, (_, index) => {
        const at = (index + 0.5) / 19;
        const x = (1 - at) ** 2 * x1 + 2 * (1 - at) * at * cx + at ** 2 * x2;
        const y = (1 - at) ** 2 * y1 + 2 * (1 - at) * at * (2 * cy - (y1 + y2) / 2) + at ** 2 * y2;
        return [pen.glow(x, y + 14, 34, accent, 0.6), pen.circle(x, y + 14, 8, { fill: "#fff1b8" })];
      }),
    ]),
  ];
}

/** By symbol id, with the emoji that the motion-blurred copy is drawn from. */
const faces = [
  ["tiger-face", { plate: "medal", plateColor: "orange" }],
  ["tropical-fish", { plate: "medal", plateColor: "teal" }],
  ["red-paper-lantern", { plate: "hexagon", plateColor: "red" }],
  ["folding-hand-fan", { plate: "hexagon", plateColor: "purple" }],
  ["bell", { plate: "tile", plateColor: "gold" }],
];
const letters = [
  ["A", "red"],
  ["K", "blue"],
  ["Q", "purple"],
  ["J", "green"],
  ["10", "orange"],
];
const symbols = [
  ...faces.map(([emoji, look]) => art.symbol(emoji, look)),
  ...letters.map(([rank, color]) => art.letter(rank, { color })),
  art.symbol("dragon-face", { plate: "burst", plateColor: "gold", ribbon: "WILD", ribbonColor: "red" }),
  art.symbol("firecracker", { plate: "glow", plateColor: "red", ribbon: "BONUS", ribbonColor: "gold" }),
];
const blurEmoji = [...faces.map(([emoji]) => emoji), ...letters.map(() => null), "dragon-face", "firecracker"];

/** A symbol smeared along the reel, as it looks while the reel turns. */
const blurred = (emoji, index) =>
  art.svg(256, () =>
    pen.withDefinitions(
      emoji
        ? pen.emoji(emoji, 128, 128, 190, { filter: pen.blur("1 14"), opacity: 0.85 })
        : pen.text(letters[index - 5][0], 128, 168, 150, { fill: "#f8fafc", filter: pen.blur("1 14"), opacity: 0.8 }),
    ),
  );

/** The arrow of a nudge button: a lacquered disc with a gold chevron. */
const arrow = (up) =>
  art.svg(128, () =>
    pen.join(
      pen.circle(64, 64, 58, { fill: pen.radial(["#fde68a", "#b91c1c", "#450a0a"], { cx: 0.4, cy: 0.35 }) }),
      pen.circle(64, 64, 58, pen.stroke("#fcd34d", 5)),
      pen.path(up ? "M34 76 L64 44 L94 76" : "M34 52 L64 84 L94 52", {
        ...pen.stroke("#fff7d6", 12),
        strokeLinecap: "round",
      }),
    ),
  );

/** What hides the outer rows of the last two reels in the base game. */
const cover = art.svg(256, () =>
  pen.join(
    pen.rect(0, 0, 256, 256, { fill: pen.radial(["#3b0d0d", "#1c0606"], { cx: 0.5, cy: 0.5 }) }),
    pen.rect(10, 10, 236, 236, { ...pen.stroke("#b45309", 3), rx: 18, opacity: 0.5 }),
    pen.emoji("red-paper-lantern", 128, 128, 120, { opacity: 0.28 }),
  ),
);

export default {
  title: "Lantern Drift",
  description: "A night market on five reels: nudge the first three into line, and free spins open the whole board.",
  category: "Slot",
  type: "SPECIAL",
  hero: "red-paper-lantern",
  cast: ["tiger-face", "dragon-face"],
  palette: { primary: "#7f1d1d", secondary: "#92400e", accent: "#fcd34d" },
  tune: { key: "D", scale: "pentatonic", tempo: 104, timbre: "pluck", groove: "calm" },
  pictures: {
    backdrop: art.backdrop(lanternRiver, {
      scenery: ["red-paper-lantern", "firecracker"],
      places: art.clearOfSlotButtons,
    }),
    title: art.title(),
    frame: art.frame({ style: "jewelled", size: [1330, 820], columns: 5 }),
    "win-box": art.winBox(),
    "reel-cover": cover,
    "nudge-box": art.winBox({ color: "gold" }),
    "nudge-up": arrow(true),
    "nudge-down": arrow(false),
    symbol: symbols,
    "symbol-blur": blurEmoji.map(blurred),
    digits: art.digits({ height: 150 }),
  },
  sequences: {
    // The letters have no rig: their winning cells pulse instead.
    win: symbols.map((_, id) =>
      id >= faces.length && id < faces.length + letters.length
        ? null
        : art.sequence(`symbol/${id}`, id === 10 ? "swing" : id === 11 ? "flash" : "pulse"),
    ),
  },
  sounds: {
    ...art.sounds(
      ..."click spin bet max-bet select whoosh open close stop scatter reveal pop coin coins count win big-win fanfare tick bonus notify".split(
        " ",
      ),
    ),
    music: art.music(),
    "free-spins-music": art.music({ variation: 1, lively: true, tempo: 124, timbre: "bell" }),
  },
};
