import { slotManagerPlayer } from "../../../kit/slot_manager/player.mjs";

export default {
  ...slotManagerPlayer,
  prompts: ["SpinControls/Start", "SelectPanel/Card2"],
  // A bonus ends on its total win, which the tour pictures rather than the flash or the water on the way in.
  async assist(game) {
    if (!(await game.visible("TotalWinPopup"))) return;
    await game.step(0.6);
    await game.atHeight();
    await game.untilHidden("TotalWinPopup", { within: 30 });
  },
};
