import * as art from "#art";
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

export default {
  title: "Moonshell Cove",
  description: "Crabs, turtles and octopuses on a violet shore at dusk. Pearls open the tide's chests one by one.",
  category: "Slot",
  hero: "crab",
  cast: ["turtle", "octopus"],
  palette: { primary: "#3b1763", secondary: "#fb7185", accent: "#fbcfe8", trim: "#fde68a" },
  tune: { key: "E", scale: "lydian", tempo: 84, timbre: "marimba", groove: "calm" },
  pictures: {
    "pick-board": pickBoard,
    backdrop: art.backdrop("beach", { scenery: ["crescent-moon", "spiral-shell", "coral"], dim: 0.15 }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop("beach", { bare: true, dim: 0.15 }),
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
