import { gamblingRound, lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

// A player opens the gifts in order until the bonus ends.
const gifts = Array.from({ length: 5 }, (_, index) => `GiftBonus/BonusGame/Hall/Gift${index}/Pick`);

export default {
  ...lineSlotPlayer,
  prompts: [...lineSlotPlayer.prompts, ...gifts],
  // A gamble's outcome is played at the card table, and pictured as its cards show.
  playRound: gamblingRound(),
};
