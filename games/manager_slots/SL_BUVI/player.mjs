import { slotManagerPlayer } from "../../../kit/slot_manager/player.mjs";

/** The clients whose magic dice have been pictured under fire, for the tour's contact sheet. */
const diceShot = new WeakSet();

export default {
  ...slotManagerPlayer,
  quitWhenLost: "DisconnectPopup/Ok",
  prompts: ["SpinControls/Start", "Take"],
  // Free spins that wait for their start button have not ended their round.
  isAtRest: async (game) => (await game.member("UIManager", "IsAtRest")) && !(await game.visible("SpinControls/Start")),
  async assist(game) {
    if (!diceShot.has(game) && (await game.visible("Lasers/Laser"))) {
      diceShot.add(game);
      await game.shot("magic dice and lasers");
    }
  },
};
