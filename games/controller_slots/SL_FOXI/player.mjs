import { controllerPlayer, pagedPaytable } from "../../../kit/slot_controller/player.mjs";

/** Drags the pages by so many of their own units. */
export async function dragPages(game, units) {
  const { box } = await game.node("Paytable/Pages");
  await game.drag("Paytable/Pages", { x: (units * box.width) / 1453.13, y: 0 });
}

export default { ...controllerPlayer, panels: { paytable: pagedPaytable(4, (game) => dragPages(game, -500)) } };
