import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;
const colors = ["orange", "silver", "blue"];

const symbols = [
  ...colors.map((color) => art.seven(color)),
  ...colors.map((color, index) => art.bar(3 - index, { color: color === "silver" ? "grey" : color })),
  art.seven("red", { plate: "burst", plateColor: "gold", ribbon: "WILD", ribbonColor: "purple" }),
];

/** Bulbs around the win table, every third one lit. */
function tableLights(phase) {
  const side = (count, at) => Array.from({ length: count }, (_, index) => at(index / count));
  const bulbs = [
    ...side(9, (t) => [18 + 400 * t, 18]),
    ...side(15, (t) => [418, 18 + 680 * t]),
    ...side(9, (t) => [418 - 400 * t, 698]),
    ...side(15, (t) => [18, 698 - 680 * t]),
  ];
  const bulb = ([x, y], index) =>
    index % 3 === phase
      ? [pen.glow(x, y, 18, "#ffd76a"), pen.circle(x, y, 8, { fill: "#fffbe6" })]
      : pen.circle(x, y, 6, { fill: "#b9772a" });
  return art.svg([436, 716], () => bulbs.map(bulb), { scale: 0.6 });
}

export default {
  title: "Midnight Boulevard",
  description: "Three reels of sevens and bars, nine lines of light, and wilds that multiply.",
  category: "Slot",
  hero: "cityscape-at-dusk",
  cast: ["cocktail-glass", "glowing-star"],
  palette: { primary: "#5b21b6", secondary: "#f03fb4" },
  tune: { key: "G", scale: "blues", tempo: 124, timbre: "organ", groove: "swing" },
  pictures: {
    backdrop: art.backdrop("city"),
    title: art.title({ stacked: true, rim: "pink" }),
    frame: reelFrame({ reels: 3, cell: [244, 236], style: "lights", fill: "#35206e" }),
    "win-box": art.winBox({ color: "pink" }),
    symbol: symbols,
    "table-lights": [0, 1, 2].map(tableLights),
    tier: tierPictures({ rim: "pink" }, ["jackpot"]),
  },
  sequences: {
    win: symbols.map((_, id) => art.sequence(`symbol/${id}`, id < 3 ? "heartbeat" : id < 6 ? "flip" : "shake")),
    "table-lights": art.flipbook(["table-lights/0", "table-lights/1", "table-lights/2"], { fps: 8 }),
  },
  sounds: lineSlotSounds(),
};
