import {
  freeSpinsInPlay,
  gamblingRound,
  lineSlotPlayer,
  pictureFeatures,
  picturePicks,
} from "../../../kit/line_slot/player.mjs";

// A player opens the graves in order until the bonus ends; a prize rises and is gone within a second, so it is
// pictured as it rises.
const graves = Array.from({ length: 6 }, (_, index) => `GraveBonus/BonusGame/Yard/Grave${index}`);
const bonus = picturePicks(graves, "GraveBonus/BonusGame/TotalWin", 0.7);
const freeSpins = pictureFeatures({ "free spins": [freeSpinsInPlay(), 2.5] });

export default {
  ...lineSlotPlayer,
  // A gamble's outcome is played at the card table, and pictured as its cards show.
  playRound: gamblingRound(),
  /** The graves are pictured with their answers, free spins in play once a spin of the run has landed. */
  async assist(game) {
    await bonus(game);
    await freeSpins(game);
  },
};
