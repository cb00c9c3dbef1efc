import { pictureFeatures, slotClientPlayer } from "../../../kit/slot_client/player.mjs";

const picks = [
  ...[0, 1, 2].map((index) => `BellPick/Bell[${index}]`),
  ...Array.from({ length: 12 }, (_, index) => `GemBoard/Gem[${index}]`),
];

// The bell bonus is pictured with its bells offered, not at the total that ends it.
const picture = pictureFeatures({ bells: [(game) => game.tappable("BellPick/Bell[2]"), 0] });

/**
 * Picks the first bell or gem that is offered, and answers a start or a take on the spin button. The round waits for
 * that press with the bets locked; with them open, the spin button would start a new round over the last one's wins.
 */
async function assist(game) {
  await picture(game);
  for (const target of picks) if (await game.tappable(target)) return game.tap(target);
  if ((await game.tappable("Spin")) && !(await game.tappable("BetPlus"))) return game.tap("Spin");
}

export default { ...slotClientPlayer, assist };
