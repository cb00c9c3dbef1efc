import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures, wheelSounds } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

const ingot = art.svg(256, () => [
  pen.glow(128, 136, 124, "#ffb62e", 0.5),
  pen.group(
    { filter: pen.contour(4, "#4a2203") },
    pen.ellipse(128, 112, 104, 30, { fill: "#b8700c" }),
    pen.ellipse(128, 104, 54, 52, { fill: pen.radial(["#fffbd6", "#ffd23e", "#d98a0b"], { cx: 0.38, cy: 0.3 }) }),
    pen.path("M16 88Q128 176 240 88Q226 160 190 196Q128 220 66 196Q30 160 16 88Z", {
      fill: pen.linear(["#fff2a8", "#ffc72e", "#c9760a"]),
    }),
    pen.path("M52 138Q128 180 204 138", { ...pen.stroke("#fff8cf", 5), strokeLinecap: "round" }),
  ),
  pen.sparkle(190, 72, 24),
]);

const symbols = [
  ...["10", "J", "Q", "K", "A"].map((rank) => art.letter(rank)),
  ingot,
  art.symbol("folding-hand-fan", { plate: "medal", plateColor: "teal" }),
  art.symbol("teapot", { plate: "medal", plateColor: "blue" }),
  art.coin({ text: "8" }),
  art.symbol("scroll", { plate: "medal", plateColor: "purple" }),
  art.symbol("red-envelope", { plate: "burst", plateColor: "gold", ribbon: "JACKPOT" }),
  art.symbol("dragon-face", { plate: "tile", plateColor: "red", ribbon: "WILD", ribbonColor: "green" }),
  art.symbol("red-paper-lantern", { plate: "glow", plateColor: "orange", ribbon: "SCATTER", ribbonColor: "blue" }),
  art.symbol("moon-cake", { plate: "hexagon", plateColor: "green", ribbon: "BONUS", ribbonColor: "purple" }),
  art.symbol("firecracker", { plate: "burst", plateColor: "blue", ribbon: "FREE SPIN" }),
];

export default {
  title: "Jade Dynasty",
  description: "Twenty lines of festival fortune, with free spins, a bonus wheel and a red-envelope jackpot.",
  category: "Slot",
  hero: "red-envelope",
  cast: ["red-paper-lantern", "red-envelope"],
  palette: { primary: "#b3161b", secondary: "#f59e0b" },
  tune: { key: "D", scale: "pentatonic", tempo: 96, timbre: "pluck", groove: "calm" },
  pictures: {
    backdrop: art.backdrop("orient", { scenery: ["dragon"] }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop("orient", { bare: true }),
    title: art.title(),
    frame: reelFrame({ cell: [238, 226], style: "jewelled" }),
    "win-box": art.winBox(),
    symbol: symbols,
    lantern: art.emoji("red-paper-lantern"),
    tier: tierPictures(),
    wheel: art.wheel(8, { colors: ["#c81e1e", "#0f8a5f"], size: 820 }),
    pointer: art.pointer(),
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id < 5 ? "pulse" : id < 10 ? "swing" : "heartbeat", { frames: id < 10 ? 20 : 30 }),
    ),
  },
  sounds: { ...lineSlotSounds(), ...wheelSounds() },
};
