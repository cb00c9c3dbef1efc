import { gamblingRound, lineSlotPlayer, picturePicks } from "../../../kit/line_slot/player.mjs";

// A player breaks the gems in order until the bonus ends.
const gems = Array.from({ length: 6 }, (_, index) => `GemBonus/BonusGame/Yard/Gem${index}`);

export default {
  ...lineSlotPlayer,
  // The controls come back while a win still counts up for half a second.
  restsFor: 0.5,
  assist: picturePicks(gems, "GemBonus/BonusGame/TotalWin", 0.5),
  // A gamble's outcome is played at the card table, and pictured as its cards show: the outcome's label reads "0" from
  // the opening of the table until it tells the win or the loss.
  playRound: gamblingRound({ tells: (text) => text.startsWith("YOU ") }),
};
