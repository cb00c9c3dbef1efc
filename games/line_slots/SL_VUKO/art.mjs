import * as art from "#art";
import { side, stars } from "../../../content/draw/scenery.mjs";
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

/**
 * The open pit at dusk, seen from its rim: benches of copper-red rock stepping down in rings to the pit floor, the haul
 * road's lamps along them, a dusk sky over the far rim, and a headframe with its wheel on the far rim at the left.
 * The bare form, for a window that would cut it, leaves the headframe out.
 */
function openPit({ main, second, accent, bare }, random) {
  const rim = 1000;
  const floor = { x: 960, y: 1700 };
  const benches = art.times(9, (index) => {
    const share = index / 8;
    // Seen from the rim, the far wall's benches stand as arcs one under the other, the outermost along the rim.
    const rx = 1600 - share * 1250;
    const ry = rx * 0.3;
    const y = 1460 + share * (floor.y - 1460);
    const rock = pen.mix(pen.tone(main, 0.34 - share * 0.2), second, 0.3 + (index % 2) * 0.15);
    // Each bench a wall of shadowed rock under a lit ledge.
    return [
      pen.ellipse(floor.x, y, rx, ry, { fill: pen.tone(rock, 0.5) }),
      pen.ellipse(floor.x, y + 26, rx * 0.96, ry * 0.94, { fill: rock }),
      pen.ellipse(floor.x, y - 2, rx, ry, { ...pen.stroke(pen.fade(accent, 0.45 - share * 0.3), 5) }),
      art.times(6, (lamp) => {
        const turn = (lamp / 6) * Math.PI + random(-0.2, 0.2);
        return pen.glow(floor.x + Math.cos(turn) * rx * 0.98, y + Math.sin(turn) * ry * 0.98, 26, accent, 0.7);
      }),
    ];
  });
  const headframe = pen.place(
    { x: 260, y: rim - 60, scale: 0.6 },
    pen.path(
      "M-90 0L-30 -330H30L90 0M-70 -100H70M-50 -200H50M-80 0L40 -330M80 0L-40 -330",
      pen.stroke(pen.tone(main, 0.06), 14),
    ),
    pen.circle(0, -350, 60, pen.stroke(pen.tone(main, 0.06), 12)),
    art.times(6, (spoke) => {
      const turn = (spoke / 6) * Math.PI;
      return pen.path(
        `M${Math.cos(turn) * -60} ${-350 - Math.sin(turn) * 60}L${Math.cos(turn) * 60} ${-350 + Math.sin(turn) * 60}`,
        pen.stroke(pen.tone(main, 0.06), 5),
      );
    }),
    pen.rect(-130, -10, 260, 90, { fill: pen.tone(main, 0.06) }),
    pen.rect(-100, 10, 40, 30, { fill: pen.fade(accent, 0.85) }),
    pen.rect(40, 10, 40, 30, { fill: pen.fade(accent, 0.6) }),
  );
  return [
    art.bandedWash(main, [
      [0, 0.05],
      [0.3, 0.15],
      [0.5, pen.mix(pen.tone(second, 0.45), accent, 0.5)],
      [0.52, pen.tone(main, 0.24)],
      [1, 0.06],
    ]),
    stars(random, 60, 700),
    pen.glow(960, rim, 1100, accent, 0.4, 160),
    // The far rim's ridge against the sky, then the pit inside the near ground.
    pen.path(
      `M0 ${rim}${art.times(25, (index) => `L${index * 80} ${rim - random(10, 50)}`).join("")}L${side} ${rim}V${side}H0Z`,
      {
        fill: pen.tone(main, 0.22),
      },
    ),
    benches,
    pen.ellipse(floor.x, floor.y + 20, 330, 100, { fill: pen.tone(main, 0.08) }),
    // Left of the line numbers of a wide window, above its pick, on a spoil heap.
    bare ? [] : [pen.ellipse(260, rim - 10, 200, 70, { fill: pen.tone(main, 0.2) }), headframe],
  ];
}

// The rock in the right-hand column between the menu button and the turbo button, whole, in every window from 16:9 to
// 20:9: the usual spot put it behind the turbo button in a 16:9 window and touching it in a wider one.
const rockClear = art.clearOfSlotButtons.map((place, index) =>
  index === 1 ? { ...place, spots: [{ x: 1835, y: 1012, size: 150 }, place.spots[1]] } : place,
);

export default {
  title: "Copperlode Canyon",
  description: "Twenty lines down the open pit at dusk, where scattered gems pay with the biggest win of all.",
  category: "Slot",
  hero: "pick",
  cast: ["wood", "mountain"],
  palette: { primary: "#8a3b12", secondary: "#c2561a", accent: "#f3b35a", trim: "#8a7a6a" },
  tune: { key: "G", scale: "blues", tempo: 104, timbre: "steel", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      frame: [1071, 607],
      nugget: 92,
      "symbol/0": 198,
      "symbol/1": 198,
      "symbol/10": 198,
      "symbol/2": 198,
      "symbol/3": 198,
      "symbol/4": 198,
      "symbol/5": 198,
      "symbol/6": 198,
      "symbol/7": 198,
      "symbol/8": 198,
      "symbol/9": 198,
      title: [560, 104],
    },
  },
  pictures: {
    backdrop: art.backdrop(openPit, { scenery: ["pick", "rock"], onTile: true, places: rockClear }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(openPit, { bare: true }),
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
