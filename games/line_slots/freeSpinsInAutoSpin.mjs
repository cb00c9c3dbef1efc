// Free spins won on auto spin's way, as the line slots play them: auto spin waits out the run and goes on after it.
import { autoSpinGoesOnAfterFreeSpins, sentTexts } from "../../kit/line_slot/player.mjs";
import { assert } from "../../tests/support/game.mjs";

/**
 * Auto spin plays a loss, then wins `count` free spins: from the moment `shown` opens the run, auto spin's stop is
 * gone, and every spin of the run, a loss, is asked without a press; once the free spins' board has gone, auto spin
 * asks again by itself and its stop ends it. The balance is the server's at the end.
 */
export async function checkAutoSpinWaitsOutFreeSpins(game, { shown, count }) {
  const sent = () => sentTexts(game).filter((text) => text.includes('"type":"SPIN"')).length;
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => sent() >= 1, { within: 5 });
  game.server.force("free spins");
  await game.untilVisible(shown, { within: 30 });
  assert.equal(await game.visible("AutoSpinStop"), false, "auto spin waits out the run");
  for (let left = count; left > 0; left--) {
    const before = sent();
    game.server.force("loss");
    await game.until(() => sent() > before, { within: 20 });
  }
  await autoSpinGoesOnAfterFreeSpins(game);
  await game.checkBalance();
}
