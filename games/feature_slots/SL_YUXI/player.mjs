import { slotClientPlayer } from "../../../kit/slot_client/player.mjs";

export default {
  ...slotClientPlayer,
  prompts: [
    "FreeGamesStart/Start",
    "FreeGamesEnd/Collect",
    "Features/PressPlay",
    "RespinCollect/Collect",
    "UniversalWinPopup/Take",
  ],
};
