import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

export default {
  ...lineSlotPlayer,
  prompts: [...lineSlotPlayer.prompts, "FreeSpin_Button"],
  soak: { ...lineSlotPlayer.soak, bet: ["BetButton", "BetPanel/Bet1", "BetPanel/Close"] },
};
