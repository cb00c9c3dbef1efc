import * as art from "#art";

const { pen } = art;

const symbols = [
  art.symbol("tropical-fish", { plate: "medal", plateColor: "cyan" }),
  art.symbol("octopus", { plate: "medal", plateColor: "purple" }),
  art.symbol("crab", { plate: "hexagon", plateColor: "red" }),
  art.symbol("spiral-shell", { plate: "hexagon", plateColor: "pink" }),
  art.symbol("sailboat", { plate: "tile", plateColor: "blue" }),
  art.symbol("fishing-pole", { plate: "tile", plateColor: "teal" }),
  art.symbol("jellyfish", { plate: "burst", plateColor: "gold", ribbon: "WILD", ribbonColor: "purple" }),
  art.symbol("anchor", { plate: "glow", plateColor: "blue", ribbon: "FREE", ribbonColor: "blue" }),
  art.symbol("gem-stone", { plate: "glow", plateColor: "teal", ribbon: "BONUS", ribbonColor: "green" }),
  art.symbol("bell", { plate: "glow", plateColor: "gold", ribbon: "BONUS", ribbonColor: "red" }),
];

/**
 * The ring buoy a little smaller and further out in landscape, clear of the reels' frame; the seal small at the top in
 * portrait, where the usual place would cut it at the edge, over the jackpots even in a window as short as 9:16 and
 * beside the count of lines; the ship, longer than the usual piece, a little further in from the right edge, which its
 * bow would touch; upright, the buoy and the ship beside the win readout.
 */
const moved = {
  0: (spots) => [{ ...spots[0], x: 140, size: 260 }, spots[1]],
  1: (spots) => [{ ...spots[0], x: 1765 }, spots[1]],
  2: (spots) => [spots[0], { x: 760, y: 70, size: 110 }],
};
export const sceneryPlaces = art.besideSlotWinReadout(
  art.clearOfSlotButtons.map((place, index) => (moved[index] ? { ...place, spots: moved[index](place.spots) } : place)),
);

/**
 * The harbour at evening: a row of tall painted houses along the far quay with the bell tower over them, masts of
 * moored boats in front, their lights trembling in the still water, and the near quay's stone wall with its bollards.
 */
const harbour = ({ main, second, accent }, random) => {
  const paints = ["#e76f51", "#f4a261", "#e9c46a", "#2a9d8f", "#f1faee", "#b56576"];
  const houses = art.times(20, (index) => {
    const x = index * 100 - 20;
    const height = random(180, 300);
    const color = pen.mix(paints[index % paints.length], pen.tone(main, 0.3), 0.45);
    return [
      pen.rect(x, 1100 - height, 100, height, { fill: color }),
      pen.polygon(
        [
          [x, 1100 - height],
          [x + 50, 1100 - height - 50],
          [x + 100, 1100 - height],
        ],
        { fill: pen.tone(main, 0.22) },
      ),
      art.times(2, (row) =>
        pen.rect(x + 22, 1100 - height + 40 + row * 70, 22, 34, { fill: pen.fade(accent, random(0.3, 0.9)) }),
      ),
      art.times(2, (row) =>
        pen.rect(x + 58, 1100 - height + 40 + row * 70, 22, 34, { fill: pen.fade(accent, random(0.3, 0.9)) }),
      ),
    ];
  });
  const mast = (x, height) => [
    pen.rect(x - 5, 1160 - height, 10, height, { fill: pen.tone(main, 0.15) }),
    pen.path(
      `M${x} ${1160 - height}L${x + 120} 1150M${x} ${1160 - height}L${x - 100} 1150`,
      pen.stroke(pen.fade("#fff", 0.25), 2),
    ),
    pen.path(`M${x - 110} 1160h220l-40 50h-140Z`, { fill: pen.tone(main, 0.2) }),
  ];
  return [
    art.bandedWash(main, [
      [0, 0.1],
      [0.3, 0.28],
      [0.5, pen.mix(pen.tone(second, 0.55), accent, 0.35)],
    ]),
    art.times(40, () => pen.circle(random(0, 1920), random(0, 700), random(1, 2.5), { fill: pen.fade("#fff", 0.6) })),
    // The bell tower over the roofs.
    pen.rect(900, 560, 120, 420, { fill: pen.tone(main, 0.3) }),
    pen.path("M920 720v-70a40 40 0 0 1 80 0v70Z", { fill: pen.fade(accent, 0.85) }),
    pen.path("M940 690a20 24 0 0 1 40 0l6 20h-52Z", { fill: "#b8860b" }),
    pen.polygon(
      [
        [890, 560],
        [960, 440],
        [1030, 560],
      ],
      { fill: pen.tone(second, 0.3) },
    ),
    houses,
    pen.rect(0, 1100, 1920, 40, { fill: pen.tone(main, 0.2) }),
    // The still water, and the lights' reflections in it.
    pen.rect(0, 1140, 1920, 400, { fill: pen.linear([pen.tone(second, 0.3), pen.tone(main, 0.12)]) }),
    art.times(60, () =>
      pen.rect(random(0, 1920), random(1150, 1480), random(10, 40), 4, { fill: pen.fade(accent, random(0.2, 0.6)) }),
    ),
    [260, 620, 1340, 1700].map((x, index) => mast(x, 380 + (index % 2) * 80)),
    // The near quay: dressed stone, with its bollards.
    pen.rect(0, 1500, 1920, 420, { fill: pen.tone(main, 0.16) }),
    art.times(4, (row) =>
      art.times(14, (index) =>
        pen.rect(index * 150 - (row % 2) * 75, 1500 + row * 100, 146, 96, {
          rx: 8,
          fill: pen.tone(main, 0.2 + (index % 3) * 0.02),
        }),
      ),
    ),
    [120, 1800].map((x) => [
      pen.rect(x - 30, 1440, 60, 70, { rx: 12, fill: "#2b2b2b" }),
      pen.ellipse(x, 1440, 40, 14, { fill: "#3f3f3f" }),
    ]),
  ];
};

export default {
  title: "Harbour Bells",
  description: "20 lines by the sea: a mystery respin, a bell pick and a gem pick, and free spins on the tide.",
  category: "Slot",
  type: "SPECIAL",
  hero: "sailboat",
  cast: ["bell", "anchor"],
  palette: { primary: "#0e4a7a", secondary: "#0f766e", accent: "#fcd34d" },
  tune: { key: "G", scale: "mixolydian", tempo: 110, timbre: "marimba", groove: "latin" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      collect: 190,
      "symbol/1": 225,
      "symbol/6": 243,
      "symbol/7": 239,
      "symbol/8": 239,
      "symbol/9": 225,
      title: [624, 115],
    },
  },
  pictures: {
    backdrop: art.backdrop(harbour, {
      onTile: true,
      scenery: ["ring-buoy", "passenger-ship", "seal"],
      places: sceneryPlaces,
    }),
    "bare-backdrop": art.backdrop(harbour, { bare: true }),
    title: art.title(),
    frame: art.frame({ style: "jewelled", size: [1382, 799], columns: 5 }),
    symbol: symbols,
    gem: art.symbol("gem-stone", { plate: "hexagon", plateColor: "blue" }),
    collect: art.symbol("money-bag", { plate: "glow", plateColor: "green", ribbon: "COLLECT", ribbonColor: "green" }),
    digits: art.digits({ height: 160 }),
    "win-frame": art.winBox({ color: "gold", size: [262, 245] }),
  },
  sequences: {
    "win-box": art.sequence("win-frame", "flash"),
    "total-burst": art.sequence("fx/rays", "burst", { frames: 18 }),
    "gem-glare": art.sequence("gem", "flash", { frames: 16, loop: false }),
    "gem-break": art.sequence("gem", "burst", { frames: 12 }),
    "board-glow": art.sequence("fx/glow", "pulse", { frames: 24 }),
    "bell-explosion": art.sequence("fx/ring", "burst", { frames: 14 }),
    win: symbols.map((_, id) => art.sequence(`symbol/${id}`, id === 6 ? "swing" : id >= 7 ? "flash" : "pulse")),
  },
  sounds: {
    ...art.sounds(
      ..."click spin bet max-bet select whoosh open stop spin-loop tension scatter reveal pop coin coins count win win-loop big-win fanfare bonus".split(
        " ",
      ),
    ),
    music: art.music(),
    "free-spins-music": art.music({ variation: 1, lively: true, tempo: 124, timbre: "steel" }),
  },
};
