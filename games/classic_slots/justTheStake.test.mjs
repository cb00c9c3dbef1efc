import { assert, launch, test } from "../../tests/support/game.mjs";

test("SL_WUXA: a balance of just the stake pays for the spin where the stake is a shade over it in binary", async (t) => {
  // 0.07 on 40 lines is 2.8000000000000003, whose decimal the server takes.
  const game = await launch(t, "SL_WUXA", {
    before: (server) => {
      server.balance = 2.8;
      server.fault("game:init", { edit: (init) => (init.gameData.bets = [0.07, 0.2]) });
    },
  });
  game.server.force("loss");
  game.server.fault("SPIN", { delay: 2000, times: 1 });
  await game.tap("Spin");
  await game.step(0.5);
  assert.deepEqual([game.server.requests.length, await game.shownBalance()], [1, 0]);
  assert.equal(await game.visible("ErrorPopup"), false);
  await game.rest();
});
