import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;
const iron = "#44403c";
const soot = "#1c1917";
const brass = "#f59e0b";
const riveted = (x, y, width) =>
  [0, 1, 2, 3].map((index) =>
    pen.circle(x + 12 + (index * (width - 24)) / 3, y, 5, { fill: pen.metal(brass), stroke: soot, strokeWidth: 1.5 }),
  );

// An iron strongbox, 230 wide: a riveted body under brass straps, its rim at y 118.
const body = () =>
  pen.join(
    pen.ellipse(115, 206, 100, 12, { fill: "#000", opacity: 0.4 }),
    pen.rect(20, 118, 190, 84, { fill: pen.lit(iron), stroke: soot, strokeWidth: 5, rx: 6 }),
    pen.rect(44, 118, 18, 84, { fill: pen.metal(brass), stroke: soot, strokeWidth: 2 }),
    pen.rect(168, 118, 18, 84, { fill: pen.metal(brass), stroke: soot, strokeWidth: 2 }),
    riveted(20, 190, 190),
  );

const rim = () => pen.rect(14, 112, 202, 14, { fill: pen.metal(brass), stroke: soot, strokeWidth: 3, rx: 3 });

/** Its lid thrown back, what it holds, then its front. */
const opened = (inside) =>
  art.svg([230, 220], () =>
    pen.join(
      inside.behind,
      pen.path("M22 118L34 44H196L208 118Z", { fill: pen.lit(pen.darken(iron, 0.35)), stroke: soot, strokeWidth: 5 }),
      pen.path("M44 118L50 44H64L62 118Z", { fill: pen.metal(brass), stroke: soot, strokeWidth: 2 }),
      pen.path("M168 118L166 44H180L186 118Z", { fill: pen.metal(brass), stroke: soot, strokeWidth: 2 }),
      inside.within,
      body(),
      rim(),
      inside.over,
    ),
  );

/** Shut, with a padlock glowing from the forge's heat. */
const shut = art.svg([230, 220], () =>
  pen.join(
    body(),
    pen.rect(20, 58, 190, 62, { fill: pen.lit(pen.lighten(iron, 0.08)), stroke: soot, strokeWidth: 5, rx: 6 }),
    pen.rect(44, 58, 18, 62, { fill: pen.metal(brass), stroke: soot, strokeWidth: 2 }),
    pen.rect(168, 58, 18, 62, { fill: pen.metal(brass), stroke: soot, strokeWidth: 2 }),
    riveted(20, 70, 190),
    rim(),
    pen.glow(115, 128, 44, "#fb923c", 0.6),
    pen.emoji("locked", 115, 130, 56),
  ),
);

/** Gold bars and a ruby in an ember glow. */
const full = opened({
  behind: pen.glow(115, 92, 118, "#fdba74", 0.9, 90),
  within: [
    pen.ellipse(115, 118, 90, 20, { fill: pen.radial(["#fef3c7", "#f59e0b", "#92400e"]) }),
    [58, 92, 126, 160].map((x, index) =>
      pen.rect(x - 14, 96 + (index % 2) * 6, 30, 18, { fill: pen.metal("#facc15"), stroke: "#92400e", rx: 3 }),
    ),
    pen.emoji("gem-stone", 115, 84, 40),
  ],
  over: [pen.sparkle(64, 60, 12), pen.sparkle(170, 48, 10)],
});

/** Only ash and a curl of smoke. */
const empty = opened({
  within: [
    pen.ellipse(115, 118, 90, 20, { fill: pen.radial(["#57534e", "#1c1917"]) }),
    pen.emoji("dashing-away", 150, 82, 44),
  ],
});

const letters = ["9", "10", "J", "Q", "K", "A"];
const letterColors = ["#fdba74", "#fca5a5", "#fde047", "#e7e5e4", "#fb923c", "#facc15"];
const symbols = [
  ...letters.map((text, index) => art.letter(text, { color: letterColors[index] })),
  art.symbol("bell", { plate: "tile", plateColor: "teal" }),
  art.symbol("fire", { plate: "glow", plateColor: "orange", ribbon: "SCATTER", ribbonColor: "gold" }),
  art.symbol("old-key", { plate: "burst", plateColor: "gold", ribbon: "BONUS", ribbonColor: "red" }),
  art.symbol("volcano", { plate: "hexagon", plateColor: "red", ribbon: "WILD" }),
  art.symbol("crown", { plate: "medal", plateColor: "gold", ribbon: "JACKPOT", ribbonColor: "red" }),
  art.symbol("ring", { plate: "tile", plateColor: "red" }),
  art.symbol("dagger", { plate: "tile", plateColor: "gold" }),
];

const side = 1920;

/**
 * Deep in the forge, before its furnace: a wall of soot-dark brick round the furnace's arched mouth, white-hot behind
 * the reels, embers drifting up through the air; at the left the anvil with a glowing blade on it, at the right the
 * quenching barrel, steaming. Over the reels of an upright window the furnace's hood and chimney rise. The bare form,
 * for a window that would cut the anvil and the barrel, leaves them out.
 */
function furnace({ main, second, accent, trim, bare }, random) {
  const brick = pen.tone(main, 0.16);
  const heat = pen.tone(second, 0.6);
  const bricks = art.times(40, (row) =>
    art.times(17, (column) =>
      pen.rect(column * 120 - (row % 2) * 60 + 3, row * 50 + 3, 114, 44, {
        rx: 3,
        fill: pen.shade(brick, random(-0.05, 0.03)),
      }),
    ),
  );
  const iron = pen.tone(trim, 0.16);
  const anvil = pen.place(
    { x: 170, y: 1080, scale: 0.7 },
    pen.path("M-160 -60H120Q170 -60 190 -30L120 -20Q80 -10 80 20L60 40H-60L-80 20Q-80 -10 -160 -30Z", {
      fill: pen.linear([pen.shade(iron, 0.12), iron]),
    }),
    pen.path("M-60 40H60L90 140H-90Z", { fill: iron }),
    pen.rect(-130, 140, 260, 30, { rx: 8, fill: pen.shade(iron, -0.05) }),
    // The blade on it, still glowing.
    pen.path("M-130 -72L110 -80L140 -70L110 -62L-130 -66Z", {
      fill: pen.linear([heat, pen.tone(accent, 0.8)], { x2: 1, y2: 0 }),
    }),
    pen.glow(0, -72, 200, heat, 0.45, 60),
  );
  const barrel = pen.place(
    { x: 1770, y: 1060, scale: 0.7 },
    pen.path("M-110 -140Q-130 0 -110 140H110Q130 0 110 -140Z", {
      fill: pen.linear([pen.tone(trim, 0.3), pen.tone(trim, 0.18)], { x2: 1, y2: 0 }),
    }),
    [-90, 0, 90].map((y) => pen.rect(-122, y - 10, 244, 20, { rx: 6, fill: pen.tone(trim, 0.12) })),
    pen.ellipse(0, -140, 110, 26, { fill: pen.tone("#0e3a4a", 0.22) }),
    art.times(5, (index) => pen.glow(-60 + index * 30, -220 - index * 40, 60 + index * 10, "#ffffff", 0.14)),
  );
  return [
    pen.rect(0, 0, side, side, { fill: pen.tone(main, 0.06) }),
    bricks,
    pen.rect(0, 0, side, side, {
      fill: pen.radial([pen.fade("#000", 0), pen.fade("#000", 0.5), pen.fade("#000", 0.8)]),
    }),
    // The hood and its chimney, over the furnace.
    pen.polygon(
      [
        [560, 520],
        [1360, 520],
        [1120, 240],
        [800, 240],
      ],
      { fill: pen.tone(iron, 0.2) },
    ),
    pen.rect(860, 0, 200, 250, { fill: pen.tone(iron, 0.18) }),
    pen.rect(540, 500, 840, 36, { rx: 10, fill: pen.metal(trim) }),
    // The furnace's mouth, white-hot.
    pen.path("M620 1440V900A340 340 0 0 1 1300 900V1440Z", { fill: pen.tone(main, 0.08) }),
    pen.path("M680 1440V920A280 280 0 0 1 1240 920V1440Z", {
      fill: pen.radial([pen.tone(accent, 0.92), heat, pen.tone(second, 0.35)], { cy: 0.75 }),
    }),
    pen.glow(960, 1100, 900, heat, 0.35, 700),
    art.times(70, () =>
      pen.circle(random(0, side), random(200, 1500), random(2, 6), {
        fill: pen.fade(pen.tone(accent, 0.75), random(0.4, 1)),
      }),
    ),
    pen.rect(0, 1440, side, 480, { fill: pen.linear([pen.tone(main, 0.1), pen.tone(main, 0.04)]) }),
    bare ? [] : [anvil, barrel],
  ];
}

/** The ember vault's board: soot-black firebrick round a hearth, its lower edge glowing with the coals. */
const pickBoard = art.svg([1560, 720], () => [
  pen.rect(0, 0, 1560, 720, { rx: 30, fill: "#2a1a10" }),
  art.times(15, (row) =>
    art.times(14, (column) =>
      pen.rect(column * 120 - (row % 2) * 60 + 14, row * 48 + 14, 112, 42, {
        rx: 4,
        fill: row % 3 ? "#3a2418" : "#33200f",
      }),
    ),
  ),
  pen.rect(0, 0, 1560, 720, { rx: 30, fill: pen.linear(["#0d0806e6", "#0d0806b3", "#4a1e0499"]) }),
  pen.glow(780, 720, 900, "#f59e0b", 0.55, 160),
  pen.rect(6, 6, 1548, 708, { rx: 26, ...pen.stroke("#b45309", 10) }),
]);

export default {
  title: "Emberdeep Forge",
  description: "Bells, rings and daggers glowing out of the furnace. Three old keys open the smith's chests.",
  category: "Slot",
  hero: "dagger",
  cast: ["shield", "hammer-and-pick"],
  palette: { primary: "#1e293b", secondary: "#f59e0b", accent: "#fde68a", trim: "#b45309" },
  tune: { key: "D", scale: "minor", tempo: 100, timbre: "organ", groove: "tribal" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      frame: [1134, 628],
      strongbox: [220, 210],
      "symbol/0": 205,
      "symbol/1": 205,
      "symbol/10": 205,
      "symbol/11": 205,
      "symbol/12": 205,
      "symbol/2": 205,
      "symbol/3": 205,
      "symbol/4": 205,
      "symbol/5": 205,
      "symbol/6": 205,
      "symbol/7": 205,
      "symbol/8": 205,
      "symbol/9": 205,
    },
  },
  pictures: {
    "pick-board": pickBoard,
    backdrop: art.backdrop(furnace),
    // For a window narrower than the backdrop, which would cut the anvil and the barrel at its edges.
    "bare-backdrop": art.backdrop(furnace, { bare: true }),
    title: art.title({ rim: "trim" }),
    frame: reelFrame({ cell: [250, 220], style: "metal" }),
    "win-box": art.winBox({ color: "orange" }),
    symbol: symbols,
    tier: {
      ...tierPictures({ rim: "trim" }, ["big", "huge", "mega", "jackpot"]),
      scatter: art.title({ text: "SCATTER WIN", stacked: true, rim: "trim" }),
    },
    strongbox: shut,
    "strongbox-open": full,
    "strongbox-empty": empty,
    "lines-icon": art.emoji("dagger", { size: 48 }),
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id < 6 ? "pulse" : id === 7 || id === 10 ? "heartbeat" : "swing", {
        frames: id < 6 ? 16 : 20,
      }),
    ),
    "strongbox-open": art.sequence("strongbox-open", "land", { frames: 12 }),
    "strongbox-empty": art.sequence("strongbox-empty", "land", { frames: 12 }),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("fanfare", "lose", "stop"),
    "bonus-music": art.music({ bars: 4, variation: 3, lively: true }),
  },
};
