import * as art from "#art";
import { palm, side, stars } from "../../../content/draw/scenery.mjs";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;
const colors = ["orange", "silver", "blue"];

const symbols = [
  ...colors.map((color) => art.seven(color)),
  ...colors.map((color, index) => art.bar(3 - index, { color: color === "silver" ? "grey" : color })),
  art.seven("red", { plate: "burst", plateColor: "gold", ribbon: "WILD", ribbonColor: "purple" }),
];

/**
 * The boulevard at midnight, seen down its middle: a wide road running to the horizon under a violet moon, rows of
 * palms and globe lamps along both kerbs, and the streaks of the traffic, white lights coming and red ones going.
 */
function boulevard({ main, second, accent }, random) {
  const horizon = 1150;
  const vanish = 960;
  // Where a point `depth` of the way from the horizon (0) to the near edge (1) stands, `across` from the middle.
  const at = (across, depth) => [vanish + across * (40 + 1400 * depth * depth), horizon + 780 * depth * depth];
  const kerbs = [-1, 1].map((sideOf) => {
    const far = at(sideOf * 0.9, 0);
    const near = at(sideOf * 0.9, 1);
    return pen.path(`M${far[0]} ${far[1]}L${near[0]} ${near[1]}`, pen.stroke(pen.fade(pen.tone(main, 0.5), 0.8), 10));
  });
  const trails = [
    [-0.55, "#fff4d6"],
    [-0.3, "#fde68a"],
    [0.3, "#ff3b5c"],
    [0.55, "#ff6b3d"],
  ].map(([across, color]) => {
    const points = art.times(24, (index) => at(across, index / 23));
    return [14, 4].map((width, layer) =>
      pen.path(`M${points.map(([x, y]) => `${x} ${y}`).join("L")}`, {
        ...pen.stroke(pen.fade(color, layer ? 0.75 : 0.2), width),
        strokeLinecap: "round",
        strokeDasharray: layer ? "90 40" : "none",
      }),
    );
  });
  const dashes = art.times(10, (index) => {
    const [x1, y1] = at(0, index / 10);
    const [x2, y2] = at(0, (index + 0.45) / 10);
    return pen.path(`M${x1} ${y1}L${x2} ${y2}`, pen.stroke(pen.fade("#ffffff", 0.55), 3 + index * 1.6));
  });
  // Palms and lamps from the far end to the near one, so that the nearest stand in front.
  const kerbside = art.times(7, (step) => {
    const depth = 0.18 + step * 0.13;
    const height = 120 + 900 * depth * depth;
    return [-1, 1].map((sideOf) => {
      const [palmX, y] = at(sideOf * 1.25, depth);
      const [lampX] = at(sideOf * 1.05, depth + 0.065);
      const lampY = at(0, depth + 0.065)[1];
      const lamp = height * 0.7;
      return [
        palm(palmX, y, height, sideOf * -height * 0.12, pen.tone(main, 0.06)),
        pen.rect(lampX - lamp * 0.015, lampY - lamp, lamp * 0.03, lamp, { fill: pen.tone(main, 0.1) }),
        pen.glow(lampX, lampY - lamp, lamp * 0.35, accent, 0.6),
        pen.circle(lampX, lampY - lamp, lamp * 0.05, { fill: "#fff6dc" }),
      ];
    });
  });
  return [
    art.bandedWash(main, [
      [0, 0.04],
      [0.35, 0.14],
      [0.59, pen.mix(pen.tone(main, 0.34), second, 0.5)],
      [0.6, 0.08],
      [1, 0.03],
    ]),
    stars(random, 120, 1000),
    // At the left, where a wide window shows it whole between the menu button and the title.
    pen.glow(170, 700, 300, pen.tone(second, 0.7), 0.35),
    pen.circle(170, 700, 80, { fill: pen.linear(["#fdf4ff", pen.tone(second, 0.8)]) }),
    // The hills of the far shore, the skyline of a town too far away for its windows.
    pen.path(
      `M0 ${horizon}${art.times(25, (index) => `L${index * 80} ${horizon - 40 - random(0, 60)}`).join("")}L${side} ${horizon}Z`,
      { fill: pen.tone(main, 0.1) },
    ),
    pen.glow(vanish, horizon, 900, second, 0.5, 90),
    pen.polygon([at(-1, 0), at(1, 0), at(1, 1), at(-1, 1)], {
      fill: pen.linear([pen.tone(main, 0.12), pen.tone(main, 0.05)]),
    }),
    kerbs,
    dashes,
    trails,
    kerbside,
  ];
}

/** Bulbs around the win table, every third one lit. */
function tableLights(phase) {
  const side = (count, at) => Array.from({ length: count }, (_, index) => at(index / count));
  const bulbs = [
    ...side(9, (t) => [18 + 400 * t, 18]),
    ...side(15, (t) => [418, 18 + 680 * t]),
    ...side(9, (t) => [418 - 400 * t, 698]),
    ...side(15, (t) => [18, 698 - 680 * t]),
  ];
  const bulb = ([x, y], index) =>
    index % 3 === phase
      ? [pen.glow(x, y, 18, "#ffd76a"), pen.circle(x, y, 8, { fill: "#fffbe6" })]
      : pen.circle(x, y, 6, { fill: "#b9772a" });
  return art.svg([436, 716], () => bulbs.map(bulb), { scale: 0.6 });
}

export default {
  title: "Midnight Boulevard",
  description: "Three reels of sevens and bars, nine lines of light, and wilds that multiply.",
  category: "Slot",
  hero: "cityscape-at-dusk",
  cast: ["cocktail-glass", "saxophone"],
  palette: { primary: "#5b21b6", secondary: "#f03fb4" },
  tune: { key: "G", scale: "blues", tempo: 124, timbre: "organ", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      title: [400, 200],
    },
  },
  pictures: {
    backdrop: art.backdrop(boulevard, { onTile: true }),
    title: art.title({ stacked: true, rim: "pink" }),
    frame: reelFrame({ reels: 3, cell: [244, 236], style: "lights", fill: "#35206e" }),
    "win-box": art.winBox({ color: "pink" }),
    symbol: symbols,
    "table-lights": [0, 1, 2].map(tableLights),
    tier: tierPictures({ rim: "pink" }, ["jackpot"]),
  },
  sequences: {
    win: symbols.map((_, id) => art.sequence(`symbol/${id}`, id < 3 ? "heartbeat" : id < 6 ? "flip" : "shake")),
    "table-lights": art.flipbook(["table-lights/0", "table-lights/1", "table-lights/2"], { fps: 8 }),
  },
  sounds: lineSlotSounds(),
};
