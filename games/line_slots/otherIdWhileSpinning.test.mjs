// A message of an id that the game does not know, come while a spin waits for its answer, is no answer: the spin waits
// on, the balance it names is not shown, and the answer then ends the round on the server's balance.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { sentOf } from "../../kit/line_slot/player.mjs";

for (const code of [
  "SL_ZIPA",
  "SL_FIRO",
  "SL_TRUV",
  "SL_XOJU",
  "SL_ZOKE",
  "SL_WUPE",
  "SL_ZUQI",
  "SL_VUQI",
  "SL_PAVU",
]) {
  test(`${code}: a message of another id while a spin waits leaves it waiting`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    game.server.fault("SPIN", { delay: 3000, times: 1 });
    game.server.force("loss");
    await game.tap("Spin");
    await game.until(() => sentOf(game, "SPIN").length === 1, { within: 3 });
    game.server.push("result", JSON.stringify({ id: "SomethingElse", player: { balance: 5 } }));
    await game.step(1);
    assert.ok(Number(await game.text("Balance/Value")) > 900, "the other message's balance is not shown");
    assert.equal(await game.tappable("Spin"), false, "the spin still waits");
    await game.rest({ within: 20 });
    assert.equal(sentOf(game, "SPIN").length, 1);
    await game.checkBalance();
  });
}
