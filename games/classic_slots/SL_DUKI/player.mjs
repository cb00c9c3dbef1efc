import { classicPlayer, pictureFreeGameWins } from "../../../kit/classic_slot/player.mjs";

// Free games are pictured at their wins, with their count and multiplier beside the reels, not at their total.
const picture = pictureFreeGameWins(
  async (game) => (await game.visible("FreeSpinCounter")) && !(await game.visible("FreeGameFrame")),
);

export default {
  ...classicPlayer,
  prompts: ["Boxes/Box0/Back"],
  /** The one spin button starts free games and takes their total, and a big win's. */
  async assist(game) {
    await picture(game);
    if (await game.member("UIManager", "IsAwaitingPress")) await game.tap("Spin");
  },
  soak: { ...classicPlayer.soak, stopAutoPlay: "Spin/Count", stop: [], speed: ["Speed"] },
};
