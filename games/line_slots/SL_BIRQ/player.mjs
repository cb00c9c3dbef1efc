import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

// A player opens the graves in order until the bonus ends.
const graves = Array.from({ length: 6 }, (_, index) => `GraveBonus/BonusGame/Yard/Grave${index}/Pick`);

export default { ...lineSlotPlayer, prompts: [...lineSlotPlayer.prompts, ...graves] };
