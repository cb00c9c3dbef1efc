// The lines in which the live rooms log the server's notices, a pushed balance and the way out.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { checkInOrder, pushNotices } from "../../kit/line_slot/player.mjs";

const card = [
  "[BROADCAST] socketState : true",
  "[BROADCAST] internalError : oops",
  "[CONNECT] Closing socket...",
  "[CONNECT] Socket closed.",
];
for (const { code, told, untold = [] } of [
  { code: "ML_KUV", told: card },
  { code: "ML_KUVX", told: card },
  { code: "ML_JEVO", told: ['[SOCKET] balance:sync {"balance":1234.5}'], untold: ["Closing socket"] },
  {
    code: "ML_PIRO",
    told: ["my state is true", "Received error with data: oops"],
    untold: ["Socket connected to server", "[BROADCAST] game:init", "Closing socket"],
  },
]) {
  test(`${code}: the notices, a pushed balance and the way out are logged in the room's own words`, async (t) => {
    const game = await launch(t, code);
    const from = game.log.length;
    await pushNotices(game);
    await game.leave();
    const lines = game.log.map(({ text }) => text);
    checkInOrder(lines.slice(from), told);
    for (const part of [...untold, "Balance Sync", "my state is false", "Received alert", "alert : hello"])
      assert.ok(!lines.some((text) => text.includes(part)), `"${part}" was logged`);
  });
}

// The rooms whose one-text hand-off goes on only when it reads: one that does not read is passed over in silence, and
// the link in use stays.
for (const code of ["ML_KUV", "ML_KUVX", "ML_PIRO"]) {
  test(`${code}: a hand-off as one text that does not read changes nothing and says nothing`, async (t) => {
    const game = await launch(t, code);
    const from = game.log.length;
    const connects = () => game.server.received("connect /playground-multiplayer").length;
    const before = connects();
    for (const text of ["not a record", "null", "[1, 2]"])
      await game.member("SocketIOManager", "ReceiveAuthToken", text);
    await game.step(1);
    assert.equal(connects(), before);
    assert.deepEqual(
      game.log.slice(from).filter(({ level }) => level !== "info"),
      [],
      "nothing is told of a hand-off that does not read",
    );
    assert.ok(await game.isInGame());
  });
}
