import { classicPlayer } from "../../../kit/classic_slot/player.mjs";

export default {
  ...classicPlayer,
  prompts: ["Boxes/Box0/Back"],
  /** The one spin button starts free games and takes their total, and a big win's. */
  async assist(game) {
    if (await game.member("UIManager", "IsAwaitingPress")) await game.tap("Spin");
  },
  soak: { ...classicPlayer.soak, stopAutoPlay: "Spin/Count", stop: [], speed: ["Speed"] },
};
