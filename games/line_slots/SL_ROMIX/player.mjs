import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

export default {
  ...lineSlotPlayer,
  prompts: [...lineSlotPlayer.prompts, "BonusStart/Start", "Pinball/Shoot"],
  /** The board is pictured as it waits for the start and as its shots fly, the bonus win as it counts. */
  async assist(game) {
    for (const moment of ["BonusStart", "Pinball/Shoot", "BonusWinSequence"])
      if (await game.visible(moment)) return game.atHeight();
  },
};
