import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

export default {
  ...lineSlotPlayer,
  /** A fall is pictured as its first line shows, the wild reel as its banner rises, free spins as they are won. */
  async assist(game) {
    for (const moment of ["Cascades/LineWin", "FullReelWild", "FreeSpinPopup"])
      if (await game.visible(moment)) return game.atHeight();
  },
};
