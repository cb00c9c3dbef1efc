import { assert, launch, PORTRAIT, test } from "../../../tests/support/game.mjs";
import { logged } from "../../../kit/arcade/testing.mjs";
import { choose } from "./player.mjs";

const DROPS_FOR_EACH_BOARD = 112;

test("a thousand balls, ten at a time, are steered into their own catchers on every board", async (t) => {
  const game = await launch(t, "OT_DRUMY");
  const targets = () => logged(game, "[TARGET] Catcher ").map(Number);
  for (let rows = 8; rows <= 16; rows++) {
    if (rows === 13) {
      await game.resize(...PORTRAIT);
      await game.step(1.5);
    }
    await choose(game, "Rows", rows - 8);
    // Every index is as frequent here as the centre is in play.
    const indexes = Array.from({ length: DROPS_FOR_EACH_BOARD }, (_, ball) => ball % (Math.floor(rows / 2) + 1));
    for (const index of indexes) {
      game.server.force({ index });
      await game.until(() => game.tappable("Bet"), { every: 0.1 });
      await game.tap("Bet");
    }
    await game.rest();
    const distances = targets()
      .slice(-indexes.length)
      .map((catcher) => Math.floor(Math.abs(catcher - rows / 2)));
    assert.deepEqual(distances, indexes);
  }
  assert.deepEqual(logged(game, "Ball landed in catcher ").map(Number).sort(), targets().sort());
  assert.deepEqual(logged(game, "strayed over catcher"), []);
  await game.checkBalance();
});
