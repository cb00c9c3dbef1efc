import { slotManagerPlayer } from "../../../kit/slot_manager/player.mjs";

// The hold and win and the free spins count down to their start by themselves; a tap starts them at once.
export default {
  ...slotManagerPlayer,
  prompts: ["BonusIntroPage/TimerSkipButton", "FreeSpinIntroPage/TimerSkipButton"],
};
