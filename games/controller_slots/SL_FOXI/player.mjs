import { controllerPlayer, pagedPaytable } from "../../../kit/slot_controller/player.mjs";

/** Drags the pages by so many of their own units, along their own width however the stage is turned. */
export async function dragPages(game, units) {
  const { box } = await game.node("Paytable/Pages");
  const turn = ((await game.node("OC/Stage")).rotation * Math.PI) / 180;
  const [across, down] = [Math.cos(turn), -Math.sin(turn)];
  const pixels = (units * (Math.abs(across) * box.width + Math.abs(down) * box.height)) / 1453.13;
  await game.drag("Paytable/Pages", { x: pixels * across, y: pixels * down });
}

export default { ...controllerPlayer, panels: { paytable: pagedPaytable(4, (game) => dragPages(game, -500)) } };
