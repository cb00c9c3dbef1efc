import { slotClientPlayer } from "../../../kit/slot_client/player.mjs";

export default {
  ...slotClientPlayer,
  prompts: ["FreeSpinStartPopup/Close", "FreeSpinEndPopup/Close"],
  panels: {
    ...slotClientPlayer.panels,
    async history(game, shot) {
      await game.tapThrough("SettingsOpen", "SettingsPanel/History");
      await game.untilTappable("HistoryPanel/BackToGame");
      await shot();
      await game.tap("HistoryPanel/BackToGame");
      await game.untilHidden("HistoryPanel");
    },
    buy: { open: "BuyOpen", close: "BuyCancel" },
  },
};
