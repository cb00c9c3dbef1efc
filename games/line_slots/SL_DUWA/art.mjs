import * as art from "#art";
import { lineSlotSounds, numbersIn, reelFrame, wheelSounds, winFrameSize } from "../../../kit/line_slot/assets.mjs";

// A winning symbol grows by its own factor as it plays (1 to 2.5, by id), and its frames are drawn small enough for it.
const growth = numbersIn(new URL("./WinGrowth.h", import.meta.url), "winGrowth");
const swell = (t) => Math.sin(Math.PI * t) ** 2;
const wave = (t) => Math.sin(2 * Math.PI * t);
function winMotion(id) {
  const size = winFrameSize(growth[id] ?? 1);
  if (id === 8) return (t) => ({ rotation: -360 * t, scaleX: size, scaleY: size });
  return (t) => ({ y: 0.11 * swell(t), scaleX: size * (1 - 0.07 * wave(t)), scaleY: size * (1 + 0.09 * wave(t)) });
}

const { pen } = art;

// The five lines, as the scene lays them out over cells of 220 x 200.
const lines = [
  [1, 1, 1],
  [0, 0, 0],
  [2, 2, 2],
  [0, 1, 2],
  [2, 1, 0],
];
const cell = [220, 200];
const colors = ["#ffc52e", "#2ee6a0", "#ff6b6b", "#6bb6ff", "#f78bff"];
const [pictureWidth, pictureHeight] = [900, 700];
const toPicture = ([x, y]) => [pictureWidth / 2 + x, pictureHeight / 2 - y];

const payline = (rows, color) =>
  art.svg([pictureWidth, pictureHeight], () => {
    const points = [
      [-380, (1 - rows[0]) * cell[1]],
      ...rows.map((row, reel) => [(reel - 1) * cell[0], (1 - row) * cell[1]]),
      [380, (1 - rows[2]) * cell[1]],
    ].map(toPicture);
    const d = `M${points.map(([x, y]) => `${x} ${y}`).join("L")}`;
    return [
      pen.path(d, { ...pen.stroke("#3a1a00", 16), strokeLinecap: "round", opacity: 0.6 }),
      pen.path(d, { ...pen.stroke(color, 10), strokeLinecap: "round" }),
    ];
  });

const plate = (number, color) =>
  art.svg(96, () => [
    pen.rect(8, 8, 80, 80, {
      rx: 22,
      fill: pen.linear([color, pen.darken(color, 0.45)]),
      stroke: "#fff0a8",
      strokeWidth: 5,
    }),
    pen.text(String(number), 48, 64, 44, { fill: "#06251c" }),
  ]);

/** A ring of stage bulbs around the wheel. */
const wheelBorder = (lit) =>
  art.svg(600, () => [
    pen.circle(300, 300, 282, { ...pen.stroke("#b8781a", 18) }),
    ...Array.from({ length: 24 }, (_, bulb) => {
      const angle = (bulb / 24) * Math.PI * 2;
      const on = lit === undefined || bulb % 2 === lit;
      return pen.circle(300 + Math.cos(angle) * 282, 300 + Math.sin(angle) * 282, 11, {
        fill: on ? "#fff6c2" : "#7a5a14",
      });
    }),
  ]);

/** So many frames of the wheel's ring, its bulbs swapping every `run` frames. */
const bulbRing = (frames, run) =>
  Array.from({ length: frames }, (_, frame) => (Math.floor(frame / run) % 2 ? "wheel-border-b" : "wheel-border-a"));

/** The lights around the reels. */
/** So many frames of the border, its bulbs changing every `run` frames. */
const bulbs = (frames, run) =>
  Array.from({ length: frames }, (_, frame) => (Math.floor(frame / run) % 2 ? "slot-border-b" : "slot-border-a"));
const slotBorder = (lit) =>
  art.svg([780, 720], () => [
    pen.rect(14, 14, 752, 692, { rx: 40, ...pen.stroke("#ffc52e", 10), opacity: 0.85 }),
    ...Array.from({ length: 28 }, (_, bulb) => {
      const t = bulb / 28;
      const side = Math.floor(t * 4);
      const f = t * 4 - side;
      const [x, y] = [
        [14 + f * 752, 14],
        [766, 14 + f * 692],
        [766 - f * 752, 706],
        [14, 706 - f * 692],
      ][side];
      const on = lit === undefined || bulb % 2 === lit;
      return pen.circle(x, y, 9, { fill: on ? "#fffbe0" : "#8a6414" });
    }),
  ]);

const dancer = (glow) =>
  art.svg(420, () => [pen.glow(210, 230, 200, glow, 0.8), pen.emoji("woman-dancing", 210, 220, 340)]);

const symbols = [
  art.symbol("performing-arts", { plate: "tile", plateColor: "purple", ribbon: "WILD", ribbonColor: "gold" }),
  art.symbol("bell", { plate: "glow", plateColor: "gold" }),
  art.bar(1),
  art.bar(2),
  art.bar(3),
  art.symbol("cherries", { plate: "medal", plateColor: "red" }),
  art.seven("red"),
  art.seven("blue"),
  art.symbol("ferris-wheel", { plate: "burst", plateColor: "green", ribbon: "BONUS", ribbonColor: "red" }),
];

/** A carnival street at night: a hillside of painted houses, strings of pennants across it, and feather plumes. */
function sambaStreet({ main, second, accent, bare }, random) {
  const { circle, fade, glow, linear, path, polygon, rect, stroke, tone } = pen;
  const paints = ["#ff5d8f", "#ffc52e", "#2ee6a0", "#4fb3ff", "#ff8a3d", "#b38cff"];
  const house = (x, y, width, height) => {
    const color = random.pick(paints);
    return [
      rect(x, y, width, height, { fill: linear([tone(color, 0.46), tone(color, 0.28)]) }),
      rect(x - 6, y - 14, width + 12, 16, { fill: tone(color, 0.24) }),
      art.times(Math.floor(width / 60), (index) =>
        rect(x + 18 + index * 60, y + 30, 26, 34, { fill: random(0, 1) < 0.6 ? "#ffe7a3" : tone(main, 0.1), rx: 3 }),
      ),
    ];
  };
  const pennants = (y, sag, offset) => {
    const at = (x) => y + sag * Math.sin((Math.PI * x) / 1920);
    return [
      path(`M0 ${y}Q960 ${y + sag * 2} 1920 ${y}`, stroke("#00000066", 4)),
      art.times(24, (index) => {
        const x = index * 80 + offset;
        return polygon(
          [
            [x, at(x)],
            [x + 56, at(x + 56)],
            [x + 28, at(x + 28) + 62],
          ],
          { fill: paints[(index + offset) % paints.length] },
        );
      }),
    ];
  };
  const plume = (x, y, flip) =>
    art.times(7, (index) => {
      const turn = (index - 3) * 13 * flip;
      return art.pen.place(
        { x, y, rotate: turn },
        path("M0 0C-60-200-50-420 0-560C50-420 60-200 0 0Z", {
          fill: linear([paints[index % 6], tone(paints[index % 6], 0.4)]),
        }),
        path("M0 0V-540", stroke("#ffffff55", 4)),
      );
    });
  return [
    rect(0, 0, 1920, 1920, { fill: linear([tone(main, 0.05), [0.5, tone(main, 0.2)], tone(second, 0.45)]) }),
    art.times(60, () =>
      circle(random(0, 1920), random(0, 900), random(1.5, 3), { fill: fade("#fff", random(0.3, 0.8)) }),
    ),
    glow(960, 1180, 1000, tone(second, 0.7), 0.4, 300),
    art.times(3, (row) =>
      art.times(12, (index) => {
        const width = 130 + random(0, 60);
        const y = 1000 + row * 150 + random(-30, 30);
        return house(index * 165 - 40 + (row % 2) * 80, y, width, 520);
      }),
    ),
    rect(0, 1460, 1920, 460, { fill: linear([tone(main, 0.16), tone(main, 0.05)]) }),
    pennants(470, 70, 0),
    pennants(640, 50, 3),
    !bare && [plume(80, 1450, 1), plume(1840, 1450, -1)],
    art.times(40, () => glow(random(0, 1920), random(500, 1500), random(6, 14), tone(accent ?? second, 0.85), 0.6)),
  ];
}

export default {
  title: "Samba Fortune",
  description: "Three reels at the carnival: five lines, a prize wheel spun by two dancers, and wins that celebrate.",
  category: "Slot",
  hero: "woman-dancing",
  cast: ["parrot", "maracas"],
  palette: { primary: "#0f7a4f", secondary: "#ffc52e" },
  tune: { key: "G", scale: "major", tempo: 124, timbre: "marimba", groove: "latin" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "bonus-banner": [620, 115],
      "plate/1": 64,
      "plate/2": 64,
      "plate/3": 64,
      "plate/4": 64,
      "plate/5": 64,
      pointer: [88, 117],
      "symbol/0": 218,
      "symbol/1": 218,
      "symbol/2": 218,
      "symbol/3": 218,
      "symbol/4": 218,
      "symbol/5": 218,
      "symbol/6": 218,
      "symbol/7": 218,
      "symbol/8": 218,
      title: [608, 112],
      wheel: 728,
    },
  },
  pictures: {
    backdrop: art.backdrop(sambaStreet, { scenery: ["parrot", "maracas"] }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(sambaStreet, { bare: true }),
    title: art.title(),
    frame: reelFrame({ rows: 3, reels: 3, cell, style: "jewelled" }),
    "win-box": art.winBox({ color: "#ffc52e" }),
    symbol: symbols,
    payline: Object.fromEntries(lines.map((rows, line) => [line + 1, payline(rows, colors[line])])),
    plate: Object.fromEntries(lines.map((_, line) => [line + 1, plate(line + 1, colors[line])])),
    wheel: art.wheel(8, { colors: ["#0f7a4f", "#ffc52e"], size: 820 }),
    pointer: art.pointer(),
    "wheel-border": wheelBorder(),
    "wheel-border-a": wheelBorder(0),
    "wheel-border-b": wheelBorder(1),
    "slot-border": slotBorder(),
    "slot-border-a": slotBorder(0),
    "slot-border-b": slotBorder(1),
    dancer: { blue: dancer("#3aa0ff"), yellow: dancer("#ffd23e") },
    parrot: art.emoji("parrot"),
    label: { big: art.title({ text: "BIG WIN", stacked: true }), mega: art.title({ text: "MEGA WIN", stacked: true }) },
    "bonus-banner": art.title({ text: "WHEEL BONUS" }),
    digits: art.digits({ height: 150 }),
  },
  sequences: {
    win: symbols.map((_, id) => art.sequence(`symbol/${id}`, winMotion(id), { frames: 20 })),
    // Each list plays at its number of frames less 13, a frame every 1/12 s with 26: the first chases the bulbs
    // round, brightening, as the wheel spins; the second swaps them about once a second, glowing, from the stop.
    "wheel-border": {
      one: art.sequence(bulbRing(26, 1), (t) => ({ flash: 0.3 * t }), { frames: 26, loop: false }),
      two: art.sequence(bulbRing(26, 13), (t) => ({ flash: 0.25 * Math.sin(Math.PI * t) ** 2 }), { frames: 26 }),
    },
    // Played at a speed of 30 at rest and 20 as a spin starts, each frame lasting as many 720ths or 480ths of a second
    // as there are frames: enough frames that the bulbs blink about once a second at rest and chase for a second.
    "slot-border": {
      idle: art.flipbook(bulbs(26, 13), { fps: 28 }),
      spin: art.flipbook(bulbs(22, 2), { fps: 22 }),
    },
    "coin-flip": art.sequence("fx/coin", "flip", { frames: 12 }),
  },
  // The dancers of the wheel sway and bob to the bonus's music, a step every 0.8 s.
  rigs: {
    dancer: Object.fromEntries(
      ["blue", "yellow"].map((name) => [
        name,
        art.actor(`dancer/${name}`, { size: 420, animations: { animation: ["walk", 0.8] } }),
      ]),
    ),
  },
  sounds: { ...lineSlotSounds(), ...wheelSounds(), ...art.sounds("lose", "big-win", "bonus") },
};
