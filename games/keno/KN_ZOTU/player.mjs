import { playRound, takeWin } from "../../../kit/keno/player.mjs";

export default {
  balance: "Balance/Value",
  playRound,
  isAtRest: (game) => game.tappable("Random"),
  assist: takeWin,
  panels: { info: { open: "Info", close: "InfoScreen/Close" }, random: { open: "Random", close: "Count15" } },
};
