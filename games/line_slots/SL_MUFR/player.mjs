import { fromButton, gamblingRound, lineSlotPlayer, picturePicks } from "../../../kit/line_slot/player.mjs";

// A player digs the graves in order until the bonus ends, and sets a count before auto spin.
const graves = Array.from({ length: 6 }, (_, index) => `GraveBonus/BonusGame/Yard/Grave${index}`);

export default {
  ...lineSlotPlayer,
  assist: picturePicks(graves, "GraveBonus/BonusGame/TotalWin"),
  // A gamble's outcome is played at the card table, and pictured as its cards show.
  playRound: gamblingRound(),
  soak: {
    ...lineSlotPlayer.soak,
    startAutoPlay: async (game) => {
      await game.tap("AutoCount/Plus");
      await game.tap("AutoSpin");
    },
    bet: [...lineSlotPlayer.soak.bet, "BetOne", "AutoCount/Plus", "AutoCount/Minus"],
  },
  // No menu: a button of its own opens each.
  panels: {
    paytable: fromButton("Info_Button", "PaytablePopup"),
    settings: fromButton("SoundButton", "SettingsPopup"),
  },
};
