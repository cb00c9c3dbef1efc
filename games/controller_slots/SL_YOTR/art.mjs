import * as art from "#art";
import { toggles } from "../../../kit/ack_slot/assets.mjs";
import { heading, keyed } from "../../../kit/slot_controller/assets.mjs";

const { pen } = art;

/** A splash of blood that a free spin throws over a cell. */
const blood = art.svg(216, () =>
  pen.join(
    pen.glow(108, 108, 96, "#7f0010", 0.5),
    ...[
      [108, 108, 58],
      [60, 70, 24],
      [160, 64, 20],
      [170, 150, 26],
      [52, 158, 18],
      [108, 184, 14],
      [30, 108, 12],
      [190, 104, 12],
    ].map(([x, y, r]) => pen.circle(x, y, r, { fill: pen.radial(["#e11d48", "#9f1239", "#4c0519"]) })),
  ),
);

/** A ring around a vampire and the human beside it. */
const pair = (color) => art.winBox({ color });

/** Lettering that swells in, glows while the win counts, and sinks away. */
const winRig = (words, color) =>
  art.rig({
    size: [1100, 700],
    slots: {
      rays: { sprite: "fx/rays", size: 1000, color, additive: true },
      bats: { sprite: "bats", size: [900, 300], y: 180 },
      words: { sprite: words, size: [820, 410] },
    },
    animations: {
      appear: {
        duration: 0.9,
        "words.scale": [
          [0, 0, "OutBack"],
          [1, 1],
        ],
        "rays.alpha": [
          [0, 0],
          [1, 1],
        ],
        // The bats swoop down to their place over the words and away again, fading as they go, below the title. The
        // position is measured from their place, where the loop keeps them.
        "bats.position": [
          [0, [0, 80], "OutCubic"],
          [1, [0, 0]],
        ],
        "bats.alpha": [
          [0, 0],
          [1, 1],
        ],
      },
      loop: {
        duration: 1.2,
        "words.scale": [
          [0, 1],
          [0.5, 1.06],
          [1, 1],
        ],
        "rays.rotation": [
          [0, 0],
          [1, -40],
        ],
      },
      close: {
        duration: 0.6,
        "words.scale": [
          [0, 1, "InBack"],
          [1, 0],
        ],
        "rays.alpha": [
          [0, 1],
          [1, 0],
        ],
        "bats.position": [
          [0, [0, 0], "InQuad"],
          [1, [0, 80]],
        ],
        "bats.alpha": [
          [0, 1],
          [1, 0],
        ],
      },
    },
  });

const side = 1920;

/** A tall pointed window of the hall, its leads across the night and the red moon's light through it. */
const lancet = (x, top, bottom, half, glass) => {
  const outline = `M${x - half} ${bottom}V${top + half}Q${x - half} ${top} ${x} ${top - half}Q${x + half} ${top} ${x + half} ${top + half}V${bottom}Z`;
  return [
    pen.glow(x, (top + bottom) / 2, half * 3, glass, 0.25, (bottom - top) * 0.7),
    pen.path(outline, { fill: pen.linear([pen.tone(glass, 0.35), pen.tone(glass, 0.14)]) }),
    pen.rect(x - 5, top - half, 10, bottom - top + half, { fill: "#0c0508" }),
    art.times(Math.floor((bottom - top) / 110), (index) =>
      pen.rect(x - half, top + 60 + index * 110, half * 2, 8, { fill: "#0c0508" }),
    ),
    pen.path(outline, pen.stroke("#2a1a22", 22)),
  ];
};

/**
 * The vampire's great hall at midnight: dark stone walls, tall pointed windows at either side glowing with the
 * blood-red moon, and over the reels of an upright window the round rose window with the moon full
 * in it; a stone floor below. The bare form, for a window that would cut the side windows, leaves them out.
 */
function greatHall({ main, second, bare }, random) {
  const stone = pen.mix(pen.tone(second, 0.16), "#2a2026", 0.5);
  const red = pen.tone(main, 0.45);
  const blocks = art.times(30, (row) =>
    art.times(10, (column) =>
      pen.rect(column * 200 - (row % 2) * 100 + 4, row * 66 + 4, 192, 58, {
        rx: 3,
        fill: pen.shade(stone, random(-0.03, 0.03)),
      }),
    ),
  );
  const rose = pen.place(
    { x: 960, y: 210, scale: 0.88 },
    pen.glow(0, 0, 360, red, 0.45),
    pen.circle(0, 0, 190, { fill: pen.radial([pen.tone(main, 0.5), pen.tone(main, 0.28)]) }),
    pen.circle(30, -10, 100, { fill: pen.radial(["#ffd0d0", "#e0455a", "#a3162c"]) }),
    art.times(12, (index) => pen.place({ rotate: index * 30 }, pen.rect(-4, -190, 8, 190, { fill: "#0c0508" }))),
    pen.circle(0, 0, 80, pen.stroke("#0c0508", 10)),
    pen.circle(0, 0, 190, pen.stroke("#2a1a22", 26)),
  );
  return [
    pen.rect(0, 0, side, side, { fill: stone }),
    blocks,
    pen.rect(0, 0, side, side, {
      fill: pen.radial([pen.fade("#000", 0), pen.fade("#000", 0.25), pen.fade("#000", 0.6)]),
    }),
    rose,
    // The floor of flags, lit red from the windows.
    pen.rect(0, 1440, side, 480, { fill: pen.linear([pen.tone(second, 0.16), pen.tone(second, 0.06)]) }),
    art.times(12, (index) =>
      pen.path(
        `M${960 + (index - 5.5) * 120} 1440L${960 + (index - 5.5) * 420} ${side}`,
        pen.stroke(pen.fade("#000", 0.4), 5),
      ),
    ),
    pen.glow(960, 1460, 900, red, 0.25, 90),
    bare ? [] : [lancet(135, 660, 1280, 56, red), lancet(1785, 660, 1280, 56, red)],
  ];
}

export default {
  title: "Fangs at Midnight",
  description: "Five reels of a moonlit castle: a vampire and a human win free spins with blood-red wilds.",
  category: "Slot",
  type: "HOT",
  hero: "man-vampire",
  cast: ["bat", "drop-of-blood"],
  palette: { primary: "#7f1d1d", secondary: "#4c1d95", accent: "#fca5a5" },
  tune: { key: "D", scale: "harmonic", tempo: 92, timbre: "organ", groove: "calm" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "coin-head": 250,
      "symbol/0": 236,
      "symbol/1": 196,
      "symbol/10": 196,
      "symbol/11": 236,
      "symbol/12": 196,
      "symbol/13": 196,
      "symbol/14": 196,
      "symbol/15": 196,
      "symbol/2": 196,
      "symbol/3": 196,
      "symbol/4": 236,
      "symbol/5": 236,
      "symbol/6": 196,
      "symbol/7": 196,
      "symbol/8": 196,
      "symbol/9": 196,
      title: [695, 128],
    },
  },
  pictures: {
    backdrop: art.backdrop(greatHall),
    // For a window narrower than the backdrop, which would cut the side windows at its edges.
    "bare-backdrop": art.backdrop(greatHall, { bare: true }),
    title: art.title(),
    frame: art.frame({ style: "stone", size: [1216, 720], columns: 5 }),
    "win-box": art.winBox({ color: "#fecaca" }),
    "pair-red": pair("red"),
    "pair-blue": pair("blue"),
    "border-red": art.winBox({ color: "red" }),
    "border-blue": art.winBox({ color: "cyan" }),
    blood,
    card: art.frame({ style: "stone" }),
    ...toggles({ on: "#b91c1c", off: "#3b2a3f", knob: "#fecaca" }),
    bats: art.svg([900, 300], () =>
      pen.join(
        ...[
          [120, 150, 130, -14],
          [330, 90, 90, 8],
          [570, 110, 110, -6],
          [780, 160, 140, 12],
        ].map(([x, y, size, rotate]) => pen.place({ x, y, rotate }, pen.emoji("bat", 0, 0, size))),
      ),
    ),
    "coin-head": art.coin({ color: "gold", text: "H" }),
    "coin-tail": art.coin({ color: "silver", text: "T" }),
    "you-won": heading("YOU WON", "red"),
    "big-win": heading("BIG WIN", "gold"),
    symbol: [
      art.symbol("candle"),
      art.symbol("spider"),
      art.symbol("skull"),
      art.symbol("old-key"),
      art.symbol("crystal-ball"),
      art.symbol("garlic", { plate: "tile", plateColor: "purple" }),
      art.symbol("wine-glass", { plate: "tile", plateColor: "purple" }),
      art.symbol("coffin", { plate: "tile", plateColor: "purple" }),
      art.symbol("ring", { plate: "medal", plateColor: "silver" }),
      art.symbol("castle", { plate: "medal", plateColor: "silver" }),
      art.symbol("crown", { plate: "medal", plateColor: "gold" }),
      art.symbol("drop-of-blood", { plate: "burst", plateColor: "red", ribbon: "WILD" }),
      art.symbol("man-vampire", { plate: "glow", plateColor: "red" }),
      art.symbol("bat", { plate: "glow", plateColor: "purple" }),
      art.symbol("woman", { plate: "glow", plateColor: "blue" }),
      art.symbol("full-moon", { plate: "glow", plateColor: "gold" }),
    ],
  },
  sequences: {
    glow: art.sequence("fx/glow", "pulse"),
    "border-red": art.sequence("border-red", "pulse"),
    "border-blue": art.sequence("border-blue", "pulse"),
    "pair-red": art.sequence("pair-red", "pulse"),
    "pair-blue": art.sequence("pair-blue", "pulse"),
    coin: art.flipbook(["coin-head", "coin-tail"], { fps: 12 }),
  },
  rigs: { "win-normal": winRig("you-won", "red"), "win-big": winRig("big-win", "gold") },
  sounds: {
    ...keyed({
      button: "click",
      spin: "select",
      glow: "tension",
      win: "win",
      gamblewin: "coins",
    }),
    reelspin: art.sound("spin-loop", { duration: 2 }),
    gamblespin: art.sound("roll", { duration: 1.5 }),
    bg: art.music(),
  },
};
