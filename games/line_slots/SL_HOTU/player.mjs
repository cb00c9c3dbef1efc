import { freeSpinsInPlay, lineSlotPlayer, pictureFeatures } from "../../../kit/line_slot/player.mjs";

// The answer to a gamble offer comes after the round has ended. Free spins are pictured in play, once a spin of the
// run has landed.
export default {
  ...lineSlotPlayer,
  restsFor: 0.2,
  assist: pictureFeatures({ "free spins": [freeSpinsInPlay(), 2.5] }),
};
