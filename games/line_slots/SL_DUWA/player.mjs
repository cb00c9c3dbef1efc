import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

export default { ...lineSlotPlayer, prompts: ["SkipCelebration", "LowBalancePopup/Ok"] };
