import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

const lit = async (game, selector, sprite) =>
  (await game.nodes(selector)).filter((node) => node.sprite?.endsWith(sprite) && (node.alpha ?? 1) > 0.9);

/** A round's board: whether it has fired a shot, and whether the ball has been pictured on its way. */
const board = { fired: false, chased: false, pictured: false };

export default {
  ...lineSlotPlayer,
  prompts: [...lineSlotPlayer.prompts, "BonusStart/Start"],
  /**
   * Fires each shot, and pictures the board as its first ball reaches its UFO or runs down the chute; a bonus of no
   * shot is pictured as its UFOs chase.
   */
  async assist(game) {
    if (!(await game.visible("PinballBoard")))
      return Object.assign(board, { fired: false, chased: false, pictured: false });
    if (await game.tappable("Pinball/Shoot")) {
      board.fired = true;
      return game.tap("Pinball/Shoot");
    }
    if (board.pictured) return;
    const ufos = (await lit(game, "PinballBoard/Saucer", "ufo-lit")).length;
    if (!board.fired) {
      if (ufos === 2 && !board.chased) {
        board.chased = true;
        await game.atHeight();
      }
      return;
    }
    const marbles = (await lit(game, "PinballBoard/Chute/Ball", "marble-lit")).length;
    if (ufos === 1 || marbles > 0) {
      board.pictured = true;
      await game.atHeight();
    }
  },
};
