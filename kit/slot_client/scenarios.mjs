// What the scenarios of the slot-client games share.
import { assert } from "../../tests/support/game.mjs";

/** Spins once on `outcome`: the reels turn to the looping spin sound, and it ends once they have landed. */
export async function spinsToItsLoop(game, outcome = "loss") {
  const looping = async () => (await game.playing()).some(({ clip, loop }) => clip === "spin-loop" && loop);
  game.server.force(outcome);
  await game.tap("Spin");
  await game.step(0.3);
  assert.ok(await looping(), "the reels turn in silence");
  await game.rest();
  assert.equal(await looping(), false, "the spin loop outlasts the reels");
}
