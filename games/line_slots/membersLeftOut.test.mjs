// A spin's answer that leaves out its player or its payload: played with what the game's records give an absent member,
// where they give one (no payload won nothing; no player leaves the balance unknown, shown empty until the server tells
// it again), and not presented where the game's answers must hold them.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { sentOf, spin } from "../../kit/line_slot/player.mjs";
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

// After a round that left the balance unknown, the next stake is not counted off a figure of the client's own, and a
// bet is not weighed against the balance from before: the server's answer tells it.
for (const [code] of GAMES.filter(([, played]) => played)) {
  test(`${code}: the spin after a balance left unknown is sent whatever its bet, and counts nothing off`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 3) });
    game.server.fault("SPIN", { times: 1, edit: (answer) => delete answer.player });
    await game.play("loss");
    assert.equal(await game.balanceText(), "");
    // The server has more than the client last heard of, as after a win that it did not tell.
    game.server.balance = 100;
    for (let step = 0; step < 3; step++) await game.tap("BetPlus");
    const sent = sentOf(game, "SPIN").length;
    game.server.force("loss");
    await game.tap("Spin");
    const shown = [];
    for (let frame = 0; frame < 30; frame++, await game.frames(2)) shown.push(await game.balanceText());
    assert.equal(await game.visible("LowBalancePopup"), false);
    await game.rest();
    assert.equal(sentOf(game, "SPIN").length, sent + 1, "the spin is sent");
    assert.ok(
      shown.every((text) => text === "" || Number(text) === game.server.balance),
      `no stake is counted off a balance not known: ${shown}`,
    );
    await game.checkBalance();
  });
}
