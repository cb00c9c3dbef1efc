import { fromMenu, lineSlotPlayer, picturePicks } from "../../../kit/line_slot/player.mjs";

// A player opens the coffins in order until the bonus ends.
const coffins = Array.from({ length: 6 }, (_, index) => `CoffinBonus/BonusGame/Crypt/Coffin${index}`);

export default {
  ...lineSlotPlayer,
  assist: picturePicks(coffins, "CoffinBonus/BonusGame/TotalWin"),
  hearsBalanceSync: false,
  soak: { ...lineSlotPlayer.soak, bet: [...lineSlotPlayer.soak.bet, "BetOne", "Lines/Pick"] },
  panels: { ...lineSlotPlayer.panels, settings: fromMenu("Settings", "SoundSettings") },
};
