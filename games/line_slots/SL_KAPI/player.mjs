export { lineSlotPlayer as default } from "../../../kit/line_slot/player.mjs";
