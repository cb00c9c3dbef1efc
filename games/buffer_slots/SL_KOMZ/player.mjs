import { slotClientPlayer } from "../../../kit/slot_client/player.mjs";

export default { ...slotClientPlayer, prompts: ["BigWinTake", "FreeGamesStart", "Congratulations/Card/Collect"] };
