import { slotManagerPlayer } from "../../../kit/slot_manager/player.mjs";

export default {
  ...slotManagerPlayer,
  // A wheel waits for its start panel to be closed and then for the start button.
  prompts: ["WheelStartPanel/Ok", "SpinControls/Start"],
  // A whirl ends on its award panel, which the tour pictures once the three amounts are counted.
  async assist(game) {
    if (!(await game.visible("WheelEndPanel"))) return;
    await game.step(4.85);
    await game.atHeight();
    await game.untilHidden("WheelEndPanel", { within: 10 });
  },
};
