import * as art from "#art";

const size = 384;
const wild = (multiplier) =>
  art.symbol("high-voltage", {
    size,
    plate: "burst",
    plateColor: "purple",
    ribbon: `${multiplier}X WILD`,
    ribbonColor: "gold",
  });

const symbols = [
  art.blank({ size }),
  art.seven("red", { size }),
  art.seven("purple", { size }),
  art.seven("blue", { size }),
  art.seven("silver", { size, plate: "tile", plateColor: "blue", ribbon: "BAR", ribbonColor: "blue" }),
  art.bar(3, { size }),
  art.bar(2, { size }),
  art.bar(1, { size }),
  wild(2),
  wild(3),
  wild(4),
  wild(5),
];

export default {
  title: "Voltage Sevens",
  description:
    "Three classic reels on one line, sevens and bars, and lightning wilds that multiply a win up to five times.",
  category: "Slot",
  type: "CLASSIC",
  hero: "high-voltage",
  cast: ["slot-machine", "star"],
  palette: { primary: "#5b21b6", secondary: "#1d4ed8" },
  tune: { key: "E", scale: "mixolydian", tempo: 124, timbre: "organ", groove: "swing" },
  pictures: {
    backdrop: art.backdrop("neon", { scenery: ["high-voltage", "star"] }),
    title: art.title(),
    frame: art.frame({ style: "lights", size: [1420, 1190] }),
    tease: art.winBox({ color: "cyan" }),
    "win-box": art.winBox({ color: "gold" }),
    symbol: symbols,
  },
  sounds: {
    ...art.sounds(..."click spin bet max-bet select whoosh open stop tension win".split(" ")),
    music: art.music(),
  },
};
