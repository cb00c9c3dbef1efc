import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

// Opening a panel closes the side menu.
const fromMenu = (item, popup) => ({ open: ["MenuOpen", `Menu/${item}`], close: [`${popup}/Close`] });

export default {
  ...lineSlotPlayer,
  panels: { paytable: fromMenu("Paytable", "PaytablePopup"), settings: fromMenu("Settings", "SettingsPopup") },
};
