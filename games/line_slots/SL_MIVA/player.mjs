import { freeSpinsInPlay, fromButton, lineSlotPlayer, pictureFeatures } from "../../../kit/line_slot/player.mjs";

// Free spins are pictured in play, once a spin of the run has landed. The paytable and the settings have buttons of
// their own.
export default {
  ...lineSlotPlayer,
  assist: pictureFeatures({ "free spins": [freeSpinsInPlay(), 2.5] }),
  panels: {
    paytable: fromButton("Paytable_Button", "PaytablePopup"),
    settings: fromButton("Settings_Button", "SettingsPopup"),
  },
};
