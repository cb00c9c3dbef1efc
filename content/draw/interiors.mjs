// Indoor and abstract backdrop styles.
import { times } from "../asset.mjs";
import * as pen from "./pen.mjs";
import { across, circle, fade, glow, linear, path, place, polygon, radial, rect, stroke, tone } from "./pen.mjs";
import { beam, bothSides, side, stars, wash } from "./scenery.mjs";

const pool = (main, level = 0.36) =>
  wash(radial([tone(main, level), tone(main, level * 0.6), tone(main, 0.07)], { cy: 0.46, r: 0.7 }));

const bokeh = (random, count, colors) =>
  times(count, () => {
    const color = tone(random.pick(colors), 0.68);
    const strength = random(0.06, 0.24);
    const fill = radial([
      [0, fade(color, strength * 0.7)],
      [0.85, fade(color, strength)],
      [1, fade(color, 0)],
    ]);
    return circle(random(0, side), random(0, side), random(12, 64), { fill });
  });

const floor = (main, y) => [
  rect(0, y, side, side - y, { fill: linear([tone(main, 0.2), tone(main, 0.05)]) }),
  path(
    times(25, (index) => `M${960 + (index - 12) * 110} ${y}L${960 + (index - 12) * 330} ${side}`).join(""),
    stroke("#00000044", 3),
  ),
  glow(960, y + 90, 1000, tone(main, 0.6), 0.35, 130),
];

const rays = ({ main, second, accent }, random) => [
  pool(main, 0.42),
  pen.rays(960, 900, 1500, tone(accent, 0.7), { count: 18, strength: 0.26 }),
  bothSides(glow(60, 1400, 620, second, 0.35)),
  bokeh(random, 46, [accent, second]),
];

const velvet = ({ main, second }, random) => [
  pool(main, 0.22),
  glow(260, 640, 800, second, 0.26),
  glow(1700, 1300, 860, main, 0.4),
  times(7, (index) =>
    path(
      `M-50 ${1290 + index * 26}C500 ${900 + index * 70} 1200 ${1500 - index * 30} 1970 ${640 + index * 44}`,
      stroke(across([fade(second, 0.04), fade(tone(second, 0.7), 0.26), fade(main, 0.05)]), 2 + (index % 3)),
    ),
  ),
  stars(random, 90, side),
  bokeh(random, 44, [main, second]),
];

function stage({ main, second, accent, trim }, random) {
  const pleat = across([tone(main, 0.12), tone(main, 0.42), tone(main, 0.16)]);
  const swags = (y) =>
    times(8, (index) =>
      path(`M${index * 240} ${y - 420}v420q120 110 240 0v-420Z`, {
        ...stroke(trim, 5),
        fill: linear([
          [0.6, tone(main, 0.14)],
          [1, tone(main, 0.36)],
        ]),
      }),
    );
  return [
    pool(second, 0.26),
    times(24, (index) => rect(index * 80, 0, 80, 1300, { fill: across(["#00000055", "#00000000", "#00000055"]) })),
    floor(second, 1290),
    bothSides(beam(330, 100, -20, 260, 1500, tone(accent, 0.8), 0.36)),
    bothSides(
      times(6, (index) => {
        const [top, waist] = [330 - index * 66, 130 - index * 28];
        return path(
          `M${top} 0h70V420Q${top + 60} 900 ${waist + 32} 1090Q${waist + 80} 1280 ${waist + 76} 1500h-54Q${waist + 20} 1280 ${waist - 4} 1090Q${top - 10} 900 ${top} 420Z`,
          { fill: pleat },
        );
      }),
      path("M-10 1070Q90 1120 168 1082", { ...stroke(trim, 14), strokeLinecap: "round" }),
    ),
    swags(110),
    bokeh(random, 24, [accent]),
  ];
}

// The temple's columns at the left, mirrored at the right: each one's middle, width and light; and the rows of the
// pale rings around them, each `ring` high and reaching a third past the column's width.
export const templeColumns = {
  columns: [
    [520, 100, 0.24],
    [305, 120, 0.32],
    [75, 160, 0.42],
  ],
  rings: [560, 1270],
  ring: 62,
};

function temple({ main, second, accent, trim }) {
  const column = (x, width, level) => {
    const fill = across([tone(main, level * 0.4), pen.mix(tone(main, level), accent, 0.3), tone(main, level * 0.3)]);
    return [
      rect(x - width / 2, 0, width, 1330, { fill }),
      times(5, (index) => rect(x + (index - 2) * width * 0.18 - 2, 0, 4, 1330, { fill: "#00000033" })),
      templeColumns.rings.map((y) => [
        rect(x - width * 0.62, y, width * 1.24, templeColumns.ring, { rx: 8, fill }),
        rect(x - width * 0.66, y + 18, width * 1.32, 20, { rx: 6, fill: pen.metal(trim) }),
      ]),
    ];
  };
  return [
    pool(second, 0.4),
    pen.rays(960, 420, 1400, tone(accent, 0.75), { count: 20, strength: 0.24 }),
    floor(main, 1300),
    bothSides(
      templeColumns.columns.map((each) => column(...each)),
      glow(200, 900, 260, accent, 0.3),
    ),
    rect(0, 0, side, 120, { fill: linear([tone(main, 0.08), tone(main, 0.26)]) }),
    path(times(24, (index) => `M${index * 80} 100V40h56v40h-28v-18M${index * 80} 100h80`).join(""), stroke(trim, 6)),
  ];
}

function deco({ main, trim }, random) {
  const scale = (x, y) =>
    [80, 58, 36].map((radius) => `M${x - radius} ${y}a${radius} ${radius} 0 0 1 ${radius * 2} 0`).join("");
  const pattern = times(25 * 13, (index) =>
    scale((index % 13) * 160 + (Math.floor(index / 13) % 2) * 80, Math.floor(index / 13) * 80),
  );
  return [
    pool(main, 0.28),
    path(pattern.join(""), stroke(fade(trim, 0.13), 2)),
    glow(960, 900, 900, tone(main, 0.5), 0.4),
    bothSides(
      times(3, (index) =>
        path(
          `M${40 + index * 26} 0V${760 - index * 26}l${130} 200l-130 200V${side}`,
          stroke(fade(trim, 0.75 - index * 0.22), 5 - index),
        ),
      ),
      polygon(
        [
          [70, 900],
          [110, 960],
          [70, 1020],
          [30, 960],
        ],
        { fill: pen.metal(trim) },
      ),
    ),
    bokeh(random, 20, [trim]),
  ];
}

function cave({ main, second, accent }, random) {
  // Spikes of rock along one edge, longest toward the sides.
  const spikes = (y, direction, reach, level) => {
    const points = times(41, (index) => {
      const outward = Math.abs(index - 20) / 20;
      const length = reach * (outward ** 2 + (index % 2 ? random(0.15, 0.7) : random(0, 0.12)));
      return [index * 48 + (index % 40 ? random(-14, 14) : 0), y + direction * length];
    });
    const edge = direction > 0 ? 0 : side;
    return polygon([...points, [side, edge], [0, edge]], {
      fill: linear(
        direction > 0 ? [tone(main, level / 2), tone(main, level)] : [tone(main, level), tone(main, level / 2)],
      ),
    });
  };
  const cluster = (x, y, scale, color) => [
    glow(x, y - 90 * scale, 280 * scale, color, 0.55),
    [
      [-42, 0.6],
      [38, 0.7],
      [-18, 0.85],
      [10, 1.1],
    ].map(([rotate, height]) =>
      place(
        { x, y, rotate, scale: scale * height },
        polygon(
          [
            [-20, 0],
            [-32, -170],
            [0, -220],
            [32, -170],
            [20, 0],
          ],
          { fill: linear([tone(color, 0.8), tone(color, 0.35)]) },
        ),
        polygon(
          [
            [4, 0],
            [6, -165],
            [0, -220],
            [32, -170],
            [20, 0],
          ],
          { fill: "#00002044" },
        ),
      ),
    ),
  ];
  return [
    pool(main, 0.36),
    glow(960, 980, 1000, tone(second, 0.55), 0.7, 620),
    [0.27, 0.17, 0.09].map((level, row) => [
      spikes(600 - row * 130, 1, 260, level),
      spikes(1220 + row * 110, -1, 190 - row * 40, level),
    ]),
    [
      cluster(130, 1350, 1.1, second),
      cluster(1800, 1330, 0.9, accent),
      cluster(1330, 1860, 1, second),
      cluster(600, 1840, 0.7, accent),
    ],
    times(24, () => pen.sparkle(random(0, side), random(0, side), random(7, 18), tone(accent, 0.85))),
  ];
}

function tech({ main, second }, random) {
  const cell = (index) => {
    const row = Math.floor(index / 15);
    const [x, y] = [(index % 15) * 138.6 + (row % 2) * 69.3, row * 120];
    const corners = times(6, (corner) => pen.polar(76, corner * 60)).map(([u, v]) => [x + u, y + v]);
    return polygon(corners, {
      ...stroke(fade(tone(second, 0.65), random(0.05, 0.24)), 2),
      fill: fade(tone(second, 0.55), random() ** 5 * 0.26),
    });
  };
  return [
    pool(main, 0.24),
    times(15 * 17, cell),
    glow(100, 1300, 700, second, 0.36),
    glow(1820, 600, 700, tone(main, 0.55), 0.4),
  ];
}

export const interiors = { rays, velvet, stage, temple, deco, cave, tech };
