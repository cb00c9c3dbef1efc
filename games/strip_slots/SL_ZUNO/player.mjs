import { slotClientPlayer } from "../../../kit/slot_client/player.mjs";

export default { ...slotClientPlayer, prompts: ["FreeSpinsStart", "WinPopup/Take", "NudgeButtons/Nudge3Raise"] };
