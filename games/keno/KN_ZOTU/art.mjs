import * as art from "#art";

const { pen } = art;

const lamp = (color, rim) =>
  art.svg(112, () =>
    pen.withDefinitions(
      pen.circle(56, 56, 52, { fill: pen.radial([pen.shade(color, 0.14), color], { cy: 0.3 }) }),
      pen.circle(56, 56, 52, pen.stroke(rim, 4)),
    ),
  );

// The line that BallTrack.cpp flies its balls along, with y pointing down.
const loop = "M-40 -130 L-262 -30 C-312 -6 -296 70 -243 70 L205 70 C292 70 298 186 240 196 L-197 240";
const wall = (color, width, style) => pen.path(loop, { ...pen.stroke(color, width), strokeLinecap: "round", ...style });
const tube = art.svg([720, 600], () =>
  pen.withDefinitions(
    pen.place(
      { x: 360, y: 300 },
      wall("#22d3ee", 92, { filter: pen.blur(10), opacity: 0.7 }),
      wall("#a5f3fc", 82),
      wall("#0b2a4a", 74),
      wall("#06152b", 56),
    ),
  ),
);

const dome = art.svg(340, () =>
  pen.withDefinitions(
    pen.circle(170, 170, 152, { fill: "#22d3ee", filter: pen.blur(8) }),
    pen.circle(170, 170, 150, { fill: pen.metal("#94a3b8") }),
    pen.circle(170, 170, 128, { fill: pen.radial(["#0e4a7a", "#040b1a"]) }),
    Array.from({ length: 16 }, (_, index) => pen.polar(139, index * 22.5)).map(([x, y]) =>
      pen.circle(170 + x, 170 + y, 5, { fill: "#fef9c3" }),
    ),
  ),
);

export default {
  title: "Voltage Loop",
  description: "Keno at full charge: up to fifteen picks, and twenty balls racing down a neon tube.",
  category: "Keno",
  type: "Keno",
  hero: "pool-8-ball",
  cast: ["electric-plug", "high-voltage"],
  palette: { primary: "#0c4a9e", secondary: "#06b6d4" },
  tune: { key: "D", scale: "dorian", tempo: 126, timbre: "synth", groove: "dance" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "ball/0": 120,
      "ball/2": 76,
      "ball/3": 108,
      "cell/idle": 84,
      title: [652, 120],
    },
  },
  pictures: {
    backdrop: art.backdrop("tech"),
    title: art.title({ color: "cyan" }),
    frame: art.frame({ style: "neon", color: "cyan", size: [920, 780] }),
    cell: {
      idle: lamp("#0b1220", "#33507a"),
      picked: lamp("#38bdf8", "#e0f2fe"),
      drawn: lamp("#f2555a", "#fecaca"),
      hit: lamp("#fde047", "#ffffff"),
    },
    tube,
    dome,
    ball: ["red", "blue", "yellow", "green"].map((color) => art.ball(color, { text: "" })),
    "large-ball": art.ball("red", { text: "", size: 236 }),
    "you-win": art.title({ text: "YOU WIN", stacked: true, color: "cyan", size: [820, 410] }),
  },
  sequences: { "you-win": art.sequence("you-win", "pulse") },
  sounds: {
    button: art.sound("click"),
    control: art.sound("click"),
    pick: art.sound("select"),
    play: art.sound("whoosh"),
    ball: art.sound("pop"),
    hit: art.sound("coin"),
    win: art.sound("fanfare"),
    music: art.music(),
  },
};
