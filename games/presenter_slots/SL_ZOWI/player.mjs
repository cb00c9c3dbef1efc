import { pictureReelStops, slotClientPlayer } from "../../../kit/slot_client/player.mjs";

/** Free spins on the reels, between the paws' sweep in and the total that ends them. */
const inFreeSpins = async (game) =>
  (await game.visible("FreeSpinsCounter")) &&
  !(await game.visible("CatTransitionBlackScreen")) &&
  !(await game.visible("Congratulations"));
const freeSpinsLanding = pictureReelStops(inFreeSpins);

/** A board that an init resumes runs beside the rounds, which rest all the while, until its win is taken. */
const boardIsUp = async (game) =>
  (await game.visible("BoardBonus")) || (await game.visible("HuntLoadingScreen")) || (await game.visible("BoardWin"));

export default {
  ...slotClientPlayer,
  /** A resumed board stands over the reels: it is played out before the spin. */
  async playRound(game) {
    const isClear = async () => {
      if (!(await boardIsUp(game))) return true;
      await game.assist();
      return false;
    };
    await game.until(isClear, { within: 120 });
    await game.tap("Spin");
  },
  prompts: ["FreeSpinsPopup/Card/Start", "Wheel/Card/Spin", "BoardWin/Take", "Congratulations/Card/Collect"],
  // The board is pictured as the marker waits for its last roll, and free spins as their reels land.
  async assist(game) {
    if (await game.tappable("BoardBonus/Table/Roll")) {
      await game.atHeight();
      await game.tap("BoardBonus/Table/Roll");
    } else await freeSpinsLanding(game);
  },
};
