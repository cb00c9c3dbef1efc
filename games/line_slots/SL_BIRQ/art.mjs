import * as art from "#art";
import { hills, side, sky, stars } from "../../../content/draw/scenery.mjs";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

/** The moon hidden behind long torn clouds, its light on their upper edges and through the gaps between them. */
function veiledMoon(main, accent) {
  const band = (x, y, length, depth) =>
    pen.path(
      `M${x} ${y}q${length * 0.18} ${-depth} ${length * 0.4} ${-depth * 0.4}q${length * 0.2} ${-depth * 0.9} ` +
        `${length * 0.42} ${-depth * 0.1}q${length * 0.14} ${-depth * 0.3} ${length * 0.18} ${depth * 0.5}z`,
      { fill: pen.tone(main, 0.1), stroke: pen.fade(pen.tone(accent, 0.85), 0.8), strokeWidth: 3 },
    );
  return [
    pen.glow(30, 40, 260, accent, 0.35),
    pen.circle(30, 40, 70, { fill: pen.fade(pen.tone(accent, 0.92), 0.75) }),
    band(-90, 70, 210, 42),
    band(-20, 120, 170, 34),
    band(-60, 20, 130, 26),
  ];
}

/**
 * The gravedigger's churchyard at night, its moon behind a bank of torn cloud: a chapel with a lit rose window and a steeple on the
 * rise to the right, crosses and headstones down the slope, a fresh grave with its mound and spade in the front, a
 * lantern on a post beside it, an iron railing along the bottom and lime mist in the hollows.
 */
function churchyard({ main, second, accent, bare }, random) {
  const ink = pen.tone(main, 0.05);
  const far = pen.tone(main, 0.12);
  const cross = (x, y, h, fill) => {
    const [w, arm] = [h * 0.09, h * 0.3];
    return pen.path(
      `M${x - w} ${y}V${y - h * 0.62}H${x - arm}V${y - h * 0.78}H${x - w}V${y - h}H${x + w}V${y - h * 0.78}` +
        `H${x + arm}V${y - h * 0.62}H${x + w}V${y}Z`,
      { fill },
    );
  };
  const stone = (x, y, w, h, fill) =>
    pen.path(`M${x - w / 2} ${y}V${y - h + w / 2}A${w / 2} ${w / 2} 0 0 1 ${x + w / 2} ${y - h + w / 2}V${y}Z`, {
      fill,
    });
  const chapel = [
    pen.rect(1480, 1010, 300, 230, { fill: far }),
    pen.polygon(
      [
        [1460, 1014],
        [1630, 900],
        [1800, 1014],
      ],
      { fill: pen.tone(main, 0.09) },
    ),
    pen.rect(1500, 760, 90, 260, { fill: far }),
    pen.polygon(
      [
        [1490, 764],
        [1545, 600],
        [1600, 764],
      ],
      { fill: pen.tone(main, 0.09) },
    ),
    cross(1545, 606, 70, far),
    pen.glow(1630, 1080, 120, accent, 0.5),
    pen.circle(1630, 1080, 34, { fill: pen.tone(accent, 0.8) }),
    pen.rect(1538, 840, 16, 40, { rx: 8, fill: pen.tone(accent, 0.75) }),
    [1700, 1740].map((x) => pen.rect(x, 1110, 22, 60, { rx: 11, fill: pen.tone(second, 0.7) })),
  ];
  const slope = [
    ...Array.from({ length: 14 }, (_, index) => {
      const x = 120 + index * 130 + random(-30, 30);
      const y = 1250 + random(-20, 30);
      return index % 3 === 0 ? cross(x, y, random(90, 130), ink) : stone(x, y, random(50, 70), random(70, 100), ink);
    }),
  ];
  const grave = [
    pen.ellipse(780, 1418, 210, 34, { fill: pen.tone(main, 0.02) }),
    pen.path("M560 1420q80 -90 190 -70q90 -40 150 40z", { fill: pen.tone(main, 0.1) }),
    pen.path("M1010 1420l22 -190", { ...pen.stroke(ink, 12), strokeLinecap: "round" }),
    pen.path("M990 1240h84", { ...pen.stroke(ink, 14), strokeLinecap: "round" }),
    pen.path("M1032 1420l-30 60h60z", { fill: ink }),
  ];
  const lantern = [
    pen.rect(1226, 1160, 14, 270, { fill: ink }),
    pen.glow(1233, 1170, 170, accent, 0.55),
    pen.rect(1210, 1140, 46, 64, { rx: 10, fill: pen.tone(accent, 0.85) }),
  ];
  const railing = [
    pen.rect(0, 1486, side, 10, { fill: ink }),
    pen.rect(0, 1560, side, 10, { fill: ink }),
    Array.from({ length: 49 }, (_, index) =>
      pen.path(`M${index * 40 + 8} 1600V1460l10 -26l10 26V1600z`, { fill: ink }),
    ),
  ];
  return [
    sky(pen.tone(main, 0.06), pen.tone(main, 0.18), pen.tone(second, 0.3)),
    stars(random, 130, 900),
    // Left of the line numbers in a 16:9 window; in a narrower one, smaller and high over the balance.
    // Left of the line numbers in a 16:9 window; in a narrower one, smaller and high over the balance.
    pen.place(bare ? { x: 505, y: 445, scale: 0.8 } : { x: 133, y: 646 }, veiledMoon(main, accent)),
    hills(random, 1180, 36, pen.tone(main, 0.15), pen.tone(main, 0.07)),
    chapel,
    hills(random, 1260, 26, pen.tone(main, 0.1), pen.tone(main, 0.04)),
    slope,
    Array.from({ length: 7 }, (_, index) => pen.glow(index * 320, 1330 + random(-30, 40), 360, second, 0.16, 60)),
    grave,
    lantern,
    railing,
  ];
}

const symbols = [
  art.letter("10", { color: "#a3e635" }),
  art.letter("J", { color: "#38bdf8" }),
  art.letter("Q", { color: "#f472b6" }),
  art.letter("K", { color: "#facc15" }),
  art.letter("A", { color: "#fb923c" }),
  art.symbol("candle", { plate: "shield", plateColor: "purple" }),
  art.symbol("spider", { plate: "shield", plateColor: "green" }),
  art.symbol("jack-o-lantern", { plate: "shield", plateColor: "orange" }),
  art.symbol("skull", { plate: "shield", plateColor: "red" }),
  art.symbol("coffin", { plate: "burst", plateColor: "orange", ribbon: "BONUS", ribbonColor: "green" }),
  art.symbol("full-moon-face", { plate: "medal", plateColor: "teal", ribbon: "FREE SPIN" }),
  art.symbol("person-vampire", { plate: "hexagon", plateColor: "purple", ribbon: "WILD" }),
  art.symbol("bat", { plate: "glow", plateColor: "green", ribbon: "SCATTER", ribbonColor: "purple" }),
];
const prizes = ["gem-stone", "money-bag", "crown", "ring"];

export default {
  title: "Gravedigger's Gambit",
  description: "A moonlit churchyard of candles, bats and skulls. Stake any manual win on a card against the dealer's.",
  category: "Slot",
  hero: "headstone",
  cast: ["skull", "spider-web"],
  palette: { primary: "#3b2a5c", secondary: "#84cc16", accent: "#d9f99d", trim: "#c4b5fd" },
  tune: { key: "D", scale: "phrygian", tempo: 76, timbre: "organ", groove: "calm" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      bat: 92,
      "card/10D": [150, 210],
      "card/2H": [150, 210],
      "card/4D": [150, 210],
      "card/6C": [150, 210],
      "card/8D": [150, 210],
      "card/9D": [150, 210],
      "card/AD": [150, 210],
      "card/back": [150, 210],
      "card/JC": [150, 210],
      "card/KC": [150, 210],
      "card/KS": [150, 210],
      frame: [1125, 643],
      "symbol/0": 210,
      "symbol/1": 210,
      "symbol/10": 210,
      "symbol/11": 210,
      "symbol/12": 210,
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
    backdrop: art.backdrop(churchyard, { scenery: ["coffin"] }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(churchyard, { bare: true }),
    title: art.title(),
    frame: reelFrame({ cell: [244, 222], style: "stone" }),
    "win-box": art.winBox({ color: "green" }),
    symbol: symbols,
    bat: art.emoji("bat", { size: 96 }),
    tier: { ...tierPictures(), scatter: art.title({ text: "SCATTER WIN", stacked: true }) },
    grave: art.emoji("headstone", { size: 220 }),
    prize: prizes.map((name) => art.emoji(name, { size: 170 })),
    over: [art.emoji("skull-and-crossbones", { size: 170 })],
    card: art.deck({ back: { color: "purple" } }),
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id < 5 ? "float" : id < 9 ? "bounce" : "pulse", { frames: id < 9 ? 16 : 30 }),
    ),
    prize: prizes.map((_, index) => art.sequence(`prize/${index}`, "land", { frames: 16 })),
    over: [art.sequence("over/0", "appear", { frames: 16 })],
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("fanfare", "lose"),
    "bonus-music": art.music({ bars: 4, variation: 1, lively: true }),
  },
};
