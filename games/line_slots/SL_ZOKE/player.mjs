import { lineSlotPlayer, pictureMoments } from "../../../kit/line_slot/player.mjs";

/** The moments worth a picture, each once, and how long after they first show. */
const moments = {
  lit: [(game) => game.visible("WinOverlay/Label"), 0.1],
  banner: [(game) => game.visible("WinBanner/tier-big"), 0.8],
  stampede: [(game) => game.visible("Stampede"), 1],
};

export default {
  ...lineSlotPlayer,
  prompts: [...lineSlotPlayer.prompts, "FreeSpin_Button"],
  /** The controls come back while a win banner still counts; a round is over once the banner has gone. */
  isAtRest: async (game) =>
    (await lineSlotPlayer.isAtRest(game)) && (await game.node("WinBanner/Win_Text")).scale.x === 0,
  soak: { ...lineSlotPlayer.soak, bet: ["BetButton", "BetPanel/Bet1", "BetPanel/Close"] },
  assist: pictureMoments(moments),
};
