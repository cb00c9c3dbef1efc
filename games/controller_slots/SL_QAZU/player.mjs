import { controllerPlayer } from "../../../kit/slot_controller/player.mjs";

export default {
  ...controllerPlayer,
  decimals: 3,
  prompts: [],
  soak: { ...controllerPlayer.soak, startAutoPlay: (game) => game.tap("Auto") },
  panels: {
    settings: { open: "Settings", close: "SettingsPopup/Close" },
    paytable: { open: "Info", close: "PaytablePopup/Close" },
  },
};
