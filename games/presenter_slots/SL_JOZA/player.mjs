import { slotClientPlayer } from "../../../kit/slot_client/player.mjs";

export default {
  ...slotClientPlayer,
  prompts: [
    "SpinControls/Start",
    "FreeGamesEnd/Take",
    "GiftPick/Table/Start",
    "Gift0",
    "Gift1",
    "Gift2",
    "Gift3",
    "TotalWin/Take",
  ],
};
