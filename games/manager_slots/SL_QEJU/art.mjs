import * as art from "#art";
import * as template from "../../../kit/slot_manager/assets.mjs";

const { pen } = art;
const around = (size, draw) => art.svg(size, (theme) => pen.place({ x: size / 2, y: size / 2 }, draw(theme)));

const gold = "#ffc83d";

// The firework that bursts over the middle of the portrait view, in the gap that the top bar leaves between its corners
// and above the title, and those that burst at the left edge of the landscape view and mirrored at its right; `size`
// spans each burst. The landscape view does not show the first, nor the portrait view the others.
export const topBurst = { x: 960, y: 40, size: 70 };
export const sideBursts = [
  { x: 90, y: 640, size: 108 },
  { x: 250, y: 570, size: 76 },
];

/** A firework burst whose sparks reach `size` / 2 from its middle, with the trail of the rocket that fired it. */
const burst = ({ x, y, size }, color) => {
  const reach = size / 2;
  return pen.join(
    pen.path(`M${x + reach * 0.2} ${y + reach * 8}Q${x - reach * 0.6} ${y + reach * 4} ${x} ${y + reach * 0.3}`, {
      ...pen.stroke(pen.fade(color, 0.35), 3),
    }),
    pen.glow(x, y, reach * 2.2, color, 0.5),
    Array.from({ length: 16 }, (_, index) => {
      const [dx, dy] = pen.polar(reach, index * 22.5);
      const [ix, iy] = pen.polar(reach * 0.35, index * 22.5);
      return pen.path(`M${x + ix} ${y + iy}L${x + dx} ${y + dy}`, { ...pen.stroke(color, 4), strokeLinecap: "round" });
    }),
    pen.circle(x, y, reach * 0.18, { fill: "#fff7d6" }),
  );
};

/**
 * The palace wall at the new year: a row of tall red gates with gold studs under a tiled roof runs past both edges,
 * rockets climb from behind it, and fireworks burst over the sky, at the sides of the wide view and over the top of
 * the upright one. Bare, none bursts at the sides or the top.
 */
const gateNight = ({ main, second, accent, bare }, random) => {
  const { tone, fade } = pen;
  const wall = 1380;
  const gate = (x) =>
    pen.join(
      pen.path(`M${x - 60} ${wall + 450}V${wall - 130}A60 60 0 0 1 ${x + 60} ${wall - 130}V${wall + 450}Z`, {
        fill: pen.linear([tone(main, 0.4), tone(main, 0.2)]),
      }),
      pen.path(`M${x} ${wall - 190}V${wall + 450}`, pen.stroke(fade(accent, 0.6), 4)),
      Array.from({ length: 8 }, (_, index) =>
        pen.circle(x + ((index % 2) * 2 - 1) * 28, wall - 130 + Math.floor(index / 2) * 40, 6, {
          fill: fade(accent, 0.85),
        }),
      ),
    );
  const rocket = (x, top) =>
    pen.join(
      pen.path(`M${x} ${wall - 240}Q${x + random(-60, 60)} ${(wall + top) / 2} ${x + random(-30, 30)} ${top}`, {
        ...pen.stroke(fade(accent, 0.4), 4),
      }),
      pen.glow(x, top, 26, accent, 0.9),
    );
  const sky = [
    pen.rect(0, 0, 1920, 1920, { fill: pen.linear([tone(main, 0.06), tone(main, 0.2), tone(second, 0.42)]) }),
    Array.from({ length: 120 }, () =>
      pen.circle(random(0, 1920), random(0, 1100), random(1, 2.5), { fill: fade("#ffffff", random(0.2, 0.7)) }),
    ),
    // Wide, beside the view that an upright window shows; bare, further in, below the top of a window narrower than
    // 16:9; and over the title of the upright view.
    (bare
      ? [
          [560, 720, 200, "#ffd23f"],
          [1360, 700, 220, "#ff5a7a"],
        ]
      : [
          [300, 860, 200, "#ffd23f"],
          [1620, 820, 200, "#ff5a7a"],
        ]
    ).map(([x, y, size, color]) => burst({ x, y, size }, color)),
    [
      [700, 200, 110, "#7fe8ff"],
      [1240, 170, 100, "#b6ff7f"],
    ].map(([x, y, size, color]) => burst({ x, y, size }, color)),
    [480, 760, 1160, 1440].map((x, index) => rocket(x, 620 + index * 40)),
  ];
  const bursts = !bare && [
    sideBursts.flatMap((spot, index) => [
      burst(spot, index ? "#7fe8ff" : "#ffd23f"),
      burst({ ...spot, x: 1920 - spot.x }, index ? "#ff5a7a" : "#b6ff7f"),
    ]),
    burst(topBurst, "#ffd23f"),
  ];
  return [
    sky,
    bursts,
    pen.rect(0, wall - 230, 1920, 800, { fill: tone(main, 0.12) }),
    pen.path(`M-20 ${wall - 220}H1940L1900 ${wall - 280}H20Z`, { fill: tone(main, 0.06) }),
    Array.from({ length: 48 }, (_, index) =>
      pen.path(`M${index * 40} ${wall - 280}v58`, pen.stroke(tone(main, 0.12), 6)),
    ),
    Array.from({ length: 11 }, (_, index) => gate(index * 200 - 40)),
    pen.rect(0, wall + 200, 1920, 600, { fill: pen.linear([tone(main, 0.1), tone(main, 0.03)]) }),
  ];
};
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

const times = (count, make) => Array.from({ length: count }, (_, index) => make(index));

/** A string of eight firecrackers in a colour, the first `stage` of them lit. */
const cracker = (color, stage) =>
  art.svg([260, 90], () => [
    pen.path("M8 30 C80 18 180 18 252 30", pen.stroke(gold, 4)),
    ...times(8, (index) => {
      const x = 22 + index * 30;
      const lit = index < stage;
      return [
        lit && pen.glow(x, 50, 22, color, 0.9),
        pen.rect(x - 11, 30, 22, 44, {
          rx: 6,
          fill: lit ? pen.linear([pen.lighten(color, 0.5), color, pen.darken(color, 0.3)]) : "#3a1010",
        }),
        pen.rect(x - 11, 30, 22, 44, { rx: 6, ...pen.stroke(lit ? "#fff3c0" : pen.darken(color, 0.5), 3) }),
        pen.rect(x - 11, 46, 22, 6, { fill: lit ? gold : "#5a3010" }),
      ];
    }),
  ]);

const swell = (t) => Math.sin(Math.PI * t) ** 2;
const once = { loop: false };
const coinGleam = (t) => ({ scale: 1 + 0.06 * swell(t), flash: 0.15 * swell(t) });
const colourNames = ["green", "blue", "red"];
const coinIds = { green: 13, blue: 11, red: 12 };

/** Per colour: the loop of each stage, the blast into each next stage, the full burst, and its coin's shoot-up and loop. */
const crackerSequences = Object.fromEntries(
  colourNames.flatMap((name) => [
    [
      `cracker-${name}-loop`,
      times(9, (stage) =>
        art.sequence(`cracker-${name}/${stage}`, (t) => ({ scale: 1 + 0.04 * swell(t), flash: 0.1 * swell(t) }), {
          frames: 12,
        }),
      ),
    ],
    [
      `cracker-${name}-blast`,
      times(8, (stage) =>
        art.sequence(
          [`cracker-${name}/${stage}`, `cracker-${name}/${stage + 1}`],
          (t) => ({ scale: 1 + 0.25 * swell(t), flash: swell(t) }),
          {
            frames: 10,
            ...once,
          },
        ),
      ),
    ],
    [`cracker-${name}-burst`, art.sequence(`cracker-${name}/8`, "burst", { frames: 12 })],
    [
      `symbol-${name}-up`,
      art.sequence(
        `symbol/${coinIds[name]}`,
        (t) => ({
          y: 1.6 * t * t,
          scale: 1 + 0.3 * t,
          tint: `#ffffff${Math.round(255 * (1 - t * t))
            .toString(16)
            .padStart(2, "0")}`,
        }),
        { frames: 12, ...once },
      ),
    ],
    [`symbol-${name}-loop`, art.sequence(`symbol/${coinIds[name]}`, "swing", { frames: 24 })],
    [`rocket-${name}`, art.sequence(`rocket-${name}`, "shake", { frames: 8 })],
  ]),
);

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

/** A held coin on a plate as large as its cell, which hides the tiles that turn past under it. */
const coinFace = (bright) =>
  art.svg([170, 146], () => [
    pen.rect(3, 3, 164, 140, { rx: 24, fill: bright ? pen.linear(["#5a1a08", "#2a0a04"]) : "#2a1a10" }),
    pen.rect(3, 3, 164, 140, { rx: 24, ...pen.stroke(bright ? "#e0a030" : "#6b5a2a", 4) }),
    bright && pen.glow(85, 73, 72, gold, 0.6),
    pen.circle(85, 73, 62, { fill: bright ? pen.radial(["#fff3b0", gold, "#b8860b"]) : "#6b5a2a" }),
    pen.circle(85, 73, 62, pen.stroke(bright ? "#fff6d0" : "#8a7a4a", 5)),
    pen.circle(85, 73, 49, pen.stroke(bright ? "#b8860b" : "#5a4a1a", 3)),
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
    pen.lettering(words, 70, 42, 30, { color: "#fff", width: 120 }),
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
  hero: "phoenix-bird",
  cast: ["rocket", "potted-plant"],
  palette: { primary: "#9b1c1c", secondary: "#c2410c", accent: gold, trim: "#e0a030", dark: "#2a0606" },
  tune: { key: "G", scale: "pentatonic", tempo: 112, timbre: "pluck", groove: "pop" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "big-win": [511, 256],
      bird: 147,
      "cracker-blue/0": [182, 63],
      "cracker-blue/1": [182, 63],
      "cracker-blue/2": [182, 63],
      "cracker-blue/3": [182, 63],
      "cracker-blue/4": [182, 63],
      "cracker-blue/5": [182, 63],
      "cracker-blue/6": [182, 63],
      "cracker-blue/7": [182, 63],
      "cracker-blue/8": [234, 81],
      "cracker-green/0": [182, 63],
      "cracker-green/1": [182, 63],
      "cracker-green/2": [182, 63],
      "cracker-green/3": [182, 63],
      "cracker-green/4": [182, 63],
      "cracker-green/5": [182, 63],
      "cracker-green/6": [182, 63],
      "cracker-green/7": [182, 63],
      "cracker-green/8": [234, 81],
      "cracker-red/0": [182, 63],
      "cracker-red/1": [182, 63],
      "cracker-red/2": [182, 63],
      "cracker-red/3": [182, 63],
      "cracker-red/4": [182, 63],
      "cracker-red/5": [182, 63],
      "cracker-red/6": [182, 63],
      "cracker-red/7": [182, 63],
      "cracker-red/8": [234, 81],
      "door-blue": [293, 349],
      "door-green": [293, 349],
      "door-red": [293, 349],
      "epic-win": [511, 256],
      "firework-burst": 568,
      frame: [597, 360],
      "rocket-blue": [140, 231],
      "rocket-green": [140, 231],
      "rocket-red": [140, 231],
      "symbol/0": 100,
      "symbol/1": 93,
      "symbol/10": 103,
      "symbol/11": 223,
      "symbol/12": 223,
      "symbol/13": 223,
      "symbol/14": 79,
      "symbol/2": 93,
      "symbol/3": 100,
      "symbol/4": 93,
      "symbol/5": 93,
      "symbol/6": 93,
      "symbol/7": 88,
      "symbol/8": 93,
      "symbol/9": 88,
      title: [513, 95],
      "total-win": [511, 256],
    },
  },
  pictures: {
    ...template.pictures,
    backdrop: art.backdrop(gateNight, { dim: 0.2, onTile: true }),
    // Without the fireworks at the sides, which a window narrower than 16:9 would cut.
    "bare-backdrop": art.backdrop(gateNight, { dim: 0.2, bare: true }),
    frame: art.frame({ style: "jewelled", size: [1060, 640], columns: 5 }),
    symbol: symbols,
    tile: tileEmoji.map((name) => around(120, () => [pen.emoji(name, 0, 0, 100, { opacity: 0.85 })])),
    "cracker-green": times(9, (stage) => cracker(tints.green, stage)),
    "cracker-blue": times(9, (stage) => cracker(tints.blue, stage)),
    "cracker-red": times(9, (stage) => cracker(tints.red, stage)),
    "rocket-green": rocket(tints.green),
    "rocket-blue": rocket(tints.blue),
    "rocket-red": rocket(tints.red),
    "door-green": door(tints.green),
    "door-blue": door(tints.blue),
    "door-red": door(tints.red),
    "coin-bright": coinFace(true),
    "coin-dull": coinFace(false),
    "light-on": light(true),
    "light-off": light(false),
    // A coin's plate before a tier names its label.
    "label-jackpot": tierLabel("JACKPOT", "#b7791f"),
    "label-mini": tierLabel("MINI", "#2f9e5a"),
    "label-minor": tierLabel("MINOR", "#2f6fd0"),
    "label-major": tierLabel("MAJOR", "#c0392b"),
    bird: around(260, () => [pen.emoji("phoenix-bird", 0, 0, 240)]),
    "firework-burst": around(900, () => [pen.rays(0, 0, 440, gold, { count: 18, strength: 0.35 })]),
    "epic-win": banner("EPIC WIN", "pink"),
    "total-win": banner("TOTAL WIN", "gold"),
  },
  sequences: {
    ...template.sequences,
    ...crackerSequences,
    "rocket-hit": art.sequence("fx/glow", "burst", { frames: 12 }),
    // The bonus coins breathe face on: their values stand on them as labels of their own, which a face that turned
    // edge-on would leave hanging in the air, and which a strong flash would wash out.
    frames: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id >= 11 && id <= 13 ? coinGleam : "pulse", { frames: 12 }),
    ),
    "light-up": art.sequence(["light-off", "light-on"], (t) => ({ scale: 1 + 0.35 * swell(t), flash: swell(t) }), {
      frames: 10,
      ...once,
    }),
    "payout-flash": art.sequence("fx/glow", "burst", { frames: 10 }),
    "bird-fly": art.sequence(
      "bird",
      (t) => ({ x: -4.7 + 9.4 * t, y: 0.5 * Math.sin(Math.PI * t), rotation: 12 * Math.sin(4 * Math.PI * t) }),
      {
        frames: 24,
        ...once,
      },
    ),
    ...Object.fromEntries(
      colourNames.flatMap((name) => [
        [
          `door-${name}-open`,
          art.sequence(
            `door-${name}`,
            (t) => ({
              scaleX: Math.max(0.02, 1 - t),
              flash: 0.4 * t,
              tint: `#ffffff${Math.round(255 * Math.min(1, 4 * (1 - t)))
                .toString(16)
                .padStart(2, "0")}`,
            }),
            {
              frames: 12,
              ...once,
            },
          ),
        ],
        [`door-symbol-${name}`, art.sequence(`symbol/${coinIds[name]}`, "appear", { frames: 24 })],
        [`door-symbol-${name}-loop`, art.sequence(`symbol/${coinIds[name]}`, "float", { frames: 24 })],
      ]),
    ),
    "big-win-in": art.sequence("big-win", "appear", { frames: 14 }),
    "epic-win-in": art.sequence("epic-win", "appear", { frames: 14 }),
    "total-win-in": art.sequence("total-win", "appear", { frames: 14 }),
    "popup-glow": art.sequence("fx/rays", "spin", { frames: 48, fps: 4 }),
    "popup-cracker": art.sequence("firework-burst", "flash", { frames: 24, fps: 12 }),
  },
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
    }),
    music: art.music(),
  },
};
