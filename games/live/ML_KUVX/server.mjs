export { default } from "../../../kit/andar_bahar/rules.mjs";
