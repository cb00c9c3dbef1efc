import { assert, launch, PORTRAIT, test } from "../../../tests/support/game.mjs";

// Every amount has at most three decimals, without trailing zeros or grouping; the pools are the server's own texts
// behind a "$".
const balances = [
  [0, "0"],
  [0.01, "0.01"],
  [0.005, "0.005"],
  [999.995, "999.995"],
  [1000, "1000"],
  [12345.678, "12345.678"],
  [1234567.89, "1234567.89"],
  [100000000, "100000000"],
];
/** Coin bets, of the total stakes 0.01 and 1000 at the divisor of 25. */
const bets = [
  [0.0004, "0.01"],
  [40, "1000"],
];
const wins = [
  [0.001, "0.001"],
  [0.5, "0.5"],
  [250000, "250000"],
];

test("the readouts write at most three decimals and no grouping, from a cent to a hundred million", async (t) => {
  const edit = (init) => (init.gameData.bets = bets.map(([bet]) => bet));
  const bare = await launch(t, "SL_VOZU", { before: (server) => server.fault("game:init", { edit, times: 1 }) });
  for (const [index, [, shown]] of bets.entries()) {
    if (index) await bare.tap("BetPlus");
    assert.equal(await bare.text("Bet/Value"), shown);
  }
  bare.server.push("jackpot:sync", { values: { grandJackpot: "9999999.99", majorJackpot: "$12.50", miniJackpot: "" } });
  await bare.frames(2);
  const pools = await bare.texts("Jackpots/Value");
  assert.deepEqual([pools[0], pools[1], pools.at(-1)], ["$9999999.99", "$12.50", "$0.00"]);
  assert.deepEqual(await bare.overflows(), []);

  const game = await launch(t, "SL_VOZU", { before: (server) => (server.balance = 1000) });
  for (const [win, shown] of wins) {
    game.server.force("one way");
    const change = ({ payload }) => Object.assign(payload, { winAmount: win, grandTotalWin: win });
    game.server.fault("SPIN", { edit: change, times: 1 });
    await game.tap("Spin");
    // The big win's popup ends its count on the amount in the same form.
    if (win === 250000)
      await game.until(async () => (await game.text("UniversalWinPopup/Amount")) === shown, { within: 15, every: 0.1 });
    await game.rest();
    assert.equal(await game.text("WinReadout/Win"), shown, `a win of ${win}`);
  }
  for (const [amount, shown] of balances) {
    game.server.syncBalance(amount);
    await game.frames(2);
    assert.equal(await game.text("Balance"), `BALANCE : ${shown}`, `a balance of ${amount}`);
  }
  assert.deepEqual(await game.overflows(), []);
  await game.screenshot(t.shot("wide-landscape.png"));
  await game.resize(...PORTRAIT);
  await game.step(1.5);
  // The portrait bar names the win and the stake in their lines.
  assert.deepEqual(
    [await game.text("WinReadout/Win"), await game.text("Bet"), await game.text("Balance")],
    ["WIN 250000", "TOTAL PAY : 0.25", "BALANCE : 100000000"],
  );
  assert.deepEqual(await game.overflows(), []);
  await game.screenshot(t.shot("wide-portrait.png"));
});
