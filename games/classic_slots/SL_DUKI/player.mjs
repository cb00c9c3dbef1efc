import { classicPlayer } from "../../../kit/classic_slot/player.mjs";

export default {
  ...classicPlayer,
  prompts: ["Boxes/Box0/Back"],
  /**
   * The one spin button starts free games and takes their total, and a big win's. Free games are pictured with their
   * counted total, before the take fades the screen to black.
   */
  async assist(game) {
    if (!(await game.member("UIManager", "IsAwaitingPress"))) return;
    if (await game.visible("PrizeFrame/Summary/TotalWin")) await game.atHeight();
    await game.tap("Spin");
  },
  soak: { ...classicPlayer.soak, stopAutoPlay: "Spin/Count", stop: [], speed: ["Speed"] },
};
