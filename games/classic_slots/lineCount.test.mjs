// The count of lines in the classics on cylinders: the init's number of pay lines, in both windows.
import { assert, launch, PORTRAIT, test } from "../../tests/support/game.mjs";

for (const code of ["SL_KIRO", "SL_TIKO"]) {
  test(`${code}: the count of lines reads the init's, with its word in the wide window and bare upright`, async (t) => {
    const game = await launch(t, code, {
      before: (server) => server.fault("game:init", { edit: (init) => (init.gameData.totalLines = 5) }),
    });
    assert.equal(await game.text("Lines/Count"), "5 LINE");
    await game.resize(...PORTRAIT);
    await game.step(0.5);
    assert.equal(await game.text("Lines/Count/Value"), "5");
  });
}
