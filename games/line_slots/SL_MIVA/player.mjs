import { freeSpinsInPlay, fromButton, lineSlotPlayer, pictureFeatures } from "../../../kit/line_slot/player.mjs";

// Free spins are pictured in play, once a spin of the run has landed. The paytable and the settings have buttons of
// their own.
export default {
  ...lineSlotPlayer,
  assist: pictureFeatures({ "free spins": [freeSpinsInPlay(), 2.5] }),
  panels: {
    // Each of its two pages, turned round back to the first before it closes.
    async paytable(game, shot) {
      await game.tap("Paytable_Button");
      for (const page of ["pays", "rules"]) {
        await shot(page);
        await game.tap("PaytablePopup/Next");
      }
      await game.step(0.5);
      await game.tap("PaytablePopup/Close");
    },
    settings: fromButton("Settings_Button", "SettingsPopup"),
  },
};
