import { pictureReelStops, slotClientPlayer } from "../../../kit/slot_client/player.mjs";

const inFreeGames = async (game) => (await game.visible("FreeGamesCounter")) && !(await game.visible("FreeGamesEnd"));

export default {
  ...slotClientPlayer,
  prompts: [
    "SpinControls/Start",
    "FreeGamesEnd/Take",
    "GiftPick/Table/Start",
    "Gift0",
    "Gift1",
    "Gift2",
    "Gift3",
    "TotalWin/Take",
  ],
  // Free games are pictured as their reels land under their count, not at the card that starts them.
  assist: pictureReelStops(inFreeGames),
};
