// A hand-off whose namespace is empty keeps the namespace in use, and the game plays on over it.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { sentOf } from "../../kit/line_slot/player.mjs";

for (const code of ["SL_TRUV", "SL_WUPE", "SL_PAFO", "SL_ZUQI"]) {
  test(`${code}: a hand-off with an empty namespace keeps the one in use`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    await game.handOffAgain({ nameSpace: "" });
    await game.step(2);
    game.server.force("loss");
    await game.tap("Spin");
    await game.rest({ within: 20 });
    assert.equal(sentOf(game, "SPIN").length, 1);
    await game.checkBalance();
  });
}
