import { slotClientPlayer } from "../../../kit/slot_client/player.mjs";

export default {
  ...slotClientPlayer,
  prompts: ["BigWinTake", "Congratulations/Card/Collect"],
  // The free games are pictured at their start, with their frames on the board, not at the total that ends them.
  async assist(game) {
    if (!(await game.tappable("FreeGamesStart"))) return;
    await game.atHeight();
    await game.tap("FreeGamesStart");
  },
};
