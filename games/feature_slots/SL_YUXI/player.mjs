import { pictureFeatures, slotClientPlayer } from "../../../kit/slot_client/player.mjs";

const landed = async (game) => !(await game.visible("Stop")) && !(await game.visible("UniversalWinPopup"));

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
