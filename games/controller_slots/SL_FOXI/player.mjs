import { pictureMoments } from "../../../kit/line_slot/player.mjs";
import { controllerPlayer, pagedPaytable } from "../../../kit/slot_controller/player.mjs";

/** Drags the pages by so many of their own units, along their own width however the stage is turned. */
export async function dragPages(game, units) {
  const { box } = await game.node("Paytable/Pages");
  const turn = ((await game.node("OC/Stage")).rotation * Math.PI) / 180;
  const [across, down] = [Math.cos(turn), -Math.sin(turn)];
  const pixels = (units * (Math.abs(across) * box.width + Math.abs(down) * box.height)) / 1453.13;
  await game.drag("Paytable/Pages", { x: pixels * across, y: pixels * down });
}

/** A booming win is pictured once its count has climbed to the booming title, not at the titles on the way. */
async function pictureBoomingWin(game) {
  await game.until(() => game.visible("WinPanel/booming"), { every: 1 / 60 });
  await game.step(0.5);
  await game.atHeight();
}

const landed = async (game) =>
  !(await game.visible("StartPanel")) && !(await game.visible("EndPanel")) && !(await game.visible("Stop"));

export default {
  ...controllerPlayer,
  async playRound(game, outcome) {
    await game.tap("Spin");
    if (outcome === "booming win") await pictureBoomingWin(game);
  },
  // Free spins are pictured in play, with their panel beside the reels, not at the total that ends them.
  assist: pictureMoments({
    "free spins": [async (game) => (await game.visible("FreeSpinPanel")) && landed(game), 0.3],
  }),
  // Its pages end at the last and stay where they were left.
  panels: {
    paytable: pagedPaytable(4, (game) => dragPages(game, -500), { back: (game) => dragPages(game, 500) }),
  },
};
