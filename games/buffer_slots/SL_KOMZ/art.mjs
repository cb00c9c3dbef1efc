import * as art from "#art";
import { beam, bothSides, hills, wash } from "../../../content/draw/scenery.mjs";

const { pen } = art;

const levelColors = ["#38bdf8", "#a855f7", "#f97316"];

/** A cell's frame: a glowing rounded border in the level's colour, 262x245. */
const cellFrame = (color) =>
  art.svg([262, 245], () =>
    pen.join(
      pen.rect(10, 10, 242, 225, { ...pen.stroke(color, 22), rx: 34, opacity: 0.35 }),
      pen.rect(14, 14, 234, 217, { ...pen.stroke(pen.metal(color), 9), rx: 30 }),
      pen.rect(22, 22, 218, 201, { ...pen.stroke("#ffffff", 2), rx: 24, opacity: 0.6 }),
      pen.sparkle(30, 30, 14),
      pen.sparkle(232, 215, 12),
    ),
  );

/** An orb of a level's colour, with the moon inside. */
const orb = (color) =>
  art.svg(256, () =>
    pen.join(
      pen.glow(128, 128, 124, color, 0.8),
      pen.circle(128, 128, 96, { fill: pen.radial(["#ffffff", color, "#0b1030"], { cx: 0.38, cy: 0.32 }) }),
      pen.emoji("crescent-moon", 128, 132, 96),
      pen.circle(128, 128, 96, pen.stroke("#ffffff", 4)),
      pen.sparkle(92, 84, 16),
    ),
  );

/** The veil that sweeps over the screen between the base game and the free games. */
const veil = art.svg(1024, () =>
  pen.join(
    pen.circle(512, 512, 510, { fill: pen.radial(["#e9ddff", "#5b21b6", "#1e0b4b", "#0b0720"]) }),
    pen.emoji("crescent-moon", 512, 512, 190),
    pen.sparkle(380, 390, 30),
    pen.sparkle(650, 640, 24),
    pen.sparkle(620, 360, 16),
  ),
);

const symbols = [
  art.symbol("woman-fairy", { plate: "medal", plateColor: "pink" }),
  art.symbol("unicorn", { plate: "medal", plateColor: "purple" }),
  art.symbol("chipmunk", { plate: "hexagon", plateColor: "orange" }),
  art.symbol("mushroom", { plate: "tile", plateColor: "red" }),
  art.symbol("lotus", { plate: "tile", plateColor: "teal" }),
  ...Object.entries({ A: "red", K: "blue", Q: "purple", J: "green" }).map(([rank, color]) =>
    art.letter(rank, { color }),
  ),
  art.letter("10", { color: "orange" }),
  art.letter("9", { color: "cyan" }),
  art.symbol("owl", { plate: "burst", plateColor: "gold", ribbon: "WILD", ribbonColor: "purple" }),
  art.symbol("crystal-ball", { plate: "glow", plateColor: "blue", ribbon: "FREE", ribbonColor: "blue" }),
];

const side = 1920;

/** A dandelion clock gone to seed, glowing: the free games' piece on the ground at the left. */
const dandelion = (size) => {
  const head = size * 0.22;
  return pen.place(
    { y: -size * 0.12 },
    pen.path(`M0 0Q${size * 0.06} ${size * 0.3} ${-size * 0.02} ${size * 0.6}`, pen.stroke("#8fdc9a", size * 0.035)),
    pen.glow(0, 0, head * 2.2, "#e9e4ff", 0.5),
    art.times(36, (index) => {
      const [x, y] = pen.polar(head, index * 10);
      return [
        pen.path(`M0 0L${x} ${y}`, pen.stroke(pen.fade("#ffffff", 0.7), size * 0.008)),
        pen.circle(x, y, size * 0.022, { fill: "#ffffff" }),
      ];
    }),
    pen.circle(0, 0, size * 0.05, { fill: "#d8c8a0" }),
  );
};

/** Three seeds blown loose, drifting: the free games' piece at the right. */
const seeds = (size) =>
  art.times(3, (index) =>
    pen.place(
      { x: (index - 1) * size * 0.3, y: ((index % 2) - 0.5) * size * 0.3, rotate: (index - 1) * 25, scale: size / 200 },
      pen.glow(0, -10, 40, "#e9e4ff", 0.45),
      pen.path("M0 0V46", pen.stroke("#f4f0ff", 2.5)),
      art.times(9, (ray) => pen.path(`M0 -4L${pen.polar(30, (ray - 4) * 18)}`, pen.stroke("#ffffff", 1.6))),
    ),
  );

/**
 * The free games' glade at midnight: a violet sky with shafts of moonlight between the round crowns of the far trees, a
 * fairy ring of glowing toadstools in the clearing, will-o'-the-wisps drifting over the grass, and willow strands
 * hanging in at both edges.
 */
function fairyRing({ main, second, accent }, random) {
  const ground = 1080;
  const crowns = (y, level) =>
    art.times(15, (index) => {
      const x = index * 140 + random(-40, 40);
      const radius = random(90, 150);
      return [
        pen.circle(x, y - radius * 0.6, radius, { fill: pen.tone(main, level) }),
        pen.rect(x - 12, y - radius * 0.2, 24, radius, { fill: pen.tone(main, level) }),
      ];
    });
  const toadstool = (x, y, scale) =>
    pen.place(
      { x, y, scale },
      pen.glow(0, -20, 70, pen.tone(second, 0.75), 0.6),
      pen.path("M-9 0Q-12-24-7-34H7Q12-24 9 0Z", { fill: "#f3e9ff" }),
      pen.path("M-34-30Q-32-62 0-64Q32-62 34-30Q0-22-34-30Z", {
        fill: pen.linear([pen.tone(accent, 0.75), pen.tone(second, 0.5)]),
      }),
      [-16, 4, 18].map((dx, index) => pen.circle(dx, -46 + index * 4, 4, { fill: "#fff8d6" })),
    );
  const willow = (x) =>
    art.times(9, (index) => {
      const length = random(500, 1000);
      const sx = x + index * 26;
      return pen.path(`M${sx} -20Q${sx + random(-40, 40)} ${length * 0.5} ${sx + random(-20, 20)} ${length}`, {
        ...pen.stroke(pen.tone(second, 0.2 + (index % 3) * 0.05), 14),
        strokeLinecap: "round",
      });
    });
  return [
    wash(
      pen.linear([
        [0, pen.tone(main, 0.06)],
        [0.32, pen.tone(main, 0.18)],
        [0.6, pen.tone(second, 0.36)],
        [0.66, pen.tone(second, 0.42)],
      ]),
    ),
    art.times(140, () =>
      pen.circle(random(0, side), random(0, 1100), random(1, 2.4), { fill: pen.fade("#fff", random(0.3, 0.85)) }),
    ),
    art.times(4, (index) => beam(420 + index * 360, -120, 12 - index * 8, 110, 1500, "#e9e4ff", 0.18)),
    crowns(1020, 0.16),
    crowns(1080, 0.1),
    hills(random, ground, 28, pen.tone(main, 0.2), pen.tone(main, 0.07)),
    // The ring's back half, then the front half, so that it reads as lying on the grass round the clearing's middle.
    art.times(18, (index) => {
      const [x, y] = pen.polar(1, index * 20);
      return toadstool(960 + x * 600, 1120 + y * 40, 0.9 + 0.3 * Math.max(0, y));
    }),
    art.times(30, () => {
      const [x, y] = [random(0, side), random(900, 1700)];
      return [pen.glow(x, y, random(24, 44), pen.tone(accent, 0.8), 0.55), pen.circle(x, y, 4, { fill: "#fffbe6" })];
    }),
    bothSides(willow(-30)),
  ];
}

/** The sky of the free games. */
const night = { color: "#312e81", second: "#7c3aed" };

/** Where the ground pieces of both skies stand: in landscape clear of the spin button, upright beside the win. */
export const sceneryPlaces = art.besideSlotWinReadout(art.clearOfSlotButtons);

export default {
  title: "Moonlit Glade",
  description: "243 ways in a fairy glade: free games whose frames grow from blue to orange and open into prizes.",
  category: "Slot",
  type: "SPECIAL",
  hero: "unicorn",
  cast: ["woman-fairy", "owl"],
  palette: { primary: "#4c1d95", secondary: "#0f766e", accent: "#fcd34d" },
  tune: { key: "E", scale: "lydian", tempo: 98, timbre: "bell", groove: "calm" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "symbol/10": 200,
      "symbol/3": 210,
      "symbol/5": 206,
      "symbol/6": 200,
      "symbol/8": 206,
      title: [624, 115],
    },
  },
  pictures: {
    backdrop: art.backdrop("forest", {
      scenery: ["mushroom", "owl"],
      places: sceneryPlaces,
    }),
    "bare-backdrop": art.backdrop("forest"),
    "free-backdrop": art.backdrop(fairyRing, {
      scenery: [dandelion, seeds],
      places: sceneryPlaces,
      ...night,
    }),
    "bare-free-backdrop": art.backdrop(fairyRing, { ...night, bare: true }),
    title: art.title(),
    frame: art.frame({ style: "jewelled", size: [1382, 799], columns: 5 }),
    symbol: symbols,
    "cell-frame": levelColors.map(cellFrame),
    orb: levelColors.map(orb),
    veil,
    digits: art.digits({ height: 160 }),
    "big-win": art.title({ text: "BIG WIN" }),
  },
  sequences: {
    win: symbols.map((_, id) => art.sequence(`symbol/${id}`, id === 11 ? "swing" : id === 12 ? "flash" : "pulse")),
    "frame-effect": art.sequence("fx/ring", "burst", { frames: 12 }),
    "orb-open": levelColors.map((_, level) => art.sequence(`orb/${level}`, "burst", { frames: 18 })),
    transition: art.sequence(
      "veil",
      (t) => ({ scale: 1.45 * Math.min(1, t / 0.35, (1 - t) / 0.35), tint: t > 0.82 ? "#ffffffaa" : "#ffffff" }),
      { frames: 30, loop: false },
    ),
  },
  rigs: {
    "big-win": art.actor("big-win", {
      size: [700, 196],
      animations: { appear: ["appear", 1], loop: ["pulse", 0.8], out: ["vanish", 0.4] },
    }),
  },
  sounds: {
    ...art.sounds(
      ..."click spin bet max-bet select whoosh open stop spin-loop tension scatter reveal pop coin coins count win win-loop big-win fanfare".split(
        " ",
      ),
    ),
    music: art.music(),
    "free-spins-music": art.music({ variation: 1, lively: true, tempo: 120, timbre: "flute" }),
  },
};
