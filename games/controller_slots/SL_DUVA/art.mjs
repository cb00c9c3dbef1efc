import * as art from "#art";
import { rowSlotSounds } from "../../../kit/row_slot/assets.mjs";
import { heading, rays, shimmer } from "../../../kit/slot_controller/assets.mjs";
import { hills, side, sky, stars } from "../../../content/draw/scenery.mjs";

const { pen } = art;

const violet = "#5b21b6";
const cyan = "#22d3ee";
const ember = "#f43f5e";

const cast = ["ringed-planet", "comet", "rocket", "glowing-star", "full-moon", "flying-saucer"];

/** What an empty position shows: a patch of dark sky with a faint sign of its own. */
const empty = (emoji, glow) =>
  art.svg(236, () =>
    pen.join(
      pen.circle(118, 118, 100, { fill: pen.radial([`${glow}44`, `${glow}00`]) }),
      pen.emoji(emoji, 118, 118, 90, { opacity: 0.32 }),
    ),
  );

/** A comet whose head stands at x, y and whose tail streams back up and away at `angle` degrees. */
const comet = (x, y, length, angle, color) =>
  pen.place(
    { x, y, rotate: angle },
    pen.glow(0, 0, 90, color, 0.7),
    pen.path(`M0-26C${length * 0.3}-60 ${length * 0.7}-40 ${length} 0C${length * 0.7} 40 ${length * 0.3} 60 0 26Z`, {
      fill: pen.across([pen.fade(color, 0.85), pen.fade(color, 0.35), pen.fade(color, 0)]),
    }),
    pen.path(
      `M0-10C${length * 0.4}-22 ${length * 0.6}-10 ${length * 0.85} 0C${length * 0.6} 10 ${length * 0.4} 22 0 10Z`,
      {
        fill: pen.across(["#ffffffee", pen.fade("#ffffff", 0)]),
      },
    ),
    pen.circle(0, 0, 22, { fill: pen.radial(["#ffffff", pen.tone(color, 0.85), pen.fade(color, 0)]) }),
  );

/**
 * Three comets across a violet night over a dark ridge: one each side of the reels in the wide view, their tails
 * streaming out and fading, and one over the top of the upright view. The ridge runs on past both edges.
 */
const cometNight = ({ main, second, accent }, random) => {
  const { tone } = pen;
  return [
    sky(tone(main, 0.05), tone(main, 0.16), tone(second, 0.36)),
    pen.glow(960, 1250, 1300, tone(second, 0.5), 0.45, 300),
    stars(random, 260, 1300),
    comet(400, 860, 560, -140, "#f0abfc"),
    comet(1560, 760, 620, -30, accent),
    comet(1000, 250, 520, -160, "#fda4af"),
    hills(random, 1300, 46, tone(main, 0.13), tone(main, 0.06)),
    hills(random, 1400, 30, tone(main, 0.07), tone(main, 0.03)),
  ];
};

const plate = art.svg([330, 370], () =>
  pen.join(
    pen.rect(6, 6, 318, 358, {
      rx: 40,
      fill: pen.linear(["#ffffff", "#e2e8f0", "#cbd5e1"]),
      stroke: "#ffffff",
      strokeWidth: 6,
    }),
    pen.rect(20, 20, 290, 330, { rx: 30, fill: pen.linear(["#1e1b4b", "#0b1026"]) }),
  ),
);

const line = (height, color, opacity) =>
  art.svg([960, height], () =>
    pen.rect(0, 0, 960, height, { rx: height / 2, fill: pen.across([`${color}00`, color, `${color}00`]), opacity }),
  );

const info = (text) =>
  art.svg([300, 460], () =>
    pen.join(
      pen.rect(0, 0, 300, 460, { rx: 30, fill: "#0b1026cc" }),
      pen.lettering(text, 150, 230, 40, { color: cyan }),
    ),
  );

const switchFace = (on) =>
  art.svg([170, 80], () =>
    pen.join(
      pen.rect(4, 4, 162, 72, { rx: 36, fill: on ? cyan : "#334155" }),
      pen.circle(on ? 128 : 42, 40, 28, { fill: "#f8fafc" }),
    ),
  );

export default {
  title: "Comet Trio",
  description:
    "One to three reels under a night of comets: a green respin for the empty reels, and red respins that keep every comet that lands.",
  category: "Slot",
  type: "NEW",
  hero: "comet",
  cast: ["telescope", "milky-way"],
  palette: { primary: violet, secondary: "#0e7490", accent: cyan },
  tune: { key: "E", scale: "lydian", tempo: 104, timbre: "synth", groove: "dance" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "heading/red-spin": [208, 104],
    },
  },
  pictures: {
    backdrop: art.backdrop(cometNight, { scenery: ["telescope"], dim: 0.1, onTile: true }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(cometNight, { bare: true, dim: 0.1 }),
    frame: art.frame({ style: "neon", color: cyan, size: [1180, 480], fill: null }),
    plate,
    symbol: [
      art.blank(),
      ...cast.map((emoji) => art.symbol(emoji, { plate: "glow", plateColor: "cyan" })),
      empty("crescent-moon", cyan),
      empty("star", "#a78bfa"),
      empty("satellite", "#38bdf8"),
    ],
    "red-symbol": [
      art.blank(),
      ...cast.map((emoji) => art.symbol(emoji, { plate: "burst", plateColor: "red" })),
      empty("crescent-moon", ember),
      empty("star", ember),
      empty("satellite", ember),
    ],
    payline: line(16, "#a5f3fc", 1),
    "payline-glow": line(70, cyan, 0.5),
    "full-slot": art.svg([1000, 420], () =>
      pen.rect(10, 10, 980, 400, { rx: 40, fill: "none", stroke: cyan, strokeWidth: 14 }),
    ),
    "reel-sheen": art.svg([300, 340], () =>
      pen.rect(0, 0, 300, 340, { fill: pen.linear(["#ffffff00", "#e0f2fe44", "#ffffff00", "#e0f2fe33", "#ffffff00"]) }),
    ),
    "reel-border": art.svg([310, 340], () =>
      pen.rect(8, 8, 294, 324, { rx: 40, fill: "none", stroke: cyan, strokeWidth: 10 }),
    ),
    bonus: {
      card: art.svg([210, 270], () => pen.rect(0, 0, 210, 270, { rx: 20, fill: violet })),
      highlight: art.svg([238, 302], () =>
        pen.rect(6, 6, 226, 290, { rx: 28, fill: "none", stroke: cyan, strokeWidth: 10 }),
      ),
      flash: art.svg([210, 270], () => pen.rect(0, 0, 210, 270, { rx: 20, fill: "#ffffff", opacity: 0.6 })),
    },
    locked: art.symbol("comet"),
    info: { "left-1": info("1"), "left-2": info("2"), "right-1": info("3"), "right-2": info("4") },
    heading: {
      win: heading("WIN", "cyan"),
      "big-win": heading("COMET WIN", "cyan"),
      "super-win": heading("SUPER WIN", "purple"),
      "bonus-win": heading("BONUS WIN", "cyan"),
      "mini-jackpot": heading("MINI JACKPOT", "pink"),
      "red-spin": heading("RED COMET", "red"),
    },
    switch: { on: switchFace(true), off: switchFace(false) },
    digits: art.digits({ height: 160, color: cyan }),
  },
  sequences: {
    // The lit turbo button's bolt, while turbo is on.
    turbo: art.sequence("icon/zap", "pulse", { frames: 12 }),
    rays,
    payline: shimmer("payline"),
    "payline-glow": shimmer("payline-glow", 24),
    "full-slot": art.sequence("full-slot", "blink", { frames: 12 }),
    "reel-border": shimmer("reel-border"),
    locked: art.sequence("locked", "land", { frames: 12 }),
    // By the symbol each belongs to: the first is the saucer's, the second the moon's, then planet, comet, rocket, star.
    ...Object.fromEntries(
      [
        [6, "float"],
        [5, "pulse"],
        [1, "spin"],
        [2, "swing"],
        [3, "bounce"],
        [4, "heartbeat"],
      ].flatMap(([symbol, motion], index) => [
        [`anim-${index + 1}`, art.sequence(`symbol/${symbol}`, motion, { frames: 16 })],
        [`red-anim-${index + 1}`, art.sequence(`red-symbol/${symbol}`, motion, { frames: 16 })],
      ]),
    ),
  },
  sounds: rowSlotSounds(),
};
