import * as art from "#art";
import { hills, side, stars } from "../../../content/draw/scenery.mjs";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

/**
 * Dunes at sunfall: the sun sinking huge and red into the sand, the sky running from violet down to orange, a caravan
 * of camels along the crest of the far dune, and on the near one the sunken graves, leaning wooden markers in a row.
 */
function sunfall({ main, second, accent, trim }, random) {
  const ink = pen.tone(main, 0.07);
  const camel = (x, y, scale) =>
    pen.place(
      { x, y, scale },
      pen.path(
        "M0 0v-34q-4 -16 8 -22q10 -14 22 -2q10 -12 22 0q6 -8 14 -4l10 -16q6 -4 10 2l-6 6q-8 20 -18 26v44h-6v-36" +
          "q-10 6 -28 4v32h-6v-34q-8 -2 -12 -8v42z",
        { fill: ink },
      ),
    );
  const marker = (x, y, height, lean) =>
    pen.place(
      { x, y, rotate: lean },
      pen.path(`M-7 0V${-height}h14V0zM${-height * 0.32} ${-height * 0.72}h${height * 0.64}v12h${-height * 0.64}z`, {
        fill: pen.tone(second, 0.16),
      }),
    );
  return [
    pen.rect(0, 0, side, side, {
      fill: pen.linear([
        [0.18, pen.tone(main, 0.12)],
        [0.36, pen.tone(main, 0.3)],
        [0.52, pen.tone("#e11d48", 0.42)],
        [0.64, pen.tone(second, 0.56)],
      ]),
    }),
    stars(random, 70, 700),
    pen.glow(960, 1130, 900, trim, 0.45),
    pen.circle(960, 1150, 300, { fill: pen.linear([pen.tone(accent, 0.8), pen.tone(trim, 0.56)]) }),
    hills(random, 1150, 50, pen.tone(second, 0.34), pen.tone(main, 0.2)),
    [300, 420, 540, 700].map((x, index) => camel(x, 1120 + index * 4, 1.1 - index * 0.05)),
    hills(random, 1270, 70, pen.tone(trim, 0.36), pen.tone(main, 0.14)),
    [
      [1330, 1300, 130, -8],
      [1450, 1290, 110, 6],
      [1560, 1300, 140, -3],
      [1680, 1310, 100, 12],
    ].map(([x, y, height, lean]) => marker(x, y, height, lean)),
    hills(random, 1430, 40, pen.tone(second, 0.24), pen.tone(main, 0.06)),
    Array.from({ length: 40 }, () =>
      pen.ellipse(random(0, side), random(1440, 1700), random(20, 70), 2, { fill: "#ffffff1c" }),
    ),
  ];
}

const symbols = [
  art.symbol("coin", { plate: "tile", plateColor: "orange" }),
  art.symbol("skull-and-crossbones", { plate: "tile", plateColor: "purple" }),
  art.symbol("scroll", { plate: "shield", plateColor: "teal" }),
  art.symbol("amphora", { plate: "shield", plateColor: "red" }),
  art.symbol("scorpion", { plate: "shield", plateColor: "green" }),
  art.symbol("gem-stone", { plate: "shield", plateColor: "blue" }),
  art.symbol("cactus", { plate: "tile", plateColor: "green" }),
  art.symbol("rock", { plate: "tile", plateColor: "brown" }),
  art.symbol("two-hump-camel", { plate: "tile", plateColor: "red" }),
  art.symbol("crown", { plate: "burst", plateColor: "orange", ribbon: "JACKPOT", ribbonColor: "red" }),
  art.symbol("headstone", { plate: "medal", plateColor: "purple", ribbon: "BONUS", ribbonColor: "orange" }),
  art.symbol("man-genie", { plate: "hexagon", plateColor: "teal", ribbon: "WILD", ribbonColor: "purple" }),
];

export default {
  title: "Sunfall Graves",
  description: "Desert graves under a setting sun. Crowns for the jackpot, headstones to dig, and a card to double on.",
  category: "Slot",
  hero: "desert",
  cast: ["scorpion", "headstone"],
  palette: { primary: "#5b2130", secondary: "#f59e0b", accent: "#fde68a", trim: "#fb923c" },
  tune: { key: "A", scale: "arabic", tempo: 92, timbre: "pluck", groove: "tribal" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "card/10D": [150, 210],
      "card/3C": [150, 210],
      "card/4C": [150, 210],
      "card/4H": [150, 210],
      "card/5D": [150, 210],
      "card/6C": [150, 210],
      "card/7C": [150, 210],
      "card/9H": [150, 210],
      "card/AS": [150, 210],
      "card/back": [150, 210],
      "card/QC": [150, 210],
      frame: [1125, 643],
      grave: 200,
      "symbol/0": 219,
      "symbol/1": 219,
      "symbol/10": 210,
      "symbol/11": 210,
      "symbol/2": 210,
      "symbol/3": 210,
      "symbol/4": 210,
      "symbol/5": 210,
      "symbol/6": 210,
      "symbol/7": 210,
      "symbol/8": 210,
      "symbol/9": 210,
    },
  },
  pictures: {
    // The amphora stands clear of the double button and the menu.
    backdrop: art.backdrop(sunfall, {
      scenery: ["headstone", "funeral-urn"],
      places: [
        { size: 300, rotate: -4, spots: [{ x: 170, y: 1160 }] },
        { size: 190, rotate: 6, spots: [{ x: 1820, y: 1080 }] },
      ],
    }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(sunfall),
    title: art.title(),
    frame: reelFrame({ cell: [244, 222], style: "stone" }),
    // White, so that each winning line tints its own boxes.
    "win-box": art.winBox({ color: "white" }),
    symbol: symbols,
    tier: tierPictures(),
    sun: art.emoji("sun-with-face", { size: 250 }),
    grave: art.emoji("headstone", { size: 220 }),
    "grave-open": art.emoji("funeral-urn", { size: 200 }),
    card: art.deck({ back: { color: "red", emblem: "headstone" } }),
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id < 6 ? "float" : id < 9 ? "swing" : "pulse", { frames: id < 9 ? 16 : 30 }),
    ),
    sun: art.sequence("sun", "spin", { frames: 24 }),
    "grave-open": art.sequence("grave-open", "land", { frames: 12 }),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("fanfare", "lose", "big-win"),
    "bonus-music": art.music({ bars: 4, variation: 1, lively: true }),
  },
};
