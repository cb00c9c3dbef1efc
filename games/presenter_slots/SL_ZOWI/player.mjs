import { slotClientPlayer } from "../../../kit/slot_client/player.mjs";

export default {
  ...slotClientPlayer,
  prompts: ["FreeSpinsPopup/Card/Start", "Wheel/Card/Spin", "BoardWin/Take"],
  // The board is pictured as the marker waits for its last roll, and free spins at their total once it has counted.
  async assist(game) {
    if (await game.tappable("BoardBonus/Table/Roll")) {
      await game.atHeight();
      await game.tap("BoardBonus/Table/Roll");
    } else if (await game.tappable("Congratulations/Card/Collect")) {
      await game.step(3.1);
      await game.atHeight();
      if (await game.tappable("Congratulations/Card/Collect")) await game.tap("Congratulations/Card/Collect");
    }
  },
};
