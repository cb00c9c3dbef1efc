import { fromButton, lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

// No menu: the about button opens the paytable, and the settings have a button of their own.
export default {
  ...lineSlotPlayer,
  panels: {
    paytable: fromButton("About_Button", "PaytablePopup"),
    settings: fromButton("Settings_Button", "SettingsPopup"),
  },
};
