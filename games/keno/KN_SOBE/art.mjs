import * as art from "#art";

const { pen } = art;

const rock = (color, ...extra) =>
  art.svg(154, () =>
    pen.withDefinitions(
      pen.rect(0, 8, 154, 146, { rx: 24, fill: pen.shade(color, -0.2) }),
      pen.rect(0, 0, 154, 142, { rx: 24, fill: pen.linear([pen.shade(color, 0.12), color]) }),
      pen.polygon(
        [
          [16, 24],
          [84, 10],
          [62, 58],
          [12, 84],
        ],
        { fill: "#fff", opacity: 0.12 },
      ),
      pen.polygon(
        [
          [142, 52],
          [140, 122],
          [70, 132],
          [98, 84],
        ],
        { fill: "#000", opacity: 0.14 },
      ),
      pen.path("M84 10 L62 58 L98 84 L70 132 M62 58 L12 84 M98 84 L142 52", {
        ...pen.stroke("#000", 2.5),
        opacity: 0.22,
      }),
      extra,
    ),
  );

const bomb = art.svg(256, () =>
  pen.withDefinitions(
    pen.glow(124, 136, 120, "#ff3b1d", 1),
    pen.path("M168 78 C186 44 200 66 212 42", pen.stroke("#e7c98a", 9)),
    pen.place({ x: 160, y: 90, rotate: 38 }, pen.rect(-22, -20, 44, 34, { rx: 6, fill: pen.metal("#94a3b8") })),
    pen.circle(116, 148, 76, { fill: pen.radial(["#5b6478", "#0b0d14"], { cx: 0.35, cy: 0.3, r: 0.7 }) }),
    pen.circle(116, 148, 76, pen.stroke("#ff8a5c", 5)),
    pen.glow(88, 114, 26, "#fff", 0.8),
    pen.glow(214, 40, 38, "#ffb020", 1),
    pen.sparkle(214, 40, 32, "#fff3b0"),
  ),
);

export default {
  title: "Glimmer Mine",
  description: "Crack open the rocks for diamonds, and cash out before you strike a mine.",
  category: "Keno",
  type: "Mines",
  hero: "rock",
  cast: ["bomb", "collision"],
  palette: { primary: "#0f766e", secondary: "#14b8a6" },
  tune: { key: "G", scale: "minor", tempo: 92, timbre: "bell", groove: "calm" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      bomb: 154,
      diamond: 154,
      title: [660, 122],
    },
  },
  pictures: {
    backdrop: art.backdrop("cave"),
    title: art.title(),
    frame: art.frame({ style: "wood", size: [910, 910] }),
    socket: art.svg(154, () =>
      pen.withDefinitions(pen.rect(2, 2, 150, 150, { rx: 24, fill: pen.radial(["#14464a", "#04161a"]) })),
    ),
    cover: rock("#5b7083", pen.sparkle(118, 32, 9, "#99f6e4"), pen.sparkle(38, 110, 6, "#99f6e4")),
    marked: rock("#d98a12", pen.emoji("pick", 77, 70, 84)),
    diamond: art.gem("cyan", { cut: "diamond" }),
    bomb,
  },
  sounds: {
    button: art.sound("click"),
    b2: art.sound("select"),
    diamond: art.sound("coin"),
    bomb: art.sound("explosion"),
    start: art.sound("bet"),
    music: art.music(),
  },
};
