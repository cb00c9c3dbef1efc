import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

export default {
  ...lineSlotPlayer,
  soak: { ...lineSlotPlayer.soak, bet: ["BetPlus", "BetMinus"] },
  /** The features are pictured as their wheels turn and as their screens show. */
  async assist(game) {
    for (const moment of ["JokerStart", "FreeSpinStart", "JokerEnd", "FreeSpinEnd", "WinPopup"])
      if (await game.visible(moment)) return game.atHeight();
  },
};
