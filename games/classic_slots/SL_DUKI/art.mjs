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

/** Inside a wrapped gift: gilded paper with stars on it, tied with ribbons along its sides. */
function giftWrap({ main, second }, random) {
  const { pen } = art;
  const { fade, glow, linear, rect, tone } = pen;
  const gold = pen.metal("#f5c542");
  const ribbon = (x, y, width, height) => [
    rect(x, y, width, height, { fill: gold }),
    rect(
      x + (width > height ? 0 : width * 0.2),
      y + (width > height ? height * 0.2 : 0),
      width > height ? width : width * 0.1,
      width > height ? height * 0.1 : height,
      { fill: fade("#fff", 0.35) },
    ),
  ];
  return [
    rect(0, 0, 1920, 1920, { fill: linear([tone(main, 0.28), tone(main, 0.16)]) }),
    art.times(13 * 13, (index) => {
      const [x, y] = [(index % 13) * 150 + (Math.floor(index / 13) % 2) * 75, Math.floor(index / 13) * 150];
      return pen.place(
        { x, y, rotate: random(0, 72) },
        pen.polygon(pen.starPoints(5, 18, 8), { fill: fade("#f5c542", 0.28) }),
      );
    }),
    glow(960, 960, 900, tone(second, 0.6), 0.3),
    ribbon(90, 0, 80, 1920),
    ribbon(1750, 0, 80, 1920),
    ribbon(0, 470, 1920, 60),
    ribbon(0, 1440, 1920, 60),
  ];
}

export default {
  title: "Gilded Gifts",
  description:
    "Sevens and bars on three reels that pay 27 ways, and bonus gifts that open free games with a multiplier.",
  category: "Slot",
  type: "CLASSIC",
  hero: "wrapped-gift",
  cast: ["ribbon", "confetti-ball"],
  palette: { primary: "#9f1239", secondary: "#b45309" },
  tune: { key: "D", scale: "major", tempo: 112, timbre: "bell", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "box-back": 255,
      "box-front/0": 255,
      "box-front/2": 255,
      frame: [1017, 804],
      "frame-free": [1017, 804],
      "symbol/0": 325,
      "symbol/1": 256,
      "symbol/2": 256,
      "symbol/3": 226,
      "symbol/4": 256,
      "symbol/5": 256,
      "symbol/6": 256,
      title: [640, 118],
    },
  },
  pictures: {
    // In portrait the controls leave the scenery no room.
    backdrop: art.backdrop(giftWrap, {
      scenery: ["wrapped-gift", "sparkles"],
      // Each piece has its landscape spot alone.
      places: [
        { size: 300, rotate: -4, spots: [{ x: 170, y: 1160 }] },
        { size: 240, rotate: 6, spots: [{ x: 1760, y: 1120 }] },
      ],
    }),
    // For a window narrower than the backdrop, which would cut the gift and the sparkles at its edges.
    "bare-backdrop": art.backdrop(giftWrap),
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
