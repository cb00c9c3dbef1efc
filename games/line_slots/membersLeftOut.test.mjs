// A spin's answer that leaves out its player or its payload: played with what the game's records give an absent member,
// where they give one (no payload won nothing; no player leaves the balance unknown, shown empty until the server tells
// it again), and not presented where the game's answers must hold them.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { spin } from "../../kit/line_slot/player.mjs";
import { unreadRoundText } from "../../kit/popups/scenarios.mjs";

// [game, whether such an answer is played]
const GAMES = [
  ["SL_VUQI", true],
  ["SL_QOXE", true],
  // The server always sends them, and a result that lacks one ends on the reels as they stood.
  ["SL_ZOKY", false],
  ["SL_PAVU", false],
];

/** The figure that ends the win's label. */
const shownWin = async (game) => Number((await game.text("Win/Value")).match(/[\d.]+$/)?.[0]);

for (const [code, played] of GAMES) {
  test(`${code}: an answer without its player or its payload ${played ? "plays with the defaults" : "is not presented"}`, async (t) => {
    const game = await launch(t, code);
    for (const [what, leaveOut] of [
      ["player", (answer) => delete answer.player],
      ["payload", (answer) => delete answer.payload],
    ]) {
      let won;
      game.server.fault("SPIN", { times: 1, edit: (answer) => ((won = answer.payload.winAmount), leaveOut(answer)) });
      await spin(game, "one line");
      await game.rest();
      assert.ok(won > 0, "the round won");
      const unread = await game.visible(`text=${unreadRoundText}`);
      if (!played) {
        assert.notEqual(await shownWin(game), won, `without its ${what} the round is not presented`);
        if (unread) await game.tap("ErrorPopup/Ok");
        game.server.syncBalance(game.server.balance);
        await game.step(0.1);
        await game.checkBalance();
        game.takeFaults();
        continue;
      }
      assert.equal(unread, false, `a round without its ${what} is played`);
      if (what === "player") {
        assert.equal(await shownWin(game), won);
        assert.equal(await game.balanceText(), "", "the balance is not known until the server tells it");
        game.server.syncBalance(game.server.balance);
        await game.step(0.1);
      } else {
        assert.equal(await shownWin(game), 0, "a round without its payload won nothing");
      }
      await game.checkBalance();
    }
  });
}
