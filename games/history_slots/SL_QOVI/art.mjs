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
 * The old slot hall after dark: a brick wall hung with sevens, bars and stars bent in neon tube, a string of marquee
 * bulbs along the cornice, and a chequered floor that runs back to the wall. `bare` leaves out the neon pieces, which
 * hang near the sides, where a window narrower than the backdrop would cut them.
 */
function slotHall({ main, second, accent, bare }, random) {
  const { circle, fade, glow, linear, path, polygon, rect, stroke, tone } = pen;
  const skirting = 1230;
  const neon = ["#ff3fa4", "#35f0ff", "#ffd23f", "#9b7bff"];
  // A tube drawn three times: a wide soft halo, the coloured tube, and its white-hot core.
  const tube = (d, color, width = 14) =>
    [
      [width * 3.2, 0.18],
      [width, 0.95],
      [width * 0.32, 0.9, "#fffbe8"],
    ].map(([size, alpha, core]) => path(d, { ...stroke(fade(core ?? color, alpha), size), strokeLinecap: "round" }));
  // A seven of two strokes, its bar and its leg, `size` high from its top left corner.
  const seven = (x, y, size, color) =>
    tube(`M${x} ${y}H${x + size * 0.62}L${x + size * 0.22} ${y + size}`, color, size * 0.075);
  const star = (x, y, radius, color) =>
    tube(
      `M${pen
        .starPoints(5, radius, radius * 0.45)
        .map(([px, py]) => `${x + px} ${y + py}`)
        .join("L")}Z`,
      color,
      radius * 0.09,
    );
  const bar = (x, y, width, height, color) => [
    tube(`M${x} ${y}h${width}v${height}h${-width}Z`, color, height * 0.12),
    pen.text("BAR", x + width / 2, y + height * 0.52, height * 0.56, {
      font: "display",
      width: width * 0.78,
      ...stroke(fade(color, 0.95), height * 0.07),
    }),
  ];
  const bricks = times(Math.ceil(skirting / 60), (row) =>
    times(18, (column) =>
      rect((row % 2 ? -60 : 0) + column * 120 + 3, row * 60 + 3, 114, 54, {
        rx: 6,
        fill: fade(tone(main, random(0.12, 0.2)), 0.9),
      }),
    ),
  );
  // The floor's squares, each row nearer and wider than the one behind it, all lines running to one point.
  const floor = () => {
    const rows = 9;
    const depthAt = (index) => skirting + (1920 - skirting) * (index / rows) ** 1.7;
    const across = (y, column) => 960 + (column - 12) * 160 * (0.25 + (0.75 * (y - skirting)) / (1920 - skirting));
    return times(rows, (row) =>
      times(24, (column) => {
        const [top, bottom] = [depthAt(row), depthAt(row + 1)];
        return polygon(
          [
            [across(top, column), top],
            [across(top, column + 1), top],
            [across(bottom, column + 1), bottom],
            [across(bottom, column), bottom],
          ],
          { fill: (row + column) % 2 ? tone(main, 0.08) : tone(second, 0.2) },
        );
      }),
    );
  };
  const bulbs = (y) =>
    times(40, (index) => [
      glow(24 + index * 48, y, 22, "#ffd98a", 0.35),
      circle(24 + index * 48, y, 7, { fill: index % 3 ? "#fff3c4" : tone(accent, 0.85) }),
    ]);
  return [
    rect(0, 0, 1920, skirting, { fill: linear([tone(main, 0.05), tone(main, 0.12)]) }),
    bricks,
    // Pools of light thrown up the wall by lamps along the floor.
    times(5, (index) => glow(192 + index * 384, skirting, 260, tone(second, 0.7), 0.4, 520)),
    rect(0, 430, 1920, 26, { fill: tone(main, 0.24) }),
    bulbs(443),
    bare
      ? []
      : [
          // Beside the play area.
          seven(130, 705, 170, neon[0]),
          seven(250, 735, 140, neon[2]),
          bar(90, 905, 240, 88, neon[1]),
          star(1700, 800, 100, neon[2]),
          bar(1590, 905, 240, 88, neon[0]),
        ],
    rect(0, skirting - 24, 1920, 24, { fill: tone(main, 0.2) }),
    tube(`M0 ${skirting - 30}H1920`, neon[1], 8),
    floor(),
    rect(0, skirting, 1920, 1920 - skirting, {
      fill: linear([fade(tone(main, 0.02), 0.45), [0.4, fade(tone(main, 0.02), 0.3)], fade(tone(main, 0.02), 0.6)]),
    }),
    glow(960, skirting + 60, 900, tone(second, 0.7), 0.35, 120),
  ];
}

// The slot machine and the die stand in the one view that the game has, which a tall window turns.
export const sceneryPlaces = art.inLandscapeAlone(art.clearOfSlotButtons);

export default {
  title: "Neon Triple Seven",
  description: "Three reels of classic sevens and bars under the neon, where the blanks leave their gaps.",
  category: "Slot",
  type: "CLASSIC",
  hero: "light-bulb",
  cast: ["slot-machine", "dizzy"],
  palette: { primary: "#6d28d9", secondary: "#db2777" },
  tune: { key: "G", scale: "major", tempo: 120, timbre: "synth", groove: "dance" },
  // A tall window fits or turns the landscape design; no backdrop is seen upright.
  portraitLayout: false,
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      title: [624, 115],
    },
  },
  pictures: {
    backdrop: art.backdrop(slotHall, {
      scenery: ["slot-machine", "game-die"],
      places: sceneryPlaces,
      onTile: true,
    }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(slotHall, { bare: true }),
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
