import * as art from "#art";
import { heading, keyed, rays } from "../../../kit/slot_controller/assets.mjs";

const { pen } = art;

const starSeven = art.svg(256, () =>
  pen.join(
    pen.emoji("glowing-star", 128, 124, 246),
    pen.lettering("7", 128, 142, 150, { color: "#e11d48", rim: "#ffffff" }),
  ),
);
const multiplier = (factor, plateColor) => art.letter(`x${factor}`, { color: "white", plate: "medal", plateColor });
const column = art.svg([70, 165], () =>
  pen.rect(0, 0, 70, 165, { fill: pen.linear(["#ffd21f00", "#ffd21f66", "#ffd21f00"]) }),
);
const faces = "tiger-face panda owl frog lion koala unicorn penguin monkey-face rabbit-face bear octopus".split(" ");

export default {
  title: "Star Seven Showdown",
  description: "One classic line, a multiplier reel that goes up to ten, and a tournament every few minutes.",
  category: "Slot",
  type: "SPECIAL",
  hero: "glowing-star",
  cast: ["trophy", "bullseye"],
  palette: { primary: "#0b5c8f", secondary: "#06b6d4" },
  tune: { key: "F", scale: "major", tempo: 124, timbre: "chip", groove: "dance" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "avatar/0": 84,
      "avatar/10": 84,
      "avatar/5": 84,
      "avatar/6": 84,
      coin: 104,
      "symbol/1": 236,
      "symbol/10": 190,
      "symbol/11": 190,
      "symbol/2": 236,
      "symbol/3": 236,
      "symbol/4": 236,
      "symbol/5": 236,
      "symbol/6": 236,
      "symbol/7": 236,
      "symbol/8": 190,
      "symbol/9": 190,
      title: [695, 128],
      trophy: 72,
    },
  },
  pictures: {
    backdrop: art.backdrop("stage"),
    title: art.title(),
    frame: art.frame({ style: "lights", size: [936, 740], fill: null }),
    "multiplier-frame": art.frame({ style: "lights", size: [300, 520], fill: null }),
    symbol: [
      art.blank(),
      art.bar(1),
      art.bar(2),
      art.bar(3),
      art.symbol("bell"),
      art.seven("blue"),
      art.seven("red"),
      starSeven,
      multiplier(1, "teal"),
      multiplier(2, "blue"),
      multiplier(5, "purple"),
      multiplier(10, "red"),
    ],
    column,
    coin: art.coin({ size: 128 }),
    trophy: art.emoji("trophy", { size: 96 }),
    avatar: faces.map((face, index) => art.avatar(face, { size: 96, color: ["teal", "purple", "orange"][index % 3] })),
    "big-win": heading("BIG WIN"),
  },
  sequences: {
    rays,
    column: art.sequence("column", (t) => ({
      scale: 0.85 + 0.15 * Math.sin(2 * Math.PI * t),
      flash: Math.sin(Math.PI * t),
    })),
    "coin-flip": art.sequence("coin", "flip", { frames: 14 }),
  },
  sounds: keyed({
    uibutton: "click",
    betminus: "deselect",
    betplus: "bet",
    reelspin: "spin-loop",
    reelstop: "stop",
    redwin: "coins",
    yellowwin: "fanfare",
  }),
};
