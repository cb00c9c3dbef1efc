import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

/** A multiplier of the bonus reel: its figure in gold on a plate of its own colour. */
const multiplier = (text, plateColor) => art.letter(text, { color: "gold", plate: "burst", plateColor });

/** The faces by id: the blank, the sevens and bars of the three symbol reels, then the bonus reel's six. */
const symbols = [
  art.blank(),
  art.seven("red", { count: 3 }),
  art.seven("blue", { count: 2 }),
  art.seven("purple"),
  art.bar(2),
  art.bar(1),
  multiplier("10X", "red"),
  multiplier("5X", "purple"),
  multiplier("2X", "blue"),
  art.coin({ text: "$$" }),
  art.coin({ text: "$", color: "green" }),
  art.symbol("counterclockwise-arrows-button", {
    plate: "glow",
    plateColor: "cyan",
    ribbon: "RESPIN",
    ribbonColor: "blue",
  }),
];

/** The beam of the pay line while it pays. */
const winLine = art.svg([1024, 48], () => [
  pen.rect(0, 8, 1024, 32, {
    rx: 16,
    fill: pen.linear(["#ff3b4e00", "#ff3b4e", "#ffe98a", "#ff3b4e", "#ff3b4e00"], { x2: 1, y2: 0 }),
  }),
  pen.rect(0, 20, 1024, 8, { rx: 4, fill: "#fffbe6" }),
]);

/** The light that plays over a face of the bonus reel as it pays. */
const burst = art.svg(256, () => [
  pen.glow(128, 128, 128, "#ffd23f", 0.9),
  pen.rays(128, 128, 128, "#fff3b0", { count: 12, strength: 0.5 }),
]);

export default {
  title: "Lucky Neon 7s",
  description: "Three reels of sevens and bars and a bonus reel of multipliers, dollars and respins, all on one line.",
  category: "Slot",
  hero: "slot-machine",
  cast: ["money-bag", "heavy-dollar-sign"],
  palette: { primary: "#c0182c", secondary: "#ffd23f" },
  tune: { key: "A", scale: "blues", tempo: 118, timbre: "organ", groove: "swing" },
  pictures: {
    // The slot machine stands small at the left edge, clear of the reels; the paytable fills the right side.
    backdrop: art.backdrop("deco", {
      scenery: ["slot-machine"],
      places: [{ ...art.sceneryPlaces[0], size: 200, spots: [{ x: 120, y: 1170 }, art.sceneryPlaces[0].spots[1]] }],
    }),
    // For a window narrower than the backdrop, which would cut the slot machine at its edge.
    "bare-backdrop": art.backdrop("deco"),
    title: art.title(),
    frame: reelFrame({ reels: 4, cell: [236, 220], style: "jewelled" }),
    "win-box": art.winBox(),
    "win-line": winLine,
    burst,
    symbol: symbols,
    "any-seven": art.seven("gold"),
    "any-bar": art.bar(3),
    any: art.letter("ANY", { color: "gold" }),
    tier: tierPictures(),
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id === 0 ? "still" : id < 6 ? "pulse" : "heartbeat", { frames: 24 }),
    ),
  },
  sounds: { ...lineSlotSounds(), ...art.sounds("stop", "fanfare", "bonus") },
};
