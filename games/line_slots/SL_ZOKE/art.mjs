import * as art from "#art";
import { side, stars } from "../../../content/draw/scenery.mjs";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

/** The golden buffalo of the free spins, on a sun disc with its ribbon. */
const goldBuffalo = art.svg(256, () => [
  pen.glow(128, 128, 126, "#ffd24a", 0.9),
  pen.rays(128, 128, 120, "#ffe9a8", { strength: 0.5, count: 16 }),
  pen.circle(128, 120, 92, { fill: pen.radial(["#fff4c2", "#ffb347", "#9a4a14"]), stroke: "#fff0c2", strokeWidth: 6 }),
  pen.emoji("bison", 128, 116, 140),
  pen.path("M24 196H232L218 236H38Z", { fill: pen.linear(["#e0601a", "#5a1c06"]), stroke: "#ffe3a8", strokeWidth: 4 }),
  pen.text("FREE SPINS", 128, 226, 26, { fill: "#fff0c2" }),
]);

/** The herd that thunders over the screen before free spins. */
const herd = art.svg([1920, 700], () => [
  pen.rect(0, 0, 1920, 700, { fill: pen.linear(["#e0601a00", "#c2641acc", "#7a2a0aee", "#c2641acc", "#e0601a00"]) }),
  ...[140, 460, 780, 1100, 1420, 1740].map((x, index) =>
    pen.emoji("bison", x, 380 + (index % 2) * 80, 300 + (index % 3) * 40, { flip: true }),
  ),
]);

const creature = (emoji, plateColor) => art.symbol(emoji, { plate: "medal", plateColor });

const symbols = [
  ...["A", "K", "Q", "J", "10", "9"].map((rank, index) =>
    art.letter(rank, { color: ["#ffd24a", "#ff8a3c", "#ff5a6a", "#2fc8c0", "#8cd85a", "#c9a0ff"][index] }),
  ),
  creature("leopard", "orange"),
  creature("eagle", "teal"),
  creature("bear", "brown"),
  creature("wolf", "blue"),
  art.symbol("bison", { plate: "burst", plateColor: "orange" }),
  art.symbol("sunrise-over-mountains", { plate: "shield", plateColor: "teal", ribbon: "WILD", ribbonColor: "#2fc8c0" }),
  goldBuffalo,
];

// The large creatures win with frames of their own; the ranks pulse.
const motions = { 6: "swing", 7: "float", 8: "heartbeat", 9: "shake", 10: "bounce", 11: "pulse", 12: "heartbeat" };

/**
 * The red canyon at sunrise, seen from its floor: banded sandstone walls rise on both sides towards a stone arch far
 * up the canyon, a turquoise river winds down between them out of the sunrise, and a haze of dust hangs over the
 * floor where the herd has run. The walls and the river run past every edge.
 */
function redCanyon({ main, second, accent, trim }, random) {
  const horizon = 1100;
  const strata = (mirror, inner, top) => {
    const x = (value) => (mirror ? side - value : value);
    return art.times(9, (band) => {
      const y1 = top + band * 110;
      const y2 = y1 + 110;
      const lean = (y) => inner - 160 + ((y - top) / (side - top)) * 260 + random(-20, 20);
      const rock = pen.mix(pen.tone(main, 0.22 + (band % 3) * 0.06), second, 0.15 + (band % 2) * 0.15);
      // Each band's face breaks off unevenly, lit along its edge towards the canyon's middle.
      const edge = art.times(5, (step) => {
        const y = y1 + (step / 4) * (y2 - y1);
        return [x(lean(y) + random(-30, 30)), y];
      });
      return pen.polygon([[x(-20), y1], ...edge, [x(-20), y2]], {
        fill: pen.across(
          mirror
            ? [pen.mix(rock, accent, 0.25), pen.tone(rock, 0.6)]
            : [pen.tone(rock, 0.6), pen.mix(rock, accent, 0.25)],
        ),
      });
    });
  };
  const river = pen.path(
    `M930 ${horizon}C900 1250 1060 1320 980 1460S820 1700 900 ${side}H1180C1060 1700 1180 1560 1130 1440S980 1240 990 ${horizon}Z`,
    { fill: pen.linear([pen.mix(trim, accent, 0.4), pen.tone(trim, 0.35)]) },
  );
  return [
    art.bandedWash(main, [
      [0, 0.1],
      [0.3, pen.mix(pen.tone(second, 0.4), main, 0.5)],
      [0.56, pen.mix(accent, second, 0.45)],
      [0.58, pen.tone(main, 0.3)],
      [1, 0.14],
    ]),
    stars(random, 40, 500),
    pen.glow(960, horizon, 520, accent, 0.8, 200),
    pen.circle(960, horizon - 20, 90, { fill: pen.fade("#fff6dc", 0.9) }),
    // The arch far up the canyon, against the sunrise.
    pen.path(
      `M760 ${horizon}V${horizon - 180}Q960 ${horizon - 420} 1160 ${horizon - 180}V${horizon}H1110V${horizon - 170}Q960 ${horizon - 340} 810 ${horizon - 170}V${horizon}Z`,
      {
        fill: pen.tone(main, 0.28),
      },
    ),
    pen.rect(0, horizon, side, side - horizon, { fill: pen.linear([pen.tone(main, 0.32), pen.tone(main, 0.14)]) }),
    river,
    pen.path(
      art.times(12, (index) => `M${940 + random(-40, 80)} ${horizon + 60 + index * 70}q30 -8 60 0`).join(""),
      pen.stroke(pen.fade("#ffffff", 0.4), 4),
    ),
    strata(false, 720, 300),
    strata(true, 720, 360),
    art.times(16, () =>
      pen.glow(random(200, 1720), random(1250, 1600), random(140, 260), accent, random(0.08, 0.16), random(40, 80)),
    ),
  ];
}

// The horse stands a little higher and smaller in landscape than the usual first piece, so that its legs stay above the
// bar of a wide window.
const herdPlaces = art.sceneryPlaces.map((place, index) =>
  index === 0 ? { ...place, spots: [{ x: 180, y: 1090, size: 250 }, place.spots[1]] } : place,
);

export default {
  title: "Canyon Stampede",
  description:
    "Six reels of ways across the red canyon: pumas, eagles, bears and wolves stand tall, the canyon multiplies wins in free spins, and golden buffalo set the herd running.",
  category: "Slot",
  hero: "horse",
  cast: ["bison", "sunrise-over-mountains"],
  palette: { primary: "#9a4a14", secondary: "#e0601a", accent: "#ffe3a8", trim: "#2fc8c0" },
  tune: { key: "E", scale: "dorian", tempo: 112, timbre: "steel", groove: "tribal" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      frame: [1252, 668],
      "symbol/0": 175,
      "symbol/1": 165,
      "symbol/10": 206,
      "symbol/11": 216,
      "symbol/2": 165,
      "symbol/3": 175,
      "symbol/4": 175,
      "symbol/5": 175,
      "symbol/6": 165,
      "symbol/7": 165,
      "symbol/8": 182,
      "symbol/9": 165,
      title: [522, 96],
    },
  },
  pictures: {
    backdrop: art.backdrop(redCanyon, {
      scenery: ["horse", "bison", "eagle"],
      places: herdPlaces,
      dim: 0.35,
      onTile: true,
    }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(redCanyon, { bare: true, dim: 0.35 }),
    title: art.title(),
    frame: reelFrame({ rows: 4, reels: 6, cell: [242, 185], style: "wood" }),
    "win-box": art.winBox({ color: "#ffb347" }),
    symbol: symbols,
    herd,
    tier: tierPictures(),
  },
  sequences: {
    win: symbols.map((_, id) => art.sequence(`symbol/${id}`, motions[id] ?? "pulse", { frames: id >= 6 ? 20 : 16 })),
    "coin-flip": art.sequence("fx/coin", "flip", { frames: 12 }),
    herd: art.sequence("herd", "shake", { frames: 12 }),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("big-win", "fanfare", "roll", "pop", "whoosh", "bounce", "tension", "jump"),
  },
};
