import { slotManagerPlayer } from "../../../kit/slot_manager/player.mjs";

export default { ...slotManagerPlayer, prompts: ["SpinControls/Start", "SelectPanel/Card2"] };
