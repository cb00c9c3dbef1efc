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

export default {
  title: "Gumball Keno",
  description: "Pick two to ten numbers and watch twenty gumballs tumble down the chute.",
  category: "Keno",
  type: "Keno",
  hero: "lollipop",
  cast: ["candy", "cupcake"],
  palette: { primary: "#a21caf", secondary: "#ec4899" },
  tune: { key: "F", scale: "major", tempo: 124, timbre: "marimba", groove: "pop" },
  pictures: {
    backdrop: art.backdrop("rays", { scenery: ["lollipop", "doughnut", "candy", "cupcake"] }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop("rays"),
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
