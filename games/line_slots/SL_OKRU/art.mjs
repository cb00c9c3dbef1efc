import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

// Frames of each symbol's animation, as many as its speed, so that every one plays at 24 a second.
const frames = [18, 18, 19, 20, 10, 37, 26, 10, 10, 26, 28];

const letters = [
  ["K", "#93c5fd"],
  ["Q", "#fca5a5"],
  ["J", "#fde68a"],
];
const symbols = [
  art.symbol("sports-medal", { plate: "medal", plateColor: "gold" }),
  ...letters.map(([text, color]) => art.letter(text, { color })),
  art.symbol("person-in-suit-levitating", { plate: "shield", plateColor: "blue" }),
  art.symbol("triangular-flag", { plate: "tile", plateColor: "red" }),
  art.symbol("airplane", { plate: "tile", plateColor: "blue" }),
  art.symbol("newspaper", { plate: "tile", plateColor: "silver" }),
  art.symbol("joker", { plate: "burst", plateColor: "purple", ribbon: "FREE", ribbonColor: "gold" }),
  art.symbol("ballot-box-with-ballot", { plate: "hexagon", plateColor: "gold", ribbon: "WILD", ribbonColor: "red" }),
  art.symbol("megaphone", { plate: "glow", plateColor: "red", ribbon: "ORVEL", ribbonColor: "blue" }),
];
const motions = ["pulse", "pulse", "pulse", "pulse", "swing", "swing", "swing", "swing", "heartbeat", "heartbeat"];

/** Election night under the dome: its ribbed vault, a lit ring of windows, bunting on the gallery, and confetti. */
function rallyDome({ main, second, accent, trim }, random) {
  const { pen } = art;
  const { circle, fade, glow, linear, path, polygon, rect, stroke, tone } = pen;
  const [cx, cy, radius] = [960, 1160, 1020];
  const rib = (degrees) => {
    const [x, y] = pen.polar(radius, degrees);
    return path(`M${cx} ${cy}L${cx + x} ${cy + y}`, stroke(tone(main, 0.08), 22));
  };
  const swag = (x, width, colors) =>
    colors.map((color, band) => path(`M${x} 1120q${width / 2} ${150 - band * 40} ${width} 0`, stroke(color, 26)));
  return [
    rect(0, 0, 1920, 1920, { fill: linear([tone(main, 0.05), tone(main, 0.2)]) }),
    circle(cx, cy, radius, { fill: pen.radial([tone(main, 0.34), tone(main, 0.16)], { cy: 0.2 }) }),
    art.times(4, (ring) => circle(cx, cy, radius - 180 - ring * 170, stroke(fade(trim, 0.18), 10))),
    art.times(19, (index) => rib(-90 + index * 10)),
    art.times(16, (index) => {
      const [x, y] = pen.polar(radius - 90, -90 + 6 + index * 11.25);
      return rect(cx + x - 16, cy + y - 30, 32, 60, { rx: 16, fill: fade(accent, 0.55) });
    }),
    glow(cx, cy - radius + 120, 260, "#fff6d0", 0.5),
    rect(0, 1060, 1920, 60, { fill: tone(main, 0.1) }),
    rect(0, 1060, 1920, 10, { fill: fade(trim, 0.5) }),
    art.times(8, (index) => swag(index * 240, 240, [second, trim, tone(main, 0.7)])),
    rect(0, 1320, 1920, 600, { fill: linear([tone(main, 0.14), tone(main, 0.04)]) }),
    art.times(7, (index) => glow(140 + index * 273, 1330, 160, tone(accent, 0.8), 0.25, 40)),
    art.times(70, () =>
      pen.place(
        { x: random(0, 1920), y: random(420, 1500), rotate: random(0, 180) },
        rect(-6, -3, 12, 6, { fill: fade(random.pick([second, trim, accent, "#3b82f6"]), random(0.4, 0.8)) }),
      ),
    ),
  ];
}

export default {
  title: "Landslide Rally",
  description:
    "Election night under the dome: candidates, banners and the campaign plane on 25 lines, with jokers for free spins and ORVEL megaphones that restart the run.",
  category: "Slot",
  hero: "ballot-box-with-ballot",
  cast: ["megaphone", "sports-medal"],
  palette: { primary: "#1e3a8a", secondary: "#b91c1c", accent: "#facc15", trim: "#f8fafc" },
  tune: { key: "B", scale: "mixolydian", tempo: 118, timbre: "brass", groove: "pop" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      frame: [1144, 654],
      "symbol/0": 214,
      "symbol/1": 214,
      "symbol/10": 214,
      "symbol/2": 214,
      "symbol/3": 214,
      "symbol/4": 214,
      "symbol/5": 214,
      "symbol/6": 214,
      "symbol/7": 214,
      "symbol/8": 214,
      "symbol/9": 214,
      "tier/free-spins": [612, 306],
    },
  },
  pictures: {
    backdrop: art.backdrop(rallyDome, {
      scenery: ["studio-microphone", "ballot-box-with-ballot", "confetti-ball", "megaphone"],
      dim: 0.15,
    }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(rallyDome, { dim: 0.15 }),
    title: art.title({ rim: "red" }),
    frame: reelFrame({ cell: [244, 222], style: "lights" }),
    "win-box": art.winBox({ color: "gold" }),
    symbol: symbols,
    tier: tierPictures({ rim: "red" }),
  },
  sequences: {
    win: symbols.map((_, id) => art.sequence(`symbol/${id}`, motions[id] ?? "heartbeat", { frames: frames[id] })),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("lose", "stop", "big-win", "reveal"),
    "reel-roll": art.sound("roll", { duration: 1.4 }),
  },
};
