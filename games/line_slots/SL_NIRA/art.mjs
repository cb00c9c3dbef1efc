import * as art from "#art";
import { stars } from "../../../content/draw/scenery.mjs";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

/** A tall shaft of molten gold that stands over a reel as it turns wild. */
const goldBeam = art.svg([260, 700], () => [
  pen.rect(0, 0, 260, 700, {
    fill: pen.across(["#ffb40000", "#ffd75acc", "#fff6c8", "#ffd75acc", "#ffb40000"]),
  }),
  [80, 210, 360, 520, 640].map((y, index) => pen.sparkle(index % 2 ? 80 : 180, y, 22)),
]);

/** The glow that lights behind a win. */
const winGlow = art.svg([460, 190], () => [
  pen.ellipse(230, 95, 220, 86, { fill: pen.radial(["#ffe9a3cc", "#ffb02066", "#ff6a0000"]) }),
  pen.sparkle(70, 60, 14),
  pen.sparkle(400, 130, 12),
]);

/** A gold coin with a square hole, for the rules' lists and the rain of the gold columns. */
const bullet = art.svg(96, () => [
  pen.circle(48, 48, 42, { fill: pen.radial(["#fff6c8", "#ffc93c", "#a8650f"], { cx: 0.4, cy: 0.35 }) }),
  pen.rect(36, 36, 24, 24, { fill: "#6e0d0b", stroke: "#ffe9a3", strokeWidth: 3 }),
]);

/** The picture beside the number of lines: a string of lanterns hung along a pay line. */
const linesIcon = art.svg([96, 64], () => [
  pen.path("M6 40 L28 18 L50 42 L72 18 L90 34", { ...pen.stroke("#ffc93c", 6), strokeLinecap: "round" }),
  [6, 28, 50, 72, 90].map((x, index) =>
    pen.ellipse(x, [40, 18, 42, 18, 34][index], 7, 9, { fill: "#e2261b", stroke: "#ffe9a3", strokeWidth: 2 }),
  ),
]);

const symbols = [
  art.symbol("tangerine", { plate: "hexagon", plateColor: "orange" }),
  art.symbol("tiger-face", { plate: "hexagon", plateColor: "red" }),
  art.symbol("red-envelope", { plate: "hexagon", plateColor: "gold" }),
  art.symbol("drum", { plate: "shield", plateColor: "brown" }),
  art.symbol("cherry-blossom", { plate: "shield", plateColor: "pink" }),
  art.symbol("kite", { plate: "shield", plateColor: "teal" }),
  art.symbol("crown", { plate: "medal", plateColor: "blue" }),
  art.symbol("lion", { plate: "medal", plateColor: "red" }),
  art.symbol("fireworks", { plate: "glow", plateColor: "blue", ribbon: "WILD", ribbonColor: "blue" }),
  art.symbol("coin", { plate: "burst", plateColor: "gold", ribbon: "WILD", ribbonColor: "red" }),
  art.symbol("firecracker", { plate: "burst", plateColor: "red", ribbon: "SCATTER", ribbonColor: "gold" }),
];

/**
 * The parade's street in the old town: a row of shop houses with tiled eaves and lit shutters runs past both edges,
 * strings of pennants criss-cross overhead, and confetti drifts over the cobbles.
 */
const paradeStreet = ({ main, second, accent }, random) => {
  const { tone, fade, mix } = pen;
  const ink = tone(main, 0.12);
  const street = 1290;
  const house = (x, width, height, index) => {
    const top = street - height;
    const shutters = [0.2, 0.6].map((at) =>
      pen.rect(x + width * at, top + 70, width * 0.22, 90, { rx: 6, fill: fade(accent, 0.55 + (index % 3) * 0.12) }),
    );
    return pen.join(
      pen.rect(x, top, width, height + 600, { fill: index % 2 ? ink : tone(main, 0.16) }),
      pen.path(
        `M${x - 30} ${top + 4}Q${x + width * 0.1} ${top - 6} ${x + width * 0.14} ${top - 40}H${x + width * 0.86}Q${x + width * 0.9} ${top - 6} ${x + width + 30} ${top + 4}Z`,
        { fill: tone(main, 0.08) },
      ),
      shutters,
      pen.rect(x + width * 0.15, street - 120, width * 0.7, 120, { fill: fade(mix(accent, second, 0.5), 0.6) }),
      pen.path(`M${x + width * 0.1} ${street - 130}h${width * 0.8}l30 40h${-width * 0.8 - 60}Z`, {
        fill: index % 2 ? tone(second, 0.5) : tone(main, 0.45),
      }),
    );
  };
  const pennants = (fromX, fromY, toX, toY, sag) => {
    const flags = Array.from({ length: 16 }, (_, index) => {
      const share = (index + 0.5) / 16;
      const x = fromX + (toX - fromX) * share;
      const y = fromY + (toY - fromY) * share + Math.sin(share * Math.PI) * sag;
      const color = ["#ffd23f", "#ff5a3c", "#3cc8ff", "#5eea8a", "#ff8ad8"][index % 5];
      return pen.polygon(
        [
          [x - 22, y],
          [x + 22, y],
          [x, y + 52],
        ],
        { fill: color },
      );
    });
    return [
      pen.path(
        `M${fromX} ${fromY}Q${(fromX + toX) / 2} ${(fromY + toY) / 2 + sag * 2} ${toX} ${toY}`,
        pen.stroke("#fff5", 3),
      ),
      flags,
    ];
  };
  return [
    pen.rect(0, 0, 1920, 1920, { fill: pen.linear([tone(main, 0.1), tone(main, 0.3), tone(second, 0.55)]) }),
    stars(random, 80, 900),
    pen.glow(960, street - 200, 1100, tone(accent, 0.7), 0.35, 300),
    Array.from({ length: 12 }, (_, index) => house(index * 170 - 40 + random(-10, 10), 160, random(260, 420), index)),
    pen.rect(0, street, 1920, 700, { fill: pen.linear([tone(main, 0.2), tone(main, 0.08)]) }),
    Array.from({ length: 9 }, (_, row) =>
      pen.path(`M0 ${street + 30 + row * row * 9}H1920`, pen.stroke(fade("#000", 0.18), 3)),
    ),
    // Below the readouts along the top of the wide view, above the shop houses.
    pennants(-40, 660, 980, 780, 50),
    pennants(940, 780, 1960, 660, 50),
    pennants(-40, 260, 1960, 260, 90),
    Array.from({ length: 120 }, () =>
      pen.place(
        { x: random(0, 1920), y: random(0, 1800), rotate: random(0, 180) },
        pen.rect(-7, -3, 14, 6, { fill: random.pick(["#ffd23f", "#ff5a3c", "#3cc8ff", "#ffffff", "#5eea8a"]) }),
      ),
    ),
  ];
};

const scenery = ["firecracker", "fireworks", "lion", "tangerine"];
// In landscape further out and smaller than usual, clear of the line numbers beside the reels.
export const places = art.sceneryPlaces.map((place, index) => {
  const landscape = [
    { x: 115, y: 1180, size: 210 },
    { x: 1815, y: 1130, size: 190 },
    { x: 115, y: 820, size: 140 },
    place.spots[0],
  ][index];
  return { ...place, spots: [landscape, ...place.spots.slice(1)] };
});

export default {
  title: "Firecracker Parade",
  description:
    "The spring parade through the old town: nine lines, gold wild reels, all of a kind and free spins on the festival night.",
  category: "Slot",
  hero: "firecracker",
  cast: ["lion", "cherry-blossom"],
  palette: { primary: "#9e1a14", secondary: "#ffb020", accent: "#ffc93c", trim: "#d8a040" },
  tune: { key: "D", scale: "pentatonic", tempo: 112, timbre: "pluck", groove: "tribal" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      frame: [1133, 648],
      "gold-beam": [240, 644],
      "lines-icon": [65, 44],
      "symbol/0": 212,
      "symbol/1": 212,
      "symbol/10": 212,
      "symbol/2": 212,
      "symbol/3": 212,
      "symbol/4": 212,
      "symbol/5": 212,
      "symbol/6": 212,
      "symbol/7": 212,
      "symbol/8": 212,
      "symbol/9": 212,
    },
  },
  pictures: {
    backdrop: art.backdrop(paradeStreet, { scenery, places, onTile: true }),
    "backdrop-night": art.backdrop(paradeStreet, { scenery, places, dim: 0.2, color: "#2a1a5e", second: "#ff5a3c" }),
    // For a window narrower than the backdrops, which would cut the pictures at their edges.
    "bare-backdrop": art.backdrop(paradeStreet),
    "bare-backdrop-night": art.backdrop(paradeStreet, { dim: 0.2, color: "#2a1a5e", second: "#ff5a3c" }),
    title: art.title(),
    frame: reelFrame({ cell: [244, 222], style: "jewelled" }),
    "win-box": art.winBox({ color: "#ffc93c" }),
    symbol: symbols,
    tier: tierPictures(),
    "all-of-a-kind": art.title({ text: "ALL OF A KIND", stacked: true }),
    "gold-beam": goldBeam,
    "win-glow": winGlow,
    coin: art.emoji("coin", { size: 72 }),
    bullet,
    "lines-icon": linesIcon,
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id < 3 ? "pulse" : id < 8 ? "swing" : "heartbeat", { frames: id < 8 ? 20 : 30 }),
    ),
  },
  sounds: { ...lineSlotSounds(), ...art.sounds("stop", "fanfare", "bonus") },
};
