import { pictureFreeGameWins, slotClientPlayer } from "../../../kit/slot_client/player.mjs";

export default {
  ...slotClientPlayer,
  prompts: ["FreeSpinsStart", "WinPopup/Take", "NudgeButtons/Nudge3Raise"],
  // Free spins are pictured in play at their wins, their banner over the reels, not at the total that ends them.
  assist: pictureFreeGameWins(
    async (game) => (await game.visible("FreeSpinBanner")) && !(await game.visible("WinPopup")),
  ),
};
