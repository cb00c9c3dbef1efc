import { pictureFreeGameWins, slotClientPlayer } from "../../../kit/slot_client/player.mjs";

export default {
  ...slotClientPlayer,
  prompts: ["UniversalWinPopup/Take", "WheelSpin", "Bag1"],
  // Free spins are pictured in play at their wins, their count above the reels, not at the popup that ends them.
  assist: pictureFreeGameWins(
    async (game) => (await game.visible("FreeSpinCount")) && !(await game.visible("UniversalWinPopup")),
  ),
};
