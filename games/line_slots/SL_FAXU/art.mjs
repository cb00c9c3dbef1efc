import * as art from "#art";
import { side } from "../../../content/draw/scenery.mjs";
import { lineSlotSounds, reelFrame, wheelSounds } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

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
 * The alchemist's study by night: shelves of books and glowing flasks up both walls, a tall arched window of leaded
 * panes between them over the reels, a brass armillary hung from the beams, and the red glow of the athanor's fire
 * along the floor. Shelves and beams run past every edge.
 */
function study({ main, second, accent, trim }, random) {
  const potions = ["#5eead4", "#f472b6", "#a3e635", "#fbbf24", "#60a5fa"];
  const shelves = (left, width) =>
    art.times(7, (row) => {
      const y = 420 + row * 190;
      let x = left + 10;
      const items = [];
      while (x < left + width - 40) {
        if (random() < 0.3) {
          const color = potions[Math.floor(random(0, potions.length))];
          items.push(
            pen.glow(x + 24, y - 40, 60, color, 0.35),
            pen.rect(x + 18, y - 76, 12, 34, {
              fill: pen.fade(color, 0.5),
              stroke: pen.tone(main, 0.1),
              strokeWidth: 3,
            }),
            pen.circle(x + 24, y - 24, 22, {
              fill: pen.fade(color, 0.75),
              stroke: pen.tone(main, 0.1),
              strokeWidth: 3,
            }),
          );
          x += 60;
        } else {
          const thick = random(20, 34);
          const tall = random(90, 150);
          items.push(
            pen.rect(x, y - tall, thick, tall, {
              fill: pen.mix(potions[Math.floor(random(0, 5))], pen.tone(main, 0.2), 0.6),
            }),
          );
          x += thick + 3;
        }
      }
      return [items, pen.rect(left, y, width, 22, { fill: pen.mix(pen.tone(main, 0.2), "#7a4a20", 0.6) })];
    });
  const window = [
    pen.path("M560 1300V560A400 400 0 0 1 1360 560V1300Z", {
      fill: pen.linear([pen.tone(second, 0.35), pen.tone(main, 0.16)]),
    }),
    pen.path(
      [
        ...art.times(7, (index) => `M${560 + index * 114} 1300V380`),
        ...art.times(9, (index) => `M560 ${560 + index * 90}H1360`),
      ].join(""),
      pen.stroke(pen.tone(main, 0.08), 6),
    ),
    pen.path("M560 1300V560A400 400 0 0 1 1360 560V1300Z", pen.stroke(pen.mix(trim, main, 0.4), 24)),
  ];
  const armillary = pen.place(
    { x: 960, y: 250 },
    pen.path("M0 -260V-70", pen.stroke(pen.tone(main, 0.3), 4)),
    [0, 60, -60].map((turn) => pen.place({ rotate: turn }, pen.ellipse(0, 0, 70, 24, pen.stroke(accent, 5)))),
    pen.circle(0, 0, 70, pen.stroke(accent, 6)),
    pen.circle(0, 0, 14, { fill: accent }),
  );
  return [
    pen.rect(0, 0, side, side, {
      fill: pen.linear([pen.tone(main, 0.06), pen.tone(main, 0.12), pen.tone(main, 0.05)]),
    }),
    window,
    art.times(40, () =>
      pen.circle(random(580, 1340), random(420, 1280), random(1, 3), { fill: pen.fade("#fff", random(0.3, 0.8)) }),
    ),
    shelves(-20, 540),
    shelves(1400, 540),
    art.times(5, (index) =>
      pen.rect(index * 480 - 40, 120, 70, 40, { fill: pen.mix(pen.tone(main, 0.12), "#5a3414", 0.6) }),
    ),
    pen.rect(0, 150, side, 36, { fill: pen.mix(pen.tone(main, 0.12), "#5a3414", 0.6) }),
    armillary,
    pen.rect(0, 1340, side, side - 1340, {
      fill: pen.linear([pen.mix(pen.tone(main, 0.18), "#5a3414", 0.5), pen.tone(main, 0.05)]),
    }),
    pen.glow(960, 1500, 900, "#ff6a2a", 0.35, 160),
  ];
}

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
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      frame: [1125, 643],
      "mark/0": 64,
      "mark/1": 64,
      "mark/2": 64,
      "mark/3": 64,
      "symbol/0": 250,
      "symbol/1": 250,
      "symbol/10": 250,
      "symbol/11": 250,
      "symbol/12": 250,
      "symbol/2": 250,
      "symbol/3": 250,
      "symbol/4": 250,
      "symbol/5": 250,
      "symbol/6": 250,
      "symbol/7": 250,
      "symbol/8": 250,
      "symbol/9": 250,
    },
  },
  pictures: {
    backdrop: art.backdrop(study, { scenery: [flask, "scroll"], onTile: true }),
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
    ...art.sounds("whoosh", "flip"),
  },
};
