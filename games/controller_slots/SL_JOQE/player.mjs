import { controllerPlayer, pagedPaytable } from "../../../kit/slot_controller/player.mjs";

export default {
  ...controllerPlayer,
  decimals: 3,
  prompts: [],
  soak: { ...controllerPlayer.soak, startAutoPlay: (game) => game.tapThrough("Auto", "AutoSpinPopup/Preset0") },
  panels: {
    "auto spin": { open: "Auto", close: "AutoSpinPopup/Close" },
    settings: { open: "GamePanel/Settings", close: "SettingsPopup/Close" },
    paytable: pagedPaytable(3, (game) => game.tap("Paytable/Right")),
  },
};
