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

const rank = (text, color) => art.letter(text, { color });

export default {
  title: "Snowcrest Sleigh",
  description:
    "A winter night on five reels: Santa stands wild over his reel, his sleigh throws gift wilds, and the moon brings free games.",
  category: "Slot",
  type: "SPECIAL",
  hero: "santa-claus",
  cast: ["wrapped-gift", "crescent-moon"],
  palette: { primary: "#1e3a8a", secondary: "#b91c1c" },
  tune: { key: "F", scale: "major", tempo: 108, timbre: "bell", groove: "swing" },
  pictures: {
    backdrop: art.backdrop("arctic", { scenery: ["christmas-tree", "snowman"] }),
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
    snowflake: art.svg(96, () => pen.join(pen.emoji("snowflake", 48, 48, 80))),
    emblem: art.symbol("crescent-moon", { plate: "glow", plateColor: "blue", size: 420 }),
    "big-win": art.title({ text: "BIG WIN", size: [940, 260] }),
    "super-big-win": art.title({ text: "SUPER BIG WIN", size: [940, 260] }),
    congratulations: art.title({ text: "CONGRATULATIONS", size: [1040, 190] }),
  },
  sequences: {
    santa: art.sequence("santa-tall", santaMotion, { frames: 60, fps: 30, loop: false }),
  },
  sounds: {
    ...art.sounds(
      ..."click spin bet max-bet select whoosh open stop spin-loop tension wild scatter reveal bonus win win-loop fanfare".split(
        " ",
      ),
    ),
    music: art.music(),
    "free-spins-music": art.music({ variation: 1, lively: true, tempo: 126 }),
  },
};
