import { arcadePlayer } from "../../../kit/arcade/player.mjs";

export default {
  ...arcadePlayer,
  playRound: (game) => game.tap("BlueSide/Bet"),
  isAtRest: (game) => game.tappable("BlueSide/Bet"),
  // The rays turn all through the spin; the round is pictured once the pointer has stopped and the win is counted.
  pictureAtRest: true,
};
