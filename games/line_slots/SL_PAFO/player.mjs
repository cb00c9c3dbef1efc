import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

const pictured = new Set();
const seen = new Map();

/** The moments worth a picture, each once, and how long after it first shows: the total once it has faded in. */
const moments = {
  FreeSpinIntro: [(game) => game.visible("FreeSpinIntro"), 0.5],
  FreeSpinPopup: [(game) => game.visible("FreeSpinPopup"), 0.3],
  ExitPanel: [(game) => game.visible("FreeSpinExit/ExitPanel"), 1.3],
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
