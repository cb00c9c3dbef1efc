import * as art from "#art";
import { wash } from "../../../content/draw/scenery.mjs";
import { lineSlotSounds, reelFrame, tierPictures, wheelSounds } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

const ingot = art.svg(256, () => [
  pen.glow(128, 136, 124, "#ffb62e", 0.5),
  pen.group(
    { filter: pen.contour(4, "#4a2203") },
    pen.ellipse(128, 112, 104, 30, { fill: "#b8700c" }),
    pen.ellipse(128, 104, 54, 52, { fill: pen.radial(["#fffbd6", "#ffd23e", "#d98a0b"], { cx: 0.38, cy: 0.3 }) }),
    pen.path("M16 88Q128 176 240 88Q226 160 190 196Q128 220 66 196Q30 160 16 88Z", {
      fill: pen.linear(["#fff2a8", "#ffc72e", "#c9760a"]),
    }),
    pen.path("M52 138Q128 180 204 138", { ...pen.stroke("#fff8cf", 5), strokeLinecap: "round" }),
  ),
  pen.sparkle(190, 72, 24),
]);

const side = 1920;

/** A heap of gold ingots and coins, the scenery piece at the left edge, `(size) => markup` about its middle. */
const treasure = (size) => {
  const bar = (x, y, scale) =>
    pen.place(
      { x, y, scale },
      pen.ellipse(0, -8, 60, 18, { fill: "#b8700c" }),
      pen.ellipse(0, -14, 30, 26, { fill: pen.radial(["#fffbd6", "#ffd23e", "#d98a0b"], { cx: 0.38, cy: 0.3 }) }),
      pen.path("M-64-20Q0 30 64-20Q56 24 36 40Q0 52-36 40Q-56 24-64-20Z", {
        fill: pen.linear(["#fff2a8", "#ffc72e", "#c9760a"]),
      }),
    );
  return pen.place(
    { scale: size / 300 },
    pen.glow(0, 30, 170, "#ffb62e", 0.5),
    pen.ellipse(0, 110, 150, 26, { fill: "#00000055" }),
    [
      [-80, 90, 1],
      [70, 96, 1],
      [-5, 100, 1.1],
      [-40, 36, 1],
      [45, 40, 0.95],
      [0, -20, 1.05],
    ].map(([x, y, scale]) => bar(x, y, scale)),
    [
      [-130, 100],
      [128, 104],
      [100, 40],
    ].map(([x, y]) => [
      pen.circle(x, y, 22, { fill: pen.radial(["#fff3b0", "#e9a513"]), stroke: "#a8650a", strokeWidth: 3 }),
      pen.rect(x - 6, y - 6, 12, 12, { fill: "#a8650a" }),
    ]),
    pen.sparkle(60, -60, 22),
    pen.sparkle(-110, 30, 14),
  );
};

/** The great jade disc of the wide view: within the backdrop's outer sixth, clear of the line numbers at 16:9. */
export const jadeDisc = { x: 1740, y: 800, size: 280 };

/**
 * The dynasty's sky at festival dusk: vermilion fading to gold, auspicious clouds curling across it in gold line, a
 * great carved jade disc risen where a moon would be, and tall rounded peaks of jade rock standing out of the mist
 * below, a golden pavilion on the tallest. Bare, for a window narrower than 16:9, the disc stands small and high, clear
 * of the reels' line numbers, and the pavilion at the edge is left out.
 */
function dynastyDusk({ main, second, bare }, random) {
  const jade = (x, y, radius) =>
    pen.place(
      { x, y },
      pen.glow(0, 0, radius * 2.6, "#7dffc4", 0.35),
      pen.circle(0, 0, radius, { fill: pen.radial(["#b8ffd9", "#2fbf83", "#0c6b45"], { cx: 0.35, cy: 0.3 }) }),
      pen.circle(0, 0, radius * 0.32, { fill: pen.tone(main, 0.5) }),
      pen.circle(0, 0, radius * 0.32, pen.stroke("#e9fff3", radius * 0.04)),
      pen.circle(0, 0, radius * 0.66, {
        ...pen.stroke(pen.fade("#e9fff3", 0.55), radius * 0.05),
        strokeDasharray: `${radius * 0.08} ${radius * 0.1}`,
      }),
      pen.circle(0, 0, radius * 0.94, pen.stroke(pen.fade("#e9fff3", 0.5), radius * 0.03)),
    );
  const curl = (x, y, scale, flip) =>
    pen.place(
      { x, y, scale: flip ? `${-scale} ${scale}` : scale },
      pen.path(
        "M-160 0H60A40 40 0 1 0 20-40A20 20 0 1 1 40-20 M-160 0Q-190 0-190-30A30 30 0 0 1-130-30A15 15 0 0 1-145-15 M60 0H140A30 30 0 1 0 110-30",
        { ...pen.stroke(pen.fade("#ffe08a", 0.55), 7), strokeLinecap: "round" },
      ),
    );
  // A tall rounded peak of jade rock, lit from the left, with a band of mist about its foot.
  const karst = (x, base, width, height, level) => {
    const jadeRock = pen.mix("#0f8a5f", main, 0.25);
    const outline = `M${x - width / 2} ${base}C${x - width * 0.42} ${base - height * 0.5} ${x - width * 0.3} ${base - height} ${x} ${base - height}C${x + width * 0.22} ${base - height} ${x + width * 0.36} ${base - height * 0.7} ${x + width / 2} ${base}Z`;
    return [
      pen.path(outline, { fill: pen.linear([pen.tone(jadeRock, level + 0.16), pen.tone(jadeRock, level)]) }),
      pen.path(
        `M${x + width * 0.08} ${base - height * 0.98}C${x + width * 0.4} ${base - height * 0.9} ${x + width * 0.5} ${base - height * 0.5} ${x + width / 2} ${base}H${x + width * 0.1}Z`,
        {
          fill: pen.fade("#00140c", 0.3),
        },
      ),
      pen.glow(x, base - 20, width * 0.9, pen.tone(second, 0.85), 0.45, 60),
    ];
  };
  // The golden pavilion on the tallest peak at the right.
  const pavilion = (x, y) =>
    pen.place(
      { x, y },
      pen.rect(-34, -60, 68, 60, { fill: pen.tone(main, 0.2) }),
      pen.rect(-14, -44, 28, 30, { fill: pen.fade("#ffcf5a", 0.85) }),
      pen.path("M-70-56Q-40-60-34-96H34Q40-60 70-56Q50-44 34-50H-34Q-50-44-70-56Z", {
        fill: pen.linear(["#ffe08a", "#d9950f"]),
      }),
      pen.path("M-30-96Q0-130 30-96Z", { fill: "#ffd23e" }),
    );
  return [
    wash(
      pen.linear([
        [0, pen.tone(main, 0.16)],
        [0.3, pen.tone(main, 0.32)],
        [0.55, pen.mix(main, second, 0.5)],
        [0.68, pen.tone(second, 0.62)],
      ]),
    ),
    bare ? jade(1420, 490, 55) : jade(jadeDisc.x, jadeDisc.y, jadeDisc.size / 2),
    [
      // Low in the margins beside the reels, below the rows that a wide window cuts off; bare, beside the title of a
      // window narrower than 16:9, which cuts off those margins.
      ...(bare
        ? [
            [540, 630, 0.7, false],
            [1440, 640, 0.6, true],
          ]
        : [
            [220, 650, 0.75, false],
            [190, 960, 0.65, true],
            [1790, 1080, 0.6, false],
          ]),
      // Over the reels of an upright window.
      [760, 300, 1, true],
      [1250, 180, 0.8, false],
    ].map(([x, y, scale, flip]) => curl(x, y, scale, flip)),
    art.times(30, () => pen.glow(random(0, side), random(0, 1300), random(4, 10), "#fff1b8", random(0.3, 0.7))),
    [
      [290, 1250, 220, 414, 0.3],
      [760, 1270, 200, 320, 0.3],
      [1180, 1260, 210, 380, 0.3],
      [1620, 1240, 240, 460, 0.3],
      [60, 1400, 260, 520, 0.14],
      [540, 1420, 240, 380, 0.14],
      [980, 1410, 280, 300, 0.14],
      [1420, 1420, 230, 420, 0.14],
      [1880, 1410, 260, 560, 0.14],
    ].map(([x, base, width, height, level]) => karst(x, base, width, height, level)),
    !bare && pavilion(290, 836),
    pen.rect(0, 1360, side, side - 1360, {
      fill: pen.linear([pen.fade(pen.tone(second, 0.85), 0), pen.mix("#0b3a28", main, 0.3), pen.tone(main, 0.06)]),
    }),
    art.times(5, (index) => pen.glow(index * 480, 1380 + (index % 2) * 30, 420, "#fff3d6", 0.35, 40)),
  ];
}

const symbols = [
  ...["10", "J", "Q", "K", "A"].map((rank) => art.letter(rank)),
  ingot,
  art.symbol("folding-hand-fan", { plate: "medal", plateColor: "teal" }),
  art.symbol("teapot", { plate: "medal", plateColor: "blue" }),
  art.coin({ text: "8" }),
  art.symbol("scroll", { plate: "medal", plateColor: "purple" }),
  art.symbol("red-envelope", { plate: "burst", plateColor: "gold", ribbon: "JACKPOT" }),
  art.symbol("dragon-face", { plate: "tile", plateColor: "red", ribbon: "WILD", ribbonColor: "green" }),
  art.symbol("red-paper-lantern", { plate: "glow", plateColor: "orange", ribbon: "SCATTER", ribbonColor: "blue" }),
  art.symbol("moon-cake", { plate: "hexagon", plateColor: "green", ribbon: "BONUS", ribbonColor: "purple" }),
  art.symbol("firecracker", { plate: "burst", plateColor: "blue", ribbon: "FREE SPIN" }),
];

export default {
  title: "Jade Dynasty",
  description: "Twenty lines of festival fortune, with free spins, a bonus wheel and a red-envelope jackpot.",
  category: "Slot",
  hero: "red-envelope",
  cast: ["chopsticks", "teacup-without-handle"],
  palette: { primary: "#b3161b", secondary: "#f59e0b" },
  tune: { key: "D", scale: "pentatonic", tempo: 96, timbre: "pluck", groove: "calm" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      frame: [1136, 675],
      lantern: 145,
      "symbol/0": 221,
      "symbol/1": 221,
      "symbol/10": 221,
      "symbol/11": 221,
      "symbol/12": 221,
      "symbol/13": 221,
      "symbol/14": 221,
      "symbol/2": 221,
      "symbol/3": 221,
      "symbol/4": 221,
      "symbol/5": 221,
      "symbol/6": 221,
      "symbol/7": 221,
      "symbol/8": 221,
      "symbol/9": 221,
    },
  },
  pictures: {
    backdrop: art.backdrop(dynastyDusk, { scenery: [treasure], onTile: true }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(dynastyDusk, { bare: true }),
    title: art.title(),
    frame: reelFrame({ cell: [238, 226], style: "jewelled" }),
    "win-box": art.winBox(),
    symbol: symbols,
    lantern: art.emoji("red-paper-lantern"),
    tier: tierPictures(),
    wheel: art.wheel(8, { colors: ["#c81e1e", "#0f8a5f"], size: 820 }),
    pointer: art.pointer(),
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id < 5 ? "pulse" : id < 10 ? "swing" : "heartbeat", { frames: id < 10 ? 20 : 30 }),
    ),
  },
  sounds: { ...lineSlotSounds(), ...wheelSounds() },
};
