import { slotClientPlayer } from "../../../kit/slot_client/player.mjs";

// Each entry of the menu closes the menu behind it.
const fromMenu = (entry, close) => ({ open: ["SettingsOpen", `SettingsPanel/${entry}`], close });

export default {
  ...slotClientPlayer,
  prompts: ["Take"],
  panels: {
    ...slotClientPlayer.panels,
    sound: fromMenu("Sound", ["SoundPanel/Close"]),
    lobby: fromMenu("gameQuitButton", ["QuitPopup/No"]),
  },
  // The ultra slot is pictured as it waits for each Start, the last with its reels landed, not at the title that
  // brings it in nor at the reward that ends it.
  async assist(game) {
    if (!(await game.tappable("Start"))) return;
    await game.atHeight();
    await game.tap("Start");
  },
};
