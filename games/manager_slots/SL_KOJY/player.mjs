import { pictureFeatures, slotManagerPlayer } from "../../../kit/slot_manager/player.mjs";

/** For each client, when its first ring began to turn, and then whether that has been pictured. */
const dialShots = new WeakMap();
/** The free spins as they play, rather than the popup that ends them. */
const freeSpins = async (game) => (await game.visible("FreeSpinCounter")) && !(await game.visible("UniversalPopup"));
const pictureFreeSpins = pictureFeatures({ free: [freeSpins, 2.5] });

export default {
  ...slotManagerPlayer,
  quitWhenLost: "DisconnectPopup/Ok",
  prompts: ["SpinControls/Start"],
  // Free spins and the dial that wait for their start button have not ended their round.
  isAtRest: async (game) => (await game.member("UIManager", "IsAtRest")) && !(await game.visible("SpinControls/Start")),
  async assist(game) {
    // A ring turns for 4 s with the rockets rising behind it; half way it is at its busiest.
    const shot = dialShots.get(game);
    if (shot !== true && (await game.playing()).some(({ clip }) => clip === "WheelArrowTick")) {
      if (shot === undefined) dialShots.set(game, game.time);
      else if (game.time - shot >= 2) {
        dialShots.set(game, true);
        await game.shot("mega dial turning");
      }
    }
    await pictureFreeSpins(game);
    // A popup's take is ready once its pieces have faded in, and its count ends half a second later: the picture of
    // the round, unless it ends free spins, which were pictured as they played.
    if (await game.tappable("Take")) {
      await game.step(0.6);
      if (!(await game.visible("FreeSpinCounter"))) await game.atHeight();
      await game.tap("Take");
    }
  },
};
