import { pictureFeatures, slotClientPlayer } from "../../../kit/slot_client/player.mjs";

export default {
  ...slotClientPlayer,
  prompts: ["BigWinTake", "FreeGamesStart", "FreeGamesTake", "HoldAndSpinStart", "HoldAndSpinTake"],
  // Free games and hold-and-spin are pictured in play, not at the blackout or the total that ends them.
  assist: pictureFeatures({
    freeGames: [async (game) => (await game.visible("Counter/Remaining")) && !(await game.visible("Stop")), 0.5],
    holdAndSpin: [(game) => game.visible("HoldCounters/Orbs"), 2],
  }),
};
