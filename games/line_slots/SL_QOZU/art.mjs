import * as art from "#art";
import { beam, hills, side } from "../../../content/draw/scenery.mjs";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

/**
 * On the reef's floor, under the sea: shafts of light down from a rippling surface, the wreck of a galleon on its side
 * to the right, branching corals and swaying weed on the sand, a sunken chest that glints through its lid and
 * bubbles rising.
 */
function reef({ main, second, accent, trim }, random) {
  const coral = (x, y, height, color) => {
    const branch = (bx, by, angle, length, width) => {
      const [ex, ey] = [bx + Math.sin(angle) * length, by - Math.cos(angle) * length];
      return [
        pen.path(`M${bx} ${by}L${ex} ${ey}`, { ...pen.stroke(color, width), strokeLinecap: "round" }),
        width > 8
          ? [-1, 1].map((turn) => branch(ex, ey, angle + turn * random(0.3, 0.6), length * 0.7, width * 0.7))
          : [],
      ];
    };
    return branch(x, y, random(-0.15, 0.15), height * 0.4, 26);
  };
  const weed = (x, y, height) =>
    pen.path(`M${x} ${y}q${-30} ${-height / 3} 0 ${(-height * 2) / 3}t0 ${-height / 3}`, {
      ...pen.stroke(pen.tone("#22c55e", 0.32), 14),
      strokeLinecap: "round",
    });
  const wreck = [
    pen.path("M1440 1330q30 -170 200 -230l300 -40v270z", { fill: pen.tone(main, 0.12) }),
    pen.path("M1560 1120l-60 -330M1700 1080l-20 -300", {
      ...pen.stroke(pen.tone(main, 0.12), 18),
      strokeLinecap: "round",
    }),
    pen.path("M1505 820l-120 40M1690 830l-130 30", pen.stroke(pen.tone(main, 0.12), 10)),
    [1560, 1650, 1740].map((x) => pen.circle(x, 1200, 16, { fill: pen.tone(main, 0.05) })),
  ];
  const chest = [
    pen.glow(330, 1380, 200, accent, 0.5),
    pen.rect(240, 1350, 180, 96, { rx: 10, fill: pen.tone(second, 0.32) }),
    pen.path("M236 1352q94 -80 188 0z", { fill: pen.tone(second, 0.4) }),
    pen.rect(240, 1350, 180, 10, { fill: accent, fillOpacity: 0.8 }),
    pen.rect(318, 1366, 24, 30, { rx: 4, fill: accent }),
  ];
  return [
    pen.rect(0, 0, side, side, {
      fill: pen.linear([
        [0, pen.tone(trim, 0.62)],
        [0.26, pen.tone(main, 0.42)],
        [0.6, pen.tone(main, 0.2)],
        [1, pen.tone(main, 0.06)],
      ]),
    }),
    pen.path(`M0 480${Array.from({ length: 24 }, () => "q40 -22 80 0").join("")}V0H0Z`, {
      fill: pen.tone(trim, 0.78),
      fillOpacity: 0.55,
    }),
    Array.from({ length: 6 }, (_, index) => beam(200 + index * 320, 470, 18 - index * 7, 150, 1100, trim, 0.26)),
    wreck,
    hills(random, 1320, 22, pen.tone(second, 0.42), pen.tone(second, 0.16)),
    Array.from({ length: 70 }, () =>
      pen.circle(random(0, side), random(1340, 1700), random(2, 6), { fill: pen.tone(second, 0.55), fillOpacity: 0.6 }),
    ),
    [180, 560, 1350, 1790].map((x, index) => weed(x, 1380, 260 + index * 30)),
    coral(110, 1360, 420, pen.tone("#fb7185", 0.5)),
    coral(1800, 1340, 380, pen.tone(second, 0.5)),
    coral(640, 1400, 260, pen.tone("#c084fc", 0.5)),
    coral(1290, 1400, 280, pen.tone("#fb7185", 0.42)),
    // Between the turbo button and the menu, under the gamble button.
    pen.place({ x: 1300, y: -20 }, chest),
    Array.from({ length: 50 }, () => {
      const [x, y, r] = [random(0, side), random(480, 1400), random(4, 14)];
      return pen.circle(x, y, r, { ...pen.stroke(pen.tone(trim, 0.85), 2.5), fillOpacity: 0 });
    }),
  ];
}
const oak = "#8a4b22";
const gold = "#f5b82e";
const seam = "#3b1d0c";
const banded = (strokeWidth = 3) => ({ fill: pen.metal(gold), stroke: "#7a4a0a", strokeWidth });

// Iron-bound planks and gold bands over the body of a chest, 240 wide, its rim at y 118.
const chestBody = () =>
  pen.join(
    pen.ellipse(120, 212, 104, 12, { fill: "#000", opacity: 0.3 }),
    pen.rect(24, 118, 192, 88, { fill: pen.lit(oak), stroke: seam, strokeWidth: 5, rx: 10 }),
    pen.path("M26 148H214M26 178H214", { ...pen.stroke(seam, 3), opacity: 0.45 }),
    pen.rect(52, 118, 22, 88, banded()),
    pen.rect(166, 118, 22, 88, banded()),
  );

const rim = () => pen.rect(18, 112, 204, 16, { ...banded(), rx: 5 });

/** An open chest: the lid thrown back, what lies inside, then the body in front. */
const chestOpened = (inside) =>
  art.svg([240, 230], () =>
    pen.join(
      inside.behind,
      pen.path("M30 120L44 34Q120 14 196 34L210 120Z", {
        fill: pen.lit(pen.darken(oak, 0.25)),
        stroke: seam,
        strokeWidth: 5,
      }),
      pen.path("M44 34Q120 14 196 34L192 56Q120 40 48 56Z", banded()),
      inside.within,
      chestBody(),
      rim(),
      inside.over,
    ),
  );

/** A sunken chest, shut, with its lock. */
const chestShut = art.svg([240, 230], () =>
  pen.join(
    chestBody(),
    pen.path("M24 124V86Q24 40 120 40Q216 40 216 86V124Z", {
      fill: pen.lit(pen.lighten(oak, 0.08)),
      stroke: seam,
      strokeWidth: 5,
    }),
    pen.path("M52 124V58Q62 50 74 47V124ZM166 124V47Q178 50 188 58V124Z", banded()),
    rim(),
    pen.rect(99, 104, 42, 50, { ...banded(), rx: 8 }),
    pen.circle(120, 122, 7, { fill: seam }),
    pen.path("M116 124h8l3 16h-14z", { fill: seam }),
    pen.sparkle(196, 66, 10),
  ),
);

/** Gold glowing inside. */
const chestOpen = chestOpened({
  behind: pen.glow(120, 96, 116, "#fde68a", 0.9, 84),
  within: [
    pen.ellipse(120, 118, 92, 22, { fill: pen.radial(["#fff7c2", gold, "#b7791f"]) }),
    [62, 92, 120, 150, 178].map((x, index) => pen.circle(x, 108 + (index % 2) * 6, 13, banded(2))),
    pen.emoji("gem-stone", 176, 88, 40),
  ],
  over: [pen.sparkle(70, 70, 12), pen.sparkle(150, 52, 9)],
});

/** Nothing but sand, and a crab that lived in it. */
const chestEmpty = chestOpened({
  within: [
    pen.ellipse(120, 118, 92, 22, { fill: pen.radial(["#5b4a35", "#2a1d10"]) }),
    pen.emoji("crab", 178, 102, 46),
    pen.emoji("bubbles", 62, 70, 34),
  ],
});

// The line-count pictures: entry k draws the first k + 1 pay lines over a small grid of reels.
const payLines = [
  [1, 1, 1, 1, 1],
  [0, 0, 0, 0, 0],
  [2, 2, 2, 2, 2],
  [0, 1, 2, 1, 0],
  [2, 1, 0, 1, 2],
  [0, 0, 1, 2, 2],
  [2, 2, 1, 0, 0],
  [1, 0, 0, 0, 1],
  [1, 2, 2, 2, 1],
];
const lineColors = ["#fcd34d", "#67e8f9", "#f9a8d4"];
const linesPicture = (count) =>
  art.svg([100, 76], () =>
    pen.join(
      pen.rect(3, 3, 94, 70, { fill: "#0a2a45", stroke: "#fde68a", strokeWidth: 3, rx: 12 }),
      [0, 1, 2].map((row) =>
        [0, 1, 2, 3, 4].map((reel) => pen.circle(18 + reel * 16, 18 + row * 20, 3, { fill: "#1d6fa5" })),
      ),
      payLines.slice(0, count).map((rows, index) =>
        pen.path(rows.map((row, reel) => `${reel ? "L" : "M"}${18 + reel * 16} ${18 + row * 20}`).join(""), {
          ...pen.stroke(lineColors[index % 3], 3.5),
          strokeLinecap: "round",
        }),
      ),
    ),
  );

const symbols = [
  art.symbol("anchor", { plate: "shield", plateColor: "blue" }),
  art.symbol("compass", { plate: "shield", plateColor: "teal" }),
  art.symbol("parrot", { plate: "shield", plateColor: "green" }),
  art.symbol("octopus", { plate: "shield", plateColor: "purple" }),
  art.symbol("shark", { plate: "shield", plateColor: "cyan" }),
  art.symbol("sailboat", { plate: "medal", plateColor: "gold" }),
  art.symbol("pirate-flag", { plate: "burst", plateColor: "red", ribbon: "BONUS", ribbonColor: "gold" }),
  art.symbol("spouting-whale", { plate: "hexagon", plateColor: "blue", ribbon: "WILD" }),
];

export default {
  title: "Reef of Chests",
  description: "Anchors, parrots and galleons over a coral reef. Flags open a row of sunken chests to pry open.",
  category: "Slot",
  hero: "pirate-flag",
  cast: ["skull-and-crossbones", "anchor"],
  palette: { primary: "#0c4a6e", secondary: "#f59e0b", accent: "#fde68a", trim: "#bae6fd" },
  tune: { key: "A", scale: "dorian", tempo: 96, timbre: "flute", groove: "latin" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      bubble: 40,
      "card/10H": [150, 210],
      "card/10S": [150, 210],
      "card/4S": [150, 210],
      "card/5S": [150, 210],
      "card/6H": [150, 210],
      "card/AH": [150, 210],
      "card/AS": [150, 210],
      "card/back": [150, 210],
      "card/JD": [150, 210],
      "card/KC": [150, 210],
      "card/QC": [150, 210],
      frame: [1125, 643],
      "lines/8": [65, 50],
      "symbol/0": 210,
      "symbol/1": 210,
      "symbol/2": 210,
      "symbol/3": 210,
      "symbol/4": 210,
      "symbol/5": 210,
      "symbol/6": 210,
      "symbol/7": 210,
    },
  },
  pictures: {
    // The crab keeps to the right of the reels, above the gamble button.
    backdrop: art.backdrop(reef, {
      scenery: ["squid", "crab"],
      places: [
        { size: 240, rotate: -4, spots: [{ x: 170, y: 1150 }] },
        { size: 170, rotate: 6, spots: [{ x: 1800, y: 990 }] },
      ],
    }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(reef),
    title: art.title(),
    frame: reelFrame({ cell: [244, 222], style: "wood" }),
    "win-box": art.winBox({ color: "gold" }),
    symbol: symbols,
    bubble: art.emoji("bubbles", { size: 64 }),
    lines: payLines.map((_, index) => linesPicture(index + 1)),
    tier: tierPictures(),
    chest: chestShut,
    "chest-open": chestOpen,
    "chest-empty": chestEmpty,
    "bonus-wait": art.emoji("spiral-shell", { size: 300 }),
    card: art.deck({ back: { color: "blue" } }),
  },
  sequences: {
    win: symbols.map((_, id) => art.sequence(`symbol/${id}`, id < 6 ? "float" : "pulse", { frames: id < 6 ? 16 : 30 })),
    "chest-open": art.sequence("chest-open", "appear", { frames: 16 }),
    "chest-empty": art.sequence("chest-empty", "appear", { frames: 16 }),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("fanfare", "lose", "reveal"),
    "bonus-music": art.music({ bars: 4, variation: 1, lively: true }),
  },
};
