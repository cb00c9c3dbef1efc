import { classicPlayer } from "../../../kit/classic_slot/player.mjs";

export default {
  ...classicPlayer,
  /** The free games wait for START on their panel, and their end for TAKE, unless a popup lies over them. */
  async assist(game) {
    for (const button of ["FreeGames/Mid/StartButton", "FreeGames/End/TakeButton"])
      if (await game.tappable(button)) await game.tap(button);
  },
};
