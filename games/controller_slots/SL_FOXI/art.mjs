import * as art from "#art";
import { bothSides, peaks, side, wash } from "../../../content/draw/scenery.mjs";
import { bySymbol, heading, keyed, rays, shimmer } from "../../../kit/slot_controller/assets.mjs";

const { pen } = art;

/**
 * A ridge of crystal at night: far violet peaks under a pink crescent moon, and on both sides clusters of amethyst and
 * rose quartz breaking out of dark rock, lit from within, with loose diamonds glinting on the ground between them.
 */
function crystalRidge({ main, second }, random) {
  const rock = pen.tone(main, 0.07);
  const crystal = (x, y, height, width, lean, color) =>
    pen.place(
      { x, y, rotate: lean },
      pen.glow(0, -height * 0.5, height * 0.75, color, 0.35),
      pen.polygon(
        [
          [-width, 0],
          [-width, -height * 0.8],
          [0, -height],
          [width, -height * 0.8],
          [width, 0],
        ],
        { fill: pen.linear([pen.tone(color, 0.8), pen.tone(color, 0.45), pen.tone(color, 0.2)]) },
      ),
      pen.polygon(
        [
          [-width * 0.2, 0],
          [-width * 0.2, -height * 0.84],
          [0, -height],
          [width, -height * 0.8],
          [width, 0],
        ],
        { fill: pen.fade("#ffffff", 0.16) },
      ),
      pen.path(`M${-width * 0.6} ${-height * 0.72}L${-width * 0.6} ${-height * 0.2}`, {
        ...pen.stroke(pen.fade("#ffffff", 0.6), width * 0.18),
        strokeLinecap: "round",
      }),
    );
  const cluster = (x, y, scale, colors) =>
    pen.place(
      { x, y, scale },
      [
        [-70, 0, 190, 34, -24, 0],
        [60, 0, 230, 40, 18, 1],
        [0, 10, 320, 52, -4, 0],
        [-130, 10, 120, 26, -40, 1],
        [120, 10, 140, 28, 38, 0],
      ].map(([dx, dy, height, width, lean, tint]) => crystal(dx, dy, height, width, lean, colors[tint])),
      pen.path("M-220 40Q-200-30-120-20Q-40-60 40-30Q130-60 220 10Q240 40 220 60H-220Z", { fill: rock }),
    );
  const amethyst = pen.tone(main, 0.62);
  const rose = pen.tone(second, 0.66);
  return [
    wash(
      pen.linear([
        [0, pen.tone(main, 0.06)],
        [0.3, pen.tone(main, 0.16)],
        [0.56, pen.tone(second, 0.3)],
        [0.66, pen.tone(second, 0.44)],
      ]),
    ),
    Array.from({ length: 90 }, () =>
      pen.circle(random(0, side), random(0, 1150), random(1, 2.6), { fill: pen.fade("#fff", random(0.3, 0.9)) }),
    ),
    pen.glow(1620, 560, 420, pen.tone(second, 0.8), 0.45),
    pen.path("M1605 451A110 110 0 1 0 1722 601A95 95 0 0 1 1605 451Z", {
      fill: pen.linear(["#fff1f8", "#fbcfe8"]),
    }),
    peaks(random, 1180, 360, pen.tone(main, 0.2), pen.tone(main, 0.12)),
    pen.path(`M0 1240Q480 1150 960 1230Q1440 1150 ${side} 1240V${side}H0Z`, { fill: rock }),
    bothSides(
      cluster(210, 1250, 1.3, [amethyst, rose]),
      cluster(560, 1330, 0.7, [rose, amethyst]),
      cluster(640, 1560, 0.8, [amethyst, rose]),
    ),
    Array.from({ length: 18 }, () => {
      const [x, y] = [random(0, side), random(1260, 1800)];
      return [pen.glow(x, y, 30, "#bdefff", 0.5), pen.sparkle(x, y, random(8, 18), "#eafcff")];
    }),
  ];
}

/**
 * The lake of the free spins: a teal night over still water, where the moon is a cut diamond whose facets throw light
 * and whose reflection breaks into glints on the water; low far hills, and tall reeds at both edges. The moon hangs in
 * the corner over the free spins' panel, where every window from 5:4 to a wide phone's shows it whole.
 */
function diamondMoonLake({ main, second }, random) {
  const horizon = 1180;
  const moon = { x: 1560, y: 600, radius: 55 };
  const facets = (radius) => {
    const crown = [
      [-1, -0.25],
      [-0.55, -0.72],
      [0.55, -0.72],
      [1, -0.25],
    ];
    const tip = [0, 1.05];
    const at = ([u, v]) => [u * radius, v * radius];
    const shades = ["#ffffff", "#d8fbff", "#9beeff", "#5fd8f5", "#bff6ff"];
    return [
      pen.polygon([...crown, tip].map(at), { fill: pen.linear(["#f4feff", "#9beeff", "#3fbfe0"]) }),
      [
        [crown[0], crown[1], [-0.3, -0.25]],
        [crown[1], crown[2], [-0.3, -0.25], [0.3, -0.25]],
        [crown[2], crown[3], [0.3, -0.25]],
        [crown[0], [-0.3, -0.25], tip],
        [[0.3, -0.25], crown[3], tip],
      ].map((points, index) => pen.polygon(points.map(at), { fill: pen.fade(shades[index], 0.55) })),
      pen.path(`M${at(crown[0])}L${at(crown[3])}`, pen.stroke("#ffffff", 3)),
    ];
  };
  const reed = (x, height, lean, fill) =>
    pen.path(
      `M${x - 7} ${side}Q${x} ${side - height * 0.6} ${x + lean} ${side - height}Q${x + 8} ${side - height * 0.55} ${x + 7} ${side}Z`,
      {
        fill,
      },
    );
  const reedBed = (from, to) =>
    art.times(26, (index) => {
      const x = from + ((to - from) * index) / 25 + random(-18, 18);
      return [
        reed(x, random(420, 700), random(-60, 60), pen.tone(main, 0.1)),
        index % 4 === 0 &&
          pen.ellipse(x + random(-10, 10), side - random(520, 640), 9, 34, { fill: pen.tone(main, 0.18) }),
      ];
    });
  return [
    wash(
      pen.linear([
        [0, pen.tone(main, 0.05)],
        [0.3, pen.tone(main, 0.14)],
        [0.56, pen.tone(second, 0.32)],
        [0.615, pen.tone(second, 0.5)],
      ]),
    ),
    Array.from({ length: 160 }, () =>
      pen.circle(random(0, side), random(0, horizon), random(1, 2.6), { fill: pen.fade("#fff", random(0.3, 0.9)) }),
    ),
    pen.glow(moon.x, moon.y, moon.radius * 3.4, pen.tone(second, 0.75), 0.5),
    pen.glow(moon.x, moon.y, moon.radius * 2, "#eafcff", 0.6),
    pen.place({ x: moon.x, y: moon.y }, facets(moon.radius)),
    peaks(random, horizon, 150, pen.tone(main, 0.16), pen.tone(main, 0.1)),
    pen.rect(0, horizon, side, side - horizon, {
      fill: pen.linear([pen.tone(second, 0.3), pen.tone(main, 0.12), pen.tone(main, 0.05)]),
    }),
    // The moon's road on the water, and the glints it scatters.
    art.times(22, (index) =>
      pen.ellipse(moon.x + random(-60, 60), horizon + 14 + index * 14, random(40, 150) * (1 + index / 30), 3, {
        fill: pen.fade("#dffbff", 0.75 - index / 34),
      }),
    ),
    art.times(70, () =>
      pen.ellipse(random(0, side), random(horizon + 10, 1600), random(20, 80), 2, { fill: "#ffffff22" }),
    ),
    art.times(16, () => pen.sparkle(random(0, side), random(horizon + 30, 1270), random(7, 13), "#eafcff")),
    bothSides(reedBed(-20, 330)),
  ];
}

/** The wild is shown far larger than its cell, so most of its picture is light. */
const largeWild = art.svg(384, () =>
  pen.join(
    pen.glow(192, 192, 160, "#ffb02e", 0.75),
    pen.rays(192, 192, 165, "#ffe9a3", { strength: 0.5 }),
    pen.emoji("fox", 192, 172, 210),
    pen.lettering("WILD", 192, 272, 78, { rim: "#c2261b" }),
  ),
);
const diamond = art.symbol("gem-stone", { plate: "glow", plateColor: "cyan" });

export default {
  title: "Diamond Fox",
  description: "Twenty lines on three reels, diamonds that pay anywhere, and free spins under the moon.",
  category: "Slot",
  type: "HOT",
  hero: "fox",
  cast: ["lemon", "watermelon"],
  palette: { primary: "#5b21b6", secondary: "#db2777" },
  tune: { key: "D", scale: "dorian", tempo: 108, timbre: "bell", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "symbol/2": 238,
      "symbol/3": 238,
      "symbol/4": 238,
      "symbol/7": 238,
      title: [695, 128],
      wild: 192,
    },
  },
  pictures: {
    backdrop: art.backdrop(crystalRidge),
    "backdrop-free": art.backdrop(diamondMoonLake, { color: "#0e5a8a", second: "#22d3ee" }),
    title: art.title(),
    frame: art.frame({ style: "jewelled", size: [1044, 792], columns: 3 }),
    "win-box": art.winBox(),
    symbol: [
      art.symbol("crown", { plate: "glow", plateColor: "gold" }),
      art.symbol("bell", { plate: "glow", plateColor: "gold" }),
      art.symbol("watermelon"),
      art.symbol("grapes"),
      art.symbol("cherries"),
      largeWild,
      art.symbol("crescent-moon", { plate: "medal", plateColor: "blue", ribbon: "FREE SPIN" }),
      art.symbol("lemon"),
      diamond,
    ],
    wild: art.symbol("fox", { ribbon: "WILD" }),
    diamond: art.emoji("gem-stone", { size: 160 }),
    coin: art.coin({ size: 160 }),
    mascot: art.emoji("fox", { size: 380 }),
    big: heading("BIG WIN"),
    mega: heading("MEGA WIN", "pink"),
    booming: heading("BOOMING WIN", "cyan"),
    "free-spins": heading("FREE SPINS", "cyan"),
    "total-win": heading("TOTAL WIN"),
    digits: art.digits({ height: 160 }),
    counter: art.digits({ characters: "0123456789/." }),
  },
  sequences: {
    rays,
    border: shimmer("win-box"),
    win: bySymbol([0, 1, 2, 3, 4, 5, 7], (sprite) => art.sequence(sprite, "heartbeat", { frames: 30 })),
    // The others pulse.
    "win-loop": bySymbol([0, 1, 5], (sprite) => art.sequence(sprite, "swing")),
    "free-spin-landing": art.sequence("symbol/6", "jelly", { frames: 14 }),
    "free-spin-triggered": art.sequence(
      "symbol/6",
      (t) => ({ scale: 1 + 0.6 * Math.sin(Math.PI * t), flash: 0.4 * Math.sin(Math.PI * t) ** 4 }),
      { frames: 16 },
    ),
    "diamond-idle": art.sequence("symbol/8", "swing"),
    "diamond-triggered": art.sequence("symbol/8", "flash"),
    "table-shine": art.sequence("fx/glow", (t) => ({ y: 4 * t - 2 }), { frames: 40, fps: 50 }),
    "coin-flip": art.sequence("coin", "flip", { frames: 14 }),
    mascot: art.sequence("mascot", "float", { frames: 90, fps: 30 }),
    ...Object.fromEntries(["big", "mega", "booming"].map((title) => [title, art.sequence(title, "pulse")])),
  },
  sounds: {
    ...keyed({
      button: "click",
      spinning: "spin",
      reelstop: "stop",
      diamond: "scatter",
      freespinhit: "bonus",
      normalwin: "win",
      bigwin: "big-win",
    }),
    bg: art.music(),
    fbg: art.music({ variation: 1, lively: true }),
  },
};
