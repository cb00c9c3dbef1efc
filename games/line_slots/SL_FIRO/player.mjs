import { lineSlotPlayer, picturePicks } from "../../../kit/line_slot/player.mjs";

// A player opens the strongboxes from the left until the vault closes; a prize rises and is gone within a second,
// so it is pictured as it rises.
const chests = Array.from({ length: 5 }, (_, index) => `ChestBonus/BonusGame/Yard/Chest${index}`);

export default {
  ...lineSlotPlayer,
  assist: picturePicks(chests, "ChestBonus/BonusGame/TotalWin", 0.7),
  soak: {
    ...lineSlotPlayer.soak,
    // Auto spin plays a count that the player sets first.
    startAutoPlay: async (game) => {
      for (let taps = 0; taps < 10; taps++) await game.tap("AutoCount/Plus");
      await game.tap("AutoSpin");
    },
    autoPlayRounds: 10,
    bet: ["BetPlus", "BetMinus", "MaxBet", "BetStep"],
  },
};
