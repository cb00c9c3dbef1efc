import * as art from "#art";
import { side, stars } from "../../../content/draw/scenery.mjs";

const { pen } = art;
const CELL = [230, 200];
const tiers = [
  { name: "MINI", color: "#3bb273" },
  { name: "MINOR", color: "#2f7fd8" },
  { name: "MAJOR", color: "#a44ee0" },
  { name: "GRAND", color: "#e0454f" },
];

/** The values written on the gold coins: dark brown in a cream edge, so that they read on the gold and on its star. */
const coinValueCharacters = "0123456789.,";
const coinValueDigits = art.glyphs(
  [...coinValueCharacters].map((character) => {
    const height = 128;
    const em = height * 0.8;
    const width = Math.ceil(pen.textWidth(character, em) + em * 0.3);
    return art.svg([width, height], () =>
      pen.lettering(character, width / 2, height * 0.48, em, { color: "#5c2a06", outline: "#fff3bf", rim: "#2b1204" }),
    );
  }),
  coinValueCharacters,
);

const cast = [
  art.letter("J", { color: "#46c0b6" }),
  art.letter("Q", { color: "#e06c9f" }),
  art.letter("K", { color: "#5d8cf0" }),
  art.letter("A", { color: "#f0a32b" }),
  art.symbol("tropical-drink", { plate: "tile", plateColor: "#1f6f78" }),
  art.symbol("guitar", { plate: "tile", plateColor: "#7a3b9e" }),
  art.symbol("trumpet", { plate: "tile", plateColor: "#b5651d" }),
  art.symbol("maracas", { plate: "tile", plateColor: "#b8313a" }),
  art.symbol("cowboy-hat-face", { plate: "medal", plateColor: "#c9a227" }),
  art.blank(),
  art.symbol("cactus", { plate: "burst", plateColor: "#2e9e4f", ribbon: "WILD" }),
  art.symbol("fire", { plate: "hexagon", plateColor: "#d9480f", ribbon: "LINK" }),
  art.symbol("shooting-star", { plate: "hexagon", plateColor: "#7048e8", ribbon: "MEGA" }),
  art.coin({ color: "#9b59d0" }),
  art.symbol("money-bag", { plate: "burst", plateColor: "#c92a2a", ribbon: "COLLECT" }),
  art.coin({ color: "gold" }),
  art.symbol("gem-stone", { plate: "glow", plateColor: "#4dabf7" }),
  art.coin({ color: "#15aabf" }),
];

/** A character with a speech bubble that carries the words. */
const dialogue = (hero, words) =>
  art.svg([760, 420], () => [
    pen.rect(250, 40, 500, 250, { rx: 42, fill: "#fff8e7", stroke: "#3b1d0f", strokeWidth: 8 }),
    pen.polygon(
      [
        [270, 230],
        [200, 330],
        [330, 270],
      ],
      { fill: "#fff8e7", stroke: "#3b1d0f", strokeWidth: 8 },
    ),
    pen.rect(262, 52, 476, 226, { rx: 36, fill: "#fff8e7" }),
    pen.text(words, 500, 165, 46, { font: "display", width: 440, fill: "#5a1e0c" }),
    pen.emoji(hero, 140, 300, 230),
  ]);
const lines = [
  ["cowboy-hat-face", "Welcome to the cantina!"],
  ["star-struck", "What luck, amigo!"],
  ["star-struck", "Now we are rolling!"],
  ["money-mouth-face", "The cantina is buzzing!"],
  ["cowboy-hat-face", "Next round's on me."],
  ["cowboy-hat-face", "Every coin counts!"],
  ["cowboy-hat-face", "Not bad at all!"],
  ["star-struck", "Now that's a haul!"],
  ["money-mouth-face", "The saloon is cheering!"],
  ["money-mouth-face", "Legendary night!"],
  ["money-mouth-face", "Collect it all!"],
  ["cowboy-hat-face", "So close!"],
  ["cowboy-hat-face", "Almost had it!"],
  ["star-struck", "Magnetic luck!"],
  ["cowboy-hat-face", "Those coins look good..."],
  ["money-mouth-face", "What a collection!"],
  ["star-struck", "Link and win!"],
  ["money-mouth-face", "MEGA link!"],
];

const panel = (size, fill = "#2a1240") =>
  art.svg(size, () => [
    pen.rect(4, 4, size[0] - 8, size[1] - 8, {
      rx: 30,
      fill: pen.linear([fill, pen.tone(fill, 0.06)]),
      stroke: "#e9b949",
      strokeWidth: 6,
    }),
    pen.rect(16, 16, size[0] - 32, size[1] - 32, { rx: 22, ...pen.stroke("#f6d77a50", 2) }),
  ]);
const roundButton = (color, iconName) =>
  art.svg(190, () => [
    pen.circle(95, 95, 90, { fill: pen.metal("#e9b949") }),
    pen.circle(95, 95, 76, { fill: pen.radial([pen.lighten(color, 0.25), color]) }),
    pen.icon(iconName, 95, 95, 96, { color: "#fff", weight: 2.6 }),
  ]);
const badge = ({ color }) =>
  art.svg([182, 46], () => [
    pen.rect(2, 2, 178, 42, {
      rx: 12,
      fill: pen.linear([pen.lighten(color, 0.2), color]),
      stroke: "#fff4",
      strokeWidth: 2,
    }),
  ]);
const caption = ({ name }) => art.svg([150, 30], () => [pen.lettering(name, 75, 16, 26)]);
const countBadge = (count) =>
  art.svg(80, () => [
    pen.circle(40, 40, 36, { fill: "#c92a2a", stroke: "#ffe08a", strokeWidth: 5 }),
    pen.lettering(String(count), 40, 42, 44),
  ]);
const overlay = (color) =>
  art.svg(CELL, () => [
    pen.rect(6, 6, 218, 188, { rx: 22, ...pen.stroke(color, 7) }),
    pen.glow(115, 100, 120, color, 0.35),
  ]);
const spinIcon = art.svg([110, 128], () => [pen.icon("refresh-cw", 55, 64, 92, { color: "#ffffff", weight: 3.4 })]);
const spinDigit = (digit) =>
  art.svg([84, 128], () => [pen.lettering(String(digit), 42, 62, 102, { color: "#ffffff" })]);
const cycle = (sprite, frames, pose) => art.sequence(sprite, pose, { frames, fps: 24, loop: false });

/** The magnet that draws the coins: a horseshoe of red iron with bright steel poles, in the cantina's brass light. */
const cantinaMagnet = art.svg(130, () => [
  pen.glow(65, 60, 64, "#f3c53c", 0.35),
  pen.path("M22 20V66A43 43 0 0 0 108 66V20H82V66A17 17 0 0 1 48 66V20Z", {
    fill: pen.linear(["#ff6b5a", "#d62839", "#7a0f1e"]),
    stroke: "#3a0610",
    strokeWidth: 4,
  }),
  [22, 82].map((x) => pen.rect(x, 8, 26, 24, { fill: pen.metal("#e8edf2"), stroke: "#3a0610", strokeWidth: 4 })),
  pen.path("M30 70A35 35 0 0 0 60 102", { ...pen.stroke("#ffffff", 5), opacity: 0.45, strokeLinecap: "round" }),
]);

/** The cantina's own saguaro, `size` high, its arms raised, lit from the cantina's side. */
const saguaro = (size) =>
  pen.place(
    { scale: size / 200 },
    pen.glow(0, 60, 110, "#f3c53c", 0.18),
    pen.path(
      "M-16 96V-70Q-16 -96 0 -96Q16 -96 16 -70V96ZM-16 20H-44Q-62 20 -62 2V-40Q-62 -54 -52 -54Q-42 -54 -42 -40V0H-16ZM16 -4H42V-54Q42 -68 52 -68Q62 -68 62 -54V-22Q62 16 42 16H16Z",
      { fill: pen.across(["#5fae5a", "#2f6d3a", "#1d4a2a"]), stroke: "#123018", strokeWidth: 3 },
    ),
    pen.path("M-6 -80V90M6 -80V90M-52 -44V8M52 -58V6", { ...pen.stroke("#1d4a2a", 2), opacity: 0.7 }),
    pen.path("M-8 -96Q0 -112 8 -96Z", { fill: "#ff6fa8" }),
    pen.ellipse(0, 98, 70, 10, { fill: "#000", opacity: 0.35 }),
  );

/**
 * The cantina's yard after midnight: a starry sky over far mesas, strings of paper flags and bulbs swung across it, and
 * the cantina's adobe front along the bottom, its arched doors and windows lit warm, a tiled yard before it. Flags,
 * wall and yard run past every edge.
 */
function cantinaYard({ main, second, accent }, random) {
  const ground = 1300;
  const flagColours = ["#e0454f", "#f3c53c", "#3bb273", "#2f7fd8", "#ff6fa8", "#a44ee0"];
  const string = (left, right, y, sag) => {
    const at = (share) => [left + (right - left) * share, y + sag * 4 * share * (1 - share)];
    const line = art.times(21, (index) => at(index / 20));
    return [
      pen.path(`M${line.map(([x, height]) => `${x} ${height}`).join("L")}`, pen.stroke(pen.tone(main, 0.3), 3)),
      art.times(19, (index) => {
        const [x, height] = at((index + 1) / 20);
        return index % 3 === 1
          ? [pen.glow(x, height + 14, 40, accent, 0.6), pen.circle(x, height + 14, 9, { fill: "#fff3c4" })]
          : pen.path(`M${x - 22} ${height}h44v38l-22 12l-22-12Z`, {
              fill: pen.fade(flagColours[(index + Math.abs(Math.round(y))) % flagColours.length], 0.85),
            });
      }),
    ];
  };
  const arch = (x, width, height, lit) => [
    lit ? pen.glow(x, ground - height / 2, width * 1.4, accent, 0.5) : [],
    pen.path(
      `M${x - width / 2} ${ground}V${ground - height + width / 2}A${width / 2} ${width / 2} 0 0 1 ${x + width / 2} ${ground - height + width / 2}V${ground}Z`,
      {
        fill: lit ? pen.linear(["#ffe2a0", "#f08a2c"]) : pen.tone(main, 0.08),
      },
    ),
  ];
  const mesas = pen.path(
    "M0 1170L120 1170L160 1090L420 1090L460 1170L760 1170L800 1120L1000 1120L1040 1170L1380 1170L1420 1070L1700 1070L1740 1170L1920 1170V1240H0Z",
    { fill: pen.tone(second, 0.3) },
  );
  return [
    art.bandedWash(main, [
      [0, 0.04],
      [0.3, 0.12],
      [0.6, pen.mix(pen.tone(main, 0.3), second, 0.6)],
    ]),
    stars(random, 130, 1000),
    mesas,
    // The adobe front: a low wall under a line of roof beams, with arched doors and windows along it.
    pen.rect(0, 1110, side, ground - 1110, {
      fill: pen.linear([pen.mix(pen.tone(main, 0.3), "#c97b4a", 0.5), pen.tone(main, 0.16)]),
    }),
    art.times(40, (index) => pen.rect(index * 50 + 10, 1100, 20, 20, { fill: pen.tone(main, 0.1) })),
    arch(420, 120, 150, true),
    arch(720, 90, 110, random() < 0.5),
    arch(960, 170, 170, true),
    arch(1200, 90, 110, random() < 0.5),
    arch(1500, 120, 150, true),
    pen.rect(0, ground, side, side - ground, {
      fill: pen.linear([pen.mix(pen.tone(main, 0.2), "#c97b4a", 0.3), pen.tone(main, 0.05)]),
    }),
    pen.path(
      art.times(14, (index) => `M${960 + (index - 7) * 120} ${ground}L${960 + (index - 7) * 480} ${side}`).join("") +
        art.times(6, (index) => `M0 ${ground + index * index * 18}H${side}`).join(""),
      pen.stroke(pen.fade(pen.tone(main, 0.04), 0.5), 3),
    ),
    pen.glow(960, ground + 60, 700, accent, 0.25, 120),
    string(-40, 980, 420, 120),
    string(940, 1960, 440, 110),
    string(-40, 1960, 330, 160),
  ];
}

// In landscape the second piece, the taco and the free spins' saguaro, stands a little higher and smaller than in the
// usual place, over the spin button, which is at the right under the reels in every window from 16:9 to a wide phone's.
export const cantinaPlaces = art.sceneryPlaces.map((place, index) =>
  index === 1 ? { ...place, spots: [{ x: 1760, y: 1040, size: 220 }, place.spots[1]] } : place,
);

// Free spins put their count and their win on plates above the landscape view's upper pieces: the trumpet stands small
// between the count and the taco, and the saguaro, for which the taco, the win and the jackpots over it leave no
// room, stands only in the portrait view (its landscape spot lies above the rows that the view shows). The burrito,
// which does not grow from the ground as a saguaro does, lies whole above the bar, under the trumpet.
export const freeSpinPlaces = cantinaPlaces.map((place, index) => {
  const spots = [
    [{ x: 200, y: 1110, size: 220 }, place.spots[1]],
    place.spots,
    [{ x: 170, y: 941, size: 110 }, place.spots[1]],
    [{ x: 1790, y: 300 }, place.spots[1]],
  ];
  return { ...place, spots: spots[index] };
});

export default {
  title: "Midnight Cantina Cash",
  description:
    "Five reels after dark: links and coins lock for respins, cash collects gather every coin, and cantina coins pour free spins.",
  category: "Slot",
  type: "HOT",
  tag: "new",
  hero: "guitar",
  cast: ["cowboy-hat-face", "trumpet"],
  palette: { primary: "#3b1c5a", secondary: "#14606b", accent: "#f3c53c", trim: "#d9a441", dark: "#1a0b29" },
  tune: { key: "E", scale: "harmonic", tempo: 112, timbre: "pluck", groove: "latin" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "blank/0": [207, 180],
      "blank/1": [207, 180],
      "blank/2": [207, 180],
      "bonus-cell": [221, 192],
      "collect-mark": [59, 25],
      "count/0": 62,
      "count/1": 62,
      "feature-spin-button": 177,
      "feature-win-title": [600, 111],
      "five-of-a-kind": [600, 300],
      "free-title": [640, 118],
      hat: 81,
      "link-title": [640, 118],
      "special/0": [221, 192],
      "special/1": [221, 192],
      "special/2": [221, 192],
      "special/3": [221, 192],
      "special/4": [221, 192],
      "spin-button": 179,
      "stop-button": 179,
      "symbol/0": 227,
      "symbol/1": 227,
      "symbol/10": 227,
      "symbol/11": 228,
      "symbol/12": 228,
      "symbol/13": 231,
      "symbol/14": 228,
      "symbol/15": 231,
      "symbol/17": 228,
      "symbol/2": 227,
      "symbol/3": 227,
      "symbol/4": 192,
      "symbol/5": 227,
      "symbol/6": 227,
      "symbol/7": 227,
      "symbol/8": 227,
      title: [700, 129],
    },
  },
  pictures: {
    backdrop: art.backdrop(cantinaYard, {
      scenery: [saguaro, "taco", saguaro, "guitar"],
      places: cantinaPlaces,
      dim: 0.35,
    }),
    "backdrop-free": art.backdrop(cantinaYard, {
      scenery: ["burrito", saguaro, "trumpet", saguaro],
      places: freeSpinPlaces,
      color: "#14606b",
      dim: 0.2,
    }),
    "bare-backdrop": art.backdrop(cantinaYard, { bare: true, dim: 0.35 }),
    "bare-backdrop-free": art.backdrop(cantinaYard, { bare: true, color: "#14606b", dim: 0.2 }),
    title: art.title({ text: "MIDNIGHT CANTINA" }),
    frame: art.frame({ style: "wood", size: [1240, 690], columns: 5 }),
    symbol: cast,
    blank: ["#2a1444", "#2f1650", "#27123f"].map((color) =>
      art.svg(CELL, () => [
        pen.rect(8, 8, 214, 184, { rx: 20, fill: pen.radial([pen.lighten(color, 0.08), color]) }),
        pen.sparkle(115, 100, 18, "#ffffff40"),
      ]),
    ),
    special: ["#ff922b", "#9775fa", "#ff6b6b", "#74c0fc", "#66d9e8"].map(overlay),
    hat: art.emoji("cowboy-hat-face", { size: 96 }),
    tint: art.svg(16, () => pen.rect(0, 0, 16, 16, { fill: "#fff" })),
    count: [1, 2, 3, 4, 5].map(countBadge),
    "collect-mark": art.svg([70, 30], () => [
      pen.polygon(
        [
          [5, 28],
          [35, 2],
          [65, 28],
        ],
        { fill: "#ffd43b", stroke: "#7a2e0e", strokeWidth: 3 },
      ),
    ]),
    badge: tiers.map(badge),
    "badge-caption": tiers.map(caption),
    "jackpot-plate": tiers.map(({ color }) =>
      art.svg([250, 104], () => [
        pen.rect(3, 3, 244, 98, { rx: 22, fill: "#1d0c2ee0", stroke: color, strokeWidth: 5 }),
      ]),
    ),
    "jackpot-slot": panel([230, 200], "#3a1a0c"),
    "bonus-cell": art.svg(CELL, () => [
      pen.rect(3, 3, 224, 194, { rx: 18, fill: "#1b0b2c", stroke: "#e9b94980", strokeWidth: 3 }),
    ]),
    plate: panel([300, 110], "#24103a"),
    panel: panel([760, 620], "#2a1240"),
    bar: art.svg([1920, 140], () => [
      pen.rect(0, 0, 1920, 140, { fill: pen.linear(["#3a1c5a", "#160a24"]) }),
      pen.rect(0, 0, 1920, 4, { fill: "#e9b949" }),
    ]),
    "spin-button": roundButton("#2f9e44", "refresh-cw"),
    "stop-button": roundButton("#c92a2a", "square"),
    "feature-spin-button": roundButton("#d9480f", "zap"),
    magnet: cantinaMagnet,
    "five-of-a-kind": art.title({ text: "FIVE OF A KIND", stacked: true }),
    "link-title": art.title({ text: "LINK & WIN" }),
    "free-title": art.title({ text: "FREE SPINS" }),
    "feature-win-title": art.title({ text: "FEATURE WIN" }),
    "big-win-art": art.title({ text: "BIG WIN", stacked: true }),
    "huge-win-art": art.title({ text: "HUGE WIN", stacked: true }),
    "mega-win-art": art.title({ text: "MEGA WIN", stacked: true }),
    "stash-art": art.title({ text: "GRAND STASH", stacked: true }),
    "spin-icon": spinIcon,
    "spin-digit": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9].map(spinDigit),
    dialogue: lines.map(([hero, words]) => dialogue(hero, words)),
    "coin-digits": art.digits({ height: 128, color: "#fff3bf" }),
    "coin-value-digits": coinValueDigits,
    "spin-digits": art.glyphs([...[0, 1, 2, 3, 4, 5, 6, 7, 8, 9].map((digit) => `spin-digit/${digit}`), "spin-icon"]),
  },
  sequences: {
    anim: cast.map((_, id) => art.sequence(`symbol/${id}`, id === 16 ? "flash" : id >= 11 ? "pulse" : "heartbeat")),
    "link-coin": cycle("symbol/11", 60, (t) => ({
      scaleX: Math.abs(Math.cos(Math.PI * 2 * t)),
      flash: 0.5 * Math.sin(Math.PI * t),
    })),
    "mega-link-coin": cycle("symbol/12", 60, (t) => ({
      scaleX: Math.abs(Math.cos(Math.PI * 3 * t)),
      flash: 0.6 * Math.sin(Math.PI * t),
    })),
    stash: cycle("stash-art", 48, "appear"),
    dollars: art.sequence("fx/coin", "bounce"),
    "big-win": art.sequence("big-win-art", "pulse"),
    "huge-win": art.sequence("huge-win-art", "pulse"),
    "mega-win": art.sequence("mega-win-art", "heartbeat"),
    "reveal-smoke": cycle("fx/glow", 24, "burst"),
    "reveal-ice": cycle("fx/ring", 24, "burst"),
  },
  films: {
    video: [
      art.film({ text: "EARLY REVEAL", hero: "crystal-ball", duration: 1.5 }),
      art.film({ text: "MAGNET!", hero: "magnet", duration: 1.5 }),
      art.film({ text: "FREE SPINS", hero: "maracas", duration: 2 }),
      art.film({ text: "FIESTA OVER", hero: "party-popper", duration: 2 }),
      art.film({ text: "LINK & WIN", hero: "fire", duration: 2 }),
      art.film({ text: "CASH OUT", hero: "money-bag", duration: 2 }),
    ],
  },
  sounds: {
    ...art.sounds(
      "click",
      "select",
      "deselect",
      "spin",
      "stop",
      "coin",
      "coins",
      "whoosh",
      "win",
      "pop",
      "reveal",
      "fanfare",
      "bonus",
      "tension",
      "win-loop",
    ),
    "link-land": art.sound("pop", { shift: 4 }),
    "collect-land": art.sound("coins", { shift: 2 }),
    "multi-tension": art.sound("tension", { shift: 3 }),
    magnet: art.sound("spin-loop", { duration: 2 }),
    smoke: art.sound("whoosh", { shift: -3 }),
    ice: art.sound("explosion", { volume: 0.6 }),
    "voice-0": art.jingle([0, 4, 7]),
    "voice-1": art.jingle([7, 4, 0]),
    "voice-2": art.jingle([0, 2, 4, 7]),
    music: art.music(),
    "bonus-music": art.music({ variation: 2, lively: true, tempo: 126, timbre: "marimba" }),
  },
};
