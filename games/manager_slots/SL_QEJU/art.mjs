import * as art from "#art";
import * as template from "../../../kit/slot_manager/assets.mjs";

const { pen } = art;
const around = (size, draw) => art.svg(size, (theme) => pen.place({ x: size / 2, y: size / 2 }, draw(theme)));

const gold = "#ffc83d";
const tints = { green: "#2fae62", blue: "#2f7fe0", red: "#d0302a" };

const symbols = [
  art.symbol("crown", { plate: "medal", plateColor: "#c0392b" }),
  art.symbol("sailboat", { plate: "medal", plateColor: "#b8860b" }),
  art.symbol("potted-plant", { plate: "medal", plateColor: "#2f8f4e" }),
  art.symbol("long-drum", { plate: "medal", plateColor: "#8a3a1a" }),
  art.symbol("red-envelope", { plate: "glow", plateColor: "#ff4f4f" }),
  art.letter("A", { color: "red" }),
  art.letter("K", { color: "gold" }),
  art.letter("Q", { color: "green" }),
  art.letter("J", { color: "blue" }),
  art.letter("10", { color: "purple" }),
  art.symbol("dragon-face", { plate: "shield", plateColor: gold, ribbon: "WILD", size: 250 }),
  art.coin({ color: tints.blue, text: "" }),
  art.coin({ color: tints.red, text: "" }),
  art.coin({ color: tints.green, text: "" }),
  art.coin({ color: gold, text: "" }),
];

/** A string of firecrackers in a colour, lit a stage at a time. */
const cracker = (color) =>
  art.svg([260, 90], () => [
    pen.rect(10, 30, 240, 30, { rx: 15, fill: pen.linear([pen.lighten(color, 0.3), color, pen.darken(color, 0.4)]) }),
    pen.rect(10, 30, 240, 30, { rx: 15, ...pen.stroke(gold, 4) }),
    pen.path("M250 45 C262 30 256 16 246 8", pen.stroke(gold, 4)),
  ]);

const rocket = (color) =>
  art.svg([90, 150], () => [
    pen.glow(45, 130, 30, "#ffb347", 0.8),
    pen.path("M45 6 C70 30 72 80 64 118 L26 118 C18 80 20 30 45 6 Z", {
      fill: pen.linear([pen.lighten(color, 0.4), color]),
    }),
    pen.path("M26 100 L10 130 L30 118 Z M64 100 L80 130 L60 118 Z", { fill: gold }),
    pen.circle(45, 54, 12, { fill: "#fff6d0" }),
  ]);

const door = (color) =>
  art.svg([520, 620], () => [
    pen.rect(10, 10, 500, 600, { rx: 40, fill: pen.linear([pen.lighten(color, 0.2), pen.darken(color, 0.45)]) }),
    pen.rect(10, 10, 500, 600, { rx: 40, ...pen.stroke(gold, 12) }),
    pen.path("M260 10 V610", pen.stroke(gold, 8)),
    pen.circle(230, 320, 18, { fill: gold }),
    pen.circle(290, 320, 18, { fill: gold }),
    pen.emoji("red-paper-lantern", 260, 140, 150),
  ]);

const coinFace = (bright) =>
  around(150, () => [
    bright && pen.glow(0, 0, 75, gold, 0.6),
    pen.circle(0, 0, 64, { fill: bright ? pen.radial(["#fff3b0", gold, "#b8860b"]) : "#6b5a2a" }),
    pen.circle(0, 0, 64, pen.stroke(bright ? "#fff6d0" : "#8a7a4a", 5)),
    pen.circle(0, 0, 50, pen.stroke(bright ? "#b8860b" : "#5a4a1a", 3)),
  ]);

const light = (isOn) =>
  around(56, () => [
    isOn && pen.glow(0, 0, 28, "#ff6a3d", 0.8),
    pen.circle(0, 0, 20, { fill: isOn ? pen.radial(["#ffe0b0", "#ff4f2a", "#a01010"]) : "#3a1a1a" }),
  ]);

const tierLabel = (words, color) =>
  art.svg([140, 60], () => [
    pen.rect(2, 2, 136, 56, { rx: 28, fill: color }),
    pen.rect(2, 2, 136, 56, { rx: 28, ...pen.stroke("#fff", 3) }),
    pen.lettering(words, 70, 42, 30, { color: "#fff" }),
  ]);

const tileEmoji = [
  "red-paper-lantern",
  "firecracker",
  "fireworks",
  "money-bag",
  "crown",
  "gem-stone",
  "dragon-face",
  "red-envelope",
  "sparkles",
  "star",
];

const banner = (text, color) => art.title({ text, color, stacked: true, size: [760, 380] });

export default {
  title: "Skyrocket Gates",
  description:
    "Coins of three colours fire rockets into their crackers; a full cracker opens its door to a bonus of coins that stay.",
  category: "Slot",
  type: "NEW",
  hero: "firecracker",
  cast: ["red-paper-lantern", "dragon-face"],
  palette: { primary: "#9b1c1c", secondary: "#c2410c", accent: gold, trim: "#e0a030", dark: "#2a0606" },
  tune: { key: "G", scale: "pentatonic", tempo: 112, timbre: "pluck", groove: "pop" },
  pictures: {
    ...template.pictures,
    backdrop: art.backdrop("orient", { dim: 0.2 }),
    frame: art.frame({ style: "jewelled", size: [1060, 640], columns: 5 }),
    symbol: symbols,
    tile: tileEmoji.map((name) => around(120, () => [pen.emoji(name, 0, 0, 96, { opacity: 0.55 })])),
    "cracker-green": cracker(tints.green),
    "cracker-blue": cracker(tints.blue),
    "cracker-red": cracker(tints.red),
    "rocket-green": rocket(tints.green),
    "rocket-blue": rocket(tints.blue),
    "rocket-red": rocket(tints.red),
    "door-green": door(tints.green),
    "door-blue": door(tints.blue),
    "door-red": door(tints.red),
    pip: around(24, () => [pen.circle(0, 0, 10, { fill: "#fff" })]),
    "coin-bright": coinFace(true),
    "coin-dull": coinFace(false),
    "light-on": light(true),
    "light-off": light(false),
    "label-mini": tierLabel("MINI", "#2f9e5a"),
    "label-minor": tierLabel("MINOR", "#2f6fd0"),
    "label-major": tierLabel("MAJOR", "#c0392b"),
    bird: around(260, () => [pen.emoji("phoenix-bird", 0, 0, 240)]),
    "firework-burst": around(900, () => [pen.rays(0, 0, 440, gold, { count: 18, strength: 0.35 })]),
    "epic-win": banner("EPIC WIN", "pink"),
    "total-win": banner("TOTAL WIN", "gold"),
  },
  sequences: { ...template.sequences },
  sounds: {
    ...template.sounds,
    ...template.soundsNamed({
      SpinStarts: "spin",
      SpinStops: "stop",
      RepeatSlotWin: "fanfare",
      goldenCoin: "coin",
      LightSound: "whoosh",
      BonusStarted: "bonus",
      BigWin: "big-win",
      rocket: "whoosh",
      rocketBlast: "explosion",
      crackerPop: "pop",
      doorOpen: "reveal",
      bird: "jump",
    }),
    music: art.music(),
  },
};
