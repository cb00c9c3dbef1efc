import { slotClientPlayer } from "../../../kit/slot_client/player.mjs";

export default { ...slotClientPlayer, prompts: ["UniversalWinPopup/Take"] };
