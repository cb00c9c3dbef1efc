import * as art from "#art";

const { pen } = art;

const pink = "#ff4fa3";
const violet = "#7c3aed";
const candy = "#ffd23f";

/** A symbol drawn on a soft sugar tile, so that fruit and candy read as one set. */
const tile = (drawing, color) =>
  art.svg(256, () =>
    pen.withDefinitions(
      pen.rect(14, 14, 228, 228, { rx: 54, fill: pen.radial([pen.shade(color, 0.45), pen.shade(color, -0.1)]) }),
      pen.rect(14, 14, 228, 228, { rx: 54, ...pen.stroke(pen.shade(color, -0.35), 6) }),
      pen.ellipse(128, 64, 78, 26, { fill: "#fff", opacity: 0.28 }),
      drawing,
    ),
  );

const fruit = (name, color) => tile(pen.emoji(name, 128, 134, 176), color);

/** A plum: a dusky violet drop with a stalk and a leaf. */
const plum = tile(
  pen.group(
    {},
    pen.path("M128 70 C 70 70 54 130 66 170 C 80 214 176 214 190 170 C 202 130 186 70 128 70 Z", {
      fill: pen.radial(["#c084fc", "#6d28d9", "#3b0764"], { cx: 0.35, cy: 0.35 }),
    }),
    pen.path("M128 72 C 118 110 120 160 128 206", { ...pen.stroke("#4c1d95", 5), opacity: 0.5 }),
    pen.ellipse(100, 112, 16, 26, { fill: "#fff", opacity: 0.35, transform: "rotate(-20 100 112)" }),
    pen.path("M128 74 C 130 56 134 46 142 38", pen.stroke("#5b3a1a", 8)),
    pen.path("M138 50 C 160 30 196 36 200 50 C 180 66 152 66 138 50 Z", { fill: "#4ade80" }),
  ),
  "#a78bfa",
);

/** A boiled sweet: a glossy shape of one colour. */
const sweet = (shape, color) =>
  tile(
    pen.group(
      {},
      shape({ fill: pen.radial([pen.shade(color, 0.55), color, pen.shade(color, -0.4)], { cx: 0.35, cy: 0.3 }) }),
      shape({ ...pen.stroke(pen.shade(color, -0.5), 5) }),
      pen.ellipse(104, 96, 26, 14, { fill: "#fff", opacity: 0.55, transform: "rotate(-25 104 96)" }),
    ),
    pen.shade(color, 0.3),
  );

const oval = (style) => pen.ellipse(128, 134, 78, 58, style);
const pentagon = (style) =>
  pen.polygon(
    [0, 1, 2, 3, 4].map((i) => [
      128 + 82 * Math.sin((i * 2 * Math.PI) / 5),
      138 - 82 * Math.cos((i * 2 * Math.PI) / 5),
    ]),
    style,
  );
const square = (style) => pen.rect(60, 66, 136, 136, { rx: 26, ...style });
const heart = (style) =>
  pen.path(
    "M128 206 C 40 146 52 70 100 70 C 118 70 128 84 128 96 C 128 84 138 70 156 70 C 204 70 216 146 128 206 Z",
    style,
  );

/** The scatter: drawn small, since the cell shows it swollen. */
const lollipop = art.svg(256, () =>
  pen.withDefinitions(pen.glow(128, 118, 70, candy, 0.8), pen.emoji("lollipop", 128, 118, 112)),
);

const bomb = art.svg(256, () =>
  pen.withDefinitions(
    pen.glow(128, 140, 96, "#ff2fb0", 0.9),
    pen.circle(128, 146, 82, { fill: pen.radial(["#ff9bd2", "#d6247f", "#5b0f3a"], { cx: 0.35, cy: 0.3 }) }),
    pen.circle(128, 146, 82, pen.stroke("#3b0a26", 6)),
    pen.rect(108, 52, 40, 30, { rx: 8, fill: pen.metal("#e8c468") }),
    pen.path("M128 52 C 132 30 150 22 164 28", pen.stroke("#f5d0a0", 6)),
    pen.sparkle(168, 26, 18, candy),
    pen.ellipse(100, 112, 22, 14, { fill: "#fff", opacity: 0.5, transform: "rotate(-30 100 112)" }),
  ),
);

const burst = art.svg(256, () =>
  pen.withDefinitions(
    pen.rays(128, 128, 120, candy, { count: 12, strength: 0.7 }),
    pen.polygon(
      pen.starPoints(10, 110, 52).map(([x, y]) => [x + 128, y + 128]),
      { fill: pink, opacity: 0.85 },
    ),
    pen.circle(128, 128, 40, { fill: "#fff7c2" }),
  ),
);

const plate = (size, color, rim = candy) => {
  const [width, height] = size;
  return art.svg(size, () =>
    pen.withDefinitions(
      pen.rect(4, 4, width - 8, height - 8, {
        rx: Math.min(height / 2.4, 48),
        fill: pen.linear([pen.shade(color, 0.25), pen.shade(color, -0.3)]),
      }),
      pen.rect(4, 4, width - 8, height - 8, { rx: Math.min(height / 2.4, 48), ...pen.stroke(rim, 6) }),
      pen.rect(16, 12, width - 32, height * 0.32, { rx: Math.min(height / 4, 30), fill: "#fff", opacity: 0.16 }),
    ),
  );
};

/** The bottom bar's counter of spins still to come: its words at the left, the number goes at the right. */
const badge = (words, color) =>
  art.svg([420, 96], () =>
    pen.withDefinitions(
      pen.rect(4, 4, 412, 88, { rx: 44, fill: pen.linear([pen.shade(color, 0.25), pen.shade(color, -0.3)]) }),
      pen.rect(4, 4, 412, 88, { rx: 44, ...pen.stroke(candy, 6) }),
      pen.rect(286, 14, 118, 68, { rx: 34, fill: "#00000055" }),
      pen.lettering(words, 148, 50, 38, { color: "#fff" }),
    ),
  );

const promo = (words, emoji, color) =>
  art.svg([780, 130], () =>
    pen.withDefinitions(
      pen.rect(4, 4, 772, 122, { rx: 60, fill: pen.across([pen.shade(color, -0.2), color, pen.shade(color, -0.2)]) }),
      pen.rect(4, 4, 772, 122, { rx: 60, ...pen.stroke(candy, 6) }),
      pen.emoji(emoji, 80, 65, 96),
      pen.emoji(emoji, 700, 65, 96, { flip: true }),
      pen.lettering(words, 390, 68, 54, { color: "#fff" }),
    ),
  );

/** Seven puffs, the outer ones a puff's largest radius in from the ends, so that the cloud rounds off whole. */
const cloud = (seed) =>
  art.svg([560, 220], () => {
    const random = art.seeded(seed);
    return pen.withDefinitions(
      ...Array.from({ length: 7 }, (_, i) =>
        pen.circle(82 + i * 66, 130 - 40 * Math.sin((i / 6) * Math.PI) * (0.7 + 0.5 * random()), 60 + 20 * random(), {
          fill: "#fff",
          opacity: 0.9,
        }),
      ),
    );
  });

/** A gumdrop boulder of the gorge, `size` across, sugar-crusted, centred on 0, 0. */
const gumdrop = (color) => (size) => [
  pen.ellipse(0, size * 0.42, size * 0.46, size * 0.07, { fill: "#000", opacity: 0.25 }),
  pen.path(
    `M${-size * 0.46} ${size * 0.4}C${-size * 0.5} ${-size * 0.1} ${-size * 0.3} ${-size * 0.42} 0 ${-size * 0.42}` +
      `C${size * 0.3} ${-size * 0.42} ${size * 0.5} ${-size * 0.1} ${size * 0.46} ${size * 0.4}Z`,
    { fill: pen.radial([pen.shade(color, 0.45), color, pen.shade(color, -0.3)], { cx: 0.38, cy: 0.3 }) },
  ),
  pen.ellipse(-size * 0.16, -size * 0.2, size * 0.12, size * 0.07, { fill: "#fff", opacity: 0.55 }),
  [
    [-0.2, 0.1],
    [0.12, -0.14],
    [0.24, 0.16],
    [-0.02, 0.26],
    [0.3, -0.02],
  ].map(([x, y]) => pen.circle(size * x, size * y, size * 0.018, { fill: "#fff", opacity: 0.8 })),
];

/** A candy cane stuck in the ground, striped, `size` high, centred on 0, 0. */
const candyCane = (size) => {
  const bend = `M${size * 0.08} ${size * 0.48}V${-size * 0.2}a${size * 0.18} ${size * 0.18} 0 0 0 ${-size * 0.36} 0`;
  return [
    pen.path(bend, { ...pen.stroke("#fff7fb", size * 0.13), strokeLinecap: "round" }),
    pen.path(bend, {
      ...pen.stroke("#e11d48", size * 0.13),
      strokeLinecap: "round",
      strokeDasharray: `${size * 0.07} ${size * 0.07}`,
    }),
  ];
};

/**
 * The sugar gorge: walls banded like rock candy, pink, cream and mint, drop to a river of syrup between them, with
 * gumdrops on the ledges and a marshmallow cloud over the gap.
 */
const sugarGorge = ({ main, second, accent, bare }, random) => {
  const bands = ["#fff1f7", pen.tone(main, 0.7), "#b9f3d9", pen.tone(main, 0.52), "#fde68a", pen.tone(second, 0.6)];
  // One wall from the edge to `inner` at the gorge's floor, its face stepping in band by band.
  const wall = (flip) =>
    art.pen.place(
      flip ? { x: 1920, scale: "-1 1" } : {},
      art.times(9, (index) => {
        const top = 520 + index * 110;
        const reach = 360 + index * 52 + random(-30, 30);
        return pen.polygon(
          [
            [-20, top],
            [reach - 60, top + random(-12, 12)],
            [reach, top + 55],
            [reach + 30, top + 130],
            [-20, top + 130],
          ],
          { fill: bands[index % bands.length], stroke: pen.fade("#7a1d4d", 0.25), strokeWidth: 4 },
        );
      }),
    );
  return [
    art.bandedWash(main, [
      [0, pen.tone(second, 0.3)],
      [0.3, pen.tone(main, 0.6)],
      [0.55, pen.mix(pen.tone(main, 0.8), accent, 0.35)],
    ]),
    pen.glow(960, 760, 700, accent, 0.4, 260),
    !bare &&
      pen.path("M760 620c-40-60 60-90 100-50c30-60 140-50 150 10c60-20 110 30 80 70H770c-40 0-50-20-10-30Z", {
        fill: "#fff",
        opacity: 0.75,
      }),
    wall(false),
    wall(true),
    // The syrup river on the gorge floor, lit along its banks.
    pen.path("M700 1920C760 1600 900 1400 960 1200C1020 1400 1160 1600 1220 1920Z", {
      fill: pen.linear([pen.mix(accent, "#c2410c", 0.3), "#9a3412"]),
    }),
    pen.path("M960 1220C1010 1400 1130 1600 1180 1920", pen.stroke(pen.fade("#fff", 0.35), 8)),
    [
      [560, 1130, 70, "#22c55e"],
      [1400, 1080, 60, "#3b82f6"],
      [420, 1420, 90, "#a855f7"],
      [1520, 1380, 80, "#f97316"],
    ].map(([x, y, size, color]) => pen.emoji(gumdrop(color), x, y, size)),
  ];
};

/** The red gumdrop beside the board, drawn smaller in its square and raised, so that it sits clear of the bar below. */
const groundGumdrop = (size) => pen.place({ y: -size * 0.14 }, gumdrop("#ef4444")(size * 0.72));

/** The gumdrop at the bottom left, clear of the side panels; the candy cane at the right, between the menu and spin. */
const places = [
  {
    size: 230,
    rotate: -6,
    spots: [
      { x: 130, y: 1250 },
      { x: 610, y: 1690 },
    ],
  },
  {
    size: 140,
    rotate: 8,
    spots: [
      { x: 1795, y: 700 },
      { x: 1330, y: 1710 },
    ],
  },
];

const symbols = [
  fruit("banana", "#fde68a"),
  fruit("grapes", "#c4b5fd"),
  fruit("watermelon", "#86efac"),
  plum,
  fruit("red-apple", "#fca5a5"),
  sweet(oval, "#3b82f6"),
  sweet(pentagon, "#22c55e"),
  sweet(square, "#a855f7"),
  sweet(heart, "#ef4444"),
  lollipop,
  bomb,
];

export default {
  title: "Gumdrop Gorge",
  description: "Candy tumbles down a sugar canyon: eight alike anywhere pay, and candy bombs multiply every win.",
  category: "Slot",
  type: "HOT",
  tag: "new",
  hero: "cupcake",
  cast: ["lollipop", "grapes"],
  palette: { primary: pink, secondary: violet, accent: candy, dark: "#3b0a4f", panel: "#24062f", button: "#22c55e" },
  tune: { key: "F", scale: "major", tempo: 124, timbre: "marimba", groove: "pop" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "ante-off": 58,
      burst: 238,
      "symbol/0": 156,
      "symbol/1": 156,
      "symbol/10": 147,
      "symbol/2": 156,
      "symbol/3": 156,
      "symbol/4": 156,
      "symbol/5": 128,
      "symbol/6": 162,
      "symbol/7": 128,
      "symbol/8": 162,
      title: [360, 180],
    },
  },
  pictures: {
    backdrop: art.backdrop(sugarGorge, {
      scenery: [groundGumdrop, candyCane],
      places,
      onTile: true,
      color: "#ff8cc6",
      second: "#8b5cf6",
    }),
    "backdrop-night": art.backdrop(sugarGorge, {
      scenery: [groundGumdrop, candyCane],
      places,
      color: "#3b1a7a",
      second: "#0b0a33",
      dim: 0.25,
    }),
    // For a window narrower than the backdrops, which would cut the pictures at their edges.
    "bare-backdrop": art.backdrop(sugarGorge, { bare: true, color: "#ff8cc6", second: "#8b5cf6" }),
    "bare-backdrop-night": art.backdrop(sugarGorge, { bare: true, color: "#3b1a7a", second: "#0b0a33", dim: 0.25 }),
    title: art.title({ text: "GUMDROP\nGORGE", stacked: true, rim: "purple" }),
    frame: art.frame({ style: "candy", size: [820, 700] }),
    "frame-night": art.frame({ style: "candy", color: "blue", size: [820, 700] }),
    symbol: symbols,
    burst,
    digits: art.digits({ characters: "0123456789.$x", color: "#fff4c2" }),
    banner: [
      promo("TUMBLES PAY ON", "candy", pink),
      promo("EIGHT ANYWHERE WIN", "grapes", violet),
      promo("BOMBS UP TO 100X", "bomb", "#db2777"),
      promo("4 LOLLIPOPS = FREE SPINS", "lollipop", "#9333ea"),
    ],
    "tumble-plate": plate([780, 130], "#9d174d"),
    transition: art.svg([1100, 760], () =>
      pen.withDefinitions(
        pen.rect(0, 0, 1100, 760, { rx: 80, fill: pen.radial(["#ffffff33", "#ff4fa355", "#7c3aed00"]) }),
        ...Array.from({ length: 18 }, (_, i) =>
          pen.sparkle(60 + ((i * 173) % 980), 40 + ((i * 97) % 680), 22, i % 2 ? "#fff" : candy),
        ),
      ),
    ),
    "buy-plate": plate([320, 230], "#db2777"),
    "ante-plate": plate([320, 260], "#6d28d9"),
    "ante-on": art.button({ icon: "check", color: "green", size: 96 }),
    "ante-off": art.button({ icon: "x", color: "red", size: 96 }),
    spin: art.button({ icon: "rotate-cw", color: pink, size: 230 }),
    stop: art.button({ icon: "square", color: "red", size: 230 }),
    plus: art.button({ icon: "chevron-up", color: violet, size: 92 }),
    minus: art.button({ icon: "chevron-down", color: violet, size: 92 }),
    auto: art.button({ icon: "repeat", color: violet, size: 110 }),
    bar: plate([1920, 112], "#3b0a4f"),
    "badge-free": badge("FREE SPINS", "#9333ea"),
    "badge-auto": badge("AUTO SPINS", "#0e7490"),
    "badge-big": art.svg([330, 270], () =>
      pen.withDefinitions(
        pen.glow(165, 135, 150, candy, 0.7),
        pen.polygon(
          pen.starPoints(12, 130, 104).map(([x, y]) => [x + 165, y + 135]),
          { fill: pen.radial([candy, "#f97316"]) },
        ),
        pen.polygon(
          pen.starPoints(12, 130, 104).map(([x, y]) => [x + 165, y + 135]),
          pen.stroke("#9a3412", 6),
        ),
      ),
    ),
    cloud: [cloud(3), cloud(8)],
    star: art.svg(128, () => pen.withDefinitions(pen.glow(64, 64, 60, candy, 0.6), pen.sparkle(64, 64, 56, "#fff7c2"))),
    "big-win": art.title({ text: "SWEET WIN", rim: "purple", size: [900, 240] }),
    "win-plate": plate([760, 200], "#831843"),
    modal: plate([980, 700], "#4c1d95"),
  },
  sequences: {
    win: symbols.slice(0, 10).map((_, id) => art.sequence(`symbol/${id}`, id < 5 ? "jelly" : "pulse", { frames: 12 })),
    "scatter-spin": art.sequence("symbol/9", "swing", { frames: 16 }),
    "bomb-blast": art.sequence("symbol/10", "shake", { frames: 12 }),
    "bomb-effect": art.sequence("burst", (t) => ({ scale: 0.5 + 1.3 * t, rotation: 60 * t, flash: 1 - t }), {
      frames: 10,
    }),
    glass: art.sequence("burst", (t) => ({ scale: 0.35 + 0.9 * t, rotation: -45 * t, flash: 0.6 * (1 - t) }), {
      frames: 12,
    }),
    logo: art.sequence("title", (t) => ({ flash: 0.4 * Math.sin(Math.PI * t) ** 2 })),
  },
  sounds: {
    ...art.sounds("click", "bet", "max-bet", "pop", "tension", "explosion", "scatter"),
    primary: art.sound("select"),
    popup: art.sound("open"),
    panel: art.sound("whoosh"),
    "win-line": art.sound("reveal"),
    "reel-stop": art.sound("stop"),
    bomb: art.sound("explosion"),
    "spin-loop": art.sound("spin-loop", { duration: 2 }),
    celebration: art.sound("win-loop"),
    music: art.music(),
    "feature-music": art.music({ lively: true, variation: 2 }),
  },
};
