import * as art from "#art";
import { side, sky } from "../../../content/draw/scenery.mjs";

const { pen } = art;

/**
 * An airfield on a clear afternoon: a runway runs to the horizon between hangars and a control tower, a windsock
 * stands in the breeze, and show planes draw smoke trails across a sky of drifting clouds.
 */
function airfield({ main, second, accent }, random) {
  const horizon = 1060;
  const steel = pen.tone(main, 0.2);
  const deepSteel = pen.tone(main, 0.12);
  const trail = (x1, y1, cx, cy, x2, y2, color) => [
    pen.path(`M${x1} ${y1}Q${cx} ${cy} ${x2} ${y2}`, {
      ...pen.stroke(pen.fade("#ffffff", 0.35), 34),
      strokeLinecap: "round",
    }),
    pen.path(`M${x1} ${y1}Q${cx} ${cy} ${x2} ${y2}`, {
      ...pen.stroke(pen.fade(color, 0.55), 12),
      strokeLinecap: "round",
    }),
  ];
  const cloud = (x, y, scale, strength) =>
    pen.place(
      { x, y, scale },
      pen.path("M-150 40a42 42 0 0 1 8-83a62 62 0 0 1 104-34a74 74 0 0 1 130 32a43 43 0 0 1 52 85Z", {
        fill: pen.linear([pen.fade("#ffffff", strength), pen.fade("#ffffff", strength * 0.35)]),
      }),
    );
  // A hangar: a barrel roof over a wide door, with a number on its gable.
  const hangar = (x, width, height, number) => [
    pen.rect(x, horizon - height, width, height, { fill: steel }),
    pen.path(
      `M${x - 10} ${horizon - height}Q${x + width / 2} ${horizon - height * 1.75} ${x + width + 10} ${horizon - height}Z`,
      { fill: pen.linear([pen.tone(main, 0.32), steel]) },
    ),
    pen.rect(x + width * 0.14, horizon - height * 0.78, width * 0.72, height * 0.78, { fill: deepSteel }),
    Array.from({ length: 5 }, (_, index) =>
      pen.rect(x + width * (0.14 + index * 0.144), horizon - height * 0.78, 3, height * 0.78, {
        fill: pen.fade("#ffffff", 0.12),
      }),
    ),
    pen.text(number, x + width / 2, horizon - height * 1.18, height * 0.34, { fill: pen.fade(accent, 0.85) }),
  ];
  const tower = pen.place(
    { x: 1540, y: horizon },
    pen.rect(-26, -330, 52, 330, { fill: steel }),
    pen.path("M-96-330H96L76-420H-76Z", { fill: deepSteel }),
    pen.path("M-84-346H84L68-408H-68Z", { fill: pen.linear([pen.tone(second, 0.8), pen.tone(second, 0.55)]) }),
    pen.rect(-104, -340, 208, 14, { fill: pen.tone(main, 0.28) }),
    pen.rect(-4, -480, 8, 60, { fill: deepSteel }),
    pen.glow(0, -484, 26, "#ff5a4d", 0.9),
    pen.circle(0, -484, 7, { fill: "#ffd2cc" }),
  );
  const windsock = pen.place(
    { x: 420, y: horizon },
    pen.rect(-4, -190, 8, 190, { fill: pen.tone(main, 0.85) }),
    pen.path("M4-186L120-176L116-150L4-140Z", { fill: "#f97316" }),
    pen.path("M44-182L64-180L64-146L44-144Z M84-178L104-177L104-149L84-148Z", { fill: "#fff7ed" }),
  );
  // The runway in perspective: its edges meet towards the horizon, with a dashed centre line.
  const runway = [
    pen.polygon(
      [
        [880, horizon],
        [1040, horizon],
        [1560, side],
        [360, side],
      ],
      { fill: pen.linear([pen.tone(main, 0.2), pen.tone(main, 0.12)]) },
    ),
    Array.from({ length: 9 }, (_, index) => {
      const at = (index + 0.5) / 9;
      const y = horizon + (side - horizon) * at ** 1.6;
      const half = 4 + 14 * at;
      const length = 14 + 70 * at;
      return pen.rect(960 - half, y, half * 2, length, { fill: pen.fade("#f8fafc", 0.8) });
    }),
    Array.from({ length: 10 }, (_, index) => {
      const at = (index + 0.5) / 10;
      const y = horizon + (side - horizon) * at ** 1.6;
      const spread = 80 + 520 * ((y - horizon) / (side - horizon));
      return [960 - spread, 960 + spread].map((x) => [
        pen.glow(x, y, 18 + 20 * at, accent, 0.7),
        pen.circle(x, y, 3 + 4 * at, { fill: "#fff7cc" }),
      ]);
    }),
  ];
  const plane = (x, y, size, rotate) => pen.emoji("small-airplane", x, y, size, { rotate });
  return [
    sky(pen.tone(second, 0.34), pen.tone(second, 0.56), pen.tone(second, 0.8)),
    pen.glow(1500, 260, 520, "#fff3c4", 0.5),
    pen.circle(1500, 260, 70, { fill: pen.fade("#fffbe6", 0.9) }),
    Array.from({ length: 9 }, (_, index) =>
      cloud(((index * 700) % side) + random(-60, 60), 140 + index * 90, random(0.7, 1.5), random(0.45, 0.8)),
    ),
    // High enough to pass over the title when the view stands upright.
    trail(-40, 300, 500, 20, 1020, 120, "#ef4444"),
    trail(-40, 370, 560, 90, 1040, 190, "#3b82f6"),
    plane(1050, 112, 88, -8),
    plane(1070, 184, 74, -6),
    pen.rect(0, horizon - 40, side, 40, { fill: pen.fade(pen.tone(main, 0.4), 0.5) }),
    hangar(60, 300, 170, "7"),
    hangar(1700, 260, 150, "3"),
    tower,
    windsock,
    pen.rect(0, horizon, side, side - horizon, {
      fill: pen.linear([pen.tone("#3f7d3a", 0.36), pen.tone("#2f5d2c", 0.22), pen.tone(main, 0.1)]),
    }),
    runway,
    // Taxiway lights where the landscape view shows the field beside the reels.
    Array.from({ length: 16 }, (_, index) => {
      const x = index < 8 ? 40 + index * 50 : 1500 + (index - 8) * 50;
      const y = 1180 + (index % 8) * 6;
      return [pen.glow(x, y, 16, "#60a5fa", 0.8), pen.circle(x, y, 4, { fill: "#dbeafe" })];
    }),
  ];
}

/** By symbol id, as the reels draw them. */
const symbols = [
  art.gem("cyan", { cut: "diamond", plate: "burst", plateColor: "red" }),
  art.gem("cyan", { cut: "diamond" }),
  art.symbol("pilot", { plate: "medal", plateColor: "blue" }),
  art.seven("red", { count: 3 }),
  art.symbol("parachute", { plate: "glow", plateColor: "gold", ribbon: "BONUS", ribbonColor: "red" }),
  art.seven("blue", { count: 2 }),
  art.seven("purple"),
  art.symbol("small-airplane", { plate: "shield", plateColor: "green" }),
  fiveBar(),
  art.bar(3, { color: "red" }),
  art.bar(1, { color: "blue" }),
];

/** Five slim bars stacked, the middle one gold: the best of the bars. */
function fiveBar() {
  return art.svg(256, (theme) =>
    pen.group(
      { filter: pen.shadow(4, 5) },
      Array.from({ length: 5 }, (_, index) => {
        const y = 128 + (index - 2) * 44;
        const color = index === 2 ? theme.color("gold") : theme.color("orange");
        return [
          pen.rect(24, y - 21, 208, 42, { rx: 9, fill: pen.metal(theme.palette.trim) }),
          pen.rect(28, y - 17, 200, 34, { rx: 6, fill: pen.lit(pen.shade(color, -0.12)) }),
          pen.lettering("BAR", 128, y, 38, { color: "#fff8e7", outline: pen.tone(color, 0.12) }),
        ];
      }),
    ),
  );
}

/** A symbol smeared along the reel, as it looks while the reel turns. */
const blurred = (sharp) =>
  art.svg(256, (theme) => pen.group({ filter: pen.blur("1 14"), opacity: 0.85 }, sharp.make(theme).svg));

/** The arrow of a nudge button: an enamelled blue disc with a white chevron in a yellow rim. */
const arrow = (up) =>
  art.svg(128, () =>
    pen.join(
      pen.circle(64, 64, 58, { fill: pen.radial(["#bfdbfe", "#1d4ed8", "#0b1f4d"], { cx: 0.4, cy: 0.35 }) }),
      pen.circle(64, 64, 58, pen.stroke("#facc15", 5)),
      pen.path(up ? "M34 76 L64 44 L94 76" : "M34 52 L64 84 L94 52", {
        ...pen.stroke("#fffbea", 12),
        strokeLinecap: "round",
      }),
    ),
  );

/** What hides the outer rows of the last two reels in the base game. */
const cover = art.svg(256, () =>
  pen.join(
    pen.rect(0, 0, 256, 256, { fill: pen.radial(["#1e3a5f", "#0b1628"], { cx: 0.5, cy: 0.5 }) }),
    pen.rect(10, 10, 236, 236, { ...pen.stroke("#94a3b8", 3), rx: 18, opacity: 0.5 }),
    Array.from({ length: 4 }, (_, index) =>
      pen.circle(index % 2 ? 230 : 26, index < 2 ? 26 : 230, 5, { fill: "#94a3b8", opacity: 0.6 }),
    ),
    pen.emoji("small-airplane", 128, 128, 120, { opacity: 0.22 }),
  ),
);

/** Where the aeroplane and the parachute stand: in landscape clear of the spin button, upright beside the win. */
export const sceneryPlaces = art.besideSlotWinReadout(art.clearOfSlotButtons);

export default {
  title: "Diamond Shot",
  description:
    "Diamonds, sevens and bars over an airfield on five reels: nudge the first three into line, and free spins open the whole board.",
  category: "Slot",
  type: "SPECIAL",
  hero: "parachute",
  cast: ["pilot", "small-airplane"],
  palette: { primary: "#1e3a8a", secondary: "#0284c7", accent: "#facc15" },
  tune: { key: "A", scale: "mixolydian", tempo: 126, timbre: "brass", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "reel-cover": 236,
      "symbol-blur/0": 210,
      "symbol-blur/1": 210,
      "symbol-blur/10": 210,
      "symbol-blur/2": 210,
      "symbol-blur/3": 210,
      "symbol-blur/4": 210,
      "symbol-blur/5": 210,
      "symbol-blur/6": 210,
      "symbol-blur/7": 210,
      "symbol-blur/8": 210,
      "symbol-blur/9": 210,
      "symbol/0": 240,
      "symbol/1": 240,
      "symbol/10": 210,
      "symbol/2": 227,
      "symbol/3": 240,
      "symbol/4": 210,
      "symbol/5": 210,
      "symbol/6": 210,
      "symbol/7": 227,
      "symbol/8": 210,
      "symbol/9": 242,
      title: [624, 115],
    },
  },
  pictures: {
    backdrop: art.backdrop(airfield, {
      scenery: ["small-airplane", "parachute"],
      places: sceneryPlaces,
    }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(airfield),
    title: art.title(),
    frame: art.frame({ style: "metal", color: "silver", size: [1330, 820], columns: 5 }),
    "win-box": art.winBox(),
    "reel-cover": cover,
    "nudge-box": art.winBox({ color: "gold" }),
    "nudge-up": arrow(true),
    "nudge-down": arrow(false),
    symbol: symbols,
    "symbol-blur": symbols.map(blurred),
    digits: art.digits({ height: 150 }),
  },
  sequences: {
    // The bars have no rig: their winning cells pulse instead.
    win: symbols.map((_, id) =>
      id >= 8 ? null : art.sequence(`symbol/${id}`, id === 4 ? "flash" : id === 2 || id === 7 ? "swing" : "pulse"),
    ),
  },
  sounds: {
    ...art.sounds(
      ..."click spin bet max-bet select whoosh open close stop spin-loop scatter reveal pop coin coins count win big-win fanfare tick bonus notify".split(
        " ",
      ),
    ),
    // The take of a total or a jackpot: a short shower of coins of the game's own.
    take: art.sound("coins", { duration: 0.8 }),
    music: art.music(),
    "free-spins-music": art.music({ variation: 1, lively: true, tempo: 124, timbre: "bell" }),
  },
};
