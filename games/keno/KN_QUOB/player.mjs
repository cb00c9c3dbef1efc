import { playRound, takeWin } from "../../../kit/keno/player.mjs";

export default {
  balance: "Balance/Value",
  playRound,
  isAtRest: (game) => game.tappable("Delete"),
  restsFor: 0.2,
  assist: takeWin,
  panels: { info: { open: "Info", close: "InfoScreen/Close" } },
};
