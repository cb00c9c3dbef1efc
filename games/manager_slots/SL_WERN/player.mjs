import { slotManagerPlayer } from "../../../kit/slot_manager/player.mjs";

// A wheel waits for its start panel to be closed and then for the start button.
export default { ...slotManagerPlayer, prompts: ["WheelStartPanel/Ok", "SpinControls/Start"] };
