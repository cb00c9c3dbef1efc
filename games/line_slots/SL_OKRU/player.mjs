import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

// Auto spin is the hold of SPIN alone; the free-spin award starts at its button or by itself.
export default {
  ...lineSlotPlayer,
  prompts: [...lineSlotPlayer.prompts, "FreeSpinPopup/Card/Start"],
  soak: { ...lineSlotPlayer.soak, bet: ["BetPlus", "BetMinus"] },
};
