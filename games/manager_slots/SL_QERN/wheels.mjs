// What the art and the stand-in's rules must agree on: the slices of both wheels, clockwise from the top.

const cash = (times, weight) => ({ type: "instant_win", times, weight });
const progressive = { type: "progressive", weight: 4 };
const fishing = { type: "fishing_bonus", weight: 8 };
const freeGames = { type: "free_games", weight: 14 };

export const prizeSlices = [progressive, cash(15, 12), fishing, cash(25, 8), freeGames, cash(60, 4)].concat([
  progressive,
  cash(20, 10),
  fishing,
  cash(40, 6),
  freeGames,
  cash(100, 2),
]);

export const tierSlices = "diamond silver gold silver silver gold silver gold silver silver gold silver".split(" ");
