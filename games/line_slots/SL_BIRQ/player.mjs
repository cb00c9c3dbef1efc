import { freeSpinsInPlay, gamblingRound, lineSlotPlayer, pictureFeatures } from "../../../kit/line_slot/player.mjs";

// A player opens the graves in order until the bonus ends.
const graves = Array.from({ length: 6 }, (_, index) => `GraveBonus/BonusGame/Yard/Grave${index}/Pick`);

export default {
  ...lineSlotPlayer,
  prompts: [...lineSlotPlayer.prompts, ...graves],
  // A gamble's outcome is played at the card table, and pictured as its cards show.
  playRound: gamblingRound(),
  // Free spins are pictured in play, once a spin of the run has landed.
  assist: pictureFeatures({ "free spins": [freeSpinsInPlay(), 2.5] }),
};
