// A server whose keys differ from the names the game reads only in letter case: a slot that reads its messages in any
// case plays its rounds as ever, with the server's win and balance.
import { assert, launch, readAmount, test } from "../../tests/support/game.mjs";
import { recase } from "../../tests/support/recase.mjs";

// Its results are told apart by their text holding "id":"ResultData" as written; every other key may come in any case.
test("SL_KOMZ: an init and results whose keys come in another letter case play as the server says", async (t) => {
  const answers = [];
  const game = await launch(t, "SL_KOMZ", {
    before: (server) => {
      server.balance = 1000;
      server.fault("game:init", { edit: recase });
      server.fault("SPIN", {
        edit: (answer) => answers.push(structuredClone(answer)) && recase(answer, { keeping: ["id"] }),
      });
    },
  });
  await game.checkBalance();
  game.server.force("ways");
  await game.tap("Spin");
  await game.untilVisible("WinAnimations", { within: 20 });
  await game.rest();
  assert.ok(answers[0].payload.winAmount > 0);
  assert.equal(readAmount(await game.text("Won/Win")).amount, answers[0].payload.winAmount);
  await game.checkBalance();
  assert.equal(answers.at(-1).player.balance, game.server.balance);
});
