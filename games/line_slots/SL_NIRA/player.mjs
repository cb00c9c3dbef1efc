import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

export default {
  ...lineSlotPlayer,
  /** The gold reels are pictured as their coins fall, all of a kind as it celebrates, free spins as they are won. */
  async assist(game) {
    for (const moment of ["GoldCoins1", "AllOfAKind", "FreeSpinPopup"])
      if (await game.visible(moment)) return game.atHeight();
  },
};
