import * as art from "#art";

const { pen } = art;

/** Shaded from its middle, so that it looks right however it has rolled. */
const pearl = (color) =>
  art.svg(96, () => [
    pen.glow(48, 48, 48, color, 1),
    pen.circle(48, 48, 38, {
      fill: pen.radial(["#fff", pen.shade(color, 0.15), pen.shade(color, -0.15)], { cx: 0.42, cy: 0.38, r: 0.66 }),
    }),
  ]);

const peg = art.svg(64, () => [
  pen.glow(32, 32, 32, "#7de8ff", 0.7),
  pen.circle(32, 32, 16, { fill: pen.radial(["#fff", "#c9f3ff", "#5bb8e0"], { cx: 0.4, cy: 0.3, r: 0.8 }) }),
]);

/** The scallop that the pearls fall from. */
const shell = art.svg([200, 150], () =>
  pen.place(
    { x: 100, y: 122 },
    pen.rect(-34, -10, 68, 28, { rx: 12, fill: pen.lit("#f08aa0"), stroke: "#7a2547", strokeWidth: 3 }),
    [-54, 54, -36, 36, -18, 18, 0].map((rotate) =>
      pen.place(
        { rotate },
        pen.path("M0 6L-19-84a19 19 0 0 1 38 0z", {
          fill: pen.linear(["#ffe6ea", "#ff9db4", "#d9567f"]),
          stroke: "#7a2547",
          strokeWidth: 3,
          strokeLinejoin: "round",
        }),
      ),
    ),
  ),
);

/**
 * The pearl beds of the reef, seen level with the sand: a wall of fan and brain coral in pinks across the back,
 * open oysters on the sand each holding its pearl, and strings of bubbles rising from them to the bright surface.
 */
const pearlBeds = ({ main, second }, random) => {
  const fan = (x, y, size, color) =>
    art.times(9, (index) => {
      const turn = -70 + index * 17.5;
      return pen.place({ x, y, rotate: turn }, pen.path(`M0 0V${-size}`, pen.stroke(color, 10)));
    });
  const oyster = (x, y, size) => [
    pen.ellipse(x, y, size, size * 0.32, { fill: pen.tone(main, 0.25) }),
    pen.path(`M${x - size} ${y}Q${x} ${y - size * 1.3} ${x + size} ${y}Z`, {
      fill: pen.linear(["#f6d3e3", "#a66b8a"]),
    }),
    pen.circle(x, y - size * 0.05, size * 0.24, {
      fill: pen.radial(["#ffffff", "#f3e8ff", "#c4b5d8"], { cx: 0.35, cy: 0.3 }),
    }),
  ];
  return [
    pen.rect(0, 0, 1920, 1920, {
      fill: pen.linear([pen.mix(pen.tone(second, 0.8), "#ffffff", 0.3), pen.tone(main, 0.42), pen.tone(main, 0.14)]),
    }),
    // The surface far above, rippling.
    art.times(14, (index) =>
      pen.ellipse(index * 150 + random(-40, 40), 300 + random(-30, 30), 90, 10, { fill: pen.fade("#fff", 0.25) }),
    ),
    [
      [140, 1280, 420, "#f472b6"],
      [480, 1240, 300, "#fb7185"],
      [1460, 1250, 320, "#f472b6"],
      [1800, 1280, 440, "#fb7185"],
      [960, 1210, 220, pen.tone(second, 0.6)],
    ].map(([x, y, size, color]) => pen.group({ opacity: 0.75 }, fan(x, y, size, color))),
    [340, 1620].map((x) =>
      pen.circle(x, 1250, 110, { fill: pen.tone(second, 0.45), stroke: pen.tone(second, 0.3), strokeWidth: 12 }),
    ),
    pen.path("M-20 1260C400 1200 800 1300 1200 1240S1800 1230 1940 1260V1920H-20Z", {
      fill: pen.linear(["#e9d5a8", "#8f7a55"]),
    }),
    [
      [260, 1420, 90],
      [700, 1560, 70],
      [1240, 1540, 80],
      [1680, 1430, 95],
    ].map(([x, y, size]) => [
      oyster(x, y, size),
      art.times(7, (index) =>
        pen.circle(
          x + random(-14, 14),
          y - size - 40 - index * 110,
          10 + index * 2,
          pen.stroke(pen.fade("#fff", 0.55), 3),
        ),
      ),
    ]),
  ];
};

export default {
  title: "PegDrop Reef",
  description: "Drop pearls through up to sixteen rows of pegs. The further out they land, the more they pay.",
  category: "Instant",
  type: "CASUAL",
  hero: "spiral-shell",
  cast: ["tropical-fish", "coral"],
  palette: { primary: "#0a5aa6", secondary: "#1fa8e0", dark: "#082448" },
  tune: { key: "F", scale: "pentatonic", tempo: 96, timbre: "steel", groove: "calm" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "ball/LOW": 51,
      peg: 44,
      title: [520, 96],
    },
  },
  pictures: {
    backdrop: art.backdrop(pearlBeds, { dim: 0.35 }),
    title: art.title({ color: "#ff9db4" }),
    peg,
    shell,
    ball: { LOW: pearl("#ffc2dc"), MEDIUM: pearl("#ffc83d"), HIGH: pearl("#ff4d5e") },
  },
  sounds: {
    ...art.sounds("click", "error", "win"),
    start: art.sound("bet"),
    step: art.sound("tick"),
    dropdown: art.sound("select"),
    hover: art.sound("tick", { shift: 4, volume: 0.4 }),
    ball: art.sound("pop", { shift: 5 }),
    catch: art.sound("coin"),
    music: art.music(),
  },
};
