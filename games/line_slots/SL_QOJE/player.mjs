import { fromButton, lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

let diamondsShot = false;

export default {
  ...lineSlotPlayer,
  // No menu and no settings: the paytable has a button of its own, as the music and the sound do.
  panels: { paytable: fromButton("Paytable_Button", "PaytablePopup") },
  // The run's top bar is pictured once, as soon as a diamond has been collected.
  async assist(game) {
    if (diamondsShot || !(await game.visible("FSTopBar/Diamond0"))) return;
    diamondsShot = true;
    await game.shot("free-spins-diamonds");
  },
};
