import * as art from "#art";

const { pen } = art;
const count = (length, make) => Array.from({ length }, (_, index) => make(index));
const GOLD = "#e9b949";

const ring = (color) =>
  art.svg(620, () =>
    pen.circle(310, 310, 308, {
      fill: pen.radial([
        [0.6, pen.shade(color, -0.3)],
        [0.85, color],
        [1, pen.shade(color, 0.2)],
      ]),
    }),
  );

/** Five units of the dial, clockwise from the top. Its middle lies 60 right of the hub and 230 above it. */
const gap = art.svg([140, 180], () =>
  pen.place({ x: 10, y: 320 }, pen.wedge(308, 0, 18, { fill: "#0b0a18", stroke: GOLD, strokeWidth: 3 })),
);

/** The brass rim with its scale, and the hub; the coloured ring shows between them. */
const face = art.svg(780, () =>
  pen.place(
    { x: 390, y: 390 },
    pen.circle(0, 0, 340, pen.stroke("#120d2b", 72)),
    pen.circle(0, 0, 378, pen.stroke(pen.metal(GOLD), 14)),
    pen.circle(0, 0, 305, pen.stroke(pen.metal(GOLD), 7)),
    count(100, (unit) =>
      unit % 10 === 0
        ? pen.text(unit, ...pen.polar(340, unit * 3.6), 34, { font: "display", fill: "#ffe9a8" })
        : unit % 10 > 1 &&
          unit % 10 < 9 &&
          pen.path(
            `M${pen.polar(unit % 5 ? 332 : 324, unit * 3.6)}L${pen.polar(unit % 5 ? 348 : 356, unit * 3.6)}`,
            pen.stroke("#c9b88a", unit % 5 ? 2 : 4),
          ),
    ),
    count(20, (index) =>
      pen.path(`M${pen.polar(200, index * 18)}L${pen.polar(302, index * 18)}`, {
        ...pen.stroke("#fff", 1.5),
        opacity: 0.16,
      }),
    ),
    pen.circle(0, 0, 200, { fill: pen.radial(["#2a2160", "#0b0820"]), stroke: pen.metal(GOLD), strokeWidth: 10 }),
    pen.polygon(pen.starPoints(8, 184, 84), { fill: GOLD, opacity: 0.09 }),
    pen.circle(0, 0, 176, { ...pen.stroke(GOLD, 1.5), opacity: 0.5, strokeDasharray: "3 9" }),
  ),
);

const needle = art.svg([100, 170], () =>
  pen.group(
    { filter: pen.shadow(5, 3) },
    pen.polygon(
      [
        [50, 8],
        [74, 112],
        [50, 134],
        [26, 112],
      ],
      { fill: pen.across(["#fffbe6", "#ffd76a", "#c98a1b"]), stroke: "#3a2405", strokeWidth: 3 },
    ),
    pen.circle(50, 114, 19, { fill: pen.lit("#ff4d6d"), stroke: "#fff3b0", strokeWidth: 5 }),
  ),
);

const side = 1920;
/** The armillary sphere's spot in the gap under the PURPLE panel; its stand reaches 1.5 radii below the middle. */
export const sphere = { x: 1860, y: 1262, radius: 40 };

/** A brass armillary sphere on its stand: three crossed rings around a small golden globe. */
const armillary = (x, y, radius) =>
  pen.place(
    { x, y },
    pen.glow(0, 0, radius * 1.9, "#ffd76a", 0.28),
    pen.path(`M${-radius * 0.5} ${radius * 1.5}H${radius * 0.5}L${radius * 0.18} ${radius * 1.05}H${-radius * 0.18}Z`, {
      fill: pen.metal(GOLD),
    }),
    pen.rect(-radius * 0.07, radius * 0.9, radius * 0.14, radius * 0.3, { fill: pen.metal(GOLD) }),
    pen.circle(0, 0, radius * 0.28, { fill: pen.radial(["#fff6cf", "#e9b949", "#8a5a12"], { cx: 0.35, cy: 0.3 }) }),
    [0, 62, -62].map((turn) =>
      pen.place({ rotate: turn }, pen.ellipse(0, 0, radius, radius * 0.34, pen.stroke(pen.metal(GOLD), radius * 0.08))),
    ),
    pen.circle(0, 0, radius, pen.stroke(pen.metal(GOLD), radius * 0.1)),
    pen.path(`M0 ${-radius * 1.18}V${radius * 1.05}`, pen.stroke("#c9962e", radius * 0.05)),
    pen.sparkle(-radius * 0.6, -radius * 0.7, radius * 0.22),
  );

/**
 * An old star chart at night: the chart's graduated rings and hour lines spread from behind the dial, the constellations
 * are drawn stroke by stroke between bright stars, and a band of the Milky Way runs across it. A brass armillary
 * sphere stands in the gap under the PURPLE panel; the bare form, for a window narrower than 16:9, leaves it out.
 */
function starChart({ main, second, accent, bare }, random) {
  const ink = pen.tone(main, 0.06);
  const chartLine = pen.fade(pen.mix(GOLD, second, 0.35), 0.26);
  // Every `every`-th star, from the first, is a bright one.
  const constellation = (x, y, scale, points, every) => {
    const stars = points.map(([u, v]) => [x + u * scale, y + v * scale]);
    return [
      pen.path(stars.map(([px, py], index) => `${index ? "L" : "M"}${px} ${py}`).join(""), {
        ...pen.stroke(pen.fade("#cfd6ff", 0.6), 3),
        strokeDasharray: "2 7",
      }),
      stars.map(([px, py], index) => [
        pen.glow(px, py, 26, accent, 0.5),
        index % every ? pen.circle(px, py, 5, { fill: "#fff" }) : pen.sparkle(px, py, 15),
      ]),
    ];
  };
  return [
    pen.rect(0, 0, side, side, { fill: pen.radial([pen.tone(main, 0.2), ink], { r: 0.75 }) }),
    art.times(14, (index) =>
      pen.glow(
        index * 150 + random(-40, 40),
        1500 - index * 95 + random(-60, 60),
        random(190, 300),
        pen.tone(index % 2 ? second : main, 0.6),
        0.42,
      ),
    ),
    art.times(420, () =>
      pen.circle(random(0, side), random(0, side), random(0.8, 2.4), { fill: pen.fade("#fff", random(0.25, 0.85)) }),
    ),
    pen.place(
      { x: 960, y: 960 },
      [620, 760, 900, 1040].map((radius, index) =>
        pen.circle(0, 0, radius, {
          ...pen.stroke(chartLine, index === 1 ? 5 : 2.5),
          strokeDasharray: index === 2 ? "10 14" : undefined,
        }),
      ),
      art.times(24, (hour) =>
        pen.path(`M${pen.polar(620, hour * 15)}L${pen.polar(1040, hour * 15)}`, pen.stroke(chartLine, 2)),
      ),
      art.times(120, (degree) =>
        pen.path(
          `M${pen.polar(760, degree * 3)}L${pen.polar(degree % 5 ? 776 : 792, degree * 3)}`,
          pen.stroke(chartLine, 3),
        ),
      ),
    ),
    // In the margins beside the panels, below the buttons, where the landscape view and the upright one, which turns
    // it, leave the sky open.
    constellation(
      50,
      640,
      1,
      [
        [0, 0],
        [60, 80],
        [20, 170],
        [100, 240],
        [60, 330],
      ],
      3,
    ),
    constellation(
      1750,
      660,
      1,
      [
        [20, 0],
        [110, 70],
        [60, 150],
        [130, 230],
        [30, 300],
      ],
      2,
    ),
    !bare && armillary(sphere.x, sphere.y, sphere.radius),
  ];
}

export default {
  title: "Astral Dial",
  description: "Split the dial between blue and purple, back a side, and watch where the star needle comes to rest.",
  category: "Instant",
  type: "CASUAL",
  hero: "compass",
  cast: ["ringed-planet", "crescent-moon"],
  palette: { primary: "#2b2f9e", secondary: "#7c6cff", dark: "#14123a" },
  tune: { key: "E", scale: "dorian", tempo: 88, timbre: "bell", groove: "calm" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      title: [560, 104],
    },
  },
  pictures: {
    // The armillary sphere goes in the gap under the PURPLE panel, beside the slider, clear of the panels and readouts.
    // A window wider than 16:9 enlarges the backdrop and carries it outwards: this small sphere, far out to the right,
    // passes the WIN readout's corner on its way.
    backdrop: art.backdrop(starChart, { onTile: true }),
    // For a window narrower than 16:9, which would cut the armillary sphere at its side.
    "bare-backdrop": art.backdrop(starChart, { bare: true }),
    title: art.title(),
    ring: { blue: ring("#1d8fff"), purple: ring("#b13df2") },
    gap,
    face,
    needle,
  },
  sounds: {
    ...art.sounds("bet", "win"),
    click: art.sound("select"),
    plusminus: art.sound("tick"),
    spin: art.sound("tension", { duration: 4 }),
    music: art.music(),
  },
};
