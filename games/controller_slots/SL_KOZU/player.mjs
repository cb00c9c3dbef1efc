import { controllerPlayer, pagedPaytable } from "../../../kit/slot_controller/player.mjs";

export default {
  ...controllerPlayer,
  decimals: 3,
  prompts: [],
  soak: { ...controllerPlayer.soak, startAutoPlay: (game) => game.tapThrough("Auto", "AutoSpinPopup/Preset15") },
  panels: {
    bets: { open: "Bet", close: "BetPopup/Close" },
    "auto spin": { open: "Auto", close: "AutoSpinPopup/Close" },
    settings: { open: "Settings", close: "SettingsPopup/Close" },
    paytable: pagedPaytable(2, (game) => game.tap("Paytable/Right")),
  },
};
