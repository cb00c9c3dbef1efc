import { freeSpinsInPlay, lineSlotPlayer, pictureFeatures } from "../../../kit/line_slot/player.mjs";

// Free spins are pictured in play, once the first spins of the run have landed.
export default { ...lineSlotPlayer, assist: pictureFeatures({ "free spins": [freeSpinsInPlay(), 6] }) };
