import { classicPlayer, freeGamesPanelsAssist } from "../../../kit/classic_slot/player.mjs";

const panels = freeGamesPanelsAssist();
const completePictured = new WeakSet();

export default {
  ...classicPlayer,
  // The end of the free games is pictured once, its panel over the broken glass, before the prize is taken.
  async assist(game) {
    if (!completePictured.has(game) && (await game.visible("FreeGames/End/TakeButton"))) {
      completePictured.add(game);
      // Once its amounts have counted up.
      await game.step(3);
      await game.shot("free games complete");
    }
    await panels(game);
  },
};
