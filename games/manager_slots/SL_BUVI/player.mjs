import { pictureFreeGameWins, slotManagerPlayer } from "../../../kit/slot_manager/player.mjs";

/** The clients whose magic dice have been pictured under fire, for the tour's contact sheet. */
const diceShot = new WeakSet();

/** Free spins are pictured in play at their wins, their count above the reels, not at the big win that ends them. */
const freeSpins = pictureFreeGameWins(
  async (game) => (await game.visible("FreeSpinCounter")) && !(await game.visible("Take")),
  (game) => game.sounds.filter(({ clip }) => clip === "winLineIntro").length,
);

export default {
  ...slotManagerPlayer,
  quitWhenLost: "DisconnectPopup/Ok",
  prompts: ["SpinControls/Start", "Take"],
  // Free spins that wait for their start button have not ended their round.
  isAtRest: async (game) => (await game.member("UIManager", "IsAtRest")) && !(await game.visible("SpinControls/Start")),
  async assist(game) {
    await freeSpins(game);
    if (!diceShot.has(game) && (await game.visible("Lasers/Laser"))) {
      diceShot.add(game);
      await game.shot("magic dice and lasers");
    }
  },
};
