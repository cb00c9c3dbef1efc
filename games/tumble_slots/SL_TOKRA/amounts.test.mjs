import { assert, launch, PORTRAIT, test } from "../../../tests/support/game.mjs";

// The balance and the bet are glyphs of two decimals, rounded, never grouped; the win counter and its line the same
// in plain text. A half rounds up as written in decimals, though 1.005 and 2.675 lie a little below it in binary.
const balances = [
  [0, "0.00"],
  [0.01, "0.01"],
  [0.005, "0.01"],
  [1.005, "1.01"],
  [2.675, "2.68"],
  [999.995, "1000.00"],
  [1000, "1000.00"],
  [12345.678, "12345.68"],
  [1234567.89, "1234567.89"],
  [100000000, "100000000.00"],
];
const bets = [
  [0.01, "0.01"],
  [1000, "1000.00"],
];
const wins = [
  [0.5, "0.50"],
  [0.001, "0.00"],
  [1.005, "1.01"],
  [250000, "250000.00"],
];

test("the bar writes two decimals without grouping, from a cent to a hundred million", async (t) => {
  for (const [bet, shown] of bets) {
    const game = await launch(t, "SL_TOKRA", {
      before: (server) => server.fault("game:init", { edit: (init) => (init.gameData.bets = [bet, 2000]), times: 1 }),
    });
    assert.equal(await game.text("Bar/Bet/Value"), shown, `a bet of ${bet}`);
  }
  const game = await launch(t, "SL_TOKRA", { before: (server) => (server.balance = 100000) });
  for (const [win, text] of wins) {
    game.server.force("loss");
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.grandTotalWin = win), times: 1 });
    await game.tap("Spin");
    await game.untilVisible("Bar/Win/Counter/Value");
    assert.equal(await game.text("Bar/Win/Counter/Value"), text, `a win of ${win}`);
    assert.equal((await game.node("Bar/Win/Line")).markup, `<color=#F1C40F>WIN</color> ${text}`);
    if (win === 250000) await game.screenshot(t.shot("wide-win.png"));
    await game.rest();
  }
  for (const [amount, text] of balances) {
    game.server.syncBalance(amount);
    await game.step(0.1);
    assert.equal(await game.text("Bar/Balance/Value"), text, `a balance of ${amount}`);
  }
  assert.deepEqual(await game.overflows(), []);
  await game.screenshot(t.shot("wide-landscape.png"));
  await game.resize(...PORTRAIT);
  await game.step(1.5);
  assert.deepEqual(await game.overflows(), []);
  await game.screenshot(t.shot("wide-portrait.png"));
});
