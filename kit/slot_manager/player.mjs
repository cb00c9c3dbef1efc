// How a player plays any game on the slot-manager template, whose controls and panels are the slot client's.
import { slotClientPlayer } from "../slot_client/player.mjs";

export {
  openAutoPlay,
  pictureEach,
  pictureFeatures,
  pictureFreeGameWins,
  pictureReelStops,
  startAutoPlay,
} from "../slot_client/player.mjs";

export const slotManagerPlayer = { ...slotClientPlayer, balance: "Balance/Value" };

/**
 * How a player plays a game whose auto-spin button alone plays autoplay, an endless run until it is stopped: there is
 * no panel of rounds to choose from or to picture.
 */
export const endlessAutoSpinPlayer = (() => {
  const { autoplay, ...panels } = slotManagerPlayer.panels;
  const soak = { ...slotManagerPlayer.soak, startAutoPlay: (game) => game.tap("AutoSpin"), autoPlayRounds: undefined };
  return { ...slotManagerPlayer, panels, soak };
})();
