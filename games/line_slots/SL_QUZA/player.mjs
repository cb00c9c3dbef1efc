import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

let pictured = new Set();

/** The moments worth a picture, each once: the grid only once the flame that brings it has slid away. */
const moments = {
  FreeSpinOptions: (game) => game.visible("FreeSpinOptions"),
  FreeSpinStartupPanel: (game) => game.visible("FreeSpinStartupPanel"),
  EmberChainFeatureStartupPage: (game) => game.visible("EmberChainFeatureStartupPage"),
  BonusSlot: async (game) => (await game.visible("BonusSlot")) && !(await game.visible("SlideChangePopup")),
};

export default {
  ...lineSlotPlayer,
  soak: { ...lineSlotPlayer.soak, startAutoPlay: (game) => game.hold("Spin", 1.7) },
  /** Picks the third fire and starts what waits for a press; each screen is pictured once first. */
  async assist(game) {
    for (const [moment, isShowing] of Object.entries(moments))
      if (!pictured.has(moment) && (await isShowing(game))) {
        pictured.add(moment);
        await game.atHeight();
      }
    for (const button of ["FreeSpinOption2", "StartFreeSpinButton", "EmberChainFeatureStartButton"])
      if (await game.tappable(button)) return game.tap(button);
  },
};
