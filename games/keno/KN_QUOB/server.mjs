import { kenoGame } from "../../../server/rules/index.mjs";

export default kenoGame({
  bets: [0.5, 1, 2, 5, 10, 25],
  minimumPicks: 2,
  description:
    "Twenty of the eighty numbers are drawn in every game. Wins are your stake times the table's multiplier.",
  paytable: [
    [3.8],
    [1, 9.5],
    [0, 3, 38],
    [0, 2, 7, 75],
    [0, 1, 3, 16, 350],
    [0, 0, 3, 10, 70, 600],
    [0, 0, 2, 5, 25, 130, 1500],
    [0, 0, 1, 3, 14, 70, 400, 3000],
    [0, 0, 1, 2, 6, 30, 140, 1000, 5000],
    [0, 0, 0, 2, 6, 18, 80, 400, 2000, 10000],
  ],
});
