import * as art from "#art";
import { lineSlotSounds, numbersIn, reelFrame, winFrameSize } from "../../../kit/line_slot/assets.mjs";

// A winning symbol grows by its own factor as it plays (1.6 to 1.8, by id), and its frames are drawn small enough for
// it. The jackpot symbols (1 to 4) beat, the others swing.
const growth = numbersIn(new URL("./WinGrowth.h", import.meta.url), "winGrowth");
const swell = (t) => Math.sin(Math.PI * t) ** 2;
const wave = (t) => Math.sin(2 * Math.PI * t);
function winMotion(id) {
  const size = winFrameSize(growth[id] ?? 1);
  const sized = (scale) => ({ scaleX: size * scale, scaleY: size * scale });
  if (id >= 1 && id <= 4) return (t) => sized(1 + 0.16 * wave(t) ** 2 * (1 - t * 0.7));
  return (t) => ({ rotation: 13 * wave(t), ...sized(1 + 0.08 * swell(t)) });
}

const { pen } = art;

// The five lines, as the scene draws them: the rows of each on the three reels, and the cells' places.
const lines = [
  [1, 1, 1],
  [0, 0, 0],
  [2, 2, 2],
  [0, 1, 2],
  [2, 1, 0],
];
const cell = [230, 210];
// In the landscape view the receiver stands clear of the bar, the window's left edge and the line buttons, and the fax
// machine in the corner right of the wheel and above the spin button, whole, from a 16:9 window to a 20:9 one.
const clearOfSpin = art.sceneryPlaces.map((place, index) =>
  index === 0
    ? { ...place, spots: [{ x: 140, y: 1080, size: 200 }, place.spots[1]] }
    : index === 1
      ? { ...place, spots: [{ x: 1845, y: 1080, size: 124 }, place.spots[1]] }
      : place,
);
const colors = ["#ff3fa4", "#35e0d0", "#ffd23e", "#a77bff", "#7dff7a"];
const markerX = 424;
const [pictureWidth, pictureHeight] = [900, 700];
const rowY = (row) => (1 - row) * cell[1];
/** Where two lines end on one row, the straight one stands above the slanting one. */
const markerOffset = (rows, left) => {
  const row = left ? rows[0] : rows[2];
  if (row === 1) return 0;
  return rows[0] === rows[2] ? 34 : -34;
};
const toPicture = ([x, y]) => [pictureWidth / 2 + x, pictureHeight / 2 - y];

const payline = (rows, color) =>
  art.svg([pictureWidth, pictureHeight], () => {
    const points = [
      [-markerX, rowY(rows[0]) + markerOffset(rows, true)],
      ...rows.map((row, reel) => [(reel - 1) * cell[0], rowY(row)]),
      [markerX, rowY(rows[2]) + markerOffset(rows, false)],
    ].map(toPicture);
    const d = `M${points.map(([x, y]) => `${x} ${y}`).join("L")}`;
    return [
      pen.path(d, { ...pen.stroke(color, 26), strokeLinecap: "round", opacity: 0.35, filter: pen.blur(8) }),
      pen.path(d, { ...pen.stroke(color, 12), strokeLinecap: "round" }),
      pen.path(d, { ...pen.stroke("#ffffff", 4), strokeLinecap: "round", opacity: 0.85 }),
    ];
  });

const dot = (number, color) =>
  art.svg(96, () => [
    pen.glow(48, 48, 46, color, 0.7),
    pen.circle(48, 48, 34, {
      fill: pen.radial(["#ffffff", color, pen.darken(color, 0.5)]),
      stroke: "#f4f1ff",
      strokeWidth: 4,
    }),
    pen.text(String(number), 48, 62, 40, { fill: "#160a26" }),
  ]);

/** A neon bulb of the switchboard: the jackpot teaser. */
const lamp = art.svg(160, () => [
  pen.glow(80, 74, 76, "#ff3fa4", 0.9),
  pen.circle(80, 70, 46, { fill: pen.radial(["#fff6fb", "#ff7cc4", "#b0005e"], { cx: 0.4, cy: 0.35 }) }),
  pen.rect(56, 112, 48, 26, { fill: pen.metal("#c8c2e0"), rx: 6 }),
  pen.sparkle(100, 48, 14),
]);

/**
 * The wheel's neon rim: a magenta glow, a chrome hoop with a pink tube along it and sixteen teal lamps on it, all lit,
 * or every fourth from `phase` on, so that the lamps chase round frame by frame.
 */
const wheelBorder = (phase) =>
  art.svg(605, () => {
    const [middle, radius] = [302.5, 284];
    return [
      pen.circle(middle, middle, radius, { ...pen.stroke("#ff3fa4", 26), opacity: 0.5, filter: pen.blur(8) }),
      pen.circle(middle, middle, radius, { ...pen.stroke(pen.linear(["#f4f1ff", "#6c5a9e"]), 15) }),
      pen.circle(middle, middle, radius, { ...pen.stroke("#ff3fa4", 5) }),
      pen.circle(middle, middle, radius, { ...pen.stroke("#fff0f8", 1.5), opacity: 0.85 }),
      ...art
        .times(16, (index) => {
          const angle = (index / 16) * Math.PI * 2;
          const [x, y] = [middle + Math.cos(angle) * radius, middle + Math.sin(angle) * radius];
          const lit = phase === undefined || index % 4 === phase;
          return [
            ...(lit ? [pen.glow(x, y, 20, "#35e0d0", 0.9)] : []),
            pen.circle(x, y, 8.5, {
              fill: lit ? pen.radial(["#f2fffd", "#35e0d0"]) : "#1d3f4a",
              stroke: "#f4f1ff",
              strokeWidth: 1.5,
            }),
          ];
        })
        .flat(),
    ];
  });
/** Frames of the rim's chase, a phase each. */
const chase = (frames) => art.times(frames, (frame) => `wheel-border-${frame % 4}`);

const symbols = [
  art.symbol("cherries", { plate: "medal", plateColor: "red" }),
  art.symbol("telephone", { plate: "burst", plateColor: "gold", ribbon: "JACKPOT", ribbonColor: "purple" }),
  art.symbol("bell", { plate: "glow", plateColor: "gold" }),
  art.seven("#ff3fa4"),
  art.gem("#35e0d0", { cut: "diamond" }),
  art.symbol("lemon", { plate: "medal", plateColor: "green" }),
  art.symbol("grapes", { plate: "medal", plateColor: "purple" }),
  art.symbol("watermelon", { plate: "medal", plateColor: "teal" }),
  art.symbol("star", { plate: "hexagon", plateColor: "blue" }),
  art.symbol("money-bag", { plate: "hexagon", plateColor: "gold" }),
  art.symbol("four-leaf-clover", { plate: "shield", plateColor: "green" }),
  art.symbol("crown", { plate: "shield", plateColor: "pink" }),
];

const side = 1920;

/**
 * The operators' switchboard of the hotline, lit up at night: its panels of jacks in a polished wooden cabinet, each
 * jack with its lamp, some lit pink and some cyan where a call rings, and patch cords looping between them; the
 * desk's edge along the floor.
 */
function switchboard({ main, second, accent }, random) {
  const wood = pen.mix(pen.tone(main, 0.16), "#5a2a12", 0.55);
  const panel = pen.tone(main, 0.1);
  const [pitchX, pitchY] = [96, 110];
  const lamps = ["#ff3fa4", "#38e8ff", accent];
  const jacks = art.times(17, (row) =>
    art.times(20, (column) => {
      const x = 48 + column * pitchX;
      const y = 40 + row * pitchY;
      const lit = random() < 0.22 ? lamps[Math.floor(random(0, 3))] : null;
      return [
        pen.circle(x, y, 14, {
          fill: pen.tone(main, 0.03),
          stroke: pen.fade(pen.tone(accent, 0.4), 0.45),
          strokeWidth: 3,
        }),
        pen.circle(x, y + 40, 10, { fill: lit ?? pen.tone(main, 0.2) }),
        lit ? pen.glow(x, y + 40, 46, lit, 0.55) : [],
      ];
    }),
  );
  const cords = art.times(26, () => {
    const x1 = 48 + Math.floor(random(0, 20)) * pitchX;
    const y1 = 40 + Math.floor(random(0, 17)) * pitchY;
    const x2 = x1 + random(-500, 500);
    const y2 = y1 + random(-200, 200);
    const sag = Math.max(y1, y2) + random(120, 300);
    const color = random() < 0.5 ? second : pen.tone("#38e8ff", 0.55);
    return [
      pen.path(`M${x1} ${y1}C${x1} ${sag} ${x2} ${sag} ${x2} ${y2}`, {
        ...pen.stroke(pen.fade("#000", 0.35), 14),
        strokeLinecap: "round",
      }),
      pen.path(`M${x1} ${y1}C${x1} ${sag} ${x2} ${sag} ${x2} ${y2}`, {
        ...pen.stroke(color, 9),
        strokeLinecap: "round",
      }),
      [
        [x1, y1],
        [x2, y2],
      ].map(([x, y]) => pen.circle(x, y, 13, { fill: pen.metal("#d8d0c0") })),
    ];
  });
  return [
    pen.rect(0, 0, side, side, { fill: wood }),
    // The cabinet's panels, between its wooden stiles.
    art.times(4, (index) => pen.rect(20 + index * 480, 0, 440, side, { rx: 16, fill: panel })),
    jacks,
    cords,
    pen.rect(0, 0, side, side, {
      fill: pen.radial([pen.fade("#000", 0.25), pen.fade("#000", 0.45), pen.fade("#000", 0.75)]),
    }),
    pen.rect(0, 1440, side, 480, { fill: pen.linear([pen.tone(wood, 0.3), pen.tone(wood, 0.12)]) }),
    pen.rect(0, 1440, side, 14, { fill: pen.tone(accent, 0.6) }),
  ];
}

export default {
  title: "Hotline Sevens",
  description: "Three reels on a neon switchboard: five lines, ringing jackpot lamps and respins on the line.",
  category: "Slot",
  hero: "telephone",
  cast: ["telephone-receiver", "light-bulb"],
  palette: { primary: "#7a1fd6", secondary: "#ff3fa4" },
  tune: { key: "F", scale: "mixolydian", tempo: 118, timbre: "synth", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "dot/1": 68,
      "dot/2": 68,
      "dot/3": 68,
      "dot/4": 68,
      "dot/5": 68,
      lamp: 128,
      pointer: [68, 90],
      "symbol/0": 248,
      "symbol/10": 242,
      "symbol/11": 225,
      "symbol/2": 225,
      "symbol/3": 225,
      "symbol/4": 225,
      "symbol/5": 225,
      "symbol/6": 225,
      "symbol/7": 225,
      "symbol/8": 225,
      "symbol/9": 225,
      title: [695, 128],
      wheel: 560,
    },
  },
  pictures: {
    backdrop: art.backdrop(switchboard, { scenery: ["telephone-receiver", "fax-machine"], places: clearOfSpin }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(switchboard),
    title: art.title(),
    frame: reelFrame({ rows: 3, reels: 3, cell, style: "neon" }),
    "win-box": art.winBox({ color: "#ff3fa4" }),
    symbol: symbols,
    lamp,
    bigwin: art.title({ text: "BIG WIN", stacked: true }),
    payline: Object.fromEntries(lines.map((rows, line) => [line + 1, payline(rows, colors[line])])),
    dot: Object.fromEntries(lines.map((_, line) => [line + 1, dot(line + 1, colors[line])])),
    wheel: art.wheel(
      ["cherries", "bell", "star", "gem-stone", "crown", "money-bag", "four-leaf-clover", "grapes"].map(
        (emoji, slice) => ({
          emoji,
          color: slice % 2 ? "#35e0d0" : "#ff3fa4",
        }),
      ),
      { size: 820 },
    ),
    pointer: art.pointer(),
    "wheel-border": wheelBorder(),
    ...Object.fromEntries(art.times(4, (phase) => [`wheel-border-${phase}`, wheelBorder(phase)])),
  },
  sequences: {
    win: symbols.map((_, id) => art.sequence(`symbol/${id}`, winMotion(id), { frames: 20 })),
    lamp: art.sequence("lamp", "flash", { frames: 12 }),
    "coin-flip": art.sequence("fx/coin", "flip", { frames: 12 }),
    // Each list plays at its number of frames less 5: the first chases the lamps round, the second chases them
    // brightening and fading, slower.
    "wheel-border": {
      one: art.flipbook(chase(12)),
      two: art.sequence(chase(8), (t) => ({ flash: 0.3 * Math.sin(Math.PI * t) ** 2 }), { frames: 8 }),
    },
    bigwin: art.sequence("bigwin", "pulse", { frames: 24 }),
    payline: Object.fromEntries(
      lines.map((_, line) => [line + 1, art.sequence(`payline/${line + 1}`, "flash", { frames: 12 })]),
    ),
    dot: Object.fromEntries(
      lines.map((_, line) => [line + 1, art.sequence(`dot/${line + 1}`, "pulse", { frames: 12 })]),
    ),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("lose", "big-win"),
    phone: art.sound("notify", { shift: 5, duration: 1.2 }),
  },
};
