// A win taken to the gamble is the player's stake until a draw loses it: a player who leaves with it on the table takes
// it along, and finds it in the balance on coming back.
import { spin } from "../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

const GAMBLES = ["SL_BIRQ", "SL_FAXU", "SL_JEZU", "SL_JOVU", "SL_MUFR", "SL_NUXO", "SL_QOZU", "SL_WIXO", "SL_WUPE"];

for (const code of GAMBLES)
  test(`${code}: a win left on the gamble's table goes with the player, and is in the balance on return`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    await spin(game, "gamble won");
    await game.rest();
    const paid = game.server.balance;
    await game.tapThrough("Gamble");
    await game.until(() => game.server.session.state.stake > 0, { within: 10 });
    const stake = game.server.session.state.stake;
    assert.equal(game.server.balance, paid - stake, "the win is the gamble's stake");
    await game.leave();
    assert.equal(game.server.balance, paid);

    await game.enter();
    await game.checkBalance();
  });
