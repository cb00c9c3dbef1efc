import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

export default { ...lineSlotPlayer, decimals: 2, prompts: ["SkipWinAnimation", "LowBalancePopup/Ok"] };
