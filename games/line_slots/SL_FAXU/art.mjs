import * as art from "#art";
import { wash } from "../../../content/draw/scenery.mjs";
import { lineSlotSounds, reelFrame, wheelSounds } from "../../../kit/line_slot/assets.mjs";

const symbols = [
  art.letter("10", { color: "#5eead4" }),
  art.letter("J", { color: "#60a5fa" }),
  art.letter("Q", { color: "#f472b6" }),
  art.letter("K", { color: "#fbbf24" }),
  art.letter("A", { color: "#fb7185" }),
  art.symbol("alembic", { plate: "shield", plateColor: "teal" }),
  art.symbol("crystal-ball", { plate: "shield", plateColor: "purple" }),
  art.symbol("owl", { plate: "shield", plateColor: "brown" }),
  art.symbol("person-mage", { plate: "shield", plateColor: "blue" }),
  art.symbol("open-book", { plate: "burst", plateColor: "gold", ribbon: "FREE SPINS", ribbonColor: "purple" }),
  art.symbol("glowing-star", { plate: "hexagon", plateColor: "purple", ribbon: "WILD" }),
  art.symbol("comet", { plate: "glow", plateColor: "blue", ribbon: "SCATTER", ribbonColor: "teal" }),
  art.symbol("dragon", { plate: "medal", plateColor: "red" }),
];
const prizes = ["gem-stone", "money-bag", "crown", "ring"];
const suits = ["H", "D", "C", "S"];

const { pen } = art;
const side = 1920;

/** A round flask on an iron stand, its brew glowing and bubbling: a piece of scenery, about its middle. */
const flask = (size) =>
  pen.place(
    { scale: size / 200 },
    pen.glow(0, 10, 90, "#7dffb0", 0.5),
    pen.path("M-18-90H18V-40Q62-24 62 16Q62 70 0 70Q-62 70-62 16Q-62-24-18-40Z", {
      fill: pen.fade("#e6fff4", 0.35),
      ...pen.stroke("#e6fff4", 5),
    }),
    pen.path("M-58 16Q-58 66 0 66Q58 66 58 16Q30 4 0 14Q-30 24-58 16Z", {
      fill: pen.radial(["#d6ffe6", "#34d399", "#0f766e"]),
    }),
    [
      [-16, -6, 7],
      [10, -30, 5],
      [-4, -62, 6],
      [20, -84, 4],
    ].map(([x, y, r]) => pen.circle(x, y, r, pen.stroke("#d6ffe6", 3))),
    pen.rect(-24, -100, 48, 14, { rx: 5, fill: "#8a5a2b" }),
    pen.path("M-50 70L-66 98M50 70L66 98M0 70V98", pen.stroke("#3b3548", 7)),
    pen.rect(-74, 94, 148, 10, { rx: 4, fill: "#3b3548" }),
  );

/**
 * The alchemist's study at night: a wall of dark stone, a tall arched window behind the reels full of stars with
 * their figures drawn in gold, shelves of books and glowing bottles up both sides, and the work table along the
 * front where the flask and the scroll stand.
 */
function study({ main, second, accent, trim }, random) {
  const stone = pen.tone(main, 0.2);
  const shelf = (x, width) => [
    pen.rect(x, 260, width, 1040, { fill: pen.tone("#5b3a1e", 0.16) }),
    art.times(5, (row) => {
      const base = 470 + row * 200;
      let at = x + 16;
      const books = [];
      while (at < x + width - 40) {
        const thick = random(22, 44);
        const tall = random(110, 170);
        if (random(0, 1) < 0.18) {
          const glow = random.pick(["#7dffb0", "#c4b5fd", "#fda4af", "#fde68a"]);
          books.push(
            pen.glow(at + 24, base - 40, 50, glow, 0.5),
            pen.path(`M${at + 14} ${base - 90}h20v24q18 10 18 30v36h-56v-36q0-20 18-30Z`, {
              fill: pen.linear([pen.fade("#ffffff", 0.3), glow]),
            }),
          );
          at += 60;
        } else {
          books.push(
            pen.rect(at, base - tall, thick, tall, {
              rx: 3,
              fill: pen.tone(random.pick([second, "#7a2e2e", "#2e5a4a", "#8a5a2b", main]), random(0.25, 0.45)),
            }),
            pen.rect(at, base - tall + 18, thick, 6, { fill: pen.fade(accent, 0.7) }),
          );
          at += thick + 3;
        }
      }
      return [books, pen.rect(x - 10, base, width + 20, 20, { fill: pen.tone("#8a5a2b", 0.3) })];
    }),
    pen.rect(x - 14, 250, 22, 1060, { fill: pen.tone("#8a5a2b", 0.24) }),
    pen.rect(x + width - 8, 250, 22, 1060, { fill: pen.tone("#8a5a2b", 0.24) }),
  ];
  // The window: its stars, and three figures picked out in gold lines between them.
  const figures = [
    [
      [700, 420],
      [780, 360],
      [860, 400],
      [900, 330],
    ],
    [
      [1040, 300],
      [1120, 380],
      [1200, 340],
      [1230, 430],
      [1140, 470],
    ],
    [
      [760, 620],
      [850, 560],
      [930, 640],
    ],
  ];
  const windowShape = "M580 1300V520Q580 160 960 120Q1340 160 1340 520V1300Z";
  return [
    wash(pen.linear([pen.tone(main, 0.1), stone, pen.tone(main, 0.14)])),
    // The stones of the wall, in courses.
    art.times(24, (row) =>
      art.times(9, (index) =>
        pen.rect(index * 240 + (row % 2) * 120 - 116, row * 80 + 4, 232, 72, {
          rx: 8,
          fill: pen.tone(main, random(0.13, 0.19)),
        }),
      ),
    ),
    pen.path(windowShape, { fill: pen.linear([pen.tone(second, 0.12), pen.tone(main, 0.3)]) }),
    art.times(70, () =>
      pen.circle(random(600, 1320), random(180, 1200), random(1, 2.6), { fill: pen.fade("#fff", random(0.4, 0.9)) }),
    ),
    figures.map((points) => [
      pen.path(`M${points.map(([x, y]) => `${x} ${y}`).join("L")}`, pen.stroke(pen.fade(accent, 0.55), 3)),
      points.map(([x, y]) => pen.sparkle(x, y, 12, accent)),
    ]),
    pen.path(windowShape, pen.stroke(pen.mix(pen.tone(trim, 0.4), "#3b3548", 0.55), 28)),
    pen.path("M960 130V1300M580 700H1340", pen.stroke(pen.mix(pen.tone(trim, 0.3), "#3b3548", 0.55), 12)),
    shelf(30, 440),
    shelf(1450, 440),
    // The work table along the front.
    pen.rect(0, 1300, side, side - 1300, { fill: pen.linear([pen.tone("#8a5a2b", 0.34), pen.tone("#5b3a1e", 0.1)]) }),
    pen.rect(0, 1292, side, 22, { fill: pen.tone("#c08a4a", 0.45) }),
    art.times(8, (index) =>
      pen.path(
        `M0 ${1350 + index * 70}Q480 ${1330 + index * 70} 960 ${1356 + index * 70}T${side} ${1344 + index * 70}`,
        pen.stroke("#00000030", 3),
      ),
    ),
  ];
}

/** The ribbon behind the win banner's header. */
const banner = () =>
  art.svg([760, 380], (theme) => {
    const gold = theme.color("accent");
    const deep = theme.color("secondary");
    return `<defs><linearGradient id="band" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="${deep}"/><stop offset="1" stop-color="${theme.color("primary")}"/></linearGradient></defs>
      <path d="M20 150 L110 110 L110 270 L20 230 L60 190 Z" fill="${deep}" opacity="0.8"/>
      <path d="M740 150 L650 110 L650 270 L740 230 L700 190 Z" fill="${deep}" opacity="0.8"/>
      <rect x="90" y="90" width="580" height="200" rx="36" fill="url(#band)" stroke="${gold}" stroke-width="10"/>
      <circle cx="380" cy="60" r="34" fill="${gold}"/><circle cx="380" cy="60" r="18" fill="${deep}"/>`;
  });

export default {
  title: "Alchemist's Almanac",
  description: "An alchemist's study of potions, owls and dragons. The almanac picks a symbol that fills whole reels.",
  category: "Slot",
  hero: "open-book",
  cast: ["crystal-ball", "alembic"],
  palette: { primary: "#312e81", secondary: "#7c3aed", accent: "#fde68a", trim: "#c4b5fd" },
  tune: { key: "E", scale: "harmonic", tempo: 92, timbre: "bell", groove: "calm" },
  pictures: {
    backdrop: art.backdrop(study, { scenery: [flask, "scroll"] }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(study),
    title: art.title(),
    frame: reelFrame({ cell: [244, 222], style: "jewelled" }),
    "win-box": art.winBox({ color: "gold" }),
    symbol: symbols,
    tier: { banner: banner() },
    book: { closed: art.emoji("closed-book", { size: 420 }), open: art.emoji("open-book", { size: 560 }) },
    anticipation: art.emoji("sparkles", { size: 200 }),
    splash: art.emoji("collision", { size: 200 }),
    mark: suits.map((suit) => art.suit(suit)),
    card: art.deck({ back: { color: "purple", emblem: "crystal-ball" } }),
    grave: art.emoji("books", { size: 220 }),
    prize: prizes.map((name) => art.emoji(name, { size: 170 })),
    over: [art.emoji("skull", { size: 170 })],
    // Its labels are the game's own texts.
    wheel: art.wheel(8),
    pointer: art.pointer(),
    sign: { win: art.title({ text: "YOU WIN", stacked: true }), lose: art.title({ text: "NO LUCK", stacked: true }) },
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id < 5 ? "float" : id < 9 || id === 12 ? "bounce" : "pulse", {
        frames: id < 9 ? 16 : 30,
      }),
    ),
    anticipation: art.sequence("anticipation", "pulse", { frames: 20 }),
    splash: art.sequence("splash", "burst", { frames: 9 }),
    book: art.sequence("book/closed", "jelly", { frames: 24 }),
    prize: prizes.map((_, index) => art.sequence(`prize/${index}`, "land", { frames: 16 })),
    over: [art.sequence("over/0", "appear", { frames: 16 })],
  },
  sounds: {
    ...lineSlotSounds(),
    ...wheelSounds(),
    ...art.sounds("reveal", "whoosh", "flip"),
  },
};
