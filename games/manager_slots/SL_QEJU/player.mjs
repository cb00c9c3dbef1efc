import { slotManagerPlayer } from "../../../kit/slot_manager/player.mjs";

// A bonus waits behind its colour's door until its start button is pressed.
export default {
  ...slotManagerPlayer,
  prompts: [
    "GreenSpinPanel/GreenSpinStartButton",
    "BlueSpinPanel/BlueSpinStartButton",
    "RedSpinPanel/RedSpinStartButton",
  ],
};
