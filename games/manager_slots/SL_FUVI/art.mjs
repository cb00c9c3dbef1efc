import * as art from "#art";
import * as template from "../../../kit/slot_manager/assets.mjs";

const { pen } = art;
const CELL = [256, 232];
/** Every symbol shows at about this size, once the reels and the rigs have scaled it. */
const SHOWN = 212;
const pictureScales = [1, 1, 1.53, 1.31, 1.31, 1.2111, 1.26, 1.211, 1.27, 1.08, 1.08];
const rigScales = [0.473, 0.509, 0.68, 0.657, 0.747, 0.5122, 0.5133, 0.712, 0.595, 1.08, 1.08];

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
  pictures: {
    ...template.pictures,
    backdrop: art.backdrop("city"),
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
