import { lineSlotPlayer, picturePicks } from "../../../kit/line_slot/player.mjs";

// A player opens the chests from the left until the bonus ends.
const chests = Array.from({ length: 5 }, (_, index) => `ChestBonus/BonusGame/Yard/Chest${index}`);

export default { ...lineSlotPlayer, assist: picturePicks(chests, "ChestBonus/BonusGame/TotalWin") };
