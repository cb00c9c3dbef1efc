import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

export default {
  ...lineSlotPlayer,
  decimals: 2,
  soak: { ...lineSlotPlayer.soak, bet: ["Bet", "Bet_Panel/BetButton2", "Bet_Panel/BetButton0"] },
};
