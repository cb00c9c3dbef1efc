import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const plate = (name, plateColor) => art.symbol(name, { plate: "shield", plateColor });
const symbols = [
  plate("airplane", "blue"),
  plate("passenger-ship", "teal"),
  plate("racing-car", "red"),
  plate("watch", "orange"),
  plate("gem-stone", "purple"),
  art.letter("10", { color: "#7dd3fc" }),
  art.letter("J", { color: "#f9a8d4" }),
  art.letter("Q", { color: "#fde68a" }),
  art.letter("K", { color: "#a7f3d0" }),
  art.letter("A", { color: "#fca5a5" }),
  art.letter("9", { color: "#c4b5fd" }),
  art.symbol("glowing-star", { plate: "burst", plateColor: "orange" }),
  art.symbol("bottle-with-popping-cork", { plate: "burst", plateColor: "green", ribbon: "BONUS", ribbonColor: "red" }),
];
const animated = [0, 1, 2, 3, 4, 11, 12];
const SUITS = ["D", "H", "S", "C"];

// The sun stands higher and smaller in landscape than the usual second piece, between the right-hand wins and the info
// button below it.
const rivieraPlaces = art.sceneryPlaces.map((place, index) =>
  index === 1 ? { ...place, spots: [{ x: 1760, y: 980, size: 200 }, place.spots[1]] } : place,
);

/** The coast at sundown: a gold sky over the sea, cliffs of white villas and cypresses, and the harbour's lights. */
function rivieraCoast({ main, second, accent, trim }, random) {
  const { fade, glow, linear, polygon, rect, tone } = art.pen;
  const horizon = 1180;
  const cliff = (points, x0) => [
    polygon(points, { fill: linear([tone(main, 0.3), tone(main, 0.12)]) }),
    art.times(9, (index) => {
      const [x, y] = [x0 + random(-170, 170), horizon - random(20, 230)];
      return [
        rect(x, y, 46, 34, { fill: "#f3ead8" }),
        rect(x - 4, y - 8, 54, 10, { fill: "#c2553a" }),
        rect(x + 14, y + 12, 14, 12, { fill: fade(accent, 0.9) }),
      ];
    }),
    art.times(4, () => {
      const x = x0 + random(-180, 180);
      return art.pen.ellipse(x, horizon - 140, 14, 70, { fill: tone("#14532d", 0.5) });
    }),
  ];
  return [
    rect(0, 0, 1920, 1920, {
      fill: linear([
        [0, tone(main, 0.1)],
        [0.35, tone(main, 0.3)],
        [0.6, art.pen.mix(second, "#ff7a45", 0.4)],
      ]),
    }),
    glow(960, horizon, 600, second, 0.5, 200),
    rect(0, horizon, 1920, 740, { fill: linear([tone(trim, 0.35), tone(main, 0.12)]) }),
    art.times(30, (index) =>
      rect(960 - 40 - random(0, 260) + index * 4, horizon + 14 + index * 18, random(60, 200), 5, {
        fill: fade(second, 0.5 - index * 0.015),
      }),
    ),
    cliff(
      [
        [0, horizon - 320],
        [180, horizon - 270],
        [380, horizon - 160],
        [470, horizon],
        [0, horizon],
      ],
      200,
    ),
    cliff(
      [
        [1920, horizon - 300],
        [1740, horizon - 260],
        [1540, horizon - 140],
        [1450, horizon],
        [1920, horizon],
      ],
      1720,
    ),
    art.times(26, (index) => glow(470 + index * 38, horizon + 6, 8, accent, 0.8)),
  ];
}

export default {
  title: "Riviera Jetset",
  description: "Jets, yachts and roadsters on 243 ways. Bottles pour free spins, and a win rides on red or black.",
  category: "Slot",
  hero: "speedboat",
  cast: ["sunglasses", "bottle-with-popping-cork"],
  palette: { primary: "#0c2d48", secondary: "#f5b82e", accent: "#fff7e0", trim: "#7dd3fc" },
  tune: { key: "A", scale: "major", tempo: 112, timbre: "marimba", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      coin: 70,
      star: 72,
      "symbol/1": 248,
      "symbol/10": 218,
      "symbol/3": 249,
      "symbol/4": 249,
      "symbol/5": 218,
      "symbol/6": 221,
      "symbol/7": 218,
      "symbol/8": 221,
      "symbol/9": 218,
      "tier/free-spins": [528, 264],
    },
  },
  pictures: {
    backdrop: art.backdrop(rivieraCoast, { scenery: ["speedboat", "sun"], places: rivieraPlaces }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(rivieraCoast),
    title: art.title(),
    frame: reelFrame({ cell: [236, 200], style: "jewelled" }),
    "win-box": art.winBox({ color: "secondary" }),
    // Tinted with the colour of each combination.
    "anim-box": art.winBox({ color: "#ffffff" }),
    symbol: symbols,
    tier: {
      ...tierPictures({}, ["big", "free-spins"]),
      "five-of-a-kind": art.title({ text: "FIVE OF A KIND", stacked: true }),
    },
    coin: art.emoji("coin", { size: 96 }),
    star: art.emoji("sparkles", { size: 120 }),
    "suit-card": Object.fromEntries(SUITS.map((letter, index) => [index, art.card("A", letter)])),
    "suit-mini": Object.fromEntries(SUITS.map((letter, index) => [index, art.card("A", letter, { size: [64, 90] })])),
    card: { back: art.cardBack({ color: "primary", emblem: "glowing-star" }) },
  },
  sequences: {
    win: Object.fromEntries(
      animated.map((id) => [
        id,
        art.sequence(`symbol/${id}`, id < 5 ? "swing" : "pulse", { frames: id < 5 ? 16 : 24 }),
      ]),
    ),
    popup: {
      big: art.sequence("tier/big", "pulse", { frames: 16 }),
      five: art.sequence("tier/five-of-a-kind", "jelly", { frames: 16 }),
    },
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("fanfare", "whoosh", "coins", "lose"),
    "spin-button": art.sound("click", { shift: 5 }),
    "card-turn": art.sound("whoosh", { shift: 3 }),
  },
};
