import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;
const steel = "#334155";
const seam = "#0b1530";
const rivets = () => [42, 208].map((x) => [42, 204].map((y) => pen.circle(x, y, 5, { fill: "#cbd5e1", opacity: 0.9 })));

// A wall safe, 250 by 240: a riveted iron case with its door's opening at 48 to 202 across and 48 to 198 down.
const safe = (inside, door) =>
  art.svg([250, 240], () =>
    pen.join(
      pen.ellipse(125, 226, 104, 10, { fill: "#000", opacity: 0.4 }),
      pen.rect(28, 28, 194, 190, { fill: pen.lit(steel), stroke: seam, strokeWidth: 5, rx: 16 }),
      rivets(),
      pen.rect(48, 48, 154, 150, { fill: pen.radial(["#1e293b", "#020617"]), rx: 8 }),
      inside,
      door,
    ),
  );

/** Shut: the door flush, its dial a horseshoe magnet, and a lever to turn. */
const safeShut = safe(
  [],
  pen.join(
    pen.rect(48, 48, 154, 150, { fill: pen.lit(pen.lighten(steel, 0.14)), stroke: seam, strokeWidth: 4, rx: 8 }),
    pen.circle(125, 118, 40, { fill: pen.metal("#e2e8f0"), stroke: "#475569", strokeWidth: 3 }),
    pen.emoji("magnet", 125, 118, 46),
    pen.path("M125 170V186M109 178H141", { ...pen.stroke("#e2e8f0", 8), opacity: 0.9 }),
    pen.sparkle(190, 62, 10),
  ),
);

/** The door swung wide to the right, over what lies inside. */
const swungDoor = () =>
  pen.join(
    pen.path("M202 48L240 34V214L202 198Z", { fill: pen.lit(pen.lighten(steel, 0.1)), stroke: seam, strokeWidth: 4 }),
    pen.ellipse(222, 122, 9, 22, { fill: pen.metal("#e2e8f0"), stroke: "#475569", strokeWidth: 2 }),
  );

/** Gold and a gem glowing inside. */
const safeOpen = safe(
  [
    pen.glow(125, 128, 90, "#fde68a", 0.85, 70),
    [150, 170, 188].map((y, row) =>
      [80, 110, 140, 170]
        .slice(row % 2, 4 - (row % 2))
        .map((x) =>
          pen.ellipse(x, y, 16, 7, { fill: pen.radial(["#fff7d6", "#fbbf24", "#b45309"]), stroke: "#92400e" }),
        ),
    ),
    pen.emoji("gem-stone", 125, 100, 52),
    pen.sparkle(76, 74, 11),
  ],
  swungDoor(),
);

/** Only cold iron and a snapped bolt. */
const safeEmpty = safe([pen.emoji("nut-and-bolt", 150, 160, 46), pen.emoji("dashing-away", 92, 98, 36)], swungDoor());

const letters = ["9", "10", "A", "J", "K", "Q"];
const letterColors = ["#93c5fd", "#86efac", "#fca5a5", "#fde68a", "#c4b5fd", "#67e8f9"];
const symbols = [
  ...letters.map((text, index) => art.letter(text, { color: letterColors[index] })),
  art.seven("red", { plate: "tile", plateColor: "blue" }),
  art.symbol("spade-suit", { plate: "shield", plateColor: "silver", ribbon: "ACE", ribbonColor: "red" }),
  art.gem("cyan", { cut: "diamond", plate: "tile", plateColor: "purple" }),
  art.symbol("magnet", { plate: "medal", plateColor: "red" }),
  art.symbol("compass", { plate: "burst", plateColor: "gold", ribbon: "BONUS", ribbonColor: "red" }),
  art.symbol("high-voltage", { plate: "hexagon", plateColor: "blue", ribbon: "WILD" }),
  art.symbol("shooting-star", { plate: "glow", plateColor: "purple", ribbon: "SCATTER", ribbonColor: "blue" }),
];

/** The vault's board: a wall of dark riveted iron in a bolted frame, a lodestar's lines faint across it. */
const pickBoard = art.svg([1600, 720], () => [
  pen.rect(0, 0, 1600, 720, { rx: 34, fill: pen.linear(["#3a4150", "#1c212b"]) }),
  pen.rect(22, 22, 1556, 676, { rx: 24, fill: pen.linear(["#171b24", "#0b0e14"]), stroke: "#6b7385", strokeWidth: 6 }),
  art.times(13, (index) =>
    pen.path(
      `M800 380L${800 + Math.cos(index * 0.48) * 1000} ${380 - Math.sin(index * 0.48) * 1000}`,
      pen.stroke("#ffffff0f", 4),
    ),
  ),
  [40, 1560].map((x) => art.times(9, (index) => pen.circle(x, 60 + index * 75, 9, { fill: pen.metal("#9aa3b5") }))),
  [40, 680].map((y) => art.times(21, (index) => pen.circle(60 + index * 74, y, 9, { fill: pen.metal("#9aa3b5") }))),
]);

// The magnet smaller and higher than the usual first piece, whole inside the window's left edge and clear of the bet box
// below it.
const places = art.sceneryPlaces.map((place, index) =>
  index === 0 ? { ...place, size: 230, spots: [{ x: 185, y: 1075 }, place.spots[1]] } : place,
);

// Where the lodestar shines: high in the middle above the title where a window narrower than 16:9 leaves the sky above
// it; in a wider window, whose title fills the top of the middle, high over the right side, and in the upright view
// beside the title, each spot outside the other view.
const lodestars = {
  bare: [[960, 470, 260]],
  full: [
    [1730, 770, 220],
    [1400, 330, 220],
  ],
};

/** A night over iron hills: the lodestar high over the title, a magnet's field lines arching over the ridges. */
function ironHills({ main, second, accent, trim, bare }, random) {
  const { circle, fade, glow, linear, path, polygon, rect, stroke, tone } = pen;
  const ridge = (y, swing, fill, seed) =>
    polygon(
      [
        ...art.times(25, (index) => [index * 80, y - swing * Math.abs(Math.sin(index * 0.7 + seed)) - random(0, 30)]),
        [1920, 1920],
        [0, 1920],
      ],
      { fill },
    );
  const field = (index) => {
    const spread = 180 + index * 110;
    return path(
      `M${960 - spread} 1250C${960 - spread} ${1000 - index * 120} ${960 + spread} ${1000 - index * 120} ${960 + spread} 1250`,
      {
        ...stroke(fade(index % 2 ? trim : second, 0.16), 4),
        strokeDasharray: "18 14",
      },
    );
  };
  return [
    rect(0, 0, 1920, 1920, { fill: linear([tone(main, 0.04), [0.55, tone(main, 0.22)], tone(second, 0.2)]) }),
    art.times(110, () =>
      circle(random(0, 1920), random(0, 1150), random(1, 2.6), { fill: fade("#fff", random(0.3, 0.9)) }),
    ),
    art.times(9, field),
    lodestars[bare ? "bare" : "full"].map(([x, y, reach]) => [
      glow(x, y, reach, accent, 0.55),
      pen.sparkle(x, y, 46, "#fff8dc"),
    ]),
    ridge(1280, 150, linear([tone(main, 0.2), tone(main, 0.08)]), 0),
    ridge(1360, 110, linear([tone("#475569", 0.3), tone(main, 0.06)]), 2),
    art.times(22, () => {
      const [x, y] = [random(0, 1920), random(1400, 1800)];
      return path(
        `M${x} ${y}l${random(20, 60)} ${random(-20, 20)}l${random(20, 50)} ${random(-30, 10)}`,
        stroke(fade(second, 0.55), 5),
      );
    }),
  ];
}

export default {
  title: "Lodestar Sevens",
  description: "Magnets, sevens and diamonds under a night of iron hills. Three compasses open the vault.",
  category: "Slot",
  hero: "magnet",
  cast: ["nut-and-bolt", "shooting-star"],
  palette: { primary: "#1e3a8a", secondary: "#dc2626", accent: "#fde68a", trim: "#e2e8f0" },
  tune: { key: "D", scale: "mixolydian", tempo: 118, timbre: "synth", groove: "dance" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      frame: [1138, 650],
      "symbol/0": 213,
      "symbol/1": 213,
      "symbol/10": 213,
      "symbol/11": 213,
      "symbol/12": 213,
      "symbol/2": 213,
      "symbol/3": 213,
      "symbol/4": 213,
      "symbol/5": 213,
      "symbol/6": 213,
      "symbol/7": 213,
      "symbol/8": 213,
      "symbol/9": 213,
    },
  },
  pictures: {
    "pick-board": pickBoard,
    backdrop: art.backdrop(ironHills, { scenery: ["magnet", "compass", "high-voltage"], places, dim: 0.2 }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(ironHills, { dim: 0.2, bare: true }),
    title: art.title({ rim: "red" }),
    frame: reelFrame({ cell: [244, 222], style: "metal" }),
    "win-box": art.winBox({ color: "red" }),
    symbol: symbols,
    tier: tierPictures(),
    chest: safeShut,
    "chest-open": safeOpen,
    "chest-empty": safeEmpty,
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id < 6 ? "pulse" : id < 10 ? "swing" : "heartbeat", { frames: 16 }),
    ),
    "chest-open": art.sequence("chest-open", "land", { frames: 12 }),
    "chest-empty": art.sequence("chest-empty", "land", { frames: 12 }),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("fanfare", "lose", "tension", "stop"),
    "bonus-music": art.music({ bars: 4, variation: 2, lively: true }),
  },
};
