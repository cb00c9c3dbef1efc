import * as art from "#art";

const size = 384;
const wild = (multiplier) =>
  art.symbol("high-voltage", {
    size,
    plate: "burst",
    plateColor: "purple",
    ribbon: `${multiplier}X WILD`,
    ribbonColor: "gold",
  });

const symbols = [
  art.blank({ size }),
  art.seven("red", { size }),
  art.seven("purple", { size }),
  art.seven("blue", { size }),
  art.seven("silver", { size, plate: "tile", plateColor: "blue", ribbon: "BAR", ribbonColor: "blue" }),
  art.bar(3, { size }),
  art.bar(2, { size }),
  art.bar(1, { size }),
  wild(2),
  wild(3),
  wild(4),
  wild(5),
];

const { pen } = art;
const side = 1920;

/** A jagged bolt from one point to another, in so many steps that swing so far to either side. */
function bolt(random, [fromX, fromY], [toX, toY], steps, swing) {
  const points = art.times(steps + 1, (index) => {
    const t = index / steps;
    const off = index === 0 || index === steps ? 0 : random(-swing, swing);
    return `${index === 0 ? "M" : "L"}${fromX + (toX - fromX) * t + off} ${fromY + (toY - fromY) * t}`;
  });
  return points.join("");
}

/**
 * A power station in a thunderstorm: a Tesla coil on either side of the reels throws arcs into the clouds, pylons
 * carry their lines across the plain, and lightning forks out of the storm; `bare`, the same scene without the coils.
 */
function storm({ main, second, accent, bare }, random) {
  const ink = pen.tone(main, 0.06);
  const spark = "#dff6ff";
  const arc = (d, width) => [
    pen.path(d, { ...pen.stroke(pen.fade(pen.tone(second, 0.75), 0.4), width * 3), strokeLinecap: "round" }),
    pen.path(d, { ...pen.stroke(spark, width), strokeLinecap: "round" }),
  ];
  const coil = (x) => [
    pen.glow(x, 760, 320, pen.tone(second, 0.7), 0.6),
    pen.polygon(
      [
        [x - 90, 1330],
        [x + 90, 1330],
        [x + 50, 1240],
        [x - 50, 1240],
      ],
      { fill: pen.tone(main, 0.1) },
    ),
    pen.rect(x - 34, 860, 68, 390, { fill: pen.linear([pen.tone(accent, 0.55), pen.tone(accent, 0.3)]) }),
    art.times(16, (index) =>
      pen.rect(x - 38, 870 + index * 23, 76, 8, { rx: 4, fill: pen.fade(pen.tone(accent, 0.85), 0.8) }),
    ),
    pen.ellipse(x, 840, 120, 44, { fill: pen.linear(["#e8edf5", "#7d8aa3"]) }),
    pen.ellipse(x, 830, 70, 18, { fill: "#f8fbff" }),
    arc(bolt(random, [x - 80, 820], [x - 260, 640], 7, 40), 3),
    arc(bolt(random, [x + 60, 810], [x + 190, 560], 7, 36), 3),
    arc(bolt(random, [x, 800], [x + random(-60, 60), 470], 6, 30), 4),
  ];
  const pylon = (x, y, height) => {
    const leg = height * 0.22;
    return pen.path(
      `M${x - leg} ${y}L${x} ${y - height}L${x + leg} ${y}M${x - leg * 0.6} ${y - height * 0.4}H${x + leg * 0.6}` +
        `M${x - leg * 1.6} ${y - height * 0.8}H${x + leg * 1.6}M${x - leg * 0.75} ${y - height * 0.2}L${x + leg * 0.4} ${y - height * 0.6}` +
        `M${x + leg * 0.75} ${y - height * 0.2}L${x - leg * 0.4} ${y - height * 0.6}`,
      { ...pen.stroke(ink, 9), strokeLinecap: "round" },
    );
  };
  const pylons = [
    [460, 1250, 330],
    [1000, 1260, 260],
    [1470, 1250, 330],
  ];
  const wires = pylons.slice(1).map(([x, y, height], index) => {
    const [fromX, fromY, fromHeight] = pylons[index];
    const [startY, endY] = [fromY - fromHeight * 0.8, y - height * 0.8];
    return [-1, 1].map((turn) =>
      pen.path(
        `M${fromX + turn * fromHeight * 0.35} ${startY}Q${(fromX + x) / 2} ${Math.max(startY, endY) + 70} ${x + turn * height * 0.35} ${endY}`,
        pen.stroke(pen.fade(ink, 0.9), 3),
      ),
    );
  });
  return [
    pen.rect(0, 0, side, side, {
      fill: pen.linear([
        [0, pen.tone(main, 0.05)],
        [0.3, pen.tone(main, 0.14)],
        [0.5, pen.tone(second, 0.3)],
        [0.66, pen.tone(second, 0.5)],
      ]),
    }),
    // The storm: banks of cloud, lit from inside.
    art.times(26, (index) =>
      pen.ellipse(
        (index % 13) * 160 + random(-40, 40),
        360 + Math.floor(index / 13) * 170 + random(-40, 40),
        random(160, 260),
        random(60, 100),
        {
          fill: pen.fade(pen.tone(main, random(0.1, 0.22)), 0.85),
        },
      ),
    ),
    art.times(5, () => pen.glow(random(200, 1720), random(380, 620), random(180, 300), pen.tone(second, 0.8), 0.35)),
    arc(bolt(random, [640, 420], [560, 900], 9, 50), 3),
    arc(bolt(random, [1330, 430], [1420, 980], 9, 50), 3),
    arc(bolt(random, [960, 300], [880, 620], 6, 40), 4),
    // The plain, and the lines that cross it.
    pen.rect(0, 1250, side, side - 1250, { fill: pen.linear([pen.tone(main, 0.14), pen.tone(main, 0.04)]) }),
    art.times(7, (index) =>
      pen.path(`M0 ${1262 + index * index * 9}H${side}`, pen.stroke(pen.fade(pen.tone(second, 0.6), 0.12), 2)),
    ),
    pylons.map(([x, y, height]) => pylon(x, y, height)),
    wires,
    // Drawn either way, so that what follows takes the same turns of the dice.
    [coil(230), coil(1690)].filter(() => !bare),
    art.times(40, () =>
      pen.circle(random(0, side), random(1260, 1500), random(1.5, 3.5), { fill: pen.fade(spark, 0.5) }),
    ),
  ];
}

export default {
  title: "Voltage Sevens",
  description:
    "Three classic reels on one line, sevens and bars, and lightning wilds that multiply a win up to five times.",
  category: "Slot",
  type: "CLASSIC",
  hero: "high-voltage",
  cast: ["battery", "star"],
  palette: { primary: "#5b21b6", secondary: "#1d4ed8" },
  tune: { key: "E", scale: "mixolydian", tempo: 124, timbre: "organ", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      frame: [966, 810],
      "symbol/1": 266,
      "symbol/10": 266,
      "symbol/11": 266,
      "symbol/2": 266,
      "symbol/3": 266,
      "symbol/4": 264,
      "symbol/5": 266,
      "symbol/6": 266,
      "symbol/7": 266,
      "symbol/8": 266,
      "symbol/9": 266,
      title: [640, 118],
    },
  },
  pictures: {
    // The coils stand where scenery would.
    backdrop: art.backdrop(storm),
    // For a window narrower than the backdrop, which would cut the coils at its edges.
    "bare-backdrop": art.backdrop(storm, { bare: true }),
    title: art.title(),
    frame: art.frame({ style: "lights", size: [1420, 1190] }),
    tease: art.winBox({ color: "cyan" }),
    "win-box": art.winBox({ color: "gold" }),
    symbol: symbols,
  },
  sounds: {
    ...art.sounds(..."click spin bet max-bet select whoosh open stop tension win".split(" ")),
    music: art.music(),
  },
};
