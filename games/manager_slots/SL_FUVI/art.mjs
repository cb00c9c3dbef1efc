import * as art from "#art";
import { side, stars } from "../../../content/draw/scenery.mjs";
import * as template from "../../../kit/slot_manager/assets.mjs";

const { pen } = art;
const CELL = [256, 232];
/** Every symbol shows at about this size, once the reels and the rigs have scaled it. */
const SHOWN = 212;
const pictureScales = [1, 1, 1.53, 1.31, 1.31, 1.2111, 1.26, 1.211, 1.27, 1.08, 1.08];
const rigScales = [0.473, 0.509, 0.68, 0.657, 0.747, 0.5122, 0.5133, 0.712, 0.595, 1.08, 1.08];

/** The warning sign on the fence: a yellow triangle round the three rings of a biohazard. */
const biohazardSign = (x, y, size) =>
  pen.place(
    { x, y, scale: size / 100 },
    pen.polygon(
      [
        [0, -56],
        [58, 44],
        [-58, 44],
      ],
      { fill: "#f6c915", stroke: "#1b1b12", strokeWidth: 7 },
    ),
    [0, 120, 240].map((turn) => pen.place({ y: 12, rotate: turn }, pen.circle(0, -15, 13, pen.stroke("#1b1b12", 6)))),
    pen.circle(0, 12, 5, { fill: "#1b1b12" }),
  );

/**
 * The quarantined hospital at night: its blocks across the skyline with a few wards still lit a sick green, a red cross
 * on each wing and over the middle, a chain-link fence with hazard tape and biohazard signs across the yard, and a
 * green haze rising off the ground. Fence, tape and haze run past every edge.
 */
function quarantine({ main, second, accent }, random) {
  const ground = 1260;
  const block = (left, width, top, level) => {
    const columns = Math.floor(width / 70);
    const rows = Math.floor((ground - top - 60) / 90);
    const windows = art.times(columns * rows, (index) => {
      const lit = random();
      return pen.rect(left + 22 + (index % columns) * 70, top + 50 + Math.floor(index / columns) * 90, 36, 46, {
        fill:
          lit < 0.12 ? pen.fade(accent, 0.35 + lit * 2) : lit < 0.16 ? pen.fade("#fff2d0", 0.45) : pen.tone(main, 0.06),
      });
    });
    return [pen.rect(left, top, width, ground - top, { fill: pen.tone(main, level) }), windows];
  };
  const cross = (x, y, size) => [
    pen.glow(x, y, size * 2.4, "#ff3b3b", 0.45),
    pen.rect(x - size / 2, y - size * 0.17, size, size * 0.34, { fill: "#ff4a3d" }),
    pen.rect(x - size * 0.17, y - size / 2, size * 0.34, size, { fill: "#ff4a3d" }),
  ];
  const mesh = art
    .times(60, (index) => {
      const x = index * 36 - 200;
      return `M${x} 1000L${x + 280} 1280M${x + 280} 1000L${x} 1280`;
    })
    .join("");
  const tape = (y, tilt) =>
    pen.place(
      { y, rotate: tilt },
      pen.rect(-100, -22, side + 200, 44, { fill: "#f6c915" }),
      pen.path(art.times(50, (index) => `M${index * 44 - 100} 22l22-44h22l-22 44Z`).join(""), { fill: "#1b1b12" }),
    );
  return [
    art.bandedWash(main, [
      [0, 0.03],
      [0.3, 0.1],
      [0.6, pen.mix(pen.tone(main, 0.3), second, 0.45)],
      [0.656, 0.08],
      [1, 0.03],
    ]),
    stars(random, 70, 700),
    pen.glow(960, ground, 1300, second, 0.35, 260),
    // The wings at the sides stand high, where a wide window shows them; the middle block over the reels of an
    // upright one, with its cross above the landscape view's rows.
    block(-40, 520, 560, 0.13),
    block(1440, 520, 600, 0.13),
    block(420, 1080, 380, 0.1),
    pen.rect(400, 360, 1120, 24, { fill: pen.tone(main, 0.16) }),
    // Over the title of an upright window, and in the strips that a wide one leaves beside its reels.
    cross(960, 150, 130),
    cross(120, 800, 80),
    cross(1830, 760, 80),
    pen.rect(0, ground, side, side - ground, { fill: pen.linear([pen.tone(main, 0.1), pen.tone(main, 0.03)]) }),
    // The fence across the yard, its posts and its mesh.
    pen.path(mesh, pen.stroke(pen.fade("#c9d3cc", 0.35), 3)),
    art.times(9, (index) => pen.rect(index * 240 - 10, 970, 20, 320, { fill: pen.tone(main, 0.22) })),
    pen.rect(0, 990, side, 12, { fill: pen.tone(main, 0.24) }),
    tape(1100, -3),
    tape(1240, 2),
    // At the yard's corners, clear of the figures and the spin button that stand in front of a wide window's strips.
    biohazardSign(70, 1170, 100),
    biohazardSign(1850, 1170, 100),
    art.times(30, () =>
      pen.glow(random(0, side), random(1300, 1800), random(120, 300), accent, random(0.08, 0.2), random(30, 70)),
    ),
    // Lights of the ambulances at the gate, beyond either corner of the yard.
    pen.glow(60, 1440, 320, "#ff3b3b", 0.6, 200),
    pen.glow(1860, 1440, 320, "#3b82ff", 0.6, 200),
  ];
}

const kinds = [
  { emoji: "microbe", trigger: "syringe", name: "VIRUS", color: "#4fbf1f", light: "#b6ff4a" },
  { emoji: "pill", trigger: "ambulance", name: "MED KIT", color: "#d92b3a", light: "#ff8f8f" },
];
const tile = (plateColor) => ({ plate: "tile", plateColor });
const cast = [
  ...kinds.map(({ trigger, name, color }) => [trigger, { plate: "burst", plateColor: color, ribbon: name }]),
  ["man-police-officer", tile("#2563c9")],
  ["man-scientist", tile("#b8860b")],
  ["dog", tile("#b4501e")],
  ["man-zombie", { plate: "glow", plateColor: "lime" }],
  ["woman-zombie", { plate: "glow", plateColor: "purple" }],
  ["brain", {}],
  ["water-pistol", {}],
  ...kinds.map(({ emoji, color }) => [emoji, { ...tile(color), ribbon: "WILD" }]),
];
const symbols = cast.map(([emoji, look], id) =>
  art.symbol(emoji, { ...look, size: Math.round(SHOWN / 0.64 / pictureScales[id]) }),
);

/** It hides the symbol that was there. */
const wildGround = ({ color, light }) =>
  art.svg(CELL, () => [
    pen.rect(3, 3, 250, 226, { ...pen.stroke(light, 4), rx: 16, fill: pen.radial([color, pen.tone(color, 0.12)]) }),
    pen.rays(128, 104, 112, light, { strength: 0.5 }),
  ]);
const wildFace = ({ emoji }) =>
  art.svg(CELL, () => [pen.emoji(emoji, 128, 92, 150), pen.lettering("WILD", 128, 184, 72)]);

const there = (peak, rest = 1) => [
  [0, rest],
  [0.5, peak],
  [1, rest],
];
const wild = (kind) =>
  art.rig({
    size: CELL,
    slots: { ground: { sprite: `wild-ground/${kind}` }, face: { sprite: `wild-face/${kind}` } },
    animations: { wild: { duration: 0.9, "face.scale": there(1.12), "face.rotation": there(-4, 0) } },
  });

function blast({ light }, kind) {
  const motes = Array.from({ length: 10 }, (_, index) => `mote${index}`);
  const fadeOut = [
    [0.35, 1],
    [1, 0],
  ];
  const grow = (to) => [
    [0, 0.3, "OutCubic"],
    [0.7, to],
  ];
  const flight = (name, index) => ({
    [`${name}.position`]: [
      [0, [0, 0], "OutCubic"],
      [1, pen.polar(index % 2 ? 430 : 320, index * 36)],
    ],
    [`${name}.alpha`]: fadeOut,
  });
  return art.rig({
    size: 520,
    slots: {
      cloud: { sprite: "fx/glow", color: light },
      flash: { sprite: "fx/glow", additive: true },
      ring: { sprite: "fx/ring", color: light, additive: true },
      ...Object.fromEntries(motes.map((name) => [name, { sprite: `mote/${kind}`, size: 90 }])),
    },
    animations: {
      blast: Object.assign(
        { duration: 1.1, "cloud.scale": grow(2.8), "flash.scale": grow(1.6), "ring.scale": grow(2) },
        { "cloud.alpha": fadeOut, "flash.alpha": fadeOut, "ring.alpha": fadeOut },
        ...motes.map(flight),
      ),
    },
  });
}

const inAndOut = (value, ease) => [
  [0, 0, ease],
  [0.2, value],
  [0.85, value],
  [1, 0],
];
const fiveOfAKind = art.rig({
  size: [1280, 696],
  slots: {
    shade: { sprite: "shade" },
    rays: { sprite: "fx/rays", size: 1100, color: "#b6ff4a", additive: true },
    words: { sprite: "five-of-a-kind", size: [900, 450] },
  },
  animations: {
    play: {
      duration: 2.2,
      "shade.alpha": inAndOut(1),
      "rays.alpha": inAndOut(0.7),
      "words.scale": inAndOut(1, "OutBack"),
      "rays.rotation": [
        [0, 0, "Linear"],
        [1, -70],
      ],
    },
  },
});

export default {
  title: "Outbreak Alley",
  description: "Five reels of zombies, where viruses and medical kits explode into wilds.",
  category: "Slot",
  type: "HOT",
  hero: "man-zombie",
  cast: ["microbe", "syringe"],
  palette: { primary: "#2f6b2a", secondary: "#8fd61f", accent: "#d6ff4a", trim: "#9aa7a0" },
  tune: { key: "D", scale: "phrygian", tempo: 104, timbre: "organ", groove: "dance" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "lurker/0": 266,
      "lurker/1": 255,
      title: [654, 121],
    },
  },
  pictures: {
    ...template.pictures,
    backdrop: art.backdrop(quarantine, { onTile: true }),
    frame: art.frame({ style: "metal", size: [1352, 768], columns: 5 }),
    symbol: symbols,
    lurker: [art.emoji("man-zombie", { size: 340 }), art.emoji("microbe", { size: 300 })],
    "wild-ground": kinds.map(wildGround),
    "wild-face": kinds.map(wildFace),
    mote: kinds.map(({ emoji }) => art.emoji(emoji, { size: 90 })),
    "win-frame": art.svg(CELL, () =>
      [14, 9, 4].map((width) =>
        pen.rect(8, 8, 240, 216, { ...pen.stroke(width > 4 ? "#b6ff4a50" : "#f4ffc8", width), rx: 16 }),
      ),
    ),
    shade: art.svg(16, () => pen.rect(0, 0, 16, 16, { fill: "#000000b0" })),
    "five-of-a-kind": art.title({ text: "FIVE OF A KIND", stacked: true, size: [900, 450] }),
  },
  sequences: {
    ...template.sequences,
    "win-frame": art.sequence("win-frame", (t) => ({
      scale: 1 - 0.03 * Math.sin(t * Math.PI),
      flash: Math.sin(t * Math.PI),
    })),
    mist: art.sequence("fx/glow", (t) => ({ x: 0.06 * Math.sin(t * 2 * Math.PI) }), { frames: 192 }),
  },
  rigs: {
    win: rigScales.map((scale, id) =>
      art.actor(`symbol/${id}`, {
        size: Math.round(SHOWN / scale),
        animations: { win: id < 2 ? ["shake", 0.8] : "win" },
      }),
    ),
    wild: [wild(0), wild(1)],
    blast: kinds.map(blast),
    "five-of-a-kind": fiveOfAKind,
  },
  sounds: {
    ...template.sounds,
    ...template.soundsNamed({ wildWin: "wild", manWin: "win", wildExplosion: "explosion", fiveOfAKind: "fanfare" }),
    dogWin: art.jingle([4, 4, 7]),
    zombieWin: art.jingle([3, 1, 0, -2]),
    gunWin: art.sound("coins"),
    music: art.music(),
  },
};
