import { arcadePlayer } from "../../../kit/arcade/player.mjs";

export default {
  ...arcadePlayer,
  playRound: (game) => game.tap("Bet"),
  isAtRest: (game) => game.tappable("Bet"),
};
