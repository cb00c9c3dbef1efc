import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

const pictured = new Set();
const seen = new Map();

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
  async assist(game) {
    for (const [moment, [isShowing, after]] of Object.entries(moments)) {
      if (pictured.has(moment) || !(await isShowing(game))) continue;
      if (!seen.has(moment)) seen.set(moment, game.time);
      if (game.time - seen.get(moment) < after) continue;
      pictured.add(moment);
      await game.atHeight();
    }
  },
};
