import * as art from "#art";
import * as template from "../../../kit/slot_manager/assets.mjs";

const { pen } = art;
const times = (count, make) => Array.from({ length: count }, (_, index) => make(index));
const around = (size, draw) => art.svg(size, (theme) => pen.place({ x: size / 2, y: size / 2 }, draw(theme)));

const moonGold = "#ffd76a";
const mystic = "#9b5cff";
const night = "#0d1838";

const symbols = [
  art.letter("A", { color: "#4fc3ff" }),
  art.letter("K", { color: "#ff6f91" }),
  art.letter("Q", { color: "#8be07a" }),
  art.letter("J", { color: "#ffb347" }),
  art.symbol("owl", { plate: "glow", plateColor: "#6b8cff" }),
  art.symbol("leopard", { plate: "glow", plateColor: "#c28a3a" }),
  art.symbol("eagle", { plate: "glow", plateColor: "#3aa5c2" }),
  art.symbol("moose", { plate: "glow", plateColor: "#a05a2c" }),
  art.symbol("wolf", { plate: "shield", plateColor: "#5d7bd6", ribbon: "WILD", size: 260 }),
  art.symbol("full-moon", { plate: "glow", plateColor: moonGold }),
  art.symbol("fire", { plate: "burst", plateColor: "#ff7a1a", ribbon: "BOOST" }),
  art.symbol("full-moon", { plate: "glow", plateColor: mystic, ribbon: "MYSTERY" }),
  art.symbol("crescent-moon", { plate: "medal", plateColor: "#2fc6b0", ribbon: "FREE" }),
];

/** The meter's moon in one of seven phases: the lit part grows from a thin sliver to the full disc. */
const moonPhase = (phase) =>
  around(300, () => {
    const lit = phase / 7;
    const shadowX = -lit * 240;
    return [
      pen.glow(0, 0, 150, moonGold, 0.25 + lit * 0.6),
      pen.circle(0, 0, 118, { fill: pen.radial(["#fff6c8", moonGold, "#c9962a"]) }),
      pen.circle(-30, -28, 16, { fill: "#d9a93a80" }),
      pen.circle(34, 30, 22, { fill: "#d9a93a70" }),
      pen.circle(30, -46, 9, { fill: "#d9a93a80" }),
      phase < 7 &&
        pen.group({ clipPath: pen.clip(pen.circle(0, 0, 119)) }, pen.circle(shadowX, 0, 122, { fill: "#101a40e8" })),
      pen.circle(0, 0, 120, pen.stroke("#fff3b0", 4)),
    ];
  });

const lamp = (isOn) =>
  around(90, () => [
    isOn && pen.glow(0, 0, 44, "#ffdf6a", 0.8),
    pen.circle(0, 0, 28, { fill: isOn ? pen.radial(["#fffbe0", "#ffd23d", "#c07a10"]) : "#2a2f52" }),
    pen.circle(0, 0, 28, pen.stroke(isOn ? "#fff3b0" : "#56608f", 4)),
  ]);

/** A prize slide: a moon tablet, plain or in the colour of its tier. */
const slide = (color, words) =>
  art.svg([240, 150], () => [
    pen.rect(6, 6, 228, 138, { rx: 30, fill: pen.linear([pen.lighten(color, 0.3), color, pen.darken(color, 0.35)]) }),
    pen.rect(6, 6, 228, 138, { rx: 30, ...pen.stroke("#fff3b0", 5) }),
    pen.circle(50, 75, 34, { fill: pen.radial(["#fff6c8", moonGold]) }),
    words && pen.lettering(words, 150, 90, words.length > 4 ? 34 : 44, { color: "#fff" }),
  ]);

const tierLabel = (words, color) =>
  art.svg([220, 90], () => [
    pen.rect(4, 4, 212, 82, { rx: 40, fill: pen.linear([pen.lighten(color, 0.2), pen.darken(color, 0.3)]) }),
    pen.rect(4, 4, 212, 82, { rx: 40, ...pen.stroke("#fff", 4) }),
    pen.lettering(words, 110, 62, 44, { color: "#fff" }),
  ]);

const mark = around(220, () => [
  pen.circle(0, 0, 96, pen.stroke("#ff9a2a", 14)),
  pen.glow(0, 0, 104, "#ff7a1a", 0.6),
  pen.emoji("fire", 0, -64, 60),
]);

const blast = around(300, () => [
  pen.glow(0, 0, 150, "#fff1a8", 0.9),
  pen.rays(0, 0, 150, "#ffd76a", { count: 16, strength: 0.7 }),
]);

const tree = around(520, () => [pen.emoji("evergreen-tree", 0, 0, 500)]);
const wolf = around(620, () => [pen.glow(0, 40, 300, "#9fb8ff", 0.35), pen.emoji("wolf", 0, 0, 560)]);
const bigMoon = around(700, () => [
  pen.glow(0, 0, 350, moonGold, 0.6),
  pen.circle(0, 0, 240, { fill: pen.radial(["#fff6c8", moonGold, "#c9962a"]) }),
]);

const banner = (text, color) => art.title({ text, color, stacked: true, size: [760, 380] });

export default {
  title: "Lunar Howl",
  description:
    "Five reels under the night forest: moons carry prizes, boosts gather them, and six moons start the hold and win, where the wolf collects.",
  category: "Slot",
  type: "NEW",
  hero: "wolf",
  cast: ["full-moon", "moose"],
  palette: { primary: "#1c2f6e", secondary: "#3a2a7a", accent: moonGold, trim: "#b8c6ff", dark: night },
  tune: { key: "D", scale: "dorian", tempo: 96, timbre: "flute", groove: "calm" },
  pictures: {
    ...template.pictures,
    backdrop: art.backdrop("forest", { scenery: [], dim: 0.2 }),
    "bonus-backdrop": art.backdrop("forest", { color: "#3a1a6e", dim: 0.5 }),
    frame: art.frame({ style: "stone", size: [1400, 900], columns: 5 }),
    symbol: symbols,
    moon: times(7, (index) => moonPhase(index + 1)),
    "win-frame": art.winBox({ color: moonGold }),
    "lamp-on": lamp(true),
    "lamp-off": lamp(false),
    "slide-plain": slide("#3b4fa8"),
    "slide-mini": slide("#2f9e5a", "MINI"),
    "slide-minor": slide("#2f6fd0", "MINOR"),
    "slide-major": slide("#c0392b", "MAJOR"),
    "slide-boost": slide("#e0701a", "BOOST"),
    "label-mini": tierLabel("MINI", "#2f9e5a"),
    "label-minor": tierLabel("MINOR", "#2f6fd0"),
    "label-major": tierLabel("MAJOR", "#c0392b"),
    "boost-mark": mark,
    blast,
    tree,
    wolf,
    "big-moon": bigMoon,
    "boost-win": banner("BOOST WIN", "orange"),
    "bonus-win": banner("BONUS WIN", "gold"),
    "total-win": banner("TOTAL WIN", "cyan"),
    "grand-win": banner("GRAND", "pink"),
    "hold-title": banner("HOLD & WIN", "gold"),
    "free-title": banner("FREE SPINS", "cyan"),
  },
  sequences: {
    ...template.sequences,
    "moon-land": art.sequence("symbol/9", "land", { frames: 12 }),
    "mystery-land": art.sequence("symbol/11", "land", { frames: 12 }),
    "boost-land": art.sequence("symbol/10", "burst", { frames: 12 }),
    "boost-loop": art.sequence("symbol/10", "pulse", { frames: 12 }),
    "scatter-land": art.sequence("symbol/12", "land", { frames: 12 }),
    "scatter-trigger": art.sequence("symbol/12", "spin", { frames: 16 }),
    "mystery-reveal": art.sequence("symbol/11", "flip", { frames: 12 }),
    "moon-blast": art.sequence("blast", "burst", { frames: 12 }),
    "boost-mark": art.sequence("boost-mark", "appear", { frames: 10 }),
    "win-frame": art.sequence("win-frame", "pulse", { frames: 16 }),
  },
  sounds: {
    ...template.sounds,
    ...template.soundsNamed({
      anotherWin: "fanfare",
      normalWin: "win",
      betButton: "bet",
      WolfAppear: "reveal",
      BonusWin: "big-win",
      BoostWin: "coins",
      MoonIconPop: "pop",
      LightSound: "whoosh",
      SpinStarts: "spin",
      ReelHit: "stop",
      anticipation: "tension",
      countdown: "countdown",
    }),
    bonusMusic: art.music({ lively: true, variation: 1 }),
    music: art.music(),
  },
};
