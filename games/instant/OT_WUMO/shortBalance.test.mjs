import { assert, launch, test } from "../../../tests/support/game.mjs";

const plays = (game) => game.server.requests.filter(({ type }) => type === "PLAY").length;

test("a balance of just the stake pays for PLAY, one a cent short is told so; a top-up lets it go", async (t) => {
  for (const [option, bet] of [
    ["BetOpt1", 0.1],
    ["BetOpt2", 0.2],
    ["BetOpt3", 0.3],
  ]) {
    const game = await launch(t, "OT_WUMO", {
      before: (server) => {
        server.balance = bet;
        server.fault("game:init", { edit: (init) => (init.gameData.bets = [0.1, 0.2, 0.3, 0.7, 1.1, 2.3, 5, 10]) });
      },
    });
    await game.tap(option);
    game.server.force("crash on the first lane");
    await game.tap("Play");
    await game.step(0.3);
    assert.equal(plays(game), 1, `a stake of ${bet}`);
    assert.equal(await game.visible("LowBalancePopup"), false);
    await game.untilTappable("Play", { within: 10 });
    game.server.syncBalance(bet - 0.01);
    await game.untilVisible("LowBalancePopup");
    await game.tap("LowBalancePopup/Ok");
    await game.tap("Play");
    await game.untilVisible("LowBalancePopup");
    assert.equal(plays(game), 1);
    assert.equal(await game.shownBalance(), Math.round((bet - 0.01) * 100) / 100);
    await game.tap("LowBalancePopup/Ok");
    game.server.syncBalance(5);
    await game.step(0.3);
    game.server.force("crash on the first lane");
    await game.tap("Play");
    await game.step(0.3);
    assert.equal(plays(game), 2);
  }
});
