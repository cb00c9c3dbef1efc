// The init's number of lines is a whole number of the wire's int; one beyond it reads as none, and the paytable's
// count of positions stays a figure, as does the count of the most lines an int holds.
import { assert, launch, test } from "../../../tests/support/game.mjs";

for (const [totalLines, positions] of [
  [1e308, "0"],
  [2 ** 31, "0"],
  [2 ** 31 - 1, "6442450941"],
  [5, "15"],
]) {
  test(`an init of ${totalLines} lines is played, and counts ${positions} positions`, async (t) => {
    const game = await launch(t, "SL_DAKU", {
      before: (server) => server.fault("game:init", { edit: (init) => (init.gameData.totalLines = totalLines) }),
    });
    const { text } = await game.node("WinText");
    assert.equal(text.split("\n")[0], `No of Positions = ${positions} `);
    await game.play();
  });
}
