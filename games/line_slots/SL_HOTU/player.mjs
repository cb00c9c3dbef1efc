import { freeSpinsInPlay, lineSlotPlayer } from "../../../kit/line_slot/player.mjs";
import { pictureFeatures } from "../../../kit/slot_client/player.mjs";

// The answer to a gamble offer comes after the round has ended. Free spins are pictured in play, once a spin of the
// run has landed.
export default {
  ...lineSlotPlayer,
  restsFor: 0.2,
  assist: pictureFeatures({ "free spins": [freeSpinsInPlay(), 2.5] }),
};
