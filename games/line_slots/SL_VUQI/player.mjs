import { freeSpinsInPlay, fromMenu, lineSlotPlayer, pictureFeatures } from "../../../kit/line_slot/player.mjs";

// Opening a panel closes the side menu.
const panel = (item, popup) => fromMenu(item, popup, { closesMenu: true });

export default {
  ...lineSlotPlayer,
  // The win and the balance count on for 0.8 s after the controls come back.
  restsFor: 0.8,
  panels: { paytable: panel("Paytable", "PaytablePopup"), settings: panel("Settings", "SettingsPopup") },
  // Free spins are pictured a few spins in, their count over the title, between the sequences that open and close them.
  assist: pictureFeatures({
    "free spins": [freeSpinsInPlay({ board: "BonusGame/FreeSpins", covers: ["BonusSequences"] }), 2.5],
  }),
};
