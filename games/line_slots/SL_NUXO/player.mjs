import { gamblingRound, lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

// A player cracks the coconuts in order until the bonus ends.
const coconuts = Array.from({ length: 8 }, (_, index) => `CoconutBonus/BonusGame/Yard/Coconut${index}/Pick`);

export default {
  ...lineSlotPlayer,
  prompts: [...lineSlotPlayer.prompts, ...coconuts],
  // A gamble's outcome is played at the card table, and pictured as its cards show.
  playRound: gamblingRound(),
};
