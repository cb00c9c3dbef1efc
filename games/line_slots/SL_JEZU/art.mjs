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

export default {
  title: "Riviera Jetset",
  description: "Jets, yachts and roadsters on 243 ways. Bottles pour free spins, and a win rides on red or black.",
  category: "Slot",
  hero: "speedboat",
  cast: ["airplane", "racing-car"],
  palette: { primary: "#0c2d48", secondary: "#f5b82e", accent: "#fff7e0", trim: "#7dd3fc" },
  tune: { key: "A", scale: "major", tempo: 112, timbre: "marimba", groove: "swing" },
  pictures: {
    backdrop: art.backdrop("rays", { scenery: ["speedboat", "sun"], places: rivieraPlaces }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop("rays"),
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
