import * as art from "#art";
import { side, stars } from "../../../content/draw/scenery.mjs";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;
const wood = "#2f6f73";
const seam = "#0f2b33";
const silver = "#e9e3f5";
const banded = (strokeWidth = 3) => ({ fill: pen.metal(silver), stroke: "#6b5b8a", strokeWidth });

// A sea-worn trunk, 240 wide: teal planks under silver bands, its rim at y 120, barnacles on its flank.
const trunk = () =>
  pen.join(
    pen.ellipse(120, 214, 106, 12, { fill: "#000", opacity: 0.35 }),
    pen.rect(22, 120, 196, 88, { fill: pen.lit(wood), stroke: seam, strokeWidth: 5, rx: 18 }),
    pen.path("M26 150H214M26 180H214", { ...pen.stroke(seam, 3), opacity: 0.4 }),
    pen.rect(22, 134, 196, 14, banded(2)),
    [40, 56, 190].map((x, index) => pen.circle(x, 192 - index * 4, 6 - index, { fill: "#f5e6d3", opacity: 0.8 })),
  );

const rim = () => pen.rect(16, 114, 208, 14, { ...banded(), rx: 6 });

/** An open trunk: the lid thrown back, what lies inside, then the front. */
const trunkOpened = (inside) =>
  art.svg([240, 230], () =>
    pen.join(
      inside.behind,
      pen.path("M28 122L40 40Q120 6 200 40L212 122Z", {
        fill: pen.lit(pen.darken(wood, 0.3)),
        stroke: seam,
        strokeWidth: 5,
      }),
      pen.path("M40 40Q120 6 200 40L196 60Q120 30 44 60Z", banded()),
      inside.within,
      trunk(),
      rim(),
      inside.over,
    ),
  );

/** Shut, its lid arched, with a shell for a clasp. */
const trunkShut = art.svg([240, 230], () =>
  pen.join(
    trunk(),
    pen.path("M22 126V92Q22 34 120 34Q218 34 218 92V126Z", {
      fill: pen.lit(pen.lighten(wood, 0.1)),
      stroke: seam,
      strokeWidth: 5,
    }),
    pen.path("M22 96Q120 70 218 96", { ...pen.stroke(silver, 8), opacity: 0.9 }),
    rim(),
    pen.emoji("spiral-shell", 120, 128, 52),
    pen.sparkle(192, 60, 10),
  ),
);

/** Pearls glowing inside. */
const trunkOpen = trunkOpened({
  behind: pen.glow(120, 96, 120, "#fbcfe8", 0.9, 86),
  within: [
    pen.ellipse(120, 120, 94, 22, { fill: pen.radial(["#fff1f7", "#f9a8d4", "#9d4e8f"]) }),
    [60, 90, 120, 150, 180].map((x, index) =>
      pen.circle(x, 110 + (index % 2) * 7, 12, { fill: pen.radial(["#fff", silver, "#b9a8d9"]) }),
    ),
  ],
  over: [pen.sparkle(72, 66, 12), pen.sparkle(160, 50, 9)],
});

/** Only wet sand and a hermit of a crab. */
const trunkEmpty = trunkOpened({
  within: [
    pen.ellipse(120, 120, 94, 22, { fill: pen.radial(["#6b5a45", "#2a2016"]) }),
    pen.emoji("crab", 176, 104, 46),
    pen.emoji("water-wave", 66, 80, 36),
  ],
});

const letters = ["9", "10", "A", "J", "K", "Q"];
const letterColors = ["#c4b5fd", "#99f6e4", "#fda4af", "#fde68a", "#f0abfc", "#a5f3fc"];
const creatures = ["hedgehog", "crab", "jellyfish", "turtle", "spiral-shell", "octopus"];
const creaturePlates = ["purple", "red", "pink", "teal", "gold", "purple"];
const symbols = [
  ...letters.map((text, index) => art.letter(text, { color: letterColors[index] })),
  ...creatures.map((emoji, index) => art.symbol(emoji, { plate: "tile", plateColor: creaturePlates[index] })),
  art.symbol("oyster", { plate: "burst", plateColor: "pink", ribbon: "BONUS", ribbonColor: "gold" }),
  art.symbol("full-moon", { plate: "hexagon", plateColor: "purple", ribbon: "WILD" }),
  art.symbol("glowing-star", { plate: "glow", plateColor: "gold", ribbon: "SCATTER", ribbonColor: "purple" }),
  art.symbol("coral", { plate: "medal", plateColor: "teal", ribbon: "FREE", ribbonColor: "pink" }),
  art.symbol("anchor", { plate: "medal", plateColor: "gold", ribbon: "JACKPOT", ribbonColor: "red" }),
];

/** The tide's board: a pool of dusk-violet water on the sand, ringed with pebbles and small shells. */
const pickBoard = art.svg([1500, 700], () => [
  pen.rect(0, 0, 1500, 700, { rx: 120, fill: pen.linear(["#d9b98a", "#b98f5f"]) }),
  pen.rect(60, 60, 1380, 580, { rx: 90, fill: pen.radial(["#4c2a8a", "#2e1760", "#1a0d3d"]) }),
  art.times(10, (index) => pen.ellipse(750, 380, 300 + index * 70, 60 + index * 24, pen.stroke("#ffffff10", 3))),
  art.times(30, (index) => {
    const turn = (index / 30) * Math.PI * 2;
    return pen.ellipse(750 + Math.cos(turn) * 720, 350 + Math.sin(turn) * 318, 16, 11, {
      fill: index % 3 ? "#efe3cf" : "#f5b8c8",
    });
  }),
]);

/** An oyster of the cove, open on its pearl, `size` across. */
const pearlOyster = (size) =>
  pen.place(
    { scale: size / 240 },
    pen.path("M-110 20Q-100 -90 0 -100Q100 -90 110 20Q0 -10 -110 20Z", {
      fill: pen.linear(["#d9c8f0", "#8a6aa8", "#4a2a66"]),
      stroke: "#2a1240",
      strokeWidth: 4,
    }),
    pen.path("M-110 20Q0 -10 110 20Q100 100 0 104Q-100 100 -110 20Z", {
      fill: pen.linear(["#f8eaff", "#c6a8dc", "#6d4a8a"]),
      stroke: "#2a1240",
      strokeWidth: 4,
    }),
    pen.path("M-60 -60Q0 -80 60 -60M-80 -20Q0 -40 80 -20", { ...pen.stroke("#fff", 3), opacity: 0.35 }),
    pen.glow(0, 30, 90, "#fff4fb", 0.7),
    pen.circle(0, 30, 34, { fill: pen.radial(["#ffffff", "#f3e6ff", "#c9a8e6"], { cx: 0.35, cy: 0.3 }) }),
    pen.sparkle(70, -70, 16),
  );

/** A scallop of the cove, ribbed pink, `size` across. */
const scallop = (size) =>
  pen.place(
    { scale: size / 240 },
    pen.path("M0 96L-100 -10Q-90 -96 0 -100Q90 -96 100 -10Z", {
      fill: pen.radial(["#ffe4ec", "#fb7185", "#9d2a5a"], { cx: 0.5, cy: 0.9, r: 1 }),
      stroke: "#5a1236",
      strokeWidth: 4,
    }),
    art.times(7, (index) => {
      const turn = ((index - 3) * 26 * Math.PI) / 180;
      return pen.path(`M0 90L${Math.sin(turn) * 96} ${-Math.cos(turn) * 96}`, pen.stroke("#5a1236", 3));
    }),
    pen.path("M-34 96H34L22 122H-22Z", { fill: "#fb7185", stroke: "#5a1236", strokeWidth: 4 }),
  );

/** A starfish clinging to the cove's rocks, `size` across. */
const starfish = (size) =>
  pen.place(
    { scale: size / 240, rotate: 12 },
    pen.polygon(pen.starPoints(5, 110, 44), {
      fill: pen.radial(["#ffd0a8", "#f97362", "#a3284a"]),
      stroke: "#5a1236",
      strokeWidth: 5,
      strokeLinejoin: "round",
    }),
    art.times(15, (index) => {
      const turn = ((Math.floor(index / 3) * 72 - 90) * Math.PI) / 180;
      const reach = 26 + (index % 3) * 22;
      return pen.circle(Math.cos(turn) * reach, Math.sin(turn) * reach, 6, { fill: "#ffe4d0" });
    }),
  );

/**
 * The cove at dusk: a round moon rising over the sea at the right, its light laid on the water, cliffs closing the
 * bay at both sides with a sea arch on the left, and a pale beach of shells and foam along the bottom. The bare form,
 * for a window that would cut them, leaves out the arch and the moon.
 */
function moonlitCove({ main, second, accent, bare }, random) {
  const horizon = 1130;
  const moon = { x: 1700, y: 760, radius: 110 };
  const cliff = (mirror, points) =>
    pen.polygon(
      points.map(([x, y]) => [mirror ? side - x : x, y]),
      { fill: pen.linear([pen.tone(main, 0.16), pen.tone(main, 0.06)]) },
    );
  return [
    art.bandedWash(main, [
      [0, 0.05],
      [0.32, 0.16],
      [0.58, pen.mix(pen.tone(main, 0.4), second, 0.55)],
      [0.59, pen.tone(main, 0.22)],
      [1, 0.08],
    ]),
    stars(random, 110, 900),
    bare
      ? []
      : [
          pen.glow(moon.x, moon.y, moon.radius * 3.6, accent, 0.55),
          pen.circle(moon.x, moon.y, moon.radius, { fill: pen.radial(["#fffaf0", "#fbcfe8"], { cx: 0.4, cy: 0.4 }) }),
        ],
    // The moon's road across the water.
    art.times(34, (index) => {
      const y = horizon + 8 + index * index * 0.5;
      const width = 40 + index * 12;
      return pen.rect((bare ? 960 : moon.x) - width / 2 + random(-30, 30), y, width, 3, {
        rx: 2,
        fill: pen.fade(accent, 0.6 - index * 0.015),
      });
    }),
    art.times(18, (index) =>
      pen.path(
        `M${random(0, side)} ${horizon + 40 + index * 22}q30 -10 60 0`,
        pen.stroke(pen.fade("#ffffff", 0.12), 3),
      ),
    ),
    cliff(false, [
      [-20, 600],
      [260, 700],
      [360, 980],
      [330, 1200],
      [420, 1400],
      [-20, 1500],
    ]),
    cliff(true, [
      [-20, 760],
      [150, 820],
      [220, 1050],
      [300, 1380],
      [-20, 1460],
    ]),
    // The sea arch, standing off the left cliff.
    bare
      ? []
      : pen.path(
          "M380 1170V1000Q380 900 470 890Q560 900 560 1000V1170H520V1010Q520 960 470 955Q420 960 420 1010V1170Z",
          {
            fill: pen.tone(main, 0.12),
          },
        ),
    pen.path(
      `M0 1470${art.times(25, (index) => `Q${index * 80 + 40} ${1440 + random(-20, 20)} ${index * 80 + 80} 1460`).join("")}V${side}H0Z`,
      { fill: pen.linear([pen.mix(pen.tone(second, 0.7), "#fde7f3", 0.5), pen.tone(main, 0.3)]) },
    ),
    pen.path(
      art.times(25, (index) => `M${index * 80} 1462q40 -22 80 0`).join(""),
      pen.stroke(pen.fade("#ffffff", 0.6), 6),
    ),
    art.times(40, () =>
      pen.ellipse(random(0, side), random(1500, 1880), random(6, 14), random(4, 8), {
        fill: pen.fade(random() < 0.5 ? "#fde7f3" : "#f5b8c8", random(0.4, 0.8)),
      }),
    ),
  ];
}

export default {
  title: "Moonshell Cove",
  description: "Crabs, turtles and octopuses on a violet shore at dusk. Pearls open the tide's chests one by one.",
  category: "Slot",
  hero: "crab",
  cast: ["turtle", "octopus"],
  palette: { primary: "#3b1763", secondary: "#fb7185", accent: "#fbcfe8", trim: "#fde68a" },
  tune: { key: "E", scale: "lydian", tempo: 84, timbre: "marimba", groove: "calm" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "bar-handle": 23,
      frame: [1138, 650],
      "symbol/0": 213,
      "symbol/1": 213,
      "symbol/10": 213,
      "symbol/11": 213,
      "symbol/12": 213,
      "symbol/13": 213,
      "symbol/14": 213,
      "symbol/15": 213,
      "symbol/16": 213,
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
    backdrop: art.backdrop(moonlitCove, { scenery: [pearlOyster, scallop, starfish], dim: 0.15, onTile: true }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(moonlitCove, { bare: true, dim: 0.15 }),
    title: art.title({ rim: "pink" }),
    frame: reelFrame({ cell: [244, 222], style: "jewelled" }),
    "win-box": art.winBox({ color: "pink" }),
    symbol: symbols,
    tier: tierPictures(),
    chest: trunkShut,
    "chest-open": trunkOpen,
    "chest-empty": trunkEmpty,
    "bar-handle": art.emoji("spiral-shell", { size: 40 }),
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id < 6 ? "pulse" : id < 12 ? "swing" : "heartbeat", { frames: id < 12 ? 16 : 24 }),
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
