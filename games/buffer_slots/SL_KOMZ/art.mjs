import * as art from "#art";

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
  pictures: {
    backdrop: art.backdrop("forest", {
      scenery: ["mushroom", "owl"],
      places: sceneryPlaces,
    }),
    "bare-backdrop": art.backdrop("forest"),
    "free-backdrop": art.backdrop("space", {
      scenery: ["crescent-moon", "sparkles"],
      places: sceneryPlaces,
      ...night,
    }),
    "bare-free-backdrop": art.backdrop("space", { ...night, bare: true }),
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
