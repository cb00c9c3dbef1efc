import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

let pictured = new Set();

export default {
  ...lineSlotPlayer,
  soak: { ...lineSlotPlayer.soak, startAutoPlay: (game) => game.hold("Spin", 1.7) },
  /** Picks the third fire and starts what waits for a press; each screen is pictured once first. */
  async assist(game) {
    for (const moment of ["FreeSpinOptions", "FreeSpinStartupPanel", "EmberChainFeatureStartupPage", "BonusSlot"])
      if (!pictured.has(moment) && (await game.visible(moment))) {
        pictured.add(moment);
        await game.atHeight();
      }
    for (const button of ["FreeSpinOption2", "StartFreeSpinButton", "EmberChainFeatureStartButton"])
      if (await game.tappable(button)) return game.tap(button);
  },
};
