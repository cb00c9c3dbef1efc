import rowSlotPlayer from "../../../kit/row_slot/player.mjs";

// The intro stands over the reels for its seven seconds while the spin button already answers: the player looks at
// the game once the intro has gone.
export default {
  ...rowSlotPlayer,
  async enter(game) {
    if (!(await game.visible("Intro"))) return;
    await game.shot("intro");
    await game.untilHidden("Intro", { within: 9 });
  },
};
