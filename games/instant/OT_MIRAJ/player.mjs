import { arcadePlayer } from "../../../kit/arcade/player.mjs";

export default {
  ...arcadePlayer,
  playRound: (game) => game.tap("BlueSide/Bet"),
  isAtRest: (game) => game.tappable("BlueSide/Bet"),
};
