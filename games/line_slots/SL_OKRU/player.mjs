import { freeSpinsInPlay, fromButton, lineSlotPlayer, pictureFeatures } from "../../../kit/line_slot/player.mjs";

// Auto spin is the hold of SPIN alone; the free-spin award starts at its button or by itself. A run of free or orvel
// spins is pictured in play, once a spin of it has landed. The paytable and the settings have buttons of their own.
export default {
  ...lineSlotPlayer,
  prompts: [...lineSlotPlayer.prompts, "FreeSpinPopup/Card/Start"],
  soak: { ...lineSlotPlayer.soak, bet: ["BetPlus", "BetMinus"] },
  assist: pictureFeatures({ "free spins": [freeSpinsInPlay(), 2.5] }),
  panels: {
    paytable: fromButton("PaytableEntry_Button", "PaytablePopup"),
    settings: fromButton("Settings_Button", "SettingsPopup"),
  },
};
