import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

// The answer to a gamble offer comes after the round has ended.
export default { ...lineSlotPlayer, restsFor: 0.2 };
