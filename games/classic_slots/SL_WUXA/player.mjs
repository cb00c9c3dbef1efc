import { classicPlayer, freeGamesPanelsAssist } from "../../../kit/classic_slot/player.mjs";

const panels = freeGamesPanelsAssist();
const completePictured = new WeakSet();

export default {
  ...classicPlayer,
  // The end of the free games is pictured once, its panel over the broken glass, before the prize is taken.
  async assist(game) {
    if (!completePictured.has(game) && (await game.visible("FreeGames/End/TakeButton"))) {
      completePictured.add(game);
      // Once its amounts have counted up and its buttons wake, as its pulsing title stands at its full size.
      await game.untilTappable("FreeGames/End/TakeButton", { within: 20 });
      const titleScale = async () => {
        const { scale } = await game.node("FreeGames/End/Title");
        return typeof scale === "number" ? scale : scale.x;
      };
      await game.until(async () => (await titleScale()) > 0.95, { within: 5, every: 1 / 60 });
      await game.shot("free games complete");
    }
    await panels(game);
  },
};
