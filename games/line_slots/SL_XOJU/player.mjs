import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

/** The games whose respin board has been pictured since it last rose. */
const boardsPictured = new WeakSet();

export default {
  ...lineSlotPlayer,
  decimals: 2,
  prompts: ["LowBalancePopup/Ok"],
  /**
   * A big win is pictured a second into its popup, with its coins in the air, and then skipped. Respins are pictured
   * as the board counts the first one off, over the reels that it landed.
   */
  async assist(game) {
    if (await game.tappable("SkipWinAnimation")) {
      await game.step(1);
      await game.atHeight();
      if (await game.tappable("SkipWinAnimation")) await game.tap("SkipWinAnimation");
      return;
    }
    if (!(await game.visible("FreeSpinBoard"))) return boardsPictured.delete(game);
    if (boardsPictured.has(game)) return;
    boardsPictured.add(game);
    const granted = await game.text("FreeSpinBoard/Value");
    const counted = async () => (await game.text("FreeSpinBoard/Value")) !== granted;
    await game.until(async () => (await counted()) || !(await game.visible("FreeSpinBoard")), { within: 15 });
    if (await game.visible("FreeSpinBoard")) await game.atHeight();
  },
};
