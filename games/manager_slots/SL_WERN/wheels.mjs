// What the art and the stand-in's rules must agree on: the slices of both wheels, clockwise from the pointer.

export const STAR = "STAR_ARROW_SLICE";

export const singleSlices = [10, 25, 15, 50, 20, STAR, 30, 15, 100, 20, 10, 40, 25, 75, STAR, 15, 60, 20, 200, 30];

export const doubleSlices = [
  100, 250, 150, 500, 200, 300, 150, 1000, 200, 400, 100, 250, 750, 150, 300, 200, 2000, 250, 400, 150,
];
