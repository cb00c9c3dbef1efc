import { slotClientPlayer } from "../../../kit/slot_client/player.mjs";

export default {
  ...slotClientPlayer,
  prompts: ["FreeSpinsPopup/Card/Ok", "Congratulations/Card/Collect", "WinPopup/Skip"],
};
