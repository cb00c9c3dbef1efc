import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

export default {
  ...lineSlotPlayer,
  prompts: ["PickJackpot/Pinata2", "LowBalancePopup/Ok"],
  soak: { ...lineSlotPlayer.soak, speed: [] },
};
