import { assert, launch, test } from "../../tests/support/game.mjs";

const freeSpins = (game) => game.server.requests.filter(({ payload }) => payload.isFreeSpin);

/** Free games won, and refused by the server as many times in a row from their first spin on. */
async function refusedFromTheFirstFreeSpin(t, code, refusals) {
  const game = await launch(t, code, { before: (server) => (server.balance = 100) });
  game.server.force("free games");
  await game.tap("Spin");
  await game.until(() => game.server.requests.length === 1, { every: 0 });
  game.server.fault("SPIN", { refuse: "Not now.", times: refusals });
  await game.rest({ within: 400 });
  game.takeFaults();
  return game;
}

for (const code of ["SL_WUXA", "SL_YEBU", "SL_DUKI"]) {
  test(`${code}: a refused free spin is asked for again, and the free games play on to their end`, async (t) => {
    const game = await refusedFromTheFirstFreeSpin(t, code, 1);
    const [refused, again, ...rest] = freeSpins(game);
    assert.deepEqual(again.payload, refused.payload);
    assert.ok(rest.length > 0, "the free games went on");
    assert.ok(await game.tappable("Spin"));
    await game.checkBalance();
  });

  test(`${code}: a second refusal in a row ends the free games, and the game plays on`, async (t) => {
    const game = await refusedFromTheFirstFreeSpin(t, code, 2);
    assert.equal(freeSpins(game).length, 2);
    assert.ok(await game.tappable("Spin"));
    await game.checkBalance();
    const sent = game.server.requests.length;
    // A server that still holds the free games may bring them back with this paid spin's answer.
    await game.play("loss");
    assert.equal(game.server.requests[sent].payload.isFreeSpin, false);
    await game.checkBalance();
  });
}
