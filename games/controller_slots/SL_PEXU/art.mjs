import * as art from "#art";
import { bothSides, wash } from "../../../content/draw/scenery.mjs";
import { heading, keyed, rays, shimmer } from "../../../kit/slot_controller/assets.mjs";

const { pen } = art;

const letters = Object.entries({ 10: "teal", J: "blue", Q: "purple", K: "orange", A: "red" });
const cast = ["folding-hand-fan", "red-paper-lantern", "lotus", "tiger-face"];

/** The lady is shown larger than her cell, and larger still when she wins: `side` is what she takes of 256. */
const lady = (side, ring) =>
  art.svg(256, () =>
    pen.join(
      pen.circle(128, 128, side * 0.47, {
        fill: pen.lit(ring),
        stroke: pen.metal("#f5b625"),
        strokeWidth: side * 0.04,
      }),
      pen.emoji("princess", 128, 122, side * 0.8),
    ),
  );
const largeWild = art.svg(384, () =>
  pen.join(
    pen.glow(192, 192, 150, "#ffd76a", 0.8),
    pen.emoji("dragon-face", 192, 176, 170),
    pen.lettering("WILD", 192, 254, 64),
  ),
);
const golden = { plate: "burst", plateColor: "gold" };

const [up, ticket, dragon] = [
  { emoji: "up-arrow", text: "UP", color: "gold" },
  { emoji: "admission-tickets" },
  { emoji: "dragon-face" },
];
const wheel = (first, colors) =>
  art.wheel([first, ticket, dragon, ticket, dragon, ticket, dragon, ticket], { colors, emblem: "lotus" });
/** The top segment of a wheel, from its hub to its rim. */
const [hub, rim] = [92, 350].map((radius) => [-22.5, 22.5].map((angle) => pen.polar(radius, angle).join(" ")));
const segment = `M${hub[0]}L${rim[0]}A350 350 0 0 1 ${rim[1]}L${hub[1]}A92 92 0 0 0 ${hub[0]}Z`;
const wedge = (style) => art.svg(400, () => pen.place({ x: 200, y: 400 }, pen.path(segment, style)));

/** A ring of coins, which seems to fly outward as it grows. */
const coins = art.svg(1000, () =>
  pen.join(
    Array.from({ length: 46 }, (_, index) => {
      const [x, y] = pen.polar(210 + ((index * 97) % 260), index * 137.5);
      return pen.emoji("coin", 500 + x, 500 + y, 36 + ((index * 13) % 22), { rotate: index * 40 });
    }),
  ),
);
const fadingWhite = (alpha) =>
  `#ffffff${Math.round(255 * alpha)
    .toString(16)
    .padStart(2, "0")}`;
const byKey = (keys, make) => Object.fromEntries(keys.map((key) => [key, make(key)]));

const side = 1920;

/**
 * The empress's hall: lacquered walls under a fretwork of gold lattice, a round moon gate in the middle opening on
 * a night garden of plum blossom, red columns wound with gold at both edges and a polished floor that mirrors it
 * all. The bare form, for a window narrower than 16:9, which would cut the
 * columns in half, leaves them out.
 */
function empressHall({ main, second, accent, bare }, random) {
  const lacquer = pen.tone(main, 0.16);
  const gold = pen.metal("#f5b625");
  const floor = 1440;
  const lattice = art.times(16, (row) =>
    art.times(17, (column) => {
      const [x, y] = [column * 120, row * 120];
      return pen.path(`M${x + 20} ${y + 20}h80v80h-80Z M${x + 40} ${y + 20}v40h40v40`, {
        ...pen.stroke(pen.fade("#f5b625", 0.14), 4),
      });
    }),
  );
  const gate = pen.place(
    { x: 960, y: 900 },
    pen.circle(0, 0, 470, { fill: pen.linear([pen.tone(second, 0.12), pen.tone(second, 0.28), pen.tone(main, 0.3)]) }),
    // Plum blossom on dark boughs through the gate, where the reels leave it open.
    [-1, 1].map((flip) =>
      pen.place(
        { scale: `${flip} 1` },
        pen.path("M-470 120Q-300 60-250-80Q-220-180-120-230", {
          ...pen.stroke(pen.tone(main, 0.08), 16),
          strokeLinecap: "round",
        }),
        art.times(9, (index) => {
          const [x, y] = [-440 + index * 40 + random(-20, 20), 100 - index * 40 + random(-30, 30)];
          return [
            pen.glow(x, y, 40, "#ffc8dc", 0.5),
            pen.circle(x, y, 11, { fill: "#ffd6e4" }),
            pen.circle(x, y, 4, { fill: "#f5b625" }),
          ];
        }),
      ),
    ),
    art.times(6, (index) => pen.glow(-300 + index * 120, 300 - (index % 2) * 40, 110, pen.tone(second, 0.2), 0.8, 60)),
    pen.circle(0, 0, 470, pen.stroke(gold, 40)),
    pen.circle(0, 0, 500, pen.stroke(pen.fade("#f5b625", 0.4), 6)),
  );
  const column = (x) => [
    pen.rect(x - 62, 0, 124, floor, {
      fill: pen.across([pen.shade("#a3162c", -0.12), "#d1283f", pen.shade("#a3162c", -0.16)]),
    }),
    [260, 300, 1180, 1220].map((y) => pen.rect(x - 66, y, 132, 22, { fill: gold })),
    pen.path(
      art.times(8, (turn) => `M${x - 62} ${380 + turn * 100}L${x + 62} ${430 + turn * 100}`).join(""),
      pen.stroke(pen.fade("#f5b625", 0.7), 8),
    ),
    pen.rect(x - 86, floor - 40, 172, 40, { rx: 6, fill: pen.tone(main, 0.1) }),
  ];
  return [
    wash(pen.linear([pen.tone(main, 0.1), lacquer, pen.tone(main, 0.2)])),
    lattice,
    gate,
    pen.rect(0, floor, side, side - floor, { fill: pen.linear([pen.tone(main, 0.22), pen.tone(main, 0.08)]) }),
    art.times(10, (index) => pen.rect(0, floor + index * 48, side, 2, { fill: pen.fade("#f5b625", 0.12) })),
    pen.glow(960, floor + 30, 700, pen.tone(accent ?? second, 0.6), 0.25, 80),
    !bare && bothSides(column(70)),
    art.times(24, () => pen.glow(random(0, side), random(500, 1400), random(6, 14), "#ffe8a8", random(0.3, 0.7))),
  ];
}

export default {
  title: "Empress of Wheels",
  description: "Golden symbols in a row spin one of three wheels, for free spins and dragon wilds.",
  category: "Slot",
  type: "SPECIAL",
  hero: "princess",
  cast: ["kimono", "tiger-face"],
  palette: { primary: "#0b6b53", secondary: "#14b8a6" },
  tune: { key: "E", scale: "pentatonic", tempo: 100, timbre: "pluck", groove: "calm" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "gold/0": 195,
      "gold/1": 195,
      "gold/10": 195,
      "gold/2": 195,
      "gold/3": 195,
      "gold/4": 195,
      "gold/5": 195,
      "gold/7": 195,
      mascot: 290,
      "symbol/0": 206,
      "symbol/1": 206,
      "symbol/10": 195,
      "symbol/2": 206,
      "symbol/3": 206,
      "symbol/4": 206,
      "symbol/5": 206,
      "symbol/6": 206,
      "symbol/7": 206,
      "symbol/8": 206,
      title: [695, 128],
      "wheel-heading/large": [700, 129],
      "wheel-heading/medium": [700, 129],
      "wheel-heading/small": [700, 129],
      "wheel/small": 736,
    },
  },
  pictures: {
    backdrop: art.backdrop(empressHall, { dim: 0.3, onTile: true }),
    "backdrop-free": art.backdrop(empressHall, { color: "#8f1239", second: "#f97316" }),
    // For a window narrower than the backdrop, which would cut the columns at its edges.
    "bare-backdrop": art.backdrop(empressHall, { bare: true, dim: 0.3 }),
    "bare-backdrop-free": art.backdrop(empressHall, { bare: true, color: "#8f1239", second: "#f97316" }),
    "super-background": art.backdrop("rays", { color: "#b4230f", second: "#f59e0b" }),
    title: art.title(),
    frame: art.frame({ style: "metal", size: [1242, 758], columns: 5 }),
    "win-box": art.winBox(),
    symbol: [
      ...letters.map(([letter, color]) => art.letter(letter, { color })),
      ...cast.map((name) => art.symbol(name)),
      lady(220, "#b4233c"),
      art.symbol("dragon-face", { ribbon: "WILD" }),
    ],
    gold: [
      ...letters.map(([letter]) => art.letter(letter, { color: "gold" })),
      ...cast.map((name) => art.symbol(name, golden)),
      lady(220, "#f5b625"),
      art.symbol("dragon-face", { ...golden, ribbon: "WILD" }),
    ],
    "lady-large": lady(164, "#e11d48"),
    "wild-large": largeWild,
    mascot: art.emoji("princess", { size: 300 }),
    wheel: {
      small: wheel(up, ["teal", "blue"]),
      medium: wheel(up, ["purple", "pink"]),
      large: wheel(dragon, ["red", "orange"]),
    },
    "wheel-heading": byKey(["small", "medium", "large"], (size) => art.title({ text: `${size.toUpperCase()} WHEEL` })),
    pointer: art.pointer(),
    "wedge-fill": wedge({ fill: "#ffffff" }),
    "wedge-rim": wedge(pen.stroke("#ffe14a", 14)),
    "in-a-row": byKey([3, 4, 5], (count) => art.title({ text: `${count} IN A ROW`, color: "white", rim: "red" })),
    coins,
    "big-win": art.title({ text: "BIG WIN", size: [1040, 192] }),
    "super-win": art.title({ text: "SUPER", color: "pink", size: [1040, 192] }),
    "free-spins": heading("FREE SPINS"),
    "total-win": heading("TOTAL WIN"),
    digits: art.digits({ height: 160 }),
  },
  sequences: {
    rays,
    border: shimmer("win-box"),
    "cell-glow": art.sequence("fx/glow", (t) => ({ scale: 0.8 + 0.5 * Math.sin(Math.PI * t), tint: "#ffc83d" }), {
      frames: 20,
    }),
    "wild-background": art.sequence("fx/rays", (t) => ({ rotation: -60 * t, tint: "#ffd76a" })),
    lady: art.sequence("lady-large", "swing"),
    wild: art.sequence("wild-large", "heartbeat"),
    "wild-feature": art.sequence("wild-large", "appear"),
    "in-a-row": byKey([3, 4, 5], (count) => art.sequence(`in-a-row/${count}`, "pulse")),
    "wedge-shine": art.sequence("wedge-fill", (t) => ({ tint: fadingWhite(0.7 * Math.sin(2 * Math.PI * t) ** 2) })),
    "wedge-border": shimmer("wedge-rim"),
    "center-shine": art.sequence("fx/star", (t) => ({ scale: Math.sin(Math.PI * t), rotation: 90 * t }), {
      frames: 20,
    }),
    "super-background": art.sequence("super-background", (t) => ({ scale: 1.02 + 0.02 * Math.sin(2 * Math.PI * t) })),
    coins: art.sequence(
      "coins",
      (t) => ({ scale: 0.6 + 0.8 * t, rotation: 14 * t, tint: fadingWhite(Math.min(1, 5 * t, 5 - 5 * t)) }),
      { frames: 48, fps: 40 },
    ),
    "coins-end": art.sequence("coins", (t) => ({ y: -0.8 * t * t }), { frames: 32 }),
    ...byKey(["big-win", "super-win"], (title) => art.sequence(title, "pulse")),
    mascot: art.sequence("mascot", "float", { frames: 90, fps: 30 }),
  },
  sounds: {
    ...keyed({
      button: "click",
      bet_change: "bet",
      turbo: "whoosh",
      spin_start: "spin",
      spin_stop: "stop",
      win: "win",
      bigwin: "big-win",
      thunder: "explosion",
      blink: "pop",
      inarow: "bonus",
      Wheel: "tick",
      wheel_win: "fanfare",
    }),
    bg: art.music(),
    FP: art.music({ variation: 1, lively: true }),
  },
};
