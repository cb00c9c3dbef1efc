export { slotClientPlayer as default } from "../../../kit/slot_client/player.mjs";
