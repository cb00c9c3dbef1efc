export { classicPlayer as default } from "../../../kit/classic_slot/player.mjs";
