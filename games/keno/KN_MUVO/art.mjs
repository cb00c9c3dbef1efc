import * as art from "#art";

const { pen } = art;

/** A bevelled block of stone. */
const block = (color, rim) =>
  art.svg(176, () =>
    pen.withDefinitions(
      pen.rect(2, 2, 172, 172, { rx: 14, fill: pen.linear([pen.shade(rim, 0.2), pen.shade(rim, -0.25)]) }),
      pen.polygon(
        [
          [30, 12],
          [146, 12],
          [164, 30],
          [164, 146],
          [146, 164],
          [30, 164],
          [12, 146],
          [12, 30],
        ],
        {
          fill: pen.linear([pen.shade(color, 0.06), pen.shade(color, -0.08)]),
        },
      ),
    ),
  );

const tray = art.svg([1550, 104], () =>
  pen.withDefinitions(
    pen.rect(0, 0, 1550, 104, { rx: 52, fill: pen.metal("#e0a526") }),
    pen.rect(9, 9, 1532, 86, { rx: 43, fill: pen.linear(["#060b24", "#1e3a8a"]) }),
  ),
);

export default {
  title: "Scarab Keno",
  description: "Carve up to fifteen numbers into the temple wall, and let twenty golden balls decide.",
  category: "Keno",
  type: "Keno",
  hero: "beetle",
  cast: ["amphora", "camel"],
  palette: { primary: "#b45309", secondary: "#f59e0b", dark: "#0f1b4d", panel: "#080e2b" },
  tune: { key: "E", scale: "arabic", tempo: 100, timbre: "flute", groove: "tribal" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      ball: 67,
      "ball-win": 80,
      "cell/drawn": 97,
      "cell/hit": 114,
      "cell/idle": 88,
      frame: [1473, 521],
      "intro-ball/0": 72,
      "intro-ball/1": 72,
      "intro-ball/2": 72,
      title: [640, 118],
      tray: [1473, 99],
    },
  },
  pictures: {
    backdrop: art.backdrop("pyramids", { scenery: ["beetle", "amphora"] }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop("pyramids", { bare: true }),
    title: art.title({ rim: "blue" }),
    frame: art.frame({ style: "stone", size: [1550, 548] }),
    tray,
    cell: {
      idle: block("#7a5426", "#b98a48"),
      picked: block("#1d4ed8", "#facc15"),
      drawn: block("#10222b", "#22b8cf"),
      hit: block("#065f2c", "#a3e635"),
    },
    ball: art.ball("gold", { text: "" }),
    "ball-win": art.ball("green", { text: "" }),
    "intro-ball": [7, 21, 80].map((text, index) =>
      art.ball(["gold", "blue", "green"][index], { text: String(text), size: 190 }),
    ),
    emblem: art.symbol("beetle", { plate: "medal", plateColor: "blue" }),
    "you-win": art.title({ text: "YOU WIN", rim: "blue", size: [960, 200] }),
  },
  sequences: { logo: art.sequence("title", (t) => ({ flash: 0.45 * Math.sin(Math.PI * t) ** 2 })) },
  sounds: {
    ...art.sounds("click", "error"),
    play: art.sound("spin"),
    "game-start": art.sound("reveal"),
    "ball-falling": art.sound("bounce", { volume: 0.6 }),
    "win-ball": art.sound("coin"),
    "win-popup": art.sound("bonus"),
    "scroll-button": art.sound("whoosh"),
    "scroll-drag": art.sound("tick"),
    speed: {
      Normal: art.sound("select"),
      Turbo: art.sound("select", { shift: 2 }),
      Instant: art.sound("select", { shift: 4 }),
    },
    music: art.music(),
  },
};
