import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;
const leather = "#9f1239";
const ink = "#0b1030";
const brass = "#fcd34d";

// A hard-shell suitcase, 260 wide: a ribbed body with brass corners, its seam at y 120.
const body = () =>
  pen.join(
    pen.ellipse(130, 214, 112, 12, { fill: "#000", opacity: 0.4 }),
    pen.rect(24, 120, 212, 88, { fill: pen.lit(leather), stroke: ink, strokeWidth: 5, rx: 14 }),
    [70, 130, 190].map((x) => pen.rect(x - 4, 124, 8, 80, { fill: pen.darken(leather, 0.25), rx: 3 })),
    [
      [30, 194],
      [218, 194],
    ].map(([x, y]) => pen.rect(x, y, 14, 10, { fill: pen.metal(brass), stroke: ink, strokeWidth: 1.5, rx: 2 })),
  );

const seam = () => pen.rect(18, 114, 224, 12, { fill: pen.metal(brass), stroke: ink, strokeWidth: 3, rx: 4 });

/** Its lid sprung up, what it holds, then its front. */
const opened = (inside) =>
  art.svg([260, 230], () =>
    pen.join(
      inside.behind,
      pen.path("M26 118L40 40H220L234 118Z", { fill: pen.lit(pen.darken(leather, 0.3)), stroke: ink, strokeWidth: 5 }),
      pen.path("M60 118L66 40H76L74 118Z", { fill: pen.darken(leather, 0.45) }),
      pen.path("M186 118L184 40H194L200 118Z", { fill: pen.darken(leather, 0.45) }),
      inside.within,
      body(),
      seam(),
      inside.over,
    ),
  );

/** Shut, its handle on top and a luggage tag swinging from it. */
const shut = art.svg([260, 230], () =>
  pen.join(
    pen.path("M104 58V38Q104 26 116 26H144Q156 26 156 38V58", {
      fill: "none",
      stroke: pen.darken(leather, 0.4),
      strokeWidth: 10,
    }),
    body(),
    pen.rect(24, 56, 212, 66, { fill: pen.lit(pen.lighten(leather, 0.08)), stroke: ink, strokeWidth: 5, rx: 14 }),
    [70, 130, 190].map((x) => pen.rect(x - 4, 62, 8, 54, { fill: pen.darken(leather, 0.2), rx: 3 })),
    seam(),
    [88, 172].map((x) => pen.rect(x - 10, 108, 20, 26, { fill: pen.metal(brass), stroke: ink, strokeWidth: 2, rx: 4 })),
    pen.emoji("label", 200, 46, 40, { rotate: 18 }),
  ),
);

/** Bundles of notes in a coral glow. */
const full = opened({
  behind: pen.glow(130, 92, 124, "#fda4af", 0.9, 90),
  within: [
    pen.ellipse(130, 120, 100, 20, { fill: pen.radial(["#fef3c7", "#fcd34d", "#92400e"]) }),
    pen.emoji("money-bag", 96, 86, 46),
    pen.emoji("dollar-banknote", 162, 92, 44, { rotate: -12 }),
  ],
  over: [pen.sparkle(66, 58, 12), pen.sparkle(196, 50, 10)],
});

/** A ring of runway lights around a cell, each frame a step of their chase. */
const overlayFrames = 8;
const overlay = (phase) =>
  art.svg([250, 220], () =>
    pen.join(
      pen.rect(10, 10, 230, 200, { fill: "none", stroke: "#fb7185", strokeWidth: 4, opacity: 0.55, rx: 26 }),
      Array.from({ length: 16 }, (_, index) => {
        const along = (index / 16) * 2 * Math.PI;
        const lit = (index + phase) % 4 === 0;
        return pen.sparkle(125 + Math.cos(along) * 108, 110 + Math.sin(along) * 96, lit ? 11 : 5);
      }),
    ),
  );

/** Nothing but a crumpled travel sock. */
const empty = opened({
  within: [
    pen.ellipse(130, 120, 100, 20, { fill: pen.radial(["#334188", "#0b1030"]) }),
    pen.emoji("socks", 130, 92, 44),
  ],
});

const letters = ["10", "J", "Q", "K"];
const letterColors = ["#93c5fd", "#f9a8d4", "#fde4b4", "#fb7185"];
const symbols = [
  ...letters.map((text, index) => art.letter(text, { color: letterColors[index] })),
  art.symbol("camera", { plate: "tile", plateColor: "blue" }),
  art.symbol("palm-tree", { plate: "tile", plateColor: "green" }),
  art.symbol("tropical-drink", { plate: "tile", plateColor: "pink" }),
  art.symbol("airplane", { plate: "hexagon", plateColor: "blue" }),
  art.symbol("luggage", { plate: "burst", plateColor: "red", ribbon: "BONUS", ribbonColor: "gold" }),
  art.symbol("globe-showing-americas", { plate: "hexagon", plateColor: "purple", ribbon: "WILD" }),
  art.symbol("compass", { plate: "glow", plateColor: "gold", ribbon: "SCATTER", ribbonColor: "blue" }),
  art.symbol("ticket", { plate: "medal", plateColor: "gold", ribbon: "JACKPOT", ribbonColor: "red" }),
];

const side = 1920;

/**
 * The departure lounge at midnight, through its tall windows: a sky falling from night to a pink glow over the
 * runway, whose lights run off to the horizon; a red-eye climbing away at the left with its lamps lit, the control
 * tower at the right, and over the reels of an upright window the departures board. The bare form, for a window that
 * would cut the aeroplane and the tower, leaves them out.
 */
function departures({ main, second, accent, trim, bare }, random) {
  const horizon = 1190;
  const runway = art.times(9, (index) => {
    const spread = (index - 4) / 4;
    return art.times(10, (step) => {
      const depth = (step + 1) / 10;
      const x = 960 + spread * 120 + spread * 1400 * depth * depth;
      const y = horizon + 10 + 720 * depth * depth;
      return pen.circle(x, y, 2 + 7 * depth, { fill: index === 4 ? "#fff7d6" : index % 2 ? accent : "#7dd3fc" });
    });
  });
  const plane = pen.place(
    { x: 165, y: 780, rotate: 16, scale: 0.68 },
    pen.path("M-150 0Q-150 -20 -120 -22L110 -16Q160 -10 150 6Q140 18 110 18L-120 14Q-150 12 -150 0Z", {
      fill: pen.linear([pen.tone(second, 0.7), pen.tone(main, 0.4)]),
    }),
    pen.path("M-10 -4L60 -110L90 -110L50 -2Z", { fill: pen.tone(main, 0.45) }),
    pen.path("M-10 10L50 90L80 90L50 12Z", { fill: pen.tone(main, 0.35) }),
    pen.path("M-150 -2L-170 -70L-140 -70L-110 -10Z", { fill: pen.tone(main, 0.45) }),
    pen.glow(158, 0, 60, "#fff7d6", 0.8),
    pen.glow(75, -108, 26, "#ff3b4e", 0.9),
    pen.glow(65, 88, 26, "#35e06f", 0.9),
    pen.glow(-160, -68, 24, "#ffffff", 0.9),
  );
  // The tower: a tapered shaft, and on it the cab, whose glass leans out all round and shows the controllers'
  // lamps and the tops of their consoles; an overhanging roof, and a mast with its warning lamp.
  const glass = { bottom: 892, top: 808, left: [1714, 1690], right: [1846, 1870] };
  const panes = 5;
  // Where the mullion at this index meets the sill and the roof.
  const mullion = (index) =>
    [0, 1].map((end) => glass.left[end] + (index / panes) * (glass.right[end] - glass.left[end]));
  const tower = [
    pen.path(`M1752 904L1808 904L1822 ${horizon}L1738 ${horizon}Z`, { fill: pen.tone(main, 0.16) }),
    art.times(4, (index) => pen.rect(1776, 960 + index * 52, 8, 22, { rx: 2, fill: pen.fade(accent, 0.35) })),
    pen.rect(1706, 892, 148, 14, { rx: 3, fill: pen.tone(main, 0.22) }),
    pen.glow(1780, 850, 150, accent, 0.3),
    pen.path(
      `M${glass.left[0]} ${glass.bottom}L${glass.right[0]} ${glass.bottom}L${glass.right[1]} ${glass.top}L${glass.left[1]} ${glass.top}Z`,
      {
        fill: pen.linear([pen.fade(accent, 0.55), pen.fade(accent, 0.8)]),
      },
    ),
    pen.path(
      `M${glass.left[0]} ${glass.bottom}L${glass.right[0]} ${glass.bottom}L${glass.right[0] + 4} 876L${glass.left[0] - 4} 876Z`,
      {
        fill: pen.tone(main, 0.2),
      },
    ),
    [1744, 1784, 1818].map((x) => pen.glow(x, 870, 12, "#7dd3fc", 0.8)),
    art.times(panes + 1, (index) => {
      const [bottom, top] = mullion(index);
      return pen.path(`M${bottom} ${glass.bottom}L${top} ${glass.top}`, pen.stroke(pen.tone(main, 0.22), 6));
    }),
    pen.path(
      `M${glass.left[1] - 12} ${glass.top}L${glass.right[1] + 12} ${glass.top}L${glass.right[1] - 6} 790L${glass.left[1] + 6} 790Z`,
      {
        fill: pen.tone(main, 0.2),
      },
    ),
    pen.rect(1752, 772, 56, 18, { rx: 3, fill: pen.tone(main, 0.18) }),
    pen.rect(1777, 716, 6, 58, { fill: pen.tone(main, 0.2) }),
    pen.glow(1780, 712, 24, "#ff3b4e", 0.95),
  ];
  const board = pen.place(
    { x: 960, y: 230 },
    pen.rect(-420, -150, 840, 300, { rx: 18, fill: pen.tone(main, 0.05), stroke: trim, strokeWidth: 8 }),
    pen.text("DEPARTURES", 0, -100, 44, { font: "display", fill: accent }),
    art.times(4, (row) =>
      art.times(14, (column) =>
        pen.rect(-380 + column * 55, -50 + row * 48, 48, 40, {
          rx: 4,
          fill: column < 4 || random() > 0.3 ? pen.tone(accent, 0.55 + (row % 2) * 0.1) : pen.tone(main, 0.12),
          opacity: 0.9,
        }),
      ),
    ),
  );
  const mullions = [
    art.times(7, (index) => pen.rect(index * 320 - 14, 0, 28, side, { fill: pen.tone(main, 0.04) })),
    pen.rect(0, 1395, side, 36, { fill: pen.tone(main, 0.04) }),
  ];
  return [
    art.bandedWash(main, [
      [0, 0.04],
      [0.4, 0.14],
      [0.6, pen.mix(pen.tone(main, 0.3), second, 0.45)],
      [0.62, 0.08],
      [1, 0.03],
    ]),
    art.times(140, () =>
      pen.circle(random(0, side), random(0, 1100), random(1, 2.8), { fill: pen.fade("#fff", random(0.3, 0.9)) }),
    ),
    pen.glow(960, horizon, 1100, second, 0.35, 120),
    runway,
    bare ? [] : [plane, tower],
    mullions,
    board,
  ];
}

/** The luggage hall's carousel: a dark steel bay with two belts of rubber slats, one under each row of suitcases. */
const carousel = art.svg([1300, 760], () => [
  pen.rect(0, 0, 1300, 760, { rx: 30, fill: pen.linear(["#1d2440", "#0b1030"]) }),
  pen.rect(8, 8, 1284, 744, { rx: 24, ...pen.stroke("#9f5a2a", 8) }),
  [300, 486].map((y) => [
    pen.rect(60, y, 1180, 120, { rx: 60, fill: "#12141c", stroke: "#5b6478", strokeWidth: 6 }),
    art.times(22, (index) =>
      pen.rect(100 + index * 50, y + 12, 40, 96, { rx: 8, fill: index % 2 ? "#20232e" : "#1a1c25" }),
    ),
  ]),
  pen.rect(60, 700, 1180, 10, { rx: 5, fill: "#fde4b4" }),
]);

export default {
  title: "Red-Eye Riches",
  description: "Cameras, palms and night flights on the departures board. Three suitcases open the lost-luggage belt.",
  category: "Slot",
  hero: "airplane",
  cast: ["luggage", "ticket"],
  palette: { primary: "#0b1030", secondary: "#fb7185", accent: "#fde4b4", trim: "#9f5a2a" },
  tune: { key: "F", scale: "major", tempo: 96, timbre: "pluck", groove: "latin" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      frame: [1140, 632],
      "overlay/0": [216, 190],
      "overlay/1": [216, 190],
      "overlay/2": [216, 190],
      "overlay/3": [216, 190],
      "overlay/4": [216, 190],
      "overlay/5": [216, 190],
      "overlay/6": [216, 190],
      "overlay/7": [216, 190],
      "symbol/0": 206,
      "symbol/1": 206,
      "symbol/10": 206,
      "symbol/11": 206,
      "symbol/2": 206,
      "symbol/3": 206,
      "symbol/4": 206,
      "symbol/5": 206,
      "symbol/6": 206,
      "symbol/7": 206,
      "symbol/8": 206,
      "symbol/9": 206,
    },
  },
  pictures: {
    carousel,
    backdrop: art.backdrop(departures),
    // For a window narrower than the backdrop, which would cut the aeroplane and the tower at its edges.
    "bare-backdrop": art.backdrop(departures, { bare: true }),
    title: art.title({ rim: "trim" }),
    frame: reelFrame({ cell: [250, 220], style: "metal" }),
    "win-box": art.winBox({ color: "pink" }),
    symbol: symbols,
    tier: tierPictures({ rim: "trim" }, ["big", "huge", "mega", "jackpot"]),
    suitcase: shut,
    "suitcase-open": full,
    "suitcase-empty": empty,
    overlay: Array.from({ length: overlayFrames }, (_, phase) => overlay(phase)),
    "spin-pressed": art.icon("rotate-cw", { color: brass }),
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id < 4 ? "pulse" : id === 10 || id === 11 ? "heartbeat" : "swing", {
        frames: id < 4 ? 16 : 20,
      }),
    ),
    // Played once as a case is picked: what it holds waits for the lid to come to rest.
    "suitcase-spring": art.sequence("suitcase", "jelly", { frames: 12, loop: false }),
    overlay: art.flipbook(
      Array.from({ length: overlayFrames }, (_, phase) => `overlay/${phase}`),
      { fps: 12 },
    ),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("fanfare", "lose", "stop"),
    "bonus-music": art.music({ bars: 4, variation: 3, lively: true }),
  },
};
