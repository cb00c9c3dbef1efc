import * as art from "#art";
import { bothSides, wash } from "../../../content/draw/scenery.mjs";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

const gold = ["#fff3c0", "#ffd25a", "#a8741a"];
/** The six dragons of the free-spin options, gray, red, orange, purple, blue and yellow; red is the base game's. */
const dragonColors = ["#9aa3ad", "#e0343a", "#f08a24", "#9b4fd8", "#39a7e6", "#f2c523"];

/** A landed dragon shows larger than its cell, so it keeps inside the middle of its picture: it never meets the window. */
const dragonWild = (color) =>
  art.svg(256, () => [
    pen.glow(128, 116, 112, color, 0.7),
    pen.circle(128, 112, 90, { fill: pen.radial(["#3a0a0a", "#120303"]), stroke: color, strokeWidth: 9 }),
    pen.emoji("dragon-face", 128, 108, 136),
    pen.path("M40 178H216L204 216H52Z", { fill: pen.linear([color, "#2a0606"]), stroke: "#ffd25a", strokeWidth: 4 }),
    pen.text("WILD", 128, 207, 27, { fill: "#fff3c0" }),
    pen.sparkle(198, 52, 13),
  ]);

/** A coin's face in the coin game: its prize's name on gold, jade or silver. */
const coinFace = (text, rim, fill) =>
  art.svg(220, () => [
    pen.glow(110, 110, 108, rim, 0.6),
    pen.circle(110, 110, 92, { fill: pen.radial(fill), stroke: rim, strokeWidth: 10 }),
    pen.circle(110, 110, 70, { ...pen.stroke("#fff3c0", 3), strokeDasharray: "5 9" }),
    pen.text(text, 110, 122, 36, { fill: "#3a0a0a" }),
  ]);

const coinBack = art.svg(220, () => [
  pen.circle(110, 110, 92, { fill: pen.radial(["#c9302c", "#6e0f0f"]), stroke: pen.linear(gold), strokeWidth: 10 }),
  pen.path("M86 86H134V134H86Z", { fill: "#1c0707", stroke: "#ffd25a", strokeWidth: 5 }),
  pen.emoji("red-paper-lantern", 110, 112, 48),
]);

/** The column of light over a golden reel. */
const goldenReel = art.svg([250, 690], () => [
  pen.path("M6 6H244V684H6Z", {
    fill: pen.linear(["#ffd25a55", "#ffe9a022", "#ffd25a55"]),
    stroke: "#ffe9a0",
    strokeWidth: 10,
  }),
  pen.sparkle(40, 60, 18),
  pen.sparkle(210, 620, 16),
  pen.sparkle(200, 300, 10),
]);

/** The golden reels in the paytable: three columns of light. */
const goldenIcon = art.svg(256, () => [
  pen.glow(128, 128, 124, "#ffd25a", 0.5),
  ...[52, 128, 204].map((x) =>
    pen.path(`M${x - 30} 40H${x + 30}V216H${x - 30}Z`, {
      fill: pen.linear(gold),
      stroke: "#6e0f0f",
      strokeWidth: 5,
    }),
  ),
  pen.text("GOLD", 128, 140, 40, { fill: "#6e0f0f" }),
]);

/** The lantern of the free spins. */
const lantern = art.svg(256, () => [
  pen.glow(128, 112, 120, "#ff7a3a", 0.8),
  pen.emoji("red-paper-lantern", 128, 104, 170),
  pen.path("M30 192H226L212 230H44Z", { fill: pen.linear(["#e0343a", "#4a0a0a"]), stroke: "#ffd25a", strokeWidth: 4 }),
  pen.text("FREE SPINS", 128, 220, 24, { fill: "#fff3c0" }),
]);

const mystery = art.svg(190, () => [
  pen.circle(95, 95, 84, { fill: pen.radial(["#2fbf71", "#0b3a22"]), stroke: "#ffd25a", strokeWidth: 8 }),
  pen.text("?", 95, 128, 110, { fill: "#fff3c0" }),
]);

const symbols = [
  ...["9", "10", "J", "Q", "K", "A"].map((rank, index) =>
    art.letter(rank, { color: ["#9aa3ad", "#7dd3ff", "#7dffb0", "#ff8ad0", "#ffb35a", "#ffd25a"][index] }),
  ),
  art.coin({ color: "blue", text: "8" }),
  art.symbol("scroll", { plate: "shield", plateColor: "brown" }),
  art.coin({ color: "green", text: "88" }),
  art.symbol("money-bag", { plate: "hexagon", plateColor: "gold" }),
  art.symbol("honey-pot", { plate: "burst", plateColor: "red", ribbon: "BONUS", ribbonColor: "gold" }),
  dragonWild(dragonColors[1]),
  lantern,
];

const side = 1920;

/** A golden koi, nose up, its tail swung to one side; about 200 long at scale 1. */
const koi = (x, y, scale, turn, colors = ["#fff3c0", "#ffb020", "#e0541a"]) =>
  pen.place(
    { x, y, rotate: turn, scale },
    pen.path("M0-100Q34-70 30-10Q24 40 0 70Q-24 40-30-10Q-34-70 0-100Z", { fill: pen.linear(colors) }),
    pen.path("M0 64Q-40 96-30 130Q0 104 6 80Q30 110 40 96Q20 80 0 64Z", { fill: pen.fade(colors[1], 0.85) }),
    pen.path("M-28-30Q-70-20-64 10Q-40-6-26-6Z M28-30Q70-20 64 10Q40-6 26-6Z", { fill: pen.fade(colors[0], 0.8) }),
    pen.circle(-12, -76, 5, { fill: "#1a0505" }),
    pen.circle(12, -76, 5, { fill: "#1a0505" }),
    pen.path("M-14-40Q0-30 14-40 M-10-10Q0-2 10-10", pen.stroke(pen.fade("#7a1a06", 0.5), 4)),
  );

/** A stone lantern of the temple garden, its window lit: a piece of scenery, about its middle. */
const stoneLantern = (size) =>
  pen.place(
    { scale: size / 200 },
    pen.glow(0, -20, 90, "#ffb347", 0.55),
    pen.path("M-70-60L0-100L70-60Z", { fill: "#8d8a86" }),
    pen.rect(-6, -118, 12, 20, { fill: "#8d8a86" }),
    pen.rect(-40, -60, 80, 60, { fill: "#6f6c69" }),
    pen.rect(-22, -48, 44, 36, { rx: 4, fill: pen.radial(["#fff1b8", "#ffb020"]) }),
    pen.rect(-50, 0, 100, 14, { fill: "#8d8a86" }),
    pen.rect(-16, 14, 32, 60, { fill: "#6f6c69" }),
    pen.rect(-46, 74, 92, 22, { rx: 4, fill: "#8d8a86" }),
  );

/** A golden koi leaping: a piece of scenery, about its middle. */
const leapingKoi = (size) =>
  pen.place({ scale: size / 240 }, pen.glow(0, 0, 110, "#ffd25a", 0.45), koi(0, 0, 0.9, 35), pen.sparkle(70, -80, 16));

/** A bronze incense burner, smoke curling from it: a piece of scenery, about its middle. */
const censer = (size) =>
  pen.place(
    { scale: size / 200 },
    pen.path("M-8-30Q-30-70 0-90T-4-150", { ...pen.stroke("#f4e9dd66", 7), strokeLinecap: "round" }),
    pen.path("M10-30Q30-66 8-96", { ...pen.stroke("#f4e9dd44", 6), strokeLinecap: "round" }),
    pen.path("M-70-30H70Q70 40 0 50Q-70 40-70-30Z", { fill: pen.linear(["#e3a34a", "#8a5213", "#4a2a08"]) }),
    pen.rect(-78, -40, 156, 16, { rx: 6, fill: pen.metal("#c98a2e") }),
    [-44, 0, 44].map((x) => pen.path(`M${x - 10} 40L${x} 90L${x + 10} 40Z`, { fill: "#6a3c0c" })),
    pen.circle(0, 4, 16, { fill: "#ffd25a", opacity: 0.8 }),
  );

/**
 * The temple's koi pond at night, where the free spins are played: dark jade water seen from the bank, the temple's
 * long hall across it with its paper windows lit gold and their light on the water, rings spreading where golden and
 * white koi rise, maple leaves adrift, and the bank's stones at the bottom. Bare, for a window narrower than 16:9, it holds no koi or leaves at its sides.
 */
function koiPond({ main, accent, bare }, random) {
  const water = "#0f3b34";
  // Bare, what stands at the sides that a window narrower than 16:9 cuts off stays out.
  const atSides = ([x]) => !bare || (x > 300 && x < 1620);
  // The temple's long hall on the far bank: red pillars, paper windows lit gold between them, a dark roof over all
  // with its ridge picked out in gold, and the windows' light broken on the water below.
  const bank = 800;
  const windows = art.times(12, (index) => 40 + index * 160);
  const hall = [
    pen.rect(0, bank - 190, side, 190, { fill: pen.tone(main, 0.12) }),
    windows.map((x) => [
      pen.rect(x + 14, bank - 170, 132, 150, { fill: pen.linear(["#ffe9a0", "#ffb347"]) }),
      pen.path(
        `M${x + 58} ${bank - 170}v150M${x + 102} ${bank - 170}v150M${x + 14} ${bank - 95}h132`,
        pen.stroke(pen.tone(main, 0.2), 5),
      ),
      pen.rect(x - 4, bank - 200, 22, 200, { fill: pen.tone(main, 0.4) }),
    ]),
    pen.path(`M-40 ${bank - 180}L80 ${bank - 300}H${side - 80}L${side + 40} ${bank - 180}Z`, {
      fill: pen.tone(main, 0.06),
    }),
    pen.path(`M80 ${bank - 300}H${side - 80}`, pen.stroke(pen.metal("#ffd25a"), 10)),
    pen.rect(0, bank - 12, side, 16, { fill: pen.tone(main, 0.2) }),
    windows.map((x) =>
      art.times(7, (row) =>
        pen.ellipse(x + 80 + random(-20, 20), bank + 30 + row * 34, random(30, 60) * (1 - row / 9), 4, {
          fill: pen.fade("#ffd27a", 0.45 - row * 0.05),
        }),
      ),
    ),
  ];
  return [
    wash(pen.linear([pen.tone(main, 0.06), pen.mix(pen.tone(main, 0.1), water, 0.6), water, pen.shade(water, -0.06)])),
    art.times(60, () =>
      pen.circle(random(0, side), random(0, 700), random(1, 2.2), { fill: pen.fade("#fff", random(0.3, 0.8)) }),
    ),
    pen.rect(0, bank, side, side - bank, {
      fill: pen.linear([pen.shade(water, 0.04), water, pen.shade(water, -0.08)]),
    }),
    hall,
    pen.glow(960, 1000, 1000, pen.tone(accent, 0.5), 0.18, 300),
    // What swims and drifts keeps to the water that the side panels, the line numbers and the bar leave open in
    // landscape, or to the rows below the reels that only an upright window shows.
    [
      [1650, 1020],
      [130, 1060],
      [1700, 1230],
      [700, 1600],
      [1250, 1680],
    ].map(([x, y]) =>
      art.times(3, (ring) =>
        pen.ellipse(x, y, 40 + ring * 38, 12 + ring * 11, pen.stroke(pen.fade("#bff6e6", 0.28 - ring * 0.07), 3)),
      ),
    ),
    [
      [1640, 1120, 0.5, -50],
      [520, 1640, 0.7, 120],
      [1380, 1620, 0.75, -130],
      [960, 1750, 0.7, 80],
      [120, 900, 0.6, -20],
      [1810, 880, 0.6, 200],
    ]
      .filter(atSides)
      .map(([x, y, scale, turn], index) =>
        koi(x, y, scale, turn, index % 3 === 2 ? ["#ffffff", "#f4e9dd", "#e0341a"] : undefined),
      ),
    [
      [1700, 980, 20],
      [60, 1100, 140],
      [1860, 1180, 250],
      [620, 1540, 60],
      [1120, 1580, 200],
      [820, 1700, 300],
      [1420, 1740, 100],
    ]
      .filter(atSides)
      .map(([x, y, turn]) =>
        pen.place(
          { x, y, rotate: turn, scale: 0.8 },
          pen.path("M0-26L8-8L26-12L14 4L20 22L0 12L-20 22L-14 4L-26-12L-8-8Z", { fill: "#d9401e" }),
        ),
      ),
    pen.path(
      `M0 ${side}V1760${art.times(10, (index) => `Q${index * 192 + 96} ${1700 + (index % 2) * 30} ${(index + 1) * 192} 1760`).join("")}V${side}Z`,
      { fill: "#2a2a2e" },
    ),
  ];
}

/** A maple's bough reaching in from the top left, its leaves red and gold: the right one is its mirror image. */
function mapleBough(random) {
  const leaf = (x, y, turn, scale, fill) =>
    pen.place(
      { x, y, rotate: turn, scale },
      pen.path("M0-26L8-8L26-12L14 4L20 22L0 12L-20 22L-14 4L-26-12L-8-8Z", { fill }),
    );
  const twigs = [
    [0, 250, 420, 330, 560, 300],
    [0, 120, 300, 170, 470, 120],
    [180, 210, 250, 420, 330, 520],
  ];
  return [
    pen.path("M-40 180Q200 150 420 330T640 300", { ...pen.stroke("#2a0d08", 26), strokeLinecap: "round" }),
    twigs.map(([x1, y1, x2, y2, x3, y3]) =>
      pen.path(`M${x1} ${y1}Q${x2} ${y2} ${x3} ${y3}`, { ...pen.stroke("#2a0d08", 10), strokeLinecap: "round" }),
    ),
    art.times(90, () => {
      const t = random(0, 1);
      const x = 40 + t * 560 + random(-60, 60);
      const y = 150 + Math.sin(t * 3) * 180 + random(-70, 90);
      return leaf(x, y, random(0, 360), random(0.8, 1.5), random.pick(["#d9401e", "#e8641c", "#b8221a", "#f29a2e"]));
    }),
  ];
}

/**
 * The temple's garden at dusk, where the base game is played: a sky running from crimson to the last gold, the long
 * hall across the pond with its swept roof dark against it and its paper windows lit, the pond holding the hall's
 * light and the rings of rising koi, maple boughs reaching in from both sides over the roof, and a terrace of flagstones in
 * front where the stone lantern, the koi and the incense burner stand. The same hall, by night, stands over the free
 * spins' pond.
 */
function templeGarden({ main, accent }, random) {
  const water = "#0f3b34";
  const bank = 930;
  const terrace = 1180;
  const windows = art.times(12, (index) => 40 + index * 160);
  const hall = [
    pen.rect(0, bank - 170, side, 170, { fill: pen.tone(main, 0.1) }),
    windows.map((x) => [
      pen.rect(x + 18, bank - 150, 124, 130, { fill: pen.linear(["#ffe9a0", "#ffb347"]), opacity: 0.85 }),
      pen.path(`M${x + 80} ${bank - 150}v130M${x + 18} ${bank - 85}h124`, pen.stroke(pen.tone(main, 0.16), 5)),
      pen.rect(x - 4, bank - 176, 22, 176, { fill: pen.tone(main, 0.3) }),
    ]),
    // The roof sweeps up at both ends, its ridge gilt.
    pen.path(
      `M-60 ${bank - 150}Q300 ${bank - 210} 360 ${bank - 290}H1560Q1620 ${bank - 210} ${side + 60} ${bank - 150}L${side + 60} ${bank - 190}Q1640 ${bank - 250} 1580 ${bank - 330}H340Q280 ${bank - 250} -60 ${bank - 190}Z`,
      { fill: pen.tone(main, 0.05) },
    ),
    pen.path(`M340 ${bank - 330}H1580`, pen.stroke(pen.metal("#ffd25a"), 10)),
    pen.path(`M360 ${bank - 290}L260 ${bank - 330}M1560 ${bank - 290}L1660 ${bank - 330}`, pen.stroke("#ffd25a", 8)),
  ];
  return [
    wash(
      pen.linear([
        [0, pen.tone(main, 0.08)],
        [0.22, pen.tone(main, 0.22)],
        [0.38, pen.mix(pen.tone(main, 0.4), "#ff8a3a", 0.45)],
        [0.5, pen.mix("#ffb347", accent, 0.4)],
      ]),
    ),
    art.times(30, () =>
      pen.circle(random(0, side), random(0, 420), random(1, 2), { fill: pen.fade("#fff", random(0.3, 0.7)) }),
    ),
    pen.glow(960, bank - 250, 900, "#ffb347", 0.3, 260),
    hall,
    pen.rect(0, bank, side, terrace - bank, { fill: pen.linear([pen.mix(water, "#ffb347", 0.25), water]) }),
    windows.map((x) =>
      art.times(5, (row) =>
        pen.ellipse(x + 80 + random(-20, 20), bank + 24 + row * 40, random(30, 56) * (1 - row / 7), 4, {
          fill: pen.fade("#ffd27a", 0.5 - row * 0.08),
        }),
      ),
    ),
    [
      [480, 1080],
      [1440, 1050],
    ].map(([x, y]) =>
      art.times(3, (ring) =>
        pen.ellipse(x, y, 40 + ring * 36, 10 + ring * 9, pen.stroke(pen.fade("#bff6e6", 0.3 - ring * 0.08), 3)),
      ),
    ),
    // The terrace's flagstones, in rows that widen toward the front.
    pen.rect(0, terrace, side, side - terrace, { fill: pen.linear(["#6f6259", "#3a302b", "#231c19"]) }),
    pen.rect(0, terrace - 10, side, 16, { fill: "#8d8178" }),
    art.times(6, (row) => {
      const y = terrace + 40 + row * (50 + row * 14);
      const width = 160 + row * 50;
      return [
        pen.path(`M0 ${y}H${side}`, pen.stroke("#00000055", 3)),
        art.times(Math.ceil(side / width) + 1, (index) =>
          pen.path(`M${index * width + (row % 2) * (width / 2)} ${y}v${50 + row * 14}`, pen.stroke("#00000044", 3)),
        ),
      ];
    }),
    bothSides(pen.place({ y: 300 }, mapleBough(random))),
  ];
}

// In landscape the pictures stand on the ground under the TEMPLE COINS and COMBINATION panels, which fill the sides
// above it in every window from 16:9 to a wide phone's, small enough to keep between the panels and the bar, and the
// incense burner clear of the reels' line numbers.
export const underSidePanels = art.sceneryPlaces.map((place, index) => {
  const ground = [
    { x: 110, y: 1210, size: 96 },
    { x: 1800, y: 1210, size: 96 },
    { x: 268, y: 1210, size: 90 },
  ];
  return index < 3 ? { ...place, spots: [ground[index], place.spots[1]] } : place;
});

export default {
  title: "Golden Koi Temple",
  description:
    "Five reels in a lacquered temple: golden reels hold the stop for the MINOR, MAJOR and GRAND, six dragons colour the free spins, and twelve coins hide the prizes.",
  category: "Slot",
  hero: "carp-streamer",
  cast: ["shinto-shrine", "bubbles"],
  palette: { primary: "#8e1414", secondary: "#c8281e", accent: "#ffd25a", trim: "#ffe9a0" },
  tune: { key: "D", scale: "pentatonic", tempo: 96, timbre: "pluck", groove: "calm" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "coin-back": 210,
      frame: [1144, 654],
      "frame-free": [1144, 654],
      "golden-reel": [222, 611],
      "symbol/0": 218,
      "symbol/1": 218,
      "symbol/10": 214,
      "symbol/12": 214,
      "symbol/2": 218,
      "symbol/3": 218,
      "symbol/4": 218,
      "symbol/5": 218,
      "symbol/6": 218,
      "symbol/7": 218,
      "symbol/8": 218,
      "symbol/9": 218,
      title: [700, 129],
      "wild/0": 190,
      "wild/2": 190,
      "wild/3": 190,
      "wild/4": 190,
      "wild/5": 190,
    },
  },
  pictures: {
    backdrop: art.backdrop(templeGarden, {
      scenery: [stoneLantern, leapingKoi, censer],
      places: underSidePanels,
      dim: 0.2,
    }),
    "backdrop-free": art.backdrop(koiPond, {
      scenery: [leapingKoi, stoneLantern],
      places: underSidePanels,
      dim: 0.25,
    }),
    // For a window narrower than the backdrops, which would cut the pictures at their edges.
    "bare-backdrop": art.backdrop(templeGarden, { dim: 0.2 }),
    "bare-backdrop-free": art.backdrop(koiPond, { bare: true, dim: 0.25 }),
    title: art.title(),
    frame: reelFrame({ cell: [244, 222], style: "jewelled" }),
    // The free spins' reels lie on jade, under the same jewelled rim.
    "frame-free": reelFrame({ cell: [244, 222], style: "jewelled", fill: "#0f3b34" }),
    "win-box": art.winBox({ color: "#ffd25a" }),
    symbol: symbols,
    wild: dragonColors.map(dragonWild),
    tier: {
      ...tierPictures(),
      minor: art.title({ text: "MINOR", stacked: true, color: "#7dd3ff" }),
      major: art.title({ text: "MAJOR", stacked: true, color: "#ff8a5c" }),
      grand: art.title({ text: "GRAND", stacked: true, color: "#ffd25a" }),
    },
    "golden-reel": goldenReel,
    "golden-icon": goldenIcon,
    mystery,
    dragon: art.emoji("dragon"),
    "coin-back": coinBack,
    "coin-face": {
      minor: coinFace("MINOR", "#7dd3ff", ["#e6f7ff", "#7dd3ff"]),
      major: coinFace("MAJOR", "#ff8a5c", ["#ffe3d6", "#ff8a5c"]),
      grand: coinFace("GRAND", "#ffd25a", gold),
    },
  },
  sequences: {
    win: {
      10: art.sequence("symbol/10", "shake", { frames: 24 }),
      11: art.sequence("symbol/11", "heartbeat", { frames: 24 }),
      12: art.sequence("symbol/12", "swing", { frames: 30 }),
    },
    "wild-win": dragonColors.map((_, index) => art.sequence(`wild/${index}`, "heartbeat", { frames: 24 })),
    "coin-minor": art.sequence("coin-face/minor", "appear", { frames: 16 }),
    "coin-major": art.sequence("coin-face/major", "appear", { frames: 16 }),
    "coin-grand": art.sequence("coin-face/grand", "appear", { frames: 16 }),
    "mystery-roll": art.sequence("mystery", "spin", { frames: 16 }),
    "dragon-flight": art.sequence("dragon", "float", { frames: 30 }),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("big-win", "fanfare", "lose", "stop", "coin"),
    "bonus-music": art.music({ bars: 4, variation: 1, lively: true }),
  },
};
