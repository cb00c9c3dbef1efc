import { freeSpinsInPlay, lineSlotPlayer, pictureFeatures } from "../../../kit/line_slot/player.mjs";

const inPlay = pictureFeatures({ "free spins": [freeSpinsInPlay(), 2.5] });

export default {
  ...lineSlotPlayer,
  /** A big win's round may end under its popup, which stays up until its time. */
  isSettling: async (game) => (await lineSlotPlayer.isSettling(game)) || game.visible("WinPopup"),
  /** The gold reels are pictured as their coins fall, all of a kind as it celebrates, free spins in play. */
  async assist(game) {
    for (const moment of ["GoldCoins1", "AllOfAKind"]) if (await game.visible(moment)) return game.atHeight();
    await inPlay(game);
  },
};
