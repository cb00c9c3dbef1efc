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

export default {
  title: "Red-Eye Riches",
  description: "Cameras, palms and night flights on the departures board. Three suitcases open the lost-luggage belt.",
  category: "Slot",
  hero: "airplane",
  cast: ["luggage", "ticket"],
  palette: { primary: "#0b1030", secondary: "#fb7185", accent: "#fde4b4", trim: "#9f5a2a" },
  tune: { key: "F", scale: "major", tempo: 96, timbre: "pluck", groove: "latin" },
  pictures: {
    backdrop: art.backdrop("deco", { scenery: ["airplane-departure", "night-with-stars"], dim: 0.2 }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop("deco", { dim: 0.2 }),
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
