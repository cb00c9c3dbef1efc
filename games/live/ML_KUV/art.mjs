import * as art from "#art";
import { tableArt } from "../../../kit/andar_bahar/tableArt.mjs";

import { wash } from "../../../content/draw/scenery.mjs";

const { pen } = art;
const side = 1920;

/** One eye of a peacock's tail on its shaft, the shaft running down from it; about 90 wide and 130 tall at scale 1. */
const featherEye = (x, y, scale, turn) =>
  pen.place(
    { x, y, rotate: turn, scale },
    pen.path("M0 30V200", pen.stroke("#8fbf5a66", 4)),
    pen.path("M0-60Q52-50 46 10Q40 60 0 66Q-40 60-46 10Q-52-50 0-60Z", { fill: pen.fade("#7fbf3f", 0.5) }),
    pen.ellipse(0, 8, 32, 42, { fill: "#c89a2e" }),
    pen.ellipse(0, 12, 24, 30, { fill: "#1fa3b8" }),
    pen.ellipse(0, 16, 13, 17, { fill: "#10245e" }),
  );

/**
 * The palace's peacock court: walls painted in turquoise with the eyes of peacocks' tails in overlapping rows, a band
 * of gilt under the ceiling, a carved lattice along the wall's foot, and a floor of dark marble laid with gold stars.
 */
function peacockCourt({ main }, random) {
  const wall = pen.tone(main, 0.24);
  // The carved screen of the wall's foot: a lattice of diamonds, each with a pierced star.
  const lattice = (top, bottom) => [
    pen.rect(0, top, side, bottom - top, { fill: pen.linear([pen.tone(main, 0.3), pen.tone(main, 0.2)]) }),
    pen.path(
      art
        .times(
          33,
          (index) =>
            `M${index * 60 - 120} ${top}L${index * 60 - 120 + (bottom - top)} ${bottom}M${index * 60} ${top}L${index * 60 - (bottom - top)} ${bottom}`,
        )
        .join(""),
      pen.stroke(pen.fade("#f4efe6", 0.16), 4),
    ),
    pen.rect(0, top - 10, side, 14, { fill: pen.metal("#e9b949") }),
  ];
  return [
    wash(pen.linear([pen.tone(main, 0.12), wall, pen.tone(main, 0.18)])),
    // The eyes hang in rows that overlap like a tail's, each row a half step across from the one above.
    art.times(9, (row) =>
      art.times(14, (index) => featherEye(index * 150 + (row % 2) * 75 - 40, 230 + row * 130, 0.8, random(-6, 6))),
    ),
    wash(pen.linear([pen.fade(pen.tone(main, 0.1), 0.2), pen.fade(pen.tone(main, 0.1), 0.5)])),
    // The gilt band under the ceiling.
    pen.rect(0, 0, side, 180, { fill: pen.linear([pen.tone(main, 0.08), pen.tone(main, 0.16)]) }),
    pen.rect(0, 170, side, 18, { fill: pen.metal("#e9b949") }),
    art.times(32, (index) => pen.circle(index * 60 + 30, 130, 10, { fill: pen.fade("#e9b949", 0.7) })),
    lattice(1160, 1320),
    // The floor: marble squares, a star inlaid in each.
    pen.rect(0, 1330, side, side - 1330, {
      fill: pen.linear([pen.tone(main, 0.34), pen.tone(main, 0.18), pen.tone(main, 0.08)]),
    }),
    pen.rect(0, 1320, side, 20, { fill: pen.metal("#e9b949") }),
    art.times(4, (row) =>
      art.times(13, (index) => {
        const size = 150 + row * 40;
        const x = index * size + (row % 2) * (size / 2) - size / 2;
        const y = 1400 + row * (110 + row * 30);
        return pen.place(
          { x, y, scale: size / 260 },
          pen.polygon(pen.starPoints(8, 34, 14), { fill: pen.fade("#e9b949", 0.22) }),
        );
      }),
    ),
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
      "card/KD": [143, 201],
      "card/KH": [143, 201],
      "card/KS": [143, 201],
      "chip/casual/player/3": 58,
      "chip/casual/player/5": 58,
      "player-icon/1": 74,
      "player-icon/2": 74,
      "player-icon/3": 74,
      "player-icon/4": 74,
      "player-icon/5": 74,
      "player-icon/6": 74,
      "player-icon/7": 74,
      "small-card/QH": [48, 66],
      "small-card/QS": [48, 66],
    },
  },
  title: "Peacock Court",
  description: "Live Andar Bahar in a palace court: back a side, the first cards or the count, with the whole table.",
  category: "Live",
  type: "VIP",
  hero: "peacock",
  cast: ["elephant", "butterfly"],
  palette: { primary: "#0d7f86", secondary: "#1799b8", felt: "#0b6b58", tile: "#0c4a52" },
  tune: { key: "D", scale: "mixolydian", tempo: 92, timbre: "pluck", groove: "calm" },
  ...tableArt({
    backdrop: art.backdrop(peacockCourt, { dim: 0.15 }),
    levelEmblems: ["lotus", "parrot", "peacock", "crown"],
    avatars: ["elephant", "parrot", "monkey-face", "lion", "owl", "fox", "panda", "butterfly"],
    sleeve: "#123a6b",
  }),
};
