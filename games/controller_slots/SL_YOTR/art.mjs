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
        "bats.position": [
          [0, [0, 420], "OutCubic"],
          [1, [0, 180]],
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
          [0, [0, 180], "InQuad"],
          [1, [0, 520]],
        ],
      },
    },
  });

export default {
  title: "Fangs at Midnight",
  description: "Five reels of a moonlit castle: a vampire and a human win free spins with blood-red wilds.",
  category: "Slot",
  type: "HOT",
  hero: "man-vampire",
  cast: ["bat", "drop-of-blood"],
  palette: { primary: "#7f1d1d", secondary: "#4c1d95", accent: "#fca5a5" },
  tune: { key: "D", scale: "harmonic", tempo: 92, timbre: "organ", groove: "calm" },
  pictures: {
    backdrop: art.backdrop("haunted", { scenery: ["castle", "bat", "crescent-moon"], dim: 0.2 }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop("haunted", { bare: true, dim: 0.2 }),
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
    ],
  },
  sequences: {
    glow: art.sequence("fx/glow", "pulse"),
    coin: art.flipbook(["coin-head", "coin-tail"], { fps: 12 }),
  },
  rigs: { "win-normal": winRig("you-won", "red"), "win-big": winRig("big-win", "gold") },
  sounds: {
    ...keyed({
      button: "click",
      spin: "select",
      reelstop: "stop",
      glow: "tension",
      win: "win",
      gamblewin: "coins",
      splash: "reveal",
      shake: "whoosh",
    }),
    reelspin: art.sound("spin-loop", { duration: 2 }),
    gamblespin: art.sound("roll", { duration: 1.5 }),
    bg: art.music(),
    fp: art.music({ variation: 1, lively: true }),
  },
};
