import { lineSlotPlayer, sentTexts } from "../../../kit/line_slot/player.mjs";

const spinsSent = (game) => sentTexts(game).filter((text) => text.includes('"type":"SPIN"')).length;

/** The games whose respin board has been pictured since it last rose. */
const boardsPictured = new WeakSet();

export default {
  ...lineSlotPlayer,
  decimals: 2,
  prompts: ["LowBalancePopup/Ok"],
  /**
   * A big win is pictured a second into its popup, with its coins in the air, and then skipped. The first respin is
   * pictured over the reels that it landed, under the board.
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
    // The first respin is pictured once its reels stand, before the board counts it off and the next one starts.
    const sent = spinsSent(game);
    const boardGone = async () => !(await game.visible("FreeSpinBoard"));
    await game.until(async () => spinsSent(game) > sent || (await boardGone()), { within: 15 });
    const standing = async () => (await game.node("Window/Reel2")).position.y <= 300;
    await game.step(0.3);
    await game.until(async () => (await standing()) || (await boardGone()), { within: 10 });
    await game.step(0.3);
    if (!(await boardGone())) await game.atHeight();
  },
};
