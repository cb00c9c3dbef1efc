import { slotClientPlayer } from "../../../kit/slot_client/player.mjs";

// Each entry of the menu closes the menu behind it.
const fromMenu = (entry, close) => ({ open: ["SettingsOpen", `SettingsPanel/${entry}`], close });

export default {
  ...slotClientPlayer,
  prompts: ["Start", "Take"],
  panels: {
    ...slotClientPlayer.panels,
    sound: fromMenu("Sound", ["SoundPanel/Close"]),
    lobby: fromMenu("gameQuitButton", ["QuitPopup/No"]),
  },
};
