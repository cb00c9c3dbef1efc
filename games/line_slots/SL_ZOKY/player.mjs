import { lineSlotPlayer, picturePicks } from "../../../kit/line_slot/player.mjs";

// A player opens the suitcases on the belt in turn until one holds nothing.
const cases = Array.from({ length: 6 }, (_, index) => `SuitcaseBonus/BonusGame/Yard/Suitcase${index}`);

export default { ...lineSlotPlayer, assist: picturePicks(cases, "SuitcaseBonus/BonusGame/TotalWin") };
