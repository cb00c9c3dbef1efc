import { arcadePlayer } from "../../../kit/arcade/player.mjs";

export default {
  ...arcadePlayer,
  playRound: (game) => game.tap("Bet"),
  isAtRest: (game) => game.tappable("Bet"),
  // In turbo Bet is back for the half second in which the last round still shows its win.
  restsFor: 0.6,
};
