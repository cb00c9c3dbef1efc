import { pictureFreeGameWins, slotClientPlayer } from "../../../kit/slot_client/player.mjs";

// Free spins are pictured in play at their wins, their count above the reels, not at the popup that ends them.
const freeSpinWins = pictureFreeGameWins(
  async (game) => (await game.visible("FreeSpinCount")) && !(await game.visible("UniversalWinPopup")),
);
const wheelPictured = new WeakSet();

export default {
  ...slotClientPlayer,
  prompts: ["UniversalWinPopup/Take", "Bag1"],
  async assist(game) {
    await freeSpinWins(game);
    if (!(await game.tappable("WheelSpin"))) return;
    // The wheel is pictured once on its screen of sky lanterns, waiting for its spin, before the popup of its prize.
    if (!wheelPictured.has(game)) {
      wheelPictured.add(game);
      await game.step(0.6);
      await game.shot("wheel bonus");
    }
    await game.tap("WheelSpin");
  },
};
