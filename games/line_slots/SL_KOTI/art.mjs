import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

/** The crown of the jackpot, on a plate of molten gold that glows from within. */
const crown = art.symbol("crown", { plate: "burst", plateColor: "gold", ribbon: "JACKPOT", ribbonColor: "red" });

/** A flame over a ring of sparks: the free spins. */
const flame = art.svg(256, () => [
  pen.glow(128, 140, 124, "#ff7a1a", 0.7),
  [0, 1, 2, 3, 4, 5].map((index) => {
    const angle = (index / 6) * Math.PI * 2;
    return pen.sparkle(128 + Math.cos(angle) * 96, 140 + Math.sin(angle) * 70, 14);
  }),
  pen.emoji("fire", 128, 118, 176),
  pen.path("M40 208H216L200 238H56Z", { fill: pen.linear(["#4a2c22", "#1c110d"]), stroke: "#ffb347", strokeWidth: 4 }),
  pen.text("FREE SPINS", 128, 230, 26, { fill: "#ffe29a" }),
]);

const symbols = [
  art.symbol("nut-and-bolt", { plate: "hexagon", plateColor: "grey" }),
  art.symbol("wrench", { plate: "hexagon", plateColor: "teal" }),
  art.symbol("chains", { plate: "hexagon", plateColor: "purple" }),
  art.symbol("pick", { plate: "shield", plateColor: "brown" }),
  art.symbol("axe", { plate: "shield", plateColor: "blue" }),
  art.symbol("hammer", { plate: "shield", plateColor: "bronze" }),
  art.symbol("shield", { plate: "medal", plateColor: "green" }),
  art.symbol("gem-stone", { plate: "medal", plateColor: "red" }),
  art.symbol("military-helmet", { plate: "medal", plateColor: "gold" }),
  art.symbol("crossed-swords", { plate: "tile", plateColor: "orange", ribbon: "WILD", ribbonColor: "purple" }),
  crown,
  flame,
];

const side = 1920;

/** A cluster of obsidian: black glass shards with a violet sheen and a hot edge where the lava lights them. */
const obsidian = (x, y, scale, lava) =>
  pen.place(
    { x, y, scale },
    [
      [-90, 0, 60, 420, -8],
      [10, 0, 80, 560, 4],
      [110, 0, 56, 360, 14],
      [-170, 0, 44, 240, -18],
      [180, 0, 40, 220, 24],
    ].map(([dx, dy, half, height, turn]) =>
      pen.place(
        { x: dx, y: dy, rotate: turn },
        pen.polygon(
          [
            [-half, 0],
            [-half * 0.7, -height * 0.8],
            [0, -height],
            [half * 0.6, -height * 0.78],
            [half, 0],
          ],
          { fill: pen.linear(["#3b2a52", "#120c1c", "#07050c"], { x2: 1, y2: 0.3 }) },
        ),
        pen.path(`M0 ${-height}L${-half * 0.15} 0`, pen.stroke(pen.fade("#c4b5fd", 0.45), 4)),
        pen.path(`M${half} 0L${half * 0.6} ${-height * 0.78}`, pen.stroke(pen.fade(lava, 0.8), 5)),
      ),
    ),
  );

/**
 * The dwarves' forge-hall deep under the mountain: rough cave walls, stalactites overhead, two carved pillars with
 * glowing runes behind the reels, a river of lava along the floor and clusters of obsidian rising at either side. The
 * bare form, for a window that would cut the clusters, leaves them out.
 */
function forgeHall({ main, second, accent, bare }, random) {
  const lava = pen.tone(second, 0.55);
  const rock = pen.tone(main, 0.12);
  const runes = [
    "M0 0L20 -40L40 0",
    "M0 -40V0M0 -20L30 -40M0 -20L30 0",
    "M0 0V-40L30 -20L0 0",
    "M0 -40L30 0M30 -40L0 0",
  ];
  const pillar = (x) => [
    pen.rect(x - 90, 520, 180, 900, {
      fill: pen.linear([pen.shade(rock, 0.08), rock, pen.shade(rock, -0.04)], { x2: 1, y2: 0 }),
    }),
    pen.rect(x - 120, 480, 240, 60, { fill: pen.shade(rock, 0.1) }),
    pen.rect(x - 120, 1380, 240, 60, { fill: pen.shade(rock, 0.1) }),
    // The runes only on the stretch of the shaft that the reels stand before in every window, so that none peeks out
    // at the frame's edges as a stray letter beside the controls.
    art.times(4, (index) =>
      pen.place(
        { x: x - 15, y: 770 + index * 130 },
        pen.path(runes[(index + 1) % 4], { ...pen.stroke(accent, 7), strokeLinecap: "round" }),
      ),
    ),
    pen.glow(x, 960, 200, accent, 0.15, 500),
  ];
  return [
    art.bandedWash(main, [
      [0, 0.05],
      [0.6, 0.14],
      [0.75, pen.mix(pen.tone(main, 0.2), lava, 0.35)],
      [1, 0.05],
    ]),
    // The cave's rough walls, and the stalactites hanging from its roof.
    art.times(40, () =>
      pen.ellipse(random(0, side), random(0, side), random(80, 220), random(60, 160), {
        fill: pen.fade(pen.tone(main, 0.03), 0.35),
      }),
    ),
    art.times(26, (index) => {
      const x = index * 76 + random(-20, 20);
      const length = random(120, index % 3 ? 300 : 520);
      return pen.polygon(
        [
          [x - 34, 380],
          [x + 34, 380],
          [x + 4, 380 + length],
        ],
        { fill: pen.tone(main, 0.08) },
      );
    }),
    pen.rect(0, 0, side, 400, { fill: pen.tone(main, 0.08) }),
    pillar(560),
    pillar(1360),
    // The lava river along the floor, and the sparks it throws.
    pen.path("M0 1290Q480 1240 960 1300T1920 1280V1440Q1440 1480 960 1420T0 1440Z", {
      fill: pen.linear([pen.tone(accent, 0.7), lava, pen.tone(second, 0.35)]),
    }),
    pen.glow(960, 1340, 1200, lava, 0.4, 220),
    art.times(60, () =>
      pen.circle(random(0, side), random(700, 1450), random(2, 5), {
        fill: pen.fade(pen.tone(accent, 0.75), random(0.4, 0.9)),
      }),
    ),
    bare ? [] : [obsidian(150, 1230, 0.5, lava), obsidian(1790, 1230, 0.5, lava)],
  ];
}

export default {
  title: "Obsidian Forge",
  description:
    "Four rows of the dwarven forge under the mountain: twenty lines, a crown jackpot and free spins of flame.",
  category: "Slot",
  hero: "hammer",
  cast: ["crossed-swords", "chains"],
  palette: { primary: "#7a2b12", secondary: "#ff7a1a", accent: "#ffc56b", trim: "#c08a4a" },
  tune: { key: "E", scale: "phrygian", tempo: 88, timbre: "brass", groove: "tribal" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "bar-handle": 31,
      lines: 50,
      "symbol/0": 187,
      "symbol/1": 187,
      "symbol/10": 187,
      "symbol/11": 187,
      "symbol/2": 187,
      "symbol/3": 187,
      "symbol/4": 187,
      "symbol/5": 187,
      "symbol/6": 187,
      "symbol/7": 187,
      "symbol/8": 187,
      "symbol/9": 187,
      title: [704, 130],
    },
  },
  pictures: {
    backdrop: art.backdrop(forgeHall),
    // For a window narrower than the backdrop, which would cut the obsidian at its edges.
    "bare-backdrop": art.backdrop(forgeHall, { bare: true }),
    title: art.title(),
    frame: reelFrame({ rows: 4, cell: [214, 172], style: "stone" }),
    "win-box": art.winBox({ color: "#ff9a3c" }),
    symbol: symbols,
    tier: tierPictures(),
    ember: art.emoji("fire", { size: 72 }),
    lines: art.emoji("chains", { size: 64 }),
    "bar-handle": art.emoji("sparkles", { size: 46 }),
  },
  sounds: { ...lineSlotSounds() },
};
