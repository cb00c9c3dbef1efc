import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

const gold = ["#fff3c4", "#f2c14e", "#a8741c"];
const lapis = ["#5aa0ff", "#1f4fa3", "#0b1f57"];

/** The ankh, in beaten gold on a lapis cartouche. */
const ankh = art.svg(256, () => [
  pen.glow(128, 130, 120, "#f2c14e", 0.45),
  pen.path("M72 30H184Q226 30 226 72V196Q226 236 184 236H72Q30 236 30 196V72Q30 30 72 30Z", {
    fill: pen.linear(lapis),
    stroke: "#f2c14e",
    strokeWidth: 8,
  }),
  pen.group(
    { filter: pen.contour(4, "#4a2a06") },
    pen.ellipse(128, 82, 30, 40, { fill: "none", stroke: pen.linear(gold), strokeWidth: 20 }),
    pen.path("M66 128H190V150H66Z", { fill: pen.linear(gold) }),
    pen.path("M116 118H140V214H116Z", { fill: pen.linear(gold) }),
  ),
  pen.sparkle(186, 60, 18),
]);

/** The barque itself, sailing under the sun disc: the jackpot. */
const barque = art.svg(256, () => [
  pen.glow(128, 120, 126, "#ffcf5a", 0.75),
  pen.circle(128, 92, 58, { fill: pen.radial(["#fffbe0", "#ffc83a", "#e0791a"], { cx: 0.4, cy: 0.35 }) }),
  pen.path("M20 150Q128 214 236 150L214 186Q128 226 42 186Z", {
    fill: pen.linear(gold),
    stroke: "#5a3208",
    strokeWidth: 5,
  }),
  pen.path("M40 130Q30 150 44 160M216 130Q226 150 212 160", { ...pen.stroke("#f2c14e", 8), strokeLinecap: "round" }),
  pen.path("M44 206H212L198 238H58Z", { fill: pen.linear(["#b3161b", "#5c0a0c"]), stroke: "#f2c14e", strokeWidth: 4 }),
  pen.text("JACKPOT", 128, 230, 26, { fill: "#fff3c4" }),
]);

const symbols = [
  ...["A", "K", "J", "Q", "10"].map((rank, index) =>
    art.letter(rank, { color: ["#f2c14e", "#5ec8e5", "#e86a4a", "#7bd389", "#c59bff"][index] }),
  ),
  art.symbol("candle", { plate: "shield", plateColor: "bronze" }),
  art.symbol("ring", { plate: "shield", plateColor: "teal" }),
  art.symbol("eye", { plate: "medal", plateColor: "blue" }),
  ankh,
  art.symbol("lotus", { plate: "medal", plateColor: "pink" }),
  art.symbol("sun", { plate: "tile", plateColor: "gold", ribbon: "WILD", ribbonColor: "blue" }),
  art.symbol("scroll", { plate: "glow", plateColor: "teal", ribbon: "SCATTER", ribbonColor: "purple" }),
  barque,
  art.symbol("sparkles", { plate: "burst", plateColor: "blue", ribbon: "FREE SPINS", ribbonColor: "gold" }),
];

/** A bronze bowl on three legs; its flame is apart, lit while lines pay. */
const brazier = art.svg(256, () => [
  pen.path("M40 96H216Q206 160 128 170Q50 160 40 96Z", {
    fill: pen.linear(["#e8b25a", "#8a5a1c", "#4a2a06"]),
    stroke: "#fff0b8",
    strokeWidth: 5,
  }),
  pen.path("M80 166L56 246M176 166L200 246M128 172V246", { ...pen.stroke("#a8741c", 10), strokeLinecap: "round" }),
  pen.ellipse(128, 98, 88, 14, { fill: "#2a1604" }),
]);

export default {
  title: "Lotus Sunbarque",
  description:
    "Twenty lines along the river of dusk: the sun's barque strikes a jackpot, scrolls pay scattered and sparks light free spins.",
  category: "Slot",
  hero: "lotus",
  cast: ["sun", "eye"],
  palette: { primary: "#1f4fa3", secondary: "#2aa7a0", accent: "#f2c14e", trim: "#c9973a" },
  tune: { key: "D", scale: "arabic", tempo: 92, timbre: "flute", groove: "calm" },
  pictures: {
    backdrop: art.backdrop("pyramids", { scenery: ["lotus", "camel", "sun"] }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop("pyramids", { bare: true }),
    title: art.title(),
    frame: reelFrame({ cell: [236, 214], style: "jewelled" }),
    "win-box": art.winBox({ color: "#f2c14e" }),
    symbol: symbols,
    tier: tierPictures(),
    brazier,
    flame: art.emoji("fire", { size: 96 }),
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id < 5 ? "pulse" : id < 10 ? "swing" : "heartbeat", { frames: id < 10 ? 20 : 30 }),
    ),
  },
  sounds: { ...lineSlotSounds() },
};
