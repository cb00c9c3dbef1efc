// How a player plays a classic slot: as a slot client, whose controls have the same names. A game's own player.mjs
// adds its prompts.

import { slotClientPlayer } from "../slot_client/player.mjs";

export { openAutoPlay, startAutoPlay } from "../slot_client/player.mjs";

export const classicPlayer = { ...slotClientPlayer, isAtRest: (game) => game.member("GameManager", "IsAtRest") };
