import { pictureFeatures, slotClientPlayer } from "../../../kit/slot_client/player.mjs";

/** When the start panel of each game's free games last showed. */
const started = new WeakMap();

/** A free game has stopped all five reels since its start panel went, and no popup covers them. */
async function freeGameLanded(game) {
  if (await game.visible("FreeGamesStart")) started.set(game, game.time);
  if (!(await game.visible("FreeGameCounter")) || (await game.visible("BigWin"))) return false;
  const stops = game.sounds.filter(({ clip, time }) => clip === "stop" && time > (started.get(game) ?? 0));
  return stops.length > 0 && stops.length % 5 === 0 && game.time - stops.at(-1).time >= 0.4;
}

export default {
  ...slotClientPlayer,
  prompts: ["FreeGamesStart/Start", "FreeGamesEnd/Collect", "Features/PressPlay", "RespinCollect/Collect"],
  // Free games and respins are pictured in play, their counters over the title, not at the panels that end them.
  assist: pictureFeatures({
    freeGames: [freeGameLanded, 0],
    respins: [async (game) => (await game.visible("RespinCounter")) && !(await game.visible("BigWin")), 0.5],
  }),
};
