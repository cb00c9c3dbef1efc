import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

// A round pad, notched to its heart, with its veins and a drop of water on it.
const lilyPad = art.svg(256, () =>
  pen.join(
    pen.ellipse(128, 150, 112, 26, { fill: "#000", opacity: 0.3 }),
    pen.path("M128 128L214 74A112 96 0 1 1 150 32Z", {
      fill: pen.radial(["#bef264", "#4d7c0f", "#1a3d0a"], { cx: 0.4, cy: 0.35 }),
      stroke: "#14320a",
      strokeWidth: 6,
    }),
    [-150, -110, -60, -10, 40, 90].map((angle) => {
      const radians = (angle * Math.PI) / 180;
      const x = 128 + Math.cos(radians) * 96;
      const y = 128 + Math.sin(radians) * 82;
      return pen.path(`M128 128L${x.toFixed(1)} ${y.toFixed(1)}`, { ...pen.stroke("#d9f99d", 4), opacity: 0.55 });
    }),
    pen.circle(92, 168, 12, { fill: pen.radial(["#ffffff", "#a5f3fc", "#38bdf8"]), opacity: 0.9 }),
    pen.sparkle(88, 162, 8),
  ),
);

const letters = ["A", "K", "Q", "J", "10"];
const letterColors = ["#f9a8d4", "#bef264", "#fde68a", "#a5f3fc", "#c4b5fd"];
const creatures = ["tropical-fish", "turtle", "billed-cap", null, "frog"];
const plates = ["teal", "green", "blue", null, "green"];
const symbols = [
  ...letters.map((text, index) => art.letter(text, { color: letterColors[index] })),
  ...creatures.map((emoji, index) =>
    emoji ? art.symbol(emoji, { plate: "tile", plateColor: plates[index] }) : art.coin({ text: "5" }),
  ),
  art.symbol("lotus", { plate: "glow", plateColor: "pink", ribbon: "SCATTER", ribbonColor: "green" }),
];

const side = 1920;

// The frog, in the landscape view alone: an upright window shows the landscape view turned.
const besideTheButtons = [{ ...art.sceneryPlaces[0], size: 260, spots: [{ x: 160, y: 1130 }] }];

/** A lily pad seen from above: a green disc with its notch, its veins, and its shadow on the water. */
const floatingPad = (x, y, r, turn) =>
  pen.place(
    { x, y, rotate: turn },
    pen.ellipse(10, 16, r, r * 0.92, { fill: pen.fade("#04261c", 0.45) }),
    pen.path(`M0 0L${r * 0.26} ${-r * 0.97}A${r} ${r} 0 1 1 ${-r * 0.26} ${-r * 0.97}Z`, {
      fill: pen.radial(["#8ddf5a", "#4fae3a", "#2f7d2a"]),
    }),
    art.times(7, (index) => {
      const [vx, vy] = pen.polar(r * 0.82, 200 + index * 46);
      return pen.path(`M0 0L${vx} ${vy}`, pen.stroke(pen.fade("#c8f59a", 0.55), 3));
    }),
  );

/** A lotus in bloom on its pad: rings of pointed pink petals round a golden heart. */
const bloom = (x, y, r) =>
  pen.place(
    { x, y },
    floatingPad(0, r * 0.35, r * 1.05, 30),
    pen.glow(0, 0, r * 1.6, "#f9a8d4", 0.35),
    [
      [8, r, "#f472b6", 0],
      [8, r * 0.72, "#f9a8d4", 22],
      [6, r * 0.45, "#fde7f3", 0],
    ].map(([count, length, color, turn]) =>
      art.times(count, (index) =>
        pen.place(
          { rotate: turn + (index * 360) / count },
          pen.path(`M0 0Q${length * 0.32} ${-length * 0.5} 0 ${-length}Q${-length * 0.32} ${-length * 0.5} 0 0Z`, {
            fill: color,
            stroke: pen.shade(color, -0.15),
            strokeWidth: 2,
          }),
        ),
      ),
    ),
    pen.circle(0, 0, r * 0.18, { fill: "#facc15" }),
  );

/**
 * The hollow's pond seen from above at midday: clear green water with sunlight rippling over it, reeds leaning in at
 * the top corners, lily pads floating round the reels, a lotus in bloom below the turbo button, small fish below. The bare
 * form, for a window that would cut the pads at its sides, keeps those that it shows whole.
 */
function pond({ main, accent, bare }, random) {
  // The right-hand margin is the buttons' column in a 16:9 window: only the lotus stands there, in the gap between the
  // turbo and menu buttons that every window from 16:9 to 20:9 leaves.
  const pads = [
    [220, 640, 70, 200],
    [110, 860, 56, 300],
  ];
  const inner = [
    [600, 250, 90, 40],
    [1330, 200, 70, 250],
    [760, 1700, 80, 140],
    [1240, 1760, 96, 330],
    [1000, 120, 56, 90],
  ];
  const fish = (x, y, turn) =>
    pen.place(
      { x, y, rotate: turn },
      pen.ellipse(0, 0, 34, 12, { fill: pen.fade("#f59e0b", 0.55) }),
      pen.path("M30 0L52 -14L52 14Z", { fill: pen.fade("#f59e0b", 0.55) }),
    );
  const reeds = (x, lean) =>
    art.times(9, (index) =>
      pen.path(
        `M${x + index * 16 * lean} ${-20}Q${x + index * 30 * lean} ${260 + index * 30} ${x + (260 + index * 40) * lean} ${
          380 + index * 26
        }`,
        { ...pen.stroke(pen.tone("#4d7c0f", 0.25 + (index % 3) * 0.05), 14), strokeLinecap: "round" },
      ),
    );
  return [
    pen.rect(0, 0, side, side, { fill: pen.radial([pen.tone(main, 0.42), pen.tone(main, 0.3), pen.tone(main, 0.18)]) }),
    // The sun's net of light on the water.
    art.times(90, () =>
      pen.place(
        { x: random(0, side), y: random(0, side), rotate: random(0, 180) },
        pen.ellipse(0, 0, random(40, 110), random(10, 26), pen.stroke(pen.fade(accent, random(0.12, 0.3)), 4)),
      ),
    ),
    [
      [520, 980, 10],
      [1430, 1060, 190],
      [700, 1380, -20],
    ].map(([x, y, turn]) => fish(x, y, turn)),
    pen.glow(1500, 300, 700, pen.tone(accent, 0.9), 0.3),
    inner.map(([x, y, r, turn]) => floatingPad(x, y, r, turn)),
    bare
      ? []
      : [
          pads.map(([x, y, r, turn]) => floatingPad(x, y, r, turn)),
          bloom(1810, 1180, 62),
          reeds(-40, 1),
          reeds(1960, -1),
        ],
  ];
}

export default {
  title: "Lilypad Hollow",
  description: "Frogs, turtles and fish of a sunlit pond, on every line at once. Lotus flowers pay anywhere.",
  category: "Slot",
  hero: "frog",
  cast: ["lotus", "turtle"],
  palette: { primary: "#0f3d2a", secondary: "#f472b6", accent: "#d9f99d", trim: "#f7f0c6" },
  tune: { key: "G", scale: "major", tempo: 104, timbre: "flute", groove: "latin" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      frame: [1172, 670],
      "lily-pad": 50,
      "symbol/0": 219,
      "symbol/1": 219,
      "symbol/10": 219,
      "symbol/2": 219,
      "symbol/3": 219,
      "symbol/4": 219,
      "symbol/5": 219,
      "symbol/6": 219,
      "symbol/7": 219,
      "symbol/8": 219,
      "symbol/9": 219,
    },
  },
  pictures: {
    // The frog sits clear of the balance.
    backdrop: art.backdrop(pond, { scenery: ["frog"], places: besideTheButtons }),
    // For a window narrower than the backdrop, which would cut the frog, the lotus and the pads at its edges.
    "bare-backdrop": art.backdrop(pond, { bare: true }),
    title: art.title({ rim: "green" }),
    frame: reelFrame({ cell: [244, 222], style: "wood" }),
    "win-box": art.winBox({ color: "green" }),
    symbol: symbols,
    tier: tierPictures(),
    "lily-pad": lilyPad,
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id < 5 ? "pulse" : id < 10 ? "bounce" : "heartbeat", { frames: id < 10 ? 18 : 24 }),
    ),
  },
  sounds: { ...lineSlotSounds(), ...art.sounds("fanfare", "stop") },
};
