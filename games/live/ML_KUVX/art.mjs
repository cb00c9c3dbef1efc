import * as art from "#art";
import { tableArt } from "../../../kit/andar_bahar/tableArt.mjs";

import { bothSides, wash } from "../../../content/draw/scenery.mjs";

const { pen } = art;
const side = 1920;

// The bare backdrop's moon, over the middle of the top bar, between the player's ids and the bet limits, which stand
// where the moon would otherwise rise in a window narrower than 16:9.
export const bareMoon = { x: 960, y: 500, radius: 55 };
// The lamps that hang at the left edge of the view, and mirrored at its right.
const sideLamps = [
  { x: 90, y: 640, scale: 1 },
  { x: 250, y: 570, scale: 0.7 },
];

/** A pierced brass lamp on its chain, lit from inside; its body spans 108 at scale 1. */
const lamp = (x, y, scale) =>
  pen.place(
    { x, y, scale },
    pen.path("M0-900V-58", pen.stroke("#b98a3a", 3)),
    pen.glow(0, 0, 150, "#ffb347", 0.6),
    pen.path("M-22-58H22L30-40H-30Z", { fill: pen.metal("#e9b949") }),
    pen.path("M-54 0Q-54-40 0-42Q54-40 54 0Q54 34 0 44Q-54 34-54 0Z", {
      fill: pen.radial(["#fff1b8", "#f0a030", "#9a5a0e"], { cx: 0.5, cy: 0.45 }),
    }),
    [-30, -10, 10, 30].map((dx) => [-18, 2, 20].map((dy) => pen.circle(dx + (dy % 4), dy, 4, { fill: "#fff8d6" }))),
    pen.path("M-54 0H54", pen.stroke("#7a4a0c", 3)),
    pen.path("M-12 44H12L0 70Z", { fill: pen.metal("#e9b949") }),
  );

/**
 * The bazaar at twilight: a sky running from violet to rose, the flat roofs of the old market's houses dark against
 * it with their small windows lit, an arcade of cusped arches along the front, lit from within with rugs hung in them,
 * garlands of marigolds swung across the top, and pierced brass lamps hanging at both edges. Bare, for a window narrower
 * than 16:9, the lamps are left out and the moon rises over the top bar.
 */
function twilightBazaar({ main, second, accent, bare }, random) {
  const ink = pen.tone(main, 0.12);
  // A flat-roofed house of the old market, its parapet stepped and its small windows lit.
  const house = (x, width, top) => [
    pen.path(
      `M${x} ${side}V${top}h${width * 0.2}v-24h${width * 0.2}v24h${width * 0.2}v-24h${width * 0.2}v24h${width * 0.2}V${side}Z`,
      { fill: ink },
    ),
    art.times(Math.floor((1250 - top) / 110), (row) =>
      art.times(Math.max(1, Math.floor(width / 90)), (column) =>
        random(0, 1) < 0.55
          ? pen.rect(x + 30 + column * 90, top + 50 + row * 110, 26, 40, {
              rx: 13,
              fill: pen.fade(pen.tone(accent, 0.75), random(0.5, 0.9)),
            })
          : "",
      ),
    ),
  ];
  // The arcade along the front: a wall of cusped arches, each lit from within, a rug hanging in every other.
  const arcade = (top) => {
    const width = 240;
    const arch = (x) =>
      `M${x + 30} ${top + 360}V${top + 150}q0-30 20-40q0-40 40-56q30-30 30-30q0 0 30 30q40 16 40 56q20 10 20 40V${top + 360}Z`;
    return [
      pen.rect(0, top, side, side - top, { fill: pen.tone(main, 0.16) }),
      pen.rect(0, top, side, 18, { fill: pen.tone(accent, 0.45) }),
      art.times(9, (index) => {
        const x = index * width - 40;
        return [
          pen.path(arch(x), {
            fill: pen.linear([pen.tone(accent, 0.75), pen.tone(second, 0.45), pen.tone(main, 0.12)]),
          }),
          index % 2 &&
            pen.path(`M${x + 60} ${top + 170}h120v170l-20 14h-80l-20-14Z`, {
              fill: pen.linear([random.pick(["#b3263b", "#1f6f8b", "#7a1f8f"]), pen.tone(main, 0.2)]),
              stroke: "#f2c94c",
              strokeWidth: 4,
            }),
          pen.path(arch(x), pen.stroke(pen.tone(accent, 0.5), 6)),
        ];
      }),
    ];
  };
  const garland = (from, to, sag, y) =>
    art.times(34, (index) => {
      const t = index / 33;
      const x = from + (to - from) * t;
      return pen.circle(x, y + sag * 4 * t * (1 - t), 11, {
        fill: index % 3 ? "#ff9d1c" : "#ffd23e",
        stroke: "#b4560a",
        strokeWidth: 2,
      });
    });
  return [
    wash(
      pen.linear([
        [0, pen.tone(main, 0.1)],
        [0.3, pen.tone(main, 0.24)],
        [0.5, pen.mix(main, "#e0457b", 0.45)],
        [0.64, pen.mix(pen.tone(main, 0.5), "#ff7aa8", 0.5)],
      ]),
    ),
    art.times(70, () =>
      pen.circle(random(0, side), random(0, 900), random(1, 2.4), { fill: pen.fade("#fff", random(0.3, 0.8)) }),
    ),
    bare && [
      pen.glow(bareMoon.x, bareMoon.y, bareMoon.radius * 3, "#fff1c8", 0.4),
      pen.circle(bareMoon.x, bareMoon.y, bareMoon.radius, { fill: pen.linear(["#fff8e0", "#ffe1a0"]) }),
    ],
    [
      [-40, 240, 900],
      [200, 300, 1000],
      [500, 260, 860],
      [760, 400, 960],
      [1160, 260, 880],
      [1420, 300, 1000],
      [1720, 260, 920],
    ].map(([x, width, top]) => house(x, width, top)),
    arcade(1250),
    garland(-40, 700, 170, 430),
    garland(1220, 1960, 170, 430),
    !bare && bothSides(...sideLamps.map(({ x, y, scale }) => lamp(x, y, scale))),
  ];
}

export default {
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      bonus: 93,
      "card/10C": [143, 201],
      "card/10D": [143, 201],
      "card/10H": [143, 201],
      "card/10S": [143, 201],
      "card/2C": [143, 201],
      "card/2H": [143, 201],
      "card/2S": [143, 201],
      "card/3D": [143, 201],
      "card/3H": [143, 201],
      "card/3S": [143, 201],
      "card/4C": [143, 201],
      "card/4D": [143, 201],
      "card/4H": [143, 201],
      "card/5C": [143, 201],
      "card/5S": [143, 201],
      "card/6C": [143, 201],
      "card/6H": [143, 201],
      "card/6S": [143, 201],
      "card/7C": [143, 201],
      "card/7D": [143, 201],
      "card/8C": [143, 201],
      "card/8D": [143, 201],
      "card/8S": [143, 201],
      "card/9D": [143, 201],
      "card/9S": [143, 201],
      "card/AD": [143, 201],
      "card/AH": [143, 201],
      "card/AS": [143, 201],
      "card/JC": [143, 201],
      "card/JD": [143, 201],
      "card/JH": [143, 201],
      "card/QC": [143, 201],
      "card/QD": [143, 201],
      "card/QS": [143, 201],
      "chip/casual/player/3": 58,
      "chip/casual/player/5": 58,
      "player-icon/1": 74,
      "player-icon/2": 74,
      "player-icon/3": 74,
      "player-icon/4": 74,
      "player-icon/5": 74,
      "player-icon/6": 74,
      "player-icon/7": 74,
      "small-card/KC": [48, 66],
      "small-card/KH": [48, 66],
    },
  },
  title: "Twilight Bazaar",
  description: "Live Andar Bahar at the night market: fourteen bets, four tables and a bonus that doubles a win.",
  category: "Live",
  tag: "new",
  hero: "diya-lamp",
  cast: ["tiger-face", "fireworks"],
  palette: { primary: "#7a1f8f", secondary: "#d9620f", felt: "#4f1a6b", tile: "#6d2a66" },
  tune: { key: "E", scale: "arabic", tempo: 104, timbre: "flute", groove: "tribal" },
  ...tableArt({
    backdrop: art.backdrop(twilightBazaar, { dim: 0.1, onTile: true }),
    bareBackdrop: art.backdrop(twilightBazaar, { dim: 0.1, bare: true }),
    levelEmblems: ["diya-lamp", "long-drum", "tiger-face", "gem-stone"],
    avatars: ["tiger-face", "camel", "cat-face", "koala", "wolf", "frog", "unicorn", "bear"],
    sleeve: "#7c1230",
  }),
};
