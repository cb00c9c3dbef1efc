import { pictureMoments } from "../../../kit/line_slot/player.mjs";
import { controllerPlayer, pagedPaytable } from "../../../kit/slot_controller/player.mjs";

const freeSpins = pictureMoments({
  "free spins": [
    async (game) =>
      (await game.visible("FreeSpinPanel")) &&
      !(await game.visible("StartPanel")) &&
      !(await game.visible("EndPanel")) &&
      !(await game.visible("WheelPanel")) &&
      !(await game.visible("Stop")),
    0.3,
  ],
});

export async function openAutoSpinPanel(game) {
  await game.hover("Auto");
  await game.step(0.3);
}

export default {
  ...controllerPlayer,
  async enter(game) {
    if (!(await game.visible("StartupPanel"))) return;
    await game.shot("guide");
    await game.tapThrough("StartupPanel/Play");
  },
  // A wheel's stop is hidden under its flash; the tour pictures it once the flash is gone and the prize is lit, and
  // free spins in play, with their panel beside the reels, not at the total that ends them.
  async assist(game) {
    if (await game.visible("WheelPanel/CenterShine")) {
      await game.untilHidden("WheelPanel/CenterShine", { within: 10 });
      await game.step(0.3);
      await game.atHeight();
    }
    await freeSpins(game);
  },
  soak: {
    ...controllerPlayer.soak,
    async startAutoPlay(game) {
      // The pointer may still be on the spot, from stopping the run before, and the panel opens only as it enters.
      await game.hover("Info");
      await openAutoSpinPanel(game);
      await game.tap("Auto10");
    },
    autoPlayRounds: 10,
  },
  panels: {
    paytable: pagedPaytable(4, (game) => game.tap("Paytable/Right")),
    async autospin(game, shot) {
      await openAutoSpinPanel(game);
      await shot();
      await game.hover("Info");
    },
  },
};
