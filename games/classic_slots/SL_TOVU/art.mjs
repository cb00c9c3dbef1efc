import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

/** A multiplier of the bonus reel: its figure in gold on a plate of its own colour. */
const multiplier = (text, plateColor) => art.letter(text, { color: "gold", plate: "burst", plateColor });

/** The faces by id: the blank, the sevens and bars of the three symbol reels, then the bonus reel's six. */
const symbols = [
  art.blank(),
  art.seven("red", { count: 3 }),
  art.seven("blue", { count: 2 }),
  art.seven("purple"),
  art.bar(2),
  art.bar(1),
  multiplier("10X", "red"),
  multiplier("5X", "purple"),
  multiplier("2X", "blue"),
  art.coin({ text: "$$" }),
  art.coin({ text: "$", color: "green" }),
  art.symbol("counterclockwise-arrows-button", {
    plate: "glow",
    plateColor: "cyan",
    ribbon: "RESPIN",
    ribbonColor: "blue",
  }),
];

/** The beam of the pay line while it pays. */
const winLine = art.svg([1024, 48], () => [
  pen.rect(0, 8, 1024, 32, {
    rx: 16,
    fill: pen.linear(["#ff3b4e00", "#ff3b4e", "#ffe98a", "#ff3b4e", "#ff3b4e00"], { x2: 1, y2: 0 }),
  }),
  pen.rect(0, 20, 1024, 8, { rx: 4, fill: "#fffbe6" }),
]);

/** The light that plays over a face of the bonus reel as it pays. */
const burst = art.svg(256, () => [
  pen.glow(128, 128, 128, "#ffd23f", 0.9),
  pen.rays(128, 128, 128, "#fff3b0", { count: 12, strength: 0.5 }),
]);

const side = 1920;

/** A tube of neon: a wide soft halo, the lit tube and its white-hot core. */
const neon = (d, color, width = 14) => [
  pen.path(d, { ...pen.stroke(pen.fade(color, 0.18), width * 5), strokeLinecap: "round" }),
  pen.path(d, { ...pen.stroke(pen.fade(color, 0.4), width * 2.2), strokeLinecap: "round" }),
  pen.path(d, { ...pen.stroke(color, width), strokeLinecap: "round" }),
  pen.path(d, { ...pen.stroke(pen.mix(color, "#fff", 0.75), width * 0.35), strokeLinecap: "round" }),
];

/**
 * A brick wall of a back-room arcade at night, lit by its neon: a big red seven high over the reels, a gold horseshoe,
 * a pink star and a pair of cherries at the left, tube lines along the ceiling and the floor. The bare form,
 * for a window that would cut the left edge, keeps the seven and the lines alone.
 */
function neonWall({ main, second, bare }, random) {
  const brick = pen.tone(main, 0.2);
  const bricks = art.times(40, (row) =>
    art.times(17, (column) => {
      const x = column * 120 - (row % 2) * 60;
      return pen.rect(x + 3, row * 50 + 3, 114, 44, { rx: 4, fill: pen.shade(brick, random(-0.04, 0.03)) });
    }),
  );
  const seven = "M-110 -150H110L-20 170";
  const pink = "#ff4fa3";
  const cyan = "#38e8ff";
  const sides = [
    pen.glow(190, 850, 260, second, 0.25),
    // A pair of cherries, low at the left.
    pen.place(
      { x: 150, y: 1180 },
      neon("M-40 30C-40 -40 0 -90 30 -110M40 40C40 -30 20 -80 30 -110", "#7dff6a", 8),
      pen.circle(-40, 60, 36, { ...pen.stroke(pen.fade(main, 0.35), 30) }),
      pen.circle(40, 70, 36, { ...pen.stroke(pen.fade(main, 0.35), 30) }),
      neon("M-76 60A36 36 0 1 0 -4 60A36 36 0 1 0 -76 60Z", main, 10),
      neon("M4 70A36 36 0 1 0 76 70A36 36 0 1 0 4 70Z", main, 10),
    ),
    // The horseshoe, open side up, high at the left.
    pen.place({ x: 190, y: 760 }, neon("M-70 -80C-120 40 -60 110 0 110C60 110 120 40 70 -80", second, 16)),
    pen.place(
      { x: 200, y: 985, rotate: -8 },
      neon(
        `M${pen
          .starPoints(5, 70, 30)
          .map((p) => p.join(" "))
          .join("L")}Z`,
        pink,
        10,
      ),
    ),
  ];
  return [
    pen.rect(0, 0, side, side, { fill: pen.tone(main, 0.06) }),
    bricks,
    pen.rect(0, 0, side, side, {
      fill: pen.linear([
        [0, pen.fade("#000", 0.45)],
        [0.35, pen.fade("#000", 0)],
        [0.7, pen.fade("#000", 0.05)],
        [1, pen.fade("#000", 0.6)],
      ]),
    }),
    // The light the tubes throw on the wall. The seven and the ceiling's tube stand wholly above the top edge of a 4:3
    // or square window, which would otherwise cut them, and light it from there.
    pen.glow(960, 200, 560, pen.fade(main, 1), 0.55, 260),
    pen.glow(960, 1530, 900, pink, 0.2, 200),
    pen.glow(960, 390, 900, cyan, 0.16, 160),
    pen.place({ x: 960, y: 200, scale: 0.9 }, neon(seven, main, 22)),
    neon("M0 390H1920", cyan, 8),
    neon("M0 1520H1920", pink, 8),
    bare ? [] : sides,
  ];
}

export default {
  title: "Lucky Neon 7s",
  description: "Three reels of sevens and bars and a bonus reel of multipliers, dollars and respins, all on one line.",
  category: "Slot",
  hero: "slot-machine",
  cast: ["money-bag", "heavy-dollar-sign"],
  palette: { primary: "#c0182c", secondary: "#ffd23f" },
  tune: { key: "A", scale: "blues", tempo: 118, timbre: "organ", groove: "swing" },
  pictures: {
    // The signs stand small at the left edge, clear of the reels; the paytable fills the right side.
    backdrop: art.backdrop(neonWall),
    // For a window narrower than the backdrop, which would cut the signs at its edge.
    "bare-backdrop": art.backdrop(neonWall, { bare: true }),
    title: art.title(),
    frame: reelFrame({ reels: 4, cell: [236, 220], style: "jewelled" }),
    "win-box": art.winBox(),
    "win-line": winLine,
    burst,
    symbol: symbols,
    "any-seven": art.seven("gold"),
    "any-bar": art.bar(3),
    any: art.letter("ANY", { color: "gold" }),
    tier: tierPictures(),
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id === 0 ? "still" : id < 6 ? "pulse" : "heartbeat", { frames: 24 }),
    ),
  },
  sounds: { ...lineSlotSounds(), ...art.sounds("stop", "fanfare", "bonus") },
};
