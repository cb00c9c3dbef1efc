// A free spin that the server refuses is one that it has not played: the run plays it again, so that client and server
// end the free spins together and the next spin is a paid one on both sides.
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const code of ["SL_ZIJO", "SL_HOTU"]) {
  test(`${code}: a refused free spin is played again, and the run ends with the server's free spins`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    let answers = 0;
    game.server.fault("SPIN", { edit: () => answers++ });
    game.server.force("free spins");
    for (let round = 0; round < 20; round++) game.server.force("loss");
    await game.tap("Spin");
    await game.until(() => answers >= 3, { within: 60 });
    assert.ok(game.server.session.state.freeSpins > 0, "free spins under way");
    game.server.fault("SPIN", { refuse: "No.", times: 1 });
    await game.until(() => game.server.session.state.freeSpins === 0, { within: 120 });
    await game.rest({ within: 120 });
    const asked = game.server.requests.length;
    const before = game.server.balance;
    await game.play("loss");
    assert.equal(game.server.requests.length, asked + 1);
    assert.ok(game.server.balance < before, "the next spin is staked");
    await game.checkBalance();
  });
}
