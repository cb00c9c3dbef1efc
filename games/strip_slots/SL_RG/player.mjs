import { pictureFreeGameWins, slotClientPlayer } from "../../../kit/slot_client/player.mjs";

/** The games whose round is pictured at the spin that won the bonus, not at the free spins after it. */
const picturedAtTrigger = new WeakSet();

/** A bonus is pictured on the spin that won it, its diamonds lit on the reels as the win counts up to their pay. */
async function pictureTrigger(game) {
  await game.step(0.5);
  const counting = async () =>
    (await game.visible("WinReadout/Won")) && Number(await game.text("WinReadout/Won/Win")) > 0;
  const over = async () => (await game.visible("FreeSpinTriggerPopup")) || (await game.tappable("Spin"));
  await game.until(async () => (await counting()) || (await over()), { every: 1 / 60 });
  if (await over()) return;
  await game.step(0.6);
  await game.atHeight();
  picturedAtTrigger.add(game);
}

export default {
  ...slotClientPlayer,
  prompts: ["SpinControls/Start", "TotalWinPopup/Take"],
  async playRound(game, outcome) {
    picturedAtTrigger.delete(game);
    await game.tap("Spin");
    if (outcome === "bonus only") await pictureTrigger(game);
  },
  // Free spins are pictured at a win on their reels, with the count beside them, not at the total that ends them.
  assist: pictureFreeGameWins(
    async (game) =>
      !picturedAtTrigger.has(game) && (await game.visible("FreeSpinCount")) && !(await game.visible("TotalWinPopup")),
  ),
};
