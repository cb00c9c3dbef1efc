import { lineSlotPlayer, picturePicks } from "../../../kit/line_slot/player.mjs";

// A player breaks the gems in order until the bonus ends.
const gems = Array.from({ length: 6 }, (_, index) => `GemBonus/BonusGame/Yard/Gem${index}`);

export default { ...lineSlotPlayer, assist: picturePicks(gems, "GemBonus/BonusGame/TotalWin", 0.5) };
