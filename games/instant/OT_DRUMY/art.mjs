import * as art from "#art";

const { pen } = art;

/** Shaded from its middle, so that it looks right however it has rolled. */
const pearl = (color) =>
  art.svg(96, () => [
    pen.glow(48, 48, 48, color, 1),
    pen.circle(48, 48, 38, {
      fill: pen.radial(["#fff", pen.shade(color, 0.15), pen.shade(color, -0.15)], { cx: 0.42, cy: 0.38, r: 0.66 }),
    }),
  ]);

const peg = art.svg(64, () => [
  pen.glow(32, 32, 32, "#7de8ff", 0.7),
  pen.circle(32, 32, 16, { fill: pen.radial(["#fff", "#c9f3ff", "#5bb8e0"], { cx: 0.4, cy: 0.3, r: 0.8 }) }),
]);

/** The scallop that the pearls fall from. */
const shell = art.svg([200, 150], () =>
  pen.place(
    { x: 100, y: 122 },
    pen.rect(-34, -10, 68, 28, { rx: 12, fill: pen.lit("#f08aa0"), stroke: "#7a2547", strokeWidth: 3 }),
    [-54, 54, -36, 36, -18, 18, 0].map((rotate) =>
      pen.place(
        { rotate },
        pen.path("M0 6L-19-84a19 19 0 0 1 38 0z", {
          fill: pen.linear(["#ffe6ea", "#ff9db4", "#d9567f"]),
          stroke: "#7a2547",
          strokeWidth: 3,
          strokeLinejoin: "round",
        }),
      ),
    ),
  ),
);

export default {
  title: "PegDrop Reef",
  description: "Drop pearls through up to sixteen rows of pegs. The further out they land, the more they pay.",
  category: "Instant",
  type: "CASUAL",
  hero: "spiral-shell",
  cast: ["tropical-fish", "coral"],
  palette: { primary: "#0a5aa6", secondary: "#1fa8e0", dark: "#082448" },
  tune: { key: "F", scale: "pentatonic", tempo: 96, timbre: "steel", groove: "calm" },
  pictures: {
    backdrop: art.backdrop("sea", { dim: 0.35 }),
    title: art.title({ color: "#ff9db4" }),
    peg,
    shell,
    ball: { LOW: pearl("#ffc2dc"), MEDIUM: pearl("#ffc83d"), HIGH: pearl("#ff4d5e") },
  },
  sounds: {
    ...art.sounds("click", "error", "win"),
    start: art.sound("bet"),
    step: art.sound("tick"),
    dropdown: art.sound("select"),
    hover: art.sound("tick", { shift: 4, volume: 0.4 }),
    ball: art.sound("pop", { shift: 5 }),
    catch: art.sound("coin"),
    music: art.music(),
  },
};
