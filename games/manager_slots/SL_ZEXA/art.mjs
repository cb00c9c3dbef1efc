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
    ...(words ? [pen.lettering(words, 110, 62, 44, { color: "#fff" })] : []),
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

const swell = (t) => Math.sin(Math.PI * t) ** 2;
const wave = (t) => Math.sin(2 * Math.PI * t);
/**
 * Frames that the game plays on a picture grown `scale` times, as drawn larger than the cell: the symbol stays its own
 * size and the motion reaches past it.
 */
const grown = (scale, pose) => (t) => {
  const { grow = 1, ...rest } = pose(t);
  return { ...rest, scale: grow / scale };
};
const landing = (scale) =>
  grown(scale, (t) => ({
    grow: 1 + 0.35 * Math.sin(Math.PI * t) * (1 - t),
    y: -0.04 * wave(t) * (1 - t),
    flash: 0.5 * swell(t),
  }));
const bursting = (scale) => grown(scale, (t) => ({ grow: 1 + 0.5 * swell(t), flash: Math.min(1, 2 * swell(t)) }));
/** Turns from one picture into the next in a flash. */
const turning = (t) => ({ scale: 1 + 0.25 * swell(t), flash: swell(t) });
const once = { loop: false };

/** A counter's light: a soft band round its plate. */
const plateGlow = (color) =>
  art.svg([420, 280], () => [
    pen.rect(30, 30, 360, 220, { rx: 50, ...pen.stroke(pen.lighten(color, 0.4), 6) }),
    pen.rect(20, 20, 380, 240, { rx: 60, ...pen.stroke(`${color}80`, 14) }),
  ]);
const coinPile = art.svg([620, 300], () =>
  times(9, (index) => {
    const x = 90 + (index % 5) * 110 + (index >= 5 ? 55 : 0);
    const y = index >= 5 ? 120 : 200;
    return [
      pen.circle(x, y, 52, { fill: pen.radial(["#fff3b0", moonGold, "#a8741a"]) }),
      pen.circle(x, y, 52, pen.stroke("#fff3b0", 5)),
      pen.lettering("$", x, y + 18, 50, { color: "#8a5a10" }),
    ];
  }),
);

/**
 * The howling crag: a full moon rises over the far ridge at the right, in the free sky between the reels and the
 * window's edge, behind a spur of rock that juts in from that edge; the wolf's outline howls on the spur's tip against
 * the moon's face, and bare ridges fall away under a sky thick with stars. The moon and the wolf keep to the columns
 * that every window from square to the widest leaves free beside the reels, under the boost's and the respins' panels
 * and over the spin button.
 */
/** The moon and the wolf on the spur before it, a square in the 1920-square painting. */
export const howlSpot = { x: 1534, y: 1080, size: 146 };

const howlingCrag = ({ main, second }, random) => {
  const ridge = (y, level, swing) => {
    const crest = times(25, (index) => [index * 80, y - Math.abs(Math.sin(index * 1.7 + y)) * swing - random(0, 30)]);
    return pen.polygon([...crest, [1920, 1920], [0, 1920]], { fill: pen.tone(main, level) });
  };
  const moon = { x: howlSpot.x, y: howlSpot.y + 20, radius: 64 };
  // Sitting on its haunches, its muzzle raised to the moon: drawn about its feet, facing left.
  const wolf = pen.path(
    "M-55 0Q-47-50-52-100Q-57-128-65-160Q-73-190-91-210L-122-244Q-120-256-104-254L-78-242Q-70-262-60-286L" +
      "-47-260Q-39-276-31-282L-23-252Q-18-236-8-214Q8-180 31-146Q62-108 81-64Q91-36 88-16Q117-20 138-8Q146 " +
      "4 125 6L78 4Q47 4 26 2Q10-20-3-38Q-10-18-16-2Z",
    { fill: pen.tone(main, 0.03) },
  );
  return [
    art.bandedWash(main, [
      [0, 0.06],
      [0.35, 0.16],
      [0.6, pen.tone(second, 0.3)],
    ]),
    times(160, () =>
      pen.circle(random(0, 1920), random(0, 1100), random(0.8, 2.6), { fill: pen.fade("#fff", random(0.3, 0.9)) }),
    ),
    pen.glow(moon.x, moon.y, moon.radius * 2.2, moonGold, 0.35),
    pen.circle(moon.x, moon.y, moon.radius, {
      fill: pen.radial(["#fff8e1", "#ffe8a3", "#e8c46a"], { cx: 0.4, cy: 0.4 }),
    }),
    [
      [-18, -22, 11],
      [22, 14, 8],
      [4, -36, 5],
    ].map(([x, y, r]) => pen.circle(moon.x + x, moon.y + y, r, { fill: pen.fade("#c9a24a", 0.35) })),
    ridge(1180, 0.12, 120),
    // Mist in the valley.
    times(6, (index) => pen.ellipse(index * 380, 1220 + random(-20, 20), 420, 60, { fill: pen.fade("#dbe4ff", 0.14) })),
    // The spur, from the right edge, and the wolf on its tip.
    pen.path("M1940 1920V1132L1800 1126L1660 1134L1560 1144L1480 1158L1540 1190L1660 1250L1800 1350L1940 1500Z", {
      fill: pen.linear([pen.tone(main, 0.1), pen.tone(main, 0.03)]),
    }),
    pen.place({ x: 1532, y: 1150, scale: 0.4 }, wolf),
    ridge(1480, 0.06, 60),
  ];
};

export default {
  title: "Lunar Howl",
  description:
    "Five reels under the night forest: moons carry prizes, boosts gather them, and six moons start the hold and win, where the wolf collects.",
  category: "Slot",
  type: "NEW",
  hero: "crescent-moon",
  cast: ["wolf", "moose"],
  palette: { primary: "#1c2f6e", secondary: "#3a2a7a", accent: moonGold, trim: "#b8c6ff", dark: night },
  tune: { key: "D", scale: "dorian", tempo: 96, timbre: "flute", groove: "calm" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      anticipation: [247, 693],
      "bonus-bg": [1131, 739],
      "bonus-blank": 129,
      "boost-mark": 162,
      "boost-mark-lit": 172,
      "counter-glow": [394, 263],
      frame: [1110, 714],
      "symbol/0": 170,
      "symbol/1": 170,
      "symbol/10": 228,
      "symbol/11": 161,
      "symbol/12": 225,
      "symbol/2": 170,
      "symbol/3": 170,
      "symbol/4": 170,
      "symbol/5": 170,
      "symbol/6": 170,
      "symbol/7": 170,
      "symbol/9": 161,
      title: [654, 121],
    },
  },
  pictures: {
    ...template.pictures,
    backdrop: art.backdrop(howlingCrag, { dim: 0.2, onTile: true }),
    "bonus-backdrop": art.backdrop(howlingCrag, { color: "#3a1a6e", dim: 0.5 }),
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
    "label-plain": tierLabel("", "#4a3a9a"),
    "label-mini": tierLabel("MINI", "#2f9e5a"),
    "label-minor": tierLabel("MINOR", "#2f6fd0"),
    "label-major": tierLabel("MAJOR", "#c0392b"),
    "boost-mark": mark,
    "boost-mark-lit": around(220, () => [
      pen.glow(0, 0, 110, "#ffd76a", 0.9),
      pen.circle(0, 0, 96, pen.stroke("#fff3b0", 14)),
    ]),
    "bonus-blank": around(150, () => [
      pen.circle(0, 0, 56, { fill: "#3b2f7a80" }),
      pen.circle(0, 0, 56, pen.stroke("#6f5cc780", 4)),
    ]),
    "bonus-bg": art.svg([1240, 810], () => [pen.rect(10, 10, 1220, 790, { rx: 40, ...pen.stroke(mystic, 12) })]),
    anticipation: art.svg([270, 760], () => [pen.rect(8, 8, 254, 744, { rx: 24, ...pen.stroke(moonGold, 12) })]),
    "counter-glow": plateGlow("#ffb347"),
    coins: coinPile,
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
    "moon-land": art.sequence("symbol/9", landing(1.6), { frames: 12, ...once }),
    "mystery-land": art.sequence("symbol/11", landing(1.73), { frames: 12, ...once }),
    "boost-land": art.sequence("symbol/10", bursting(3), { frames: 12, ...once }),
    "boost-loop": art.sequence("symbol/10", "pulse", { frames: 12 }),
    "scatter-land": art.sequence("symbol/12", landing(1.15), { frames: 12, ...once }),
    "scatter-trigger": art.sequence(
      "symbol/12",
      grown(2.1, (t) => ({ grow: 1 + 0.6 * swell(t), rotation: 360 * t, flash: 0.6 * swell(t) })),
      { frames: 16, ...once },
    ),
    "mystery-reveal": art.sequence(
      ["symbol/11", "symbol/9"],
      grown(1.1, (t) => ({ scaleX: Math.abs(Math.cos(Math.PI * t)), flash: swell(t) })),
      { frames: 12, ...once },
    ),
    "purple-to-yellow": art.sequence(["symbol/11", "symbol/9"], turning, { frames: 12, ...once }),
    "purple-to-boost": art.sequence(["symbol/11", "symbol/10"], turning, { frames: 12, ...once }),
    "moon-blast": art.sequence("blast", "burst", { frames: 12 }),
    "boost-mark": art.sequence("boost-mark", "appear", { frames: 10 }),
    win: symbols.map((_, id) => art.sequence(`symbol/${id}`, id === 8 ? "swing" : "pulse", { frames: 16 })),
    "moon-into": times(6, (index) =>
      art.sequence([`moon/${index}`, `moon/${index + 1}`], turning, { frames: 8, ...once }),
    ),
    "wolf-howl": art.sequence(
      "wolf",
      (t) => ({
        scale: 0.3 + 0.7 * Math.min(1, t * 3) + 0.06 * Math.sin(6 * Math.PI * t) * (t > 0.33 ? 1 : 0),
        tint: `#ffffff${Math.round(255 * Math.min(1, t * 4, (1 - t) * 6))
          .toString(16)
          .padStart(2, "0")}`,
      }),
      { frames: 48, ...once },
    ),
    "free-start": art.sequence(
      "free-title",
      (t) => ({
        scale: 0.3 + 0.7 * Math.min(1, t * 2.5),
        tint: `#ffffff${Math.round(255 * Math.min(1, t * 4, (1 - t) * 5))
          .toString(16)
          .padStart(2, "0")}`,
      }),
      { frames: 30, ...once },
    ),
    "free-title-loop": art.sequence("free-title", "pulse", { frames: 24 }),
    "free-moon-loop": art.sequence("big-moon", "float", { frames: 24 }),
    anticipation: art.sequence("anticipation", "flash", { frames: 12 }),
    "counter-glow": art.sequence("counter-glow", "pulse", { frames: 16 }),
    "counter-blast": art.sequence("blast", "burst", { frames: 10 }),
    "popup-glow": art.sequence("fx/rays", "spin", { frames: 48, fps: 4 }),
    "coins-start": art.sequence("coins", "appear", { frames: 12 }),
    "coins-loop": art.sequence("coins", "bounce", { frames: 12 }),
    "boost-win-in": art.sequence("boost-win", "appear", { frames: 14 }),
    "bonus-win-in": art.sequence("bonus-win", "appear", { frames: 14 }),
    "total-win-in": art.sequence("total-win", "appear", { frames: 14 }),
    "grand-win-in": art.sequence("grand-win", "appear", { frames: 14 }),
    "lamp-out": art.sequence("lamp-off", (t) => ({ scale: 1 + 0.3 * (1 - t), flash: 1 - t }), { frames: 10, ...once }),
    "indicator-burst": art.sequence("fx/rays", "burst", { frames: 12 }),
    "slide-leave": art.sequence("fx/glow", "burst", { frames: 10 }),
    "intro-rays": art.sequence("fx/rays", "spin", { frames: 48, fps: 6 }),
    "bonus-bg": art.sequence("bonus-bg", "flash", { frames: 24, fps: 12 }),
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
    }),
    bonusMusic: art.music({ lively: true, variation: 1 }),
    music: art.music(),
  },
};
