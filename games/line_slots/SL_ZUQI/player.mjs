import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

export default {
  ...lineSlotPlayer,
  /** The shows are pictured as they count: the big win, the trigger's title and the run's total. */
  async assist(game) {
    for (const moment of ["BigWinSequence", "FreeSpinTrigger", "BonusWinSequence"])
      if (await game.visible(moment)) return game.atHeight();
  },
};
