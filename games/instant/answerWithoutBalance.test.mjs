// An answer whose player record holds no balance leaves a balance that the server gave on the readout: never a zero
// that nobody sent, which would also be taken for the player's money.
import { assert, launch, test } from "../../tests/support/game.mjs";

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
