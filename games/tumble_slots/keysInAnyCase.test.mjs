// A server whose keys differ from the names the game reads only in letter case: the tumbling slot plays its rounds as
// ever, with the server's win and balance. The id that picks out a result is matched as it is written.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { recase } from "../../tests/support/recase.mjs";

const games = { SL_TOKRA: { outcome: "nice win", win: (answer) => answer.payload.grandTotalWin } };

for (const [code, table] of Object.entries(games))
  test(`${code}: an init, results and a pushed balance whose keys come in another letter case play as the server says`, async (t) => {
    const answers = [];
    const game = await launch(t, code, {
      before: (server) => {
        server.balance = 100;
        server.fault("game:init", { edit: recase });
        server.fault("SPIN", {
          edit: (answer) => answers.push(structuredClone(answer)) && recase(answer, { keeping: ["id"] }),
        });
      },
    });
    await game.checkBalance();
    game.server.force(table.outcome);
    await game.tap("Spin");
    await game.rest();
    assert.equal(answers.length, 1);
    assert.ok(table.win(answers[0]) > 0);
    await game.checkBalance();
    game.server.push("balance:sync", JSON.stringify({ Balance: 321.5 }));
    await game.step(0.1);
    assert.equal(await game.shownBalance(), 321.5);
  });
