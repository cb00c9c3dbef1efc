// A won round whose answer leaves out its list of wins: read as no wins, so that the win shows and is paid with no
// line lit, where the game's records give an absent list as empty or leave it to the game; not presented where the
// list is required with a win.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { litCells, spin } from "../../kit/line_slot/player.mjs";
import { unreadRoundText } from "../../kit/popups/scenarios.mjs";

// [game, whether such a round is read, the win's label]
const GAMES = [
  ["SL_ZOXI", true],
  ["SL_FIRO", true],
  ["SL_KAPI", true],
  ["SL_OKRU", true, "WinPanel/Value"],
  ["SL_PAVU", true],
  ["SL_QOXE", true],
  ["SL_ZOKY", true],
  ["SL_VUQI", true],
  ["SL_KOTI", true],
  // A result that lacks what it must hold ends on the reels as they stood.
  ["SL_ZIJO", false],
  ["SL_HOTU", false],
  ["SL_ZIPA", false],
];

/** The figure that ends the win's label. */
const shownWin = async (game, label) => Number((await game.text(label)).match(/[\d.]+$/)?.[0]);

for (const [code, read, label = "Win/Value"] of GAMES) {
  test(`${code}: a won round without its "wins" ${read ? "shows its win on no line" : "is not presented"}`, async (t) => {
    const game = await launch(t, code);
    let won;
    game.server.fault("SPIN", {
      times: 1,
      edit: (answer) => {
        won = answer.payload.winAmount;
        delete answer.payload.wins;
      },
    });
    await spin(game, "one line");
    await game.rest();
    assert.ok(won > 0, "the round won");
    if (!read) {
      assert.notEqual(await shownWin(game, label), won);
      await game.checkBalance();
      return;
    }
    assert.equal(await game.visible(`text=${unreadRoundText}`), false, "the round was read");
    assert.equal(await shownWin(game, label), won);
    assert.deepEqual(await litCells(game), []);
    await game.checkBalance();
  });
}
