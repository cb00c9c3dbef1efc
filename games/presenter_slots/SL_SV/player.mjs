import { pictureFeatures, slotClientPlayer } from "../../../kit/slot_client/player.mjs";

/** A free spin's win on the darkened grid, before its popup counts it up from nothing. */
const freeSpinWin = async (game) =>
  (await game.visible("FreeSpinCounter")) &&
  (await game.visible("WinDarkenOverlay")) &&
  !(await game.visible("WinPopup/WinPanel")) &&
  !(await game.visible("Congratulations"));

export default {
  ...slotClientPlayer,
  prompts: ["FreeSpinsPopup/Card/Ok", "WinPopup/Skip"],
  // Free spins are pictured at a win on their reels, with the count on the logo, not under the popup that counts it.
  assist: pictureFeatures({ freeSpinWin: [freeSpinWin, 1.2] }),
};
