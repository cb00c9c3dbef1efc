// Playing cards, drawn in a box of 200 by 280.
import { choose, times } from "../asset.mjs";
import * as pen from "./pen.mjs";
import { linear, path, place, rect, shade, stroke } from "./pen.mjs";
import { centred } from "./pictures.mjs";

const [red, black] = ["#d81f2a", "#1d2033"];
const stem = "M-3 14Q-4 40-18 50H18Q4 40 3 14Z";
const leaf = (x, y) => `M${x - 23} ${y}a23 23 0 1 1 46 0a23 23 0 1 1-46 0Z`;
const suits = {
  S: { ink: black, shapes: ["M0-50C14-26 46-12 46 12C46 36 14 42 0 18C-14 42-46 36-46 12C-46-12-14-26 0-50Z", stem] },
  H: { ink: red, shapes: ["M0 48C-14 24-48 6-48-20C-48-50-10-54 0-24C10-54 48-50 48-20C48 6 14 24 0 48Z"] },
  D: { ink: red, shapes: ["M0-50Q17-22 40 0Q17 22 0 50Q-17 22-40 0Q-17-22 0-50Z"] },
  C: { ink: black, shapes: [leaf(0, -26), leaf(-25, 10), leaf(25, 10), "M0-12L14 14H-14Z", stem] },
};
const ranks = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"];
const courts = { J: "prince-medium-light", Q: "princess-medium-light", K: "crown" };

function pip(letter, x, y, size) {
  const { ink, shapes } = choose(suits, letter, "suit");
  return place(
    {
      x,
      y,
      scale: size / 100,
      fill: linear([shade(ink, 0.08), ink], { gradientUnits: "userSpaceOnUse", y1: -50, y2: 30 }),
    },
    shapes.map((shape) => path(shape)),
  );
}

const stock = () => [
  rect(-97, -135, 194, 273, { rx: 16, fill: "#00000055" }),
  rect(-97, -138, 194, 273, { rx: 15, fill: linear(["#ffffff", "#eceef3"]), stroke: "#b9bdc9", strokeWidth: 1.5 }),
];

/** The mark of a suit: "S", "H", "D" or "C". */
export const suit = (letter, { size = 96 } = {}) => centred(size, 104, () => pip(letter, 0, 0, 100));

/** One face. Its large corner index stays readable in a fanned hand and on a small screen. */
export function card(rank, letter, { size = [180, 252] } = {}) {
  const { ink } = choose(suits, letter, "suit");
  const court = courts[rank];
  return centred(size, [200, 280], () => [
    stock(),
    pen.text(rank, rank === "10" ? -52 : -60, -98, 64, { fill: ink, width: 72 }),
    pip(letter, -60, -42, 42),
    court
      ? [
          rect(-30, -22, 114, 144, {
            rx: 12,
            ...stroke("#d9a93a", 3),
            fill: linear([pen.lighten(ink, 0.88), pen.lighten(ink, 0.62)]),
          }),
          pen.emoji(court, 27, 50, 100),
          pip(letter, 54, -92, 46),
        ]
      : pip(letter, rank === "A" ? 16 : 22, rank === "A" ? 48 : 56, rank === "A" ? 132 : 114),
  ]);
}

export function cardBack({ color = "primary", emblem, size = [180, 252] } = {}) {
  return centred(size, [200, 280], (theme) => {
    const base = pen.tone(theme.color(color), 0.32);
    const { trim } = theme.palette;
    const field = (style) => rect(-78, -119, 156, 235, { rx: 6, ...style });
    const lattice = times(24, (index) => `M${index * 20 - 360}-140l280 280M${index * 20 - 100}-140l-280 280`).join("");
    return [
      stock(),
      rect(-88, -129, 176, 255, { rx: 9, fill: linear([shade(base, 0.08), shade(base, -0.14)]) }),
      path(lattice, { ...stroke(pen.fade(trim, 0.28), 1.5), clipPath: pen.clip(field()) }),
      field(stroke(trim, 2.5)),
      pen.circle(0, 0, 52, { ...stroke(pen.metal(trim), 5), fill: shade(base, -0.16) }),
      pen.emoji(emblem ?? theme.hero ?? "fleur-de-lis", 0, 0, 68),
    ];
  });
}

/** All 52 faces, named by rank and suit ("AS", "10H", "QD"), and "back". */
export function deck({ size, back } = {}) {
  const faces = Object.keys(suits).flatMap((letter) =>
    ranks.map((rank) => [rank + letter, card(rank, letter, { size })]),
  );
  return { ...Object.fromEntries(faces), back: cardBack({ size, ...back }) };
}
