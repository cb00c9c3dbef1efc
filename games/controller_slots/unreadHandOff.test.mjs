// A hand-off text that reads as no record is dropped by the slot-controller games of the one session (SL_DUVA has its
// own scenario): no link is opened, no line of its own is written, and the game plays on.
import { launch, assert, test } from "../../tests/support/game.mjs";
import { spin } from "../../kit/slot_controller/scenarios.mjs";

for (const code of ["SL_CK", "SL_CK2"])
  test(`${code}: a hand-off text that reads as no record is dropped without a word`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    const from = game.log.length;
    for (const text of ["not json", "[1, 2]", "null"]) {
      await game.member("SocketIOManager", "ReceiveAuthToken", text);
      await game.step(1);
    }
    const lines = game.log.slice(from).map(({ text }) => text);
    assert.deepEqual(
      lines.filter((text) => !text.startsWith("[SocketIOManager] Received authentication data.")),
      [],
    );
    assert.equal(game.server.received("connect /playground").length, 1);
    await spin(game, "loss");
    await game.rest();
    await game.checkBalance();
  });
