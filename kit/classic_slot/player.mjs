// How a player plays a classic slot: as a slot client, whose controls have the same names. A game's own player.mjs
// adds its prompts.

import { pictureFreeGameWins, slotClientPlayer } from "../slot_client/player.mjs";

export { openAutoPlay, pictureFreeGameWins, startAutoPlay } from "../slot_client/player.mjs";

export const classicPlayer = { ...slotClientPlayer, isAtRest: (game) => game.member("GameManager", "IsAtRest") };

/**
 * For a game with the free games panels: the free games wait for START on their panel, and their end for TAKE, unless a
 * popup lies over them; they are pictured at their wins, with the running panel beside the reels.
 */
export function freeGamesPanelsAssist() {
  const picture = pictureFreeGameWins(
    async (game) => (await game.visible("FreeGames/Mid")) && !(await game.visible("FreeGames/Mid/StartButton")),
  );
  return async (game) => {
    await picture(game);
    for (const button of ["FreeGames/Mid/StartButton", "FreeGames/End/TakeButton"])
      if (await game.tappable(button)) await game.tap(button);
  };
}
