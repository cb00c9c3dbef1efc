import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

/** A copper nugget, the scatter's shower. */
const nugget = art.svg(128, () => [
  pen.path("M24 70Q20 40 50 28Q80 14 104 40Q118 64 98 92Q70 112 42 100Q26 90 24 70Z", {
    fill: pen.radial(["#ffe2b0", "#e98b3a", "#7a3f1d"], { cx: 0.35, cy: 0.3 }),
    stroke: "#3a1c0c",
    strokeWidth: 5,
  }),
  pen.sparkle(88, 40, 14),
]);

/** The ore cart on its rails: the mine cart symbol. */
const cart = art.svg(256, () => [
  pen.glow(128, 140, 118, "#e98b3a", 0.4),
  pen.path("M40 84H216L196 180H60Z", {
    fill: pen.linear(["#a3623a", "#5b2f16"]),
    stroke: "#d9c2a0",
    strokeWidth: 6,
  }),
  [70, 110, 150, 190].map((x) => pen.circle(x, 74, 22, { fill: pen.radial(["#ffe07a", "#d99a1c", "#7a4a0c"]) })),
  pen.circle(86, 196, 22, { fill: "#2b2320", stroke: "#d9c2a0", strokeWidth: 5 }),
  pen.circle(170, 196, 22, { fill: "#2b2320", stroke: "#d9c2a0", strokeWidth: 5 }),
  pen.path("M20 222H236", { ...pen.stroke("#8a7a6a", 8), strokeLinecap: "round" }),
]);

const symbols = [
  art.symbol("pick", { plate: "shield", plateColor: "brown" }),
  art.symbol("diya-lamp", { plate: "shield", plateColor: "orange" }),
  art.symbol("coin", { plate: "medal", plateColor: "gold" }),
  cart,
  ...["10", "J", "Q", "K", "A"].map((rank, index) =>
    art.letter(rank, { color: ["#7fb3a0", "#e98b3a", "#c9a06a", "#d9682a", "#f3d3a8"][index] }),
  ),
  art.symbol("firecracker", { plate: "tile", plateColor: "red", ribbon: "WILD", ribbonColor: "brown" }),
  art.symbol("gem-stone", { plate: "glow", plateColor: "teal", ribbon: "SCATTER", ribbonColor: "orange" }),
];

export default {
  title: "Copperlode Canyon",
  description: "Twenty lines down the open pit at dusk, where scattered gems pay with the biggest win of all.",
  category: "Slot",
  hero: "pick",
  cast: ["gem-stone", "firecracker"],
  palette: { primary: "#8a3b12", secondary: "#c2561a", accent: "#f3b35a", trim: "#8a7a6a" },
  tune: { key: "G", scale: "blues", tempo: 104, timbre: "steel", groove: "swing" },
  pictures: {
    // The rock stands higher and smaller at the right, clear of the turbo and spin buttons; the pit grows no cactus.
    backdrop: art.backdrop("desert", { scenery: ["pick", "rock"], places: art.clearOfSlotButtons }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop("desert", { bare: true }),
    title: art.title(),
    frame: reelFrame({ cell: [244, 220], style: "wood" }),
    "win-box": art.winBox({ color: "#e98b3a" }),
    symbol: symbols,
    tier: tierPictures(),
    nugget,
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id < 4 ? "swing" : id < 9 ? "pulse" : "heartbeat", { frames: id < 9 ? 20 : 30 }),
    ),
  },
  sounds: { ...lineSlotSounds() },
};
