import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

export default {
  ...lineSlotPlayer,
  soak: {
    ...lineSlotPlayer.soak,
    speed: ["SpeedNormal", "SpeedFast"],
    bet: ["BetPlus", "LinePlus", "LineMinus", "MaxBet"],
  },
  /** A big win is pictured as its title loops, the flare as a reel turns wild. */
  async assist(game) {
    for (const moment of ["WinImage", "Rainbow2"]) if (await game.visible(moment)) return game.atHeight();
  },
};
