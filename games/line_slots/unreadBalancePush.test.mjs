// A pushed balance that reads as no record is let be: the shown balance stays, nothing fails, and play goes on.
import { launch, test, assert } from "../../tests/support/game.mjs";

for (const code of [
  "SL_ZIPA",
  "SL_FIRO",
  "SL_TRUV",
  "SL_XOJU",
  "SL_ZOKE",
  "SL_WUPE",
  "SL_PAFO",
  "SL_ZUQI",
  "SL_VUQI",
]) {
  test(`${code}: a pushed balance that reads as no record changes nothing`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    const shown = await game.text("Balance/Value");
    game.server.push("balance:sync", "not a record");
    await game.step(0.3);
    assert.equal(await game.text("Balance/Value"), shown);
    await game.play("loss");
    await game.checkBalance();
  });
}
