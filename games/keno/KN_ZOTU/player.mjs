import { playRound } from "../../../kit/keno/player.mjs";

export default {
  balance: "Balance/Value",
  playRound,
  isAtRest: (game) => game.tappable("Random"),
  prompts: ["WinPopup/Skip"],
  panels: { info: { open: "Info", close: "InfoScreen/Close" }, random: { open: "Random", close: "Count15" } },
};
