// A win that the slot offers for the double-up by itself, whose answer the server books but sends cut in half: the
// player is told that the outcome could not be read, the balance shows no figure until the server gives one, and then
// the server's. A text on that event that answers no offer changes nothing.
import { launch, test } from "../../tests/support/game.mjs";
import { spin } from "../../kit/line_slot/player.mjs";
import { unreadPickAnswer } from "../../kit/popups/scenarios.mjs";

for (const code of ["SL_HOTU", "SL_QULA"]) {
  test(`${code}: a double-up whose answer cannot be read is told, and the server's balance shows once it is given`, async (t) => {
    await unreadPickAnswer(await launch(t, code, { before: (server) => (server.balance = 1000) }), {
      request: "GAMBLE_OFFER",
      // SL_QULA's rigged round pays its stake back and its offer may be kept, so its server's figure need not move.
      paid: code === "SL_HOTU",
      enter: async () => {},
      pick: async (game) => {
        await spin(game, "gamble won");
        await game.rest({ within: 30 });
      },
    });
  });
}
