import { gamblingRound, lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

// A player breaks the gems in order until the bonus ends.
const gems = Array.from({ length: 6 }, (_, index) => `GemBonus/BonusGame/Yard/Gem${index}/Pick`);

export default {
  ...lineSlotPlayer,
  prompts: [...lineSlotPlayer.prompts, ...gems],
  // A gamble's outcome is played at the card table, and pictured as its cards show: the outcome's label reads "0" from
  // the opening of the table until it tells the win or the loss.
  playRound: gamblingRound({ tells: (text) => text.startsWith("YOU ") }),
};
