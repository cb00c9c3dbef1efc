// An answer whose player record holds no balance leaves a balance that the server gave on the readout: never a zero
// that nobody sent, which would also be taken for the player's money.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { toldSince } from "../../kit/arcade/testing.mjs";

for (const code of ["OT_DRUMY", "OT_MIRAJ", "OT_NUVEX", "OT_WUMO", "OT_ZENTI"]) {
  test(`${code}: an answer without the player's balance leaves a balance of the server's on the readout`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    const { server } = game;
    let edited = 0;
    server.fault("request", {
      times: 1,
      edit: (answer) => {
        if (answer.player?.balance === undefined) return;
        delete answer.player.balance;
        edited++;
      },
    });
    await game.player.playRound(game);
    await game.rest();
    assert.equal(edited, 1, "no answer carried a balance to take away");
    const shown = await game.shownBalance();
    assert.ok(
      [1000, server.balance].includes(shown),
      `the game shows ${shown}; the server gave 1000 and ${server.balance}`,
    );
  });
}

// An outcome that the server pushes on its own, its player without a balance, lands its ball on the server's last
// balance.
test("OT_DRUMY: a pushed outcome without the player's balance lands on the server's balance", async (t) => {
  const game = await launch(t, "OT_DRUMY", { before: (server) => (server.balance = 1000) });
  const { server } = game;
  let answer;
  server.fault("request", { times: 1, edit: (sent) => void (answer = structuredClone(sent)) });
  await game.player.playRound(game);
  await game.rest();
  assert.ok(answer?.payload, "a round's answer to push again");
  assert.equal(await game.shownBalance(), server.balance);
  const from = game.log.length;
  server.push("result", JSON.stringify({ ...answer, player: {} }));
  await game.step(0.3);
  await game.rest();
  assert.equal(toldSince(game, from, /^\[RESULT\] Processing/).length, 1, "the pushed outcome drops a ball");
  assert.equal(await game.shownBalance(), server.balance);
});

// A step or a cash-out that the server pushes during a crossing, its player without a balance.
for (const { id, payload } of [
  { id: "Go", payload: { currentWinAmount: 3.5 } },
  { id: "Cashout", payload: { winAmount: 3.5 } },
]) {
  test(`OT_WUMO: a pushed "${id}" without the player's balance leaves the server's balance`, async (t) => {
    const game = await launch(t, "OT_WUMO", { before: (server) => (server.balance = 1000) });
    const { server } = game;
    server.force("cash out");
    await game.tap("Play");
    await game.until(() => game.sounds.some(({ clip }) => clip === "go"));
    const shown = await game.shownBalance();
    assert.equal(shown, server.balance);
    server.push("result", { id, success: true, payload, player: {} });
    await game.step(0.5);
    assert.equal(await game.shownBalance(), shown);
  });
}
