import * as art from "#art";

const { pen, times } = art;

const symbols = [
  art.seven("red", { count: 3 }),
  art.seven("purple", { count: 2 }),
  art.symbol("gem-stone", { plate: "burst", plateColor: "blue", ribbon: "WILD", ribbonColor: "blue" }),
  art.seven("red"),
  art.seven("gold"),
  art.seven("black"),
  art.bar(2),
  art.bar(1),
  art.blank(),
];

/** A round marker at the end of a pay line. */
const marker = (fill, rim) =>
  art.svg(64, () => pen.join(pen.circle(32, 32, 28, { fill: pen.lit(fill), stroke: rim, strokeWidth: 4 })));

const celebration = (sprite) =>
  art.actor(sprite, {
    size: [900, 420],
    animations: { in: ["appear", 1], loop: ["pulse", 1], out: ["vanish", 1] },
  });

/**
 * The strip at night: towers with lit windows and signs in neon tubes, searchlights, and a street of light trails.
 * `bare` leaves out the signs, which stand near the sides, where a window narrower than the backdrop would cut them.
 */
function nightStrip({ main, second, accent, bare }, random) {
  const { circle, fade, glow, linear, path, polygon, rect, stroke, tone } = pen;
  const street = 1190;
  const neon = ["#ff3fa4", "#35f0ff", "#ffd23f", "#9b7bff"];
  const tower = (x, width, height, level) => {
    const top = street - height;
    const windows = times(Math.floor(height / 46), (row) =>
      times(Math.floor(width / 34), (column) =>
        random(0, 1) < 0.42
          ? rect(x + 10 + column * 34, top + 24 + row * 46, 16, 22, { fill: fade("#ffd98a", random(0.35, 0.85)) })
          : "",
      ),
    );
    return [rect(x, top, width, height, { fill: linear([tone(main, level + 0.05), tone(main, level)]) }), windows];
  };
  // A word in neon tubes on a dark board with a row of bulbs under it.
  const sign = (words, x, y, width, height, color) => [
    glow(x + width / 2, y + height / 2, width * 0.8, color, 0.5, height * 1.3),
    rect(x, y, width, height, { rx: 22, fill: fade(tone(main, 0.05), 0.92), ...stroke(tone(color, 0.45), 6) }),
    [
      [22, 0.35],
      [7, 1],
    ].map(([edge, alpha]) =>
      pen.text(words, x + width / 2, y + height * 0.42, height * 0.5, {
        font: "display",
        width: width * 0.82,
        ...stroke(fade(color, alpha), edge),
      }),
    ),
    times(Math.floor(width / 34), (index) => circle(x + 17 + index * 34, y + height - 18, 6, { fill: "#fff6c8" })),
  ];
  const searchlight = (x, lean, color) =>
    polygon(
      [
        [x - 14, street - 300],
        [x + 14, street - 300],
        [x + lean + 120, 0],
        [x + lean - 120, 0],
      ],
      { fill: linear([fade(color, 0), fade(color, 0.22)]) },
    );
  const trail = (y, color, bend) =>
    [
      [18, 0.16],
      [5, 0.85],
    ].map(([width, alpha]) => path(`M0 ${y}Q960 ${y - bend} 1920 ${y + bend / 2}`, stroke(fade(color, alpha), width)));
  return [
    rect(0, 0, 1920, 1920, { fill: linear([tone(main, 0.04), [0.45, tone(main, 0.16)], [0.62, tone(second, 0.4)]]) }),
    times(110, () => circle(random(0, 1920), random(0, 900), random(1, 2.6), { fill: fade("#fff", random(0.3, 0.9)) })),
    searchlight(380, -260, tone(accent, 0.9)),
    searchlight(1540, 300, "#ff8fd0"),
    times(24, (index) => tower(index * 84 + random(-30, 10), random(90, 160), random(260, 700), 0.09)),
    bare
      ? []
      : [
          // Beside the play area in landscape, and outside the portrait view's columns (420 to 1500).
          ["LUCKY", 60, 760, 340, 140],
          ["BAR", 150, 915, 230, 90],
          ["777", 1520, 740, 330, 150],
          ["JACKPOT", 1540, 905, 250, 90],
        ].map(([words, x, y, width, height], index) => sign(words, x, y, width, height, neon[index % neon.length])),
    rect(0, street, 1920, 1920 - street, { fill: linear([tone(main, 0.1), tone(main, 0.03)]) }),
    glow(960, street + 40, 1200, tone(second, 0.75), 0.5, 90),
    path(
      times(9, (index) => `M${960 + (index - 4) * 40} ${street}L${960 + (index - 4) * 560} 1920`).join(""),
      stroke(fade("#ffffff", 0.12), 4),
    ),
    times(6, (index) => trail(street + 140 + index * 95, index % 2 ? "#ff4d4d" : "#fff3c4", 40 + index * 12)),
  ];
}

// Upright the slot machine stands beside the win readout and the die is left out, for the autoplay toggle.
export const sceneryPlaces = art.besideSlotWinReadout(art.clearOfSlotButtons, { rightCornerTaken: true });

export default {
  title: "Neon Triple Seven",
  description: "Three reels of classic sevens and bars under the neon, where the blanks leave their gaps.",
  category: "Slot",
  type: "CLASSIC",
  hero: "light-bulb",
  cast: ["gem-stone", "sparkles"],
  palette: { primary: "#6d28d9", secondary: "#db2777" },
  tune: { key: "G", scale: "major", tempo: 120, timbre: "synth", groove: "dance" },
  pictures: {
    backdrop: art.backdrop(nightStrip, {
      scenery: ["slot-machine", "game-die"],
      places: sceneryPlaces,
      onTile: true,
    }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(nightStrip, { bare: true }),
    title: art.title(),
    frame: art.frame({ style: "neon", size: [900, 720], columns: 3 }),
    "win-box": art.winBox({ color: "pink" }),
    symbol: symbols,
    "line-marker": marker("#3b2a5c", "#a78bfa"),
    "line-marker-lit": marker("#ff3b30", "#ffe08a"),
    "big-win-title": art.title({ text: "BIG WIN", size: [900, 260] }),
    "mega-win-title": art.title({ text: "MEGA WIN", size: [900, 260] }),
  },
  rigs: {
    win: Object.fromEntries(
      symbols.slice(0, 8).map((_, id) => [id, art.actor(`symbol/${id}`, { animations: { win: ["win", 1.2] } })]),
    ),
    "big-win": celebration("big-win-title"),
    "mega-win": celebration("mega-win-title"),
  },
  sounds: {
    ...art.sounds(..."click spin bet max-bet select whoosh open stop win win-loop".split(" ")),
    "spin-loop": art.sound("spin-loop"),
    "info-page": art.sound("open"),
    "back-to-game": art.sound("close"),
  },
};
