import * as art from "#art";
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
    backdrop: art.backdrop("temple", { scenery: ["candle", "scroll"] }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop("temple"),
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
