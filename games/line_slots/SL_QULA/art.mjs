import * as art from "#art";
import { side, stars } from "../../../content/draw/scenery.mjs";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

/**
 * A nebula where a star bursts open high over the middle, its light split by a prism into bands of colour that fan out
 * over the sky, above a field of glassy crystal spires that runs on past both edges.
 */
const prismNebula = ({ main, second, accent, bare }, random) => {
  const { tone, fade, mix } = pen;
  const nova = { x: 960, y: 230 };
  const bands = ["#ff3cac", "#ff8a3c", "#ffd23f", "#3cf0a0", "#3cc8ff", "#7b5cff"];
  const fan = bands.map((color, index) =>
    pen.place(
      { ...nova, rotate: -62 + index * 7.5 },
      pen.polygon(
        [
          [-6, 0],
          [6, 0],
          [140, 1900],
          [-20, 1900],
        ],
        { fill: pen.linear([fade(color, 0.5), fade(color, 0)]) },
      ),
    ),
  );
  const mirrored = pen.place({ x: side, scale: "-1 1" }, fan);
  const spire = (x, height, width, level) =>
    pen.join(
      pen.polygon(
        [
          [x - width, side],
          [x - width * 0.8, 1500 - height * 0.1],
          [x, 1500 - height],
          [x + width * 0.8, 1500 - height * 0.1],
          [x + width, side],
        ],
        { fill: pen.across([tone(second, level + 0.12), tone(main, level), tone(main, level * 0.6)]) },
      ),
      pen.path(`M${x} ${1500 - height}L${x - width * 0.3} ${side}`, pen.stroke(fade("#ffffff", 0.25), 3)),
    );
  return [
    pen.rect(0, 0, side, side, {
      fill: pen.radial([tone(second, 0.32), tone(main, 0.16), tone(main, 0.05)], { cx: 0.5, cy: 0.14, r: 0.9 }),
    }),
    Array.from({ length: 8 }, (_, index) =>
      pen.glow(random(0, side), random(300, 1300), random(260, 480), mix(main, second, index / 8), 0.35),
    ),
    stars(random, 300, 1500),
    fan,
    mirrored,
    pen.glow(nova.x, nova.y, 420, accent, 0.55),
    pen.glow(nova.x, nova.y, 140, "#ffffff", 0.9),
    pen.sparkle(nova.x, nova.y, 120),
    [0.2, 0.12].map((level, row) =>
      Array.from({ length: 22 - row * 6 }, (_, index) =>
        spire(index * (side / (21 - row * 6)) + random(-40, 40), random(120, 300) + row * 140, random(40, 80), level),
      ),
    ),
    !bare && [spire(120, 620, 110, 0.24), spire(1800, 560, 100, 0.24)],
  ];
};

/** The prism's band that rises over a reel as it turns wild. */
const rainbow = art.svg([260, 720], () => [
  pen.rect(0, 0, 260, 720, {
    fill: pen.across(["#ff3cac00", "#ff3cac99", "#ffd23fcc", "#3cf0ffcc", "#7b5cff99", "#7b5cff00"]),
  }),
  [90, 250, 410, 570].map((y, index) => pen.sparkle(index % 2 ? 70 : 190, y, 24)),
]);

/** The light of a stack on the middle reel. */
const stackGlow = art.svg([270, 245], () => [
  pen.rect(6, 6, 258, 233, { rx: 28, fill: "none", stroke: "#ffe27a", strokeWidth: 10 }),
  pen.rect(0, 0, 270, 245, { rx: 32, fill: pen.radial(["#ffffff00", "#ffd23f00", "#ffd23f66"]) }),
]);

/** A star that bursts open before a big win. */
const nova = art.svg(1100, () => [
  pen.circle(550, 550, 520, { fill: pen.radial(["#ffffffee", "#ffd6f7aa", "#8a5cff55", "#2a0b6600"]) }),
  pen.sparkle(550, 550, 300),
  [0, 1, 2, 3, 4, 5].map((index) => pen.sparkle(550 + 380 * Math.cos(index), 550 + 380 * Math.sin(index), 60)),
]);

const symbols = [
  art.gem("purple", { cut: "diamond" }),
  art.gem("blue", { cut: "drop" }),
  art.gem("orange", { cut: "hexagon" }),
  art.gem("green", { cut: "emerald" }),
  art.gem("yellow", { cut: "triangle" }),
  art.seven("red"),
  art.bar(3),
  art.symbol("glowing-star", { plate: "burst", plateColor: "pink", ribbon: "WILD", ribbonColor: "purple" }),
];

const combo = (text) => art.title({ text, color: "#7cf3ff" });

export default {
  title: "Nova Prism",
  description:
    "Gems, sevens and bars under a bursting star: ten curved lines, combos, and the flare, where wild reels hold.",
  category: "Slot",
  hero: "rainbow",
  cast: ["glowing-star", "sun-behind-rain-cloud"],
  palette: { primary: "#3a1c8a", secondary: "#c23cff", accent: "#7cf3ff", trim: "#d9c7ff" },
  tune: { key: "E", scale: "lydian", tempo: 118, timbre: "synth", groove: "dance" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      frame: [1144, 654],
      rainbow: [227, 629],
      "stack-glow": [252, 229],
      "symbol/0": 214,
      "symbol/1": 214,
      "symbol/2": 214,
      "symbol/3": 214,
      "symbol/4": 214,
      "symbol/5": 214,
      "symbol/6": 214,
      "symbol/7": 214,
    },
  },
  pictures: {
    backdrop: art.backdrop(prismNebula, { onTile: true }),
    // For a window narrower than the backdrop, which would cut the tall spires at its edges.
    "bare-backdrop": art.backdrop(prismNebula, { bare: true }),
    title: art.title(),
    frame: reelFrame({ cell: [244, 222], style: "neon" }),
    "win-box": art.winBox({ color: "#7cf3ff" }),
    symbol: symbols,
    tier: tierPictures(),
    combo: [combo("NICE!"), combo("GREAT!"), combo("SUPERB!")],
    rainbow,
    "stack-glow": stackGlow,
    nova,
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id < 5 ? "flash" : id < 7 ? "heartbeat" : "spin", { frames: 24 }),
    ),
    opening: art.sequence("nova", "burst", { frames: 24 }),
  },
  sounds: { ...lineSlotSounds(), ...art.sounds("stop", "fanfare", "big-win", "wild") },
};
