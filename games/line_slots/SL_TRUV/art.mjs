import * as art from "#art";
import { fronds, side, stars } from "../../../content/draw/scenery.mjs";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

const gold = ["#fff3c4", "#f2c14e", "#a8741c"];
const lapis = ["#5aa0ff", "#1f4fa3", "#0b1f57"];

/** The ankh, in beaten gold on a lapis cartouche. */
const ankh = art.svg(256, () => [
  pen.glow(128, 130, 120, "#f2c14e", 0.45),
  pen.path("M72 30H184Q226 30 226 72V196Q226 236 184 236H72Q30 236 30 196V72Q30 30 72 30Z", {
    fill: pen.linear(lapis),
    stroke: "#f2c14e",
    strokeWidth: 8,
  }),
  pen.group(
    { filter: pen.contour(4, "#4a2a06") },
    pen.ellipse(128, 82, 30, 40, { fill: "none", stroke: pen.linear(gold), strokeWidth: 20 }),
    pen.path("M66 128H190V150H66Z", { fill: pen.linear(gold) }),
    pen.path("M116 118H140V214H116Z", { fill: pen.linear(gold) }),
  ),
  pen.sparkle(186, 60, 18),
]);

/** The barque itself, sailing under the sun disc: the jackpot. */
const barque = art.svg(256, () => [
  pen.glow(128, 120, 126, "#ffcf5a", 0.75),
  pen.circle(128, 92, 58, { fill: pen.radial(["#fffbe0", "#ffc83a", "#e0791a"], { cx: 0.4, cy: 0.35 }) }),
  pen.path("M20 150Q128 214 236 150L214 186Q128 226 42 186Z", {
    fill: pen.linear(gold),
    stroke: "#5a3208",
    strokeWidth: 5,
  }),
  pen.path("M40 130Q30 150 44 160M216 130Q226 150 212 160", { ...pen.stroke("#f2c14e", 8), strokeLinecap: "round" }),
  pen.path("M44 206H212L198 238H58Z", { fill: pen.linear(["#b3161b", "#5c0a0c"]), stroke: "#f2c14e", strokeWidth: 4 }),
  pen.text("JACKPOT", 128, 230, 26, { fill: "#fff3c4" }),
]);

const symbols = [
  ...["A", "K", "J", "Q", "10"].map((rank, index) =>
    art.letter(rank, { color: ["#f2c14e", "#5ec8e5", "#e86a4a", "#7bd389", "#c59bff"][index] }),
  ),
  art.symbol("candle", { plate: "shield", plateColor: "bronze" }),
  art.symbol("ring", { plate: "shield", plateColor: "teal" }),
  art.symbol("eye", { plate: "medal", plateColor: "blue" }),
  ankh,
  art.symbol("lotus", { plate: "medal", plateColor: "pink" }),
  art.symbol("sun", { plate: "tile", plateColor: "gold", ribbon: "WILD", ribbonColor: "blue" }),
  art.symbol("scroll", { plate: "glow", plateColor: "teal", ribbon: "SCATTER", ribbonColor: "purple" }),
  barque,
  art.symbol("sparkles", { plate: "burst", plateColor: "blue", ribbon: "FREE SPINS", ribbonColor: "gold" }),
];

/**
 * The river at dusk: the sun low on the left over a far bank of palms and two obelisks, its light laid along the water,
 * papyrus at the near banks, and at the right, below the buttons, the golden barque with its sail and
 * its red canopy. The bare form, for a window that would cut them, leaves out the sun and the barque.
 */
function riverOfDusk({ main, second, accent, bare }, random) {
  const horizon = 1180;
  const sun = { x: 200, y: 900, radius: 90 };
  const farBank = [
    pen.path(
      `M0 ${horizon}${art.times(33, (index) => `L${index * 60} ${horizon - 14 - random(0, 20)}`).join("")}L${side} ${horizon}Z`,
      { fill: pen.tone(main, 0.12) },
    ),
    art.times(14, (index) =>
      fronds(
        80 + index * 140 + random(-30, 30),
        horizon - 60 - random(0, 40),
        random(50, 80),
        [-120, -70, -30, 30, 70, 120],
        pen.tone(main, 0.1),
      ),
    ),
    art.times(14, (index) => pen.rect(78 + index * 140, horizon - 60, 6, 50, { fill: pen.tone(main, 0.1) })),
    [720, 1200].map((x) =>
      pen.polygon(
        [
          [x - 16, horizon - 20],
          [x - 9, horizon - 250],
          [x, horizon - 270],
          [x + 9, horizon - 250],
          [x + 16, horizon - 20],
        ],
        { fill: pen.tone(main, 0.14) },
      ),
    ),
  ];
  const water = [
    pen.rect(0, horizon, side, side - horizon, {
      fill: pen.linear([pen.mix(pen.tone(second, 0.45), accent, 0.25), pen.tone(main, 0.16), pen.tone(main, 0.06)]),
    }),
    art.times(40, (index) => {
      const y = horizon + 10 + index * index * 0.45;
      const width = 60 + index * 14;
      return pen.rect((bare ? 960 : sun.x) - width / 2 + random(-40, 40), y, width, 3 + index * 0.15, {
        rx: 2,
        fill: pen.fade(accent, 0.55 - index * 0.011),
      });
    }),
  ];
  const papyrus = (x, lean) =>
    art.times(11, (index) => {
      const top = 1120 + random(0, 160);
      const tipX = x + (index - 5) * 22 + lean;
      return [
        pen.path(
          `M${x + (index - 3) * 8} ${side}Q${x} ${top + 300} ${tipX} ${top}`,
          pen.stroke(pen.tone("#2f6f3a", 0.3), 8),
        ),
        fronds(
          tipX,
          top,
          60,
          [-150, -120, -90, -60, -30, 0, 30].map((angle) => angle + 60),
          pen.tone("#3f8f4a", 0.35),
        ),
      ];
    });
  // Low on the water, below the turbo button in a 16:9 window and above the lower edge of a 20:9 one.
  const barque = pen.place(
    { x: 1760, y: 1350, scale: 0.45 },
    pen.path("M-200 0Q0 70 200 0L170 40Q0 90 -170 40Z", { fill: pen.linear(["#ffe08a", "#c98a24", "#7a4a10"]) }),
    pen.path("M-200 0Q-230 -50 -200 -90M200 0Q230 -50 200 -90", {
      ...pen.stroke("#e8b04a", 14),
      strokeLinecap: "round",
    }),
    pen.rect(-6, -230, 12, 240, { fill: "#6a3c10" }),
    pen.path("M0 -220Q90 -150 0 -40Z", { fill: pen.fade("#fff3d6", 0.85) }),
    pen.rect(-120, -50, 90, 50, { fill: "#b3161b", stroke: "#f2c14e", strokeWidth: 4 }),
    pen.glow(0, 20, 220, accent, 0.25, 40),
  );
  return [
    art.bandedWash(main, [
      [0, 0.05],
      [0.3, 0.16],
      [0.5, pen.tone(second, 0.3)],
      [0.61, pen.mix(pen.tone(second, 0.5), accent, 0.55)],
    ]),
    stars(random, 90, 800),
    bare
      ? []
      : [
          pen.glow(sun.x, sun.y, sun.radius * 4, "#ffb347", 0.75),
          pen.circle(sun.x, sun.y, sun.radius, { fill: pen.linear(["#fff0b0", "#ffa53a", "#f0722a"]) }),
        ],
    farBank,
    water,
    papyrus(90, -30),
    papyrus(1900, 30),
    bare ? [] : barque,
  ];
}

/** A bronze bowl on three legs; its flame is apart, lit while lines pay. */
const brazier = art.svg(256, () => [
  pen.path("M40 96H216Q206 160 128 170Q50 160 40 96Z", {
    fill: pen.linear(["#e8b25a", "#8a5a1c", "#4a2a06"]),
    stroke: "#fff0b8",
    strokeWidth: 5,
  }),
  pen.path("M80 166L56 246M176 166L200 246M128 172V246", { ...pen.stroke("#a8741c", 10), strokeLinecap: "round" }),
  pen.ellipse(128, 98, 88, 14, { fill: "#2a1604" }),
]);

export default {
  title: "Lotus Sunbarque",
  description:
    "Twenty lines along the river of dusk: the sun's barque strikes a jackpot, scrolls pay scattered and sparks light free spins.",
  category: "Slot",
  hero: "lotus",
  cast: ["sun", "eye"],
  palette: { primary: "#1f4fa3", secondary: "#2aa7a0", accent: "#f2c14e", trim: "#c9973a" },
  tune: { key: "D", scale: "arabic", tempo: 92, timbre: "flute", groove: "calm" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      brazier: 120,
      frame: [1032, 589],
      "symbol/0": 192,
      "symbol/1": 192,
      "symbol/10": 192,
      "symbol/11": 192,
      "symbol/12": 192,
      "symbol/13": 192,
      "symbol/2": 192,
      "symbol/3": 192,
      "symbol/4": 192,
      "symbol/5": 192,
      "symbol/6": 192,
      "symbol/7": 192,
      "symbol/8": 192,
      "symbol/9": 192,
      title: [560, 104],
    },
  },
  pictures: {
    backdrop: art.backdrop(riverOfDusk, { scenery: ["lotus"], onTile: true }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(riverOfDusk, { bare: true }),
    title: art.title(),
    frame: reelFrame({ cell: [236, 214], style: "jewelled" }),
    "win-box": art.winBox({ color: "#f2c14e" }),
    symbol: symbols,
    tier: tierPictures(),
    brazier,
    flame: art.emoji("fire", { size: 96 }),
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id < 5 ? "pulse" : id < 10 ? "swing" : "heartbeat", { frames: id < 10 ? 20 : 30 }),
    ),
  },
  sounds: { ...lineSlotSounds() },
};
