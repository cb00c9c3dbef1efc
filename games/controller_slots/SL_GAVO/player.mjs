export { controllerPlayer as default } from "../../../kit/slot_controller/player.mjs";
