import * as art from "#art";

const { pen } = art;

/** Each colour has a sign too, for players who cannot tell them apart. */
const faces = {
  heart: "#ef2d56",
  star: "#fbbf24",
  diamond: "#22c55e",
  droplet: "#2f8cff",
  moon: "#a855f7",
  flame: "#ff7a1a",
};

const face = ([icon, color]) =>
  art.svg(256, () => [
    pen.rect(0, 0, 256, 256, { fill: pen.shade(color, -0.2) }),
    pen.rect(5, 5, 246, 246, { rx: 26, fill: pen.linear([pen.shade(color, 0.28), color, pen.shade(color, -0.14)]) }),
    pen.rect(26, 26, 204, 204, { rx: 24, fill: pen.linear([pen.shade(color, -0.1), pen.shade(color, 0.08)]) }),
    pen.path("M26 50q0-24 24-24h156q24 0 24 24v40Q128 100 26 140z", { fill: "#fff", opacity: 0.14 }),
    pen.icon(icon, 128, 135, 128, { color: pen.shade(color, -0.28), filled: true }),
    pen.icon(icon, 128, 128, 128, { filled: true }),
  ]);

const tray = art.svg(860, ({ palette }) => [
  pen.rect(4, 4, 852, 852, { rx: 48, fill: pen.metal(palette.trim) }),
  pen.rect(16, 16, 828, 828, { rx: 38, fill: pen.radial(["#15565c", "#06232b"], { r: 0.75 }) }),
  [0, 1, 2].map((row) =>
    [0, 1, 2].map((column) =>
      pen.rect(52 + column * 256, 52 + row * 256, 244, 244, {
        rx: 30,
        fill: "#00000040",
        stroke: "#5eead433",
        strokeWidth: 2,
      }),
    ),
  ),
]);

const miniCube = art.svg(96, () => [
  pen.polygon(
    [
      [48, 6],
      [86, 27],
      [48, 48],
      [10, 27],
    ],
    { fill: faces.star },
  ),
  pen.polygon(
    [
      [10, 27],
      [48, 48],
      [48, 92],
      [10, 70],
    ],
    { fill: faces.heart },
  ),
  pen.polygon(
    [
      [86, 27],
      [48, 48],
      [48, 92],
      [86, 70],
    ],
    { fill: faces.droplet },
  ),
]);

/** A cube seen from a corner, `size` along an edge, its top lit, standing on x, y. */
const isoCube = (x, y, size, color, rotate = 0) => {
  const w = size * 0.87;
  const h = size / 2;
  return pen.place(
    { x, y, rotate },
    pen.polygon(
      [
        [0, 0],
        [-w, -h],
        [-w, -h - size],
        [0, -size],
      ],
      { fill: pen.shade(color, -0.15) },
    ),
    pen.polygon(
      [
        [0, 0],
        [w, -h],
        [w, -h - size],
        [0, -size],
      ],
      { fill: pen.shade(color, -0.35) },
    ),
    pen.polygon(
      [
        [0, -size],
        [-w, -h - size],
        [0, -2 * size],
        [w, -h - size],
      ],
      { fill: pen.shade(color, 0.25) },
    ),
  );
};

/**
 * The cube room: a floor of broad pale boards, and stacks of the six colours' cubes piled at both sides.
 */
const cubeRoom = ({ main, second }, random) => {
  const colours = Object.values(faces);
  const pick = () => colours[Math.floor(random(0, colours.length))];
  const stack = (x, bottom, rows) =>
    rows.map((count, row) =>
      art.times(count, (index) => isoCube(x + (index - (count - 1) / 2) * 150, bottom - row * 150, 86, pick())),
    );
  return [
    art.bandedWash(main, [
      [0, 0.12],
      [0.4, 0.3],
      [0.62, pen.tone(second, 0.5)],
      [0.621, pen.tone(main, 0.4)],
      [1, pen.tone(main, 0.16)],
    ]),
    // The floor's broad pale boards.
    [1240, 1330, 1460, 1640].map((y, index) => pen.rect(0, y, 1920, 40 + index * 20, { fill: pen.fade("#fff", 0.05) })),
    stack(200, 1400, [3, 2, 1]),
    stack(1720, 1420, [3, 2, 1]),
  ];
};

export default {
  title: "Tumble Cubes",
  description: "Nine cubes, six colours. Pick your risk and turn up as many of one colour as you can.",
  category: "Instant",
  type: "CASUAL",
  hero: "puzzle-piece",
  cast: ["ice", "package"],
  palette: { primary: "#0b7a75", secondary: "#14b8a6", dark: "#07303a" },
  tune: { key: "D", scale: "lydian", tempo: 104, timbre: "marimba", groove: "pop" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "face/0": 171,
      "face/1": 171,
      "face/2": 171,
      "face/3": 171,
      "face/4": 171,
      "face/5": 171,
      "mini-cube": 58,
    },
  },
  pictures: {
    backdrop: art.backdrop(cubeRoom),
    title: art.title(),
    tray,
    face: Object.entries(faces).map(face),
    "mini-cube": miniCube,
    "cube-glow": art.svg(330, () => [
      pen.rect(46, 46, 238, 238, { rx: 32, fill: "#ffc83d", filter: pen.blur(15) }),
      pen.rect(47, 47, 236, 236, { rx: 30, fill: "#ffe9a8", fillOpacity: 0.5, stroke: "#fffbe6", strokeWidth: 6 }),
    ]),
  },
  sounds: {
    ...art.sounds("click", "bet", "win", "lose"),
    plusminus: art.sound("tick"),
    toggle: art.sound("select"),
    music: art.music(),
  },
};
