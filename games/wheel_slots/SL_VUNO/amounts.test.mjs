import { assert, launch, PORTRAIT, test } from "../../../tests/support/game.mjs";

// Every amount of the readouts is cut, never rounded, to three decimals, without grouping or trailing zeros; the
// pools alone are money, rounded to the cent and grouped.
const balances = [
  [0, "0"],
  [0.01, "0.01"],
  [0.005, "0.005"],
  [999.995, "999.995"],
  [1000, "1000"],
  [12345.678, "12345.678"],
  [1234567.89, "1234567.89"],
  [100000000, "100000000"],
  // Past ten million a thousandth is finer than a double's step once the amount is scaled for the cut.
  [68107305.578, "68107305.578"],
  [34196181.488, "34196181.488"],
];
const bets = [
  [0.01, "0.3"],
  [1000, "30000"],
];
const wins = [
  [0.001, "0.001"],
  [0.5, "0.5"],
  [250000, "250000"],
];

/** One line's win of this much, the whole of the round's. */
const winOf = (amount) => (answer) => {
  const { payload } = answer;
  payload.lineWins.splice(1);
  payload.lineWins[0].winAmount = amount;
  payload.lineWins[0].wildMultiplier = 1;
  delete payload.lineWins[0].wildDetails;
  payload.winAmount = payload.totalWin = amount;
};

test("the readouts cut each amount to three decimals without grouping, at the widths a purse can reach", async (t) => {
  const game = await launch(t, "SL_VUNO", {
    before: (server) => {
      server.balance = 1000000;
      server.fault("game:init", { edit: (init) => (init.bets = bets.map(([bet]) => bet)) });
    },
  });
  for (const [index, [, shown]] of bets.entries()) {
    if (index) await game.tap("BetPlus");
    assert.equal(await game.text("Bet"), `TOTAL PAY ${shown}`);
  }
  for (const [amount, shown] of wins) {
    game.server.force("one line");
    game.server.fault("SPIN", { edit: winOf(amount), times: 1 });
    await game.tap("Spin");
    await game.rest();
    assert.equal(await game.text("WinReadout/Won/Win"), shown, `a win of ${amount}`);
  }
  await game.screenshot(t.shot("wide-win.png"));
  for (const [amount, shown] of balances) {
    game.server.syncBalance(amount);
    await game.frames(2);
    assert.equal(await game.text("Balance"), `BALANCE:  ${shown}`, `a balance of ${amount}`);
  }
  game.server.push("jackpot:sync", { gameId: "SL-VUNO", values: { grandJackpot: "9999999.99" } });
  game.server.syncBalance(68107305.578);
  await game.frames(2);
  assert.equal(await game.text("Jackpots/grand/Pool/Value"), "$9,999,999.99");
  await game.screenshot(t.shot("wide-landscape.png"));
  assert.deepEqual(await game.overflows(), []);
  await game.resize(...PORTRAIT);
  await game.step(1.5);
  await game.screenshot(t.shot("wide-portrait.png"));
  assert.deepEqual(await game.overflows(), []);
});
