import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

export default {
  ...lineSlotPlayer,
  soak: { ...lineSlotPlayer.soak, bet: ["BetPlus", "BetMinus"] },
  panels: {
    paytable: { open: ["Info"], close: ["PaytablePopup/Close"] },
    settings: { open: ["Settings"], close: ["SettingsPopup/Close"] },
  },
  /** The big win as it counts, the award, the storm deck and its end are each pictured as they show. */
  async assist(game) {
    for (const moment of ["BigWinPopup/Stars", "FSPanel", "ExtraFSPanel", "FSWinPopup", "WildReel1"])
      if (await game.visible(moment)) return game.atHeight();
  },
};
