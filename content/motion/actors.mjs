// Ready-made rigs: a picture with light behind it and particles around it, and a stock of moves.
import { choose, round, times } from "../asset.mjs";
import { polar } from "../draw/pen.mjs";
import { sizeOf } from "../draw/pictures.mjs";
import { rig } from "./rigs.mjs";

const particleCount = 10;
const evenly = (...values) => values.map((value, index) => [index / (values.length - 1), value]);

const shine = (strength) => ({
  "glow.alpha": evenly(0, strength, strength, 0),
  "rays.alpha": evenly(0, strength * 0.8, strength * 0.8, 0),
  "rays.rotation": [
    [0, 0, "Linear"],
    [1, -360 / 7],
  ],
});

/** The particles fly out from the middle, from the moment `at` on. */
function scatter(reach, at) {
  const tracks = times(particleCount, (index) => {
    const start = at + (index % 3) * 0.04;
    const end = polar(reach * (index % 2 ? 0.52 : 0.7), (index * 360) / particleCount + 12);
    return {
      [`particle${index}.position`]: [
        [start, [0, 0], "OutCubic"],
        [1, end],
      ],
      [`particle${index}.rotation`]: [
        [start, 0, "Linear"],
        [1, index % 2 ? 160 : -160],
      ],
      [`particle${index}.alpha`]: [
        [start, 0],
        [start + 0.1, 1],
        [0.8, 1],
        [1, 0],
      ],
    };
  });
  return Object.assign({}, ...tracks);
}

const shockwave = (at) => ({
  "ring.scale": [
    [at, 0.3, "OutCubic"],
    [1, 1.5],
  ],
  "ring.alpha": [
    [at, 0],
    [at + 0.05, 1],
    [at + (1 - at) * 0.8, 0],
  ],
});

// Each move is a function of the rig's height.
const moves = {
  still: () => ({ duration: 1 }),
  idle: (height) => ({
    duration: 2,
    "body.position": evenly([0, 0], [0, height * 0.025], [0, 0]),
    "body.scale": evenly(1, 1.025, 1),
  }),
  pulse: () => ({ duration: 1, "body.scale": evenly(1, 1.12, 1), "glow.alpha": evenly(0, 0.8, 0) }),
  win: (height) => ({
    duration: 1.2,
    "body.scale": evenly(1, 1.2, 1.08, 1.18, 1),
    "body.rotation": evenly(0, 6, -6, 4, -2, 0),
    ...shine(0.9),
    ...scatter(height, 0.08),
    events: { peak: 0.25 },
  }),
  celebrate: (height) => ({
    duration: 2,
    "body.scale": evenly(1, 1.08, 1, 1.08, 1),
    "glow.alpha": evenly(0.7, 1, 0.7),
    "rays.alpha": [[0, 0.8]],
    "rays.rotation": [
      [0, 0, "Linear"],
      [1, -360 / 7],
    ],
    ...scatter(height * 1.3, 0),
  }),
  land: () => ({ duration: 0.4, "body.scale": evenly(1, [1.14, 0.84], [0.95, 1.07], 1), ...shockwave(0) }),
  appear: () => ({
    duration: 0.5,
    "body.scale": [
      [0, 0, "OutBack"],
      [1, 1],
    ],
    "body.alpha": [
      [0, 0],
      [0.3, 1],
    ],
    ...shockwave(0.2),
  }),
  vanish: () => ({
    duration: 0.4,
    "body.scale": [
      [0, 1, "InBack"],
      [1, 0],
    ],
    "body.alpha": [
      [0.7, 1],
      [1, 0],
    ],
  }),
  shake: () => ({ duration: 0.6, "body.rotation": evenly(0, 9, -9, 8, -8, 4, 0) }),
  spin: () => ({
    duration: 1,
    "body.rotation": [
      [0, 0, "Linear"],
      [1, -360],
    ],
  }),
  flip: () => ({ duration: 0.6, "body.scale": evenly(1, [0, 1.1], 1), events: { peak: 0.5 } }),
  jump: (height) => ({
    duration: 0.6,
    "body.position": [
      [0.15, [0, 0], "OutQuad"],
      [0.5, [0, height * 0.35], "InQuad"],
      [0.85, [0, 0]],
    ],
    "body.scale": [
      [0, 1],
      [0.15, [1.12, 0.85]],
      [0.35, [0.92, 1.1]],
      [0.8, 1],
      [0.9, [1.12, 0.86]],
      [1, 1],
    ],
    events: { land: 0.85 },
  }),
  walk: (height) => ({
    duration: 0.6,
    "body.rotation": evenly(-5, 5, -5),
    "body.position": evenly([0, 0], [0, height * 0.05], [0, 0], [0, height * 0.05], [0, 0]),
  }),
  attack: (height) => ({
    duration: 0.7,
    "body.position": [
      [0, [0, 0], "InBack"],
      [0.4, [height * 0.3, 0]],
      [1, [0, 0]],
    ],
    "body.rotation": [
      [0, 0, "InBack"],
      [0.4, -14],
      [1, 0],
    ],
    ...shockwave(0.4),
    events: { peak: 0.4 },
  }),
  lose: (height) => ({
    duration: 0.9,
    "body.rotation": [
      [0, 0, "OutBounce"],
      [1, 24],
    ],
    "body.position": [
      [0, [0, 0], "OutBounce"],
      [1, [0, -height * 0.08]],
    ],
    "body.color": evenly("#fff", "#ff8080", "#8a8a96"),
  }),
  explode: (height) => ({
    duration: 0.8,
    "body.scale": [
      [0, 1],
      [0.2, 0.85, "OutCubic"],
      [0.55, 1.5],
    ],
    "body.alpha": [
      [0.25, 1],
      [0.55, 0],
    ],
    "glow.alpha": [
      [0.1, 0],
      [0.3, 1],
      [1, 0],
    ],
    ...shockwave(0.2),
    ...scatter(height * 1.2, 0.2),
    events: { peak: 0.25 },
  }),
  open: (height) => ({
    duration: 1.2,
    "body.rotation": [...[0, 8, -8, 8, -8].map((angle, index) => [index * 0.08, angle]), [0.4, 0]],
    "body.scale": [
      [0.3, 1],
      [0.4, [1.12, 0.85], "OutBack"],
      [0.65, 1.15],
      [1, 1],
    ],
    ...shine(1),
    ...scatter(height * 1.2, 0.4),
    events: { peak: 0.45 },
  }),
};

/**
 * A rig around one sprite. `animations` maps the names that the game plays to a move, to `[move, duration]`, or to
 * `{move, duration, events, ...tracks}`; by default it has every move under its own name. `skins` maps names to
 * sprites. With `opened`, the "open" and "flip" moves change to that sprite at their peak.
 */
export function actor(
  sprite,
  { size = 256, animations, skins = {}, opened, color = "accent", particle = "fx/spark" } = {},
) {
  const [width, height] = sizeOf(size);
  const reach = Math.sqrt(width * height);
  const light = (picture, share) => ({ sprite: picture, size: round(reach * share), color, alpha: 0, additive: true });
  const mote =
    particle === "fx/spark" ? light(particle, 0.24) : { sprite: particle, size: round(reach * 0.18), alpha: 0 };

  const animationOf = (choice) => {
    const [named, duration] = [choice].flat();
    const { move, ...own } = typeof named === "string" ? { move: named, ...(duration && { duration }) } : named;
    const stock = choose(moves, move ?? "still", "move")(reach);
    const changes = opened && ["open", "flip"].includes(move);
    return {
      ...stock,
      ...(changes && {
        "body.attachment": [
          [0, "body"],
          [stock.events.peak, "opened"],
        ],
      }),
      ...own,
    };
  };
  const everyMove = Object.keys(moves)
    .slice(1)
    .map((name) => [name, name]);

  return rig({
    size,
    slots: {
      rays: light("fx/rays", 1.5),
      glow: light("fx/glow", 1.4),
      ring: light("fx/ring", 1),
      body: { sprite, size },
      ...Object.fromEntries(times(particleCount, (index) => [`particle${index}`, mote])),
    },
    attachments: opened ? { opened: { sprite: opened, size } } : {},
    skins: Object.fromEntries(Object.entries(skins).map(([name, picture]) => [name, { body: picture }])),
    animations: Object.fromEntries(
      (animations ? Object.entries(animations) : everyMove).map(([name, choice]) => [name, animationOf(choice)]),
    ),
  });
}
