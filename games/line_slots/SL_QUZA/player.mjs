import { lineSlotPlayer, pictureMoments } from "../../../kit/line_slot/player.mjs";

/** The moments worth a picture, each once: the run a few spins in, the grid only once the flame that brings it has
 * slid away. */
const picture = pictureMoments({
  FreeSpinOptions: [(game) => game.visible("FreeSpinOptions"), 0],
  FreeSpinStartupPanel: [(game) => game.visible("FreeSpinStartupPanel"), 0],
  FreeSpinRun: [
    async (game) =>
      (await game.visible("FreeSpinBoard")) &&
      !(await game.visible("FreeSpinStartupPanel")) &&
      !(await game.visible("SlideChangePopup")),
    2.5,
  ],
  EmberChainFeatureStartupPage: [(game) => game.visible("EmberChainFeatureStartupPage"), 0],
  BonusSlot: [async (game) => (await game.visible("BonusSlot")) && !(await game.visible("SlideChangePopup")), 0],
});

export default {
  ...lineSlotPlayer,
  soak: { ...lineSlotPlayer.soak, startAutoPlay: (game) => game.hold("Spin", 1.7) },
  /** Picks the third fire and starts what waits for a press; each screen is pictured once first. */
  async assist(game) {
    await picture(game);
    for (const button of ["FreeSpinOption2", "StartFreeSpinButton", "EmberChainFeatureStartButton"])
      if (await game.tappable(button)) return game.tap(button);
  },
};
