import { pictureFeatures, slotClientPlayer } from "../../../kit/slot_client/player.mjs";

/** Every cell of the first five reels stands on a row, and no popup covers them. */
async function landed(game) {
  if (await game.visible("UniversalWinPopup")) return false;
  for (let index = 0; index < 15; index++)
    if (![172, 0, -172].includes((await game.node(`Reels/Cell${index}`)).position.y)) return false;
  return true;
}

export default {
  ...slotClientPlayer,
  prompts: [
    "FreeGamesStart/Start",
    "FreeGamesEnd/Collect",
    "Features/PressPlay",
    "RespinCollect/Collect",
    "UniversalWinPopup/Take",
  ],
  // Free games and respins are pictured in play, their counters over the title, not at the panels that end them.
  assist: pictureFeatures({
    freeGames: [
      async (game) =>
        (await game.visible("FreeGameCounter")) && !(await game.visible("FreeGamesStart")) && landed(game),
      0.5,
    ],
    respins: [async (game) => (await game.visible("RespinCounter")) && landed(game), 0.5],
  }),
};
