import { fromButton, gamblingRound, lineSlotPlayer, picturePicks } from "../../../kit/line_slot/player.mjs";

// A player cracks the coconuts in order until the bonus ends.
const coconuts = Array.from({ length: 8 }, (_, index) => `CoconutBonus/BonusGame/Yard/Coconut${index}`);

export default {
  ...lineSlotPlayer,
  assist: picturePicks(coconuts, "CoconutBonus/BonusGame/TotalWin"),
  // A gamble's outcome is played at the card table, and pictured as its cards show.
  playRound: gamblingRound(),
  // No menu: a button of its own opens each.
  panels: {
    paytable: fromButton("Info_button", "PaytablePopup"),
    settings: fromButton("Setting_button", "SettingsPopup"),
  },
};
