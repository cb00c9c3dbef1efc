import * as art from "#art";
import * as template from "../../../kit/slot_manager/assets.mjs";
import { prizeSlices, tierSlices } from "./wheels.mjs";

const { pen } = art;
const times = (count, make) => Array.from({ length: count }, (_, index) => make(index));
const mapValues = (object, make) =>
  Object.fromEntries(Object.entries(object).map(([key, each]) => [key, make(each, key)]));

// Upright, the board starts right under the jackpots and the swap button stands over the turbo one, so the two ground
// pieces sit small on the sea floor one each side of the win readout and over the buttons, the second smaller and
// nearer the middle, clear of the swap one: the deep water of the fishing and of the pick shows them there, while the
// reels' board would stand over them and shows the bare sea and beach.
export const seaFloor = art
  .besideSlotWinReadout(art.clearOfSlotButtons)
  .map((place, index) => (index === 1 ? { ...place, spots: [place.spots[0], { x: 1192, y: 1566, size: 96 }] } : place));

// The free games' beach and the fishing's deep water, which narrow windows show without their side pictures.
const sunset = { color: "#b0306f", second: "#ff9a3d" };
const deep = { color: "#0b3a8c", second: "#1391c9" };

const tiers = { silver: "#c9d6e6", gold: "#ffc83d", diamond: "#6fe3ff" };
const options = [
  { emoji: "oyster", color: "#d6409f" },
  { emoji: "lobster", color: "#12a594" },
  { emoji: "spouting-whale", color: "#6e56cf" },
];

const symbols = [
  ...["spiral-shell", "crab", "anchor", "tropical-fish", "jellyfish", "blowfish"].map((name) => art.symbol(name)),
  ...["turtle", "octopus", "dolphin", "shark"].map((name) => art.symbol(name, { plate: "glow", plateColor: "cyan" })),
  art.symbol("trident-emblem", { plate: "shield", plateColor: "blue", ribbon: "WILD", size: 280 }),
  art.symbol("ferris-wheel", { plate: "burst", plateColor: "red", ribbon: "BONUS", size: 204 }),
  ...options.map(({ emoji, color }) =>
    art.symbol(emoji, { plate: "medal", plateColor: color, ribbon: "SCATTER", size: 236 }),
  ),
];

const sliceLooks = {
  progressive: { text: "JACKPOT", emoji: "gem-stone", color: "purple" },
  fishing_bonus: { text: "FISHING", emoji: "fishing-pole", color: "green" },
  free_games: { text: "FREE", emoji: "oyster", color: "pink" },
  instant_win: { color: "#0b6fc2" },
};

const around = (size, draw) => art.svg(size, (theme) => pen.place({ x: size / 2, y: size / 2 }, draw(theme)));

/** A ship's wheel, whose handles stand out around the disc. */
const wheelBorder = around(900, () => [
  times(12, (index) =>
    pen.place(
      { rotate: index * 30 + 15 },
      pen.rect(-17, -446, 34, 80, { ...pen.stroke("#4a2508", 4), rx: 17, fill: pen.metal("#e0a030") }),
    ),
  ),
  pen.circle(0, 0, 402, pen.stroke("#4a2508", 34)),
  pen.circle(0, 0, 402, pen.stroke(pen.metal("#c9772a"), 26)),
]);

const swell = (y, height) => `M0 ${y} ${times(8, () => `q32 ${-height} 64 0 t64 0`).join(" ")}`;
const wave = art.svg(1024, () => [
  pen.path(`${swell(30, 36)} V1024 H0 Z`, { fill: "#e6fbff" }),
  pen.path(`${swell(52, -30)} V1024 H0 Z`, { fill: pen.linear(["#4fd6f5", "#0e86b8", "#07407a"]) }),
  times(5, (index) => pen.path(swell(200 + index * 160, 26), pen.stroke("#ffffff22", 8))),
]);

const band = (color) =>
  art.svg([860, 180], () =>
    pen.path("M8 14 H852 L796 90 L852 166 H8 L64 90 Z", {
      ...pen.stroke(color, 9),
      fill: pen.linear([pen.tone(color, 0.3), pen.tone(color, 0.12)]),
    }),
  );

const totalPanel = ({ emoji, color }) =>
  art.svg([880, 520], () => [
    pen.rect(10, 130, 860, 380, {
      ...pen.stroke(pen.metal("#ffc83d"), 14),
      rx: 70,
      fill: pen.linear([color, pen.tone(color, 0.12)]),
    }),
    pen.emoji(emoji, 440, 130, 250),
  ]);

/** `count` copies of a sprite, each of which `keys(name, random)` animates. */
function swarm(count, duration, slot, keys) {
  const between = art.seeded(count);
  const names = times(count, (index) => `mote${index}`);
  return art.rig({
    size: 1000,
    slots: Object.fromEntries(names.map((name) => [name, { ...slot(between), alpha: 0 }])),
    animations: { play: Object.assign({ duration }, ...names.map((name) => keys(name, between))) },
  });
}
const shown = (from, to) => [
  [from, 0],
  [(from * 3 + to) / 4, 1],
  [to, 0],
];
const bubbles = (count, duration) =>
  swarm(
    count,
    duration,
    (between) => ({ sprite: "bubble", size: between(40, 130), x: between(-500, 500), y: between(-700, 0) }),
    (name, between) => {
      const from = between(0, 0.4);
      const rise = [
        [from, [0, 0], "InQuad"],
        [from + 0.6, [between(-60, 60), between(500, 900)]],
      ];
      return { [`${name}.position`]: rise, [`${name}.alpha`]: shown(from, from + 0.6) };
    },
  );
const stars = swarm(
  18,
  1.6,
  (between) => ({
    sprite: "fx/spark",
    size: between(70, 150),
    x: between(-480, 480),
    y: between(-480, 480),
    additive: true,
  }),
  (name, between) => {
    const from = between(0, 0.6);
    return { [`${name}.alpha`]: shown(from, from + 0.4) };
  },
);
const shine = art.rig({
  size: 1600,
  slots: { rays: { sprite: "fx/rays", color: "#9fe9ff", alpha: 0.7, additive: true } },
  animations: {
    turn: {
      duration: 16,
      "rays.rotation": [
        [0, 0, "Linear"],
        [1, -360],
      ],
    },
  },
});

const smooth = (t) => Math.min(1, Math.max(0, t)) ** 2 * (3 - 2 * Math.min(1, Math.max(0, t)));

/**
 * The fishing pier at sunset: the low sun sits on the sea's rim in the middle, a long plank pier on posts runs out
 * from the right, its lamps just lit, and the rods of the evening's anglers lean over its rail.
 */
const fishingPier = ({ main, second, accent }, random) => [
  art.bandedWash(main, [
    [0, 0.2],
    [0.3, 0.45],
    [0.55, pen.mix(second, accent, 0.4)],
    [0.6, pen.tone(main, 0.35)],
    [1, pen.tone(main, 0.12)],
  ]),
  pen.glow(960, 1150, 500, accent, 0.6, 180),
  pen.path("M830 1152a130 130 0 0 1 260 0Z", { fill: pen.linear(["#fff4c2", accent]) }),
  art.times(20, (index) =>
    pen.rect(960 - (200 - index * 8) + random(-20, 20), 1165 + index * 16, (200 - index * 8) * 2, 5, {
      fill: pen.fade(accent, 0.7 - index / 30),
    }),
  ),
  // The pier, from the right edge out to the middle: its deck, rail, posts and lamps.
  art.times(12, (index) => pen.rect(1000 + index * 80, 1240 + index * 8, 18, 400, { fill: pen.tone(main, 0.1) })),
  pen.polygon(
    [
      [980, 1230],
      [1940, 1300],
      [1940, 1350],
      [980, 1252],
    ],
    { fill: pen.tone(main, 0.14) },
  ),
  pen.path("M990 1190L1940 1250", pen.stroke(pen.tone(main, 0.12), 8)),
  art.times(6, (index) => pen.rect(1000 + index * 160, 1190 + index * 10, 8, 50, { fill: pen.tone(main, 0.12) })),
  [1100, 1500].map((x) => [
    pen.rect(x - 4, 1060, 8, 140, { fill: pen.tone(main, 0.12) }),
    pen.glow(x, 1055, 50, "#ffe9a8", 0.8),
    pen.circle(x, 1055, 10, { fill: "#fff4c2" }),
  ]),
  // The anglers' rods, their lines falling to the water.
  [1260, 1700].map((x) => pen.path(`M${x} 1210L${x - 240} 920`, pen.stroke(pen.tone(main, 0.08), 6))),
  [1260, 1700].map((x) =>
    pen.path(`M${x - 240} 920Q${x - 300} 1100 ${x - 280} 1300`, pen.stroke(pen.fade("#fff", 0.35), 2)),
  ),
  pen.rect(0, 1560, 1920, 360, { fill: pen.linear([pen.tone(main, 0.16), pen.tone(main, 0.06)]) }),
];

export default {
  title: "Lucky Lure Bay",
  description: "Three reels under the sea, two prize wheels, a fishing bonus and free games of your own choosing.",
  category: "Slot",
  type: "HOT",
  tag: "new",
  hero: "tropical-fish",
  cast: ["fishing-pole", "octopus"],
  palette: {
    primary: "#0a6fb0",
    secondary: "#19c3d6",
    ...Object.fromEntries(Object.entries(tiers).map(([name, color]) => [`tier-${name}`, color])),
    ...Object.fromEntries(options.map(({ color }, index) => [`option-${index}`, color])),
  },
  tune: { key: "F", scale: "major", tempo: 108, timbre: "steel", groove: "latin" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      anticipation: [185, 448],
      buoy: 169,
      coral: 248,
      "fish/0": 158,
      "fish/1": 119,
      "fish/2": 135,
      "fishing-logo": [556, 278],
      frame: [564, 463],
      hook: 135,
      "pick-title": [495, 248],
      pointer: [45, 59],
      "symbol/0": 142,
      "symbol/1": 139,
      "symbol/10": 149,
      "symbol/11": 158,
      "symbol/12": 166,
      "symbol/13": 166,
      "symbol/14": 174,
      "symbol/2": 120,
      "symbol/3": 145,
      "symbol/4": 120,
      "symbol/5": 120,
      "symbol/6": 134,
      "symbol/7": 120,
      "symbol/8": 134,
      "symbol/9": 120,
      "tier-band/diamond": [484, 102],
      "tier-band/gold": [484, 102],
      "tier-band/silver": [484, 102],
      "tier-title/diamond": [484, 113],
      "tier-title/gold": [484, 113],
      "tier-title/silver": [484, 113],
      "tier-wheel": 449,
      title: [543, 101],
      "total-panel/2": [545, 322],
      "total-panel/fishing": [545, 322],
      "total-title": [557, 118],
      wheel: 419,
      "wheel-border": 471,
      "won-title": [582, 291],
    },
  },
  pictures: {
    ...template.pictures,
    backdrop: art.backdrop("sea", { scenery: ["coral", "spiral-shell"], places: seaFloor }),
    "bare-backdrop": art.backdrop("sea", { scenery: [] }),
    sunset: art.backdrop(fishingPier, { ...sunset, scenery: ["palm-tree", "sailboat"], places: seaFloor }),
    "bare-sunset": art.backdrop(fishingPier, { ...sunset, bare: true }),
    deep: art.backdrop("sea", { ...deep, scenery: ["coral", "coral"], places: seaFloor }),
    "bare-deep": art.backdrop("sea", deep),
    frame: art.frame({ style: "jewelled", size: [1002, 822], columns: 3 }),
    symbol: symbols,
    "win-box": art.winBox(),
    anticipation: art.svg([310, 750], () =>
      pen.rect(6, 6, 298, 738, {
        ...pen.stroke("#fff2a8", 9),
        rx: 20,
        fill: pen.across(["#ffc83de0", "#ff8a2a50", "#ffc83de0"]),
      }),
    ),
    wheel: art.wheel(prizeSlices.map(({ type }) => sliceLooks[type])),
    "wheel-border": wheelBorder,
    "tier-wheel": art.wheel(
      tierSlices.map((name) => ({ text: name.toUpperCase(), color: name === "silver" ? "#8494ab" : tiers[name] })),
      { size: 840, emblem: "gem-stone" },
    ),
    lights: around(420, () => times(8, (index) => pen.glow(...pen.polar(196, index * 45), 14, "#ffffff"))),
    pointer: art.pointer(),
    "tier-title": mapValues(tiers, (color, name) => art.title({ text: name.toUpperCase(), color, size: [860, 200] })),
    "tier-band": mapValues(tiers, band),
    "won-title": art.title({ text: "FREE GAMES WON", stacked: true, size: [940, 470] }),
    "pick-title": art.title({ text: "PICK YOUR CATCH", stacked: true, size: [800, 400] }),
    "total-title": art.title({ text: "TOTAL WIN", size: [900, 190] }),
    "total-panel": { ...options.map(totalPanel), fishing: totalPanel({ emoji: "fishing-pole", color: "#1673c7" }) },
    "fishing-logo": art.title({ text: "FISHING BONUS", stacked: true, size: [940, 470] }),
    fish: ["tropical-fish", "fish", "blowfish"].map((name) => art.emoji(name, { size: 210 })),
    hook: art.emoji("hook", { size: 240 }),
    buoy: art.emoji("ring-buoy", { size: 300 }),
    coral: art.emoji("coral", { size: 400 }),
    whale: art.emoji("whale", { size: 400 }),
    dolphin: art.emoji("dolphin", { size: 400 }),
    bubble: around(128, () => [
      pen.circle(0, 0, 58, { ...pen.stroke("#dffaffc0", 5), fill: pen.radial(["#ffffff08", "#bdf1ff50"]) }),
      pen.ellipse(-22, -24, 14, 10, { fill: "#ffffffd0" }),
    ]),
    wave,
  },
  sequences: {
    ...template.sequences,
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id > 9 ? "heartbeat" : ["swing", "jelly", "bounce"][id % 3]),
    ),
    fish: times(3, (kind) => art.sequence(`fish/${kind}`, "float", { frames: 36 + kind * 8 })),
    anticipation: art.sequence("anticipation", "flash", { frames: 12 }),
    lights: art.sequence("lights", (t) => ({ rotation: -45 * t }), { frames: 6 }),
    buoy: art.sequence("buoy", "spin"),
    // It covers the screen from 0.55 s to 0.95 s.
    wave: art.sequence("wave", (t) => ({ y: smooth(t / 0.36) - 1 - smooth((t - 0.62) / 0.36) }), {
      frames: 90,
      fps: 60,
    }),
    "fishing-logo": art.sequence(
      "fishing-logo",
      (t) => ({ scale: smooth(t / 0.15) * (1 + 0.05 * Math.sin(t * 18)), rotation: 3 * Math.sin(t * 9) }),
      { frames: 66, fps: 30 },
    ),
  },
  rigs: { "bubble-burst": bubbles(28, 1.3), "bubble-loop": bubbles(16, 2.6), stars, shine },
  sounds: {
    ...template.sounds,
    ...template.soundsNamed({
      normalWin: "win",
      totalWin: "big-win",
      bonusIcon: "scatter",
      bonusTrigger: "bonus",
      wheelAppear: "whoosh",
      touchToSpin: "notify",
      wheelStop: "reveal",
      fishingBonusWon: "fanfare",
      fishCaught: "coins",
    }),
    wheelSpinning: art.sound("roll", { duration: 6 }),
    music: art.music(),
  },
};
