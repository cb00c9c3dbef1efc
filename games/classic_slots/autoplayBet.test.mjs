// The bet buttons of the classic slots look as usable as they are: off for the whole of an autoplay.
import { pushInitAgain } from "../../kit/line_slot/player.mjs";
import { startAutoPlay } from "../../kit/slot_client/player.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const code of ["SL_WUXA", "SL_YEBU", "SL_NOXA", "SL_DUKI"]) {
  test(`${code}: the bet buttons stay off through an autoplay, also past an init that comes during it`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    assert.ok(await game.tappable("BetPlus"), "the bet can change at rest");
    for (let round = 0; round < 10; ++round) game.server.force("loss");
    await startAutoPlay(game, 10);
    let pushed = false;
    const seen = [];
    await game.until(
      async () => {
        if (!pushed && game.server.requests.length >= 1) {
          pushed = true;
          await pushInitAgain(game, (init) => init);
        }
        for (const button of ["BetPlus", "BetMinus"]) if (await game.tappable(button)) seen.push(button);
        return game.server.requests.length >= 5;
      },
      { within: 60, every: 0.2 },
    );
    assert.deepEqual(seen, [], "no bet button looks usable while autoplay runs");
    await game.tap((await game.tappable("AutoStop")) ? "AutoStop" : "Spin");
    await game.rest();
    assert.ok(await game.tappable("BetPlus"), "the bet can change again once autoplay has ended");
  });
}
