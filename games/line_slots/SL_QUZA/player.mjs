import { lineSlotPlayer, pictureMoments } from "../../../kit/line_slot/player.mjs";

/** Whether the fire grid shows with every cell at rest: no symbol slides through its cell. */
async function gridAtRest(game) {
  if (!(await game.visible("BonusSlot")) || (await game.visible("SlideChangePopup"))) return false;
  const symbols = await game.nodes("BonusSlot/Grid/Symbol");
  return symbols.length > 0 && symbols.every(({ position }) => Math.abs(position.y) < 0.5);
}

/** The moments worth a picture, each once: the run a few spins in, the grid only once the flame that brings it has
 * slid away and its cells stand still, a respin in. */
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
  BonusSlot: [gridAtRest, 3],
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
