export { default } from "../../../kit/row_slot/player.mjs";
