import { assert, launch, PORTRAIT, test } from "../../../tests/support/game.mjs";

// The balance and the stake have two to four decimals and no grouping; the win the digits that the server wrote it
// with; the pools are money with grouping.
const balances = [
  [0, "0.00"],
  [0.01, "0.01"],
  [0.005, "0.005"],
  [999.995, "999.995"],
  [1000, "1000.00"],
  [12345.678, "12345.678"],
  [1234567.89, "1234567.89"],
  [100000000, "100000000.00"],
];
/** Line bets, of the total stakes 0.01 and 1000 at the divisor of 25. */
const bets = [
  [0.0004, "0.01"],
  [40, "1000.00"],
];
const wins = [
  [0.001, "0.001"],
  [0.5, "0.5"],
  [250000, "250000"],
];

test("the readouts keep their decimals and grouping from a cent to a hundred million", async (t) => {
  const edit = (init) => (init.gameData.bets = bets.map(([bet]) => bet));
  const bare = await launch(t, "SL_JAVU", { before: (server) => server.fault("game:init", { edit, times: 1 }) });
  for (const [index, [, shown]] of bets.entries()) {
    if (index) await bare.tap("BetPlus");
    assert.equal(await bare.text("BetControls/Bet"), `TOTAL PAY ${shown}`);
  }

  const game = await launch(t, "SL_JAVU", { before: (server) => (server.balance = 1000) });
  for (const [win, shown] of wins) {
    game.server.force("lines");
    const change = ({ payload }) => Object.assign(payload, { spinWin: win, totalWin: win });
    game.server.fault("SPIN", { edit: change, times: 1 });
    await game.tap("Spin");
    await game.rest();
    assert.equal(await game.text("Won/Win"), shown, `a win of ${win}`);
  }
  for (const [amount, shown] of balances) {
    game.server.syncBalance(amount);
    await game.frames(2);
    assert.equal(await game.text("Balance"), `BALANCE:  ${shown}`, `a balance of ${amount}`);
  }
  game.server.push("jackpot:sync", { gameId: "SL-JAVU", values: { grandJackpot: "9999999.99" } });
  await game.frames(2);
  assert.equal(await game.text("Jackpots/grand/Pool"), "GRAND $9,999,999.99");
  assert.deepEqual(await game.overflows(), []);
  await game.screenshot(t.shot("wide-landscape.png"));
  await game.resize(...PORTRAIT);
  await game.step(1.5);
  assert.deepEqual(await game.overflows(), []);
  await game.screenshot(t.shot("wide-portrait.png"));
});
