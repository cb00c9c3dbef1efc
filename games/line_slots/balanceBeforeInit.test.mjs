// A balance that the server pushes before its init: the game shows it at once, in the form of its balance readout,
// and then enters as ever.
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const [code, shown] of [
  ["SL_ZIPA", "42.000"],
  ["SL_FIRO", "42.000"],
  ["SL_TRUV", "42.000"],
  ["SL_ZOKE", "42"],
  ["SL_WUPE", "42.000"],
  ["SL_PAFO", "42.000"],
  ["SL_ZUQI", "42.000"],
  ["SL_VUQI", "42.000"],
  ["SL_JOXU", "42.000"],
  ["SL_BUXA", "42.000"],
  ["SL_VUKO", "42.000"],
]) {
  test(`${code}: a balance pushed before the init shows at once as ${shown}`, async (t) => {
    const game = await launch(t, code, {
      ready: false,
      before: (server) => {
        server.balance = 1000;
        server.fault("game:init", { delay: 2000, times: 1 });
      },
    });
    await game.step(0.5);
    assert.equal(game.entered.length, 0, "the init is still on its way");
    game.server.syncBalance(42);
    await game.step(0.2);
    assert.equal(await game.text("Balance/Value"), shown);
    await game.until(() => game.entered.length === 1, { within: 5 });
    await game.checkBalance();
  });
}
