export { default } from "../../../kit/andar_bahar/player.mjs";
