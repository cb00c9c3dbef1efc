import * as art from "#art";

const size = 336;
const symbols = [
  art.symbol("wrapped-gift", { size, plate: "burst", plateColor: "gold", ribbon: "BONUS", ribbonColor: "red" }),
  art.symbol("gem-stone", { size, plate: "glow", plateColor: "cyan", ribbon: "2X WILD", ribbonColor: "purple" }),
  art.seven("red", { size }),
  art.seven("blue", { size }),
  art.bar(3, { size }),
  art.bar(2, { size }),
  art.bar(1, { size }),
  art.blank({ size }),
];
const fronts = [5, 8, 10, 15].map((games) =>
  art.letter(`${games}\nGAMES`, { size: 300, color: "gold", plate: "medal", plateColor: "red" }),
);

export default {
  title: "Gilded Gifts",
  description:
    "Sevens and bars on three reels that pay 27 ways, and bonus gifts that open free games with a multiplier.",
  category: "Slot",
  type: "CLASSIC",
  hero: "wrapped-gift",
  cast: ["gem-stone", "sparkles"],
  palette: { primary: "#9f1239", secondary: "#b45309" },
  tune: { key: "D", scale: "major", tempo: 112, timbre: "bell", groove: "swing" },
  pictures: {
    // In portrait the controls leave the scenery no room.
    backdrop: art.backdrop("velvet", {
      scenery: ["wrapped-gift", "sparkles"],
      // Each piece has its landscape spot alone.
      places: [
        { size: 300, rotate: -4, spots: [{ x: 170, y: 1160 }] },
        { size: 240, rotate: 6, spots: [{ x: 1760, y: 1120 }] },
      ],
    }),
    // For a window narrower than the backdrop, which would cut the gift and the sparkles at its edges.
    "bare-backdrop": art.backdrop("velvet"),
    title: art.title(),
    frame: art.frame({ style: "jewelled", size: [1240, 980] }),
    "frame-free": art.frame({ style: "lights", color: "gold", size: [1240, 980] }),
    "prize-frame": art.frame({ style: "jewelled", color: "gold", size: [1240, 760] }),
    tease: art.winBox({ color: "gold" }),
    "big-win": art.title({ text: "BIG WIN", stacked: true }),
    "box-back": art.symbol("wrapped-gift", { size: 300 }),
    "box-front": fronts,
    digits: art.digits({ height: 140 }),
    symbol: symbols,
  },
  sequences: { win: symbols.slice(0, 7).map((_, id) => art.sequence(`symbol/${id}`, "heartbeat")) },
  sounds: {
    ...art.sounds(
      ..."click spin bet max-bet select whoosh open stop spin-loop wild scatter win bonus win-loop fanfare reveal".split(
        " ",
      ),
    ),
    music: art.music(),
    "free-music": art.music({ lively: true, variation: 1 }),
  },
};
