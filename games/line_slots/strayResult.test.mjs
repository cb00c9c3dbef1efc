// A result that comes while no spin waits for it is kept and shows nothing; the next spin asks anew and shows its own
// answer.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { spin } from "../../kit/line_slot/player.mjs";

for (const code of ["SL_ZIJO", "SL_ZIPA"]) {
  test(`${code}: a result that no spin waits for shows nothing, and the next spin shows its own`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    let answer;
    game.server.fault("SPIN", { edit: (result) => (answer = structuredClone(result)), times: 1 });
    await spin(game, "one line");
    await game.rest({ within: 30 });
    const shown = async () => [await game.text("Win/Value"), await game.text("Balance/Value")];
    const before = await shown();
    game.server.push(
      "result",
      JSON.stringify({ ...answer, payload: { ...answer.payload, winAmount: 77.7 }, player: { balance: 5 } }),
    );
    await game.step(1);
    assert.deepEqual(await shown(), before);
    await spin(game, "loss");
    await game.rest({ within: 30 });
    assert.deepEqual(await shown(), ["0.000", game.server.balance.toFixed(3)]);
  });
}
