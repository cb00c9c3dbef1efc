import { lineSlotPlayer, pictureFeatures } from "../../../kit/line_slot/player.mjs";

/** The storm deck in play, a few flips in, between the popups that start and end it. */
const stormDeck = pictureFeatures({
  run: [
    async (game) =>
      (await game.visible("MainFlip")) &&
      !(await game.visible("FSPanel")) &&
      !(await game.visible("ExtraFSPanel")) &&
      !(await game.visible("FSWinPopup")),
    2.5,
  ],
});

export default {
  ...lineSlotPlayer,
  /** The controls are on again as the last free spin ends, but reach the player only with the normal face's bar. */
  isAtRest: async (game) =>
    (await lineSlotPlayer.isAtRest(game)) &&
    !(await game.visible("FSWinPopup")) &&
    !(await game.visible("MainFlip")) &&
    (await game.visible("Balance/Value")),
  soak: { ...lineSlotPlayer.soak, bet: ["BetPlus", "BetMinus"] },
  panels: {
    paytable: { open: ["Info"], close: ["PaytablePopup/Close"] },
    settings: { open: ["Settings"], close: ["SettingsPopup/Close"] },
  },
  /** The big win as it counts, the award and the storm deck in play are each pictured as they show. */
  async assist(game) {
    for (const moment of ["BigWinPopup/Stars", "FSPanel", "ExtraFSPanel", "WildReel1"])
      if (await game.visible(moment)) return game.atHeight();
    await stormDeck(game);
  },
};
