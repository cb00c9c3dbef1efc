import * as art from "#art";

const size = 224;
const monster = (emoji, plateColor) => art.symbol(emoji, { size, plate: "shield", plateColor });
const symbols = [
  art.symbol("crescent-moon", { size, plate: "glow", plateColor: "purple", ribbon: "WILD", ribbonColor: "purple" }),
  art.symbol("jack-o-lantern", { size, plate: "burst", plateColor: "orange", ribbon: "SCATTER", ribbonColor: "red" }),
  monster("person-zombie", "teal"),
  monster("goblin", "green"),
  monster("person-vampire", "red"),
  monster("wolf", "silver"),
  art.letter("A", { size, color: "red" }),
  art.letter("K", { size, color: "purple" }),
  art.letter("Q", { size, color: "teal" }),
  art.letter("J", { size, color: "green" }),
  art.letter("10", { size, color: "orange" }),
  art.letter("9", { size, color: "blue" }),
];

const { pen } = art;
const side = 1920;

/**
 * A moor under a crescent moon: a mad scientist's tower on the cliff to the right, struck by lightning, bats across
 * the sky, teal fog over the heather and eyes that glint in the bushes on the left.
 */
function moor({ main, second, accent }, random) {
  const ink = pen.tone(main, 0.05);
  const skyColor = pen.tone(main, 0.2);
  const bat = (x, y, span) =>
    pen.path(
      `M${x} ${y}q${span * 0.25} ${-span * 0.3} ${span * 0.5} ${-span * 0.05}q${span * 0.1} ${-span * 0.2} ${span * 0.2} 0` +
        `q${span * 0.25} ${-span * 0.25} ${span * 0.5} ${span * 0.05}q${-span * 0.3} ${-span * 0.05} ${-span * 0.45} ${span * 0.2}` +
        `q${-span * 0.15} ${-span * 0.1} ${-span * 0.3} 0q${-span * 0.15} ${-span * 0.25} ${-span * 0.45} ${-span * 0.2}z`,
      { fill: ink },
    );
  const tower = [
    // The cliff it stands on.
    pen.polygon(
      [
        [1380, side],
        [1430, 1210],
        [1520, 1150],
        [1640, 1130],
        [1800, 1120],
        [side, 1100],
        [side, side],
      ],
      { fill: pen.tone(main, 0.08) },
    ),
    pen.rect(1640, 760, 130, 380, { fill: pen.tone(main, 0.1) }),
    pen.polygon(
      [
        [1620, 770],
        [1790, 770],
        [1760, 700],
        [1650, 700],
      ],
      { fill: pen.tone(main, 0.12) },
    ),
    pen.ellipse(1705, 700, 55, 46, { fill: pen.tone(main, 0.14) }),
    pen.rect(1701, 560, 8, 110, { fill: pen.tone(main, 0.3) }),
    pen.circle(1705, 556, 12, { fill: "#e9fbff" }),
    pen.glow(1705, 556, 90, "#b8fbff", 0.8),
    [820, 900, 1000].map((y, index) => [
      pen.glow(1705, y + 26, 70, pen.tone(second, 0.7), 0.6),
      pen.rect(1688, y, 34, 52, { rx: 16, fill: index === 1 ? "#b8fbff" : pen.tone(second, 0.75) }),
    ]),
    // The bolt that strikes its rod.
    pen.path("M1790 420L1740 480L1770 486L1716 548L1730 552L1706 562L1760 500L1728 494L1780 430Z", {
      fill: "#e9fbff",
    }),
    pen.glow(1750, 490, 160, "#b8fbff", 0.35),
  ];
  const bushes = [
    [60, 1250, 190, 110],
    [250, 1290, 170, 90],
    [430, 1320, 150, 70],
  ].map(([x, y, rx, ry]) => [
    pen.ellipse(x, y, rx, ry, { fill: pen.tone(main, 0.07) }),
    [-1, 1].map((turn) => pen.ellipse(x + turn * 16 + rx * 0.1, y - ry * 0.2, 7, 5, { fill: pen.fade(accent, 0.9) })),
  ]);
  return [
    pen.rect(0, 0, side, side, {
      fill: pen.linear([
        [0, pen.tone(main, 0.04)],
        [0.3, pen.tone(main, 0.12)],
        [0.52, skyColor],
        [0.66, pen.tone(second, 0.36)],
      ]),
    }),
    art.times(110, () =>
      pen.circle(random(0, side), random(0, 1100), random(1, 2.6), { fill: pen.fade("#fff", random(0.3, 0.9)) }),
    ),
    // The crescent: the lit rim of a disc of 140 that a disc of 132 beside it leaves.
    pen.glow(250, 830, 460, pen.tone(second, 0.75), 0.5),
    pen.path("M226.8 692A140 140 0 1 0 359.1 917.7A132 132 0 0 1 226.8 692Z", {
      fill: pen.linear(["#fffbe6", "#f3e2a8"]),
    }),
    [
      [420, 700, 70],
      [500, 760, 46],
      [360, 600, 38],
      [1560, 640, 54],
      [1620, 600, 36],
    ].map(([x, y, span]) => bat(x, y, span)),
    pen.place({ y: 180 }, tower),
    pen.polygon(
      [
        ...art.times(49, (index) => [index * 40, 1240 + Math.sin(index * 0.7 + random(0, 0.4)) * 18]),
        [side, side],
        [0, side],
      ],
      { fill: pen.linear([pen.tone(main, 0.12), pen.tone(main, 0.04)]) },
    ),
    bushes,
    art.times(4, (index) =>
      pen.glow(960 + (index - 1.5) * 560, 1300 + index * 30, 620, pen.tone(second, 0.8), 0.28, 60),
    ),
    art.times(30, () => pen.circle(random(0, side), random(1150, 1450), random(2, 4), { fill: pen.fade(accent, 0.7) })),
  ];
}

/**
 * The crypt under the moor: gothic arches of cold stone in a row, moonlight falling in shafts through their tall
 * windows onto the flagstones, and a stone coffin between the pillars.
 */
const crypt = ({ main, second }) => {
  const stone = pen.mix(pen.tone(main, 0.28), "#6b7280", 0.5);
  const arch = (x) => [
    pen.rect(x - 70, 300, 140, 1300, { fill: pen.tone(stone, 0.35) }),
    pen.path(`M${x + 70} 1200V620Q${x + 230} 380 ${x + 390} 620V1200`, pen.stroke(pen.tone(stone, 0.45), 36)),
    pen.path(`M${x + 150} 1000V700Q${x + 230} 560 ${x + 310} 700V1000Z`, {
      fill: pen.fade(pen.tone(second, 0.8), 0.8),
    }),
    pen.path(`M${x + 230} 600V1000M${x + 150} 820H${x + 310}`, pen.stroke(pen.tone(stone, 0.3), 10)),
    pen.polygon(
      [
        [x + 150, 1000],
        [x + 310, 1000],
        [x + 420, 1600],
        [x + 80, 1600],
      ],
      { fill: pen.linear([pen.fade(pen.tone(second, 0.8), 0.25), pen.fade(pen.tone(second, 0.8), 0)]) },
    ),
  ];
  return [
    pen.rect(0, 0, 1920, 1920, { fill: pen.tone(stone, 0.14) }),
    [-190, 270, 730, 1190, 1650].map(arch),
    // The flagstones, and the coffin.
    pen.rect(0, 1380, 1920, 540, { fill: pen.linear([pen.tone(stone, 0.3), pen.tone(stone, 0.1)]) }),
    art.times(9, (index) =>
      pen.path(`M${index * 240} 1380L${index * 300 - 240} 1920`, pen.stroke(pen.tone(stone, 0.18), 4)),
    ),
    pen.polygon(
      [
        [820, 1420],
        [1100, 1420],
        [1140, 1500],
        [780, 1500],
      ],
      { fill: pen.tone(stone, 0.42) },
    ),
    pen.rect(780, 1500, 360, 80, { fill: pen.tone(stone, 0.3) }),
  ];
};

/** The ghost's landscape spot alone. */
export const ghostPlace = { size: 300, rotate: -4, spots: [{ x: 170, y: 1160 }] };

export default {
  title: "Moonlit Monsters",
  description:
    "Five reels of four rows and 40 lines under a haunted moon, where scatters award free games that can be won again.",
  category: "Slot",
  type: "VIDEO",
  hero: "jack-o-lantern",
  cast: ["person-vampire", "bat"],
  palette: { primary: "#4c1d95", secondary: "#0f766e" },
  tune: { key: "E", scale: "minor", tempo: 104, timbre: "bell", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      frame: [1064, 712],
      title: [640, 118],
    },
  },
  pictures: {
    // The ghost stands on the moor in landscape; the portrait layout's controls leave it no room.
    backdrop: art.backdrop(moor, { scenery: ["ghost"], places: [ghostPlace] }),
    // For a window narrower than the backdrop, which would cut the ghost at its edge.
    "bare-backdrop": art.backdrop(moor),
    title: art.title(),
    frame: art.frame({ style: "metal", color: "secondary", size: [1330, 890] }),
    tease: art.winBox({ color: "gold" }),
    "win-box": art.winBox({ color: "white" }),
    panel: art.frame({ style: "metal", color: "purple" }),
    "broken-glass": art.backdrop(crypt, { dim: 0.6 }),
    digits: art.digits({ height: 120 }),
    symbol: symbols,
  },
  rigs: {
    win: Object.fromEntries(
      symbols.map((_, id) => [id, art.actor(`symbol/${id}`, { animations: { win: ["win", 1.5] } })]),
    ),
  },
  sounds: {
    ...art.sounds(
      ..."click spin bet max-bet select whoosh open stop spin-loop scatter win tick count tension fanfare".split(" "),
    ),
    music: art.music(),
    "free-music": art.music({ lively: true, variation: 1 }),
  },
};
