import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

let diamondsShot = false;

export default {
  ...lineSlotPlayer,
  // The run's top bar is pictured once, as soon as a diamond has been collected.
  async assist(game) {
    if (diamondsShot || !(await game.visible("FSTopBar/Diamond0"))) return;
    diamondsShot = true;
    await game.shot("free-spins-diamonds");
  },
};
