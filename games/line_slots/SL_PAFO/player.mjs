import { freeSpinsInPlay, lineSlotPlayer, pictureFeatures, pictureMoments } from "../../../kit/line_slot/player.mjs";

/**
 * A run is pictured once some pearls have frozen, on each board that has settled, so that a mystery or a jackpot shows
 * the board that won it rather than the popup that closes it; the lotus once.
 */
const run = freeSpinsInPlay({ covers: ["FreeSpinIntro", "FreeSpinExit"] });
// The win shows the reel driver's instruction while a board turns.
const settled = async (game) => (await game.text("Win/Value")) !== "GOOD LUCK!";
const runs = pictureFeatures({
  run: [async (game) => (await run(game)) && (await game.visible("Board/Prize")) && (await settled(game)), 0.5],
});
const lotus = pictureMoments({
  lotus: [async (game) => (await game.visible("Board/StickyBadge")) && !(await game.visible("WinPopup")), 0.3],
});

export default {
  ...lineSlotPlayer,
  prompts: [...lineSlotPlayer.prompts, "FreeSpin_Button"],
  soak: {
    ...lineSlotPlayer.soak,
    speed: ["Speed/Turtle", "Speed/Rabbit", "Speed/Cheetah"],
    bet: ["BetPlus", "BetMinus", "MaxBet", "BetRow/Bet2/Press"],
  },
  async assist(game) {
    await runs(game);
    await lotus(game);
  },
};
