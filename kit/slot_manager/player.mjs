// How a player plays any game on the slot-manager template, whose controls and panels are the slot client's.
import { slotClientPlayer } from "../slot_client/player.mjs";

export { openAutoPlay, startAutoPlay } from "../slot_client/player.mjs";

export const slotManagerPlayer = { ...slotClientPlayer, balance: "Balance/Value" };

/**
 * A player's `assist` that pictures a feature for the contact sheet each time it plays: `moments` maps a name to
 * `[isShowing(game), seconds]`, pictured once it has shown for so long, and again only after it has gone.
 */
export function pictureFeatures(moments) {
  const since = new Map();
  const pictured = new Set();
  return async (game) => {
    for (const [moment, [isShowing, after]] of Object.entries(moments)) {
      if (!(await isShowing(game))) {
        since.delete(moment);
        pictured.delete(moment);
        continue;
      }
      if (!since.has(moment)) since.set(moment, game.time);
      if (pictured.has(moment) || game.time - since.get(moment) < after) continue;
      pictured.add(moment);
      await game.atHeight();
    }
  };
}
