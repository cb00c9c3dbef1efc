// Outdoor backdrop styles. The landscape view shows the rows 420 to 1500, and a play area hides its middle. In a bare
// form, for a window narrower than 16:9 whose sides a game's reels, readouts and buttons crowd, a piece at the sides
// that such a window would cut in half is left out, or, a sun or a moon, rises into the sky over a top corner (`high`);
// ground, ranges, volcanoes and fronds that run on past the edges stay.
import { times } from "../asset.mjs";
import {
  circle,
  ellipse,
  fade,
  glow,
  linear,
  mix,
  path,
  place,
  polygon,
  radial,
  rect,
  shade,
  stroke,
  tone,
} from "./pen.mjs";
import { beam, bothSides, cloud, fronds, hills, orb, palm, peaks, pine, side, sky, stars, wash } from "./scenery.mjs";

// Inside a 5:4 window's columns (285 to 1635) and clear of its corner buttons, above the readouts under the top edge.
export const high = { left: 500, right: 1420, y: 490, radius: 55 };
// A game whose readouts or buttons run along the top of a window narrower than 16:9 gives the orb a spot of its own
// (`high` beside the colours: any of `x`, `y` and `radius`), clear of them.
const highOrb = ({ high: spot }, side, color) => {
  const { x = high[side], y, radius } = { ...high, ...spot };
  return orb(x, y, radius, color);
};

const dusk = ({ main, second }) => sky(tone(main, 0.12), tone(main, 0.34), tone(second, 0.62));
const clouds = (random, color, strength) =>
  times(9, (index) =>
    cloud(((index * 710) % side) + random(-60, 60), 120 + index * 95, random(0.7, 1.4), color, strength),
  );
const layers = (random, main, from = 1180) =>
  [0.24, 0.15, 0.08].map((level, index) =>
    hills(random, from + index * 130, 42, tone(main, level + 0.04), tone(main, level / 2)),
  );

function desert(colors, random) {
  const { main, second, accent, bare } = colors;
  const mesa = (x, width, height, level) =>
    polygon(
      [
        [-0.8, 0],
        [-0.5, 0.45],
        [-0.44, 0.96],
        [-0.36, 1],
        [0.3, 1],
        [0.4, 0.9],
        [0.46, 0.42],
        [0.85, 0],
      ].map(([u, v]) => [x + u * width, 1220 - v * height]),
      { fill: linear([tone(main, level), tone(second, level + 0.14)]) },
    );
  return [
    dusk(colors),
    stars(random, 60, 620),
    bare ? highOrb(colors, "right", accent) : orb(1700, 900, 105, accent),
    clouds(random, tone(second, 0.7), 0.16),
    [mesa(620, 420, 220, 0.32), mesa(1420, 360, 260, 0.32), mesa(110, 330, 350, 0.22), mesa(1900, 260, 230, 0.22)],
    layers(random, mix(main, second, 0.5)),
  ];
}

const pyramids = (colors, random) => [
  dusk(colors),
  stars(random, 120, 800),
  colors.bare ? highOrb(colors, "left", colors.accent) : orb(230, 690, 74, colors.accent),
  [
    [960, 520],
    [470, 230],
    [1690, 390],
    [130, 300],
  ].map(([x, height]) => [
    polygon(
      [
        [x, 1220 - height],
        [x + height * 1.1, 1220],
        [x - height * 1.1, 1220],
      ],
      { fill: linear([tone(colors.accent, 0.58), tone(colors.accent, 0.3)]) },
    ),
    polygon(
      [
        [x, 1220 - height],
        [x + height * 1.1, 1220],
        [x + height * 0.25, 1220],
      ],
      { fill: fade(tone(colors.main, 0.1), 0.6) },
    ),
  ]),
  layers(random, mix(colors.accent, colors.main, 0.2), 1165),
];

const mountains = (colors, random) => [
  dusk(colors),
  stars(random, 130, 800),
  colors.bare ? highOrb(colors, "right", tone(colors.second, 0.84)) : orb(1690, 640, 70, tone(colors.second, 0.84)),
  peaks(random, 1190, 470, tone(colors.main, 0.36), tone(colors.second, 0.46), tone(colors.main, 0.9)),
  peaks(random, 1290, 270, tone(colors.main, 0.18), tone(colors.main, 0.26)),
  times(36, (index) => pine(index * 55 + random(-20, 20), 1390, random(110, 220), tone(colors.main, 0.09))),
  hills(random, 1390, 24, tone(colors.main, 0.11), tone(colors.main, 0.05)),
];

const arctic = ({ main, second }, random) => [
  sky(tone(main, 0.08), tone(main, 0.2), tone(main, 0.42)),
  stars(random, 160),
  times(90, (index) =>
    glow(
      index * 22,
      660 + Math.sin(index / 8) * 130,
      46,
      mix("#3dffb0", tone(second, 0.6), index / 90),
      random(0.12, 0.3),
      random(170, 280),
    ),
  ),
  peaks(random, 1210, 340, tone(main, 0.62), tone(main, 0.4), "#f4faff"),
  [0.8, 0.66].map((level, index) => hills(random, 1230 + index * 150, 34, tone(main, level), tone(main, level - 0.4))),
  times(130, () => circle(random(0, side), random(0, side), random(2, 6), { fill: fade("#fff", random(0.3, 0.8)) })),
];

const forest = ({ main, second, accent }, random) => [
  sky(tone(main, 0.14), tone(main, 0.32), tone(second, 0.52)),
  glow(960, 800, 900, accent, 0.35),
  [0.32, 0.21, 0.11].map((level, row) => [
    times(16 - row * 4, (index) =>
      pine(
        (index * side) / (15 - row * 4) + random(-40, 40),
        1150 + row * 130,
        random(330, 470) + row * 150,
        tone(main, level),
      ),
    ),
    hills(random, 1150 + row * 130, 22, tone(main, level), tone(main, level / 2)),
  ]),
  times(5, (index) => beam(250 + index * 330, -100, 14 - index * 5, 130, 1700, tone(accent, 0.8), 0.22)),
];

const jungle = ({ main, second, accent }, random) => [
  wash(radial([tone(second, 0.46), tone(main, 0.25), tone(main, 0.09)], { cy: 0.42, r: 0.7 })),
  times(9, (index) =>
    palm(index * 240 + random(-60, 60), 1300, random(450, 750), random(-90, 90), fade(tone(main, 0.14), 0.55)),
  ),
  times(4, (index) => beam(300 + index * 440, -100, 10 - index * 6, 150, 1700, tone(accent, 0.8), 0.24)),
  layers(random, main, 1240),
  [
    [0.14, 560],
    [0.27, 380],
  ].map(([level, length]) => {
    const fill = linear([tone(main, level + 0.12), tone(main, level - 0.07)]);
    return bothSides(
      fronds(-30, 400, length, [72, 96, 120, 144, 166], fill),
      fronds(-10, 1460, length, [2, 22, 44, 66], fill),
      fronds(420, -40, length, [100, 125, 150, 175], fill),
      fronds(430, 1960, length, [2, 26, 50, 72], fill),
    );
  }),
];

function sea({ main, second }, random) {
  const weed = (x, y, height, fill) =>
    path(
      `M${x} ${y}q-50 ${-height / 4} 0 ${-height / 2}t8 ${-height / 2}q55 ${height / 4} 12 ${height / 2}t10 ${height / 2}Z`,
      { fill },
    );
  const fish = (x, y, scale) =>
    place({ x, y, scale }, path("M-20 0Q0-14 18-2L30-10V10L18 2Q0 14-20 0Z", { fill: fade(tone(main, 0.1), 0.4) }));
  return [
    wash(linear([tone(second, 0.6), tone(main, 0.38), tone(main, 0.2), tone(main, 0.07)])),
    times(8, (index) => beam(500 + index * 130, -150, 35 - index * 10, 120, 1700, "#fff", 0.24)),
    [
      [180, 760],
      [1720, 880],
      [900, 300],
    ].map(([x, y]) => times(12, () => fish(x + random(-150, 150), y + random(-80, 80), random(0.6, 1.2)))),
    [0.19, 0.1].map((level, row) => [
      times(22, (index) =>
        weed(index * 90 + random(-30, 30), 1330 + row * 160, random(160, 440), tone(row ? second : main, level + 0.03)),
      ),
      hills(random, 1270 + row * 160, 40, tone(main, level), tone(main, level / 2)),
    ]),
    times(46, () =>
      circle(random(0, side), random(0, side), random(5, 22), {
        ...stroke("#ffffff55", 1.5),
        fill: radial(["#ffffff55", "#ffffff08"], { cx: 0.3, cy: 0.3 }),
      }),
    ),
  ];
}

// A game whose line numbers or readouts stand where the sun or the palms' crowns would gives the shore its own: `shore`
// (`sun`, the sun's x; `lean`, how far each palm's crown leans in over its foot, out past the edge below 0).
const beach = (colors, random) => {
  const { sun = 1640, lean = 110 } = colors.shore ?? {};
  return [
    dusk(colors),
    colors.bare ? highOrb(colors, "right", colors.accent) : orb(sun, 1060, 120, colors.accent),
    clouds(random, tone(colors.second, 0.8), 0.3),
    rect(0, 1110, side, 810, {
      fill: linear([tone(colors.main, 0.44), tone(colors.main, 0.16), tone(colors.main, 0.1)]),
    }),
    // The sun's path on the water, which a sun high in the sky leaves out.
    times(26, (index) =>
      ellipse(sun + random(-70, 70), 1118 + index * 9, random(30, 130), 2.5, {
        fill: fade(colors.accent, 0.7 - index / 40),
      }),
    ).filter(() => !colors.bare),
    times(60, () => ellipse(random(0, side), random(1120, 1450), random(20, 90), 2, { fill: "#ffffff26" })),
    hills(random, 1420, 30, tone(colors.accent, 0.55), tone(colors.accent, 0.2)),
    bothSides(palm(30, 1500, 800, lean, tone(colors.main, 0.08))),
  ];
};

// A game whose readouts or buttons stand where the ringed planet would gives it a spot of its own (`planet`: `x`, `y`),
// and a smaller planet (`scale`) where the gap between them is narrow.
function space({ main, second, accent, bare, planet: spot }, random) {
  const { scale = 1, ...at } = spot ?? {};
  const ringed = { x: 1770, y: 620, ...at };
  const planet = (x, y, radius, color) => [
    glow(x, y, radius * 1.6, color, 0.45),
    circle(x, y, radius, {
      fill: radial([tone(color, 0.66), tone(color, 0.3), tone(color, 0.06)], { cx: 0.3, cy: 0.25, r: 0.85 }),
    }),
  ];
  return [
    wash(tone(main, 0.07)),
    times(12, (index) =>
      glow(
        index * 175,
        1450 - index * 90 + random(-240, 240),
        random(300, 560),
        tone(index % 2 ? main : second, 0.52),
        0.4,
      ),
    ),
    stars(random, 380, side),
    planet(90, 1420, 330, second),
    // Bare, without the ringed planet, which would stand in the way of a game's readouts further in.
    !bare && [
      planet(ringed.x, ringed.y, 78 * scale, accent),
      place(
        { ...ringed, scale, rotate: -18 },
        path("M-72-22A140 28 0 1 0 72-22", stroke(fade(tone(accent, 0.8), 0.7), 9)),
      ),
    ],
    planet(1150, 170, 60, main),
  ];
}

function city(colors, random) {
  const { main, accent } = colors;
  const tower = (x, base, height, level) => {
    const windows = times(Math.floor(height / 30) * 4, (index) =>
      random() < 0.4
        ? `M${x + 14 + (index % 4) * 23} ${base - height + 20 + Math.floor(index / 4) * 30}h11v15h-11Z`
        : "",
    );
    return [
      path(`M${x} ${side}V${base - height}h20v-18h${random(30, 66)}v18H${x + 108}V${side}Z`, {
        fill: tone(main, level),
      }),
      path(windows.join(""), { fill: fade(accent, 0.95 - level * 2.4) }),
    ];
  };
  return [
    dusk(colors),
    stars(random, 110, 750),
    bothSides(beam(260, 1300, 170, 110, 1200, "#fff", 0.3), beam(620, 1300, 196, 110, 1300, "#fff", 0.22)),
    [0.28, 0.16, 0.07].map((level, row) =>
      times(17, (index) => tower(index * 118 - row * 37, 1200 + row * 210, random(160, 480), level)),
    ),
  ];
}

const neon = ({ main, second, accent }, random) => [
  sky(tone(main, 0.06), tone(main, 0.18), tone(second, 0.42)),
  stars(random, 150, 900),
  glow(960, 900, 900, second, 0.45),
  circle(960, 800, 440, { fill: linear([accent, tone(second, 0.55)]), fillOpacity: 0.7 }),
  peaks(random, 1130, 250, tone(main, 0.1), tone(main, 0.24)),
  rect(0, 1130, side, 790, { fill: linear([tone(main, 0.2), tone(main, 0.04)]) }),
  [
    [9, 0.16],
    [2.5, 0.85],
  ].map(([width, alpha]) =>
    path(
      [
        ...times(41, (index) => `M${960 + (index - 20) * 70} 1130L${960 + (index - 20) * 420} ${side}`),
        ...times(11, (index) => `M0 ${1130 + index * index * 8}H${side}`),
      ].join(""),
      stroke(fade(tone(second, 0.62), alpha), width),
    ),
  ),
  glow(960, 1130, 1400, tone(second, 0.7), 0.7, 70),
];

const meadow = ({ main, second, accent, bare, high: spot }, random) => [
  sky(tone(second, 0.42), tone(second, 0.58), tone(second, 0.82)),
  bare ? highOrb({ high: spot }, "left", accent) : orb(250, 620, 76, accent),
  ["#ff5a5a", "#ffa94d", "#ffe45c", "#5fd97a", "#55b5ff", "#a77bff"].map((color, index) =>
    circle(1250, 1330, 800 - index * 26, stroke(fade(color, 0.4), 26)),
  ),
  clouds(random, "#fff", 0.8),
  [0.52, 0.4, 0.28].map((level, index) =>
    hills(random, 1110 + index * 130, 55, tone(main, level), tone(main, level - 0.2)),
  ),
  times(70, () =>
    circle(random(0, side), random(1300, side), random(4, 9), { fill: random.pick(["#ffffffcc", accent]) }),
  ),
];

// The lantern that hangs over the middle of the portrait view, in the gap that a game's top bar leaves between its
// corners and above its title, emblems and jackpots, small enough for a phone's; the landscape view does not show it.
// `size` spans its body.
export const orientTopLantern = { x: 960, y: 40, scale: 0.65, size: 70 };
// The lanterns that hang at the left edge of the landscape view, and mirrored at its right; `size` spans each body.
export const orientSideLanterns = [
  { x: 90, y: 640, scale: 1, size: 108 },
  { x: 250, y: 570, scale: 0.7, size: 76 },
];

function orient(colors, random) {
  const { main, accent, bare } = colors;
  // Bare, the moon stands high, and neither the pagoda nor the lanterns stand at the sides.
  const ink = tone(main, 0.09);
  const storey = (level) =>
    place(
      { y: -level * 92, scale: 1 - level * 0.13 },
      rect(-78, -100, 156, 110, { fill: ink }),
      rect(-22, -46, 44, 40, { fill: fade(accent, 0.8) }),
      path("M-160-84Q-90-76-56-124H56Q90-76 160-84Q140-54 90-56H-90Q-140-54-160-84Z", { fill: ink }),
    );
  const lantern = (x, y, scale) =>
    place(
      { x, y, scale },
      path("M0-900V90", stroke(tone(accent, 0.4), 3)),
      glow(0, 0, 150, "#ff8a3c", 0.55),
      rect(-20, -50, 40, 100, { rx: 5, fill: accent }),
      ellipse(0, 0, 54, 43, { fill: radial(["#ffc46b", "#f0402a", "#a5121a"]) }),
      [36, 14].map((radius) => ellipse(0, 0, radius, 43, stroke("#7a0c1066", 2))),
    );
  return [
    dusk(colors),
    bare ? highOrb(colors, "right", tone(accent, 0.7)) : orb(1660, 800, 130, tone(accent, 0.7)),
    peaks(random, 1200, 380, tone(main, 0.26), tone(colors.second, 0.44)),
    clouds(random, tone(accent, 0.8), 0.16),
    !bare && place({ x: 1750, y: 1290 }, times(4, storey)),
    layers(random, main, 1270),
    !bare && bothSides(...orientSideLanterns.map(({ x, y, scale }) => lantern(x, y, scale))),
    !bare && lantern(orientTopLantern.x, orientTopLantern.y, orientTopLantern.scale),
  ];
}

const volcano = ({ main, second, accent, bare }, random) => [
  sky(tone(main, 0.05), tone(main, 0.18), tone(second, 0.42)),
  clouds(random, "#000", 0.3),
  [
    [bare ? 450 : 200, 800],
    [bare ? 1470 : 1720, 720],
  ].map(([x, y]) =>
    place(
      { x, y },
      glow(0, -30, 380, tone(second, 0.55), 0.85),
      path("M-560 620Q-170 330-62 0Q0 20 62 0Q170 330 560 620Z", {
        fill: linear([tone(main, 0.16), tone(main, 0.07)]),
      }),
      path("M-60 2Q0 22 60 2Q50 70 96 230Q40 150 24 70Q20 210-16 350Q-4 170-26 76Q-50 140-104 200Q-56 90-60 2Z", {
        fill: linear([tone(accent, 0.7), "#ff5a14", "#b3140a"]),
      }),
      times(22, () => glow(random(-140, 140), random(-280, -10), random(5, 14), accent)),
    ),
  ),
  hills(random, 1290, 20, "#ff8a1f", "#8f0f06"),
  hills(random, 1350, 46, tone(main, 0.09), tone(main, 0.03)),
];

function haunted({ main, second, bare, high: spot }, random) {
  const ink = tone(main, 0.05);
  // Bare, the moon stands high, and neither the castle nor the tree stands at the sides.
  const branch = (x, y, angle, length, width) => {
    const [endX, endY] = [x + Math.sin(angle) * length, y - Math.cos(angle) * length];
    const twigs =
      width > 4
        ? [-1, 1].map((turn) =>
            branch(endX, endY, angle + turn * random(0.25, 0.7), length * random(0.6, 0.8), width * 0.6),
          )
        : [];
    return [path(`M${x} ${y}L${endX} ${endY}`, { ...stroke(ink, width), strokeLinecap: "round" }), twigs];
  };
  const turret = ([x, height]) => [
    path(`M${x - 34} 1300V${1300 - height}h-14l48-110l48 110h-14V1300Z`, { fill: tone(main, 0.08) }),
    rect(x - 8, 1330 - height, 16, 34, { rx: 8, fill: "#ffd76a" }),
  ];
  return [
    sky(tone(main, 0.07), tone(main, 0.2), tone(second, 0.34)),
    stars(random, 100),
    bare ? highOrb({ high: spot }, "right", tone(second, 0.8)) : orb(1690, 740, 135, tone(second, 0.8)),
    clouds(random, tone(main, 0.5), 0.25),
    [
      [1630, 250],
      [1700, 190],
      [1765, 380],
      [1830, 170],
      [1890, 280],
    ].map((spot) => !bare && turret(spot)),
    layers(random, main, 1240),
    // Grown either way, so that what is drawn after it comes out the same.
    [branch(110, 1420, 0.08, 280, 54)].filter(() => !bare),
    times(8, (index) => glow(index * 270, random(1230, 1400), 380, tone(second, 0.6), 0.2, 70)),
  ];
}

export const landscapes = {
  desert,
  pyramids,
  mountains,
  arctic,
  forest,
  jungle,
  sea,
  beach,
  space,
  city,
  neon,
  meadow,
  orient,
  volcano,
  haunted,
};
