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

export default {
  title: "Astral Dial",
  description: "Split the dial between blue and purple, back a side, and watch where the star needle comes to rest.",
  category: "Instant",
  type: "CASUAL",
  hero: "compass",
  cast: ["ringed-planet", "crescent-moon"],
  palette: { primary: "#2b2f9e", secondary: "#7c6cff", dark: "#14123a" },
  tune: { key: "E", scale: "dorian", tempo: 88, timbre: "bell", groove: "calm" },
  pictures: {
    // The ringed planet goes in the gap under the PURPLE panel, beside the slider, clear of the panels and readouts. A
    // window wider than 16:9 enlarges the backdrop and carries the planet outwards: this small planet, far out to the
    // right, passes the WIN readout's corner on its way.
    backdrop: art.backdrop("space", { planet: { x: 1860, y: 1262, scale: 0.7 } }),
    // For a window narrower than 16:9, which would cut the ringed planet at its side.
    "bare-backdrop": art.backdrop("space", { bare: true }),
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
