import { pictureFreeGameWins, slotClientPlayer } from "../../../kit/slot_client/player.mjs";

export default {
  ...slotClientPlayer,
  prompts: ["SpinControls/Start", "TotalWinPopup/Take"],
  // Free spins are pictured at a win on their reels, with the count beside them, not at the total that ends them.
  assist: pictureFreeGameWins(
    async (game) => (await game.visible("FreeSpinCount")) && !(await game.visible("TotalWinPopup")),
  ),
};
