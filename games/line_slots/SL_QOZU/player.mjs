import { lineSlotPlayer, picturePicks } from "../../../kit/line_slot/player.mjs";

// A player opens the chests in order until the bonus ends.
const chests = Array.from({ length: 6 }, (_, index) => `ChestBonus/BonusGame/Yard/Chest${index}`);

export default { ...lineSlotPlayer, assist: picturePicks(chests, "ChestBonus/BonusGame/TotalWin") };
