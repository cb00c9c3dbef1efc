import { pictureEach, pictureFreeGameWins, slotManagerPlayer } from "../../../kit/slot_manager/player.mjs";

/** How many times any of `clips` has been heard. */
function heard(...clips) {
  return (game) => game.sounds.filter(({ clip }) => clips.includes(clip)).length;
}

const noTotal = async (game) => !(await game.visible("TotalWinPopup"));

const pierPictured = new WeakSet();

/**
 * The free games are pictured once on their own backdrop, the pier at sunset, as the reels of one of them have landed:
 * the last reel's top symbol has moved and then stands still. Reels that never move are at rest already.
 */
async function pictureFreeGamesPier(game) {
  if (pierPictured.has(game) || !(await game.visible("FreeSpinCounter")) || !(await noTotal(game))) return;
  if (await game.visible("BonusWheel")) return;
  pierPictured.add(game);
  const height = async () => (await game.node("Reel2/Symbol0")).box.y;
  const [start, heights] = [await height(), []];
  const landed = async () => {
    heights.push(await height());
    return heights.some((y) => y !== start) && heights.slice(-4).every((y, _, last) => y === last[0]);
  };
  await game.until(landed, { within: 12 }).catch(() => {});
  await game.step(0.5);
  await game.shot("free games on the pier");
}

/**
 * The bonuses are pictured in play, not at the total that ends them: the fishing as it waits for the cast, the
 * wheel as it stops on its prize and free games at their wins, with their count above the reels.
 */
const moments = [
  async (game) => {
    if (!(await game.tappable("SpinControls/Start"))) return;
    if (await game.visible("FishingScene")) {
      await game.step(0.5);
      await game.atHeight();
    }
    await game.tap("SpinControls/Start");
  },
  pictureEach(heard("wheelStop"), async (game) => (await game.visible("BonusWheel")) && noTotal(game)),
  pictureFreeGamesPier,
  pictureFreeGameWins(
    async (game) => (await game.visible("FreeSpinCounter")) && noTotal(game),
    heard("winLineIntro", "paylineHighlight"),
  ),
];

export default {
  ...slotManagerPlayer,
  // The start button is pressed by the assist, which pictures the fishing before it casts.
  prompts: ["SelectPanel/Card2"],
  async assist(game) {
    for (const moment of moments) await moment(game);
    if (await game.visible("TotalWinPopup")) await game.untilHidden("TotalWinPopup", { within: 30 });
  },
};
