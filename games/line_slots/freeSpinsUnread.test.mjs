// The games whose results hold no free spins of theirs: whatever a result says of "freeSpin", left out, of another
// shape or awarding spins, the round plays as an ordinary one, its win shown and its balance the server's, and no spin
// is played that the player did not ask for.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { sentOf, spin } from "../../kit/line_slot/player.mjs";
import { unreadRoundText } from "../../kit/popups/scenarios.mjs";

const GAMES = ["SL_ZOKY", "SL_PAVU", "SL_QOXE", "SL_QOZU", "SL_WUPE", "SL_JOVU", "SL_WIXO", "SL_NAVO"];

const FREE_SPINS = [
  ["left out", (answer) => delete answer.freeSpin],
  ["of another shape", (answer) => (answer.freeSpin = "three")],
  ["awarding three", (answer) => (answer.freeSpin = { count: 3, isFreeSpin: true })],
];

/** The figure that ends the win's label. */
const shownWin = async (game) => Number((await game.text("Win/Value")).match(/[\d.]+$/)?.[0]);

for (const code of GAMES)
  test(`${code}: a result's "freeSpin" changes nothing of the round`, async (t) => {
    const game = await launch(t, code);
    for (const [what, edit] of FREE_SPINS) {
      let won;
      game.server.fault("SPIN", { times: 1, edit: (answer) => ((won = answer.payload.winAmount), edit(answer)) });
      const sent = sentOf(game, "SPIN").length;
      await spin(game, "one line");
      await game.rest();
      assert.ok(won > 0, "the round won");
      assert.equal(await game.visible(`text=${unreadRoundText}`), false, `a "freeSpin" ${what}`);
      assert.equal(await shownWin(game), won, `a "freeSpin" ${what}: the win shows`);
      assert.equal(sentOf(game, "SPIN").length, sent + 1, `a "freeSpin" ${what}: one spin`);
      await game.checkBalance();
    }
  });
