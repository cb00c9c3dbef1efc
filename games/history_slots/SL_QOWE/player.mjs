import { pagedRules, slotClientPlayer } from "../../../kit/slot_client/player.mjs";

export default {
  ...slotClientPlayer,
  decimals: 3,
  prompts: ["FreeGamesStart"],
  panels: { ...slotClientPlayer.panels, rules: pagedRules(4) },
  /** The wheel starts with a swipe down. */
  async assist(game) {
    if (await game.tappable("SwipeArea")) await game.drag("SwipeArea", { y: 200 });
  },
};
