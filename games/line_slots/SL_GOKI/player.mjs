import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

const coins = [1, 2, 3].flatMap((row) => [1, 2, 3, 4].map((column) => `Row${row}Column${column}_Button`));
let pictured = new Set();

export default {
  ...lineSlotPlayer,
  /** Picks the red dragon, or the next coin; each board is pictured before its first pick, and the golden reels. */
  async assist(game) {
    for (const moment of ["FreeSpinOpening", "MiniBonus_Game", "Golden2", "BonusWinPopup"])
      if (!pictured.has(moment) && (await game.visible(moment))) {
        pictured.add(moment);
        await game.atHeight();
      }
    if (await game.tappable("RedWild_Button")) return game.tap("RedWild_Button");
    if (!(await game.visible("MiniBonus_Game"))) return;
    for (const coin of coins) if (await game.tappable(coin)) return game.tap(coin);
  },
};
