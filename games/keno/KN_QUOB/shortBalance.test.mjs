import { pick } from "../../../kit/keno/player.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";

test("auto-play stops before the draw the balance cannot pay; a top-up pays the next", async (t) => {
  const game = await launch(t, "KN_QUOB", { before: (server) => (server.balance = 1.2) });
  await pick(game, 5, 6);
  for (let round = 0; round < 5; round++) game.server.force("no hit");
  await game.tap("AutoPlay");
  await game.untilVisible("LowBalancePopup", { within: 120 });
  assert.deepEqual([game.server.requests.length, await game.shownBalance()], [2, 0.2]);
  await game.tap("LowBalancePopup/Ok");
  await game.rest();
  assert.equal(await game.visible("StopAutoPlay"), false);
  assert.equal(game.server.requests.length, 2);
  game.server.syncBalance(0.5);
  await game.step(0.5);
  await game.play("no hit");
  assert.deepEqual([game.server.requests.length, await game.shownBalance()], [3, 0]);
});
