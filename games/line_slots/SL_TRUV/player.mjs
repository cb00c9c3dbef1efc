import { freeSpinsInPlay, lineSlotPlayer, pictureFeatures } from "../../../kit/line_slot/player.mjs";

// Free spins are pictured a few spins in, with their board over the reels, not at the popup that starts them.
export default { ...lineSlotPlayer, assist: pictureFeatures({ "free spins": [freeSpinsInPlay(), 2.5] }) };
