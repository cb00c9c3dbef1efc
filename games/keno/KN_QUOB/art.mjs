import * as art from "#art";

const { pen } = art;

const jelly = (color) =>
  art.svg([100, 78], () =>
    pen.withDefinitions(
      pen.rect(3, 7, 94, 69, { rx: 26, fill: pen.shade(color, -0.25) }),
      pen.rect(3, 2, 94, 68, { rx: 26, fill: pen.linear([pen.shade(color, 0.12), color]) }),
      pen.rect(16, 7, 68, 16, { rx: 8, fill: "#fff", opacity: 0.26 }),
    ),
  );

const marker = art.svg([104, 88], () =>
  pen.withDefinitions(
    pen.rect(6, 8, 88, 70, { rx: 27, ...pen.stroke("#fff3b0", 4) }),
    pen.sparkle(88, 15, 15),
    pen.sparkle(13, 72, 11),
  ),
);

/** The sweet shop: candy-striped paper on the wall, gumballs bouncing over it, a shelf and a chequered floor. */
function sweetShop({ main, second }, random) {
  const { circle, fade, glow, linear, rect, tone } = art.pen;
  const balls = ["#f43f5e", "#facc15", "#22d3ee", "#a3e635", "#f472b6", "#fb923c", "#fff"];
  const gumball = (x, y, radius) => [
    circle(x, y, radius, { fill: fade(tone(random.pick(balls), 0.7), 0.35) }),
    circle(x - radius * 0.35, y - radius * 0.35, radius * 0.25, { fill: fade("#fff", 0.3) }),
  ];
  return [
    art.times(24, (index) => rect(index * 80, 0, 80, 1340, { fill: index % 2 ? tone(main, 0.32) : tone(second, 0.4) })),
    rect(0, 1320, 1920, 36, { fill: tone(main, 0.18) }),
    art.times(40, () => gumball(random(0, 1920), random(0, 1300), random(14, 40))),
    art.times(12 * 4, (index) =>
      rect((index % 12) * 160 + (Math.floor(index / 12) % 2) * 80, 1356 + Math.floor(index / 12) * 140, 80, 140, {
        fill: fade("#ffffff", 0.08),
      }),
    ),
    rect(0, 1356, 1920, 564, { fill: linear([fade(tone(main, 0.1), 0.3), fade(tone(main, 0.04), 0.8)]) }),
    glow(960, 900, 900, tone(second, 0.6), 0.25),
  ];
}

export default {
  title: "Gumball Keno",
  description: "Pick two to ten numbers and watch twenty gumballs tumble down the chute.",
  category: "Keno",
  type: "Keno",
  hero: "lollipop",
  cast: ["candy", "cupcake"],
  palette: { primary: "#a21caf", secondary: "#ec4899" },
  tune: { key: "F", scale: "major", tempo: 124, timbre: "marimba", groove: "pop" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "ball/0": 63,
      "ball/1": 63,
      "ball/3": 63,
      "ball/4": 63,
      globe: 280,
      title: [608, 112],
    },
  },
  pictures: {
    backdrop: art.backdrop(sweetShop, { scenery: ["lollipop", "doughnut", "candy", "cupcake"] }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(sweetShop),
    title: art.title({ color: "pink", rim: "white" }),
    frame: art.frame({ style: "candy", size: [1140, 750] }),
    cell: { idle: jelly("#6d28d9"), picked: jelly("#f472b6"), drawn: jelly("#facc15"), hit: jelly("#e11d2e") },
    marker,
    ball: ["pink", "cyan", "yellow", "lime", "orange"].map((color) => art.ball(color, { text: "" })),
    globe: art.ball("pink", { text: "", size: 290 }),
    "you-win": art.title({ text: "SWEET WIN", stacked: true, color: "pink", rim: "white", size: [820, 410] }),
  },
  sequences: {
    "you-win": art.sequence("you-win", "jelly"),
    // A shine, which keeps the title inside the window's top edge.
    title: art.sequence("title", (t) => ({ flash: 0.4 * Math.sin(Math.PI * t) ** 2 }), { frames: 12 }),
  },
  sounds: {
    button: art.sound("click"),
    pick: art.sound("pop"),
    ball: art.sound("bounce"),
    draw: art.music({ bars: 4, lively: true, variation: 1 }),
    win: art.sound("big-win"),
    music: art.music(),
  },
};
