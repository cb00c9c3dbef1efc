import { freeSpinsInPlay, lineSlotPlayer, pictureFeatures } from "../../../kit/line_slot/player.mjs";

// Free spins are pictured in play, once a spin of the run has landed.
export default { ...lineSlotPlayer, assist: pictureFeatures({ "free spins": [freeSpinsInPlay(), 2.5] }) };
