// A spin that the server refuses with no player record, after a balance pushed at rest: a game whose round ends on
// its answer's balance has none to end on here, and shows the pushed balance again rather than the last answer's.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { sentOf, spin } from "../../kit/line_slot/player.mjs";

for (const code of [
  "SL_NUXO",
  "SL_QOZU",
  "SL_WUPE",
  "SL_HOTU",
  "SL_NAVO",
  "SL_ZIPA",
  "SL_ZIJO",
  "SL_FIRO",
  "SL_ZOKY",
]) {
  test(`${code}: a spin refused without a balance after a push ends on the pushed balance`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    game.server.push("balance:sync", JSON.stringify({ balance: 2000 }));
    await game.step(0.5);
    assert.equal(await game.shownBalance(), 2000);
    const refusal = { id: "ResultData", success: false, message: "Spin refused" };
    game.server.fault("SPIN", { body: JSON.stringify(refusal), times: 1 });
    await spin(game, "loss");
    await game.until(() => sentOf(game, "SPIN").length === 1, { within: 3 });
    await game.step(5);
    assert.equal(await game.shownBalance(), 2000);
  });
}
