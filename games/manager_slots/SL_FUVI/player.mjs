import { slotManagerPlayer } from "../../../kit/slot_manager/player.mjs";

// Its rounds end on the reels with their wins marked; no celebration comes in between.
export default { ...slotManagerPlayer, quitWhenLost: "DisconnectPopup/Ok", pictureAtRest: true };
