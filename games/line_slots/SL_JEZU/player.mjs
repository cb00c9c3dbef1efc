import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

// A player takes a gamble's win at once and lets the popups run out.
export default {
  ...lineSlotPlayer,
  prompts: [...lineSlotPlayer.prompts, "GamblePanel/Table/Take"],
  panels: {
    paytable: { open: ["Paytable"], close: ["PaytablePopup/Close"] },
    settings: { open: ["Settings"], close: ["SettingsClose"] },
  },
};
