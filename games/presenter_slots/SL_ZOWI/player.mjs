import { slotClientPlayer } from "../../../kit/slot_client/player.mjs";

export default {
  ...slotClientPlayer,
  prompts: [
    "FreeSpinsPopup/Card/Start",
    "Congratulations/Card/Collect",
    "BoardBonus/Table/Roll",
    "Wheel/Card/Spin",
    "BoardWin/Take",
  ],
};
