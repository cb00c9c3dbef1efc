import * as art from "#art";

const { pen } = art;

/** Santa standing over a whole reel of three cells. */
const tallSanta = art.svg([256, 748], (theme) =>
  pen.join(
    pen.rect(12, 12, 232, 724, {
      ...pen.stroke(pen.metal("#f5d06a"), 10),
      rx: 40,
      fill: pen.linear([theme.color("#7f1d1d"), theme.color("#dc2626"), theme.color("#7f1d1d")]),
    }),
    pen.glow(128, 374, 130, "#fff7d6", 0.55),
    pen.emoji("snowflake", 62, 90, 54),
    pen.emoji("snowflake", 196, 150, 40),
    pen.emoji("santa-claus", 128, 360, 220),
    pen.lettering("WILD", 128, 640, 70, { color: "#fde68a", outline: "#450a0a", width: 200 }),
  ),
);

/** Santa's sled pulled by two reindeer, flying to the right. */
const sleigh = art.svg([560, 280], () =>
  pen.join(
    pen.glow(280, 150, 130, "#fde68a", 0.25),
    pen.emoji("deer", 470, 120, 130, { flip: true }),
    pen.emoji("deer", 360, 135, 130, { flip: true }),
    pen.emoji("sled", 170, 170, 170, { flip: true }),
    pen.emoji("santa-claus", 160, 105, 110),
    pen.emoji("wrapped-gift", 95, 130, 64),
    pen.sparkle(40, 210, 18),
    pen.sparkle(250, 240, 14),
  ),
);

/** The intro of the standing Santa over 33 frames, then a sway that loops from frame 33 on. */
const introShare = 33 / 59;
const santaMotion = (t) => {
  if (t < introShare) {
    const p = t / introShare;
    return { scale: 0.6 + 0.4 * (1 + 2.7 * (p - 1) ** 3 + 1.7 * (p - 1) ** 2), flash: 0.5 * (1 - p) };
  }
  const p = (t - introShare) / (1 - introShare);
  return { rotation: 2.5 * Math.sin(2 * Math.PI * p), scale: 1 + 0.03 * Math.sin(Math.PI * p) ** 2 };
};

/** The moon's glow as it starts free games: it swells twice, flashing, and comes back to rest. */
const moonGlow = (t) => {
  const swell = Math.sin(2 * Math.PI * t) ** 2;
  return { scale: 1 + 0.2 * swell, rotation: 8 * Math.sin(2 * Math.PI * t) * (1 - t), flash: 0.55 * swell };
};

/**
 * A thrown gift wild lands on its cell: it squashes on the blow, springs back and forth as a flash of its light fades,
 * and ends at rest, as the still picture stands.
 */
const giftLanding = (t) => {
  const spring = Math.sin(3 * Math.PI * t) * (1 - t) ** 1.5;
  return {
    scaleX: 1 + 0.2 * spring,
    scaleY: 1 - 0.24 * spring,
    y: -0.05 * spring,
    rotation: 9 * Math.sin(2 * Math.PI * t) * (1 - t) ** 2,
    flash: 0.8 * (1 - t) ** 3,
  };
};

const rank = (text, color) => art.letter(text, { color });

/** A cottage standing on `y`: walls, a red roof under snow, lit windows and a chimney. */
const cottage = (x, y, width, { wall, roof, light }) => {
  const height = width * 0.62;
  const eave = y - height;
  const ridge = eave - width * 0.42;
  return pen.join(
    pen.rect(x + width * 0.58, ridge - width * 0.08, width * 0.12, width * 0.3, { fill: wall }),
    pen.rect(x, eave, width, height, { fill: wall }),
    pen.polygon(
      [
        [x - width * 0.08, eave + 4],
        [x + width / 2, ridge],
        [x + width * 1.08, eave + 4],
      ],
      { fill: roof },
    ),
    pen.polygon(
      [
        [x - width * 0.1, eave + 4],
        [x + width / 2, ridge - 6],
        [x + width * 1.1, eave + 4],
        [x + width * 0.92, eave - width * 0.05],
        [x + width / 2, ridge + width * 0.1],
        [x + width * 0.08, eave - width * 0.05],
      ],
      { fill: "#f4f8ff" },
    ),
    [0.2, 0.6].map((left) =>
      pen.join(
        pen.glow(x + width * (left + 0.1), eave + height * 0.42, width * 0.32, light, 0.35),
        pen.rect(x + width * left, eave + height * 0.25, width * 0.2, height * 0.32, { fill: light, rx: 3 }),
      ),
    ),
  );
};

/** A row of cottages along a line, each of its own size, with the gaps that `random` leaves. */
const village = (random, from, to, y, size, colors) => {
  const houses = [];
  for (let x = from; x < to; x += size * random(1.4, 2.1))
    houses.push(cottage(x, y + random(-8, 8), size * random(0.8, 1.15), colors));
  return houses;
};

/**
 * A snowy crest under a low full moon: a village of lit cottages along the ridge, slopes of snow in front, and the
 * snow falling. The moon stands once beside the reels in landscape and once over the title upright.
 */
const snowcrest = ({ main, second, accent }, random) => {
  const { tone, mix, fade } = pen;
  const colors = { wall: tone(main, 0.16), roof: tone(second, 0.42), light: mix(accent, "#ffd27a", 0.6) };
  const moon = (x, y, r) =>
    pen.join(
      pen.glow(x, y, r * 4, "#fff6d8", 0.45),
      pen.circle(x, y, r, { fill: pen.radial(["#fffdf2", "#f3e7bd"], { cx: 0.4, cy: 0.38 }) }),
      [
        [-0.3, -0.2, 0.16],
        [0.25, 0.1, 0.12],
        [-0.05, 0.35, 0.09],
      ].map(([dx, dy, size]) => pen.circle(x + dx * r, y + dy * r, size * r, { fill: fade("#d9c98f", 0.55) })),
    );
  const slope = (y, swing, top, bottom) => {
    const crest = [];
    for (let x = 0; x <= 1920; x += 40)
      crest.push([x, y + Math.sin(x / 260 + y) * swing + Math.sin(x / 97) * swing * 0.3]);
    return pen.polygon([...crest, [1920, 1920], [0, 1920]], { fill: pen.linear([top, bottom]) });
  };
  return pen.join(
    pen.rect(0, 0, 1920, 1920, {
      fill: pen.linear([
        [0, tone(main, 0.05)],
        [0.35, tone(main, 0.14)],
        [0.6, tone(main, 0.3)],
      ]),
    }),
    Array.from({ length: 170 }, () =>
      pen.circle(random(0, 1920), random(0, 1150), random(1, 2.6), { fill: fade("#fff", random(0.3, 0.9)) }),
    ),
    moon(1770, 740, 78),
    moon(960, 150, 120),
    slope(1090, 26, tone(main, 0.55), tone(main, 0.32)),
    village(random, -40, 1960, 1105, 70, colors),
    slope(1190, 34, "#e8f1ff", tone(main, 0.62)),
    slope(1385, 22, "#f4f8ff", tone(main, 0.7)),
    slope(1470, 16, "#f8fbff", tone(main, 0.78)),
    Array.from({ length: 120 }, () =>
      pen.circle(random(0, 1920), random(0, 1920), random(2, 5), { fill: fade("#fff", random(0.3, 0.75)) }),
    ),
  );
};

/** Six arms around the middle of a 96 square, each drawn pointing up from the origin. */
const sixArms = (arm) => art.times(6, (index) => pen.place({ x: 48, y: 48, rotate: index * 60 }, arm));
const frost = (width) => ({ ...pen.stroke("#f4f9ff", width), strokeLinecap: "round" });
const rime = (width) => ({ ...pen.stroke(pen.fade("#7fb2ff", 0.55), width + 3), strokeLinecap: "round" });
/** The snowfall's five kinds of flake: the icon's, a star, a fern, a plate and a soft pellet. */
const snowflakes = {
  "snowflake-icon": art.svg(96, () => pen.join(pen.emoji("snowflake", 48, 48, 80))),
  "snowflake-star": art.svg(96, () => {
    const arm = "M0 0V-40M0-28L-10-38M0-28L10-38";
    return pen.join(sixArms(pen.path(arm, rime(5))), sixArms(pen.path(arm, frost(5))));
  }),
  "snowflake-fern": art.svg(96, () => {
    const arm = "M0-6V-42M0-16l-10-10M0-16l10-10M0-28l-7-7M0-28l7-7";
    const hub = pen.polygon(
      art.times(6, (index) => pen.polar(8, index * 60)).map(([x, y]) => [x + 48, y + 48]),
      frost(3),
    );
    return pen.join(sixArms(pen.path(arm, rime(3.5))), sixArms(pen.path(arm, frost(3.5))), hub);
  }),
  "snowflake-plate": art.svg(96, () => {
    const ring = (radius) =>
      art.times(6, (index) => pen.polar(radius, index * 60 + 30)).map(([x, y]) => [x + 48, y + 48]);
    return pen.join(
      pen.polygon(ring(34), { ...rime(4), fill: pen.fade("#dcebff", 0.55) }),
      pen.polygon(ring(34), frost(4)),
      sixArms(pen.path("M0-6V-28", frost(3))),
      pen.polygon(ring(13), { ...frost(3), fill: pen.fade("#ffffff", 0.7) }),
    );
  }),
  "snowflake-pellet": art.svg(96, () =>
    pen.join(pen.glow(48, 48, 44, "#ffffff", 0.9), pen.circle(48, 48, 13, { fill: "#fbfdff" })),
  ),
};

/**
 * The reindeer and the gifts stand beside the reels in landscape, clear of the menu and spin buttons, and whole or
 * out of sight in a window of any width; upright the reindeer waits small over the speed button, and the gifts stay
 * out of sight.
 */
export const sceneryPlaces = [
  {
    size: 230,
    rotate: -4,
    spots: [
      { x: 120, y: 1140 },
      { x: 1300, y: 1555, size: 140 },
    ],
  },
  {
    size: 220,
    rotate: 6,
    spots: [{ x: 1795, y: 1010 }],
  },
];

export default {
  title: "Snowcrest Sleigh",
  description:
    "A winter night on five reels: Santa stands wild over his reel, his sleigh throws gift wilds, and the moon brings free games.",
  category: "Slot",
  type: "SPECIAL",
  hero: "santa-claus",
  cast: ["wrapped-gift", "deer"],
  palette: { primary: "#1e3a8a", secondary: "#b91c1c" },
  tune: { key: "F", scale: "major", tempo: 108, timbre: "bell", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      congratulations: [756, 138],
      "symbol/0": 230,
      "symbol/1": 230,
      "symbol/10": 230,
      "symbol/11": 230,
      "symbol/12": 230,
      "symbol/2": 230,
      "symbol/3": 230,
      "symbol/4": 230,
      "symbol/5": 230,
      "symbol/6": 230,
      "symbol/7": 230,
      "symbol/8": 230,
      "symbol/9": 258,
      title: [624, 115],
    },
  },
  pictures: {
    backdrop: art.backdrop(snowcrest, { scenery: ["deer", "sled"], places: sceneryPlaces }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(snowcrest),
    title: art.title(),
    frame: art.frame({ style: "lights", color: "gold", size: [1320, 788], columns: 5 }),
    "win-box": art.winBox({ color: "gold" }),
    digits: art.digits({ height: 110 }),
    symbol: [
      rank("10", "cyan"),
      rank("A", "red"),
      art.symbol("bell", { plate: "medal", plateColor: "red" }),
      art.symbol("candle", { plate: "hexagon", plateColor: "teal" }),
      art.symbol("cookie", { plate: "hexagon", plateColor: "orange" }),
      art.symbol("deer", { plate: "medal", plateColor: "gold" }),
      art.symbol("wrapped-gift", { plate: "glow", plateColor: "gold", ribbon: "WILD", ribbonColor: "red" }),
      rank("J", "green"),
      rank("K", "blue"),
      art.symbol("crescent-moon", { plate: "glow", plateColor: "blue", ribbon: "SCATTER", ribbonColor: "purple" }),
      rank("Q", "pink"),
      art.symbol("santa-claus", { plate: "burst", plateColor: "red", ribbon: "WILD", ribbonColor: "gold" }),
      art.symbol("socks", { plate: "tile", plateColor: "purple" }),
    ],
    "santa-tall": tallSanta,
    sleigh,
    gift: art.symbol("wrapped-gift", { size: 220 }),
    "scene-santa": art.symbol("santa-claus", { size: 300 }),
    coin: art.symbol("coin", { size: 128 }),
    ...snowflakes,
    emblem: art.symbol("crescent-moon", { plate: "glow", plateColor: "blue", size: 420 }),
    "big-win": art.title({ text: "BIG WIN", size: [940, 260] }),
    "super-big-win": art.title({ text: "SUPER BIG WIN", size: [940, 260] }),
    congratulations: art.title({ text: "CONGRATULATIONS", size: [1040, 190] }),
  },
  sequences: {
    santa: art.sequence("santa-tall", santaMotion, { frames: 60, fps: 30, loop: false }),
    // A moon that lands bounces on its cell; the moons that start free games swell and flash.
    "moon-landing": art.sequence("symbol/9", "land", { frames: 24 }),
    moon: art.sequence("symbol/9", moonGlow, { frames: 36, loop: false }),
    "gift-landing": art.sequence("symbol/6", giftLanding, { frames: 24, loop: false }),
    // A winning symbol's loop, by the place of its picture in the cast; the moon's is its glow of the free games.
    "symbol-win": Array.from({ length: 13 }, (_, place) =>
      place === 9
        ? art.sequence("symbol/9", moonGlow, { frames: 36, loop: false })
        : art.sequence(`symbol/${place}`, [0, 1, 7, 8, 10].includes(place) ? "pulse" : "heartbeat"),
    ),
  },
  sounds: {
    ...art.sounds(
      ..."click spin bet max-bet select whoosh open stop spin-loop tension wild scatter reveal bonus win win-loop fanfare".split(
        " ",
      ),
    ),
    "moon-land": art.sound("scatter", { shift: -3, duration: 0.6 }),
    music: art.music(),
    "free-spins-music": art.music({ variation: 1, lively: true, tempo: 126 }),
  },
};
