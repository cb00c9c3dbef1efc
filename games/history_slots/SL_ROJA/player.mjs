import { pagedRules, pictureFreeGameWins, slotClientPlayer } from "../../../kit/slot_client/player.mjs";

// The menu holds the sound toggles, and no sound panel and no guide.
const { sound, guide, ...panels } = slotClientPlayer.panels;

export default {
  ...slotClientPlayer,
  prompts: ["FreeSpinStartPopup/Close", "FreeSpinEndPopup/Close"],
  // Free spins are pictured in play at their wins, their count above the reels, not at the win that ends them.
  assist: pictureFreeGameWins(
    (game) => game.visible("FreeSpinCount"),
    "[PlayWinLinesSequentially] Starting win animation",
  ),
  /** The loading screen stands until the game is ready. */
  isAtRest: async (game) => !(await game.visible("LoadingScreen")) && (await slotClientPlayer.isAtRest(game)),
  panels: {
    ...panels,
    rules: pagedRules(6),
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
