// A result with a reel more than the board lands the board's five and passes the sixth over.
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const code of ["SL_JOZA", "SL_ZOWI"])
  test(`${code}: a result with a sixth reel lands the board's five and plays on`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    let rows;
    game.server.force("loss");
    game.server.fault("SPIN", {
      edit: (answer) => {
        const matrix = answer.payload?.matrix ?? answer.matrix;
        for (const row of matrix) row.push(row[0]);
        rows = matrix.map((row) => row.slice(0, 5));
      },
      times: 1,
    });
    const logged = game.log.length;
    await game.player.playRound(game);
    await game.rest();
    assert.deepEqual(
      game.log
        .slice(logged)
        .filter(({ level }) => level === "error")
        .map(({ text }) => text),
      [],
      "the round failed",
    );
    for (const [row, ids] of rows.entries())
      for (const [reel, id] of ids.entries())
        assert.equal((await game.node(`Reel${reel}/Row${row}`)).sprite, `symbol/${id}`, `${row},${reel}`);
    await game.checkBalance();
  });
