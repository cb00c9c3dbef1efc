import { lineSlotPlayer, pictureMoments } from "../../../kit/line_slot/player.mjs";

/** The moments worth a picture, each once, and how long after they first show: a run once some pearls have frozen. */
const moments = {
  run: [
    async (game) =>
      (await game.visible("FreeSpinBoard")) &&
      (await game.visible("Board/Prize")) &&
      !(await game.visible("WinPopup")) &&
      !(await game.visible("FreeSpinPopup")),
    2,
  ],
  lotus: [async (game) => (await game.visible("Board/StickyBadge")) && !(await game.visible("WinPopup")), 0.3],
};

export default {
  ...lineSlotPlayer,
  prompts: [...lineSlotPlayer.prompts, "FreeSpin_Button"],
  soak: {
    ...lineSlotPlayer.soak,
    speed: ["Speed/Turtle", "Speed/Rabbit", "Speed/Cheetah"],
    bet: ["BetPlus", "BetMinus", "MaxBet", "BetRow/Bet2/Press"],
  },
  assist: pictureMoments(moments),
};
