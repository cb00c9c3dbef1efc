// A press of Spin on a pushed balance below the stake tells "Information" with the insufficient-funds text and its
// OKAY, asks nothing, and leaves the spin button to the player once the notice is closed.
import { spinBelowAPushedBalance } from "../../kit/slot_client/scenarios.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const code of ["SL_MIXO", "SL_LOFA"])
  test(`${code}: a spin that the balance does not pay for is told, and nothing is asked`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    const sent = await spinBelowAPushedBalance(game, 0.1);
    await game.step(1);
    assert.equal(game.server.requests.length, sent);
    await game.tap("ErrorPopup/Ok");
    await game.untilTappable("Spin");
  });
