// Autoplay without a limit asks the server round after round, its counter reading "∞" from the first round to the
// player's stop, and never counting down.
import { openAutoPlay } from "../../kit/slot_client/player.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const code of ["SL_KOMZ", "SL_LOFA", "SL_MIXO", "SL_ZEKU"])
  test(`${code}: autoplay without a limit reads ∞ round after round until it is stopped`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    for (let round = 0; round < 6; round++) game.server.force("loss");
    await openAutoPlay(game);
    await game.tap("AutoEndless");
    if (await game.visible("AutoPlayStart")) await game.tap("AutoPlayStart");
    const readings = new Set();
    await game.until(
      async () => {
        if (await game.visible("AutoStop/Remaining")) readings.add(await game.text("AutoStop/Remaining"));
        return game.server.requests.length >= 4;
      },
      { every: 0.1, within: 120 },
    );
    assert.deepEqual([...readings], ["∞"]);
    await game.tap("AutoStop");
    await game.untilTappable("Spin", { within: 30 });
    const asked = game.server.requests.length;
    await game.step(5);
    assert.equal(game.server.requests.length, asked, "the stop ends it");
  });
