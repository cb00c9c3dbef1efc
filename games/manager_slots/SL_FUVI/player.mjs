import { slotManagerPlayer } from "../../../kit/slot_manager/player.mjs";

export default { ...slotManagerPlayer, quitWhenLost: "DisconnectPopup/Ok" };
