// A server whose keys differ from the names the game reads only in letter case: the arcade games read their messages
// in any case, and play their rounds with the server's bets, outcome and balance.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { recase } from "../../tests/support/recase.mjs";

/** The outcome of a won round, and how the player plays it to its end. */
const games = {
  OT_NUVEX: { outcome: "one colour", play: (game) => game.tap("Bet") },
  OT_ZENTI: { outcome: "win", play: (game) => game.tap("Bet") },
  OT_MIRAJ: { outcome: "blue", play: (game) => game.tap("BlueSide/Bet") },
  OT_WUMO: {
    outcome: "cash out",
    play: async (game) => {
      await game.tapThrough("Play", "Go");
      await game.untilTappable("Collect");
      await game.tap("Collect");
      await game.untilVisible("WinPopup");
    },
    // The crossing's row in the history, with the multiplier of its proof.
    after: async (game) => {
      await game.untilTappable("Play");
      await game.tap("OpenMenu");
      await game.step(0.2);
      await game.tap("HistoryButton");
      await game.untilVisible("History/Row");
      assert.match((await game.nodes("History/Row/Multiplier"))[0].text, /^x\d+\.\d\d$/);
    },
  },
};

for (const [code, table] of Object.entries(games))
  test(`${code}: an init and answers whose keys come in another letter case play as the server says`, async (t) => {
    const game = await launch(t, code, {
      before: (server) => {
        server.fault("game:init", { edit: recase });
        server.fault("request", { edit: recase });
      },
    });
    await game.checkBalance();
    const start = game.server.balance;
    game.server.force(table.outcome);
    await table.play(game);
    await game.rest();
    assert.ok(game.server.balance > start, "the round is won");
    await game.checkBalance();
    await table.after?.(game);
  });
