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
