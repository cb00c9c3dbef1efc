// Everything that a game's server.mjs needs, in one import.
export { Refusal } from "../base/Refusal.mjs";
export * from "./cards.mjs";
export * from "./grid.mjs";
export * from "./keno.mjs";
export * from "./money.mjs";
export * from "./positions.mjs";
export * from "./Random.mjs";
export * from "./wins.mjs";
