import * as art from "#art";

const { pen } = art;
const count = (length, make) => Array.from({ length }, (_, index) => make(index));
const GRASS = "#58b447";
const HEIGHT = 1800;

const lane = art.svg(
  [250, HEIGHT],
  () => [
    pen.rect(0, 0, 250, HEIGHT, { fill: pen.across(["#565b6b", "#4a4f5e", "#555a6a", "#4a4f5e", "#565b6b"]) }),
    count(420, (index) =>
      pen.circle((index * 97) % 250, (index * index * 31) % HEIGHT, 1.5 + (index % 3) * 0.6, {
        fill: index % 2 ? "#fff" : "#000",
        opacity: 0.09,
      }),
    ),
    count(12, (index) => [-5, 245].map((x) => pen.rect(x, index * 150 + 30, 10, 90, { rx: 3, fill: "#f3f1e6" }))),
  ],
  { scale: 0.7 },
);

/** From the road's edge outward: kerb, pavement and lawn. */
const verge = art.svg(
  [800, HEIGHT],
  () => [
    pen.rect(0, 0, 800, HEIGHT, { fill: GRASS }),
    count(260, (index) =>
      pen.path(`M${260 + ((index * 131) % 520)} ${(index * index * 17) % HEIGHT}l4-14l5 14l5-10l3 10`, {
        ...pen.stroke("#3d9634", 3),
        opacity: 0.6,
      }),
    ),
    pen.rect(0, 0, 252, HEIGHT, { fill: "#00000030" }),
    pen.rect(0, 0, 240, HEIGHT, { fill: "#b9ac94" }),
    count(16, (row) =>
      [0, 1].map((column) =>
        pen.rect(26 + column * 107, row * 113 + 2, 103, 109, {
          rx: 7,
          fill: (row + column) % 2 ? "#e6dcc6" : "#dcd0b7",
        }),
      ),
    ),
    count(20, (index) => pen.rect(0, index * 90, 22, 90, { fill: index % 2 ? "#f6f3ea" : "#e2483d" })),
    [
      [400, 250],
      [610, 520],
      [380, 600],
      [640, 960],
      [470, 1270],
      [650, 1480],
      [390, 1640],
    ].map(([x, y], index) => [
      pen.glow(x, y + 88, 110, "#123d14", 0.6, 34),
      pen.emoji(index % 3 === 1 ? "evergreen-tree" : "deciduous-tree", x, y, 200),
    ]),
    [
      [310, 420, "tulip"],
      [500, 760, "sunflower"],
      [320, 1130, "tulip"],
      [700, 730, "mushroom"],
      [560, 1110, "tulip"],
    ].map(([x, y, name]) => pen.emoji(name, x, y, 64)),
  ],
  { scale: 0.7 },
);

const cover = (color, middle) =>
  art.svg(200, () => [
    pen.circle(100, 104, 94, { fill: "#00000055" }),
    pen.circle(100, 100, 92, { fill: pen.metal(color) }),
    pen.circle(100, 100, 78, {
      fill: pen.linear([pen.shade(color, -0.24), pen.shade(color, -0.08)]),
      stroke: pen.shade(color, -0.34),
      strokeWidth: 3,
    }),
    count(12, (index) =>
      pen.place({ x: 100, y: 100 }, pen.circle(...pen.polar(85, index * 30), 3, { fill: pen.shade(color, -0.32) })),
    ),
    middle,
  ]);
const grate = [-54, -40, 40, 54].map((y) =>
  pen.rect(100 - (98 - Math.abs(y)), 97 + y, 2 * (98 - Math.abs(y)), 6, { rx: 3, fill: "#00000048" }),
);

/** Seen from above, driving downward. */
const car = (color, roof = []) =>
  art.svg([200, 340], () => [
    pen.rect(28, 24, 156, 300, { rx: 50, fill: "#000", opacity: 0.4, filter: pen.blur(6) }),
    [58, 222].map((y) => pen.rect(16, y, 168, 56, { rx: 12, fill: "#15161c" })),
    pen.rect(8, 204, 184, 16, { rx: 8, fill: pen.shade(color, -0.15) }),
    pen.rect(24, 14, 152, 302, {
      rx: 48,
      fill: pen.across([pen.shade(color, -0.18), pen.shade(color, 0.1), color, pen.shade(color, -0.22)]),
      stroke: pen.shade(color, -0.4),
      strokeWidth: 3,
    }),
    pen.path("M46 62q54-18 108 0l8 162q-62 30-124 0z", { fill: pen.linear(["#16283f", "#27496b", "#7fc4ee"]) }),
    pen.rect(50, 90, 100, 104, { rx: 16, fill: pen.lit(pen.shade(color, 0.08)) }),
    [42, 126].map((x) => [
      pen.rect(x, 292, 32, 16, { rx: 8, fill: "#fff8c9" }),
      pen.rect(x, 18, 32, 10, { rx: 5, fill: "#d61f2c" }),
    ]),
    roof,
  ]);

const barrier = art.svg([230, 130], () => [
  pen.ellipse(115, 116, 106, 12, { fill: "#00000055" }),
  [36, 178].map((x) => [
    pen.rect(x, 30, 16, 86, { rx: 4, fill: "#cfd4de" }),
    pen.glow(x + 8, 20, 20, "#ffb020"),
    pen.circle(x + 8, 20, 11, { fill: "#ffc83d" }),
  ]),
  pen.rect(8, 36, 214, 50, { rx: 9, fill: "#fff", stroke: "#3a1512", strokeWidth: 4 }),
  count(4, (index) =>
    pen.polygon(
      [
        [34, 38],
        [60, 38],
        [40, 84],
        [14, 84],
      ].map(([x, y]) => [x + index * 52, y]),
      { fill: "#e2483d" },
    ),
  ),
]);

/** The tape across the finish; its halves swing apart as `torn` goes from 0 to 1. */
const ribbon = (torn) =>
  art.svg([300, 440], () =>
    [-1, 1].map((side) => [
      pen.path(
        `M90 ${220 + side * 195}Q${90 + torn * 20} ${220 + side * (90 + torn * 10)} ${90 + torn * 170} ${220 + side * torn * 150}`,
        pen.stroke("#e11d48", 22),
      ),
      pen.circle(90, 220 + side * 195, 19, { fill: pen.metal("#f5b625"), stroke: "#5a3a05", strokeWidth: 3 }),
    ]),
  );

const hopper = art.rig({
  size: 200,
  slots: {
    shadow: { sprite: "fx/glow", size: [220, 70], y: -88, color: "black", alpha: 0.8 },
    body: { sprite: "duck", size: 200 },
  },
  animations: {
    idle: {
      duration: 1.6,
      "body.scale": [
        [0, 1],
        [0.5, [1.03, 0.96]],
        [1, 1],
      ],
      "body.rotation": [
        [0, 0],
        [0.5, 3],
        [1, 0],
      ],
    },
    jump: {
      duration: 0.4,
      events: { JumpAnimationComplete: 0.99 },
      "body.position": [
        [0, [0, 0], "OutQuad"],
        [0.4, [0, 90], "InQuad"],
        [0.8, [0, 0]],
      ],
      "body.scale": [
        [0, 1],
        [0.3, [0.92, 1.1]],
        [0.85, [1.12, 0.86]],
        [1, 1],
      ],
    },
    die: {
      duration: 0.5,
      "body.scale": [
        [0.2, 1, "OutQuad"],
        [0.35, [1.35, 0.3]],
        [1, [1.25, 0.36]],
      ],
      "body.position": [
        [0.2, [0, 0], "OutQuad"],
        [0.35, [0, -62]],
      ],
    },
    win: {
      duration: 3.2,
      events: { ribbonAnimation: 0.04 },
      "body.position": count(11, (beat) => [beat / 10, [0, beat % 2 ? 80 : 0], beat % 2 ? "InQuad" : "OutQuad"]),
      "body.rotation": count(6, (beat) => [beat / 5, beat % 5 ? (-1) ** beat * 12 : 0]),
    },
  },
});

const avatars = {
  duck: "green",
  fox: "orange",
  frog: "teal",
  panda: "blue",
  "tiger-face": "red",
  koala: "purple",
  owl: "brown",
  "pig-face": "pink",
};

export default {
  title: "Duck 'n' Dash",
  description: "Hop across the traffic one lane at a time. Every lane pays more: collect before a car comes.",
  category: "Instant",
  type: "CASUAL",
  hero: "duck",
  cast: ["taxi", "automobile"],
  palette: { primary: "#2f9e44", secondary: "#38a3f5", dark: "#161d33", grass: GRASS },
  tune: { key: "G", scale: "major", tempo: 132, timbre: "chip", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      feather: 60,
      title: [580, 107],
    },
  },
  pictures: {
    title: art.title(),
    lane,
    verge,
    cover: cover("#7b8294", grate),
    "golden-cover": cover("#f5b625", pen.icon("star", 100, 100, 100, { color: "#fff3b0", filled: true })),
    car: [
      car("#e2483d", pen.rect(90, 240, 20, 72, { fill: "#fff", opacity: 0.8 })),
      car("#2f8cff"),
      car("#fbc02d", [pen.rect(66, 128, 68, 28, { rx: 6, fill: "#20222b" }), pen.text("TAXI", 100, 142, 20)]),
      car("#22b455"),
      car("#e8ecf4", [
        pen.rect(60, 132, 40, 20, { rx: 5, fill: "#ff3b4e" }),
        pen.rect(100, 132, 40, 20, { rx: 5, fill: "#2f8cff" }),
      ]),
    ],
    barrier,
    chequers: art.svg(60, () => [
      pen.rect(0, 0, 60, 60, { fill: "#fff" }),
      pen.path("M0 0h30v60h30v-30h-60z", { fill: "#1b1c24" }),
    ]),
    ribbon: [0, 0.2, 0.45, 0.7, 0.9, 1].map(ribbon),
    duck: art.svg(256, () => pen.emoji("duck", 128, 124, 228, { flip: true, filter: pen.contour(4) })),
    feather: art.emoji("feather", { size: 64 }),
    trophy: art.emoji("trophy", { size: 170 }),
    photo: Object.entries(avatars).map(([name, color]) => art.avatar(name, { color, size: 180 })),
  },
  sequences: {
    ribbon: art.flipbook(
      count(6, (frame) => `ribbon/${frame}`),
      { fps: 14 },
    ),
  },
  rigs: { hopper },
  sounds: {
    click: art.sound("click"),
    go: art.sound("jump"),
    crash: art.sound("explosion"),
    cashout: art.sound("coins"),
    music: art.music({ lively: true }),
  },
};
