import * as art from "#art";
import { hills } from "../../../content/draw/scenery.mjs";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

const ember = ["#fff1c2", "#ffb347", "#e8501a", "#7a1804"];

/** The bonfire's flames over its crossed logs, `height` high, standing on 0, 0: three tongues, the middle tallest. */
const bonfireFlames = (height) =>
  [
    [-0.22, 0.7, "#f97316"],
    [0.22, 0.75, "#f97316"],
    [0, 1, "#fb923c"],
  ].map(([x, tall, color]) => {
    const h = height * tall;
    const w = height * 0.26;
    const at = height * x;
    return [
      pen.path(
        `M${at - w} -4C${at - w * 1.2} ${-h * 0.5} ${at - w * 0.2} ${-h * 0.7} ${at} ${-h}C${at + w * 0.3} ${-h * 0.6} ${at + w * 1.2} ${-h * 0.5} ${at + w} -4Z`,
        {
          fill: pen.linear(["#fde047", color, "#b91c1c"]),
        },
      ),
      pen.path(
        `M${at - w * 0.45} -4C${at - w * 0.5} ${-h * 0.3} ${at} ${-h * 0.45} ${at} ${-h * 0.55}C${at + w * 0.2} ${-h * 0.4} ${at + w * 0.5} ${-h * 0.3} ${at + w * 0.45} -4Z`,
        {
          fill: "#fff3b0",
        },
      ),
    ];
  });

/**
 * The festival night on the terraces: bonfires burn along the hill's crest, torches line each terrace below, and
 * embers drift up through the smoke into a dark red sky. All of it runs on past the edges.
 */
const emberNight = ({ main, second, accent }, random) => {
  const { tone, mix } = pen;
  const crest = 1180;
  const bonfire = (x, height) =>
    pen.place(
      { x, y: crest + 20 },
      pen.glow(0, -height * 0.4, height * 1.4, "#ff7a12", 0.55),
      pen.path(`M${-height * 0.5} 6L${height * 0.5} -14M${-height * 0.5} -14L${height * 0.5} 6`, {
        ...pen.stroke(tone(main, 0.08), 12),
        strokeLinecap: "round",
      }),
      bonfireFlames(height),
    );
  const terraces = [0.2, 0.13, 0.07].map((level, row) => {
    const y = crest + 60 + row * 120;
    return [
      hills(random, y, 30, tone(main, level + 0.05), tone(main, level / 2)),
      Array.from({ length: 18 }, (_, index) =>
        pen.glow(index * 110 + random(-30, 30) + row * 40, y + 16, 14, accent, 0.9),
      ),
    ];
  });
  return [
    pen.rect(0, 0, 1920, 1920, {
      fill: pen.linear([tone(main, 0.06), tone(main, 0.2), tone(second, 0.4), tone(accent, 0.55)]),
    }),
    Array.from({ length: 8 }, (_, index) =>
      pen.glow(index * 270 + random(-60, 60), random(500, 1000), random(200, 340), mix(main, "#000000", 0.4), 0.35),
    ),
    hills(random, crest, 24, tone(main, 0.16), tone(main, 0.08)),
    Array.from({ length: 9 }, (_, index) => bonfire(index * 240 + random(-40, 40), random(90, 150))),
    terraces,
    Array.from({ length: 120 }, () =>
      pen.glow(random(0, 1920), random(100, 1250), random(3, 8), random() < 0.5 ? accent : "#ffe2a8", random(0.4, 0.9)),
    ),
    pen.rect(0, 1620, 1920, 300, { fill: pen.linear([tone(main, 0.06), mix(main, "#000", 0.6)]) }),
  ];
};

const tierColors = ["#7de0ff", "#8cff8a", "#ff9a3c", "#ffd84a"];
const tierNames = ["MINI", "MINOR", "MAJOR", "GRAND"];

/**
 * The sun of the Ember Chain: a burning disc that carries a value. A sun that lands is shown 1.8 times its cell's
 * picture and beats larger still, so all of it keeps to the middle of the square, and so to its cell's height there.
 */
const sun = art.svg(256, () => [
  pen.glow(128, 128, 74, "#ff7a12", 0.9),
  pen.rays(128, 128, 66, "#ffb347", { strength: 0.8 }),
  pen.circle(128, 128, 56, { fill: pen.radial(ember, { cx: 0.4, cy: 0.35 }), stroke: "#fff1c2", strokeWidth: 5 }),
  pen.emoji("sun", 128, 128, 70),
]);

/** The scroll of the free spins. */
const scroll = art.svg(256, () => [
  pen.glow(128, 112, 120, "#ff4a1a", 0.8),
  pen.emoji("scroll", 128, 104, 160),
  pen.path("M28 190H228L214 230H42Z", { fill: pen.linear(["#e8501a", "#4a0a04"]), stroke: "#ffd27a", strokeWidth: 4 }),
  pen.text("FREE SPINS", 128, 220, 24, { fill: "#fff1c2" }),
]);

/** A tier's badge, which stands in for a sun's value. */
const badge = (text, color) =>
  art.svg([236, 180], () => [
    pen.glow(118, 90, 90, color, 0.7),
    pen.path("M18 40H218L204 140H32Z", { fill: pen.linear([color, "#3a0c04"]), stroke: "#fff1c2", strokeWidth: 6 }),
    pen.text(text, 118, 104, 44, { fill: "#fff1c2" }),
  ]);

/** An option of the free spins: a flame of its own colour. */
const optionColors = ["#ffd84a", "#ff9a3c", "#ff5a2a", "#e0306a", "#b04ae8"];
const option = (color) =>
  art.svg(170, () => [
    pen.glow(85, 90, 84, color, 0.8),
    pen.circle(85, 90, 66, { fill: pen.radial(["#fff1c2", color, "#3a0c04"]), stroke: "#ffd27a", strokeWidth: 5 }),
    pen.emoji("fire", 85, 88, 88),
  ]);

const mystery = art.svg(170, () => [
  pen.circle(85, 85, 76, { fill: pen.radial(["#b04ae8", "#2a0a3a"]), stroke: "#ffd27a", strokeWidth: 7 }),
  pen.text("?", 85, 118, 100, { fill: "#fff1c2" }),
]);

/** The sheet of flame that sweeps over a change of screen: a wall of fire whose ends fade, full of embers. */
const slide = art.svg([512, 1024], () => [
  pen.rect(0, 0, 512, 1024, {
    fill: pen.linear(["#ff7a1200", "#ff7a12", "#e8501a", "#7a1804", "#7a1804", "#e8501a", "#ff7a12", "#ff7a1200"]),
  }),
  ...[
    [60, 180],
    [200, 260],
    [420, 150],
    [330, 420],
    [90, 560],
    [260, 640],
    [450, 700],
    [150, 860],
    [380, 900],
  ].map(([x, y]) => pen.sparkle(x, y, 8)),
]);

/** A fireball of the backdrop: a burning head below a tail that fades upwards. */
const fireball = art.svg([120, 260], () => [
  pen.path("M60 250C20 200 36 120 60 10C84 120 100 200 60 250Z", {
    fill: pen.linear(["#ff7a1200", "#ff7a12aa", "#ffd27a"]),
  }),
  pen.glow(60, 205, 52, "#ff9a3c", 0.9),
  pen.circle(60, 205, 26, { fill: pen.radial(["#fff8e0", "#ffd27a", "#ff7a12"]) }),
]);

const kettle = art.symbol("teapot", { plate: "hexagon", plateColor: "blue" });

const symbols = [
  ...["A", "K", "Q", "J", "10", "9"].map((rank, index) =>
    art.letter(rank, { color: ["#ffd84a", "#ff9a3c", "#ff6a8a", "#7de0ff", "#8cff8a", "#c9a0ff"][index] }),
  ),
  art.symbol("dumpling", { plate: "medal", plateColor: "teal" }),
  art.symbol("moon-cake", { plate: "medal", plateColor: "purple" }),
  kettle,
  kettle,
  art.symbol("red-paper-lantern", { plate: "shield", plateColor: "red" }),
  sun,
  scroll,
];

export default {
  title: "Ember Sun Festival",
  description:
    "Fifty lines under the lantern night: burning suns carry their prizes, five fires choose the free spins, and the Ember Chain opens up to eight rows.",
  category: "Slot",
  hero: "sun",
  cast: ["teapot", "dumpling"],
  palette: { primary: "#7a1804", secondary: "#e8501a", accent: "#ffb347", trim: "#ffd27a" },
  tune: { key: "E", scale: "pentatonic", tempo: 104, timbre: "pluck", groove: "calm" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "jackpot/0": [213, 162],
      mystery: 160,
      "option/0": 160,
      "option/1": 160,
      "option/3": 160,
      "option/4": 160,
      "symbol/0": 196,
      "symbol/1": 196,
      "symbol/10": 196,
      "symbol/12": 196,
      "symbol/2": 196,
      "symbol/3": 196,
      "symbol/4": 196,
      "symbol/5": 196,
      "symbol/6": 196,
      "symbol/7": 196,
      "symbol/8": 196,
      "symbol/9": 196,
      title: [543, 100],
    },
  },
  pictures: {
    backdrop: art.backdrop(emberNight, { dim: 0.3, onTile: true }),
    "bare-backdrop": art.backdrop(emberNight, { dim: 0.3 }),
    title: art.title(),
    frame: reelFrame({ rows: 4, cell: [236, 180], style: "jewelled" }),
    "win-box": art.winBox({ color: "#ffb347" }),
    symbol: symbols,
    jackpot: tierNames.map((name, tier) => badge(name, tierColors[tier])),
    option: optionColors.map(option),
    mystery,
    slide,
    fireball,
    tier: tierPictures(),
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id < 6 ? "pulse" : id === 11 ? "heartbeat" : "swing", { frames: id < 6 ? 20 : 24 }),
    ),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("big-win", "fanfare", "lose", "stop", "explosion", "whoosh", "roll"),
  },
};
