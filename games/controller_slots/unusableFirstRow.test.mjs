// A spin whose first row cannot be shown, on the row slots that read three symbols from it: the round ends with the
// server's balance, and nothing is paid out of a board that is not shown.
import { open, spin } from "../../kit/slot_controller/scenarios.mjs";
import { assert, test } from "../../tests/support/game.mjs";

const rows = [
  ["is short of three symbols", (row) => row.pop()],
  ["holds a symbol that is no whole number", (row) => (row[1] = "1.5")],
];

for (const code of ["SL_CK", "SL_CK2"])
  for (const [name, edit] of rows)
    test(`${code}: a spin whose first row ${name} ends with the server's balance`, async (t) => {
      const game = await open(t, code);
      game.server.fault("SPIN", { times: 1, edit: (answer) => void edit(answer.matrix[0]) });
      await spin(game, "small win");
      // The round's win, had the board been shown, opens its popup within a few seconds of the press.
      const paid = await game
        .until(() => game.visible("SimpleWin"), { within: 12, every: 0 })
        .then(
          () => true,
          () => false,
        );
      assert.equal(paid, false, "nothing is paid out of a board that cannot be shown");
      await game.rest();
      assert.equal(await game.shownBalance(), game.server.balance);
      await game.play("loss");
      assert.equal(await game.shownBalance(), game.server.balance);
    });
