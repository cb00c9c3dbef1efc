import { lineSlotPlayer, picturePicks } from "../../../kit/line_slot/player.mjs";

// A player breaks the strongboxes open in turn until the vault ends.
const boxes = Array.from({ length: 6 }, (_, index) => `VaultBonus/BonusGame/Yard/Strongbox${index}`);

export default { ...lineSlotPlayer, assist: picturePicks(boxes, "VaultBonus/BonusGame/TotalWin") };
