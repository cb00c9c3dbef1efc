// How a player plays any game on the slot-manager template, whose controls and panels are the slot client's.
import { slotClientPlayer } from "../slot_client/player.mjs";

export {
  openAutoPlay,
  pictureEach,
  pictureFeatures,
  pictureFreeGameWins,
  startAutoPlay,
} from "../slot_client/player.mjs";

export const slotManagerPlayer = { ...slotClientPlayer, balance: "Balance/Value" };
