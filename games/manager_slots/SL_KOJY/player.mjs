import { slotManagerPlayer } from "../../../kit/slot_manager/player.mjs";

export default {
  ...slotManagerPlayer,
  quitWhenLost: "DisconnectPopup/Ok",
  prompts: ["SpinControls/Start", "Take"],
  // Free spins and the dial that wait for their start button have not ended their round.
  isAtRest: async (game) => (await game.member("UIManager", "IsAtRest")) && !(await game.visible("SpinControls/Start")),
};
