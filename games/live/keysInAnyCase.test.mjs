// A server whose keys differ from the names the room reads only in letter case: the rooms that read their messages in
// any case take its init and its pushed balance as ever.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { recase } from "../../tests/support/recase.mjs";

/** What shows that the room took the init. */
const rooms = {
  ML_PIRO: { entered: async (game) => (await game.text("MinBet")) !== "" },
};

for (const [code, room] of Object.entries(rooms))
  test(`${code}: an init and a pushed balance whose keys come in another letter case are taken`, async (t) => {
    const game = await launch(t, code, {
      before: (server) => {
        server.balance = 1000;
        server.fault("game:init", { edit: recase });
      },
    });
    await game.until(() => room.entered(game), { within: 10 });
    await game.checkBalance();
    game.server.push("balance:sync", JSON.stringify({ Balance: 1234.5 }));
    await game.step(0.5);
    assert.equal(await game.shownBalance(), 1234.5);
  });
