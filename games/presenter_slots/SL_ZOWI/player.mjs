import { pictureReelStops, slotClientPlayer } from "../../../kit/slot_client/player.mjs";

/** Free spins on the reels, between the paws' sweep in and the total that ends them. */
const inFreeSpins = async (game) =>
  (await game.visible("FreeSpinsCounter")) &&
  !(await game.visible("CatTransitionBlackScreen")) &&
  !(await game.visible("Congratulations"));
const freeSpinsLanding = pictureReelStops(inFreeSpins);

export default {
  ...slotClientPlayer,
  prompts: ["FreeSpinsPopup/Card/Start", "Wheel/Card/Spin", "BoardWin/Take", "Congratulations/Card/Collect"],
  // The board is pictured as the marker waits for its last roll, and free spins as their reels land.
  async assist(game) {
    if (await game.tappable("BoardBonus/Table/Roll")) {
      await game.atHeight();
      await game.tap("BoardBonus/Table/Roll");
    } else await freeSpinsLanding(game);
  },
};
