import * as art from "#art";
import { orientTopLantern } from "../../../content/draw/landscapes.mjs";
import { orb, side, stars } from "../../../content/draw/scenery.mjs";
import * as template from "../../../kit/slot_manager/assets.mjs";

const { pen } = art;
const CELL = [256, 232];
/** Every symbol shows at about this size, once the reels have scaled it. */
const SHOWN = 196;
const scales = [1, 0.97, 0.95, 0.91, 0.95, 0.91, 1, 0.91, 0.88, 0.94, 0.94, 1];
const sized = (id) => Math.round(SHOWN / 0.64 / scales[id]);
const GOLD = "#ffc23c";

/** A sky lantern of paper, lit from within, its body `size` tall. */
const skyLantern = (x, y, size, glow = 0.5) =>
  pen.place(
    { x, y, scale: size / 100 },
    pen.glow(0, 10, 120, "#ff9a3c", glow),
    pen.path("M-34-50H34L44 46Q0 58-44 46Z", { fill: pen.linear(["#ffe7a8", "#ffb347", "#f0642a"]) }),
    pen.path("M-12-50L-16 50M12-50L16 50", pen.stroke("#c2410c55", 3)),
    pen.ellipse(0, 46, 20, 7, { fill: "#fff4c8" }),
  );

/** The three large sky lanterns of the wide view, `[x, y, size]`: each stands whole beside the reels. */
export const nearLanterns = [
  [330, 760, 60],
  [1640, 780, 52],
  [1560, 960, 40],
];

/**
 * The small sky lanterns drifting over the town, `[x, y, size]` in the square picture, from a seed of their own. None
 * drifts in the wide views' band of jackpots, title, ping and screen switch at the top, nor under the spin button.
 */
export const driftingLanterns = (() => {
  const random = art.seeded("drifting lanterns");
  const clear = ([x, y]) => (y < 400 || y > 720) && !(x > 1500 && y > 1120);
  const lanterns = [];
  while (lanterns.length < 46) {
    const y = random(140, 1250);
    const lantern = [random(0, side), y, 14 + (y / 1250) * 10 + random(-4, 4)];
    if (clear(lantern)) lanterns.push(lantern);
  }
  return lanterns;
})();

/**
 * The festival night over a river town: sky lanterns drift up from the tiled roofs, the nearest one hanging over the
 * middle of the upright view, where the top bar leaves it room. Bare, none stands at the sides and a small moon rises
 * where `high` puts it.
 */
const lanternNight = ({ main, second, accent, bare, high }, random) => {
  const { tone, fade } = pen;
  const ink = tone(main, 0.06);
  const roof = (x, y, width) =>
    pen.join(
      pen.rect(x - width * 0.36, y, width * 0.72, 900, { fill: ink }),
      pen.path(
        `M${x - width / 2 - 34} ${y - 26}Q${x - width / 2} ${y + 8} ${x - width * 0.38} ${y + 4}L${x - width * 0.24} ${y - 66}` +
          `H${x + width * 0.24}L${x + width * 0.38} ${y + 4}Q${x + width / 2} ${y + 8} ${x + width / 2 + 34} ${y - 26}Z`,
        { fill: ink },
      ),
      pen.rect(x - 18, y + 40, 36, 30, { fill: fade(accent, 0.7) }),
    );
  return [
    pen.rect(0, 0, side, side, {
      fill: pen.linear([tone(main, 0.05), tone(main, 0.14), tone(second, 0.36), tone(second, 0.5)]),
    }),
    stars(random, 140, 1000),
    bare && high && orb(high.x, high.y, high.radius, tone(accent, 0.85)),
    driftingLanterns
      .filter(([x]) => !bare || (x > 330 && x < 1590))
      .map(([x, y, size]) => skyLantern(x, y, size, 0.35)),
    !bare && nearLanterns.map(([x, y, size]) => skyLantern(x, y, size)),
    !bare && skyLantern(orientTopLantern.x, orientTopLantern.y + 20, orientTopLantern.size * 0.75),
    Array.from({ length: 16 }, (_, index) => roof(index * 130 + random(-20, 20), random(1250, 1330), random(130, 200))),
    pen.rect(0, 1380, side, 540, { fill: pen.linear([tone(second, 0.2), tone(main, 0.05)]) }),
    Array.from({ length: 40 }, () =>
      pen.ellipse(random(0, side), random(1400, 1600), random(20, 80), 3, { fill: fade(accent, 0.35) }),
    ),
  ];
};

const looks = [
  (size) => art.symbol("dragon-face", { plate: "burst", plateColor: "#c81e1e", size }),
  (size) => art.symbol("red-paper-lantern", { plate: "tile", plateColor: "#a3162b", size }),
  (size) => art.symbol("firecracker", { plate: "tile", plateColor: "#d9480f", size }),
  (size) => art.symbol("long-drum", { plate: "tile", plateColor: "#8a5a12", size }),
  (size) => art.letter("A", { color: "#ff5d5d", size }),
  (size) => art.letter("K", { color: "#ffb23c", size }),
  (size) => art.letter("Q", { color: "#ff7ac6", size }),
  (size) => art.letter("J", { color: "#62d2ff", size }),
  (size) => art.symbol("fire", { plate: "glow", plateColor: "orange", ribbon: "WILD", size }),
  (size) => art.symbol("hot-pepper", { plate: "medal", plateColor: "red", ribbon: "RIVE'VA ZE", size }),
  (size) => art.symbol("sparkler", { plate: "glow", plateColor: "gold", ribbon: "SCATTER", size }),
  (size) => art.symbol("ferris-wheel", { plate: "burst", plateColor: "purple", ribbon: "MEGA DIAL", size }),
];
const symbols = looks.map((look, id) => look(sized(id)));

const rings = { inner: [110, 220], middle: [220, 330], outer: [330, 440] };
const ringColors = {
  inner: ["#ffd23c", "#ff8a1c"],
  middle: ["#ff4f4f", "#b3122e"],
  outer: ["#7b3fc4", "#3d1f78"],
};
const centred = (outer, drawing) => art.svg(outer * 2, () => pen.place({ x: outer, y: outer }, drawing));
const ring = (name) => {
  const [, outer] = rings[name];
  const [light, dark] = ringColors[name];
  return centred(outer, [
    ...Array.from({ length: 12 }, (_, index) =>
      pen.wedge(outer - 4, index * 30 - 15, index * 30 + 15, {
        fill: index % 2 ? dark : light,
        stroke: "#fff3c4",
        strokeWidth: 3,
      }),
    ),
    pen.circle(0, 0, outer - 4, pen.stroke(GOLD, 8)),
  ]);
};
const ringWin = (name) => {
  const [, outer] = rings[name];
  return centred(outer, [pen.wedge(outer - 4, -15, 15, { fill: "#ffffff55", stroke: "#fffbe0", strokeWidth: 8 })]);
};
const ringVeil = (name) => {
  const [, outer] = rings[name];
  return centred(outer, [pen.circle(0, 0, outer - 2, { fill: "#0b020899" })]);
};
// Three ranks of curling tongues, deep red at the back to a white-hot core in front, over a glowing bed of embers,
// with sparks thrown up above them.
const flames = art.svg([1300, 430], () => {
  const random = art.seeded(3);
  const base = 430;
  const tongue = (x, width, height, lean, fill) => {
    const tip = [x + lean, base - height];
    const curl = lean * 0.35 + (random() - 0.5) * width * 0.3;
    return pen.path(
      `M${x - width / 2} ${base}` +
        `C${x - width * 0.55} ${base - height * 0.3} ${x - width * 0.1 + lean * 0.3} ${base - height * 0.5} ${x + lean * 0.55 - width * 0.12} ${base - height * 0.78}` +
        `Q${tip[0] - width * 0.05 + curl} ${base - height * 0.9} ${tip[0]} ${tip[1]}` +
        `Q${tip[0] + width * 0.12} ${base - height * 0.86} ${x + lean * 0.6 + width * 0.16} ${base - height * 0.68}` +
        `C${x + width * 0.35 + lean * 0.25} ${base - height * 0.48} ${x + width * 0.58} ${base - height * 0.25} ${x + width / 2} ${base}Z`,
      { fill },
    );
  };
  const rank = (count, widths, heights, fill, lift = 0) =>
    Array.from({ length: count }, (_, index) => {
      const x = ((index + 0.5) / count) * 1300 + (random() - 0.5) * (1300 / count) * 0.6;
      const width = widths[0] + random() * (widths[1] - widths[0]);
      const height = heights[0] + random() * (heights[1] - heights[0]);
      return tongue(x, width, height - lift, (random() - 0.5) * width * 0.8, fill);
    });
  const sparks = Array.from({ length: 34 }, () => {
    const [x, y, r] = [20 + random() * 1260, 30 + random() * 260, 1.5 + random() * 3.5];
    return [pen.glow(x, y, r * 4, "#ff9a2c", 0.6), pen.circle(x, y, r, { fill: "#ffe7a0" })];
  });
  return [
    pen.glow(650, base, 680, "#ff7a1c", 0.85, 170),
    pen.group(
      { opacity: 0.72 },
      rank(18, [110, 170], [250, 420], pen.linear(["#c4141000", [0.35, "#d8201acc"], "#ff4a1a"])),
    ),
    pen.group(
      { opacity: 0.8 },
      rank(24, [80, 130], [170, 330], pen.linear(["#ff5a0a00", [0.3, "#ff7a18dd"], "#ffb03a"])),
    ),
    pen.group(
      { opacity: 0.85 },
      rank(30, [44, 80], [90, 200], pen.linear(["#ffd25a00", [0.35, "#ffe27aee"], "#fff8dc"])),
    ),
    pen.rect(0, base - 26, 1300, 26, { fill: pen.linear(["#ffb34700", "#ffd98acc"]) }),
    ...sparks,
  ];
});
const burst = art.svg(420, () => [
  pen.glow(210, 210, 120, GOLD, 0.9),
  ...Array.from({ length: 16 }, (_, index) => {
    const [x, y] = pen.polar(190, index * 22.5);
    return pen.path(`M210 210L${210 + x} ${210 + y}`, pen.stroke(index % 2 ? "#ff5d9e" : "#ffe066", 8));
  }),
]);

// In portrait the lantern and the sparkler stand small in the corners between the jackpots and the reels, where the
// buttons under the reels leave them room and a tall phone's narrower view still holds them whole; in landscape they
// stand beside the reels, the lantern a little smaller and further out, clear of the reels' rim of lights, and the
// sparkler high over the spin button: both whole over the bar even in a wide phone's window, which shows less of the
// picture's height.
export const clearOfPortraitButtons = art.sceneryPlaces.map((place, index) => {
  const ground = [
    { x: 150, y: 1150, size: 240 },
    { x: 1775, y: 1040, size: 220 },
  ];
  const raised = [
    { x: 610, y: 740, size: 130 },
    { x: 1310, y: 740, size: 130 },
  ];
  return index < 2 ? { ...place, spots: [ground[index], raised[index]] } : place;
});

// The bare backdrop's moon, small over the middle of the top, between the jackpots and above the title, where a window
// narrower than 16:9 puts the minor and mini jackpots over the usual spot.
export const bareMoon = { x: 960, y: 455, radius: 25 };

export default {
  title: "Lantern Blaze",
  description:
    "Five reels of a night festival, where RIVE'VA ZE heats the reels up and the MEGA DIAL turns three rings.",
  category: "Slot",
  type: "HOT",
  hero: "fire",
  cast: ["sparkler", "fireworks"],
  palette: { primary: "#8a1c1c", secondary: "#d9480f", accent: GOLD, trim: "#e8b04a" },
  tune: { key: "D", scale: "pentatonic", tempo: 118, timbre: "pluck", groove: "tribal" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "dial-hub": 168,
      "dial-pointer": [84, 92],
      "dial-rim": 684,
      diamond: 135,
      "popup-bg": [990, 684],
      "power-up": 59,
      "ring-veil/inner": 335,
      "ring-veil/middle": 502,
      "ring-veil/outer": 669,
      "ring-win/inner": 335,
      "ring-win/middle": 502,
      "ring-win/outer": 669,
      "ring/inner": 335,
      "ring/middle": 502,
      "ring/outer": 669,
      rocket: 90,
      sparkle: [900, 630],
      "symbol/0": 196,
      "symbol/1": 298,
      "symbol/10": 224,
      "symbol/2": 196,
      "symbol/3": 224,
      "symbol/4": 196,
      "symbol/5": 197,
      "symbol/6": 224,
      "symbol/7": 298,
      "symbol/8": 224,
      "symbol/9": 212,
      title: [654, 121],
    },
  },
  pictures: {
    ...template.pictures,
    backdrop: art.backdrop(lanternNight, {
      scenery: ["red-paper-lantern", "sparkler"],
      places: clearOfPortraitButtons,
      onTile: true,
    }),
    "bare-backdrop": art.backdrop(lanternNight, { bare: true, high: bareMoon }),
    // Without the lanterns at the sides, which would stand under the jackpots, the ping and the screen switch.
    "dial-backdrop": art.backdrop(lanternNight, { color: "#1a0530", bare: true }),
    frame: art.frame({ style: "lights", size: [1352, 768], columns: 5 }),
    symbol: symbols,
    "win-frame": art.svg(CELL, () =>
      [16, 10, 4].map((width) =>
        pen.rect(8, 8, CELL[0] - 16, CELL[1] - 16, {
          ...pen.stroke(width > 4 ? "#ffb23c55" : "#fff1c4", width),
          rx: 18,
        }),
      ),
    ),
    fire: flames,
    "popup-bg": art.svg([1100, 760], () => [
      pen.rect(10, 10, 1080, 740, { rx: 60, fill: pen.radial(["#7a1420", "#2a0610"]), filter: pen.shadow(8, 6) }),
      pen.rect(10, 10, 1080, 740, { rx: 60, ...pen.stroke(pen.metal(GOLD), 12) }),
      pen.rays(550, 380, 520, "#ffd23c", { strength: 0.14, count: 20 }),
    ]),
    diamond: art.gem("red", { cut: "diamond", size: 150 }),
    sparkle: art.svg([1000, 700], () => {
      const random = art.seeded(11);
      return Array.from({ length: 30 }, () => pen.sparkle(random() * 1000, random() * 700, 14 + random() * 20));
    }),
    congratulations: art.title({ text: "CONGRATULATIONS", size: [880, 180] }),
    "free-spins-title": art.title({ text: "FREE SPINS", size: [760, 140] }),
    "dial-rim": centred(450, [
      pen.circle(0, 0, 446, { fill: pen.radial(["#3b0d18", "#12040a"]) }),
      pen.circle(0, 0, 444, pen.stroke(pen.metal(GOLD), 10)),
    ]),
    "dial-hub": art.coin({ color: "gold", text: "x", size: 220 }),
    "dial-pointer": art.svg([110, 120], () => [
      pen.polygon(
        [
          [10, 6],
          [100, 6],
          [55, 114],
        ],
        { fill: pen.metal(GOLD), stroke: "#5a2a00", strokeWidth: 4 },
      ),
    ]),
    ring: Object.fromEntries(Object.keys(rings).map((name) => [name, ring(name)])),
    "ring-win": Object.fromEntries(Object.keys(rings).map((name) => [name, ringWin(name)])),
    "ring-veil": Object.fromEntries(Object.keys(rings).map((name) => [name, ringVeil(name)])),
    "power-up": art.emoji("high-voltage", { size: 90 }),
    rocket: art.emoji("rocket", { size: 180 }),
    burst,
  },
  sequences: {
    ...template.sequences,
    win: symbols.map((_, id) => art.sequence(`symbol/${id}`, id === 9 ? "shake" : "pulse")),
    "win-frame": art.sequence("win-frame", (t) => ({
      scale: 1 - 0.03 * Math.sin(t * Math.PI),
      flash: Math.sin(t * Math.PI),
    })),
    fire: art.sequence("fire", (t) => ({
      scaleY: 1 + 0.08 * Math.sin(t * 4 * Math.PI),
      x: 0.01 * Math.sin(t * 2 * Math.PI),
    })),
    "popup-bg": art.sequence("popup-bg", (t) => ({ flash: 0.12 * Math.sin(t * Math.PI) })),
    sparkle: art.sequence("sparkle", "blink"),
    burst: art.sequence("burst", "burst", { frames: 16 }),
  },
  sounds: {
    ...template.sounds,
    ...template.soundsNamed({
      winLineIntro: "win",
      heatEmUp: "wild",
      scatterTrigger: "scatter",
      freeSpinsWon: "bonus",
      freeSpinsWinAmount: "fanfare",
      bonusWheelTrigger: "tension",
      bonusWin: "big-win",
      WheelArrowStop: "stop",
    }),
    WheelArrowTick: art.sound("tick"),
    rocketBackground: art.sound("spin-loop", { duration: 4 }),
    music: art.music(),
  },
};
