import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

let respinsShot = false;

export default {
  ...lineSlotPlayer,
  decimals: 2,
  soak: { ...lineSlotPlayer.soak, bet: ["Bet", "Bet_Panel/BetButton2", "Bet_Panel/BetButton0"] },
  // The respin look is pictured once, as the first replay runs.
  async assist(game) {
    if (respinsShot || !(await game.visible("FreeSpin_Panel"))) return;
    respinsShot = true;
    await game.shot("respins-running");
  },
};
