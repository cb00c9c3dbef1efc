import { arcadePlayer } from "../../../kit/arcade/player.mjs";

const WHITE = "#ffffffff";
const multiplierColor = async (game) => (await game.node("Multiplier")).color;

export default {
  ...arcadePlayer,
  playRound: (game) => game.tap("Bet"),
  isAtRest: (game) => game.tappable("Bet"),
  // The count stops in the colour of the outcome; a moment later the car drives off and the count starts again.
  async assist(game) {
    if ((await multiplierColor(game)) === WHITE) return;
    await game.step(0.5);
    await game.atHeight();
    await game.until(async () => (await multiplierColor(game)) === WHITE);
  },
};
