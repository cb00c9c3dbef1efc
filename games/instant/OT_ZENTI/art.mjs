import * as art from "#art";

const { pen } = art;
const count = (length, make) => Array.from({ length }, (_, index) => make(index));
const [PINK, CYAN] = ["#ff3ea5", "#3be8ff"];

/** A highway that runs to a horizon in the very middle, so that the car meets it in a window of any shape. */
function highway() {
  const [side, middle] = [1920, 960];
  const toHorizon = (left, right, style) =>
    pen.polygon(
      [
        [middle, middle],
        [middle + left, side],
        [middle + right, side],
      ],
      style,
    );
  const tower = (index) => {
    const x = index * 48;
    const height = (20 + (170 * Math.abs(x - middle)) / middle) * (0.4 + ((index * 37) % 11) / 11);
    if (Math.abs(x + 22 - middle) < 290) return "";
    const windows = count(
      Math.floor(height / 22),
      (row) =>
        (index + row) % 3 > 0 &&
        pen.rect(x + 8 + ((row * 13 + index * 7) % 22), middle - height + 10 + row * 22, 7, 7, {
          fill: row % 2 ? CYAN : "#ffd166",
          opacity: 0.8,
        }),
    );
    return [pen.rect(x, middle - height, 46, height, { fill: "#1c0838" }), windows];
  };
  return [
    pen.rect(0, 0, side, middle, {
      fill: pen.linear([
        [0, "#05010f"],
        [0.5, "#150538"],
        [0.82, "#58127a"],
        [1, "#f0447f"],
      ]),
    }),
    count(120, (index) =>
      pen.circle((index * 733) % side, (index * index * 97) % 800, 1 + (index % 3) * 0.7, {
        fill: "#fff",
        opacity: 0.6,
      }),
    ),
    pen.glow(middle, middle, 640, PINK, 0.6, 380),
    pen.circle(middle, middle + 70, 220, {
      fill: pen.linear([
        [0, "#fff07a"],
        [0.4, "#ff5c8a"],
        [1, "#ff5c8a"],
      ]),
    }),
    count(4, (index) =>
      pen.rect(middle - 215 + (3 - index) * 12, middle - 86 + index * 22, 430 - (3 - index) * 24, 3 + index * 2, {
        fill: "#c22f7f",
      }),
    ),
    count(40, tower),
    pen.rect(0, middle, side, middle, { fill: pen.linear(["#3a0b5e", "#12032b", "#090118"]) }),
    count(49, (index) =>
      pen.path(`M${middle + (index - 24) * 44} ${middle}L${middle + (index - 24) * 640} ${side}`, {
        ...pen.stroke(PINK, 2),
        opacity: 0.55,
      }),
    ),
    count(13, (index) =>
      pen.rect(0, middle + 5.6 * index ** 2, side, 1.5 + index * 0.15, { fill: PINK, opacity: 0.55 }),
    ),
    toHorizon(-1750, 1750, { fill: pen.linear(["#43155f", "#150a2c", "#0b0619"]) }),
    [-1, 1].map((hand) => [
      toHorizon(hand * 1680, hand * 1840, { fill: CYAN, opacity: 0.25 }),
      toHorizon(hand * 1735, hand * 1785, { fill: CYAN }),
    ]),
    [-1, 1].map((hand) =>
      count(7, (index) => {
        const [near, far] = [((index + 1.55) / 8) ** 2.4, ((index + 1) / 8) ** 2.4];
        const at = (depth, x) => [middle + hand * x * depth, middle + middle * depth];
        return pen.polygon([at(far, 900), at(far, 940), at(near, 940), at(near, 900)], { fill: "#fff", opacity: 0.7 });
      }),
    ),
    pen.glow(middle, middle, 900, "#ff9ad0", 0.55, 26),
  ];
}

const half = [
  pen.rect(150, 40, 100, 106, { rx: 18, fill: "#08060d" }),
  pen.path("M150-96l14 52h16l-8-52z", { fill: "#1a0b2a" }),
  pen.path("M196-58l52-12q14 0 12 14l-4 14-60 4z", { fill: pen.lit("#e11d74") }),
];
const lights = [
  pen.glow(160, 12, 130, "#ff2a3c", 0.8, 52),
  pen.path("M84-2h142q14 2 12 16l-3 12H96z", {
    fill: pen.linear(["#ffd6c9", "#ff2a3c", "#b00020"]),
    stroke: "#2a0410",
    strokeWidth: 3,
  }),
  pen.circle(104, 98, 19, { fill: "#07040c", stroke: "#cfd6e6", strokeWidth: 6 }),
];
const mirrored = (drawing) => [drawing, pen.group({ transform: "scale(-1 1)" }, drawing)];
const car = art.svg([620, 380], () =>
  pen.place(
    { x: 310, y: 190 },
    pen.glow(0, 140, 308, CYAN, 0.8, 48),
    pen.ellipse(0, 140, 250, 18, { fill: "#05020c" }),
    pen.path("M-190-40l56-96q10-16 34-18q100-8 200 0q24 2 34 18l56 96z", { fill: pen.lit("#d81b72") }),
    pen.path("M-150-52l38-72q6-10 20-10h184q14 0 20 10l38 72z", { fill: pen.linear(["#0a0620", "#3b1a6e"]) }),
    pen.path("M-60-134h50l-56 82h-56z", { fill: "#fff", opacity: 0.13 }),
    mirrored(half),
    pen.path("M-252 10q2-52 62-58h380q60 6 62 58l4 70q0 34-34 36h-444q-34-2-34-36z", {
      fill: pen.linear(["#ff8ac4", "#f0267f", "#9c0d56", "#56072f"]),
    }),
    pen.path("M-244-110q244-18 488 0l-4 20q-240-14-480 0z", {
      fill: pen.linear(["#5b3a86", "#150826"]),
      stroke: CYAN,
      strokeWidth: 2,
    }),
    pen.rect(-240, -10, 480, 44, { rx: 18, fill: "#1b0616" }),
    pen.path("M-200 120l24-48h352l24 48z", { fill: "#120818" }),
    mirrored(lights),
    pen.rect(-58, 42, 116, 40, { rx: 7, fill: "#f4f1ff" }),
    pen.text("NITRO", 0, 62, 28, { fill: "#2a0a4a", font: "display" }),
  ),
);

const turbo = (heat) =>
  art.svg(128, () => [
    heat > 0 && pen.glow(64, 64, 64, "#ffd83d", heat),
    pen.circle(64, 64, 52, {
      fill: pen.lit(heat ? "#f59e0b" : "#33264a"),
      stroke: heat ? "#fff3b0" : "#8b7fa6",
      strokeWidth: 3,
    }),
    pen.icon("zap", 64, 64, 54 + heat * 10, { filled: heat > 0 }),
  ]);

export default {
  title: "Nitro Horizon",
  description: "Name your target, floor it, and see how far the multiplier runs before the engine cuts out.",
  category: "Instant",
  type: "CASUAL",
  hero: "motorcycle",
  cast: ["chequered-flag", "high-voltage"],
  palette: { primary: "#6d1aa8", secondary: PINK, dark: "#1d0a3a" },
  tune: { key: "F#", scale: "minor", tempo: 124, timbre: "synth", groove: "dance" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      car: [465, 285],
      title: [520, 96],
      "turbo/0": 104,
    },
  },
  pictures: {
    backdrop: art.backdrop(highway),
    title: art.title({ color: "cyan" }),
    car,
    turbo: [0, 0.6, 0.8, 1].map(turbo),
  },
  sequences: {
    turbo: art.flipbook(
      [0, 1, 2, 3, 3, 2, 1, 2, 3, 3, 2, 1].map((frame) => `turbo/${frame}`),
      { fps: 12 },
    ),
  },
  sounds: {
    ...art.sounds("click", "bet", "win"),
    car: art.sound("whoosh", { duration: 1.2 }),
    numberchange: art.sound("tension"),
    music: art.music(),
  },
};
