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

const pink = "#ff4fa3";
const cyan = "#38e8ff";
const seven = "M-110 -150H110L-20 170";

/** Lamps at `points`, every third one white-hot. */
const bulbs = (points, color, radius = 9) =>
  points.map(([x, y], index) =>
    pen.circle(x, y, radius, { fill: index % 3 === 0 ? "#fffbe6" : pen.mix(color, "#fff", 0.4) }),
  );

// The motel's sign board: an arrow pointing down, bordered with bulbs round a neon seven, about 260 by 390 around 0, 0.
const arrow = [
  [-130, -190],
  [130, -190],
  [130, 110],
  [60, 110],
  [0, 200],
  [-60, 110],
  [-130, 110],
];
const signBoard = () => {
  const edge = arrow.flatMap(([x, y], index) => {
    const [nx, ny] = arrow[(index + 1) % arrow.length];
    const count = Math.max(2, Math.round(Math.hypot(nx - x, ny - y) / 46));
    return art.times(count, (step) => [x + ((nx - x) * step) / count, y + ((ny - y) * step) / count]);
  });
  const board = `M${arrow.map((point) => point.join(" ")).join("L")}Z`;
  return [
    pen.path(board, { ...pen.stroke(pen.fade(pink, 0.5), 12), fill: "#2a0f2a" }),
    bulbs(edge, pink, 12),
    pen.place({ y: -30, scale: 0.55 }, neon(seven, cyan, 18)),
  ];
};

/** The lobby's hero: the sign board, lit. */
const motelSign = (size) =>
  pen.place({ y: -size * 0.05, scale: size / 430 }, pen.glow(0, 0, 230, pink, 0.45), signBoard());

/**
 * A roadside motel's lot in the desert at night: a starry violet sky over a flat horizon, a row of parking bays below
 * it, and at the left the motel's tall pole sign, an arrow of chasing bulbs round a neon seven that points down at
 * the lot. High over the reels the roof sign spells a seven in a ring of bulbs. The bare form, for a window that would
 * cut the left edge, leaves the pole sign out.
 */
function motelLot({ main, second, bare }, random) {
  const horizon = 1180;
  const stars = art.times(90, () => {
    const x = random(0, side);
    const y = random(0, horizon - 120);
    return pen.circle(x, y, random(1.5, 4), { fill: pen.fade("#fff", random(0.35, 0.9)) });
  });
  // The motel's parking lot: a kerb along its far side and a row of slanted bays, each with its wheel stop.
  const lot = [
    pen.rect(0, horizon + 36, side, 10, { fill: pen.fade("#f2e9d0", 0.25) }),
    art.times(14, (bay) => {
      const x = bay * 150 - 20;
      return [
        pen.path(`M${x} ${horizon + 70}L${x - 70} ${horizon + 300}`, pen.stroke(pen.fade("#f2e9d0", 0.5), 7)),
        pen.rect(x - 10, horizon + 84, 90, 14, { rx: 7, fill: pen.fade(second, 0.55) }),
      ];
    }),
  ];
  // The roof sign: a ring of bulbs round the seven, wholly above the top edge of a 4:3 or square window.
  const ring = art.times(24, (index) => pen.polar(175, (index * 360) / 24));
  const roofSign = pen.place(
    { x: 960, y: 200 },
    pen.glow(0, 0, 300, main, 0.5),
    pen.circle(0, 0, 175, { ...pen.stroke(pen.fade(second, 0.3), 22) }),
    bulbs(ring, second),
    pen.place({ y: -8, scale: 0.7 }, neon(seven, main, 24)),
  );
  // It stands between the reels' frame and the left edge, below the respin count, at 16:9 as well as in wider windows.
  const poleSign = [
    pen.rect(140, 1000, 20, horizon + 50 - 1000, { fill: "#241a2e" }),
    pen.rect(146, 1000, 5, horizon + 50 - 1000, { fill: pen.fade("#fff", 0.12) }),
    pen.glow(150, 960, 200, pink, 0.3),
    pen.place({ x: 150, y: 960, scale: 0.55 }, signBoard()),
    pen.glow(150, horizon + 50, 140, pink, 0.2, 36),
  ];
  return [
    pen.rect(0, 0, side, side, {
      fill: pen.linear([
        [0, "#07041a"],
        [0.45, pen.mix("#1c0b3a", main, 0.18)],
        [horizon / side, pen.mix("#3a1250", pink, 0.3)],
        [horizon / side, "#1d1622"],
        [1, "#0a070e"],
      ]),
    }),
    stars,
    // The glow of the horizon and the light the signs throw on the lot.
    pen.glow(960, horizon, 1100, pink, 0.3, 160),
    pen.rect(0, horizon - 3, side, 6, { fill: pen.fade(cyan, 0.5) }),
    lot,
    roofSign,
    bare ? [] : poleSign,
  ];
}

export default {
  title: "Lucky Neon 7s",
  description: "Three reels of sevens and bars and a bonus reel of multipliers, dollars and respins, all on one line.",
  category: "Slot",
  hero: motelSign,
  cast: ["heavy-dollar-sign", "dollar-banknote"],
  palette: { primary: "#c0182c", secondary: "#ffd23f" },
  tune: { key: "A", scale: "blues", tempo: 118, timbre: "organ", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      any: 150,
      "any-bar": 150,
      "any-seven": 150,
      "symbol/1": 239,
      "symbol/10": 239,
      "symbol/11": 239,
      "symbol/2": 239,
      "symbol/3": 239,
      "symbol/4": 239,
      "symbol/5": 239,
      "symbol/6": 239,
      "symbol/7": 239,
      "symbol/8": 239,
      "symbol/9": 239,
      title: [620, 115],
    },
  },
  pictures: {
    // The pole sign stands small at the left edge, clear of the reels; the paytable fills the right side.
    backdrop: art.backdrop(motelLot),
    // For a window narrower than the backdrop, which would cut the pole sign at its edge.
    "bare-backdrop": art.backdrop(motelLot, { bare: true }),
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
  sounds: { ...lineSlotSounds(), ...art.sounds("fanfare", "bonus") },
};
